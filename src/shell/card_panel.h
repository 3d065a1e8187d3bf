#pragma once
// The card information panels (a character card, an item card) that a right click opens on the
// battle, shop, deck and collection screens, and the ability banner the battle shows when an ability
// fires. Opening one fills the text lines; drawCardPanelTexts draws them every frame while it is open.
#include "cards/card_texts.h"
#include "cards/card_types.h"

namespace lcq {

class Platform;
struct Game;

inline constexpr int kPanelOverlaySlot = 20; // layer4: the dim sheet behind a panel
inline constexpr int kPanelPictureSlot = 23; // layer4: the card's picture

// Pop-ups (modalState) of the panels.
inline constexpr int kModalCardPanel = 2;
inline constexpr int kModalItemPanel = 3;
inline constexpr int kModalAbilityBanner = 9;

struct PanelState {
    PanelTexts texts;
    // Where the ability banner's centred lines start, worked out once when it opens.
    int ownerX = 0, abilityX = 0, descriptionX = 0;
};

// The character information panel: its texts, the card's picture "C%02d" at (200, 60).
void showCardPanel(Game& g, Platform& p, const CharacterCard& card);
// The item information panel. With loadPicture the item's face "IC%02d" is loaded into the panel's
// picture slot; otherwise the scene's own picture of the item (layer3 slot number - 1) is shown there.
void showItemPanel(Game& g, Platform& p, int number, bool loadPicture);
// The battle's ability banner for a card of side 0 (the player) or 1 (the COM).
void showAbilityBanner(Game& g, Platform& p, int side, int number);
// Closes whichever of the three is open; release also releases the panel's picture.
void closePanel(Game& g, Platform& p, bool release);

// The open panel's or banner's texts; nothing when none is open.
void drawCardPanelTexts(Game& g, Platform& p);
// With the hints on: a panel closes with a right click only, which a line at its top tells.
void drawPanelHint(Game& g, Platform& p);

} // namespace lcq
