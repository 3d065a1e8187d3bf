// Which decks can start a battle: complete ones only, however the deck file was damaged.
#include "save/playable_deck.h"

#include <gtest/gtest.h>

#include <string>

namespace lcq {
namespace {

// Checks isPlayableDeck against a table of ten-number decks, seven characters then three items. A
// deck plays only when its characters are distinct and nonzero, and so are its items. The table
// puts the limits at 28 for characters and 8 for items. A repeat, a zero, a negative number, an
// empty deck or a number past the limit refuses the deck. Each row runs as its own test named
// after the row.
struct DeckCase {
    const char* name;
    DeckCards deck;
    bool playable;
};

const DeckCase kDeckCases[] = {
    {"StarterDeck", {6, 2, 12, 14, 19, 21, 23, 1, 3, 6}, true},
    {"HighestNumbers", {22, 23, 24, 25, 26, 27, 28, 6, 7, 8}, true},
    {"CharacterTwice", {6, 2, 12, 14, 19, 21, 6, 1, 3, 6}, false},
    {"ItemTwice", {6, 2, 12, 14, 19, 21, 23, 1, 3, 3}, false},
    {"EmptyCharacterPlace", {6, 2, 12, 14, 19, 0, 23, 1, 3, 6}, false},
    {"EmptyItemPlace", {6, 2, 12, 14, 19, 21, 23, 1, 0, 6}, false},
    {"EmptyDeck", {}, false},
    {"CharacterBeyondCatalogue", {29, 2, 12, 14, 19, 21, 23, 1, 3, 6}, false},
    {"ItemWithoutCard", {6, 2, 12, 14, 19, 21, 23, 1, 3, 9}, false},
    {"NegativeNumber", {6, 2, 12, 14, 19, 21, -23, 1, 3, 6}, false},
};

class PlayableDeck : public ::testing::TestWithParam<DeckCase> {};

TEST_P(PlayableDeck, OnlyACompleteDeckPlays) {
    EXPECT_EQ(isPlayableDeck(GetParam().deck), GetParam().playable);
}

INSTANTIATE_TEST_SUITE_P(DeckRules, PlayableDeck, ::testing::ValuesIn(kDeckCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace lcq
