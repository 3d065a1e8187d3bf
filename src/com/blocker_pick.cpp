// Which COM character blocks the player's attacker, once the COM has chosen to block.
#include "com/com_terms.h"

#include <algorithm>
#include <initializer_list>

namespace lcq {
namespace {

using namespace com;

// A drawn card 9 is put back this many times before the COM gives up blocking.
constexpr int kCard9Refusals = 100;
// Against card 4 at LV2 (which may not be taken on life) a drawn card 9 blocks after this many draws.
constexpr int kCard4DrawsBefore9 = 50;

// What the pick reads, computed once per call.
struct Pick {
    const BattleState& b;
    const ComContext& c;
    const CharacterCard& attacker;
    int atkBP;
    int maxP;
    int maxC;
    int minC;
    int readyC;
};

template <typename Fits> int firstReady(const Pick& p, Fits fits) {
    return firstComSlot(p.b, [&](const CharacterCard& card) { return isReady(card) && fits(card); });
}

bool isOneOf(const int number, std::initializer_list<int> numbers) {
    return std::find(numbers.begin(), numbers.end(), number) != numbers.end();
}

bool attackerIsAtLv2(const Pick& p, std::initializer_list<int> numbers) {
    return p.attacker.level == kLv2 && isOneOf(p.attacker.number, numbers);
}

// The first ready COM character whose BP is one of t = from, from + 100, ... up to `to`.
template <typename Fits> int firstAtBpSteps(const Pick& p, const int from, const int to, Fits fits) {
    for (int t = from; t <= to; t += 100) {
        const int s = firstReady(p, [&](const CharacterCard& card) { return card.bp == t && fits(card); });
        if (s != kNone) return s;
    }
    return kNone;
}

bool isWeakest(const Pick& p, const CharacterCard& card) {
    return card.number != 27 && card.bp == p.minC;
}

int firstWeakest(const Pick& p) {
    if (p.minC == kNone) return kNone;
    const int s = firstReady(p, [&](const CharacterCard& card) { return isWeakest(p, card); });
    return s != kNone ? replaceCard12(p.b, s) : kNone;
}

// Card 23 bars the items: the COM meets it with an equal or the next stronger character.
int card23Blocker(const Pick& p) {
    if (p.atkBP == p.maxC) return firstReadySlotWithBp(p.b, p.atkBP);
    return firstAtBpSteps(p, p.atkBP + 100, p.atkBP + 1900, [](const CharacterCard&) { return true; });
}

// Both at one life with as many ready characters each: the battle is decided here.
int lastStandBlocker(const Pick& p) {
    if (p.atkBP > p.maxC) return firstWeakest(p);
    return firstAtBpSteps(p, p.atkBP, p.maxC, [](const CharacterCard&) { return true; });
}

// The weakest character blocks: the last of equal weakest, or a card 9 met first when the COM can
// spare its AP recovery.
int weakestBlocker(const Pick& p) {
    const BattleState& b = p.b;
    const bool spare9 =
        b.ap[kComSide] >= 10 || b.comHandLeft == 0 || p.readyC == 1 || b.charactersLeft[kComSide] <= 4;
    int choice = kNone;
    for (int s = 0; s < kFieldSlots && p.minC != kNone; ++s) {
        const CharacterCard& card = b.field[kComSide][s];
        if (!isReady(card) || !isWeakest(p, card)) continue;
        choice = replaceCard12(b, s);
        if (card.number == 9 && spare9) break;
    }
    return choice;
}

bool strongAttacker(const Pick& p) {
    const CharacterCard& a = p.attacker;
    return isOneOf(a.number, {10, 11, 17, 22, 26, 27}) || (attackerIsAtLv2(p, {7, 28}) && a.bp >= 1000);
}

// Card 10 at LV2 blocks at 1500 with its bonus; cards 7 and 28 reach 1500 by growing.
int strongestBlocker(const Pick& p) {
    if (p.maxC != 1500) return firstReadySlotWithBp(p.b, p.maxC);
    return firstReady(p, [](const CharacterCard& card) {
        return isCardAtLv2(card, 10) || (isOneOf(card.number, {7, 28}) && card.bp == 1500);
    });
}

// The player's best attacker: meet it with the best blocker while the curry can still turn it, else
// let it through while the COM's life allows, else give it the weakest.
int strongAttackerBlocker(const Pick& p) {
    const BattleState& b = p.b;
    if (curryFree(b) && (p.atkBP < p.maxC || (p.atkBP <= p.maxC + 500 && playerItemsAllUsed(b))))
        return strongestBlocker(p);
    const int lifeC = b.life[kComSide];
    const int lifeP = b.life[kPlayerSide];
    const bool lifeToSpare = lifeC == 3 || (lifeP == 1 && lifeC == 2) ||
                             (lifeP == 2 && lifeC == 2 && b.items[kComSide][1].used == 0);
    if (isOneOf(p.attacker.number, {7, 10, 11, 17, 26, 28}) && lifeToSpare) return kNone;
    return weakestBlocker(p);
}

// Block just strongly enough: the best when it clearly wins, else the first character a little
// stronger than the attacker.
int measuredWinner(const Pick& p) {
    if (p.atkBP + 500 < p.maxC) {
        if (p.maxC == 1500) return firstReady(p, [](const CharacterCard& card) { return card.number == 10; });
        return firstReadySlotWithBp(p.b, p.maxC);
    }
    return firstAtBpSteps(p, p.atkBP + 100, p.atkBP + 900,
                          [&](const CharacterCard& card) { return card.bp != p.maxC && card.number != 10; });
}

// No character wins cheaply: trade card 6 beside card 12, or an even cost-1 card, or let the hit
// through while the COM is not behind, or throw in the cheapest character.
int measuredBlocker(const Pick& p) {
    const BattleState& b = p.b;
    if (const int s = measuredWinner(p); s != kNone) return s;
    const int card6 = firstReady(p, [](const CharacterCard& card) { return card.number == 6; });
    if (p.atkBP >= 700 && card6 != kNone && card12OnField(b)) return card6;
    const int evenTrade =
        firstReady(p, [&](const CharacterCard& card) { return card.cost == 1 && card.bp == p.atkBP; });
    if (evenTrade != kNone) return evenTrade;
    const int lifeC = b.life[kComSide];
    const int leftC = b.charactersLeft[kComSide];
    if (lifeC >= 2 && (b.life[kPlayerSide] <= lifeC || (b.charactersLeft[kPlayerSide] > leftC && leftC <= 4)))
        return kNone;
    for (int cost = 1; cost <= 9; ++cost) {
        const int cheapest = firstReady(p, [&](const CharacterCard& card) { return card.cost == cost; });
        if (cheapest != kNone) return cheapest;
    }
    return kNone;
}

// A ready character drawn at random; card 9 is put back while its AP recovery matters.
int randomBlocker(const Pick& p, Platform& random) {
    const BattleState& b = p.b;
    const bool guard9 = p.c.comLevel >= 3 && b.life[kComSide] >= 2;
    int card9Draws = 0;
    return drawSlot(random, [&](const int s, const int draws) {
        const CharacterCard& card = b.field[kComSide][s];
        if (!isReady(card)) return kDrawAgain;
        if (card.number == 12) return replaceCard12(b, s);
        if (card.number != 9 || !guard9) return s;
        const bool send9 = b.ap[kComSide] >= 10 ||
                           (isCardAtLv2(p.attacker, 4) && draws > kCard4DrawsBefore9) || b.comHandLeft == 0;
        if (send9) return s;
        return ++card9Draws > kCard9Refusals ? kGiveUp : kDrawAgain;
    });
}

// Card 4 at LV2 may not be taken on life while a character is ready: the COM obeys that as the
// player must, sending its weakest.
int card4Blocker(const Pick& p) {
    const int weakest = weakestBlocker(p);
    return weakest != kNone ? weakest : firstReady(p, [](const CharacterCard&) { return true; });
}

int chooseBlockerSlot(const Pick& p, Platform& random) {
    const BattleState& b = p.b;
    const int level = p.c.comLevel;
    if (b.life[kComSide] == 1 && p.readyC == 1)
        return firstReady(p, [](const CharacterCard&) { return true; });
    if (const int s = upAtLv2Slot(b, kComSide, 5); s != kNone && p.atkBP < 700 && level >= 5) return s;
    if (const int s = upAtLv2Slot(b, kComSide, 16);
        s != kNone && level >= 5 && (p.atkBP > p.maxC || attackerIsAtLv2(p, {8, 11, 17, 22, 27})))
        return s;
    if (p.attacker.number == 23 && p.readyC >= 1 && p.atkBP <= p.maxC && level >= 4) return card23Blocker(p);
    if (b.life[kComSide] == 1 && b.life[kPlayerSide] == 1 && readyP(b) == p.readyC && level >= 5)
        return lastStandBlocker(p);
    if (p.atkBP == p.maxP && level >= 6 && strongAttacker(p)) return strongAttackerBlocker(p);
    if (level >= 6 && !playerItemsAllUsed(b)) return measuredBlocker(p);
    return randomBlocker(p, random);
}

} // namespace

void pickComBlocker(BattleState& b, const ComContext& c, Platform& random) {
    b.comSlot = kNoSlot;
    if (b.playerSlot < 0 || b.playerSlot >= kFieldSlots || readyC(b) == 0) return;
    const CharacterCard& attacker = b.field[kPlayerSide][b.playerSlot];
    const Pick p{b, c, attacker, attacker.bp, blockerMaxP(b), blockerMaxC(b), blockerMinC(b), readyC(b)};
    int s = chooseBlockerSlot(p, random);
    if (s == kNone && isCardAtLv2(attacker, 4)) s = card4Blocker(p);
    if (s != kNone) blockWith(b, s);
}

} // namespace lcq
