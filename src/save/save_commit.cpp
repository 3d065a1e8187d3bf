// The files of one action reach the disk together. Every new file is first written beside its save
// file as name.tmp; then the commit record DATA/save-commit, which names every file of the action with
// its new bytes, is put in place as one atomic rename: that rename is the moment the action is saved.
// The temporary files are renamed over the save files, and the record is removed. A kill before the
// record is in place leaves every save file as it was (the temporary files are removed at the next
// start); a kill after it leaves the record, and the next start finishes the action from it. The record
// holds the bytes themselves, so it can be finished whatever became of the temporary files.
//
// The record is plain text, for a developer who finds one:
//   lcq save commit 1
//   file pdata2 14 01000208000000000001010000
//   ...
//   end 3 0123456789abcdef        (the number of files and a checksum of the lines above)
#include "platform/game_path.h"
#include "save/save_data.h"
#include "save/save_file_io.h"

#include <cstdio>
#include <sstream>
#include <string>
#include <system_error>

namespace lcq {
namespace {

namespace fs = std::filesystem;

constexpr char kRecordHeader[] = "lcq save commit 1";
constexpr std::size_t kMaxRecordBytes = 64 * 1024;
constexpr std::size_t kMaxRecordFiles = 64;
constexpr std::size_t kMaxNameLength = 32;

fs::path temporaryOf(const fs::path& dataDir, const std::string& name) {
    return dataDir / (name + ".tmp");
}

// FNV-1a: enough to tell a record damaged on the disk from a whole one.
std::uint64_t checksum(const std::string_view text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

// A file name of the folder itself: letters, digits, '_', '-' and '.', not starting with '.', so that
// a record can never name a file elsewhere.
bool plainName(const std::string_view name) {
    if (name.empty() || name.size() > kMaxNameLength || name[0] == '.') return false;
    for (const char c : name) {
        const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                             c == '_' || c == '-' || c == '.';
        if (!allowed) return false;
    }
    return true;
}

std::string recordText(const std::span<const PendingFile> files) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text = std::string(kRecordHeader) + "\n";
    for (const PendingFile& file : files) {
        text += "file " + file.name + " " + std::to_string(file.bytes.size()) + " ";
        for (const std::uint8_t byte : file.bytes) {
            text += kHex[byte >> 4];
            text += kHex[byte & 15];
        }
        text += "\n";
    }
    char end[64];
    std::snprintf(end, sizeof end, "end %zu %016llx\n", files.size(),
                  static_cast<unsigned long long>(checksum(text)));
    return text + end;
}

int hexDigit(const char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::optional<SaveBytes> bytesOfHex(const std::string& hex, const std::size_t size) {
    if (size > kMaxSaveFileBytes || hex.size() != 2 * size) return std::nullopt;
    SaveBytes bytes(size);
    for (std::size_t i = 0; i < size; ++i) {
        const int high = hexDigit(hex[2 * i]), low = hexDigit(hex[2 * i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return bytes;
}

// The files of a whole record, or nothing for a damaged one.
std::optional<std::vector<PendingFile>> parseRecord(const std::string& text) {
    const std::size_t endLine = text.rfind("end ");
    if (endLine == std::string::npos || text.empty() || text.back() != '\n') return std::nullopt;
    std::istringstream lines(text.substr(0, endLine));
    std::string line;
    if (!std::getline(lines, line) || line != kRecordHeader) return std::nullopt;
    std::vector<PendingFile> files;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string keyword, name, hex;
        std::size_t size = 0;
        if (!(words >> keyword >> name >> size) || keyword != "file" || !plainName(name)) return std::nullopt;
        words >> hex;
        std::optional<SaveBytes> bytes = bytesOfHex(hex, size);
        if (!bytes || files.size() >= kMaxRecordFiles) return std::nullopt;
        for (const PendingFile& file : files)
            if (file.name == name) return std::nullopt;
        files.push_back({name, std::move(*bytes)});
    }
    char expected[64];
    std::snprintf(expected, sizeof expected, "end %zu %016llx\n", files.size(),
                  static_cast<unsigned long long>(checksum(text.substr(0, endLine))));
    if (text.compare(endLine, std::string::npos, expected) != 0) return std::nullopt;
    return files;
}

bool folderStandsAt(const fs::path& path) {
    std::error_code error;
    return fs::symlink_status(path, error).type() == fs::file_type::directory;
}

void removeTemporaries(const fs::path& dataDir, const std::span<const PendingFile> files) {
    for (const PendingFile& file : files)
        removeSaveFile(temporaryOf(dataDir, file.name));
}

// After a rename failed half way: the files already replaced get their old bytes back (or go, where
// there was none). True when every one of them is as it was.
bool restoreFiles(const fs::path& dataDir, const std::span<const PendingFile> replaced,
                  const std::vector<std::optional<SaveBytes>>& before) {
    bool restored = true;
    for (std::size_t i = 0; i < replaced.size(); ++i) {
        if (before[i])
            restored = replaceFileNow(dataDir, replaced[i].name, *before[i]) && restored;
        else
            removeSaveFile(dataDir / replaced[i].name);
    }
    return restored;
}

// The action is on the disk: the record goes, durably, so that it can never be played again over
// later saves.
bool retireRecord(const fs::path& dataDir) {
    const fs::path record = dataDir / kCommitRecordName;
    syncSaveFolder(dataDir, record);
    if (!removeCommitRecord(record)) return false;
    syncSaveFolder(dataDir, record);
    return true;
}

// Puts one file of a record in place: nothing to do when it already holds the bytes, its prepared
// temporary file when that is whole, else the bytes written afresh.
bool finishFile(const fs::path& dataDir, const PendingFile& file) {
    const fs::path target = dataDir / file.name;
    const fs::path temporary = temporaryOf(dataDir, file.name);
    if (readFileFromDisk(target, kMaxSaveFileBytes + 1) == file.bytes) {
        removeSaveFile(temporary);
        return true;
    }
    if (readFileFromDisk(temporary, kMaxSaveFileBytes + 1) == file.bytes &&
        renameTemporary(target, temporary))
        return true;
    return replaceFileNow(dataDir, file.name, file.bytes);
}

// Finishes the action of a record left in dataDir. True when there was none or it is finished.
bool finishInterruptedSave(const fs::path& dataDir) {
    const fs::path record = dataDir / kCommitRecordName;
    const std::optional<SaveBytes> bytes = readFileFromDisk(record, kMaxRecordBytes + 1);
    if (!bytes) return true;
    const std::optional<std::vector<PendingFile>> files =
        bytes->size() > kMaxRecordBytes ? std::nullopt
                                        : parseRecord(std::string(bytes->begin(), bytes->end()));
    if (!files) {
        // Never a record the game wrote whole: it is put in place only once complete. What it held
        // cannot be trusted, so the save files stay as they are.
        std::fprintf(stderr, "lcq: %s is damaged and was removed; the save files stay as they are\n",
                     utf8Path(record).c_str());
        return retireRecord(dataDir);
    }
    bool finished = true;
    for (const PendingFile& file : *files)
        finished = finishFile(dataDir, file) && finished;
    if (!finished) {
        std::fprintf(stderr,
                     "lcq: the save interrupted in %s could not be finished; nothing is saved until it is\n",
                     utf8Path(dataDir).c_str());
        return false;
    }
    std::fprintf(stderr, "lcq: finished a save that was interrupted (%zu files)\n", files->size());
    return retireRecord(dataDir);
}

// A temporary file of one of the game's own files, as a kill leaves it: NAME.tmp, or NAME.tmpN as an
// older version numbered a file written twice.
bool ourTemporary(const std::string& entry) {
    const std::size_t at = entry.rfind(".tmp");
    if (at == std::string::npos || at == 0) return false;
    for (std::size_t i = at + 4; i < entry.size(); ++i)
        if (entry[i] < '0' || entry[i] > '9') return false;
    const std::string name = entry.substr(0, at);
    if (name == kCommitRecordName) return true;
    for (const std::string& saveName : saveFileNames())
        if (name == saveName) return true;
    return false;
}

void removeStaleTemporaries(const fs::path& dataDir) {
    std::error_code error;
    std::vector<fs::path> stale;
    for (fs::directory_iterator it(dataDir, error), end; !error && it != end; it.increment(error)) {
        const fs::file_type type = it->symlink_status(error).type();
        const bool fileOrLink = type == fs::file_type::regular || type == fs::file_type::symlink;
        if (fileOrLink && ourTemporary(it->path().filename().string())) stale.push_back(it->path());
    }
    for (const fs::path& path : stale)
        removeSaveFile(path);
}

} // namespace

bool commitFiles(const fs::path& dataDir, const std::span<const PendingFile> files) {
    // A record an earlier action left is finished first, so that it can never be played over these files.
    if (!finishInterruptedSave(dataDir)) return false;
    if (files.empty()) return true;
    if (files.size() == 1) return replaceFileNow(dataDir, files[0].name, files[0].bytes);
    // A folder where a save file belongs could never be replaced: refused before anything is written.
    for (const PendingFile& file : files) {
        if (!folderStandsAt(dataDir / file.name)) continue;
        noteFailure(dataDir / file.name, "replace", "a folder stands where the save file belongs",
                    SaveProblem::kRefused);
        return false;
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        const PendingFile& file = files[i];
        if (prepareTemporary(dataDir / file.name, temporaryOf(dataDir, file.name), file.bytes)) continue;
        removeTemporaries(dataDir, files.first(i));
        return false;
    }
    std::vector<std::optional<SaveBytes>> before;
    for (const PendingFile& file : files)
        before.push_back(readFileFromDisk(dataDir / file.name, kMaxSaveFileBytes));
    const std::string record = recordText(files);
    if (!replaceFileNow(dataDir, kCommitRecordName,
                        {reinterpret_cast<const std::uint8_t*>(record.data()), record.size()})) {
        removeTemporaries(dataDir, files);
        return false;
    }
    // From here the action is saved: a kill is finished from the record at the next start.
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (renameTemporary(dataDir / files[i].name, temporaryOf(dataDir, files[i].name))) continue;
        removeTemporaries(dataDir, files.subspan(i + 1));
        // The files replaced so far get their old bytes back; should that fail too, the record stays and
        // the action is finished at the next start.
        if (restoreFiles(dataDir, files.first(i), before)) retireRecord(dataDir);
        return false;
    }
    retireRecord(dataDir); // should the record stay, the next save or start removes it
    return true;
}

bool recoverSaveFolder(const fs::path& dataDir) {
    const bool finished = finishInterruptedSave(dataDir);
    removeStaleTemporaries(dataDir);
    return finished;
}

} // namespace lcq
