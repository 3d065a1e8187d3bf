// The system layer on Linux (and other POSIX systems).
#include "platform/os.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <malloc.h>
#include <system_error>
#include <unistd.h>

namespace lcq::os {

std::filesystem::path programFile() {
    std::error_code ec;
    return std::filesystem::read_symlink("/proc/self/exe", ec);
}

std::filesystem::path programGameFolder() {
    return {};
}

std::FILE* openFile(const std::filesystem::path& path, const char* mode) {
    return std::fopen(path.c_str(), mode);
}

std::FILE* createNewFile(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return nullptr;
    std::FILE* file = ::fdopen(fd, "w");
    if (!file) ::close(fd);
    return file;
}

std::size_t writeDirect(std::FILE* file, const char* data, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(::fileno(file), data + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += std::size_t(n);
    }
    return done;
}

std::string defaultFontPath() {
    return "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";
}

void keepFreedMemory() {
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
    mallopt(M_MMAP_THRESHOLD, 64 * 1024 * 1024);
}

std::tm localTime(std::time_t t) {
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm;
}

void killNow() {
    ::kill(::getpid(), SIGKILL);
    ::_exit(137); // not reached
}

namespace {

void forwardHangUp(int) {
    ::kill(::getpid(), SIGTERM);
}

} // namespace

void endOnHangUp() {
    std::signal(SIGHUP, forwardHangUp);
}

bool persistWrites() {
    return true;
}

} // namespace lcq::os
