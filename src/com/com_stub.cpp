// A plain legal stand-in for the COM's rules: summon the first affordable card, attack with the first
// ready character, never block.
#include "com/com.h"

namespace lcq {

// Summons whenever chooseComSummon finds a card and passes otherwise, so this version never
// chooses a level-up or an item.
int decideComMainStep(BattleState& b, const ComContext& c, Platform& random) {
    chooseComSummon(b, c, random);
    return b.stepIndex == -1 ? kComPass : kComSummon;
}

void chooseComSummon(BattleState& b, const ComContext&, Platform&) {
    b.stepIndex = -1;
    // With all four slots filled, stepIndex stays -1 and the main step passes.
    if (b.fieldCount[kComSide] >= kFieldSlots) return;
    // The scan starts at hand index 0, so the lowest affordable unsummoned card wins; with AP 3
    // and costs 5, 2, 1 it picks index 1.
    for (int k = 0; k < kHandCards; ++k) {
        const CharacterCard& card = b.hand[kComSide][k];
        if (card.cardState == kCardNone && card.cost <= b.ap[kComSide]) {
            b.stepIndex = k;
            return;
        }
    }
}

void chooseComLevelUp(BattleState& b, const ComContext&, Platform&) {
    b.stepIndex = -1;
}

void chooseComItem(BattleState& b, const ComContext&, Platform&) {
    b.stepIndex = -1;
}

void chooseComAttack(BattleState& b, const ComContext& c, Platform& random) {
    b.comSlot = -1;
    // The attack phase ends with comSlot -1 when the COM has no AP or the player's atField flag is
    // 1.
    if (b.ap[kComSide] == 0 || b.atField[kPlayerSide] == 1) return;
    pickComAttacker(b, c, random);
}

void pickComAttacker(BattleState& b, const ComContext&, Platform&) {
    b.comSlot = -1;
    for (int s = 0; s < kFieldSlots; ++s) {
        if (b.field[kComSide][s].cardState == kCardReady) {
            b.comSlot = s;
            // The acting mark drops the card from the ready test, so the next call takes the next
            // ready slot.
            b.field[kComSide][s].cardState = kCardActing;
            b.ap[kComSide] -= 1;
            return;
        }
    }
}

ComBlockChoice chooseComBlock(BattleState& b, const ComContext&, Platform&) {
    b.comSlot = kNoSlot;
    return {};
}

void pickComBlocker(BattleState& b, const ComContext&, Platform&) {
    b.comSlot = kNoSlot;
}

ComBlockChoice comEmergencySummon(BattleState& b) {
    b.comSlot = kNoSlot;
    return {};
}

} // namespace lcq
