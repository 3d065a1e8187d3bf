/*
 * Shows and hides the shop's message window by setting the states of four layer4 sprites, and
 * draws one dialogue line set inside it. loadMessageWindow places the pictures hidden, and
 * showMessageWindow and hideMessageWindow then only switch their states. messageWindowShown reads
 * the frame alone, so drawMessageLines draws nothing after hideMessageWindow. Screens look a set
 * up with findLineSet each frame and hand it to drawMessageLines, which also accepts nullptr.
 */
#include "shop/message_window.h"

#include "engine/assets.h"
#include "engine/game_texts.h"
#include "engine/scene_machine.h"
#include "platform/platform.h"
#include "shop/shop_parts.h"
#include "state/game.h"

#include <algorithm>

namespace lcq {

namespace {

constexpr int kWindowX = 109, kWindowY = 355;
// The text starts 120 pixels right of the window's left edge, past the face placed at kWindowX +
// 5, which is 92 pixels wide.
constexpr int kTextX = kWindowX + 120;
constexpr int kFirstLineOffset = 15;
constexpr int kBaseState = 150; // the base is drawn at alpha 105, so the shop shows through

} // namespace

bool loadMessageWindow(Game& g, Platform& p) {
    auto& layer4 = g.sprites.layer4;
    if (!loadPlaced(g, p, layer4[kWindowBaseSlot], "DATA\\sys13", kWindowX, kWindowY, 550, 103, 0))
        return false;
    if (!loadPlaced(g, p, layer4[kWindowFrameSlot], "DATA\\sys14", kWindowX, kWindowY, 550, 103, 0))
        return false;
    return loadPlaced(g, p, layer4[kManagerFaceSlot], "DATA\\sys15", kWindowX + 5, kWindowY + 5, 92, 93, 0);
}

void showMessageWindow(Game& g, int faceSrcY) {
    auto& layer4 = g.sprites.layer4;
    layer4[kWindowBaseSlot].state = kBaseState;
    layer4[kWindowFrameSlot].state = 1;
    layer4[kManagerFaceSlot].state = 1;
    layer4[kManagerFaceSlot].srcY = faceSrcY;
}

void hideMessageWindow(Game& g) {
    auto& layer4 = g.sprites.layer4;
    layer4[kWindowBaseSlot].state = 0;
    layer4[kWindowFrameSlot].state = 0;
    layer4[kManagerFaceSlot].state = 0;
    layer4[kVisitorFaceSlot].state = 0;
}

bool messageWindowShown(const Game& g) {
    return g.sprites.layer4[kWindowFrameSlot].state != 0;
}

// A linear search that returns the first match, so when two entries share a value, the earlier one
// is shown.
const DialogueLineSet* findLineSet(const DialogueLineSet* table, int count, int dialogueLine) {
    for (int i = 0; i < count; ++i)
        if (table[i].dialogueLine == dialogueLine) return &table[i];
    return nullptr;
}

void drawMessageLines(Game& g, Platform& p, const DialogueLineSet* set) {
    if (!set || !messageWindowShown(g)) return;
    useOutlinedFont(g, p);
    const TextLines lines = msgLines(g, p, set->text);
    for (int i = 0; i < lines.count; ++i) {
        // Japanese lines take their offsets from the set, and a fourth line reuses the third's.
        // Other languages stand at 15, 35, 55 and 75 pixels below the top.
        const int offset = g.texts.japanese() ? set->offsets[std::min(i, 2)] : kFirstLineOffset + 20 * i;
        p.DrawText(kTextX, kWindowY + offset, lines.line[i], g.colours.white, g.colours.black);
    }
}

} // namespace lcq
