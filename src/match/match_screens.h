#pragma once
// The screens between the shop and a battle: the two lead-in frames (scenes 2 and 3), the deck choice
// (4), the stage choice (5), the tournament bracket with its versus animation (8) and the tournament
// victory (9).

#include "cards/texts.h"

namespace lcq {

class ClickAreas;
class Platform;
struct Game;

// Deck choice sprites.
inline constexpr int kDeckChoiceDimmerSlot = 8;  // layer3: black sheet behind the preview
inline constexpr int kDeckChoiceOverlaySlot = 9; // layer3
inline constexpr int kDeckChoiceYesSlot = 11;    // layer4
inline constexpr int kDeckChoiceNoSlot = 12;     // layer4
// Stage choice sprites.
inline constexpr int kStageThumbnails = 6; // layer1 0..5; only the first row can be chosen
inline constexpr int kStagesOpen = 3;
inline constexpr int kStageCoverSlot = 0; // layer4
// Bracket sprites.
inline constexpr int kVersusPlayerSlot = 8;   // layer1: the portraits that fly up before a match
inline constexpr int kVersusOpponentSlot = 9; // layer1
inline constexpr int kBracketButtonSlot = 10; // layer4
inline constexpr int kFlashSlot = 23;         // layer4: white sheet (bracket), closing sheet (victory)
// The bracket button's faces: source y in its sheet of 200 x 60 cells.
inline constexpr int kFaceNextMatch = 60;
inline constexpr int kFaceLeave = 120;
inline constexpr int kFaceVictory = 180;

// Scenes 2 and 3: one frame each, so that the shop's fade-out is seen before the deck choice.
void updateMatchLeadIn(Game& g, Platform& p);
void updateMatchLeadInEnd(Game& g, Platform& p);

void enterDeckChoice(Game& g, Platform& p);
void hoverDeckChoice(Game& g, Platform& p);
void drawDeckChoiceTexts(Game& g, Platform& p);
void onDeckChoiceLeftClick(Game& g, Platform& p);
void onDeckChoiceRightClick(Game& g, Platform& p);

void enterStageChoice(Game& g, Platform& p);
void updateStageChoice(Game& g, Platform& p);
void hoverStageChoice(Game& g, Platform& p);
void drawStageChoiceTexts(Game& g, Platform& p);
void onStageChoiceLeftClick(Game& g, Platform& p);

void enterBracket(Game& g, Platform& p);
void updateBracket(Game& g, Platform& p);
void hoverBracket(Game& g, Platform& p);
void drawBracketTexts(Game& g, Platform& p);
void onBracketLeftClick(Game& g, Platform& p);

void enterVictory(Game& g, Platform& p);
void updateVictory(Game& g, Platform& p);
void drawVictoryTexts(Game& g, Platform& p);
void onVictoryLeftClick(Game& g, Platform& p);

// The clickable things of each screen (the victory waits for a click anywhere).
void listDeckChoiceClickAreas(const Game& g, ClickAreas& out);
void listStageChoiceClickAreas(const Game& g, ClickAreas& out);
void listBracketClickAreas(const Game& g, ClickAreas& out);

// The tournament's name as the bracket shows it: "定例大会" .. "全国大会・決勝".
Msg tournamentName(int kind);

} // namespace lcq
