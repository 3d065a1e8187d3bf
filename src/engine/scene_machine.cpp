/*
 * Keeps the scene table as a span and sends each event to the current scene's row; the table must
 * outlive all calls, and before useSceneTable every dispatch finds no row and does nothing.
 * enterScene frees all pictures, resets shared state, then runs the row's enter; changeScene sets
 * currentScene only afterwards, so an enter handler still sees the scene being left.
 */
#include "engine/scene_machine.h"

#include "engine/card_panel.h"
#include "platform/platform.h"
#include "state/game.h"

namespace lcq {

namespace {

std::span<const SceneHandlers> sceneTable;

// A linear scan: when two rows share a scene number the first wins, and no row (or no table yet)
// gives null.
const SceneHandlers* handlersOf(int scene) {
    for (const SceneHandlers& h : sceneTable)
        if (h.scene == scene) return &h;
    return nullptr;
}

// handler names one member of SceneHandlers, so one routine serves every dispatcher; a null member
// is skipped.
void run(Game& g, Platform& p, SceneHandler SceneHandlers::*handler) {
    const SceneHandlers* h = handlersOf(g.shell.currentScene);
    if (h && h->*handler) (h->*handler)(g, p);
}

// Reads the mouse again; when it has moved since the last update, the hover highlights follow it.
void followPointer(Game& g, Platform& p) {
    int x = 0, y = 0;
    p.GetMousePosition(x, y);
    // With no movement the last update's hover still holds, so it is not run twice.
    if (x == g.shell.mouseX && y == g.shell.mouseY) return;
    g.shell.mouseX = x;
    g.shell.mouseY = y;
    run(g, p, &SceneHandlers::hover);
}

} // namespace

void useSceneTable(std::span<const SceneHandlers> table) {
    sceneTable = table;
}

void returnToTitle(Game& g, Platform& p) {
    // The title is entered through kSceneBoot's entry, while currentScene ends as kSceneTitle.
    enterScene(g, p, kSceneBoot);
    g.shell.currentScene = kSceneTitle;
}

void useOutlinedFont(Game& g, Platform& p) {
    if (g.shell.outlinedFont) return;
    p.SetFontType(1);
    g.shell.outlinedFont = 1;
}

void enterScene(Game& g, Platform& p, int scene) {
    // Handles left in sprite records after this are stale until the new scene loads pictures into
    // them again.
    p.DeleteAllImages();
    resetSceneState(g, scene);
    const SceneHandlers* h = handlersOf(scene);
    if (h && h->enter) h->enter(g, p);
}

void changeScene(Game& g, Platform& p, int scene) {
    enterScene(g, p, scene);
    g.shell.currentScene = scene;
}

void resetSceneState(Game& g, int /*scene*/) {
    g.tournament = TournamentRecord{};
    g.shell.modalState = 0;
    g.shell.sceneStep = 0;
    g.shell.sceneCounter = 0;
    g.shell.quitRequested = 0;
    g.message = MessageState{};
    g.reasonLine = MomentLine{};
    g.popupInputLock = 0;
    g.listPage = 1;
    // Position, size, image and zoomHeight survive the reset; the next scene's layout must set
    // them.
    auto resetTable = [](auto& table) {
        for (Sprite& s : table) {
            s.state = 0;
            s.zoomWidth = 0;
            s.srcX = 0;
            s.srcY = 0;
            s.angle = 0;
        }
    };
    SpriteTables& t = g.sprites;
    resetTable(t.layer1);
    resetTable(t.layer2);
    resetTable(t.layer3);
    resetTable(t.layer4);
    resetTable(t.layer5);
    resetTable(t.layer6);
}

void updateScene(Game& g, Platform& p) {
    int x = 0, y = 0;
    p.GetMousePosition(x, y);
    g.shell.mouseX = x;
    g.shell.mouseY = y;
    run(g, p, &SceneHandlers::update);
}

// An open card panel covers the screen: its texts stand instead of the scene's.
void drawSceneTexts(Game& g, Platform& p) {
    const int modal = g.shell.modalState;
    if (modal == kModalCardPanel || modal == kModalItemPanel) {
        drawCardPanelTexts(g, p);
        if (g.comfort.hints) drawPanelHint(g, p);
        return;
    }
    run(g, p, &SceneHandlers::drawTexts);
}

void onLeftClick(Game& g, Platform& p) {
    // The right click below checks only mouseHeld; the popup lock blocks left clicks alone.
    if (g.shell.mouseHeld || g.popupInputLock) return;
    followPointer(g, p);
    run(g, p, &SceneHandlers::leftClick);
}

void onRightClick(Game& g, Platform& p) {
    if (g.shell.mouseHeld) return;
    followPointer(g, p);
    run(g, p, &SceneHandlers::rightClick);
}

} // namespace lcq
