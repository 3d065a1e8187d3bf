/*
 * Starts the platform and the game's colours, runs the frame loop until the platform reports a
 * close or Shift+F4 asks to quit, then releases the music, sounds and platform. Each frame reads
 * input after ClearScreen and turns button and key presses into one-shot actions through latches
 * kept in the game state. It then updates the current scene, hands its click areas to the
 * platform, draws and presents. The pause before each frame is frameSleepMs, which
 * calibrateFramePacing sets once, from the boot scene.
 */
#include "app/main_loop.h"

#include "app/scene_table.h"
#include "editor/deck_editor_scenes.h"
#include "engine/assets.h"
#include "engine/click_areas.h"
#include "engine/comfort_file.h"
#include "engine/comfort_lines.h"
#include "engine/scene_machine.h"
#include "engine/sprite.h"
#include "platform/platform.h"
#include "state/game.h"

namespace lcq {

namespace {

void makeColours(Game& g, Platform& p) {
    Colours& c = g.colours;
    c.black = p.MakeColor(0, 0, 0);
    c.white = p.MakeColor(255, 255, 255);
    c.yellow = p.MakeColor(255, 235, 0);
    c.red = p.MakeColor(255, 0, 0);
    c.blue = p.MakeColor(0, 0, 255);
    c.grey = p.MakeColor(150, 150, 150);
}

// A click fires once, on the frame a button goes down; the left button wins when both go down
// together, and no further click fires until both buttons are up again.
void handleMouseButtons(Game& g, Platform& p) {
    const int buttons = p.GetMouseButtons();
    if (buttons & kMouseLeft) {
        if (!g.shell.mouseHeld) onLeftClick(g, p);
        g.shell.mouseHeld = 1;
    } else if (buttons & kMouseRight) {
        if (!g.shell.mouseHeld) onRightClick(g, p);
        g.shell.mouseHeld = 1;
    } else {
        g.shell.mouseHeld = 0;
    }
}

// The Delete key acts only on the deck list with a deck selected, once per press.
void handleDeleteKey(Game& g, Platform& p) {
    if (g.shell.currentScene != kSceneDeckList || g.shell.sceneStep != 9) return;
    if (!p.IsKeyDown(kKeyDelete)) {
        g.shell.keyLatch = 0;
        return;
    }
    if (g.shell.keyLatch) return;
    onDeckListDeleteKey(g, p);
    g.shell.keyLatch = 1;
}

// The game speed's key acts anywhere, once per press.
void handleSpeedKey(Game& g, Platform& p) {
    if (!p.IsKeyDown(kKeyF2)) {
        g.speedKeyLatch = 0;
        return;
    }
    if (g.speedKeyLatch) return;
    cycleGameSpeed(g, p);
    g.speedKeyLatch = 1;
}

} // namespace

bool startProgram(Game& g, Platform& p) {
    useGameScenes();
    p.DisableLogFile();
    p.SetWindowCaption("ルミナスカードＱＵＥＳＴ体験版");
    p.SetScreenMode(768, 480, 16, 60);
    p.SetWindowedMode(true);
    if (p.InitPlatform() == -1) return false;
    p.SetDrawTarget(0);
    makeColours(g, p);
    p.SetColorKey(255, 0, 255);
    loadComfortSettings(g, p);
    return true;
}

void runFrame(Game& g, Platform& p) {
    // ClearScreen comes before any read of the input, since a recording platform takes the frame's
    // mouse and keys at this call.
    p.ClearScreen();
    if (p.IsKeyDown(kKeyF4) && p.IsKeyDown(kKeyLeftShift)) {
        g.shell.quitRequested = 1;
        // Returning here skips the update and the present; the loop condition then sees
        // quitRequested and leaves.
        return;
    }
    handleMouseButtons(g, p);
    handleDeleteKey(g, p);
    handleSpeedKey(g, p);
    updateScene(g, p);
    handOverClickAreas(g, p);
    drawSprites(g, p);
    p.FlipScreen();
}

int shutdownProgram(Game& g, Platform& p) {
    if (g.audio.bgmState > 0) {
        p.StopSound(g.audio.bgmHandle);
        p.DeleteHandle(g.audio.bgmHandle);
        g.audio.bgmState = 0;
    }
    if (g.audio.battleSoundsLoaded) {
        for (std::int32_t& h : g.audio.battleSounds)
            p.DeleteHandle(h);
        g.audio.battleSoundsLoaded = 0;
    }
    p.ShutdownPlatform();
    // A picture that failed to load marks pictureFailed, and the program ends with 1 instead of 0.
    return g.shell.pictureFailed ? 1 : 0;
}

int runProgram(Game& g, Platform& p) {
    if (!startProgram(g, p)) return -1;
    // Any result but 0 from PumpMessages ends the loop, as does a quit request made by a frame.
    while (p.PumpMessages() == 0 && g.shell.quitRequested == 0) {
        if (g.shell.frameSleepMs > 0) p.SleepMillis(g.shell.frameSleepMs);
        runFrame(g, p);
    }
    return shutdownProgram(g, p);
}

int frameSleepFor(int averageMs) {
    // An average of 10 ms gives a 6 ms sleep; 16 ms or more gives none, so a slow display gets no
    // extra wait.
    return averageMs > 16 ? 0 : 16 - averageMs;
}

void calibrateFramePacing(Game& g, Platform& p) {
    // This first present is not timed: it only gives the starting clock reading, so the loop below
    // times 30 whole intervals between presents.
    p.FlipScreen();
    std::int64_t t = p.GetMillis();
    g.shell.flipTimeSum = 0;
    for (int i = 0; i < 30; ++i) {
        p.FlipScreen();
        const std::int64_t now = p.GetMillis();
        g.shell.flipTimeSum += std::int32_t(now - t);
        t = now;
    }
    // Integer division: a sum of 500 ms averages 16 and leaves no sleep, while 300 ms averages 10
    // and sleeps 6 ms.
    g.shell.frameSleepMs = frameSleepFor(g.shell.flipTimeSum / 30);
}

} // namespace lcq
