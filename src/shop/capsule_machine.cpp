// The capsule machine: each turn of the handle costs 2 points and gives one card of the chosen
// series; a duplicate pays back its duplicate points in wp once the player has seen the card.
#include "cards/catalogue.h"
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

namespace lcq {

namespace {

// layer1 slots.
constexpr int kCapsuleSlot = 0;
constexpr int kMachineFrontSlot = 1; // the machine's front, drawn over the capsule inside it
constexpr int kDrawnCardSlot = 3;
constexpr int kCapsuleNewLabelSlot = 4;
constexpr int kBackButtonSlot = 5; // layer4

constexpr int kTurnPrice = 2;
constexpr int kMaxWpBalance = 999;
constexpr int kCapsuleTop = 220;
constexpr int kCardBelowScreen = 480;
constexpr int kCapsuleCardShownY = 165;
constexpr int kBackButtonDimmed = 180;

enum CapsuleStep {
    kMachineFadingIn = 0,
    kReady = 1,
    kCapsuleDropping = 2,
    kCapsuleSettling = 3,
    kCapsuleWaiting = 4, // the capsule shows below the machine: a click opens it
    kCapsuleLeaving = 5,
    kCardRising = 6,
    kCardPause = 7,
    kCapsuleCardShown = 8,
    kCardPutAway = 9,
};

Sprite& capsule(Game& g) {
    return g.sprites.layer1[kCapsuleSlot];
}
Sprite& drawnCardSlot(Game& g) {
    return g.sprites.layer1[kDrawnCardSlot];
}
Sprite& capsuleNewLabel(Game& g) {
    return g.sprites.layer1[kCapsuleNewLabelSlot];
}
Sprite& backButton(Game& g) {
    return g.sprites.layer4[kBackButtonSlot];
}

// The machine's handle.
constexpr ClickArea kHandle{634, 250, 77, 113};
// The capsule shows below the machine's front from this far down.
constexpr int kCapsuleHidden = 110;

bool inCapsuleZone(const Game& g) {
    const int x = g.shell.mouseX, y = g.shell.mouseY;
    return kHandle.x < x && x < kHandle.x + kHandle.width && kHandle.y < y && y < kHandle.y + kHandle.height;
}

// The part of the capsule below the machine's front.
bool onVisibleCapsule(Game& g) {
    const Sprite& c = capsule(g);
    const int x = g.shell.mouseX, y = g.shell.mouseY;
    return c.x < x && x < c.x + c.width && c.y + kCapsuleHidden < y && y < c.y + c.height;
}

// A turn of the handle. The card is drawn and kept in the collection before the two points are paid
// (with a duplicate's payback), and the draw is counted last: a turn cut short by the program
// ending leaves the player the card, never the points paid without it. The wp text waits until
// the card has risen into view.
void payForTurn(Game& g, Platform& p) {
    DrawnCard& card = g.shop.drawnCard;
    card.number = drawCapsuleCardNumber(p, g.shop.capsuleSeries);
    g.shop.rareFlag = 0;
    card.isNew = addToCollection(saveFolder(), g.shop.capsuleSeries, card.number) == CollectionAdd::kNew;
    card.duplicatePoints = card.isNew ? 0 : duplicatePoints(card.number);
    g.profile.points -= kTurnPrice;
    g.profile.wpBalance = std::min(kMaxWpBalance, g.profile.wpBalance + card.duplicatePoints);
    storeProfile(g);
    recordCapsuleDraw(saveFolder(), g.profile, card.isNew, card.duplicatePoints);
}

// The turn is kept whole or not at all: when the disk refuses it, nothing is paid or drawn and the
// machine stays ready. False when the turn did not happen or the card's picture failed to load.
bool turnHandle(Game& g, Platform& p) {
    if (!runSaveAction(g, p, [&] { payForTurn(g, p); })) return false;
    const DrawnCard& card = g.shop.drawnCard;
    showCounter3(g, g.profile.points);
    Sprite& slot = drawnCardSlot(g);
    if (slot.image >= 0) p.DeleteHandle(slot.image); // the previous turn's card
    return loadCardFace(g, p, slot, card.number);
}

void onReadyClick(Game& g, Platform& p) {
    if (g.shop.inCapsuleZone) {
        if (g.profile.points >= kTurnPrice) {
            if (!turnHandle(g, p)) return;
            playEffect(p, "SE\\05");
            g.shell.sceneStep = kCapsuleDropping;
        } else {
            playEffect(p, "SE\\43");
            tellRefusal(g, kReasonTooFewPoints, 456, 352);
        }
    }
    if (backButton(g).state == 1) {
        playEffect(p, "SE\\01");
        changeScene(g, p, kSceneShopHub);
    }
}

void cardRisen(Game& g, Platform& p) {
    if (g.shop.drawnCard.isNew) {
        capsuleNewLabel(g).state = 1;
        playEffect(p, g.shop.rareFlag == 1 ? "SE\\42" : "SE\\06");
    }
    refreshPointsDisplay(g);
    g.shell.sceneStep = kCardPause;
}

// "↓CLICK↓" blinks: the counter runs down from 30 and the text shows while it is above 10.
void blink(Game& g) {
    int& counter = g.message.blinkCounter;
    counter = counter > 0 ? counter - 1 : 30;
}

} // namespace

void enterCapsuleMachine(Game& g, Platform& p) {
    p.SetFontType(1);
    g.shell.outlinedFont = 1;
    g.shop.drawnCard = DrawnCard{};
    g.shop.inCapsuleZone = 0;
    // The machine turns for the series chosen in front of it; a machine entered any other way turns
    // for series 1, never for a series whose cards could not be kept.
    if (g.shop.capsuleSeries < 1 || g.shop.capsuleSeries > 3) g.shop.capsuleSeries = 1;
    if (!loadBackdrop(g, p, "DATA\\bg12")) return;
    auto& layer1 = g.sprites.layer1;
    if (!loadPlaced(g, p, capsule(g), "DATA\\CC00r", 324, kCapsuleTop, 120, 170, 1)) return;
    Sprite& front = layer1[kMachineFrontSlot];
    front.image = g.sprites.backdrop.image;
    placeSprite(front, 309, 190, 150, 200, 1);
    front.srcX = 309;
    front.srcY = 190;
    drawnCardSlot(g).image = -1;
    placeSprite(drawnCardSlot(g), 324, kCardBelowScreen, 120, 170, 0);
    if (!loadPlaced(g, p, capsuleNewLabel(g), "DATA\\sys10", 356, 143, 56, 19, 0)) return;
    if (!loadPointsDisplay(g, p, g.sprites.layer3[kPointsPanelSlot], 156)) return;
    if (!loadPlaced(g, p, backButton(g), "DATA\\sys01", 5, 415, 200, 60, kBackButtonDimmed)) return;
    backButton(g).srcY = kFaceBack;
    if (!loadPanelSheet(g, p)) return;
    loadFadeSheet(g, p);
}

void hoverCapsuleMachine(Game& g, Platform&) {
    if (g.shell.sceneStep != kReady) return;
    g.shop.inCapsuleZone = inCapsuleZone(g) ? 1 : 0;
    backButton(g).state = hoverTest(g, backButton(g)) ? 1 : kBackButtonDimmed;
}

void updateCapsuleMachine(Game& g, Platform& p) {
    Sprite& c = capsule(g);
    Sprite& card = drawnCardSlot(g);
    switch (g.shell.sceneStep) {
    case kMachineFadingIn:
        if (stepFadeIn(g.sprites.layer4[kFadeSlot], 10)) g.shell.sceneStep = kReady;
        break;
    case kReady:
        hoverCapsuleMachine(g, p);
        blink(g);
        break;
    case kCapsuleDropping:
        c.y += 2;
        if (c.y < 250) break;
        p.WaitMillis(300);
        playEffect(p, "SE\\05");
        g.shell.sceneStep = kCapsuleSettling;
        break;
    case kCapsuleSettling:
        c.y += 2;
        if (c.y >= 280) g.shell.sceneStep = kCapsuleWaiting;
        break;
    case kCapsuleLeaving:
        c.y += 15;
        if (c.y <= kCardBelowScreen) break;
        c.x = 324;
        c.y = kCapsuleTop;
        p.WaitMillis(200);
        g.shell.sceneStep = kCardRising;
        break;
    case kCardRising:
        card.y -= 15;
        if (card.y <= kCapsuleCardShownY) cardRisen(g, p);
        break;
    case kCardPause:
        p.WaitMillis(g.shop.drawnCard.isNew ? 600 : 200);
        g.shell.sceneStep = kCapsuleCardShown;
        break;
    case kCardPutAway:
        card.y = kCardBelowScreen;
        capsuleNewLabel(g).state = 0;
        g.shell.sceneStep = kReady;
        break;
    default:
        break;
    }
}

void drawCapsuleMachineTexts(Game& g, Platform& p) {
    drawWpBalance(g, p);
    if (g.shell.sceneStep == kReady && g.message.blinkCounter > 10) {
        useOutlinedFont(g, p);
        drawMsg(g, p, 634, 230, Msg("capsule:click", "↓CLICK↓"), g.colours.black, g.colours.black);
    }
    // The capsule in the tray waits for a click, which nothing else on the screen asks for.
    if (g.shell.sceneStep == kCapsuleWaiting) drawHint(g, p, kHintClickTheCapsule, 470, 400);
}

void onCapsuleMachineLeftClick(Game& g, Platform& p) {
    if (closeOpenCardPanel(g, p)) return;
    switch (g.shell.sceneStep) {
    case kReady:
        onReadyClick(g, p);
        break;
    case kCapsuleWaiting:
        if (!onVisibleCapsule(g)) break;
        playEffect(p, "SE\\29");
        g.shell.sceneStep = kCapsuleLeaving;
        break;
    case kCapsuleCardShown:
        playEffect(p, "SE\\21");
        g.shell.sceneStep = kCardPutAway;
        break;
    default:
        break;
    }
}

void onCapsuleMachineRightClick(Game& g, Platform& p) {
    if (closeOpenCardPanel(g, p)) return;
    if (g.shell.sceneStep == kReady) {
        playEffect(p, "SE\\21");
        changeScene(g, p, kSceneSeriesChoice);
    } else if (g.shell.sceneStep == kCapsuleCardShown && hoverTest(g, drawnCardSlot(g))) {
        showCharacterPanel(g, p, g.shop.drawnCard.number);
    }
}

// The handle and the back button, the capsule in the tray, the drawn card (a right click reads it).
void listCapsuleMachineClickAreas(const Game& g, ClickAreas& out) {
    const Sprite& c = g.sprites.layer1[kCapsuleSlot];
    switch (g.shell.sceneStep) {
    case kReady:
        out.add(kHandle.x, kHandle.y, kHandle.width, kHandle.height);
        out.add(g.sprites.layer4[kBackButtonSlot]);
        break;
    case kCapsuleWaiting:
        out.add(c.x, c.y + kCapsuleHidden, c.width, c.height - kCapsuleHidden);
        break;
    case kCapsuleCardShown:
        out.add(g.sprites.layer1[kDrawnCardSlot]);
        break;
    default:
        break;
    }
}

} // namespace lcq
