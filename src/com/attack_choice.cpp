// The COM's attack phase: whether it attacks again, and with which character.
#include "com/com_terms.h"

#include <algorithm>
#include <array>

namespace lcq {
namespace {

using namespace com;

// A card drawn as a random attacker that the COM would rather keep back is put back this many times
// (cards 25 and 16 together) before it is sent after all.
constexpr int kAttackerPatience = 64;

bool playerCannotBlock(const BattleState& b) {
    return b.life[kPlayerSide] >= 2 && (b.fieldCount[kPlayerSide] == 0 || readyP(b) == 0);
}

// Nobody can block: a strong COM sends the card whose life-hit ability pays most, any other sends
// its weakest card.
int unblockedAttacker(const BattleState& b, const ComContext& c) {
    if (c.comLevel >= 3) {
        const auto lv2Slot = [&](const int number) { return upAtLv2Slot(b, kComSide, number); };
        if (isUpAtLv2(b, 27) && b.ap[kComSide] >= 2 && readyC(b) >= 2) return lv2Slot(27);
        if (isUpAtLv2(b, 1) && b.life[kComSide] <= 2) return lv2Slot(1);
        if (isUpAtLv2(b, 22) && b.fieldCount[kPlayerSide] != 0) return lv2Slot(22);
        if (isUpAtLv2(b, 8) && !playerItemsAllUsed(b)) return lv2Slot(8);
        if (isUpAtLv2(b, 24)) return lv2Slot(24);
    }
    return firstReadySlotWithBp(b, minC(b));
}

// What besides maxP a special attacker needs. Strict: the player has no item left to turn the
// battle and the COM still holds its curry.
enum class Needs { kStrict, kCurryFree, kBelowOrStrict, kStrictCard17 };

struct SpecialAttacker {
    int number;
    int maxPBelow;
    Needs needs;
};
// clang-format off
constexpr std::array<SpecialAttacker, 9> kSpecialAttackers{{
    {22, 1500, Needs::kStrict},
    {27, 1800, Needs::kStrict},
    {11, 1300, Needs::kCurryFree},
    {26, 1600, Needs::kStrict},
    {10, 1800, Needs::kStrict},
    {17, 1700, Needs::kStrictCard17},
    {7, 1500, Needs::kStrict},
    {11, 800, Needs::kBelowOrStrict},
    {24, 1400, Needs::kStrict},
}};
// clang-format on

bool specialHolds(const SpecialAttacker& row, const BattleState& b) {
    const bool below = maxP(b) < row.maxPBelow;
    const bool strict = playerItemsAllUsed(b) && curryFree(b);
    switch (row.needs) {
    case Needs::kStrict:
        return below && strict;
    case Needs::kCurryFree:
        return below && curryFree(b);
    case Needs::kBelowOrStrict:
        return below || strict;
    case Needs::kStrictCard17: {
        // Card 17's successful attack readies a tired card of its own: worth it with a tired card to
        // ready, a small field, or one AP left.
        const int field = b.fieldCount[kComSide];
        return below && strict && (field <= 2 || field > readyC(b) || b.ap[kComSide] == 1);
    }
    }
    return false;
}

int specialAttacker(const BattleState& b, const ComContext& c) {
    if (c.comLevel < 6) return kNone;
    for (const SpecialAttacker& row : kSpecialAttackers)
        if (isUpAtLv2(b, row.number) && specialHolds(row, b)) return upAtLv2Slot(b, kComSide, row.number);
    return kNone;
}

// Card 23's attack bars the items of both sides: worth it against weak blockers. A weak enough
// player for either of its levels sends the first ready card 23, whatever its own level.
int card23Attacker(const BattleState& b) {
    const int best = maxP(b);
    if (!((isUp(b, 23) && best < 500) || (isUpAtLv2(b, 23) && best <= 800))) return kNone;
    return firstComSlot(b, [](const CharacterCard& card) { return card.number == 23 && isReady(card); });
}

bool isPlainCard(const int number) {
    constexpr int kPlainCards[] = {2, 3, 4, 6, 8, 12, 13, 14, 15, 19, 20, 21};
    return std::find(std::begin(kPlainCards), std::end(kPlainCards), number) != std::end(kPlainCards);
}

bool isPlainAttacker(const CharacterCard& card) {
    return isPlainCard(card.number) && isReadyAt(card, kLv2);
}

bool plainAttackersApply(const BattleState& b, const ComContext& c) {
    return c.comLevel >= 6 && (maxP(b) > maxC(b) || !playerItemsAllUsed(b)) &&
           firstComSlot(b, isPlainAttacker) != kNone;
}

// Card 6 destroyed beside card 12 passes its BP on to card 12, so it is the plain card to spend first.
int plainAttacker(const BattleState& b, Platform& random) {
    const bool card6AtLv2 = firstComSlot(b, [](const CharacterCard& card) {
                                return isCardAtLv2(card, 6) && isReady(card);
                            }) != kNone;
    if (card6AtLv2 && card12OnField(b))
        return firstComSlot(b, [](const CharacterCard& card) { return card.number == 6 && isReady(card); });
    return drawSlot(random,
                    [&](const int s, int) { return isPlainAttacker(b.field[kComSide][s]) ? s : kDrawAgain; });
}

// Cards the random attacker never sends: card 27 before its LV2, and card 9 while its AP recovery
// still matters, unless the hand is empty.
bool alwaysKeptBack(const BattleState& b, const CharacterCard& card) {
    if (card.number == 27 && card.level == kLv1) return true;
    const bool card9Matters =
        b.apRecoveryBonus[kComSide] == 1 && b.life[kPlayerSide] >= 2 && b.charactersLeft[kComSide] >= 4;
    return card.number == 9 && card9Matters && b.comHandLeft != 0;
}

// Cards 25 and 16 are kept back for a while: card 25 while the battle is young, card 16 while others
// can attack.
bool keptBackForAWhile(const BattleState& b, const ComContext& c, const CharacterCard& card) {
    if (card.number == 25) return b.life[kPlayerSide] >= 2 && b.charactersLeft[kComSide] >= 4;
    if (card.number == 16) return readyC(b) >= 2 && c.comLevel >= 5;
    return false;
}

int randomAttacker(const BattleState& b, const ComContext& c, Platform& random) {
    int keptBack = 0;
    return drawSlot(random, [&](const int s, int) {
        const CharacterCard& card = b.field[kComSide][s];
        if (!isReady(card)) return kDrawAgain;
        if (card.number == 12) return replaceCard12(b, s);
        if (alwaysKeptBack(b, card)) {
            const bool allKeptBack = firstComSlot(b, [&](const CharacterCard& other) {
                                         return isReady(other) && !alwaysKeptBack(b, other);
                                     }) == kNone;
            return allKeptBack ? kGiveUp : kDrawAgain;
        }
        if (keptBackForAWhile(b, c, card) && keptBack < kAttackerPatience) {
            ++keptBack;
            return kDrawAgain;
        }
        return s;
    });
}

int chooseAttackerSlot(const BattleState& b, const ComContext& c, Platform& random) {
    if (playerCannotBlock(b)) return unblockedAttacker(b, c);
    if (const int s = specialAttacker(b, c); s != kNone) return s;
    if (const int s = card23Attacker(b); s != kNone) return s;
    if (plainAttackersApply(b, c)) return plainAttacker(b, random);
    return randomAttacker(b, c, random);
}

} // namespace

void chooseComAttack(BattleState& b, const ComContext& c, Platform& random) {
    b.comSlot = kNone;
    const int rp = readyP(b);
    const int rc = readyC(b);
    if (b.ap[kComSide] == 0 || b.atField[kPlayerSide] == 1 || rc == 0) return;
    if (rp == 0) return pickComAttacker(b, c, random);
    // A lone COM character does not open against a player who could block and beat it.
    if (c.comLevel >= 3 && b.turnCount <= 2 && rc == 1 && (rp >= 2 || (rp == 1 && maxP(b) > maxC(b)))) return;
    // The player is one hit from losing and cannot block every attack.
    if (b.life[kPlayerSide] == 1 && rp + 1 <= rc && rp + 1 <= b.ap[kComSide])
        return pickComAttacker(b, c, random);
    if (random.GetRandom(2) <= 1) pickComAttacker(b, c, random);
}

void pickComAttacker(BattleState& b, const ComContext& c, Platform& random) {
    b.comSlot = kNone;
    if (readyC(b) == 0 || b.ap[kComSide] <= 0) return;
    const int s = chooseAttackerSlot(b, c, random);
    if (s == kNone) return;
    b.comSlot = s;
    b.field[kComSide][s].cardState = kCardActing;
    b.ap[kComSide] -= 1;
}

} // namespace lcq
