// What the COM summons, which character it levels up and whether it plays its item in the main step.
#include "com/com_terms.h"

namespace lcq {
namespace {

using namespace com;

// A random draw of hand cards lands on a card the COM cannot pay this many times before it gives up.
constexpr int kSummonDrawPatience = 64;

bool affordable(const BattleState& b, const CharacterCard& card) {
    return card.cost <= b.ap[kComSide];
}

int firstAffordable(const BattleState& b, const Scan scan) {
    return findHandCard(b, scan, [&](const CharacterCard& card) { return affordable(b, card); });
}

// The summons the rules decide outright: the COM at one life, or a strong COM with AP to spend.
int ruledSummon(const BattleState& b, const ComContext& c) {
    const int ap = b.ap[kComSide];
    const int field = b.fieldCount[kComSide];
    if (b.life[kComSide] == 1) {
        if (b.life[kPlayerSide] == 1 && readyP(b) <= field) {
            // Both at one life: keep an AP for every character's attack and one more.
            return findHandCard(b, Scan::kDown,
                                [&](const CharacterCard& card) { return card.cost <= ap - field - 1; });
        }
        if ((field < b.fieldCount[kPlayerSide] || ap < 7) && (field != 3 || ap < 9))
            return firstAffordable(b, Scan::kUp);
        return firstAffordable(b, Scan::kDown);
    }
    if (c.comLevel >= 5 && ap >= 7) return firstAffordable(b, Scan::kDown);
    return kNone;
}

// Hand indices drawn until one is unsummoned and affordable; a draw on an unaffordable card after the
// COM's patience has run out gives up.
int drawnSummon(const BattleState& b, Platform& random) {
    if (findHandCard(b, Scan::kUp, [](const CharacterCard&) { return true; }) == kNone) return kNone;
    for (int draws = 1; draws <= kMaxDraws; ++draws) {
        const int k = random.GetRandom(kHandCards - 1);
        const CharacterCard& card = b.hand[kComSide][k];
        if (!isUnsummoned(card)) continue;
        if (affordable(b, card)) return k;
        if (draws > kSummonDrawPatience) return kNone;
    }
    return kNone;
}

int randomSummon(const BattleState& b, Platform& random) {
    switch (random.GetRandom(3)) {
    case 0:
        return drawnSummon(b, random);
    case 1:
        return firstAffordable(b, Scan::kDown);
    default:
        return firstAffordable(b, Scan::kUp);
    }
}

// Levelling the dearest ready LV1 card first gains the most; cards 12 and 9 are left alone.
int dearestLevelUp(const BattleState& b) {
    int best = kNone;
    for (int s = 0; s < kFieldSlots; ++s) {
        const CharacterCard& card = b.field[kComSide][s];
        if (!isReadyAt(card, kLv1) || card.number == 12 || card.number == 9) continue;
        if (best == kNone || card.cost > b.field[kComSide][best].cost) best = s;
    }
    return best;
}

bool levelUpTarget(const BattleState& b, const ComContext& c, const int s) {
    return isReadyAt(b.field[kComSide][s], kLv1) && c.comPlatesShown[s] && b.field[kComSide][s].number != 12;
}

// From one end of the field or the other, the first card whose LV2 brings an ability.
int scannedLevelUp(const BattleState& b, const ComContext& c, Platform& random) {
    const bool fromLast = random.GetRandom(1) == 1;
    for (int i = 0; i < kFieldSlots; ++i) {
        const int s = fromLast ? kFieldSlots - 1 - i : i;
        if (levelUpTarget(b, c, s) && b.field[kComSide][s].abilityLv2 != kTriggerNone) return s;
    }
    return kNone;
}

// Any card that can level up; card 9 only once the hand is empty and AP is left for the attacks.
int drawnLevelUp(const BattleState& b, const ComContext& c, Platform& random) {
    const bool card9Welcome = b.comHandLeft == 0 && apForLevelUpAndAttacks(b);
    const auto fits = [&](const int s) {
        return levelUpTarget(b, c, s) && (b.field[kComSide][s].number != 9 || card9Welcome);
    };
    bool any = false;
    for (int s = 0; s < kFieldSlots; ++s)
        any = any || fits(s);
    if (!any) return kNone;
    return drawSlot(random, [&](const int s, int) { return fits(s) ? s : kDrawAgain; });
}

} // namespace

void chooseComSummon(BattleState& b, const ComContext& c, Platform& random) {
    if (cannotSummon(b)) {
        b.stepIndex = kNone;
        return;
    }
    const int ruled = ruledSummon(b, c);
    b.stepIndex = ruled != kNone ? ruled : randomSummon(b, random);
}

void chooseComLevelUp(BattleState& b, const ComContext& c, Platform& random) {
    b.stepIndex = kNone;
    if (c.comLevel >= 3) b.stepIndex = dearestLevelUp(b);
    if (b.stepIndex == kNone && c.comLevel >= 2) b.stepIndex = scannedLevelUp(b, c, random);
    if (b.stepIndex == kNone) b.stepIndex = drawnLevelUp(b, c, random);
}

// The COM's first item (its AP item) helps only while AP is short; with card 14 on the field it
// keeps the item for the later turns.
void chooseComItem(BattleState& b, const ComContext&, Platform&) {
    const ItemCard& item = b.items[kComSide][0];
    const bool card14Out =
        firstComSlot(b, [](const CharacterCard& card) { return card.number == 14; }) != kNone;
    const bool wanted =
        b.ap[kComSide] < 6 && item.kind == 1 && item.used == 0 && (!card14Out || b.turnCount > 7);
    b.stepIndex = wanted ? 0 : kNone;
}

} // namespace lcq
