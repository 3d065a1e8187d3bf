#pragma once
// The COM's decisions: what to do in its main step, which character attacks, and how it blocks.
// Each call recomputes everything from the battle state; nothing is remembered between calls.
// Random numbers come from the platform's GetRandom, so a replay with the same seed plays the same.
#include "state/battle_state.h"

#include <array>

namespace lcq {

class Platform;

// What the COM's rules read besides the battle state.
struct ComContext {
    int comLevel = 0;                               // 0..6, the COM's strength from the battles it learned
    int opponentCode = 99;                          // the current match's opponent; 99 the shop manager
    std::array<bool, kFieldSlots> comPlatesShown{}; // the COM slots' BP plates are shown (state 1)
};

// Actions of the COM's main step.
enum ComAction : int { kComSummon = 0, kComLevelUp = 1, kComItem = 2, kComPass = 9 };

// One action of the main step; stepIndex receives the hand index, COM slot or item index it
// applies to (-1 none).
int decideComMainStep(BattleState& b, const ComContext& c, Platform& random);
// stepIndex = the hand index to summon, or -1.
void chooseComSummon(BattleState& b, const ComContext& c, Platform& random);
// stepIndex = the COM slot to level up. Only called when a level-up is possible; -1 when the card that
// made it possible cannot be levelled now (its BP plate is hidden), and the main step then passes.
void chooseComLevelUp(BattleState& b, const ComContext& c, Platform& random);
// stepIndex = 0 (the COM's first item) or -1.
void chooseComItem(BattleState& b, const ComContext& c, Platform& random);

// The next attacker of the COM's attack phase: comSlot = the slot, or -1 for no more attacks.
// A chosen attacker is marked (cardState 3) and its 1 AP paid. The caller hides the COM's plates.
void chooseComAttack(BattleState& b, const ComContext& c, Platform& random);
// Chooses and marks an attacker among the COM's ready characters; comSlot = -1 when none is taken.
void pickComAttacker(BattleState& b, const ComContext& c, Platform& random);

// How the COM answers the player's attack.
struct ComBlockChoice {
    bool emergencySummon = false; // summon hand card `handIndex` at triple cost and block with it
    int handIndex = -1;
};
// comSlot = the blocker (cardState 4), or 4 for no block. For an emergency summon it sets
// emergencySummon = 1, leaves comSlot 4 and names the hand card; the battle summons it at triple
// cost, and the new slot becomes comSlot when it lands.
ComBlockChoice chooseComBlock(BattleState& b, const ComContext& c, Platform& random);
// Chooses a blocker among the COM's ready characters: comSlot = the slot (cardState 4) or 4.
void pickComBlocker(BattleState& b, const ComContext& c, Platform& random);
// The emergency summon: the first unsummoned hand card whose tripled cost the COM can pay, while a
// slot is free. comSlot = 4 either way; emergencySummon = 1 when a card qualifies.
ComBlockChoice comEmergencySummon(BattleState& b);

} // namespace lcq
