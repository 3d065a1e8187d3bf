#pragma once
// The scene machine: the switch from one screen to another, the entry that lays a screen out, and the
// per-scene dispatchers. Every screen is one row of a table of handlers (enter, update, hover, draw
// texts, left click, right click); the program builds the table, which knows every screen, and hands
// it to the machine at start. A scene without a handler does nothing there.
#include <span>

namespace lcq {

class Platform;
struct Game;

using SceneHandler = void (*)(Game&, Platform&);

struct SceneHandlers {
    int scene;
    SceneHandler enter, update;
    // The screen's hover highlights for the mouse position, as its update sets them in the scene's
    // present step, and nothing else: no animation, no time, no sound. The update runs it at its own
    // moment; a click runs it first when the pointer has moved since the last update.
    SceneHandler hover;
    SceneHandler drawTexts, leftClick, rightClick;
};

// The table the dispatchers run from now on; it must outlive every call (the program's is constant).
void useSceneTable(std::span<const SceneHandlers> table);

void updateScene(Game& g, Platform& p);    // reads the mouse, then runs the scene's update
void drawSceneTexts(Game& g, Platform& p); // overlays first, then the scene's own texts
// A click acts on what is under the pointer as it is pressed: when the pointer is not where the last
// update saw it (moved and pressed within one frame, or moved while the game waited), the mouse
// position is read again and the screen's hover pass runs for it before the click is handed out.
void onLeftClick(Game& g, Platform& p);
void onRightClick(Game& g, Platform& p);

// Releases every picture, resets the scene state and sprites, then loads and lays out the scene.
// It does not change currentScene: use changeScene for an ordinary scene change.
void enterScene(Game& g, Platform& p, int scene);
// enterScene followed by making it the current scene.
void changeScene(Game& g, Platform& p, int scene);
// The general reset every scene entry runs after releasing the pictures.
void resetSceneState(Game& g, int scene);

// Back to the title: scene 0's entry, then the title scene.
void returnToTitle(Game& g, Platform& p);

// Selects the outlined font type if it is not the current one.
void useOutlinedFont(Game& g, Platform& p);

} // namespace lcq
