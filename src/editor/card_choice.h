#pragma once
// The choice of a new deck's cards, shared by the character screen (seven cards, the cost rule, pages)
// and the item screen (three cards, one page): choosing and un-choosing cards in the list, the
// confirmation with its yes and no, the view of the cards chosen so far, and the card panels.

#include "cards/texts.h"

namespace lcq {

class ClickAreas;
class Platform;
struct Game;

struct CardChoice {
    bool items;             // item cards (one page) rather than character cards (a page per series)
    int cards;              // cards to choose: 7 or 3
    int firstPosition;      // where they go in editDeck: 0 or 7
    const int (*places)[2]; // where the chosen cards stand in layer4 slots 1..cards
    Msg prompt;             // the request at the top of the screen
    int promptX;
    bool infoHint;        // "カード情報：右クリック" at the bottom
    const char* yesSound; // the confirmation's yes
    int nextScene;
};

void enterCardChoice(Game& g, Platform& p, const CardChoice& choice);
void hoverCardChoice(Game& g, const CardChoice& choice);
void drawCardChoiceTexts(Game& g, Platform& p, const CardChoice& choice);
void onCardChoiceLeftClick(Game& g, Platform& p, const CardChoice& choice);
void onCardChoiceRightClick(Game& g, Platform& p, const CardChoice& choice);
void listCardChoiceClickAreas(const Game& g, const CardChoice& choice, ClickAreas& out);

} // namespace lcq
