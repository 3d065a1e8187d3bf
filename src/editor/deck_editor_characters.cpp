// The character choice of a new deck (scene 61): seven different owned characters from the pages of
// the three series, at least one of them cheap.
#include "editor/card_choice.h"
#include "editor/deck_editor_scenes.h"
#include "state/game.h"
#include "state/scene_id.h"

namespace lcq {

namespace {

// Where the seven chosen characters stand for the confirmation.
constexpr int kChosenCharacterPlaces[7][2] = {
    {114, 50},  // 1st
    {254, 50},  // 2nd
    {394, 50},  // 3rd
    {534, 50},  // 4th
    {184, 230}, // 5th
    {324, 230}, // 6th
    {464, 230}, // 7th
};

constexpr CardChoice kCharacterChoice{
    .items = false,
    .cards = kDeckCharacters,
    .firstPosition = 0,
    .places = kChosenCharacterPlaces,
    .prompt = Msg("editor:choose-characters", "キャラクターカードを選んで下さい"),
    .promptX = 232,
    .infoHint = true,
    .yesSound = "SE\\02",
    .nextScene = kSceneEditorItems,
};

} // namespace

// A new deck starts with nothing chosen.
void enterCharacterChoice(Game& g, Platform& p) {
    g.editor.editDeck = DeckCards{};
    enterCardChoice(g, p, kCharacterChoice);
}

void hoverCharacterChoice(Game& g, Platform&) {
    hoverCardChoice(g, kCharacterChoice);
}

void drawCharacterChoiceTexts(Game& g, Platform& p) {
    drawCardChoiceTexts(g, p, kCharacterChoice);
}

void onCharacterChoiceLeftClick(Game& g, Platform& p) {
    onCardChoiceLeftClick(g, p, kCharacterChoice);
}

void onCharacterChoiceRightClick(Game& g, Platform& p) {
    onCardChoiceRightClick(g, p, kCharacterChoice);
}

void listCharacterChoiceClickAreas(const Game& g, ClickAreas& out) {
    listCardChoiceClickAreas(g, kCharacterChoice, out);
}

} // namespace lcq
