#pragma once
// Where each text of the game stands and how much room it has: the box of a text, found by its
// context. The game's layout gives every text its box; a translation is wrapped into the box's lines
// and must not be wider than it (the fit test measures every translation with the real font).
#include <string_view>

namespace lcq {

struct TextBox {
    int width = 0;    // pixels from the text's x to the right edge of the room it has
    int lines = 1;    // lines the layout gives it
    int centreX = -1; // a translation is centred on this x (by its measured width); -1: it starts at
                      // the text's own x, as the Japanese does
};

// The box of a context: the entry of the longest matching prefix of the table.
TextBox textBox(std::string_view context);

} // namespace lcq
