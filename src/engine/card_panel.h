#pragma once
// The card information panels (a character card, an item card) that a right click opens on the
// battle, shop, deck and collection screens, and the ability banner the battle shows when an ability
// fires. Opening one fills the text lines; drawCardPanelTexts draws them every frame while it is open.
#include "cards/card_types.h"
#include "state/panel_state.h"

namespace lcq {

class Platform;
struct Game;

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

} // namespace lcq
