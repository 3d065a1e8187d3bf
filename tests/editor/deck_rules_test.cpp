// The deck rules: the cost rule, whole decks, taking a chosen card back, the last deck.
#include "cards/catalogue.h"
#include "editor/deck_rules.h"

#include <gtest/gtest.h>

namespace lcq {
namespace {

// The costly characters are exactly those of cost 6 or more, and the two cost-5 cards 11 and 28.
TEST(CostRuleTest, CostlyCharactersFollowTheCatalogue) {
    // Each catalogue character is checked, and the expected answer is worked out from the card's
    // own catalogue cost, so changing a cost changes what the test expects without editing it.
    for (int n = 1; n <= kCharacterCount; ++n) {
        const bool costly = makeCharacterCard(n).cost >= 6 || n == 11 || n == 28;
        EXPECT_EQ(isCostlyCharacter(n), costly) << "card " << n;
    }
}

// One cost-rule case: `name` becomes the test's suffix, and `deck` holds ten places, with
// characters in places 0 to 6 and items in places 7 to 9.
struct CostCase {
    const char* name;
    DeckCards deck;
    bool kept;
};

// A single cheap character among the seven places keeps the rule. Item 1 in place 7 or an empty
// place 0 does not count as one, and neither does costly card 28 standing in for 7 or 27.
const CostCase kCostCases[] = {
    {"AllCostly", {7, 10, 11, 17, 22, 26, 27, 1, 2, 3}, false},
    {"CostlyWith28For7", {28, 10, 11, 17, 22, 26, 27, 1, 2, 3}, false},
    {"CostlyWith28For27", {7, 10, 11, 17, 22, 26, 28, 1, 2, 3}, false},
    {"CostlyWith1For7", {1, 10, 11, 17, 22, 26, 27, 1, 2, 3}, true},
    {"CostlyWith1Last", {7, 10, 11, 17, 22, 26, 1, 1, 2, 3}, true},
    {"CostFiveCardOtherThan11And28", {7, 10, 11, 17, 22, 26, 24, 1, 2, 3}, true},
    {"Starter", {6, 2, 12, 14, 19, 21, 23, 1, 3, 6}, true},
    {"EmptyPlacesAreNotCheap", {7, 10, 11, 17, 22, 26, 0, 1, 2, 3}, false},
    {"ItemsDoNotCount", {7, 10, 11, 17, 22, 26, 27, 2, 3, 4}, false},
};

class CostRuleCases : public ::testing::TestWithParam<CostCase> {};

TEST_P(CostRuleCases, NeedsOneCheapCharacter) {
    EXPECT_EQ(keepsCostRule(GetParam().deck), GetParam().kept);
}

// The generator turns each case's `name` into the test name, so names must stay unique and use
// only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Decks, CostRuleCases, ::testing::ValuesIn(kCostCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct DeckCase {
    const char* name;
    DeckCards deck;
    bool registrable;
};

// A whole deck needs seven distinct characters from 1 to 28 and three distinct items with a card.
// It may have no empty place and must keep the cost rule. An all-default deck is refused.
const DeckCase kDeckCases[] = {
    {"Starter", {6, 2, 12, 14, 19, 21, 23, 1, 3, 6}, true},
    {"HighestNumbers", {28, 27, 26, 25, 24, 23, 22, 8, 7, 6}, true},
    {"CharacterTwice", {6, 2, 12, 14, 19, 21, 6, 1, 3, 6}, false},
    {"ItemTwice", {6, 2, 12, 14, 19, 21, 23, 1, 3, 1}, false},
    {"MissingCharacter", {6, 2, 12, 14, 19, 21, 0, 1, 3, 6}, false},
    {"MissingItem", {6, 2, 12, 14, 19, 21, 23, 1, 3, 0}, false},
    {"CharacterOutsideCatalogue", {6, 2, 12, 14, 19, 21, 29, 1, 3, 6}, false},
    {"ItemWithoutCard", {6, 2, 12, 14, 19, 21, 23, 1, 3, 9}, false},
    {"BreaksCostRule", {7, 10, 11, 17, 22, 26, 27, 1, 3, 6}, false},
    {"Empty", {}, false},
};

class RegistrableDeckCases : public ::testing::TestWithParam<DeckCase> {};

TEST_P(RegistrableDeckCases, OnlyWholeLegalDecks) {
    EXPECT_EQ(isRegistrableDeck(GetParam().deck), GetParam().registrable);
}

INSTANTIATE_TEST_SUITE_P(Decks, RegistrableDeckCases, ::testing::ValuesIn(kDeckCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Going by these calls, removeChosenCard(deck, first, count, card) searches only places first to
// first+count-1. It closes the gap by moving later cards of that range up and puts 0 in the
// range's last place. When the card is not in the range, it returns false and leaves the deck as
// it was.
TEST(RemoveChosenCardTest, LaterCardsMoveUp) {
    DeckCards deck{3, 5, 8, 9, 12, 0, 0, 1, 2, 0};
    EXPECT_TRUE(removeChosenCard(deck, 0, 7, 8)); // the third of five
    EXPECT_EQ(deck, (DeckCards{3, 5, 9, 12, 0, 0, 0, 1, 2, 0}));
    EXPECT_TRUE(removeChosenCard(deck, 7, 3, 1)); // items move among themselves only
    EXPECT_EQ(deck, (DeckCards{3, 5, 9, 12, 0, 0, 0, 2, 0, 0}));
    EXPECT_FALSE(removeChosenCard(deck, 0, 7, 2)); // 2 is an item here, not a chosen character
    EXPECT_EQ(deck, (DeckCards{3, 5, 9, 12, 0, 0, 0, 2, 0, 0}));
}

// When the range has no trailing empty place, removing the first card leaves 0 in the range's last
// place.
TEST(RemoveChosenCardTest, LastPlaceOfAFullChoiceEmpties) {
    DeckCards deck{1, 2, 3, 4, 5, 6, 7, 1, 2, 3};
    EXPECT_TRUE(removeChosenCard(deck, 0, 7, 1));
    EXPECT_EQ(deck, (DeckCards{2, 3, 4, 5, 6, 7, 0, 1, 2, 3}));
}

// The second argument is the slot being asked about. The answer is true only when every other one
// of the eight leader slots is 0, whatever that slot itself holds.
TEST(LastDeckTest, OnlyWhenEveryOtherSlotIsEmpty) {
    EXPECT_TRUE(isLastNonEmptyDeck(DeckLeaders{6, 0, 0, 0, 0, 0, 0, 0}, 0));
    EXPECT_FALSE(isLastNonEmptyDeck(DeckLeaders{6, 0, 0, 0, 0, 1, 0, 0}, 0));
    EXPECT_FALSE(isLastNonEmptyDeck(DeckLeaders{6, 0, 0, 0, 0, 1, 0, 0}, 5));
    EXPECT_TRUE(isLastNonEmptyDeck(DeckLeaders{0, 0, 0, 0, 0, 0, 0, 28}, 7));
}

} // namespace
} // namespace lcq
