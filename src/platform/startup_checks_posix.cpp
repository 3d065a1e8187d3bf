// The start-up checks that differ by system: the folder lock with flock on the folder itself, a file's
// open error by errno.
#include "platform/startup_checks.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace lcq {

std::string fileOpenProblem(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) {
        ::close(fd);
        return {};
    }
    if (errno == ENOENT || errno == ENOTDIR) return "missing";
    if (errno == EACCES || errno == EPERM) return "permission denied";
    return std::strerror(errno);
}

FolderLock lockGameFolder(const std::filesystem::path& folder) {
    // The lock is held on the game folder itself, which cannot be deleted while it holds the game's
    // files: a lock file could be, and a second game would then lock a new one. The descriptor stays
    // open for the life of the program: closing it would drop the lock.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return FolderLock::kLockFailed;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return FolderLock::kLocked;
    const int error = errno;
    ::close(fd);
    return error == EWOULDBLOCK ? FolderLock::kInUse : FolderLock::kLockFailed;
}

} // namespace lcq
