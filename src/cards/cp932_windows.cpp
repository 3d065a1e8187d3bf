// The CP932 length on Windows: the system's own code page 932 converts the text (through UTF-16),
// without "best fit" stand-ins, so a character CP932 cannot write counts as an error as with iconv.
#include "cards/cp932.h"

#include <windows.h>

#include <string>

namespace lcq {

int cp932Length(const std::string_view utf8) {
    if (utf8.empty()) return 0;
    const int wide =
        MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), int(utf8.size()), nullptr, 0);
    if (wide <= 0) return -1;
    std::wstring text(std::size_t(wide), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), int(utf8.size()), text.data(), wide);
    BOOL usedDefault = FALSE;
    const int bytes =
        WideCharToMultiByte(932, WC_NO_BEST_FIT_CHARS, text.data(), wide, nullptr, 0, nullptr, &usedDefault);
    return bytes <= 0 || usedDefault ? -1 : bytes;
}

} // namespace lcq
