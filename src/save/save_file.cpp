#include "save/save_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace lcq {
namespace {

constexpr std::uint8_t kCarriageReturn = 13;
constexpr std::uint8_t kLineFeed = 10;

// The fault source of the running test, if any. The game never installs one.
thread_local WriteFaults* installedFaults = nullptr;

// The transaction of the current thread's action, if one is open.
thread_local SaveTransaction* openTransaction = nullptr;

int injectedFailure(const WriteStep step, const std::filesystem::path& target) {
    return installedFaults ? installedFaults->failure(step, target) : 0;
}

int powerOfTen(const int exponent) {
    int power = 1;
    for (int i = 0; i < exponent; ++i)
        power *= 10;
    return power;
}

// Writes all bytes, resuming after interruptions and short writes; errno is set on failure.
bool writeAll(const int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// Runs one step of a write, unless a test makes it fail first; errno is set on failure.
template <typename Action>
bool runStep(const WriteStep step, const std::filesystem::path& target, Action action) {
    if (const int injected = injectedFailure(step, target)) {
        errno = injected;
        return false;
    }
    return action();
}

void noteFailure(const std::filesystem::path& target, const char* what, const int error) {
    std::fprintf(stderr, "lcq: could not save %s (%s): %s\n", target.c_str(), what, std::strerror(error));
}

// Writes the temporary file completely and durably; errno is set on failure.
bool writeTemporary(const int fd, const std::filesystem::path& target, const SaveBytes& bytes,
                    const char*& what) {
    what = "write";
    if (const int injected = injectedFailure(WriteStep::kWrite, target)) {
        writeAll(fd, bytes.data(), bytes.size() / 2);
        errno = injected;
        return false;
    }
    if (!writeAll(fd, bytes.data(), bytes.size())) return false;
    what = "sync";
    return runStep(WriteStep::kSync, target, [fd] { return ::fsync(fd) == 0; });
}

void syncFolder(const std::filesystem::path& dataDir, const std::filesystem::path& target) {
    const bool synced = runStep(WriteStep::kSyncFolder, target, [&dataDir] {
        const int fd = ::open(dataDir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) return false;
        const bool done = ::fsync(fd) == 0;
        const int error = errno;
        ::close(fd);
        errno = error;
        return done;
    });
    if (!synced) noteFailure(target, "sync of the folder; the new file is in place", errno);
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
        const auto& staged = openTransaction->staged_;
        for (auto write = staged.rbegin(); write != staged.rend(); ++write) {
            if (write->dataDir != dataDir || write->name != name) continue;
            SaveBytes bytes = write->bytes;
            if (bytes.size() > kMaxSaveFileBytes) bytes.resize(kMaxSaveFileBytes);
            return bytes;
        }
    }
    const std::filesystem::path path = dataDir / name;
    // Non-blocking, so that a pipe or device standing where a save file belongs cannot hang the game.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    SaveBytes bytes(kMaxSaveFileBytes);
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t got = ::read(fd, bytes.data() + filled, bytes.size() - filled);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    ::close(fd);
    bytes.resize(filled);
    return bytes;
}

namespace {

// Creates `temporary` holding the bytes, flushed to the disk and closed. On failure the temporary
// file is removed and one line names the save file and the reason.
bool prepareTemporary(const std::filesystem::path& target, const std::filesystem::path& temporary,
                      const SaveBytes& bytes) {
    int fd = -1;
    if (!runStep(WriteStep::kCreate, target, [&] {
            fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            return fd >= 0;
        })) {
        noteFailure(target, "create", errno);
        return false;
    }
    const char* what = "write";
    bool written = writeTemporary(fd, target, bytes, what);
    int error = errno;
    // The descriptor is closed exactly once, whether or not a test makes the close report a failure.
    const int injectedClose = injectedFailure(WriteStep::kClose, target);
    const bool closed = ::close(fd) == 0;
    if (written && (!closed || injectedClose != 0)) {
        written = false;
        what = "close";
        error = injectedClose != 0 ? injectedClose : errno;
    }
    if (!written) {
        ::unlink(temporary.c_str());
        noteFailure(target, what, error);
    }
    return written;
}

// Renames the prepared temporary file over the save file and syncs the folder. On failure the
// temporary file is removed and one line names the save file and the reason.
bool publishTemporary(const std::filesystem::path& dataDir, const std::filesystem::path& target,
                      const std::filesystem::path& temporary) {
    if (!runStep(WriteStep::kRename, target,
                 [&] { return ::rename(temporary.c_str(), target.c_str()) == 0; })) {
        const int error = errno;
        ::unlink(temporary.c_str());
        noteFailure(target, "rename", error);
        return false;
    }
    syncFolder(dataDir, target);
    return true;
}

bool writeBytesNow(const std::filesystem::path& dataDir, const std::string_view name,
                   const SaveBytes& bytes) {
    const std::filesystem::path target = dataDir / name;
    const std::filesystem::path temporary = dataDir / (std::string(name) + ".tmp");
    return prepareTemporary(target, temporary, bytes) && publishTemporary(dataDir, target, temporary);
}

} // namespace

bool writeSaveBytesNow(const std::filesystem::path& dir, const std::string_view name,
                       const std::span<const std::uint8_t> bytes) {
    return writeBytesNow(dir, name, SaveBytes(bytes.begin(), bytes.end()));
}

bool writeSaveFile(const std::filesystem::path& dataDir, const std::string_view name,
                   const std::span<const int> values) {
    if (openTransaction) {
        openTransaction->staged_.push_back({dataDir, std::string(name), encodeSaveValues(values)});
        return true;
    }
    return writeBytesNow(dataDir, name, encodeSaveValues(values));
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

    // Each noted write gets its own temporary file; a file written twice by the action keeps both
    // writes, in order, as it would have without the transaction.
    std::vector<std::filesystem::path> temporaries;
    temporaries.reserve(staged_.size());
    for (std::size_t i = 0; i < staged_.size(); ++i) {
        const Staged& write = staged_[i];
        std::string name = write.name + ".tmp";
        for (std::size_t j = 0; j < i; ++j)
            if (staged_[j].dataDir == write.dataDir && staged_[j].name == write.name)
                name = write.name + ".tmp" + std::to_string(i);
        temporaries.push_back(write.dataDir / name);
    }
    auto removeTemporaries = [&](const std::size_t from, const std::size_t to) {
        for (std::size_t i = from; i < to; ++i)
            ::unlink(temporaries[i].c_str());
    };
    for (std::size_t i = 0; i < staged_.size(); ++i) {
        if (!prepareTemporary(staged_[i].dataDir / staged_[i].name, temporaries[i], staged_[i].bytes)) {
            removeTemporaries(0, i);
            return false;
        }
    }

    // What the files held before, to put back should a rename fail half way.
    std::vector<std::optional<SaveBytes>> before;
    before.reserve(staged_.size());
    for (const Staged& write : staged_)
        before.push_back(readSaveFile(write.dataDir, write.name));
    for (std::size_t i = 0; i < staged_.size(); ++i) {
        const Staged& write = staged_[i];
        if (publishTemporary(write.dataDir, write.dataDir / write.name, temporaries[i])) continue;
        removeTemporaries(i + 1, staged_.size());
        for (std::size_t j = i; j-- > 0;) {
            if (before[j])
                writeBytesNow(staged_[j].dataDir, staged_[j].name, *before[j]);
            else
                ::unlink((staged_[j].dataDir / staged_[j].name).c_str());
        }
        return false;
    }
    return true;
}

ScopedWriteFaults::ScopedWriteFaults(WriteFaults& faults) : previous_(installedFaults) {
    installedFaults = &faults;
}

ScopedWriteFaults::~ScopedWriteFaults() {
    installedFaults = previous_;
}

} // namespace lcq
