// The registration screen (scene 63): the finished deck is shown, and its OK writes it to the deck's
// slot. This is the only place a built deck reaches the disk.
#include "editor/deck_editor_scenes.h"
#include "editor/deck_rules.h"
#include "editor/editor_internal.h"
#include "engine/assets.h"
#include "engine/scenes.h"
#include "engine/sprite.h"
#include "state/game.h"

namespace lcq {

namespace {

constexpr int kOkSlot = 10; // layer4

// Writes the deck file and the deck list; a deck the rules refuse is never written.
bool registerEditedDeck(Game& g) {
    const EditorState& e = g.editor;
    return isRegistrableDeck(e.editDeck) && storeDeck(g, e.selectedDeck, e.editDeck);
}

} // namespace

void enterDeckRegistered(Game& g, Platform& p) {
    if (!startEditorScreen(g, p, "DATA\\bg04") || !showDeckCards(g, p, 0, 1)) return;
    Sprite& ok = g.sprites.layer4[kOkSlot];
    if (!loadSprite(g, p, ok, "DATA\\sys01")) return;
    placeButton(ok, ok.image, 284, 415, kFaceYes, 100);
}

void updateDeckRegistered(Game& g, Platform&) {
    hoverButton(g, g.sprites.layer4[kOkSlot]);
}

void drawDeckRegisteredTexts(Game& g, Platform& p) {
    useOutlinedFont(g, p);
    p.DrawText(270, 20, "このデッキを登録しました", g.colours.white, g.colours.black);
}

void onDeckRegisteredLeftClick(Game& g, Platform& p) {
    if (g.sprites.layer4[kOkSlot].state != 1) return;
    // A refused registration sounds the refusal; the deck list then shows the slot as it was.
    playEffect(p, registerEditedDeck(g) ? "SE\\02" : "SE\\43");
    changeScene(g, p, kSceneDeckList);
}

} // namespace lcq
