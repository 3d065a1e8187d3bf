// Small questions about the battle state and where each battle sprite lives.
#include "battle/battle_internal.h"

namespace lcq {

namespace {

// Rest points of the field cards by side and slot. The player's columns lie on the left and the
// COM's on the right, and slots 1 and 2 share a row.
constexpr int kRestX[kSides][kFieldSlots] = {{108, 0, 174, 60}, {540, 648, 474, 588}};
constexpr int kRestY[kFieldSlots] = {115, 143, 143, 171};

} // namespace

// Level 0 means LV1; any other level reads the LV2 ability.
int currentAbility(const CharacterCard& c) {
    return c.level == 0 ? c.abilityLv1 : c.abilityLv2;
}

bool isReady(const CharacterCard& c) {
    return c.cardState == kCardReady;
}

// Empty slots never match, even when a cleared record holds number 0. Returns -1 when no filled
// slot holds the card.
int firstSlotHolding(const BattleState& b, int side, int number) {
    for (int s = 0; s < kFieldSlots; ++s)
        if (b.field[side][s].cardState != kCardNone && b.field[side][s].number == number) return s;
    return -1;
}

bool fieldHolds(const BattleState& b, int side, int number) {
    return firstSlotHolding(b, side, number) >= 0;
}

bool fieldHoldsAtLv2(const BattleState& b, int side, int number) {
    for (const CharacterCard& c : b.field[side])
        if (c.cardState != kCardNone && c.number == number && c.level == 1) return true;
    return false;
}

int readyCount(const BattleState& b, int side) {
    int n = 0;
    for (const CharacterCard& c : b.field[side])
        n += isReady(c) ? 1 : 0;
    return n;
}

// True only when every slot is filled and all share slot 0's series, so any empty slot gives
// false.
bool fieldOfOneSeries(const BattleState& b, int side) {
    const auto& f = b.field[side];
    for (const CharacterCard& c : f)
        if (c.cardState == kCardNone || c.series != f[0].series) return false;
    return true;
}

int levelUpCost(const BattleState& b, int side) {
    // Example: with halfLevelUpCost 1 and a field of one series, the cost is 2 - 1 - 1 = 0; with
    // neither, it is 2.
    return 2 - b.halfLevelUpCost[side] - (fieldOfOneSeries(b, side) ? 1 : 0);
}

Sprite& fieldCardSprite(Game& g, int side, int slot) {
    // Layer 3 holds three sprites per slot: the field card of a side at 3 * slot + side, then the
    // summon picture at 3 * slot + 2.
    return g.sprites.layer3[3 * slot + side];
}

Sprite& summonPictureSprite(Game& g, int slot) {
    return g.sprites.layer3[3 * slot + 2];
}

Sprite& plateSprite(Game& g, int side, int slot) {
    return g.sprites.layer4[kPlateSlot + kFieldSlots * side + slot];
}

Sprite& shadowSprite(Game& g, int side, int slot) {
    return g.sprites.layer2[kFieldSlots * side + slot];
}

Sprite& lifeIconSprite(Game& g, int index) {
    return g.sprites.layer1[kLifeIconSlot + index];
}

int restX(int side, int slot) {
    return kRestX[side][slot];
}

int restY(int slot) {
    return kRestY[slot];
}

bool effectShown(const Game& g, int slot) {
    return g.sprites.layer6[slot].state != 0;
}

} // namespace lcq
