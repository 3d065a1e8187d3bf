#pragma once
// Every picture on screen is a Sprite in one of six fixed tables or the full-screen backdrop.
// Scenes fill and change the records; drawSprites draws them all once a frame in a fixed order.
#include <array>
#include <cstdint>

namespace lcq {

class Platform;
struct Game;

struct Sprite {
    std::int32_t image = 0; // image handle; -1 after a failed load
    std::int32_t x = 0, y = 0;
    std::int32_t height = 0, width = 0; // note the order: height before width
    std::int32_t state = 0;             // 0 hidden, 1 opaque, 2.. alpha 255 - state, negative hidden
    std::int32_t zoomWidth = 0, zoomHeight = 0;
    std::int32_t srcX = 0, srcY = 0;
    std::int32_t angle = 0; // degrees; honoured in layer3 and layer6 only
};

inline constexpr int kLayer1Slots = 17;
inline constexpr int kLayer2Slots = 8;
inline constexpr int kLayer3Slots = 12;
inline constexpr int kLayer4Slots = 24;
inline constexpr int kLayer5Slots = 7;
inline constexpr int kLayer6Slots = 4;
inline constexpr int kHelpPageSlot = 20; // layer4: help page and panel backdrop
inline constexpr int kFadeSlot = 23;     // layer4: the full-screen fade sheet

struct SpriteTables {
    Sprite backdrop;
    std::array<Sprite, kLayer1Slots> layer1;
    std::array<Sprite, kLayer2Slots> layer2;
    std::array<Sprite, kLayer3Slots> layer3;
    std::array<Sprite, kLayer4Slots> layer4;
    std::array<Sprite, kLayer5Slots> layer5;
    std::array<Sprite, kLayer6Slots> layer6;
};

// Sets where a slot stands, its size and its state.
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
