// The picture scales with the window and the mouse maps back to game pixels, never off the screen.
#include "platform/letterbox.h"

#include <gtest/gtest.h>

namespace lcq {
namespace {

struct MouseCase {
    int windowX, windowY, windowWidth, windowHeight;
    int gameX, gameY;
};

class WindowToGameTest : public ::testing::TestWithParam<MouseCase> {};

TEST_P(WindowToGameTest, MapsAndClamps) {
    const MouseCase& c = GetParam();
    int x = -1, y = -1;
    windowToGame(c.windowX, c.windowY, c.windowWidth, c.windowHeight, x, y);
    EXPECT_EQ(x, c.gameX);
    EXPECT_EQ(y, c.gameY);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, WindowToGameTest,
    ::testing::Values(MouseCase{100, 50, 768, 480, 100, 50},     // the window at its own size
                      MouseCase{767, 479, 768, 480, 767, 479},   // the last pixel
                      MouseCase{900, -20, 768, 480, 767, 0},     // outside the window: clamped
                      MouseCase{200, 100, 1536, 960, 100, 50},   // doubled
                      MouseCase{10, 300, 1920, 960, 0, 150},     // on the left bar of a wide window
                      MouseCase{1919, 300, 1920, 960, 767, 150}, // on the right bar
                      MouseCase{193, 480, 1920, 960, 0,
                                240}, // the first column of the picture in a wide window
                      MouseCase{576, 480, 1920, 960, 192, 240},
                      MouseCase{384, 5, 768, 960, 384, 0})); // on the top bar of a tall window

TEST(LetterboxTest, CentresThePictureWithBars) {
    const PictureRect wide = letterboxRect(1920, 960);
    EXPECT_EQ(wide.x, 192);
    EXPECT_EQ(wide.y, 0);
    EXPECT_EQ(wide.width, 1536);
    EXPECT_EQ(wide.height, 960);
    const PictureRect tall = letterboxRect(768, 960);
    EXPECT_EQ(tall.x, 0);
    EXPECT_EQ(tall.y, 240);
    EXPECT_EQ(tall.height, 480);
}

} // namespace
} // namespace lcq
