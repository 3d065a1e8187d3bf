// The card catalogue: building cards from their numbers, rarities and the catalogue limits.
#include "cards/catalogue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lcq {
namespace {

// Compares the catalogue fields, while holding every fresh card to fixed starting values: level 0,
// BP equal to the Lv1 BP, card state 0 and no tired turns. expected.bp is never read.
void expectCard(const CharacterCard& card, const CharacterCard& expected) {
    EXPECT_EQ(card.number, expected.number);
    EXPECT_EQ(card.series, expected.series);
    EXPECT_EQ(card.level, 0);
    EXPECT_EQ(card.cost, expected.cost);
    EXPECT_EQ(card.bp, expected.bpLv1);
    EXPECT_EQ(card.bpLv1, expected.bpLv1);
    EXPECT_EQ(card.bpLv2, expected.bpLv2);
    EXPECT_EQ(card.abilityLv1, expected.abilityLv1);
    EXPECT_EQ(card.abilityLv2, expected.abilityLv2);
    EXPECT_EQ(card.cardState, 0);
    EXPECT_EQ(card.tiredTurns, 0);
}

// Builds an expected record: both bp and bpLv1 take the Lv1 value, and lv1 and lv2 are the ability
// values for each level.
CharacterCard card(int number, int series, int cost, int bpLv1, int bpLv2, int lv1, int lv2) {
    CharacterCard c;
    c.number = number;
    c.series = series;
    c.cost = cost;
    c.bp = c.bpLv1 = bpLv1;
    c.bpLv2 = bpLv2;
    c.abilityLv1 = lv1;
    c.abilityLv2 = lv2;
    return c;
}

struct CardCase {
    const char* name;
    int number;
    CharacterCard expected;
};

// Numbers 0, 29 and -7 lie outside 1 to 28 and all give the same record: series 1, cost 1, BP 500
// and 600, and no abilities. Each still keeps the number it was asked for.
const CardCase kCardCases[] = {
    {"FirstCard", 1, card(1, 1, 5, 400, 800, 0, 2)},
    {"Card12HasNoLv2AndNoAbility", 12, card(12, 1, 1, 200, 0, 0, 0)},
    {"FirstOfSeries2", 13, card(13, 2, 2, 500, 800, 3, 3)},
    {"LastOfSeries2", 20, card(20, 2, 1, 400, 700, 1, 0)},
    {"Card27IsTheDearest", 27, card(27, 3, 9, 100, 1300, 0, 2)},
    {"LastCard", 28, card(28, 3, 5, 500, 800, 0, 8)},
    {"NumberZeroIsTheStandIn", 0, card(0, 1, 1, 500, 600, 0, 0)},
    {"Number29IsTheStandIn", 29, card(29, 1, 1, 500, 600, 0, 0)},
    {"NegativeNumberIsTheStandIn", -7, card(-7, 1, 1, 500, 600, 0, 0)},
};

class MakeCharacterCardTest : public ::testing::TestWithParam<CardCase> {};

TEST_P(MakeCharacterCardTest, BuildsTheCardAtLv1OutOfPlay) {
    expectCard(makeCharacterCard(GetParam().number), GetParam().expected);
}

// The lambda names each instance after its row, so a failure reports the case by name.
INSTANTIATE_TEST_SUITE_P(Numbers, MakeCharacterCardTest, ::testing::ValuesIn(kCardCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Series boundaries of the catalogue: cards 1 to 12 are series 1, 13 to 20 are series 2, and the
// rest are series 3. For example, card 20 is series 2 and card 21 is series 3.
TEST(Catalogue, EverySeriesHoldsItsRunOfNumbers) {
    for (int number = 1; number <= kCharacterCount; ++number) {
        const int series = number <= 12 ? 1 : number <= 20 ? 2 : 3;
        EXPECT_EQ(makeCharacterCard(number).series, series) << number;
    }
}

// Only card 12 has a Lv2 BP of 0. Every other card must gain BP at Lv2 and have at least one
// ability value set, and no ability value may exceed kTriggerLevelUp.
TEST(Catalogue, OnlyCard12LacksALv2) {
    for (int number = 1; number <= kCharacterCount; ++number) {
        const CharacterCard c = makeCharacterCard(number);
        EXPECT_EQ(c.bpLv2 == 0, number == 12) << number;
        if (number != 12) {
            EXPECT_GT(c.bpLv2, c.bpLv1) << number;
            EXPECT_TRUE(c.abilityLv1 != 0 || c.abilityLv2 != 0) << number;
        }
        EXPECT_LE(c.abilityLv1, kTriggerLevelUp);
        EXPECT_LE(c.abilityLv2, kTriggerLevelUp);
    }
}

// One rarity, the card numbers that belong to it, and the points a duplicate of such a card gives.
struct RarityClass {
    const char* name;
    Rarity rarity;
    std::vector<int> numbers;
    int duplicatePoints;
};

// The four classes list 3 + 4 + 10 + 11 = 28 numbers, covering each of 1 to 28 exactly once, while
// the last row checks that numbers outside the catalogue give kNone and 0 points.
const RarityClass kRarityClasses[] = {
    {"S", Rarity::kS, {10, 17, 27}, 10},
    {"A", Rarity::kA, {1, 7, 13, 22}, 5},
    {"B", Rarity::kB, {4, 5, 8, 11, 14, 15, 16, 24, 26, 28}, 2},
    {"C", Rarity::kC, {2, 3, 6, 9, 12, 18, 19, 20, 21, 23, 25}, 1},
    {"OutsideTheCatalogue", Rarity::kNone, {0, 29, -1, 1000}, 0},
};

class RarityTest : public ::testing::TestWithParam<RarityClass> {};

TEST_P(RarityTest, ClassAndDuplicatePoints) {
    for (const int number : GetParam().numbers) {
        EXPECT_EQ(rarityOf(number), GetParam().rarity) << number;
        EXPECT_EQ(duplicatePoints(number), GetParam().duplicatePoints) << number;
    }
}

INSTANTIATE_TEST_SUITE_P(Classes, RarityTest, ::testing::ValuesIn(kRarityClasses),
                         [](const auto& info) { return std::string(info.param.name); });

struct ItemCase {
    int number;
    int kind;
};

class MakeItemCardTest : public ::testing::TestWithParam<ItemCase> {};

// A freshly built item is never marked used, and its kind comes from the item table by its number.
TEST_P(MakeItemCardTest, KindFromTheItemTable) {
    const ItemCard item = makeItemCard(GetParam().number);
    EXPECT_EQ(item.number, GetParam().number);
    EXPECT_EQ(item.kind, GetParam().kind);
    EXPECT_EQ(item.used, 0);
}

// Numbers 0 and -2 lie outside the table and give kind 0, and items up to 13 have kinds.
INSTANTIATE_TEST_SUITE_P(Numbers, MakeItemCardTest,
                         ::testing::Values(ItemCase{1, 1}, ItemCase{2, 1}, ItemCase{3, 2}, ItemCase{4, 2},
                                           ItemCase{5, 1}, ItemCase{6, 1}, ItemCase{7, 0}, ItemCase{8, 2},
                                           ItemCase{9, 1}, ItemCase{10, 1}, ItemCase{11, 2}, ItemCase{12, 2},
                                           ItemCase{13, 0}, ItemCase{0, 0}, ItemCase{-2, 0}));

CatalogueLimits limits(std::array<std::int32_t, 13> values) {
    CatalogueLimits l;
    l.values = values;
    return l;
}

// Read through the case names: the first value is the series count, the next ten are series sizes,
// then come the character total and the item total. Here the 3 series of 12, 8 and 8 add up to the
// 28 characters.
const std::array<std::int32_t, 13> kStandard{3, 12, 8, 8, 0, 0, 0, 0, 0, 0, 0, 28, 8};

TEST(CatalogueLimits, DefaultIsTheStandardCatalogue) {
    EXPECT_EQ(CatalogueLimits{}.values, kStandard);
}

struct LimitsCase {
    const char* name;
    std::array<std::int32_t, 13> raw;
    std::array<std::int32_t, 13> sanitised;
};

// A rejected value resets the whole array to kStandard, not just the bad entry. The rejections
// traced here are a series count of 0 or 11, a negative size, counted sizes of 12 + 12 + 12 = 36
// against a total of 28, character totals of 29 and 7, and item totals of 0 and 9. Sizes past the
// series count are left alone: a count of 1 keeps its trailing 12s.
const LimitsCase kLimitsCases[] = {
    {"StandardStays", kStandard, kStandard},
    {"SmallerCatalogueStays",
     {2, 10, 12, 0, 0, 0, 0, 0, 0, 0, 0, 22, 6},
     {2, 10, 12, 0, 0, 0, 0, 0, 0, 0, 0, 22, 6}},
    {"NoSeries", {0, 12, 8, 8, 0, 0, 0, 0, 0, 0, 0, 28, 8}, kStandard},
    {"ElevenSeries", {11, 12, 8, 8, 0, 0, 0, 0, 0, 0, 0, 28, 8}, kStandard},
    {"SeriesOfNinetyCards", {3, 90, 8, 8, 0, 0, 0, 0, 0, 0, 0, 28, 8}, kStandard},
    {"NegativeSeriesSize", {3, 12, -1, 8, 0, 0, 0, 0, 0, 0, 0, 28, 8}, kStandard},
    {"SeriesBeyondTheCatalogue", {3, 12, 12, 12, 0, 0, 0, 0, 0, 0, 0, 28, 8}, kStandard},
    {"UncountedSeriesMayBeLarge",
     {1, 12, 12, 12, 12, 0, 0, 0, 0, 0, 0, 28, 8},
     {1, 12, 12, 12, 12, 0, 0, 0, 0, 0, 0, 28, 8}},
    {"CharacterTotalBeyondTheCatalogue", {3, 12, 8, 8, 0, 0, 0, 0, 0, 0, 0, 29, 8}, kStandard},
    {"TooFewCharactersToDrawOpponents", {3, 12, 8, 8, 0, 0, 0, 0, 0, 0, 0, 7, 8}, kStandard},
    {"ItemTotalZero", {3, 12, 8, 8, 0, 0, 0, 0, 0, 0, 0, 28, 0}, kStandard},
    {"ItemTotalNine", {3, 12, 8, 8, 0, 0, 0, 0, 0, 0, 0, 28, 9}, kStandard},
};

class SanitiseLimitsTest : public ::testing::TestWithParam<LimitsCase> {};

TEST_P(SanitiseLimitsTest, KeepsOnlyWhatTheGameCanUse) {
    EXPECT_EQ(sanitiseLimits(limits(GetParam().raw)).values, GetParam().sanitised);
}

INSTANTIATE_TEST_SUITE_P(Limits, SanitiseLimitsTest, ::testing::ValuesIn(kLimitsCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The position is the zero-based index of the card within its series, or -1 when the card is not
// in that series or the series does not exist.
struct PositionCase {
    int series;
    int number;
    int position;
};

class CollectionPositionTest : public ::testing::TestWithParam<PositionCase> {};

TEST_P(CollectionPositionTest, CountsFromTheSeriesFirstCard) {
    EXPECT_EQ(collectionPosition(CatalogueLimits{}, GetParam().series, GetParam().number),
              GetParam().position);
}

// Series 2 begins at card 13, so card 19 is position 6. Card 13 asked under series 1, series 0 or
// 11, and number 0 all give -1.
INSTANTIATE_TEST_SUITE_P(StandardLimits, CollectionPositionTest,
                         ::testing::Values(PositionCase{1, 1, 0}, PositionCase{1, 12, 11},
                                           PositionCase{2, 13, 0}, PositionCase{2, 19, 6},
                                           PositionCase{2, 20, 7}, PositionCase{3, 21, 0},
                                           PositionCase{3, 28, 7}, PositionCase{1, 13, -1},
                                           PositionCase{2, 12, -1}, PositionCase{3, 29, -1},
                                           PositionCase{4, 29, -1}, PositionCase{0, 1, -1},
                                           PositionCase{11, 1, -1}, PositionCase{1, 0, -1}));

// seriesOfCard gives 0 outside 1 to 28, and series 3 begins at 1 + 12 + 8 = 21.
TEST(CatalogueLimits, SeriesOfACard) {
    const CatalogueLimits standard;
    EXPECT_EQ(seriesOfCard(standard, 1), 1);
    EXPECT_EQ(seriesOfCard(standard, 12), 1);
    EXPECT_EQ(seriesOfCard(standard, 13), 2);
    EXPECT_EQ(seriesOfCard(standard, 21), 3);
    EXPECT_EQ(seriesOfCard(standard, 29), 0);
    EXPECT_EQ(seriesOfCard(standard, 0), 0);
    EXPECT_EQ(seriesFirstCard(standard, 3), 21);
}

} // namespace
} // namespace lcq
