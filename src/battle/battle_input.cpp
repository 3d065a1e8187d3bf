// The player's mouse and keys in battle: hover highlights, every click area of every step, the
// right-click panels, and the Esc, Delete and F1 dialogs.
#include "battle/battle_internal.h"

#include "engine/assets.h"
#include "engine/card_panel.h"
#include "engine/click_areas.h"
#include "engine/help_page.h"
#include "engine/scene_machine.h"
#include "engine/sprite.h"
#include "platform/platform.h"

namespace lcq {

namespace {

// Both comparisons are strict, so a point on any edge is outside, and a box with zero or negative
// size never contains the point.
bool inside(int x, int y, int x1, int y1, int x2, int y2) {
    return x1 < x && x < x2 && y1 < y && y < y2;
}

// Buttons and cards count as hovered a little inside their left and right edges.
bool hoverShrunk(const Game& g, const Sprite& s) {
    // Example: a sprite at x 100 with width 80 counts for mouse x from 111 to 169 only (strict
    // bounds 110 and 170), over its full height.
    return inside(g.shell.mouseX, g.shell.mouseY, s.x + 10, s.y, s.x + s.width - 10, s.y + s.height);
}

// A hidden button (state 0) is left alone. A shown one takes state 1 under the mouse and 100
// otherwise, and yesChosen and noChosen read state 1 as the choice, so a click picks what this
// call last marked.
void hoverButton(Game& g, Sprite& button) {
    if (button.state != 0) button.state = hoverShrunk(g, button) ? 1 : 100;
}

// Lifts each shown card in slots first..first+count-1 that is under the mouse to kHandRaisedY.
// Only cards that sit exactly at the raised height drop back to kHandRestY, so a card placed at
// any other y keeps it. raisedCard later finds the chosen card by this raised y.
void hoverCards(Game& g, int first, int count) {
    for (int k = first; k < first + count; ++k) {
        Sprite& card = g.sprites.layer4[k];
        if (card.state != 0 && hoverShrunk(g, card))
            card.y = kHandRaisedY;
        else if (card.y == kHandRaisedY)
            card.y = kHandRestY;
    }
}

// The steps in which the yes/no dialog waits for an answer. Clicks, hover and click areas all
// consult this list, so a new confirm step must be added here before it can be answered.
bool isDialogStep(int step) {
    switch (step) {
    case kStepPreparationConfirm:
    case kStepLevelUpConfirm:
    case kStepSummonConfirm:
    case kStepItemConfirm:
    case kStepAttackConfirm:
    case kStepAttackItemConfirm:
    case kStepTurnEndConfirm:
    case kStepBlockConfirm:
    case kStepBlockItemConfirm:
    case kStepEmergencySummonConfirm:
        return true;
    default:
        return false;
    }
}

Sprite& yesButton(Game& g) {
    return g.sprites.layer4[kYesButtonSlot];
}
Sprite& noButton(Game& g) {
    return g.sprites.layer4[kNoButtonSlot];
}
bool yesChosen(Game& g) {
    return yesButton(g).state == 1;
}
bool noChosen(Game& g) {
    return noButton(g).state == 1;
}

// The raised card among hand cards (first 0, count 7) or item cards (first 7, count 3), or -1.
int raisedCard(Game& g, int first, int count) {
    // Returns the index relative to first, not the sprite slot: an item card raised in slot 8
    // gives 1. When more than one is raised, the lowest index wins.
    for (int k = 0; k < count; ++k) {
        const Sprite& card = g.sprites.layer4[first + k];
        if (card.state != 0 && card.y == kHandRaisedY) return k;
    }
    return -1;
}

int raisedHandCard(Game& g) {
    return raisedCard(g, kHandSlot, kHandCards);
}

int raisedItemCard(Game& g) {
    // Item cards count only while the item view is open, so a raised item card is ignored while
    // the hand is shown.
    return g.battle.itemView == 1 ? raisedCard(g, kItemCardSlot, kBattleItems) : -1;
}

// The shown plate of a side that the mouse is on: it stands for that slot's field card.
int plateUnderMouse(Game& g, int side) {
    // Returns the field slot (0..kFieldSlots-1) of the first shown plate that is hovered. Hidden
    // plates are skipped, so a slot whose plate is hidden can't be picked.
    for (int s = 0; s < kFieldSlots; ++s) {
        const Sprite& plate = plateSprite(g, side, s);
        if (plate.state != 0 && hoverTest(g, plate)) return s;
    }
    return -1;
}

bool onTurnEndButton(Game& g) {
    const Sprite& button = g.sprites.layer1[kTurnEndButtonSlot];
    // A hidden button never counts, so this is false whenever the turn-end button is not shown.
    return button.state != 0 && hoverTest(g, button);
}

bool onLifeIcons(Game& g) {
    const Sprite& first = lifeIconSprite(g, 0);
    const Sprite& third = lifeIconSprite(g, 2);
    // One box from the first icon's top-left corner to the third icon's bottom-right corner, so
    // the gaps between the icons count too.
    return inside(g.shell.mouseX, g.shell.mouseY, first.x, first.y, third.x + third.width,
                  third.y + third.height);
}

// A click that passed its checks gets the sound and the yes/no dialog; each caller then sets the
// next step itself.
void accept(Game& g, Platform& p, int prompt) {
    playEffect(p, "SE\\03");
    showDialog(g, prompt);
}

// Backs out of a confirm dialog into the given step and clears the prompt, so no question text is
// left on screen.
void cancel(Game& g, Platform& p, int step) {
    playEffect(p, "SE\\21");
    hideDialog(g);
    g.battle.prompt = 0;
    g.shell.sceneStep = step;
}

void takeOnLife(Game& g, Platform& p) {
    BattleState& b = g.battle;
    playEffect(p, "SE\\23");
    showDialog(g, kPromptTakeOnLife);
    // kNoSlot in playerSlot means there is no blocker. In kStepBlockConfirm, answerYes reads it
    // and goes to kStepBlockItemWait instead of the block approach.
    b.playerSlot = kNoSlot;
    b.banner = 0;
    g.shell.sceneStep = kStepBlockConfirm;
}

// Undoes the whole preparation. Every hand card is shown again and unmarked, and every player slot
// is emptied along with its summon picture and animation. AP goes back to 5 and the field count to
// 0, then play returns to kStepPreparation with banner 1.
void undoPreparation(Game& g, Platform& p) {
    BattleState& b = g.battle;
    playEffect(p, "SE\\21");
    hideDialog(g);
    for (int k = 0; k < kHandCards; ++k) {
        g.sprites.layer4[kHandSlot + k].state = 1;
        b.hand[kPlayerSide][k].cardState = kCardNone;
    }
    for (int s = 0; s < kFieldSlots; ++s) {
        summonPictureSprite(g, s).state = 0;
        b.summonAnim[kPlayerSide][s] = 0;
        clearSlot(g, kPlayerSide, s);
    }
    b.ap[kPlayerSide] = 5;
    b.fieldCount[kPlayerSide] = 0;
    b.prompt = 0;
    b.banner = 1;
    b.bannerBlink = 0;
    g.shell.sceneStep = kStepPreparation;
}

void clickPreparation(Game& g, Platform& p) {
    BattleState& b = g.battle;
    const int k = raisedHandCard(g);
    if (k < 0) return;
    // summonCard returns nothing, so success is read from the player's field count: if it did not
    // grow, the summon was refused and only the refusal sound plays.
    const int before = b.fieldCount[kPlayerSide];
    summonCard(g, p, kPlayerSide, k);
    if (b.fieldCount[kPlayerSide] == before) {
        playEffect(p, "SE\\43");
        return;
    }
    playBattleSound(g, p, kSoundSummon);
    // The confirm dialog opens by itself only once every field slot is filled. With fewer cards on
    // the field, the player keeps summoning or confirms with a right click.
    if (b.fieldCount[kPlayerSide] == kFieldSlots) {
        showDialog(g, kPromptSummon);
        b.banner = 0;
        g.shell.sceneStep = kStepPreparationConfirm;
    }
}

void clickPlateInMainStep(Game& g, Platform& p, int slot) {
    BattleState& b = g.battle;
    const CharacterCard& c = b.field[kPlayerSide][slot];
    // Level 1 stands for LV2 here, as mustBlock also reads it, so a LV2 card is refused; card 12
    // is refused at any level.
    if (c.level == 1 || c.number == 12) {
        refuse(g, p, kPromptNoMoreLevels);
        return;
    }
    // The checks run in order (level, then AP of at least 1 and at least levelUpCost, then
    // readiness), so only the first reason that fails is shown.
    if (b.ap[kPlayerSide] < 1 || b.ap[kPlayerSide] < levelUpCost(b, kPlayerSide)) {
        refuse(g, p, kPromptNoAp);
        return;
    }
    if (!isReady(c)) {
        refuse(g, p, kPromptCannotAct);
        return;
    }
    // playerSlot keeps the chosen card until the level-up step reads it after the player answers
    // yes.
    b.playerSlot = slot;
    accept(g, p, kPromptLevelUp);
    g.shell.sceneStep = kStepLevelUpConfirm;
}

void clickMain(Game& g, Platform& p) {
    BattleState& b = g.battle;
    // In the main step the turn-end button moves straight to the attack step with no dialog; in
    // the attack step the same button asks for confirmation.
    if (onTurnEndButton(g)) {
        playEffect(p, "SE\\25");
        g.sprites.layer1[kTurnEndButtonSlot].srcY = 17;
        b.stepIndex = 0;
        g.shell.sceneStep = kStepAttack;
        return;
    }
    // Precedence: a raised hand card beats a raised item card, which beats a plate, and each click
    // performs one action at most.
    if (const int k = raisedHandCard(g); k >= 0) {
        // A full field ignores the click without any refusal prompt.
        if (b.fieldCount[kPlayerSide] >= kFieldSlots) return;
        if (b.hand[kPlayerSide][k].cost > b.ap[kPlayerSide]) {
            refuse(g, p, kPromptNoAp);
            return;
        }
        // stepIndex keeps the hand index so that answerYes can pass it to summonCard.
        b.stepIndex = k;
        accept(g, p, kPromptSummon);
        g.shell.sceneStep = kStepSummonConfirm;
        return;
    }
    if (const int k = raisedItemCard(g); k >= 0) {
        // itemRefusal gives 0 when the item may be played now, otherwise the prompt to show.
        if (const int refusal = itemRefusal(g, k); refusal != 0) {
            refuse(g, p, refusal);
            return;
        }
        b.stepIndex = k;
        accept(g, p, kPromptUseItem);
        g.shell.sceneStep = kStepItemConfirm;
        return;
    }
    if (const int slot = plateUnderMouse(g, kPlayerSide); slot >= 0) clickPlateInMainStep(g, p, slot);
}

void clickAttackStep(Game& g, Platform& p) {
    BattleState& b = g.battle;
    if (onTurnEndButton(g)) {
        playEffect(p, "SE\\23");
        showDialog(g, kPromptTurnEnd);
        g.shell.sceneStep = kStepTurnEndConfirm;
        return;
    }
    // While any item card is raised, the click is refused here rather than read as an attack.
    if (raisedItemCard(g) >= 0) {
        refuse(g, p, kPromptItemNotNow);
        return;
    }
    const int slot = plateUnderMouse(g, kPlayerSide);
    if (slot < 0) return;
    // Offering an attack only needs 1 AP; declarePlayerAttack pays for it after yes.
    if (b.ap[kPlayerSide] < 1) {
        refuse(g, p, kPromptNoAp);
        return;
    }
    if (!isReady(b.field[kPlayerSide][slot])) {
        refuse(g, p, kPromptCannotAct);
        return;
    }
    b.playerSlot = slot;
    accept(g, p, kPromptAttack);
    g.shell.sceneStep = kStepAttackConfirm;
}

// Steps 18 and 45: an item for the attacker or the blocker.
void clickItemSelection(Game& g, Platform& p, int confirmStep) {
    // confirmStep is kStepAttackItemConfirm for the attacker and kStepBlockItemConfirm for the
    // blocker, as chosen by onBattleLeftClick.
    BattleState& b = g.battle;
    const int k = raisedItemCard(g);
    if (k < 0) return;
    if (const int refusal = itemRefusal(g, k); refusal != 0) {
        refuse(g, p, refusal);
        return;
    }
    b.stepIndex = k;
    b.banner = 0;
    accept(g, p, kPromptUseItem);
    g.shell.sceneStep = confirmStep;
}

void clickBlockChoice(Game& g, Platform& p) {
    BattleState& b = g.battle;
    // A click on the life icons declines to block. If mustBlock forces a blocker, only the
    // transient prompt appears, with no sound, unlike refuse.
    if (onLifeIcons(g)) {
        if (mustBlock(b)) {
            b.prompt = kPromptChooseBlocker;
            b.promptTimer = kTransientPromptFrames;
            return;
        }
        takeOnLife(g, p);
        return;
    }
    // With no hand card raised, the click means blocking with the card on the hovered plate; with
    // one raised, it means an emergency summon.
    const int raised = raisedHandCard(g);
    if (raised < 0) {
        const int slot = plateUnderMouse(g, kPlayerSide);
        if (slot < 0) return;
        if (!isReady(b.field[kPlayerSide][slot])) {
            refuse(g, p, kPromptCannotAct);
            return;
        }
        b.playerSlot = slot;
        accept(g, p, kPromptBlock);
        b.banner = 0;
        g.shell.sceneStep = kStepBlockConfirm;
        return;
    }
    if (b.fieldCount[kPlayerSide] >= kFieldSlots) return;
    // An emergency summon costs three times the card's cost: a card of cost 2 needs at least 6 AP.
    if (3 * b.hand[kPlayerSide][raised].cost > b.ap[kPlayerSide]) {
        refuse(g, p, kPromptNoAp);
        return;
    }
    b.stepIndex = raised;
    accept(g, p, kPromptSummon);
    g.shell.sceneStep = kStepEmergencySummonConfirm;
}

// Each confirm step leads to its follow-up step. The stepIndex and playerSlot saved at the click
// are read here, so they must stay unchanged while the dialog is open.
void answerYes(Game& g, Platform& p) {
    BattleState& b = g.battle;
    switch (g.shell.sceneStep) {
    case kStepPreparationConfirm:
        hideDialog(g);
        parkHiddenFirstHandCard(g);
        g.sprites.layer4[kItemButtonSlot].state = 100;
        b.prompt = 0;
        g.shell.sceneStep = kStepInitialSummons;
        break;
    case kStepLevelUpConfirm:
        hideDialog(g);
        b.prompt = 0;
        g.shell.sceneStep = kStepLevelUp;
        break;
    case kStepSummonConfirm:
        playBattleSound(g, p, kSoundSummon);
        hideDialog(g);
        // The summon itself happens only after yes, unlike the preparation, where a click summons
        // at once.
        summonCard(g, p, kPlayerSide, b.stepIndex);
        parkHiddenFirstHandCard(g);
        hidePlates(g, kPlayerSide);
        b.prompt = 0;
        g.shell.sceneStep = kStepSummon;
        break;
    case kStepItemConfirm:
        hideDialog(g);
        confirmMainStepItem(g, p);
        break;
    case kStepAttackConfirm:
        hideDialog(g);
        declarePlayerAttack(g, p);
        break;
    case kStepAttackItemConfirm:
    case kStepBlockItemConfirm:
        useItem(g, p, kPlayerSide, b.stepIndex);
        break;
    case kStepTurnEndConfirm:
        playEffect(p, "SE\\01");
        hideDialog(g);
        b.prompt = 0;
        g.shell.sceneStep = kStepTurnSwitch;
        break;
    case kStepBlockConfirm:
        hideDialog(g);
        // playerSlot decides between a real block (the card is marked acting and the approach
        // follows) and taking the hit on life (the item wait follows).
        if (b.playerSlot != kNoSlot) {
            playBattleSound(g, p, kSoundAttack);
            b.field[kPlayerSide][b.playerSlot].cardState = kCardActing;
        } else {
            playEffect(p, "SE\\03");
        }
        hidePlates(g, kPlayerSide);
        b.prompt = 0;
        g.shell.sceneStep = b.playerSlot != kNoSlot ? kStepBlockApproach : kStepBlockItemWait;
        break;
    case kStepEmergencySummonConfirm:
        playBattleSound(g, p, kSoundSummon);
        hideDialog(g);
        b.emergencySummon = 1;
        summonCard(g, p, kPlayerSide, b.stepIndex);
        hidePlates(g, kPlayerSide);
        b.prompt = 0;
        g.shell.sceneStep = kStepEmergencySummon;
        break;
    default:
        break;
    }
}

// Each No returns to the step that asked the question; only the preparation's No also undoes work,
// removing all of its summons.
void answerNo(Game& g, Platform& p) {
    BattleState& b = g.battle;
    switch (g.shell.sceneStep) {
    case kStepPreparationConfirm:
        undoPreparation(g, p);
        break;
    case kStepLevelUpConfirm:
    case kStepSummonConfirm:
    case kStepItemConfirm:
        cancel(g, p, kStepMain);
        break;
    case kStepAttackConfirm:
    case kStepTurnEndConfirm:
        cancel(g, p, kStepAttack);
        break;
    case kStepAttackItemConfirm:
        cancel(g, p, kStepAttackItems);
        b.banner = 3;
        b.bannerBlink = 0;
        break;
    case kStepBlockItemConfirm:
        cancel(g, p, kStepBlockItems);
        b.banner = 3;
        b.bannerBlink = 0;
        break;
    case kStepBlockConfirm:
        cancel(g, p, kStepBlockChoice);
        b.banner = 2;
        b.bannerBlink = 0;
        break;
    case kStepEmergencySummonConfirm:
        cancel(g, p, kStepBlockChoice);
        break;
    default:
        break;
    }
}

// Summons the raised hand card at once with no dialog, then uses the item saved in stepIndex and
// moves on to kStepItem5Landing. Without a raised card the click does nothing.
void clickBookSummon(Game& g, Platform& p) {
    BattleState& b = g.battle;
    const int k = raisedHandCard(g);
    if (k < 0) return;
    summonCard(g, p, kPlayerSide, k);
    parkHiddenFirstHandCard(g);
    hidePlates(g, kPlayerSide);
    useItem(g, p, kPlayerSide, b.stepIndex);
    b.banner = 0;
    g.shell.sceneStep = kStepItem5Landing;
}

// Shared by the surrender and return-to-title dialogs: clearing modalState sends later input back
// to the step handlers.
void closeDialogPopup(Game& g, Platform& p) {
    playEffect(p, "SE\\21");
    hideDialog(g);
    g.battle.prompt = 0;
    g.shell.modalState = kPopupNone;
}

void returnToTitleFromBattle(Game& g, Platform& p) {
    musicControl(g, p, kMusicRelease);
    playEffect(p, "SE\\01");
    g.frontEnd.returnToShop = 0;
    changeScene(g, p, kSceneEndScreen);
}

void closeAbilityBanner(Game& g, Platform& p) {
    BattleState& b = g.battle;
    closePanel(g, p, true);
    if (b.abilityState != kTriggerLevelUp) return;
    const int side = b.activeSide;
    // Only kTriggerLevelUp runs an ability on close. The leveled slot comes from playerSlot for
    // the player and from stepIndex for the COM.
    applyLevelUpAbility(g, p, side, side == kPlayerSide ? b.playerSlot : b.stepIndex);
}

// The surrender and return-to-title dialogs need the yes or no button under the mouse; a click
// anywhere else leaves them open.
void leftClickPopup(Game& g, Platform& p) {
    switch (g.shell.modalState) {
    case kPopupAbilityBanner:
        closeAbilityBanner(g, p);
        break;
    case kPopupPlayerRestoresItem:
        onRestoreItemClick(g, p);
        break;
    case kPopupPlayerDestroysItem:
        onDestroyItemClick(g, p);
        break;
    case kPopupSurrender:
        if (yesChosen(g))
            surrenderBattle(g, p);
        else if (noChosen(g))
            closeDialogPopup(g, p);
        break;
    case kPopupHelp:
        closeHelpPage(g, p);
        break;
    case kPopupReturnToTitle:
        if (yesChosen(g))
            returnToTitleFromBattle(g, p);
        else if (noChosen(g))
            closeDialogPopup(g, p);
        break;
    default:
        break;
    }
}

void openPanelUnderMouse(Game& g, Platform& p) {
    BattleState& b = g.battle;
    if (const int k = raisedHandCard(g); k >= 0) {
        showCardPanel(g, p, b.hand[kPlayerSide][k]);
        return;
    }
    // A raised hand card takes precedence. Otherwise plates left of x 384 are looked up on the
    // player's side and the rest on the COM's side.
    const int side = g.shell.mouseX < 384 ? kPlayerSide : kComSide;
    if (const int slot = plateUnderMouse(g, side); slot >= 0) showCardPanel(g, p, b.field[side][slot]);
}

// Shows the battle's dim image in the overlay slot and opens the dialog as a pop-up rather than a
// step, so later clicks go through leftClickPopup.
void openKeyDialog(Game& g, Platform& p, int prompt, int popup) {
    playEffect(p, "SE\\23");
    Sprite& overlay = g.sprites.layer4[kOverlaySlot];
    overlay.image = g.battle.dimImage;
    overlay.srcY = 0;
    overlay.state = 120;
    showDialog(g, prompt);
    g.shell.modalState = popup;
    g.battle.banner = 0;
}

bool escKey(Game& g, Platform& p) {
    const int step = g.shell.sceneStep;
    // Esc toggles its own dialog: pressed while that dialog is open, it closes it, and under any
    // other pop-up it does nothing.
    if (g.shell.modalState == kPopupReturnToTitle) {
        closeDialogPopup(g, p);
        return true;
    }
    if (g.shell.modalState != kPopupNone) return false;
    const bool allowed = step == kStepMain || step == kStepAttack || step == kStepAttackItems ||
                         step == kStepBlockChoice || step == kStepBlockItems;
    // Opens only in a waiting step with no overlay and no yes or no button shown, so it never
    // stacks on top of a step's dialog.
    if (!allowed || g.sprites.layer4[kOverlaySlot].state != 0 || yesButton(g).state != 0 ||
        noButton(g).state != 0)
        return false;
    openKeyDialog(g, p, kPromptReturnToTitle, kPopupReturnToTitle);
    return true;
}

bool deleteKey(Game& g, Platform& p) {
    const int step = g.shell.sceneStep;
    if (g.shell.modalState == kPopupSurrender) {
        closeDialogPopup(g, p);
        return true;
    }
    // Delete offers surrender only in the main and attack steps; like Esc, pressing it again
    // closes its own dialog.
    if (g.shell.modalState != kPopupNone || (step != kStepMain && step != kStepAttack)) return false;
    openKeyDialog(g, p, kPromptSurrender, kPopupSurrender);
    return true;
}

// F1 opens the help page of the step the player is in.
bool helpKey(Game& g, Platform& p) {
    if (g.shell.modalState == kPopupHelp) {
        closeHelpPage(g, p);
        return true;
    }
    if (g.shell.modalState != kPopupNone) return false;
    int page = 0;
    switch (g.shell.sceneStep) {
    case kStepPreparation:
        page = 1;
        break;
    case kStepMain:
        page = 2;
        break;
    case kStepAttack:
        // While turnEndPending is 1, the attack step has no help page and F1 does nothing.
        page = g.battle.turnEndPending == 1 ? 0 : 3;
        break;
    case kStepAttackItems:
    case kStepBlockItems:
        page = 4;
        break;
    case kStepBlockChoice:
        page = 5;
        break;
    default:
        break;
    }
    // Returning false here leaves the key latch unset in handleBattleKeys.
    if (page == 0) return false;
    openHelpPage(g, p, page);
    return true;
}

} // namespace

// Card 4 at LV2 attacking: the player must block while a character is ready.
bool mustBlock(const BattleState& b) {
    // Reads the COM's card at comSlot, so comSlot must name its current attacker whenever this is
    // called.
    const CharacterCard& attacker = b.field[kComSide][b.comSlot];
    return attacker.number == 4 && attacker.level == 1 && readyCount(b, kPlayerSide) > 0;
}

void updateHover(Game& g) {
    const int step = g.shell.sceneStep;
    // In either key dialog or in any confirm step, only the yes and no buttons follow the mouse,
    // and the cards keep their current height.
    if (g.shell.modalState == kPopupReturnToTitle || g.shell.modalState == kPopupSurrender ||
        isDialogStep(step)) {
        hoverButton(g, yesButton(g));
        hoverButton(g, noButton(g));
        return;
    }
    // Any other pop-up (panels, banners, help) freezes all hover.
    if (g.shell.modalState != kPopupNone) return;
    switch (step) {
    case kStepForcedTurnEnd:
        hoverButton(g, yesButton(g));
        break;
    case kStepPreparation:
    case kStepBlockChoice:
    case kStepItem5Choose:
        hoverCards(g, kHandSlot, kHandCards);
        break;
    case kStepMain:
    case kStepAttack:
        if (g.battle.itemView == 1)
            hoverCards(g, kItemCardSlot, kBattleItems);
        else
            hoverCards(g, kHandSlot, kHandCards);
        break;
    case kStepAttackItems:
    case kStepBlockItems:
        hoverCards(g, kItemCardSlot, kBattleItems);
        break;
    default:
        break;
    }
}

// Shows both buttons in their not-hovered state (100) and resets the yes button's x. The prompt
// timer is set to 0, unlike refuse's kTransientPromptFrames.
void showDialog(Game& g, int prompt) {
    Sprite& yes = yesButton(g);
    yes.x = 134;
    yes.state = 100;
    noButton(g).state = 100;
    g.battle.prompt = prompt;
    g.battle.promptTimer = 0;
}

// Also hides the overlay, so a key dialog's dimming goes with it; state 0 makes yesChosen and
// noChosen false.
void hideDialog(Game& g) {
    Sprite& yes = yesButton(g);
    yes.state = 0;
    yes.x = 134;
    noButton(g).state = 0;
    g.sprites.layer4[kOverlaySlot].state = 0;
}

// The step does not change: only the refusal sound plays and the prompt is set with
// kTransientPromptFrames on its timer.
void refuse(Game& g, Platform& p, int prompt) {
    playEffect(p, "SE\\43");
    g.battle.prompt = prompt;
    g.battle.promptTimer = kTransientPromptFrames;
}

void handleBattleKeys(Game& g, Platform& p) {
    // The latch makes a press act once. It is cleared only when Esc, Delete and F1 are all up, and
    // set only after a key did something, so a press that did nothing is tried again on later
    // calls.
    const bool esc = p.IsKeyDown(kKeyEsc), del = p.IsKeyDown(kKeyDelete), help = p.IsKeyDown(kKeyF1);
    if (!esc && !del && !help) {
        g.shell.keyLatch = 0;
        return;
    }
    if (g.shell.keyLatch) return;
    // Priority is Esc, then Delete, then F1; a later key is tried only when the earlier ones did
    // nothing.
    bool acted = esc && escKey(g, p);
    // If the battle is no longer the current scene, nothing more runs and the latch is left as it
    // is.
    if (g.shell.currentScene != kSceneBattle) return;
    if (!acted && del) acted = deleteKey(g, p);
    if (!acted && help) acted = helpKey(g, p);
    if (acted) g.shell.keyLatch = 1;
}

// A pop-up takes every left click. Otherwise these are tried in order: the item button, closing
// the item view, the dialog answers, then the step's own handler.
void onBattleLeftClick(Game& g, Platform& p) {
    BattleState& b = g.battle;
    if (g.shell.modalState != kPopupNone) {
        leftClickPopup(g, p);
        return;
    }
    const int step = g.shell.sceneStep;
    // The item button opens the view in the main, attack and attack-item confirm steps, but only
    // while its state is 1.
    if ((step == kStepMain || step == kStepAttack || step == kStepAttackItemConfirm) &&
        g.sprites.layer4[kItemButtonSlot].state == 1) {
        playEffect(p, "SE\\08");
        openItemView(g);
        return;
    }
    // With the item view open and no item card raised, a click anywhere closes the view instead of
    // acting.
    if ((step == kStepMain || step == kStepAttack) && b.itemView == 1 && raisedItemCard(g) < 0) {
        playEffect(p, "SE\\08");
        closeItemView(g);
        return;
    }
    if (isDialogStep(step)) {
        if (yesChosen(g))
            answerYes(g, p);
        else if (noChosen(g))
            answerNo(g, p);
        return;
    }
    switch (step) {
    case kStepPreparation:
        clickPreparation(g, p);
        break;
    case kStepMain:
        clickMain(g, p);
        break;
    case kStepAttack:
        clickAttackStep(g, p);
        break;
    case kStepAttackItems:
    case kStepBlockItems:
        clickItemSelection(g, p, step == kStepAttackItems ? kStepAttackItemConfirm : kStepBlockItemConfirm);
        break;
    case kStepBlockChoice:
        clickBlockChoice(g, p);
        break;
    case kStepItem5Choose:
        clickBookSummon(g, p);
        break;
    case kStepForcedTurnEnd:
        // Only the yes button ends this step; every other click is ignored.
        if (!yesChosen(g)) break;
        playEffect(p, "SE\\01");
        hideDialog(g);
        b.prompt = 0;
        g.shell.sceneStep = kStepTurnSwitch;
        break;
    default:
        break;
    }
}

void onBattleRightClick(Game& g, Platform& p) {
    BattleState& b = g.battle;
    const int step = g.shell.sceneStep;
    const int modal = g.shell.modalState;
    // A right click first closes a card or item panel or the opponent's hand; any other pop-up
    // ignores it.
    if (modal == kPopupCardPanel || modal == kPopupItemPanel) {
        closePanel(g, p, true);
        return;
    }
    if (modal == kPopupOpponentHand) {
        closeOpponentHand(g, p);
        return;
    }
    if (modal != kPopupNone) return;
    switch (step) {
    case kStepPreparation:
        // A raised card opens its panel. Otherwise, with at least one summon done, a right click
        // confirms the preparation early, and all hand cards are lowered first so none stays
        // raised behind the dialog.
        if (raisedHandCard(g) >= 0) {
            openPanelUnderMouse(g, p);
        } else if (b.fieldCount[kPlayerSide] > 0) {
            playEffect(p, "SE\\03");
            for (int k = 0; k < kHandCards; ++k)
                g.sprites.layer4[kHandSlot + k].y = kHandRestY;
            showDialog(g, kPromptSummon);
            b.banner = 0;
            g.shell.sceneStep = kStepPreparationConfirm;
        }
        break;
    case kStepMain:
    case kStepAttack:
        // With the hand shown, this opens a hand or plate panel. With items shown, it opens the
        // raised item's panel, or closes the view when no item is raised.
        if (b.itemView == 0) {
            openPanelUnderMouse(g, p);
        } else if (const int k = raisedItemCard(g); k >= 0) {
            showItemPanel(g, p, b.items[kPlayerSide][k].number, true);
        } else {
            closeItemView(g);
        }
        break;
    case kStepAttackItems:
    case kStepBlockItems:
        if (const int k = raisedItemCard(g); k >= 0) {
            showItemPanel(g, p, b.items[kPlayerSide][k].number, true);
            break;
        }
        // With no item raised, a right click skips using an item: to the attack banner for the
        // attacker, or to the block's item wait for the blocker.
        if (b.itemView == 1) closeItemView(g);
        b.banner = 0;
        g.shell.sceneStep = step == kStepAttackItems ? kStepAttackBanner : kStepBlockItemWait;
        break;
    case kStepBlockChoice: {
        // The player's plates are checked before the COM's, and plates before a raised hand card.
        const int mine = plateUnderMouse(g, kPlayerSide);
        const int theirs = mine < 0 ? plateUnderMouse(g, kComSide) : -1;
        if (mine >= 0 || theirs >= 0) {
            showCardPanel(g, p, mine >= 0 ? b.field[kPlayerSide][mine] : b.field[kComSide][theirs]);
        } else if (raisedHandCard(g) >= 0) {
            openPanelUnderMouse(g, p);
        } else if (mustBlock(b) && b.atField[kPlayerSide] == 0) {
            refuse(g, p, kPromptChooseBlocker);
        } else {
            takeOnLife(g, p);
        }
        break;
    }
    case kStepItem5Choose:
        if (b.itemView == 0) openPanelUnderMouse(g, p);
        break;
    default:
        break;
    }
}

namespace {

// Cards count as hovered 10 pixels in from their left and right edges, as the dialog buttons do.
constexpr int kHoverInset = 10;

// Every slot in the range is added with the inset that hoverShrunk uses, and this loop does not
// check state.
void listCards(const Game& g, int first, int count, ClickAreas& out) {
    for (int k = first; k < first + count; ++k)
        out.add(g.sprites.layer4[k], kHoverInset);
}

// Both sides' shown plates: the player's act, the COM's open their card's panel.
void listPlates(const Game& g, ClickAreas& out) {
    // kPlateSlot through kPlateSlot+2*kFieldSlots-1 holds the player's plates followed by the
    // COM's, and only shown plates are listed.
    for (int k = 0; k < 2 * kFieldSlots; ++k) {
        const Sprite& plate = g.sprites.layer4[kPlateSlot + k];
        if (plate.state != 0) out.add(plate.x, plate.y, plate.width, plate.height);
    }
}

void listHandOrItems(const Game& g, ClickAreas& out) {
    if (g.battle.itemView == 1)
        listCards(g, kItemCardSlot, kBattleItems, out);
    else
        listCards(g, kHandSlot, kHandCards, out);
}

// The item view's button, where it opens the view.
void listItemButton(const Game& g, ClickAreas& out) {
    // Listed only while the view is closed, matching the click that opens it.
    if (g.battle.itemView == 0) out.add(g.sprites.layer4[kItemButtonSlot]);
}

} // namespace

void listBattleClickAreas(const Game& g, ClickAreas& out) {
    // Lists the areas a left click can act on, following the same pop-up-first, then dialog, then
    // step order as onBattleLeftClick.
    const int step = g.shell.sceneStep, modal = g.shell.modalState;
    const auto& l4 = g.sprites.layer4;
    if (modal == kPopupReturnToTitle || modal == kPopupSurrender ||
        (modal == kPopupNone && isDialogStep(step))) {
        out.add(l4[kYesButtonSlot], kHoverInset);
        out.add(l4[kNoButtonSlot], kHoverInset);
        // In the attack-item confirm step the item button also stays clickable, as in
        // onBattleLeftClick.
        if (modal == kPopupNone && step == kStepAttackItemConfirm) listItemButton(g, out);
        return;
    }
    if (modal == kPopupPlayerRestoresItem || modal == kPopupPlayerDestroysItem) {
        // Used items can be restored, unused ones destroyed.
        const int srcX = modal == kPopupPlayerRestoresItem ? 120 : 0;
        // Layer5 holds the choice cards, and only those whose srcX matches the current pop-up are
        // listed.
        for (int k = 0; k < kBattleItems; ++k)
            if (g.sprites.layer5[k].srcX == srcX) out.add(g.sprites.layer5[k]);
        return;
    }
    if (modal != kPopupNone) return; // a banner or a view that a click anywhere closes
    switch (step) {
    case kStepForcedTurnEnd:
        out.add(l4[kYesButtonSlot], kHoverInset);
        break;
    case kStepPreparation:
    case kStepItem5Choose:
        listCards(g, kHandSlot, kHandCards, out);
        break;
    case kStepMain:
    case kStepAttack:
        listHandOrItems(g, out);
        listItemButton(g, out);
        out.add(g.sprites.layer1[kTurnEndButtonSlot]);
        listPlates(g, out);
        break;
    case kStepAttackItems:
    case kStepBlockItems:
        listCards(g, kItemCardSlot, kBattleItems, out);
        break;
    case kStepBlockChoice: {
        const Sprite& first = g.sprites.layer1[kLifeIconSlot];
        const Sprite& third = g.sprites.layer1[kLifeIconSlot + 2];
        // The same box as onLifeIcons, given as x, y, width and height: it runs from the player's
        // first life icon to the right and bottom edges of the third.
        out.add(first.x, first.y, third.x + third.width - first.x, third.y + third.height - first.y);
        listPlates(g, out);
        listCards(g, kHandSlot, kHandCards, out);
        break;
    }
    default:
        break;
    }
}

} // namespace lcq
