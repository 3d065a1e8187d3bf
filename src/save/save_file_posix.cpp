// Reading and replacing save files on Linux (POSIX): a new temporary file opened with O_EXCL and
// O_NOFOLLOW (never through a link), write, fsync, rename, and an fsync of the folder so that the
// rename itself survives a power cut.
#include "save/save_file.h"
#include "save/save_file_io.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace lcq {
namespace {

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
    if (const int injected = injectedWriteFailure(step, target)) {
        errno = injected;
        return false;
    }
    return action();
}

void noteErrno(const std::filesystem::path& target, const char* what, const int error) {
    noteFailure(target, what, std::strerror(error), problemOfErrno(error));
}

// Writes the temporary file completely and durably; errno is set on failure.
bool writeTemporary(const int fd, const std::filesystem::path& target,
                    const std::span<const std::uint8_t> bytes, const char*& what) {
    what = "write";
    if (const int injected = injectedWriteFailure(WriteStep::kWrite, target)) {
        writeAll(fd, bytes.data(), bytes.size() / 2);
        errno = injected;
        return false;
    }
    if (!writeAll(fd, bytes.data(), bytes.size())) return false;
    what = "sync";
    return runStep(WriteStep::kSync, target, [fd] { return ::fsync(fd) == 0; });
}

// A new file at `path`, never one that is there: a file or a link a kill left at the name is removed
// (the link itself, never what it points to) and the file made again. -1 with errno on failure.
int createNew(const std::filesystem::path& path) {
    const int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    int fd = ::open(path.c_str(), flags, 0644);
    if (fd >= 0 || errno != EEXIST) return fd;
    if (::unlink(path.c_str()) != 0) return -1;
    fd = ::open(path.c_str(), flags, 0644);
    return fd;
}

} // namespace

std::optional<SaveBytes> readFileFromDisk(const std::filesystem::path& path, const std::size_t cap) {
    // Non-blocking, so that a pipe or device standing where a save file belongs cannot hang the game.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    SaveBytes bytes(cap);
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

bool prepareTemporary(const std::filesystem::path& target, const std::filesystem::path& temporary,
                      const std::span<const std::uint8_t> bytes) {
    int fd = -1;
    if (!runStep(WriteStep::kCreate, target, [&] {
            fd = createNew(temporary);
            return fd >= 0;
        })) {
        noteErrno(target, "create", errno);
        return false;
    }
    const char* what = "write";
    bool written = writeTemporary(fd, target, bytes, what);
    int error = errno;
    // The descriptor is closed exactly once, whether or not a test makes the close report a failure.
    const int injectedClose = injectedWriteFailure(WriteStep::kClose, target);
    const bool closed = ::close(fd) == 0;
    if (written && (!closed || injectedClose != 0)) {
        written = false;
        what = "close";
        error = injectedClose != 0 ? injectedClose : errno;
    }
    if (!written) {
        ::unlink(temporary.c_str());
        noteErrno(target, what, error);
    }
    return written;
}

bool renameTemporary(const std::filesystem::path& target, const std::filesystem::path& temporary) {
    if (runStep(WriteStep::kRename, target, [&] { return ::rename(temporary.c_str(), target.c_str()) == 0; }))
        return true;
    const int error = errno;
    ::unlink(temporary.c_str());
    noteErrno(target, "rename", error);
    return false;
}

void syncSaveFolder(const std::filesystem::path& dataDir, const std::filesystem::path& target) {
    const bool synced = runStep(WriteStep::kSyncFolder, target, [&dataDir] {
        const int fd = ::open(dataDir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) return false;
        const bool done = ::fsync(fd) == 0;
        const int error = errno;
        ::close(fd);
        errno = error;
        return done;
    });
    if (!synced) noteErrno(target, "sync of the folder; the new file is in place", errno);
}

bool removeCommitRecord(const std::filesystem::path& record) {
    if (runStep(WriteStep::kRemove, record, [&] { return ::unlink(record.c_str()) == 0 || errno == ENOENT; }))
        return true;
    noteErrno(record, "remove", errno);
    return false;
}

void removeSaveFile(const std::filesystem::path& path) {
    ::unlink(path.c_str());
}

} // namespace lcq
