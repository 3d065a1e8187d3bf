// Summons with their flip-and-unfold landing, level-ups, and the hand that closes its gaps.
#include "battle/battle_internal.h"

#include "engine/assets.h"
#include "platform/platform.h"

#include <cstdio>

namespace lcq {

namespace {

// A slot is free when nothing stands in it and its plate is hidden (a card flying off still shows
// neither, but keeps its record until it is gone).
int firstFreeSlot(Game& g, int side) {
    // Scans slots from 0 upward and returns the first that passes both tests; when none does it
    // returns 0, so the index stays in range for the sprite lookups.
    for (int s = 0; s < kFieldSlots; ++s)
        if (g.battle.field[side][s].cardState == kCardNone && plateSprite(g, side, s).state == 0) return s;
    return 0;
}

// The first slot of the side whose summon is still animating, or -1.
int animatingSlot(const BattleState& b, int side) {
    // Only the lowest animating slot is reported, so runSummonAnimation plays one summon per side
    // at a time, and a later one waits until the earlier reaches state 0.
    for (int s = 0; s < kFieldSlots; ++s)
        if (b.summonAnim[side][s] != 0) return s;
    return -1;
}

// The step test relies on step numbering: initial summons run before kStepTurnStart and never
// trigger. Level 0 is LV1. A book landing and an emergency summon never fire the ability.
bool onSummonAbilityFires(Game& g, int side, int slot) {
    const BattleState& b = g.battle;
    const CharacterCard& c = b.field[side][slot];
    const int step = g.shell.sceneStep;
    return c.level == 0 && c.abilityLv1 == kTriggerSummoned && step >= kStepTurnStart &&
           step != kStepItem5Landing && b.emergencySummon == 0 &&
           abilityConditionHolds(b, side, slot, c.number);
}

// Phase 1: the big picture stands, then narrows to nothing and the field card takes its place.
void flipPicture(Game& g, Platform& p, int side, int slot) {
    BattleState& b = g.battle;
    const int step = g.shell.sceneStep;
    // For 12 calls the picture only stands; setting the frame to 99 skips that wait, so the next
    // call narrows at once.
    if (b.summonFrame < 12) {
        ++b.summonFrame;
        // The preparation turn's cards flip at once.
        if (step == kStepInitialSummons || step == kStepComInitialAnimations) b.summonFrame = 99;
        return;
    }
    Sprite& picture = summonPictureSprite(g, slot);
    // The width is 0 only on the first narrowing frame, so the flip sound plays once per summon.
    if (picture.zoomWidth == 0) playBattleSound(g, p, kSoundFlip);
    picture.zoomWidth -= 30;
    // At 30 per frame the width goes 0, -30, -60, -90, -120, so the fourth narrowing frame hands
    // over to the field card.
    if (picture.zoomWidth > -120) return;
    if (picture.state != 0) {
        picture.state = 0;
        p.DeleteHandle(picture.image);
    }
    picture.zoomWidth = 0;
    Sprite& card = fieldCardSprite(g, side, slot);
    // The card starts folded at -120; unfoldCard adds 20 per frame, so it takes six frames to
    // reach full width.
    card.zoomWidth = -120;
    card.y = restY(slot);
    card.state = 1;
    b.summonFrame = 0;
    shadowSprite(g, side, slot).state = 200;
    b.summonAnim[side][slot] = 2;
    if (side == kComSide) {
        // The COM's hand count drops when its card lands, not when the summon is ordered.
        b.comHandLeft -= 1;
        if (b.emergencySummon == 1) b.comSlot = slot; // the new card blocks
    }
}

// Phase 2: the field card unfolds, then its plate, and the on-summon ability if it has one.
void unfoldCard(Game& g, Platform& p, int side, int slot) {
    BattleState& b = g.battle;
    Sprite& card = fieldCardSprite(g, side, slot);
    card.zoomWidth += 20;
    if (card.zoomWidth < 0) return;
    card.zoomWidth = 0;
    Sprite& plate = plateSprite(g, side, slot);
    // The plate is reset to the ready LV1 face before a book landing may switch it to the tired
    // row.
    plate.srcX = 0;
    plate.srcY = 0;
    if (g.shell.sceneStep == kStepItem5Landing) {
        // Summoned by the black-magic book: the card lands tired, less long beside card 5 at LV2.
        CharacterCard& c = b.field[side][slot];
        c.cardState = kCardTired;
        // startOfTurnForCards readies a tired card whose tiredTurns is 0 and otherwise counts it
        // down, so 0 recovers at the owner's next turn start and 1 a turn later.
        c.tiredTurns = fieldHoldsAtLv2(b, side, 5) ? 0 : 1;
        plate.srcY = kPlateTiredSrcY;
    }
    // State 3 holds the slot until runSummonAnimation finds no popup open and calls applyOnSummon;
    // state 0 frees the slot so the next animating one can start.
    if (onSummonAbilityFires(g, side, slot)) {
        b.summonAnim[side][slot] = 3;
        fireAbility(g, p, side, b.field[side][slot].number);
    } else {
        b.summonAnim[side][slot] = 0;
    }
}

} // namespace

// Checks the cost, copies the hand card into the first free slot and sets its animation to state
// 1, which runSummonAnimation then plays frame by frame. An emergency summon costs triple, so a
// cost-2 card takes 6 AP. A player's book summon is free and keeps the picture hidden. If a COM
// image fails to load, the call returns before any AP is spent or any count changes.
void summonCard(Game& g, Platform& p, int side, int handIndex) {
    BattleState& b = g.battle;
    const int step = g.shell.sceneStep;
    const bool bookSummon = side == kPlayerSide && step == kStepItem5Choose;
    CharacterCard& card = b.hand[side][handIndex];
    const int cost = b.emergencySummon == 1 ? 3 * card.cost : card.cost;
    // The player gets a timed prompt; the COM's flag is read by updateComMain and cleared when its
    // main step ends.
    if (!bookSummon && b.ap[side] < cost) {
        if (side == kPlayerSide) {
            b.prompt = kPromptNoAp;
            b.promptTimer = kTransientPromptFrames;
        } else {
            b.comSummonRefused = 1;
        }
        return;
    }
    // Only the player's hand has sprites; the pointer stays null for the COM and is used only on
    // the player's path.
    Sprite* hand = side == kPlayerSide ? &g.sprites.layer4[kHandSlot + handIndex] : nullptr;
    if (hand) {
        hand->state = 0;
        hand->y = kHandRestY;
    }
    const int slot = firstFreeSlot(g, side);
    Sprite& picture = summonPictureSprite(g, slot);
    if (!bookSummon) {
        if (side == kPlayerSide) {
            // The player's picture shares the hand sprite's image handle; the COM's is loaded by
            // card number, so card 7 gives DATA\CC07.
            picture.image = hand->image;
        } else {
            char path[24];
            std::snprintf(path, sizeof path, "DATA\\CC%02d", card.number);
            if (!loadSprite(g, p, picture, path)) return;
        }
        picture.state = 1;
    }
    picture.zoomWidth = 0;
    picture.x = summonPictureX(side, slot);
    card.cardState = kCardReady;
    b.field[side][slot] = card;
    Sprite& fieldCard = fieldCardSprite(g, side, slot);
    if (side == kPlayerSide) {
        fieldCard.image = b.handFieldImages[handIndex];
    } else {
        char path[24];
        std::snprintf(path, sizeof path, "DATA\\C%02de", card.number);
        if (!loadSprite(g, p, fieldCard, path)) return;
        // The COM's field card stays hidden until flipPicture shows it.
        fieldCard.state = 0;
    }
    b.summonAnim[side][slot] = 1;
    if (!bookSummon) b.ap[side] -= cost;
    b.fieldCount[side] += 1;
    if (side == kPlayerSide) b.prompt = b.promptTimer = 0;
}

// Called every frame by the scene step until summonAnimationsIdle reports true.
void runSummonAnimation(Game& g, Platform& p, int side) {
    BattleState& b = g.battle;
    const int slot = animatingSlot(b, side);
    if (slot < 0) return;
    switch (b.summonAnim[side][slot]) {
    case 1:
        flipPicture(g, p, side, slot);
        break;
    case 2:
        unfoldCard(g, p, side, slot);
        break;
    case 3:
        // The on-summon effect waits until no popup is open, such as the banner that fireAbility
        // may raise.
        if (g.shell.modalState == kPopupNone) applyOnSummon(g, p, side, slot);
        break;
    default:
        break;
    }
}

bool summonAnimationsIdle(const BattleState& b, int side) {
    return animatingSlot(b, side) < 0;
}

void showOccupiedPlates(Game& g, int side) {
    for (int s = 0; s < kFieldSlots; ++s)
        plateSprite(g, side, s).state = g.battle.field[side][s].cardState != kCardNone ? 1 : 0;
}

void hidePlates(Game& g, int side) {
    for (int s = 0; s < kFieldSlots; ++s)
        plateSprite(g, side, s).state = 0;
}

void hideAllPlates(Game& g) {
    hidePlates(g, kPlayerSide);
    hidePlates(g, kComSide);
}

// Raises a field card to LV2: level goes from 0 to 1, and the LV2 ability replaces abilityLv1 so
// later trigger checks see it. It opens kPopupAfterLevelUp, which routes the next frames to
// afterLevelUp.
void levelUp(Game& g, Platform& p, int side, int slot) {
    BattleState& b = g.battle;
    CharacterCard& c = b.field[side][slot];
    if (side == kComSide && c.cost < 7) playComVoice(g, p, 2);
    const Sprite& card = fieldCardSprite(g, side, slot);
    showPowerEffect(g, p, card.x - 68, card.y - 48);
    Sprite& plate = plateSprite(g, side, slot);
    plate.srcX = kPlateLv2SrcX;
    c.bp = c.bpLv2;
    c.level += 1;
    c.abilityLv1 = c.abilityLv2;
    if (side == kPlayerSide && g.shell.sceneStep == kStepItem6) {
        // The level-upper raises the card for free and tires it.
        c.cardState = kCardTired;
        plate.srcY = kPlateTiredSrcY;
    } else {
        // Cost is 2 AP less halfLevelUpCost, with one more back on a one-series field; with
        // halfLevelUpCost 1 and such a field, 5 AP stays 5.
        b.ap[side] = b.ap[side] - 2 + b.halfLevelUpCost[side];
        if (fieldOfOneSeries(b, side)) b.ap[side] += 1;
    }
    g.shell.modalState = kPopupAfterLevelUp;
}

void afterLevelUp(Game& g, Platform& p) {
    if (effectShown(g, kPowerEffectSlot)) return;
    BattleState& b = g.battle;
    const int side = b.activeSide;
    // The COM's slot is taken from stepIndex, where updateComMain read its index; an out-of-range
    // slot falls back to slot 0.
    const int slot = side == kPlayerSide ? b.playerSlot : b.stepIndex;
    const CharacterCard& c = b.field[side][slot < 0 || slot >= kFieldSlots ? 0 : slot];
    const bool fires = b.abilityState == 0 && c.abilityLv2 == kTriggerLevelUp &&
                       (c.number != 18 || fieldHoldsAtLv2(b, side, 17));
    if (fires) {
        b.abilityState = kTriggerLevelUp;
        fireAbility(g, p, side, c.number);
        return;
    }
    g.shell.modalState = kPopupNone;
    if (side == kComSide)
        g.shell.sceneStep = kStepComMain;
    else if (b.prompt != kPromptItemName) // the level-upper goes on to its next card
        g.shell.sceneStep = kStepMain;
}

// Runs left to right in one pass: a hidden card jumps to its left neighbour's x, and a shown card
// more than 100 px right of it moves 20 px left per frame. With card 2 hidden at card 1's x, card
// 3 at 200 px past card 1 slides back until it is 100 px past.
void repackHand(Game& g) {
    auto& l4 = g.sprites.layer4;
    for (int k = 1; k < kHandCards; ++k) {
        Sprite& card = l4[kHandSlot + k];
        const Sprite& before = l4[kHandSlot + k - 1];
        if (card.state == 0)
            card.x = before.x;
        else if (card.x > before.x + 100)
            card.x -= 20;
    }
}

void parkHiddenFirstHandCard(Game& g) {
    Sprite& first = g.sprites.layer4[kHandSlot];
    // Off screen at -99, so repackHand pulls the next card toward x 1.
    if (first.state == 0) first.x = -99;
}

} // namespace lcq
