/*
 * Draws every sprite once a frame and gives scenes small helpers to set sprite state. A state at
 * or below 0 hides a sprite, 1 draws it opaque, and a larger state fades it to alpha 255 - state.
 * drawSprites draws the backdrop, then layers 1 to 6 in order, each slot from 0 up, so later ones
 * cover earlier; then the scene texts, moment lines and save notice go on top. Only layers 3 and 6
 * may rotate.
 */
#include "engine/sprite.h"

#include "engine/comfort_lines.h"
#include "engine/save_action.h"
#include "engine/scene_machine.h"
#include "platform/platform.h"
#include "state/game.h"

#include <algorithm>

namespace lcq {

namespace {

// Degrees to radians, pi / 180, for DrawImageRotated.
constexpr float kRadiansPerDegree = 0.017453292f;

void drawSprite(Platform& p, const Sprite& s, bool rotationAllowed) {
    if (s.state <= 0) return;
    const bool faded = s.state > 1;
    if (faded) p.SetBlendMode(kBlendAlpha, alphaForState(s.state));
    // Rotation needs state 1: a faded sprite with an angle is drawn unrotated by the branches
    // below.
    if (rotationAllowed && s.state == 1 && s.angle != 0) {
        p.DrawImageRotated(s.x, s.y, 1.0, float(s.angle) * kRadiansPerDegree, s.image, true, false);
    } else if (s.zoomWidth != 0 || s.zoomHeight != 0) {
        // The sprite grows about its own rectangle; the odd pixel goes to the right or bottom.
        const int x1 = s.x - s.zoomWidth / 2, y1 = s.y - s.zoomHeight / 2;
        // With zoomWidth 5, x1 = x - 2 and x2 = x + width + 3, five pixels wider in all.
        const int x2 = s.x + s.width + s.zoomWidth - s.zoomWidth / 2;
        const int y2 = s.y + s.height + s.zoomHeight - s.zoomHeight / 2;
        p.DrawImageStretched(x1, y1, x2, y2, s.image, true);
    } else {
        p.DrawImageRect(s.x, s.y, s.srcX, s.srcY, s.width, s.height, s.image, true, false);
    }
    if (faded) p.SetBlendMode(kBlendNone, 0);
}

void drawBackdrop(Platform& p, const Sprite& b) {
    if (b.state <= 0) return;
    // The opaque backdrop passes false where the faded draw below passes true.
    if (b.state == 1) {
        p.DrawImageRect(0, 0, 0, 0, b.width, b.height, b.image, false, false);
        return;
    }
    p.SetBlendMode(kBlendAlpha, alphaForState(b.state));
    p.DrawImageRect(0, 0, 0, 0, b.width, b.height, b.image, true, false);
    p.SetBlendMode(kBlendNone, 0);
}

} // namespace

int alphaForState(int state) {
    // State 100 draws at alpha 155, 150 at 105, and 300 clamps to 0.
    return state <= 1 ? 255 : std::clamp(255 - state, 0, 255);
}

void drawSpriteTable(Platform& p, const Sprite* slots, int count, bool rotationAllowed) {
    for (int i = 0; i < count; ++i)
        drawSprite(p, slots[i], rotationAllowed);
}

void drawSprites(Game& g, Platform& p) {
    SpriteTables& t = g.sprites;
    drawBackdrop(p, t.backdrop);
    drawSpriteTable(p, t.layer1.data(), kLayer1Slots, false);
    drawSpriteTable(p, t.layer2.data(), kLayer2Slots, false);
    drawSpriteTable(p, t.layer3.data(), kLayer3Slots, true);
    drawSpriteTable(p, t.layer4.data(), kLayer4Slots, false);
    drawSpriteTable(p, t.layer5.data(), kLayer5Slots, false);
    drawSpriteTable(p, t.layer6.data(), kLayer6Slots, true);
    drawSceneTexts(g, p);
    drawMomentLines(g, p);
    drawSaveFailedNotice(g, p);
}

bool hoverTest(const Game& g, const Sprite& s) {
    const int mx = g.shell.mouseX, my = g.shell.mouseY;
    // For x 10 and width 20, mouse x 11 to 29 counts as inside.
    return s.x < mx && mx < s.x + s.width && s.y < my && my < s.y + s.height;
}

void highlightOnHover(const Game& g, Sprite& s, const int idle) {
    s.state = hoverTest(g, s) ? 1 : idle;
}

void hoverButton(const Game& g, Sprite& button) {
    highlightOnHover(g, button, 100);
}

void showCounter3(Game& g, int value) {
    auto& slots = g.sprites.layer4;
    // An input of -5 shows 000 and 1234 shows 999. The strip's digits are 25 pixels wide, so 7
    // gives srcX 0, 0, 175 and dims the first two slots at state 150.
    const int v = std::clamp(value, 0, 999);
    slots[0].srcX = (v / 100) * 25;
    slots[1].srcX = ((v % 100) / 10) * 25;
    slots[2].srcX = (v % 10) * 25;
    slots[0].state = slots[1].state = slots[2].state = 1;
    if (v < 10) {
        slots[0].state = slots[1].state = 150;
    } else if (v < 100) {
        slots[0].state = 150;
    }
}

bool stepFadeOut(Sprite& sheet, int step) {
    // State 7 with step 5 goes to 2, then to 1 and returns true; max keeps the last step from
    // passing 1.
    if (sheet.state > 1) sheet.state = std::max(1, sheet.state - step);
    return sheet.state == 1;
}

bool stepFadeIn(Sprite& sheet, int step) {
    // From 1 with step 5 the state goes 6, 11, ... 256 over 51 frames that return false; the 52nd
    // frame hides the sheet and returns true.
    if (sheet.state <= 0) return true;
    if (sheet.state < 255) {
        sheet.state += step;
        return false;
    }
    sheet.state = 0;
    return true;
}

// srcX, srcY, zoom, angle and image are left as they were.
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

} // namespace lcq
