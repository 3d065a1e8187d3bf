#pragma once
// Card pictures by number, and the ten cards of a deck laid out for a preview.
#include "save/profile.h"

#include <array>

namespace lcq {

class Platform;
struct Game;
struct Sprite;

using PicturePath = std::array<char, 24>;

// The small picture "DATA\CC%02d" of a character card; "DATA\CC00", the empty face, for no card.
PicturePath characterPicture(int number);
// The face "DATA\IC%02d" of an item card; the empty face for no card.
PicturePath itemPicture(int number);

// The deck's ten cards in two rows of five (x 54 + 135 k, y 55 and 235): the seven characters into
// slots[0..6] and the three items into slots[7..9] of a sprite table, 120 x 170, shown with `state`.
// False when a picture failed to load (the game then ends after the frame).
bool showDeckPreview(Game& g, Platform& p, Sprite* slots, const DeckCards& deck, int state);

} // namespace lcq
