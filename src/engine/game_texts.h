#pragma once
// The game's texts on the screen in the player's language: choosing the language, drawing a text at
// its place, its lines, and where a centred text starts.
#include "cards/texts.h"
#include "platform/platform.h"

#include <span>
#include <string>
#include <string_view>

namespace lcq {

struct Game;

// The catalogue of a language lives in the game folder's LANG\en.mo, its pictures in DATA\en\.
// Japanese needs none. A language whose catalogue is missing or damaged is named on standard error
// and shows the Japanese texts. Texts change at once; pictures with words change as each screen
// loads them.
void applyLanguage(Game& g, Platform& p, Language language);

// The picture a screen should load for `path` ("DATA\sys01"): the language's own drawing
// ("DATA\en\sys01") where there is one, else the picture itself.
std::string localisedPicture(const Game& g, std::string_view path);

// Where a text starts: at x in Japanese, as it always has; a translation whose box is centred
// stands centred on the box's centre by its measured width.
int textX(Game& g, Platform& p, const Msg& m, std::string_view shown, int x);
// Draws a text at its place in the player's language.
void drawMsg(Game& g, Platform& p, int x, int y, const Msg& m, Color colour, Color edge);
// A text's lines in the player's language (a translation wrapped into its box).
TextLines msgLines(Game& g, Platform& p, const Msg& m);

// The x at which a line stands centred in the 768-pixel window: by its Shift-JIS length in
// Japanese (19 pixels for each two bytes), by its measured width in another language.
int centredX(const Game& g, Platform& p, std::string_view text);
// The x at which lines that start together stand centred: by the first line's Shift-JIS length
// in Japanese, by the widest line's measured width in another language.
int centredBlockX(const Game& g, Platform& p, std::span<const std::string> lines);
// A text's width for laying it out: 19 pixels for each two Shift-JIS bytes in Japanese, measured in
// another language.
int shownWidth(const Game& g, Platform& p, std::string_view text);
// The platform's measure of a text's width, for wrapping translations.
TextMeasure measureOf(Platform& p);

} // namespace lcq
