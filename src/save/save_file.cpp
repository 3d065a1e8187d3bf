#include "save/save_file.h"

#include "platform/game_path.h"
#include "platform/os.h"
#include "save/save_file_io.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string>

namespace lcq {
namespace {

constexpr std::uint8_t kCarriageReturn = 13;
constexpr std::uint8_t kLineFeed = 10;

// The fault source of the running test, if any. The game never installs one.
thread_local WriteFaults* installedFaults = nullptr;

// The transaction of the current thread's action, if one is open.
thread_local SaveTransaction* openTransaction = nullptr;

// Why the latest failed save write of this thread failed.
thread_local SaveProblem latestProblem = SaveProblem::kNone;

} // namespace

int injectedWriteFailure(const WriteStep step, const std::filesystem::path& target) {
    return installedFaults ? installedFaults->failure(step, target) : 0;
}

namespace {

int powerOfTen(const int exponent) {
    int power = 1;
    for (int i = 0; i < exponent; ++i)
        power *= 10;
    return power;
}

} // namespace

SaveValues decodeSaveBytes(const std::span<const std::uint8_t> bytes) {
    SaveValues values;
    values.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == kCarriageReturn && i + 1 < bytes.size() && bytes[i + 1] == kLineFeed) {
            values.push_back(kLineFeed);
            ++i;
        } else {
            values.push_back(bytes[i]);
        }
    }
    return values;
}

SaveBytes encodeSaveValues(const std::span<const int> values) {
    SaveBytes bytes;
    bytes.reserve(values.size() + 4);
    for (const int value : values) {
        const auto byte = static_cast<std::uint8_t>(std::clamp(value, 0, 255));
        if (byte == kLineFeed) bytes.push_back(kCarriageReturn);
        bytes.push_back(byte);
    }
    return bytes;
}

std::optional<int> valueAt(const std::span<const int> values, const std::size_t index) {
    if (index >= values.size()) return std::nullopt;
    return values[index];
}

std::optional<int> digitsAt(const std::span<const int> values, const std::size_t offset, const int digits) {
    if (offset + static_cast<std::size_t>(digits) > values.size()) return std::nullopt;
    int counter = 0;
    for (int i = 0; i < digits; ++i)
        counter += values[offset + i] * powerOfTen(digits - 1 - i);
    return counter;
}

void appendDigits(SaveValues& values, const int counter, const int digits) {
    const int clamped = std::clamp(counter, 0, powerOfTen(digits) - 1);
    for (int i = digits - 1; i >= 0; --i)
        values.push_back(clamped / powerOfTen(i) % 10);
}

std::optional<SaveBytes> readSaveFile(const std::filesystem::path& dataDir, const std::string_view name) {
    if (openTransaction) {
        for (const SaveTransaction::Staged& write : openTransaction->staged_) {
            if (write.dataDir != dataDir || write.name != name) continue;
            SaveBytes bytes = write.bytes;
            if (bytes.size() > kMaxSaveFileBytes) bytes.resize(kMaxSaveFileBytes);
            return bytes;
        }
    }
    return readSaveFileFromDisk(dataDir, name);
}

std::optional<SaveBytes> readSaveFileFromDisk(const std::filesystem::path& dataDir,
                                              const std::string_view name) {
    return readFileFromDisk(dataDir / name, kMaxSaveFileBytes);
}

SaveProblem problemOfErrno(const int error) {
#ifdef EDQUOT
    if (error == EDQUOT) return SaveProblem::kNoRoom;
#endif
    return error == ENOSPC || error == EFBIG ? SaveProblem::kNoRoom : SaveProblem::kRefused;
}

void noteSaveProblem(const SaveProblem problem) {
    latestProblem = problem;
}

SaveProblem lastSaveProblem() {
    return latestProblem;
}

void noteFailure(const std::filesystem::path& target, const char* what, const char* reason,
                 const SaveProblem problem) {
    std::fprintf(stderr, "lcq: could not save %s (%s): %s\n", utf8Path(target).c_str(), what, reason);
    noteSaveProblem(problem);
}

bool replaceFileNow(const std::filesystem::path& dir, const std::string_view name,
                    const std::span<const std::uint8_t> bytes) {
    const std::filesystem::path target = dir / name;
    const std::filesystem::path temporary = dir / (std::string(name) + ".tmp");
    if (!prepareTemporary(target, temporary, bytes) || !renameTemporary(target, temporary)) return false;
    syncSaveFolder(dir, target);
    return true;
}

namespace {

// A save file as it was before an action wrote it (nullopt: there was none).
struct FormerFile {
    std::filesystem::path dir;
    std::string name;
    std::optional<SaveBytes> bytes;
};

// In the browser the files reach its storage only when persisted, all in one go; when it refuses, the
// storage still holds the files as they were, and so must the folder the game reads: the action's
// files are put back. On a disk persisting has nothing to do and succeeds.
bool persistOrPutBack(const std::vector<FormerFile>& former) {
    if (os::persistWrites()) return true;
    for (const FormerFile& file : former) {
        if (file.bytes) {
            const PendingFile restored{file.name, *file.bytes};
            commitFiles(file.dir, {&restored, 1});
        } else {
            removeSaveFile(file.dir / file.name);
        }
    }
    return false;
}

} // namespace

bool writeSaveBytesNow(const std::filesystem::path& dir, const std::string_view name,
                       const std::span<const std::uint8_t> bytes) {
    const PendingFile file{std::string(name), SaveBytes(bytes.begin(), bytes.end())};
    const std::vector<FormerFile> former{{dir, file.name, readSaveFileFromDisk(dir, file.name)}};
    return commitFiles(dir, {&file, 1}) && persistOrPutBack(former);
}

bool writeSaveFile(const std::filesystem::path& dataDir, const std::string_view name,
                   const std::span<const int> values) {
    SaveBytes bytes = encodeSaveValues(values);
    if (openTransaction) {
        // A file written twice by the action keeps its last values, in the place of its first write.
        for (SaveTransaction::Staged& write : openTransaction->staged_) {
            if (write.dataDir != dataDir || write.name != name) continue;
            write.bytes = std::move(bytes);
            return true;
        }
        openTransaction->staged_.push_back({dataDir, std::string(name), std::move(bytes)});
        return true;
    }
    return writeSaveBytesNow(dataDir, name, bytes);
}

SaveTransaction::SaveTransaction() : previous_(openTransaction), nested_(openTransaction != nullptr) {
    if (!nested_) openTransaction = this;
}

SaveTransaction::~SaveTransaction() {
    if (open_ && !nested_) openTransaction = previous_;
}

bool SaveTransaction::commit() {
    if (!open_ || nested_) return true;
    open_ = false;
    openTransaction = previous_;
    // The game keeps every save file in one folder; should an action write into several, the files of
    // each folder go together, folder after folder.
    std::vector<std::filesystem::path> folders;
    for (const Staged& write : staged_)
        if (std::find(folders.begin(), folders.end(), write.dataDir) == folders.end())
            folders.push_back(write.dataDir);
    std::vector<FormerFile> former;
    for (const Staged& write : staged_)
        former.push_back({write.dataDir, write.name, readSaveFileFromDisk(write.dataDir, write.name)});
    for (const std::filesystem::path& folder : folders) {
        std::vector<PendingFile> files;
        for (Staged& write : staged_)
            if (write.dataDir == folder) files.push_back({write.name, std::move(write.bytes)});
        if (!commitFiles(folder, files)) return false;
    }
    return persistOrPutBack(former);
}

ScopedWriteFaults::ScopedWriteFaults(WriteFaults& faults) : previous_(installedFaults) {
    installedFaults = &faults;
}

ScopedWriteFaults::~ScopedWriteFaults() {
    installedFaults = previous_;
}

} // namespace lcq
