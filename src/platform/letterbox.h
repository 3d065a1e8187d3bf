#pragma once
// The 768x480 picture keeps its proportions in a window of any size: it is scaled as large as fits
// and centred, with black bars on the sides left over. These map between the two.

namespace lcq {

struct PictureRect {
    int x, y, width, height;
};

// Where the picture lies in an output of this size (pixels).
PictureRect letterboxRect(int outputWidth, int outputHeight);

// The game pixel under a window position (window of windowWidth x windowHeight); positions on the bars
// or outside the window are clamped to the picture, so the game never sees a position off its screen.
void windowToGame(int windowX, int windowY, int windowWidth, int windowHeight, int& gameX, int& gameY);

} // namespace lcq
