/*
 * Computes the named terms that the COM's rules read from the battle state; every function only
 * reads the state except blockWith, which marks a blocker. Three private helpers scan a side's
 * four field slots: one finds the best ready BP with an optional card 10 bonus, one finds the
 * COM's weakest ready BP with an option to skip card 27, and one finds the first slot holding a
 * card that is ready at a given level. The public terms wrap these helpers and choose the side and
 * the options. Whether a level-up can be paid combines the COM's AP with the half-cost flag and
 * the four-of-one-series reduction.
 */
#include "com/com_terms.h"

#include <algorithm>

namespace lcq::com {
namespace {

// The best ready BP of a side; card 10 at LV2 counts its block bonus when `card10Bonus` is set.
int bestReadyBp(const BattleState& b, const BattleSide side, const bool card10Bonus) {
    // Starting at 0 means a side with nothing ready yields 0 rather than kNone.
    int best = 0;
    for (const CharacterCard& card : b.field[side]) {
        if (!isReady(card)) continue;
        // Only card 10 at LV2 gets the bonus; a ready card 10 at LV2 with BP 800 counts as 1000.
        const int bonus = card10Bonus && isCardAtLv2(card, 10) ? kCard10BlockBonus : 0;
        best = std::max(best, card.bp + bonus);
    }
    return best;
}

// The weakest ready BP of the COM, leaving card 27 out when asked; kNone when nothing counts.
int weakestComBp(const BattleState& b, const bool without27) {
    // kNone is tested explicitly so that it is never compared as a BP; minC clamps it to 0, while
    // blockerMinC passes it on.
    int weakest = kNone;
    for (const CharacterCard& card : b.field[kComSide]) {
        if (!isReady(card) || (without27 && card.number == 27)) continue;
        if (weakest == kNone || card.bp < weakest) weakest = card.bp;
    }
    return weakest;
}

int firstSlotAt(const BattleState& b, const BattleSide side, const int number, const int level) {
    for (int s = 0; s < kFieldSlots; ++s) {
        const CharacterCard& card = b.field[side][s];
        // The lowest matching slot wins when two copies qualify.
        if (card.number == number && isReadyAt(card, level)) return s;
    }
    return kNone;
}

} // namespace

bool isReady(const CharacterCard& card) {
    return card.cardState == kCardReady;
}

bool isReadyAt(const CharacterCard& card, const int level) {
    return isReady(card) && card.level == level;
}

bool isCardAtLv2(const CharacterCard& card, const int number) {
    return card.number == number && card.level == kLv2;
}

bool isUnsummoned(const CharacterCard& card) {
    return card.cardState == kCardNone;
}

int readyCount(const BattleState& b, const BattleSide side) {
    // Only cardState kCardReady counts, so acting or blocking characters are left out.
    return int(std::count_if(b.field[side].begin(), b.field[side].end(), isReady));
}

int readyP(const BattleState& b) {
    return readyCount(b, kPlayerSide);
}

int readyC(const BattleState& b) {
    return readyCount(b, kComSide);
}

int maxP(const BattleState& b) {
    return bestReadyBp(b, kPlayerSide, true);
}

int maxC(const BattleState& b) {
    return bestReadyBp(b, kComSide, false);
}

int minC(const BattleState& b) {
    return std::max(weakestComBp(b, false), 0);
}

int blockerMaxP(const BattleState& b) {
    return bestReadyBp(b, kPlayerSide, false);
}

int blockerMaxC(const BattleState& b) {
    // On the COM side, the card 10 bonus is counted here for the blocker pick, unlike in maxC.
    return bestReadyBp(b, kComSide, true);
}

int blockerMinC(const BattleState& b) {
    return weakestComBp(b, true);
}

int upSlot(const BattleState& b, const BattleSide side, const int number) {
    return firstSlotAt(b, side, number, kLv1);
}

int upAtLv2Slot(const BattleState& b, const BattleSide side, const int number) {
    return firstSlotAt(b, side, number, kLv2);
}

bool isUp(const BattleState& b, const int number) {
    return upSlot(b, kComSide, number) != kNone;
}

bool isUpAtLv2(const BattleState& b, const int number) {
    return upAtLv2Slot(b, kComSide, number) != kNone;
}

bool playerHasUpAtLv2(const BattleState& b, const int number) {
    return upAtLv2Slot(b, kPlayerSide, number) != kNone;
}

bool half(const BattleState& b) {
    return b.halfLevelUpCost[kComSide] == 1;
}

bool fourOfOneSeries(const BattleState& b, const BattleSide side) {
    const auto& field = b.field[side];
    // A side with fewer than four fielded characters cannot qualify; after that, every slot is
    // compared with slot 0's series.
    if (b.fieldCount[side] != kFieldSlots) return false;
    return std::all_of(field.begin(), field.end(), [&](const CharacterCard& card) {
        return card.cardState != kCardNone && card.series == field[0].series;
    });
}

bool apForLevelUpAndAttacks(const BattleState& b) {
    // With 3 ready characters and no half cost, the COM needs AP 5 (2 for the level-up and 1 per
    // attack); with half cost, it needs AP 4.
    return b.ap[kComSide] >= readyC(b) - (half(b) ? 1 : 0) + 2;
}

bool canPayLevelUp(const BattleState& b) {
    const int ap = b.ap[kComSide];
    // Zero AP rules out a level-up even with a reduction; with 1 AP, only half cost or four of one
    // series makes it payable.
    if (ap == 0) return false;
    return ap >= 2 || half(b) || fourOfOneSeries(b, kComSide);
}

bool cannotSummon(const BattleState& b) {
    return b.ap[kComSide] == 0 || b.fieldCount[kComSide] == kFieldSlots || b.comHandLeft == 0;
}

bool noLevelUp(const BattleState& b, const ComContext& c) {
    if (!canPayLevelUp(b)) return true;
    // Levels are summed (LV1 0, LV2 1) so the total can be compared with the fielded count.
    int levels = 0;
    for (const CharacterCard& card : b.field[kComSide])
        levels += card.level;
    if (levels == b.fieldCount[kComSide]) return true; // every character is at LV2
    for (int s = 0; s < kFieldSlots; ++s) {
        const CharacterCard& card = b.field[kComSide][s];
        // A ready LV1 character other than card 12 or 9, with its plate shown, makes a level-up
        // worth trying.
        if (isReadyAt(card, kLv1) && card.number != 12 && card.number != 9 && c.comPlatesShown[s])
            return false;
    }
    // Card 9 is worth levelling only once the hand is empty and AP is left over for the attacks.
    if (b.comHandLeft == 0 && apForLevelUpAndAttacks(b) && isUp(b, 9)) return false;
    return true;
}

bool skipItem(const BattleState& b, const ComContext& c) {
    // Only item 0's used flag is checked here.
    return c.comLevel == 0 || b.items[kComSide][0].used != 0;
}

bool luCondition(const BattleState& b) {
    // A COM at 1 life with 2 characters against the player's 3 is not holding; 1 AP is enough only
    // with half cost.
    const bool holding = b.life[kComSide] >= 2 || b.fieldCount[kComSide] >= b.fieldCount[kPlayerSide];
    const int ap = b.ap[kComSide];
    return holding && (ap >= 2 || (half(b) && ap >= 1));
}

bool playerItemsAllUsed(const BattleState& b) {
    const auto& items = b.items[kPlayerSide];
    return std::all_of(items.begin(), items.end(), [](const ItemCard& item) { return item.used == 1; });
}

int comItemsUsed(const BattleState& b) {
    const auto& items = b.items[kComSide];
    return int(
        std::count_if(items.begin(), items.end(), [](const ItemCard& item) { return item.used != 0; }));
}

bool curryFree(const BattleState& b) {
    return b.items[kComSide][2].used == 0;
}

bool isOpeningOpponent(const ComContext& c) {
    return c.opponentCode == 5 || c.opponentCode == 300 || c.opponentCode == 700;
}

int firstReadySlotWithBp(const BattleState& b, const int bp) {
    return firstComSlot(b, [&](const CharacterCard& card) { return isReady(card) && card.bp == bp; });
}

bool card12OnField(const BattleState& b) {
    return firstComSlot(b, [](const CharacterCard& card) { return card.number == 12; }) != kNone;
}

int replaceCard12(const BattleState& b, const int slot) {
    // A slot that does not hold card 12 is returned unchanged.
    if (b.field[kComSide][slot].number != 12) return slot;
    for (int s = 0; s < kFieldSlots; ++s)
        if (s != slot && b.field[kComSide][s].number == 6 && isReady(b.field[kComSide][s])) return s;
    return slot;
}

void blockWith(BattleState& b, const int slot) {
    b.comSlot = slot;
    // The blocker state takes the card out of isReady, so later ready counts and BP terms no
    // longer see it.
    b.field[kComSide][slot].cardState = kCardComBlocker;
}

} // namespace lcq::com
