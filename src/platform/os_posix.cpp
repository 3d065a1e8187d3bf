// The system layer on Linux (and other POSIX systems).
#include "platform/os.h"

#include <csignal>
#include <malloc.h>
#include <system_error>
#include <unistd.h>

namespace lcq::os {

std::filesystem::path programFile() {
    std::error_code ec;
    // When the link cannot be read, the error goes into ec and the result is an empty path.
    return std::filesystem::read_symlink("/proc/self/exe", ec);
}

std::filesystem::path programGameFolder() {
    return {};
}

std::FILE* openFile(const std::filesystem::path& path, const char* mode) {
    return std::fopen(path.c_str(), mode);
}


std::string defaultFontPath() {
    return "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";
}

void keepFreedMemory() {
    // Free memory at the top of the heap is not returned to the system until 64 MiB has built up,
    // and blocks below 64 MiB come from the heap instead of their own mappings.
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

// Sends SIGTERM to its own process, turning a hang-up into the same quit path as SIGTERM.
void forwardHangUp(int) {
    ::kill(::getpid(), SIGTERM);
}

} // namespace

void endOnHangUp() {
    std::signal(SIGHUP, forwardHangUp);
}

// Files on disk need no extra step, so this always reports success.
bool persistWrites() {
    return true;
}

} // namespace lcq::os
