// What the game dims or lays over our pictures still reads. The screens are put together here as the
// game draws them (a backdrop, then pictures at their places, magenta transparent, with the alpha of
// their sprite state), and the figures are the WCAG contrast ratio: a dimmed button's letters against
// its face, a grey menu row against the dimmed battle and banner under it. Where cards overlap, each
// card's name stays in view and nothing that tells one card from another lies under the showcase's
// sold-out tag.
#include "contrast_ratio.h"
#include "generated_set.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace assetgen::testing {
namespace {

constexpr int kScreenW = 768, kScreenH = 480;

// The screen as the game composes it: pictures drawn in order, each with the alpha of its sprite
// state (1 opaque, above 1 drawn with alpha 255 - state), magenta left out.
class Screen {
  public:
    Screen() : pixels_(kScreenW * kScreenH, Rgb{0, 0, 0}) {}

    void draw(const std::string& picture, int srcX, int srcY, int w, int h, int x, int y, int state = 1) {
        const Surface s = loadPicture(picture);
        ASSERT_TRUE(s) << picture;
        const int alpha = state <= 1 ? 255 : 255 - state;
        for (int yy = 0; yy < h; ++yy)
            for (int xx = 0; xx < w; ++xx) {
                const int sx = srcX + xx, sy = srcY + yy, dx = x + xx, dy = y + yy;
                if (sx >= s->w || sy >= s->h || dx < 0 || dy < 0 || dx >= kScreenW || dy >= kScreenH)
                    continue;
                const Rgb c = pixelAt(*s, sx, sy);
                if (isKey(c)) continue;
                Rgb& d = at(dx, dy);
                d = Rgb{blend(c.r, d.r, alpha), blend(c.g, d.g, alpha), blend(c.b, d.b, alpha)};
            }
    }
    // A plain sheet (the game's black picture bg00) over the whole screen.
    void dim(int state) { draw("bg00", 0, 0, kScreenW, kScreenH, 0, 0, state); }

    Rgb& at(int x, int y) { return pixels_[static_cast<std::size_t>(y * kScreenW + x)]; }

  private:
    static std::uint8_t blend(int src, int dst, int alpha) {
        return static_cast<std::uint8_t>((src * alpha + dst * (255 - alpha) + 127) / 255);
    }
    std::vector<Rgb> pixels_;
};

// ---- Buttons that are the only way on, dimmed until pointed at ------------------------------------

struct DimmedButton {
    const char* name;
    const char* backdrop;
    const char* sheet;
    int srcX, srcY, w, h;               // the cell
    int x, y, state;                    // where the game shows it, and its dimmed state
    int labelX, labelY, labelW, labelH; // the lettering's box inside the cell
};

void PrintTo(const DimmedButton& b, std::ostream* os) {
    *os << b.name;
}

// clang-format off
const DimmedButton kDimmedButtons[] = {
    // name                      backdrop sheet    cell                x    y    state  label box
    {"BracketNextMatch",         "bg15",  "sys19", 0, 60,  200, 60,   560, 6,   180,   24, 12, 152, 36},
    {"BracketLeave",             "bg15",  "sys19", 0, 120, 200, 60,   560, 6,   180,   24, 12, 152, 36},
    {"CapsuleMachineBack",       "bg12",  "sys01", 0, 240, 200, 60,   5,   415, 180,   24, 12, 152, 36},
    {"StageCardShop",            "bg05",  "stg0s", 0, 0,   192, 120,  48,  100, 100,   14, 95, 164, 16},
    {"StageParkAtDusk",          "bg05",  "stg1s", 0, 0,   192, 120,  288, 100, 100,   14, 95, 164, 16},
    {"StageArena",               "bg05",  "stg2s", 0, 0,   192, 120,  528, 100, 100,   14, 95, 164, 16},
};
// clang-format on

class DimmedButtonReads : public ::testing::TestWithParam<DimmedButton> {};

// The letters are the cell's white pixels; the face is the pixels of the face's own colour, the most
// common one in the label's box (the letters' soft edges are neither, as contrast is reckoned between a
// text's colour and its ground). Both are taken as the screen shows them, over the backdrop at the
// button's dimmed state.
TEST_P(DimmedButtonReads, LettersStandOutFromTheFace) {
    const DimmedButton& b = GetParam();
    Screen screen;
    screen.draw(b.backdrop, 0, 0, kScreenW, kScreenH, 0, 0);
    screen.draw(b.sheet, b.srcX, b.srcY, b.w, b.h, b.x, b.y, b.state);
    const Surface cell = loadPicture(b.sheet);
    ASSERT_TRUE(cell);
    auto own = [&](int x, int y) { return pixelAt(*cell, b.srcX + x, b.srcY + y); };
    auto key = [](Rgb c) { return (c.r << 16) | (c.g << 8) | c.b; };
    std::map<int, int> colours;
    for (int y = b.labelY; y < b.labelY + b.labelH; ++y)
        for (int x = b.labelX; x < b.labelX + b.labelW; ++x)
            if (!isKey(own(x, y))) ++colours[key(own(x, y))];
    ASSERT_FALSE(colours.empty());
    const int faceColour = std::max_element(colours.begin(), colours.end(), [](auto& a, auto& c) {
                               return a.second < c.second;
                           })->first;
    double letters = 0, face = 0;
    int letterPixels = 0, facePixels = 0;
    for (int y = b.labelY; y < b.labelY + b.labelH; ++y)
        for (int x = b.labelX; x < b.labelX + b.labelW; ++x) {
            const Rgb c = own(x, y);
            const bool letter = c.r == 255 && c.g == 255 && c.b == 255;
            if (!letter && key(c) != faceColour) continue;
            const double l = luminance(screen.at(b.x + x, b.y + y));
            (letter ? letters : face) += l;
            ++(letter ? letterPixels : facePixels);
        }
    ASSERT_GT(letterPixels, 50) << "no lettering found in the label's box";
    ASSERT_GT(facePixels, 50);
    const double figure = ratio(letters / letterPixels, face / facePixels);
    RecordProperty("ratio", std::to_string(figure));
    EXPECT_GE(figure, kMinRatio);
}

INSTANTIATE_TEST_SUITE_P(OnlyWaysOn, DimmedButtonReads, ::testing::ValuesIn(kDimmedButtons),
                         [](const ::testing::TestParamInfo<DimmedButton>& info) {
                             return std::string(info.param.name);
                         });

// ---- The result's menu over the dimmed battle and its banner --------------------------------------

struct MenuRow {
    const char* name;
    const char* stage;
    int bannerSrcY; // 0 the win banner, 157 the loss banner
    const char* text;
    int x, y;
};

void PrintTo(const MenuRow& r, std::ostream* os) {
    *os << r.name;
}

constexpr Rgb kGrey{150, 150, 150};

// clang-format off
const MenuRow kMenuRows[] = {
    // name                   stage   banner text           x    y
    {"RematchAfterAWin",      "stg0", 0,     "再　戦",       356, 180},
    {"DeckChoiceAfterAWin",   "stg0", 0,     "デッキ選択",   337, 210},
    {"RematchAfterALoss",     "stg1", 157,   "再　戦",       356, 180},
    {"DeckChoiceAfterALoss",  "stg1", 157,   "デッキ選択",   337, 210},
    {"NextMatchAfterAWin",    "stg2", 0,     "次の試合へ",   337, 180},
};
// clang-format on

class GreyMenuRowReads : public ::testing::TestWithParam<MenuRow> {};

// The battle stays under the result: its stage, the win or loss banner, and the black sheet that dims
// both (state 120); the row is grey.
TEST_P(GreyMenuRowReads, AgainstTheDimmedBannerUnderIt) {
    const MenuRow& r = GetParam();
    Screen screen;
    screen.draw(r.stage, 0, 0, kScreenW, kScreenH, 0, 0);
    screen.draw("sys02", 341, r.bannerSrcY, 341, 157, 213, 162);
    screen.dim(120);
    const int w = Canvas::textWidth(r.text, kGameFontPixels);
    double sum = 0;
    int pixels = 0;
    for (int y = r.y; y < r.y + 20; ++y)
        for (int x = r.x; x < r.x + w; ++x) {
            sum += luminance(screen.at(x, y));
            ++pixels;
        }
    const double figure = ratio(luminance(kGrey), sum / pixels);
    RecordProperty("ratio", std::to_string(figure));
    EXPECT_GE(figure, kMinRatio);
}

INSTANTIATE_TEST_SUITE_P(ResultMenu, GreyMenuRowReads, ::testing::ValuesIn(kMenuRows),
                         [](const ::testing::TestParamInfo<MenuRow>& info) {
                             return std::string(info.param.name);
                         });

// ---- The battle's overlapping field slots ---------------------------------------------------------

struct Slot {
    int x, y, plateDx;
};

// The four slots of a side in the order the game draws them (later ones in front), with the BP plate
// that stands under each card; the plates are drawn over every card.
constexpr Slot kPlayerSlots[4] = {{108, 115, 40}, {0, 143, 25}, {174, 143, 31}, {60, 171, 30}};
constexpr Slot kComSlots[4] = {{540, 115, 22}, {648, 143, 37}, {474, 143, 31}, {588, 171, 32}};

// The band of a field picture that holds the card's name.
constexpr int kNameTop = 0, kNameHeight = 20;

struct FieldCase {
    const char* name;
    bool com;
    int cards[4];
};

void PrintTo(const FieldCase& f, std::ostream* os) {
    *os << f.name;
}

const FieldCase kFields[] = {
    {"PlayerStarterCards", false, {6, 2, 12, 14}},
    {"PlayerWideFigures", false, {9, 17, 27, 1}},
    {"ComStarterCards", true, {2, 21, 23, 19}},
    {"ComWideFigures", true, {17, 9, 1, 27}},
};

class FieldNames : public ::testing::TestWithParam<FieldCase> {};

// Each card's name band shows on screen as the card has it: its neighbours in front and every BP
// plate leave it in view.
TEST_P(FieldNames, StayInViewWhereNeighboursOverlap) {
    const FieldCase& f = GetParam();
    const Slot* slots = f.com ? kComSlots : kPlayerSlots;
    Screen screen;
    auto picture = [&](int k) {
        char name[16];
        std::snprintf(name, sizeof name, f.com ? "C%02de" : "C%02d", f.cards[k]);
        return std::string(name);
    };
    for (int k = 0; k < 4; ++k)
        screen.draw(picture(k), 0, 0, 120, 170, slots[k].x, slots[k].y);
    for (int k = 0; k < 4; ++k)
        screen.draw("bpp", 0, 0, 58, 17, slots[k].x + slots[k].plateDx, slots[k].y + 172);
    for (int k = 0; k < 4; ++k) {
        const Surface own = loadPicture(picture(k));
        ASSERT_TRUE(own);
        int shown = 0, pixels = 0;
        for (int y = kNameTop; y < kNameTop + kNameHeight; ++y)
            for (int x = 0; x < 120; ++x) {
                const Rgb c = pixelAt(*own, x, y);
                if (isKey(c)) continue;
                const Rgb s = screen.at(slots[k].x + x, slots[k].y + y);
                ++pixels;
                if (s.r == c.r && s.g == c.g && s.b == c.b) ++shown;
            }
        ASSERT_GT(pixels, 120 * kNameHeight / 2) << "slot " << k << ": no name band";
        EXPECT_EQ(shown, pixels) << "slot " << k << " (" << picture(k) << "): " << pixels - shown
                                 << " pixels of its name covered";
    }
}

INSTANTIATE_TEST_SUITE_P(BothSides, FieldNames, ::testing::ValuesIn(kFields),
                         [](const ::testing::TestParamInfo<FieldCase>& info) {
                             return std::string(info.param.name);
                         });

// ---- The showcase's sold-out tag --------------------------------------------------------------------

// The tag stands at (31, 146) of a card, 58 x 19, and "売切れ" is written from 4, 2 inside it: nothing
// in that box may tell one card from another (its BP, name or ability), so faces of one series and
// rarity are the same there.
TEST(ShowcaseTag, CoversNothingThatTellsCardsApart) {
    const int left = 31, top = 146, right = 31 + 4 + 3 * kGameFontPixels, bottom = 146 + 2 + 20;
    // Cards of the first series at rarity C and B, of the second at C.
    const std::vector<std::vector<int>> alike = {{2, 3, 6, 9, 12}, {4, 5, 8, 11}, {18, 19, 20}};
    for (const auto& group : alike) {
        char first[8];
        std::snprintf(first, sizeof first, "CC%02d", group[0]);
        const Surface a = loadPicture(first);
        ASSERT_TRUE(a);
        for (std::size_t i = 1; i < group.size(); ++i) {
            char name[8];
            std::snprintf(name, sizeof name, "CC%02d", group[i]);
            const Surface b = loadPicture(name);
            ASSERT_TRUE(b);
            int differ = 0;
            for (int y = top; y < std::min(bottom, 170); ++y)
                for (int x = left; x < right; ++x) {
                    const Rgb p = pixelAt(*a, x, y), q = pixelAt(*b, x, y);
                    if (p.r != q.r || p.g != q.g || p.b != q.b) ++differ;
                }
            EXPECT_EQ(differ, 0) << first << " and " << name << " differ under the tag";
        }
    }
}

// ---- Small print on our pictures -------------------------------------------------------------------

struct Print {
    const char* name;
    const char* picture;
    int x, y, w, h; // the print's box in the picture
};

void PrintTo(const Print& p, std::ostream* os) {
    *os << p.name;
}

// clang-format off
const Print kPrints[] = {
    // name                 picture        box
    {"StampSpace9",         "sys20",       65,  117, 24, 17},
    {"StampSpace27",        "sys20",       165, 217, 24, 17},
    {"StampSpace46",        "sys20",       315, 317, 24, 17},
    {"CapsulePosterOnce",   "POS/p03.bmp", 34,  94,  38,  15},
    {"CapsulePosterPrice",  "POS/p03.bmp", 12,  108, 83,  18},
};
// clang-format on

class PrintReads : public ::testing::TestWithParam<Print> {};

// The ink is the darkest pixel of the box, the paper its most common luminance.
TEST_P(PrintReads, InkAgainstPaper) {
    const Print& p = GetParam();
    const Surface s = loadPicture(p.picture);
    ASSERT_TRUE(s);
    std::vector<double> l;
    for (int y = p.y; y < p.y + p.h; ++y)
        for (int x = p.x; x < p.x + p.w; ++x)
            l.push_back(luminance(pixelAt(*s, x, y)));
    std::sort(l.begin(), l.end());
    const double ink = l.front();
    const double paper = l[l.size() * 3 / 4];
    const double figure = ratio(ink, paper);
    RecordProperty("ratio", std::to_string(figure));
    EXPECT_GE(figure, kMinRatio);
}

INSTANTIATE_TEST_SUITE_P(Pictures, PrintReads, ::testing::ValuesIn(kPrints),
                         [](const ::testing::TestParamInfo<Print>& info) {
                             return std::string(info.param.name);
                         });

// The capsule poster hangs at (661, 45): the window ends at x 768 and the member's-card board stands
// in front of it from y 179. Whatever of the poster lies beyond those is transparent, so no part of it
// is cut off.
TEST(CapsulePoster, LiesWhereItIsSeen) {
    const Surface s = loadPicture("POS/p03.bmp");
    ASSERT_TRUE(s);
    const int visibleW = kScreenW - 661, visibleH = 179 - 45;
    int outside = 0, inside = 0;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            const bool seen = x < visibleW && y < visibleH;
            const bool key = isKey(pixelAt(*s, x, y));
            if (!seen && !key) ++outside;
            if (seen && key) ++inside;
        }
    EXPECT_EQ(outside, 0) << "pixels of the poster out of view";
    EXPECT_EQ(inside, 0) << "holes in the poster";
}

} // namespace
} // namespace assetgen::testing
