// How the COM answers the player's attack: block, let the hit through, or summon a blocker at triple
// cost.
#include "com/com_terms.h"

namespace lcq {
namespace {

using namespace com;

// A drawn card 9 is put back this many draws while another ready character could block instead.
constexpr int kCard9Patience = 50;

bool hasAttacker(const BattleState& b) {
    return b.playerSlot >= 0 && b.playerSlot < kFieldSlots;
}

// A blocker summoned from the hand needs a free slot, a card left in the hand and AP for a tripled cost.
bool emergencySummonAllowed(const BattleState& b) {
    return b.fieldCount[kComSide] <= 3 && b.comHandLeft >= 1 && b.ap[kComSide] >= 3;
}

// The answer without a summon: comSlot alone says who blocks (4 nobody).
ComBlockChoice noSummon() {
    return {};
}

ComBlockChoice picked(BattleState& b, const ComContext& c, Platform& random) {
    pickComBlocker(b, c, random);
    return noSummon();
}

// The opening COM with card 5 in front lets everything through on turn 1 except card 4 at LV2,
// which may not be taken on life.
bool openingBlockApplies(const BattleState& b, const ComContext& c) {
    return isOpeningOpponent(c) && b.turnCount == 1 && b.field[kComSide][0].number == 5 && c.comLevel >= 6;
}

// Card 4 must be blocked while a character is ready: by the second slot, else by card 5, else by
// whoever the usual pick sends.
ComBlockChoice openingBlock(BattleState& b, const ComContext& c, Platform& random,
                            const CharacterCard& attacker) {
    if (!isCardAtLv2(attacker, 4)) return noSummon();
    if (readyC(b) >= 2 && isReady(b.field[kComSide][1]))
        blockWith(b, 1);
    else if (isReady(b.field[kComSide][0]))
        blockWith(b, 0);
    else
        pickComBlocker(b, c, random);
    return noSummon();
}

// The draw between blocking and letting the hit through.
ComBlockChoice blockDraw(BattleState& b, const ComContext& c, Platform& random) {
    if (b.life[kPlayerSide] == 1 && readyP(b) < b.charactersLeft[kComSide]) {
        if (random.GetRandom(4) == 2) return noSummon();
        return picked(b, c, random);
    }
    if (random.GetRandom(2) == 1) return picked(b, c, random);
    return noSummon();
}

// The COM's AT field keeps its life: it blocks only strong attacks, and only when it is strong and the
// player still has items to turn a battle.
ComBlockChoice blockUnderAtField(BattleState& b, const ComContext& c, Platform& random, const int atkBP) {
    if (atkBP < 1000 || playerItemsAllUsed(b) || c.comLevel < 5) return noSummon();
    if (readyC(b) == 0) return emergencySummonAllowed(b) ? comEmergencySummon(b) : noSummon();
    if (const int s = upAtLv2Slot(b, kComSide, 16); s != kNone) {
        blockWith(b, s);
        return noSummon();
    }
    if (b.life[kComSide] == 1) {
        const int best = maxC(b);
        const bool canWin = best > atkBP + 100 || (curryFree(b) && best + 500 > atkBP + 100);
        const int left = b.charactersLeft[kComSide];
        if (left >= 2 || (left == 1 && canWin)) return picked(b, c, random);
    }
    return blockDraw(b, c, random);
}

// Blocks with a ready character drawn at random; card 9 is put back for a while when another could go.
void randomBlock(BattleState& b, Platform& random, const bool card16First) {
    if (card16First) {
        if (const int s = upAtLv2Slot(b, kComSide, 16); s != kNone) return blockWith(b, s);
    }
    const int rc = readyC(b);
    const int s = drawSlot(random, [&](const int slot, const int draws) {
        const CharacterCard& card = b.field[kComSide][slot];
        if (!isReady(card)) return kDrawAgain;
        if (card.number == 9 && rc > 1 && draws < kCard9Patience) return kDrawAgain;
        return slot;
    });
    if (s != kNone) blockWith(b, s);
}

bool playerHasHitterReady(const BattleState& b, const int number1, const int number2) {
    return (playerHasUpAtLv2(b, number1) || playerHasUpAtLv2(b, number2)) && b.ap[kPlayerSide] != 0;
}

// Card 22's hit destroys a COM character: block it, unless another life-hitter of the player stands
// ready to follow up.
bool blocksCard22(const BattleState& b, const ComContext& c, const CharacterCard& attacker) {
    return isCardAtLv2(attacker, 22) && b.life[kComSide] >= 2 && readyC(b) >= 1 && c.comLevel >= 5 &&
           !playerHasHitterReady(b, 1, 27);
}

// Card 1's hit heals the player: block it while the player is hurt.
bool blocksCard1(const BattleState& b, const ComContext& c, const CharacterCard& attacker) {
    return isCardAtLv2(attacker, 1) && b.life[kComSide] >= 2 && b.life[kPlayerSide] <= 2 && readyC(b) >= 1 &&
           c.comLevel >= 5 && !playerHasHitterReady(b, 22, 27);
}

// Card 8's hit destroys an item while the COM has one; card 27's keeps the player's turn going.
bool mustBlock(const BattleState& b, const ComContext& c, const CharacterCard& attacker) {
    if (b.life[kComSide] < 2 || readyC(b) < 1 || c.comLevel < 5) return false;
    const bool card8 = isCardAtLv2(attacker, 8) && comItemsUsed(b) < 3;
    const bool card27 = isCardAtLv2(attacker, 27) && b.ap[kPlayerSide] >= 1 && readyP(b) >= 1;
    return card8 || card27;
}

// Blocks two times in three; a strong COM early in the battle keeps card 9 out of it.
ComBlockChoice usualBlock(BattleState& b, const ComContext& c, Platform& random) {
    if (random.GetRandom(2) == 2) return noSummon();
    pickComBlocker(b, c, random);
    const bool chose9 = b.comSlot >= 0 && b.comSlot < kFieldSlots && b.field[kComSide][b.comSlot].number == 9;
    if (chose9 && c.comLevel >= 5 && b.turnCount < 8 && b.life[kComSide] >= 2) {
        b.field[kComSide][b.comSlot].cardState = kCardReady;
        b.comSlot = kNoSlot;
    }
    return noSummon();
}

} // namespace

ComBlockChoice chooseComBlock(BattleState& b, const ComContext& c, Platform& random) {
    b.comSlot = kNoSlot;
    if (!hasAttacker(b)) return noSummon();
    const CharacterCard& attacker = b.field[kPlayerSide][b.playerSlot];
    if (openingBlockApplies(b, c)) return openingBlock(b, c, random, attacker);
    if (b.atField[kComSide] == 1) return blockUnderAtField(b, c, random, attacker.bp);
    const int rc = readyC(b);
    if (rc == 0 && (b.life[kComSide] >= 2 || b.comHandLeft == 0 || b.ap[kComSide] < 3)) return noSummon();
    if (b.fieldCount[kComSide] == kFieldSlots && rc == 0) return noSummon();
    // At one life, or against card 4 at LV2 (which may not be taken on life), the COM must block.
    if (b.life[kComSide] == 1 || isCardAtLv2(attacker, 4)) {
        if (rc == 0 && emergencySummonAllowed(b)) return comEmergencySummon(b);
        return picked(b, c, random);
    }
    if (blocksCard22(b, c, attacker)) {
        randomBlock(b, random, true);
        return noSummon();
    }
    if (blocksCard1(b, c, attacker)) {
        randomBlock(b, random, false);
        return noSummon();
    }
    if (mustBlock(b, c, attacker)) return picked(b, c, random);
    return usualBlock(b, c, random);
}

ComBlockChoice comEmergencySummon(BattleState& b) {
    b.comSlot = kNoSlot;
    if (b.fieldCount[kComSide] >= kFieldSlots) return noSummon();
    const int ap = b.ap[kComSide];
    const int k = findHandCard(b, Scan::kUp, [&](const CharacterCard& card) { return card.cost * 3 <= ap; });
    if (k == kNone) return noSummon();
    b.emergencySummon = 1;
    return {true, k};
}

} // namespace lcq
