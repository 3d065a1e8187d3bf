// The pad's pointer without SDL: which clickable thing a direction leads to, how the sticks are read,
// and how the pointer shows, steps, repeats and moves freely frame by frame.
#include "platform/pad.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace lcq {
namespace {

// A screen of three cards in a row, a button under the middle one and a menu row far to the right.
const std::vector<ClickArea> kScreen = {
    {100, 100, 120, 170}, // 0 card, target (160, 185)
    {250, 100, 120, 170}, // 1 card, target (310, 185)
    {400, 100, 120, 170}, // 2 card, target (460, 185)
    {210, 400, 200, 60},  // 3 button, target (310, 430)
    {600, 420, 150, 20},  // 4 menu row, target (675, 430)
};

// nextArea returns an index into areas, or -1 to keep the pointer where it is.
TEST(PadNavigation, ADirectionLeadsToTheNearestThingThatWay) {
    struct Case {
        const char* name;
        int x, y;
        PadDirection direction;
        std::vector<ClickArea> areas;
        int expected; // the area, or -1 to stay
    };
    // In the side case, area 0's target (140, 180) lies 40 right but 80 down of (100, 100), so the
    // farther area 1 at (400, 100), straight ahead, wins. A pointer standing on a card stays put
    // when nothing lies within the way asked. A pointer on nothing takes a thing off to the side,
    // then the nearest thing anywhere.
    const Case cases[] = {
        {"right along a row", 160, 185, PadDirection::kRight, kScreen, 1},
        {"left along a row", 460, 185, PadDirection::kLeft, kScreen, 1},
        {"nothing further left of the first card", 160, 185, PadDirection::kLeft, kScreen, -1},
        {"down to the button under the card", 310, 185, PadDirection::kDown, kScreen, 3},
        {"up from the button to the card above it", 310, 430, PadDirection::kUp, kScreen, 1},
        {"right from the button along its line, not back up to a card", 310, 430, PadDirection::kRight,
         kScreen, 4},
        {"a near thing far off to the side loses to one straight ahead",
         100,
         100,
         PadDirection::kRight,
         {{120, 160, 40, 40}, {380, 90, 40, 20}},
         1},
        {"from a card, nothing outside the cone: stays",
         460,
         185,
         PadDirection::kDown,
         {{100, 100, 120, 170}, {400, 100, 120, 170}, {0, 300, 40, 40}},
         -1},
        {"from nothing, to the side that way when the cone is empty",
         700,
         20,
         PadDirection::kDown,
         {{0, 300, 40, 40}, {690, 0, 40, 10}},
         0},
        {"from nothing with nothing that way, to the nearest thing anywhere", 384, 470, PadDirection::kDown,
         kScreen, 3},
        {"a card hanging off the screen is aimed at where it shows",
         60,
         300,
         PadDirection::kDown,
         {{11, 428, 100, 170}},
         0},
        {"a thing wholly off the screen is never chosen",
         384,
         240,
         PadDirection::kRight,
         {{800, 200, 50, 50}},
         -1},
        {"no things at all", 384, 240, PadDirection::kUp, {}, -1},
    };
    // SCOPED_TRACE adds the case's name to any failure inside the loop.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(nextArea(c.x, c.y, c.direction, c.areas), c.expected);
    }
}

// The target is the middle of the part inside the screen. The hand card spans y 428 to 598, is cut
// off at 480, and so gives (428 + 480) / 2 = 454; the area starting at -1 is cut to 0..384 by
// 0..480, giving (192, 240).
TEST(PadNavigation, TheTargetIsTheMiddleOfWhatShowsStrictlyInside) {
    struct Case {
        const char* name;
        ClickArea area;
        int x, y;
    };
    const Case cases[] = {
        {"a whole button", {134, 210, 200, 60}, 234, 240},
        {"a hand card at rest below the screen's edge", {11, 428, 100, 170}, 61, 454},
        {"the left half of a screen", {-1, -1, 385, 482}, 192, 240},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PadPoint t = areaTarget(c.area);
        EXPECT_EQ(t.x, c.x);
        EXPECT_EQ(t.y, c.y);
        EXPECT_LT(c.area.x, t.x);
        EXPECT_LT(t.y, c.area.y + c.area.height);
    }
}

// The left stick snaps to a full push only past about half, and once pushed it is let go only
// under about a quarter. So 12000 from rest gives 0, -10000 while pushed stays -32767, and -8000
// lets go. The right stick drops small trembling but otherwise keeps its raw value.
TEST(PadSticks, TheLeftStickIsADirectionAndTheRightOneLeavesItsRest) {
    struct Case {
        const char* name;
        int axis, raw, previous, sampled;
    };
    const Case cases[] = {
        {"left stick at rest", kPadLeftX, 3000, 0, 0},
        {"left stick pushed past half way", kPadLeftX, 20000, 0, 32767},
        {"left stick pushed up all the way", kPadLeftY, -32768, 0, -32767},
        {"left stick easing back stays pushed", kPadLeftY, -10000, -32767, -32767},
        {"left stick under a quarter is let go", kPadLeftY, -8000, -32767, 0},
        {"left stick swung the other way", kPadLeftX, -12000, 32767, 0},
        {"left stick half pushed from rest is not yet a push", kPadLeftX, 12000, 0, 0},
        {"right stick trembling at rest", kPadRightX, -7000, 0, 0},
        {"right stick pushed keeps its value", kPadRightY, 20000, 0, 20000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Feeding the sample back, as both raw value and previous value, must give it again, so a
        // recorded run replays identically.
        EXPECT_EQ(samplePadAxis(c.axis, c.raw, c.previous), c.sampled);
        // A recorded sample played again reads the same.
        EXPECT_EQ(samplePadAxis(c.axis, c.sampled, c.sampled), c.sampled);
    }
}

// One frame of a pointer case: the pad as sampled and where the pointer is afterwards.
struct PointerFrame {
    // A set of padBit flags.
    std::uint32_t buttons = 0;
    // Indexed by the kPad axis constants; in the cases below, the third entry moves the pointer
    // across and the fourth down.
    std::array<int, kPadAxisCount> axes{};
    bool mouseMoves = false; // the mouse moves to (mouseX, mouseY) before the frame
    // x and y are checked only on frames where the pointer is expected to show.
    bool shown = false;
    int x = 0, y = 0;
};

struct PointerCase {
    const char* name;
    std::vector<PointerFrame> frames;
};

// The y is the cards' target row, so steps right land exactly on card targets, and x 40 lies left
// of the first card.
constexpr int kMouseX = 40, kMouseY = 185; // level with the row of cards

// Builds n identical frames to stand for a direction held that long.
std::vector<PointerFrame> repeated(PointerFrame f, int n) {
    return std::vector<PointerFrame>(std::size_t(n), f);
}

// The gentle push leaves y at 185 for three frames and reaches 186 on the fourth, so movement
// below a pixel is carried between frames. After the mouse takes over, a right press steps from
// the mouse at (40, 185) to 160 again, not on from 160 to 310.
TEST(PadPointerFrames, ShowsWhenUsedStepsRepeatsAndGivesWayToTheMouse) {
    const std::uint32_t right = padBit(kPadRight), a = padBit(kPadA);
    const std::array<int, kPadAxisCount> fullRight{0, 0, 32767, 0}, gentleDown{0, 0, 0, 12000};
    std::vector<PointerCase> cases = {
        {"hidden until used",
         {{0, {}, false, false, kMouseX, kMouseY}, {0, {}, false, false, kMouseX, kMouseY}}},
        {"A shows the pointer where the mouse stands", {{a, {}, false, true, kMouseX, kMouseY}}},
        {"a press of the D-pad shows the pointer and steps from the mouse",
         {{right, {}, false, true, 160, 185}, {0, {}, false, true, 160, 185}}},
        {"the left stick steps as the D-pad does",
         {{0, {32767, 0, 0, 0}, false, true, 160, 185}, {0, {32767, 0, 0, 0}, false, true, 160, 185}}},
        {"the right stick pushed all the way moves ten pixels a frame",
         {{0, fullRight, false, true, kMouseX + 10, kMouseY},
          {0, fullRight, false, true, kMouseX + 20, kMouseY}}},
        {"a gentle push moves less than a pixel a frame",
         {{0, gentleDown, false, true, kMouseX, kMouseY},
          {0, gentleDown, false, true, kMouseX, kMouseY},
          {0, gentleDown, false, true, kMouseX, kMouseY},
          {0, gentleDown, false, true, kMouseX, kMouseY + 1}}},
        {"the mouse takes the pointer back, the pad then starts from the mouse",
         {{right, {}, false, true, 160, 185},
          {0, {}, true, false, kMouseX, kMouseY},
          {right, {}, false, true, 160, 185}}},
    };
    // A held direction steps at once, again after kRepeatDelay frames, then every kRepeatEvery.
    PointerCase held{"a held direction repeats", {}};
    // The first frame of the hold steps at once to card 0; repeats then reach card 1 at 310 and
    // card 2 at 460.
    held.frames.push_back({right, {}, false, true, 160, 185});
    for (PointerFrame f : repeated({right, {}, false, true, 160, 185}, PadPointer::kRepeatDelay - 1))
        held.frames.push_back(f);
    held.frames.push_back({right, {}, false, true, 310, 185});
    for (PointerFrame f : repeated({right, {}, false, true, 310, 185}, PadPointer::kRepeatEvery - 1))
        held.frames.push_back(f);
    held.frames.push_back({right, {}, false, true, 460, 185});
    cases.push_back(held);

    for (const PointerCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh pointer for each case, so no state carries over between cases.
        PadPointer pointer;
        for (std::size_t i = 0; i < c.frames.size(); ++i) {
            SCOPED_TRACE("frame " + std::to_string(i));
            const PointerFrame& f = c.frames[i];
            // hide() is what a mouse motion does, and it must come before the frame that follows
            // the motion.
            if (f.mouseMoves) pointer.hide();
            PadInput pad;
            pad.buttons = f.buttons;
            pad.axes = f.axes;
            pointer.frame(pad, kMouseX, kMouseY, kScreen);
            EXPECT_EQ(pointer.shown(), f.shown);
            if (f.shown) {
                EXPECT_EQ(pointer.x(), f.x);
                EXPECT_EQ(pointer.y(), f.y);
            }
        }
    }
}

// From the mouse at (30, 450), ten pixels a frame up-left-and-down passes both edges within a few
// frames; the pointer stops at x 0 and y 479, the screen's last row.
TEST(PadPointerFrames, TheRightStickStopsAtTheScreensEdge) {
    PadPointer pointer;
    PadInput pad;
    pad.axes = {0, 0, -32767, 32767};
    for (int i = 0; i < 100; ++i)
        pointer.frame(pad, 30, 450, {});
    EXPECT_EQ(pointer.x(), 0);
    EXPECT_EQ(pointer.y(), 479);
}

// Names are matched to single buttons or axes; "select" and "lefttrigger" are not accepted, and
// both give nullopt.
TEST(PadButtons, NamesAreSdlsAndUnknownOnesAreRefused) {
    EXPECT_EQ(padButtonNamed("a"), std::optional<int>(kPadA));
    EXPECT_EQ(padButtonNamed("leftshoulder"), std::optional<int>(kPadLeftShoulder));
    EXPECT_EQ(padButtonNamed("dpright"), std::optional<int>(kPadRight));
    EXPECT_EQ(padButtonNamed("select"), std::nullopt);
    EXPECT_EQ(padAxisNamed("righty"), std::optional<int>(kPadRightY));
    EXPECT_EQ(padAxisNamed("lefttrigger"), std::nullopt);
}

} // namespace
} // namespace lcq
