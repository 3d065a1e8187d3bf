// The battle's step machine: what scene 10 does every frame, from the hand fanning out through the
// preparation turn, the turns of both sides, to the win or loss banner.
#include "battle/battle_internal.h"

#include "com/com.h"
#include "engine/assets.h"
#include "engine/sprite.h"
#include "platform/platform.h"

namespace lcq {

namespace {

// The text banner of a blinking step comes back after each dark half of the blink.
int blinkingBanner(int step) {
    // Steps not listed give 0, so a blink that resets in another step brings no banner back.
    switch (step) {
    case kStepPreparation:
        return 1;
    case kStepBlockChoice:
        return 2;
    case kStepAttackItems:
    case kStepBlockItems:
        return 3;
    case kStepItem5Choose:
        return 4;
    default:
        return 0;
    }
}

// Visible for 25 frames, hidden for 26.
void blinkBanner(Game& g) {
    // The banner shows while the counter runs 0 to 24 and is hidden from 25 to 50; at 51 the
    // counter resets and the current step's banner returns.
    BattleState& b = g.battle;
    ++b.bannerBlink;
    if (b.bannerBlink > 50) {
        b.bannerBlink = 0;
        b.banner = blinkingBanner(g.shell.sceneStep);
    } else if (b.bannerBlink >= 25) {
        b.banner = 0;
    }
}

// The hand slides out from the left, each card stopping 100 px right of the one before.
void updateIntro(Game& g, Platform& p) {
    // Each card right of the first gains 20 px per frame until it is 100 px past its left
    // neighbour; the sound plays when it reaches 80 px past, one frame before it stops.
    auto& l4 = g.sprites.layer4;
    for (int k = 1; k < kHandCards; ++k) {
        Sprite& card = l4[kHandSlot + k];
        const int before = l4[kHandSlot + k - 1].x;
        if (card.x >= before + 100) continue;
        card.x += 20;
        if (card.x == before + 80) playEffect(p, "SE\\04");
    }
    // The intro ends when the card at index 6 stands 100 px past the one at index 5; the
    // preparation step then starts with banner 1 shown.
    if (l4[kHandSlot + 6].x == l4[kHandSlot + 5].x + 100) {
        BattleState& b = g.battle;
        b.bannerBlink = 0;
        b.banner = 1;
        g.shell.sceneStep = kStepPreparation;
    }
}

// Waits for one side's summons to land, then shows its plates and moves on.
void waitForSummons(Game& g, Platform& p, int side, int next) {
    // Plates come back only after every summon of the side has landed.
    runSummonAnimation(g, p, side);
    if (!summonAnimationsIdle(g.battle, side)) return;
    showOccupiedPlates(g, side);
    g.shell.sceneStep = next;
}

// stepIndex runs the sequence: 0 waits, 1 plays the sound and shows the banner, 2 waits again.
// From 3 the banner's state rises by 10 per frame and passes 250 after 25 frames. The banner then
// hides, the first side is decided, and the turn start begins at stepIndex 0.
void updateBattleStart(Game& g, Platform& p) {
    BattleState& b = g.battle;
    Sprite& banner = g.sprites.layer4[kBannerSlot];
    switch (b.stepIndex) {
    case 0:
        p.WaitMillis(300);
        break;
    case 1:
        playEffect(p, "SE\\28");
        banner.srcX = banner.srcY = 0;
        banner.state = 1;
        break;
    case 2:
        p.WaitMillis(1300);
        break;
    default:
        banner.state += 10;
        if (banner.state < 251) return;
        banner.state = 0;
        decideFirstSide(b, p);
        b.stepIndex = 0;
        g.shell.sceneStep = kStepTurnStart;
        return;
    }
    ++b.stepIndex;
}

// Card 28 grows and tired cards recover at their owner's turn start.
void startOfTurnForCards(Game& g, int side) {
    BattleState& b = g.battle;
    for (int s = 0; s < kFieldSlots; ++s) {
        CharacterCard& c = b.field[side][s];
        // Card 28 grows only at LV2 (level 1), while ready, with growth enabled for its side and
        // bpLv2 under 2000: 1900 becomes 2000 and then stops.
        if (c.number == 28 && c.level == 1 && c.cardState == kCardReady && b.growthEnabled[side] == 1 &&
            c.bpLv2 < 2000) {
            c.bpLv2 += 100;
            c.bp = c.bpLv2;
        }
        if (c.cardState == kCardTired) {
            if (c.tiredTurns == 0)
                readyCard(g, side, s);
            else
                c.tiredTurns -= 1;
        }
    }
}

// stepIndex runs the turn start in order: a sound, the side's banner, the music, the banner rising
// away, AP recovery and card recovery, then the active side's main step.
void updateTurnStart(Game& g, Platform& p) {
    BattleState& b = g.battle;
    const int side = b.activeSide;
    Sprite& banner = g.sprites.layer4[kBannerSlot];
    switch (b.stepIndex) {
    case 0:
        p.WaitMillis(500);
        playEffect(p, "SE\\07");
        break;
    case 1:
        banner.x = 213;
        banner.y = 162;
        banner.srcX = 0;
        // The banner's source row follows the side: 157 for side 0, 314 for side 1.
        banner.srcY = 157 * (side + 1);
        banner.state = 1;
        break;
    case 2:
        p.WaitMillis(900);
        if (g.profile.bgmEnabled == 1 && g.audio.bgmState == 1) musicControl(g, p, kMusicPlay);
        break;
    case 3:
        banner.y -= 20;
        banner.state += 20;
        // Starting at y 162 and rising 20 px per frame, the banner passes -157 on the 16th frame,
        // at y -158.
        if (banner.y >= -157) return;
        banner.state = 0;
        b.atField[side] = 0; // the AT field protects until its side's next turn start
        g.sprites.layer1[kAtFieldIconSlot + side].state = 0;
        break;
    case 4:
        b.turnCount += 1;
        // The first turn gets no recovery. Later turns add base plus bonus, capped at 99: 97 + 2 +
        // 1 gives 99.
        if (b.turnCount != 1) {
            b.ap[side] += b.apRecoveryBase[side] + b.apRecoveryBonus[side];
            if (b.ap[side] > 99) b.ap[side] = 99;
        }
        break;
    case 5:
        startOfTurnForCards(g, side);
        break;
    default:
        b.stepIndex = 0;
        // The per-turn item and second-attack flags are cleared before the side acts.
        b.itemView = b.itemsBarred = b.secondAttackDone = 0;
        g.sprites.layer1[kTurnEndButtonSlot].state = 1;
        g.shell.sceneStep = side == kPlayerSide ? kStepMain : kStepComMain;
        return;
    }
    ++b.stepIndex;
}

void updateComMain(Game& g, Platform& p) {
    BattleState& b = g.battle;
    // Nothing is decided while a flash or power effect plays or an ability is pending.
    if (effectShown(g, kFlashEffectSlot) || effectShown(g, kPowerEffectSlot) || b.abilityState != 0) return;
    const int action = decideComMainStep(b, comContextOf(g), p);
    // The index is read from stepIndex after decideComMainStep runs; an index out of range for its
    // action falls through to ending the main step.
    const int index = b.stepIndex;
    switch (action) {
    case kComSummon:
        if (index < 0 || index >= kHandCards) break;
        summonCard(g, p, kComSide, index);
        p.WaitMillis(300);
        // A refused summon keeps the step at kStepComMain, so the COM decides again on the next
        // frame.
        if (b.comSummonRefused == 0) {
            hidePlates(g, kComSide);
            playComVoice(g, p, 1);
            playBattleSound(g, p, kSoundSummon);
            g.shell.sceneStep = kStepComSummon;
        }
        return;
    case kComLevelUp:
        if (index < 0 || index >= kFieldSlots || b.field[kComSide][index].cardState == kCardNone) break;
        p.WaitMillis(300);
        // levelUp opens the after-level-up popup, and afterLevelUp later returns the step to
        // kStepComMain.
        levelUp(g, p, kComSide, index);
        return;
    case kComItem:
        if (index < 0 || index >= kBattleItems) break;
        p.WaitMillis(300);
        useItem(g, p, kComSide, index);
        return;
    default:
        break;
    }
    // Anything else ends the main step: the COM goes on to its attacks.
    p.WaitMillis(500);
    playEffect(p, "SE\\25");
    g.sprites.layer1[kTurnEndButtonSlot].srcY = 17;
    b.comSummonRefused = 0;
    g.shell.sceneStep = kStepComAttack;
}

void endComTurn(Game& g, Platform& p) {
    p.WaitMillis(200);
    playComVoice(g, p, 7);
    g.shell.sceneStep = kStepTurnSwitch;
}

// The turn-end button marks that the COM may still attack: it is hidden once the COM has no attacker.
void updateComAttackPhase(Game& g, Platform& p) {
    // Ending takes two calls: the first hides the turn-end button, the next finds it hidden and
    // ends the turn. A pending turn end skips the choice of attacker.
    BattleState& b = g.battle;
    if (effectShown(g, kPowerEffectSlot)) return;
    p.WaitMillis(200);
    Sprite& button = g.sprites.layer1[kTurnEndButtonSlot];
    if (b.turnEndPending == 1) {
        if (button.state == 0)
            endComTurn(g, p);
        else
            button.state = 0;
        return;
    }
    if (button.state != 0)
        chooseComAttacker(g, p);
    else
        b.comSlot = -1;
    if (b.comSlot != -1) {
        p.WaitMillis(300);
        // An attacker whose current ability triggers on attack goes through kStepOnAttackAbility
        // first.
        if (currentAbility(b.field[kComSide][b.comSlot]) == kTriggerAttacks) {
            b.abilityState = kTriggerAttacks;
            g.shell.sceneStep = kStepOnAttackAbility;
        } else {
            g.shell.sceneStep = kStepComAttackApproach;
        }
        return;
    }
    if (button.state == 0)
        endComTurn(g, p);
    else
        button.state = 0;
}

// Passes the turn to the other side and resets the button, the pending turn end and stepIndex, so
// updateTurnStart begins at its first step.
void updateTurnSwitch(Game& g) {
    BattleState& b = g.battle;
    b.activeSide = opponentOf(b.activeSide);
    Sprite& button = g.sprites.layer1[kTurnEndButtonSlot];
    button.state = 0;
    button.srcY = 0;
    b.turnEndPending = 0;
    b.stepIndex = 0;
    g.shell.sceneStep = kStepTurnStart;
}

// Once the effects end, the item prompt stays for 28 more frames, then the step saved in stepIndex
// resumes.
void updateItemShown(Game& g) {
    BattleState& b = g.battle;
    if (effectShown(g, kFlashEffectSlot) || effectShown(g, kPowerEffectSlot)) return;
    if (++b.promptTimer <= 28) return;
    b.prompt = 0;
    b.promptTimer = 0;
    g.shell.sceneStep = b.stepIndex;
}

// Steps not listed go to updateAttackSteps along with the hover update.
void runStep(Game& g, Platform& p) {
    BattleState& b = g.battle;
    switch (g.shell.sceneStep) {
    case kStepIntro:
        updateIntro(g, p);
        break;
    case kStepPreparation:
    case kStepAttackItems:
    case kStepBlockChoice:
    case kStepBlockItems:
        blinkBanner(g);
        updateHover(g);
        break;
    case kStepInitialSummons:
        repackHand(g);
        waitForSummons(g, p, kPlayerSide, kStepComInitialSummons);
        break;
    case kStepComInitialSummons:
        comInitialSummons(g, p);
        g.shell.sceneStep = kStepComInitialAnimations;
        break;
    case kStepComInitialAnimations:
        waitForSummons(g, p, kComSide, kStepBattleStart);
        break;
    case kStepBattleStart:
        updateBattleStart(g, p);
        break;
    case kStepTurnStart:
        updateTurnStart(g, p);
        break;
    case kStepLevelUp:
        levelUp(g, p, kPlayerSide, b.playerSlot);
        break;
    case kStepSummon:
        repackHand(g);
        waitForSummons(g, p, kPlayerSide, kStepMain);
        break;
    case kStepAttack:
        // In the player's attack step a pending turn end shows the yes button and the turn-ends
        // prompt instead of taking input.
        if (b.turnEndPending == 1) {
            Sprite& ok = g.sprites.layer4[kYesButtonSlot];
            ok.x = 284;
            ok.state = 100;
            b.prompt = kPromptTurnEnds;
            g.shell.sceneStep = kStepForcedTurnEnd;
            break;
        }
        updateHover(g);
        break;
    case kStepComMain:
        updateComMain(g, p);
        break;
    case kStepComSummon:
        waitForSummons(g, p, kComSide, kStepComMain);
        break;
    case kStepComAttack:
        updateComAttackPhase(g, p);
        break;
    case kStepItemShown:
        updateItemShown(g);
        break;
    case kStepTurnSwitch:
        updateTurnSwitch(g);
        break;
    case kStepItem5Choose:
    case kStepItem5Landing:
    case kStepItem5Circle:
    case kStepItem6:
    case kStepDiceRoll:
    case kStepDiceGood:
    case kStepDiceBad:
        updateItemSteps(g, p);
        break;
    default:
        updateHover(g);
        updateAttackSteps(g, p);
        break;
    }
}

void updatePopup(Game& g, Platform& p) {
    switch (g.shell.modalState) {
    case kPopupReturnToTitle:
    case kPopupSurrender:
        updateHover(g);
        break;
    case kPopupAbilityBanner:
        // Clicks wait until the banner has stood for a moment.
        if (g.popupInputLock) {
            p.WaitMillis(600);
            g.popupInputLock = 0;
        }
        break;
    case kPopupAfterLevelUp:
        afterLevelUp(g, p);
        break;
    default:
        updateAbilityPopup(g, p);
        break;
    }
}

// In steps 81, 82 and 84 the summon circle borrows the flash slot and grows to its full size.
bool growSummonCircle(Game& g) {
    const int step = g.shell.sceneStep;
    Sprite& flash = g.sprites.layer6[kFlashEffectSlot];
    // Outside those steps, or with the flash hidden, it returns false and normal effect animation
    // may run.
    if ((step != kStepItem5Choose && step != kStepItem5Landing && step != 84) || flash.state == 0)
        return false;
    // Width 0 marks the first frame: the sprite gets state 100 without growing, and later frames
    // add 25 to both sizes.
    if (flash.zoomWidth == 0) {
        flash.state = 100;
    } else {
        flash.zoomWidth += 25;
        flash.zoomHeight += 25;
    }
    return true;
}

// A used item card rises and fades: slowly at first, then fast.
void updateFadingCard(Game& g, Platform& p) {
    // States 1 to 9 climb by 1 and later ones by 10; the card rises only past 10. From 10 it takes
    // 25 frames to pass 255, when it hides and its image is released and set to -1.
    Sprite& card = g.sprites.layer6[kFadingCardSlot];
    if (card.state < 1 || card.state > 255) return;
    card.state += card.state < 10 ? 1 : 10;
    if (card.state > 10) card.y -= 10;
    if (card.state > 255) {
        card.state = 0;
        p.DeleteHandle(card.image);
        card.image = -1;
    }
}

void stopBattleMusic(Game& g, Platform& p) {
    musicControl(g, p, kMusicPause);
}

// Uses source x 341 with the win or loss row, hides every plate and clears stepIndex.
void showEndBanner(Game& g, int srcY) {
    Sprite& banner = g.sprites.layer4[kBannerSlot];
    banner.x = 213;
    banner.y = 162;
    banner.srcX = 341;
    banner.srcY = srcY;
    banner.state = 1;
    hideAllPlates(g);
    g.battle.stepIndex = 0;
}

// The item button lights while pointed at in the steps where it opens the item view.
void hoverItemButton(Game& g) {
    const int step = g.shell.sceneStep;
    // With a popup or the item view open, or outside these three steps, the button is left as it
    // is.
    if (g.shell.modalState != kPopupNone || g.battle.itemView != 0) return;
    if (step != kStepMain && step != kStepAttack && step != kStepAttackItemConfirm) return;
    Sprite& button = g.sprites.layer4[kItemButtonSlot];
    button.state = hoverTest(g, button) ? 1 : 100;
}

} // namespace

void hoverBattle(Game& g, Platform&) {
    hoverItemButton(g);
    updateHover(g);
}

// Order matters: effects animate first unless the summon circle holds the flash slot or the step
// is a dice step or one of those listed. The fading card and keys come next, and if a key left the
// battle the frame stops there. A popup takes the frame instead of the step, and the layout runs
// only while the scene is still the battle.
void updateBattle(Game& g, Platform& p) {
    const int step = g.shell.sceneStep;
    const bool circle = growSummonCircle(g);
    const bool effectsAnimate =
        step < kStepDiceRoll && step != kStepItem5Circle && step != 85 && step != 86 && step != 89;
    if (!circle && effectsAnimate &&
        (effectShown(g, kHitEffectSlot) || effectShown(g, kPowerEffectSlot) ||
         effectShown(g, kFlashEffectSlot)))
        animateEffects(g, p);
    updateFadingCard(g, p);
    handleBattleKeys(g, p);
    if (g.shell.currentScene != kSceneBattle) return; // a key left the battle
    if (g.shell.modalState != kPopupNone) {
        updatePopup(g, p);
    } else {
        hoverItemButton(g);
        runStep(g, p);
    }
    if (g.shell.currentScene == kSceneBattle) layoutBattleFrame(g);
}

void playBattleSound(Game& g, Platform& p, int sound) {
    p.PlaySound(g.audio.battleSounds[sound], kPlayBackground, true);
}

void returnToTurn(Game& g) {
    g.battle.resolutionStep = 0;
    // Returns to the active side's attack step with the resolution counter cleared.
    g.shell.sceneStep = g.battle.activeSide == kPlayerSide ? kStepAttack : kStepComAttack;
}

void endBattle(Game& g, Platform& p, bool playerWins) {
    stopBattleMusic(g, p);
    showEndBanner(g, playerWins ? kBannerWinSrcY : kBannerLossSrcY);
    playEffect(p, playerWins ? "SE\\26" : "SE\\27");
    // Step -1 marks a decided battle; surrenderBattle uses -2.
    g.shell.sceneStep = -1;
    g.shell.currentScene = kSceneBattleResult; // the battle stays on screen under the result
}

void surrenderBattle(Game& g, Platform& p) {
    stopBattleMusic(g, p);
    playEffect(p, "SE\\27");
    hideDialog(g);
    g.shell.modalState = kPopupNone;
    showEndBanner(g, kBannerLossSrcY);
    g.shell.sceneStep = -2;
    g.shell.currentScene = kSceneBattleResult;
}

// Returns false while both sides still have characters; otherwise it ends the battle and returns
// true.
bool endBattleIfSideOut(Game& g, Platform& p) {
    const BattleState& b = g.battle;
    const bool playerOut = b.charactersLeft[kPlayerSide] <= 0, comOut = b.charactersLeft[kComSide] <= 0;
    if (!playerOut && !comOut) return false;
    bool playerWins = comOut;
    if (playerOut && comOut) {
        // More life wins; with equal life the side that did not take turn 1.
        if (b.life[kPlayerSide] != b.life[kComSide])
            playerWins = b.life[kPlayerSide] > b.life[kComSide];
        else
            playerWins = (b.activeSide == kPlayerSide) == (b.turnCount % 2 == 0);
    }
    endBattle(g, p, playerWins);
    return true;
}

} // namespace lcq
