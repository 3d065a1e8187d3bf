#include "engine/assets.h"
#include "engine/scene_machine.h"
#include "engine/sprite.h"
#include "frontend/frontend_screens.h"
#include "platform/platform.h"
#include "state/game.h"

namespace lcq {

// Step 0 fades in from black over 52 frames, step 1 pauses a second, step 2 waits for a click.
void updateEndScreen(Game& g, Platform& p) {
    int& step = g.shell.sceneStep;
    if (step == 0) {
        if (stepFadeIn(g.sprites.layer4[kFadeSlot])) step = 1;
    } else if (step == 1) {
        p.WaitMillis(1000);
        step = 2;
    }
}

void onEndScreenLeftClick(Game& g, Platform& p) {
    if (g.shell.sceneStep != 2) return;
    playEffect(p, "SE\\03");
    musicControl(g, p, kMusicRelease);
    if (g.frontEnd.returnToShop == 1) {
        g.shopVisitor = 1;
        changeScene(g, p, kSceneShopHub);
    } else {
        returnToTitle(g, p);
    }
}

void enterEndScreen(Game& g, Platform& p) {
    p.SetFontType(1);
    g.shell.outlinedFont = 1;
    if (!loadBackdrop(g, p, "DATA\\bg20")) return;
    Sprite& sheet = g.sprites.layer4[kFadeSlot];
    if (!loadSprite(g, p, sheet, "DATA\\bg00")) return;
    placeSprite(sheet, 0, 0, 768, 480, 1); // opaque black, faded in by the update
    playEndScreenMusic(g, p);
}

} // namespace lcq
