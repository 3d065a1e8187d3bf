/*
 * Tells the scene machine what every screen does, through two constant tables: one row per scene
 * with its entry, update, hover, text-drawing and left- and right-click handlers, and one naming,
 * for each scene that has them, the function that lists the clickable areas the pad's pointer
 * moves between. useGameScenes registers both, and startProgram calls it before the platform
 * starts, so every frame finds them in place. The boot scene runs a single frame that measures the
 * display's pacing, reads the saved data and hands over to the title. The match lead-ins, victory,
 * stamp and members cards and the end screen have no click areas.
 */
#include "app/scene_table.h"

#include "app/main_loop.h"
#include "battle/battle.h"
#include "editor/deck_editor_scenes.h"
#include "engine/click_areas.h"
#include "engine/save_startup.h"
#include "engine/scene_machine.h"
#include "frontend/frontend_screens.h"
#include "match/battle_result.h"
#include "match/match_screens.h"
#include "shop/shop_scenes.h"
#include "state/game.h"

namespace lcq {

namespace {

// The boot scene's only frame: calibrate the pacing, read the profile and the deck list, open the title.
void updateBoot(Game& g, Platform& p) {
    // Measured on this first frame, before anything else runs; the frameSleepMs it sets holds for
    // every later frame of the loop.
    calibrateFramePacing(g, p);
    // The profile is read before the entry below because enterTitle checks the stamp count and,
    // when it is not 0, stores the profile with the count cleared, so the count it checks and the
    // profile it stores are the ones read from the save.
    loadStartupData(g);
    // The boot row's entry handler is enterTitle, so entering kSceneBoot sets up the title: the
    // outlined font, the emptied stamp card, the released battle sounds, the title backdrop and
    // the hidden menu bar. When a picture fails to load, enterTitle returns early and the rest of
    // the title is left unset.
    enterScene(g, p, kSceneBoot);
    // The scene is switched by hand instead of by entering kSceneTitle, whose row has no entry
    // handler; from the next frame hoverTitle serves as the title's update, and the boot update
    // never runs again.
    g.shell.currentScene = kSceneTitle;
}

// What each screen does on entry, every frame, for its hover highlights, for its texts and for the two
// mouse buttons. A screen without a handler does nothing there; a screen whose update only follows the
// mouse has the same function as update and hover.
// clang-format off
constexpr SceneHandlers kSceneHandlers[] = {
    // scene                 enter                 update                 hover                  draw texts                left click                  right click
    {kSceneBoot,             enterTitle,           updateBoot,            nullptr,               nullptr,                  nullptr,                    nullptr},
    {kSceneTitle,            nullptr,              hoverTitle,            hoverTitle,            drawTitleTexts,           onTitleLeftClick,           nullptr},
    {kSceneMatchLeadIn,      nullptr,              updateMatchLeadIn,     nullptr,               nullptr,                  nullptr,                    nullptr},
    {kSceneMatchLeadIn2,     nullptr,              updateMatchLeadInEnd,  nullptr,               nullptr,                  nullptr,                    nullptr},
    {kSceneDeckChoice,       enterDeckChoice,      hoverDeckChoice,       hoverDeckChoice,       drawDeckChoiceTexts,      onDeckChoiceLeftClick,      onDeckChoiceRightClick},
    {kSceneStageChoice,      enterStageChoice,     updateStageChoice,     hoverStageChoice,      drawStageChoiceTexts,     onStageChoiceLeftClick,     nullptr},
    {kSceneBracket,          enterBracket,         updateBracket,         hoverBracket,          drawBracketTexts,         onBracketLeftClick,         nullptr},
    {kSceneVictory,          enterVictory,         updateVictory,         nullptr,               drawVictoryTexts,         onVictoryLeftClick,         nullptr},
    {kSceneBattle,           enterBattle,          updateBattle,          hoverBattle,           drawBattleTexts,          onBattleLeftClick,          onBattleRightClick},
    {kSceneFirstVisit,       enterFirstVisit,      updateFirstVisit,      hoverFirstVisit,       drawFirstVisitTexts,      onFirstVisitLeftClick,      nullptr},
    {kSceneShopHub,          enterShopHub,         updateShopHub,         hoverShopHub,          drawShopHubTexts,         onShopHubLeftClick,         onShopHubRightClick},
    {kSceneSpecialPacks,     enterSpecialPacks,    updateSpecialPacks,    hoverSpecialPacks,     drawSpecialPacksTexts,    onSpecialPacksLeftClick,    onSpecialPacksRightClick},
    {kSceneSingleCards,      enterSingleCards,     hoverSingleCards,      hoverSingleCards,      drawSingleCardsTexts,     onSingleCardsLeftClick,     onSingleCardsRightClick},
    {kSceneSeriesChoice,     enterSeriesChoice,    updateSeriesChoice,    hoverSeriesChoice,     drawSeriesChoiceTexts,    onSeriesChoiceLeftClick,    onSeriesChoiceRightClick},
    {kSceneCapsuleMachine,   enterCapsuleMachine,  updateCapsuleMachine,  hoverCapsuleMachine,   drawCapsuleMachineTexts,  onCapsuleMachineLeftClick,  onCapsuleMachineRightClick},
    {kSceneStampCard,        enterStampCard,       updateStampCard,       hoverStampCard,        drawStampCardTexts,       nullptr,                    onStampCardRightClick},
    {kSceneMembersCard,      enterMembersCard,     updateMembersCard,     nullptr,               drawMembersCardTexts,     nullptr,                    onMembersCardRightClick},
    {kSceneDeckList,         enterDeckList,        hoverDeckList,         hoverDeckList,         drawDeckListTexts,        onDeckListLeftClick,        onDeckListRightClick},
    {kSceneEditorCharacters, enterCharacterChoice, hoverCharacterChoice,  hoverCharacterChoice,  drawCharacterChoiceTexts, onCharacterChoiceLeftClick, onCharacterChoiceRightClick},
    {kSceneEditorItems,      enterItemChoice,      hoverItemChoice,       hoverItemChoice,       drawItemChoiceTexts,      onItemChoiceLeftClick,      onItemChoiceRightClick},
    {kSceneDeckRegistered,   enterDeckRegistered,  hoverDeckRegistered,   hoverDeckRegistered,   drawDeckRegisteredTexts,  onDeckRegisteredLeftClick,  nullptr},
    {kSceneDeckContents,     enterDeckContents,    hoverDeckContents,     hoverDeckContents,     drawDeckContentsTexts,    onDeckContentsLeftClick,    onDeckContentsRightClick},
    {kSceneManual,           enterManual,          hoverManual,           hoverManual,           drawManualTexts,          onManualLeftClick,          onManualRightClick},
    {kSceneOptions,          enterOptions,         updateOptions,         nullptr,               drawOptionsTexts,         onOptionsLeftClick,         onOptionsRightClick},
    {kSceneBattleResult,     nullptr,              updateBattleResult,    hoverBattleResult,     drawBattleResultTexts,    onBattleResultLeftClick,    nullptr},
    {kSceneEndScreen,        enterEndScreen,       updateEndScreen,       nullptr,               nullptr,                  onEndScreenLeftClick,       nullptr},
};

// The clickable things of each screen, for the pad's pointer. A screen without a row waits for a
// click anywhere (or a right click) and has nothing to point at.
constexpr SceneClickAreas kSceneClickAreas[] = {
    {kSceneTitle,            listTitleClickAreas},
    {kSceneDeckChoice,       listDeckChoiceClickAreas},
    {kSceneStageChoice,      listStageChoiceClickAreas},
    {kSceneBracket,          listBracketClickAreas},
    {kSceneBattle,           listBattleClickAreas},
    {kSceneFirstVisit,       listFirstVisitClickAreas},
    {kSceneShopHub,          listShopHubClickAreas},
    {kSceneSpecialPacks,     listSpecialPacksClickAreas},
    {kSceneSingleCards,      listSingleCardsClickAreas},
    {kSceneSeriesChoice,     listSeriesChoiceClickAreas},
    {kSceneCapsuleMachine,   listCapsuleMachineClickAreas},
    {kSceneDeckList,         listDeckListClickAreas},
    {kSceneEditorCharacters, listCharacterChoiceClickAreas},
    {kSceneEditorItems,      listItemChoiceClickAreas},
    {kSceneDeckRegistered,   listDeckRegisteredClickAreas},
    {kSceneDeckContents,     listDeckContentsClickAreas},
    {kSceneManual,           listManualClickAreas},
    {kSceneOptions,          listOptionsClickAreas},
    {kSceneBattleResult,     listBattleResultClickAreas},
};
// clang-format on

} // namespace

// Both tables are constants at namespace scope, so they stay valid for the whole program after
// being handed over; this runs at the start of startProgram, before the platform is initialised.
void useGameScenes() {
    useSceneTable(kSceneHandlers);
    // The click-area table covers 19 of the 26 scenes; boot needs none, since it lasts a single
    // frame and takes no clicks.
    useClickAreaTable(kSceneClickAreas);
}

} // namespace lcq
