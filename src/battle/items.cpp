// Item cards in battle: the player's item view, what each item does, the Risky Dice, the black-magic
// book's free summon and the level-upper.
#include "battle/battle_internal.h"

#include "engine/assets.h"
#include "engine/sprite.h"
#include "platform/platform.h"

#include <cstdio>

namespace lcq {

namespace {

constexpr int kItemStrawberryJam = 1;
constexpr int kItemRiskyDice = 2;
constexpr int kItemTaiyaki = 3;
constexpr int kItemCurry = 4;
constexpr int kItemBlackMagicBook = 5;
constexpr int kItemLevelUpper = 6;
constexpr int kItemAtField = 7;
constexpr int kItemLance = 8;

// Items of kind MA can be used in the main step and in the attack or block selection, M only in
// the main step, and A only in the selections, as itemRefusal checks.
enum ItemKind { kKindMainOrAttack = 0, kKindMain = 1, kKindAttack = 2 };

// Where a used item card rises from during an attack, by side.
constexpr int kActingCardX[kSides] = {260, 388};

// Shows the used item card in the fading slot at its first frame. A failed load leaves it unshown,
// and applyItemEffect goes on regardless.
bool showFadingCard(Game& g, Platform& p, int number, int x, int y) {
    Sprite& card = g.sprites.layer6[kFadingCardSlot];
    char path[24];
    std::snprintf(path, sizeof path, "DATA\\IC%02d", number);
    if (!loadSprite(g, p, card, path)) return false;
    placeSprite(card, x, y, 120, 170, 1);
    card.srcX = card.srcY = 0;
    return true;
}

// The acting card of an attack: the player's attacker or blocker, or the COM's.
int actingSlot(const BattleState& b, int side) {
    // Yields whatever the slot field holds; applyItemEffect and itemRefusal check the range before
    // using it.
    return side == kPlayerSide ? b.playerSlot : b.comSlot;
}

void restoreFlashSlot(Game& g, Platform& p) {
    Sprite& flash = g.sprites.layer6[kFlashEffectSlot];
    // The flash slot is borrowed by the dice and the summon circle. A borrowed image is deleted,
    // and the layout's flash image and 175-pixel size are put back, so a second call deletes
    // nothing.
    if (flash.image != g.battle.flashImage) p.DeleteHandle(flash.image);
    flash.image = g.battle.flashImage;
    flash.state = 0;
    flash.width = flash.height = 175;
    flash.zoomWidth = flash.zoomHeight = 0;
    flash.srcX = flash.srcY = 0;
}

void applyItemEffect(Game& g, Platform& p, int side, int number) {
    BattleState& b = g.battle;
    // step is read before anything changes, so the AT field card is placed according to the step
    // the item was used in.
    const int step = g.shell.sceneStep;
    const int slot = actingSlot(b, side);
    // A BP item with no valid acting slot still shows its card but adds no BP.
    const bool hasActingCard = slot >= 0 && slot < kFieldSlots;
    switch (number) {
    case kItemStrawberryJam:
        // Strawberry jam adds 2 AP at once. The dice, the book and the level-upper take effect
        // later in their own steps; here they only play a sound or show the card.
        b.ap[side] += 2;
        showFlashEffect(g, kApCornerX[side], kApCornerY);
        showFadingCard(g, p, number, 324, 155);
        break;
    case kItemRiskyDice:
        playEffect(p, "SE\\14");
        break;
    case kItemTaiyaki:
    case kItemCurry:
        if (hasActingCard) {
            // Taiyaki adds 200 BP and curry 500 to the acting card, e.g. a 700 BP attacker with
            // curry reaches 1200.
            b.field[side][slot].bp += number == kItemTaiyaki ? 200 : 500;
            showFlashEffect(g, plateSprite(g, side, slot).x - 58, 236);
        }
        showFadingCard(g, p, number, kActingCardX[side], 143);
        break;
    case kItemBlackMagicBook:
    case kItemLevelUpper:
        showFadingCard(g, p, number, 324, 155);
        break;
    case kItemAtField: {
        b.atField[side] = 1;
        Sprite& icon = g.sprites.layer1[kAtFieldIconSlot + side];
        icon.state = 1;
        showFlashEffect(g, icon.x - 62, icon.y - 62);
        // In a main-step confirmation the card rises from the centre, otherwise from the acting
        // card's column.
        const bool mainStep = step == kStepItemConfirm || step == kStepComMain;
        showFadingCard(g, p, number, mainStep ? 324 : kActingCardX[side], 143);
        break;
    }
    case kItemLance:
        // The lance sets lancePierce even with no acting card, and adds 100 BP to the acting card
        // when there is one.
        b.lancePierce = 1;
        if (hasActingCard) {
            b.field[side][slot].bp += 100;
            showFlashEffect(g, plateSprite(g, side, slot).x - 58, 140);
        }
        showFadingCard(g, p, number, kActingCardX[side], 143);
        break;
    default:
        break;
    }
    // The COM speaks for every item except the dice, the level-upper and the lance.
    if (side == kComSide && number != kItemRiskyDice && number != kItemLevelUpper && number != kItemLance)
        playComVoice(g, p, 3);
}

int returnStepAfterItem(int step) {
    // useItem stores this result in stepIndex: an attack item returns to the attack banner, a
    // block item to the block wait, and anything else to the main step.
    switch (step) {
    case kStepAttackItemConfirm:
        return kStepAttackBanner;
    case kStepBlockItemConfirm:
        return kStepBlockItemWait;
    default:
        return kStepMain;
    }
}

// Risky Dice: the later the turn and the less AP, the likelier the great misfortune.
bool rollDice(const BattleState& b, Platform& p) {
    // Returns true for a good roll. third is the player's AP / 3, so more AP widens the range, and
    // later turns raise the threshold. Example: turn 3 with 9 AP gives GetRandom(17), and only
    // results below 2 are bad.
    const int t = b.turnCount, third = b.ap[kPlayerSide] / 3;
    // From turn 15 on, the roll no longer depends on AP.
    if (t >= 15) return p.GetRandom(2) >= 2;
    if (t <= 2) return p.GetRandom(third + 17) >= 1;
    if (t <= 4) return p.GetRandom(third + 14) >= 2;
    if (t <= 6) return p.GetRandom(third + 14) >= 4;
    if (t <= 10) return p.GetRandom(third + 16) >= 6;
    return p.GetRandom(third + 16) >= 9;
}

void updateDiceRoll(Game& g, Platform& p) {
    BattleState& b = g.battle;
    Sprite& dice = g.sprites.layer6[kFlashEffectSlot];
    // The dice face advances 100 pixels per frame, from 0 to 400. Each wrap back to 0 counts one
    // spin in stepIndex, which useItem set to 0.
    if (dice.srcX >= 400) {
        dice.srcX = 0;
        ++b.stepIndex;
    } else {
        dice.srcX += 100;
    }
    // After five spins the roll is made; the face then shows frame 0 for good or the frame at 200
    // for bad.
    if (b.stepIndex < 5) return;
    b.prompt = 0;
    const bool good = rollDice(b, p);
    dice.srcX = good ? 0 : 200;
    g.shell.sceneStep = good ? kStepDiceGood : kStepDiceBad;
}

void updateDiceGood(Game& g, Platform& p) {
    BattleState& b = g.battle;
    p.WaitMillis(600);
    restoreFlashSlot(g, p);
    // Good fortune adds the turn count to AP, e.g. 4 AP on turn 6 becomes 10. kStepMain in
    // stepIndex then sends the shown item back to the main step.
    b.ap[kPlayerSide] += b.turnCount;
    showFlashEffect(g, kApCornerX[kPlayerSide], kApCornerY);
    b.stepIndex = kStepMain;
    g.shell.sceneStep = kStepItemShown;
}

// Great misfortune: no AP, every ready character tired, and the turn ends at the OK.
void updateDiceBad(Game& g, Platform& p) {
    BattleState& b = g.battle;
    p.WaitMillis(400);
    playEffect(p, "SE\\30");
    p.WaitMillis(1200);
    restoreFlashSlot(g, p);
    b.ap[kPlayerSide] = 0;
    for (int s = 0; s < kFieldSlots; ++s)
        if (isReady(b.field[kPlayerSide][s])) tireCard(g, kPlayerSide, s);
    // The Yes button serves as a single OK, centred at x 284.
    Sprite& ok = g.sprites.layer4[kYesButtonSlot];
    ok.x = 284;
    ok.state = 100;
    b.prompt = kPromptTurnEnds;
    g.shell.sceneStep = kStepForcedTurnEnd;
}

void updateBookLanding(Game& g, Platform& p) {
    repackHand(g);
    // The hand is repacked on each frame of the landing, and the circle step follows once the
    // player's summon animations are idle.
    runSummonAnimation(g, p, kPlayerSide);
    if (summonAnimationsIdle(g.battle, kPlayerSide)) g.shell.sceneStep = kStepItem5Circle;
}

// The summon circle fades away once the card has landed.
void updateBookCircle(Game& g, Platform& p) {
    BattleState& b = g.battle;
    Sprite& circle = g.sprites.layer6[kFlashEffectSlot];
    // The circle's state rises by 10 each frame, and the slot is restored once it passes 254.
    circle.state += 10;
    if (circle.state <= 254) return;
    restoreFlashSlot(g, p);
    b.prompt = 0;
    // The plates that confirmMainStepItem hid for the choice come back.
    showOccupiedPlates(g, kPlayerSide);
    b.stepIndex = 0;
    g.shell.sceneStep = kStepMain;
}

// The level-upper raises one slot a frame: ready LV1 characters but card 12, each through the
// level-up pop-up and its ability check.
void updateLevelUpper(Game& g, Platform& p) {
    BattleState& b = g.battle;
    if (b.stepIndex < kFieldSlots) {
        const int slot = b.stepIndex;
        const CharacterCard& c = b.field[kPlayerSide][slot];
        // A slot that is not eligible moves on at once. An eligible slot waits while the previous
        // raise's power effect is shown, and only then does stepIndex advance.
        if (isReady(c) && c.level == 0 && c.number != 12) {
            if (effectShown(g, kPowerEffectSlot)) return;
            b.playerSlot = slot; // the level-up ability check looks at the card just raised
            levelUp(g, p, kPlayerSide, slot);
        }
        ++b.stepIndex;
        return;
    }
    // After the last slot, the step still waits for the final effect before returning to the main
    // step.
    if (effectShown(g, kPowerEffectSlot)) return;
    p.WaitMillis(200);
    b.prompt = 0;
    b.stepIndex = 0;
    g.shell.sceneStep = kStepMain;
}

bool hasLv1Character(const BattleState& b) {
    // Counts any filled LV1 slot, ready or not.
    for (const CharacterCard& c : b.field[kPlayerSide])
        if (c.cardState != kCardNone && c.level == 0) return true;
    return false;
}

} // namespace

void openItemView(Game& g) {
    BattleState& b = g.battle;
    auto& l4 = g.sprites.layer4;
    for (int k = 0; k < kBattleItems; ++k) {
        Sprite& item = l4[kItemCardSlot + k];
        item.state = 1;
        // A used item shows its second 120-pixel frame.
        item.srcX = b.items[kPlayerSide][k].used * 120;
    }
    for (int k = 0; k < kHandCards; ++k)
        l4[kHandSlot + k].y += 30;
    b.itemView = 1;
    l4[kItemButtonSlot].state = 0;
}

void closeItemView(Game& g) {
    BattleState& b = g.battle;
    auto& l4 = g.sprites.layer4;
    for (int k = 0; k < kBattleItems; ++k)
        l4[kItemCardSlot + k].state = 0;
    for (int k = 0; k < kHandCards; ++k)
        l4[kHandSlot + k].y -= 30;
    l4[kItemButtonSlot].state = 100;
    b.itemView = 0;
}

void useItem(Game& g, Platform& p, int side, int itemIndex) {
    BattleState& b = g.battle;
    ItemCard& item = b.items[side][itemIndex];
    const int step = g.shell.sceneStep;
    // The card is marked used before the effect; promptItem and promptItemSide tell the item-name
    // prompt which card to name.
    item.used = 1;
    b.promptItem = item.number;
    b.promptItemSide = side;
    applyItemEffect(g, p, side, item.number);
    b.prompt = kPromptItemName;
    b.promptTimer = 0;
    if (side == kComSide) {
        // A COM item always returns to the COM's main step.
        b.stepIndex = kStepComMain;
        g.shell.sceneStep = kStepItemShown;
        return;
    }
    Sprite& card = g.sprites.layer4[kItemCardSlot + itemIndex];
    card.srcX = 120;
    card.y = kHandRestY;
    hideDialog(g);
    // In the book's choose step, only the card sprite and the dialog change here, and the step
    // stays kStepItem5Choose.
    if (step == kStepItem5Choose) return;
    if (b.itemView == 1) closeItemView(g);
    // The dice and the level-upper run their own steps from stepIndex 0. Other items show the
    // card, then return through returnStepAfterItem.
    if (item.number == kItemRiskyDice) {
        g.shell.sceneStep = kStepDiceRoll;
        b.stepIndex = 0;
    } else if (item.number == kItemLevelUpper) {
        g.shell.sceneStep = kStepItem6;
        b.stepIndex = 0;
    } else {
        b.stepIndex = returnStepAfterItem(step);
        g.shell.sceneStep = kStepItemShown;
    }
}

void confirmMainStepItem(Game& g, Platform& p) {
    BattleState& b = g.battle;
    // stepIndex holds the chosen item's index at this point.
    const int index = b.stepIndex;
    const int number = b.items[kPlayerSide][index].number;
    Sprite& flash = g.sprites.layer6[kFlashEffectSlot];
    if (number == kItemRiskyDice) {
        // A borrowed flash image is freed first, then the dice strip ef06 is loaded as 100-by-100
        // frames.
        if (flash.image != b.flashImage) p.DeleteHandle(flash.image);
        if (!loadSprite(g, p, flash, "DATA\\ef06")) return;
        placeSprite(flash, 334, 190, 100, 100, 1);
        flash.srcX = flash.srcY = 0;
        flash.zoomWidth = flash.zoomHeight = 0;
        useItem(g, p, kPlayerSide, index);
        return;
    }
    if (number == kItemBlackMagicBook) {
        playBattleSound(g, p, kSoundSummon);
        hideDialog(g);
        if (b.itemView == 1) closeItemView(g);
        // The circle is loaded only while the slot still holds the layout's flash image.
        if (flash.image == b.flashImage && !loadSprite(g, p, flash, "DATA\\ef04")) return;
        int freeSlot = 0;
        // Scanning down from the last slot leaves freeSlot at the lowest empty slot. itemRefusal
        // keeps the book away from a full field, where 0 would remain.
        for (int s = kFieldSlots - 1; s >= 0; --s)
            if (b.field[kPlayerSide][s].cardState == kCardNone) freeSlot = s;
        const Sprite& slotCard = fieldCardSprite(g, kPlayerSide, freeSlot);
        placeSprite(flash, slotCard.x - 27, slotCard.y - 2, 175, 175, 1);
        flash.srcX = flash.srcY = 0;
        // The circle starts at zoom -150 over the free slot. The plates hide, and banner 4 blinks
        // while the player picks a hand card.
        flash.zoomWidth = flash.zoomHeight = -150;
        hidePlates(g, kPlayerSide);
        b.prompt = 0;
        b.bannerBlink = 0;
        b.banner = 4;
        g.shell.sceneStep = kStepItem5Choose;
        return;
    }
    useItem(g, p, kPlayerSide, index);
}

void updateItemSteps(Game& g, Platform& p) {
    switch (g.shell.sceneStep) {
    case kStepItem5Choose: {
        BattleState& b = g.battle;
        ++b.bannerBlink;
        // The banner shows for 25 frames and hides for 26 before resetting, one cycle every 51
        // frames.
        if (b.bannerBlink > 50) {
            b.bannerBlink = 0;
            b.banner = 4;
        } else if (b.bannerBlink >= 25) {
            b.banner = 0;
        }
        updateHover(g);
        break;
    }
    case kStepItem5Landing:
        updateBookLanding(g, p);
        break;
    case kStepItem5Circle:
        updateBookCircle(g, p);
        break;
    case kStepItem6:
        updateLevelUpper(g, p);
        break;
    case kStepDiceRoll:
        updateDiceRoll(g, p);
        break;
    case kStepDiceGood:
        updateDiceGood(g, p);
        break;
    case kStepDiceBad:
        updateDiceBad(g, p);
        break;
    default:
        break;
    }
}

int itemRefusal(const Game& g, int itemIndex) {
    const BattleState& b = g.battle;
    const ItemCard& item = b.items[kPlayerSide][itemIndex];
    const int step = g.shell.sceneStep;
    // Returns 0 when the item may be used, otherwise the prompt giving the reason; a used item is
    // refused before anything else is checked.
    if (item.used) return kPromptItemUsed;
    if (step == kStepMain) {
        if (item.kind == kKindAttack) return kPromptItemNotNow;
        // A character is still in hand when charactersLeft differs from fieldCount; the book needs
        // one, plus a free slot.
        const bool handLeft = b.charactersLeft[kPlayerSide] != b.fieldCount[kPlayerSide];
        if (item.number == kItemBlackMagicBook && (!handLeft || b.fieldCount[kPlayerSide] >= kFieldSlots))
            return kPromptItemNotPossible;
        if (item.number == kItemLevelUpper && !hasLv1Character(b)) return kPromptItemNotPossible;
        return 0;
    }
    // The attack and block selections: items of kind A or MA; the lance only for 1000 BP or more.
    if (item.kind == kKindMain) return kPromptItemNotNow;
    const int slot = b.playerSlot;
    // With no valid acting slot the BP counts as 0, so the lance is refused.
    const int bp = slot >= 0 && slot < kFieldSlots ? b.field[kPlayerSide][slot].bp : 0;
    if (item.number == kItemLance && bp < 1000) return kPromptItemNotNow;
    return 0;
}

} // namespace lcq
