/*
 * Checks the deck's two halves separately, the seven character places with isCharacterNumber and
 * the three item places with isItemNumber, each free of repeats.
 */
#include "save/playable_deck.h"

#include "cards/catalogue.h"

#include <algorithm>

namespace lcq {

namespace {

// Every card of the range is valid and none appears twice.
template <typename Valid>
bool allDifferentAndValid(const std::int32_t* first, const std::int32_t* last, Valid valid) {
    for (const std::int32_t* c = first; c != last; ++c) {
        if (!valid(*c)) return false;
        // Searching only the cards before c finds a repeat at its second appearance, so each pair
        // is caught exactly once.
        if (std::find(first, c, *c) != c) return false;
    }
    return true;
}

} // namespace

bool isPlayableDeck(const DeckCards& deck) {
    const std::int32_t* characters = deck.data();
    const std::int32_t* items = characters + kDeckCharacters;
    return allDifferentAndValid(characters, items, isCharacterNumber) &&
           allDifferentAndValid(items, items + kDeckItems, isItemNumber);
}

} // namespace lcq
