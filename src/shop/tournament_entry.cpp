// The tournament entry at the counter: the list of tournaments offered, the confirmation, and the
// fade to the bracket once the new tournament has been drawn.
#include "engine/assets.h"
#include "engine/click_areas.h"
#include "engine/save_action.h"
#include "engine/save_startup.h"
#include "engine/scene_machine.h"
#include "engine/sprite.h"
#include "platform/platform.h"
#include "shop/message_window.h"
#include "shop/shop_hub.h"
#include "shop/shop_parts.h"
#include "state/game.h"
#include "tournament/tournament_flow.h"

namespace lcq {

namespace {

// The names of the kinds in the entry list.
constexpr Msg kKindNames[kTournamentKindCount] = {
    Msg("entry:kind:0", "定例大会"),         // 0
    Msg("entry:kind:1", "初級トーナメント"), // 1
    Msg("entry:kind:2", "中級トーナメント"), // 2
    Msg("entry:kind:3", "上級トーナメント"), // 3
    Msg("entry:kind:4", "全国大会 予選"),    // 4
    Msg("entry:kind:5", "全国大会 決勝"),    // 5
};

// The lowest comLevel at which each kind beside the regular tournament is offered.
constexpr int kKindComLevel[kTournamentKindCount] = {0, 0, 1, 3, 5, 0};

// onListClick tells the rows apart only by these y values, so the three must stay different from
// one another.
constexpr int kRegularRowY = 160;
constexpr int kOfferedRowY = 200;
constexpr int kBackRowY = 280;

constexpr int kChooseLine = 2;
constexpr int kRegularConfirmLine = 3;
constexpr int kKindConfirmLine = 4;
constexpr int kEnteredLine = 5;

// clang-format off
constexpr DialogueLineSet kEntryLines[] = {
    {kChooseLine, Msg("entry:talk:choose", "どの大会にエントリーなさいますか？"), {15}},
    {kRegularConfirmLine, Msg("entry:confirm:0", "定例大会でよろしいですか？\n　＊参加人数８人（３回戦）"), {15, 40}},
    {kEnteredLine, Msg("entry:talk:entered", "エントリー完了しました！\n優勝目指してがんばって下さい。"), {15, 35}},
};

// Line 4 asks about the chosen kind, 1..5.
constexpr DialogueLineSet kKindConfirmLines[] = {
    {kKindConfirmLine, Msg("entry:confirm:1", "初級トーナメントでよろしいですか？\n　＊参加人数４人（２回戦）"), {15, 40}}, // 1
    {kKindConfirmLine, Msg("entry:confirm:2", "中級トーナメントでよろしいですか？\n　＊参加人数８人（３回戦）"), {15, 40}}, // 2
    {kKindConfirmLine, Msg("entry:confirm:3", "上級トーナメントでよろしいですか？\n　＊参加人数８人（３回戦）"), {15, 40}}, // 3
    {kKindConfirmLine, Msg("entry:confirm:4", "全国大会 予選でよろしいですか？\n　＊参加人数８人（３回戦）"), {15, 40}},   // 4
    {kKindConfirmLine, Msg("entry:confirm:5", "全国大会 決勝でよろしいですか？\n　＊参加人数４人（２回戦）"), {15, 40}},   // 5
};
// clang-format on

// The list as it stands for this player: the regular tournament, the offered kind's row (empty and
// not selectable when none is offered), and "戻る".
struct EntryList {
    // Hover, drawing, click areas and clicks all pass a count of 3 with this array, so a row added
    // here must be added to those calls too.
    PanelRow rows[3];
};

// The list is rebuilt from the profile on every call, so hover, drawing and clicks see the same
// rows while the profile stays unchanged. For example, tournamentLevel 3 with comLevel 2 gives -1,
// because 2 is below kKindComLevel[3] = 3, so the middle row is blank and cannot be selected.
EntryList entryList(const Game& g) {
    const int kind = offeredTournamentKind(g.profile.tournamentLevel, g.profile.comLevel);
    EntryList list{{
        {kKindNames[0], kRegularRowY, true},
        {kind >= 0 ? kKindNames[kind] : Msg{"", " "}, kOfferedRowY, kind >= 0},
        {Msg("shop:menu:7", "戻る"), kBackRowY, true},
    }};
    return list;
}

// This stores the kind and its confirm line, then swaps the menu panel for the yes and no buttons.
void chooseKind(Game& g, Platform& p, int kind, int line) {
    playEffect(p, "SE\\03");
    hideMenuPanel(g);
    showYesNoButtons(g, kFaceYes, kFaceNo);
    g.shop.chosenKind = kind;
    g.shop.dialogueLine = line;
    g.shell.sceneStep = kEntryConfirm;
}

void onListClick(Game& g, Platform& p) {
    const EntryList list = entryList(g);
    const PanelRow* row = cursorRow(g, list.rows, 3);
    if (!row) return;
    // When cursorRow finds a row, its y says which row it is; any row that is neither the regular
    // nor the offered one is "戻る".
    if (row->y == kRegularRowY) {
        chooseKind(g, p, 0, kRegularConfirmLine);
    } else if (row->y == kOfferedRowY) {
        // The offered row is selectable only when offeredTournamentKind returned tournamentLevel
        // itself, so the level is the chosen kind here.
        chooseKind(g, p, g.profile.tournamentLevel, kKindConfirmLine);
    } else {
        playEffect(p, "SE\\21");
        hideMenuPanel(g);
        hideMessageWindow(g);
        g.shell.sceneStep = kHubIdle;
    }
}

// Answering no goes back to the list, not to the idle hub.
void onConfirmClick(Game& g, Platform& p) {
    if (yesHovered(g)) {
        playEffect(p, "SE\\02");
        hideYesNoButtons(g);
        // 10 marks the coming match as a tournament match, as ShellState's battleMode field
        // records.
        g.shell.battleMode = 10;
        g.shop.dialogueLine = kEnteredLine;
        // kEntryDone shows the "entered" line and waits for a click, which starts the fade-out.
        g.shell.sceneStep = kEntryDone;
    } else if (noHovered(g)) {
        playEffect(p, "SE\\21");
        hideYesNoButtons(g);
        showMenuPanel(g);
        g.shop.dialogueLine = kChooseLine;
        g.shell.sceneStep = kEntryList;
    }
}

} // namespace

// This never returns 0, the regular tournament. A level outside 1..5 gives -1. Otherwise the level
// is offered once comLevel reaches its entry in kKindComLevel: level 4 with comLevel 5 gives 4,
// and level 5 needs only comLevel 0 or more.
int offeredTournamentKind(int tournamentLevel, int comLevel) {
    if (tournamentLevel < 1 || tournamentLevel > 5) return -1;
    return comLevel >= kKindComLevel[tournamentLevel] ? tournamentLevel : -1;
}

void hoverTournamentEntry(Game& g, Platform&) {
    if (g.shell.sceneStep == kEntryList) {
        const EntryList list = entryList(g);
        hoverPanelRows(g, list.rows, 3);
    } else if (g.shell.sceneStep == kEntryConfirm) {
        hoverYesNoButtons(g);
    }
}

void updateTournamentEntry(Game& g, Platform& p) {
    switch (g.shell.sceneStep) {
    case kEntryList:
    case kEntryConfirm:
        hoverTournamentEntry(g, p);
        break;
    case kEntryFadingOut:
        // The tournament is created only once stepFadeOut returns true; until then each update
        // just steps the fade.
        if (!stepFadeOut(g.sprites.layer4[kFadeSlot], 5)) break;
        // An entry the disk refuses is not made: the list shows again, as after a "no".
        if (!runSaveAction(g, p, [&] { createTournament(saveFolder(), p, g.shop.chosenKind); })) {
            // State 0 lifts the fade cover. The message window is shown again because the click
            // that started the fade hid it.
            g.sprites.layer4[kFadeSlot].state = 0;
            showMessageWindow(g, kFaceSmiling);
            showMenuPanel(g);
            g.shop.dialogueLine = kChooseLine;
            g.shell.sceneStep = kEntryList;
            break;
        }
        changeScene(g, p, kSceneBracket);
        break;
    default:
        break;
    }
}

void drawTournamentList(Game& g, Platform& p) {
    if (g.shell.sceneStep != kEntryList) return;
    const EntryList list = entryList(g);
    drawPanelRows(g, p, list.rows, 3);
}

void onTournamentEntryClick(Game& g, Platform& p) {
    switch (g.shell.sceneStep) {
    case kEntryList:
        onListClick(g, p);
        break;
    case kEntryConfirm:
        onConfirmClick(g, p);
        break;
    case kEntryDone:
        hideMessageWindow(g);
        // 256 is the value the fade-out starts from; stepFadeOut works from it in kEntryFadingOut.
        g.sprites.layer4[kFadeSlot].state = 256;
        g.shell.sceneStep = kEntryFadingOut;
        break;
    default:
        break;
    }
}

const DialogueLineSet* tournamentEntryLines(const Game& g) {
    const int line = g.shop.dialogueLine;
    if (line == kKindConfirmLine) {
        const int kind = g.shop.chosenKind;
        // Kinds 1..5 map to entries 0..4, so kind 3 reads kKindConfirmLines[2], the 上級 question.
        return kind >= 1 && kind <= 5 ? &kKindConfirmLines[kind - 1] : nullptr;
    }
    return findLineSet(kEntryLines, int(sizeof kEntryLines / sizeof kEntryLines[0]), line);
}

void listTournamentEntryClickAreas(const Game& g, ClickAreas& out) {
    if (g.shell.sceneStep == kEntryList) {
        const EntryList list = entryList(g);
        listPanelRows(g, list.rows, 3, out);
    } else if (g.shell.sceneStep == kEntryConfirm) {
        listYesNoButtons(g, out);
    }
}

} // namespace lcq
