// The card list of the deck editor: twelve slots showing one character page (a series) or the item
// cards, each card with its face when owned and the empty face when not, and the page arrows.
#include "cards/catalogue.h"
#include "editor/editor_internal.h"
#include "engine/assets.h"
#include "engine/click_areas.h"
#include "engine/game_texts.h"
#include "engine/sprite.h"
#include "save/save_data.h"
#include "state/game.h"

#include <cstdio>

namespace lcq {

namespace {

// Every slot back to the blank face, releasing the cards the list showed before.
void clearList(Game& g, Platform& p) {
    const EditorState& e = g.editor;
    for (int k = 0; k < kListSlots; ++k) {
        Sprite& slot = g.sprites.layer3[k];
        // Only pictures loaded for a card are deleted; the shared empty and blank faces and slots
        // without a picture are kept.
        if (slot.image >= 0 && slot.image != e.emptyFaceImage && slot.image != e.blankFaceImage)
            p.DeleteHandle(slot.image);
        slot.image = e.blankFaceImage;
        // Every slot ends blank and dimmed, so slots past `count` stay that way after fillList.
        slot.state = kCardDimmed;
    }
}

// Shows `count` cards from `firstNumber` in the first slots by their owned flags; owned cards get
// `ownedState`, the cards not owned the empty face and 100.
bool fillList(Game& g, Platform& p, const CollectionFlags& owned, const int firstNumber, const int count,
              const bool items, const int ownedState) {
    clearList(g, p);
    for (int k = 0; k < count && k < kListSlots; ++k) {
        Sprite& slot = g.sprites.layer3[k];
        // The flags are indexed by the slot, not by the card number.
        if (!owned[k]) {
            slot.image = g.editor.emptyFaceImage;
            continue;
        }
        char path[24];
        // An item list starting at card 1 loads DATA\IC03 for slot 2.
        std::snprintf(path, sizeof path, items ? "DATA\\IC%02d" : "DATA\\CC%02d", firstNumber + k);
        // A failed load stops the fill, leaving the later slots blank.
        if (!loadSprite(g, p, slot, path)) return false;
        slot.state = ownedState;
    }
    return true;
}

} // namespace

void placeCardList(Game& g, const int topY, const int state) {
    for (int k = 0; k < kListSlots; ++k) {
        Sprite& slot = g.sprites.layer3[k];
        slot.image = g.editor.blankFaceImage;
        // Two rows of six: columns at x 9 to 639 in steps of 126, the top row at topY and the
        // second at 235.
        placeSprite(slot, 9 + 126 * (k % 6), k < 6 ? topY : 235, 120, 170, state);
    }
}

bool placePageArrows(Game& g, Platform& p) {
    Sprite& left = g.sprites.layer2[kLeftArrowSlot];
    Sprite& right = g.sprites.layer2[kRightArrowSlot];
    if (!loadSprite(g, p, left, "DATA\\sys04")) return false;
    // Both arrows share one picture; the right arrow takes its source 17 pixels in.
    right.image = left.image;
    placeSprite(left, 715, 23, 17, 30, kCardDimmed);
    placeSprite(right, 740, 23, 17, 30, kCardDimmed);
    right.srcX = 17;
    return true;
}

void hoverPageArrows(Game& g, const bool active) {
    for (const int k : {kLeftArrowSlot, kRightArrowSlot}) {
        Sprite& arrow = g.sprites.layer2[k];
        // Hovered arrows get 1, the state clickedPageArrow acts on, and the rest 100; inactive
        // arrows always get 100.
        arrow.state = active && hoverTest(g, arrow) ? 1 : 100;
    }
}

int clickedPageArrow(const Game& g) {
    // Pages run from 1 to seriesCount, so a click at either end gives 0.
    if (g.sprites.layer2[kLeftArrowSlot].state == 1 && g.listPage > 1) return -1;
    if (g.sprites.layer2[kRightArrowSlot].state == 1 && g.listPage < seriesCount(g.editor.limits)) return 1;
    return 0;
}

int pageFirstCard(const Game& g, const int page) {
    return seriesFirstCard(g.editor.limits, page);
}

int pageSize(const Game& g, const int page) {
    return seriesSize(g.editor.limits, page);
}

int characterOnSlot(const Game& g, const int slot) {
    return pageFirstCard(g, g.listPage) + slot;
}

int itemOnSlot(const int slot) {
    // Item numbers start at 1, so slot 0 holds item 1.
    return slot + 1;
}

int slotOfCharacter(const Game& g, const int number) {
    const int slot = number - pageFirstCard(g, g.listPage);
    // -1 for a number that is not a character or lies off the shown page.
    return isCharacterNumber(number) && slot >= 0 && slot < pageSize(g, g.listPage) ? slot : -1;
}

int slotOfItem(const Game& g, const int number) {
    return isItemNumber(number) && number <= g.editor.limits.values[kLimitItemTotal] ? number - 1 : -1;
}

bool fillCharacterPage(Game& g, Platform& p, const int page, const int ownedState, const int deckState) {
    const CollectionFlags owned = loadSeriesFlags(editorDataDir(), page);
    if (!fillList(g, p, owned, pageFirstCard(g, page), pageSize(g, page), false, ownedState)) return false;
    // Only the first kDeckCharacters places are characters; those off this page mark nothing.
    // Callers choose the states: the card choice passes dimmed and chosen, the deck contents
    // chosen and dimmed.
    for (int k = 0; k < kDeckCharacters; ++k) {
        const int slot = slotOfCharacter(g, g.editor.editDeck[k]);
        if (slot >= 0) g.sprites.layer3[slot].state = deckState;
    }
    return true;
}

bool fillItemList(Game& g, Platform& p, const int ownedState, const int deckState) {
    const CollectionFlags owned = loadItemFlags(editorDataDir());
    if (!fillList(g, p, owned, 1, g.editor.limits.values[kLimitItemTotal], true, ownedState)) return false;
    for (int k = kDeckCharacters; k < kDeckCharacters + kDeckItems; ++k) {
        const int slot = slotOfItem(g, g.editor.editDeck[k]);
        if (slot >= 0) g.sprites.layer3[slot].state = deckState;
    }
    return true;
}

void turnCharacterPage(Game& g, Platform& p, const int delta, const int ownedState, const int deckState) {
    playEffect(p, "SE\\35");
    // The page moves before the fill, and a failed fill leaves it moved.
    g.listPage += delta;
    fillCharacterPage(g, p, g.listPage, ownedState, deckState);
}

bool showsRealCard(const Game& g, const Sprite& slot) {
    // A slot shows a real card only when it holds a loaded picture rather than either shared face.
    return slot.image != g.editor.emptyFaceImage && slot.image != g.editor.blankFaceImage;
}

void listCardList(const Game& g, ClickAreas& out) {
    for (int k = 0; k < kListSlots; ++k) {
        const Sprite& slot = g.sprites.layer3[k];
        if (showsRealCard(g, slot)) out.add(slot);
    }
}

void listPageArrows(const Game& g, ClickAreas& out) {
    if (g.listPage > 1) out.add(g.sprites.layer2[kLeftArrowSlot]);
    if (g.listPage < seriesCount(g.editor.limits)) out.add(g.sprites.layer2[kRightArrowSlot]);
}

int listSlotUnderMouse(const Game& g) {
    for (int k = 0; k < kListSlots; ++k)
        if (hoverTest(g, g.sprites.layer3[k])) return k;
    return -1;
}

void drawPageNumber(Game& g, Platform& p, const int page, const int pages) {
    char text[48];
    // Both numbers are padded to two digits: page 3 of 12 shows as 03/12.
    std::snprintf(text, sizeof text, g.texts(Msg("editor:page", "ページ:%02d/%02d")).data(), page, pages);
    p.DrawText(640, 5, text, g.colours.white, g.colours.black);
}

} // namespace lcq
