/*
 * Scales the 768x480 picture to fit the output and centres it. letterboxRect and windowToGame
 * share scaleFor, so the area a click maps from is the same area the picture is drawn in.
 */
#include "platform/letterbox.h"

#include <algorithm>
#include <cmath>

namespace lcq {

namespace {
constexpr int kGameWidth = 768;
constexpr int kGameHeight = 480;

double scaleFor(int width, int height) {
    // A zero or negative size falls back to a scale of 1, so nothing divides by zero.
    if (width <= 0 || height <= 0) return 1.0;
    return std::min(double(width) / kGameWidth, double(height) / kGameHeight);
}
} // namespace

PictureRect letterboxRect(int outputWidth, int outputHeight) {
    const double scale = scaleFor(outputWidth, outputHeight);
    const int w = int(kGameWidth * scale), h = int(kGameHeight * scale);
    // For a 1920x1080 output the scale is min(2.5, 2.25) = 2.25, giving 1728x1080 at (96, 0).
    return PictureRect{(outputWidth - w) / 2, (outputHeight - h) / 2, w, h};
}

void windowToGame(int windowX, int windowY, int windowWidth, int windowHeight, int& gameX, int& gameY) {
    const double scale = scaleFor(windowWidth, windowHeight);
    const double offX = (windowWidth - kGameWidth * scale) / 2,
                 offY = (windowHeight - kGameHeight * scale) / 2;
    // Uses floor rather than truncation so points on the left bar go negative before the clamp. At
    // offX 96 and scale 2.25, windowX 50 gives -20.4, which floors to -21 and clamps to 0.
    gameX = std::clamp(int(std::floor((windowX - offX) / scale)), 0, kGameWidth - 1);
    gameY = std::clamp(int(std::floor((windowY - offY) / scale)), 0, kGameHeight - 1);
}

} // namespace lcq
