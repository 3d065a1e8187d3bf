// The deck list (scene 60): the eight deck slots with their leaders. A click on an empty slot starts a
// new deck; a click on a deck previews it and asks whether to edit it; a right click asks whether to
// initialise it, which the Delete key then does.
#include "editor/deck_editor_scenes.h"
#include "editor/deck_rules.h"
#include "editor/editor_internal.h"
#include "engine/assets.h"
#include "engine/click_areas.h"
#include "engine/game_texts.h"
#include "engine/scene_machine.h"
#include "engine/sprite.h"
#include "save/save_data.h"
#include "state/game.h"

namespace lcq {

namespace {

enum DeckListStep {
    kListChoose = 0,
    kListEditPrompt = 1,
    kListInitialisePrompt = 9,
    kListInitialised = 10,
};

constexpr int kListDimmerSlot = 8; // layer3: darkens the list behind the edit prompt
constexpr int kOverlaySlot = 9;    // layer3: the initialise prompt's picture
constexpr int kYesSlot = 11;       // layer4
constexpr int kListBackSlot = 12;  // layer4: the back button, and the no button while a deck is selected
constexpr int kMessageFrames = 80;

constexpr int kDeckX[4] = {60, 236, 412, 588};

Sprite& deckSlot(Game& g, const int deck) {
    return g.sprites.layer3[deck];
}

// The deck strictly under the mouse, or -1.
int deckUnderMouse(const Game& g) {
    for (int k = 0; k < kDeckSlots; ++k)
        if (hoverTest(g, g.sprites.layer3[k])) return k;
    return -1;
}

void showBackButton(Game& g) {
    Sprite& button = g.sprites.layer4[kListBackSlot];
    button.x = 284;
    button.srcY = kFaceBack;
    button.state = 100;
}

void showNoButton(Game& g) {
    Sprite& button = g.sprites.layer4[kListBackSlot];
    button.x = 434;
    button.srcY = kFaceNo;
    button.state = 100;
}

void hidePreview(Game& g) {
    for (int k = 0; k < kDeckCharacters + kDeckItems; ++k)
        g.sprites.layer4[k].state = 0;
}

// The selected deck from its file into editDeck, and its ten cards shown over the list. A deck whose
// file is missing shows empty places rather than the deck edited before.
bool previewSelectedDeck(Game& g, Platform& p) {
    g.editor.editDeck = DeckCards{};
    loadDeck(editorDataDir(), g.editor.selectedDeck, g.editor.editDeck);
    return showDeckCards(g, p, 0, 1);
}

// Back to choosing a deck, with the back button where it belongs.
void returnToList(Game& g) {
    hidePreview(g);
    g.sprites.layer4[kYesSlot].state = 0;
    showBackButton(g);
    g.shell.sceneStep = kListChoose;
}

void chooseDeck(Game& g, Platform& p, const int deck) {
    g.editor.selectedDeck = deck;
    if (g.deckLeaders[deck] == 0) {
        playEffect(p, "SE\\09");
        changeScene(g, p, kSceneEditorCharacters);
        return;
    }
    playEffect(p, "SE\\23");
    g.sprites.layer3[kListDimmerSlot].state = 100;
    if (!previewSelectedDeck(g, p)) return;
    clearEditorMessage(g);
    g.sprites.layer4[kYesSlot].state = 100;
    showNoButton(g);
    g.shell.sceneStep = kListEditPrompt;
}

void drawInitialisePrompt(Game& g, Platform& p) {
    const Colours& c = g.colours;
    drawMsg(g, p, 252, 20, Msg("editor:reset-question", "このデッキを初期化しますか？"), c.yellow, c.black);
    drawMsg(g, p, 145, 437, Msg("editor:reset-key", "Deleteキーで初期化"), c.yellow, c.black);
    p.DrawBox(135, 415, 333, 473, c.yellow, false);
    p.DrawBox(138, 418, 330, 470, c.yellow, false);
}

} // namespace

void enterDeckList(Game& g, Platform& p) {
    if (!startEditorScreen(g, p, "DATA\\bg05")) return;
    SpriteTables& t = g.sprites;
    for (int k = 0; k < kDeckSlots; ++k) {
        const int x = kDeckX[k % 4], y = k < 4 ? 45 : 230;
        if (!showCardFace(g, p, deckSlot(g, k), false, g.deckLeaders[k])) return;
        placeSprite(deckSlot(g, k), x, y, 120, 170, 1);
        if (k == 0 && !loadSprite(g, p, t.layer1[0], "DATA\\DS")) return;
        t.layer1[k].image = t.layer1[0].image;
        placeSprite(t.layer1[k], x, y + 168, 120, 12, 1);
    }
    if (!loadSprite(g, p, t.layer3[kListDimmerSlot], "DATA\\bg00")) return;
    placeSprite(t.layer3[kListDimmerSlot], 0, 0, 768, 480, 0);
    if (!loadSprite(g, p, t.layer3[kOverlaySlot], "DATA\\bg09")) return;
    placeSprite(t.layer3[kOverlaySlot], 0, 0, 768, 480, 0);
    if (!loadSprite(g, p, t.layer4[kYesSlot], "DATA\\sys01")) return;
    const int buttons = t.layer4[kYesSlot].image;
    placeButton(t.layer4[kYesSlot], buttons, 134, 415, kFaceYes, 0);
    placeButton(t.layer4[kListBackSlot], buttons, 284, 415, kFaceBack, 100);
    hidePreview(g);
}

void hoverDeckList(Game& g, Platform&) {
    hoverShownButton(g, g.sprites.layer4[kYesSlot]);
    hoverShownButton(g, g.sprites.layer4[kListBackSlot]);
}

void drawDeckListTexts(Game& g, Platform& p) {
    useOutlinedFont(g, p);
    const Colours& c = g.colours;
    switch (g.shell.sceneStep) {
    case kListChoose:
        drawMsg(g, p, 252, 20, Msg("editor:choose-deck", "編集するデッキを選んで下さい"), c.white, c.black);
        drawMsg(g, p, 590, 457, Msg("editor:reset-hint", "初期化：右クリック"), c.yellow, c.black);
        drawEditorMessage(g, p, 203, 215, Msg("editor:last-deck", "全てのデッキを初期化する事は出来ません"));
        break;
    case kListEditPrompt:
        drawMsg(g, p, 260, 20, Msg("editor:edit-question", "このデッキを編集しますか？"), c.white, c.black);
        break;
    case kListInitialisePrompt:
        drawInitialisePrompt(g, p);
        break;
    case kListInitialised:
        drawMsg(g, p, 320, 220, Msg("editor:reset-done", "初期化しました"), c.white, c.black);
        break;
    default:
        break;
    }
}

void onDeckListLeftClick(Game& g, Platform& p) {
    SpriteTables& t = g.sprites;
    const bool yes = t.layer4[kYesSlot].state == 1, back = t.layer4[kListBackSlot].state == 1;
    switch (g.shell.sceneStep) {
    case kListChoose:
        if (back) {
            playEffect(p, "SE\\21");
            changeScene(g, p, kSceneShopHub);
        } else if (const int deck = deckUnderMouse(g); deck >= 0) {
            chooseDeck(g, p, deck);
        }
        break;
    case kListEditPrompt:
        if (yes) {
            playEffect(p, "SE\\02");
            changeScene(g, p, kSceneDeckContents);
        } else if (back) {
            playEffect(p, "SE\\21");
            t.layer3[kListDimmerSlot].state = 0;
            returnToList(g);
        }
        break;
    case kListInitialisePrompt:
        if (back) {
            playEffect(p, "SE\\21");
            t.layer3[kOverlaySlot].state = 0;
            returnToList(g);
        }
        break;
    case kListInitialised:
        playEffect(p, "SE\\21");
        t.layer3[kOverlaySlot].state = 0;
        returnToList(g);
        break;
    default:
        break;
    }
}

void onDeckListRightClick(Game& g, Platform& p) {
    if (g.shell.sceneStep != kListChoose) return;
    const int deck = deckUnderMouse(g);
    if (deck < 0 || g.deckLeaders[deck] == 0) return;
    if (isLastNonEmptyDeck(g.deckLeaders, deck)) {
        playEffect(p, "SE\\43");
        showEditorMessage(g, kMessageFrames);
        return;
    }
    playEffect(p, "SE\\23");
    g.editor.selectedDeck = deck;
    g.sprites.layer3[kOverlaySlot].state = 1;
    if (!previewSelectedDeck(g, p)) return;
    showNoButton(g);
    g.shell.sceneStep = kListInitialisePrompt;
}

// The deck file becomes ten empty places and the list forgets the deck's leader. When the files
// cannot be written the deck stays, and so does the prompt.
void onDeckListDeleteKey(Game& g, Platform& p) {
    const int deck = g.editor.selectedDeck;
    if (g.shell.sceneStep != kListInitialisePrompt || isLastNonEmptyDeck(g.deckLeaders, deck)) return;
    if (!storeDeck(g, p, deck, DeckCards{})) return;
    playEffect(p, "SE\\34");
    Sprite& slot = deckSlot(g, deck);
    if (slot.image != g.editor.emptyFaceImage) p.DeleteHandle(slot.image);
    slot.image = g.editor.emptyFaceImage;
    hidePreview(g);
    g.sprites.layer4[kListBackSlot].state = 0;
    g.shell.sceneStep = kListInitialised;
}

// The decks and the back button, the questions' buttons; "初期化しました" waits for a click anywhere.
void listDeckListClickAreas(const Game& g, ClickAreas& out) {
    const auto& layer4 = g.sprites.layer4;
    switch (g.shell.sceneStep) {
    case kListChoose:
        for (int k = 0; k < kDeckSlots; ++k) {
            const Sprite& deck = g.sprites.layer3[k];
            out.add(deck.x, deck.y, deck.width, deck.height);
        }
        out.add(layer4[kListBackSlot]);
        break;
    case kListEditPrompt:
        out.add(layer4[kYesSlot]);
        out.add(layer4[kListBackSlot]);
        break;
    case kListInitialisePrompt:
        out.add(layer4[kListBackSlot]);
        break;
    default:
        break;
    }
}

} // namespace lcq
