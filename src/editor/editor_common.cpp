// Pictures, buttons, the message and the card panels shared by the deck editor's screens.
#include "cards/catalogue.h"
#include "editor/editor_internal.h"
#include "engine/assets.h"
#include "engine/card_panel.h"
#include "engine/game_texts.h"
#include "engine/scene_machine.h"
#include "engine/sprite.h"
#include "save/save_data.h"
#include "state/game.h"

#include <cstdio>
#include <string>

namespace lcq {

namespace {

// A picture that any of the card list's slots holds must not be deleted by a deck or panel slot
// that shows the same handle.
bool isListPicture(const Game& g, const int image) {
    for (int k = 0; k < kListSlots; ++k)
        if (g.sprites.layer3[k].image == image) return true;
    return false;
}

// Negative handles and the two shared faces count as shared too, so releaseOwnPicture never
// deletes them.
bool isSharedPicture(const Game& g, const int image) {
    const EditorState& e = g.editor;
    return image < 0 || image == e.emptyFaceImage || image == e.blankFaceImage || isListPicture(g, image);
}

} // namespace

const std::filesystem::path& editorDataDir() {
    // Built once on the first call; the returned reference stays valid for the whole run.
    static const std::filesystem::path dir = "DATA";
    return dir;
}

bool startEditorScreen(Game& g, Platform& p, const char* backdrop) {
    p.SetFontType(1);
    g.shell.outlinedFont = 1;
    EditorState& e = g.editor;
    clearEditorMessage(g);
    e.costRuleFailed = 0;
    e.limits = loadCatalogueLimits(editorDataDir());
    // loadBackdrop has already set the quit flags when it fails, so this returns before the shared
    // faces are loaded.
    if (!loadBackdrop(g, p, backdrop)) return false;
    e.emptyFaceImage = loadImageFile(p, "DATA\\CC00");
    e.blankFaceImage = loadImageFile(p, "DATA\\CC00x");
    // Every card slot starts from a shared face, so that no slot holds a handle of the previous
    // scene that a later release could take for its own.
    for (Sprite& slot : g.sprites.layer3)
        slot.image = e.blankFaceImage;
    // These loops run even when a face failed; the slots then hold -1, which isSharedPicture
    // treats as nothing to release.
    for (Sprite& slot : g.sprites.layer4)
        slot.image = e.emptyFaceImage;
    // A missing shared face ends the game the same way loadSprite's failure does.
    if (e.emptyFaceImage >= 0 && e.blankFaceImage >= 0) return true;
    g.shell.quitRequested = 1;
    g.shell.pictureFailed = 1;
    return false;
}

void releaseOwnPicture(Game& g, Platform& p, Sprite& slot) {
    // The slot always ends on CC00, so a second call on it deletes nothing.
    if (!isSharedPicture(g, slot.image)) p.DeleteHandle(slot.image);
    slot.image = g.editor.emptyFaceImage;
}

bool showCardFace(Game& g, Platform& p, Sprite& slot, const bool item, const int number) {
    releaseOwnPicture(g, p, slot);
    // A number outside the catalogue is not a failure: the result is still true.
    if (item ? !isItemNumber(number) : !isCharacterNumber(number)) return true; // stays CC00
    char path[24];
    // Example: character 7 gives DATA\CC07 and item 3 gives DATA\IC03; %02d pads to two digits.
    std::snprintf(path, sizeof path, item ? "DATA\\IC%02d" : "DATA\\CC%02d", number);
    return loadSprite(g, p, slot, path);
}

bool showDeckCards(Game& g, Platform& p, const int first, const int state) {
    for (int k = 0; k < kDeckCharacters + kDeckItems; ++k) {
        Sprite& slot = g.sprites.layer4[first + k];
        // Positions from kDeckCharacters on take item faces; a failed picture stops here with the
        // earlier slots already placed.
        if (!showCardFace(g, p, slot, k >= kDeckCharacters, g.editor.editDeck[k])) return false;
        // Five to a row, 135 apart: k = 0 at (54, 55), k = 4 at (594, 55), k = 5 starts the second
        // row at (54, 235), and k = 7, the first item, lands at (324, 235).
        placeSprite(slot, 54 + 135 * (k % 5), k < 5 ? 55 : 235, 120, 170, state);
        slot.srcX = 0;
        slot.srcY = 0;
    }
    return true;
}

void placeButton(Sprite& slot, const int sheet, const int x, const int y, const int face, const int state) {
    // Every button placed from one sheet shares its handle; the slot loads nothing of its own.
    slot.image = sheet;
    placeSprite(slot, x, y, 200, 60, state);
    slot.srcX = 0;
    slot.srcY = face;
}

bool placePanelBackdrop(Game& g, Platform& p, const int image) {
    Sprite& sheet = g.sprites.layer4[kPanelOverlaySlot];
    // A non-negative image reuses a sheet that is already loaded instead of loading DATA\bg00
    // again.
    if (image >= 0)
        sheet.image = image;
    else if (!loadSprite(g, p, sheet, "DATA\\bg00"))
        return false;
    placeSprite(sheet, 0, 0, 768, 480, 0);
    placeSprite(g.sprites.layer4[kPanelPictureSlot], 200, 60, 120, 170, 0);
    // -1 leaves the picture slot empty until a panel gives it a picture.
    g.sprites.layer4[kPanelPictureSlot].image = -1;
    return true;
}

void hoverShownButton(const Game& g, Sprite& button) {
    // A hidden button (state 0) keeps state 0 rather than taking a hover state.
    if (button.state != 0) hoverButton(g, button);
}

void showEditorMessage(Game& g, const int frames) {
    g.editor.editorMessage = kEditorMessageShown;
    g.editor.editorMessageTimer = frames;
}

void clearEditorMessage(Game& g) {
    g.editor.editorMessage = kEditorMessageNone;
    g.editor.editorMessageTimer = 0;
}

// A message of n frames is drawn on n frames: the frame that finds the timer at 1 is its last.
void drawEditorMessage(Game& g, Platform& p, const int x, const int y, const Msg& text) {
    EditorState& e = g.editor;
    if (e.editorMessage == kEditorMessageNone) return;
    drawMsg(g, p, x, y, text, g.colours.yellow, g.colours.black);
    // Example: showEditorMessage(g, 3) draws with the timer at 3 and at 2, then the frame at 1
    // draws and clears; a timer of 0 still gets one drawn frame.
    if (e.editorMessageTimer <= 1)
        clearEditorMessage(g);
    else
        e.editorMessageTimer -= 1;
}

bool isPanelOpen(const Game& g) {
    return g.shell.modalState == kModalCardPanel || g.shell.modalState == kModalItemPanel;
}

void openCharacterPanel(Game& g, Platform& p, const int number) {
    showCardPanel(g, p, makeCharacterCard(number));
}

void openItemPanel(Game& g, Platform& p, const int number, const bool borrowPicture) {
    // showItemPanel receives the opposite of borrowPicture.
    showItemPanel(g, p, number, !borrowPicture);
}

void closeEditorPanel(Game& g, Platform& p) {
    // Release is decided by whether the card list still holds the panel's handle, not by how the
    // panel was opened.
    const bool borrowed = isListPicture(g, g.sprites.layer4[kPanelPictureSlot].image);
    closePanel(g, p, !borrowed);
}

} // namespace lcq
