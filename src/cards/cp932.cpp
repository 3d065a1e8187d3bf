/*
 * Centres the banner's text by its CP932 byte count; any conversion error counts as empty.
 */
#include "cards/cp932.h"

namespace lcq {

int bannerCentreX(const std::string_view utf8) {
    const int bytes = cp932Length(utf8);
    return (768 - 19 * ((bytes > 0 ? bytes : 0) / 2)) / 2;
}

} // namespace lcq
