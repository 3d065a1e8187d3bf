// The ability emblems: one small symbol per ability, drawn in a unit circle so that the same code
// makes the chest badge of a portrait and the large watermark behind a card's art.
#include "portraits_internal.h"

#include <array>
#include <cmath>

namespace assetgen {

namespace {

// Maps unit-circle coordinates (-1..1) to the canvas.
struct UnitFrame {
    // Holds the emblem's centre and radius in canvas pixels; every shape below is placed in units
    // of this radius.
    float cx, cy, r;
    // Maps a unit point to the canvas. For example, with centre (100, 100) and r 40, the point
    // (0.5, −0.25) lands at (120, 90).
    std::pair<float, float> p(float u, float v) const { return {cx + u * r, cy + v * r}; }
    // Scales a length such as a line width or disc radius by r, so strokes thicken as the emblem
    // grows.
    float len(float u) const { return u * r; }
    // Converts a whole literal outline at once, keeping the listed order.
    Points poly(std::initializer_list<std::pair<float, float>> uv) const {
        Points out;
        for (auto [u, v] : uv)
            out.push_back(p(u, v));
        return out;
    }
};

// Samples an arc of a circle in unit space from fromDeg to toDeg, including both ends, so steps
// gives steps + 1 points. Angles turn clockwise on screen because v points down: 90° is below the
// centre and 270° above it. toDeg may be smaller than fromDeg, in which case the arc runs
// backwards, or above 360.
Points circlePoints(const UnitFrame& f, float u, float v, float radius, float fromDeg, float toDeg,
                    int steps) {
    Points out;
    for (int i = 0; i <= steps; ++i) {
        const float a = (fromDeg + (toDeg - fromDeg) * i / steps) * kPi / 180.0f;
        out.push_back(f.p(u + radius * std::cos(a), v + radius * std::sin(a)));
    }
    return out;
}

// Builds a star outline of tips·2 points at 180/tips degree steps, with the outer radius on even
// indices and the inner radius on odd ones. rotDeg −90 puts the first tip straight up, and five
// tips give ten points 36° apart. Equal outer and inner radii spread the points evenly on one
// circle.
Points starPoints(const UnitFrame& f, float u, float v, float outer, float inner, int tips, float rotDeg) {
    Points out;
    for (int i = 0; i < tips * 2; ++i) {
        const float a = (rotDeg + 180.0f * i / tips) * kPi / 180.0f;
        const float rad = i % 2 == 0 ? outer : inner;
        out.push_back(f.p(u + rad * std::cos(a), v + rad * std::sin(a)));
    }
    return out;
}

// Samples the parametric heart x = 16 sin³t, y = 13 cos t − 5 cos 2t − 2 cos 3t − cos 4t at 40
// steps. y is negated because v grows downward, and both coordinates are divided by 17 so that
// size is the heart's reach. At t = 0 the notch sits 5/17·size above v, at t = π the point sits
// exactly size below it, and the lobes reach 16/17·size to each side.
Points heartPoints(const UnitFrame& f, float u, float v, float size) {
    Points out;
    for (int i = 0; i < 40; ++i) {
        const float t = 2 * kPi * i / 40;
        const float x = 16 * std::pow(std::sin(t), 3.0f);
        const float y = -(13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t));
        out.push_back(f.p(u + x / 17 * size, v + y / 17 * size));
    }
    return out;
}

// Draws a straight stroke in unit space; both ends and the width go through the frame.
void line(Canvas& c, const UnitFrame& f, float u1, float v1, float u2, float v2, float w, Rgb col) {
    auto a = f.p(u1, v1);
    auto b = f.p(u2, v2);
    c.line(a.first, a.second, b.first, b.second, f.len(w), col);
}

// Draws a filled circle in unit space; the radius is scaled by the frame.
void disc(Canvas& c, const UnitFrame& f, float u, float v, float radius, Rgb col) {
    auto a = f.p(u, v);
    c.fillCircle(a.first, a.second, f.len(radius), col);
}

// Strokes every edge, including the closing one from the last point back to the first, then fills
// the polygon on top. The fill therefore covers the inward side of each stroke, and the outline
// shows around the outside. With an empty list the edge loop does nothing.
void polyOutlined(Canvas& c, const Points& pts, Rgb fill, Rgb outline, float w) {
    for (std::size_t i = 0; i < pts.size(); ++i) {
        auto a = pts[i];
        auto b = pts[(i + 1) % pts.size()];
        c.line(a.first, a.second, b.first, b.second, w, outline);
    }
    c.fillPolygon(pts, fill);
}

// Draws 8 triangular rays at 45° steps, each with its tip at 0.95 and its base at 0.55 spread
// ±0.22 rad, then the face over their inner ends.
void drawSun(Canvas& c, const UnitFrame& f, Rgb main, Rgb dark) {
    for (int i = 0; i < 8; ++i) {
        const float a = i * kPi / 4, b = a + 0.22f, d = a - 0.22f;
        c.fillPolygon({f.p(0.95f * std::cos(a), 0.95f * std::sin(a)),
                       f.p(0.55f * std::cos(b), 0.55f * std::sin(b)),
                       f.p(0.55f * std::cos(d), 0.55f * std::sin(d))},
                      main);
    }
    // A dark disc under a slightly smaller main disc leaves a 0.06 rim; the same pattern recurs in
    // later emblems.
    disc(c, f, 0, 0, 0.5f, dark);
    disc(c, f, 0, 0, 0.44f, main);
    disc(c, f, -0.16f, -0.08f, 0.06f, dark);
    disc(c, f, 0.16f, -0.08f, 0.06f, dark);
    // The smile is the arc from 20° to 160° of a small circle, which is its lower side since v
    // points down, drawn as 8 segments.
    Points smile = circlePoints(f, 0, 0.02f, 0.2f, 20, 160, 8);
    for (std::size_t i = 0; i + 1 < smile.size(); ++i)
        c.line(smile[i].first, smile[i].second, smile[i + 1].first, smile[i + 1].second, f.len(0.06f), dark);
}

// Draws a white page, four ruled lines at v −0.3, −0.06, 0.18 and 0.42, four binding holes along
// the top edge, and a pencil laid over the lower right.
void drawMemo(Canvas& c, const UnitFrame& f, Rgb main, Rgb dark) {
    polyOutlined(c, f.poly({{-0.55f, -0.62f}, {0.5f, -0.62f}, {0.5f, 0.78f}, {-0.55f, 0.78f}}), kWhite, dark,
                 f.len(0.1f));
    for (int i = 0; i < 4; ++i)
        line(c, f, -0.38f, -0.3f + i * 0.24f, 0.34f, -0.3f + i * 0.24f, 0.07f, main);
    for (int i = 0; i < 4; ++i)
        disc(c, f, -0.4f + i * 0.26f, -0.66f, 0.08f, dark);
    line(c, f, 0.2f, 0.62f, 0.82f, -0.2f, 0.2f, Rgb{250, 200, 60});
    // The short dark stroke overdraws the pencil's lower end as its tip.
    line(c, f, 0.2f, 0.62f, 0.3f, 0.48f, 0.2f, dark);
}

void drawLoneMoon(Canvas& c, const UnitFrame& f, Rgb main, Rgb dark) {
    // The crescent's outer edge runs from 50° to 310° through the left side. The inner edge, on a
    // smaller circle shifted right by 0.3, runs backwards from 290° to 70°, so appending it walks
    // back along the hollow and closes a single crescent-shaped polygon.
    Points moon = circlePoints(f, 0, 0, 0.75f, 50, 310, 24);
    Points inner = circlePoints(f, 0.3f, 0, 0.6f, 290, 70, 24);
    appendPoints(moon, inner);
    polyOutlined(c, moon, main, dark, f.len(0.07f));
    // Places a small five-tip star in the hollow at upper right.
    polyOutlined(c, starPoints(f, 0.55f, -0.45f, 0.28f, 0.12f, 5, -90), main, dark, f.len(0.05f));
}

// Draws a nine-tip burst with a pale core burst turned 20° (−70° against −90°). With 20° steps,
// the core's tips land at the outer burst's inner-vertex angles.
void drawClash(Canvas& c, const UnitFrame& f, Rgb main, Rgb dark) {
    polyOutlined(c, starPoints(f, 0, 0, 0.98f, 0.5f, 9, -90), main, dark, f.len(0.08f));
    c.fillPolygon(starPoints(f, 0, 0, 0.55f, 0.28f, 9, -70), Rgb{255, 240, 120});
}

void drawPentagram(Canvas& c, const UnitFrame& f, Rgb main, Rgb dark) {
    auto a = f.p(0, 0);
    c.ring(a.first, a.second, f.len(0.92f), f.len(0.12f), main);
    c.ring(a.first, a.second, f.len(0.74f), f.len(0.05f), dark);
    // With outer and inner radii both 0.7, the star is ten points on one circle, and the
    // even-indexed ones are five vertices 72° apart.
    Points star = starPoints(f, 0, 0.02f, 0.7f, 0.7f, 5, -90);
    for (int i = 0; i < 5; ++i) {
        auto p1 = star[static_cast<std::size_t>(i * 2)];
        // Joining vertex i to vertex (i + 2) mod 5 skips one vertex each time, which draws the
        // five crossing lines of a pentagram. For example, i = 0 links star[0] to star[4], and i =
        // 4 links star[8] to star[2].
        auto p2 = star[static_cast<std::size_t>(((i + 2) % 5) * 2)];
        c.line(p1.first, p1.second, p2.first, p2.second, f.len(0.1f), main);
    }
}

// Draws the pins first, at t = −0.39, −0.13, 0.13 and 0.39 on both axes, then paints the square
// body over them. Only stubs from 0.58 to 0.8 stay visible on each side, and a heart goes on top.
void drawChip(Canvas& c, const UnitFrame& f, Rgb main, Rgb dark) {
    for (int i = 0; i < 4; ++i) {
        const float t = -0.39f + i * 0.26f;
        line(c, f, t, -0.8f, t, 0.8f, 0.1f, Rgb{200, 170, 60});
        line(c, f, -0.8f, t, 0.8f, t, 0.1f, Rgb{200, 170, 60});
    }
    polyOutlined(c, f.poly({{-0.58f, -0.58f}, {0.58f, -0.58f}, {0.58f, 0.58f}, {-0.58f, 0.58f}}), main, dark,
                 f.len(0.08f));
    c.fillPolygon(heartPoints(f, 0, 0.02f, 0.36f), Rgb{255, 120, 160});
}

// Draws the bar first, then on each side an inner plate (0.42 to 0.64 across, 1.1 tall) and a
// shorter outer plate (0.66 to 0.84 across, 0.76 tall) over the bar's ends.
void drawDumbbell(Canvas& c, const UnitFrame& f, Rgb main, Rgb dark) {
    line(c, f, -0.7f, 0, 0.7f, 0, 0.16f, dark);
    for (float s : {-1.0f, 1.0f}) {
        polyOutlined(
            c, f.poly({{s * 0.42f, -0.55f}, {s * 0.64f, -0.55f}, {s * 0.64f, 0.55f}, {s * 0.42f, 0.55f}}),
            main, dark, f.len(0.06f));
        polyOutlined(
            c, f.poly({{s * 0.66f, -0.38f}, {s * 0.84f, -0.38f}, {s * 0.84f, 0.38f}, {s * 0.66f, 0.38f}}),
            main, dark, f.len(0.06f));
    }
}

void drawPsychicEye(Canvas& c, const UnitFrame& f, Rgb main, Rgb dark) {
    // The upper lid is the top of a 0.95 circle centred below at v 0.62 (its 270° point is at v
    // −0.33). The lower lid is the bottom of a circle centred above at v −0.38 (its 90° point is
    // at v 0.57). Appended in this order, they make one lens shape.
    Points eye = circlePoints(f, 0, 0.62f, 0.95f, 222, 318, 12);
    appendPoints(eye, circlePoints(f, 0, -0.38f, 0.95f, 42, 138, 12));
    polyOutlined(c, eye, kWhite, dark, f.len(0.08f));
    disc(c, f, 0, 0.12f, 0.3f, main);
    disc(c, f, 0, 0.12f, 0.13f, dark);
    disc(c, f, -0.1f, 0.02f, 0.07f, kWhite);
    // Draws three arcs of radius 0.62, 0.77 and 0.92 around (0, −0.1), each over 235° to 305°,
    // radiating above the eye.
    for (int i = 0; i < 3; ++i) {
        Points wave = circlePoints(f, 0, -0.1f, 0.62f + i * 0.15f, 235, 305, 8);
        for (std::size_t k = 0; k + 1 < wave.size(); ++k)
            c.line(wave[k].first, wave[k].second, wave[k + 1].first, wave[k + 1].second, f.len(0.06f), main);
    }
}

void drawCoin(Canvas& c, const UnitFrame& f, Rgb main, Rgb dark) {
    // A dark disc under the main one leaves a 0.08 rim, with a lighter inner ring and the yen sign
    // on top.
    disc(c, f, 0, 0, 0.88f, dark);
    disc(c, f, 0, 0, 0.8f, main);
    auto a = f.p(0, 0);
    c.ring(a.first, a.second, f.len(0.64f), f.len(0.06f), lighter(main));
    // The glyph size is the radius in pixels, but never below 6: radius 40 gives size 40, and
    // radius 4 gives 6.
    const int size = std::max(6, static_cast<int>(f.len(1.0f)));
    // The text's y is raised by 0.55 of the size, so a radius of 40 puts it at cy − 22.
    c.textCentred(static_cast<int>(a.first), static_cast<int>(a.second - size * 0.55f), "¥", size, kWhite, 1,
                  dark);
}

void drawCrossArrows(Canvas& c, const UnitFrame& f, Rgb main, Rgb dark) {
    for (float s : {-1.0f, 1.0f}) {
        // Each shaft is a wide dark line with a narrower main line painted over it, which leaves a
        // dark edge on both sides.
        line(c, f, -0.6f * s, 0.6f, 0.5f * s, -0.5f, 0.16f, dark);
        line(c, f, -0.6f * s, 0.6f, 0.5f * s, -0.5f, 0.1f, main);
        polyOutlined(c, f.poly({{0.82f * s, -0.82f}, {0.3f * s, -0.7f}, {0.7f * s, -0.3f}}), main, dark,
                     f.len(0.05f));
        // Adds a short dark stroke across the tail end of each arrow as fletching.
        line(c, f, -0.74f * s, 0.5f, -0.5f * s, 0.74f, 0.1f, dark);
    }
}

// Draws the boom, two tilted panels, a body box painted over the panels' inner edges, and two
// signal arcs.
void drawSatellite(Canvas& c, const UnitFrame& f, Rgb main, Rgb dark) {
    line(c, f, -0.9f, 0.2f, 0.9f, -0.2f, 0.06f, dark);
    for (float s : {-1.0f, 1.0f}) {
        polyOutlined(c,
                     f.poly({{s * 0.3f, -0.3f + s * 0.06f},
                             {s * 0.9f, -0.42f + s * 0.06f},
                             {s * 0.9f, 0.02f + s * 0.06f},
                             {s * 0.3f, 0.14f + s * 0.06f}}),
                     main, dark, f.len(0.05f));
    }
    polyOutlined(c, f.poly({{-0.24f, -0.3f}, {0.24f, -0.3f}, {0.24f, 0.3f}, {-0.24f, 0.3f}}),
                 Rgb{230, 230, 240}, dark, f.len(0.06f));
    // Adds two arcs of radius 0.55 and 0.75 around (0.1, −0.2), each over 250° to 300°.
    for (int i = 0; i < 2; ++i) {
        Points wave = circlePoints(f, 0.1f, -0.2f, 0.55f + i * 0.2f, 250, 300, 6);
        for (std::size_t k = 0; k + 1 < wave.size(); ++k)
            c.line(wave[k].first, wave[k].second, wave[k + 1].first, wave[k + 1].second, f.len(0.06f), main);
    }
}

void drawGear(Canvas& c, const UnitFrame& f, Rgb main, Rgb dark) {
    Points gear;
    for (int i = 0; i < 48; ++i) {
        const float a = 2 * kPi * i / 48;
        // (i / 2) % 2 switches the radius every two points, so each tooth and each gap is two
        // points wide and the 48 points make 12 teeth. Points 0 and 1 are at 0.9, 2 and 3 at 0.68,
        // 4 and 5 at 0.9 again.
        const float rad = (i / 2) % 2 == 0 ? 0.9f : 0.68f;
        gear.push_back(f.p(rad * std::cos(a), rad * std::sin(a)));
    }
    polyOutlined(c, gear, main, dark, f.len(0.07f));
    // Draws the hub as a dark disc with a lighter centre.
    disc(c, f, 0, 0, 0.3f, dark);
    disc(c, f, 0, 0, 0.2f, lighter(main));
}

void drawOnigiri(Canvas& c, const UnitFrame& f, Rgb, Rgb dark) {
    Points tri;
    // Appends the three corner arcs, around the top, lower right and lower left, in turn, so the
    // straight gaps between them become the sides of a rounded triangle. The range 300° to 430° is
    // the same as running from 300° on to 70°.
    appendPoints(tri, circlePoints(f, 0, -0.45f, 0.3f, 200, 340, 6));
    appendPoints(tri, circlePoints(f, 0.5f, 0.45f, 0.3f, 300, 430, 6));
    appendPoints(tri, circlePoints(f, -0.5f, 0.45f, 0.3f, 90, 240, 6));
    polyOutlined(c, tri, kWhite, dark, f.len(0.08f));
    // Fills a band of seaweed across the lower middle, drawn without an outline.
    c.fillPolygon(f.poly({{-0.3f, 0.3f}, {0.3f, 0.3f}, {0.3f, 0.76f}, {-0.3f, 0.76f}}), Rgb{30, 60, 40});
}

void drawStrawberry(Canvas& c, const UnitFrame& f, Rgb main, Rgb dark) {
    Points berry;
    // The arc from 160° to 380° of a circle centred at v −0.1 covers the top of the berry, from
    // lower left over to lower right. The single point added at v 0.9 closes it as the pointed
    // bottom.
    appendPoints(berry, circlePoints(f, 0, -0.1f, 0.66f, 160, 380, 16));
    berry.push_back(f.p(0, 0.9f));
    polyOutlined(c, berry, main, dark, f.len(0.07f));
    for (auto [u, v] : {std::pair{-0.3f, -0.05f},
                        {0.0f, 0.05f},
                        {0.3f, -0.05f},
                        {-0.15f, 0.3f},
                        {0.15f, 0.3f},
                        {0.0f, 0.55f},
                        {-0.42f, -0.3f},
                        {0.42f, -0.3f}})
        disc(c, f, u, v, 0.05f, Rgb{255, 230, 120});
    // Draws the five-tip calyx last so that it overlaps the berry's top edge, which lies at v
    // −0.76.
    c.fillPolygon(starPoints(f, 0, -0.62f, 0.42f, 0.16f, 5, -90), Rgb{60, 170, 70});
}

// Draws a 12-point outline with tongues at upper right and left, then a lighter inner core painted
// over it.
void drawFlame(Canvas& c, const UnitFrame& f, Rgb main, Rgb dark) {
    Points flame = f.poly({{0, -0.95f},
                           {0.2f, -0.5f},
                           {0.45f, -0.62f},
                           {0.62f, -0.1f},
                           {0.6f, 0.4f},
                           {0.3f, 0.82f},
                           {0, 0.9f},
                           {-0.3f, 0.82f},
                           {-0.6f, 0.4f},
                           {-0.55f, -0.2f},
                           {-0.32f, 0.0f},
                           {-0.3f, -0.5f}});
    polyOutlined(c, flame, main, dark, f.len(0.07f));
    c.fillPolygon(
        f.poly({{0, -0.3f}, {0.3f, 0.2f}, {0.28f, 0.6f}, {0, 0.74f}, {-0.28f, 0.6f}, {-0.3f, 0.2f}}),
        lighter(main));
}

// The white X is drawn after the heart so that it sits on top.
void drawCrossHeart(Canvas& c, const UnitFrame& f, Rgb main, Rgb dark) {
    polyOutlined(c, heartPoints(f, 0, 0.02f, 0.86f), main, dark, f.len(0.07f));
    line(c, f, -0.5f, -0.45f, 0.5f, 0.5f, 0.2f, kWhite);
    line(c, f, 0.5f, -0.45f, -0.5f, 0.5f, 0.2f, kWhite);
}

// Draws a large four-tip star slightly off centre, two smaller stars at upper right and lower
// right, and a white dot at the large star's middle.
void drawSparkle(Canvas& c, const UnitFrame& f, Rgb main, Rgb dark) {
    polyOutlined(c, starPoints(f, -0.1f, 0.1f, 0.85f, 0.2f, 4, -90), main, dark, f.len(0.06f));
    c.fillPolygon(starPoints(f, 0.55f, -0.55f, 0.36f, 0.1f, 4, -90), main);
    c.fillPolygon(starPoints(f, 0.6f, 0.55f, 0.24f, 0.07f, 4, -90), main);
    disc(c, f, -0.1f, 0.1f, 0.14f, kWhite);
}

// Draws two links whose centres are 0.6 apart across and 0.5 down, about 0.78 in all. That is less
// than twice the 0.52 radius, so the rings overlap. Each link is a wide dark ring with a narrower,
// slightly smaller main ring on top; the second link is painted over the first where they cross.
void drawChain(Canvas& c, const UnitFrame& f, Rgb main, Rgb dark) {
    for (auto [u, v] : {std::pair{-0.3f, 0.25f}, {0.3f, -0.25f}}) {
        auto a = f.p(u, v);
        c.ring(a.first, a.second, f.len(0.52f), f.len(0.22f), dark);
        c.ring(a.first, a.second, f.len(0.47f), f.len(0.12f), main);
    }
}

// The back heart, lighter and higher at left, is drawn first so that the right heart overlaps it.
void drawTwoHearts(Canvas& c, const UnitFrame& f, Rgb main, Rgb dark) {
    polyOutlined(c, heartPoints(f, -0.3f, 0.05f, 0.6f), lighter(main), dark, f.len(0.06f));
    polyOutlined(c, heartPoints(f, 0.3f, 0.15f, 0.6f), main, dark, f.len(0.06f));
}

// Draws two figures, the left one in the main colour and the right one in a lighter shade, each
// with a rimmed head and a shoulder dome. The dome is the 180° to 360° half of a circle at v 0.55,
// its upper side. A dark bar at v 0.3 joins the two figures like held hands.
void drawFriends(Canvas& c, const UnitFrame& f, Rgb main, Rgb dark) {
    for (auto [u, col] : {std::pair{-0.38f, main}, {0.38f, lighter(main)}}) {
        disc(c, f, u, -0.42f, 0.26f, dark);
        disc(c, f, u, -0.42f, 0.2f, col);
        Points body = circlePoints(f, u, 0.55f, 0.42f, 180, 360, 10);
        polyOutlined(c, body, col, dark, f.len(0.06f));
    }
    line(c, f, -0.12f, 0.3f, 0.12f, 0.3f, 0.12f, dark);
}

// Draws the post, base, beam and top knob, then on each side two strings running from the beam's
// end to a pan.
void drawScale(Canvas& c, const UnitFrame& f, Rgb main, Rgb dark) {
    line(c, f, 0, -0.75f, 0, 0.7f, 0.1f, dark);
    line(c, f, -0.35f, 0.75f, 0.35f, 0.75f, 0.12f, dark);
    line(c, f, -0.78f, -0.45f, 0.78f, -0.45f, 0.1f, dark);
    disc(c, f, 0, -0.78f, 0.1f, main);
    for (float s : {-1.0f, 1.0f}) {
        line(c, f, s * 0.7f, -0.45f, s * 0.45f, 0.1f, 0.04f, dark);
        line(c, f, s * 0.7f, -0.45f, s * 0.95f, 0.1f, 0.04f, dark);
        // The range 0° to 180° is the lower half of the circle, so each pan is a bowl hanging
        // below its strings at v 0.1.
        Points pan = circlePoints(f, s * 0.7f, 0.1f, 0.28f, 0, 180, 8);
        polyOutlined(c, pan, main, dark, f.len(0.05f));
    }
}

void drawClaw(Canvas& c, const UnitFrame& f, Rgb main, Rgb dark) {
    for (int i = 0; i < 3; ++i) {
        // Offsets the three parallel slashes 0.42 apart sideways; each is a thin four-point shape
        // running from upper right to lower left.
        const float o = (i - 1) * 0.42f;
        polyOutlined(c,
                     f.poly({{o + 0.5f, -0.85f}, {o + 0.1f, 0.0f}, {o - 0.38f, 0.85f}, {o - 0.06f, 0.02f}}),
                     main, dark, f.len(0.05f));
    }
}

// Draws an upward sword: blade, a thin fuller line down its middle, gold guard, grip in the main
// colour and a round pommel.
void drawSword(Canvas& c, const UnitFrame& f, Rgb main, Rgb dark) {
    polyOutlined(c, f.poly({{0, -0.95f}, {0.13f, -0.8f}, {0.13f, 0.35f}, {-0.13f, 0.35f}, {-0.13f, -0.8f}}),
                 Rgb{225, 232, 245}, dark, f.len(0.06f));
    line(c, f, 0.0f, -0.8f, 0.0f, 0.3f, 0.04f, Rgb{170, 180, 200});
    polyOutlined(c, f.poly({{-0.45f, 0.35f}, {0.45f, 0.35f}, {0.45f, 0.48f}, {-0.45f, 0.48f}}),
                 Rgb{240, 190, 60}, dark, f.len(0.05f));
    polyOutlined(c, f.poly({{-0.09f, 0.48f}, {0.09f, 0.48f}, {0.09f, 0.85f}, {-0.09f, 0.85f}}), main, dark,
                 f.len(0.05f));
    disc(c, f, 0, 0.9f, 0.1f, Rgb{240, 190, 60});
}

void drawNote(Canvas& c, const UnitFrame& f, Rgb main, Rgb dark) {
    for (float u : {-0.45f, 0.4f}) {
        // A sweep from 0° to 360° with 16 steps gives 17 points, the last repeating the first.
        Points head = circlePoints(f, u, 0.5f, 0.24f, 0, 360, 16);
        polyOutlined(c, head, main, dark, f.len(0.05f));
        // Each stem rises from the right side of its head (u + 0.2) up to v −0.6.
        line(c, f, u + 0.2f, 0.45f, u + 0.2f, -0.6f, 0.09f, dark);
    }
    // The slanted beam spans u −0.25 to 0.64 and joins the two stem tops.
    c.fillPolygon(f.poly({{-0.25f, -0.75f}, {0.64f, -0.85f}, {0.64f, -0.6f}, {-0.25f, -0.5f}}), dark);
}

void drawBadge(Canvas& c, const UnitFrame& f, Rgb main, Rgb dark) {
    Points shield = f.poly({{-0.7f, -0.8f},
                            {0.7f, -0.8f},
                            {0.7f, 0.05f},
                            {0.42f, 0.55f},
                            {0, 0.88f},
                            {-0.42f, 0.55f},
                            {-0.7f, 0.05f}});
    polyOutlined(c, shield, main, dark, f.len(0.08f));
    // Places a gold five-tip star in the middle of the shield.
    c.fillPolygon(starPoints(f, 0, -0.02f, 0.46f, 0.2f, 5, -90), Rgb{255, 220, 80});
}

void drawCharge(Canvas& c, const UnitFrame& f, Rgb main, Rgb dark) {
    // Draws two right-pointing chevrons, each with its tip at o + 0.55, shifted by o = −0.45 and
    // 0.2.
    for (float o : {-0.45f, 0.2f}) {
        polyOutlined(c,
                     f.poly({{o - 0.25f, -0.75f},
                             {o + 0.1f, -0.75f},
                             {o + 0.55f, 0},
                             {o + 0.1f, 0.75f},
                             {o - 0.25f, 0.75f},
                             {o + 0.2f, 0}}),
                     main, dark, f.len(0.06f));
    }
}

void drawCrown(Canvas& c, const UnitFrame& f, Rgb main, Rgb dark) {
    Points crown = f.poly({{-0.8f, 0.6f},
                           {-0.85f, -0.45f},
                           {-0.42f, 0.0f},
                           {0, -0.7f},
                           {0.42f, 0.0f},
                           {0.85f, -0.45f},
                           {0.8f, 0.6f}});
    polyOutlined(c, crown, main, dark, f.len(0.08f));
    // Paints a darker band across the crown's base, over the lower part of the outline fill.
    c.fillPolygon(f.poly({{-0.8f, 0.38f}, {0.8f, 0.38f}, {0.8f, 0.6f}, {-0.8f, 0.6f}}), darker(main));
    disc(c, f, 0, 0.1f, 0.13f, Rgb{230, 40, 60});
    // Puts a pearl on each of the three tips. The exact compare with 0.0f picks the middle tip,
    // which sits higher (v −0.74) than the outer two (v −0.5).
    for (float u : {-0.85f, 0.0f, 0.85f})
        disc(c, f, u, u == 0.0f ? -0.74f : -0.5f, 0.1f, Rgb{255, 250, 220});
}

void drawDiamond(Canvas& c, const UnitFrame& f, Rgb main, Rgb dark) {
    Points gem = f.poly({{-0.85f, -0.25f}, {-0.45f, -0.7f}, {0.45f, -0.7f}, {0.85f, -0.25f}, {0, 0.88f}});
    polyOutlined(c, gem, main, dark, f.len(0.07f));
    // Paints the table facet lighter across the top of the gem, then adds a girdle line and two
    // facet lines running down to the point.
    c.fillPolygon(f.poly({{-0.45f, -0.7f}, {0.45f, -0.7f}, {0.25f, -0.25f}, {-0.25f, -0.25f}}),
                  lighter(main));
    line(c, f, -0.85f, -0.25f, 0.85f, -0.25f, 0.04f, dark);
    line(c, f, -0.25f, -0.25f, 0, 0.88f, 0.04f, dark);
    line(c, f, 0.25f, -0.25f, 0, 0.88f, 0.04f, dark);
    // Adds a small white four-tip glint on the upper left of the gem.
    c.fillPolygon(starPoints(f, -0.45f, -0.35f, 0.2f, 0.05f, 4, -90), kWhite);
}

} // namespace

// Picks each emblem's colour by its enumerator value. The table must list all 28 emblems in the
// enum's declared order, so adding or reordering an enumerator needs the matching row here.
Rgb emblemColour(Emblem emblem) {
    static constexpr std::array<Rgb, 28> kColours{{
        {255, 170, 0},   // Sun
        {60, 120, 220},  // Memo
        {240, 190, 40},  // LoneMoon
        {255, 100, 30},  // Clash
        {150, 60, 200},  // Pentagram
        {40, 160, 120},  // Chip
        {90, 100, 130},  // Dumbbell
        {100, 70, 210},  // PsychicEye
        {230, 165, 20},  // Coin
        {220, 40, 60},   // CrossArrows
        {60, 130, 210},  // Satellite
        {120, 132, 150}, // Gear
        {70, 80, 70},    // Onigiri
        {230, 40, 70},   // Strawberry
        {150, 60, 215},  // Flame
        {230, 60, 110},  // CrossHeart
        {170, 110, 255}, // Sparkle
        {130, 140, 170}, // Chain
        {255, 80, 140},  // TwoHearts
        {255, 140, 50},  // Friends
        {200, 150, 40},  // Scale
        {150, 40, 50},   // Claw
        {80, 100, 170},  // Sword
        {40, 140, 230},  // Note
        {40, 70, 170},   // Badge
        {255, 110, 0},   // Charge
        {240, 180, 20},  // Crown
        {40, 190, 230},  // Diamond
    }};
    return kColours[static_cast<std::size_t>(emblem)];
}

// Samples a quadratic Bézier curve at steps + 1 points, from a (t = 0) to b (t = 1); the control
// point pulls the curve toward it without being reached. For a = (96, 170), control (101, 176) and
// b = (106, 170), the middle sample is (101, 173).
Points quadCurve(std::pair<float, float> a, std::pair<float, float> control, std::pair<float, float> b,
                 int steps) {
    Points out;
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / steps, u = 1 - t;
        out.emplace_back(u * u * a.first + 2 * u * t * control.first + t * t * b.first,
                         u * u * a.second + 2 * u * t * control.second + t * t * b.second);
    }
    return out;
}

// Copies from onto the end of to, in order. Arcs are joined into one outline this way, so the
// order of the appends sets the outline's path.
void appendPoints(Points& to, const Points& from) {
    to.insert(to.end(), from.begin(), from.end());
}

// Builds the unit frame from the centre and radius, then hands it to one draw routine per
// enumerator. An enumerator without a case here falls out of the switch and draws nothing.
void drawEmblem(Canvas& canvas, Emblem emblem, float cx, float cy, float radius, Rgb main, Rgb dark) {
    const UnitFrame f{cx, cy, radius};
    switch (emblem) {
    case Emblem::Sun:
        return drawSun(canvas, f, main, dark);
    case Emblem::Memo:
        return drawMemo(canvas, f, main, dark);
    case Emblem::LoneMoon:
        return drawLoneMoon(canvas, f, main, dark);
    case Emblem::Clash:
        return drawClash(canvas, f, main, dark);
    case Emblem::Pentagram:
        return drawPentagram(canvas, f, main, dark);
    case Emblem::Chip:
        return drawChip(canvas, f, main, dark);
    case Emblem::Dumbbell:
        return drawDumbbell(canvas, f, main, dark);
    case Emblem::PsychicEye:
        return drawPsychicEye(canvas, f, main, dark);
    case Emblem::Coin:
        return drawCoin(canvas, f, main, dark);
    case Emblem::CrossArrows:
        return drawCrossArrows(canvas, f, main, dark);
    case Emblem::Satellite:
        return drawSatellite(canvas, f, main, dark);
    case Emblem::Gear:
        return drawGear(canvas, f, main, dark);
    case Emblem::Onigiri:
        return drawOnigiri(canvas, f, main, dark);
    case Emblem::Strawberry:
        return drawStrawberry(canvas, f, main, dark);
    case Emblem::Flame:
        return drawFlame(canvas, f, main, dark);
    case Emblem::CrossHeart:
        return drawCrossHeart(canvas, f, main, dark);
    case Emblem::Sparkle:
        return drawSparkle(canvas, f, main, dark);
    case Emblem::Chain:
        return drawChain(canvas, f, main, dark);
    case Emblem::TwoHearts:
        return drawTwoHearts(canvas, f, main, dark);
    case Emblem::Friends:
        return drawFriends(canvas, f, main, dark);
    case Emblem::Scale:
        return drawScale(canvas, f, main, dark);
    case Emblem::Claw:
        return drawClaw(canvas, f, main, dark);
    case Emblem::Sword:
        return drawSword(canvas, f, main, dark);
    case Emblem::Note:
        return drawNote(canvas, f, main, dark);
    case Emblem::Badge:
        return drawBadge(canvas, f, main, dark);
    case Emblem::Charge:
        return drawCharge(canvas, f, main, dark);
    case Emblem::Crown:
        return drawCrown(canvas, f, main, dark);
    case Emblem::Diamond:
        return drawDiamond(canvas, f, main, dark);
    }
}

} // namespace assetgen
