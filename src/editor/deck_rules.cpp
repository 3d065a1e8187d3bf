/*
 * Checks and edits the ten positions of an edited deck: positions below kDeckCharacters hold
 * character numbers and the next kDeckItems hold item numbers. isRegistrableDeck combines the
 * catalogue check for each position, the no-repeat check on each part and the cost rule.
 * removeChosenCard keeps a part packed to the front, and isLastNonEmptyDeck stops the deck list
 * from emptying every slot.
 */
#include "editor/deck_rules.h"

#include "cards/catalogue.h"

#include <algorithm>

namespace lcq {

namespace {

// Every character of cost 6 or more, and the two cost-5 cards that may not stand alone either.
constexpr int kCostlyCharacters[] = {7, 10, 11, 17, 22, 26, 27, 28};

// No number repeats among the positions [first, first + count).
bool allDifferent(const DeckCards& deck, const int first, const int count) {
    // Each pair is compared once; two empty positions (0 and 0) also count as a repeat.
    for (int i = first; i < first + count; ++i)
        for (int j = i + 1; j < first + count; ++j)
            if (deck[i] == deck[j]) return false;
    return true;
}

} // namespace

bool isCostlyCharacter(const int number) {
    return std::find(std::begin(kCostlyCharacters), std::end(kCostlyCharacters), number) !=
           std::end(kCostlyCharacters);
}

bool keepsCostRule(const DeckCards& deck) {
    const auto characters = deck.begin() + kDeckCharacters;
    // Only the character positions are searched, so a cheap card among the items does not satisfy
    // the rule.
    return std::any_of(deck.begin(), characters, [](const int number) {
        return isCharacterNumber(number) && !isCostlyCharacter(number);
    });
}

bool isRegistrableDeck(const DeckCards& deck) {
    for (int i = 0; i < kDeckCharacters + kDeckItems; ++i) {
        const bool real = i < kDeckCharacters ? isCharacterNumber(deck[i]) : isItemNumber(deck[i]);
        if (!real) return false;
    }
    return allDifferent(deck, 0, kDeckCharacters) && allDifferent(deck, kDeckCharacters, kDeckItems) &&
           keepsCostRule(deck);
}

bool removeChosenCard(DeckCards& deck, const int first, const int count, const int number) {
    const auto begin = deck.begin() + first, end = begin + count;
    const auto found = std::find(begin, end, number);
    if (found == end) return false;
    // Example: items {3, 5, 8} at first 7, count 3, removing 5 gives {3, 8, 0}.
    std::move(found + 1, end, found);
    *(end - 1) = 0;
    return true;
}

bool isLastNonEmptyDeck(const DeckLeaders& leaders, const int slot) {
    // An all-empty list also gives true, whatever `slot` is.
    for (int k = 0; k < kDeckSlots; ++k)
        if (k != slot && leaders[k] != 0) return false;
    return true;
}

} // namespace lcq
