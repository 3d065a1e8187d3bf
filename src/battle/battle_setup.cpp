// A battle's start: the reset, the battle screen's pictures and layout, the COM's deck and its
// summons of the preparation turn, and who takes the first turn.
#include "battle/battle_internal.h"

#include "cards/catalogue.h"
#include "engine/assets.h"
#include "engine/game_texts.h"
#include "engine/scene_machine.h"
#include "engine/sprite.h"
#include "platform/platform.h"

#include <cstdio>

namespace lcq {

namespace {

// The COM always plays the same deck, whoever the opponent is.
constexpr int kComDeck[kHandCards] = {21, 12, 2, 9, 13, 4, 1};
// Item numbers of the COM's three battle items, which buildComDeck turns into records.
constexpr int kComItems[kBattleItems] = {1, 7, 4};

// Where the summon picture of a slot stands while the card flips in.
constexpr int kSummonPictureX[kSides][kFieldSlots] = {{111, 0, 167, 55}, {537, 648, 481, 593}};
// Rows of the summon pictures by slot, shared by both sides; kSummonPictureX gives the columns by
// side, and these are filled in after layOutField.
constexpr int kSummonPictureY[kFieldSlots] = {120, 148, 148, 176};

// Thin wrapper over loadSprite; a false result makes the calling layout step return false at once,
// which stops enterBattle.
bool load(Game& g, Platform& p, Sprite& s, const char* path) {
    return loadSprite(g, p, s, path);
}

// Counters, life icons and buttons along the top of the screen.
bool layOutCounters(Game& g, Platform& p) {
    // Layer-1 entries 0 to 5 are six digit sprites sharing the image loaded into entry 0. The
    // first two sit at y 1 and the other four at y 3, each showing one 25-by-42 frame.
    auto& l1 = g.sprites.layer1;
    static constexpr int kDigitX[6] = {359, 384, 80, 109, 703, 732};
    if (!load(g, p, l1[0], "DATA\\no")) return false;
    for (int i = 0; i < 6; ++i) {
        l1[i].image = l1[0].image;
        placeSprite(l1[i], kDigitX[i], i < 2 ? 1 : 3, 25, 42, 1);
    }
    // Each digit is a 25-pixel frame of the strip, so frame n starts at n * 25.
    l1[kApDigitSlot + 1].srcX = l1[kApDigitSlot + 3].srcX = 5 * 25; // the AP counters start at 05
    if (!load(g, p, l1[kCharactersLeftSlot], "DATA\\cp")) return false;
    if (!load(g, p, l1[kCharactersLeftSlot + 1], "DATA\\ce")) return false;
    placeSprite(l1[kCharactersLeftSlot], 157, 34, 118, 27, 1);
    placeSprite(l1[kCharactersLeftSlot + 1], 493, 34, 118, 27, 1);
    // Three life icons per side: the first three x values lie on the left half and the last three
    // on the right, all sharing the image loaded into the first.
    static constexpr int kLifeX[6] = {160, 192, 224, 513, 545, 577};
    if (!load(g, p, l1[kLifeIconSlot], "DATA\\hp")) return false;
    for (int i = 0; i < 6; ++i) {
        l1[kLifeIconSlot + i].image = l1[kLifeIconSlot].image;
        placeSprite(l1[kLifeIconSlot + i], kLifeX[i], 3, 31, 29, 1);
    }
    // The turn-end button and both AT field icons start with state 0. applyItemEffect sets an
    // icon's state to 1 when that side uses the AT field.
    if (!load(g, p, l1[kTurnEndButtonSlot], "DATA\\sys03")) return false;
    placeSprite(l1[kTurnEndButtonSlot], 344, 62, 80, 17, 0);
    if (!load(g, p, l1[kAtFieldIconSlot], "DATA\\atf")) return false;
    // applyItemEffect reaches an AT field icon as kAtFieldIconSlot + side, so the two icons must
    // stay adjacent.
    l1[kAtFieldIconSlot + 1].image = l1[kAtFieldIconSlot].image;
    placeSprite(l1[kAtFieldIconSlot], 285, 6, 50, 50, 0);
    placeSprite(l1[kAtFieldIconSlot + 1], 433, 6, 50, 50, 0);
    return true;
}

// The player's hand fanned out from the left, the items hidden beside it.
bool layOutHandAndItems(Game& g, Platform& p) {
    // The player's hand and items must already be set, by setPlayerBattleCards or kept by
    // resetBattle, since the picture names come from their card numbers.
    const BattleState& b = g.battle;
    auto& l4 = g.sprites.layer4;
    char path[24];
    for (int k = 0; k < kHandCards; ++k) {
        // Hand pictures are named by two-digit card number, e.g. card 7 loads DATA\CC07. Every
        // hand card starts visible at the same rest point.
        std::snprintf(path, sizeof path, "DATA\\CC%02d", b.hand[kPlayerSide][k].number);
        if (!load(g, p, l4[kHandSlot + k], path)) return false;
        placeSprite(l4[kHandSlot + k], 1, kHandRestY, 120, 170, 1);
    }
    for (int k = 0; k < kBattleItems; ++k) {
        std::snprintf(path, sizeof path, "DATA\\IC%02d", b.items[kPlayerSide][k].number);
        if (!load(g, p, l4[kItemCardSlot + k], path)) return false;
        // Item cards stand 100 pixels apart from x 448 and start hidden until openItemView shows
        // them.
        placeSprite(l4[kItemCardSlot + k], 448 + 100 * k, kHandRestY, 120, 170, 0);
    }
    return true;
}

// Plates, banner, buttons, the dim overlay and the ability banner's background.
bool layOutOverlays(Game& g, Platform& p) {
    BattleState& b = g.battle;
    auto& l4 = g.sprites.layer4;
    if (!load(g, p, l4[kPlateSlot], "DATA\\bpp")) return false;
    // One plate image serves both sides' plates, 2 * kFieldSlots of them. plateSprite finds a
    // plate at kPlateSlot + kFieldSlots * side + slot; the positions are set later.
    for (int i = 0; i < 2 * kFieldSlots; ++i) {
        l4[kPlateSlot + i].image = l4[kPlateSlot].image;
        placeSprite(l4[kPlateSlot + i], 0, 0, 58, 17, 0);
    }
    if (!load(g, p, l4[kBannerSlot], "DATA\\sys02")) return false;
    placeSprite(l4[kBannerSlot], 213, 162, 341, 157, 0);
    if (!load(g, p, l4[kItemButtonSlot], "DATA\\sys05")) return false;
    placeSprite(l4[kItemButtonSlot], 690, 445, 67, 27, 0);
    if (!load(g, p, l4[kOverlaySlot], "DATA\\bg00")) return false;
    placeSprite(l4[kOverlaySlot], 0, 0, 768, 480, 0);
    // The overlay's image handle is also kept in dimImage.
    b.dimImage = l4[kOverlaySlot].image;
    // The ability banner's background is loaded as a bare image rather than a sprite. For that
    // reason this step sets the quit and picture-failure flags itself when the load returns -1.
    b.abilityBackImage = loadImageFile(p, "DATA\\bgf");
    if (b.abilityBackImage == -1) {
        g.shell.quitRequested = 1;
        g.shell.pictureFailed = 1;
        return false;
    }
    if (!load(g, p, l4[kYesButtonSlot], "DATA\\sys01b")) return false;
    // Yes and No share one image of 60-pixel rows; No shows the second row through srcY 60.
    l4[kNoButtonSlot].image = l4[kYesButtonSlot].image;
    placeSprite(l4[kYesButtonSlot], 134, 210, 200, 60, 0);
    placeSprite(l4[kNoButtonSlot], 434, 210, 200, 60, 0);
    l4[kNoButtonSlot].srcY = 60;
    // The ability picture slot is only placed here; nothing is loaded into it.
    placeSprite(l4[kAbilityPictureSlot], 324, 150, 120, 170, 0);
    return true;
}

// Summon pictures, the player's field pictures by hand card, the field cards, shadows and effects.
bool layOutField(Game& g, Platform& p) {
    BattleState& b = g.battle;
    for (int k = 0; k < kFieldSlots; ++k) {
        // Each slot's summon picture gets its row and a zero zoom width now. Its x is set per side
        // later, as comInitialSummons does for the COM.
        Sprite& picture = summonPictureSprite(g, k);
        placeSprite(picture, 0, kSummonPictureY[k], 120, 170, 0);
        picture.zoomWidth = 0;
    }
    char path[24];
    for (int k = 0; k < kHandCards; ++k) {
        std::snprintf(path, sizeof path, "DATA\\C%02d", b.hand[kPlayerSide][k].number);
        // The player's field pictures are bare images indexed by hand position and looked up
        // through localisedPicture. Any failure sets the quit flags and stops the layout.
        b.handFieldImages[k] = loadImageFile(p, localisedPicture(g, path));
        if (b.handFieldImages[k] == -1) {
            g.shell.quitRequested = 1;
            g.shell.pictureFailed = 1;
            return false;
        }
    }
    // Every COM field card first shares one image loaded into slot 0. placeComInitialCard and
    // placeFieldCard later load each summoned card's own picture.
    if (!load(g, p, fieldCardSprite(g, kComSide, 0), "DATA\\C02e")) return false;
    for (int k = 0; k < kFieldSlots; ++k) {
        Sprite& player = fieldCardSprite(g, kPlayerSide, k);
        Sprite& com = fieldCardSprite(g, kComSide, k);
        com.image = fieldCardSprite(g, kComSide, 0).image;
        placeSprite(player, restX(kPlayerSide, k), restY(k), 120, 170, 0);
        placeSprite(com, restX(kComSide, k), restY(k), 120, 170, 0);
        // Field cards start with state 0 at their rest points, with zero zoom height.
        player.zoomHeight = com.zoomHeight = 0;
    }
    auto& l2 = g.sprites.layer2;
    if (!load(g, p, l2[0], "DATA\\sd")) return false;
    // All layer-2 entries are shadows sharing the image loaded into the first; shadowSprite
    // indexes them as kFieldSlots * side + slot.
    for (Sprite& shadow : l2) {
        shadow.image = l2[0].image;
        placeSprite(shadow, 0, 0, 90, 19, 0);
    }
    auto& l6 = g.sprites.layer6;
    if (!load(g, p, l6[kHitEffectSlot], "DATA\\ef01")) return false;
    placeSprite(l6[kHitEffectSlot], 254, 115, 256, 256, 0);
    if (!load(g, p, l6[kPowerEffectSlot], "DATA\\ef02")) return false;
    placeSprite(l6[kPowerEffectSlot], 0, 0, 256, 256, 0);
    placeSprite(l6[kFadingCardSlot], 0, 0, 120, 170, 0);
    if (!load(g, p, l6[kFlashEffectSlot], "DATA\\ef03")) return false;
    placeSprite(l6[kFlashEffectSlot], 0, 0, 175, 175, 0);
    // flashImage keeps the layout's own flash image. restoreFlashSlot uses it to tell a borrowed
    // image, such as the dice or the summon circle, from this one and deletes only the borrowed
    // one.
    b.flashImage = l6[kFlashEffectSlot].image;
    for (Sprite& choice : g.sprites.layer5)
        placeSprite(choice, 0, 0, 120, 170, 0);
    // Every layer-6 sprite starts with zero zoom.
    for (Sprite& s : l6)
        s.zoomWidth = s.zoomHeight = 0;
    return true;
}

// Places one COM hand card in a slot as the preparation turn's summons do.
bool placeComInitialCard(Game& g, Platform& p, int handIndex, int slot) {
    BattleState& b = g.battle;
    // The hand record is copied into the field slot, so the field holds a record of its own.
    const CharacterCard& card = b.hand[kComSide][handIndex];
    b.field[kComSide][slot] = card;
    char path[24];
    // COM field pictures use the e suffix, e.g. card 21 loads DATA\C21e, while its summon picture
    // is the hand picture DATA\CC21.
    std::snprintf(path, sizeof path, "DATA\\C%02de", card.number);
    if (!loadSprite(g, p, fieldCardSprite(g, kComSide, slot), path)) return false;
    std::snprintf(path, sizeof path, "DATA\\CC%02d", card.number);
    Sprite& picture = summonPictureSprite(g, slot);
    if (!loadSprite(g, p, picture, path)) return false;
    // Showing the picture and setting summonAnim marks this slot for the COM's summon animation.
    picture.state = 1;
    b.summonAnim[kComSide][slot] = 1;
    return true;
}

} // namespace

// Deck entries 0 to kHandCards - 1 are the characters; the items are read starting at index
// kDeckCharacters.
void setPlayerBattleCards(BattleState& b, const DeckCards& deck) {
    for (int k = 0; k < kHandCards; ++k)
        b.hand[kPlayerSide][k] = makeCharacterCard(deck[k]);
    for (int k = 0; k < kBattleItems; ++k)
        b.items[kPlayerSide][k] = makeItemCard(deck[kDeckCharacters + k]);
}

// Every battle starts afresh; only the player's cards, chosen before the battle, carry over, as
// fresh records in deck order.
void resetBattle(Game& g) {
    // Only the card numbers survive. The records are rebuilt through makeCharacterCard and
    // makeItemCard, so states, used flags and BP changes are dropped, and every other field takes
    // its default from a fresh BattleState.
    BattleState& b = g.battle;
    BattleState fresh;
    for (int k = 0; k < kHandCards; ++k)
        fresh.hand[kPlayerSide][k] = makeCharacterCard(b.hand[kPlayerSide][k].number);
    for (int k = 0; k < kBattleItems; ++k)
        fresh.items[kPlayerSide][k] = makeItemCard(b.items[kPlayerSide][k].number);
    b = fresh;
    // popupInputLock lives outside the battle state, so it is cleared separately.
    g.popupInputLock = 0;
}

void enterBattle(Game& g, Platform& p) {
    // The reset comes first, so the layout reads the player's numbers from fresh records.
    // clearAllSlots then returns every field card sprite to its rest point and zeroes the field
    // records.
    resetBattle(g);
    clearAllSlots(g);
    // Battle sounds load only while their flag is 0; music loads on every entry.
    if (g.audio.battleSoundsLoaded == 0) loadBattleSounds(g, p);
    loadBattleMusic(g, p);
    char path[24];
    // The backdrop follows the stage index, e.g. stage 3 loads DATA\stg3.
    std::snprintf(path, sizeof path, "DATA\\stg%d", g.shell.stageIndex);
    if (!loadBackdrop(g, p, path)) return;
    // The layout steps run in this order and stop at the first that fails. The outlined font is
    // switched on only when all of them succeed.
    if (!layOutCounters(g, p) || !layOutHandAndItems(g, p) || !layOutOverlays(g, p) || !layOutField(g, p))
        return;
    p.SetFontType(1);
    g.shell.outlinedFont = 1;
}

void buildComDeck(BattleState& b) {
    // The COM's cards come from the fixed tables, so every battle gives it the same seven
    // characters and three items.
    for (int k = 0; k < kHandCards; ++k)
        b.hand[kComSide][k] = makeCharacterCard(kComDeck[k]);
    for (int k = 0; k < kBattleItems; ++k)
        b.items[kComSide][k] = makeItemCard(kComItems[k]);
}

void comInitialSummons(Game& g, Platform& p) {
    BattleState& b = g.battle;
    // The COM starts the preparation turn with 5 AP, and its deck is rebuilt on each call.
    b.ap[kComSide] = 5;
    buildComDeck(b);
    // n caps how many hand cards are tried, always starting from the front of the hand.
    const int n = p.GetRandom(3) + 1;
    int count = 0;
    // The loop stops at the first card it cannot afford or holds back. The summoned cards are
    // therefore always the first count cards of the hand. With the fixed deck, card 9 sits fourth,
    // so at most three are summoned.
    for (int k = 0; k < n && k < kHandCards; ++k) {
        CharacterCard& card = b.hand[kComSide][k];
        // The COM keeps card 9 and card 25 for the turns, where their abilities work.
        if (card.cost > b.ap[kComSide] || card.number == 9 || card.number == 25) break;
        b.ap[kComSide] -= card.cost;
        card.cardState = kCardReady;
        ++count;
    }
    b.comHandLeft = kHandCards;
    b.fieldCount[kComSide] = count;
    // All four summon pictures move to the COM's columns before placement.
    for (int k = 0; k < kFieldSlots; ++k) {
        Sprite& picture = summonPictureSprite(g, k);
        picture.zoomWidth = 0;
        picture.x = kSummonPictureX[kComSide][k];
    }
    int slot = 0;
    // The ready cards form a prefix no longer than three, so the hand index and the slot index
    // match here and slots fill from 0. A failed load stops the placement.
    for (int k = 0; k < kFieldSlots; ++k)
        if (b.hand[kComSide][k].cardState == kCardReady && !placeComInitialCard(g, p, k, slot++)) return;
}

void decideFirstSide(BattleState& b, Platform& p) {
    // Example: with the player on 5 AP and the COM on 2, the player goes first. Equal AP falls
    // back to the field counts, and equal counts to a random side.
    if (b.ap[kPlayerSide] != b.ap[kComSide])
        b.activeSide = b.ap[kPlayerSide] > b.ap[kComSide] ? kPlayerSide : kComSide;
    else if (b.fieldCount[kPlayerSide] != b.fieldCount[kComSide])
        b.activeSide = b.fieldCount[kPlayerSide] > b.fieldCount[kComSide] ? kPlayerSide : kComSide;
    else
        b.activeSide = p.GetRandom(1);
}

void clearSlot(Game& g, int side, int slot) {
    // The card sprite returns to the slot's rest point, unrotated and with state 0.
    Sprite& card = fieldCardSprite(g, side, slot);
    card.state = 0;
    card.angle = 0;
    card.x = restX(side, slot);
    card.y = restY(slot);
    CharacterCard& c = g.battle.field[side][slot];
    // Every stat of the slot's record is zeroed, including its card state.
    c.number = c.series = c.level = c.cost = c.bp = c.bpLv1 = c.bpLv2 = c.abilityLv1 = c.cardState = 0;
}

void clearAllSlots(Game& g) {
    for (int side = 0; side < kSides; ++side)
        for (int slot = 0; slot < kFieldSlots; ++slot)
            clearSlot(g, side, slot);
}

int summonPictureX(int side, int slot) {
    return kSummonPictureX[side][slot];
}

bool placeFieldCard(Game& g, Platform& p, int side, int slot, int number, int level) {
    // Out-of-range sides, slots, card numbers or levels are refused before anything changes; level
    // 0 is LV1 and level 1 is LV2.
    if (side < 0 || side >= kSides || slot < 0 || slot >= kFieldSlots || !isCharacterNumber(number) ||
        level < 0 || level > 1)
        return false;
    BattleState& b = g.battle;
    CharacterCard card = makeCharacterCard(number);
    // A level-1 card copies its LV2 BP into bp and its LV2 ability into abilityLv1.
    if (level == 1) {
        card.level = 1;
        card.bp = card.bpLv2;
        card.abilityLv1 = card.abilityLv2;
    }
    card.cardState = kCardReady;
    // The count grows only when the slot was empty, so placing over a card leaves fieldCount
    // unchanged.
    if (b.field[side][slot].cardState == kCardNone) b.fieldCount[side] += 1;
    b.field[side][slot] = card;
    // The hand's copy of the card counts as summoned.
    for (int k = 0; k < kHandCards; ++k) {
        CharacterCard& held = b.hand[side][k];
        // Only the first unplayed hand copy of this number is marked. For the player its hand
        // sprite is hidden; for the COM, comHandLeft drops but never below 0.
        if (held.number != number || held.cardState != kCardNone) continue;
        held.cardState = kCardReady;
        if (side == kPlayerSide) g.sprites.layer4[kHandSlot + k].state = 0;
        if (side == kComSide && b.comHandLeft > 0) b.comHandLeft -= 1;
        break;
    }
    char path[24];
    // The player's field picture has no suffix and the COM's has the e suffix, e.g. card 4 loads
    // DATA\C04 or DATA\C04e.
    std::snprintf(path, sizeof path, side == kPlayerSide ? "DATA\\C%02d" : "DATA\\C%02de", number);
    Sprite& sprite = fieldCardSprite(g, side, slot);
    if (!loadSprite(g, p, sprite, path)) return false;
    placeSprite(sprite, restX(side, slot), restY(slot), 120, 170, 1);
    sprite.zoomWidth = sprite.zoomHeight = 0;
    sprite.angle = 0;
    // The slot's shadow and plate are shown; an LV2 card's plate uses the frame at kPlateLv2SrcX.
    shadowSprite(g, side, slot).state = 200;
    Sprite& plate = plateSprite(g, side, slot);
    plate.srcX = level == 1 ? kPlateLv2SrcX : 0;
    plate.srcY = 0;
    plate.state = 1;
    layoutBattleFrame(g);
    return true;
}

} // namespace lcq
