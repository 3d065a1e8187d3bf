// The system layer on Windows. Paths go through the wide-character API, so a folder with a Japanese
// name works whatever the system's code page.
#include "platform/os.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <vector>

namespace lcq::os {

// IPA Gothic ships beside lcq.exe, with its licence.
constexpr wchar_t kFontFile[] = L"ipag.ttf";

std::filesystem::path programFile() {
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), DWORD(buffer.size()));
        if (length == 0) return {};
        if (length < buffer.size()) return std::filesystem::path(std::wstring(buffer.data(), length));
        buffer.resize(buffer.size() * 2);
    }
}

std::filesystem::path programGameFolder() {
    return programFile().parent_path();
}

std::FILE* openFile(const std::filesystem::path& path, const char* mode) {
    const std::wstring wideMode(mode, mode + std::char_traits<char>::length(mode));
    return _wfopen(path.c_str(), wideMode.c_str());
}

std::FILE* createNewFile(const std::filesystem::path& path) {
    HANDLE handle = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_NEW,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return nullptr;
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_WRONLY | _O_TEXT);
    if (fd < 0) {
        CloseHandle(handle);
        return nullptr;
    }
    std::FILE* file = _fdopen(fd, "w");
    if (!file) _close(fd);
    return file;
}

std::size_t writeDirect(std::FILE* file, const char* data, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const int n =
            _write(_fileno(file), data + done, unsigned(std::min<std::size_t>(size - done, 1 << 20)));
        if (n <= 0) break;
        done += std::size_t(n);
    }
    return done;
}

std::string defaultFontPath() {
    const std::u8string text = (programGameFolder() / kFontFile).u8string();
    return std::string(text.begin(), text.end());
}

void keepFreedMemory() {}

std::tm localTime(std::time_t t) {
    std::tm tm{};
    localtime_s(&tm, &t);
    return tm;
}

void killNow() {
    TerminateProcess(GetCurrentProcess(), 137);
    ExitProcess(137); // not reached
}

// A console window closing ends the process on Windows; there is no hang-up signal to forward.
void endOnHangUp() {}

bool persistWrites() {
    return true;
}

} // namespace lcq::os
