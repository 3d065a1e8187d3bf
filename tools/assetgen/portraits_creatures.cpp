// The characters who are not people: the robot ＫＴＺ-０９ (with its powered-up form), the fluffy
// ピコル, the cat ぽーにゃ先輩 and the bird ぴーな. Same unit space and facing as the human figure.
#include "portraits_internal.h"

#include <cmath>
#include <tuple>

namespace assetgen {

namespace {

// Builds a rounded-rectangle outline from four quarter arcs whose centres sit r inside each
// corner, taken top-right, bottom-right, bottom-left, top-left so that consecutive arcs join into
// one loop. For example, roundRect(54, 50, 146, 150, 22) puts the centres at (124, 72), (124,
// 128), (76, 128) and (76, 72). The corners only stay apart while r is at most half the width and
// half the height.
Points roundRect(float x0, float y0, float x1, float y1, float r) {
    Points pts;
    appendPoints(pts, arc(x1 - r, y0 + r, r, r, 270, 360, 6));
    appendPoints(pts, arc(x1 - r, y1 - r, r, r, 0, 90, 6));
    appendPoints(pts, arc(x0 + r, y1 - r, r, r, 90, 180, 6));
    appendPoints(pts, arc(x0 + r, y0 + r, r, r, 180, 270, 6));
    return pts;
}

// A round outline with soft bumps, for fur and feathers.
Points fluffy(float cx, float cy, float rx, float ry, int bumps, float depth) {
    Points pts;
    // Takes 96 samples around the ellipse. The bump term |sin(a·bumps/2)| repeats every 2π/bumps,
    // so the rim swells between rx and rx + depth once per bump. With fluffy(100, 168, 74, 80, 18,
    // 6) that gives 18 humps of about 5.3 samples each, and the rim touches the plain ellipse at a
    // = 0.
    for (int i = 0; i < 96; ++i) {
        const float a = 2 * kPi * i / 96;
        const float bump = depth * std::fabs(std::sin(a * bumps / 2));
        pts.emplace_back(cx + (rx + bump) * std::cos(a), cy + (ry + bump) * std::sin(a));
    }
    return pts;
}

// Builds an eye by painting layers over each other: a dark base, the iris pushed into its lower
// part, a large highlight at upper left and a small one at lower right. Each later ellipse covers
// the earlier ones, so the call order sets the look.
void shineEye(Pen& pen, float cx, float cy, float rx, float ry, Rgb iris) {
    pen.ellipse(cx, cy, rx, ry, Rgb{36, 28, 48});
    pen.ellipse(cx + 1, cy + ry * 0.35f, rx * 0.7f, ry * 0.45f, iris);
    pen.ellipse(cx - rx * 0.3f, cy - ry * 0.35f, rx * 0.38f, ry * 0.32f, kWhite);
    pen.ellipse(cx + rx * 0.35f, cy + ry * 0.35f, rx * 0.16f, rx * 0.16f, kWhite);
}

// Draws two flame rings behind the powered robot, centred at (100, 150) and stretched 1.25 times
// vertically. The outer ring's 28 points alternate between radius 104 and 84, giving 14 spikes
// that reach y = 150 ± 130, from 20 to 280.
void drawAura(Pen& pen) {
    Points flame;
    for (int i = 0; i < 28; ++i) {
        const float a = 2 * kPi * i / 28;
        const float rad = i % 2 == 0 ? 104.0f : 84.0f;
        flame.emplace_back(100 + rad * std::cos(a), 150 + rad * 1.25f * std::sin(a));
    }
    pen.poly(flame, Rgb{255, 150, 30});
    Points inner;
    for (int i = 0; i < 28; ++i) {
        // The inner ring is shifted half a step (i + 0.5), so its tips fall between the outer
        // ones; it is painted second, so it sits on top as the brighter core.
        const float a = 2 * kPi * (i + 0.5f) / 28;
        const float rad = i % 2 == 0 ? 90.0f : 74.0f;
        inner.emplace_back(100 + rad * std::cos(a), 150 + rad * 1.25f * std::sin(a));
    }
    pen.poly(inner, Rgb{255, 226, 90});
}

} // namespace

// Draws the robot back to front, so each later shape covers the earlier ones. powered swaps the
// metal, outline and eye colours and adds the aura and the two bolts.
void drawRobot(Pen& pen, bool powered) {
    const Rgb metal = powered ? Rgb{250, 196, 64} : Rgb{204, 212, 226};
    const Rgb line = powered ? Rgb{130, 80, 20} : Rgb{84, 92, 110};
    const Rgb glow = powered ? Rgb{80, 240, 255} : Rgb{255, 64, 64};
    // The aura goes first so that every part of the robot is painted over it.
    if (powered) drawAura(pen);
    // Body: a boxy torso with a chest panel.
    pen.polyOutlined({{34, 280}, {38, 212}, {62, 184}, {138, 184}, {162, 212}, {166, 280}}, metal, line);
    // The neck panel reaches up to y 146, and the head drawn later spans y 50 to 150 across x 54
    // to 146, so the head hides the top 4 units of the panel.
    pen.polyOutlined({{86, 146}, {114, 146}, {114, 188}, {86, 188}}, Rgb{90, 96, 110}, line);
    for (float y : {158.0f, 168.0f, 178.0f})
        pen.line(88, y, 112, y, 2, Rgb{60, 64, 76});
    pen.polyOutlined(roundRect(70, 200, 132, 258, 8), darker(metal, 0.2f), line, 1.8f);
    // This call goes straight to the canvas rather than through the pen, so its position and text
    // size are multiplied by kUnit.
    pen.canvas().textCentred(static_cast<int>(101 * kUnit), static_cast<int>(210 * kUnit), "０９",
                             static_cast<int>(20 * kUnit), glow, 2, Rgb{30, 30, 40});
    // Adds the two shoulder bolts, one on each side of the torso.
    for (float x : {50.0f, 150.0f})
        pen.ellipseOutlined(x, 206, 7, 7, darker(metal, 0.25f), line, 1.6f);
    // Head with a visor and two glowing eyes looking right.
    pen.line(100, 54, 104, 22, 3, line);
    pen.ellipseOutlined(104, 20, 7, 7, glow, line, 1.6f);
    // The side ears are drawn before the head so that the head box covers their inner halves.
    pen.ellipseOutlined(50, 100, 9, 12, darker(metal, 0.3f), line, 1.6f);
    pen.ellipseOutlined(150, 100, 9, 12, darker(metal, 0.3f), line, 1.6f);
    pen.polyOutlined(roundRect(54, 50, 146, 150, 22), metal, line, 2.6f);
    pen.stroke(arc(100, 100, 40, 42, 215, 300, 10), 4, lighter(metal, 0.6f));
    // The visor spans x 62 to 142 (centred at 102), and both eyes (x 92 and 124) sit right of the
    // head's centre at 100, which turns the face toward the right.
    pen.polyOutlined(roundRect(62, 82, 142, 122, 14), Rgb{28, 34, 50}, line, 1.8f);
    for (float x : {92.0f, 124.0f}) {
        pen.ellipse(x, 102, 11, 9, mix(glow, Rgb{28, 34, 50}, 0.5f));
        pen.ellipse(x, 102, 8, 6.5f, glow);
        pen.ellipse(x - 2, 99, 3, 2.4f, lighter(glow, 0.7f));
    }
    // Draws the mouth grille as a box from x 84 to 124 with four bars every 8 units.
    pen.polyOutlined(roundRect(84, 130, 124, 142, 4), darker(metal, 0.35f), line, 1.4f);
    for (float x : {92.0f, 100.0f, 108.0f, 116.0f})
        pen.line(x, 131, x, 141, 1.6f, line);
    if (powered) {
        // The two bolts are mirror images about x = 100 (40 ↔ 160, 56 ↔ 144 and so on).
        pen.polyOutlined({{40, 236}, {56, 222}, {52, 236}, {66, 230}, {48, 252}, {52, 240}}, Rgb{255, 90, 40},
                         line, 1.2f);
        pen.polyOutlined({{160, 236}, {144, 222}, {148, 236}, {134, 230}, {152, 252}, {148, 240}},
                         Rgb{255, 90, 40}, line, 1.2f);
    }
    // Passes 12, the same number the header gives for the card with the powered-up form.
    drawChestBadge(pen, 12, 146, 258, 12);
}

// Takes ピコル's colours from lookOf(6): the fur is its hair colour and the eyes take its accent.
void drawPuff(Pen& pen) {
    const Look& look = lookOf(6);
    const Rgb fur = look.hairColour, line = darker(fur, 0.45f);
    // For s = −1 and +1 the antennae mirror about x = 100. Each curves out to (100 ± 34, 40) and
    // carries a star centred at (100 ± 34, 38).
    for (float s : {-1.0f, 1.0f}) {
        pen.stroke(quadCurve({100 + s * 18, 90}, {100 + s * 22, 56}, {100 + s * 34, 40}, 8), 3, line);
        Points star;
        for (int i = 0; i < 10; ++i) {
            // Ten points at 36° steps, starting straight up (−90°) and alternating between radius
            // 11 and 5, make a five-pointed star.
            const float a = (-90 + 36 * i) * kPi / 180, rad = i % 2 == 0 ? 11.0f : 5.0f;
            star.emplace_back(100 + s * 34 + rad * std::cos(a), 38 + rad * std::sin(a));
        }
        pen.polyOutlined(star, Rgb{255, 220, 70}, Rgb{200, 140, 20}, 1.4f);
    }
    // The feet and arms are drawn before the body so that it covers their inner parts.
    pen.ellipseOutlined(74, 254, 18, 10, lighter(fur, 0.3f), line);
    pen.ellipseOutlined(128, 254, 18, 10, lighter(fur, 0.3f), line);
    pen.ellipseOutlined(28, 190, 14, 18, fur, line);
    pen.ellipseOutlined(174, 184, 14, 18, fur, line);
    // Draws the body, then paints a lighter belly and a highlight arc over it.
    pen.polyOutlined(fluffy(100, 168, 74, 80, 18, 6), fur, line);
    pen.ellipse(106, 204, 46, 38, lighter(fur, 0.6f));
    pen.stroke(arc(100, 168, 58, 64, 215, 300, 10), 5, lighter(fur, 0.5f));
    shineEye(pen, 84, 146, 14, 18, look.accent);
    shineEye(pen, 126, 146, 12, 17, look.accent);
    const Rgb pink{255, 120, 150};
    pen.ellipse(66, 172, 10, 5, mix(fur, pink, 0.6f));
    pen.ellipse(140, 172, 8, 5, mix(fur, pink, 0.6f));
    // Two shallow curves meeting at x 106 form a "w" mouth. Each dips to y 173 at its middle
    // (0.25·170 + 0.5·176 + 0.25·170).
    pen.stroke(quadCurve({96, 170}, {101, 176}, {106, 170}, 6), 2.2f, line);
    pen.stroke(quadCurve({106, 170}, {111, 176}, {116, 170}, 6), 2.2f, line);
    drawChestBadge(pen, 6, 108, 214, 15);
}

// Takes ぽーにゃ先輩's fur, eye, button and coat colours from lookOf(27); the stripes are the fur
// darkened by 0.22.
void drawCat(Pen& pen) {
    const Look& look = lookOf(27);
    const Rgb fur = look.hairColour, line = darker(fur, 0.5f), stripe = darker(fur, 0.22f);
    const Rgb coat = look.outfitColour;
    // A round body under a school coat worn over the shoulders like a cape.
    pen.ellipseOutlined(100, 250, 72, 58, fur, line);
    pen.ellipse(104, 256, 40, 40, Rgb{255, 246, 232});
    // The coat is two side panels rather than one shape, which leaves the body and chest patch
    // visible between x 78 and 124.
    pen.polyOutlined({{24, 280}, {34, 212}, {66, 190}, {78, 280}}, coat, darker(coat, 0.5f));
    pen.polyOutlined({{176, 280}, {166, 212}, {134, 190}, {124, 280}}, coat, darker(coat, 0.5f));
    for (float y : {214.0f, 238.0f, 262.0f})
        pen.ellipseOutlined(70, y, 3.6f, 3.6f, look.accent, darker(look.accent), 1.2f);
    // Head: ears, face, stripes, muzzle.
    for (float s : {-1.0f, 1.0f}) {
        // Draws the outer ear and then a pink inner ear inside it, mirrored for s = −1 and +1.
        pen.polyOutlined({{100 + s * 50, 96}, {100 + s * 58, 40}, {100 + s * 14, 76}}, fur, line);
        pen.poly({{100 + s * 46, 88}, {100 + s * 52, 54}, {100 + s * 24, 76}}, Rgb{255, 170, 180});
    }
    // The head outline is drawn after the ears so that it covers their bases.
    pen.polyOutlined(fluffy(100, 126, 66, 54, 14, 3), fur, line);
    for (float x : {86.0f, 100.0f, 114.0f})
        pen.line(x, 76, x + 2, 94, 4, stripe);
    pen.line(38, 128, 56, 126, 3.4f, stripe);
    pen.line(40, 140, 58, 136, 3.4f, stripe);
    pen.ellipse(96, 152, 17, 12, Rgb{255, 250, 240});
    pen.ellipse(120, 152, 15, 12, Rgb{255, 250, 240});
    // Half-closed, self-satisfied eyes.
    for (auto [x, w] : {std::pair{80.0f, 14.0f}, {128.0f, 12.0f}}) {
        // Paints each eye whole and then hides its top: white, iris and slit pupil first, then a
        // fur-coloured patch from y 106 to about 120. The eye spans y 111 to 133, so the patch
        // covers its upper part, and a lid line runs along the patch's lower edge.
        pen.ellipse(x, 122, w, 11, Rgb{250, 250, 220});
        pen.ellipse(x + 2, 124, w * 0.62f, 9, look.eyeColour);
        pen.ellipse(x + 2, 124, 1.8f, 7, Rgb{20, 20, 20});
        pen.poly({{x - w - 2, 106}, {x + w + 2, 106}, {x + w + 2, 120}, {x - w - 2, 121}}, fur);
        pen.line(x - w - 1, 121, x + w + 1, 120, 3, line);
    }
    pen.poly({{104, 140}, {116, 140}, {110, 147}}, Rgb{240, 110, 130});
    pen.stroke(quadCurve({100, 150}, {105, 156}, {110, 150}, 6), 2, line);
    pen.stroke(quadCurve({110, 150}, {115, 156}, {120, 150}, 6), 2, line);
    // Draws the whiskers in two pairs. The outer ends move by twice dy, so the pairs fan out,
    // reaching −8 and +6 at the tips against −4 and +3 at the roots.
    for (float dy : {-4.0f, 3.0f}) {
        pen.line(84, 152 + dy, 44, 146 + dy * 2, 1.4f, line);
        pen.line(134, 152 + dy, 176, 146 + dy * 2, 1.4f, line);
    }
    // A small crown sits crooked on the head.
    pen.polyOutlined({{104, 74}, {102, 52}, {114, 62}, {122, 46}, {130, 60}, {142, 50}, {140, 74}},
                     Rgb{245, 200, 40}, Rgb{150, 100, 10}, 1.6f);
    // Sets a red jewel on the crown's middle.
    pen.ellipse(122, 66, 3, 3, Rgb{230, 40, 60});
    drawChestBadge(pen, 27, 142, 250, 13);
}

// Takes ぴーな's feather and beak colours from lookOf(24).
void drawBird(Pen& pen) {
    const Look& look = lookOf(24);
    const Rgb feather = look.hairColour, line = darker(feather, 0.5f), beak = look.accent;
    // Each crest feather is a triangle whose tip leans by a·30. For x = 90 and a = −0.4 the tip
    // lands at x 80, and the middle feather (a = 0) points straight up to (104, 28).
    for (auto [x, y, a] : {std::tuple{90.0f, 46.0f, -0.4f}, {102.0f, 38.0f, 0.0f}, {114.0f, 46.0f, 0.4f}}) {
        pen.polyOutlined({{x - 6, y + 26}, {x + 6, y + 26}, {x + a * 30 + 2, y - 10}}, darker(feather, 0.2f),
                         line);
    }
    // The feet are drawn in the beak colour.
    for (float x : {78.0f, 122.0f}) {
        pen.polyOutlined({{x - 14, 266}, {x, 246}, {x + 14, 266}, {x + 6, 262}, {x, 270}, {x - 6, 262}}, beak,
                         darker(beak));
    }
    // The wings are drawn before the body, so only their outer tips show past it.
    pen.polyOutlined({{34, 150}, {6, 200}, {22, 232}, {46, 210}}, darker(feather, 0.18f), line);
    pen.polyOutlined({{166, 150}, {194, 196}, {180, 228}, {156, 210}}, darker(feather, 0.18f), line);
    pen.polyOutlined(fluffy(100, 164, 76, 90, 10, 3), feather, line);
    pen.ellipse(110, 200, 50, 56, Rgb{250, 252, 255});
    pen.stroke(arc(100, 164, 58, 70, 215, 300, 10), 5, lighter(feather, 0.5f));
    shineEye(pen, 86, 128, 12, 14, Rgb{60, 60, 90});
    shineEye(pen, 124, 128, 10, 13, Rgb{60, 60, 90});
    // The beak points right, out to x 152, in line with the right-facing figure.
    pen.polyOutlined({{114, 144}, {152, 154}, {114, 166}}, beak, darker(beak));
    pen.line(116, 155, 142, 155, 1.6f, darker(beak));
    const Rgb pink{255, 130, 160};
    pen.ellipse(70, 152, 9, 5, mix(Rgb{250, 252, 255}, pink, 0.6f));
    pen.ellipse(138, 170, 7, 4, mix(Rgb{250, 252, 255}, pink, 0.6f));
    drawChestBadge(pen, 24, 118, 222, 15);
}

} // namespace assetgen
