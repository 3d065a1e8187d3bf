/*
 * Routes the engine's scene calls to each screen's handlers through one table keyed by scene
 * number. Entering a scene drops every loaded image, resets that scene's state and runs its enter
 * handler. The per-frame update, text drawing and the two mouse buttons look up the current
 * scene's row and call the matching handler if there is one; a scene missing from the table, or a
 * null handler, does nothing for that call. The shared state is g.shell.currentScene: changeScene
 * sets it only after the enter handler has run, and the title is reached by entering the boot row,
 * whose enter handler is enterTitle.
 */
#include "engine/scenes.h"

#include "app/main_loop.h"
#include "battle/battle.h"
#include "editor/deck_editor_scenes.h"
#include "engine/card_panel.h"
#include "engine/save_startup.h"
#include "frontend/frontend_screens.h"
#include "match/battle_result.h"
#include "match/match_screens.h"
#include "platform/platform.h"
#include "shop/shop_scenes.h"
#include "state/game.h"

namespace lcq {

namespace {

// The boot scene's only frame: calibrate the pacing, read the profile and the deck list, open the title.
void updateBoot(Game& g, Platform& p) {
    calibrateFramePacing(g, p);
    loadStartupData(g);
    // Entering kSceneBoot runs the boot row's enter handler, enterTitle, since the title row has
    // none; the next line then makes the title current, so this boot frame never runs again.
    enterScene(g, p, kSceneBoot);
    g.shell.currentScene = kSceneTitle;
}

using SceneHandler = void (*)(Game&, Platform&);

// What each screen does on entry, every frame, for its texts and for the two mouse buttons. A screen
// without a handler does nothing there.
struct SceneHandlers {
    // The key handlersOf matches; if a scene were listed twice, only its first row would ever be
    // used.
    int scene;
    SceneHandler enter, update, drawTexts, leftClick, rightClick;
};

// clang-format off
constexpr SceneHandlers kSceneHandlers[] = {
    // scene                 enter                 update                 draw texts                left click                  right click
    {kSceneBoot,             enterTitle,           updateBoot,            nullptr,                  nullptr,                    nullptr},
    {kSceneTitle,            nullptr,              updateTitle,           drawTitleTexts,           onTitleLeftClick,           nullptr},
    {kSceneMatchLeadIn,      nullptr,              updateMatchLeadIn,     nullptr,                  nullptr,                    nullptr},
    {kSceneMatchLeadIn2,     nullptr,              updateMatchLeadInEnd,  nullptr,                  nullptr,                    nullptr},
    {kSceneDeckChoice,       enterDeckChoice,      updateDeckChoice,      drawDeckChoiceTexts,      onDeckChoiceLeftClick,      onDeckChoiceRightClick},
    {kSceneStageChoice,      enterStageChoice,     updateStageChoice,     drawStageChoiceTexts,     onStageChoiceLeftClick,     nullptr},
    {kSceneBracket,          enterBracket,         updateBracket,         drawBracketTexts,         onBracketLeftClick,         nullptr},
    {kSceneVictory,          enterVictory,         updateVictory,         drawVictoryTexts,         onVictoryLeftClick,         nullptr},
    {kSceneBattle,           enterBattle,          updateBattle,          drawBattleTexts,          onBattleLeftClick,          onBattleRightClick},
    {kSceneFirstVisit,       enterFirstVisit,      updateFirstVisit,      drawFirstVisitTexts,      onFirstVisitLeftClick,      nullptr},
    {kSceneShopHub,          enterShopHub,         updateShopHub,         drawShopHubTexts,         onShopHubLeftClick,         onShopHubRightClick},
    {kSceneSpecialPacks,     enterSpecialPacks,    updateSpecialPacks,    drawSpecialPacksTexts,    onSpecialPacksLeftClick,    onSpecialPacksRightClick},
    {kSceneSingleCards,      enterSingleCards,     updateSingleCards,     drawSingleCardsTexts,     onSingleCardsLeftClick,     onSingleCardsRightClick},
    {kSceneSeriesChoice,     enterSeriesChoice,    updateSeriesChoice,    drawSeriesChoiceTexts,    onSeriesChoiceLeftClick,    onSeriesChoiceRightClick},
    {kSceneCapsuleMachine,   enterCapsuleMachine,  updateCapsuleMachine,  drawCapsuleMachineTexts,  onCapsuleMachineLeftClick,  onCapsuleMachineRightClick},
    {kSceneStampCard,        enterStampCard,       updateStampCard,       drawStampCardTexts,       nullptr,                    onStampCardRightClick},
    {kSceneMembersCard,      enterMembersCard,     updateMembersCard,     drawMembersCardTexts,     nullptr,                    onMembersCardRightClick},
    {kSceneDeckList,         enterDeckList,        updateDeckList,        drawDeckListTexts,        onDeckListLeftClick,        onDeckListRightClick},
    {kSceneEditorCharacters, enterCharacterChoice, updateCharacterChoice, drawCharacterChoiceTexts, onCharacterChoiceLeftClick, onCharacterChoiceRightClick},
    {kSceneEditorItems,      enterItemChoice,      updateItemChoice,      drawItemChoiceTexts,      onItemChoiceLeftClick,      onItemChoiceRightClick},
    {kSceneDeckRegistered,   enterDeckRegistered,  updateDeckRegistered,  drawDeckRegisteredTexts,  onDeckRegisteredLeftClick,  nullptr},
    {kSceneDeckContents,     enterDeckContents,    updateDeckContents,    drawDeckContentsTexts,    onDeckContentsLeftClick,    onDeckContentsRightClick},
    {kSceneManual,           enterManual,          updateManual,          drawManualTexts,          onManualLeftClick,          onManualRightClick},
    {kSceneOptions,          enterOptions,         updateOptions,         drawOptionsTexts,         onOptionsLeftClick,         onOptionsRightClick},
    {kSceneBattleResult,     nullptr,              updateBattleResult,    drawBattleResultTexts,    onBattleResultLeftClick,    nullptr},
    {kSceneEndScreen,        enterEndScreen,       updateEndScreen,       nullptr,                  onEndScreenLeftClick,       nullptr},
};
// clang-format on

const SceneHandlers* handlersOf(int scene) {
    // A linear scan of the 26 rows on every call; nullptr for a scene that is not listed.
    for (const SceneHandlers& h : kSceneHandlers)
        if (h.scene == scene) return &h;
    return nullptr;
}

// handler points to one of the row's function fields, so this one function serves update, texts
// and both clicks, always for the scene current at the time of the call.
void run(Game& g, Platform& p, SceneHandler SceneHandlers::*handler) {
    const SceneHandlers* h = handlersOf(g.shell.currentScene);
    if (h && h->*handler) (h->*handler)(g, p);
}

} // namespace

// Goes through the boot row rather than changeScene(kSceneTitle), because only the boot row's
// enter handler runs enterTitle; the pacing calibration and startup loading of updateBoot are not
// repeated.
void returnToTitle(Game& g, Platform& p) {
    enterScene(g, p, kSceneBoot);
    g.shell.currentScene = kSceneTitle;
}

// The flag limits SetFontType to the first call for as long as it stays set.
void useOutlinedFont(Game& g, Platform& p) {
    if (g.shell.outlinedFont) return;
    p.SetFontType(1);
    g.shell.outlinedFont = 1;
}

// Images are deleted before the state reset and the enter handler, so an enter handler must load
// every image it needs itself. currentScene is not changed here, so during the enter handler it
// still names the scene being left.
void enterScene(Game& g, Platform& p, int scene) {
    p.DeleteAllImages();
    resetSceneState(g, scene);
    const SceneHandlers* h = handlersOf(scene);
    if (h && h->enter) h->enter(g, p);
}

// currentScene is set after the enter handler, so the next update, texts and clicks go to the new
// scene's row.
void changeScene(Game& g, Platform& p, int scene) {
    enterScene(g, p, scene);
    g.shell.currentScene = scene;
}

void updateScene(Game& g, Platform& p) {
    // The mouse position is copied into g.shell before the update handler, so handlers read this
    // frame's mouseX and mouseY from there.
    int x = 0, y = 0;
    p.GetMousePosition(x, y);
    g.shell.mouseX = x;
    g.shell.mouseY = y;
    run(g, p, &SceneHandlers::update);
}

// An open card panel covers the screen: its texts stand instead of the scene's.
void drawSceneTexts(Game& g, Platform& p) {
    const int modal = g.shell.modalState;
    if (modal == kModalCardPanel || modal == kModalItemPanel) {
        drawCardPanelTexts(g, p);
        return;
    }
    run(g, p, &SceneHandlers::drawTexts);
}

void onLeftClick(Game& g, Platform& p) {
    // Ignored while the mouse is held or a popup locks input; the right button checks only the
    // held mouse, so popupInputLock does not block right clicks.
    if (g.shell.mouseHeld || g.popupInputLock) return;
    run(g, p, &SceneHandlers::leftClick);
}

void onRightClick(Game& g, Platform& p) {
    if (g.shell.mouseHeld) return;
    run(g, p, &SceneHandlers::rightClick);
}

void onDeleteKey(Game& g, Platform& p) {
    // Goes to the deck list's handler whatever the current scene is.
    onDeckListDeleteKey(g, p);
}

} // namespace lcq
