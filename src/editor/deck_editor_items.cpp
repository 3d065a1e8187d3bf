// The item choice of a new deck (scene 62): three different owned item cards, all on one page.
#include "editor/card_choice.h"
#include "editor/deck_editor_scenes.h"
#include "state/game.h"
#include "state/scene_id.h"

namespace lcq {

namespace {

// Where the three chosen items stand for the confirmation.
constexpr int kChosenItemPlaces[3][2] = {
    {154, 150}, // 1st
    {324, 150}, // 2nd
    {494, 150}, // 3rd
};

constexpr CardChoice kItemChoice{
    .items = true,
    .cards = kDeckItems,
    .firstPosition = kDeckCharacters,
    .places = kChosenItemPlaces,
    .prompt = Msg("editor:choose-items", "アイテムカードを選んで下さい"),
    .promptX = 252,
    .infoHint = false,
    .yesSound = "SE\\33",
    .nextScene = kSceneDeckRegistered,
};

} // namespace

// The characters chosen on the previous screen stay; the items start empty.
void enterItemChoice(Game& g, Platform& p) {
    DeckCards& deck = g.editor.editDeck;
    for (int k = kDeckCharacters; k < kDeckCharacters + kDeckItems; ++k)
        deck[k] = 0;
    enterCardChoice(g, p, kItemChoice);
}

void hoverItemChoice(Game& g, Platform&) {
    hoverCardChoice(g, kItemChoice);
}

void drawItemChoiceTexts(Game& g, Platform& p) {
    drawCardChoiceTexts(g, p, kItemChoice);
}

void onItemChoiceLeftClick(Game& g, Platform& p) {
    onCardChoiceLeftClick(g, p, kItemChoice);
}

void onItemChoiceRightClick(Game& g, Platform& p) {
    onCardChoiceRightClick(g, p, kItemChoice);
}

void listItemChoiceClickAreas(const Game& g, ClickAreas& out) {
    listCardChoiceClickAreas(g, kItemChoice, out);
}

} // namespace lcq
