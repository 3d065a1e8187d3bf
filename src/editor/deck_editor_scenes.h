#pragma once
// The deck editor's screens, as rows of the scene table: the deck list (60), the character choice
// (61) and the item choice (62) of a new deck, the registration (63) and the deck contents (64).

namespace lcq {

class ClickAreas;
class Platform;
struct Game;

void enterDeckList(Game& g, Platform& p);
void hoverDeckList(Game& g, Platform& p);
void drawDeckListTexts(Game& g, Platform& p);
void onDeckListLeftClick(Game& g, Platform& p);
void onDeckListRightClick(Game& g, Platform& p);
// The Delete key while the initialise prompt is open: the selected deck becomes empty on disk.
void onDeckListDeleteKey(Game& g, Platform& p);

void enterCharacterChoice(Game& g, Platform& p);
void hoverCharacterChoice(Game& g, Platform& p);
void drawCharacterChoiceTexts(Game& g, Platform& p);
void onCharacterChoiceLeftClick(Game& g, Platform& p);
void onCharacterChoiceRightClick(Game& g, Platform& p);

void enterItemChoice(Game& g, Platform& p);
void hoverItemChoice(Game& g, Platform& p);
void drawItemChoiceTexts(Game& g, Platform& p);
void onItemChoiceLeftClick(Game& g, Platform& p);
void onItemChoiceRightClick(Game& g, Platform& p);

void enterDeckRegistered(Game& g, Platform& p);
void hoverDeckRegistered(Game& g, Platform& p);
void drawDeckRegisteredTexts(Game& g, Platform& p);
void onDeckRegisteredLeftClick(Game& g, Platform& p);

void enterDeckContents(Game& g, Platform& p);
void hoverDeckContents(Game& g, Platform& p);
void drawDeckContentsTexts(Game& g, Platform& p);
void onDeckContentsLeftClick(Game& g, Platform& p);
void onDeckContentsRightClick(Game& g, Platform& p);

// The clickable things of each screen.
void listDeckListClickAreas(const Game& g, ClickAreas& out);
void listCharacterChoiceClickAreas(const Game& g, ClickAreas& out);
void listItemChoiceClickAreas(const Game& g, ClickAreas& out);
void listDeckRegisteredClickAreas(const Game& g, ClickAreas& out);
void listDeckContentsClickAreas(const Game& g, ClickAreas& out);

} // namespace lcq
