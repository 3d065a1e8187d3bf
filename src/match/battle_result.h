#pragma once
// Scene 99, the battle result. The battle hands over without a scene entry, leaving its screen, the
// win or loss banner (layer4 slot 18), the dim sheet (20) and the two dialog buttons (21, 22) loaded;
// this screen rates the battle, records it, offers the learning prompt after a win, adds a stamp and
// ends on the next-action menu or the tournament bracket.
#include "tournament/rating.h"

namespace lcq {

class ClickAreas;
class Platform;
struct Game;

// The sprites the result screen uses, all in layer4 unless named.
inline constexpr int kResultBannerSlot = 18;
inline constexpr int kResultDimSlot = 20;
inline constexpr int kResultConfirmSlot = 21;
inline constexpr int kResultCancelSlot = 22;  // later the progress window and the stamp card
inline constexpr int kResultPictureSlot = 23; // the rank letter, the progress bar, the menu bar
inline constexpr int kStampRows = 6;          // layer5 0..5
inline constexpr int kStampCardSize = 48;
inline constexpr int kBannerWinRow = 0; // the banner's source y after a win
inline constexpr int kBannerLossRow = 157;

// Steps of the result screen.
enum ResultStep {
    kResultSurrendered = -2, // one extra frame after a surrender
    kResultPause = -1,
    kResultBanner = 0,
    kResultWindow = 1,
    kResultLearnPrompt = 2,
    kResultLearning = 3,
    kResultLearned = 4,
    kResultStampLayout = 5,
    kResultStamp = 6,
    kResultStampShown = 7,
    kResultMenuSetUp = 8,
    kResultFreeMenu = 9,
    kResultTournamentMenu = 10,
};

// The figures the rating reads from what the battle left: its state and the banner's row.
BattleFigures battleFigures(const Game& g);

void updateBattleResult(Game& g, Platform& p);
void hoverBattleResult(Game& g, Platform& p);
void drawBattleResultTexts(Game& g, Platform& p);
void onBattleResultLeftClick(Game& g, Platform& p);
void listBattleResultClickAreas(const Game& g, ClickAreas& out);

} // namespace lcq
