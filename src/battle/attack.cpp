// Attacks of both sides: the declaration, the approach to the battle positions, the item choices on
// the way, the attack banner, the clash or the hit on life, destruction, and the way back.
#include "battle/battle_internal.h"

#include "com/com.h"
#include "engine/assets.h"
#include "platform/platform.h"

#include <algorithm>

namespace lcq {

namespace {

// Battle positions by side, player then COM, shared by moveToBattlePosition and atBattlePosition;
// a card has arrived only when its x and y both match exactly.
constexpr int kBattleX[kSides] = {260, 388};
constexpr int kBattleY = 143;
// Points where the two cards meet, 40 px inside each battle position. A blocked pair covers
// 260→300 and 388→348 in the same 4 frames of 10 px, so both arrive together.
constexpr int kImpactX[kSides] = {300, 348};

// The chosen slots are kept per side in playerSlot and comSlot, whoever attacks; the active side
// decides which of them is the attacker's.
int attackerSlot(const BattleState& b) {
    return b.activeSide == kPlayerSide ? b.playerSlot : b.comSlot;
}

int defenderSlot(const BattleState& b) {
    return b.activeSide == kPlayerSide ? b.comSlot : b.playerSlot;
}

// The range check lets kNoSlot or -1 give false without indexing the field.
bool occupied(const BattleState& b, int side, int slot) {
    return slot >= 0 && slot < kFieldSlots && b.field[side][slot].cardState != kCardNone;
}

// One frame of a card's way home: x back to its rest place, slot 0 down and slot 3 up.
bool moveHome(Game& g, int side, int slot) {
    Sprite& card = fieldCardSprite(g, side, slot);
    // Slots 1 and 3 move 14 px a frame, slots 0 and 2 move 10 px; moveToBattlePosition uses the
    // same steps.
    const int step = (slot == 1 || slot == 3) ? 14 : 10;
    const int homeX = restX(side, slot), homeY = restY(slot);
    // The player's rest place lies left of its battle position and the COM's lies right. The clamp
    // stops exactly on homeX: x 270, home 262, step 10 gives max(262, 260) = 262.
    if (side == kPlayerSide)
        card.x = std::max(homeX, card.x - step);
    else
        card.x = std::min(homeX, card.x + step);
    if (card.y > homeY) card.y = std::max(homeY, card.y - 2);
    if (card.y < homeY) card.y = std::min(homeY, card.y + 2);
    // True only when both coordinates have arrived; callers move resolutionStep on when it is
    // true.
    return card.x == homeX && card.y == homeY;
}

// The survivor slides back from the point of impact to its battle position.
void slideBack(Game& g, int side, int slot) {
    Sprite& card = fieldCardSprite(g, side, slot);
    // Moves 10 px a frame while the card is still inward of its battle position. Callers call it
    // once per frame of their step.
    if (side == kPlayerSide && card.x > kBattleX[side]) card.x -= 10;
    if (side == kComSide && card.x < kBattleX[side]) card.x += 10;
}

bool flying(Game& g, int side, int slot) {
    // compareBattlePoints marks a beaten card by giving it angle -1 or 1, so a non-zero angle on
    // an occupied slot means it is still flying off. A cleared slot never counts.
    return occupied(g.battle, side, slot) && fieldCardSprite(g, side, slot).angle != 0;
}

void showBattlePlates(Game& g) {
    showOccupiedPlates(g, kPlayerSide);
    showOccupiedPlates(g, kComSide);
}

// A survivor of a clash goes home tired, its BP back to its level's.
void tireSurvivor(Game& g, int side, int slot) {
    // tireCard sets the tired state and the plate's picture; the BP reset then drops any boost
    // gained during the attack.
    tireCard(g, side, slot);
    resetBpToLevel(g.battle.field[side][slot]);
}

void finishAttack(Game& g) {
    BattleState& b = g.battle;
    // Both resets let the next attack start at step 0 with no destroyed ability left over.
    b.resolutionStep = 0;
    b.pendingDestroyedAbility = 0;
    returnToTurn(g);
}

// A destroyed character's own ability fires unless it is card 6 without card 12 beside it.
bool pendingDestroyedFires(const BattleState& b) {
    // 0 means none, 1 the player's card, 2 the COM's, as set by compareBattlePoints.
    if (b.pendingDestroyedAbility == 0) return false;
    const int owner = b.pendingDestroyedAbility == 1 ? kPlayerSide : kComSide;
    // Example: a destroyed card 6 with no card 12 on its owner's field gives false; any other
    // number gives true.
    return !(b.pendingDestroyedNumber == 6 && !fieldHolds(b, owner, 12));
}

void firePendingDestroyed(Game& g, Platform& p) {
    BattleState& b = g.battle;
    const int owner = b.pendingDestroyedAbility == 1 ? kPlayerSide : kComSide;
    fireAbility(g, p, owner, b.pendingDestroyedNumber);
    // Step 7 of resolveBlocked applies the destroyed ability after its banner.
    b.resolutionStep = 7;
}

// After the clash: abilities of the attack's success, the block's success, then the destroyed card's.
void checkClashAbilities(Game& g, Platform& p) {
    BattleState& b = g.battle;
    const int attackSide = b.activeSide, defendSide = opponentOf(attackSide);
    const int attack = attackerSlot(b), defend = defenderSlot(b);
    // Only one of the three abilities fires per call. The step 5 or 6 set here sends later frames
    // through resolveBlocked's case 5/6, which turns to the pending destroyed ability once
    // abilityState is 0 again. The attack-succeeded branch needs a surviving attacker and its
    // condition to hold; the block-succeeded branch checks no condition.
    if (occupied(b, attackSide, attack) &&
        currentAbility(b.field[attackSide][attack]) == kTriggerAttackSucceeded &&
        abilityConditionHolds(b, attackSide, attack, b.field[attackSide][attack].number)) {
        b.abilityState = kTriggerAttackSucceeded;
        fireAbility(g, p, attackSide, b.field[attackSide][attack].number);
        b.resolutionStep = 5;
    } else if (occupied(b, defendSide, defend) &&
               currentAbility(b.field[defendSide][defend]) == kTriggerBlockSucceeded) {
        b.abilityState = kTriggerBlockSucceeded;
        fireAbility(g, p, defendSide, b.field[defendSide][defend].number);
        b.resolutionStep = 6;
    } else if (pendingDestroyedFires(b)) {
        firePendingDestroyed(g, p);
    } else {
        finishAttack(g);
    }
}

// Per-frame state machine for an attack that was blocked, driven by resolutionStep: 0 approach, 1
// compare, 2 fly off, 3 survivor home, 4 tire and check abilities, 5 and 6 their effects, 7 the
// destroyed card's effect.
void resolveBlocked(Game& g, Platform& p) {
    BattleState& b = g.battle;
    const int pSlot = b.playerSlot, cSlot = b.comSlot;
    Sprite& playerCard = fieldCardSprite(g, kPlayerSide, pSlot);
    Sprite& comCard = fieldCardSprite(g, kComSide, cSlot);
    switch (b.resolutionStep) {
    case 0:
        // Both cards close in by 10 px a frame. Only the player's x is tested, which works because
        // both reach the impact point in the same frame.
        playerCard.x += 10;
        comCard.x -= 10;
        if (playerCard.x < kImpactX[kPlayerSide]) return;
        playEffect(p, "SE\\11");
        // The same point animateEffects gives back to the hit effect after it ends.
        showHitEffect(g, 254, 115);
        b.resolutionStep = 1;
        return;
    case 1:
        // Takes exactly one frame. A tie marks both cards as beaten.
        compareBattlePoints(g);
        b.resolutionStep = 2;
        return;
    case 2: {
        const int defendSide = opponentOf(b.activeSide);
        const int slots[kSides] = {pSlot, cSlot};
        // Each frame, every beaten card flies up and outward while any survivor slides back toward
        // its battle position.
        for (int side = 0; side < kSides; ++side) {
            const int slot = slots[side];
            if (!flying(g, side, slot)) {
                if (occupied(b, side, slot)) slideBack(g, side, slot);
                continue;
            }
            Sprite& card = fieldCardSprite(g, side, slot);
            // The player's card leaves to the left and the COM's to the right, each turning
            // further its own way.
            const int dir = side == kPlayerSide ? -1 : 1;
            card.x += 10 * dir;
            card.y -= 10;
            card.angle += 10 * dir;
            // A beaten card starts at y 223 and rises 10 px a frame, so it is destroyed on frame
            // 47, at y -247, the first value below -240.
            if (card.y >= -240) continue;
            // The defending side is paid for a blocker it lost.
            if (side == defendSide) b.ap[side] += 1;
            // Read before destroyCharacter clears the slot.
            b.lastDestroyedSeries = b.field[side][slot].series;
            destroyCharacter(g, side, slot);
        }
        // Nothing moves on until both flying cards are gone.
        if (flying(g, kPlayerSide, pSlot) || flying(g, kComSide, cSlot)) return;
        // A side left with no characters ends the battle here, before any survivor goes home.
        if (endBattleIfSideOut(g, p)) return;
        const bool survivor = occupied(b, kPlayerSide, pSlot) || occupied(b, kComSide, cSlot);
        // compareBattlePoints always marks at least one card, so at most one survives. A tie skips
        // the walk home.
        b.resolutionStep = survivor ? 3 : 4;
        return;
    }
    case 3: {
        // Only one card can still occupy its slot, so it is either the player's or the COM's.
        const int side = occupied(b, kPlayerSide, pSlot) ? kPlayerSide : kComSide;
        if (moveHome(g, side, side == kPlayerSide ? pSlot : cSlot)) b.resolutionStep = 4;
        return;
    }
    case 4:
        if (occupied(b, kPlayerSide, pSlot)) tireSurvivor(g, kPlayerSide, pSlot);
        if (occupied(b, kComSide, cSlot)) tireSurvivor(g, kComSide, cSlot);
        showBattlePlates(g);
        // Both item effects last only for this clash.
        b.itemsBarred = 0;
        b.lancePierce = 0;
        checkClashAbilities(g, p);
        return;
    case 5:
    case 6:
        if (b.abilityState != 0) {
            // Step 5 was set for the attacker's success, step 6 for the blocker's.
            const bool success = b.resolutionStep == 5;
            const int side = success ? b.activeSide : opponentOf(b.activeSide);
            const int slot = success ? attackerSlot(b) : defenderSlot(b);
            if (success)
                applyAttackSuccess(g, p, side, slot);
            else
                applyBlockSuccess(g, p, side, slot);
        } else if (pendingDestroyedFires(b)) {
            firePendingDestroyed(g, p);
        } else {
            finishAttack(g);
        }
        return;
    case 7:
        // Set only by firePendingDestroyed, which has already fired the banner.
        if (b.pendingDestroyedAbility != 0)
            applyDestroyed(g, p);
        else
            finishAttack(g);
        return;
    default:
        return;
    }
}

void loseLife(Game& g, int side) {
    BattleState& b = g.battle;
    // The side that takes the hit gains 2 AP for it.
    b.ap[side] += 2;
    b.life[side] -= 1;
    // The player's icons go from the right, the COM's from the left.
    const int icon = side == kPlayerSide ? b.life[side] : 5 - b.life[side];
    Sprite& lost = lifeIconSprite(g, icon);
    // Row 29 of the icon's sheet shows the lost life.
    lost.srcY = 29;
    // A lance that pierces also strips the defender's AT field and hides its icon.
    if (b.lancePierce == 1) {
        b.atField[side] = 0;
        g.sprites.layer1[kAtFieldIconSlot + side].state = 0;
    }
    showFlashEffect(g, lost.x - 72, lost.y - 73);
}

// Per-frame state machine for an attack nobody blocked: 0 approach, 1 the hit, 2 slide back and
// pause, 3 home, 4 tire and the life-reduced ability, 5 its effect.
void resolveUnblocked(Game& g, Platform& p) {
    BattleState& b = g.battle;
    const int side = b.activeSide, defendSide = opponentOf(side);
    const int slot = attackerSlot(b);
    Sprite& card = fieldCardSprite(g, side, slot);
    switch (b.resolutionStep) {
    case 0:
        if (side == kPlayerSide)
            card.x = std::min(kImpactX[side], card.x + 10);
        else
            card.x = std::max(kImpactX[side], card.x - 10);
        if (card.x != kImpactX[side]) return;
        playEffect(p, "SE\\12");
        showHitEffect(g, 254, 115);
        b.resolutionStep = 1;
        return;
    case 1:
        // An AT field stops the loss of life unless a lance pierces it; either way the step goes
        // on.
        if (b.atField[defendSide] == 0 || b.lancePierce == 1) loseLife(g, defendSide);
        // stepIndex counts the frames of step 2.
        b.stepIndex = 0;
        b.resolutionStep = 2;
        return;
    case 2:
        slideBack(g, side, slot);
        ++b.stepIndex;
        // With life left, the pause lasts 26 frames before the walk home. At life 0 it lasts 51
        // frames and the battle ends, won by the player if the player attacked.
        if (b.life[defendSide] != 0) {
            if (b.stepIndex >= 26) {
                b.stepIndex = 0;
                b.resolutionStep = 3;
            }
        } else if (b.stepIndex >= 51) {
            endBattle(g, p, side == kPlayerSide);
        }
        return;
    case 3:
        if (moveHome(g, side, slot)) b.resolutionStep = 4;
        return;
    case 4: {
        tireSurvivor(g, side, slot);
        showBattlePlates(g);
        b.itemsBarred = 0;
        b.lancePierce = 0;
        const CharacterCard& c = b.field[side][slot];
        // Read after step 1, so a pierce that cleared the AT field also counts as a hit on life
        // here.
        if (b.atField[defendSide] == 0) {
            // A fired life-reduced ability goes through step 5 and skips the turnEndPending set
            // below.
            if (currentAbility(c) == kTriggerLifeReduced && abilityConditionHolds(b, side, slot, c.number)) {
                b.abilityState = kTriggerLifeReduced;
                fireAbility(g, p, side, c.number);
                b.resolutionStep = 5;
                return;
            }
            b.turnEndPending = 1; // a hit on life ends the turn after this attack
        }
        finishAttack(g);
        return;
    }
    case 5:
        // Reset before applyLifeHit, so the next attack starts from step 0.
        b.resolutionStep = 0;
        applyLifeHit(g, p, side, slot);
        return;
    default:
        return;
    }
}

// Card 16 cancelled the attack: both cards go home and tire, nothing else happens.
void returnCancelledAttack(Game& g) {
    BattleState& b = g.battle;
    switch (b.resolutionStep) {
    // The walk home happens only if resolutionStep is 3 on entry. Any value other than 3 or 4 goes
    // straight to the finish.
    case 3:
        if (moveHome(g, kPlayerSide, b.playerSlot)) b.resolutionStep = 4;
        return;
    case 4:
        if (moveHome(g, kComSide, b.comSlot)) b.resolutionStep = 5;
        return;
    default:
        tireSurvivor(g, kPlayerSide, b.playerSlot);
        tireSurvivor(g, kComSide, b.comSlot);
        showBattlePlates(g);
        b.pendingDestroyedAbility = 0;
        // Clearing it stops runResolution from routing frames back here.
        b.abilityState = 0;
        b.resolutionStep = 0;
        returnToTurn(g);
        return;
    }
}

void showAttackBanner(Game& g, Platform& p, int waitMs) {
    BattleState& b = g.battle;
    // Barred items add 500 ms to the pause before the banner.
    p.WaitMillis(b.itemsBarred ? waitMs + 500 : waitMs);
    // COM voice 6 is played for a player's attack that nobody blocks.
    if (b.activeSide == kPlayerSide && b.comSlot == kNoSlot) playComVoice(g, p, 6);
    playBattleSound(g, p, kSoundStrike);
    Sprite& banner = g.sprites.layer4[kBannerSlot];
    banner.srcX = 341;
    banner.srcY = 314;
    banner.x = 213;
    banner.y = 162;
    banner.state = 1;
    hideAllPlates(g);
    b.voiceState = 0;
    // moveAttackBanner counts its frames from 0.
    b.stepIndex = 0;
}

// The attack banner stands 25 frames, then slides out fading: right for the player, left for the COM.
bool moveAttackBanner(Game& g) {
    BattleState& b = g.battle;
    Sprite& banner = g.sprites.layer4[kBannerSlot];
    if (b.stepIndex < 25) {
        ++b.stepIndex;
        return false;
    }
    const bool player = b.activeSide == kPlayerSide;
    // From x 213 at 20 px a frame, the banner is past 767 (player) or -340 (COM) on the 28th
    // frame. With the 25-frame stand, it is gone after 53 frames.
    banner.x += player ? 20 : -20;
    banner.state += 10;
    if (player ? banner.x <= 767 : banner.x >= -340) return false;
    banner.state = 0;
    b.stepIndex = 0;
    return true;
}

bool blockerOpensAbility(const BattleState& b, int blockSide, int blockSlot, int attackBp) {
    const CharacterCard& blocker = b.field[blockSide][blockSlot];
    // Card 16 opens its block ability only against a stronger attacker: BP 300 against 400 gives
    // true, and equal BP gives false. Its level is not checked here.
    if (currentAbility(blocker) != kTriggerBlocks) return false;
    return blocker.number != 16 || blocker.bp < attackBp;
}

void continueAfterAttackDeclared(Game& g, Platform& p) {
    BattleState& b = g.battle;
    // A COM attack goes on to its approach without the player's attack sound.
    if (b.activeSide == kComSide) {
        g.shell.sceneStep = kStepComAttackApproach;
        return;
    }
    playBattleSound(g, p, kSoundAttack);
    // Set by comChoosesBlock when the COM summoned a blocker. Its summon animation runs before the
    // approach.
    if (b.emergencySummon == 1) {
        p.WaitMillis(400);
        playBattleSound(g, p, kSoundSummon);
        g.shell.sceneStep = kStepComEmergencySummon;
    } else {
        g.shell.sceneStep = kStepAttackApproach;
    }
}

void updatePlayerApproach(Game& g, Platform& p) {
    BattleState& b = g.battle;
    const int attack = b.playerSlot;
    // Nothing moves until the attacker is acting and no on-attack ability is still pending.
    if (b.field[kPlayerSide][attack].cardState != kCardActing || b.abilityState != 0) return;
    moveToBattlePosition(g, kPlayerSide, attack);
    // A COM blocker walks out alongside the attacker.
    const bool blocked = b.comSlot != kNoSlot;
    if (blocked) {
        playComVoice(g, p, 5);
        moveToBattlePosition(g, kComSide, b.comSlot);
    }
    // Both cards must have arrived before any ability or item step.
    if (!atBattlePosition(g, kPlayerSide, attack) || (blocked && !atBattlePosition(g, kComSide, b.comSlot)))
        return;
    showBattlePlates(g);
    if (blocked && blockerOpensAbility(b, kComSide, b.comSlot, b.field[kPlayerSide][attack].bp)) {
        b.abilityState = kTriggerBlocks;
        g.shell.sceneStep = kStepOnBlockAbility;
    } else {
        // Barred items skip the item choice and go straight to the banner.
        g.shell.sceneStep = b.itemsBarred ? kStepAttackBanner : kStepAttackItemWait;
    }
}

void updateComApproach(Game& g, Platform& p) {
    BattleState& b = g.battle;
    if (b.field[kComSide][b.comSlot].cardState != kCardActing) return;
    playComVoice(g, p, 4);
    moveToBattlePosition(g, kComSide, b.comSlot);
    if (!atBattlePosition(g, kComSide, b.comSlot)) return;
    // Shows the attacker's plate; banner 2 is the block-choice caption in kBanners.
    plateSprite(g, kComSide, b.comSlot).state = 1;
    showOccupiedPlates(g, kComSide);
    b.banner = 2;
    b.bannerBlink = 0;
    g.shell.sceneStep = kStepBlockChoice;
}

void updateBlockerApproach(Game& g) {
    BattleState& b = g.battle;
    const int block = b.playerSlot;
    CharacterCard& blocker = b.field[kPlayerSide][block];
    // Waits until the player's chosen blocker is acting.
    if (blocker.cardState != kCardActing) return;
    moveToBattlePosition(g, kPlayerSide, block);
    if (!atBattlePosition(g, kPlayerSide, block)) return;
    showOccupiedPlates(g, kPlayerSide);
    const int attackBp = b.field[kComSide][b.comSlot].bp;
    // Card 16 about to cancel the attack leaves no item choice.
    const bool cancels = blocker.number == 16 && blocker.level == 1 && blocker.bp < attackBp;
    if (!b.itemsBarred && !cancels) {
        if (b.itemView == 0) openItemView(g);
        // Banner 3 is the item-choice caption.
        b.banner = 3;
        b.bannerBlink = 0;
    }
    if (blockerOpensAbility(b, kPlayerSide, block, attackBp)) {
        b.abilityState = kTriggerBlocks;
        g.shell.sceneStep = kStepOnBlockAbility;
    } else {
        g.shell.sceneStep = b.itemsBarred ? kStepComAttackBanner : kStepBlockItems;
    }
}

// Steps 60 and 65: the ability's banner, then its effect, then the attack goes on.
void updateAttackAbility(Game& g, Platform& p, bool onBlock) {
    BattleState& b = g.battle;
    const int side = onBlock ? opponentOf(b.activeSide) : b.activeSide;
    const int slot = onBlock ? defenderSlot(b) : attackerSlot(b);
    const int trigger = onBlock ? kTriggerBlocks : kTriggerAttacks;
    // 60 and 70 mark an ability whose banner has been shown. The flow is: trigger → fireAbility
    // and mark; later frames → apply the effect; abilityState back to 0 → the attack goes on.
    const int bannerShown = onBlock ? 70 : 60;
    if (b.abilityState == trigger) {
        b.abilityState = bannerShown;
        fireAbility(g, p, side, b.field[side][slot].number);
        return;
    }
    if (b.abilityState == bannerShown) {
        if (onBlock)
            applyOnBlock(g, p, side, slot);
        else
            applyOnAttack(g, p, side, slot);
        return;
    }
    if (b.abilityState != 0) return; // card 16's cancelled attack continues through its pop-up
    // The on-attack ability rejoins the declaration flow. The on-block ability goes to the item or
    // banner step of whichever side is attacking.
    if (!onBlock)
        continueAfterAttackDeclared(g, p);
    else if (b.activeSide == kPlayerSide)
        g.shell.sceneStep = b.itemsBarred ? kStepAttackBanner : kStepAttackItemWait;
    else
        g.shell.sceneStep = b.itemsBarred ? kStepComAttackBanner : kStepBlockItems;
}

void runResolution(Game& g, Platform& p) {
    BattleState& b = g.battle;
    // Card 16's cancellation takes over the resolution steps with its own walk home.
    if (b.abilityState == kAbilityCancelledReturn) {
        returnCancelledAttack(g);
        return;
    }
    resolveAttack(g, p, b.activeSide, defenderSlot(b));
}

} // namespace

void moveToBattlePosition(Game& g, int side, int slot) {
    Sprite& card = fieldCardSprite(g, side, slot);
    const int step = (slot == 1 || slot == 3) ? 14 : 10;
    if (side == kPlayerSide)
        card.x = std::min(kBattleX[side], card.x + step);
    else
        card.x = std::max(kBattleX[side], card.x - step);
    // Only slots 0 and 3 change y: slot 0 moves down and slot 3 moves up, 2 px a frame. Slots 1
    // and 2 get no y step, so they arrive only if they already stand at y 143.
    if (slot == 0 && card.y < kBattleY) card.y = std::min(kBattleY, card.y + 2);
    if (slot == 3 && card.y > kBattleY) card.y = std::max(kBattleY, card.y - 2);
}

bool atBattlePosition(Game& g, int side, int slot) {
    const Sprite& card = fieldCardSprite(g, side, slot);
    return card.x == kBattleX[side] && card.y == kBattleY;
}

void compareBattlePoints(Game& g) {
    BattleState& b = g.battle;
    const CharacterCard& pc = b.field[kPlayerSide][b.playerSlot];
    const CharacterCard& cc = b.field[kComSide][b.comSlot];
    // Each card loses when its BP is not above the other's. For example, 500 against 500 beats
    // both, and 600 against 500 beats only the COM's card.
    const bool comLoses = cc.bp <= pc.bp, playerLoses = pc.bp <= cc.bp;
    // A when-destroyed ability counts only for a card beaten by a stronger one, never in a tie.
    if (comLoses && !playerLoses && currentAbility(cc) == kTriggerDefeated) {
        b.pendingDestroyedAbility = 2;
        b.pendingDestroyedNumber = cc.number;
        b.pendingDestroyedLevel = cc.level;
    }
    if (playerLoses && !comLoses && currentAbility(pc) == kTriggerDefeated) {
        b.pendingDestroyedAbility = 1;
        b.pendingDestroyedNumber = pc.number;
        b.pendingDestroyedLevel = pc.level;
    }
    if (playerLoses) {
        shadowSprite(g, kPlayerSide, b.playerSlot).state = 0;
        Sprite& s = fieldCardSprite(g, kPlayerSide, b.playerSlot);
        // The beaten card jumps to the start of its flight, its shadow is hidden, and the angle of
        // -1 or 1 marks it for the fly-off in resolveBlocked.
        s.x = 310;
        s.y = 223;
        s.angle = -1;
    }
    if (comLoses) {
        shadowSprite(g, kComSide, b.comSlot).state = 0;
        Sprite& s = fieldCardSprite(g, kComSide, b.comSlot);
        s.x = 438;
        s.y = 223;
        s.angle = 1;
    }
}

void resolveAttack(Game& g, Platform& p, int side, int defender) {
    (void)side; // the attacking side is the active side
    // kNoSlot as the defender means the attack was not blocked.
    if (defender == kNoSlot)
        resolveUnblocked(g, p);
    else
        resolveBlocked(g, p);
}

void destroyCharacter(Game& g, int side, int slot) {
    BattleState& b = g.battle;
    b.fieldCount[side] -= 1;
    b.charactersLeft[side] -= 1;
    // The characters-left counter shows one fewer by moving 27 px down its sheet.
    g.sprites.layer1[kCharactersLeftSlot + side].srcY += 27;
    CharacterCard& c = b.field[side][slot];
    // Losing a card 9 takes back one bonus AP of recovery, never going below 0.
    if (c.number == 9 && b.apRecoveryBonus[side] > 0) b.apRecoveryBonus[side] -= 1;
    if (c.number == 17 && c.level == 1) {
        // A bound card 18 is free again, tired for one more turn start.
        for (CharacterCard& other : b.field[side])
            if (other.number == 18 && other.cardState == kCardBound) {
                other.cardState = kCardTired;
                other.tiredTurns = 0;
                break;
            }
    }
    // Losing a card 25 ends its side's half-price level up.
    if (c.number == 25) b.halfLevelUpCost[side] = 0;
    // Last, because c refers into the slot being cleared.
    clearSlot(g, side, slot);
}

void resetBpToLevel(CharacterCard& c) {
    // Level 0 is LV1 and takes bpLv1; any other level takes bpLv2.
    c.bp = c.level == 0 ? c.bpLv1 : c.bpLv2;
}

void tireCard(Game& g, int side, int slot) {
    g.battle.field[side][slot].cardState = kCardTired;
    // The tired plate picture; readyCard puts back row 0.
    plateSprite(g, side, slot).srcY = kPlateTiredSrcY;
}

void readyCard(Game& g, int side, int slot) {
    g.battle.field[side][slot].cardState = kCardReady;
    plateSprite(g, side, slot).srcY = 0;
}

ComContext comContextOf(Game& g) {
    ComContext c;
    c.comLevel = g.profile.comLevel;
    c.opponentCode = g.match.opponentCode;
    for (int s = 0; s < kFieldSlots; ++s)
        c.comPlatesShown[s] = plateSprite(g, kComSide, s).state == 1;
    return c;
}

bool comChoosesBlock(Game& g, Platform& p) {
    BattleState& b = g.battle;
    const ComBlockChoice choice = chooseComBlock(b, comContextOf(g), p);
    // A summon with a hand index out of range is treated as no summon.
    if (!choice.emergencySummon || choice.handIndex < 0 || choice.handIndex >= kHandCards) {
        b.emergencySummon = 0;
        return false;
    }
    b.emergencySummon = 1;
    summonCard(g, p, kComSide, choice.handIndex);
    // The summon hides the COM plates here, so declarePlayerAttack leaves the plates as they are.
    hidePlates(g, kComSide);
    return true;
}

void declarePlayerAttack(Game& g, Platform& p) {
    BattleState& b = g.battle;
    // The attack costs 1 AP. The acting state is what updatePlayerApproach waits for.
    b.ap[kPlayerSide] -= 1;
    b.field[kPlayerSide][b.playerSlot].cardState = kCardActing;
    const bool summoned = comChoosesBlock(g, p);
    b.prompt = 0;
    b.stepIndex = 0;
    if (!summoned) hideAllPlates(g);
    if (currentAbility(b.field[kPlayerSide][b.playerSlot]) == kTriggerAttacks) {
        p.WaitMillis(100);
        b.abilityState = kTriggerAttacks;
        g.shell.sceneStep = kStepOnAttackAbility;
        return;
    }
    continueAfterAttackDeclared(g, p);
}

void chooseComAttacker(Game& g, Platform& p) {
    BattleState& b = g.battle;
    chooseComAttack(b, comContextOf(g), p);
    // A comSlot of -1 means the COM chose no attacker.
    if (b.comSlot != -1) hidePlates(g, kComSide);
}

// Called each frame; the scene step picks which part of an attack advances.
void updateAttackSteps(Game& g, Platform& p) {
    BattleState& b = g.battle;
    switch (g.shell.sceneStep) {
    case kStepAttackApproach:
        updatePlayerApproach(g, p);
        break;
    case kStepAttackItemWait:
        // A shown prompt holds the item step, 200 ms a frame, until it is cleared.
        if (b.prompt != 0) {
            p.WaitMillis(200);
            break;
        }
        if (b.itemView == 0) openItemView(g);
        b.banner = 3;
        b.bannerBlink = 0;
        g.shell.sceneStep = kStepAttackItems;
        break;
    case kStepAttackBanner:
        showAttackBanner(g, p, 300);
        g.shell.sceneStep = kStepAttackBannerMove;
        break;
    case kStepAttackBannerMove:
        if (moveAttackBanner(g)) g.shell.sceneStep = kStepAttackResolve;
        break;
    case kStepAttackResolve:
    case kStepComAttackResolve:
        runResolution(g, p);
        break;
    case kStepComAttackApproach:
        updateComApproach(g, p);
        break;
    case kStepBlockApproach:
        updateBlockerApproach(g);
        break;
    case kStepBlockItemWait:
        if (b.prompt == 0) g.shell.sceneStep = kStepBlockItemDone;
        break;
    case kStepBlockItemDone:
        g.shell.sceneStep = kStepComAttackBanner;
        break;
    case kStepComAttackBanner:
        showAttackBanner(g, p, 380);
        g.shell.sceneStep = kStepComAttackBannerMove;
        break;
    case kStepComAttackBannerMove:
        if (moveAttackBanner(g)) g.shell.sceneStep = kStepComAttackResolve;
        break;
    case kStepOnAttackAbility:
        updateAttackAbility(g, p, false);
        break;
    case kStepOnBlockAbility:
        updateAttackAbility(g, p, true);
        break;
    case kStepEmergencySummon:
        runSummonAnimation(g, p, kPlayerSide);
        // The player's emergency summon returns to the block choice; the COM's, below, goes on to
        // the attack approach.
        if (summonAnimationsIdle(b, kPlayerSide)) {
            showOccupiedPlates(g, kPlayerSide);
            b.emergencySummon = 0;
            g.shell.sceneStep = kStepBlockChoice;
        }
        break;
    case kStepComEmergencySummon:
        runSummonAnimation(g, p, kComSide);
        if (summonAnimationsIdle(b, kComSide)) {
            showOccupiedPlates(g, kComSide);
            hidePlates(g, kPlayerSide);
            b.emergencySummon = 0;
            g.shell.sceneStep = kStepAttackApproach;
        }
        break;
    default:
        break;
    }
}

} // namespace lcq
