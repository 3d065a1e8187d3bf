#include "platform/startup_checks.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <system_error>
#include <unistd.h>

namespace lcq {

namespace {

// Why a file cannot be read: "missing", "permission denied", or nothing when it opens.
std::string openProblem(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) {
        ::close(fd);
        return {};
    }
    if (errno == ENOENT || errno == ENOTDIR) return "missing";
    if (errno == EACCES || errno == EPERM) return "permission denied";
    return std::strerror(errno);
}

} // namespace

bool refusesVideoDriver(const std::string_view driver, const char* requestedDriver) {
    const bool requested = requestedDriver && *requestedDriver;
    return !requested && (driver == "offscreen" || driver == "dummy");
}

FolderLock lockGameFolder(const std::filesystem::path& folder) {
    // The descriptor stays open for the life of the program: closing it would drop the lock.
    const int fd = ::open((folder / "lcq.lock").c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return FolderLock::kLockFailed;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return FolderLock::kLocked;
    const int error = errno;
    ::close(fd);
    return error == EWOULDBLOCK ? FolderLock::kInUse : FolderLock::kLockFailed;
}

std::string fontProblem(const std::filesystem::path& fontFile) {
    const std::string why = openProblem(fontFile);
    if (why == "missing")
        return "the font " + fontFile.string() + " is missing: install the Debian package " + kFontPackage +
               " (sudo apt-get install " + kFontPackage + ")";
    if (!why.empty()) return "cannot read the font " + fontFile.string() + ": " + why;
    return "the font " + fontFile.string() + " is damaged (reinstall the Debian package " + kFontPackage +
           ")";
}

std::string pictureProblem(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_directory("DATA", error))
        return "there is no DATA folder in " + std::filesystem::current_path(error).string() +
               ": run the game from its game folder (./play does)";
    const std::string why = openProblem(file);
    if (!why.empty()) return why;
    return "damaged (not a picture the game can read)";
}

} // namespace lcq
