#pragma once
// Every picture on screen is a Sprite in one of six fixed tables or the full-screen backdrop.
// Scenes fill and change the records; drawSprites draws them all once a frame in a fixed order.
#include "state/sprite_tables.h"

namespace lcq {

class Platform;
struct Game;

void placeSprite(Sprite& s, int x, int y, int width, int height, int state);
// Sets a slot's whole layout: where it stands, its size, the corner of its picture it shows and its
// state, drawn unstretched (a scene entry leaves zoomHeight as the previous scene had it).
void layOutSprite(Sprite& s, int x, int y, int width, int height, int srcX, int srcY, int state);

// Draws the backdrop and the six tables, then the current scene's texts.
void drawSprites(Game& g, Platform& p);
// Draws one table's slots from 0 upwards; rotation only where the table allows it.
void drawSpriteTable(Platform& p, const Sprite* slots, int count, bool rotationAllowed);

// True when the mouse is strictly inside the sprite's rectangle (the border counts as outside).
bool hoverTest(const Game& g, const Sprite& s);
// Hover highlighting: the slot is opaque (1) while the mouse is strictly inside it, else `idle` (100 for
// ordinary buttons, 180 for menu bars and big single buttons).
void highlightOnHover(const Game& g, Sprite& s, int idle);
// An ordinary button: 1 while hovered, 100 otherwise.
void hoverButton(const Game& g, Sprite& button);

// Shows 0..999 as three digits in layer4 slots 0..2 over a digit strip, dimming leading zeros.
void showCounter3(Game& g, int value);

// Fades step a sheet's state once a frame; each returns true on the frame the fade is complete.
// Fade-out: the sheet's state falls by `step` until it is exactly 1 (opaque black).
bool stepFadeOut(Sprite& sheet, int step);
// Fade-in: the state rises by `step` (5 on most screens) while it is below 255; on the frame after,
// the sheet is hidden.
bool stepFadeIn(Sprite& sheet, int step = 5);

// The alpha a sprite of this state is drawn with (1 opaque; above 1, 255 - state, clamped at 0).
int alphaForState(int state);

} // namespace lcq
