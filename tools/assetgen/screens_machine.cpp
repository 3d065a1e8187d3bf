// The capsule machine close-up: a glass globe of capsules over a red body, the outlet where the capsule drops
// into view, the price, and the crank where the player clicks to turn it.
#include "screens_draw.h"
#include "screens_parts.h"
#include "words.h"

#include <array>
#include <cmath>

namespace assetgen::screens {

using namespace art;

namespace {

constexpr std::array<Rgb, 6> kCapsuleColours{{kPink, kSky, kGold, kMint, kLilac, {255, 140, 80}}};

// A sign on the wall beside the machine: duplicates turn into WP.
void posterFrameAt(Canvas& c) {
    panel(c, 40, 110, 206, 170, creamPanel());
    c.textCentred(143, 128, words(lcq::Msg("picture:machine:sign:1", "カードが")), 18, kRose);
    c.textCentred(143, 150, words(lcq::Msg("picture:machine:sign:2", "ダブったら…")), 18, kRose);
    capsule(c, 96, 206, 22, seriesColour(1));
    c.text(126, 194, "→", 22, kInk);
    roundGradient(c, 156, 188, 64, 36, 10, {255, 226, 120}, {250, 190, 60});
    c.textCentred(188, 196, "ＷＰ", 20, kWhite, 2, {170, 110, 20});
    c.textCentred(143, 242, words(lcq::Msg("picture:machine:sign:3", "にかわるよ♪")), 16, kInk);
}

// The glass globe on top of the big machine, full of capsules.
void bigGlobe(Canvas& c) {
    c.fillCircle(470, 118, 132, {170, 40, 60});
    c.fillCircle(470, 118, 124, {214, 236, 250});
    Rng rng(36);
    for (int i = 0; i < 70; ++i) {
        const float a = rng.uniform() * 6.283f, r = 104.0f * std::sqrt(rng.uniform());
        const float y = 130 + r * std::sin(a) * 0.75f + 20 * rng.uniform();
        capsule(c, 470 + r * std::cos(a), std::min(y, 214.0f), 17 + 5 * rng.uniform(),
                kCapsuleColours[static_cast<std::size_t>(i) % kCapsuleColours.size()]);
    }
    tintRound(c, 346, -6, 248, 248, 124, kWhite, 0.12f);
    glow(c, 410, 44, 46, kWhite, 0.85f);
    c.fillEllipse(530, 206, 24, 8, {240, 250, 255});
}

// The crank on the right: the handle the player clicks to turn the machine.
void crank(Canvas& c) {
    const float cx = 672, cy = 306;
    c.fillCircle(cx + 3, cy + 4, 42, {120, 20, 36});
    c.fillCircle(cx, cy, 42, {200, 206, 220});
    c.fillCircle(cx, cy, 36, {244, 246, 252});
    c.ring(cx, cy, 30, 3, {200, 206, 220});
    c.line(cx - 30, cy + 17, cx + 30, cy - 17, 16, {90, 96, 120});
    c.line(cx - 30, cy + 17, cx + 30, cy - 17, 10, {150, 156, 180});
    c.fillCircle(cx + 30, cy - 17, 10, kGold);
    c.fillCircle(cx + 27, cy - 20, 3, kWhite);
    c.fillCircle(cx, cy, 8, {90, 96, 120});
}

// A golden burst on the machine's face where the drawn card comes to rest (324..444, 165..335): rays
// and a glow that frame the card at its moment, with sparkles at its corners.
void revealBurst(Canvas& c) {
    Canvas burst = c;
    glow(burst, 384, 250, 150, {255, 236, 150}, 0.7f);
    rays(burst, 384, 250, 190, 20, 9, {255, 250, 200}, 0.55f, 4);
    for (int y = 184; y < 470; ++y)
        for (int x = 286; x < 736; ++x)
            if (roundRectCoverage(static_cast<float>(x), static_cast<float>(y), 282, 180, 458, 296, 26) >= 1)
                c.set(x, y, burst.get(x, y));
    for (auto [x, y, size] : std::array<std::array<float, 3>, 5>{
             {{300, 214, 14}, {470, 236, 12}, {298, 346, 10}, {472, 350, 14}, {488, 292, 8}}})
        sparkle(c, x, y, size, kWhite);
}

// The back button (sys01's back face at 5, 415) is the only way back and stands dimmed, nearly
// transparent, until pointed at. The floor under it carries a shaded print of the same button, so the
// dimmed button reads as a darker copy of itself and lights up when pointed at.
void backButtonPrint(Canvas& c) {
    const Canvas sheet = buttons();
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 200; ++x) {
            const Rgb p = sheet.get(x, 60 * kBackFace + y);
            if (p.r == kMagenta.r && p.g == kMagenta.g && p.b == kMagenta.b) continue;
            c.set(5 + x, 415 + y, darken(p, 0.45f));
        }
}

} // namespace

Canvas capsuleMachine() {
    Canvas c(768, 480, kBlack);
    shopWall(c, 400);
    shopFloor(c, 400);
    glow(c, 470, 60, 300, {255, 250, 230}, 0.4f);
    // A sign on the wall to the left.
    posterFrameAt(c);
    bigGlobe(c);
    // The machine's body.
    softShadow(c, 282, 180, 458, 296, 26, 6, 8, 0.5f);
    roundGradient(c, 282, 180, 458, 296, 26, {240, 80, 96}, {180, 36, 56});
    revealBurst(c);
    roundGradient(c, 290, 188, 442, 32, 14, kWhite, {240, 232, 236});
    gradientTextCentred(c, 511, 193, words(lcq::Msg("picture:machine:name", "ルミナス カプセルマシン")), 20,
                        kPink, kRose, 0, kBlack);
    // The front panel, behind which the capsule waits, and the outlet under it.
    roundGradient(c, 314, 228, 140, 130, 14, {255, 120, 136}, {220, 60, 80});
    c.frameRoundRect(314, 228, 140, 130, 14, 3, {255, 190, 200});
    star(c, 384, 282, 34, 15, 5, kGold);
    star(c, 384, 282, 24, 10, 5, {255, 236, 150});
    c.textCentred(384, 326, "ＣＡＲＤ", 16, kWhite, 2, {150, 20, 40});
    roundGradient(c, 312, 364, 144, 100, 18, {120, 20, 36}, {90, 10, 24});
    roundGradient(c, 320, 370, 128, 88, 14, {40, 20, 30}, {70, 40, 52});
    c.fillRect(318, 388, 132, 3, {20, 8, 14});
    c.fillRect(312, 456, 144, 8, {255, 190, 200});
    // Price, coin slot and the sticker over the crank.
    roundGradient(c, 478, 236, 138, 70, 12, kWhite, {244, 236, 240});
    c.textCentred(547, 246, words(lcq::Msg("picture:machine:once", "１回")), 16, kRose);
    const std::string price = words(lcq::Msg("picture:machine:price", "２ポイント"));
    gradientTextCentred(c, 547, 270, price, fittedSize(price, 22, 130), kRose, {170, 20, 60}, 0, kBlack);
    roundGradient(c, 514, 322, 66, 26, 6, {210, 214, 228}, {170, 176, 196});
    c.fillRoundRect(526, 331, 42, 8, 4, {40, 40, 56});
    roundGradient(c, 620, 222, 114, 30, 8, {255, 250, 200}, {255, 232, 130});
    c.frameRoundRect(620, 222, 114, 30, 8, 2, {230, 180, 60});
    crank(c);
    c.fillRect(300, 470, 36, 10, {90, 10, 24});
    c.fillRect(686, 470, 36, 10, {90, 10, 24});
    backButtonPrint(c);
    return c;
}

} // namespace assetgen::screens
