#include "engine/assets.h"
#include "engine/click_areas.h"
#include "engine/game_texts.h"
#include "engine/save_action.h"
#include "engine/save_startup.h"
#include "engine/scene_machine.h"
#include "engine/sprite.h"
#include "frontend/frontend_screens.h"
#include "platform/platform.h"
#include "state/game.h"

namespace lcq {

namespace {

constexpr int kBarTopRow = 302;    // "カードショップへ"
constexpr int kBarSecondRow = 327; // "オプション"
// The bar follows the mouse between these, over the rows from kMenuTop; the second row begins at
// kSecondRowTop and its bar stays on it down to kMenuBottom.
constexpr int kMenuLeft = 279, kMenuRight = 489, kMenuTop = 298, kSecondRowTop = 324, kThirdRowTop = 349,
              kMenuBottom = 399;

Sprite& menuBar(Game& g) {
    return g.sprites.layer4[kTitleMenuBarSlot];
}

} // namespace

// The bar follows the mouse over the menu; between and below the rows it stays on the last row.
void hoverTitle(Game& g, Platform&) {
    if (g.shell.sceneStep != 1) return;
    Sprite& bar = menuBar(g);
    const int mx = g.shell.mouseX, my = g.shell.mouseY;
    if (kMenuLeft < mx && mx < kMenuRight && kMenuTop < my && my < kMenuBottom) {
        bar.state = 1;
        if (my < kSecondRowTop)
            bar.y = kBarTopRow;
        else if (my < kThirdRowTop)
            bar.y = kBarSecondRow;
    } else {
        bar.state = 180;
    }
}

void drawTitleTexts(Game& g, Platform& p) {
    const Colours& c = g.colours;
    drawMsg(g, p, 620, 193, Msg("title:trial", "体験版"), c.white, 0);
    // Worded to be as wide as its position needs to sit centred on the screen (x 310 to 458).
    drawMsg(g, p, 310, 458, Msg("title:credit", "(C)2026 ルミナス"), c.white, 0);
    const Sprite& bar = menuBar(g);
    if (bar.state == 0) {
        // The prompt shows for 29 frames and hides for 32.
        int& blink = g.message.blinkCounter;
        blink += 1;
        if (blink < 30)
            drawMsg(g, p, 279, 335, Msg("title:prompt", "ＰＬＥＡＳＥ ＣＬＩＣＫ"), c.white, c.black);
        else if (blink > 60)
            blink = 0;
    } else if (g.shell.sceneStep == 1) {
        drawMsg(g, p, 310, 300, Msg("title:menu:0", "カードショップへ"), c.white, c.black);
        drawMsg(g, p, 336, 325, Msg("title:menu:1", "オプション"), c.white, c.black);
    }
}

void onTitleLeftClick(Game& g, Platform& p) {
    Sprite& bar = menuBar(g);
    if (bar.state == 0) {
        playEffect(p, "SE\\02");
        bar.state = 1;
        g.shell.sceneStep = 1;
        g.shell.battleMode = 0;
        return;
    }
    if (bar.state != 1) return;
    if (bar.y == kBarTopRow) {
        playEffect(p, "SE\\09");
        p.WaitMillis(300);
        g.shell.battleMode = 1;
        if (g.profile.tournamentLevel == 0) {
            changeScene(g, p, kSceneFirstVisit);
        } else {
            g.shopVisitor = 1;
            changeScene(g, p, kSceneShopHub);
        }
    } else if (bar.y == kBarSecondRow) {
        playEffect(p, "SE\\03");
        changeScene(g, p, kSceneOptions);
    }
}

void enterTitle(Game& g, Platform& p) {
    p.SetFontType(1);
    g.shell.outlinedFont = 1;
    // The stamp card starts empty at every visit to the title; the empty card is kept at once, as
    // every change of the profile is.
    if (g.profile.stampCount != 0) {
        runSaveAction(g, p, [&] {
            g.profile.stampCount = 0;
            storeProfile(g);
        });
    }
    releaseBattleSounds(g, p);
    if (!loadBackdrop(g, p, "DATA\\bg01")) return;
    Sprite& bar = g.sprites.layer4[kTitleMenuBarSlot];
    if (!loadSprite(g, p, bar, "DATA\\menu1")) return;
    placeSprite(bar, 279, 302, 210, 14, 0); // hidden until the menu opens
}

// The open menu's two rows.
void listTitleClickAreas(const Game& g, ClickAreas& out) {
    if (g.shell.sceneStep != 1) return;
    out.add(kMenuLeft, kMenuTop, kMenuRight - kMenuLeft, kSecondRowTop - kMenuTop);
    out.add(kMenuLeft, kSecondRowTop - 1, kMenuRight - kMenuLeft, kThirdRowTop - kSecondRowTop + 1);
}

} // namespace lcq
