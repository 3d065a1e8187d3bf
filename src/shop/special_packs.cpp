// Special packs: Platinum, Gold and Silver, bought with wp. A bought pack slides to the middle, is
// torn open with a click, and its one card rises out of it and comes down in front.
#include "engine/assets.h"
#include "engine/click_areas.h"
#include "engine/comfort_lines.h"
#include "engine/game_texts.h"
#include "engine/save_action.h"
#include "engine/save_startup.h"
#include "engine/scene_machine.h"
#include "engine/sprite.h"
#include "platform/platform.h"
#include "save/save_data.h"
#include "shop/card_draws.h"
#include "shop/shop_cards.h"
#include "shop/shop_parts.h"
#include "shop/shop_scenes.h"
#include "state/game.h"

#include <algorithm>
#include <cstdio>

namespace lcq {

namespace {

// layer3 slots.
constexpr int kFirstPackSlot = 1; // packs in slots 1..3, Platinum, Gold, Silver
constexpr int kCardSlot = 4;
constexpr int kStripSlot = 5; // the pack's tear-off strip
constexpr int kBodySlot = 6;  // the rest of the opened pack
constexpr int kFirstTagSlot = 7;
constexpr int kPackNewLabelSlot = 0; // layer1

constexpr int kPackY = 110;
constexpr int kOpenPackX = 321; // where the bought pack is opened
constexpr int kCardInPackY = 125;
constexpr int kPackCardShownY = 145;

// One line of a pack's printed odds: labels only, the draw does not follow them.
struct OddsLine {
    const char* text;
    Color Colours::*colour;
    int y;
};

struct PackOffer {
    int kind;
    Msg name;
    int nameX;
    int x; // the pack's place; its price and odds stand at x + 41, the tag at x + 34
    int srcX;
    int price;
    OddsLine odds[3];
};

// clang-format off
constexpr PackOffer kPacks[] = {
    {kPackPlatinum, Msg("packs:name:platinum", "プラチナ"), 136, 111,   0, 300, {{"S:50%", &Colours::yellow, 348}, {"A:50%", &Colours::red, 365}, {nullptr, nullptr, 0}}},
    {kPackGold,     Msg("packs:name:gold", "金"),       375, 321, 126, 150, {{"S:15%", &Colours::yellow, 348}, {"A:40%", &Colours::red, 365}, {"B:45%", &Colours::white, 382}}},
    {kPackSilver,   Msg("packs:name:silver", "銀"),       585, 531, 252,  30, {{"A:10%", &Colours::red, 348},    {"B:40%", &Colours::white, 365}, {"C:50%", &Colours::white, 382}}},
};
// clang-format on
constexpr int kPackCount = int(sizeof kPacks / sizeof kPacks[0]);

enum PackStep {
    kPackChoosing = 0,
    kConfirming = 1,
    kSliding = 2,
    kPackReady = 3,
    kPackClosed = 4, // waits for the click that tears it open
    kTearing = 5,
    kCardLeaving = 6,
    kCardComing = 7,
    kPackCardShown = 8,
};

Sprite& packSlot(Game& g, int i) {
    return g.sprites.layer3[kFirstPackSlot + i];
}
Sprite& cardSlot(Game& g) {
    return g.sprites.layer3[kCardSlot];
}
Sprite& packNewLabel(Game& g) {
    return g.sprites.layer1[kPackNewLabelSlot];
}
const PackOffer& chosenPack(const Game& g) {
    return kPacks[g.shop.packKind - 1];
}

void showPacksAndTags(Game& g, bool shown) {
    for (int i = 0; i < kPackCount; ++i) {
        packSlot(g, i).state = shown ? 1 : 0;
        packSlot(g, i).x = kPacks[i].x;
        g.sprites.layer3[kFirstTagSlot + i].state = shown ? 1 : 0;
    }
}

bool loadPacks(Game& g, Platform& p) {
    auto& layer3 = g.sprites.layer3;
    if (!loadSprite(g, p, packSlot(g, 0), "DATA\\sys17")) return false;
    if (!loadSprite(g, p, layer3[kFirstTagSlot], "DATA\\sys12")) return false;
    for (int i = 0; i < kPackCount; ++i) {
        Sprite& pack = packSlot(g, i);
        pack.image = packSlot(g, 0).image;
        placeSprite(pack, kPacks[i].x, kPackY, 126, 200, 1);
        pack.srcX = kPacks[i].srcX;
        Sprite& tag = layer3[kFirstTagSlot + i];
        tag.image = layer3[kFirstTagSlot].image;
        placeSprite(tag, kPacks[i].x + 34, 318, 58, 19, 1);
    }
    layer3[kStripSlot].image = packSlot(g, 0).image;
    placeSprite(layer3[kStripSlot], kOpenPackX, kPackY, 126, 20, 0);
    layer3[kBodySlot].image = packSlot(g, 0).image;
    placeSprite(layer3[kBodySlot], kOpenPackX, kPackY + 20, 126, 180, 0);
    return true;
}

// Buying a pack: its card is drawn and kept in the collection first, then the wp balance is written,
// then a new card is counted in the statistics. A purchase cut short by the program ending leaves
// the player the card, never the wp paid without it; the card shows once the pack is opened.
void buyPack(Game& g, Platform& p) {
    const PackDraw draw = drawSpecialPackCardNumber(p, g.shop.packKind);
    g.shop.rareFlag = draw.rareFlag;
    DrawnCard& card = g.shop.drawnCard;
    card.number = draw.number;
    card.isNew = obtainCard(draw.number) ? 1 : 0;
    card.duplicatePoints = 0; // a duplicate from a pack earns nothing
    g.profile.wpBalance -= chosenPack(g).price;
    storeProfile(g);
    if (card.isNew) countNewCharacter(saveFolder(), g.profile);
    refreshPointsDisplay(g);
}

void onChoosingClick(Game& g, Platform& p) {
    for (int i = 0; i < kPackCount; ++i) {
        if (packSlot(g, i).state != 1) continue;
        if (g.profile.wpBalance < kPacks[i].price) {
            playEffect(p, "SE\\43");
            tellRefusal(g, kReasonTooFewWp, 308, 425);
            return;
        }
        playEffect(p, "SE\\23");
        g.shop.packKind = kPacks[i].kind;
        showYesNoButtons(g, kFaceYes, kFaceNo);
        g.shell.sceneStep = kConfirming;
        return;
    }
}

void onConfirmingClick(Game& g, Platform& p) {
    if (yesHovered(g)) {
        // A purchase the disk refuses is not made: the packs stay on offer.
        if (!runSaveAction(g, p, [&] { buyPack(g, p); })) {
            refreshPointsDisplay(g);
            hideYesNoButtons(g);
            g.shell.sceneStep = kPackChoosing;
            return;
        }
        playEffect(p, "SE\\22");
        for (int i = 0; i < kPackCount; ++i) {
            if (kPacks[i].kind != g.shop.packKind) packSlot(g, i).state = 0;
            g.sprites.layer3[kFirstTagSlot + i].state = 0;
        }
        hideYesNoButtons(g);
        g.shell.sceneStep = kSliding;
    } else if (noHovered(g)) {
        playEffect(p, "SE\\21");
        hideYesNoButtons(g);
        g.shell.sceneStep = kPackChoosing;
    }
}

void openPack(Game& g) {
    auto& layer3 = g.sprites.layer3;
    showPacksAndTags(g, false);
    Sprite& card = cardSlot(g);
    card.image = g.shop.placeholderImage;
    placeSprite(card, 324, kCardInPackY, 120, 170, 1);
    const int srcX = chosenPack(g).srcX;
    placeSprite(layer3[kStripSlot], kOpenPackX, kPackY, 126, 20, 1);
    layer3[kStripSlot].srcX = srcX;
    layer3[kStripSlot].srcY = 0;
    placeSprite(layer3[kBodySlot], kOpenPackX, kPackY + 20, 126, 180, 1);
    layer3[kBodySlot].srcX = srcX;
    layer3[kBodySlot].srcY = 20;
    g.shell.sceneStep = kPackClosed;
}

// The card comes down in front while the empty pack slides away to the left.
void cardComing(Game& g, Platform& p) {
    Sprite& body = g.sprites.layer3[kBodySlot];
    if (body.state != 0) {
        body.x -= 20;
        if (body.x <= -120) body.state = 0;
    }
    Sprite& card = cardSlot(g);
    card.y = std::min(kPackCardShownY, card.y + 10);
    if (card.y < kPackCardShownY) return;
    if (g.shop.drawnCard.isNew) {
        packNewLabel(g).state = 1;
        playEffect(p, g.shop.rareFlag == 1 ? "SE\\42" : "SE\\06");
    }
    g.shell.sceneStep = kPackCardShown;
}

// Back to the three packs; the drawn card's picture is released.
void putCardAway(Game& g, Platform& p) {
    playEffect(p, "SE\\03");
    Sprite& card = cardSlot(g);
    if (card.image != g.shop.placeholderImage) p.DeleteHandle(card.image);
    card.image = g.shop.placeholderImage;
    card.state = 0;
    packNewLabel(g).state = 0;
    showPacksAndTags(g, true);
    g.shell.sceneStep = kPackChoosing;
}

void drawOffers(Game& g, Platform& p) {
    const Colours& c = g.colours;
    useOutlinedFont(g, p);
    if (g.shell.sceneStep == kPackChoosing)
        drawMsg(g, p, 245, 30, Msg("packs:choose", "購入したいパックを選んで下さい"), c.white, c.black);
    else
        drawMsg(g, p, 320, 30, Msg("packs:confirm", "購入しますか？"), c.yellow, c.black);
    for (const PackOffer& pack : kPacks)
        drawMsg(g, p, pack.nameX, 80, pack.name, c.white, c.black);
    usePlainFont(g, p);
    for (const PackOffer& pack : kPacks) {
        char price[16];
        std::snprintf(price, sizeof price, "w%3dp", pack.price);
        p.DrawText(pack.x + 41, 320, price, c.black, c.black);
        for (const OddsLine& odds : pack.odds)
            if (odds.text) p.DrawText(pack.x + 41, odds.y, odds.text, c.*odds.colour, c.black);
    }
}

} // namespace

void enterSpecialPacks(Game& g, Platform& p) {
    p.SetFontType(1);
    g.shell.outlinedFont = 1;
    g.shop.drawnCard = DrawnCard{};
    if (!loadBackdrop(g, p, "DATA\\bg04")) return;
    if (!loadPlaced(g, p, packNewLabel(g), "DATA\\sys10", 356, 120, 56, 19, 0)) return;
    if (!loadPacks(g, p)) return;
    if (!loadPlaced(g, p, cardSlot(g), "DATA\\CC00", 324, kCardInPackY, 120, 170, 0)) return;
    g.shop.placeholderImage = cardSlot(g).image;
    if (!loadPointsDisplay(g, p, g.sprites.layer3[kPointsPanelSlot], 156)) return;
    if (!loadYesNoButtons(g, p, 415)) return;
    loadPanelSheet(g, p);
}

void hoverSpecialPacks(Game& g, Platform&) {
    if (g.shell.sceneStep == kPackChoosing) {
        for (int i = 0; i < kPackCount; ++i)
            hoverButton(g, packSlot(g, i));
    } else if (g.shell.sceneStep == kConfirming) {
        hoverYesNoButtons(g);
    }
}

void updateSpecialPacks(Game& g, Platform& p) {
    switch (g.shell.sceneStep) {
    case kPackChoosing:
    case kConfirming:
        hoverSpecialPacks(g, p);
        break;
    case kSliding: {
        Sprite& pack = packSlot(g, g.shop.packKind - 1);
        if (pack.x < kOpenPackX) pack.x = std::min(kOpenPackX, pack.x + 10);
        if (pack.x > kOpenPackX) pack.x = std::max(kOpenPackX, pack.x - 10);
        if (pack.x == kOpenPackX) g.shell.sceneStep = kPackReady;
        break;
    }
    case kPackReady:
        openPack(g);
        break;
    case kTearing: {
        Sprite& strip = g.sprites.layer3[kStripSlot];
        strip.y -= 15;
        if (strip.y >= -30) break;
        strip.state = 0;
        g.shell.sceneStep = kCardLeaving;
        break;
    }
    case kCardLeaving:
        cardSlot(g).y -= 10;
        if (cardSlot(g).y >= -250) break;
        if (loadCardFace(g, p, cardSlot(g), g.shop.drawnCard.number)) g.shell.sceneStep = kCardComing;
        break;
    case kCardComing:
        cardComing(g, p);
        break;
    default:
        break;
    }
}

void drawSpecialPacksTexts(Game& g, Platform& p) {
    drawWpBalance(g, p);
    if (g.shell.sceneStep == kPackChoosing || g.shell.sceneStep == kConfirming) drawOffers(g, p);
    if (g.shell.sceneStep == kPackChoosing) drawHint(g, p, kHintBackByRightClick, kBackHintX, kBackHintY);
}

void onSpecialPacksLeftClick(Game& g, Platform& p) {
    if (closeOpenCardPanel(g, p)) return;
    switch (g.shell.sceneStep) {
    case kPackChoosing:
        onChoosingClick(g, p);
        break;
    case kConfirming:
        onConfirmingClick(g, p);
        break;
    case kPackClosed:
        playEffect(p, "SE\\29");
        g.shell.sceneStep = kTearing;
        break;
    case kPackCardShown:
        putCardAway(g, p);
        break;
    default:
        break;
    }
}

void onSpecialPacksRightClick(Game& g, Platform& p) {
    if (closeOpenCardPanel(g, p)) return;
    switch (g.shell.sceneStep) {
    case kPackChoosing:
        playEffect(p, "SE\\21");
        changeScene(g, p, kSceneShopHub);
        break;
    case kConfirming:
        hideYesNoButtons(g);
        g.shell.sceneStep = kPackChoosing;
        break;
    case kPackCardShown:
        if (hoverTest(g, cardSlot(g))) showCharacterPanel(g, p, g.shop.drawnCard.number);
        break;
    default:
        break;
    }
}

// The packs on offer, the purchase's yes and no, and the drawn card (a right click reads it); a pack
// waiting to be opened and a card shown wait for a click anywhere.
void listSpecialPacksClickAreas(const Game& g, ClickAreas& out) {
    switch (g.shell.sceneStep) {
    case kPackChoosing:
        for (int i = 0; i < kPackCount; ++i)
            out.add(g.sprites.layer3[kFirstPackSlot + i]);
        break;
    case kConfirming:
        listYesNoButtons(g, out);
        break;
    case kPackCardShown:
        out.add(g.sprites.layer3[kCardSlot]);
        break;
    default:
        break;
    }
}

} // namespace lcq
