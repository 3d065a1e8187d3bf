// The front-end pictures: title, manual, options, the cover before a battle and the end screen.
#include "screens_draw.h"
#include "screens_parts.h"
#include "words.h"

#include <cmath>

namespace assetgen::screens {

using namespace art;

namespace {

void gear(Canvas& c, float cx, float cy, float r, int teeth, Rgb colour, Rgb hole) {
    std::vector<std::pair<float, float>> pts;
    for (int i = 0; i < teeth * 4; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(teeth * 4);
        const float rr = (i % 4 == 0 || i % 4 == 1) ? r : r * 0.8f;
        pts.emplace_back(cx + rr * std::cos(a), cy + rr * std::sin(a));
    }
    c.fillPolygon(pts, colour);
    c.fillCircle(cx, cy, r * 0.35f, hole);
}

// A ribbon with notched ends, such as the one behind "体験版" on the title.
void ribbon(Canvas& c, int x, int y, int w, int h, Rgb colour) {
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    c.fillPolygon({{fx - 12, fy + 5},
                   {fx + 10, fy + 5},
                   {fx + 10, fy + fh + 5},
                   {fx - 12, fy + fh + 5},
                   {fx - 4, fy + fh / 2 + 5}},
                  darken(colour, 0.3f));
    c.fillPolygon({{fx + fw - 10, fy + 5},
                   {fx + fw + 12, fy + 5},
                   {fx + fw + 4, fy + fh / 2 + 5},
                   {fx + fw + 12, fy + fh + 5},
                   {fx + fw - 10, fy + fh + 5}},
                  darken(colour, 0.3f));
    roundGradient(c, x, y, w, h, 3, lighten(colour, 0.2f), colour);
    c.fillRect(x, y + 3, w, 1, lighten(colour, 0.5f));
    c.fillRect(x, y + h - 4, w, 1, darken(colour, 0.2f));
}

void bokeh(Canvas& c, std::uint32_t seed, int count, Rgb colour) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        const float x = static_cast<float>(rng.range(0, c.width()));
        const float y = static_cast<float>(rng.range(0, c.height()));
        glow(c, x, y, static_cast<float>(rng.range(12, 46)), colour, 0.18f + 0.2f * rng.uniform());
    }
}

// Scattered sparkles; none falls inside `keepClear`, where the game writes a text.
struct Area {
    int x, y, w, h;
};
void sparkles(Canvas& c, std::uint32_t seed, int count, Area where, Rgb colour,
              Area keepClear = {0, 0, 0, 0}) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        const int x = where.x + rng.range(0, where.w), y = where.y + rng.range(0, where.h);
        const int size = rng.range(4, 11);
        if (x + size > keepClear.x && x - size < keepClear.x + keepClear.w && y + size > keepClear.y &&
            y - size < keepClear.y + keepClear.h)
            continue;
        sparkle(c, static_cast<float>(x), static_cast<float>(y), static_cast<float>(size), colour);
    }
}

// The game's name in two lines, white and gold over a navy outline.
void logo(Canvas& c) {
    const Rgb outline{26, 34, 100};
    c.text(150 + 4, 38 + 5, "ルミナスカード", 56, darken(outline, 0.3f), 6, darken(outline, 0.3f));
    c.text(150, 38, "ルミナスカード", 56, kWhite, 10, kWhite);
    gradientText(c, 150, 38, "ルミナスカード", 56, kWhite, {255, 214, 120}, 6, outline);
    const int questX = 690 - Canvas::textWidth("ＱＵＥＳＴ", 78);
    c.text(questX + 5, 98 + 6, "ＱＵＥＳＴ", 78, darken(outline, 0.3f), 6, darken(outline, 0.3f));
    c.text(questX, 98, "ＱＵＥＳＴ", 78, kWhite, 11, kWhite);
    gradientText(c, questX, 98, "ＱＵＥＳＴ", 78, {255, 246, 150}, {255, 120, 50}, 7, outline);
    sparkle(c, 152, 44, 22, kWhite);
    sparkle(c, 676, 104, 26, kWhite);
    sparkle(c, 536, 70, 12, {255, 240, 170});
}

} // namespace

Canvas title() {
    Canvas c(768, 480, kBlack);
    c.gradientV(0, 0, 768, 300, {52, 120, 222}, {140, 196, 248});
    c.gradientV(0, 300, 768, 180, {140, 196, 248}, {255, 190, 220});
    rays(c, 384, 120, 700, 28, 6, kWhite, 0.13f, 3);
    bokeh(c, 11, 26, kWhite);
    // Two fans of cards at the sides, clear of the menu in the middle.
    pasteTilted(c, looseCardBack(86, 122), 74, 348, -26);
    pasteTilted(c, looseCard(86, 122, seriesColour(2), 2), 128, 336, -9);
    pasteTilted(c, looseCard(86, 122, seriesColour(1), 0), 186, 360, 12);
    pasteTilted(c, looseCard(86, 122, seriesColour(3), 3), 590, 362, -12);
    pasteTilted(c, looseCard(86, 122, seriesColour(1), 1), 648, 338, 8);
    pasteTilted(c, looseCardBack(86, 122), 704, 352, 24);
    logo(c);
    ribbon(c, 606, 188, 88, 28, {214, 40, 70});
    // A calm plate where the prompt and the two menu rows are written.
    tintRound(c, 252, 288, 264, 76, 18, kNavy, 0.42f);
    c.frameRoundRect(252, 288, 264, 76, 18, 2, lighten(kSky, 0.5f));
    sparkles(c, 12, 14, {20, 200, 730, 60}, kWhite, {592, 180, 116, 46});
    // The strip at the bottom where the credit line is written.
    c.gradientV(0, 446, 768, 34, mix(kNavy, kPink, 0.3f), kNavy);
    c.fillRect(0, 446, 768, 2, lighten(kPink, 0.4f));
    return c;
}

Canvas manual() {
    Canvas c(768, 480, kBlack);
    c.gradientV(0, 0, 768, 480, {64, 168, 196}, {34, 96, 150});
    dots(c, 0, 0, 768, 480, 28, 3, kWhite, 0.1f);
    // The title and the picture on the upper left.
    const std::string guide = words(lcq::Msg("picture:manual:title", "ビギナーズガイド"));
    gradientTextCentred(c, 192, 30, guide, fittedSize(guide, 36, 340), kWhite, {255, 226, 140}, 5, kNavy);
    sparkle(c, 30, 40, 14, kWhite);
    sparkle(c, 356, 62, 10, kWhite);
    // An open book with little cards on its pages.
    softShadow(c, 150, 128, 206, 150, 12, 4, 6, 0.5f);
    roundGradient(c, 150, 128, 206, 150, 12, {200, 80, 110}, {160, 50, 80});
    roundGradient(c, 158, 134, 93, 136, 6, kWhite, {238, 230, 214});
    roundGradient(c, 255, 134, 93, 136, 6, kWhite, {238, 230, 214});
    c.fillRect(251, 132, 4, 140, {170, 60, 90});
    miniCard(c, 170, 146, 34, 48, seriesColour(1), 0);
    miniCard(c, 208, 146, 34, 48, seriesColour(2), 2);
    for (int i = 0; i < 5; ++i)
        c.fillRect(170, 204 + 12 * i, 70 - (i % 2) * 16, 3, {190, 180, 190});
    miniCardBack(c, 296, 146, 34, 48);
    c.fillRect(266, 150, 24, 3, {190, 180, 190});
    c.fillRect(266, 160, 20, 3, {190, 180, 190});
    for (int i = 0; i < 5; ++i)
        c.fillRect(266, 204 + 12 * i, 70 - ((i + 1) % 2) * 20, 3, {190, 180, 190});
    star(c, 310, 128, 14, 6, 5, kGold);
    // The shop manager beside the book.
    c.paste(portraitWhole(kShopManager, 120, 168), 26, 124);
    // The contents panel on the right: rows under a tab that carries "～目次～".
    roundGradient(c, 500, 4, 168, 40, 10, {56, 78, 150}, {40, 58, 124});
    c.frameRoundRect(500, 4, 168, 40, 10, 2, {246, 214, 120});
    c.gradientV(393, 37, 353, 427, {44, 62, 124}, {22, 32, 74});
    for (int row = 0; row < 19; ++row)
        if (row % 2 == 1) c.fillRect(393, 44 + 22 * row, 353, 22, {42, 60, 118});
    c.fillRect(393, 37, 353, 3, {80, 104, 176});
    // The controls box on the left with its tab.
    roundGradient(c, 128, 296, 120, 32, 9, {56, 78, 150}, {40, 58, 124});
    c.frameRoundRect(128, 296, 120, 32, 9, 2, {246, 214, 120});
    c.gradientV(33, 324, 313, 81, {44, 62, 124}, {22, 32, 74});
    // A mouse beside "右クリックで戻る".
    c.fillRoundRect(80, 447, 22, 30, 10, kWhite);
    c.fillRoundRect(91, 448, 10, 13, 4, {255, 120, 120});
    c.line(91, 448, 91, 461, 1.5f, {120, 120, 140});
    c.line(81, 461, 101, 461, 1.5f, {120, 120, 140});
    return c;
}

Canvas options() {
    Canvas c(768, 480, kBlack);
    c.gradientV(0, 0, 768, 480, {92, 96, 190}, {34, 36, 96});
    diagonalStripes(c, 0, 0, 768, 480, 36, 12, kWhite, 0.04f);
    // Gears and notes in the corners, clear of the plate.
    gear(c, 46, 46, 38, 10, {130, 136, 220}, {92, 96, 190});
    gear(c, 50, 128, 22, 8, {150, 156, 230}, {80, 84, 176});
    gear(c, 716, 424, 50, 12, {80, 84, 170}, {40, 42, 108});
    gear(c, 646, 454, 22, 8, {96, 100, 186}, {40, 42, 108});
    c.text(696, 14, "♪", 50, {170, 176, 250});
    c.text(712, 120, "♪", 32, {140, 146, 236});
    c.text(28, 380, "♪", 40, {110, 116, 210});
    // One wide plate holds the texts of every step: the switches (inside the white frames the game
    // draws), and the confirmation with its heading, warning, instruction and the three [実行].
    tintRound(c, 92, 82, 584, 272, 22, kBlack, 0.5f);
    c.frameRoundRect(92, 82, 584, 272, 22, 2, {130, 136, 220});
    sparkles(c, 91, 16, {20, 20, 728, 440}, {220, 224, 255}, {80, 70, 610, 410});
    return c;
}

Canvas battleCover() {
    Canvas c(768, 480, kBlack);
    c.gradientH(0, 0, 768, 480, {30, 70, 170}, {170, 30, 60});
    c.fillPolygon({{330, 0}, {438, 0}, {358, 480}, {250, 480}}, {20, 20, 40});
    rays(c, 384, 240, 800, 36, 5, kWhite, 0.12f);
    glow(c, 384, 240, 220, {255, 230, 160}, 0.5f);
    // The player's card on the left, the opponent's on the right.
    pasteTilted(c, looseCard(150, 212, seriesColour(2), 0), 170, 250, -12);
    pasteTilted(c, looseCardBack(150, 212), 598, 250, 12);
    c.text(384 - Canvas::textWidth("ＶＳ", 120) / 2 + 6, 150 + 8, "ＶＳ", 120, {20, 10, 30}, 8, {20, 10, 30});
    c.text(384 - Canvas::textWidth("ＶＳ", 120) / 2, 150, "ＶＳ", 120, kWhite, 12, kWhite);
    gradientTextCentred(c, 384, 150, "ＶＳ", 120, {255, 250, 170}, {255, 110, 40}, 8, {60, 20, 20});
    gradientTextCentred(c, 384, 330, words(lcq::Msg("picture:versus:line", "いざ、勝負！")), 40, kWhite,
                        {255, 220, 130}, 5, {20, 10, 40});
    sparkle(c, 300, 150, 24, kWhite);
    sparkle(c, 478, 300, 18, kWhite);
    sparkles(c, 99, 16, {10, 10, 748, 460}, {255, 240, 200});
    return c;
}

Canvas endScreen() {
    Canvas c(768, 480, kBlack);
    // Evening sky with the first stars.
    c.gradientV(0, 0, 768, 330, {60, 50, 130}, {255, 160, 120});
    sparkles(c, 20, 22, {0, 0, 768, 140}, {255, 250, 220});
    glow(c, 620, 300, 180, {255, 200, 120}, 0.6f);
    // The street and the pavement.
    c.gradientV(0, 330, 768, 150, {120, 100, 120}, {60, 50, 70});
    for (int i = 0; i < 8; ++i)
        c.fillRect(0, 346 + i * 18, 768, 1, {140, 120, 140});
    // The shop's front: wall, sign, lit windows with cards, the door.
    roundGradient(c, 150, 110, 468, 236, 6, {255, 236, 214}, {236, 200, 176});
    c.fillPolygon({{130, 120}, {638, 120}, {618, 92}, {150, 92}}, kRose);
    for (int i = 0; i < 8; ++i) {
        const float x = 150 + 59.0f * static_cast<float>(i);
        c.fillPolygon({{x, 120}, {x + 59, 120}, {x + 59, 146}, {x + 29.5f, 156}, {x, 146}},
                      i % 2 == 0 ? kWhite : kPink);
    }
    panel(c, 230, 40, 308, 52,
          {.rim = kNavy,
           .highlight = kSky,
           .top = {60, 86, 170},
           .bottom = {30, 44, 110},
           .rimWidth = 4,
           .radius = 12});
    gradientTextCentred(c, 384, 52, words(lcq::Msg("picture:shop:name", "カードショップ ルミナス")), 26,
                        kWhite, {255, 226, 140}, 3, kNavy);
    for (int w = 0; w < 2; ++w) {
        const int wx = w == 0 ? 176 : 470;
        roundGradient(c, wx, 176, 124, 130, 6, {255, 236, 160}, {255, 200, 110});
        c.frameRoundRect(wx, 176, 124, 130, 6, 5, {140, 90, 60});
        miniCard(c, wx + 14, 200, 42, 60, seriesColour(1), 0);
        miniCard(c, wx + 66, 200, 42, 60, w == 0 ? seriesColour(2) : seriesColour(3), w == 0 ? 2 : 1);
        c.fillRect(wx + 8, 270, 108, 6, {170, 120, 80});
    }
    roundGradient(c, 330, 170, 108, 176, 6, {150, 100, 64}, {110, 70, 44});
    roundGradient(c, 340, 180, 88, 104, 4, {255, 230, 170}, {255, 196, 120});
    c.fillCircle(420, 270, 5, kGold);
    c.fillRect(320, 340, 128, 8, {90, 70, 80});
    // The farewell words.
    gradientTextCentred(c, 384, 372, words(lcq::Msg("picture:end:thanks", "ご来店ありがとうございました！")),
                        34, kWhite, {255, 226, 140}, 5, {60, 30, 70});
    c.textCentred(384, 424, "ＴＨＡＮＫ　ＹＯＵ　ＦＯＲ　ＰＬＡＹＩＮＧ", 20, kWhite, 2, {60, 30, 70});
    heart(c, 120, 400, 26, kPink);
    heart(c, 650, 400, 26, kPink);
    return c;
}

} // namespace assetgen::screens
