// Special abilities: each card's own condition, its effect when its trigger happens, the pop-ups that
// play the effects out, and the COM's voice lines.
#include "battle/battle_internal.h"

#include "engine/assets.h"
#include "engine/card_panel.h"
#include "engine/sprite.h"
#include "platform/platform.h"

#include <cstdio>

namespace lcq {

namespace {

constexpr int kChoiceX[3] = {154, 324, 494};
constexpr int kChoiceY = 150;
// Card 8's shuffle of the COM's three face-down items: the x of items 0, 1 and 2 for each order.
constexpr int kShuffledX[6][3] = {{154, 324, 494}, {154, 494, 324}, {324, 154, 494},
                                  {494, 154, 324}, {324, 494, 154}, {494, 324, 154}};
// Draws that must find a card another way stop after this many; the first eligible one is taken.
constexpr int kMaxRedraws = 1000;

// Returns true as soon as one item of the side is still unused; a side with no items gives false.
// Card 8's condition uses it on the opponent's items.
bool hasUnusedItem(const BattleState& b, int side) {
    for (const ItemCard& item : b.items[side])
        if (!item.used) return true;
    return false;
}

// Card 11's condition: true when at least one of the side's items is used, so comRestoresItem
// always finds one to bring back.
bool hasUsedItem(const BattleState& b, int side) {
    for (const ItemCard& item : b.items[side])
        if (item.used) return true;
    return false;
}

// Card 14's condition: true only for an item numbered 1 that is still unused. Used copies and
// other numbers don't count.
bool hasUnusedJam(const BattleState& b, int side) {
    for (const ItemCard& item : b.items[side])
        if (item.number == 1 && !item.used) return true;
    return false;
}

// Card 17's condition. The slot `except` is left out so the card can't count itself. Any other
// slot in kCardTired makes it true.
bool anotherTiredCard(const BattleState& b, int side, int except) {
    for (int s = 0; s < kFieldSlots; ++s)
        if (s != except && b.field[side][s].cardState == kCardTired) return true;
    return false;
}

// Card 3 stands alone in its series when the four series multiply to 8 or at least 12.
bool aloneInSeries(const BattleState& b, int side) {
    // A side with an empty slot never qualifies, so the product below always covers a full field.
    if (b.fieldCount[side] != kFieldSlots) return false;
    int product = 1;
    for (const CharacterCard& c : b.field[side])
        product *= c.series;
    // Example: series 1, 1, 2, 4 multiply to 8 and qualify. Series 1, 1, 2, 5 make 10 and don't.
    // Series 1, 2, 2, 3 make 12 and do.
    return product == 8 || product >= 12;
}

// Puts the power effect (and its sound, through showPowerEffect) on a field card, offset (-68,
// -48) from the card sprite's position.
void powerEffectAt(Game& g, Platform& p, int side, int slot) {
    const Sprite& card = fieldCardSprite(g, side, slot);
    showPowerEffect(g, p, card.x - 68, card.y - 48);
}

// Hands control to updateAbilityPopup. The battle waits in `popup` until that handler finds its
// effects finished and clears modalState.
void waitForEffects(Game& g, int popup) {
    g.shell.modalState = popup;
}

// Places one 120x170 choice card in layer5 slot k. srcX selects the face: 0 for an unused item,
// 120 for a used one. The click handlers test this same value. If the load fails, the slot is left
// untouched.
void showChoiceCard(Game& g, Platform& p, int k, const char* path, int x, int srcX) {
    Sprite& card = g.sprites.layer5[k];
    if (!loadSprite(g, p, card, path)) return;
    placeSprite(card, x, kChoiceY, 120, 170, 1);
    card.srcX = srcX;
    card.srcY = 0;
}

// Points the overlay at the battle's dim image. Each closing handler sets the overlay's state back
// to 0.
void dimScreen(Game& g) {
    Sprite& overlay = g.sprites.layer4[kOverlaySlot];
    overlay.image = g.battle.dimImage;
    overlay.srcY = 0;
    overlay.state = 100;
}

// Frees the pictures of the first `count` layer5 slots and marks them empty with image -1. This
// lets later pop-ups reuse the slots without freeing a handle twice.
void releaseChoiceCards(Game& g, Platform& p, int count) {
    for (int k = 0; k < count; ++k) {
        Sprite& card = g.sprites.layer5[k];
        if (card.state == 0) continue; // a hidden card holds no picture of this battle's
        p.DeleteHandle(card.image);
        card.state = 0;
        card.image = -1;
    }
}

// Card 2: the player sees the COM's whole hand, summoned cards included.
void showOpponentHand(Game& g, Platform& p) {
    // The hand is laid out as four cards along y 70 and three along y 250. Both tables are indexed
    // by hand position.
    static constexpr int kX[kHandCards] = {114, 254, 394, 534, 184, 324, 464};
    static constexpr int kY[kHandCards] = {70, 70, 70, 70, 250, 250, 250};
    playEffect(p, "SE\\31");
    char path[24];
    for (int k = 0; k < kHandCards; ++k) {
        std::snprintf(path, sizeof path, "DATA\\CC%02d", g.battle.hand[kComSide][k].number);
        Sprite& card = g.sprites.layer5[k];
        // A failed load stops the loop before the dim and the pop-up are set. Cards already loaded
        // stay in layer5 and are freed only by a later release.
        if (!loadSprite(g, p, card, path)) return;
        placeSprite(card, kX[k], kY[k], 120, 170, 1);
        card.srcX = card.srcY = 0;
    }
    dimScreen(g);
    g.shell.modalState = kPopupOpponentHand;
}

// Card 8: the opponent's items to destroy one of; the player picks among face-down cards.
void showItemsToDestroy(Game& g, Platform& p, int side) {
    BattleState& b = g.battle;
    const int victim = opponentOf(side);
    char path[24];
    // The player picks blind. Unused items show a face-down picture, and their positions come from
    // a random row of kShuffledX. Used items show their own picture on the 120 face, which
    // onDestroyItemClick ignores.
    if (side == kPlayerSide) {
        const int order = p.GetRandom(5);
        for (int k = 0; k < kBattleItems; ++k) {
            const ItemCard& item = b.items[victim][k];
            if (item.used)
                std::snprintf(path, sizeof path, "DATA\\IC%02d", item.number);
            else
                std::snprintf(path, sizeof path, "DATA\\CC00b");
            showChoiceCard(g, p, k, path, kShuffledX[order][k], item.used * 120);
        }
    } else {
        for (int k = 0; k < kBattleItems; ++k) {
            const ItemCard& item = b.items[victim][k];
            std::snprintf(path, sizeof path, "DATA\\IC%02d", item.number);
            showChoiceCard(g, p, k, path, kChoiceX[k], item.used * 120);
        }
    }
    playEffect(p, "SE\\02");
    dimScreen(g);
    // The turn ends once the chosen item is destroyed.
    b.turnEndPending = 1;
    // The player's pop-up waits for a click (onDestroyItemClick). The COM's pop-up is driven by
    // comDestroysItem in updateAbilityPopup.
    g.shell.modalState = side == kPlayerSide ? kPopupPlayerDestroysItem : kPopupComDestroysItem;
}

// Card 11: the side's own items, to bring a used one back.
void showItemsToRestore(Game& g, Platform& p, int side) {
    // Used items are drawn on the 120 face. onRestoreItemClick accepts only those, so only used
    // items can be brought back.
    BattleState& b = g.battle;
    char path[24];
    for (int k = 0; k < kBattleItems; ++k) {
        const ItemCard& item = b.items[side][k];
        // The COM keeps its unused items face down.
        if (side == kComSide && !item.used)
            std::snprintf(path, sizeof path, "DATA\\CC00");
        else
            std::snprintf(path, sizeof path, "DATA\\IC%02d", item.number);
        showChoiceCard(g, p, k, path, kChoiceX[k], item.used * 120);
    }
    playEffect(p, "SE\\02");
    dimScreen(g);
    g.shell.modalState = side == kPlayerSide ? kPopupPlayerRestoresItem : kPopupComRestoresItem;
}

// Card 5: every ready opponent character of the series just destroyed tires.
void darkMagic(Game& g, Platform& p, int side) {
    BattleState& b = g.battle;
    Sprite& effect = g.sprites.layer5[0];
    // If the effect picture fails to load, no card tires and no pop-up starts.
    if (!loadSprite(g, p, effect, "DATA\\ef05")) return;
    // The effect is placed at x 490 when the player fires it and at x 28 for the COM.
    placeSprite(effect, side == kPlayerSide ? 490 : 28, 115, 250, 250, 50);
    effect.srcX = effect.srcY = 0;
    const int victim = opponentOf(side);
    // Only cards that are ready and match b.lastDestroyedSeries tire. Tired or empty slots stay as
    // they are.
    for (int s = 0; s < kFieldSlots; ++s) {
        const CharacterCard& c = b.field[victim][s];
        if (isReady(c) && c.series == b.lastDestroyedSeries) tireCard(g, victim, s);
    }
    playEffect(p, "SE\\39");
    // fadeDarkMagic then raises the effect's state each update until it is released.
    g.shell.modalState = kPopupDarkMagicFade;
}

// Card 13 takes AP from the opponent by its level.
void eatAndRun(Game& g, Platform& p, int side, int slot) {
    BattleState& b = g.battle;
    const int other = opponentOf(side);
    playEffect(p, "SE\\19");
    // n is the level plus one. Example: level 1 gives n = 2. If the opponent has 5 AP it drops to
    // 3 and this side gains 2. If the opponent has only 1 AP it drops to 0 and this side gains
    // just 1.
    const int n = b.field[side][slot].level + 1;
    if (b.ap[other] < n) {
        b.ap[other] = 0;
        b.ap[side] += 1;
    } else {
        b.ap[side] += n;
        b.ap[other] -= n;
    }
    showFlashEffect(g, kApCornerX[side], kApCornerY);
    waitForEffects(g, kPopupWaitEffects);
}

// Card 17 wakes a random other tired card of its side.
void mysteriousPower(Game& g, Platform& p, int side, int slot) {
    const BattleState& b = g.battle;
    int chosen = -1;
    // Random draws first. A draw counts only if it is another slot that is tired. After
    // kMaxRedraws misses, the scan below takes the first eligible slot.
    for (int draws = 0; draws < kMaxRedraws && chosen < 0; ++draws) {
        const int s = p.GetRandom(3);
        if (s != slot && b.field[side][s].cardState == kCardTired) chosen = s;
    }
    for (int s = 0; s < kFieldSlots && chosen < 0; ++s)
        if (s != slot && b.field[side][s].cardState == kCardTired) chosen = s;
    // Card 17's condition makes a tired card normally present. If none is found, no effect or
    // pop-up is started.
    if (chosen < 0) return;
    readyCard(g, side, chosen);
    powerEffectAt(g, p, side, chosen);
    waitForEffects(g, kPopupWaitEffects);
}

// Card 22 throws the opponent's weakest character off the field.
void ironClaw(Game& g, Platform& p, int side) {
    BattleState& b = g.battle;
    const int victimSide = opponentOf(side);
    playEffect(p, "SE\\11");
    // The victim slot is kept in the battle state because victimFlies uses it on later updates,
    // after this call returns.
    b.victimSlot = chooseDestroyVictim(b, side);
    Sprite& victim = fieldCardSprite(g, victimSide, b.victimSlot);
    showHitEffect(g, victim.x - 68, victim.y - 43);
    // Knocks the card sprite to one side and hides its plate and shadow, so only the card flies
    // off in victimFlies.
    victim.x += 60;
    victim.y += 85;
    plateSprite(g, victimSide, b.victimSlot).state = 0;
    shadowSprite(g, victimSide, b.victimSlot).state = 0;
    b.turnEndPending = 1;
    g.shell.modalState = kPopupVictimFlies;
}

// Adds one life and switches the icon for the regained life back to the lit row (srcY 0). The
// player's icons are indexed by the old life. The COM's icons are indexed by 5 - old, so a COM at
// 2 lights icon 3.
void regainLife(Game& g, int side) {
    BattleState& b = g.battle;
    const int old = b.life[side];
    b.life[side] = old + 1;
    lifeIconSprite(g, side == kPlayerSide ? old : 5 - old).srcY = 0;
    // The flash goes at a fixed offset from the side's first life icon: icon 0 for the player,
    // icon 3 for the COM.
    const Sprite& first = lifeIconSprite(g, side == kPlayerSide ? 0 : 3);
    showFlashEffect(g, first.x - 40, first.y - 73);
}

bool largeEffectShown(const Game& g) {
    return effectShown(g, kHitEffectSlot) || effectShown(g, kPowerEffectSlot);
}

// Pop-ups 53 and 58: the choice cards go once the effect over them has played.
void closeItemChoice(Game& g, Platform& p) {
    // Called on every update. It returns until the hit or power effect has played, so the closing
    // step happens exactly once.
    if (largeEffectShown(g)) return;
    p.WaitMillis(500);
    releaseChoiceCards(g, p, kBattleItems);
    g.sprites.layer4[kOverlaySlot].state = 0;
    const bool destroyed = g.shell.modalState == kPopupItemDestroyed;
    g.shell.modalState = kPopupNone;
    // Only a destruction returns to the attack flow. It picks the player's or the COM's attack
    // step by whether the scene was in kStepAttackResolve. A restore simply closes.
    if (destroyed) g.shell.sceneStep = g.shell.sceneStep == kStepAttackResolve ? kStepAttack : kStepComAttack;
}

void comRestoresItem(Game& g, Platform& p) {
    BattleState& b = g.battle;
    p.WaitMillis(800);
    // The COM brings back its second item first, then its third, then its first.
    const int k = b.items[kComSide][1].used ? 1 : b.items[kComSide][2].used ? 2 : 0;
    playEffect(p, "SE\\38");
    Sprite& card = g.sprites.layer5[k];
    showPowerEffect(g, p, card.x - 68, card.y - 48);
    // Turns the card back to its unused face (srcX 0) in step with the item's used flag.
    card.srcX = 0;
    b.items[kComSide][k].used = 0;
    g.shell.modalState = kPopupItemRestored;
}

void comDestroysItem(Game& g, Platform& p) {
    BattleState& b = g.battle;
    p.WaitMillis(800);
    int k = -1;
    // Random draws come first, and a draw counts only for an unused item. The scan after it takes
    // the first unused item if the draws all miss.
    for (int draws = 0; draws < kMaxRedraws && k < 0; ++draws) {
        const int drawn = p.GetRandom(2);
        if (!b.items[kPlayerSide][drawn].used) k = drawn;
    }
    for (int i = 0; i < kBattleItems && k < 0; ++i)
        if (!b.items[kPlayerSide][i].used) k = i;
    // With no unused item left, nothing is destroyed. The pop-up still moves on to
    // kPopupItemDestroyed so the choice closes.
    if (k >= 0) {
        playEffect(p, "SE\\12");
        Sprite& card = g.sprites.layer5[k];
        showHitEffect(g, card.x - 68, card.y - 48);
        card.srcX = 120;
        b.items[kPlayerSide][k].used = 1;
    }
    g.shell.modalState = kPopupItemDestroyed;
}

void fadeDarkMagic(Game& g, Platform& p) {
    Sprite& effect = g.sprites.layer5[0];
    // Fades the effect in steps of 5 per update. Starting from 0, it reaches 255 on the 51st call.
    // Only then does it wait, free the picture and close.
    effect.state += 5;
    if (effect.state < 255) return;
    p.WaitMillis(500);
    effect.state = 0;
    p.DeleteHandle(effect.image);
    effect.image = -1;
    g.shell.modalState = kPopupNone;
}

void victimFlies(Game& g, Platform& p) {
    // The card doesn't move until the hit effect from ironClaw has finished.
    if (effectShown(g, kHitEffectSlot)) return;
    BattleState& b = g.battle;
    const int side = opponentOf(b.activeSide);
    Sprite& victim = fieldCardSprite(g, side, b.victimSlot);
    const bool player = side == kPlayerSide;
    // Each update moves the card 10 px outward (left for the player's card, right for the COM's)
    // and 10 px up, and turns it 10 more.
    victim.x += player ? -10 : 10;
    victim.y -= 10;
    victim.angle += player ? -10 : 10;
    // Gone once past x -70 (player) or x 838 (COM), or above y -90.
    const bool gone = (player ? victim.x < -70 : victim.x > 838) || victim.y < -90;
    if (!gone) return;
    p.WaitMillis(300);
    Sprite& hit = g.sprites.layer6[kHitEffectSlot];
    // Moves the hit effect sprite back to (254, 115) before the card is destroyed.
    hit.x = 254;
    hit.y = 115;
    g.shell.modalState = kPopupNone;
    destroyCharacter(g, side, b.victimSlot);
    // If the destruction ends the battle, the attack step is not restored.
    if (endBattleIfSideOut(g, p)) return;
    g.shell.sceneStep = g.shell.sceneStep == kStepAttackResolve ? kStepAttack : kStepComAttack;
}

// Card 26: the attacker goes again without paying.
void startSecondAttack(Game& g, Platform& p) {
    // Waits for the power effect that applyAttackSuccess started for card 26.
    if (effectShown(g, kPowerEffectSlot)) return;
    BattleState& b = g.battle;
    g.shell.modalState = kPopupNone;
    // Clears the attack's progress so the second attack runs from its start.
    b.resolutionStep = 0;
    b.pendingDestroyedAbility = 0;
    // The COM's attacker goes straight to its approach. The player's attacker first gives the COM
    // a chance to block or summon a blocker.
    if (b.activeSide == kComSide) {
        b.field[kComSide][b.comSlot].cardState = kCardActing;
        g.shell.sceneStep = kStepComAttackApproach;
        return;
    }
    b.field[kPlayerSide][b.playerSlot].cardState = kCardActing;
    const bool summoned = comChoosesBlock(g, p);
    b.prompt = 0;
    hideAllPlates(g);
    b.stepIndex = 0;
    // A blocker summoned in answer lands first, as for any attack.
    g.shell.sceneStep = summoned ? kStepComEmergencySummon : kStepAttackApproach;
}

void backToMainAfterAbility(Game& g) {
    // Waits for both the power and the flash effect before leaving the pop-up.
    if (effectShown(g, kPowerEffectSlot) || effectShown(g, kFlashEffectSlot)) return;
    const BattleState& b = g.battle;
    g.shell.modalState = kPopupNone;
    if (b.activeSide == kComSide)
        g.shell.sceneStep = kStepComMain;
    else if (b.prompt != kPromptItemName) // the level-upper goes on to its next card
        g.shell.sceneStep = kStepMain;
}

} // namespace

// Shows the ability's banner. popupInputLock is set to 1 here and nowhere else in this code.
void fireAbility(Game& g, Platform& p, int side, int number) {
    showAbilityBanner(g, p, side, number);
    g.popupInputLock = 1;
}

// Whether a card's ability may fire now. Card numbers not listed have no condition and always
// return true.
bool abilityConditionHolds(const BattleState& b, int side, int slot, int number) {
    const int other = opponentOf(side);
    switch (number) {
    case 1:
    case 15:
        // Cards 1 and 15 need the side to have lost life (fewer than 3).
        return b.life[side] < 3;
    case 3:
        return aloneInSeries(b, side);
    case 6:
        return fieldHolds(b, side, 12);
    case 8:
        return hasUnusedItem(b, other);
    case 11:
        return hasUsedItem(b, side);
    case 14:
        return hasUnusedJam(b, side);
    case 17:
        return anotherTiredCard(b, side, slot);
    case 18:
        return fieldHoldsAtLv2(b, side, 17);
    case 19:
        return fieldHolds(b, side, 14);
    case 20:
        return fieldHolds(b, side, 15);
    case 21:
        // Card 21 needs strictly less AP than the opponent. With equal AP the averaging would
        // change nothing.
        return b.ap[side] < b.ap[other];
    case 22:
        return b.fieldCount[other] > 0;
    case 26:
        // Card 26 fires while secondAttackDone is 0. applyAttackSuccess sets it to 1.
        return b.secondAttackDone == 0;
    default:
        return true;
    }
}

void applyOnSummon(Game& g, Platform& p, int side, int slot) {
    BattleState& b = g.battle;
    CharacterCard& c = b.field[side][slot];
    switch (c.number) {
    case 2:
        // Only the player sees the hand. For the COM nothing happens and no pop-up starts.
        if (side == kPlayerSide) showOpponentHand(g, p); // the COM learns nothing from it
        break;
    case 3:
        // A free level-up, and 200 BP more until the card's next battle.
        c.level += 1;
        plateSprite(g, side, slot).srcX = kPlateLv2SrcX;
        c.abilityLv1 = c.abilityLv2;
        c.bp = c.bpLv2 + 200;
        powerEffectAt(g, p, side, slot);
        waitForEffects(g, kPopupWaitEffects);
        break;
    case 9:
        // Raises the side's AP recovery by one. The flash appears in the side's top corner.
        b.apRecoveryBonus[side] += 1;
        showFlashEffect(g, side == kPlayerSide ? -5 : 617, -19);
        break;
    case 15:
        // Each missing life gives 200 BP at LV2. Example: life 1 adds (3 - 1) * 200 = 400. Card
        // 15's condition makes this at least 200.
        c.bpLv2 += (3 - b.life[side]) * 200;
        powerEffectAt(g, p, side, slot);
        waitForEffects(g, kPopupWaitEffects);
        break;
    case 20: {
        // Card 20 raises the first card 15 on the field by 100 in all three BP values. With no
        // card 15 there is no effect and no pop-up.
        const int friendSlot = firstSlotHolding(b, side, 15);
        if (friendSlot >= 0) {
            CharacterCard& f = b.field[side][friendSlot];
            f.bp += 100;
            f.bpLv1 += 100;
            f.bpLv2 += 100;
            powerEffectAt(g, p, side, friendSlot);
            waitForEffects(g, kPopupWaitEffects);
        }
        break;
    }
    case 25:
        b.halfLevelUpCost[side] = 1;
        powerEffectAt(g, p, side, slot);
        waitForEffects(g, kPopupWaitEffects);
        break;
    default:
        break;
    }
    // After any summon ability, the voice and ability states are reset and every summon animation
    // counter is cleared.
    b.voiceState = 0;
    b.abilityState = 0;
    for (auto& anims : b.summonAnim)
        anims.fill(0);
}

void applyLifeHit(Game& g, Platform& p, int side, int slot) {
    BattleState& b = g.battle;
    b.abilityState = 0;
    const int number = b.field[side][slot].number;
    switch (number) {
    case 1:
        regainLife(g, side);
        // Card 1 regains a life and ends the turn after the pop-up returns to the attack step.
        b.turnEndPending = 1;
        waitForEffects(g, kPopupWaitThenTurn);
        return;
    case 8:
        showItemsToDestroy(g, p, side);
        return;
    case 22:
        ironClaw(g, p, side);
        return;
    case 24:
        // Card 24 makes itself ready again. The turn still ends, through kPopupWaitThenTurn.
        readyCard(g, side, slot);
        powerEffectAt(g, p, side, slot);
        b.turnEndPending = 1;
        waitForEffects(g, kPopupWaitThenTurn);
        return;
    case 27:
        // The turn goes on after this hit.
        powerEffectAt(g, p, side, slot);
        // Unlike the default branch, card 27 leaves turnEndPending unset.
        returnToTurn(g);
        return;
    default:
        b.turnEndPending = 1;
        returnToTurn(g);
        return;
    }
}

void applyAttackSuccess(Game& g, Platform& p, int side, int slot) {
    BattleState& b = g.battle;
    b.abilityState = 0;
    CharacterCard& c = b.field[side][slot];
    switch (c.number) {
    case 7:
        // Card 7 gains 100 on its current BP and its LV2 BP. It doesn't gain on its LV1 BP.
        c.bp += 100;
        c.bpLv2 += 100;
        powerEffectAt(g, p, side, slot);
        waitForEffects(g, kPopupWaitEffects);
        break;
    case 11:
        showItemsToRestore(g, p, side);
        break;
    case 13:
        eatAndRun(g, p, side, slot);
        break;
    case 14:
        playEffect(p, "SE\\19");
        // Card 14 gives its side 2 AP.
        b.ap[side] += 2;
        showFlashEffect(g, kApCornerX[side], kApCornerY);
        waitForEffects(g, kPopupWaitEffects);
        break;
    case 17:
        mysteriousPower(g, p, side, slot);
        break;
    case 19: {
        // Card 19 raises only the current BP of the first card 14 on the field. It does nothing if
        // none is there.
        const int friendSlot = firstSlotHolding(b, side, 14);
        if (friendSlot >= 0) {
            b.field[side][friendSlot].bp += 100;
            powerEffectAt(g, p, side, friendSlot);
            waitForEffects(g, kPopupWaitEffects);
        }
        break;
    }
    case 21: {
        playEffect(p, "SE\\19");
        // Integer average. Example: 5 and 2 become 3 and 3, so an odd total loses 1 AP.
        const int average = (b.ap[side] + b.ap[opponentOf(side)]) / 2;
        b.ap[side] = b.ap[opponentOf(side)] = average;
        showFlashEffect(g, kApCornerX[side], kApCornerY);
        waitForEffects(g, kPopupWaitEffects);
        break;
    }
    case 26:
        // Card 26 makes itself ready and marks the second attack used. The pop-up hands over to
        // startSecondAttack.
        readyCard(g, side, slot);
        b.secondAttackDone = 1;
        powerEffectAt(g, p, side, slot);
        waitForEffects(g, kPopupSecondAttack);
        break;
    default:
        break;
    }
}

void applyBlockSuccess(Game& g, Platform& p, int side, int slot) {
    BattleState& b = g.battle;
    b.abilityState = 0;
    // Only card 5 has a block-success ability. Other cards change nothing but abilityState.
    if (b.field[side][slot].number == 5) darkMagic(g, p, side);
}

void applyDestroyed(Game& g, Platform& p) {
    BattleState& b = g.battle;
    // pendingDestroyedAbility 1 means the player owns the destroyed card 6. Any other value is
    // taken as the COM. The flag is cleared before the lookup, so it fires once.
    const int owner = b.pendingDestroyedAbility == 1 ? kPlayerSide : kComSide;
    const int level = b.pendingDestroyedLevel;
    b.pendingDestroyedAbility = 0;
    const int slot = firstSlotHolding(b, owner, 12);
    if (slot < 0) return;
    // Card 6's memory passes to card 12, which powers up to its LV2 form.
    CharacterCard& robot = b.field[owner][slot];
    // A LV1 card 6 gives 300 and a LV2 one gives 600. bpLv2 then matches the new BP.
    robot.bp += level == 0 ? 300 : 600;
    robot.bpLv2 = robot.bp;
    robot.level = 1;
    plateSprite(g, owner, slot).srcX = kPlateLv2SrcX;
    Sprite& card = fieldCardSprite(g, owner, slot);
    // The old picture is freed before loading the LV2 one. If that load fails, no effect or pop-up
    // follows.
    p.DeleteHandle(card.image);
    if (!loadSprite(g, p, card, owner == kPlayerSide ? "DATA\\C12b" : "DATA\\C12be")) return;
    powerEffectAt(g, p, owner, slot);
    waitForEffects(g, kPopupWaitEffects);
}

void applyOnAttack(Game& g, Platform& p, int side, int slot) {
    (void)p;
    BattleState& b = g.battle;
    b.abilityState = 0;
    if (b.field[side][slot].number == 23)
        b.itemsBarred = 1; // neither side may use items in this attack
    else
        waitForEffects(g, kPopupWaitEffects); // card 4: the defender must block when it can
}

void applyOnBlock(Game& g, Platform& p, int side, int slot) {
    BattleState& b = g.battle;
    CharacterCard& c = b.field[side][slot];
    b.abilityState = 0;
    if (c.number == 16) {
        // The attack is cancelled and card 16 pays with its level.
        c.level = 0;
        c.abilityLv1 = 0;
        plateSprite(g, side, slot).srcX = 0;
        powerEffectAt(g, p, side, slot);
        hideAllPlates(g);
        // Sets resolution step 3 and hides the plates. kPopupAttackCancelled then sends the scene
        // to the active side's resolve step once the effect is done.
        b.resolutionStep = 3;
        b.abilityState = kAbilityCancelledReturn;
        waitForEffects(g, kPopupAttackCancelled);
        return;
    }
    // Any other card reaching here (card 10) gains 200 BP.
    c.bp += 200; // card 10's cross counter, until its BP is reset after the battle
    powerEffectAt(g, p, side, slot);
    waitForEffects(g, kPopupWaitEffects);
}

void applyLevelUpAbility(Game& g, Platform& p, int side, int slot) {
    BattleState& b = g.battle;
    CharacterCard& c = b.field[side][slot];
    b.abilityState = 0;
    b.voiceState = 0;
    if (c.number == 18) {
        const int partner = firstSlotHolding(b, side, 17);
        // Card 18 binds itself with 99 tired turns and shows the tired plate. Its first card 17,
        // if present, gains 400 on both its current and its LV2 BP.
        c.cardState = kCardBound;
        c.tiredTurns = 99;
        plateSprite(g, side, slot).srcY = kPlateTiredSrcY;
        if (partner >= 0) {
            b.field[side][partner].bp += 400;
            b.field[side][partner].bpLv2 += 400;
            powerEffectAt(g, p, side, partner);
        }
    } else if (c.number == 28) {
        // Card 28 switches on growth for its side.
        b.growthEnabled[side] = 1;
        powerEffectAt(g, p, side, slot);
    }
    waitForEffects(g, kPopupAfterLevelUpAbility);
}

int chooseDestroyVictim(const BattleState& b, int side) {
    const int victimSide = opponentOf(side);
    // Picks the opponent's card with the lowest cost + 20 * level + bp. Example: cost 3, level 1,
    // BP 500 scores 523. The first slot wins a tie. An empty field returns slot 0.
    int best = -1, bestScore = 0;
    for (int s = 0; s < kFieldSlots; ++s) {
        const CharacterCard& c = b.field[victimSide][s];
        if (c.cardState == kCardNone) continue;
        const int score = c.cost + 20 * c.level + c.bp;
        if (best < 0 || score < bestScore) {
            best = s;
            bestScore = score;
        }
    }
    return best < 0 ? 0 : best;
}

void playComVoice(Game& g, Platform& p, int group) {
    // Voices play only when the profile's setting is exactly 1.
    if (g.profile.voiceEnabled != 1) return;
    BattleState& b = g.battle;
    switch (group) {
    case 1:
        // Most groups store their number in voiceState and return early while it still holds that
        // number, so one line doesn't repeat.
        if (b.voiceState == 1) return;
        playEffect(p, "SE\\v1-1");
        b.voiceState = 1;
        return;
    case 2:
        if (b.voiceState == 2) return;
        playEffect(p, p.GetRandom(1) == 1 ? "SE\\v2-2" : "SE\\v2-1");
        return;
    case 3:
        if (b.voiceState == 3) return;
        playEffect(p, "SE\\v3-1");
        b.voiceState = 3;
        return;
    case 4:
        if (b.voiceState == 4) return;
        // Group 4 speaks only for a COM card costing less than 6, but it marks the group done
        // either way.
        if (b.field[kComSide][b.comSlot].cost < 6)
            playEffect(p, p.GetRandom(1) == 1 ? "SE\\v4-3" : "SE\\v4-2");
        b.voiceState = 4;
        return;
    case 5:
        if (b.voiceState == 5) return;
        // Group 5 picks its line by whether the player's fighting card has less BP than the COM's.
        playEffect(p, b.field[kPlayerSide][b.playerSlot].bp < b.field[kComSide][b.comSlot].bp ? "SE\\v5-1"
                                                                                              : "SE\\v5-2");
        b.voiceState = 5;
        return;
    case 6:
        if (b.atField[kComSide] == 1) return;
        // Group 6 picks its line by the COM's life (3, 2 or 1) and stays silent while the COM's
        // atField is 1.
        if (b.life[kComSide] == 3) playEffect(p, "SE\\v6-1");
        if (b.life[kComSide] == 2) playEffect(p, p.GetRandom(1) == 1 ? "SE\\v6-3" : "SE\\v6-2");
        if (b.life[kComSide] == 1) playEffect(p, "SE\\v6-4");
        return;
    case 7:
        playEffect(p, "SE\\v7-1");
        // Group 7 always speaks, sets voiceState to 9 and holds for 700 ms.
        b.voiceState = 9;
        p.WaitMillis(700);
        return;
    default:
        return;
    }
}

// Each show function restarts its layer6 effect slot at frame (0, 0) with state 1. The pop-ups
// poll that slot through effectShown before moving on. Only the power effect also plays a sound.
void showPowerEffect(Game& g, Platform& p, int x, int y) {
    Sprite& effect = g.sprites.layer6[kPowerEffectSlot];
    effect.x = x;
    effect.y = y;
    effect.srcX = effect.srcY = 0;
    effect.state = 1;
    playBattleSound(g, p, kSoundPower);
}

void showFlashEffect(Game& g, int x, int y) {
    Sprite& effect = g.sprites.layer6[kFlashEffectSlot];
    effect.x = x;
    effect.y = y;
    effect.srcX = effect.srcY = 0;
    effect.state = 1;
}

void showHitEffect(Game& g, int x, int y) {
    Sprite& effect = g.sprites.layer6[kHitEffectSlot];
    effect.x = x;
    effect.y = y;
    effect.srcX = effect.srcY = 0;
    effect.state = 1;
}

void updateAbilityPopup(Game& g, Platform& p) {
    // Runs once per update for the current modal state. Each handler returns early until its
    // effects have finished, so it is polled until it changes modalState.
    switch (g.shell.modalState) {
    case kPopupComRestoresItem:
        comRestoresItem(g, p);
        break;
    case kPopupComDestroysItem:
        comDestroysItem(g, p);
        break;
    case kPopupItemRestored:
    case kPopupItemDestroyed:
        closeItemChoice(g, p);
        break;
    case kPopupDarkMagicFade:
        fadeDarkMagic(g, p);
        break;
    case kPopupWaitThenTurn:
        if (effectShown(g, kFlashEffectSlot) || effectShown(g, kPowerEffectSlot)) break;
        p.WaitMillis(500);
        g.shell.modalState = kPopupNone;
        // Goes back to the player's or the COM's attack step depending on whether the scene was at
        // kStepAttackResolve.
        g.shell.sceneStep = g.shell.sceneStep == kStepAttackResolve ? kStepAttack : kStepComAttack;
        break;
    case kPopupVictimFlies:
        victimFlies(g, p);
        break;
    case kPopupSecondAttack:
        startSecondAttack(g, p);
        break;
    case kPopupAfterLevelUpAbility:
        backToMainAfterAbility(g);
        break;
    case kPopupAttackCancelled:
        if (effectShown(g, kPowerEffectSlot)) break;
        g.shell.modalState = kPopupNone;
        g.shell.sceneStep = g.battle.activeSide == kPlayerSide ? kStepAttackResolve : kStepComAttackResolve;
        break;
    case kPopupWaitEffects:
        if (effectShown(g, kPowerEffectSlot) || effectShown(g, kFlashEffectSlot)) break;
        g.shell.modalState = kPopupNone;
        break;
    default:
        break; // the player's own choices wait for a click
    }
}

void onRestoreItemClick(Game& g, Platform& p) {
    BattleState& b = g.battle;
    for (int k = 0; k < kBattleItems; ++k) {
        Sprite& card = g.sprites.layer5[k];
        // Only shown cards on the used face (srcX 120) under the pointer respond. The first match
        // is restored and its face turned over.
        if (card.state == 0 || card.srcX != 120 || !hoverTest(g, card)) continue;
        playEffect(p, "SE\\38");
        showPowerEffect(g, p, card.x - 68, card.y - 48);
        g.shell.modalState = kPopupItemRestored;
        b.items[kPlayerSide][k].used = 0;
        card.srcX = 0;
        return;
    }
}

void onDestroyItemClick(Game& g, Platform& p) {
    BattleState& b = g.battle;
    for (int k = 0; k < kBattleItems; ++k) {
        Sprite& card = g.sprites.layer5[k];
        // Only unused, face-down cards (srcX 0) can be picked. The chosen card shows its used face
        // and the COM's item is marked used.
        if (card.state == 0 || card.srcX != 0 || !hoverTest(g, card)) continue;
        playEffect(p, "SE\\12");
        showHitEffect(g, card.x - 68, card.y - 48);
        g.shell.modalState = kPopupItemDestroyed;
        card.srcX = 120;
        b.items[kComSide][k].used = 1;
        return;
    }
}

// Frees all hand cards shown by showOpponentHand. Empty slots are skipped. It also hides the dim
// overlay.
void closeOpponentHand(Game& g, Platform& p) {
    playEffect(p, "SE\\21");
    releaseChoiceCards(g, p, kHandCards);
    g.sprites.layer4[kOverlaySlot].state = 0;
    g.shell.modalState = kPopupNone;
}

} // namespace lcq
