#pragma once
// Shared drawing pieces of the screen backgrounds, interface sheets and pages: the shop's palette, gradient
// panels with thick rounded frames, buttons, stars, sparkles, capsules, little cards and the faces of the
// shop's people. Everything is deterministic.
#include "canvas.h"

#include <string_view>

namespace assetgen::art {

// The card shop's palette.
inline constexpr Rgb kNavy{28, 40, 86};
inline constexpr Rgb kDeepBlue{36, 66, 140};
inline constexpr Rgb kSky{110, 186, 240};
inline constexpr Rgb kIce{214, 238, 255};
inline constexpr Rgb kCream{255, 249, 232};
inline constexpr Rgb kPaper{250, 243, 224};
inline constexpr Rgb kPink{255, 118, 168};
inline constexpr Rgb kRose{226, 64, 112};
inline constexpr Rgb kGold{255, 204, 64};
inline constexpr Rgb kAmber{238, 150, 30};
inline constexpr Rgb kMint{96, 212, 182};
inline constexpr Rgb kGreen{58, 170, 96};
inline constexpr Rgb kLilac{178, 150, 236};
inline constexpr Rgb kWoodLight{226, 176, 116};
inline constexpr Rgb kWoodDark{160, 104, 56};
inline constexpr Rgb kInk{40, 34, 52};
inline constexpr Rgb kRed{220, 40, 48};

// The colour of a card series (1 ＲＳ, 2 ＧＶ, 3 ＲＳ２) as the card frames print it.
Rgb seriesColour(int series);

Rgb lighten(Rgb c, float t); // towards white
Rgb darken(Rgb c, float t);  // towards black

// A rounded rectangle filled with a vertical gradient, anti-aliased on its edge.
void roundGradient(Canvas& c, int x, int y, int w, int h, int r, Rgb top, Rgb bottom);
// Blends a colour over a rounded rectangle (a translucent plate drawn into the picture).
void tintRound(Canvas& c, int x, int y, int w, int h, int r, Rgb colour, float alpha);
// A soft shadow under a rounded shape: a darkened, blurred-looking rim offset by (dx, dy).
void softShadow(Canvas& c, int x, int y, int w, int h, int r, int dx, int dy, float alpha);

struct PanelStyle {
    Rgb rim;       // the thick outer frame
    Rgb highlight; // a thin light line just inside the frame
    Rgb top, bottom;
    int rimWidth = 4;
    int radius = 14;
};
// A panel with a thick rounded frame, a light inner line and a gradient body.
void panel(Canvas& c, int x, int y, int w, int h, const PanelStyle& style);
PanelStyle navyPanel();  // dark body for white texts drawn by the game
PanelStyle creamPanel(); // light body for dark texts

// A glossy pill button with a centred label (white with a dark edge).
void button(Canvas& c, int x, int y, int w, int h, Rgb base, std::string_view label, int size);

// Stars and lights.
void star(Canvas& c, float cx, float cy, float outer, float inner, int points, Rgb colour,
          float rotationDeg = -90);
void sparkle(Canvas& c, float cx, float cy, float size, Rgb colour);
void glow(Canvas& c, float cx, float cy, float radius, Rgb colour, float alpha);
void rays(Canvas& c, float cx, float cy, float length, int count, float width, Rgb colour, float alpha,
          float rotationDeg = 0);
void heart(Canvas& c, float cx, float cy, float size, Rgb colour);

// Text whose body runs from `top` to `bottom` colour, over an outline of `edge` pixels.
void gradientText(Canvas& c, int x, int y, std::string_view utf8, int size, Rgb top, Rgb bottom, int edge,
                  Rgb edgeColour);
void gradientTextCentred(Canvas& c, int cx, int y, std::string_view utf8, int size, Rgb top, Rgb bottom,
                         int edge, Rgb edgeColour);

// Surfaces.
void grain(Canvas& c, int x, int y, int w, int h, std::uint32_t seed, int amplitude);
void woodPlanks(Canvas& c, int x, int y, int w, int h, int plankHeight, Rgb light, Rgb dark,
                std::uint32_t seed);
void diagonalStripes(Canvas& c, int x, int y, int w, int h, int spacing, int width, Rgb colour, float alpha);
void dots(Canvas& c, int x, int y, int w, int h, int spacing, float radius, Rgb colour, float alpha);

// The shop's back wall (stripes, wainscot, moulding) from the top down to `bottom`, and its floor boards in
// perspective from `top` to the bottom of the picture.
void shopWall(Canvas& c, int bottom);
void shopFloor(Canvas& c, int top);

// Things of the shop. A capsule of the capsule machine: coloured top half, clear bottom half, seen from the
// front.
void capsule(Canvas& c, float cx, float cy, float r, Rgb colour);
// A small face-up trading card with a coloured frame and a simple emblem (no character on it).
void miniCard(Canvas& c, int x, int y, int w, int h, Rgb frame, int emblem);
// A small card seen from the back.
void miniCardBack(Canvas& c, int x, int y, int w, int h);
// A small face-up card or card back on its own keyed canvas, ready to be tilted.
Canvas looseCard(int w, int h, Rgb frame, int emblem);
Canvas looseCardBack(int w, int h);
// An enlarged copy with bilinear smoothing (pasteScaled enlarges by repeating pixels); magenta stays
// transparent and never bleeds into the edges.
Canvas smoothEnlarged(const Canvas& src, int w, int h);
// A golden cup with handles on a stepped base; topY is the rim, scale 1 gives a cup 60 px wide.
void trophy(Canvas& c, float cx, float topY, float scale);
// Draws a canvas rotated about its centre at (cx, cy): used for tilted cards.
void pasteTilted(Canvas& c, const Canvas& src, float cx, float cy, float degrees);

// The shop's people as the cards draw them: the shop manager ピコル (card 6) and the visitor 早瀬 ちなつ
// (card 2, whose field picture stands in the shop).
inline constexpr int kShopManager = 6;
inline constexpr int kVisitor = 2;
// A rectangle (x, y, w, h) of a character's master portrait, scaled to outW x outH, magenta around.
Canvas portraitPart(int number, int x, int y, int w, int h, int outW, int outH);
// The character's whole master portrait scaled to outW x outH.
Canvas portraitWhole(int number, int outW, int outH);

} // namespace assetgen::art
