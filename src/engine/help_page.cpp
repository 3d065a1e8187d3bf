/*
 * Lends layer4's help slot to a help page. Opening notes the slot's own picture only when no page
 * is already open (modalState -1), so closing always restores the picture from before the first
 * page and deletes the page's own.
 */
#include "engine/help_page.h"
#include "engine/assets.h"
#include "platform/platform.h"
#include "state/game.h"

#include <cstdio>

namespace lcq {

void openHelpPage(Game& g, Platform& p, int n) {
    Sprite& slot = g.sprites.layer4[kHelpPageSlot];
    if (g.shell.modalState != -1) g.frontEnd.helpSlotImage = slot.image;
    char path[32];
    std::snprintf(path, sizeof path, "DATA\\HLP\\help%02d", n);
    if (!loadSprite(g, p, slot, path)) return;
    slot.state = 1;
    playEffect(p, "SE\\13");
    g.shell.modalState = -1;
}

void closeHelpPage(Game& g, Platform& p) {
    Sprite& slot = g.sprites.layer4[kHelpPageSlot];
    slot.state = 0;
    p.DeleteHandle(slot.image);
    slot.image = g.frontEnd.helpSlotImage;
    g.shell.modalState = 0;
}

} // namespace lcq
