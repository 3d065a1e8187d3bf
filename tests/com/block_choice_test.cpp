// The COM's answer to the player's attack: each row is a position with the player's attacker in
// slot 0, the random answers, and the blocker the COM must choose (4 for none) or the hand card it
// summons to block. A chosen blocker is marked cardState 4; nothing else changes and nothing is paid.
#include "com/com_terms.h"
#include "com_position.h"

#include <gtest/gtest.h>

#include <string>

namespace lcq::test {
namespace {

// Rows use kNoBlock as the expected comSlot both when the COM lets the attack through and when it
// answers with an emergency summon, since a summoned card never takes a field slot here.
constexpr int kNoBlock = kNoSlot;

// One table row. comSlot is the value after.comSlot must hold. draws both scripts what GetRandom
// answers and is the exact list of calls the decision must make. handIndex stays -1 unless the row
// expects an emergency summon of that hand card.
struct BlockCase {
    std::string name;
    Pos pos;
    Draws draws;
    int comSlot;
    int handIndex = -1; // the emergency summon's hand card
};

// GoogleTest calls this to print a parameter, so a failing row is reported by its name instead of
// a byte dump of the whole position.
void PrintTo(const BlockCase& c, std::ostream* os) {
    *os << c.name;
}

// Checks the whole outcome of one decision. The choice is only named: the field changes in the
// chosen slot's cardState alone, AP is untouched, and no hand card leaves the hand, even for an
// emergency summon.
void expectBlock(const BlockCase& row, const BattleState& before, const BattleState& after,
                 const ComBlockChoice& choice) {
    // A row expects an emergency summon exactly when it names a hand card, so the flag is derived
    // from handIndex and not stored a second time.
    const bool emergency = row.handIndex != -1;
    EXPECT_EQ(after.comSlot, row.comSlot);
    EXPECT_EQ(choice.emergencySummon, emergency);
    EXPECT_EQ(choice.handIndex, row.handIndex);
    // The battle state keeps the emergency flag as an integer, 0 or 1, not as a bool.
    EXPECT_EQ(after.emergencySummon, emergency ? 1 : 0);
    // Start from the position before the decision so the one change the block may make can be
    // applied and then compared slot by slot.
    BattleState expected = before;
    // A let-through or emergency row has a comSlot outside 0..kFieldSlots-1, so no slot is marked
    // and the field must come out unchanged.
    if (row.comSlot >= 0 && row.comSlot < kFieldSlots) {
        // A blocker must have been ready. ASSERT returns from this helper, so no slot comparisons
        // run on a row whose premise is already wrong.
        ASSERT_EQ(before.field[kComSide][row.comSlot].cardState, kCardReady);
        expected.field[kComSide][row.comSlot].cardState = kCardComBlocker;
    }
    for (int s = 0; s < kFieldSlots; ++s)
        EXPECT_EQ(after.field[kComSide][s].cardState, expected.field[kComSide][s].cardState) << "slot " << s;
    // The whole AP pair is compared, so neither side pays anything for a block or for an emergency
    // summon at this step.
    EXPECT_EQ(after.ap, before.ap);
    for (int k = 0; k < kHandCards; ++k)
        EXPECT_EQ(after.hand[kComSide][k].cardState, before.hand[kComSide][k].cardState) << "hand " << k;
}

// The opening COM (opponent 5, level 6, turn 1) with card 5 in slot 0 and card 21 in slot 1.
Pos opening(int attacker, int lv = kLv1) {
    // Card 5 is not in the COM's default deck, so placing it takes no card out of the hand. Card
    // 21 takes hand index 0. The attacker stands at LV1 unless a row passes kLv2.
    return Pos().level(6).opponent(5).turn(1).com(0, 5).com(1, 21).attacker(0, attacker, lv);
}

// A level-5 COM behind its AT field with card 21 ready, attacked by card 7 at LV2 (1000 BP).
Pos atField() {
    // comAtField only sets the COM's AT field flag. Placing card 21 takes hand index 0, leaving
    // six cards in hand for the emergency rows.
    return Pos().level(5).comAtField().com(0, 21).attacker(0, 7, kLv2);
}

// No COM field cards are placed, so each row adds its own blockers and its own player cards.
Pos card22Attack() {
    return Pos().level(5).attacker(0, 22, kLv2);
}

// Rows for chooseComBlock, the full answer including the emergency summon. A draw {a, r} means
// GetRandom(a) answers r. For example, AtFieldDrawBlocksOn1 scripts GetRandom(2) = 1 and then
// GetRandom(3) = 0 and expects slot 0. The same position with GetRandom(2) answering 0 or 2
// expects a let-through after that single call.
std::vector<BlockCase> blockCases() {
    // Rows that differ in one setting pin one rule. EmergencySummonTriplesTheCostWith5Ap and
    // ...With6Ap share a hand and differ only in COM AP, 5 against 6, and the expected hand card
    // moves from index 2 to index 0. repeat rows such as Card22TakesCard9OnThe50thDraw expect
    // exactly that many identical calls before the answer.
    return {
        // The opening COM.
        {"OpeningBlocksCard4WithTheSecondSlot", opening(4, kLv2), {}, 1},
        {"OpeningBlocksCard4WithCard5", opening(4, kLv2).com(1, 21, kLv1, kCardTired), {}, 0},
        {"OpeningLetsOtherAttackersThrough", opening(13), {}, kNoBlock},
        {"OpeningBlocksCard4WithAnyReadyCharacter",
         opening(4, kLv2).com(0, 5, kLv1, kCardTired).com(1, 21, kLv1, kCardTired).com(2, 13),
         {},
         2},
        {"OpeningOnlyOnTurn1", opening(13).turn(2), {{2, 0}}, kNoBlock},

        // The COM's AT field protects its life.
        {"AtFieldLetsWeakAttacksThrough", atField().attacker(0, 13), {}, kNoBlock},
        {"AtFieldDrawBlocksOn1", atField(), {{2, 1}, {3, 0}}, 0},
        {"AtFieldDrawLetsThroughOn0", atField(), {{2, 0}}, kNoBlock},
        {"AtFieldDrawLetsThroughOn2", atField(), {{2, 2}}, kNoBlock},
        {"AtFieldLetsThroughOnceThePlayersItemsAreUsed", atField().playerItemsUsed(), {}, kNoBlock},
        {"AtFieldLetsThroughBelowLevel5", atField().level(4), {}, kNoBlock},
        {"AtFieldEmergencySummon", Pos().level(5).comAtField().attacker(0, 7, kLv2), {}, kNoBlock, 0},
        {"AtFieldNoEmergencyUnder3Ap",
         Pos().level(5).comAtField().attacker(0, 7, kLv2).comAp(2),
         {},
         kNoBlock},
        {"AtFieldCard16Blocks", atField().com(1, 16, kLv2), {}, 1},
        {"AtFieldAtOneLifeBlocks", atField().life(3, 1), {}, 0},
        {"AtFieldLastCharacterBlocksWhenItCanWin",
         atField().life(3, 1).charactersLeft(7, 1).com(0, 7, kLv2, kCardReady, 1200),
         {},
         0},
        {"AtFieldLastCharacterCountsTheCurry",
         atField().life(3, 1).charactersLeft(7, 1).com(0, 7, kLv2),
         {},
         0},
        {"AtFieldLastCharacterDrawsWithoutTheCurry",
         atField().life(3, 1).charactersLeft(7, 1).com(0, 7, kLv2).comItemUsed(2),
         {{2, 0}},
         kNoBlock},
        {"AtFieldDrawAgainstAPlayerAtOneLifeLetsThroughOn2", atField().life(1, 3), {{4, 2}}, kNoBlock},
        {"AtFieldDrawAgainstAPlayerAtOneLifeBlocksOn0", atField().life(1, 3), {{4, 0}, {3, 0}}, 0},
        {"AtFieldDrawAgainstAPlayerAtOneLifeBlocksOn4", atField().life(1, 3), {{4, 4}, {3, 0}}, 0},

        // No ready character, the emergency summon at triple cost.
        {"NoReadyCharacterAtTwoLivesTakesTheHit", Pos().life(3, 2).attacker(0, 21), {}, kNoBlock},
        {"FullTiredFieldTakesTheHit",
         Pos()
             .life(3, 1)
             .attacker(0, 21)
             .com(0, 21, kLv1, kCardTired)
             .com(1, 12, kLv1, kCardTired)
             .com(2, 2, kLv1, kCardTired)
             .com(3, 9, kLv1, kCardTired),
         {},
         kNoBlock},
        {"EmergencySummonAtOneLife", Pos().life(3, 1).comAp(3).attacker(0, 21), {}, kNoBlock, 0},
        {"EmergencySummonNeedsThreeAp", Pos().life(3, 1).comAp(2).attacker(0, 21), {}, kNoBlock},
        {"EmergencySummonNeedsACardInHand",
         Pos().life(3, 1).attacker(0, 21).summoned({0, 1, 2, 3, 4, 5, 6}),
         {},
         kNoBlock},
        {"EmergencySummonTriplesTheCostWith5Ap",
         Pos().life(3, 1).hand({13, 4, 2, 9, 21, 12, 1}).attacker(0, 21),
         {},
         kNoBlock,
         2},
        {"EmergencySummonTriplesTheCostWith6Ap",
         Pos().life(3, 1).comAp(6).hand({13, 4, 2, 9, 21, 12, 1}).attacker(0, 21),
         {},
         kNoBlock,
         0},
        {"EmergencySummonFindsNoCard",
         Pos().life(3, 1).hand({13, 4, 1, 7, 13, 4, 1}).attacker(0, 21),
         {},
         kNoBlock},
        {"Card4AtLv2MustBeBlocked", Pos().com(0, 21).attacker(0, 4, kLv2), {{3, 0}}, 0},
        {"Card4WithoutAReadyCharacterHitsTheLife", Pos().attacker(0, 4, kLv2), {}, kNoBlock},

        // Card 22 at LV2 is blocked at random, card 16 first, card 9 put back for a while.
        {"Card22MeetsCard16", card22Attack().com(0, 21).com(1, 16, kLv2), {}, 1},
        {"Card22RandomBlockerPutsCard9Back", card22Attack().com(0, 9).com(1, 21), {{3, 0}, {3, 1}}, 1},
        {"Card22TakesCard9OnThe50thDraw", card22Attack().com(0, 9).com(1, 21), repeat({3, 0}, 50), 0},
        {"Card22LoneCard9Blocks", card22Attack().com(0, 9), {{3, 0}}, 0},
        {"Card22LetThroughWhenThePlayerHasCard27Ready",
         card22Attack().com(0, 21).player(1, 27, kLv2),
         {{2, 2}},
         kNoBlock},
        {"Card22BlockedWhenThePlayerHasNoAp",
         card22Attack().com(0, 21).player(1, 27, kLv2).ap(0, 5),
         {{3, 0}},
         0},
        {"Card22OnlyFromLevel5", card22Attack().level(4).com(0, 21), {{2, 2}}, kNoBlock},

        // Card 1 at LV2 against a hurt player, without the card-16 preference.
        {"Card1RandomBlockWithoutCard16Preference",
         Pos().level(5).life(2, 3).attacker(0, 1, kLv2).com(0, 16, kLv2).com(1, 21),
         {{3, 1}},
         1},
        {"Card1LetThroughWhileThePlayerIsHealthy",
         Pos().level(5).attacker(0, 1, kLv2).com(0, 16, kLv2).com(1, 21),
         {{2, 2}},
         kNoBlock},

        // Cards 8 and 27 at LV2 must be blocked.
        {"Card8MustBeBlocked", Pos().level(5).attacker(0, 8, kLv2).com(0, 21), {{3, 0}}, 0},
        {"Card8FreeOnceTheCOMsItemsAreGone",
         Pos().level(5).attacker(0, 8, kLv2).com(0, 21).comItemUsed(0).comItemUsed(1).comItemUsed(2),
         {{2, 2}},
         kNoBlock},
        {"Card27MustBeBlocked", Pos().level(5).attacker(0, 27, kLv2).player(1, 21).com(0, 21), {{3, 0}}, 0},
        {"Card27FreeWithoutAnotherPlayerCard",
         Pos().level(5).attacker(0, 27, kLv2).com(0, 21),
         {{2, 2}},
         kNoBlock},

        // Two times in three; a strong COM keeps card 9 out of early blocks.
        {"Level4BlocksOnDraw0", Pos().level(4).attacker(0, 21).com(0, 21), {{2, 0}, {3, 0}}, 0},
        {"Level4BlocksOnDraw1", Pos().level(4).attacker(0, 21).com(0, 21), {{2, 1}, {3, 0}}, 0},
        {"Level4LetsThroughOnDraw2", Pos().level(4).attacker(0, 21).com(0, 21), {{2, 2}}, kNoBlock},
        {"Level5KeepsCard9Ready",
         Pos().level(5).attacker(0, 21).com(0, 9).handLeft(0),
         {{2, 0}, {3, 0}},
         kNoBlock},
        {"Level5Card9BlocksFromTurn8",
         Pos().level(5).turn(8).attacker(0, 21).com(0, 9).handLeft(0),
         {{2, 0}, {3, 0}},
         0},
    };
}

// Both at one life, the COM with as many ready characters as the player.
Pos lastStand() {
    // The player has two ready characters besides the acting attacker in slot 0. Each row adds two
    // COM characters and its own attacker.
    return Pos().level(5).life(1, 1).player(1, 21).player(2, 13);
}

// The player's card 10 (900 BP) attacks beside a 900 BP card: it is the player's strongest.
Pos strongAttack() {
    // The bp argument overrides the catalogue value of the player's slot-1 card. The attacker
    // stays at LV1, against a level-6 COM.
    return Pos().level(6).attacker(0, 10).player(1, 7, kLv1, kCardReady, 900);
}

// The weakest-blocker scan: cards 9 (LV2) and 15 both at 300 BP, card 7 at LV2.
Pos weakestScan() {
    // comItemUsed(2) marks the COM's third item, card 4 in the default item list, as used. The COM
    // stands at two lives. Rows then vary AP or charactersLeft to move the scan's answer.
    return strongAttack().comItemUsed(2).life(3, 2).com(0, 9, kLv2).com(1, 15).com(2, 7, kLv2);
}

// A level-6 COM measuring its block against card 13 (500 BP).
Pos measured() {
    return Pos().level(6).attacker(0, 13);
}

// A level-3 COM answering card 21 (400 BP) with a random blocker.
Pos randomBlock() {
    return Pos().level(3).attacker(0, 21);
}

// Rows for pickComBlocker, which only picks among field characters. No row names a hand card, so
// every row expects the emergency flag to stay 0.
std::vector<BlockCase> blockerPickCases() {
    return {
        {"LastReadyCharacterAtOneLife",
         Pos().level(6).life(3, 1).com(0, 21, kLv1, kCardTired).com(1, 13).attacker(0, 21),
         {},
         1},
        {"Card5AgainstAWeakAttacker", Pos().level(5).com(0, 21).com(1, 5, kLv2).attacker(0, 21), {}, 1},
        {"Card5NotAgainst800", Pos().level(5).com(0, 21).com(1, 5, kLv2).attacker(0, 13, kLv2), {{3, 0}}, 0},
        {"Card16AgainstAStrongerAttacker",
         Pos().level(5).com(0, 21).com(1, 16, kLv2).attacker(0, 7, kLv2),
         {},
         1},
        {"Card16AgainstCard11AtLv2",
         Pos().level(5).com(0, 21).com(1, 16, kLv2).com(2, 7, kLv2).attacker(0, 11, kLv2),
         {},
         1},
        {"Card16NotAgainstAWeakerPlainCard",
         Pos().level(5).com(0, 21).com(1, 16, kLv2).com(2, 7, kLv2).attacker(0, 13, kLv2),
         {{3, 0}},
         0},

        // Card 23 met by an equal or the next stronger.
        {"Card23MetByAnEqual", Pos().level(4).com(0, 13).attacker(0, 23), {}, 0},
        {"Card23MetByTheNextStronger", Pos().level(4).com(0, 8, kLv2).com(1, 4).attacker(0, 23), {}, 1},
        {"Card23MetByAStrongerNotAnEqual",
         Pos().level(4).com(0, 4).com(1, 13).com(2, 8, kLv2).attacker(0, 23),
         {},
         0},
        {"Card23NotMetWithoutAStepMatch",
         Pos().level(4).com(0, 13, kLv1, kCardReady, 550).attacker(0, 23),
         {},
         kNoBlock},
        {"Card23StrongerThanTheField", Pos().level(4).com(0, 21).attacker(0, 23), {{3, 0}}, 0},

        // Both at one life.
        {"LastStandWeakestGivesCard6ForCard12", lastStand().com(0, 12).com(1, 6).attacker(0, 7, kLv2), {}, 1},
        {"LastStandMeetsWithTheNextStronger", lastStand().com(0, 13).com(1, 4).attacker(0, 21), {}, 0},

        // The player's strongest attacker, and the weakest blocker.
        {"StrongAttackerMetByCard10", strongAttack().com(0, 21).com(1, 10, kLv2), {}, 1},
        {"StrongAttackerMetByTheBest", strongAttack().com(0, 21).com(1, 7, kLv2, kCardReady, 1100), {}, 1},
        {"StrongAttackerLetThroughAtThreeLives",
         strongAttack().comItemUsed(2).com(0, 21).com(1, 7, kLv2, kCardReady, 1100),
         {},
         kNoBlock},
        {"StrongAttackerGetsTheWeakest",
         strongAttack().comItemUsed(2).life(3, 2).com(0, 21).com(1, 7, kLv2, kCardReady, 1100),
         {},
         0},
        {"StrongAttackerLetThroughBothAtTwoWithTheAtFieldInHand",
         strongAttack().comItemUsed(2).life(2, 2).com(0, 21).com(1, 7, kLv2, kCardReady, 1100),
         {},
         kNoBlock},
        {"StrongAttackerWeakestBothAtTwoWithoutTheAtField",
         strongAttack().comItemUsed(2).comItemUsed(1).life(2, 2).com(0, 21).com(1, 7, kLv2, kCardReady, 1100),
         {},
         0},
        {"StrongCard22AlwaysGetsTheWeakest",
         Pos()
             .level(6)
             .attacker(0, 22)
             .player(1, 21, kLv1, kCardReady, 800)
             .comItemUsed(2)
             .com(0, 21)
             .com(1, 7, kLv2),
         {},
         0},
        {"WeakestPrefersTheLastOfEqual", weakestScan(), {}, 1},
        {"WeakestStopsAtCard9With10Ap", weakestScan().comAp(10), {}, 0},
        {"WeakestStopsAtCard9WithFewCharactersLeft", weakestScan().charactersLeft(7, 4), {}, 0},
        {"WeakestReplacesCard12ByCard6",
         strongAttack().comItemUsed(2).life(3, 2).com(0, 12).com(1, 6).com(2, 7, kLv2),
         {},
         1},
        {"WeakestLeavesCard27Out", weakestScan().com(0, 27), {}, 1},
        {"WeakestNothingButCard27", strongAttack().comItemUsed(2).life(3, 2).com(0, 27), {}, kNoBlock},

        // The measured block of a level-6 COM while the player has items.
        {"MeasuredBestWhenItClearlyWins", measured().com(0, 21).com(1, 7, kLv2, kCardReady, 1100), {}, 1},
        {"MeasuredCard10At1500", measured().com(0, 21).com(1, 10, kLv2), {}, 1},
        {"MeasuredNextStronger", measured().com(0, 21).com(1, 4).com(2, 7, kLv2), {}, 1},
        {"MeasuredSkipsTheBestAndCard10",
         measured().com(0, 10).com(1, 4, kLv1, kCardReady, 1000),
         {},
         kNoBlock},
        {"MeasuredTradesCard6BesideCard12", Pos().level(6).attacker(0, 7).com(0, 12).com(1, 6), {}, 1},
        {"MeasuredEvenTradeOfACost1Card", Pos().level(6).attacker(0, 21).com(0, 20), {}, 0},
        {"MeasuredLetsThroughWhenNotBehind", measured().com(0, 21), {}, kNoBlock},
        {"MeasuredCheapestAtOneLife",
         Pos().level(6).life(3, 1).attacker(0, 7, kLv2).com(0, 4).com(1, 13),
         {},
         1},
        {"MeasuredLetsThroughWhenOutnumbered",
         Pos().level(6).life(3, 2).charactersLeft(5, 4).attacker(0, 7, kLv2).com(0, 4).com(1, 13),
         {},
         kNoBlock},
        {"MeasuredCheapestWithCharactersToSpare",
         Pos().level(6).life(3, 2).charactersLeft(6, 5).attacker(0, 7, kLv2).com(0, 4).com(1, 13),
         {},
         1},

        // The random blocker.
        {"RandomBlockerCard12SendsCard6", randomBlock().com(0, 12).com(1, 6), {{3, 0}}, 1},
        {"RandomBlockerPutsCard9Back", randomBlock().com(0, 9).com(1, 21), {{3, 0}, {3, 1}}, 1},
        {"RandomBlockerCard9WithTheHandEmpty", randomBlock().com(0, 9).com(1, 21).handLeft(0), {{3, 0}}, 0},
        {"RandomBlockerCard9With10Ap", randomBlock().com(0, 9).com(1, 21).comAp(10), {{3, 0}}, 0},
        {"RandomBlockerCard9AtOneLife", randomBlock().life(3, 1).com(0, 9).com(1, 21), {{3, 0}}, 0},
        {"RandomBlockerCard9ByALevel2COM", randomBlock().level(2).com(0, 9).com(1, 21), {{3, 0}}, 0},
        {"RandomBlockerGivesUpAfter100Card9Draws", randomBlock().com(0, 9), repeat({3, 0}, 101), kNoBlock},
        {"RandomBlockerCard9AgainstCard4After50Draws", randomBlock().com(0, 9).attacker(0, 4, kLv2),
         repeat({3, 0}, 51), 0},
        {"RandomBlockerWhenThePlayersItemsAreUsed",
         Pos().level(6).playerItemsUsed().attacker(0, 21).com(0, 21),
         {{3, 0}},
         0},
        {"RandomBlockerIsBounded", randomBlock().com(3, 21), repeat({3, 0}, com::kMaxDraws), kNoBlock},

        // Card 4 at LV2 may not be taken on life while the COM has a ready character.
        {"Card4IsAlwaysBlocked", Pos().level(6).attacker(0, 4, kLv2).com(0, 21).com(1, 13), {}, 0},
        {"Card4BlockedEvenByCard27", Pos().level(6).attacker(0, 4, kLv2).com(0, 27), {}, 0},
    };
}

// Two suites share the row type and checker but drive different entry points: chooseComBlock
// returns a choice that can include an emergency summon, while pickComBlocker only marks a
// blocker.
class BlockChoice : public ::testing::TestWithParam<BlockCase> {};
class BlockerPick : public ::testing::TestWithParam<BlockCase> {};

TEST_P(BlockChoice, AnswersTheAttack) {
    const BlockCase& row = GetParam();
    // Kept unchanged so expectBlock can compare every slot, the AP and the hand against the state
    // the decision saw.
    const BattleState before = row.pos.battle();
    BattleState b = before;
    // A fresh FakePlatform per row, so its recorded calls begin empty and hold only this
    // decision's draws.
    FakePlatform random;
    // Only the answers are queued. The arguments are checked afterwards against randomCalls.
    script(random, row.draws);
    const ComBlockChoice choice = chooseComBlock(b, row.pos.context(), random);
    expectBlock(row, before, b, choice);
    // Comparing whole call lists makes an extra draw, a missing draw or a different range fail the
    // row, not just a different final slot.
    EXPECT_EQ(random.randomCalls, row.draws);
}

TEST_P(BlockerPick, ChoosesTheBlocker) {
    const BlockCase& row = GetParam();
    const BattleState before = row.pos.battle();
    BattleState b = before;
    FakePlatform random;
    script(random, row.draws);
    // pickComBlocker returns nothing, so an empty choice is passed and the checker relies on the
    // row expecting no emergency summon.
    pickComBlocker(b, row.pos.context(), random);
    expectBlock(row, before, b, {});
    EXPECT_EQ(random.randomCalls, row.draws);
}

// caseName gives each instance its row name. GoogleTest requires these names to be unique and made
// only of letters, digits and underscores, so a new row must follow that.
INSTANTIATE_TEST_SUITE_P(Rules, BlockChoice, ::testing::ValuesIn(blockCases()), caseName);
INSTANTIATE_TEST_SUITE_P(Rules, BlockerPick, ::testing::ValuesIn(blockerPickCases()), caseName);

// An emergency summon never takes a slot that is not free: with a full field nothing is summoned.
TEST(EmergencySummon, NeedsAFreeSlot) {
    // Four tired characters fill every slot. Cards 21, 12, 2 and 9 leave the hand, while 13, 4 and
    // 1 remain with the default 5 AP. Only the missing free slot can stop the summon.
    BattleState b = Pos()
                        .com(0, 21, kLv1, kCardTired)
                        .com(1, 12, kLv1, kCardTired)
                        .com(2, 2, kLv1, kCardTired)
                        .com(3, 9, kLv1, kCardTired)
                        .battle();
    // Called directly, without the random platform, so the free-slot rule is checked apart from
    // the rest of the block decision.
    const ComBlockChoice choice = comEmergencySummon(b);
    EXPECT_FALSE(choice.emergencySummon);
    EXPECT_EQ(b.emergencySummon, 0);
    EXPECT_EQ(b.comSlot, kNoSlot);
}

} // namespace
} // namespace lcq::test
