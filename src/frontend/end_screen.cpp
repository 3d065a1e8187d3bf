#include "engine/assets.h"
#include "engine/scenes.h"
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

} // namespace lcq
