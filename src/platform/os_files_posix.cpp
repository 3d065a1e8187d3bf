// Creating and writing the game's own files on Linux and in the browser (Emscripten's file systems
// take the same calls).
#include "platform/os.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace lcq::os {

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

} // namespace lcq::os
