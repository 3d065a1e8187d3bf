/*
 * Runs the manual: a contents list of 19 rows and 19 picture pages, shown one at a time in a
 * full-screen sheet. sceneStep holds the page shown, 0 for the contents, and hover, texts, clicks
 * and click areas all branch on it. Left clicks open a row's page or turn pages by screen half; a
 * right click on a page returns to the contents, and on the contents leaves for the shop hub.
 */
#include "engine/assets.h"
#include "engine/click_areas.h"
#include "engine/game_texts.h"
#include "engine/scene_machine.h"
#include "engine/sprite.h"
#include "frontend/frontend_screens.h"
#include "platform/platform.h"
#include "state/game.h"

#include <cstdio>

namespace lcq {

namespace {

struct ContentsRow {
    Msg text;
    int cursorX; // sub-topics are indented, and so is the cursor
};

// The index is the page number minus one. Full-width spaces indent the sub-topics, and cursorX
// steps 19 pixels per level (420, 439, 458), one full-width character.
constexpr ContentsRow kContents[kManualPages] = {
    {Msg("manual:row:0", "カードについて"), 420},                  // 0
    {Msg("manual:row:1", "　キャラカード"), 439},                  // 1
    {Msg("manual:row:2", "　　特殊能力"), 458},                    // 2
    {Msg("manual:row:3", "　アイテムカード"), 439},                // 3
    {Msg("manual:row:4", "　カードの購入"), 439},                  // 4
    {Msg("manual:row:5", "デッキについて"), 420},                  // 5
    {Msg("manual:row:6", "バトルの勝敗"), 420},                    // 6
    {Msg("manual:row:7", "バトル画面"), 420},                      // 7
    {Msg("manual:row:8", "バトルの流れ"), 420},                    // 8
    {Msg("manual:row:9", "　準備ターン"), 439},                    // 9
    {Msg("manual:row:10", "　メインステップ"), 439},               // 10
    {Msg("manual:row:11", "　アタックステップ"), 439},             // 11
    {Msg("manual:row:12", "　アタックステップ(相手ターン)"), 439}, // 12
    {Msg("manual:row:13", "　評価"), 439},                         // 13
    {Msg("manual:row:14", "　ヘルプ"), 439},                       // 14
    {Msg("manual:row:15", "大会"), 420},                           // 15
    {Msg("manual:row:16", "学習機能"), 420},                       // 16
    {Msg("manual:row:17", "データ閲覧"), 420},                     // 17
    {Msg("manual:row:18", "データの初期化"), 420},                 // 18
};
static_assert(sizeof(kContents) / sizeof(kContents[0]) == kManualPages);

constexpr int kFirstRowY = 44;
// Row r's text stands at y = 44 + 22r; the last, row 18, stands at 440, so its band ends at 462,
// kRowsBottom.
constexpr int kRowHeight = 22;
// The contents' rows answer the mouse between these.
constexpr int kRowsLeft = 440, kRowsRight = 640, kRowsBottom = 462;
// A page turns forward on a click right of this, back on one left of it.
constexpr int kPageMiddle = 383;

Sprite& cursor(Game& g) {
    return g.sprites.layer4[kManualCursorSlot];
}
Sprite& pageSheet(Game& g) {
    return g.sprites.layer4[kManualPageSlot];
}

// Loads manual page n (1..19) into the page sheet; a missing page ends the game after this frame.
void showPage(Game& g, Platform& p, int page) {
    // The pages are DATA\HLP\h01 to h19; sceneStep takes the page number before the load.
    char path[32];
    std::snprintf(path, sizeof path, "DATA\\HLP\\h%02d", page);
    g.shell.sceneStep = page;
    Sprite& sheet = pageSheet(g);
    if (loadSprite(g, p, sheet, path)) sheet.state = 1;
}

} // namespace

void hoverManual(Game& g, Platform&) {
    if (g.shell.sceneStep != 0) return;
    Sprite& c = cursor(g);
    const int mx = g.shell.mouseX, my = g.shell.mouseY;
    if (kRowsLeft < mx && mx < kRowsRight && kFirstRowY < my && my < kRowsBottom) {
        // For my 100, (100 - 44) / 22 = 2, so the cursor goes to y 90, x 458. The strict bounds
        // keep the row between 0 and 18.
        const int row = (my - kFirstRowY) / kRowHeight;
        c.state = 1;
        // The cursor stands two pixels below its row's text.
        c.y = 46 + kRowHeight * row;
        c.x = kContents[row].cursorX;
    } else {
        c.state = 0;
    }
}

void drawManualTexts(Game& g, Platform& p) {
    // A shown page covers the screen, so the contents are drawn only at step 0.
    if (g.shell.sceneStep != 0) return;
    useOutlinedFont(g, p);
    const Colours& c = g.colours;
    drawMsg(g, p, 530, 13, Msg("manual:contents", "～目次～"), c.white, c.black);
    for (int row = 0; row < kManualPages; ++row)
        drawMsg(g, p, 440, kFirstRowY + kRowHeight * row, kContents[row].text, c.white, c.black);
    p.DrawBox(390, 38, 748, 462, c.white, false);
    p.DrawBox(392, 36, 746, 464, c.white, false);
    drawMsg(g, p, 54, 303, Msg("manual:controls", "　　　　　～操作～"), c.white, c.black);
    drawMsg(g, p, 54, 334, Msg("manual:controls:next", "ページ送り：画面右をクリック"), c.white, c.black);
    drawMsg(g, p, 54, 356, Msg("manual:controls:previous", "ページ戻し：画面左をクリック"), c.white, c.black);
    drawMsg(g, p, 54, 378, Msg("manual:controls:contents", "目次へ戻る：右クリック"), c.white, c.black);
    p.DrawBox(32, 323, 346, 405, c.white, false);
    drawMsg(g, p, 110, 455, Msg("manual:back", "右クリックで戻る"), c.yellow, c.black);
}

void onManualLeftClick(Game& g, Platform& p) {
    const int page = g.shell.sceneStep;
    if (page == 0) {
        // Opens only while the cursor shows over a row. The page comes from the cursor's y, not
        // the mouse: y 90 gives (90 - 46) / 22 + 1 = 3.
        if (cursor(g).state != 1) return;
        playEffect(p, "SE\\03");
        showPage(g, p, (cursor(g).y - 46) / kRowHeight + 1);
        return;
    }
    // The right half of the screen turns forward, the left half back.
    const int next = g.shell.mouseX > kPageMiddle ? page + 1 : page - 1;
    // Past the first or last page the click does nothing, not even a sound.
    if (next < 1 || next > kManualPages) return;
    playEffect(p, "SE\\03");
    // The old page's handle is freed before the next page loads into the same sheet.
    p.DeleteHandle(pageSheet(g).image);
    showPage(g, p, next);
}

void onManualRightClick(Game& g, Platform& p) {
    playEffect(p, "SE\\21");
    if (g.shell.sceneStep == 0) {
        changeScene(g, p, kSceneShopHub);
        return;
    }
    Sprite& sheet = pageSheet(g);
    // Frees the page's picture and hides the sheet; step 0 brings the contents back.
    p.DeleteHandle(sheet.image);
    sheet.state = 0;
    g.shell.sceneStep = 0;
}

void enterManual(Game& g, Platform& p) {
    p.SetFontType(1);
    g.shell.outlinedFont = 1;
    if (!loadBackdrop(g, p, "DATA\\bg08")) return;
    Sprite& cursor = g.sprites.layer4[kManualCursorSlot];
    if (!loadSprite(g, p, cursor, "DATA\\menu1")) return;
    placeSprite(cursor, 80, 68, 15, 14, 1); // the bar's left end serves as the row cursor
    // The page sheet stays hidden and full-screen until showPage loads a page into it.
    placeSprite(g.sprites.layer4[kManualPageSlot], 0, 0, 768, 480, 0);
}

// The contents' rows; on a page, the halves that turn to a page there is.
void listManualClickAreas(const Game& g, ClickAreas& out) {
    const int page = g.shell.sceneStep;
    if (page == 0) {
        for (int row = 0; row < kManualPages; ++row)
            out.add(kRowsLeft, kFirstRowY + kRowHeight * row, kRowsRight - kRowsLeft, kRowHeight + 1);
        return;
    }
    // The back half exists only after page 1 and the forward half only before page 19, the same
    // limits onManualLeftClick keeps.
    if (page > 1) out.add(-1, -1, kPageMiddle + 2, 482);
    if (page < kManualPages) out.add(kPageMiddle, -1, 768 - kPageMiddle + 1, 482);
}

} // namespace lcq
