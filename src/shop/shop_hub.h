#pragma once
// What the hub's own screen and its tournament entry at the counter share: the steps, the menu
// panel with its row cursor, and the entry's dialogue.
#include "shop/message_window.h"

namespace lcq {

class ClickAreas;
class Platform;
struct Game;

// Steps of the hub.
enum HubStep : int {
    kHubFadingIn = 0,
    kHubIdle = 1,
    kHubMenuOpen = 10,
    kEntryList = 11,        // the tournaments offered
    kEntryConfirm = 12,     // "…でよろしいですか？"
    kEntryDone = 13,        // "エントリー完了しました！"
    kEntryFadingOut = 14,   // to the bracket
    kPracticeOffer = 20,    // "対戦をご希望ですか？"
    kPracticeAccepted = 21, // "かしこまりました。"
    kPracticeDeclined = 22,
    kPracticeFadingOut = 23, // to the match preparation
    kPatted = 30,
    kVisitorTalking = 40,
    kExitQuestion = 90, // "もうお帰りですか？"
    kLeaving = 91,
    kLeavingFadeOut = 92, // to the end screen
};

// layer4 slots of the menu panel and its row cursor.
inline constexpr int kMenuPanelSlot = 4;
inline constexpr int kMenuCursorSlot = 5;
inline constexpr int kMenuPanelShown = 120;

// A row of a list in the menu panel: its text and the y it is drawn at (the row spans 20 pixels).
struct PanelRow {
    Msg text;
    int y = 0;
    bool selectable = true;
};

// The row under the mouse while it is strictly inside the panel, or nullptr; the cursor stands on it
// (2 pixels below the text's y) and is shown, or is hidden when there is none.
const PanelRow* hoverPanelRows(Game& g, const PanelRow* rows, int count);
// The row the cursor stands on, or nullptr while it is hidden.
const PanelRow* cursorRow(const Game& g, const PanelRow* rows, int count);
// The selectable rows, each across the panel.
void listPanelRows(const Game& g, const PanelRow* rows, int count, ClickAreas& out);
// The rows' texts and the panel's white frame.
void drawPanelRows(Game& g, Platform& p, const PanelRow* rows, int count);
void showMenuPanel(Game& g);
void hideMenuPanel(Game& g);

// The tournament entry (steps 11 to 14).
// Which kind the list offers beside the regular tournament, or -1 when the row stays empty.
int offeredTournamentKind(int tournamentLevel, int comLevel);
void updateTournamentEntry(Game& g, Platform& p);
void hoverTournamentEntry(Game& g, Platform& p);
void drawTournamentList(Game& g, Platform& p);
void onTournamentEntryClick(Game& g, Platform& p);
void listTournamentEntryClickAreas(const Game& g, ClickAreas& out);
// The entry's line sets (dialogueLine 2..5), or nullptr for another line.
const DialogueLineSet* tournamentEntryLines(const Game& g);

} // namespace lcq
