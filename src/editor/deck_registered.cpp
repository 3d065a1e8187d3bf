// The registration screen (scene 63): the finished deck is shown, and its OK writes it to the deck's
// slot. This is the only place a built deck reaches the disk.
#include "editor/deck_editor_scenes.h"
#include "editor/deck_rules.h"
#include "editor/editor_internal.h"
#include "engine/assets.h"
#include "engine/click_areas.h"
#include "engine/game_texts.h"
#include "engine/scene_machine.h"
#include "engine/sprite.h"
#include "state/game.h"

namespace lcq {

namespace {

constexpr int kOkSlot = 10; // layer4

// Writes the deck file and the deck list; a deck the rules refuse is never written and sounds the
// refusal. A deck the disk refuses is told by the save notice.
void registerEditedDeck(Game& g, Platform& p) {
    const EditorState& e = g.editor;
    if (!isRegistrableDeck(e.editDeck))
        playEffect(p, "SE\\43");
    else if (storeDeck(g, p, e.selectedDeck, e.editDeck))
        playEffect(p, "SE\\02");
}

} // namespace

void enterDeckRegistered(Game& g, Platform& p) {
    if (!startEditorScreen(g, p, "DATA\\bg04") || !showDeckCards(g, p, 0, 1)) return;
    Sprite& ok = g.sprites.layer4[kOkSlot];
    if (!loadSprite(g, p, ok, "DATA\\sys01")) return;
    placeButton(ok, ok.image, 284, 415, kFaceYes, 100);
}

void hoverDeckRegistered(Game& g, Platform&) {
    hoverButton(g, g.sprites.layer4[kOkSlot]);
}

void drawDeckRegisteredTexts(Game& g, Platform& p) {
    useOutlinedFont(g, p);
    drawMsg(g, p, 270, 20, Msg("editor:registered", "このデッキを登録しました"), g.colours.white,
            g.colours.black);
}

void onDeckRegisteredLeftClick(Game& g, Platform& p) {
    if (g.sprites.layer4[kOkSlot].state != 1) return;
    // A refused registration sounds the refusal; the deck list then shows the slot as it was.
    registerEditedDeck(g, p);
    changeScene(g, p, kSceneDeckList);
}

void listDeckRegisteredClickAreas(const Game& g, ClickAreas& out) {
    out.add(g.sprites.layer4[kOkSlot]);
}

} // namespace lcq
