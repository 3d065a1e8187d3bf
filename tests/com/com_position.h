#pragma once
// A small builder for battle positions the COM decides on, and the scripted random draws of a case.
#include "cards/catalogue.h"
#include "com/com.h"
#include "platform/fake_platform.h"
#include "state/battle_state.h"

#include <array>
#include <initializer_list>
#include <ostream>
#include <vector>

namespace lcq {

inline void PrintTo(const RandomCall& call, std::ostream* os) {
    *os << "GetRandom(" << call.argument << ") = " << call.result;
}

namespace test {

// A parameterised case's name in the test list: the case's own name.
inline const auto caseName = [](const auto& info) { return info.param.name; };

// The COM's fixed deck, as every battle deals it.
inline constexpr std::array<int, kHandCards> kComDeck{21, 12, 2, 9, 13, 4, 1};

inline constexpr int kLv1 = 0;
inline constexpr int kLv2 = 1;

// A battle in its middle: turn 5, three lives and 5 AP a side, the COM's fixed deck in its hand and
// its items 1, 7, 4; the player holds items 1, 3, 7; every COM plate shown; COM level 0, a practice
// match. Placing a COM card on the field takes the first unsummoned hand card of that number out of
// the hand; the field counts and the COM's cards left in hand follow the position.
class Pos {
  public:
    Pos() {
        hand(kComDeck);
        b_.items[kComSide] = {makeItemCard(1), makeItemCard(7), makeItemCard(4)};
        b_.items[kPlayerSide] = {makeItemCard(1), makeItemCard(3), makeItemCard(7)};
        b_.turnCount = 5;
        c_.comPlatesShown.fill(true);
    }

    Pos& level(int comLevel) { return c_.comLevel = comLevel, *this; }
    Pos& opponent(int code) { return c_.opponentCode = code, *this; }
    Pos& turn(int turnCount) { return b_.turnCount = turnCount, *this; }
    Pos& ap(int player, int com) { return b_.ap = {player, com}, *this; }
    Pos& comAp(int com) { return b_.ap[kComSide] = com, *this; }
    Pos& life(int player, int com) { return b_.life = {player, com}, *this; }
    Pos& charactersLeft(int player, int com) { return b_.charactersLeft = {player, com}, *this; }
    Pos& half() { return b_.halfLevelUpCost[kComSide] = 1, *this; }
    Pos& apBonus(int bonus) { return b_.apRecoveryBonus[kComSide] = bonus, *this; }
    Pos& comAtField() { return b_.atField[kComSide] = 1, *this; }
    Pos& playerAtField() { return b_.atField[kPlayerSide] = 1, *this; }
    Pos& plateHidden(int slot) { return c_.comPlatesShown[slot] = false, *this; }

    // The COM's seven hand cards, all unsummoned.
    Pos& hand(const std::array<int, kHandCards>& numbers) {
        for (int k = 0; k < kHandCards; ++k)
            b_.hand[kComSide][k] = makeCharacterCard(numbers[k]);
        return *this;
    }
    Pos& summoned(std::initializer_list<int> handIndices) {
        for (const int k : handIndices)
            b_.hand[kComSide][k].cardState = kCardReady;
        return *this;
    }
    Pos& handLeft(int n) { return handLeft_ = n, *this; }
    Pos& comItem(int k, int number, int used = 0) {
        b_.items[kComSide][k] = makeItemCard(number);
        b_.items[kComSide][k].used = used;
        return *this;
    }
    Pos& comItemUsed(int k) { return b_.items[kComSide][k].used = 1, *this; }
    Pos& playerItemsUsed() {
        for (ItemCard& item : b_.items[kPlayerSide])
            item.used = 1;
        return *this;
    }

    Pos& com(int slot, int number, int lv = kLv1, CardState state = kCardReady, int bp = -1) {
        place(kComSide, slot, number, lv, state, bp);
        for (CharacterCard& card : b_.hand[kComSide])
            if (card.number == number && card.cardState == kCardNone) {
                card.cardState = kCardReady;
                break;
            }
        return *this;
    }
    Pos& player(int slot, int number, int lv = kLv1, CardState state = kCardReady, int bp = -1) {
        place(kPlayerSide, slot, number, lv, state, bp);
        return *this;
    }
    // The player's attacker: it stands in playerSlot, acting (cardState 3).
    Pos& attacker(int slot, int number, int lv = kLv1, int bp = -1) {
        place(kPlayerSide, slot, number, lv, kCardActing, bp);
        b_.playerSlot = slot;
        return *this;
    }

    const ComContext& context() const { return c_; }

    // The battle state with its counts made to agree with the cards.
    BattleState battle() const {
        BattleState b = b_;
        for (const int side : {kPlayerSide, kComSide}) {
            b.fieldCount[side] = 0;
            for (const CharacterCard& card : b.field[side])
                b.fieldCount[side] += card.cardState != kCardNone ? 1 : 0;
        }
        int left = 0;
        for (const CharacterCard& card : b.hand[kComSide])
            left += card.cardState == kCardNone ? 1 : 0;
        b.comHandLeft = handLeft_ >= 0 ? handLeft_ : left;
        return b;
    }

  private:
    void place(BattleSide side, int slot, int number, int lv, CardState state, int bp) {
        CharacterCard card = makeCharacterCard(number);
        card.level = lv;
        if (lv == kLv2) {
            card.bp = card.bpLv2;
            card.abilityLv1 = card.abilityLv2;
        }
        if (bp >= 0) card.bp = bp;
        card.cardState = state;
        b_.field[side][slot] = card;
    }

    BattleState b_;
    ComContext c_;
    int handLeft_ = -1;
};

// Draws: what GetRandom is asked and answers, in order. A case scripts the answers and expects
// exactly these calls.
using Draws = std::vector<RandomCall>;

inline Draws repeat(const RandomCall call, const int times) {
    return Draws(std::size_t(times), call);
}

inline Draws operator+(Draws a, const Draws& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

inline void script(FakePlatform& random, const Draws& draws) {
    for (const RandomCall& call : draws)
        random.randoms.push_back(call.result);
}

} // namespace test
} // namespace lcq
