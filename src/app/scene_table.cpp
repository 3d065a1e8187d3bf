#include "app/scene_table.h"

#include "app/main_loop.h"
#include "battle/battle.h"
#include "editor/deck_editor_scenes.h"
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
    calibrateFramePacing(g, p);
    loadStartupData(g);
    enterScene(g, p, kSceneBoot);
    g.shell.currentScene = kSceneTitle;
}

// What each screen does on entry, every frame, for its texts and for the two mouse buttons. A screen
// without a handler does nothing there.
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

} // namespace

void useGameScenes() {
    useSceneTable(kSceneHandlers);
}

} // namespace lcq
