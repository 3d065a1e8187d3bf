#pragma once
// What a deck must hold before it can be taken into a battle.
#include "save/profile.h"

namespace lcq {

// True when the deck holds seven different character cards of the catalogue and three different item
// cards. A deck file damaged on disk can read back with empty places or a card twice; such a deck is
// still listed so that the player can rebuild it, but it cannot start a battle.
bool isPlayableDeck(const DeckCards& deck);

} // namespace lcq
