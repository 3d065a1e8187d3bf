#pragma once
// The rules every deck the editor builds must keep: seven different characters, three different
// items, and at least one cheap character among the seven. No platform, no files: the screens ask.
#include "save/profile.h"

namespace lcq {

// True for the characters a deck cannot be made of alone: every character of cost 6 or more, and
// also 11 and 28, which cost 5.
bool isCostlyCharacter(int number);

// The cost rule: at least one of the deck's seven characters (positions 0..6) is a real character
// that is not costly.
bool keepsCostRule(const DeckCards& deck);

// A deck the editor may register: seven characters 1..28 and three items 1..8, none twice, keeping
// the cost rule.
bool isRegistrableDeck(const DeckCards& deck);

// Takes `number` out of the `count` positions from `first`; the later positions move up one and the
// last becomes 0. False when the number is not among them.
bool removeChosenCard(DeckCards& deck, int first, int count, int number);

// True when every deck slot other than `slot` is empty: that deck is the last one and must stay.
bool isLastNonEmptyDeck(const DeckLeaders& leaders, int slot);

} // namespace lcq
