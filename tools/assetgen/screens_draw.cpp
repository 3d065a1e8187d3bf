// Shared drawing pieces of the screens, sheets and pages.
#include "screens_draw.h"

#include "cards_internal.h"
#include "portraits.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace assetgen::art {

namespace {

using Points = std::vector<std::pair<float, float>>;

// Blends `colour` over `dst` wherever the black-and-white `mask` (placed at ox, oy) is lit.
void blendMask(Canvas& dst, const Canvas& mask, int ox, int oy, Rgb colour, float alpha) {
    // Only the red channel is read as coverage, since the mask is black and white: 255 blends at
    // full alpha, 128 at about half, and unlit pixels are skipped.
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x) {
            const Rgb m = mask.get(x, y);
            if (m.r == 0) continue;
            dst.blend(ox + x, oy + y, colour, alpha * static_cast<float>(m.r) / 255.0f);
        }
}

} // namespace

Rgb seriesColour(int series) {
    return seriesPalette(series).base;
}

Rgb lighten(Rgb c, float t) {
    return mix(c, kWhite, t);
}
Rgb darken(Rgb c, float t) {
    return mix(c, kBlack, t);
}

// Blends each pixel by roundRectCoverage at its centre so the corners are smoothed; rows and
// columns outside the canvas are skipped.
void roundGradient(Canvas& c, int x, int y, int w, int h, int r, Rgb top, Rgb bottom) {
    for (int yy = std::max(0, y); yy < std::min(c.height(), y + h); ++yy) {
        // The gradient spans rows y to y + h - 1 even when clipped, so the last row is exactly
        // bottom; for h 5 the rows get 0, 0.25, 0.5, 0.75 and 1, and a one-row box uses top so
        // there is no division by zero.
        const Rgb row =
            mix(top, bottom, h > 1 ? static_cast<float>(yy - y) / static_cast<float>(h - 1) : 0.0f);
        for (int xx = std::max(0, x); xx < std::min(c.width(), x + w); ++xx)
            c.blend(xx, yy, row,
                    roundRectCoverage(xx + 0.5f, yy + 0.5f, static_cast<float>(x), static_cast<float>(y),
                                      static_cast<float>(w), static_cast<float>(h), static_cast<float>(r)));
    }
}

// Like roundGradient but with one colour scaled by alpha; key pixels are left as they are, so
// tints only land on painted areas.
void tintRound(Canvas& c, int x, int y, int w, int h, int r, Rgb colour, float alpha) {
    for (int yy = std::max(0, y); yy < std::min(c.height(), y + h); ++yy)
        for (int xx = std::max(0, x); xx < std::min(c.width(), x + w); ++xx) {
            if (isKey(c.get(xx, yy))) continue;
            c.blend(xx, yy, colour,
                    alpha * roundRectCoverage(xx + 0.5f, yy + 0.5f, static_cast<float>(x),
                                              static_cast<float>(y), static_cast<float>(w),
                                              static_cast<float>(h), static_cast<float>(r)));
        }
}

// Four tints, from 3 pixels larger on each side down to the exact box, each at a quarter of alpha
// and offset by dx, dy; the overlaps add up, so the inside gets four passes and the outermost ring
// one, which fades the edge.
void softShadow(Canvas& c, int x, int y, int w, int h, int r, int dx, int dy, float alpha) {
    for (int i = 3; i >= 0; --i)
        tintRound(c, x + dx - i, y + dy - i, w + 2 * i, h + 2 * i, r + i, kBlack, alpha / 4);
}

// The rim gradient fills the whole box and the face is painted over it, inset by rimWidth, with
// its radius cut by the same amount but kept at least 2; radius 12 and rim 4 give a face radius of
// 8. A 2-pixel highlight then traces the face edge.
void panel(Canvas& c, int x, int y, int w, int h, const PanelStyle& s) {
    const int rw = s.rimWidth;
    roundGradient(c, x, y, w, h, s.radius, lighten(s.rim, 0.25f), s.rim);
    roundGradient(c, x + rw, y + rw, w - 2 * rw, h - 2 * rw, std::max(2, s.radius - rw), s.top, s.bottom);
    c.frameRoundRect(x + rw, y + rw, w - 2 * rw, h - 2 * rw, std::max(2, s.radius - rw), 2, s.highlight);
}

PanelStyle navyPanel() {
    return {
        .rim = {246, 214, 120}, .highlight = {120, 150, 220}, .top = {44, 62, 124}, .bottom = {22, 32, 74}};
}

PanelStyle creamPanel() {
    return {.rim = {214, 120, 150}, .highlight = kWhite, .top = {255, 252, 242}, .bottom = {250, 238, 214}};
}

// A pill of radius h / 2: a dark outer gradient, an inner face inset 3 pixels, a white gloss over
// the upper part, a light 1-pixel frame and an edged label.
void button(Canvas& c, int x, int y, int w, int h, Rgb base, std::string_view label, int size) {
    const int r = h / 2;
    roundGradient(c, x, y, w, h, r, darken(base, 0.25f), darken(base, 0.45f));
    roundGradient(c, x + 3, y + 3, w - 6, h - 6, r - 3, lighten(base, 0.35f), base);
    tintRound(c, x + 8, y + 5, w - 16, (h - 10) / 2, (h - 10) / 4, kWhite, 0.28f);
    c.frameRoundRect(x + 3, y + 3, w - 6, h - 6, r - 3, 1, lighten(base, 0.6f));
    // Centres a glyph box of height size, then lifts it by a tenth of size; h 40 and size 20 put
    // the text top at y + 8.
    const int ty = y + (h - size) / 2 - size / 10;
    c.textCentred(x + w / 2, ty, label, size, kWhite, 2, darken(base, 0.6f));
}

// Builds 2 * points vertices spaced 180 / points degrees apart, alternating outer and inner radius
// and starting with an outer tip at rotationDeg; since y points down, -90 puts that tip straight
// up. Five points gives a vertex every 36 degrees.
void star(Canvas& c, float cx, float cy, float outer, float inner, int points, Rgb colour,
          float rotationDeg) {
    Points pts;
    for (int i = 0; i < points * 2; ++i) {
        const float a =
            (rotationDeg + 180.0f * static_cast<float>(i) / static_cast<float>(points)) * kPi / 180.0f;
        const float rr = i % 2 == 0 ? outer : inner;
        pts.emplace_back(cx + rr * std::cos(a), cy + rr * std::sin(a));
    }
    c.fillPolygon(pts, colour);
}

void sparkle(Canvas& c, float cx, float cy, float size, Rgb colour) {
    star(c, cx, cy, size, size * 0.22f, 4, colour, -90);
    c.fillCircle(cx, cy, size * 0.18f, kWhite);
}

// The falloff is alpha * (1 - d)^2, with d the distance divided by radius, so the centre gets
// alpha and the halfway point a quarter of it; d of 1 or more is skipped, which turns the square
// scan into a disc, and key pixels are left alone.
void glow(Canvas& c, float cx, float cy, float radius, Rgb colour, float alpha) {
    for (int y = static_cast<int>(cy - radius); y <= static_cast<int>(cy + radius); ++y)
        for (int x = static_cast<int>(cx - radius); x <= static_cast<int>(cx + radius); ++x) {
            const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy) / radius;
            if (d >= 1 || isKey(c.get(x, y))) continue;
            c.blend(x, y, colour, alpha * (1 - d) * (1 - d));
        }
}

void rays(Canvas& c, float cx, float cy, float length, int count, float width, Rgb colour, float alpha,
          float rotationDeg) {
    // All wedges go into one mask before a single blend, so wedges that overlap near the centre do
    // not stack their alpha.
    Canvas mask(c.width(), c.height(), kBlack);
    for (int i = 0; i < count; ++i) {
        const float a =
            (rotationDeg + 360.0f * static_cast<float>(i) / static_cast<float>(count)) * kPi / 180.0f;
        // width is the wedge angle in degrees and this is half of it in radians, so count 12 and
        // width 10 give 10-degree wedges every 30 degrees.
        const float half = width * kPi / 360.0f;
        mask.fillPolygon({{cx, cy},
                          {cx + length * std::cos(a - half), cy + length * std::sin(a - half)},
                          {cx + length * std::cos(a + half), cy + length * std::sin(a + half)}},
                         kWhite);
    }
    blendMask(c, mask, 0, 0, colour, alpha);
}

// Two lobes of radius 0.3 * size sit beside and slightly above the centre, with a triangle from
// their outer sides down to a point 0.55 * size below cy.
void heart(Canvas& c, float cx, float cy, float size, Rgb colour) {
    const float r = size * 0.3f;
    c.fillCircle(cx - r * 0.95f, cy - r * 0.4f, r, colour);
    c.fillCircle(cx + r * 0.95f, cy - r * 0.4f, r, colour);
    c.fillPolygon({{cx - r * 1.9f, cy - r * 0.15f}, {cx + r * 1.9f, cy - r * 0.15f}, {cx, cy + size * 0.55f}},
                  colour);
}

void gradientText(Canvas& c, int x, int y, std::string_view utf8, int size, Rgb top, Rgb bottom, int edge,
                  Rgb edgeColour) {
    // The edge is drawn first so the gradient fill lands on top of it.
    if (edge > 0) c.text(x, y, utf8, size, edgeColour, edge, edgeColour);
    const int pad = 4;
    // The glyphs are drawn white on black into a padded scratch mask twice size tall; the mask is
    // then placed at x - pad, y - pad so the glyphs line up with the edge text.
    Canvas mask(Canvas::textWidth(utf8, size) + 2 * pad, size * 2 + 2 * pad, kBlack);
    mask.text(pad, pad, utf8, size, kWhite);
    const float glyphHeight = static_cast<float>(size) * 1.15f;
    for (int my = 0; my < mask.height(); ++my) {
        // Each row is coloured by its distance from the glyph top divided by 1.15 * size, so the
        // colour reaches bottom near the foot of the glyphs.
        const Rgb row = mix(top, bottom, static_cast<float>(my - pad) / glyphHeight);
        for (int mx = 0; mx < mask.width(); ++mx) {
            const Rgb m = mask.get(mx, my);
            if (m.r > 0) c.blend(x - pad + mx, y - pad + my, row, static_cast<float>(m.r) / 255.0f);
        }
    }
}

void gradientTextCentred(Canvas& c, int cx, int y, std::string_view utf8, int size, Rgb top, Rgb bottom,
                         int edge, Rgb edgeColour) {
    gradientText(c, cx - Canvas::textWidth(utf8, size) / 2, y, utf8, size, top, bottom, edge, edgeColour);
}

void grain(Canvas& c, int x, int y, int w, int h, std::uint32_t seed, int amplitude) {
    Rng rng(seed);
    for (int yy = std::max(0, y); yy < std::min(c.height(), y + h); ++yy)
        for (int xx = std::max(0, x); xx < std::min(c.width(), x + w); ++xx) {
            const Rgb p = c.get(xx, yy);
            // The random value is drawn before the key test so every pixel uses up one value,
            // which keeps the pattern for a given seed independent of which pixels are key.
            const int d = rng.range(-amplitude, amplitude);
            if (isKey(p)) continue;
            auto ch = [d](std::uint8_t v) { return static_cast<std::uint8_t>(std::clamp(v + d, 0, 254)); };
            c.set(xx, yy, {ch(p.r), ch(p.g), ch(p.b)});
        }
}

// Stacks planks of plankHeight from y, with the last one cut to what remains. Each plank gets a
// random tone 15 to 45 percent towards dark, w / 40 grain streaks (19 for w 768), one joint, a
// light top line and a dark 2-pixel bottom edge; the same seed gives the same planks.
void woodPlanks(Canvas& c, int x, int y, int w, int h, int plankHeight, Rgb light, Rgb dark,
                std::uint32_t seed) {
    Rng rng(seed);
    for (int py = y, row = 0; py < y + h; py += plankHeight, ++row) {
        const int ph = std::min(plankHeight, y + h - py);
        const Rgb tone = mix(light, dark, 0.15f + 0.3f * rng.uniform());
        c.gradientV(x, py, w, ph, lighten(tone, 0.08f), tone);
        for (int streak = 0; streak < w / 40; ++streak) {
            const int sx = x + rng.range(0, w);
            // Keeps streaks at least 2 pixels below the plank top; the max keeps the range valid
            // for planks under 5 pixels tall.
            const int sy = py + rng.range(2, std::max(2, ph - 3));
            const int len = rng.range(20, 90);
            c.line(static_cast<float>(sx), static_cast<float>(sy), static_cast<float>(sx + len),
                   static_cast<float>(sy) + rng.uniform() * 2 - 1, 1.0f, mix(tone, dark, 0.45f));
        }
        // Odd rows push the joint w / 3 further right, so the joints of neighbouring planks do not
        // line up.
        const int joint = x + rng.range(w / 5, w * 4 / 5) + (row % 2) * w / 3;
        c.fillRect(joint % (x + w), py, 2, ph, darken(dark, 0.2f));
        c.fillRect(x, py, w, 1, lighten(tone, 0.3f));
        c.fillRect(x, py + ph - 2, w, 2, darken(dark, 0.25f));
    }
}

// Tints pixels where x + y falls in the first width values of each spacing, which gives 45-degree
// stripes from lower left to upper right; spacing 16 and width 4 tint 4 diagonals in every 16.
void diagonalStripes(Canvas& c, int x, int y, int w, int h, int spacing, int width, Rgb colour, float alpha) {
    for (int yy = std::max(0, y); yy < std::min(c.height(), y + h); ++yy)
        for (int xx = std::max(0, x); xx < std::min(c.width(), x + w); ++xx)
            if (((xx + yy) % spacing + spacing) % spacing < width && !isKey(c.get(xx, yy)))
                c.blend(xx, yy, colour, alpha);
}

// Dot centres lie on a grid of spacing, with every odd row shifted half a step. Coverage radius +
// 0.5 - d gives each dot a one-pixel soft rim, so a pixel centre exactly radius away gets half
// coverage.
void dots(Canvas& c, int x, int y, int w, int h, int spacing, float radius, Rgb colour, float alpha) {
    for (int row = 0, cy = y + spacing / 2; cy < y + h; cy += spacing, ++row)
        for (int cx = x + spacing / 2 + (row % 2) * spacing / 2; cx < x + w; cx += spacing)
            for (int yy = static_cast<int>(cy - radius - 1); yy <= static_cast<int>(cy + radius + 1); ++yy)
                for (int xx = static_cast<int>(cx - radius - 1); xx <= static_cast<int>(cx + radius + 1);
                     ++xx) {
                    const float d = std::hypot(xx + 0.5f - cx, yy + 0.5f - cy);
                    const float cov = std::clamp(radius + 0.5f - d, 0.0f, 1.0f);
                    if (cov > 0 && !isKey(c.get(xx, yy))) c.blend(xx, yy, colour, alpha * cov);
                }
}

// The wall: pale stripes over cream, a wood wainscot along the bottom and a moulding at the top.
void shopWall(Canvas& c, int bottom) {
    c.gradientV(0, 0, 768, bottom, {255, 244, 236}, {252, 230, 222});
    for (int x = 0; x < 768; x += 32)
        c.gradientV(x, 0, 14, bottom, {255, 234, 232}, {250, 220, 216});
    c.gradientV(0, 0, 768, 12, kWoodLight, kWoodDark);
    // bottom is the first row below the wall; the wainscot fills the 62 rows above it, with panels
    // 52 wide every 64 pixels and a 4-pixel dark base line.
    const int wainscot = bottom - 62;
    c.gradientV(0, wainscot, 768, 62, {236, 190, 140}, {206, 150, 100});
    c.fillRect(0, wainscot, 768, 4, {250, 214, 170});
    for (int x = 10; x < 768; x += 64)
        c.frameRect(x, wainscot + 12, 52, 38, 2, {190, 136, 90});
    c.fillRect(0, bottom - 4, 768, 4, {150, 98, 60});
}

// Floor boards running towards the back wall, drawn in perspective from `top` down.
void shopFloor(Canvas& c, int top) {
    for (int y = top; y < 480; ++y) {
        // depth starts at 50 on the top row and grows by one per row, and board coordinates are
        // divided by it, so boards converge on x 384 and widen down the screen: a board is depth *
        // 0.6 pixels wide, 30 on the top row and 138 at depth 230.
        const float depth = static_cast<float>(y - top) + 50.0f;
        for (int x = 0; x < 768; ++x) {
            const float u = (static_cast<float>(x) - 384.0f) / depth * 50.0f / 30.0f;
            const float board = std::floor(u);
            const float frac = u - board;
            const auto b = static_cast<int>(board);
            // Joints fall where along / 7 crosses a whole number; the per-board offset (b * 37) %
            // 11 staggers them between neighbouring boards.
            const float along = 2600.0f / depth + static_cast<float>((b * 37) % 11);
            const float joint = along / 7.0f - std::floor(along / 7.0f);
            Rgb tone = (b & 1) ? Rgb{222, 170, 112} : Rgb{210, 156, 100};
            if (((b * 7) % 5) == 2) tone = Rgb{228, 180, 122};
            // Rows near the wall are darkened by up to 25 percent, and the darkening fades out by
            // depth 230.
            tone = mix(tone, {170, 112, 66}, 0.25f * (1.0f - std::min(1.0f, depth / 230.0f)));
            // The seam threshold scales with 1 / depth, which cancels the board width, so the dark
            // seam stays about 3 pixels wide at every depth.
            if (frac < 0.035f * 50.0f / depth * 3 || joint < 0.02f) tone = mix(tone, {120, 76, 44}, 0.55f);
            c.set(x, y, tone);
        }
    }
    // A shadow band over the first 10 floor rows, where the floor meets the wall.
    c.gradientV(0, top, 768, 10, {150, 100, 64}, {196, 142, 92});
}

// A dark rim and a pale body, with the upper half filled with colour (angles π to 2π lie above the
// centre on screen), a seam across the middle and two highlights.
void capsule(Canvas& c, float cx, float cy, float r, Rgb colour) {
    c.fillCircle(cx, cy, r, darken(colour, 0.45f));
    c.fillCircle(cx, cy, r - 1.5f, {236, 244, 250});
    Points top;
    for (int i = 0; i <= 24; ++i) {
        const float a = kPi + kPi * static_cast<float>(i) / 24.0f;
        top.emplace_back(cx + (r - 1.5f) * std::cos(a), cy + (r - 1.5f) * std::sin(a));
    }
    c.fillPolygon(top, colour);
    c.line(cx - r + 1.5f, cy, cx + r - 1.5f, cy, std::max(1.0f, r * 0.12f), darken(colour, 0.3f));
    c.fillEllipse(cx - r * 0.38f, cy - r * 0.5f, r * 0.26f, r * 0.15f, lighten(colour, 0.7f));
    c.fillEllipse(cx + r * 0.35f, cy + r * 0.5f, r * 0.22f, r * 0.1f, kWhite);
}

void miniCard(Canvas& c, int x, int y, int w, int h, Rgb frame, int emblem) {
    const int r = std::max(2, w / 10);
    roundGradient(c, x, y, w, h, r, lighten(frame, 0.2f), darken(frame, 0.2f));
    const int m = std::max(2, w / 12);
    const int artH = h * 6 / 10;
    c.gradientV(x + m, y + m, w - 2 * m, artH, lighten(frame, 0.75f), lighten(frame, 0.35f));
    const float ex = x + w / 2.0f, ey = y + m + artH / 2.0f, es = std::min(w, artH) * 0.32f;
    // emblem % 5 picks a star, heart, diamond, crescent or sun; 7 gives the diamond, and a
    // negative emblem with a nonzero remainder falls to the sun.
    switch (emblem % 5) {
    case 0:
        star(c, ex, ey, es, es * 0.45f, 5, kGold);
        break;
    case 1:
        heart(c, ex, ey, es * 1.6f, kPink);
        break;
    case 2:
        c.fillPolygon({{ex, ey - es}, {ex + es * 0.75f, ey}, {ex, ey + es}, {ex - es * 0.75f, ey}}, kSky);
        c.fillPolygon({{ex, ey - es}, {ex + es * 0.75f, ey}, {ex, ey}}, lighten(kSky, 0.5f));
        break;
    case 3:
        c.fillCircle(ex, ey, es, kGold);
        c.fillCircle(ex + es * 0.45f, ey - es * 0.25f, es * 0.85f, lighten(frame, 0.55f));
        break;
    default:
        c.fillCircle(ex, ey, es * 0.6f, {255, 150, 60});
        for (int i = 0; i < 8; ++i) {
            const float a = kPi * static_cast<float>(i) / 4.0f;
            c.line(ex + es * 0.75f * std::cos(a), ey + es * 0.75f * std::sin(a), ex + es * std::cos(a),
                   ey + es * std::sin(a), std::max(1.0f, es * 0.12f), {255, 150, 60});
        }
        break;
    }
    const int barY = y + m + artH + m;
    c.fillRect(x + m, barY, w - 2 * m, std::max(2, (y + h - m) - barY), kCream);
    // Placeholder text lines spaced max(3, h / 12) apart fill the bar below the art; there are at
    // most 3, each a third shorter than the one above.
    const int lines = std::max(1, ((y + h - m) - barY) / std::max(3, h / 12));
    for (int i = 0; i < lines && i < 3; ++i)
        c.fillRect(x + m + 2, barY + 2 + i * std::max(3, h / 12), (w - 2 * m - 4) * (3 - i) / 3,
                   std::max(1, h / 40), {170, 160, 170});
}

void miniCardBack(Canvas& c, int x, int y, int w, int h) {
    const int r = std::max(2, w / 10);
    roundGradient(c, x, y, w, h, r, {250, 220, 120}, {210, 160, 60});
    const int m = std::max(2, w / 14);
    roundGradient(c, x + m, y + m, w - 2 * m, h - 2 * m, std::max(1, r - m), {60, 86, 170}, {26, 36, 92});
    const float cx = x + w / 2.0f, cy = y + h / 2.0f, s = std::min(w, h) * 0.3f;
    c.ring(cx, cy, s, std::max(1.0f, s * 0.12f), kGold);
    star(c, cx, cy, s * 0.8f, s * 0.35f, 4, {255, 236, 160});
}

// Resamples src to w by h with bilinear weights over the nearest 2x2 pixels, aligned on pixel
// centres and clamped at the edges. Key pixels are dropped and the remaining weights renormalised;
// when less than half the weight is left, the output pixel keeps what Canvas(w, h) gave it, so
// keyed areas survive enlargement.
Canvas smoothEnlarged(const Canvas& src, int w, int h) {
    Canvas out(w, h);
    const float sx = static_cast<float>(src.width()) / static_cast<float>(w);
    const float sy = static_cast<float>(src.height()) / static_cast<float>(h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float u = (x + 0.5f) * sx - 0.5f, v = (y + 0.5f) * sy - 0.5f;
            const int x0 = static_cast<int>(std::floor(u)), y0 = static_cast<int>(std::floor(v));
            const float fx = u - x0, fy = v - y0;
            float r = 0, g = 0, b = 0, weight = 0;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    const int px = std::clamp(x0 + dx, 0, src.width() - 1),
                              py = std::clamp(y0 + dy, 0, src.height() - 1);
                    const Rgb p = src.get(px, py);
                    if (isKey(p)) continue;
                    const float wgt = (dx ? fx : 1 - fx) * (dy ? fy : 1 - fy);
                    r += p.r * wgt;
                    g += p.g * wgt;
                    b += p.b * wgt;
                    weight += wgt;
                }
            if (weight < 0.5f) continue;
            out.set(x, y,
                    {static_cast<std::uint8_t>(std::lround(r / weight)),
                     static_cast<std::uint8_t>(std::lround(g / weight)),
                     static_cast<std::uint8_t>(std::lround(b / weight))});
        }
    return out;
}

// Every size is a multiple of s measured from topY. The handle rings go down first so the bowl
// covers their inner halves; the bowl is the lower half of a circle closed along topY, followed by
// the rim, stem, two base plates and the shine.
void trophy(Canvas& c, float cx, float topY, float s) {
    const Rgb gold{255, 200, 60}, deep{214, 140, 20}, shine{255, 244, 190};
    c.ring(cx - 30 * s, topY + 18 * s, 14 * s, 5 * s, deep);
    c.ring(cx + 30 * s, topY + 18 * s, 14 * s, 5 * s, deep);
    Points bowl;
    for (int i = 0; i <= 16; ++i) {
        const float a = kPi * static_cast<float>(i) / 16.0f;
        bowl.emplace_back(cx + 30 * s * std::cos(a), topY + 30 * s * std::sin(a) + 6 * s);
    }
    bowl.emplace_back(cx - 30 * s, topY);
    bowl.emplace_back(cx + 30 * s, topY);
    c.fillPolygon(bowl, gold);
    c.fillEllipse(cx, topY, 30 * s, 6 * s, deep);
    c.fillRect(static_cast<int>(cx - 5 * s), static_cast<int>(topY + 34 * s), static_cast<int>(10 * s),
               static_cast<int>(14 * s), deep);
    roundGradient(c, static_cast<int>(cx - 22 * s), static_cast<int>(topY + 46 * s), static_cast<int>(44 * s),
                  static_cast<int>(10 * s), static_cast<int>(3 * s), gold, deep);
    roundGradient(c, static_cast<int>(cx - 28 * s), static_cast<int>(topY + 56 * s), static_cast<int>(56 * s),
                  static_cast<int>(12 * s), static_cast<int>(3 * s), {150, 90, 60}, {110, 64, 40});
    c.line(cx - 16 * s, topY + 10 * s, cx - 10 * s, topY + 28 * s, 4 * s, shine);
    star(c, cx + 4 * s, topY + 16 * s, 9 * s, 4 * s, 5, shine);
}

// Rotates src about its centre onto c at cx, cy, clockwise on screen for positive degrees. Each
// destination pixel in a square of half the source diagonal plus 2 takes 3x3 samples mapped back
// into src; samples that fall outside src or are keyed are dropped, and the rest are averaged and
// blended at alpha hits / 9, which smooths the edges.
void pasteTilted(Canvas& c, const Canvas& src, float cx, float cy, float degrees) {
    const float rad = degrees * kPi / 180.0f;
    const float cs = std::cos(rad), sn = std::sin(rad);
    const float half = std::hypot(static_cast<float>(src.width()), static_cast<float>(src.height())) / 2 + 2;
    const float scx = src.width() / 2.0f, scy = src.height() / 2.0f;
    constexpr int kSamples = 3;
    for (int y = static_cast<int>(cy - half); y <= static_cast<int>(cy + half); ++y)
        for (int x = static_cast<int>(cx - half); x <= static_cast<int>(cx + half); ++x) {
            int r = 0, g = 0, b = 0, n = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    const float dx = x + (sx + 0.5f) / kSamples - cx, dy = y + (sy + 0.5f) / kSamples - cy;
                    // This is the inverse rotation: at 90 degrees, a destination point below the
                    // centre reads the source point to its right.
                    const float ux = cs * dx + sn * dy + scx, uy = -sn * dx + cs * dy + scy;
                    if (ux < 0 || uy < 0 || ux >= src.width() || uy >= src.height()) continue;
                    const Rgb p = src.get(static_cast<int>(ux), static_cast<int>(uy));
                    if (isKey(p)) continue;
                    r += p.r;
                    g += p.g;
                    b += p.b;
                    ++n;
                }
            if (n == 0) continue;
            c.blend(x, y,
                    {static_cast<std::uint8_t>(r / n), static_cast<std::uint8_t>(g / n),
                     static_cast<std::uint8_t>(b / n)},
                    static_cast<float>(n) / (kSamples * kSamples));
        }
}

// Draws the whole portrait on every call, crops a rectangle given in master pixels and scales it
// to outW by outH.
Canvas portraitPart(int number, int x, int y, int w, int h, int outW, int outH) {
    const Canvas part = drawPortrait(number).cropped(x, y, w, h);
    Canvas out(outW, outH);
    out.pasteScaled(part, 0, 0, outW, outH, true);
    return out;
}

Canvas portraitWhole(int number, int outW, int outH) {
    return portraitPart(number, 0, 0, kPortraitWidth, kPortraitHeight, outW, outH);
}

// A standalone canvas sized to the card, so the corners outside its rounded box keep what
// Canvas(w, h) starts with.
Canvas looseCard(int w, int h, Rgb frame, int emblem) {
    Canvas card(w, h);
    miniCard(card, 0, 0, w, h, frame, emblem);
    return card;
}

Canvas looseCardBack(int w, int h) {
    Canvas card(w, h);
    miniCardBack(card, 0, 0, w, h);
    return card;
}

} // namespace assetgen::art
