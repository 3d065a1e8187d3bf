/*
 * Card helpers shared by the shop screens: loading a card face into a sprite slot, opening and
 * closing the card information panel, and recording a bought card in its series' collection.
 */
#include "shop/shop_cards.h"

#include "cards/catalogue.h"
#include "engine/assets.h"
#include "engine/card_panel.h"
#include "engine/save_startup.h"
#include "platform/platform.h"
#include "save/save_data.h"
#include "state/game.h"

#include <cstdio>

namespace lcq {

bool loadCardFace(Game& g, Platform& p, Sprite& slot, int number) {
    char path[24];
    // Card 5 gives "DATA\CC05". snprintf stops at the buffer's end for any width of number.
    std::snprintf(path, sizeof path, "DATA\\CC%02d", number);
    if (!loadSprite(g, p, slot, path)) return false;
    slot.state = 1;
    return true;
}

void showCharacterPanel(Game& g, Platform& p, int number) {
    showCardPanel(g, p, makeCharacterCard(number));
}

bool closeOpenCardPanel(Game& g, Platform& p) {
    const int modal = g.shell.modalState;
    // Only the two card-panel modal states count. Any other modal is left open and false lets the
    // click go on.
    if (modal != kModalCardPanel && modal != kModalItemPanel) return false;
    closePanel(g, p, true);
    return true;
}

bool obtainCard(int number) {
    const int series = seriesOfCard(loadCatalogueLimits(saveFolder()), number);
    return addToCollection(saveFolder(), series, number) == CollectionAdd::kNew;
}

} // namespace lcq
