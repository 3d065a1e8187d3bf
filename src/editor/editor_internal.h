#pragma once
// The pieces the deck editor's five screens share: the card list with its pages and faces, card
// pictures in the deck layouts, the buttons, the editor's message and the card information panels.
#include "cards/texts.h"
#include "save/profile.h"

#include <filesystem>
#include <string_view>

namespace lcq {

class ClickAreas;
class Platform;
struct Game;
struct Sprite;

// Where the save files and pictures live, as the game names the folder.
const std::filesystem::path& editorDataDir();

// --- Sprite slots ---

inline constexpr int kListSlots = 12;     // layer3 0..11: the card list
inline constexpr int kLeftArrowSlot = 0;  // layer2
inline constexpr int kRightArrowSlot = 1; // layer2

// Faces of the button sheet DATA\sys01 (cells 200 x 60), by their source y.
inline constexpr int kFaceYes = 0;
inline constexpr int kFaceNo = 60;
inline constexpr int kFaceDeckView = 120;
inline constexpr int kFaceConfirm = 180;
inline constexpr int kFaceBack = 240;

// Hover states of a card in a list.
inline constexpr int kCardChosen = 1;
inline constexpr int kCardSelectable = 2;
inline constexpr int kCardDimmed = 100;

// --- Pictures ---

// What every editor screen's entry starts with: the outlined font, no message, the catalogue limits,
// the backdrop, and the shared faces CC00 and CC00x, which every card slot of layer3 (CC00x) and
// layer4 (CC00) then holds. False when a picture failed (the game then ends after the frame).
bool startEditorScreen(Game& g, Platform& p, const char* backdrop);
// Releases the slot's picture unless it is one of the shared faces or a picture of the card list.
void releaseOwnPicture(Game& g, Platform& p, Sprite& slot);
// Gives the slot the face of a card: character or item number, CC00 for 0 or a number not in the
// catalogue. The slot's own earlier picture is released first. False when a picture failed.
bool showCardFace(Game& g, Platform& p, Sprite& slot, bool item, int number);
// The deck of editDeck in layer4 slots first..first + 9, five to a row as the deck previews lay it
// out (seven characters, then three items), each with `state`.
bool showDeckCards(Game& g, Platform& p, int first, int state);
// A button of the sheet DATA\sys01 (already loaded as `sheet`) at (x, y) with the face at source y `face`.
void placeButton(Sprite& slot, int sheet, int x, int y, int face, int state);
// A full-screen DATA\bg00 sheet for the card panels (layer4 slot 20), hidden.
bool placePanelBackdrop(Game& g, Platform& p, int image);

// --- Hover ---

void hoverShownButton(const Game& g, Sprite& button);

// --- The card list ---

// Lays out the twelve list slots, six to a row, the first row at `topY`, with the blank face.
void placeCardList(Game& g, int topY, int state);
// The two page arrows from DATA\sys04 at the top right.
bool placePageArrows(Game& g, Platform& p);
// Arrows 1 when hovered and `active`, else 100.
void hoverPageArrows(Game& g, bool active);
// -1 for the left arrow when a previous page exists, +1 for the right arrow when a next one does,
// 0 otherwise; by the previous frame's hover.
int clickedPageArrow(const Game& g);

// The first character number of a character page (a series), and how many cards it holds.
int pageFirstCard(const Game& g, int page);
int pageSize(const Game& g, int page);
// The character on a list slot of the current page; the item on a slot of the item list.
int characterOnSlot(const Game& g, int slot);
int itemOnSlot(int slot);
// The list slot that shows this card, or -1 when it is not on the current list.
int slotOfCharacter(const Game& g, int number);
int slotOfItem(const Game& g, int number);

// Fills the list with character page `page`: owned cards with their faces, the others CC00, slots
// beyond the page blank. Owned cards get `ownedState`, all others 100. The deck's characters on the
// page then get `deckState`. False when a picture failed.
bool fillCharacterPage(Game& g, Platform& p, int page, int ownedState, int deckState);
// The same for the item list (one page of itemTotal cards) and the deck's items.
bool fillItemList(Game& g, Platform& p, int ownedState, int deckState);
// Turns the character list by `delta` pages with its sound, keeping the states as above.
void turnCharacterPage(Game& g, Platform& p, int delta, int ownedState, int deckState);

// The list's slots that show a card, and the page arrows that lead to a page there is.
void listCardList(const Game& g, ClickAreas& out);
void listPageArrows(const Game& g, ClickAreas& out);

// True when the slot shows a card (neither CC00 nor CC00x).
bool showsRealCard(const Game& g, const Sprite& slot);
// The list slot strictly under the mouse, or -1.
int listSlotUnderMouse(const Game& g);

// "ページ:%02d/%02d" at the top right.
void drawPageNumber(Game& g, Platform& p, int page, int pages);

// --- The editor's message ---

void showEditorMessage(Game& g, int frames);
// How long the message stays when a character is refused for breaking the deck's cost rule.
inline constexpr int kCostMessageFrames = 50;
void clearEditorMessage(Game& g);
// Draws the message's text while it lasts; each drawn frame uses up one frame of it.
void drawEditorMessage(Game& g, Platform& p, int x, int y, const Msg& text);
// The texts two editor screens share.
inline constexpr Msg kCardInfoHint = Msg("editor:info-hint", "カード情報：右クリック");
inline constexpr Msg kCheapCharacterNeeded =
    Msg("editor:cheap-character", "コスト５以下のキャラを入れて下さい");

// --- Deck files ---

// Writes the slot's deck file and the deck list (an all-zero deck empties the slot), both or neither.
// When the disk refuses, the deck list in memory stays as it was, the player is told (SE\43 and the
// save notice), and the result is false.
bool storeDeck(Game& g, Platform& p, int slot, const DeckCards& deck);

// --- Card information panels ---

bool isPanelOpen(const Game& g);
// A character card's panel, or an item card's; `borrowPicture` shows the item list's own face.
void openCharacterPanel(Game& g, Platform& p, int number);
void openItemPanel(Game& g, Platform& p, int number, bool borrowPicture);
// Closes the open panel, releasing its picture unless it was borrowed from the item list.
void closeEditorPanel(Game& g, Platform& p);

} // namespace lcq
