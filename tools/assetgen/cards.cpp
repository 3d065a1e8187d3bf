// Character and item cards, portraits, field pictures, card backs and slots: the shared pieces of a
// printed card (frame, plates, stamps) and the order the card pictures are written in.
#include "cards_internal.h"
#include "generators.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>

namespace assetgen {

namespace {

// A colour of the rainbow for the foil, h in turns (0..1).
Rgb rainbow(float h) {
    // Keeps only the fractional part, so any number of turns works: 1.25 and -0.75 both become
    // 0.25.
    h = h - std::floor(h);
    // Each channel is a clamped triangle over h*6. At h 0.25 (h*6 = 1.5) red is |1.5-3|-1 = 0.5,
    // green is 2-0.5 = 1.5, clamped to 1, and blue is 2-2.5, clamped to 0, giving (127, 255, 0).
    const float r = std::clamp(std::fabs(h * 6 - 3) - 1, 0.0f, 1.0f);
    const float g = std::clamp(2 - std::fabs(h * 6 - 2), 0.0f, 1.0f);
    const float b = std::clamp(2 - std::fabs(h * 6 - 4), 0.0f, 1.0f);
    return {static_cast<std::uint8_t>(r * 255), static_cast<std::uint8_t>(g * 255),
            static_cast<std::uint8_t>(b * 255)};
}

} // namespace

Palette seriesPalette(int series) {
    static constexpr std::array<Palette, 3> kPalettes{{
        {{255, 160, 172}, {228, 70, 96}, {130, 26, 48}},  // ＲＳ
        {{140, 228, 180}, {36, 168, 110}, {16, 90, 58}},  // ＧＶ
        {{160, 186, 255}, {70, 108, 230}, {28, 46, 136}}, // ＲＳ２
    }};
    // Series outside 1..3 are clamped, so 0 takes the ＲＳ palette and 5 the ＲＳ２ one, and the index
    // never leaves the array.
    return kPalettes[static_cast<std::size_t>(std::clamp(series, 1, 3) - 1)];
}

Palette itemPalette() {
    return {{255, 226, 140}, {240, 168, 40}, {132, 78, 10}};
}

void drawCardFrame(Canvas& c, int x, int y, const Palette& p, bool foil) {
    // Once the inner canvas is pasted 2 pixels in, this dark rounded rectangle is left showing as
    // a 2-pixel border.
    c.fillRoundRect(x, y, kCardW, kCardH, kCardRadius, p.dark);
    Canvas inner(kCardW - 4, kCardH - 4);
    inner.fillRoundRect(0, 0, inner.width(), inner.height(), kCardRadius - 2, kWhite);
    for (int yy = 0; yy < inner.height(); ++yy)
        for (int xx = 0; xx < inner.width(); ++xx) {
            // Pixels the rounded fill left in the key colour, the corners, are skipped so they
            // stay key-coloured and the dark border shows through after the paste.
            if (isKey(inner.get(xx, yy))) continue;
            const float t = static_cast<float>(yy) / inner.height();
            // The top half blends light into base. The bottom half blends base into base darkened
            // 35% toward dark, so at t 0.75 it sits halfway between those two.
            Rgb col = t < 0.5f ? mix(p.light, p.base, t * 2)
                               : mix(p.base, mix(p.base, p.dark, 0.35f), (t - 0.5f) * 2);
            // The hue advances along diagonals by (xx+yy)/140 turns, so the rainbow repeats every
            // 140 pixels of xx+yy and is mixed in at 42%.
            if (foil) col = mix(col, rainbow((xx + yy) / 140.0f), 0.42f);
            inner.set(xx, yy, col);
        }
    c.paste(inner, x + 2, y + 2);
    // A 1-pixel inner rule 4 pixels inside the edge, in the light colour halfway to white.
    c.frameRoundRect(x + 4, y + 4, kCardW - 8, kCardH - 8, kCardRadius - 3, 1, mix(p.light, kWhite, 0.5f));
    if (foil) {
        // Glint positions are fixed offsets within the 120x170 card, placed near its left and
        // right edges.
        for (auto [gx, gy, gr] : {std::tuple{8.0f, 150.0f, 4.0f},
                                  {113.0f, 30.0f, 5.0f},
                                  {112.0f, 160.0f, 3.5f},
                                  {6.0f, 60.0f, 3.0f},
                                  {114.0f, 96.0f, 3.0f}})
            drawGlint(c, x + gx, y + gy, gr, kWhite);
    }
}

void drawPlate(Canvas& c, int x, int y, int w, int h, Rgb fill, Rgb border) {
    // The radius is at most 5 and at most half the height: an 11-pixel plate gets 5, an 8-pixel
    // plate 4.
    const int r = std::min(5, h / 2);
    c.fillRoundRect(x, y, w, h, r, border);
    // The fill is inset by 1 pixel so the border remains as a 1-pixel ring. Its radius drops by
    // one but never below 0.
    c.fillRoundRect(x + 1, y + 1, w - 2, h - 2, std::max(0, r - 1), fill);
    // A pale highlight two pixels down, spanning only between the corner arcs.
    c.fillRect(x + r, y + 2, w - 2 * r, 1, mix(fill, kWhite, 0.5f));
}

int fittingSize(std::string_view text, int width, int maxSize, int minSize) {
    int size = maxSize;
    // Steps down one size at a time. minSize is returned even if the text is still too wide, and a
    // maxSize already at or below minSize is returned unchanged.
    while (size > minSize && Canvas::textWidth(text, size) > width)
        --size;
    return size;
}

void textInBox(Canvas& c, int x, int y, int w, int h, std::string_view text, int maxSize, Rgb colour,
               int edge, Rgb edgeColour) {
    // The outline edge widens glyphs on both sides, so twice edge is taken off the width along
    // with the margin. 6 is the smallest size used.
    const int size = fittingSize(text, w - 2 * edge - 4, maxSize, 6); // 2 pixels clear of each side
    // IPA Gothic's line box is about 1.1 em high with the ink a little above its middle.
    const int ty = y + (h - size) / 2 - size / 10;
    c.textCentred(x + w / 2, ty, text, size, colour, edge, edgeColour);
}

void drawGlint(Canvas& c, float x, float y, float r, Rgb colour) {
    // An eight-point star: tips at distance r on the axes, inner corners at r*0.25 on the
    // diagonals.
    c.fillPolygon({{x, y - r},
                   {x + r * 0.25f, y - r * 0.25f},
                   {x + r, y},
                   {x + r * 0.25f, y + r * 0.25f},
                   {x, y + r},
                   {x - r * 0.25f, y + r * 0.25f},
                   {x - r, y},
                   {x - r * 0.25f, y - r * 0.25f}},
                  colour);
}

void drawStamp(Canvas& c, int cx, int cy, std::string_view word, int size, float degrees) {
    const Rgb red{214, 30, 40};
    // The stamp canvas is the word's width plus 18 and its size plus 16, leaving room for the
    // outer 3-pixel frame and the inner 1-pixel frame set 5 in.
    const int w = Canvas::textWidth(word, size) + 18, h = size + 16;
    Canvas stamp(w, h);
    stamp.frameRoundRect(0, 0, w, h, 6, 3, red);
    stamp.frameRoundRect(5, 5, w - 10, h - 10, 3, 1, red);
    stamp.textCentred(w / 2, (h - size) / 2 - size / 10, word, size, red, 1, red);
    // The stamp is turned into a canvas as large as the picture so it can be placed at (cx, cy) in
    // picture coordinates. The whole layer is then blended over the picture at 0.9.
    Canvas turned(c.width(), c.height());
    turned.pasteRotated(stamp, static_cast<float>(cx), static_cast<float>(cy), degrees);
    c.pasteBlended(turned, 0, 0, 0.9f);
}

void generateCards(Output& out) {
    generateCharacterCards(out);
    generateItemCards(out);
    generateBlankCards(out);
    generatePortraitSheet(out);
}

} // namespace assetgen
