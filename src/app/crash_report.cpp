#include "app/crash_report.h"

namespace lcq {

std::size_t tailStart(const char* text, std::size_t size, int lines) {
    // A final newline ends the last line rather than starting another.
    std::size_t start = (size > 0 && text[size - 1] == '\n') ? size - 1 : size;
    int found = 0;
    while (start > 0) {
        if (text[start - 1] == '\n' && ++found == lines) break;
        --start;
    }
    return start;
}

} // namespace lcq
