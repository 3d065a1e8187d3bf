// A battle's start: the COM's summons of the preparation turn, who goes first, a fresh state on entry.
#include "battle_fixture.h"

namespace lcq {
namespace {

using testing::BattleTest;

// The hand is 2, 3, 6, 9, 12, 18, 19 and the items are 1, 3, 7; the COM's deck is built
// separately.
constexpr DeckCards kCheapDeck{2, 3, 6, 9, 12, 18, 19, 1, 3, 7};

struct InitialSummonCase {
    int drawn;  // GetRandom(3): the COM walks at most drawn + 1 cards
    int placed; // cards on the COM's field
    int apLeft;
};

class ComInitialSummons : public BattleTest, public ::testing::WithParamInterface<InitialSummonCase> {};

// The COM's deck opens with 21, 12, 2 at one AP each; card 9 stops the walk.
TEST_P(ComInitialSummons, WalksTheFixedDeckUpToCardNine) {
    const InitialSummonCase c = GetParam();
    enter(kCheapDeck);
    p.randoms = {c.drawn};
    // comInitialSummons is called directly, right after enter, with the one random draw queued.
    comInitialSummons(*g, p);
    EXPECT_EQ(p.randomCalls.back().argument, 3);
    EXPECT_EQ(b().fieldCount[kComSide], c.placed);
    EXPECT_EQ(b().ap[kComSide], c.apLeft);
    // comHandLeft is 7 whatever the draw.
    EXPECT_EQ(b().comHandLeft, 7);
    constexpr int kOpening[3] = {21, 12, 2};
    for (int s = 0; s < kFieldSlots; ++s) {
        const bool filled = s < c.placed;
        EXPECT_EQ(b().field[kComSide][s].number, filled ? kOpening[s] : 0) << "slot " << s;
        EXPECT_EQ(b().summonAnim[kComSide][s], filled ? 1 : 0) << "slot " << s;
        EXPECT_EQ(summonPictureSprite(*g, s).state, filled ? 1 : 0) << "slot " << s;
    }
}

// drawn 0 walks one card, 21, and leaves 5 − 1 = 4 AP. drawn 2 walks three cards and leaves 2 AP.
// drawn 3 would allow four cards, but card 9 stops the walk, so it also places three and leaves 2
// AP.
INSTANTIATE_TEST_SUITE_P(Draws, ComInitialSummons,
                         ::testing::Values(InitialSummonCase{0, 1, 4}, InitialSummonCase{1, 2, 3},
                                           InitialSummonCase{2, 3, 2}, InitialSummonCase{3, 3, 2}));

struct FirstSideCase {
    int apPlayer, apCom, fieldPlayer, fieldCom;
    int expected;   // 0 the player, 1 the COM
    bool drawsLots; // decided by GetRandom(1)
};

class FirstSide : public BattleTest, public ::testing::WithParamInterface<FirstSideCase> {};

TEST_P(FirstSide, MoreApThenMoreCharactersThenChance) {
    const FirstSideCase c = GetParam();
    enter(kCheapDeck);
    b().ap = {c.apPlayer, c.apCom};
    b().fieldCount = {c.fieldPlayer, c.fieldCom};
    // A random draw of 1 is queued, so a drawn lot goes to the COM.
    p.randoms = {1};
    decideFirstSide(b(), p);
    EXPECT_EQ(b().activeSide, c.expected);
    EXPECT_EQ(p.randomCalls.size(), c.drawsLots ? 1u : 0u);
}

// More AP decides first: 3 against 2 gives the player. On equal AP, more characters decides: 3
// against 2 gives the player and 1 against 2 gives the COM. Only when both are tied is the random
// number drawn.
INSTANTIATE_TEST_SUITE_P(Positions, FirstSide,
                         ::testing::Values(FirstSideCase{3, 2, 1, 3, 0, false},
                                           FirstSideCase{1, 2, 4, 3, 1, false},
                                           FirstSideCase{2, 2, 3, 2, 0, false},
                                           FirstSideCase{2, 2, 1, 2, 1, false},
                                           FirstSideCase{2, 2, 3, 3, 1, true}));

TEST_F(BattleTest, EnteringAgainStartsFromAFreshBattle) {
    enter(kCheapDeck);
    jumpTo(kStepMain);
    place(kPlayerSide, 1, 9);
    place(kComSide, 2, 21);
    b().apRecoveryBonus = {1, 1};
    b().life = {1, 2};
    b().hand[kPlayerSide][3].cardState = kCardReady;
    // enterBattle is called directly, over a battle already in progress, to show that it resets
    // the state.
    enterBattle(*g, p);
    EXPECT_EQ(b().apRecoveryBonus, (PerSide<std::int32_t>{0, 0}));
    EXPECT_EQ(b().life, (PerSide<std::int32_t>{3, 3}));
    EXPECT_EQ(b().ap, (PerSide<std::int32_t>{5, 5}));
    EXPECT_EQ(b().fieldCount, (PerSide<std::int32_t>{0, 0}));
    for (int side = 0; side < kSides; ++side)
        for (const CharacterCard& c : b().field[side])
            EXPECT_EQ(c.cardState, kCardNone);
    // The player's deck carries over in deck order, as fresh cards.
    for (int k = 0; k < kHandCards; ++k) {
        EXPECT_EQ(b().hand[kPlayerSide][k].number, kCheapDeck[k]);
        EXPECT_EQ(b().hand[kPlayerSide][k].cardState, kCardNone);
    }
    // The third item slot holds deck entry 9, card 7.
    EXPECT_EQ(b().items[kPlayerSide][2].number, 7);
}

TEST_F(BattleTest, HandFansOutThenThePreparationTurnBegins) {
    enter(kCheapDeck);
    ASSERT_TRUE(runUntilStep(kStepPreparation, 100));
    for (int k = 0; k < kHandCards; ++k)
        EXPECT_EQ(g->sprites.layer4[kHandSlot + k].x, 1 + 100 * k);
    // Banner 1 is up when the preparation step is reached.
    EXPECT_EQ(b().banner, 1);
    const auto played = sounds();
    // SE\\04 plays exactly six times while the hand fans out.
    EXPECT_EQ(std::count(played.begin(), played.end(), "SE\\04"), 6);
}

} // namespace
} // namespace lcq
