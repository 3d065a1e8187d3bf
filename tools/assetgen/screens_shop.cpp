// The shop floor: the interior with every hot spot where the game tests the mouse, and the things that stand
// in the shop as sprites (the shop manager at the counter, the member's-card board, the practice-battle
// stand, the exit sign, the labels, the points panel and the wall posters).
#include "screens_draw.h"
#include "screens_parts.h"
#include "words.h"

#include "portraits.h"

#include <array>
#include <cmath>

namespace assetgen::screens {

using namespace art;

namespace {

// The exit door on the left of the back wall; the exit sign sprite hangs on its glass.
void exitDoor(Canvas& c) {
    roundGradient(c, 6, 56, 104, 248, 6, {170, 116, 70}, {130, 84, 48});
    c.gradientV(16, 66, 84, 234, {200, 232, 250}, {150, 196, 230});
    c.line(30, 86, 60, 66, 8, {230, 246, 255});
    c.line(24, 126, 78, 78, 5, {226, 244, 255});
    c.fillRect(56, 66, 4, 234, {170, 116, 70});
    c.fillRoundRect(46, 206, 6, 40, 3, {230, 200, 120});
    c.fillRoundRect(64, 206, 6, 40, 3, {230, 200, 120});
    c.fillRect(6, 298, 104, 6, {110, 72, 40});
}

// A shelf of boxed packs on the wall.
void packShelf(Canvas& c, int x, int y, int w) {
    static constexpr std::array<Rgb, 6> kBoxes{{kPink, kSky, kGold, kMint, kLilac, {255, 150, 90}}};
    c.fillRect(x, y + 40, w, 8, kWoodDark);
    c.fillRect(x, y + 40, w, 3, kWoodLight);
    for (int i = 0, bx = x + 4; bx + 20 < x + w; ++i, bx += 24) {
        const Rgb box = kBoxes[static_cast<std::size_t>(i) % kBoxes.size()];
        const int h = 26 + (i % 3) * 5;
        roundGradient(c, bx, y + 40 - h, 20, h, 3, lighten(box, 0.3f), box);
        star(c, bx + 10.0f, y + 40.0f - h + 10, 5, 2, 5, kWhite);
    }
}

// One capsule machine: a glass globe full of capsules on a red stand with a coin dial.
void smallCapsuleMachine(Canvas& c, int cx, int globeY, Rgb body, std::uint32_t seed) {
    static constexpr std::array<Rgb, 6> kCapsules{{kPink, kSky, kGold, kMint, kLilac, {255, 140, 80}}};
    roundGradient(c, cx - 36, globeY + 26, 72, 82, 10, lighten(body, 0.2f), darken(body, 0.2f));
    c.fillCircle(static_cast<float>(cx), static_cast<float>(globeY), 38, darken(body, 0.3f));
    c.fillCircle(static_cast<float>(cx), static_cast<float>(globeY), 35, {214, 236, 250});
    Rng rng(seed);
    for (int i = 0; i < 16; ++i) {
        const float a = rng.uniform() * 6.283f, r = 24.0f * std::sqrt(rng.uniform());
        capsule(c, cx + r * std::cos(a), globeY + 8 + r * std::sin(a) * 0.8f, 8,
                kCapsules[static_cast<std::size_t>(i) % kCapsules.size()]);
    }
    c.fillEllipse(cx - 14.0f, globeY - 18.0f, 10, 6, kWhite);
    c.fillRect(cx - 36, globeY + 30, 72, 5, darken(body, 0.3f));
    c.fillCircle(static_cast<float>(cx), globeY + 56.0f, 14, kWhite);
    c.fillCircle(static_cast<float>(cx), globeY + 56.0f, 10, {230, 230, 240});
    c.line(cx - 9.0f, globeY + 56.0f, cx + 9.0f, globeY + 56.0f, 4, darken(body, 0.2f));
    c.fillRoundRect(cx - 16, globeY + 80, 32, 18, 4, {50, 40, 50});
    c.fillRect(cx - 40, globeY + 106, 80, 6, darken(body, 0.45f));
}

// The counter's top surface spans screen rows kCounterTopY..kCounterTopBottom; the shop manager's sprite
// repeats its rows so that the manager stands behind the same counter.
constexpr int kCounterTopY = 262;
constexpr int kCounterTopBottom = 282;

void counterTop(Canvas& c, int x, int w, int offsetY) {
    c.gradientV(x, kCounterTopY - offsetY, w, kCounterTopBottom - kCounterTopY - 3, {252, 238, 214},
                {234, 208, 176});
    c.fillRect(x, kCounterTopBottom - 3 - offsetY, w, 3, {188, 146, 104});
}

void counter(Canvas& c) {
    counterTop(c, 410, 240, 0);
    c.gradientV(412, kCounterTopBottom, 236, 338 - kCounterTopBottom, {255, 246, 248}, {238, 220, 228});
    c.fillRect(412, 300, 236, 12, kPink);
    for (int x = 430; x < 640; x += 40)
        star(c, x + 8.0f, 306, 5, 2, 5, kWhite);
    // The cash register at the end of the counter.
    roundGradient(c, 596, 226, 50, 38, 5, {120, 130, 160}, {80, 88, 120});
    c.fillRect(602, 232, 38, 12, {170, 240, 200});
    for (int i = 0; i < 6; ++i)
        c.fillRect(602 + (i % 3) * 13, 248 + (i / 3) * 6, 10, 4, kWhite);
    // Pack boxes for sale at the other end.
    roundGradient(c, 418, 234, 26, 30, 3, lighten(kGold, 0.3f), kGold);
    roundGradient(c, 446, 240, 26, 24, 3, lighten(kPink, 0.3f), kPink);
    star(c, 431, 246, 6, 3, 5, kWhite);
    heart(c, 459, 251, 12, kWhite);
}

// The glass showcase of single cards in front of the counter.
void showcase(Canvas& c) {
    const std::array<Rgb, 3> kFrames{seriesColour(1), seriesColour(2), seriesColour(3)};
    roundGradient(c, 304, 336, 323, 105, 6, {170, 116, 70}, {120, 78, 44});
    c.gradientV(312, 342, 307, 16, {220, 244, 255}, {190, 224, 246});
    for (int i = 0; i < 9; ++i)
        miniCard(c, 318 + 33 * i, 343, 24, 13, kFrames[static_cast<std::size_t>(i) % 3], i);
    c.gradientV(312, 360, 307, 70, {200, 232, 250}, {160, 204, 236});
    for (int i = 0; i < 7; ++i)
        miniCard(c, 324 + 42 * i, 370, 32, 46, kFrames[static_cast<std::size_t>(i) % 3], i + 2);
    tintRound(c, 312, 360, 307, 70, 2, kWhite, 0.22f);
    c.line(330, 428, 380, 362, 6, {240, 250, 255});
    c.line(520, 428, 560, 374, 4, {240, 250, 255});
    c.fillRect(312, 358, 307, 3, {130, 86, 50});
    c.fillRect(304, 430, 323, 11, {110, 70, 40});
}

// The round deck table at the front left, with decks and spread cards on its green cloth.
void deckTable(Canvas& c) {
    c.fillRect(30, 410, 12, 70, {120, 78, 44});
    c.fillRect(162, 410, 12, 70, {120, 78, 44});
    c.fillEllipse(100, 414, 104, 36, {130, 84, 48});
    c.fillEllipse(100, 404, 104, 36, {70, 150, 100});
    c.fillEllipse(100, 402, 96, 30, {84, 170, 116});
    pasteTilted(c, looseCard(30, 42, seriesColour(1), 0), 62, 396, -18);
    pasteTilted(c, looseCard(30, 42, seriesColour(2), 2), 92, 392, 6);
    pasteTilted(c, looseCardBack(30, 42), 126, 402, 20);
    for (int i = 0; i < 4; ++i)
        miniCardBack(c, 150 - i, 376 - 2 * i, 26, 36);
    roundGradient(c, 24, 396, 26, 20, 3, {120, 140, 220}, {70, 90, 170});
    c.fillRect(24, 402, 26, 2, kGold);
}

// A poster: white border, a coloured body and two pins.
// A poster of w x h at the picture's top left; the rest of the picture stays transparent.
void posterFrame(Canvas& c, Rgb top, Rgb bottom, int w, int h) {
    c.fillRect(0, 0, w, h, kWhite);
    c.gradientV(5, 5, w - 10, h - 10, top, bottom);
    c.frameRect(0, 0, w, h, 1, {210, 200, 200});
    c.fillCircle(10, 9, 4, kRed);
    c.fillCircle(w - 10.0f, 9, 4, kRed);
    c.fillCircle(8.5f, 7.5f, 1.5f, {255, 180, 180});
    c.fillCircle(w - 11.5f, 7.5f, 1.5f, {255, 180, 180});
}

void posterFrame(Canvas& c, Rgb top, Rgb bottom) {
    posterFrame(c, top, bottom, c.width(), c.height());
}

// One label of the hot-spot sheet: a white tag with a little tail pointing down at the thing.
void hotSpotLabel(Canvas& c, int y, std::string_view text, Rgb accent) {
    c.fillPolygon({{57, y + 26.0f}, {73, y + 26.0f}, {65, y + 32.0f}}, darken(accent, 0.2f));
    roundGradient(c, 0, y, 130, 28, 12, darken(accent, 0.2f), darken(accent, 0.35f));
    roundGradient(c, 3, y + 3, 124, 22, 9, kWhite, {240, 240, 248});
    c.fillCircle(15, y + 14.0f, 5, accent);
    c.textCentred(72, y + 7, text, 14, kInk);
}

// A cell of the exit sign, lit when the mouse is on it.
void exitSignCell(Canvas& c, int y, bool hovered) {
    const Rgb green = hovered ? Rgb{60, 220, 110} : Rgb{34, 160, 84};
    c.fillRect(22, y + 2, 3, 10, {150, 150, 160});
    c.fillRect(55, y + 2, 3, 10, {150, 150, 160});
    if (hovered) roundGradient(c, 2, y + 8, 76, 50, 12, {255, 240, 120}, {255, 200, 60});
    roundGradient(c, 5, y + 11, 70, 44, 9, lighten(green, 0.25f), green);
    c.frameRoundRect(8, y + 14, 64, 38, 7, 2, hovered ? kWhite : lighten(green, 0.5f));
    c.textCentred(40, y + 16, words(lcq::Msg("picture:exit", "出口")), 17, kWhite, 1, darken(green, 0.5f));
    c.fillPolygon({{14, y + 44.0f},
                   {22, y + 38.0f},
                   {22, y + 42.0f},
                   {30, y + 42.0f},
                   {30, y + 46.0f},
                   {22, y + 46.0f},
                   {22, y + 50.0f}},
                  kWhite);
    c.text(34, y + 38, "EXIT", 11, kWhite);
}

} // namespace

Canvas shopInterior() {
    Canvas c(768, 480, kBlack);
    shopWall(c, 300);
    shopFloor(c, 300);
    glow(c, 300, 0, 150, {255, 250, 230}, 0.45f);
    glow(c, 560, 0, 170, {255, 250, 230}, 0.45f);
    exitDoor(c);
    packShelf(c, 116, 120, 88);
    packShelf(c, 384, 104, 130);
    // The shop's banner between the posters.
    panel(c, 378, 20, 140, 44,
          {.rim = kRose,
           .highlight = lighten(kPink, 0.5f),
           .top = kPink,
           .bottom = kRose,
           .rimWidth = 3,
           .radius = 10});
    gradientTextCentred(c, 448, 30, "ＬＵＭＩＮＡＳ", 18, kWhite, {255, 236, 170}, 2, darken(kRose, 0.4f));
    // A hook for the member's-card board on the right.
    c.fillCircle(700, 172, 4, {150, 110, 80});
    counter(c);
    showcase(c);
    smallCapsuleMachine(c, 52, 244, {226, 60, 80}, 5);
    smallCapsuleMachine(c, 136, 244, {60, 130, 220}, 6);
    deckTable(c);
    return c;
}

Canvas managerAtCounter() {
    Canvas c(103, 100);
    c.paste(portraitPart(kShopManager, 0, 20, 240, 280, 80, 93), 12, 0);
    counterTop(c, 0, 103, 182);
    return c;
}

Canvas memberBoard() {
    Canvas c(93, 103);
    c.line(46, 0, 8, 14, 2, {150, 110, 80});
    c.line(46, 0, 85, 14, 2, {150, 110, 80});
    c.fillCircle(46, 2, 3, {120, 90, 70});
    roundGradient(c, 0, 10, 93, 93, 8, kWoodLight, kWoodDark);
    roundGradient(c, 6, 16, 81, 81, 4, {236, 214, 170}, {214, 186, 140});
    dots(c, 6, 16, 81, 81, 6, 0.8f, {190, 160, 110}, 0.6f);
    // The member's card pinned to it.
    roundGradient(c, 11, 28, 71, 46, 5, {90, 140, 230}, {40, 70, 170});
    c.fillRect(11, 36, 71, 9, {255, 214, 100});
    c.textCentred(46, 36, "MEMBER'S", 8, kNavy);
    c.fillRect(16, 50, 16, 19, kWhite);
    c.fillCircle(24, 56, 4, {200, 200, 220});
    c.fillEllipse(24, 66, 6, 3, {200, 200, 220});
    c.textCentred(46, 50, words(lcq::Msg("picture:member-board", "会員証")), 13, kWhite);
    c.fillRect(37, 66, 38, 2, lighten(kSky, 0.4f));
    c.fillCircle(46, 29, 3, kRed);
    c.textCentred(46, 78, "CARD", 13, kRose);
    return c;
}

Canvas practiceStand() {
    Canvas c(120, 170);
    c.line(18, 30, 6, 164, 6, {140, 92, 56});
    c.line(102, 30, 114, 164, 6, {140, 92, 56});
    c.line(24, 130, 96, 130, 4, {140, 92, 56});
    roundGradient(c, 6, 6, 108, 134, 8, kWoodLight, kWoodDark);
    c.gradientV(13, 13, 94, 120, {52, 110, 84}, {36, 86, 64});
    c.textCentred(60, 20, words(lcq::Msg("picture:practice:title", "練習試合")), 18, kWhite);
    c.fillRect(20, 42, 80, 2, {200, 230, 210});
    // Two cards crossed: a battle.
    pasteTilted(c, looseCard(26, 36, seriesColour(1), 0), 48, 68, -20);
    pasteTilted(c, looseCard(26, 36, seriesColour(2), 2), 72, 68, 20);
    sparkle(c, 60, 56, 8, {255, 240, 150});
    c.textCentred(60, 90, words(lcq::Msg("picture:practice:line", "店長と対戦！")), 13, {255, 236, 120});
    roundGradient(c, 28, 110, 64, 20, 6, {255, 120, 120}, kRed);
    c.textCentred(60, 113, words(lcq::Msg("picture:practice:open", "受付中")), 13, kWhite);
    return c;
}

Canvas pointsPanel() {
    Canvas c(156, 50);
    panel(c, 0, 0, 100, 50,
          {.rim = {246, 214, 120},
           .highlight = {120, 150, 220},
           .top = {44, 62, 124},
           .bottom = {22, 32, 74},
           .rimWidth = 3,
           .radius = 10});
    c.text(82, 30, "pt", 13, {255, 226, 140});
    roundGradient(c, 103, 0, 53, 50, 10, {246, 214, 120}, {214, 170, 80});
    roundGradient(c, 106, 3, 47, 44, 7, kWhite, {252, 244, 222});
    c.text(120, 30, "WP", 13, {200, 120, 40});
    return c;
}

Canvas hotSpotLabels() {
    struct Label {
        lcq::Msg text;
        Rgb accent;
    };
    static constexpr std::array<Label, 7> kLabels{{
        {lcq::Msg("picture:label:manager", "店長ピコル"), kPink},             // 0 the shop manager's menu
        {lcq::Msg("picture:label:member", "会員証"), {90, 140, 230}},         // 1 member's card
        {lcq::Msg("picture:label:practice", "練習試合"), kGreen},             // 2 practice battle
        {lcq::Msg("picture:label:singles", "シングルカード"), kAmber},        // 3 single cards
        {lcq::Msg("picture:label:decks", "デッキ編集"), {120, 90, 200}},      // 4 deck editor
        {lcq::Msg("picture:label:capsule", "カプセルマシン"), {226, 60, 80}}, // 5 capsule machine
        {lcq::Msg("picture:label:visitor", "お客さん"), {60, 170, 200}},      // 6 the visitor
    }};
    Canvas c(130, 231);
    for (std::size_t k = 0; k < kLabels.size(); ++k)
        hotSpotLabel(c, 33 * static_cast<int>(k), words(kLabels[k].text), kLabels[k].accent);
    return c;
}

Canvas exitSign() {
    Canvas c(80, 120);
    exitSignCell(c, 0, false);
    exitSignCell(c, 60, true);
    return c;
}

Canvas posterNewSeries() {
    Canvas c(160, 120);
    posterFrame(c, {190, 160, 250}, {110, 70, 190});
    rays(c, 80, 70, 160, 16, 8, kWhite, 0.15f);
    for (int i = 0; i < 3; ++i)
        pasteTilted(c, looseCard(30, 42, seriesColour(3), i + 1), 54.0f + 26 * i, 78, -16.0f + 16 * i);
    c.textCentred(80, 12, words(lcq::Msg("picture:poster:new", "新シリーズ")), 15, kWhite, 2, {80, 40, 140});
    gradientTextCentred(c, 80, 92, words(lcq::Msg("picture:poster:soon", "ＲＳ２ 準備中！")), 15, kWhite,
                        {255, 230, 150}, 2, {80, 40, 140});
    sparkle(c, 22, 40, 8, kWhite);
    sparkle(c, 140, 44, 7, kWhite);
    return c;
}

Canvas posterTournament() {
    Canvas c(120, 160);
    posterFrame(c, {120, 190, 250}, {40, 90, 190});
    rays(c, 60, 80, 140, 14, 9, kWhite, 0.18f);
    trophy(c, 60, 52, 0.8f);
    c.textCentred(60, 14, words(lcq::Msg("picture:poster:tournament", "大会")), 20, kWhite, 2, kNavy);
    c.textCentred(60, 112, words(lcq::Msg("picture:poster:entry", "エントリー")), 14, kWhite, 2, kNavy);
    gradientTextCentred(c, 60, 130, words(lcq::Msg("picture:poster:open", "受付中！")), 15, {255, 250, 180},
                        {255, 190, 60}, 2, kNavy);
    return c;
}

// The capsule poster hangs at the shop's right edge: the window ends 107 pixels into it and the
// member's-card board stands in front of it from 134 pixels down. The poster is as large as what
// stays in view, the rest of the picture transparent, and its price reads dark on the pink.
Canvas posterCapsules() {
    constexpr int kW = 107, kH = 134;
    Canvas c(120, 160);
    posterFrame(c, {255, 214, 228}, {252, 170, 200}, kW, kH);
    dots(c, 5, 5, kW - 10, kH - 10, 14, 2, kWhite, 0.5f);
    c.textCentred(kW / 2, 13, words(lcq::Msg("picture:poster:capsule", "カプセル")), 17, kWhite, 2, kRose);
    capsule(c, 32, 52, 14, seriesColour(1));
    capsule(c, 74, 49, 13, seriesColour(2));
    capsule(c, 53, 74, 14, kGold);
    roundGradient(c, 8, 92, kW - 16, 36, 8, kWhite, {255, 240, 246});
    c.textCentred(kW / 2, 94, words(lcq::Msg("picture:poster:once", "１回")), 13, {150, 20, 60});
    c.textCentred(kW / 2, 108, words(lcq::Msg("picture:poster:price", "２ポイント")), 16, {150, 20, 60});
    return c;
}

} // namespace assetgen::screens
