// The single-card showcase: seven sought-after cards, every one of them sold out.
#include "engine/assets.h"
#include "engine/click_areas.h"
#include "engine/comfort_lines.h"
#include "engine/game_texts.h"
#include "engine/save_startup.h"
#include "engine/scene_machine.h"
#include "engine/sprite.h"
#include "platform/platform.h"
#include "save/save_data.h"
#include "shop/shop_cards.h"
#include "shop/shop_parts.h"
#include "shop/shop_scenes.h"
#include "state/game.h"

namespace lcq {

namespace {

constexpr int kShowcaseSlots = 12;       // layer1 0..11, two rows of six
constexpr int kPointsPanelSlotHere = 12; // layer1: this screen's narrower points panel
constexpr int kCardDimmed = 100;

// The showcase's cards, in slots 0..6.
constexpr int kShopCards[kShopCardCount] = {1, 7, 10, 13, 17, 22, 27};

Sprite& showcaseSlot(Game& g, int k) {
    return g.sprites.layer1[k];
}
Sprite& priceTag(Game& g, int k) {
    return g.sprites.layer3[k];
}

bool holdsCard(int k) {
    return k < kShopCardCount;
}

// A card lights while the mouse is more than 10 pixels inside it across and strictly inside it
// from top to bottom.
constexpr int kCardInset = 10;

bool highlightedBy(const Game& g, const Sprite& s) {
    const int x = g.shell.mouseX, y = g.shell.mouseY;
    return s.x + kCardInset < x && x < s.x + s.width - kCardInset && s.y < y && y < s.y + s.height;
}

bool loadShowcase(Game& g, Platform& p) {
    if (!loadSprite(g, p, showcaseSlot(g, 0), "DATA\\CC00")) return false;
    if (!loadSprite(g, p, priceTag(g, 0), "DATA\\sys12")) return false;
    const int placeholder = showcaseSlot(g, 0).image;
    for (int k = 0; k < kShowcaseSlots; ++k) {
        Sprite& slot = showcaseSlot(g, k);
        slot.image = placeholder;
        placeSprite(slot, 9 + 126 * (k % 6), k < 6 ? 60 : 235, 120, 170, kCardDimmed);
        priceTag(g, k).image = priceTag(g, 0).image;
        placeSprite(priceTag(g, k), slot.x + 31, slot.y + 146, 58, 19, holdsCard(k) ? 1 : 0);
    }
    for (int k = 0; k < kShopCardCount; ++k)
        if (!loadCardFace(g, p, showcaseSlot(g, k), kShopCards[k])) return false;
    return true;
}

} // namespace

void enterSingleCards(Game& g, Platform& p) {
    p.SetFontType(1);
    g.shell.outlinedFont = 1;
    g.shop.shopCardFlags = readShopCardFlags(saveFolder());
    g.shop.highlightedSlot = -1;
    if (!loadBackdrop(g, p, "DATA\\bg04")) return;
    if (!loadShowcase(g, p)) return;
    if (!loadPointsDisplay(g, p, g.sprites.layer1[kPointsPanelSlotHere], 100)) return;
    loadPanelSheet(g, p);
}

void hoverSingleCards(Game& g, Platform&) {
    if (g.shell.modalState != 0) return;
    for (int k = 0; k < kShowcaseSlots; ++k) {
        Sprite& slot = showcaseSlot(g, k);
        const bool lit = holdsCard(k) && highlightedBy(g, slot);
        slot.state = lit ? 1 : kCardDimmed;
        if (lit) g.shop.highlightedSlot = k;
    }
}

void drawSingleCardsTexts(Game& g, Platform& p) {
    useOutlinedFont(g, p);
    drawMsg(g, p, 242, 20, Msg("singles:choose", "購入したいカードを選んで下さい"), g.colours.white,
            g.colours.black);
    const Msg soldOut = Msg("singles:sold-out", "売切れ");
    for (int k = 0; k < kShowcaseSlots; ++k) {
        const Sprite& tag = priceTag(g, k);
        if (tag.state != 0) drawMsg(g, p, tag.x + 4, tag.y + 2, soldOut, g.colours.black, g.colours.black);
    }
    bool lit = false;
    for (int k = 0; k < kShowcaseSlots; ++k)
        lit = lit || showcaseSlot(g, k).state == 1;
    if (!lit) drawHint(g, p, kHintBackByRightClick, kBackHintX, kBackHintY);
}

// Every card is sold out: a click on one the player lacks is refused; on one they own, nothing.
void onSingleCardsLeftClick(Game& g, Platform& p) {
    if (closeOpenCardPanel(g, p)) return;
    const int k = g.shop.highlightedSlot;
    bool lit = false;
    for (int i = 0; i < kShowcaseSlots; ++i)
        lit = lit || showcaseSlot(g, i).state == 1;
    if (!lit || k < 0) return;
    if (g.shop.shopCardFlags[k] == 0) playEffect(p, "SE\\43");
}

// A right click on a card shows its information; anywhere else it leaves for the hub.
void onSingleCardsRightClick(Game& g, Platform& p) {
    if (closeOpenCardPanel(g, p)) return;
    for (int k = 0; k < kShopCardCount; ++k) {
        if (showcaseSlot(g, k).state == 1) {
            showCharacterPanel(g, p, kShopCards[k]);
            return;
        }
    }
    playEffect(p, "SE\\21");
    changeScene(g, p, kSceneShopHub);
}

// The showcase's cards (the slots beyond them hold none).
void listSingleCardsClickAreas(const Game& g, ClickAreas& out) {
    for (int k = 0; k < kShopCardCount; ++k)
        out.add(g.sprites.layer1[k], kCardInset);
}

} // namespace lcq
