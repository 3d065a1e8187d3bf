// The backgrounds of the shop's screens: the card table of the purchase and editor screens, the deck room,
// the deck contents panel, the series choice, the deck erase overlay, the member's card and the tournament
// hall.
#include "screens_draw.h"
#include "screens_parts.h"
#include "words.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace assetgen::screens {

using namespace art;

namespace {

// Offsets of the ten card frames of a deck laid out in two rows of five (seven characters, three items).
constexpr std::array<int, 5> kDeckColumnsX{54, 189, 324, 459, 594};
constexpr std::array<int, 2> kDeckRowsY{55, 235};

// The dark bands at the top and bottom where the screens write their titles and hints.
void titleBands(Canvas& c, Rgb accent) {
    // Deep enough for a heading written at y 30 (special packs), whose box reaches y 50.
    c.gradientV(0, 0, 768, 51, {24, 30, 70}, {40, 52, 110});
    c.fillRect(0, 51, 768, 3, accent);
    c.fillRect(0, 54, 768, 1, darken(accent, 0.5f));
    c.gradientV(0, 448, 768, 32, {40, 52, 110}, {24, 30, 70});
    c.fillRect(0, 446, 768, 2, accent);
}

// A frame where a card of the deck goes: a recessed slot with a thick rim and its number.
void cardFrame(Canvas& c, int x, int y, Rgb colour, int number) {
    roundGradient(c, x - 4, y - 4, 128, 178, 11, lighten(colour, 0.2f), darken(colour, 0.2f));
    roundGradient(c, x - 1, y - 1, 122, 172, 8, darken(colour, 0.55f), darken(colour, 0.35f));
    c.frameRoundRect(x + 6, y + 6, 108, 158, 6, 2, darken(colour, 0.1f));
    c.textCentred(x + 60, y + 70, std::to_string(number), 28, darken(colour, 0.15f));
}

// A spotlight from above: a soft cone of light.
void spotlight(Canvas& c, float x, float topWidth, float bottomX, float bottomWidth, float bottomY,
               float alpha) {
    Canvas mask(c.width(), c.height(), kBlack);
    mask.fillPolygon({{x - topWidth / 2, 0},
                      {x + topWidth / 2, 0},
                      {bottomX + bottomWidth / 2, bottomY},
                      {bottomX - bottomWidth / 2, bottomY}},
                     {120, 120, 120});
    for (int y = 0; y < c.height(); ++y)
        for (int xx = 0; xx < c.width(); ++xx)
            if (mask.get(xx, y).r > 0)
                c.blend(xx, y, {255, 250, 220}, alpha * static_cast<float>(mask.get(xx, y).r) / 255.0f);
}

void barcode(Canvas& c, int x, int y, int w, int h) {
    Rng rng(1234);
    for (int bx = x; bx < x + w;) {
        const int bw = rng.range(1, 3);
        c.fillRect(bx, y, bw, h, kInk);
        bx += bw + rng.range(1, 3);
    }
}

} // namespace

Canvas shopTable() {
    Canvas c(768, 480, kBlack);
    c.gradientV(0, 0, 768, 480, {44, 104, 180}, {20, 34, 80});
    diagonalStripes(c, 0, 0, 768, 480, 24, 1, kWhite, 0.06f);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 768; ++x)
            if ((((x - y) % 24) + 24) % 24 == 0) c.blend(x, y, kWhite, 0.06f);
    glow(c, 384, 220, 340, {120, 190, 255}, 0.25f);
    // A warm light behind the middle, where a special pack's card is shown when the pack opens
    // (324..444, 145..315).
    glow(c, 384, 230, 180, {255, 240, 190}, 0.5f);
    sparkle(c, 300, 150, 10, kWhite);
    sparkle(c, 470, 136, 8, kWhite);
    sparkle(c, 462, 300, 12, kWhite);
    // The lower part turns plain deep navy, without stripes or light, where the special packs' odds
    // are written in plain red, yellow and white text (y 348 to 401): each colour reads clearly there.
    for (int y = 326; y < 448; ++y) {
        const float t = std::min(1.0f, static_cast<float>(y - 326) / 16.0f);
        const Rgb plain = mix(Rgb{16, 24, 58}, Rgb{12, 16, 42}, static_cast<float>(y - 326) / 122.0f);
        for (int x = 0; x < 768; ++x)
            c.blend(x, y, plain, t);
    }
    titleBands(c, kGold);
    return c;
}

Canvas deckShelf() {
    Canvas c(768, 480, kBlack);
    c.gradientV(0, 0, 768, 480, {110, 70, 170}, {50, 30, 100});
    dots(c, 0, 52, 768, 394, 30, 2.5f, {255, 220, 255}, 0.12f);
    glow(c, 200, 160, 240, {255, 180, 240}, 0.18f);
    glow(c, 600, 320, 260, {180, 200, 255}, 0.18f);
    Rng rng(55);
    for (int i = 0; i < 18; ++i)
        sparkle(c, static_cast<float>(rng.range(10, 758)), static_cast<float>(rng.range(60, 440)),
                static_cast<float>(rng.range(3, 7)), {255, 240, 255});
    titleBands(c, kPink);
    return c;
}

Canvas deckContents() {
    Canvas c(768, 480, kBlack);
    titleBands(c, kGold);
    c.gradientV(0, 52, 768, 394, {255, 246, 232}, {246, 230, 210});
    dots(c, 0, 52, 768, 394, 24, 2, {240, 200, 200}, 0.45f);
    for (int k = 0; k < 10; ++k) {
        const bool item = k >= 7;
        cardFrame(c, kDeckColumnsX[static_cast<std::size_t>(k % 5)],
                  kDeckRowsY[static_cast<std::size_t>(k / 5)], item ? Rgb{70, 180, 110} : Rgb{80, 120, 220},
                  item ? k - 6 : k + 1);
    }
    // The legend at the bottom left: which frames hold characters and which hold items.
    roundGradient(c, 16, 456, 16, 16, 4, {110, 150, 240}, {60, 100, 210});
    c.text(38, 455, words(lcq::Msg("picture:deck:characters", "キャラ×７")), 16, kWhite, 1);
    roundGradient(c, 138, 456, 16, 16, 4, {100, 210, 140}, {50, 160, 90});
    c.text(160, 455, words(lcq::Msg("picture:deck:items", "アイテム×３")), 16, kWhite, 1);
    return c;
}

Canvas seriesChoice() {
    Canvas c(768, 480, kBlack);
    c.gradientV(0, 0, 768, 480, {214, 120, 176}, {120, 66, 150});
    static constexpr std::array<Rgb, 5> kColours{{kPink, kSky, kGold, kMint, kLilac}};
    Rng rng(77);
    for (int i = 0; i < 26; ++i) {
        const float x = static_cast<float>(rng.range(0, 768)), y = static_cast<float>(rng.range(60, 440));
        if ((x > 40 && x < 570 && y > 120 && y < 410) || x > 560)
            continue; // the panels and the machine stand clear
        capsule(c, x, y, static_cast<float>(rng.range(10, 18)),
                mix(kColours[static_cast<std::size_t>(i) % 5], kWhite, 0.35f));
    }
    tintRound(c, 54, 140, 500, 260, 20, {40, 20, 60}, 0.3f);
    // A capsule machine standing at the right.
    c.fillCircle(660, 180, 76, {180, 40, 70});
    c.fillCircle(660, 180, 70, {220, 238, 252});
    for (int i = 0; i < 14; ++i)
        capsule(c, 610.0f + (i % 5) * 25, 160.0f + (i / 5) * 24 + (i % 2) * 6, 12,
                kColours[static_cast<std::size_t>(i) % 5]);
    c.fillEllipse(630, 140, 18, 9, kWhite);
    roundGradient(c, 596, 236, 128, 150, 18, {240, 80, 96}, {180, 36, 56});
    roundGradient(c, 606, 250, 108, 28, 8, kWhite, {240, 232, 236});
    c.textCentred(660, 255, words(lcq::Msg("picture:shop:capsule", "カプセル")), 16, kRose);
    c.fillCircle(660, 318, 24, kWhite);
    c.line(642, 318, 678, 318, 8, {190, 60, 80});
    roundGradient(c, 626, 350, 68, 26, 6, {60, 20, 30}, {90, 40, 52});
    c.fillRect(600, 386, 120, 10, {110, 20, 40});
    titleBands(c, kPink);
    return c;
}

Canvas deckErase() {
    Canvas c(768, 480, kBlack);
    c.gradientV(0, 0, 768, 480, {110, 30, 50}, {50, 10, 30});
    diagonalStripes(c, 0, 0, 768, 480, 40, 18, kBlack, 0.12f);
    titleBands(c, {255, 200, 40});
    // Warning stripes along the top band's edge.
    for (int x = -20; x < 768; x += 28)
        c.fillPolygon({{x + 0.0f, 52}, {x + 14.0f, 52}, {x + 6.0f, 60}, {x - 8.0f, 60}}, {255, 200, 40});
    for (int k = 0; k < 10; ++k) {
        const int x = kDeckColumnsX[static_cast<std::size_t>(k % 5)],
                  y = kDeckRowsY[static_cast<std::size_t>(k / 5)];
        roundGradient(c, x - 5, y - 5, 130, 180, 10, {200, 60, 80}, {140, 30, 50});
        roundGradient(c, x - 1, y - 1, 122, 172, 7, {60, 14, 28}, {40, 8, 20});
    }
    // The box where the Delete key hint is written, with a key drawn beside it.
    roundGradient(c, 138, 418, 193, 53, 8, {40, 10, 20}, {24, 4, 12});
    roundGradient(c, 20, 420, 100, 50, 8, {230, 230, 238}, {180, 180, 196});
    roundGradient(c, 24, 422, 92, 40, 6, kWhite, {226, 226, 236});
    c.textCentred(70, 432, "Delete", 18, kInk);
    return c;
}

Canvas memberCard() {
    Canvas c(768, 480, kBlack);
    c.gradientV(0, 0, 768, 480, {150, 210, 250}, {90, 150, 230});
    dots(c, 0, 0, 768, 480, 32, 3, kWhite, 0.2f);
    softShadow(c, 120, 36, 528, 408, 26, 8, 10, 0.6f);
    panel(c, 120, 36, 528, 408,
          {.rim = {246, 214, 120},
           .highlight = {150, 190, 250},
           .top = {50, 84, 170},
           .bottom = {24, 40, 100},
           .rimWidth = 6,
           .radius = 26});
    // The card's header: the shop's name and the word for the card.
    roundGradient(c, 132, 46, 504, 34, 12, {255, 226, 130}, {240, 180, 50});
    c.text(148, 52, "ＬＵＭＩＮＡＳ　ＣＡＲＤ　ＳＨＯＰ", 16, {110, 60, 10});
    c.text(560, 50, words(lcq::Msg("picture:member:title", "会員証")), 20, kWhite, 2, {150, 90, 10});
    // The photo on the left.
    roundGradient(c, 144, 104, 104, 124, 8, kWhite, {220, 228, 240});
    c.fillCircle(196, 146, 22, {150, 170, 210});
    roundGradient(c, 158, 172, 76, 56, 30, {150, 170, 210}, {120, 140, 190});
    star(c, 236, 112, 10, 4, 5, kGold);
    // The plate where the record is written.
    tintRound(c, 258, 112, 372, 270, 12, kBlack, 0.25f);
    c.fillRect(268, 244, 352, 1, {110, 140, 210});
    c.fillRect(268, 334, 352, 1, {110, 140, 210});
    barcode(c, 150, 392, 150, 34);
    star(c, 600, 406, 16, 7, 5, kGold);
    return c;
}

constexpr Rgb kBracketButtonSocket{66, 66, 70};

Canvas bracketHall() {
    Canvas c(768, 480, kBlack);
    c.gradientV(0, 0, 768, 380, {20, 26, 70}, {46, 50, 120});
    spotlight(c, 150, 30, 60, 260, 380, 0.12f);
    spotlight(c, 618, 30, 708, 260, 380, 0.12f);
    spotlight(c, 384, 40, 384, 220, 380, 0.1f);
    glow(c, 384, 36, 90, {255, 230, 150}, 0.5f);
    trophy(c, 384, 4, 0.78f);
    // The stage the entrants stand on.
    c.gradientV(0, 378, 768, 102, {150, 60, 80}, {90, 30, 50});
    c.fillRect(0, 378, 768, 4, {255, 200, 90});
    for (int x = 0; x < 768; x += 48)
        c.fillRect(x, 382, 1, 98, {120, 44, 64});
    // The plate where the tournament's name is written.
    roundGradient(c, 0, 0, 300, 32, 10, {60, 70, 150}, {36, 40, 100});
    c.fillRect(0, 30, 300, 2, kGold);
    sparkle(c, 470, 24, 8, kWhite);
    sparkle(c, 300, 60, 6, kWhite);
    // The socket of the bracket's button (next match, or leave after a defeat), which stands dimmed
    // until pointed at: an even mid grey under it lets the dimmed letters read best.
    c.fillRoundRect(556, 2, 208, 68, 19, {30, 32, 60});
    c.fillRoundRect(558, 4, 204, 64, 18, {120, 124, 160});
    c.fillRoundRect(560, 6, 200, 60, 17, kBracketButtonSocket);
    // The versus: the two portraits rise to (196, 205) and (482, 205), each under a soft spotlight,
    // with a "ＶＳ" emblem between them, where no line of the bracket runs (x 300..468, y 192..282).
    glow(c, 241, 250, 80, {150, 190, 255}, 0.35f);
    glow(c, 527, 250, 80, {255, 150, 170}, 0.35f);
    star(c, 384, 238, 44, 28, 10, {120, 40, 60}, -90);
    star(c, 384, 238, 41, 26, 10, {255, 196, 80}, -90);
    c.fillCircle(384, 238, 27, {150, 36, 56});
    const int vsX = 384 - Canvas::textWidth("ＶＳ", 30) / 2, vsY = 238 - 17;
    c.text(vsX + 2, vsY + 2, "ＶＳ", 30, {60, 10, 20}, 3, {60, 10, 20});
    gradientText(c, vsX, vsY, "ＶＳ", 30, kWhite, {255, 220, 120}, 3, {90, 20, 30});
    return c;
}

} // namespace assetgen::screens
