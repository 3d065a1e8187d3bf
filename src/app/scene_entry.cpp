#include "app/main_loop.h"
#include "engine/assets.h"
#include "engine/save_action.h"
#include "engine/save_startup.h"
#include "engine/scenes.h"
#include "engine/sprite.h"
#include "frontend/frontend_screens.h"
#include "platform/platform.h"
#include "state/game.h"

namespace lcq {

bool loadBackdrop(Game& g, Platform& p, const char* path) {
    Sprite& b = g.sprites.backdrop;
    b.state = 1;
    b.width = 768;
    b.height = 480;
    return loadSprite(g, p, b, path);
}

void placeSprite(Sprite& s, int x, int y, int width, int height, int state) {
    s.x = x;
    s.y = y;
    s.width = width;
    s.height = height;
    s.state = state;
}

void layOutSprite(Sprite& s, int x, int y, int width, int height, int srcX, int srcY, int state) {
    placeSprite(s, x, y, width, height, state);
    s.srcX = srcX;
    s.srcY = srcY;
    s.zoomWidth = 0;
    s.zoomHeight = 0;
    s.angle = 0;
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

void enterManual(Game& g, Platform& p) {
    p.SetFontType(1);
    g.shell.outlinedFont = 1;
    if (!loadBackdrop(g, p, "DATA\\bg08")) return;
    Sprite& cursor = g.sprites.layer4[kManualCursorSlot];
    if (!loadSprite(g, p, cursor, "DATA\\menu1")) return;
    placeSprite(cursor, 80, 68, 15, 14, 1); // the bar's left end serves as the row cursor
    placeSprite(g.sprites.layer4[kManualPageSlot], 0, 0, 768, 480, 0);
}

void enterOptions(Game& g, Platform& p) {
    p.SetFontType(1);
    g.shell.outlinedFont = 1;
    loadBackdrop(g, p, "DATA\\bg90");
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
