#pragma once
// The language the pictures are drawn in. Every word a player reads in a picture is written as a
// Msg: the Japanese pass draws the game's own pictures; a translation pass draws the same pictures
// with the words of that language (in IPA P Gothic) and writes only those that carry words, into
// DATA/LANG/, where the game looks first when that language is chosen.
#include "cards/texts.h"

#include <string>

namespace assetgen {

// The texts to draw with; nullptr (or Japanese texts) for the Japanese pass.
void useTexts(const lcq::Texts* texts);
bool drawingTranslation();
// The words to draw, in the language of the pass; notes that the picture being drawn carries words.
std::string words(const lcq::Msg& m);
// Whether words were drawn since the last call (each picture asks once, when it is written).
bool takeWordsDrawn();
// The largest point size up to `size` at which the words are at most `width` pixels wide: a
// translation longer than the Japanese shrinks to the room the picture has.
int fittedSize(const std::string& text, int size, int width);

} // namespace assetgen
