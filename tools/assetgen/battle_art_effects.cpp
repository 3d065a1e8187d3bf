// The effect sheets. ef01 (hit), ef02 (power) and ef03 (flash) are animations of 20 frames laid out
// two to a row, read left to right and top to bottom; the game fades them out as they play, so each
// frame is drawn at full strength. ef04 is the summon circle, ef05 the dark-magic vortex, ef06 the
// five frames of the rolling die (x 0 the lucky face, x 200 the unlucky face).
#include "battle_art_internal.h"
#include "cards_internal.h"
#include "generators.h"
#include "portraits.h"
#include "words.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace assetgen {

namespace {

// Frame count of every animation sheet. With two frames to a row, 20 frames make 10 rows, which is
// why animationSheet makes its sheet 10 cells tall.
constexpr int kFrames = 20;

// Quadratic ease: it starts fast and settles at 1. For example 0 gives 0, 0.5 gives 0.75 and 1
// gives 1.
float easeOut(float t) {
    return 1 - (1 - t) * (1 - t);
}

// Builds 2 * tips points that alternate between the outer and inner radius, each kPi / tips
// further round, starting at angle turn. For example tips 4 gives 8 points, whose outer tips are
// kPi / 2 apart.
Points starShape(float cx, float cy, float outer, float inner, int tips, float turn) {
    Points pts;
    for (int i = 0; i < tips * 2; ++i) {
        const float a = turn + kPi * i / tips;
        const float r = i % 2 == 0 ? outer : inner;
        pts.emplace_back(cx + r * std::cos(a), cy + r * std::sin(a));
    }
    return pts;
}

// Each frame is drawn on a fresh cell, so no frame sees another's pixels, and is then pasted at
// column f % 2 and row f / 2. Frame 5 lands at (cell, 2 * cell). The painter gets t = f / 19, so
// frame 0 has t 0 and frame 19 has t exactly 1.
Canvas animationSheet(int cell, const std::function<void(Canvas&, float, int)>& drawFrame) {
    Canvas sheet(2 * cell, 10 * cell);
    for (int f = 0; f < kFrames; ++f) {
        Canvas frame(cell, cell);
        drawFrame(frame, static_cast<float>(f) / (kFrames - 1), f);
        sheet.paste(frame, (f % 2) * cell, (f / 2) * cell);
    }
    return sheet;
}

// A blow landing: a white-hot star that bursts outwards, a shock ring, and sparks flying away.
void hitFrame(Canvas& c, float t, int) {
    // The centre of the 256-pixel cell that generateEffects gives this sheet.
    const float cx = 128, cy = 128;
    // The burst reaches full size at t = 1 / 1.6 = 0.625 and then holds.
    const float grow = easeOut(std::min(1.0f, t * 1.6f));
    // Stays 1 until t 0.55, then falls linearly to 0 at t 1. For example t 0.775 gives 0.5.
    const float shrink = t > 0.55f ? 1 - (t - 0.55f) / 0.45f : 1.0f;
    // The stars are dropped once shrink is under 0.05, that is past t of about 0.98, rather than
    // drawn as a speck.
    if (shrink > 0.05f) {
        // The outer radius runs from 40 up to 120 before shrink. fade takes the white core from
        // radius 46 at t 0 down to 12 from t 0.75 on.
        const float outer = (40 + 80 * grow) * shrink, fade = std::max(0.0f, 1 - t / 0.75f);
        // The inner radius ratio rises with t, so the star grows fatter as it spreads. The second,
        // yellow star is turned 0.13 more, so its tips do not sit on the orange ones.
        c.fillPolygon(starShape(cx, cy, outer, outer * (0.36f + 0.3f * t), 12, t * 0.6f), Rgb{255, 120, 30});
        c.fillPolygon(starShape(cx, cy, outer * 0.74f, outer * 0.3f, 12, t * 0.6f + 0.13f),
                      Rgb{255, 214, 70});
        c.fillCircle(cx, cy, 12 + 34 * fade, kWhite);
    }
    // The shock ring spreads from radius 30 to 124 and thins from 16 pixels to a floor of 2.
    const float ring = 30 + 94 * easeOut(t);
    c.ring(cx, cy, ring, std::max(2.0f, 16 * (1 - t)), Rgb{255, 240, 180});
    // A fixed seed, made anew in every frame, gives each spark the same angle and speed in all
    // frames, so only t moves it.
    Rng rng(101);
    for (int i = 0; i < 16; ++i) {
        const float a = rng.uniform() * 2 * kPi, speed = 0.6f + rng.uniform() * 0.4f;
        // r0 trails r1 by 26 * (1 - t) + 6 and never goes below 10, so streaks shorten as they
        // fly. At t 0, r1 is 20 and r0 is clamped to 10.
        const float r1 = 20 + 104 * speed * easeOut(t), r0 = std::max(10.0f, r1 - 26 * (1 - t) - 6);
        // Every third spark is white and the rest are yellow; the width thins from 6.5 to 1.5.
        c.line(cx + r0 * std::cos(a), cy + r0 * std::sin(a), cx + r1 * std::cos(a), cy + r1 * std::sin(a),
               1.5f + 5 * (1 - t), i % 3 == 0 ? kWhite : Rgb{255, 200, 60});
    }
}

// Power rising around a card (the card sits in the middle of the frame): flames along its edges,
// rings climbing upwards and sparkles rising.
void powerFrame(Canvas& c, float t, int) {
    // Fades in over the first 0.15 of the animation, holds, then fades out over the last 0.3. For
    // example t 0.85 gives 0.5.
    const float fade = t < 0.15f ? t / 0.15f : (t > 0.7f ? (1 - t) / 0.3f : 1.0f);
    // The card's bottom edge runs from x 64 to 192 at y 224, and its sides are at x0 and x1.
    const float x0 = 64, x1 = 192, y1 = 224;
    for (int k = 0; k < 14; ++k) {
        // Dividing by 13 puts the first of the 14 flames on x0 and the last on x1.
        const float x = x0 + (x1 - x0) * k / 13;
        // The height flickers between 6 and 46 pixels at full fade, with a phase that differs per
        // flame.
        const float h = (26 + 20 * std::sin(k * 1.7f + t * 14)) * fade;
        const float w = 9;
        // The tip sways up to 4 pixels sideways; the smaller yellow triangle after it forms the
        // hot core.
        c.fillPolygon({{x - w, y1}, {x + w, y1}, {x + std::sin(t * 9 + k) * 4, y1 - h}}, Rgb{255, 170, 40});
        c.fillPolygon({{x - w * 0.5f, y1}, {x + w * 0.5f, y1}, {x, y1 - h * 0.6f}}, Rgb{255, 236, 120});
    }
    for (float side : {x0, x1}) {
        for (int k = 0; k < 8; ++k) {
            const float y = 60 + k * 22.0f;
            const float len = (14 + 10 * std::sin(k * 2.3f + t * 12)) * fade;
            // The tongues on the left edge point left and those on the right point right, away
            // from the card.
            const float dir = side == x0 ? -1.0f : 1.0f;
            c.fillPolygon({{side, y - 8}, {side, y + 8}, {side + dir * len, y - 14}}, Rgb{255, 190, 60});
        }
    }
    for (int r = 0; r < 2; ++r) {
        // The two rings are half a cycle apart. p wraps at 1, so each ring climbs from y 230 to y
        // 30 and restarts at the bottom.
        const float p = std::fmod(t * 1.4f + r * 0.5f, 1.0f);
        const float y = 230 - p * 200;
        for (int k = 0; k < 60; ++k) {
            const float a = 2 * kPi * k / 60, b = 2 * kPi * (k + 1) / 60;
            // Each ring is an ellipse 84 wide and 16 high, drawn as 60 short segments.
            c.line(128 + 84 * std::cos(a), y + 16 * std::sin(a), 128 + 84 * std::cos(b), y + 16 * std::sin(b),
                   3, r == 0 ? Rgb{120, 230, 255} : Rgb{255, 226, 110});
        }
    }
    // A fixed seed keeps each sparkle's x, phase and size the same across frames.
    Rng rng(202);
    for (int i = 0; i < 12; ++i) {
        const float x = 40 + rng.uniform() * 176, phase = rng.uniform();
        // Rises from y 240 towards y 10, wrapping back to the bottom through fmod.
        const float y = 240 - std::fmod(t * 1.2f + phase, 1.0f) * 230;
        drawGlint(c, x, y, 5 + 5 * rng.uniform(), kWhite);
    }
}

// A bright glint: a four-pointed star that flares, turns and fades, with a ring and small sparkles.
void flashFrame(Canvas& c, float t, int) {
    // The centre of the 175-pixel cell used for ef03.
    const float cx = 87.5f, cy = 87.5f;
    // Grows to 80 by t 0.3, then shrinks linearly to 0 at t 1. For example t 0.65 gives 40.
    const float size = t < 0.3f ? 80 * easeOut(t / 0.3f) : 80 * (1 - (t - 0.3f) / 0.7f);
    c.ring(cx, cy, 16 + 66 * easeOut(t), std::max(1.5f, 9 * (1 - t)), Rgb{255, 236, 140});
    if (size > 2) {
        // Both stars turn a quarter turn over the animation. The white one is offset by kPi / 4,
        // which with four tips puts its points between the gold ones.
        c.fillPolygon(starShape(cx, cy, size, size * 0.16f, 4, t * kPi / 2 - kPi / 2), Rgb{255, 220, 80});
        c.fillPolygon(starShape(cx, cy, size * 0.7f, size * 0.12f, 4, t * kPi / 2 - kPi / 4), kWhite);
        c.fillCircle(cx, cy, size * 0.16f, kWhite);
    }
    for (int i = 0; i < 6; ++i) {
        // Six glints 60 degrees apart orbit as t grows, moving out from radius 30 to 74 while
        // shrinking from 11 to 2.
        const float a = i * kPi / 3 + t * 2, r = 30 + 44 * easeOut(t);
        const float s = 9 * (1 - t) + 2;
        drawGlint(c, cx + r * std::cos(a), cy + r * std::sin(a), s, i % 2 ? kWhite : Rgb{255, 240, 160});
    }
}

void summonCircle(Canvas& c) {
    // The centre of the 175-pixel canvas; the outer ring of radius 86 plus half its width just
    // fits.
    const float cx = 87.5f, cy = 87.5f;
    const Rgb glow{90, 220, 255}, pale{210, 250, 255};
    c.ring(cx, cy, 86, 5, glow);
    c.ring(cx, cy, 76, 2, pale);
    c.ring(cx, cy, 44, 3, glow);
    // The 24 marks sit at radius 80.5, between the rings at 86 and 76. Every third one (8 in all)
    // is a dot, and the rest are short slanted ticks.
    for (int i = 0; i < 24; ++i) { // marks between the outer rings
        const float a = 2 * kPi * i / 24;
        const float r = 80.5f;
        if (i % 3 == 0)
            c.fillCircle(cx + r * std::cos(a), cy + r * std::sin(a), 2.6f, pale);
        else
            c.line(cx + (r - 3) * std::cos(a + 0.05f), cy + (r - 3) * std::sin(a + 0.05f),
                   cx + (r + 2) * std::cos(a - 0.05f), cy + (r + 2) * std::sin(a - 0.05f), 1.6f, pale);
    }
    for (int tri = 0; tri < 2; ++tri) { // a six-pointed star of two triangles
        Points pts;
        for (int k = 0; k < 3; ++k) {
            // Triangle 0 starts pointing up at -kPi / 2; triangle 1 is turned by kPi and points
            // down. Their corners at radius 74 stay inside the ring at 76.
            const float a = -kPi / 2 + tri * kPi + k * 2 * kPi / 3;
            pts.emplace_back(cx + 74 * std::cos(a), cy + 74 * std::sin(a));
        }
        for (int k = 0; k < 3; ++k)
            c.line(pts[k].first, pts[k].second, pts[(k + 1) % 3].first, pts[(k + 1) % 3].second, 3, glow);
    }
    // A small six-tip star fills the centre, inside the inner ring of radius 44.
    c.fillPolygon(starShape(cx, cy, 20, 8, 6, -kPi / 2), pale);
}

void darkMagic(Canvas& c) {
    const float cx = 125, cy = 125;
    // The dark disc of radius 118 fills nearly all of the 250-pixel canvas, centred at 125.
    c.fillCircle(cx, cy, 118, Rgb{40, 10, 60});
    for (int arm = 0; arm < 5; ++arm) { // a vortex of five spiral arms
        Points spiral;
        // Each arm is 61 points that sweep 3.2 radians while the radius grows from 12 to 116. The
        // arms start 72 degrees apart.
        for (int i = 0; i <= 60; ++i) {
            const float s = i / 60.0f;
            const float a = arm * 2 * kPi / 5 + s * 3.2f;
            const float r = 12 + s * 104;
            spiral.emplace_back(cx + r * std::cos(a), cy + r * std::sin(a));
        }
        // Segment width tapers from 12 to about 3.2 along the arm, and the colour darkens towards
        // the outer end.
        for (std::size_t i = 0; i + 1 < spiral.size(); ++i)
            c.line(spiral[i].first, spiral[i].second, spiral[i + 1].first, spiral[i + 1].second,
                   12 - i * 0.15f, mix(Rgb{190, 90, 255}, Rgb{80, 20, 130}, i / 60.0f));
    }
    // A dark core of radius 46 covers the arms' inner ends before the pentagram is drawn over it.
    c.fillCircle(cx, cy, 46, Rgb{20, 4, 30});
    drawEmblem(c, Emblem::Pentagram, cx, cy, 44, Rgb{220, 120, 255}, Rgb{80, 20, 130});
    // A fixed seed places the 14 glints the same way on every run, between radius 60 and 115.
    Rng rng(303);
    for (int i = 0; i < 14; ++i) {
        const float a = rng.uniform() * 2 * kPi, r = 60 + rng.uniform() * 55;
        drawGlint(c, cx + r * std::cos(a), cy + r * std::sin(a), 3 + rng.uniform() * 4, Rgb{240, 200, 255});
    }
}

// ---- the die ------------------------------------------------------------------------------------

void dieFace(Canvas& c, int x, Rgb face, Rgb rim) {
    // An 80-pixel rounded square at x + 10 with a 3-pixel rim, then a lighter band across the top
    // of the face as a shine.
    c.fillRoundRect(x + 10, 10, 80, 80, 14, rim);
    c.fillRoundRect(x + 13, 13, 74, 74, 12, face);
    c.fillRoundRect(x + 17, 15, 66, 14, 7, mix(face, kWhite, 0.45f));
}

void luckyFace(Canvas& c, int x) {
    // The eight rays reach from radius 34 to 49 around (x + 50, 50) and are drawn before the face.
    // Those along the axes poke 9 pixels past its edges; the diagonal ones end inside the face and
    // are covered.
    for (int i = 0; i < 8; ++i) {
        const float a = i * kPi / 4;
        c.fillPolygon({{x + 50 + 34 * std::cos(a - 0.2f), 50 + 34 * std::sin(a - 0.2f)},
                       {x + 50 + 49 * std::cos(a), 50 + 49 * std::sin(a)},
                       {x + 50 + 34 * std::cos(a + 0.2f), 50 + 34 * std::sin(a + 0.2f)}},
                      Rgb{255, 214, 60});
    }
    dieFace(c, x, Rgb{255, 252, 240}, Rgb{200, 150, 40});
    const std::string lucky = words(lcq::Msg("picture:dice:lucky", "吉"));
    // fittedSize gives at most 46 and shrinks to fit 80 pixels. The offset keeps a smaller glyph
    // centred in the 46-pixel band from y 24: size 30 gives y 32.
    c.textCentred(x + 50, 24 + (46 - fittedSize(lucky, 46, 80)) / 2, lucky, fittedSize(lucky, 46, 80),
                  Rgb{220, 30, 50}, 2, Rgb{255, 220, 120});
}

void unluckyFace(Canvas& c, int x) {
    // The unlucky face is dark, with no rays behind it.
    dieFace(c, x, Rgb{70, 50, 100}, Rgb{20, 10, 30});
    const std::string unlucky = words(lcq::Msg("picture:dice:unlucky", "凶"));
    c.textCentred(x + 50, 24 + (46 - fittedSize(unlucky, 46, 80)) / 2, unlucky, fittedSize(unlucky, 46, 80),
                  Rgb{220, 220, 240}, 2, Rgb{20, 10, 30});
}

// A die caught mid-roll: tilted, its top and side showing pips, with motion lines. It is drawn at
// twice the size, turned, and reduced, so that its turned edges stay smooth.
void tumblingDie(Canvas& c, int x, float turn, int topPips, int sidePips) {
    // Coordinates of a 120-pixel die on the doubled canvas, shrunk a little so that its turned
    // corners stay inside the frame.
    auto at = [](float v) { return 100 + (v - 100) * 0.8f; };
    // Scales lengths by the same 0.8 that at applies about the point 100. For example at(36) is
    // 48.8 and size(128) is 102.4, truncated to 102 by the casts.
    auto size = [](float v) { return v * 0.8f; };
    // The die is drawn on a 200-pixel canvas, twice the 100-pixel cell, and halved at the end.
    Canvas die(200, 200);
    die.fillRoundRect(static_cast<int>(at(36)), static_cast<int>(at(36)), static_cast<int>(size(128)),
                      static_cast<int>(size(128)), 20, Rgb{90, 80, 110});
    die.fillRoundRect(static_cast<int>(at(40)), static_cast<int>(at(40)), static_cast<int>(size(120)),
                      static_cast<int>(size(120)), 16, Rgb{250, 250, 252});
    // The lower band from y 112 is shaded as the side face. The dark 3-pixel line at y 110 then
    // marks the edge between top and side.
    die.fillRect(static_cast<int>(at(40)), static_cast<int>(at(112)), static_cast<int>(size(120)),
                 static_cast<int>(size(46)), Rgb{220, 222, 234});
    die.fillRect(static_cast<int>(at(40)), static_cast<int>(at(110)), static_cast<int>(size(120)), 3,
                 Rgb{90, 80, 110});
    // Pips are taken from this list in order, so topPips picks how many of these six spots are
    // filled.
    const std::array<std::pair<float, float>, 6> spots{
        {{76, 60}, {124, 60}, {100, 76}, {76, 92}, {124, 92}, {100, 60}}};
    for (int i = 0; i < topPips; ++i) {
        const auto [px, py] = spots[static_cast<std::size_t>(i)];
        die.fillCircle(at(px), at(py), size(8), Rgb{40, 40, 60});
    }
    // The side pips sit in a row 24 apart from x 64, drawn as flattened ellipses for the side
    // face's slant.
    for (int i = 0; i < sidePips; ++i)
        die.fillEllipse(at(64 + i * 24.0f), at(136), size(7), size(5), Rgb{40, 40, 60});
    Canvas turned(200, 200);
    // Rotates the whole die about the canvas centre by turn.
    turned.pasteRotated(die, 100, 100, turn);
    // Three short motion lines at the left of the cell, at y 30, 50 and 70.
    for (int i = 0; i < 3; ++i)
        c.line(x + 4, 30 + i * 20.0f, x + 14, 30 + i * 20.0f, 2.5f, Rgb{200, 200, 230});
    Canvas small(100, 100);
    // Halving the turned 200-pixel die to the 100-pixel cell smooths its rotated edges.
    small.pasteScaled(turned, 0, 0, 100, 100);
    c.paste(small, x, 0);
}

// Five 100-pixel cells: the lucky face at x 0, the unlucky face at x 200, and tumbling frames with
// different turns and pip counts at x 100, 300 and 400.
Canvas dice() {
    Canvas sheet(500, 100);
    luckyFace(sheet, 0);
    tumblingDie(sheet, 100, 25, 3, 2);
    unluckyFace(sheet, 200);
    tumblingDie(sheet, 300, -30, 5, 4);
    tumblingDie(sheet, 400, 60, 2, 5);
    return sheet;
}

} // namespace

void generateEffects(Output& out) {
    // Cells of 256 make the hit and power sheets 512 by 2560. The flash sheet's 175 cells make it
    // 350 by 1750.
    out.picture("ef01", animationSheet(256, hitFrame));
    out.picture("ef02", animationSheet(256, powerFrame));
    out.picture("ef03", animationSheet(175, flashFrame));
    Canvas circle(175, 175);
    summonCircle(circle);
    out.picture("ef04", circle);
    Canvas vortex(250, 250);
    darkMagic(vortex);
    out.picture("ef05", vortex);
    out.picture("ef06", dice());
}

} // namespace assetgen
