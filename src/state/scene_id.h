#pragma once
#include <cstdint>

namespace lcq {

// Every screen of the game, by the number the game has always used for it.
enum SceneId : std::int32_t {
    kSceneBoot = 0,          // first frame: pacing calibration, profile load, title entry
    kSceneTitle = 1,         // title with its prompt and two-item menu
    kSceneMatchLeadIn = 2,   // one frame between the shop and the deck choice
    kSceneMatchLeadIn2 = 3,  // one frame; enters the deck choice
    kSceneDeckChoice = 4,    // choose a deck for the coming match
    kSceneStageChoice = 5,   // choose one of three stages
    kSceneBracket = 8,       // tournament bracket
    kSceneVictory = 9,       // tournament victory
    kSceneBattle = 10,       // the duel
    kSceneFirstVisit = 20,   // membership registration
    kSceneShopHub = 30,      // the card shop
    kSceneSpecialPacks = 31, // pack purchase
    kSceneSingleCards = 34,  // showcase of single cards
    kSceneSeriesChoice = 35, // series choice for the capsule machine
    kSceneCapsuleMachine = 36,
    kSceneStampCard = 37,   // learning stamp card
    kSceneMembersCard = 39, // the player's statistics
    kSceneDeckList = 60,
    kSceneEditorCharacters = 61,
    kSceneEditorItems = 62,
    kSceneDeckRegistered = 63,
    kSceneDeckContents = 64,
    kSceneManual = 80,
    kSceneOptions = 90,
    kSceneBattleResult = 99,
    kSceneEndScreen = 100,
};

} // namespace lcq
