// What the game relies on inside the battle and card pictures: every cell of a sheet is drawn and
// differs from the others, backdrops hold no transparent colour, cards have transparent rounded
// corners, the COM's field pictures face the other way, and the BP plate stays light where the
// game prints the number.
#include "generated_set.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace assetgen::testing {
namespace {

std::string numbered(const char* pattern, int n) {
    char buf[32];
    std::snprintf(buf, sizeof buf, pattern, n);
    return buf;
}

std::string safeName(std::string s) {
    for (char& c : s)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return s;
}

// ---- sheets: every cell drawn, no two cells alike ---------------------------------------------------

struct Sheet {
    std::string name;
    int cellW, cellH;
};

void PrintTo(const Sheet& s, std::ostream* os) {
    *os << s.name;
}

std::vector<Sheet> sheets() {
    std::vector<Sheet> out{
        {"no", 25, 42},      {"cp", 118, 27},     {"ce", 118, 27},    {"hp", 31, 29},      {"bpp", 58, 17},
        {"sys01b", 200, 60}, {"sys02", 341, 157}, {"sys03", 80, 17},  {"sys04", 17, 30},   {"ef01", 256, 256},
        {"ef02", 256, 256},  {"ef03", 175, 175},  {"ef06", 100, 100}, {"CC00b", 120, 170}, {"sys22", 90, 90},
    };
    for (int n = 1; n <= 8; ++n)
        out.push_back({numbered("IC%02d", n), 120, 170});
    return out;
}

bool cellHasInk(const SDL_Surface& s, int x0, int y0, int w, int h) {
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            if (!isKey(pixelAt(s, x, y))) return true;
    return false;
}

bool cellsEqual(const SDL_Surface& s, int ax, int ay, int bx, int by, int w, int h) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Rgb p = pixelAt(s, ax + x, ay + y), q = pixelAt(s, bx + x, by + y);
            if (p.r != q.r || p.g != q.g || p.b != q.b) return false;
        }
    return true;
}

class SheetCells : public ::testing::TestWithParam<Sheet> {};

TEST_P(SheetCells, AreAllDrawnAndAllDifferent) {
    const Sheet& sheet = GetParam();
    const Surface s = loadPicture(sheet.name);
    ASSERT_NE(s, nullptr) << sheet.name;
    const int columns = s->w / sheet.cellW, rows = s->h / sheet.cellH;
    ASSERT_GT(columns * rows, 1);
    for (int i = 0; i < columns * rows; ++i) {
        const int x = (i % columns) * sheet.cellW, y = (i / columns) * sheet.cellH;
        EXPECT_TRUE(cellHasInk(*s, x, y, sheet.cellW, sheet.cellH)) << "cell " << i << " is empty";
        for (int j = 0; j < i; ++j)
            EXPECT_FALSE(cellsEqual(*s, x, y, (j % columns) * sheet.cellW, (j / columns) * sheet.cellH,
                                    sheet.cellW, sheet.cellH))
                << "cells " << j << " and " << i << " are the same";
    }
}

INSTANTIATE_TEST_SUITE_P(BattleAndCardSheets, SheetCells, ::testing::ValuesIn(sheets()),
                         [](const auto& info) { return safeName(info.param.name); });

// ---- backdrops: drawn without transparency, so no pixel may be the transparent colour -----------------

class OpaqueBackdrop : public ::testing::TestWithParam<std::string> {};

TEST_P(OpaqueBackdrop, HoldsNoTransparentColour) {
    const Surface s = loadPicture(GetParam());
    ASSERT_NE(s, nullptr);
    int keyed = 0;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            keyed += isKey(pixelAt(*s, x, y));
    EXPECT_EQ(keyed, 0);
}

INSTANTIATE_TEST_SUITE_P(StagesAndSheets, OpaqueBackdrop,
                         ::testing::Values("stg0", "stg1", "stg2", "bg00", "bgw", "bgf", "stg0s", "stg1s",
                                           "stg2s", "stg3s", "stg4s", "stg5s"));

// ---- cards: rounded, so their corners are transparent and their middle is not -------------------------

struct CardFrame {
    std::string name;
    int x; // the frame's left edge in its sheet
};

void PrintTo(const CardFrame& f, std::ostream* os) {
    *os << f.name << " at x " << f.x;
}

std::vector<CardFrame> cardFrames() {
    std::vector<CardFrame> out{{"CC00", 0}, {"CC00x", 0}, {"CC00b", 0}, {"CC00b", 120}};
    for (int n = 1; n <= 28; ++n)
        out.push_back({numbered("CC%02d", n), 0});
    for (int n = 1; n <= 8; ++n) {
        out.push_back({numbered("IC%02d", n), 0});
        out.push_back({numbered("IC%02d", n), 120});
    }
    return out;
}

class CardCorners : public ::testing::TestWithParam<CardFrame> {};

TEST_P(CardCorners, AreTransparentAroundAnOpaqueFace) {
    const CardFrame& card = GetParam();
    const Surface s = loadPicture(card.name);
    ASSERT_NE(s, nullptr);
    for (auto [x, y] : {std::pair{0, 0}, {119, 0}, {0, 169}, {119, 169}})
        EXPECT_TRUE(isKey(pixelAt(*s, card.x + x, y))) << "corner " << x << "," << y;
    EXPECT_FALSE(isKey(pixelAt(*s, card.x + 60, 85)));
    EXPECT_FALSE(isKey(pixelAt(*s, card.x + 60, 10)));
}

INSTANTIATE_TEST_SUITE_P(CardFaces, CardCorners, ::testing::ValuesIn(cardFrames()), [](const auto& info) {
    return safeName(info.param.name) + "_x" + std::to_string(info.param.x);
});

// ---- field pictures: the COM's face left, the player's right -------------------------------------------

class FieldPicturePair : public ::testing::TestWithParam<std::string> {};

// The figure (below the name ribbon at the top, which reads the same way on both) of the COM's picture
// is the player's seen in a mirror.
TEST_P(FieldPicturePair, ComPictureIsThePlayersTurnedAround) {
    const Surface player = loadPicture(GetParam());
    const Surface com = loadPicture(GetParam() + "e");
    ASSERT_NE(player, nullptr);
    ASSERT_NE(com, nullptr);
    int figure = 0, unlike = 0;
    for (int y = 20; y < 168; ++y)
        for (int x = 0; x < 120; ++x) {
            const Rgb p = pixelAt(*player, x, y), q = pixelAt(*com, 119 - x, y);
            figure += !isKey(p);
            unlike += p.r != q.r || p.g != q.g || p.b != q.b;
        }
    EXPECT_GT(figure, 3000) << "the figure is missing";
    EXPECT_EQ(unlike, 0);
}

std::vector<std::string> fieldPictures() {
    std::vector<std::string> out;
    for (int n = 1; n <= 28; ++n)
        out.push_back(numbered("C%02d", n));
    out.push_back("C12b");
    return out;
}

INSTANTIATE_TEST_SUITE_P(EveryCharacter, FieldPicturePair, ::testing::ValuesIn(fieldPictures()));

// ---- the BP plate: the game prints the number in black from x 20 ------------------------------------------

TEST(BpPlate, IsLightWhereTheNumberIsPrinted) {
    const Surface s = loadPicture("bpp");
    ASSERT_NE(s, nullptr);
    for (int cell = 0; cell < 4; ++cell) {
        const int x0 = (cell % 2) * 58, y0 = (cell / 2) * 17;
        long sum = 0, count = 0;
        for (int y = y0 + 3; y < y0 + 14; ++y)
            for (int x = x0 + 21; x < x0 + 55; ++x) {
                const Rgb p = pixelAt(*s, x, y);
                sum += (p.r * 299 + p.g * 587 + p.b * 114) / 1000;
                ++count;
            }
        EXPECT_GT(sum / count, 170) << "cell " << cell << " is too dark for black digits";
    }
}

} // namespace
} // namespace assetgen::testing
