#pragma once
// How a manual or help page is laid out: the header with its title, the text column with its line marks, the
// picture beside it and the footer with the page's controls.
#include "canvas.h"
#include "pages_text.h"

#include <string>
#include <string_view>
#include <vector>

namespace assetgen::pages {

// The text column of a page: where its lines go and the size they were set in.
struct TextFit {
    int size = 0;   // point size chosen for the body (the largest that fits)
    int bottom = 0; // y below the last line
    bool fits = false;
};

inline constexpr int kMinBodySize = 15; // smaller body text is too hard to read on the 768x480 screen

// Breaks a paragraph into lines no wider than maxWidth at the given size (pages_wrap.cpp): closing marks,
// small kana and "ー" never start a line, opening brackets never end one, words in Latin letters or digits
// (ＢＰ, LV2) and short quotations (「はい」) stay whole, and the last line is never a lone word.
std::vector<std::string> wrapText(std::string_view text, int maxWidth, int size);

// The callout numbers ①..⑨ a text uses, in order of first appearance (1 for ①).
std::vector<int> calloutNumbers(std::string_view text);
// How many parts a page's picture numbers: the BattleMark bits, or the parts of the card anatomy.
int numberedParts(const PageText& page);
inline constexpr int kCardAnatomyParts = 6;

// Draws manual page index (0 = h01) or help page index (0 = help01); `fit` receives the text layout.
Canvas drawManualPage(int index, TextFit* fit = nullptr);
Canvas drawHelpPage(int index, TextFit* fit = nullptr);

// The picture beside a page's text, drawn into the box (x, y, w, h).
void drawPageArt(Canvas& c, const PageText& page, int x, int y, int w, int h);

} // namespace assetgen::pages
