#pragma once
// What the shop's card screens share: card faces in sprite slots, the card information panel, and
// putting a bought card into the collection.

namespace lcq {

class Platform;
struct Game;
struct Sprite;

// Loads the face "CC%02d" of a character card into the slot and shows it. False when the picture
// failed to load.
bool loadCardFace(Game& g, Platform& p, Sprite& slot, int number);

// The character card's information panel over the screen.
void showCharacterPanel(Game& g, Platform& p, int number);
// Closes an open card panel (releasing its picture); true when one was open, so the click that
// closed it does nothing else.
bool closeOpenCardPanel(Game& g, Platform& p);

// Marks the card as owned in its series' collection file; true when it was new.
bool obtainCard(int number);

} // namespace lcq
