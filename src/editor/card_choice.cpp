// Choosing a new deck's characters or items from the card list: a selectable card is chosen by a click
// and un-chosen by another; the last card opens the confirmation, whose yes goes on and whose no takes
// the last card back.
#include "editor/card_choice.h"

#include "cards/catalogue.h"
#include "editor/deck_rules.h"
#include "editor/editor_internal.h"
#include "engine/assets.h"
#include "engine/card_panel.h"
#include "engine/click_areas.h"
#include "engine/comfort_lines.h"
#include "engine/game_texts.h"
#include "engine/scene_machine.h"
#include "engine/sprite.h"
#include "state/game.h"

#include <cstdio>

namespace lcq {

namespace {

// Layer4 slot 0 holds the dimmer and slots 1..cards the chosen cards, so even with seven cards
// (slots 1..7) the button slots 11..14 stay clear.
constexpr int kChoiceDimmerSlot = 0; // layer4
constexpr int kYesButtonSlot = 11;   // layer4
constexpr int kNoButtonSlot = 12;    // layer4
constexpr int kDeckViewSlot = 13;    // layer4
constexpr int kChoiceBackSlot = 14;  // layer4
// The dimmer's state while it is shown; isDimmed only tests it against zero, for both the
// confirmation and the deck view.
constexpr int kDimmerState = 120;

Sprite& sprite4(Game& g, const int slot) {
    return g.sprites.layer4[slot];
}

// The scene counter doubles as the number of places of editDeck filled so far, counted from
// choice.firstPosition.
int& chosenCount(Game& g) {
    return g.shell.sceneCounter;
}

// Only chooseLastCard raises the count to choice.cards, because clickListSlot stops counting at
// cards - 1, so this is true just while the confirmation is open.
bool isConfirming(const Game& g, const CardChoice& choice) {
    return g.shell.sceneCounter == choice.cards;
}

bool isDimmed(const Game& g) {
    return g.sprites.layer4[kChoiceDimmerSlot].state != 0;
}

int numberOnSlot(const Game& g, const CardChoice& choice, const int slot) {
    return choice.items ? itemOnSlot(slot) : characterOnSlot(g, slot);
}

int slotOfNumber(const Game& g, const CardChoice& choice, const int number) {
    return choice.items ? slotOfItem(g, number) : slotOfCharacter(g, number);
}

// Selectable cards light up only under the middle of the card, ten pixels in from either side.
bool isUnderCardMiddle(const Game& g, const Sprite& s) {
    // Bounds are strict: a card at x 9 and 120 wide lights for mouse x from 20 to 118.
    const int mx = g.shell.mouseX, my = g.shell.mouseY;
    return s.x + 10 < mx && mx < s.x + s.width - 10 && s.y < my && my < s.y + s.height;
}

// The cards chosen so far in layer4 1..cards, the empty face for places not yet chosen.
void showChosenCards(Game& g, Platform& p, const CardChoice& choice) {
    for (int k = 0; k < choice.cards; ++k) {
        Sprite& slot = sprite4(g, 1 + k);
        // A face that fails to show stops the loop, leaving that slot and the later ones as they
        // were.
        if (!showCardFace(g, p, slot, choice.items, g.editor.editDeck[choice.firstPosition + k])) return;
        slot.state = 1;
    }
}

void hideChosenCards(Game& g, Platform& p, const CardChoice& choice) {
    sprite4(g, kChoiceDimmerSlot).state = 0;
    for (int k = 0; k < choice.cards; ++k) {
        Sprite& slot = sprite4(g, 1 + k);
        // The picture is released before the slot is hidden, so reopening through showChosenCards
        // loads it afresh.
        releaseOwnPicture(g, p, slot);
        slot.state = 0;
    }
}

// The last card completes the choice: the chosen cards, dimmed screen, yes and no.
void openConfirmation(Game& g, Platform& p, const CardChoice& choice) {
    playEffect(p, "SE\\23");
    sprite4(g, kChoiceDimmerSlot).state = kDimmerState;
    showChosenCards(g, p, choice);
    // Yes and no start at 100 rather than 1, the state clickButtons acts on, and the deck view and
    // back buttons are hidden so only the answer can be clicked.
    sprite4(g, kYesButtonSlot).state = 100;
    sprite4(g, kNoButtonSlot).state = 100;
    sprite4(g, kDeckViewSlot).state = 0;
    sprite4(g, kChoiceBackSlot).state = 0;
}

void chooseLastCard(Game& g, Platform& p, const CardChoice& choice, Sprite& slot, const int number) {
    EditorState& e = g.editor;
    const int last = choice.firstPosition + choice.cards - 1;
    // The card is written before the check because keepsCostRule reads the whole deck; on failure
    // the place goes back to 0, the count is unchanged and the list slot stays selectable.
    e.editDeck[last] = number;
    if (!choice.items && !keepsCostRule(e.editDeck)) {
        playEffect(p, "SE\\43");
        e.editDeck[last] = 0;
        e.costRuleFailed = 1;
        showEditorMessage(g, kCostMessageFrames);
        return;
    }
    e.costRuleFailed = 0;
    clearEditorMessage(g);
    slot.state = kCardChosen;
    // The yes button's state guards against opening the confirmation a second time; setting the
    // count to cards afterwards is what makes isConfirming true.
    if (sprite4(g, kYesButtonSlot).state == 0) openConfirmation(g, p, choice);
    chosenCount(g) = choice.cards;
}

void clickListSlot(Game& g, Platform& p, const CardChoice& choice, const int k) {
    Sprite& slot = g.sprites.layer3[k];
    const int number = numberOnSlot(g, choice, k);
    int& count = chosenCount(g);
    // With seven characters, counts 0 to 5 fill positions 0 to 5 here and count 6 goes to
    // chooseLastCard for position 6; with three items at firstPosition 7, counts 0 and 1 fill 7
    // and 8 and count 2 fills 9. A dimmed slot does nothing.
    if (slot.state == kCardSelectable && count < choice.cards - 1) {
        slot.state = kCardChosen;
        g.editor.editDeck[choice.firstPosition + count] = number;
        playEffect(p, "SE\\32");
        count += 1;
    } else if (slot.state == kCardSelectable && count == choice.cards - 1) {
        chooseLastCard(g, p, choice, slot, number);
    } else if (slot.state == kCardChosen) {
        playEffect(p, "SE\\21");
        removeChosenCard(g.editor.editDeck, choice.firstPosition, choice.cards, number);
        count -= 1;
        slot.state = kCardSelectable;
    }
}

// The confirmation's no: the last card goes back to the list.
void declineConfirmation(Game& g, Platform& p, const CardChoice& choice) {
    playEffect(p, "SE\\21");
    hideChosenCards(g, p, choice);
    sprite4(g, kYesButtonSlot).state = 0;
    sprite4(g, kNoButtonSlot).state = 0;
    // The last place is looked up before it is cleared; slotOfNumber gives -1 when that card is
    // not on the shown page, and then no list slot changes.
    int& last = g.editor.editDeck[choice.firstPosition + choice.cards - 1];
    const int slot = slotOfNumber(g, choice, last);
    if (slot >= 0) g.sprites.layer3[slot].state = kCardSelectable;
    last = 0;
    sprite4(g, kDeckViewSlot).state = 100;
    // Back to cards - 1, so the next selectable click goes through chooseLastCard again.
    chosenCount(g) = choice.cards - 1;
}

// The deck view button opens the cards chosen so far over the list, and closes them again.
void toggleDeckView(Game& g, Platform& p, const CardChoice& choice) {
    Sprite& button = sprite4(g, kDeckViewSlot);
    // The button's face is the toggle: kFaceDeckView means closed, and opening switches it to
    // kFaceNo so the same button closes the view; while open, isDimmed blocks list clicks and
    // lights.
    if (button.srcY == kFaceDeckView) {
        clearEditorMessage(g);
        playEffect(p, "SE\\36");
        sprite4(g, kChoiceDimmerSlot).state = kDimmerState;
        showChosenCards(g, p, choice);
        button.srcY = kFaceNo;
    } else {
        playEffect(p, "SE\\21");
        hideChosenCards(g, p, choice);
        button.srcY = kFaceDeckView;
    }
}

void clickButtons(Game& g, Platform& p, const CardChoice& choice) {
    // The buttons are tested in this order and only the first in state 1 acts; page arrows come
    // last and turn only character pages, since items have one page.
    if (sprite4(g, kYesButtonSlot).state == 1) {
        playEffect(p, choice.yesSound);
        changeScene(g, p, choice.nextScene);
    } else if (sprite4(g, kNoButtonSlot).state == 1) {
        declineConfirmation(g, p, choice);
    } else if (sprite4(g, kDeckViewSlot).state == 1) {
        toggleDeckView(g, p, choice);
    } else if (sprite4(g, kChoiceBackSlot).state == 1) {
        // The new deck is dropped: nothing of it was saved.
        clearEditorMessage(g);
        playEffect(p, "SE\\21");
        changeScene(g, p, kSceneDeckList);
    } else if (const int delta = clickedPageArrow(g); delta != 0 && !choice.items) {
        turnCharacterPage(g, p, delta, kCardDimmed, kCardChosen);
    }
}

void openPanelOf(Game& g, Platform& p, const CardChoice& choice, const int number) {
    if (choice.items)
        openItemPanel(g, p, number, false);
    else
        openCharacterPanel(g, p, number);
}

} // namespace

void enterCardChoice(Game& g, Platform& p, const CardChoice& choice) {
    // Each failed load returns at once, leaving the screen only partly built.
    if (!startEditorScreen(g, p, "DATA\\bg04") || !placePageArrows(g, p)) return;
    placeCardList(g, 60, kCardDimmed);
    SpriteTables& t = g.sprites;
    Sprite& dimmer = t.layer4[kChoiceDimmerSlot];
    if (!loadSprite(g, p, dimmer, "DATA\\bg00")) return;
    // The dimmer covers the whole 768 by 480 screen and starts hidden at state 0.
    placeSprite(dimmer, 0, 0, 768, 480, 0);
    for (int k = 0; k < choice.cards; ++k)
        placeSprite(t.layer4[1 + k], choice.places[k][0], choice.places[k][1], 120, 170, 0);
    if (!loadSprite(g, p, t.layer4[kYesButtonSlot], "DATA\\sys01")) return;
    // Yes, no and deck view share the picture loaded for yes, told apart by their faces, 150
    // pixels apart.
    const int buttons = t.layer4[kYesButtonSlot].image;
    placeButton(t.layer4[kYesButtonSlot], buttons, 134, 415, kFaceYes, 0);
    placeButton(t.layer4[kNoButtonSlot], buttons, 434, 415, kFaceNo, 0);
    placeButton(t.layer4[kDeckViewSlot], buttons, 284, 415, kFaceDeckView, 0);
    if (!loadSprite(g, p, t.layer4[kChoiceBackSlot], "DATA\\sys09")) return;
    placeSprite(t.layer4[kChoiceBackSlot], 9, 445, 100, 30, 0);
    if (!placePanelBackdrop(g, p, dimmer.image)) return;
    // Owned cards come up dimmed and cards already in editDeck as chosen.
    if (choice.items)
        fillItemList(g, p, kCardDimmed, kCardChosen);
    else
        fillCharacterPage(g, p, 1, kCardDimmed, kCardChosen);
}

void hoverCardChoice(Game& g, const CardChoice& choice) {
    if (isPanelOpen(g)) return;
    // While the confirmation asks, only yes and no react to the mouse; the list keeps its last
    // states.
    if (isConfirming(g, choice)) {
        hoverButton(g, sprite4(g, kYesButtonSlot));
        hoverButton(g, sprite4(g, kNoButtonSlot));
        return;
    }
    const bool dimmed = isDimmed(g);
    for (int k = 0; k < kListSlots; ++k) {
        Sprite& slot = g.sprites.layer3[k];
        // Chosen cards keep their state; every other slot is recomputed each hover, so a slot
        // stops being selectable as soon as the mouse leaves its middle.
        if (slot.state == kCardChosen) continue;
        const bool lit = !dimmed && isUnderCardMiddle(g, slot) && showsRealCard(g, slot);
        slot.state = lit ? kCardSelectable : kCardDimmed;
    }
    hoverPageArrows(g, !dimmed);
    hoverButton(g, sprite4(g, kDeckViewSlot));
    hoverButton(g, sprite4(g, kChoiceBackSlot));
}

void drawCardChoiceTexts(Game& g, Platform& p, const CardChoice& choice) {
    useOutlinedFont(g, p);
    const Colours& c = g.colours;
    if (isConfirming(g, choice)) {
        drawMsg(g, p, 270, 20, Msg("editor:confirm-cards", "このカードでいいですか？"), c.white, c.black);
    } else if (!isDimmed(g)) {
        drawMsg(g, p, 5, 5, Msg("editor:new-deck", "＜新規作成＞"), c.white, c.black);
        drawMsg(g, p, choice.promptX, 20, choice.prompt, c.white, c.black);
        drawPageNumber(g, p, g.listPage, choice.items ? 1 : seriesCount(g.editor.limits));
        char left[48];
        // With seven cards to choose and two chosen, this shows 5.
        std::snprintf(left, sizeof left, g.texts(Msg("editor:cards-left", "あと%d枚")).data(),
                      choice.cards - g.shell.sceneCounter);
        p.DrawText(350, 40, left, c.yellow, c.black);
        if (choice.infoHint)
            drawMsg(g, p, 552, 457, kCardInfoHint, c.yellow, c.black);
        else
            drawHint(g, p, kHintCardInfo, 552, 457);
    }
    // Drawn in every state, so the cost message stays visible over the confirmation and the deck
    // view.
    drawEditorMessage(g, p, 223, 221, kCheapCharacterNeeded);
}

void onCardChoiceLeftClick(Game& g, Platform& p, const CardChoice& choice) {
    if (isPanelOpen(g)) return;
    // While dimmed no list slot is taken, and -1 sends the click to the buttons.
    const int k = isDimmed(g) ? -1 : listSlotUnderMouse(g);
    if (k >= 0)
        clickListSlot(g, p, choice, k);
    else
        clickButtons(g, p, choice);
}

// A right click shows the card under the mouse: a card of the list, or with the deck view open one of
// the cards chosen so far. Nothing while the confirmation asks.
void onCardChoiceRightClick(Game& g, Platform& p, const CardChoice& choice) {
    if (isPanelOpen(g)) {
        closeEditorPanel(g, p);
        return;
    }
    // A shown yes button means the confirmation is open.
    if (sprite4(g, kYesButtonSlot).state != 0) return;
    // The closed deck view's face means the list is showing, so the card comes from the list slot.
    if (sprite4(g, kDeckViewSlot).srcY == kFaceDeckView) {
        const int k = listSlotUnderMouse(g);
        if (k >= 0 && showsRealCard(g, g.sprites.layer3[k]))
            openPanelOf(g, p, choice, numberOnSlot(g, choice, k));
        return;
    }
    for (int k = 0; k < choice.cards; ++k) {
        const int number = g.editor.editDeck[choice.firstPosition + k];
        // Places not yet chosen hold 0 and are skipped.
        if (number != 0 && hoverTest(g, sprite4(g, 1 + k))) {
            openPanelOf(g, p, choice, number);
            return;
        }
    }
}

// The confirmation's yes and no; with the deck view open, the cards chosen so far (a right click
// reads them) and the button that closes it; otherwise the list, its pages and the buttons.
void listCardChoiceClickAreas(const Game& g, const CardChoice& choice, ClickAreas& out) {
    const auto& layer4 = g.sprites.layer4;
    if (isConfirming(g, choice)) {
        out.add(layer4[kYesButtonSlot]);
        out.add(layer4[kNoButtonSlot]);
        return;
    }
    if (isDimmed(g)) {
        for (int k = 0; k < choice.cards; ++k)
            if (g.editor.editDeck[choice.firstPosition + k] != 0) out.add(layer4[1 + k]);
        out.add(layer4[kDeckViewSlot]);
        return;
    }
    listCardList(g, out);
    if (!choice.items) listPageArrows(g, out);
    out.add(layer4[kDeckViewSlot]);
    out.add(layer4[kChoiceBackSlot]);
}

} // namespace lcq
