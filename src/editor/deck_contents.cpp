// The deck contents (scene 64): the ten cards of an existing deck on their panel. A click on one opens
// the list of owned cards of its kind to exchange it for one not yet in the deck; the done button
// goes on to the registration.
#include "cards/catalogue.h"
#include "editor/deck_editor_scenes.h"
#include "editor/deck_rules.h"
#include "editor/editor_internal.h"
#include "engine/assets.h"
#include "engine/card_panel.h"
#include "engine/click_areas.h"
#include "engine/game_texts.h"
#include "engine/scene_machine.h"
#include "engine/sprite.h"
#include "state/game.h"

namespace lcq {

namespace {

enum ContentsStep {
    kContentsDeck = 0,
    kContentsCharacterList = 1,
    kContentsItemList = 2,
};

constexpr int kPanelSlot = 0;     // layer4: the panel behind the deck's cards
constexpr int kFirstCardSlot = 1; // layer4 1..10: the deck's cards, characters then items
constexpr int kDoneSlot = 11;     // layer4: done, and cancel while a list is open

Sprite& doneButton(Game& g) {
    return g.sprites.layer4[kDoneSlot];
}

bool isItemPosition(const int position) {
    return position >= kDeckCharacters;
}

// The deck card (position 0..9) under the mouse by the previous frame's hover, or -1.
int hoveredDeckPosition(const Game& g) {
    for (int k = 0; k < kDeckCharacters + kDeckItems; ++k)
        if (g.sprites.layer4[kFirstCardSlot + k].state == 1) return k;
    return -1;
}

void showDeck(Game& g) {
    g.sprites.layer4[kPanelSlot].state = 1;
    doneButton(g).srcY = kFaceConfirm;
    g.shell.sceneStep = kContentsDeck;
}

void openReplacementList(Game& g, Platform& p, const int position) {
    playEffect(p, "SE\\03");
    g.editor.replacePosition = position;
    const bool item = isItemPosition(position);
    const bool filled = item ? fillItemList(g, p, kCardChosen, kCardDimmed)
                             : fillCharacterPage(g, p, g.listPage, kCardChosen, kCardDimmed);
    if (!filled) return;
    for (int k = kPanelSlot; k <= kFirstCardSlot + 9; ++k)
        g.sprites.layer4[k].state = 0;
    doneButton(g).srcY = kFaceNo;
    g.shell.sceneStep = item ? kContentsItemList : kContentsCharacterList;
}

// A finished deck goes on to the registration. A deck that is not whole (a damaged deck file read
// with empty places) is not registered: the editor goes back to the list and the file stays as it is.
void finishEditing(Game& g, Platform& p) {
    if (isRegistrableDeck(g.editor.editDeck)) {
        playEffect(p, "SE\\33");
        changeScene(g, p, kSceneDeckRegistered);
    } else {
        playEffect(p, "SE\\21");
        changeScene(g, p, kSceneDeckList);
    }
}

// Exchanges the card at replacePosition for the card on a list slot. Cards already in the deck, and
// characters that would leave no cheap character, are refused.
void pickReplacement(Game& g, Platform& p, const int k) {
    const Sprite& slot = g.sprites.layer3[k];
    if (slot.state == kCardDimmed && slot.image != g.editor.emptyFaceImage) {
        playEffect(p, "SE\\43");
        return;
    }
    if (slot.state != kCardChosen) return;
    EditorState& e = g.editor;
    const int position = e.replacePosition;
    const bool item = isItemPosition(position);
    const int old = e.editDeck[position];
    e.editDeck[position] = item ? itemOnSlot(k) : characterOnSlot(g, k);
    if (!item && !keepsCostRule(e.editDeck)) {
        playEffect(p, "SE\\43");
        e.editDeck[position] = old;
        showEditorMessage(g, kCostMessageFrames);
        return;
    }
    clearEditorMessage(g);
    playEffect(p, "SE\\32");
    if (!showCardFace(g, p, g.sprites.layer4[kFirstCardSlot + position], item, e.editDeck[position])) return;
    showDeck(g);
}

void clickInList(Game& g, Platform& p) {
    if (doneButton(g).state == 1) {
        playEffect(p, "SE\\21");
        clearEditorMessage(g);
        showDeck(g);
    } else if (const int delta = clickedPageArrow(g);
               delta != 0 && g.shell.sceneStep == kContentsCharacterList) {
        turnCharacterPage(g, p, delta, kCardChosen, kCardDimmed);
    } else if (const int k = listSlotUnderMouse(g); k >= 0) {
        pickReplacement(g, p, k);
    }
}

} // namespace

void enterDeckContents(Game& g, Platform& p) {
    if (!startEditorScreen(g, p, "DATA\\bg04") || !placePageArrows(g, p)) return;
    placeCardList(g, 55, 0);
    SpriteTables& t = g.sprites;
    if (!loadSprite(g, p, t.layer4[kPanelSlot], "DATA\\bg06")) return;
    placeSprite(t.layer4[kPanelSlot], 0, 0, 768, 480, 1);
    if (!showDeckCards(g, p, kFirstCardSlot, 1)) return;
    Sprite& done = doneButton(g);
    if (!loadSprite(g, p, done, "DATA\\sys01")) return;
    placeButton(done, done.image, 284, 415, kFaceConfirm, 100);
    placePanelBackdrop(g, p, -1);
}

void hoverDeckContents(Game& g, Platform&) {
    if (isPanelOpen(g)) return;
    if (g.shell.sceneStep == kContentsDeck) {
        for (int k = 0; k < kDeckCharacters + kDeckItems; ++k)
            hoverButton(g, g.sprites.layer4[kFirstCardSlot + k]);
    } else {
        hoverPageArrows(g, true);
    }
    hoverButton(g, doneButton(g));
}

void drawDeckContentsTexts(Game& g, Platform& p) {
    useOutlinedFont(g, p);
    const Colours& c = g.colours;
    drawMsg(g, p, 242, 20, Msg("editor:choose-exchange", "入れ替えるカードを選んで下さい"), c.white, c.black);
    if (g.shell.sceneStep == kContentsCharacterList)
        drawPageNumber(g, p, g.listPage, seriesCount(g.editor.limits));
    else if (g.shell.sceneStep == kContentsItemList)
        drawPageNumber(g, p, 1, 1);
    drawMsg(g, p, 552, 457, kCardInfoHint, c.yellow, c.black);
    drawEditorMessage(g, p, 223, 221, kCheapCharacterNeeded);
}

void onDeckContentsLeftClick(Game& g, Platform& p) {
    if (isPanelOpen(g)) return;
    if (g.shell.sceneStep != kContentsDeck) {
        clickInList(g, p);
    } else if (doneButton(g).state == 1) {
        finishEditing(g, p);
    } else if (const int position = hoveredDeckPosition(g); position >= 0) {
        openReplacementList(g, p, position);
    }
}

// A right click shows the deck card under the mouse, or in a list the card on the slot under it.
void onDeckContentsRightClick(Game& g, Platform& p) {
    if (isPanelOpen(g)) {
        closeEditorPanel(g, p);
        return;
    }
    if (g.shell.sceneStep == kContentsDeck) {
        const int position = hoveredDeckPosition(g);
        if (position < 0) return;
        const int number = g.editor.editDeck[position];
        if (isItemPosition(position) && isItemNumber(number))
            openItemPanel(g, p, number, false);
        else if (!isItemPosition(position) && isCharacterNumber(number))
            openCharacterPanel(g, p, number);
        return;
    }
    const int k = listSlotUnderMouse(g);
    if (k < 0 || !showsRealCard(g, g.sprites.layer3[k])) return;
    if (g.shell.sceneStep == kContentsItemList)
        openItemPanel(g, p, itemOnSlot(k), true);
    else
        openCharacterPanel(g, p, characterOnSlot(g, k));
}

// The deck's cards and the done button; in a list, its cards, its pages and the cancel button.
void listDeckContentsClickAreas(const Game& g, ClickAreas& out) {
    const int step = g.shell.sceneStep;
    if (step == kContentsDeck) {
        for (int k = 0; k < kDeckCharacters + kDeckItems; ++k)
            out.add(g.sprites.layer4[kFirstCardSlot + k]);
    } else {
        listCardList(g, out);
        if (step == kContentsCharacterList) listPageArrows(g, out);
    }
    out.add(g.sprites.layer4[kDoneSlot]);
}

} // namespace lcq
