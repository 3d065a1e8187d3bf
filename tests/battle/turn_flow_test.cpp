// Turn starts and turn ends: AP recovery, tiredness, the AT field's end, card 28's growth, the counters.
#include "battle_fixture.h"

namespace lcq {
namespace {

using testing::BattleTest;

// Every test in this file enters the battle with this one deck, then sets the field, AP and
// counters it needs by hand.
constexpr DeckCards kTurnDeck{2, 3, 6, 9, 12, 18, 28, 1, 3, 7};

// One row of AP recovery: the turn count and the player's AP before the turn start, the recovery
// bonus, and the AP expected once the main step is reached.
struct RecoveryCase {
    int turnBefore, apBefore, bonus;
    int apAfter;
};

class ApRecovery : public BattleTest, public ::testing::WithParamInterface<RecoveryCase> {};

// The row's turn count is the value before the turn start, which the step must raise by one; the
// COM side's AP must stay at 5, so only the side whose turn starts recovers.
TEST_P(ApRecovery, AtTheActiveSidesTurnStartCappedAt99) {
    const RecoveryCase c = GetParam();
    enter(kTurnDeck);
    jumpTo(kStepTurnStart, kPlayerSide, c.turnBefore);
    b().ap[kPlayerSide] = c.apBefore;
    b().apRecoveryBonus[kPlayerSide] = c.bonus;
    // The run is bounded by the second argument, and ASSERT stops the test if the main step is
    // never reached, so no check reads a turn that did not finish.
    ASSERT_TRUE(runUntilStep(kStepMain, 200));
    EXPECT_EQ(b().turnCount, c.turnBefore + 1);
    EXPECT_EQ(b().ap[kPlayerSide], c.apAfter);
    EXPECT_EQ(b().ap[kComSide], 5);
}

// Traced rows: from turn 4, 3 AP plus 2 plus the bonus of 2 gives 7; 98 + 2 + 1 = 101 is cut to
// 99; and 120 AP is brought down to 99 even though nothing is added.
INSTANTIATE_TEST_SUITE_P(Turns, ApRecovery,
                         ::testing::Values(RecoveryCase{0, 5, 0, 5},      // turn 1 gives nothing
                                           RecoveryCase{1, 5, 0, 7},      // the first turn of the other side
                                           RecoveryCase{4, 3, 2, 7},      // card 9's bonus
                                           RecoveryCase{6, 97, 0, 99},    // lands on the cap
                                           RecoveryCase{6, 98, 1, 99},    // would pass it
                                           RecoveryCase{6, 120, 0, 99})); // above the cap after an item

// Slot 0 is tired with one turn left, so the first turn start only counts it down to 0 and keeps
// it tired; the second one readies it and puts its plate sprite's source row back to 0.
TEST_F(BattleTest, ATiredCardWithOneTurnLeftRecoversAtTheSecondTurnStart) {
    enter(kTurnDeck);
    jumpTo(kStepTurnStart, kPlayerSide, 3);
    place(kPlayerSide, 0, 2);
    place(kPlayerSide, 1, 3);
    tireCard(*g, kPlayerSide, 0);
    b().field[kPlayerSide][0].tiredTurns = 1;
    tireCard(*g, kPlayerSide, 1);
    b().field[kPlayerSide][1].cardState = kCardBound;
    ASSERT_TRUE(runUntilStep(kStepMain, 200));
    EXPECT_EQ(b().field[kPlayerSide][0].cardState, kCardTired);
    EXPECT_EQ(b().field[kPlayerSide][0].tiredTurns, 0);
    // Resetting the step index and the scene step replays the player's turn start directly,
    // without a COM turn in between.
    b().stepIndex = 0;
    g->shell.sceneStep = kStepTurnStart;
    ASSERT_TRUE(runUntilStep(kStepMain, 200));
    EXPECT_EQ(b().field[kPlayerSide][0].cardState, kCardReady);
    EXPECT_EQ(plateSprite(*g, kPlayerSide, 0).srcY, 0);
    EXPECT_EQ(b().field[kPlayerSide][1].cardState, kCardBound); // never recovers by itself
}

// The COM side's turn start clears only the COM's entry and hides its icon; the other side's entry
// stays at 1.
TEST_F(BattleTest, TheAtFieldLastsUntilItsOwnSidesNextTurnStart) {
    enter(kTurnDeck);
    jumpTo(kStepTurnStart, kComSide, 3);
    b().atField = {1, 1};
    ASSERT_TRUE(runUntilStep(kStepComMain, 200));
    EXPECT_EQ(b().atField, (PerSide<std::int32_t>{1, 0}));
    EXPECT_EQ(g->sprites.layer1[kAtFieldIconSlot + kComSide].state, 0);
}

// With growth enabled, one turn start must lift the card's BP to 2000 from a Lv2 BP of 1900, and a
// second turn start must leave its Lv2 BP at 2000.
TEST_F(BattleTest, CardTwentyEightGrowsWhileReadyUpTo2000) {
    enter(kTurnDeck);
    jumpTo(kStepTurnStart, kPlayerSide, 3);
    place(kPlayerSide, 0, 28, 1);
    b().growthEnabled[kPlayerSide] = 1;
    b().field[kPlayerSide][0].bpLv2 = 1900;
    ASSERT_TRUE(runUntilStep(kStepMain, 200));
    EXPECT_EQ(b().field[kPlayerSide][0].bp, 2000);
    b().stepIndex = 0;
    g->shell.sceneStep = kStepTurnStart;
    ASSERT_TRUE(runUntilStep(kStepMain, 200));
    EXPECT_EQ(b().field[kPlayerSide][0].bpLv2, 2000);
}

// Each digit sprite's source x is the digit times 25. The player's 0 AP shows as two zero digits,
// the COM's 142 shows as two 9s, and turn 7 shows as 0 then 7.
TEST_F(BattleTest, CountersShowTwoDigitsAnd99BeyondThem) {
    enter(kTurnDeck);
    jumpTo(kStepMain);
    b().ap = {0, 142};
    b().turnCount = 7;
    frame();
    const auto& l1 = g->sprites.layer1;
    EXPECT_EQ(l1[kApDigitSlot].srcX, 0);
    EXPECT_EQ(l1[kApDigitSlot + 1].srcX, 0);
    EXPECT_EQ(l1[kApDigitSlot + 2].srcX, 9 * 25);
    EXPECT_EQ(l1[kApDigitSlot + 3].srcX, 9 * 25);
    EXPECT_EQ(l1[kTurnDigitSlot].srcX, 0);
    EXPECT_EQ(l1[kTurnDigitSlot + 1].srcX, 7 * 25);
    EXPECT_EQ(b().ap[kComSide], 142); // only the counter stops at 99
}

// Each position is checked as a base coordinate plus a fixed offset, and the player's slot 3 and
// the COM's slot 1 use different bases.
TEST_F(BattleTest, TheCardsOfTheBattleFieldCarryTheirPlatesAndShadows) {
    enter(kTurnDeck);
    jumpTo(kStepMain);
    place(kPlayerSide, 3, 2);
    place(kComSide, 1, 21);
    frame();
    EXPECT_EQ(plateSprite(*g, kPlayerSide, 3).x, 60 + 30);
    EXPECT_EQ(plateSprite(*g, kPlayerSide, 3).y, 171 + 172);
    EXPECT_EQ(plateSprite(*g, kComSide, 1).x, 648 + 37);
    EXPECT_EQ(shadowSprite(*g, kComSide, 1).x, 648 + 13);
    EXPECT_EQ(shadowSprite(*g, kPlayerSide, 3).y, 171 + 157);
}

} // namespace
} // namespace lcq
