/*
 * Checks the game state against the rules each screen must keep and returns a short text naming
 * the first one broken, or an empty string when all hold. brokenScreenInvariant first runs the
 * checks shared by every screen, then looks up the current scene in the kScreens table and runs
 * that entry's check. A scene missing from the table counts as broken. Each check function covers
 * a group of scenes by switching on currentScene, and its default branch takes the group's
 * remaining scene or scenes, so a function must be registered only for scenes of its own group.
 * The checks only read the Game and share no state.
 */
#include "soak_screens.h"

#include "cards/catalogue.h"
#include "editor/deck_rules.h"
#include "frontend/frontend_screens.h"
#include "match/battle_result.h"
#include "save/tournament_record.h"
#include "state/game.h"

#include <algorithm>
#include <initializer_list>

namespace lcq::replay {

namespace {

// Both ends are inclusive: inRange(step, 0, 1) accepts 0 and 1 and rejects 2.
bool inRange(int v, int lo, int hi) {
    return lo <= v && v <= hi;
}

// A linear search of a short literal list, used where the allowed values are not one contiguous
// range.
bool oneOf(int v, std::initializer_list<int> values) {
    return std::find(values.begin(), values.end(), v) != values.end();
}

// --- Title, options, manual, end screen ---

std::string frontEndBroken(const Game& g) {
    const int step = g.shell.sceneStep;
    // Any scene not named in this switch is treated as the end screen, so this check is reached
    // only through the table entries for title, options, manual and end screen.
    switch (g.shell.currentScene) {
    case kSceneTitle:
        if (!inRange(step, 0, 1) || !inRange(g.message.blinkCounter, 0, 61)) return "title step or blink";
        break;
    case kSceneOptions:
        if (!inRange(step, 0, 6)) return "options step";
        break;
    case kSceneManual:
        // Steps run from 0 to kManualPages. Any step above 0 needs the page sprite in its layer-4
        // slot with state 1.
        if (!inRange(step, 0, kManualPages)) return "manual page";
        if (step > 0 && g.sprites.layer4[kManualPageSlot].state != 1) return "manual page not shown";
        break;
    default: // the end screen
        if (!inRange(step, 0, 2)) return "end screen step";
        break;
    }
    return {};
}

// --- The shop's screens ---

std::string shopBroken(const Game& g) {
    const int step = g.shell.sceneStep;
    switch (g.shell.currentScene) {
    case kSceneFirstVisit:
        if (!inRange(step, 0, 2) || !inRange(g.shop.dialogueLine, 0, 9)) return "first visit step or line";
        break;
    case kSceneShopHub:
        // The hub's allowed steps have gaps, so they are listed one by one rather than given as a
        // range.
        if (!oneOf(step, {0, 1, 10, 11, 12, 13, 14, 20, 21, 22, 23, 30, 40, 90, 91, 92})) return "hub step";
        break;
    case kSceneSpecialPacks:
        if (!inRange(step, 0, 8)) return "pack step";
        break;
    case kSceneSingleCards:
        if (step != 0) return "showcase step";
        break;
    case kSceneCapsuleMachine:
        // On this screen the capsule series must be 1 or 2, in addition to the step bound.
        if (!inRange(step, 0, 9) || !inRange(g.shop.capsuleSeries, 1, 2)) return "capsule step or series";
        break;
    default: // series choice, stamp card, member's card
        if (!inRange(step, 0, 1)) return "shop screen step";
        break;
    }
    return {};
}

// --- The deck editor ---

std::string choiceBroken(const Game& g, bool items) {
    const int chosen = g.shell.sceneCounter;
    // editDeck holds the characters first and the items after them, so the item part starts at
    // index kDeckCharacters. sceneCounter counts the cards chosen so far in the part being edited.
    const int first = items ? kDeckCharacters : 0, cards = items ? kDeckItems : kDeckCharacters;
    if (!inRange(chosen, 0, cards)) return "chosen count";
    for (int k = 0; k < cards; ++k) {
        const int n = g.editor.editDeck[first + k];
        const bool real = items ? isItemNumber(n) : isCharacterNumber(n);
        // Chosen cards must fill the front of the part with no gaps. With chosen 2, slots 0 and 1
        // hold real cards and every later slot holds none.
        if ((k < chosen) != real) return "chosen cards do not match the chosen count";
        // Each slot is compared only with earlier slots, so every pair is checked once, and empty
        // slots are never reported as repeats.
        for (int j = 0; j < k; ++j)
            if (real && g.editor.editDeck[first + j] == n) return "a card chosen twice";
    }
    // The cost rule applies to the characters only once all of them are chosen, not while the part
    // is still being filled.
    if (!items && chosen == cards && !keepsCostRule(g.editor.editDeck)) return "cost rule";
    return {};
}

std::string editorBroken(const Game& g) {
    const int step = g.shell.sceneStep, scene = g.shell.currentScene;
    // These two bounds are checked on every editor screen before the per-scene checks. The list
    // page is 1-based, up to the number of series in the editor's limits.
    if (!inRange(g.editor.selectedDeck, 0, kDeckSlots - 1)) return "selected deck";
    if (!inRange(g.listPage, 1, seriesCount(g.editor.limits))) return "list page";
    switch (scene) {
    case kSceneDeckList:
        if (!oneOf(step, {0, 1, 9, 10})) return "deck list step";
        break;
    case kSceneEditorCharacters:
    case kSceneEditorItems:
        if (step != 0) return "editor step";
        // Returns the choice check's result directly, skipping the shared return at the end.
        return choiceBroken(g, scene == kSceneEditorItems);
    case kSceneDeckRegistered:
        if (step != 0) return "editor step";
        // Registration needs a full, legal deck, not just the cost rule.
        if (!isRegistrableDeck(g.editor.editDeck)) return "the deck to register is not legal";
        break;
    default: // the deck's contents
        if (!inRange(step, 0, 2)) return "deck contents step";
        if (!keepsCostRule(g.editor.editDeck)) return "cost rule";
        break;
    }
    return {};
}

// --- Match preparation, tournament and result ---

std::string matchBroken(const Game& g) {
    const int step = g.shell.sceneStep;
    switch (g.shell.currentScene) {
    case kSceneDeckChoice:
        if (!inRange(step, 0, 1)) return "deck choice step";
        // The preview sprite in layer-4 slot 0 must be shown exactly at step 1 and hidden at step
        // 0.
        if ((step == 1) != (g.sprites.layer4[0].state == 1)) return "deck preview shown out of step";
        break;
    case kSceneStageChoice:
        if (!inRange(step, 0, 2) || !inRange(g.shell.stageIndex, 0, 2)) return "stage choice step or stage";
        break;
    case kSceneBracket:
        if (!inRange(step, 0, 6)) return "bracket step";
        // The round may reach winningRound for the tournament's kind, inclusive.
        if (!inRange(g.tournament.roundCounter, 0, winningRound(g.tournament.tournamentKind)))
            return "bracket round";
        break;
    default: // the victory
        if (!inRange(step, 0, 3) || !inRange(g.shell.sceneCounter, 0, 25)) return "victory step or bobbing";
        break;
    }
    // This runs after the switch for all four match scenes. Mode 1 is the free match and mode 10
    // the tournament, as resultBroken's menu checks show.
    if (!oneOf(g.shell.battleMode, {1, 10})) return "a match without a battle mode";
    return {};
}

// The result rates the battle the banner announced, and its menu leads on as the match was played.
std::string resultBroken(const Game& g) {
    const int step = g.shell.sceneStep;
    if (!inRange(step, kResultSurrendered, kResultTournamentMenu)) return "result step";
    if (g.shell.modalState != 0) return "a pop-up over the result";
    const int banner = g.sprites.layer4[kResultBannerSlot].srcY;
    if (!oneOf(banner, {kBannerWinRow, kBannerLossRow})) return "no win or loss banner under the result";
    // Steps before kResultWindow stop here, so the rating is compared with the banner only from
    // the result window onward.
    if (step < kResultWindow) return {};
    const BattleResult& r = g.result.rating;
    if ((r.won != 0) != (banner == kBannerWinRow))
        return "the result rates another outcome than the banner's";
    if (!inRange(r.rankIndex, 0, kRankCount - 1) || r.pointsEarned < 0) return "rank or points out of range";
    // The steps from the learn prompt to the stamp are allowed only after a win.
    if (!r.won && inRange(step, kResultLearnPrompt, kResultStampShown)) return "learning after a loss";
    if (step == kResultFreeMenu && g.shell.battleMode != 1)
        return "the free match's menu after a tournament match";
    if (step == kResultTournamentMenu && g.shell.battleMode != 10)
        return "the tournament's menu after a free match";
    return {};
}

// Registered for scenes that are real screens but have nothing checked here, so they pass the
// unknown-scene test.
std::string nothingToCheck(const Game&) {
    return {};
}

using ScreenCheck = std::string (*)(const Game&);

// The lookup takes the first entry whose scene matches, so each scene should appear once.
struct ScreenRule {
    int scene;
    ScreenCheck check;
};

// clang-format off
constexpr ScreenRule kScreens[] = {
    {kSceneTitle,            frontEndBroken},
    {kSceneMatchLeadIn,      nothingToCheck}, // one frame each on the way to the deck choice
    {kSceneMatchLeadIn2,     nothingToCheck},
    {kSceneDeckChoice,       matchBroken},
    {kSceneStageChoice,      matchBroken},
    {kSceneBracket,          matchBroken},
    {kSceneVictory,          matchBroken},
    {kSceneBattle,           nothingToCheck}, // checked after every frame
    {kSceneFirstVisit,       shopBroken},
    {kSceneShopHub,          shopBroken},
    {kSceneSpecialPacks,     shopBroken},
    {kSceneSingleCards,      shopBroken},
    {kSceneSeriesChoice,     shopBroken},
    {kSceneCapsuleMachine,   shopBroken},
    {kSceneStampCard,        shopBroken},
    {kSceneMembersCard,      shopBroken},
    {kSceneDeckList,         editorBroken},
    {kSceneEditorCharacters, editorBroken},
    {kSceneEditorItems,      editorBroken},
    {kSceneDeckRegistered,   editorBroken},
    {kSceneDeckContents,     editorBroken},
    {kSceneManual,           frontEndBroken},
    {kSceneOptions,          frontEndBroken},
    {kSceneBattleResult,     resultBroken},
    {kSceneEndScreen,        frontEndBroken},
};
// clang-format on

// What holds on every screen.
std::string sharedBroken(const Game& g) {
    if (g.shell.pictureFailed) return "a picture failed to load";
    // Bounds are inclusive: x from 0 to 767 and y from 0 to 479.
    if (!inRange(g.shell.mouseX, 0, 767) || !inRange(g.shell.mouseY, 0, 479)) return "mouse off the screen";
    for (int leader : g.deckLeaders)
        if (!inRange(leader, 0, kCharacterCount)) return "a deck leader is not a character card";
    return {};
}

} // namespace

std::string brokenScreenInvariant(const Game& g) {
    // A failure shared by all screens is reported before any screen-specific one.
    if (std::string broken = sharedBroken(g); !broken.empty()) return broken;
    for (const ScreenRule& rule : kScreens)
        if (rule.scene == g.shell.currentScene) return rule.check(g);
    // Names the unknown scene's number so the failure can be traced.
    return "scene " + std::to_string(g.shell.currentScene) + " is no screen of the game";
}

} // namespace lcq::replay
