// Scene 4: the player picks one of the eight decks for the coming match, sees its ten cards and
// confirms. A free match may go back to the shop; a tournament match must pick a deck.
#include "battle/battle.h"
#include "engine/assets.h"
#include "engine/click_areas.h"
#include "engine/game_texts.h"
#include "engine/save_startup.h"
#include "engine/scene_machine.h"
#include "engine/sprite.h"
#include "match/deck_preview.h"
#include "match/match_screens.h"
#include "platform/platform.h"
#include "save/playable_deck.h"
#include "save/save_data.h"
#include "state/game.h"

namespace lcq {

namespace {

enum DeckChoiceStep { kDeckChoosing = 0, kDeckPreview = 1 };

constexpr int kPreviewSlots = kDeckCharacters + kDeckItems; // layer4 0..9

int deckX(int slot) {
    return 60 + 176 * (slot % 4);
}

int deckY(int slot) {
    return slot < 4 ? 55 : 250;
}

Sprite& dimmer(Game& g) {
    return g.sprites.layer3[kDeckChoiceDimmerSlot];
}

// The deck slot under the mouse, or -1.
int deckUnderMouse(const Game& g) {
    for (int slot = 0; slot < kDeckSlots; ++slot)
        if (hoverTest(g, g.sprites.layer3[slot])) return slot;
    return -1;
}

// The preview's pictures are released as it closes, so that opening decks again and again does not
// pile up pictures until the screen is left.
void closePreview(Game& g, Platform& p) {
    dimmer(g).state = 0;
    for (int k = 0; k < kPreviewSlots; ++k) {
        g.sprites.layer4[k].state = 0;
        releaseSlotPicture(g, p, g.sprites.layer4[k]);
    }
    g.sprites.layer4[kDeckChoiceYesSlot].state = 0;
    g.sprites.layer4[kDeckChoiceNoSlot].state = 0;
    g.shell.sceneStep = kDeckChoosing;
}

// A deck clicked on the list: an empty slot is ignored, a damaged deck is refused, any other deck
// is read from its file and shown for confirmation.
void openPreview(Game& g, Platform& p, int slot) {
    if (g.deckLeaders[slot] == 0) return;
    DeckCards deck{};
    loadDeck(saveFolder(), slot, deck);
    if (!isPlayableDeck(deck)) {
        playEffect(p, "SE\\43");
        return;
    }
    playEffect(p, "SE\\03");
    g.match.chosenDeck = slot;
    g.match.deck = deck;
    dimmer(g).state = 100;
    if (!showDeckPreview(g, p, g.sprites.layer4.data(), deck, 1)) return;
    g.sprites.layer4[kDeckChoiceYesSlot].state = 1;
    g.sprites.layer4[kDeckChoiceNoSlot].state = 1;
    g.shell.sceneStep = kDeckPreview;
}

} // namespace

void enterDeckChoice(Game& g, Platform& p) {
    useOutlinedFont(g, p);
    if (!loadBackdrop(g, p, "DATA\\bg05")) return;
    auto& l1 = g.sprites.layer1;
    auto& l3 = g.sprites.layer3;
    auto& l4 = g.sprites.layer4;
    for (int slot = 0; slot < kDeckSlots; ++slot) {
        if (!loadSprite(g, p, l3[slot], characterPicture(g.deckLeaders[slot]).data())) return;
        layOutSprite(l3[slot], deckX(slot), deckY(slot), 120, 170, 0, 0, 1);
    }
    if (!loadSprite(g, p, l1[0], "DATA\\DS")) return;
    for (int slot = 0; slot < kDeckSlots; ++slot) {
        l1[slot].image = l1[0].image;
        layOutSprite(l1[slot], deckX(slot), deckY(slot) + 168, 120, 12, 0, 0, 1);
    }
    if (!loadSprite(g, p, l3[kDeckChoiceDimmerSlot], "DATA\\bg00")) return;
    layOutSprite(l3[kDeckChoiceDimmerSlot], 0, 0, 768, 480, 0, 0, 0);
    if (!loadSprite(g, p, l3[kDeckChoiceOverlaySlot], "DATA\\bg09")) return;
    layOutSprite(l3[kDeckChoiceOverlaySlot], 0, 0, 768, 480, 0, 0, 0);
    if (!loadSprite(g, p, l4[kDeckChoiceYesSlot], "DATA\\sys01")) return;
    layOutSprite(l4[kDeckChoiceYesSlot], 134, 410, 200, 60, 0, 0, 0);
    l4[kDeckChoiceNoSlot].image = l4[kDeckChoiceYesSlot].image;
    layOutSprite(l4[kDeckChoiceNoSlot], 434, 410, 200, 60, 0, 60, 0);
}

void hoverDeckChoice(Game& g, Platform&) {
    if (dimmer(g).state == 0 && g.sprites.layer3[kDeckChoiceOverlaySlot].state == 0) return;
    highlightOnHover(g, g.sprites.layer4[kDeckChoiceYesSlot], 100);
    highlightOnHover(g, g.sprites.layer4[kDeckChoiceNoSlot], 100);
}

void drawDeckChoiceTexts(Game& g, Platform& p) {
    const Colours& c = g.colours;
    if (g.shell.sceneStep == kDeckChoosing)
        drawMsg(g, p, 252, 20, Msg("match:deck:choose", "使用するデッキを選んで下さい"), c.white, c.black);
    else if (g.shell.sceneStep == kDeckPreview)
        drawMsg(g, p, 260, 20, Msg("match:deck:confirm", "このデッキを使用しますか？"), c.white, c.black);
}

void onDeckChoiceLeftClick(Game& g, Platform& p) {
    if (g.shell.sceneStep == kDeckChoosing) {
        const int slot = deckUnderMouse(g);
        if (slot >= 0) openPreview(g, p, slot);
    } else if (g.shell.sceneStep == kDeckPreview) {
        if (g.sprites.layer4[kDeckChoiceYesSlot].state == 1) {
            playEffect(p, "SE\\02");
            setPlayerBattleCards(g.battle, g.match.deck);
            changeScene(g, p, kSceneStageChoice);
        } else if (g.sprites.layer4[kDeckChoiceNoSlot].state == 1) {
            playEffect(p, "SE\\21");
            closePreview(g, p);
        }
    }
}

// A free match can step back from the preview, then back to the shop; a tournament match cannot.
void onDeckChoiceRightClick(Game& g, Platform& p) {
    if (g.shell.battleMode >= 10) return;
    playEffect(p, "SE\\21");
    if (g.sprites.layer4[kDeckChoiceYesSlot].state != 0)
        closePreview(g, p);
    else
        changeScene(g, p, kSceneShopHub);
}

// The decks there are, then the preview's yes and no.
void listDeckChoiceClickAreas(const Game& g, ClickAreas& out) {
    if (g.shell.sceneStep == kDeckChoosing) {
        for (int slot = 0; slot < kDeckSlots; ++slot) {
            const Sprite& deck = g.sprites.layer3[slot];
            if (g.deckLeaders[slot] != 0) out.add(deck.x, deck.y, deck.width, deck.height);
        }
    } else if (g.shell.sceneStep == kDeckPreview) {
        out.add(g.sprites.layer4[kDeckChoiceYesSlot]);
        out.add(g.sprites.layer4[kDeckChoiceNoSlot]);
    }
}

} // namespace lcq
