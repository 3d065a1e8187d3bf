#pragma once
// The named terms the COM's rules are written in, each computed in one place. Side 0 is the player,
// side 1 the COM; "ready" is cardState 1, LV1 is level 0 and LV2 level 1.
#include "com/com.h"
#include "platform/platform.h"

namespace lcq::com {

inline constexpr int kLv1 = 0;
inline constexpr int kLv2 = 1;
inline constexpr int kNone = -1; // no slot, hand card or item

// Card 10 raises its BP by 200 when it blocks, so the COM reckons it that much stronger.
inline constexpr int kCard10BlockBonus = 200;

// "Draw until" loops stop after this many draws: far beyond what any real sequence needs (each draw
// lands on a wanted slot at least one time in four), so it only ends a loop that could spin forever.
inline constexpr int kMaxDraws = 4096;

bool isReady(const CharacterCard& card);
bool isReadyAt(const CharacterCard& card, int level);
bool isCardAtLv2(const CharacterCard& card, int number);
bool isUnsummoned(const CharacterCard& card);

int readyCount(const BattleState& b, BattleSide side);
int readyP(const BattleState& b);
int readyC(const BattleState& b);

// The main step and the attack choice: the player's best ready BP (card 10 at LV2 counting its block
// bonus), the COM's best and weakest ready BP; 0 when there is none.
int maxP(const BattleState& b);
int maxC(const BattleState& b);
int minC(const BattleState& b);
// The blocker pick: the player's best ready BP as it stands, the COM's best with its own card 10's
// block bonus, and the COM's weakest ready BP leaving card 27 out (kNone when nothing else is ready).
int blockerMaxP(const BattleState& b);
int blockerMaxC(const BattleState& b);
int blockerMinC(const BattleState& b);

// The first slot of the side holding card `number` ready at LV1 (up) or at LV2 (up at LV2); kNone.
int upSlot(const BattleState& b, BattleSide side, int number);
int upAtLv2Slot(const BattleState& b, BattleSide side, int number);
bool isUp(const BattleState& b, int number);      // the COM's card
bool isUpAtLv2(const BattleState& b, int number); // the COM's card
bool playerHasUpAtLv2(const BattleState& b, int number);

// Card 25 on the COM's field halves its level-up cost.
bool half(const BattleState& b);
// Four characters of one series on a side's field take 1 AP off each level-up.
bool fourOfOneSeries(const BattleState& b, BattleSide side);
// The COM's AP pays one level-up and still leaves 1 AP for each ready character's attack.
bool apForLevelUpAndAttacks(const BattleState& b);
// The COM's AP meets the level-up's price (2, or 1 with a reduction).
bool canPayLevelUp(const BattleState& b);

bool cannotSummon(const BattleState& b);
bool noLevelUp(const BattleState& b, const ComContext& c);
bool skipItem(const BattleState& b, const ComContext& c);
// Worth a level-up: the COM is not losing on both life and field, and it can pay.
bool luCondition(const BattleState& b);

bool playerItemsAllUsed(const BattleState& b);
int comItemsUsed(const BattleState& b);
// The COM still holds its curry (item 2), which would raise its blocker by 500.
bool curryFree(const BattleState& b);

// The opponents whose COM opens with card 5 in its first slot.
bool isOpeningOpponent(const ComContext& c);

// The first COM slot 0..3 meeting `fits`; kNone.
template <typename Fits> int firstComSlot(const BattleState& b, Fits fits) {
    for (int s = 0; s < kFieldSlots; ++s)
        if (fits(b.field[kComSide][s])) return s;
    return kNone;
}

int firstReadySlotWithBp(const BattleState& b, int bp);
bool card12OnField(const BattleState& b);
// Card 6 sent instead of card 12: destroyed beside card 12 it passes its BP on, while card 12 is
// only worth keeping. Gives the first other ready card 6, or the slot itself.
int replaceCard12(const BattleState& b, int slot);
// The COM blocks with this slot: comSlot = slot, cardState 4.
void blockWith(BattleState& b, int slot);

enum class Scan { kUp, kDown }; // hand index 0 up, or 6 down
// The first unsummoned COM hand card met in the scan whose record meets `fits`; kNone.
template <typename Fits> int findHandCard(const BattleState& b, Scan scan, Fits fits) {
    for (int i = 0; i < kHandCards; ++i) {
        const int k = scan == Scan::kUp ? i : kHandCards - 1 - i;
        const CharacterCard& card = b.hand[kComSide][k];
        if (isUnsummoned(card) && fits(card)) return k;
    }
    return kNone;
}

// What a judge says of a drawn slot: a slot 0..3 to take, draw again, or give up.
inline constexpr int kDrawAgain = -2;
inline constexpr int kGiveUp = kNone;

// Draws COM slots with GetRandom(3) and asks judge(slot, draws made so far) until it takes a slot or
// gives up; gives up after kMaxDraws draws.
template <typename Judge> int drawSlot(Platform& random, Judge judge) {
    for (int draws = 1; draws <= kMaxDraws; ++draws) {
        const int verdict = judge(random.GetRandom(kFieldSlots - 1), draws);
        if (verdict != kDrawAgain) return verdict;
    }
    return kGiveUp;
}

} // namespace lcq::com
