#pragma once
// The battle, scene 10: a duel of seven characters and three items a side. These are the calls the
// rest of the game makes into it; the battle's own machinery lives in battle_internal.h.
#include "save/profile.h"
#include "state/battle_state.h"

namespace lcq {

class ClickAreas;
class Platform;
struct Game;

// The player's battle cards in deck order, as the deck choice builds them from the chosen deck.
void setPlayerBattleCards(BattleState& b, const DeckCards& deck);

// Puts catalogue card `number` on a side's field slot as a finished summon at LV1 (level 0) or LV2
// (level 1): its record, picture, shadow and plate, the field count, and the hand's copy marked as
// summoned. A seam for the replay driver's set-ups; false for an argument out of range.
bool placeFieldCard(Game& g, Platform& p, int side, int slot, int number, int level);

// Scene 10's handlers.
void enterBattle(Game& g, Platform& p);
void updateBattle(Game& g, Platform& p);
void hoverBattle(Game& g, Platform& p);
void drawBattleTexts(Game& g, Platform& p);
void onBattleLeftClick(Game& g, Platform& p);
void onBattleRightClick(Game& g, Platform& p);
// The player's click areas in the current step and pop-up.
void listBattleClickAreas(const Game& g, ClickAreas& out);

} // namespace lcq
