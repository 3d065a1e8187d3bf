// The COM's main step: one action at a time (summon, level-up, item or pass), from a fixed list of
// rules and then a weighted draw.
#include "com/com_terms.h"

#include <algorithm>
#include <array>

namespace lcq {
namespace {

using namespace com;

int act(BattleState& b, const int action, const int index) {
    b.stepIndex = index;
    return action;
}

int pass(BattleState& b) {
    return act(b, kComPass, kNone);
}

int summonChoice(BattleState& b, const ComContext& c, Platform& random) {
    chooseComSummon(b, c, random);
    return b.stepIndex != kNone ? kComSummon : kComPass;
}

int itemChoice(BattleState& b, const ComContext& c, Platform& random) {
    chooseComItem(b, c, random);
    return b.stepIndex != kNone ? kComItem : kComPass;
}

// A level-up the choice could not place (its only candidate's plate hidden) ends the main step.
int levelUpChoice(BattleState& b, const ComContext& c, Platform& random) {
    chooseComLevelUp(b, c, random);
    return b.stepIndex != kNone ? kComLevelUp : kComPass;
}

int levelUpCard(BattleState& b, const int number) {
    return act(b, kComLevelUp, upSlot(b, kComSide, number));
}

int itemOrSummon(BattleState& b, const ComContext& c, Platform& random) {
    if (b.items[kComSide][0].used == 0) return act(b, kComItem, 0);
    return summonChoice(b, c, random);
}

bool openingTurn(const BattleState& b) {
    return b.turnCount <= 2;
}

// The opening COM levels its card 5 in the first slot at once, tired or not. The level-up must still
// be paid for: the battle's level-up takes the AP without asking.
bool openingLevelUp(const BattleState& b, const ComContext& c) {
    const CharacterCard& first = b.field[kComSide][0];
    return isOpeningOpponent(c) && openingTurn(b) && first.cardState != kCardNone && first.number == 5 &&
           first.level == kLv1 && c.comLevel >= 6 && canPayLevelUp(b);
}

bool holdsCard14(const BattleState& b) {
    const auto holds14 = [](const CharacterCard& card) { return card.number == 14; };
    const auto& hand = b.hand[kComSide];
    const auto& field = b.field[kComSide];
    return std::any_of(hand.begin(), hand.end(), holds14) || std::any_of(field.begin(), field.end(), holds14);
}

bool openingItem(const BattleState& b, const ComContext& c) {
    return b.items[kComSide][0].used == 0 && openingTurn(b) && c.comLevel >= 5 && !holdsCard14(b);
}

// Card 9 raises the COM's AP recovery, so a strong COM brings it out first.
int openingCard9(const BattleState& b, const ComContext& c) {
    if (c.comLevel < 4 || !openingTurn(b) || b.fieldCount[kComSide] >= kFieldSlots || cannotSummon(b))
        return kNone;
    return findHandCard(b, Scan::kUp, [](const CharacterCard& card) { return card.number == 9; });
}

// The player is one hit from losing: the COM keeps AP for its attacks and summons only a cheap card.
int playerAtOneLife(BattleState& b, const ComContext& c, Platform& random) {
    const int rp = readyP(b);
    const int rc = readyC(b);
    const int ap = b.ap[kComSide];
    if (rc > rp) {
        const bool apToSpare = ap >= rp + 1 && ap >= rc + 2;
        if (!apToSpare || b.fieldCount[kComSide] >= kFieldSlots || b.comHandLeft <= 0) return pass(b);
        const int k = findHandCard(b, Scan::kUp, [](const CharacterCard& card) { return card.cost == 1; });
        return k != kNone ? act(b, kComSummon, k) : pass(b);
    }
    if (b.fieldCount[kComSide] == kFieldSlots || cannotSummon(b)) return pass(b);
    return summonChoice(b, c, random);
}

bool bigSummonApplies(const BattleState& b, const ComContext& c) {
    const int ap = b.ap[kComSide];
    const int field = b.fieldCount[kComSide];
    return ap >= c.comLevel && field < kFieldSlots && (b.life[kComSide] >= 2 || field == 0 || ap >= 12) &&
           !cannotSummon(b);
}

// The dearest affordable card from the back of the hand; card 27 only with AP left to level it.
int bigSummonCard(const BattleState& b) {
    const int ap = b.ap[kComSide];
    const int apFor27 = half(b) ? 10 : 11;
    return findHandCard(b, Scan::kDown, [&](const CharacterCard& card) {
        return card.cost >= 6 && card.cost <= ap && (card.number != 27 || ap >= apFor27);
    });
}

bool card1LevelUp(const BattleState& b) {
    const int ap = b.ap[kComSide];
    const int rp = readyP(b);
    return b.life[kPlayerSide] >= 2 && b.life[kComSide] <= 2 && (ap >= 3 || (half(b) && ap >= 2)) &&
           rp < ap - 2 && rp <= readyC(b) && isUp(b, 1);
}

// Card 16 is levelled when the player has a strong character and the COM none to meet it.
bool card16Wanted(const BattleState& b) {
    return maxP(b) >= 1000 && maxC(b) < 1000;
}

struct WeightedAction {
    int action;
    int weight;
};
// clang-format off
constexpr std::array<WeightedAction, 4> kWeightedActions{{
    {kComSummon, 12},
    {kComLevelUp, 3},
    {kComItem, 1},
    {kComPass, 1},
}};
// clang-format on

bool candidatePresent(const int action, const BattleState& b, const ComContext& c) {
    switch (action) {
    case kComSummon:
        return !cannotSummon(b);
    case kComLevelUp:
        return !noLevelUp(b, c);
    case kComItem:
        return !skipItem(b, c);
    default:
        return true;
    }
}

int runAction(const int action, BattleState& b, const ComContext& c, Platform& random) {
    switch (action) {
    case kComSummon:
        return summonChoice(b, c, random);
    case kComLevelUp:
        return levelUpChoice(b, c, random);
    case kComItem:
        return itemChoice(b, c, random);
    default:
        return pass(b);
    }
}

// The candidates present share 0..W-1 in table order, each as wide as its weight.
int weightedChoice(BattleState& b, const ComContext& c, Platform& random) {
    std::array<bool, kWeightedActions.size()> present{};
    int total = 0;
    for (std::size_t i = 0; i < kWeightedActions.size(); ++i) {
        present[i] = candidatePresent(kWeightedActions[i].action, b, c);
        if (present[i]) total += kWeightedActions[i].weight;
    }
    int roll = random.GetRandom(total - 1);
    for (std::size_t i = 0; i < kWeightedActions.size(); ++i) {
        if (!present[i]) continue;
        if (roll < kWeightedActions[i].weight) return runAction(kWeightedActions[i].action, b, c, random);
        roll -= kWeightedActions[i].weight;
    }
    return pass(b);
}

int normalPlay(BattleState& b, const ComContext& c, Platform& random) {
    const int comField = b.fieldCount[kComSide];
    if (c.comLevel <= 3 && b.life[kComSide] <= 2 && comField == 0 && !cannotSummon(b))
        return summonChoice(b, c, random);
    if (c.comLevel >= 3 && b.life[kComSide] == 1 && b.fieldCount[kPlayerSide] >= comField && !cannotSummon(b))
        return summonChoice(b, c, random);
    if (c.comLevel >= 5) {
        if (bigSummonApplies(b, c)) {
            const int k = bigSummonCard(b);
            return k != kNone ? act(b, kComSummon, k) : summonChoice(b, c, random);
        }
        if (card1LevelUp(b)) return levelUpCard(b, 1);
        for (const int number : {27, 17, 22, 10})
            if (luCondition(b) && isUp(b, number)) return levelUpCard(b, number);
    }
    if (c.comLevel >= 6) {
        for (const int number : {11, 28, 16, 26, 7})
            if (luCondition(b) && isUp(b, number) && (number != 16 || card16Wanted(b)))
                return levelUpCard(b, number);
    }
    return weightedChoice(b, c, random);
}

// The player has nobody to block: the COM readies its life-hitting cards rather than spend on more.
int pressOpenPlayer(BattleState& b, const ComContext& c, Platform& random) {
    const int ap = b.ap[kComSide];
    if (isUpAtLv2(b, 27)) return ap >= 2 ? pass(b) : itemOrSummon(b, c, random);
    const bool anyUp = isUp(b, 1) || isUp(b, 8) || isUp(b, 22) || isUp(b, 27);
    if (anyUp && (ap >= 3 || (half(b) && ap >= 2))) {
        if (isUp(b, 27)) return levelUpCard(b, 27);
        if (isUp(b, 1) && b.life[kComSide] <= 2) return levelUpCard(b, 1);
        if (isUp(b, 22)) return levelUpCard(b, 22);
        if (isUp(b, 8)) return playerItemsAllUsed(b) ? pass(b) : levelUpCard(b, 8);
        return pass(b);
    }
    if (isUpAtLv2(b, 1) || isUpAtLv2(b, 8) || isUpAtLv2(b, 22))
        return ap >= 1 ? pass(b) : itemOrSummon(b, c, random);
    return pass(b);
}

} // namespace

int decideComMainStep(BattleState& b, const ComContext& c, Platform& random) {
    if (openingLevelUp(b, c)) return act(b, kComLevelUp, 0);
    if (openingItem(b, c)) return act(b, kComItem, 0);
    if (const int k = openingCard9(b, c); k != kNone) return act(b, kComSummon, k);
    if (b.comHandLeft == 0 && apForLevelUpAndAttacks(b) && !noLevelUp(b, c))
        return levelUpChoice(b, c, random);
    if (b.life[kPlayerSide] == 1) return playerAtOneLife(b, c, random);
    if (c.comLevel < 5 || b.life[kPlayerSide] < 2 || readyP(b) > 0) return normalPlay(b, c, random);
    if (b.life[kComSide] >= 2 || readyC(b) >= 3 || b.items[kComSide][1].used == 0)
        return pressOpenPlayer(b, c, random);
    return summonChoice(b, c, random);
}

} // namespace lcq
