// The interface sheets: buttons, rank letters, the learning window and bar, labels, series panels, price
// tag, packs, stamps, the stamp card, the menu bar and the deck plate.
#include "screens_draw.h"
#include "screens_parts.h"
#include "words.h"

#include <array>
#include <cmath>
#include <string_view>

namespace assetgen::screens {

using namespace art;

namespace {

struct ButtonFace {
    lcq::Msg label;
    Rgb colour;
    bool dimmed = false; // shown dimmed (nearly transparent) until pointed at
};

// A button the game shows dimmed until pointed at, where it may be the only way on: white letters on a
// black face give the most a dimmed button can show; the face's colour is kept to its rim.
void dimmedButtonFace(Canvas& c, int y, const ButtonFace& face) {
    const Rgb base = face.colour;
    roundGradient(c, 4, y + 4, 192, 52, 16, lighten(base, 0.25f), darken(base, 0.35f));
    c.fillRoundRect(9, y + 9, 182, 42, 12, kBlack);
    c.frameRoundRect(9, y + 9, 182, 42, 12, 1, darken(base, 0.5f));
    star(c, 16, y + 30.0f, 6, 2.7f, 5, lighten(base, 0.5f));
    star(c, 184, y + 30.0f, 6, 2.7f, 5, lighten(base, 0.5f));
    const std::string label = words(face.label);
    c.textCentred(100, y + 16, label, fittedSize(label, 24, 170), kWhite);
}

// A sheet of 200x60 button cells, one face per cell.
template <std::size_t N> Canvas buttonSheet(const std::array<ButtonFace, N>& faces, int radius) {
    Canvas c(200, 60 * static_cast<int>(N));
    for (std::size_t i = 0; i < N; ++i) {
        const int y = 60 * static_cast<int>(i);
        if (faces[i].dimmed) {
            dimmedButtonFace(c, y, faces[i]);
            continue;
        }
        if (radius == 0) {
            button(c, 6, y + 6, 188, 48, faces[i].colour, words(faces[i].label), 22);
            continue;
        }
        const Rgb base = faces[i].colour;
        roundGradient(c, 4, y + 4, 192, 52, radius, darken(base, 0.3f), darken(base, 0.5f));
        roundGradient(c, 7, y + 7, 186, 46, radius - 3, lighten(base, 0.35f), base);
        tintRound(c, 12, y + 9, 176, 18, 8, kWhite, 0.28f);
        c.frameRoundRect(7, y + 7, 186, 46, radius - 3, 2, lighten(base, 0.6f));
        star(c, 28, y + 30.0f, 10, 4.5f, 5, lighten(base, 0.75f));
        star(c, 172, y + 30.0f, 10, 4.5f, 5, lighten(base, 0.75f));
        c.textCentred(100, y + 17, words(faces[i].label), 24, kWhite, 2, darken(base, 0.6f));
    }
    return c;
}

// One letter of the rank sheet in a 57x61 cell.
void rankLetter(Canvas& c, int x, std::string_view letter, Rgb top, Rgb bottom) {
    c.text(x + 9 + 3, 1 + 3, letter, 54, {30, 20, 40}, 4, {30, 20, 40});
    c.text(x + 9, 1, letter, 54, kWhite, 6, kWhite);
    gradientText(c, x + 9, 1, letter, 54, top, bottom, 4, darken(bottom, 0.55f));
}

// A pack of the special-pack sheet: crimped foil with the kind's colours, emblem and name.
void pack(Canvas& c, int x, Rgb light, Rgb dark, std::string_view kind, bool rainbow) {
    const float fx = static_cast<float>(x);
    // Crimped top and bottom edges: a zigzag over the first and last rows.
    std::vector<std::pair<float, float>> outline;
    for (int i = 0; i <= 18; ++i)
        outline.emplace_back(fx + 3 + 6.67f * i, i % 2 == 0 ? 0.0f : 5.0f);
    for (int i = 18; i >= 0; --i)
        outline.emplace_back(fx + 3 + 6.67f * i, i % 2 == 0 ? 200.0f : 195.0f);
    c.fillPolygon(outline, darken(dark, 0.2f));
    c.gradientV(x + 5, 5, 116, 190, light, dark);
    c.gradientH(x + 5, 5, 20, 190, lighten(light, 0.4f), light);
    // The tear-off strip: ridges and a perforated line at its bottom.
    for (int y = 7; y < 17; y += 3)
        c.fillRect(x + 5, y, 116, 1, lighten(light, 0.5f));
    for (int i = 0; i < 14; ++i)
        c.fillRect(x + 7 + 8 * i, 19, 4, 2, darken(dark, 0.4f));
    c.fillPolygon({{fx + 3, 15}, {fx + 9, 19}, {fx + 3, 23}}, kMagenta);
    c.fillPolygon({{fx + 123, 15}, {fx + 117, 19}, {fx + 123, 23}}, kMagenta);
    if (rainbow)
        for (int i = 0; i < 6; ++i) {
            static constexpr std::array<Rgb, 6> kBands{{kPink, kGold, kMint, kSky, kLilac, kPink}};
            c.line(fx + 8, 132.0f + 5 * i, fx + 118, 52.0f + 5 * i, 3,
                   mix(kBands[static_cast<std::size_t>(i)], light, 0.45f));
        }
    // Logo, emblem and the kind's name.
    c.textCentred(x + 63, 30, "ルミナスカード", 14, kWhite, 2, darken(dark, 0.5f));
    glow(c, fx + 63, 100, 50, kWhite, 0.6f);
    star(c, fx + 63, 100, 36, 16, 5, darken(dark, 0.35f));
    star(c, fx + 63, 98, 32, 14, 5, lighten(light, 0.5f));
    sparkle(c, fx + 96, 66, 9, kWhite);
    sparkle(c, fx + 30, 130, 7, kWhite);
    c.textCentred(x + 63, 146, "ＳＰＥＣＩＡＬ", 12, kWhite, 2, darken(dark, 0.5f));
    roundGradient(c, x + 12, 166, 102, 22, 8, darken(dark, 0.45f), darken(dark, 0.6f));
    c.textCentred(x + 63, 169, kind, 15, lighten(light, 0.6f));
}

// One stamp of the strip: a round seal of red ink, slightly turned as a hand would press it.
void stamp(Canvas& c, int x, int index) {
    const Rgb ink{222, 44, 70};
    const float cx = x + 22.0f, cy = 21.0f;
    c.ring(cx, cy, 19, 3, ink);
    c.ring(cx, cy, 14.5f, 1, ink);
    star(c, cx, cy, 12, 5.2f, 5, ink, -90.0f + static_cast<float>((index * 13) % 29) - 14.0f);
    c.fillCircle(cx, cy, 3, kWhite);
}

// One space of the stamp card: a dashed circle with its number, printed dark enough to read on the
// cream card.
void stampSpace(Canvas& c, int x, int y, int number) {
    const float cx = x + 22.0f, cy = y + 21.0f;
    const bool prize = number == 10 || number == 30 || number == 48;
    for (int i = 0; i < 24; i += 2) {
        const float a0 = 6.2832f * i / 24.0f, a1 = 6.2832f * (i + 1) / 24.0f;
        c.line(cx + 18 * std::cos(a0), cy + 18 * std::sin(a0), cx + 18 * std::cos(a1), cy + 18 * std::sin(a1),
               2, prize ? Rgb{220, 140, 20} : Rgb{222, 130, 160});
    }
    if (prize) glow(c, cx, cy, 20, kGold, 0.5f);
    c.textCentred(static_cast<int>(cx), static_cast<int>(cy) - 8, std::to_string(number), 14,
                  prize ? Rgb{160, 80, 0} : Rgb{160, 70, 100});
}

} // namespace

Canvas buttons() {
    static constexpr std::array<ButtonFace, 8> kFaces{{
        {lcq::Msg("picture:button:yes", "はい"), {40, 130, 230}},            // 0 yes
        {lcq::Msg("picture:button:no", "いいえ"), {230, 70, 100}},           // 1 no
        {lcq::Msg("picture:button:deck", "デッキ確認"), {30, 170, 160}},     // 2 deck view
        {lcq::Msg("picture:button:confirm", "決　定"), {240, 140, 30}},      // 3 confirm: register, done
        {lcq::Msg("picture:button:back", "戻　る"), {120, 110, 170}},        // 4 back
        {lcq::Msg("picture:button:battle", "対戦する"), {230, 80, 40}},      // 5 battle
        {lcq::Msg("picture:button:decline", "やめておく"), {110, 130, 160}}, // 6 decline
        {lcq::Msg("picture:button:leave", "帰　る"), {60, 160, 90}},         // 7 leave
    }};
    return buttonSheet(kFaces, 0);
}

// The big buttons stand dimmed until pointed at, and some are the only way on.
Canvas bigButtons() {
    static constexpr std::array<ButtonFace, 4> kFaces{{
        {lcq::Msg("picture:button:exchange", "景品と交換"), {230, 160, 30}, true},   // 0 exchange
        {lcq::Msg("picture:button:next-match", "次の試合へ"), {220, 60, 70}, true},  // 1 next match
        {lcq::Msg("picture:button:leave-hall", "会場を出る"), {80, 110, 170}, true}, // 2 leave
        {lcq::Msg("picture:button:victory", "優　勝！"), {240, 180, 20}, true},      // 3 victory
    }};
    return buttonSheet(kFaces, 16);
}

Canvas rankLetters() {
    Canvas c(285, 61);
    rankLetter(c, 0, "S", {255, 250, 170}, {255, 150, 20});
    rankLetter(c, 57, "A", {255, 170, 170}, {220, 30, 60});
    rankLetter(c, 114, "B", {170, 220, 255}, {30, 100, 220});
    rankLetter(c, 171, "C", {180, 250, 190}, {30, 160, 70});
    rankLetter(c, 228, "D", {230, 230, 236}, {120, 120, 136});
    sparkle(c, 47, 10, 8, kWhite);
    sparkle(c, 8, 50, 5, kWhite);
    return c;
}

Canvas learningWindow() {
    Canvas c(356, 224);
    panel(c, 0, 0, 356, 224, navyPanel());
    roundGradient(c, 10, 10, 336, 40, 10, {90, 170, 240}, {50, 110, 200});
    c.textCentred(178, 18, words(lcq::Msg("picture:learning:title", "ＣＯＭ 学習システム")), 20, kWhite, 2,
                  kNavy);
    // A little computer beside the bar, learning.
    roundGradient(c, 34, 104, 70, 54, 8, {200, 206, 220}, {150, 156, 176});
    c.gradientV(40, 110, 58, 38, {90, 230, 200}, {40, 160, 150});
    c.fillCircle(60, 126, 4, kWhite);
    c.fillCircle(78, 126, 4, kWhite);
    c.line(60, 137, 78, 137, 2, kWhite);
    c.fillRect(60, 158, 18, 8, {150, 156, 176});
    c.fillRect(48, 166, 42, 5, {120, 126, 146});
    sparkle(c, 108, 98, 8, {255, 240, 150});
    // The trough the bar fills (the bar is drawn at 128,125).
    roundGradient(c, 123, 120, 110, 25, 6, {10, 16, 40}, {20, 28, 60});
    c.frameRoundRect(123, 120, 110, 25, 6, 2, {120, 150, 220});
    c.text(124, 150, "0%", 12, {160, 180, 230});
    c.text(206, 150, "100%", 12, {160, 180, 230});
    return c;
}

Canvas learningBar() {
    Canvas c(100, 15, kBlack);
    c.gradientH(0, 0, 100, 15, {80, 230, 190}, {90, 170, 250});
    diagonalStripes(c, 0, 0, 100, 15, 10, 4, kWhite, 0.25f);
    c.fillRect(0, 1, 100, 3, lighten({120, 230, 230}, 0.5f));
    c.fillRect(0, 13, 100, 2, {40, 110, 170});
    return c;
}

Canvas backButton() {
    Canvas c(100, 30);
    const Rgb base{120, 110, 170};
    roundGradient(c, 0, 0, 100, 30, 15, darken(base, 0.3f), darken(base, 0.5f));
    roundGradient(c, 2, 2, 96, 26, 13, lighten(base, 0.35f), base);
    tintRound(c, 8, 4, 84, 10, 5, kWhite, 0.3f);
    c.fillPolygon({{14, 15}, {24, 8}, {24, 22}}, kWhite);
    c.textCentred(56, 6, words(lcq::Msg("picture:back", "戻る")), 17, kWhite, 2, darken(base, 0.6f));
    return c;
}

Canvas newCardLabel() {
    Canvas c(56, 19);
    roundGradient(c, 0, 0, 56, 19, 9, {255, 110, 110}, {210, 20, 40});
    c.frameRoundRect(1, 1, 54, 17, 8, 1, {255, 200, 200});
    c.textCentred(28, 2, "NEW!", 14, kWhite, 1, {140, 0, 20});
    return c;
}

Canvas seriesPanels() {
    struct Series {
        std::string_view label;
        int series;
        int emblem;
    };
    static constexpr std::array<Series, 3> kSeries{{
        {"ＲＳ", 1, 0},   // 0
        {"ＧＶ", 2, 2},   // 1
        {"ＲＳ２", 3, 3}, // 2 not yet sold
    }};
    Canvas c(450, 200);
    for (std::size_t k = 0; k < kSeries.size(); ++k) {
        const int x = 150 * static_cast<int>(k);
        const Rgb col = seriesColour(kSeries[k].series);
        panel(c, x + 4, 4, 142, 192,
              {.rim = darken(col, 0.1f),
               .highlight = lighten(col, 0.6f),
               .top = lighten(col, 0.75f),
               .bottom = lighten(col, 0.45f),
               .rimWidth = 5,
               .radius = 16});
        roundGradient(c, x + 14, 14, 122, 36, 10, lighten(col, 0.1f), darken(col, 0.15f));
        c.textCentred(x + 75, 20, kSeries[k].label, 24, kWhite, 2, darken(col, 0.5f));
        c.textCentred(x + 75, 56, words(lcq::Msg("picture:series", "シリーズ")), 14, darken(col, 0.4f));
        capsule(c, x + 75.0f, 112, 34, col);
        miniCard(c, x + 98, 120, 30, 42, col, kSeries[k].emblem);
        roundGradient(c, x + 18, 160, 114, 26, 9, kWhite, {240, 240, 246});
        c.textCentred(x + 75, 165, words(lcq::Msg("picture:series:price", "１回２ポイント")), 14,
                      darken(col, 0.3f));
    }
    // The third series is not sold yet: greyed, with a band across.
    c.greyOut(304, 4, 142, 192, 0.85f);
    Canvas band(140, 28, kMagenta);
    band.fillRect(0, 0, 140, 28, {60, 60, 70});
    band.gradientV(0, 2, 140, 24, {255, 226, 110}, {240, 180, 40});
    band.textCentred(70, 6, "COMING SOON", 14, kInk);
    pasteTilted(c, band, 375, 110, -18);
    return c;
}

Canvas priceTag() {
    Canvas c(58, 19);
    roundGradient(c, 0, 0, 58, 19, 5, {240, 190, 60}, {210, 150, 30});
    roundGradient(c, 1, 1, 56, 17, 4, kWhite, {255, 246, 220});
    return c;
}

Canvas packs() {
    Canvas c(378, 200);
    pack(c, 0, {236, 230, 255}, {150, 140, 200}, "PLATINUM", true);
    pack(c, 126, {255, 226, 120}, {210, 140, 20}, "GOLD", false);
    pack(c, 252, {226, 234, 244}, {130, 146, 170}, "SILVER", false);
    return c;
}

Canvas stamps() {
    Canvas c(396, 42);
    for (int i = 0; i < 8; ++i)
        stamp(c, 50 * i, i);
    return c;
}

Canvas stampCard() {
    Canvas c(500, 390);
    panel(c, 0, 0, 500, 390, creamPanel());
    dots(c, 8, 8, 484, 374, 22, 2, {255, 210, 220}, 0.5f);
    roundGradient(c, 110, 10, 280, 36, 12, kPink, kRose);
    c.textCentred(250, 17, words(lcq::Msg("picture:stamps:title", "学習スタンプカード")), 20, kWhite, 2,
                  darken(kRose, 0.4f));
    star(c, 92, 28, 12, 5, 5, kGold);
    star(c, 408, 28, 12, 5, 5, kGold);
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 8; ++col)
            stampSpace(c, 55 + 50 * col, 54 + 50 * row, row * 8 + col + 1);
    roundGradient(c, 24, 352, 452, 28, 10, {255, 236, 200}, {250, 220, 170});
    c.textCentred(
        250, 357,
        words(lcq::Msg("picture:stamps:prizes", "10個：銀パック　30個：金パック　48個：プラチナパック")), 14,
        {170, 100, 30});
    return c;
}

Canvas menuBar() {
    Canvas c(210, 14);
    roundGradient(c, 0, 0, 210, 14, 7, {110, 190, 250}, {40, 110, 210});
    c.fillRect(6, 1, 198, 2, {190, 230, 255});
    // The row cursor at the left end: a gold arrow.
    roundGradient(c, 0, 0, 15, 14, 7, {255, 230, 120}, {240, 170, 30});
    c.fillPolygon({{4, 3}, {12, 7}, {4, 11}}, kWhite);
    return c;
}

Canvas deckPlate() {
    Canvas c(120, 12);
    roundGradient(c, 0, 0, 120, 12, 5, {246, 214, 120}, {200, 150, 60});
    roundGradient(c, 1, 1, 118, 10, 4, {60, 80, 160}, {30, 40, 100});
    c.textCentred(60, 0, "DECK", 10, {255, 230, 160});
    star(c, 10, 6, 4, 1.8f, 5, kGold);
    star(c, 110, 6, 4, 1.8f, 5, kGold);
    return c;
}

} // namespace assetgen::screens
