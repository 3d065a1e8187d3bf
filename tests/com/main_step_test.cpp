// The COM's main step: each row is a position, the random answers it is given, and the action and
// index the COM must choose; the row also fixes exactly which GetRandom calls are made.
#include "com/com_terms.h"
#include "com_position.h"

#include <gtest/gtest.h>

#include <string>

namespace lcq::test {
namespace {

// Each row drives one call of decideComMainStep. The name becomes the test's name, pos builds both
// the battle and the context, draws is scripted into the fake and then compared with the calls it
// recorded, action is the expected return, and stepIndex is the value the call must leave in the
// battle (-1 in every pass row of the table).
struct MainStepCase {
    std::string name;
    Pos pos;
    Draws draws;
    int action;
    int stepIndex;
};

// googletest finds this overload and prints a failing parameter by its row name rather than
// dumping the struct's bytes.
void PrintTo(const MainStepCase& c, std::ostream* os) {
    *os << c.name;
}

// A COM of level 1 with card 13 ready: every candidate of the weighted choice is present (W = 17).
Pos allFourCandidates() {
    return Pos().level(1).com(0, 13);
}

// Level 6 in turn 2 against the shop's opening opponent, card 5 in the COM's first slot.
Pos openingCard5(int opponentCode) {
    // Only the opponent code varies between the opening rows: 5, 300 and 700 give the level-up of
    // card 5, while 99 falls through to the item.
    return Pos().level(6).opponent(opponentCode).turn(2).com(0, 5).player(0, 21);
}

// The COM's hand is empty: three ready characters (costs 1, 2, 3) and a tired one.
Pos emptyHand() {
    return Pos().level(3).com(0, 21).com(1, 13).com(2, 4).com(3, 1, kLv1, kCardTired).summoned({1, 2, 3});
}

// The player at one life with one ready character; the COM with two ready ones.
Pos playerAtOneLife() {
    return Pos().life(1, 3).player(0, 21).com(0, 21).com(1, 12);
}

// A level-5 COM with cards 7 (cost 6) and 27 (cost 9) in hand.
Pos bigHand() {
    return Pos().level(5).hand({21, 12, 7, 9, 13, 4, 27}).player(0, 21);
}

// A level-5 COM whose opponent has nobody ready to block.
Pos playerOpen() {
    return Pos().level(5).player(0, 21, kLv1, kCardTired);
}

// An empty draws list means the action must be reached with no GetRandom call at all, because the
// test checks the recorded calls for an exact match. Such a row therefore also proves that a rule
// decides before the weighted draw is reached.
std::vector<MainStepCase> mainStepCases() {
    // The second number of each weighted draw is the answer. With 16 as the first number, 0 and 11
    // fall in the summon band, 12 and 14 in level-up, 15 on item and 16 on pass. At level 0 the
    // item drops out, so the draw is {15, 15} and 15 now lands on pass. With no level-up candidate
    // the three level-up values go, giving {13, 12}: 12 is then the item.
    return {
        // The weighted choice: summon 0..11, level-up 12..14, item 15, pass 16.
        {"WeightedSummonFirst", allFourCandidates(), {{16, 0}, {3, 2}}, kComSummon, 0},
        {"WeightedSummonLast", allFourCandidates(), {{16, 11}, {3, 2}}, kComSummon, 0},
        {"WeightedLevelUpFirst", allFourCandidates(), {{16, 12}, {3, 0}}, kComLevelUp, 0},
        {"WeightedLevelUpLast", allFourCandidates(), {{16, 14}, {3, 0}}, kComLevelUp, 0},
        {"WeightedItem", allFourCandidates(), {{16, 15}}, kComItem, 0},
        {"WeightedPass", allFourCandidates(), {{16, 16}}, kComPass, -1},
        {"Level0SkipsTheItem", allFourCandidates().level(0), {{15, 15}}, kComPass, -1},
        {"Level0WithoutApPassesAtOnce", allFourCandidates().level(0).comAp(0), {{0, 0}}, kComPass, -1},
        {"WeightedWithoutLevelUpCandidate", Pos().level(1), {{13, 12}}, kComItem, 0},

        // The opening level-up of card 5.
        {"OpeningLevelUpAgainstOpponent5", openingCard5(5), {}, kComLevelUp, 0},
        {"OpeningLevelUpAgainstOpponent300", openingCard5(300), {}, kComLevelUp, 0},
        {"OpeningLevelUpAgainstOpponent700", openingCard5(700), {}, kComLevelUp, 0},
        {"OpeningLevelUpNotInPractice", openingCard5(99), {}, kComItem, 0},
        {"OpeningLevelUpOnlyInTurns1And2", openingCard5(5).turn(3), {{16, 16}}, kComPass, -1},
        {"OpeningLevelUpOnlyAtLevel6", openingCard5(5).level(5), {}, kComItem, 0},
        {"OpeningLevelUpNeedsTheAp", openingCard5(5).comAp(1), {}, kComItem, 0},
        {"OpeningLevelUpOfATiredCard5", openingCard5(5).com(0, 5, kLv1, kCardTired), {}, kComLevelUp, 0},
        {"OpeningLevelUpNotAtLv2", openingCard5(5).com(0, 5, kLv2), {}, kComItem, 0},

        // The opening item, unless card 14 is in the COM's cards.
        {"OpeningItem", Pos().level(5).turn(1), {}, kComItem, 0},
        {"OpeningItemKeptWithCard14InHand",
         Pos().level(5).turn(1).hand({21, 12, 2, 9, 13, 4, 14}),
         {},
         kComSummon,
         3},
        {"OpeningItemKeptWithCard14OnField", Pos().level(5).turn(1).com(0, 14), {}, kComSummon, 3},
        {"OpeningItemOnlyFromLevel5", Pos().level(4).turn(2), {}, kComSummon, 3},
        {"OpeningItemOnlyOnce", Pos().level(5).turn(1).comItemUsed(0), {}, kComSummon, 3},

        // The opening card 9.
        {"OpeningCard9OnlyInTurns1And2", Pos().level(4).turn(3), {{13, 13}}, kComPass, -1},
        {"OpeningCard9OnlyFromLevel4", Pos().level(3).turn(1), {{13, 13}}, kComPass, -1},
        {"OpeningCard9AlreadyOut", Pos().level(4).turn(1).com(0, 9), {{13, 13}}, kComPass, -1},

        // With the hand empty the COM spends on level-ups, keeping 1 AP per attacker.
        {"SpendOnLevelUps", emptyHand(), {}, kComLevelUp, 2},
        {"SpendOnLevelUpsKeepsApForAttacks", emptyHand().comAp(4), {{4, 4}}, kComPass, -1},
        {"SpendOnLevelUpsHalfCostNeedsOneLess", emptyHand().comAp(4).half(), {}, kComLevelUp, 2},
        {"SpendOnLevelUpsBeforePlayerAtOneLife", emptyHand().life(1, 3), {}, kComLevelUp, 2},
        // Card 9 alone could be levelled but its plate is hidden: the step ends instead of spinning.
        {"LevelUpOfAHiddenCard9Passes",
         Pos().com(0, 9).com(1, 21, kLv1, kCardTired).handLeft(0).plateHidden(0),
         {},
         kComPass,
         -1},

        // The player at one life.
        {"PlayerAtOneLifeCheapSummon", playerAtOneLife().comAp(4), {}, kComSummon, 2},
        {"PlayerAtOneLifeKeepsApForAttacks", playerAtOneLife().comAp(3), {}, kComPass, -1},
        {"PlayerAtOneLifeNoCheapCardLeft", playerAtOneLife().comAp(4).summoned({2, 3}), {}, kComPass, -1},
        {"PlayerAtOneLifeNotOutnumberedSummons", Pos().life(1, 3).player(0, 21), {{3, 1}}, kComSummon, 6},
        {"PlayerAtOneLifeFullField",
         Pos()
             .life(1, 3)
             .player(0, 21)
             .com(0, 21, kLv1, kCardTired)
             .com(1, 12, kLv1, kCardTired)
             .com(2, 2, kLv1, kCardTired)
             .com(3, 9, kLv1, kCardTired),
         {},
         kComPass,
         -1},

        // Summons without the weighted draw.
        {"Level2AtTwoLivesEmptyFieldSummons",
         Pos().level(2).life(3, 2).player(0, 21),
         {{3, 2}},
         kComSummon,
         0},
        {"Level3AtOneLifeOutnumberedSummons",
         Pos().level(3).life(3, 1).com(0, 21).player(0, 21).player(1, 12),
         {},
         kComSummon,
         1},

        // The big summon, card 27 only with AP to spare.
        {"BigSummonSkipsCard27Under11Ap", bigHand().comAp(10), {}, kComSummon, 2},
        {"BigSummonCard27With11Ap", bigHand().comAp(11), {}, kComSummon, 6},
        {"BigSummonCard27With10ApAtHalfCost", bigHand().comAp(10).half(), {}, kComSummon, 6},
        {"BigSummonNothingDearFallsToSummonChoice", Pos().level(5).player(0, 21), {{3, 2}}, kComSummon, 0},
        {"BigSummonNeedsApOfTheComLevel", Pos().level(6).player(0, 21), {{13, 13}}, kComPass, -1},

        // Card 1, then cards 27, 17, 22, 10 in that order.
        {"Card1LevelledWhenHurt",
         Pos().level(5).comAp(4).life(3, 2).player(0, 21).com(0, 1).com(1, 21),
         {},
         kComLevelUp,
         0},
        {"Card1KeptWhileHealthy",
         Pos().level(5).comAp(4).player(0, 21).com(0, 1).com(1, 21),
         {{16, 16}},
         kComPass,
         -1},
        {"Card22BeforeCard10",
         Pos().level(5).comAp(4).player(0, 21).com(0, 10).com(1, 22),
         {},
         kComLevelUp,
         1},
        {"LevelUpNeedsTheLuCondition",
         Pos().level(5).comAp(1).player(0, 21).com(0, 10).com(1, 22),
         {{13, 13}},
         kComPass,
         -1},
        {"LuConditionAtHalfCost",
         Pos().level(5).comAp(1).half().player(0, 21).com(0, 10).com(1, 22),
         {},
         kComLevelUp,
         1},

        // Cards 11, 28, 16, 26, 7 at level 6.
        {"Card11BeforeCard7",
         Pos().level(6).player(0, 21).com(0, 16).com(1, 7).com(2, 11),
         {},
         kComLevelUp,
         2},
        {"Card16AgainstAStrongPlayer", Pos().level(6).player(0, 7, kLv2).com(0, 16), {}, kComLevelUp, 0},
        {"Card16KeptAgainstAWeakPlayer",
         Pos().level(6).player(0, 7, kLv2, kCardReady, 900).com(0, 16),
         {{16, 16}},
         kComPass,
         -1},
        {"Card16CountsThePlayersCard10Bonus",
         Pos().level(6).player(0, 10, kLv2, kCardReady, 800).com(0, 16),
         {},
         kComLevelUp,
         0},
        {"Card16KeptBesideAStrongCard",
         Pos().level(6).player(0, 7, kLv2).com(0, 16).com(1, 7, kLv2),
         {{16, 16}},
         kComPass,
         -1},

        // The player has nobody ready to block.
        {"OpenPlayerCard27AtLv2KeepsAp", playerOpen().comAp(2).com(0, 27, kLv2), {}, kComPass, -1},
        {"OpenPlayerCard27AtLv2ShortOfApTakesItem", playerOpen().comAp(1).com(0, 27, kLv2), {}, kComItem, 0},
        {"OpenPlayerCard27AtLv2ShortOfApSummons",
         playerOpen().comAp(1).com(0, 27, kLv2).comItemUsed(0),
         {{3, 2}},
         kComSummon,
         0},
        {"OpenPlayerLevelsCard27First", playerOpen().comAp(3).com(0, 22).com(1, 27), {}, kComLevelUp, 1},
        {"OpenPlayerLevelsCard1WhenHurt",
         playerOpen().comAp(3).life(3, 2).com(0, 22).com(1, 1),
         {},
         kComLevelUp,
         1},
        {"OpenPlayerLevelsCard22WhileHealthy",
         playerOpen().comAp(3).com(0, 22).com(1, 1),
         {},
         kComLevelUp,
         0},
        {"OpenPlayerLevelsCard8WhileItemsLeft", playerOpen().comAp(3).com(0, 8), {}, kComLevelUp, 0},
        {"OpenPlayerCard8UselessOnceItemsAreUsed",
         playerOpen().comAp(3).com(0, 8).playerItemsUsed(),
         {},
         kComPass,
         -1},
        {"OpenPlayerHealthyCard1Passes", playerOpen().comAp(3).com(0, 1), {}, kComPass, -1},
        {"OpenPlayerNeedsThreeAp", playerOpen().comAp(2).com(0, 22), {}, kComPass, -1},
        {"OpenPlayerTwoApAtHalfCost", playerOpen().comAp(2).half().com(0, 22), {}, kComLevelUp, 0},
        {"OpenPlayerCard22AtLv2KeepsAp", playerOpen().comAp(1).com(0, 22, kLv2), {}, kComPass, -1},
        {"OpenPlayerCard22AtLv2WithoutApTakesItem", playerOpen().comAp(0).com(0, 22, kLv2), {}, kComItem, 0},
        {"OpenPlayerNothingToDoPasses", playerOpen().com(0, 21), {}, kComPass, -1},
        // Losing on life with few characters and its AT field spent, the COM summons.
        {"OpenPlayerCOMLosingSummons", playerOpen().life(3, 1).com(0, 21).comItemUsed(1), {}, kComSummon, 1},
    };
}

// The fixture is empty and only names the parameter type for the suite.
class MainStep : public ::testing::TestWithParam<MainStepCase> {};

// A row fails on a wrong action, a wrong stepIndex, or any extra, missing or reordered GetRandom
// call, even when the action itself is right.
TEST_P(MainStep, ChoosesTheRulesAction) {
    const MainStepCase& row = GetParam();
    // b is a local BattleState built from the row's position, so decideComMainStep can write
    // stepIndex into it without touching the shared row.
    BattleState b = row.pos.battle();
    FakePlatform random;
    // The draws are loaded before the call, so every GetRandom answer the COM sees comes from the
    // row.
    script(random, row.draws);
    // The context is taken from the same Pos as the battle, so level, turn, opponent and half cost
    // match the battle state.
    EXPECT_EQ(decideComMainStep(b, row.pos.context(), random), row.action);
    EXPECT_EQ(b.stepIndex, row.stepIndex);
    // The recorded calls must equal the scripted list, which also catches draws that were scripted
    // but never taken.
    EXPECT_EQ(random.randomCalls, row.draws);
}

// The lambda turns each row's name into the test name, so every name in mainStepCases must be
// unique and made only of characters googletest accepts.
INSTANTIATE_TEST_SUITE_P(Rules, MainStep, ::testing::ValuesIn(mainStepCases()),
                         [](const auto& info) { return info.param.name; });

// The choices the main step delegates to: stepIndex after one call.
struct ChoiceCase {
    // Only stepIndex is checked for the choosers. -1 means nothing was chosen; any other value is
    // the hand card, slot or item index the chooser picked.
    std::string name;
    Pos pos;
    Draws draws;
    int stepIndex;
};

// Prints a failing ChoiceCase by its name, in the same way as the main-step rows.
void PrintTo(const ChoiceCase& c, std::ostream* os) {
    *os << c.name;
}

// Both at one life, the COM with a ready card and a tired one out of its hand.
Pos bothAtOneLife() {
    return Pos().life(1, 1).player(0, 21).com(0, 21).com(1, 12, kLv1, kCardTired);
}

// These rows drive chooseComSummon alone. In the drawn-card rows, a {3, 0} draw leads to repeated
// draws of the form {6, n}. Sixty-five unaffordable answers end with -1, while an affordable
// answer on the 65th draw (6) is still kept. A card that never lands stops after com::kMaxDraws
// draws instead of looping.
std::vector<ChoiceCase> summonCases() {
    return {
        {"NothingWhenTheHandIsEmpty", Pos().summoned({0, 1, 2, 3, 4, 5, 6}), {}, -1},
        {"NothingWithoutAp", Pos().comAp(0), {}, -1},
        {"BothAtOneLifeKeepsApForEveryAttack", bothAtOneLife(), {}, 4},
        {"BothAtOneLifeNothingCheapEnoughDraws", bothAtOneLife().comAp(3), {{3, 2}}, 2},
        {"AtOneLifeOutnumberedTakesTheFirst", Pos().life(3, 1).com(0, 21).player(0, 21).player(1, 12), {}, 1},
        {"AtOneLifeWith7ApTakesTheLast", Pos().life(3, 1).comAp(7).com(0, 21), {}, 6},
        {"AtOneLifeThreeOnFieldWith8ApTakesTheFirst",
         Pos()
             .life(3, 1)
             .comAp(8)
             .com(0, 21)
             .com(1, 12)
             .com(2, 2)
             .player(0, 21)
             .player(1, 21)
             .player(2, 21)
             .player(3, 21),
         {},
         3},
        {"AtOneLifeThreeOnFieldWith9ApTakesTheLast",
         Pos()
             .life(3, 1)
             .comAp(9)
             .com(0, 21)
             .com(1, 12)
             .com(2, 2)
             .player(0, 21)
             .player(1, 21)
             .player(2, 21)
             .player(3, 21),
         {},
         6},
        {"StrongCOMWith7ApTakesTheLast", Pos().level(5).comAp(7), {}, 6},
        {"StrongCOMWith6ApDraws", Pos().level(5).comAp(6), {{3, 3}}, 0},
        {"RandomFromTheBack", Pos().comAp(4), {{3, 1}}, 5},
        {"RandomFromTheFront", Pos().comAp(4).summoned({0}), {{3, 2}}, 1},
        {"RandomFromTheFrontNothingAffordable", Pos().hand({7, 7, 7, 7, 7, 7, 7}).comAp(4), {{3, 3}}, -1},
        {"RandomDrawnCard", Pos().comAp(4).summoned({0}), {{3, 0}, {6, 0}, {6, 6}, {6, 3}}, 3},
        {"DrawnCardGivesUpOnThe65thUnaffordable", Pos().hand({1, 1, 1, 1, 1, 1, 21}).comAp(1),
         Draws{{3, 0}} + repeat({6, 0}, 65), -1},
        {"DrawnCardAffordableOnThe65thDraw", Pos().hand({1, 1, 1, 1, 1, 1, 21}).comAp(1),
         Draws{{3, 0}} + repeat({6, 0}, 64) + Draws{{6, 6}}, 6},
        {"DrawnCardNeverLandingGivesUpAtTheBound", Pos().summoned({0, 1, 2, 3, 4, 5}),
         Draws{{3, 0}} + repeat({6, 0}, com::kMaxDraws), -1},
    };
}

// These rows drive chooseComLevelUp. Level 3 takes the dearest slot, and the lower slot on ties.
// Level 2 scans from the front or the back depending on a {1, n} draw. Otherwise a sequence of {3,
// n} draws skips hidden plates and Lv2 cards until one slot qualifies.
std::vector<ChoiceCase> levelUpCases() {
    return {
        {"Level3TakesTheDearestLowerSlotOnTies",
         Pos().level(3).com(0, 13).com(1, 8).com(2, 14).com(3, 9),
         {},
         1},
        {"Level3LeavesCards12And9ToTheDraw",
         Pos().level(3).comAp(4).com(0, 12).com(1, 9).com(2, 21, kLv1, kCardTired).handLeft(0),
         {{1, 0}, {3, 0}, {3, 2}, {3, 1}},
         1},
        {"Card9OnlyWithTheHandEmpty", Pos().level(3).com(0, 12).com(1, 9), {{1, 0}}, -1},
        {"Card9OnlyWithApForTheAttacks",
         Pos().level(3).comAp(3).com(0, 12).com(1, 9).com(2, 21, kLv1, kCardTired).handLeft(0),
         {{1, 0}},
         -1},
        {"Level2ScansFromTheFront", Pos().level(2).com(0, 2).com(1, 13).com(3, 21), {{1, 0}}, 1},
        {"Level2ScansFromTheBack", Pos().level(2).com(0, 2).com(1, 13).com(3, 21), {{1, 1}}, 3},
        {"Level2SkipsHiddenPlates",
         Pos().level(2).com(0, 2).com(1, 13).com(3, 21).plateHidden(1),
         {{1, 0}},
         3},
        {"Level2WithoutLv2AbilityDraws", Pos().level(2).com(0, 2).com(1, 3), {{1, 0}, {3, 2}, {3, 1}}, 1},
        {"Level0DrawsPastCard12", Pos().com(0, 12).com(1, 13), {{3, 0}, {3, 1}}, 1},
        {"DrawSkipsHiddenPlates", Pos().com(0, 13).com(1, 21).plateHidden(0), {{3, 0}, {3, 1}}, 1},
        {"DrawSkipsLv2Cards", Pos().com(0, 13, kLv2).com(1, 21), {{3, 0}, {3, 1}}, 1},
    };
}

// These rows drive chooseComItem, where 0 is the first item and -1 means none. The item is refused
// at 6 AP, once it is used, when it is item 7, and while card 14 is out before turn 8. Card 14 in
// the hand does not count.
std::vector<ChoiceCase> itemCases() {
    return {
        {"AnApItemWhileApIsShort", Pos().comAp(5), {}, 0},
        {"NotWith6Ap", Pos().comAp(6), {}, -1},
        {"NotWhenUsed", Pos().comItemUsed(0), {}, -1},
        {"OnlyAMainStepItem", Pos().comItem(0, 7), {}, -1},
        {"KeptWhileCard14IsOut", Pos().turn(7).com(0, 14, kLv1, kCardTired), {}, -1},
        {"UsedBesideCard14FromTurn8", Pos().turn(8).com(0, 14), {}, 0},
        {"Card14InTheHandDoesNotCount", Pos().hand({14, 12, 2, 9, 13, 4, 1}), {}, 0},
    };
}

// Three empty fixtures share ChoiceCase so that each chooser gets its own suite and its own test
// names.
class SummonChoice : public ::testing::TestWithParam<ChoiceCase> {};
class LevelUpChoice : public ::testing::TestWithParam<ChoiceCase> {};
class ItemChoice : public ::testing::TestWithParam<ChoiceCase> {};

// Runs one chooser on a fresh battle and checks only stepIndex and the recorded draws; the
// chooser's return value is ignored.
template <typename Choose> void expectChoice(const ChoiceCase& row, Choose choose) {
    BattleState b = row.pos.battle();
    // Starting from 77, a value no row expects, makes a chooser that forgets to write stepIndex
    // fail, including one that should have written -1.
    b.stepIndex = 77;
    FakePlatform random;
    script(random, row.draws);
    // The battle is passed in so the chooser can write its pick into b.stepIndex, which is the
    // only result read afterwards.
    choose(b, row.pos.context(), random);
    EXPECT_EQ(b.stepIndex, row.stepIndex);
    EXPECT_EQ(random.randomCalls, row.draws);
}

TEST_P(SummonChoice, PicksTheHandCard) {
    expectChoice(GetParam(), chooseComSummon);
}
TEST_P(LevelUpChoice, PicksTheSlot) {
    expectChoice(GetParam(), chooseComLevelUp);
}
TEST_P(ItemChoice, PicksTheFirstItem) {
    expectChoice(GetParam(), chooseComItem);
}

INSTANTIATE_TEST_SUITE_P(Rules, SummonChoice, ::testing::ValuesIn(summonCases()), caseName);
INSTANTIATE_TEST_SUITE_P(Rules, LevelUpChoice, ::testing::ValuesIn(levelUpCases()), caseName);
INSTANTIATE_TEST_SUITE_P(Rules, ItemChoice, ::testing::ValuesIn(itemCases()), caseName);

} // namespace
} // namespace lcq::test
