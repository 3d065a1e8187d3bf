#pragma once
// Contrast as the readability checks measure it: the WCAG ratio of two relative luminances, and the
// smallest ratio a text must keep against what lies behind it.
#include "canvas.h"

#include <algorithm>
#include <cmath>

namespace assetgen::testing {

inline constexpr double kMinRatio = 3.0;
inline constexpr int kGameFontPixels = 19; // the game's font: a full-width character advances 19 pixels

inline double channel(int v) {
    const double c = v / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

inline double luminance(Rgb c) {
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

inline double ratio(double a, double b) {
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

} // namespace assetgen::testing
