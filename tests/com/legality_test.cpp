// Whatever the COM decides in any position must be something the battle can carry out: a summon the
// COM can pay into a free slot, a level-up of a ready LV1 card it can pay (card 5's opening level-up
// also of a tired one), an item it still holds, an
// attacker or blocker that was ready. Thousands of random positions from a fixed seed, each decided
// with the platform's seeded random numbers; every decision also ends (no draw loop spins).
#include "com/com.h"
#include "com/com_terms.h"

#include "cards/catalogue.h"
#include "platform/fake_platform.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace lcq {
namespace {

// Each sweep below decides this many generated positions, and a test stops at the first one that
// fails.
constexpr int kPositions = 20000;
// Three draw loops may run in one decision, none longer than kMaxDraws.
constexpr std::size_t kMaxCallsPerDecision = 3 * com::kMaxDraws + 8;

// A small linear congruential generator gives the same positions on every run and platform,
// independent of the random numbers the COM draws from FakePlatform.
class Dice {
  public:
    explicit Dice(std::uint32_t seed) : s_(seed) {}
    // n must be 0 or more, since n + 1 is the modulus. For example, upTo(3) returns 0, 1, 2 or 3.
    int upTo(int n) { // 0..n
        s_ = s_ * 1664525u + 1013904223u;
        // The low 8 bits are dropped because the low bits of this kind of generator repeat with
        // short periods.
        return int((s_ >> 8) % std::uint32_t(n + 1));
    }
    // upTo(99) yields 0..99, so chance(40) is true for 40 of the 100 values.
    bool chance(int percent) { return upTo(99) < percent; }

  private:
    std::uint32_t s_;
};

// Ready appears twice, so about half the cards are ready and a quarter each are tired or bound.
constexpr CardState kStates[] = {kCardReady, kCardReady, kCardTired, kCardBound};

CharacterCard randomFieldCard(Dice& d) {
    CharacterCard card = makeCharacterCard(1 + d.upTo(kCharacterCount - 1));
    // Card 12 is never made LV2, matching the rule below that it is never levelled up.
    if (card.number != 12 && d.chance(40)) {
        card.level = 1;
        card.bp = card.bpLv2;
        card.abilityLv1 = card.abilityLv2;
    }
    // Both draws are always taken. A card gets +0, +100, +200 or +300 BP only when the 20% chance
    // hits, and otherwise the product is 0.
    card.bp += 100 * d.upTo(3) * (d.chance(20) ? 1 : 0);
    card.cardState = kStates[d.upTo(3)];
    return card;
}

// The field count is rebuilt from the cards, so it always agrees with the occupied slots.
void fillField(Dice& d, BattleState& b, BattleSide side) {
    b.fieldCount[side] = 0;
    for (CharacterCard& slot : b.field[side]) {
        slot = d.chance(60) ? randomFieldCard(d) : CharacterCard{};
        b.fieldCount[side] += slot.cardState != kCardNone ? 1 : 0;
    }
}

struct Position {
    BattleState b;
    ComContext c;
};

// Builds one position. About half the COM hand is already summoned, and comHandLeft counts the
// rest. The COM's items are fixed while the player's are random card numbers from 1 to 8. Any item
// may already be used.
Position randomPosition(Dice& d) {
    Position p;
    BattleState& b = p.b;
    b.comHandLeft = 0;
    for (CharacterCard& card : b.hand[kComSide]) {
        card = makeCharacterCard(1 + d.upTo(kCharacterCount - 1));
        card.cardState = d.chance(50) ? kCardReady : kCardNone;
        b.comHandLeft += card.cardState == kCardNone ? 1 : 0;
    }
    fillField(d, b, kPlayerSide);
    fillField(d, b, kComSide);
    b.items[kComSide] = {makeItemCard(1), makeItemCard(7), makeItemCard(4)};
    b.items[kPlayerSide] = {makeItemCard(1 + d.upTo(7)), makeItemCard(1 + d.upTo(7)),
                            makeItemCard(1 + d.upTo(7))};
    for (auto& items : b.items)
        for (ItemCard& item : items)
            item.used = d.chance(40) ? 1 : 0;
    // COM AP is 0 in an extra tenth of positions, so the no-AP paths are exercised often. Elements
    // of a braced list are evaluated left to right, so the draw order is fixed.
    b.ap = {d.upTo(12), d.chance(10) ? 0 : d.upTo(14)};
    b.life = {1 + d.upTo(2), 1 + d.upTo(2)};
    for (const BattleSide side : {kPlayerSide, kComSide})
        b.charactersLeft[side] = b.fieldCount[side] + d.upTo(7 - b.fieldCount[side]);
    // The COM always has at least one character left, even with an empty field.
    b.charactersLeft[kComSide] = std::max(b.charactersLeft[kComSide], 1);
    b.atField = {d.chance(15) ? 1 : 0, d.chance(15) ? 1 : 0};
    b.halfLevelUpCost[kComSide] = d.chance(20) ? 1 : 0;
    b.apRecoveryBonus[kComSide] = d.upTo(2);
    b.turnCount = 1 + d.upTo(11);
    // Opponent 5 is the one the opening rows in the block tests use. It appears here so the sweep
    // also reaches the turn-1 opening logic.
    constexpr int kOpponents[] = {5, 99, 300, 700, 2};
    p.c.comLevel = d.upTo(6);
    p.c.opponentCode = kOpponents[d.upTo(4)];
    for (bool& shown : p.c.comPlatesShown)
        shown = d.chance(85);
    return p;
}

// a is a copy. The one excluded field is overwritten with b's value, then the whole struct is
// compared bytewise, so any other change fails. Only int32_t members can be excluded this way.
bool sameExcept(BattleState a, const BattleState& b, std::int32_t BattleState::*field) {
    a.*field = b.*field;
    return std::memcmp(&a, &b, sizeof(BattleState)) == 0;
}

// True only with a full COM field of four whose series all equal slot 0's series.
bool fourOfOneSeries(const BattleState& b) {
    const auto& f = b.field[kComSide];
    return b.fieldCount[kComSide] == 4 && f[1].series == f[0].series && f[2].series == f[0].series &&
           f[3].series == f[0].series;
}

// The price of a level-up: 2 AP, or 1 with card 25 out or four of one series, and never at 0 AP.
bool canPayLevelUp(const BattleState& b) {
    // At 1 AP a level-up is payable only at the halved cost or with four of one series. At 0 AP it
    // is never payable.
    const int ap = b.ap[kComSide];
    return ap >= 2 || (ap == 1 && (b.halfLevelUpCost[kComSide] == 1 || fourOfOneSeries(b)));
}

// stepIndex names the chosen hand card for a summon, a field slot for a level-up, item 0 for an
// item, and -1 for a pass. The battle must otherwise be unchanged, because the main step only
// chooses.
void expectLegalMainStep(const BattleState& before, const BattleState& after, int action) {
    switch (action) {
    case kComSummon: {
        ASSERT_GE(after.stepIndex, 0);
        ASSERT_LT(after.stepIndex, kHandCards);
        const CharacterCard& card = before.hand[kComSide][after.stepIndex];
        EXPECT_EQ(card.cardState, kCardNone);
        EXPECT_LE(card.cost, before.ap[kComSide]);
        EXPECT_LT(before.fieldCount[kComSide], kFieldSlots);
        break;
    }
    case kComLevelUp: {
        ASSERT_GE(after.stepIndex, 0);
        ASSERT_LT(after.stepIndex, kFieldSlots);
        const CharacterCard& card = before.field[kComSide][after.stepIndex];
        // The opening level-up of card 5 in the first slot does not wait for the card to be ready.
        if (after.stepIndex == 0 && card.number == 5 && before.turnCount <= 2)
            EXPECT_NE(card.cardState, kCardNone);
        else
            EXPECT_EQ(card.cardState, kCardReady);
        // Level 0 is LV1, so only LV1 cards may be levelled up, and card 12 never is.
        EXPECT_EQ(card.level, 0);
        EXPECT_NE(card.number, 12);
        EXPECT_TRUE(canPayLevelUp(before));
        break;
    }
    case kComItem:
        // Only the first item is ever chosen, and it must not have been used already.
        ASSERT_EQ(after.stepIndex, 0);
        EXPECT_EQ(before.items[kComSide][0].used, 0);
        break;
    case kComPass:
        EXPECT_EQ(after.stepIndex, -1);
        break;
    default:
        ADD_FAILURE() << "action " << action;
    }
    EXPECT_TRUE(sameExcept(before, after, &BattleState::stepIndex)) << "the main step only names its choice";
}

TEST(ComLegality, MainStepChoosesOnlyWhatTheBattleCanDo) {
    // The platform's random numbers are not scripted here. One FakePlatform serves every position,
    // so its call log is cleared before each decision to count that decision's draws alone.
    Dice dice(20131005);
    FakePlatform random;
    for (int i = 0; i < kPositions; ++i) {
        const Position p = randomPosition(dice);
        BattleState b = p.b;
        random.randomCalls.clear();
        const int action = decideComMainStep(b, p.c, random);
        SCOPED_TRACE("position " + std::to_string(i));
        expectLegalMainStep(p.b, b, action);
        EXPECT_LE(random.randomCalls.size(), kMaxCallsPerDecision);
        // Stops at the first failing position, which the trace names, instead of repeating similar
        // failures across thousands of positions.
        if (HasFailure()) return;
    }
}

TEST(ComLegality, AttackerWasReadyAndCostsOneAp) {
    Dice dice(7);
    FakePlatform random;
    for (int i = 0; i < kPositions; ++i) {
        const Position p = randomPosition(dice);
        BattleState b = p.b;
        random.randomCalls.clear();
        chooseComAttack(b, p.c, random);
        SCOPED_TRACE("position " + std::to_string(i));
        // No attack means comSlot is -1 and nothing else changed. An attack turns a ready card to
        // acting and costs exactly 1 AP.
        if (b.comSlot == -1) {
            EXPECT_TRUE(sameExcept(p.b, b, &BattleState::comSlot));
        } else {
            ASSERT_GE(b.comSlot, 0);
            ASSERT_LT(b.comSlot, kFieldSlots);
            EXPECT_EQ(p.b.field[kComSide][b.comSlot].cardState, kCardReady);
            EXPECT_EQ(b.field[kComSide][b.comSlot].cardState, kCardActing);
            EXPECT_GE(p.b.ap[kComSide], 1);
            EXPECT_EQ(b.ap[kComSide], p.b.ap[kComSide] - 1);
            EXPECT_EQ(p.b.atField[kPlayerSide], 0) << "no attack under the player's AT field";
        }
        EXPECT_LE(random.randomCalls.size(), kMaxCallsPerDecision);
        if (HasFailure()) return;
    }
}

// The player's attacker: a character of the player's field, acting.
bool setAttacker(Dice& d, BattleState& b) {
    // Tries kFieldSlots random slots and can give up even when the player has a character. Such
    // positions are skipped by the caller and are not counted in the tallies.
    for (int tries = 0; tries < kFieldSlots; ++tries) {
        const int s = d.upTo(kFieldSlots - 1);
        if (b.field[kPlayerSide][s].cardState == kCardNone) continue;
        b.field[kPlayerSide][s].cardState = kCardActing;
        b.playerSlot = s;
        return true;
    }
    return false;
}

TEST(ComLegality, BlockerWasReadyAndEmergencySummonIsPaid) {
    Dice dice(99);
    FakePlatform random;
    int blocks = 0, emergencies = 0, letThrough = 0;
    for (int i = 0; i < kPositions; ++i) {
        Position p = randomPosition(dice);
        if (!setAttacker(dice, p.b)) continue;
        BattleState b = p.b;
        random.randomCalls.clear();
        const ComBlockChoice choice = chooseComBlock(b, p.c, random);
        SCOPED_TRACE("position " + std::to_string(i));
        const CharacterCard& attacker = p.b.field[kPlayerSide][p.b.playerSlot];
        if (choice.emergencySummon) {
            ++emergencies;
            ASSERT_GE(choice.handIndex, 0);
            ASSERT_LT(choice.handIndex, kHandCards);
            const CharacterCard& card = p.b.hand[kComSide][choice.handIndex];
            EXPECT_EQ(card.cardState, kCardNone);
            // An emergency summon costs three times the card's cost, and the whole cost must fit
            // in the COM's AP before the decision.
            EXPECT_LE(card.cost * 3, p.b.ap[kComSide]);
            EXPECT_LT(p.b.fieldCount[kComSide], kFieldSlots);
            EXPECT_EQ(b.emergencySummon, 1);
            EXPECT_EQ(b.comSlot, kNoSlot);
            // The field is compared bytewise because the summon is only named here and is not yet
            // placed.
            EXPECT_EQ(std::memcmp(&b.field, &p.b.field, sizeof b.field), 0);
        } else if (b.comSlot == kNoSlot) {
            ++letThrough;
            EXPECT_TRUE(sameExcept(p.b, b, &BattleState::comSlot));
            // Card 4 at LV2, where level 1 is LV2, may pass to the COM's life only when the COM
            // had no ready character or was behind its AT field.
            const bool comCouldBlock = com::readyC(p.b) > 0 && p.b.atField[kComSide] == 0;
            EXPECT_FALSE(comCouldBlock && attacker.number == 4 && attacker.level == 1)
                << "card 4 at LV2 may not be taken on life";
        } else {
            ++blocks;
            ASSERT_GE(b.comSlot, 0);
            ASSERT_LT(b.comSlot, kFieldSlots);
            EXPECT_EQ(p.b.field[kComSide][b.comSlot].cardState, kCardReady);
            // Resetting the marked blocker to ready must give back the original state apart from
            // comSlot, so marking it is the only change.
            BattleState unmarked = b;
            unmarked.field[kComSide][b.comSlot].cardState = kCardReady;
            EXPECT_TRUE(sameExcept(p.b, unmarked, &BattleState::comSlot));
        }
        EXPECT_LE(random.randomCalls.size(), kMaxCallsPerDecision);
        if (HasFailure()) return;
    }
    // The sweep reaches every kind of answer.
    EXPECT_GT(blocks, 1000);
    EXPECT_GT(emergencies, 10);
    EXPECT_GT(letThrough, 1000);
}

} // namespace
} // namespace lcq
