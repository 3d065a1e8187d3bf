/*
 * Routes each frame's update, text drawing and clicks to the handlers of the current shell scene;
 * scenes without a case are ignored. updateScene stores the mouse position before dispatching, so
 * handlers see this frame's position. changeScene runs the scene's entry before making it current.
 */
#include "scenes.h"

#include "frontend_screens.h"
#include "game.h"
#include "main_loop.h"
#include "platform.h"
#include "save_startup.h"

namespace lcq {

namespace {

// The boot scene's only frame: calibrate the pacing, read the profile and the deck list, open the title.
void updateBoot(Game& g, Platform& p) {
    calibrateFramePacing(g, p);
    loadStartupData(g);
    // Only the boot scene's entry is run; the title becomes current without enterScene being
    // called for it, unlike changeScene.
    enterScene(g, p, kSceneBoot);
    g.shell.currentScene = kSceneTitle;
}

} // namespace

void useOutlinedFont(Game& g, Platform& p) {
    // SetFontType(1) is called only while the flag is clear, and the flag is then set.
    if (g.shell.outlinedFont) return;
    p.SetFontType(1);
    g.shell.outlinedFont = 1;
}

void changeScene(Game& g, Platform& p, int scene) {
    // The entry runs while currentScene still holds the previous scene.
    enterScene(g, p, scene);
    g.shell.currentScene = scene;
}

void updateScene(Game& g, Platform& p) {
    int x = 0, y = 0;
    p.GetMousePosition(x, y);
    g.shell.mouseX = x;
    g.shell.mouseY = y;
    switch (g.shell.currentScene) {
    case kSceneBoot:
        updateBoot(g, p);
        break;
    case kSceneTitle:
        updateTitle(g, p);
        break;
    case kSceneManual:
        updateManual(g, p);
        break;
    case kSceneOptions:
        updateOptions(g, p);
        break;
    case kSceneEndScreen:
        updateEndScreen(g, p);
        break;
    default:
        break;
    }
}

void drawSceneTexts(Game& g, Platform& p) {
    switch (g.shell.currentScene) {
    case kSceneTitle:
        drawTitleTexts(g, p);
        break;
    case kSceneManual:
        drawManualTexts(g, p);
        break;
    case kSceneOptions:
        drawOptionsTexts(g, p);
        break;
    default:
        break;
    }
}

void onLeftClick(Game& g, Platform& p) {
    // While mouseHeld is set, left clicks are ignored in every scene.
    if (g.shell.mouseHeld) return;
    switch (g.shell.currentScene) {
    case kSceneTitle:
        onTitleLeftClick(g, p);
        break;
    case kSceneManual:
        onManualLeftClick(g, p);
        break;
    case kSceneOptions:
        onOptionsLeftClick(g, p);
        break;
    case kSceneEndScreen:
        onEndScreenLeftClick(g, p);
        break;
    default:
        break;
    }
}

void onRightClick(Game& g, Platform& p) {
    // Only the manual and options scenes handle right clicks.
    if (g.shell.mouseHeld) return;
    switch (g.shell.currentScene) {
    case kSceneManual:
        onManualRightClick(g, p);
        break;
    case kSceneOptions:
        onOptionsRightClick(g, p);
        break;
    default:
        break;
    }
}

// The delete key does nothing in any scene.
void onDeleteKey(Game&, Platform&) {}

} // namespace lcq
