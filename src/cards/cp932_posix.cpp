// The CP932 length on Linux: glibc's iconv converts the text.
#include "cards/cp932.h"

#include <cerrno>
#include <iconv.h>

namespace lcq {
namespace {

// iconv wants a converter per conversion state; the banner asks rarely, so each call opens its own.
class Cp932Converter {
  public:
    Cp932Converter() : handle_(iconv_open("CP932", "UTF-8")) {}
    ~Cp932Converter() {
        if (valid()) iconv_close(handle_);
    }
    Cp932Converter(const Cp932Converter&) = delete;
    Cp932Converter& operator=(const Cp932Converter&) = delete;

    bool valid() const { return handle_ != reinterpret_cast<iconv_t>(-1); }

    // Converts the whole text, counting the bytes written; -1 on any conversion error.
    int countBytes(std::string_view text) {
        char* in = const_cast<char*>(text.data());
        std::size_t inLeft = text.size();
        int total = 0;
        while (true) {
            char buffer[128];
            char* out = buffer;
            std::size_t outLeft = sizeof buffer;
            // A null input flushes the converter's state once the text has been consumed.
            const std::size_t result = inLeft > 0 ? iconv(handle_, &in, &inLeft, &out, &outLeft)
                                                  : iconv(handle_, nullptr, nullptr, &out, &outLeft);
            total += static_cast<int>(sizeof buffer - outLeft);
            if (result != static_cast<std::size_t>(-1)) {
                if (inLeft == 0 && out == buffer) return total;
                continue;
            }
            if (errno != E2BIG) return -1; // EILSEQ: no CP932 form or bad UTF-8; EINVAL: cut-off sequence
        }
    }

  private:
    iconv_t handle_;
};

} // namespace

int cp932Length(const std::string_view utf8) {
    Cp932Converter converter;
    if (!converter.valid()) return -1;
    return converter.countBytes(utf8);
}

} // namespace lcq
