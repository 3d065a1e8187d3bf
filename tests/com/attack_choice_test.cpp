// The COM's attack phase: each row is a position, the random answers, and the attacker the COM must
// send (or -1); a sent attacker is marked acting and costs exactly 1 AP, and nothing else changes.
#include "com/com_terms.h"
#include "com_position.h"

#include <gtest/gtest.h>

#include <string>

namespace lcq::test {
namespace {

struct AttackCase {
    std::string name;
    Pos pos;
    Draws draws;
    int comSlot;
};

void PrintTo(const AttackCase& c, std::ostream* os) {
    *os << c.name;
}

// The COM's field as it was, with the chosen attacker marked and paid for.
void expectAttacker(const AttackCase& row, const BattleState& before, const BattleState& after) {
    EXPECT_EQ(after.comSlot, row.comSlot);
    BattleState expected = before;
    if (row.comSlot != -1) {
        ASSERT_EQ(before.field[kComSide][row.comSlot].cardState, kCardReady);
        expected.field[kComSide][row.comSlot].cardState = kCardActing;
        expected.ap[kComSide] -= 1;
    }
    for (int s = 0; s < kFieldSlots; ++s)
        EXPECT_EQ(after.field[kComSide][s].cardState, expected.field[kComSide][s].cardState) << "slot " << s;
    EXPECT_EQ(after.ap, expected.ap);
}

// Two ready COM characters against a player with one.
Pos duel() {
    return Pos().player(0, 21).com(0, 21);
}

// Against a player with nobody to block: the COM's weakest is card 21 in slot 0.
Pos unblocked(int number) {
    return Pos().level(3).com(0, 21).com(1, number, kLv2);
}

// Turn 2, a level-3 COM with one ready character against two of the player's.
Pos loneEarly() {
    return Pos().level(3).turn(2).com(0, 21).player(0, 21).player(1, 12);
}

std::vector<AttackCase> attackCases() {
    return {
        {"NoAttackUnderThePlayersAtField", duel().playerAtField(), {}, -1},
        {"NoAttackWithoutAp", duel().comAp(0), {}, -1},
        {"NoAttackWithoutAReadyCharacter", Pos().player(0, 21).com(0, 21, kLv1, kCardTired), {}, -1},

        // Nobody can block.
        {"WeakestAttackerWhenThePlayerCannotBlock", Pos().com(0, 13).com(1, 21).com(2, 9), {}, 2},
        {"TiredPlayerCardsCannotBlock",
         Pos().player(0, 21, kLv1, kCardTired).com(0, 13).com(1, 21).com(2, 9),
         {},
         2},
        {"PlayerAtOneLifeGetsARandomAttacker", Pos().life(1, 3).com(0, 13).com(1, 21).com(2, 9), {{3, 0}}, 0},
        {"UnblockedCard27", unblocked(27), {}, 1},
        {"UnblockedCard27NeedsAnotherAp", unblocked(27).comAp(1), {}, 0},
        {"UnblockedCard1WhenHurt", unblocked(1).life(3, 2), {}, 1},
        {"UnblockedCard1WaitsWhileHealthy", unblocked(1), {}, 0},
        {"UnblockedCard22AgainstTiredCards", unblocked(22).player(0, 21, kLv1, kCardTired), {}, 1},
        {"UnblockedCard22NeedsAPlayerCard", unblocked(22), {}, 0},
        {"UnblockedCard8WhileItemsLeft", unblocked(8), {}, 1},
        {"UnblockedCard8UselessOnceItemsAreUsed", unblocked(8).playerItemsUsed(), {}, 0},
        {"UnblockedCard24", unblocked(24), {}, 1},
        {"UnblockedAbilityCardsFromLevel3", unblocked(24).level(2), {}, 0},
        {"UnblockedCard27BeforeCard24", Pos().level(3).com(0, 24, kLv2).com(1, 27, kLv2), {}, 1},

        // A lone character does not open against two, or against a stronger card.
        {"LoneCharacterHoldsBackAgainstTwo", loneEarly(), {}, -1},
        {"LoneCharacterHoldsBackAgainstAStrongerCard",
         Pos().level(3).turn(2).com(0, 21).player(0, 13),
         {},
         -1},
        {"LoneCharacterAttacksAnEqualCard",
         Pos().level(3).turn(2).com(0, 21).player(0, 21),
         {{2, 0}, {3, 0}},
         0},
        {"LoneCharacterSeesThePlayersCard10Bonus",
         Pos().level(3).turn(2).com(0, 7, kLv2, kCardReady, 1400).player(0, 10, kLv2),
         {},
         -1},
        {"LoneCharacterAttacksFromTurn3", loneEarly().turn(3), {{2, 0}, {3, 0}}, 0},
        {"LoneCharacterHoldsBackOnlyFromLevel3", loneEarly().level(2), {{2, 0}, {3, 0}}, 0},
        {"TwoCharactersAttackEarly", loneEarly().com(1, 13), {{2, 0}, {3, 1}}, 1},

        // The player at one life cannot block every attack.
        {"PlayerAtOneLifeIsAttacked", duel().life(1, 3).com(1, 13).comAp(2), {{3, 1}}, 1},
        {"PlayerAtOneLifeNeedsApPastItsBlockers", duel().life(1, 3).com(1, 13).comAp(1), {{2, 2}}, -1},

        // Two times in three.
        {"AttacksOnDraw0", duel(), {{2, 0}, {3, 0}}, 0},
        {"AttacksOnDraw1", duel(), {{2, 1}, {3, 0}}, 0},
        {"HoldsBackOnDraw2", duel(), {{2, 2}}, -1},
    };
}

// A level-6 COM whose player has used every item, with card 21 in slot 0 and `number` at LV2 in
// slot 1; the player's only ready character has BP `maxP`.
Pos special(int number, int maxP) {
    return Pos()
        .level(6)
        .playerItemsUsed()
        .player(0, 21, kLv1, kCardReady, maxP)
        .com(0, 21)
        .com(1, number, kLv2);
}

// A level-6 COM outmatched by the player's 1400 BP, with a non-plain card and a plain card 13 at LV2.
Pos plainField() {
    return Pos().level(6).player(0, 21, kLv1, kCardReady, 1400).com(0, 22).com(1, 13, kLv2);
}

Draws cards25And16Alternating() {
    Draws draws;
    for (int i = 0; i < 32; ++i)
        draws = draws + Draws{{3, 0}, {3, 1}};
    return draws + Draws{{3, 1}};
}

std::vector<AttackCase> attackerPickCases() {
    return {
        // Specials of a level-6 COM.
        {"Special22", special(22, 1400), {}, 1},
        {"Special22NotAgainst1500", special(22, 1500), {{3, 0}}, 0},
        {"Special22NeedsThePlayersItemsUsed",
         Pos().level(6).player(0, 21, kLv1, kCardReady, 1400).com(0, 21).com(1, 22, kLv2),
         {{3, 0}},
         0},
        {"Special22NeedsTheCurry", special(22, 1400).comItemUsed(2), {{3, 0}}, 0},
        {"Special27", special(27, 1700), {}, 1},
        {"Special11WithTheCurryAlone",
         Pos().level(6).player(0, 21, kLv1, kCardReady, 1200).com(0, 21).com(1, 11, kLv2),
         {},
         1},
        {"Special11AgainstAWeakPlayer",
         Pos().level(6).player(0, 21, kLv1, kCardReady, 700).com(0, 21).com(1, 11, kLv2).comItemUsed(2),
         {},
         1},
        {"Special26", special(26, 1500), {}, 1},
        {"Special10", special(10, 1700), {}, 1},
        {"Special7", special(7, 1400), {}, 1},
        {"Special24", special(24, 1300), {}, 1},
        {"Special17WithFewOnField", special(17, 1600), {}, 1},
        {"Special17HoldsBackWithAFullReadyField", special(17, 1600).com(2, 13).com(3, 2), {{3, 2}}, 2},
        {"Special17WithATiredCardToReady", special(17, 1600).com(2, 13).com(3, 2, kLv1, kCardTired), {}, 1},
        {"Special17WithOneApLeft", special(17, 1600).com(2, 13).com(3, 2).comAp(1), {}, 1},
        {"SpecialsOnlyAtLevel6", special(22, 1400).level(5), {{3, 0}}, 0},
        {"SpecialsInTableOrder", special(22, 1400).com(0, 27, kLv2), {}, 1},

        // Card 23 against weak blockers.
        {"Card23AtLv1Against400", Pos().player(0, 21, kLv1, kCardReady, 400).com(0, 13).com(1, 23), {}, 1},
        {"Card23AtLv1NotAgainst500",
         Pos().player(0, 21, kLv1, kCardReady, 500).com(0, 13).com(1, 23),
         {{3, 0}},
         0},
        {"Card23AtLv2Against800",
         Pos().player(0, 21, kLv1, kCardReady, 800).com(0, 13).com(1, 23, kLv2),
         {},
         1},
        {"Card23AtLv2NotAgainst900",
         Pos().player(0, 21, kLv1, kCardReady, 900).com(0, 13).com(1, 23, kLv2),
         {{3, 0}},
         0},
        {"Card23FirstReadyOneWhicheverLevelMeetsItsBound",
         Pos().player(0, 21, kLv1, kCardReady, 600).com(0, 13).com(1, 23).com(2, 23, kLv2),
         {},
         1},

        // Plain attackers of a level-6 COM.
        {"PlainAttackerDrawn", plainField(), {{3, 0}, {3, 1}}, 1},
        {"PlainAttackersOnlyAtLevel6", plainField().level(5), {{3, 0}}, 0},
        {"PlainAttackerDrawIsBounded", plainField(), repeat({3, 0}, com::kMaxDraws), -1},
        {"PlainAttackerCard6BesideCard12",
         Pos().level(6).player(0, 21, kLv1, kCardReady, 1400).com(0, 13, kLv2).com(1, 12).com(2, 6, kLv2),
         {},
         2},
        {"PlainAttackersOnlyWhenOutmatchedOrItemsLeft",
         Pos().level(6).playerItemsUsed().player(0, 21, kLv1, kCardReady, 500).com(0, 13, kLv2).com(1, 21),
         {{3, 1}},
         1},

        // The random attacker and the cards it keeps back.
        {"RandomCard12SendsCard6", duel().com(0, 12).com(1, 6), {{3, 0}}, 1},
        {"RandomCard12WithoutAReadyCard6", duel().com(0, 12).com(1, 6, kLv1, kCardTired), {{3, 0}}, 0},
        {"RandomCard27AtLv1Redrawn", duel().com(0, 27).com(1, 21), {{3, 0}, {3, 1}}, 1},
        {"RandomLoneCard27AtLv1Stays", Pos().player(0, 21).com(0, 27), {{3, 0}}, -1},
        {"RandomCard9KeptForItsAp", duel().apBonus(1).com(0, 9).com(1, 21), {{3, 0}, {3, 1}}, 1},
        {"RandomCard9SentWithTheHandEmpty", duel().apBonus(1).com(0, 9).com(1, 21).handLeft(0), {{3, 0}}, 0},
        {"RandomCard9SentLateInTheBattle",
         duel().apBonus(1).com(0, 9).com(1, 21).charactersLeft(7, 3),
         {{3, 0}},
         0},
        {"RandomOnlyKeptBackCardsGivesUp", Pos().player(0, 21).apBonus(1).com(0, 9).com(1, 27), {{3, 0}}, -1},
        {"RandomCard25SentAfter64Refusals", Pos().player(0, 21).com(0, 25), repeat({3, 0}, 65), 0},
        {"RandomCard25SentLateInTheBattle", Pos().player(0, 21).com(0, 25).charactersLeft(7, 3), {{3, 0}}, 0},
        {"RandomCards25And16ShareTheCount", Pos().level(5).player(0, 21).com(0, 25).com(1, 16),
         cards25And16Alternating(), 1},
        {"RandomCard16SentByALevel4COM", duel().level(4).com(0, 16).com(1, 21), {{3, 0}}, 0},
        {"RandomDrawIsBounded", Pos().player(0, 21).com(3, 21), repeat({3, 0}, com::kMaxDraws), -1},
    };
}

class AttackChoice : public ::testing::TestWithParam<AttackCase> {};
class AttackerPick : public ::testing::TestWithParam<AttackCase> {};

template <typename Choose> void runAttackCase(const AttackCase& row, Choose choose) {
    const BattleState before = row.pos.battle();
    BattleState b = before;
    FakePlatform random;
    script(random, row.draws);
    choose(b, row.pos.context(), random);
    expectAttacker(row, before, b);
    EXPECT_EQ(random.randomCalls, row.draws);
}

TEST_P(AttackChoice, SendsTheRulesAttacker) {
    runAttackCase(GetParam(), chooseComAttack);
}

TEST_P(AttackerPick, SendsTheRulesAttacker) {
    runAttackCase(GetParam(), pickComAttacker);
}

INSTANTIATE_TEST_SUITE_P(Rules, AttackChoice, ::testing::ValuesIn(attackCases()), caseName);
INSTANTIATE_TEST_SUITE_P(Rules, AttackerPick, ::testing::ValuesIn(attackerPickCases()), caseName);

// The COM attacks again after every attack while it has AP and ready characters: a whole attack
// phase spends one AP per attacker and ends when the characters or the AP run out.
TEST(AttackPhase, EachAttackCostsOneApUntilNoneIsLeft) {
    BattleState b = Pos().com(0, 21).com(1, 13).com(2, 2).comAp(2).battle();
    const ComContext c = Pos().context();
    FakePlatform random;
    int attacks = 0;
    for (int call = 0; call < 10; ++call) {
        chooseComAttack(b, c, random);
        if (b.comSlot == -1) break;
        EXPECT_EQ(b.field[kComSide][b.comSlot].cardState, kCardActing);
        b.field[kComSide][b.comSlot].cardState = kCardTired; // the battle tires it after the hit
        ++attacks;
    }
    EXPECT_EQ(attacks, 2);
    EXPECT_EQ(b.ap[kComSide], 0);
    EXPECT_EQ(b.comSlot, -1);
}

} // namespace
} // namespace lcq::test
