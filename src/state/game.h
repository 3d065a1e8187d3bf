#pragma once
// All of the game's state in plain records, held together in one Game object that the program
// creates once (and each test freshly). Every subsystem's functions take it with the platform.
#include "cards/texts.h"
#include "platform/platform.h"
#include "save/profile.h"
#include "save/tournament_record.h"
#include "state/battle_state.h"
#include "state/comfort_settings.h"
#include "state/editor_state.h"
#include "state/panel_state.h"
#include "state/result_state.h"
#include "state/scene_id.h"
#include "state/shop_state.h"
#include "state/sprite_tables.h"

#include <array>
#include <cstdint>

namespace lcq {

struct Colours {
    Color black = 0, white = 0, grey = 0, yellow = 0, red = 0, blue = 0;
};

struct ShellState {
    std::int32_t currentScene = kSceneBoot;
    std::int32_t sceneStep = 0;
    std::int32_t modalState = 0; // 0 none, -1 help page, 2 and 3 card panel, others battle pop-ups
    std::int32_t sceneCounter = 0;
    std::int32_t quitRequested = 0;
    std::int32_t mouseHeld = 0;
    std::int32_t keyLatch = 0;
    std::int32_t frameSleepMs = 0;
    std::int32_t flipTimeSum = 0;
    std::int32_t mouseX = 0, mouseY = 0;
    std::int32_t battleMode = 0; // 1 free match, 10 tournament match
    std::int32_t stageIndex = 0;
    std::int32_t outlinedFont = 0;  // 1 while the outlined font type is selected
    std::int32_t pictureFailed = 0; // a picture failed to load: the program ends with a failure status
};

// The message window shared by the shop and the battle; its blink counter also times the title prompt.
struct MessageState {
    std::int32_t messageNumber = 0;
    std::int32_t blinkState = 0;
    std::int32_t messageValue = 0;
    std::int32_t blinkCounter = 0;
};

struct AudioState {
    std::int32_t bgmHandle = -1;
    std::int32_t bgmState = 0; // 0 no music loaded, 1 loaded and stopped, 2 playing
    std::array<std::int32_t, 5> battleSounds{-1, -1, -1, -1, -1};
    std::int32_t battleSoundsLoaded = 0;
};

struct FrontEndState {
    std::int32_t returnToShop = 0;  // the end screen goes back to the shop hub (1) or the title (0)
    std::int32_t helpSlotImage = 0; // the picture a scene gave layer4 slot 20 before a help page covered it
};

// The match being prepared or played: who the COM is and which deck the player chose.
struct MatchState {
    std::int32_t opponentCode = 99; // the COM opponent's character number; 99 the shop manager
    std::int32_t chosenDeck = 0;    // deck slot 0..7 chosen for the match
    DeckCards deck{};               // that deck's cards, as the deck choice previewed them
    // Horizontal steps of the two portraits as they fly up from the bracket before a match.
    std::int32_t versusSpeedPlayer = 0, versusSpeedOpponent = 0;
};

struct Game {
    ShellState shell;
    Colours colours;
    SpriteTables sprites;
    AudioState audio;
    MessageState message;
    FrontEndState frontEnd;
    std::int32_t listPage = 1;
    std::int32_t popupInputLock = 0;   // the battle ignores left clicks until the ability banner's pause
    std::int32_t shopVisitor = 1;      // the visitor in the shop hub; the one visitor is there from the start
    std::int32_t saveFailedNotice = 0; // frames the notice of a failed save still shows
    std::int32_t saveRefused = 0;      // 1 when the folder refused that save, 0 when the disk had no room
    PlayerProfile profile;
    DeckLeaders deckLeaders{};
    TournamentRecord tournament;
    MatchState match;
    BattleState battle;
    PanelState panel;
    ShopState shop;
    EditorState editor;
    ResultState result;
    ComfortSettings comfort;            // the pace, the hints and the language, from their own file
    std::int32_t languageOverride = -1; // a language asked for on the command line, for this run only
    Texts texts;                        // the texts in the player's language
    MomentLine speedLine;               // the game speed, after its key
    MomentLine reasonLine;              // a refusal's reason, with the hints on; gone with the screen
    std::int32_t speedKeyLatch = 0;     // 1 while the game speed's key that already acted is still down
};

} // namespace lcq
