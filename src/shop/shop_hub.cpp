// The shop hub: seven hot spots with their labels, the shop manager's menu, the practice-battle
// offer, the visitor, the pats and the exit. Every shop screen comes back here.
#include "shop/shop_hub.h"

#include "engine/assets.h"
#include "engine/click_areas.h"
#include "engine/game_texts.h"
#include "engine/save_action.h"
#include "engine/save_startup.h"
#include "engine/scene_machine.h"
#include "engine/sprite.h"
#include "platform/platform.h"
#include "shop/message_window.h"
#include "shop/shop_parts.h"
#include "shop/shop_scenes.h"
#include "state/game.h"

#include <algorithm>
#include <cstdio>

namespace lcq {

namespace {

// The hub's clickable places, tested in slot order (layer3 slots 0..6); the first one under the
// mouse shows its label (label k of the label sheet) at the label's position.
struct HubHotSpot {
    const char* image; // nullptr: an area of the backdrop
    // The area in screen pixels. It is also where the picture, when there is one, is placed.
    int x, y, width, height;
    // Where the label sprite is moved while this spot is the first one under the mouse.
    int labelX, labelY;
};

// clang-format off
constexpr HubHotSpot kHubHotSpots[] = {
    {"DATA\\SH01", 480, 182, 103, 100, 465, 140}, // 0 the shop manager: her menu
    {"DATA\\SH02", 653, 179,  93, 103, 630, 140}, // 1 member's card
    {"DATA\\SH03", 643, 284, 120, 170, 635, 390}, // 2 practice-battle stand
    {nullptr,      304, 336, 323, 105, 400, 375}, // 3 showcase: single cards
    {nullptr,        0, 353, 200, 125,  30, 390}, // 4 deck table: deck editor
    {nullptr,       10, 220, 168,  80,  25, 240}, // 5 capsule machine
    {"DATA\\C02",  187, 195, 120, 170, 185, 300}, // 6 the visitor, when there is one
};
// clang-format on
constexpr int kHotSpotCount = int(sizeof kHubHotSpots / sizeof kHubHotSpots[0]);

// The enumerators match the rows of kHubHotSpots and the layer3 slot numbers, so a label's srcY
// divided by kLabelHeight gives one of them back.
enum HotSpot { kManager = 0, kMembersCard, kPractice, kShowcase, kDeckTable, kCapsules, kVisitor };

constexpr int kExitSignSlot = 3; // layer1
constexpr int kLabelSlot = 22;   // layer4
constexpr int kLabelHeight = 33; // the label sheet's labels stand 33 pixels apart
// The srcY of the exit sign's hovered picture. onIdleClick reads this same value to tell whether
// the mouse was on the sign.
constexpr int kExitSignHovered = 60;

// The shop manager's menu.
constexpr int kMenuRowCount = 8;
// Rows stand 20 pixels apart from y 140. Rows 5 and 6 are drawn but not selectable, so the cursor
// never rests on them.
constexpr PanelRow kMenuRows[kMenuRowCount] = {
    {Msg("shop:menu:0", "ビギナーズガイド"), 140, true},     // 0
    {Msg("shop:menu:1", "学習スタンプカード"), 160, true},   // 1
    {Msg("shop:menu:2", "大会エントリー"), 180, true},       // 2
    {Msg("shop:menu:3", "スペシャルパック購入"), 200, true}, // 3
    {Msg("shop:menu:4", "なでなで　￥0"), 220, true},        // 4
    {Msg{"", " "}, 240, false},                              // 5
    {Msg{"", " "}, 260, false},                              // 6
    {Msg("shop:menu:7", "戻る"), 280, true},                 // 7
};
// Indices into kMenuRows. The back row is 7 because rows 5 and 6 cannot be chosen.
enum MenuRow { kGuideRow = 0, kStampRow, kEntryRow, kPacksRow, kPatRow, kBackRow = 7 };

// The shop manager's lines in the hub (the tournament entry has its own).
// clang-format off
constexpr DialogueLineSet kHubLines[] = {
    {1, Msg("shop:talk:1", "いらっしゃいませ～。\nどんなご用でしょうか？"), {15, 35}},
    {10, Msg("shop:talk:10", "もうお帰りですか？"), {15}},
    {11, Msg("shop:talk:11", "そうですか。\nではまたのご来店をお待ちしてま～す！"), {15, 40}},
    {30, Msg("shop:talk:30", "あっ・・・ありがとうございます。"), {15}},
    {31, Msg("shop:talk:31", "は、恥ずかしいです。"), {15}},
    {32, Msg("shop:talk:32", "・・・なんだか、とっても幸せです。"), {15}},
    {33, Msg("shop:talk:33", "あっ・・・ありがとうございます。"), {15}},
    {34, Msg("shop:talk:34", "・・・なんだか、とっても幸せです。"), {15}},
    {50, Msg("shop:talk:50", "対戦をご希望ですか？"), {15}},
    {51, Msg("shop:talk:51", "かしこまりました。\nそれではよろしくお願いします。"), {15, 35}},
    {52, Msg("shop:talk:52", "そうですか・・・。\nまたいつでもお待ちしてます。"), {15, 35}},
    {101, Msg("shop:talk:101", "あんた、それ体験版じゃないの？\n体験版であたしに挑もうなんて１０年早いわね。\n出直してらっしゃい！"), {15, 35, 55}},
};
// clang-format on
constexpr int kHubLineCount = int(sizeof kHubLines / sizeof kHubLines[0]);

constexpr int kWelcomeLine = 1;
constexpr int kExitLine = 10;
constexpr int kGoodbyeLine = 11;
constexpr int kPatLines = 30; // + GetRandom(4)
constexpr int kOfferLine = 50;
constexpr int kAcceptLine = 51;
constexpr int kDeclineLine = 52;
constexpr int kVisitorLines = 100; // + shopVisitor

// The pat count stops here. Pats beyond 99 are still stored but leave it at 99.
constexpr int kMaxPats = 99;
constexpr int kShopManager = 99; // her opponentCode in a practice battle

Sprite& label(Game& g) {
    return g.sprites.layer4[kLabelSlot];
}
Sprite& exitSign(Game& g) {
    return g.sprites.layer1[kExitSignSlot];
}
bool visitorPresent(const Game& g) {
    return g.shopVisitor == 1;
}

// Every slot gets its rectangle and is hidden with image -1. Only spots with a picture load it and
// show it, and the visitor's slot loads nothing without a visitor. The first failing load returns
// false, and later slots are left as they were.
bool loadHotSpots(Game& g, Platform& p) {
    auto& layer3 = g.sprites.layer3;
    for (int k = 0; k < kHotSpotCount; ++k) {
        const HubHotSpot& spot = kHubHotSpots[k];
        Sprite& slot = layer3[k];
        // -1 marks no picture, so a backdrop area or an absent visitor keeps no image index from
        // before.
        slot.image = -1;
        placeSprite(slot, spot.x, spot.y, spot.width, spot.height, 0);
        if (!spot.image || (k == kVisitor && !visitorPresent(g))) continue;
        if (!loadSprite(g, p, slot, spot.image)) return false;
        slot.state = 1;
    }
    return true;
}

// The second shadow reuses the first's picture instead of loading it again. It is shown at state
// 200 only while there is a visitor.
bool loadShadows(Game& g, Platform& p) {
    auto& layer2 = g.sprites.layer2;
    if (!loadPlaced(g, p, layer2[0], "DATA\\sd", 656, 441, 90, 19, 200)) return false;
    layer2[1].image = layer2[0].image;
    placeSprite(layer2[1], 204, 352, 90, 19, visitorPresent(g) ? 200 : 0);
    return true;
}

bool loadVisitorFace(Game& g, Platform& p) {
    char path[24];
    // shopVisitor 1 gives "DATA\msgc1". The face stands where the shop manager's does (kWindowX +
    // 5, kWindowY + 5), hidden until the visitor speaks.
    std::snprintf(path, sizeof path, "DATA\\msgc%d", g.shopVisitor);
    return loadPlaced(g, p, g.sprites.layer4[kVisitorFaceSlot], path, 114, 360, 92, 93, 0);
}

// Everything that appears over the hub is loaded hidden. The first failure returns false, and
// enterShopHub stops before starting the music.
bool loadHubOverlays(Game& g, Platform& p) {
    auto& layer4 = g.sprites.layer4;
    if (!loadPlaced(g, p, layer4[kMenuPanelSlot], "DATA\\bg00", 259, 120, 250, 200, 0)) return false;
    if (!loadPlaced(g, p, layer4[kMenuCursorSlot], "DATA\\menu1", 274, 142, 15, 14, 0)) return false;
    if (!loadMessageWindow(g, p)) return false;
    if (visitorPresent(g) && !loadVisitorFace(g, p)) return false;
    if (!loadYesNoButtons(g, p, 200)) return false;
    // The label sheet stacks its labels vertically. The sprite is one label tall, and srcY chooses
    // which label shows.
    if (!loadPlaced(g, p, label(g), "DATA\\sh00", 0, 0, 130, kLabelHeight, 0)) return false;
    return loadFadeSheet(g, p);
}

// The first hot spot under the mouse, in slot order; the visitor's only while there is one.
int hotSpotUnderMouse(const Game& g) {
    // Slot order settles overlaps. Where the visitor's rectangle meets the showcase (a strip near
    // x 304..307, y 336..365), the showcase, slot 3, wins.
    for (int k = 0; k < kHotSpotCount; ++k) {
        if (k == kVisitor && !visitorPresent(g)) continue;
        if (hoverTest(g, g.sprites.layer3[k])) return k;
    }
    return -1;
}

// Runs every idle frame. It shows the label of the spot under the mouse, or hides it, and swaps
// the exit sign's picture. Clicks later read the result from these sprites instead of testing the
// mouse again.
void updateIdle(Game& g) {
    const int k = hotSpotUnderMouse(g);
    Sprite& l = label(g);
    if (k < 0) {
        l.state = 0;
    } else {
        l.state = 1;
        // The capsule machine, k 5, selects srcY 5 × 33 = 165.
        l.srcY = kLabelHeight * k;
        l.x = kHubHotSpots[k].labelX;
        l.y = kHubHotSpots[k].labelY;
    }
    exitSign(g).srcY = hoverTest(g, exitSign(g)) ? kExitSignHovered : 0;
}

// The hot spot whose label the last frame showed, or -1.
int labelledHotSpot(Game& g) {
    const Sprite& l = label(g);
    // Recovers the spot from srcY, e.g. 165 / 33 = 5. This relies on updateIdle having written
    // srcY as a multiple of kLabelHeight.
    return l.state == 1 ? l.srcY / kLabelHeight : -1;
}

void openMenu(Game& g) {
    showMessageWindow(g, kFaceSmiling);
    g.shop.dialogueLine = kWelcomeLine;
    showMenuPanel(g);
    Sprite& cursor = g.sprites.layer4[kMenuCursorSlot];
    cursor.state = 1;
    // y 122 matches no row's y + 2, so cursorRow finds nothing until hoverPanelRows moves or hides
    // the cursor.
    cursor.y = 122;
    g.shell.sceneStep = kHubMenuOpen;
}

void actOnHotSpot(Game& g, Platform& p, int k) {
    playEffect(p, "SE\\02");
    // The label is hidden so it does not stay over the window or the next step.
    label(g).state = 0;
    switch (k) {
    case kManager:
        openMenu(g);
        break;
    case kMembersCard:
        changeScene(g, p, kSceneMembersCard);
        break;
    case kPractice:
        showMessageWindow(g, kFaceAsking);
        showYesNoButtons(g, kFaceBattle, kFaceDecline);
        g.shop.dialogueLine = kOfferLine;
        g.shell.sceneStep = kPracticeOffer;
        break;
    case kShowcase:
        changeScene(g, p, kSceneSingleCards);
        break;
    case kDeckTable:
        changeScene(g, p, kSceneDeckList);
        break;
    case kCapsules:
        changeScene(g, p, kSceneSeriesChoice);
        break;
    case kVisitor:
        // The visitor speaks instead of the shop manager, and no battle follows.
        showMessageWindow(g, kFaceSmiling);
        // The manager's face is hidden and the visitor's face is shown in the same place.
        g.sprites.layer4[kManagerFaceSlot].state = 0;
        g.sprites.layer4[kVisitorFaceSlot].state = 1;
        g.shop.dialogueLine = kVisitorLines + g.shopVisitor;
        g.shell.sceneStep = kVisitorTalking;
        break;
    default:
        break;
    }
}

void onIdleClick(Game& g, Platform& p) {
    // A labelled hot spot takes precedence over the exit sign. Both are read from what the last
    // hover frame left in the sprites.
    const int k = labelledHotSpot(g);
    if (k >= 0) {
        actOnHotSpot(g, p, k);
    } else if (exitSign(g).srcY == kExitSignHovered) {
        playEffect(p, "SE\\23");
        showMessageWindow(g, kFaceSmiling);
        showYesNoButtons(g, kFaceLeave, kFaceNo);
        g.shop.dialogueLine = kExitLine;
        g.shell.sceneStep = kExitQuestion;
    }
}

// Shared by the back row and the right click.
void closeMenu(Game& g, Platform& p) {
    playEffect(p, "SE\\21");
    hideMenuPanel(g);
    hideMessageWindow(g);
    g.shell.sceneStep = kHubIdle;
}

// A pat: the shop manager answers with one of five lines (two thank you, one shy, two happy).
void pat(Game& g, Platform& p) {
    playEffect(p, "SE\\03");
    hideMenuPanel(g);
    // A pat the disk refuses is not counted: the menu closes and the hub goes on.
    if (!runSaveAction(g, p, [&] {
            // The count is raised and stored inside the save action, so a refused save leaves the
            // in-memory count to the save action's handling.
            g.profile.patCount = std::min(kMaxPats, g.profile.patCount + 1);
            storeProfile(g);
        })) {
        hideMessageWindow(g);
        g.shell.sceneStep = kHubIdle;
        return;
    }
    g.shop.dialogueLine = kPatLines + p.GetRandom(4);
    g.shell.sceneStep = kPatted;
}

void onMenuClick(Game& g, Platform& p) {
    // The row comes from the cursor that the last hover placed, not from the mouse. A click
    // between rows or off the panel finds no row and does nothing.
    const PanelRow* row = cursorRow(g, kMenuRows, kMenuRowCount);
    if (!row) return;
    // The pointer difference is the row's index in kMenuRows.
    switch (int(row - kMenuRows)) {
    case kGuideRow:
        playEffect(p, "SE\\03");
        changeScene(g, p, kSceneManual);
        break;
    case kStampRow:
        playEffect(p, "SE\\03");
        changeScene(g, p, kSceneStampCard);
        break;
    case kEntryRow:
        playEffect(p, "SE\\03");
        g.shop.dialogueLine = 2;
        g.shell.sceneStep = kEntryList;
        break;
    case kPacksRow:
        playEffect(p, "SE\\03");
        changeScene(g, p, kSceneSpecialPacks);
        break;
    case kPatRow:
        pat(g, p);
        break;
    case kBackRow:
        closeMenu(g, p);
        break;
    default:
        break;
    }
}

void onOfferClick(Game& g, Platform& p) {
    // A click on neither button leaves the question open.
    if (yesHovered(g)) {
        playEffect(p, "SE\\02");
        hideYesNoButtons(g);
        // The battle mode is set now. The opponent and the fade follow when the next click ends
        // the accepted line.
        g.shell.battleMode = 1;
        g.shop.dialogueLine = kAcceptLine;
        g.shell.sceneStep = kPracticeAccepted;
    } else if (noHovered(g)) {
        playEffect(p, "SE\\21");
        hideYesNoButtons(g);
        g.shop.dialogueLine = kDeclineLine;
        g.shell.sceneStep = kPracticeDeclined;
    }
}

void onExitQuestionClick(Game& g, Platform& p) {
    // Yes shows the goodbye line and waits for one more click before fading. No closes the window
    // and returns to idle.
    if (yesHovered(g)) {
        playEffect(p, "SE\\02");
        hideYesNoButtons(g);
        g.shop.dialogueLine = kGoodbyeLine;
        g.shell.sceneStep = kLeaving;
    } else if (noHovered(g)) {
        playEffect(p, "SE\\21");
        hideYesNoButtons(g);
        hideMessageWindow(g);
        g.shell.sceneStep = kHubIdle;
    }
}

// The shop manager's lines, the entry's, or the visitor's, by the dialogue line.
const DialogueLineSet* hubLines(const Game& g) {
    // The entry's lines come first whenever tournamentEntryLines gives a set. Otherwise the hub's
    // own table is searched.
    if (const DialogueLineSet* entry = tournamentEntryLines(g)) return entry;
    return findLineSet(kHubLines, kHubLineCount, g.shop.dialogueLine);
}

} // namespace

// Takes the last selectable row whose 20-pixel band holds the mouse, but only while the mouse is
// over the panel, and puts the cursor 2 pixels below that row's top. For example, mouseY 205 picks
// the row at 200 and the cursor goes to 202. cursorRow later matches on that same + 2.
const PanelRow* hoverPanelRows(Game& g, const PanelRow* rows, int count) {
    Sprite& cursor = g.sprites.layer4[kMenuCursorSlot];
    const PanelRow* under = nullptr;
    if (hoverTest(g, g.sprites.layer4[kMenuPanelSlot])) {
        for (int i = 0; i < count; ++i)
            if (rows[i].selectable && rows[i].y <= g.shell.mouseY && g.shell.mouseY < rows[i].y + 20)
                under = &rows[i];
    }
    cursor.state = under ? 1 : 0;
    if (under) cursor.y = under->y + 2;
    return under;
}

void listPanelRows(const Game& g, const PanelRow* rows, int count, ClickAreas& out) {
    const Sprite& panel = g.sprites.layer4[kMenuPanelSlot];
    for (int i = 0; i < count; ++i)
        if (rows[i].selectable) out.add(panel.x, rows[i].y - 1, panel.width, 21);
}

// Reads the choice back from the cursor sprite. The cursor must be shown and its y must equal a
// selectable row's y + 2.
const PanelRow* cursorRow(const Game& g, const PanelRow* rows, int count) {
    const Sprite& cursor = g.sprites.layer4[kMenuCursorSlot];
    if (cursor.state != 1) return nullptr;
    for (int i = 0; i < count; ++i)
        if (rows[i].selectable && rows[i].y + 2 == cursor.y) return &rows[i];
    return nullptr;
}

// Every row's text is drawn, unselectable ones too, and a white box is drawn around the rows.
void drawPanelRows(Game& g, Platform& p, const PanelRow* rows, int count) {
    useOutlinedFont(g, p);
    for (int i = 0; i < count; ++i)
        drawMsg(g, p, 295, rows[i].y, rows[i].text, g.colours.white, g.colours.black);
    p.DrawBox(264, 125, 504, 315, g.colours.white, false);
}

void showMenuPanel(Game& g) {
    g.sprites.layer4[kMenuPanelSlot].state = kMenuPanelShown;
}

void hideMenuPanel(Game& g) {
    g.sprites.layer4[kMenuPanelSlot].state = 0;
    // The cursor goes with the panel, so cursorRow gives nothing until the menu is opened again.
    g.sprites.layer4[kMenuCursorSlot].state = 0;
}

void enterShopHub(Game& g, Platform& p) {
    releaseBattleSounds(g, p);
    // Stamps beyond the first are not carried over into the shop.
    if (g.profile.stampCount >= 2) {
        // The stamp count is stored before anything is loaded, so it is reset even when a later
        // load stops the hub.
        runSaveAction(g, p, [&] {
            g.profile.stampCount = 1;
            storeProfile(g);
        });
    }
    p.SetFontType(1);
    g.shell.outlinedFont = 1;
    g.shop.dialogueLine = 0;
    if (!loadShopInterior(g, p)) return;
    if (!loadHotSpots(g, p)) return;
    if (!loadShadows(g, p)) return;
    if (!loadPointsDisplay(g, p, g.sprites.layer3[kPointsPanelSlot], 156)) return;
    if (!loadHubOverlays(g, p)) return;
    startShopMusic(g, p);
}

void hoverShopHub(Game& g, Platform& p) {
    switch (g.shell.sceneStep) {
    case kHubIdle:
        updateIdle(g);
        break;
    case kHubMenuOpen:
        hoverPanelRows(g, kMenuRows, kMenuRowCount);
        break;
    case kPracticeOffer:
    case kExitQuestion:
        hoverYesNoButtons(g);
        break;
    // Steps not named here belong to the tournament entry, which also gets them in update,
    // drawing, clicks and click areas.
    default:
        hoverTournamentEntry(g, p);
        break;
    }
}

void updateShopHub(Game& g, Platform& p) {
    switch (g.shell.sceneStep) {
    case kHubFadingIn:
        // Idle begins only once the fade-in completes, so clicks and hovers during the fade reach
        // the default cases.
        if (stepFadeIn(fadeSheet(g))) g.shell.sceneStep = kHubIdle;
        break;
    case kHubIdle:
    case kHubMenuOpen:
    case kPracticeOffer:
    case kExitQuestion:
        hoverShopHub(g, p);
        break;
    case kPracticeFadingOut:
        // The match preparation takes over this screen as it is, without an entry of its own.
        if (stepFadeOut(fadeSheet(g), 10)) g.shell.currentScene = kSceneMatchLeadIn;
        break;
    case kLeavingFadeOut:
        // The fade advances by 5 each frame. The music is released and the scene changed only once
        // it completes.
        if (!stepFadeOut(fadeSheet(g), 5)) break;
        musicControl(g, p, kMusicRelease);
        g.frontEnd.returnToShop = 0;
        changeScene(g, p, kSceneEndScreen);
        break;
    default:
        updateTournamentEntry(g, p);
        break;
    }
}

void drawShopHubTexts(Game& g, Platform& p) {
    drawWpBalance(g, p);
    if (g.shell.sceneStep == kHubMenuOpen) drawPanelRows(g, p, kMenuRows, kMenuRowCount);
    drawTournamentList(g, p);
    drawMessageLines(g, p, hubLines(g));
}

void onShopHubLeftClick(Game& g, Platform& p) {
    // Each step has its own handler. Steps not listed here go to onTournamentEntryClick.
    switch (g.shell.sceneStep) {
    case kHubIdle:
        onIdleClick(g, p);
        break;
    case kHubMenuOpen:
        onMenuClick(g, p);
        break;
    case kPracticeOffer:
        onOfferClick(g, p);
        break;
    case kPracticeAccepted:
        hideMessageWindow(g);
        g.match.opponentCode = kShopManager;
        // The fade starts from the state set here, and the kPracticeFadingOut step advances it
        // each frame.
        fadeSheet(g).state = 251;
        g.shell.sceneStep = kPracticeFadingOut;
        break;
    case kPracticeDeclined:
    case kPatted:
        hideMessageWindow(g);
        g.shell.sceneStep = kHubIdle;
        break;
    case kVisitorTalking:
        playEffect(p, "SE\\21");
        hideMessageWindow(g);
        g.shell.sceneStep = kHubIdle;
        break;
    case kExitQuestion:
        onExitQuestionClick(g, p);
        break;
    case kLeaving:
        // The goodbye line stays until this click. The fade to the end screen then runs in
        // kLeavingFadeOut.
        hideMessageWindow(g);
        fadeSheet(g).state = 256;
        g.shell.sceneStep = kLeavingFadeOut;
        break;
    default:
        onTournamentEntryClick(g, p);
        break;
    }
}

// Only the open menu answers a right click: it closes as "戻る" does.
void onShopHubRightClick(Game& g, Platform& p) {
    if (g.shell.sceneStep == kHubMenuOpen) closeMenu(g, p);
}

// The hot spots and the exit while the shop stands idle, the menu's rows, the questions' buttons; the
// shop manager's lines wait for a click anywhere.
void listShopHubClickAreas(const Game& g, ClickAreas& out) {
    switch (g.shell.sceneStep) {
    case kHubIdle:
        for (int k = 0; k < kHotSpotCount; ++k) {
            if (k == kVisitor && !visitorPresent(g)) continue;
            const Sprite& spot = g.sprites.layer3[k];
            // Each hot spot is added by its placed rectangle, whether or not it has a picture.
            out.add(spot.x, spot.y, spot.width, spot.height);
        }
        // The exit sign is added with the hot spots, since onIdleClick answers it too.
        out.add(g.sprites.layer1[kExitSignSlot]);
        break;
    case kHubMenuOpen:
        listPanelRows(g, kMenuRows, kMenuRowCount, out);
        break;
    case kPracticeOffer:
    case kExitQuestion:
        listYesNoButtons(g, out);
        break;
    default:
        listTournamentEntryClickAreas(g, out);
        break;
    }
}

} // namespace lcq
