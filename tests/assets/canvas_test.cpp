// The canvas the art is drawn with: its bitmap files read back pixel for pixel (also for widths
// whose rows need padding), shapes drawn on the transparent colour leave no pink fringe, and
// Japanese text wraps without starting a line with a closing mark.
#include "canvas.h"
#include "generated_set.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <unistd.h>

namespace assetgen::testing {
namespace {

// The process id in the name keeps parallel test processes from writing the same scratch file.
std::filesystem::path scratchFile(const std::string& name) {
    return std::filesystem::temp_directory_path() / ("lcq-canvas-" + std::to_string(::getpid()) + "-" + name);
}

struct Size {
    int w, h;
};

class BitmapRoundTrip : public ::testing::TestWithParam<Size> {};

// Each channel follows its own formula of x and y, wrapping at 256, so a swapped channel, a
// shifted row or a mirrored image changes at least one pixel.
Canvas patterned(int w, int h) {
    Canvas c(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            c.set(x, y,
                  {static_cast<std::uint8_t>(x * 37 + y), static_cast<std::uint8_t>(y * 53 + 7),
                   static_cast<std::uint8_t>(x * 11 + y * 3)});
    return c;
}

// The sizes are asserted first so the pixel loop never reads outside the surface; the first
// differing pixel ends the comparison and is named in the message.
void expectSamePixels(const Canvas& c, const SDL_Surface& s) {
    ASSERT_EQ(s.w, c.width());
    ASSERT_EQ(s.h, c.height());
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            const Rgb a = c.get(x, y), b = pixelAt(s, x, y);
            ASSERT_TRUE(a.r == b.r && a.g == b.g && a.b == b.b) << "pixel " << x << "," << y;
        }
}

TEST_P(BitmapRoundTrip, GameBitmapReadsBackTheSamePixels) {
    const Canvas c = patterned(GetParam().w, GetParam().h);
    const auto file = scratchFile("game.bmp");
    c.writeGameBitmap(file);
    const auto bytes = readBytes(file);
    std::filesystem::remove(file);
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes[0], 0x20);
    EXPECT_EQ(bytes[1], 0x20);
    // Rows are padded to a multiple of four bytes: width 3 gives 9 bytes, rounded to 12, and width
    // 31 gives 93, rounded to 96. The 54 bytes come before the pixels.
    const std::size_t row = (static_cast<std::size_t>(c.width()) * 3 + 3) / 4 * 4;
    EXPECT_EQ(bytes.size(), 54 + row * static_cast<std::size_t>(c.height()));
    const Surface s = decodeBitmap(bytes, true);
    ASSERT_NE(s, nullptr);
    expectSamePixels(c, *s);
}

// The plain writer's file size is not checked, only the pixels it decodes to.
TEST_P(BitmapRoundTrip, PlainBitmapReadsBackTheSamePixels) {
    const Canvas c = patterned(GetParam().w, GetParam().h);
    const auto file = scratchFile("plain.bmp");
    c.writeBitmap(file);
    const auto bytes = readBytes(file);
    std::filesystem::remove(file);
    const Surface s = decodeBitmap(bytes, false);
    ASSERT_NE(s, nullptr);
    expectSamePixels(c, *s);
}

// Widths 1, 2, 3, 4 and 31 need 1, 2, 3, 0 and 3 padding bytes per row, so every padding amount is
// covered; the test names read like 31x29.
INSTANTIATE_TEST_SUITE_P(RowPaddings, BitmapRoundTrip,
                         ::testing::Values(Size{1, 1}, Size{2, 3}, Size{3, 2}, Size{4, 4}, Size{31, 29}),
                         [](const auto& info) {
                             return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
                         });

TEST(Canvas, WritingIntoAMissingFolderNamesTheFile) {
    const Canvas c(2, 2);
    // The scratch name is used as a folder that is never created, so the write must fail, and its
    // error text must contain the full path.
    const auto file = scratchFile("no-such-folder") / "x";
    try {
        c.writeGameBitmap(file);
        FAIL() << "no error";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
    }
}

// The two colours are 140 apart in green, which isInkOrEdge uses to recover how far a pixel lies
// between them.
constexpr Rgb kInk{30, 160, 90};
constexpr Rgb kEdge{10, 20, 30};

struct Shape {
    const char* name;
    std::function<void(Canvas&)> draw;
};

// Fractional positions, radii and widths put shape edges across pixel boundaries, where a blend
// with the canvas background would show up.
const Shape kShapes[] = {
    {"circle", [](Canvas& c) { c.fillCircle(20.3f, 20.7f, 13.4f, kInk); }},
    {"ellipse", [](Canvas& c) { c.fillEllipse(20, 20, 17.5f, 8.2f, kInk); }},
    {"roundRect", [](Canvas& c) { c.fillRoundRect(3, 4, 33, 30, 9, kInk); }},
    {"frame", [](Canvas& c) { c.frameRoundRect(3, 4, 33, 30, 9, 3, kInk); }},
    {"ring", [](Canvas& c) { c.ring(20, 20, 15.5f, 3.3f, kInk); }},
    {"line", [](Canvas& c) { c.line(2.5f, 3.1f, 37.2f, 30.8f, 3.7f, kInk); }},
    {"polygon",
     [](Canvas& c) {
         c.fillPolygon({{2.2f, 3.9f}, {37.5f, 10.1f}, {15.3f, 36.6f}}, kInk);
     }},
    {"text", [](Canvas& c) { c.text(2, 6, "あア", 17, kInk, 2, kEdge); }},
};

void PrintTo(const Shape& s, std::ostream* os) {
    *os << s.name;
}

// True when c is the ink, the edge, or a blend of the two (text bodies are smoothed onto their edge).
bool isInkOrEdge(Rgb c) {
    // Worked case: green 90 gives t = 70 / 140 = 0.5, and red and blue must then lie within 2 of
    // the mixed colour at 0.5. A green value more than 1% of the span outside 20..160 fails at
    // once.
    const float t = static_cast<float>(c.g - kEdge.g) / (kInk.g - kEdge.g);
    if (t < -0.01f || t > 1.01f) return false;
    const Rgb expected = mix(kEdge, kInk, t);
    return std::abs(c.r - expected.r) <= 2 && std::abs(c.b - expected.b) <= 2;
}

class ShapeOnTransparent : public ::testing::TestWithParam<Shape> {};

// The game shows magenta as see-through; an edge pixel blended with it would show as a pink fringe.
TEST_P(ShapeOnTransparent, LeavesOnlyTransparentOrDrawnColours) {
    // The canvas is made with no fill colour given, and every pixel that isKey does not accept
    // counts as drawn.
    Canvas c(40, 40);
    GetParam().draw(c);
    int drawn = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            const Rgb p = c.get(x, y);
            if (isKey(p)) continue;
            ++drawn;
            EXPECT_TRUE(isInkOrEdge(p)) << "blended with the transparent colour at " << x << "," << y;
        }
    // More than 20 drawn pixels are required, so a shape that draws nothing cannot pass by leaving
    // no pixels to check.
    EXPECT_GT(drawn, 20);
}

INSTANTIATE_TEST_SUITE_P(Primitives, ShapeOnTransparent, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

struct Wrap {
    const char* name;
    const char* text;
    int lines;
};

// Size 20: a full-width character is 20 pixels wide; the box is five characters wide.
const Wrap kWraps[] = {
    {"fits", "あいうえお", 1},
    {"breaks", "あいうえおかきくけこさ", 3},
    {"closingMarkStaysOnItsLine", "あいうえお。", 1},
    {"commaStaysOnItsLine", "あいうえお、かきくけこ", 2},
    {"newline", "あい\nう", 2},
};

void PrintTo(const Wrap& w, std::ostream* os) {
    *os << w.name;
}

class TextWrapping : public ::testing::TestWithParam<Wrap> {};

// The 100-pixel box holds five 20-pixel characters. If each line advances 20 + 4 = 24 pixels, the
// three lines of "breaks" (5, 5 and 1 characters) end at 82, and (82 - 10) / 24 = 3.
TEST_P(TextWrapping, UsesTheExpectedNumberOfLines) {
    Canvas c(200, 200, kWhite);
    const int lineGap = 4, top = 10;
    const int bottom = c.textWrapped(0, top, 100, GetParam().text, 20, kBlack, lineGap);
    EXPECT_EQ((bottom - top) / (20 + lineGap), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(Japanese, TextWrapping, ::testing::ValuesIn(kWraps),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace assetgen::testing
