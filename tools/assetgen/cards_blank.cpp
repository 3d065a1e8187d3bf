// The faces without a character: CC00 (an empty deck slot or a card not owned yet), CC00x (a list
// slot with no card), CC00r (the capsule of the capsule machine) and CC00b (the card back: face
// down at x 0, destroyed at x 120).
#include "cards_internal.h"
#include "generators.h"
#include "portraits.h"
#include "words.h"

#include <cmath>

namespace assetgen {

namespace {

// The gold of the capsule's star and the card back's rims, shared by the blank faces.
constexpr Rgb kBlankGold{236, 190, 70};
constexpr Rgb kBlankGoldDark{130, 88, 14};

void dashedFrame(Canvas& c, int x, int y, int w, int h, Rgb colour) {
    // Dashes 6 long with a 10-pixel step leave 4-pixel gaps and start 6 in from each corner. For x
    // 8 and w 104 they start at 14, 24, … 104, so the last ends at 110, short of the corner at
    // 112.
    for (int i = x + 6; i < x + w - 6; i += 10) {
        c.fillRect(i, y, 6, 2, colour);
        c.fillRect(i, y + h - 2, 6, 2, colour);
    }
    // Left and right sides follow the same 6-on, 4-off pattern, 2 pixels thick.
    for (int i = y + 6; i < y + h - 6; i += 10) {
        c.fillRect(x, i, 2, 6, colour);
        c.fillRect(x + w - 2, i, 2, 6, colour);
    }
}

Canvas unknownCard() {
    Canvas c(kCardW, kCardH);
    c.fillRoundRect(0, 0, kCardW, kCardH, kCardRadius, Rgb{40, 46, 72});
    Canvas inner(kCardW - 4, kCardH - 4);
    inner.fillRoundRect(0, 0, inner.width(), inner.height(), kCardRadius - 2, kWhite);
    // A green channel of 0 marks the key colour left outside the white rounded fill, so only the
    // panel is shaded. 166 is the inner height (170-4), so the gradient runs top to bottom.
    for (int y = 0; y < inner.height(); ++y)
        for (int x = 0; x < inner.width(); ++x)
            if (inner.get(x, y).g != 0)
                inner.set(x, y, mix(Rgb{104, 114, 150}, Rgb{62, 68, 100}, y / 166.0f));
    c.paste(inner, 2, 2);
    dashedFrame(c, 8, 8, 104, 154, Rgb{150, 160, 200});
    c.fillCircle(60, 80, 34, Rgb{76, 84, 120});
    // The large question mark has a 2-pixel dark edge so it reads over the lighter disc behind it.
    c.textCentred(60, 50, "？", 52, Rgb{210, 218, 245}, 2, Rgb{40, 46, 72});
    c.textCentred(60, 136, "ＮＯ ＣＡＲＤ", 11, Rgb{190, 198, 230});
    return c;
}

Canvas emptyListSlot() {
    Canvas c(kCardW, kCardH);
    c.fillRoundRect(0, 0, kCardW, kCardH, kCardRadius, Rgb{58, 62, 84});
    c.fillRoundRect(3, 3, kCardW - 6, kCardH - 6, kCardRadius - 2, Rgb{84, 90, 116});
    dashedFrame(c, 10, 10, 100, 150, Rgb{124, 130, 160});
    // A faint outline of a card says "a card would lie here".
    c.frameRoundRect(40, 60, 40, 54, 5, 2, Rgb{110, 116, 146});
    return c;
}

Canvas capsuleFace() {
    Canvas c(kCardW, kCardH);
    // The capsule's centre and radius. The outer circle, 3 wider, forms its dark rim.
    const float cx = 60, cy = 96, r = 52;
    c.fillCircle(cx, cy, r + 3, Rgb{60, 40, 70});
    // Lower half: glossy red; upper half: clear plastic with a card folded inside.
    c.fillCircle(cx, cy, r, Rgb{232, 60, 84});
    // The clear upper half is drawn on its own canvas and everything from cy down is reset to
    // kMagenta. Pasting it therefore covers only the top of the red disc.
    Canvas top(kCardW, kCardH);
    top.fillCircle(cx, cy, r, Rgb{200, 232, 250});
    top.fillRect(0, static_cast<int>(cy), kCardW, kCardH, kMagenta);
    c.paste(top, 0, 0);
    c.fillRoundRect(40, 58, 40, 40, 4, Rgb{70, 60, 150});
    c.frameRoundRect(40, 58, 40, 40, 4, 2, kBlankGold);
    c.textCentred(60, 66, "★", 20, kBlankGold);
    // A darker red ellipse in the lower half gives the shell its shading.
    c.fillEllipse(cx, cy + 26, r * 0.8f, 12, Rgb{204, 40, 64});
    // The white band and its grey lower line draw the seam where the two halves meet, across cy.
    c.fillRect(8, static_cast<int>(cy) - 4, 104, 8, Rgb{250, 250, 250});
    c.fillRect(8, static_cast<int>(cy) + 3, 104, 2, Rgb{180, 180, 196});
    c.fillEllipse(cx - 26, cy - 24, 9, 6, kWhite);
    c.fillEllipse(cx - 30, cy + 22, 5, 8, Rgb{255, 160, 170});
    return c;
}

Canvas cardBack() {
    Canvas c(kCardW, kCardH);
    c.fillRoundRect(0, 0, kCardW, kCardH, kCardRadius, kBlankGoldDark);
    c.fillRoundRect(2, 2, kCardW - 4, kCardH - 4, kCardRadius - 2, kBlankGold);
    Canvas inner(kCardW - 12, kCardH - 12);
    inner.fillRoundRect(0, 0, inner.width(), inner.height(), 5, kWhite);
    for (int y = 0; y < inner.height(); ++y)
        for (int x = 0; x < inner.width(); ++x) {
            if (inner.get(x, y).g == 0) continue;
            // 158 is the inner height (170-12), so the gradient spans the whole panel.
            Rgb col = mix(Rgb{64, 44, 150}, Rgb{24, 18, 70}, y / 158.0f);
            // Two diagonal line families every 14 pixels form a lattice. Adding 400 keeps x-y
            // positive (it is never below -157), so the remainder test sees 0..13 on both
            // diagonals.
            if ((x + y) % 14 == 0 || (x - y + 400) % 14 == 0) col = mix(col, Rgb{140, 120, 230}, 0.35f);
            inner.set(x, y, col);
        }
    c.paste(inner, 6, 6);
    c.frameRoundRect(9, 9, kCardW - 18, kCardH - 18, 4, 1, kBlankGold);
    c.fillCircle(60, 80, 32, kBlankGoldDark);
    c.fillCircle(60, 80, 30, Rgb{44, 30, 110});
    c.ring(60, 80, 27, 2, kBlankGold);
    Points star;
    for (int i = 0; i < 16; ++i) {
        // Sixteen points 22.5° apart, starting straight up at -π/2 and alternating radius 24 and
        // 9, make an eight-pointed star.
        const float a = -1.5708f + i * 3.14159f / 8, rad = i % 2 == 0 ? 24.0f : 9.0f;
        star.emplace_back(60 + rad * std::cos(a), 80 + rad * std::sin(a));
    }
    c.fillPolygon(star, Rgb{255, 226, 120});
    c.fillCircle(60, 80, 5, kWhite);
    c.textCentred(60, 26, "ＬＵＭＩＮＯＵＳ", 11, Rgb{255, 226, 120});
    c.textCentred(60, 122, "ＣＡＲＤ", 13, Rgb{255, 226, 120});
    c.textCentred(60, 138, "ＱＵＥＳＴ", 13, Rgb{255, 226, 120});
    return c;
}

// The back of a card that an ability destroyed: dark, cracked, a corner torn away.
Canvas destroyedBack(const Canvas& back) {
    // Works on a copy so the intact back stays available for the left half of the sheet.
    Canvas c = back;
    c.greyOut(0, 0, kCardW, kCardH, 0.55f);
    const Rgb crack{20, 16, 24};
    // All four cracks start at the same point near the centre and run out toward different edges.
    const Points cracks[] = {
        {{58, 74}, {40, 60}, {34, 40}, {16, 30}},
        {{58, 74}, {76, 54}, {90, 50}, {104, 22}},
        {{58, 74}, {52, 100}, {62, 118}, {56, 150}},
        {{58, 74}, {86, 92}, {100, 112}},
    };
    for (const Points& path : cracks)
        for (std::size_t i = 0; i + 1 < path.size(); ++i)
            c.line(path[i].first, path[i].second, path[i + 1].first, path[i + 1].second, 2.5f, crack);
    // Filling the lower right corner with kMagenta removes it as the torn-off piece. The lines
    // that follow trace the torn edge in the crack colour.
    c.fillPolygon({{120, 120}, {120, 171}, {70, 171}, {84, 156}, {94, 160}, {102, 142}, {112, 140}},
                  kMagenta);
    c.line(70, 170, 84, 156, 2, crack);
    c.line(84, 156, 94, 160, 2, crack);
    c.line(94, 160, 102, 142, 2, crack);
    c.line(102, 142, 112, 140, 2, crack);
    c.line(112, 140, 119, 120, 2, crack);
    // The stamp is pressed over the centre at -14 degrees, after the cracks so it stays readable.
    drawStamp(c, 60, 84, words(lcq::Msg("picture:stamp:destroyed", "破壊")), 22, -14);
    return c;
}

} // namespace

void generateBlankCards(Output& out) {
    // The three single faces are written first. CC00b is then assembled as a two-card sheet.
    out.picture("CC00", unknownCard());
    out.picture("CC00x", emptyListSlot());
    out.picture("CC00r", capsuleFace());
    const Canvas back = cardBack();
    Canvas sheet(2 * kCardW, kCardH);
    sheet.paste(back, 0, 0);
    // The destroyed back is derived from the same back canvas, so the two halves differ only by
    // the damage.
    sheet.paste(destroyedBack(back), kCardW, 0);
    out.picture("CC00b", sheet);
}

} // namespace assetgen
