#pragma once
// The five per-scene dispatchers and the scene entry. Each screen is one case in each dispatcher it
// needs; a scene without a case does nothing there.

namespace lcq {

class Platform;
struct Game;

void updateScene(Game& g, Platform& p);    // reads the mouse, then runs the scene's update
void drawSceneTexts(Game& g, Platform& p); // overlays first, then the scene's own texts
void onLeftClick(Game& g, Platform& p);
void onRightClick(Game& g, Platform& p);
void onDeleteKey(Game& g, Platform& p); // the deck list's Delete key

// Releases every picture, resets the scene state and sprites, then loads and lays out the scene.
// It does not change currentScene: use changeScene for an ordinary scene change.
void enterScene(Game& g, Platform& p, int scene);
// enterScene followed by making it the current scene.
void changeScene(Game& g, Platform& p, int scene);

// Back to the title: scene 0's entry, then the title scene.
void returnToTitle(Game& g, Platform& p);

// Selects the outlined font type if it is not the current one.
void useOutlinedFont(Game& g, Platform& p);

} // namespace lcq
