// The sprite renderer's drawing rules, hover borders, the three-digit counter and fades.
#include "engine/sprite.h"
#include "platform/fake_platform.h"
#include "state/game.h"

#include <memory>
#include <tuple>

#include <gtest/gtest.h>

namespace lcq {
namespace {

// Returns a sprite with the given rectangle and state 1, which the alpha cases show is drawn
// opaque with no blending. Every other field keeps Sprite's default.
Sprite visible(int x, int y, int width, int height) {
    Sprite s;
    s.x = x, s.y = y, s.width = width, s.height = height, s.state = 1;
    return s;
}

// The name labels each instantiated case. x1 and y1 are the expected top-left corner of the
// stretched draw, and x2 and y2 its right and bottom edges.
struct StretchCase {
    const char* name;
    int zoomWidth, zoomHeight;
    int x1, y1, x2, y2;
};

class StretchTest : public ::testing::TestWithParam<StretchCase> {};

// The zoom is split around the 100,200 50x40 rectangle. A zoomWidth of 6 adds 3 on each side,
// giving x 97..153. A zoomWidth of -5 takes 2 from the left and 3 from the right, giving 102..147.
// A zoomHeight of 7 adds 3 above and 4 below, giving y 197..244.
TEST_P(StretchTest, GrowsAboutItsOwnRectangle) {
    FakePlatform p;
    Sprite s = visible(100, 200, 50, 40);
    s.zoomWidth = GetParam().zoomWidth;
    s.zoomHeight = GetParam().zoomHeight;
    drawSpriteTable(p, &s, 1, false);
    // The assertion stops the test before draws[0] is read if the sprite produced no draw.
    ASSERT_EQ(p.draws.size(), 1u);
    const DrawCall& c = p.draws[0];
    EXPECT_EQ(c.kind, DrawCall::Stretched);
    EXPECT_EQ(c.x, GetParam().x1);
    EXPECT_EQ(c.y, GetParam().y1);
    EXPECT_EQ(c.x2, GetParam().x2);
    EXPECT_EQ(c.y2, GetParam().y2);
    EXPECT_TRUE(c.transparent);
}

INSTANTIATE_TEST_SUITE_P(Zooms, StretchTest,
                         ::testing::Values(StretchCase{"Grow6", 6, 0, 97, 200, 153, 240},
                                           StretchCase{"ShrinkMinus5", -5, 0, 102, 200, 147, 240},
                                           StretchCase{"OddHeightGoesToTheBottom", 0, 7, 100, 197, 150, 244}),
                         [](const auto& info) { return std::string(info.param.name); });

struct AlphaCase {
    int state;
    bool drawn;
    int alpha; // -1: drawn without blending
};

class AlphaTest : public ::testing::TestWithParam<AlphaCase> {};

// A state of 0 or below hides the sprite, and state 1 draws it without blending. Any higher state
// blends with alpha 255 minus the state, floored at 0: 2 gives 253, 100 gives 155, 254 gives 1,
// and both 255 and 400 give 0.
TEST_P(AlphaTest, StateSetsTheAlpha) {
    FakePlatform p;
    Sprite s = visible(0, 0, 10, 10);
    s.state = GetParam().state;
    drawSpriteTable(p, &s, 1, false);
    ASSERT_EQ(p.draws.size(), GetParam().drawn ? 1u : 0u);
    // A hidden sprite leaves no draw call to inspect, so the case ends here.
    if (!GetParam().drawn) return;
    if (GetParam().alpha < 0) {
        EXPECT_EQ(p.draws[0].blendMode, kBlendNone);
    } else {
        EXPECT_EQ(p.draws[0].blendMode, kBlendAlpha);
        EXPECT_EQ(p.draws[0].alpha, GetParam().alpha);
    }
}

INSTANTIATE_TEST_SUITE_P(States, AlphaTest,
                         ::testing::Values(AlphaCase{0, false, 0}, AlphaCase{-3, false, 0},
                                           AlphaCase{1, true, -1}, AlphaCase{2, true, 253},
                                           AlphaCase{100, true, 155}, AlphaCase{254, true, 1},
                                           AlphaCase{255, true, 0}, AlphaCase{400, true, 0}));

// The first sprite is faded and the second is opaque. The second draw must report kBlendNone, so
// the blending set for one sprite does not carry over to the next in the same table.
TEST(SpriteTest, BlendingIsSwitchedOffAfterAFadedSprite) {
    FakePlatform p;
    Sprite two[2] = {visible(0, 0, 10, 10), visible(5, 5, 10, 10)};
    two[0].state = 100;
    drawSpriteTable(p, two, 2, false);
    ASSERT_EQ(p.draws.size(), 2u);
    EXPECT_EQ(p.draws[1].blendMode, kBlendNone);
}

TEST(SpriteTest, RotationOnlyInRotatingTablesAndOnlyWhenOpaque) {
    FakePlatform p;
    Sprite s = visible(300, 200, 50, 40);
    s.angle = 90;
    drawSpriteTable(p, &s, 1, true);
    ASSERT_EQ(p.draws.size(), 1u);
    EXPECT_EQ(p.draws[0].kind, DrawCall::Rotated);
    EXPECT_EQ(p.draws[0].x, 300);
    EXPECT_EQ(p.draws[0].y, 200);
    EXPECT_FLOAT_EQ(p.draws[0].angle, 90 * 0.017453292f);

    p.draws.clear();
    drawSpriteTable(p, &s, 1, false); // layer1, 2, 4, 5 ignore the angle
    EXPECT_EQ(p.draws.at(0).kind, DrawCall::Rect);

    p.draws.clear();
    s.state = 100; // a faded sprite is drawn unrotated
    drawSpriteTable(p, &s, 1, true);
    EXPECT_EQ(p.draws.at(0).kind, DrawCall::Rect);
    EXPECT_EQ(p.draws.at(0).alpha, 155);
}

// In a plain draw, x2 and y2 carry the width and height (25 and 42), not the right and bottom
// edges as in a stretched draw.
TEST(SpriteTest, PlainSpriteDrawsItsSourceRectangle) {
    FakePlatform p;
    Sprite s = visible(40, 50, 25, 42);
    s.srcX = 75;
    s.srcY = 3;
    drawSpriteTable(p, &s, 1, false);
    const DrawCall& c = p.draws.at(0);
    EXPECT_EQ(c.kind, DrawCall::Rect);
    EXPECT_EQ(std::tie(c.x, c.y, c.srcX, c.srcY, c.x2, c.y2), std::make_tuple(40, 50, 75, 3, 25, 42));
}

// The backdrop is the first draw of drawSprites. When opaque it is drawn without transparency. At
// state 50 it is drawn transparent with alpha 205, by the same 255 minus state rule.
TEST(SpriteTest, BackdropIsOpaqueUnlessFaded) {
    FakePlatform p;
    auto g = std::make_unique<Game>();
    g->sprites.backdrop = visible(0, 0, 768, 480);
    drawSprites(*g, p);
    ASSERT_FALSE(p.draws.empty());
    EXPECT_FALSE(p.draws[0].transparent);
    p.draws.clear();
    g->sprites.backdrop.state = 50;
    drawSprites(*g, p);
    EXPECT_TRUE(p.draws.at(0).transparent);
    EXPECT_EQ(p.draws.at(0).alpha, 205);
}

struct HoverCase {
    int mouseX, mouseY;
    bool hovered;
};

class HoverTest : public ::testing::TestWithParam<HoverCase> {};

// The sprite spans x 100..159 and y 50..69. The left and top edges count as outside, so only x
// 101..159 and y 51..69 hover. Right or bottom edges at 160 and 70 do not.
TEST_P(HoverTest, BordersCountAsOutside) {
    Game g;
    g.shell.mouseX = GetParam().mouseX;
    g.shell.mouseY = GetParam().mouseY;
    EXPECT_EQ(hoverTest(g, visible(100, 50, 60, 20)), GetParam().hovered);
}

INSTANTIATE_TEST_SUITE_P(Edges, HoverTest,
                         ::testing::Values(HoverCase{100, 60, false}, HoverCase{101, 60, true},
                                           HoverCase{159, 60, true}, HoverCase{160, 60, false},
                                           HoverCase{130, 50, false}, HoverCase{130, 51, true},
                                           HoverCase{130, 69, true}, HoverCase{130, 70, false}));

struct CounterCase {
    int value;
    int digits[3];
    int states[3];
};

class CounterTest : public ::testing::TestWithParam<CounterCase> {};

// Each of the three layer4 slots takes its digit's srcX at 25 pixels per digit. Leading zeros get
// state 150 and are dimmed. The last slot is state 1 even for a 0. Zeros after a nonzero digit, as
// in 40 and 305, stay at state 1.
TEST_P(CounterTest, ShowsDigitsAndDimsLeadingZeros) {
    Game g;
    showCounter3(g, GetParam().value);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(g.sprites.layer4[i].srcX, GetParam().digits[i] * 25) << "slot " << i;
        EXPECT_EQ(g.sprites.layer4[i].state, GetParam().states[i]) << "slot " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Values, CounterTest,
                         ::testing::Values(CounterCase{7, {0, 0, 7}, {150, 150, 1}},
                                           CounterCase{40, {0, 4, 0}, {150, 1, 1}},
                                           CounterCase{0, {0, 0, 0}, {150, 150, 1}},
                                           CounterCase{999, {9, 9, 9}, {1, 1, 1}},
                                           CounterCase{305, {3, 0, 5}, {1, 1, 1}}));

struct FadeOutCase {
    int start, step, frames;
};

class FadeOutTest : public ::testing::TestWithParam<FadeOutCase> {};

// stepFadeOut returns true on the call that finishes, so frames + 1 counts every call. The 1000
// cap ends the loop if it never finishes. Each case's distance to 1 divides evenly: (256-1)/5 is
// 51, 255/15 is 17, and (251-1)/10 is 25.
TEST_P(FadeOutTest, LandsExactlyOnOpaque) {
    Sprite sheet;
    sheet.state = GetParam().start;
    int frames = 0;
    while (!stepFadeOut(sheet, GetParam().step) && frames < 1000)
        ++frames;
    EXPECT_EQ(frames + 1, GetParam().frames);
    EXPECT_EQ(sheet.state, 1);
}

INSTANTIATE_TEST_SUITE_P(Steps, FadeOutTest,
                         ::testing::Values(FadeOutCase{256, 5, 51}, FadeOutCase{256, 15, 17},
                                           FadeOutCase{251, 10, 25}));

// frames starts at 1 so the call that returns true is counted. From state 1 the sheet finishes on
// the 52nd call with state 0, which hides it.
TEST(FadeInTest, RisesByFiveThenHidesTheSheetOverFiftyTwoFrames) {
    Sprite sheet;
    sheet.state = 1;
    int frames = 1;
    while (!stepFadeIn(sheet) && frames < 1000)
        ++frames;
    EXPECT_EQ(frames, 52);
    EXPECT_EQ(sheet.state, 0);
}

} // namespace
} // namespace lcq
