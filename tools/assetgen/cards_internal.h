#pragma once
// Pieces shared by the card pictures: series colours, the printed-card frame, plates and stamps.
#include "canvas.h"
#include "card_data.h"

#include <string_view>

namespace assetgen {

inline constexpr int kCardW = 120;
inline constexpr int kCardH = 170;
inline constexpr int kCardRadius = 9;
// The printed texts of a card: its name, its ability or effect, its numbers.
inline constexpr Rgb kCardInk{44, 34, 48};

struct Palette {
    Rgb light, base, dark;
};

// ＲＳ crimson, ＧＶ green, ＲＳ２ blue.
Palette seriesPalette(int series);
// The frame of item cards: amber.
Palette itemPalette();

// The card's outline and thick frame in the palette, with a rainbow foil for rare cards.
void drawCardFrame(Canvas& c, int x, int y, const Palette& p, bool foil);
// A rounded plate with a darker border; the text inside is the caller's.
void drawPlate(Canvas& c, int x, int y, int w, int h, Rgb fill, Rgb border);
// The largest size from maxSize down that fits text into width; never below minSize.
int fittingSize(std::string_view text, int width, int maxSize, int minSize);
// Text centred in a box, shrunk to fit.
void textInBox(Canvas& c, int x, int y, int w, int h, std::string_view text, int maxSize, Rgb colour,
               int edge = 0, Rgb edgeColour = kBlack);
// Little four-pointed glints.
void drawGlint(Canvas& c, float x, float y, float r, Rgb colour);
// A rubber stamp (ring and word) in red, turned by degrees, pressed at (cx, cy) over a picture.
void drawStamp(Canvas& c, int cx, int cy, std::string_view word, int size, float degrees);

void generateCharacterCards(class Output& out);
void generateItemCards(class Output& out);
void generateBlankCards(class Output& out);
void generatePortraitSheet(class Output& out);

} // namespace assetgen
