#pragma once
// The battle's own machinery, shared by its files: where every sprite of the battle screen lives, the
// steps and pop-ups, and the operations the steps, the clicks and the abilities call.
#include "battle/battle.h"
#include "com/com.h"
#include "state/game.h"

namespace lcq {

class Platform;

// --- Sprite slots of the battle screen ---

// layer1
inline constexpr int kTurnDigitSlot = 0;      // 0, 1
inline constexpr int kApDigitSlot = 2;        // player 2, 3; COM 4, 5
inline constexpr int kCharactersLeftSlot = 6; // player 6, COM 7
inline constexpr int kLifeIconSlot = 8;       // player 8..10, COM 11..13
inline constexpr int kTurnEndButtonSlot = 14;
inline constexpr int kAtFieldIconSlot = 15; // player 15, COM 16
// layer2: shadows, player 0..3, COM 4..7. layer3: per field slot k, 3k the player's card, 3k+1 the
// COM's card, 3k+2 the summon picture.
// layer4
inline constexpr int kHandSlot = 0;     // 0..6
inline constexpr int kItemCardSlot = 7; // 7..9
inline constexpr int kPlateSlot = 10;   // player 10..13, COM 14..17
inline constexpr int kBannerSlot = 18;
inline constexpr int kItemButtonSlot = 19;
inline constexpr int kOverlaySlot = 20;
inline constexpr int kYesButtonSlot = 21;
inline constexpr int kNoButtonSlot = 22;
inline constexpr int kAbilityPictureSlot = 23;
// layer5: choice cards 0..6. layer6:
inline constexpr int kHitEffectSlot = 0;
inline constexpr int kPowerEffectSlot = 1;
inline constexpr int kFadingCardSlot = 2;
inline constexpr int kFlashEffectSlot = 3;
// Where the flash goes over a side's AP counter.
inline constexpr int kApCornerX[kSides] = {-20, 610};
inline constexpr int kApCornerY = -65;

inline constexpr int kHandRestY = 428;
inline constexpr int kHandRaisedY = 360;
inline constexpr int kPlateTiredSrcY = 17;
inline constexpr int kPlateLv2SrcX = 58;

// Banner frames of sys02.
inline constexpr int kBannerWinSrcY = 0;
inline constexpr int kBannerLossSrcY = 157;

// The held battle sounds, in the order they are loaded.
enum BattleSound { kSoundSummon = 0, kSoundFlip = 1, kSoundPower = 2, kSoundAttack = 3, kSoundStrike = 4 };

// --- Steps (sceneStep) and pop-ups (modalState) ---

enum BattleStep : int {
    kStepEnd = -1,
    kStepIntro = 0,
    kStepPreparation = 1,
    kStepPreparationConfirm = 2,
    kStepInitialSummons = 3,
    kStepComInitialSummons = 4,
    kStepComInitialAnimations = 5,
    kStepBattleStart = 6,
    kStepTurnStart = 7,
    kStepMain = 8,
    kStepLevelUpConfirm = 9,
    kStepLevelUp = 10,
    kStepSummonConfirm = 11,
    kStepSummon = 12,
    kStepItemConfirm = 13,
    kStepAttack = 14,
    kStepAttackConfirm = 15,
    kStepAttackApproach = 16,
    kStepAttackItemWait = 17,
    kStepAttackItems = 18,
    kStepAttackItemConfirm = 19,
    kStepAttackBanner = 20,
    kStepAttackBannerMove = 21,
    kStepAttackResolve = 25,
    kStepTurnEndConfirm = 29,
    kStepComMain = 30,
    kStepComSummon = 31,
    kStepComAttack = 40,
    kStepComAttackApproach = 41,
    kStepBlockChoice = 42,
    kStepBlockConfirm = 43,
    kStepBlockApproach = 44,
    kStepBlockItems = 45,
    kStepBlockItemConfirm = 46,
    kStepBlockItemWait = 47,
    kStepBlockItemDone = 49,
    kStepComAttackBanner = 50,
    kStepComAttackBannerMove = 51,
    kStepComAttackResolve = 55,
    kStepOnAttackAbility = 60,
    kStepOnBlockAbility = 65,
    kStepEmergencySummonConfirm = 70,
    kStepEmergencySummon = 71,
    kStepComEmergencySummon = 75,
    kStepItemShown = 80,
    kStepItem5Choose = 81,
    kStepItem5Landing = 82,
    kStepItem5Circle = 83,
    kStepItem6 = 88,
    kStepTurnSwitch = 90,
    kStepForcedTurnEnd = 91,
    kStepDiceRoll = 100,
    kStepDiceGood = 101,
    kStepDiceBad = 102,
};

enum BattlePopup : int {
    kPopupHelp = -1,
    kPopupNone = 0,
    kPopupReturnToTitle = 1,
    kPopupCardPanel = 2,
    kPopupItemPanel = 3,
    kPopupAbilityBanner = 9,
    kPopupOpponentHand = 50,
    kPopupComRestoresItem = 51,
    kPopupPlayerRestoresItem = 52,
    kPopupItemRestored = 53,
    kPopupDarkMagicFade = 54,
    kPopupWaitThenTurn = 55,
    kPopupPlayerDestroysItem = 56,
    kPopupComDestroysItem = 57,
    kPopupItemDestroyed = 58,
    kPopupSurrender = 90,
    kPopupVictimFlies = 94,
    kPopupSecondAttack = 95,
    kPopupAfterLevelUp = 96,
    kPopupAfterLevelUpAbility = 97,
    kPopupAttackCancelled = 98,
    kPopupWaitEffects = 99,
};

// abilityState values beyond the trigger codes: 60 and 70 once the banner of an on-attack or on-block
// ability has been shown; 77 after card 16 cancelled the attack, while both cards go back.
inline constexpr int kAbilityCancelledReturn = 77;

// Prompt numbers (the texts are in battle_drawing.cpp).
enum Prompt : int {
    kPromptLevelUp = 8,
    kPromptNoMoreLevels = 9,
    kPromptSummon = 10,
    kPromptNoAp = 11,
    kPromptAttack = 12,
    kPromptTurnEnd = 13,
    kPromptCannotAct = 14,
    kPromptChooseBlocker = 15,
    kPromptBlock = 16,
    kPromptTakeOnLife = 17,
    kPromptItemUsed = 20,
    kPromptItemNotNow = 21,
    kPromptUseItem = 22,
    kPromptItemNotPossible = 23,
    kPromptItemName = 31,
    kPromptTurnEnds = 80,
    kPromptSurrender = 90,
    kPromptReturnToTitle = 99,
};

inline constexpr int kTransientPromptFrames = 50;

// --- Small queries ---

inline int opponentOf(int side) {
    return 1 - side;
}
// The card's ability in force at its current level.
int currentAbility(const CharacterCard& c);
bool isReady(const CharacterCard& c);
// A side's field holds this card (any state but empty); -1 when it does not, else its first slot.
int firstSlotHolding(const BattleState& b, int side, int number);
bool fieldHolds(const BattleState& b, int side, int number);
// A slot of the side holds card `number` at LV2.
bool fieldHoldsAtLv2(const BattleState& b, int side, int number);
int readyCount(const BattleState& b, int side);
// Card 4 at LV2 attacking: the player must block while a character is ready.
bool mustBlock(const BattleState& b);
// The four occupied slots of a side all share one series.
bool fieldOfOneSeries(const BattleState& b, int side);
// What a level-up costs the side: 2, 1 less with card 25, 1 less again on a full field of one series.
int levelUpCost(const BattleState& b, int side);

Sprite& fieldCardSprite(Game& g, int side, int slot);
Sprite& summonPictureSprite(Game& g, int slot);
Sprite& plateSprite(Game& g, int side, int slot);
Sprite& shadowSprite(Game& g, int side, int slot);
Sprite& lifeIconSprite(Game& g, int index); // 0..2 the player's from the left, 3..5 the COM's
int restX(int side, int slot);
int restY(int slot);
bool effectShown(const Game& g, int slot); // layer6

// --- Set-up (battle_setup.cpp) ---
void resetBattle(Game& g);
void buildComDeck(BattleState& b);
void comInitialSummons(Game& g, Platform& p);
void decideFirstSide(BattleState& b, Platform& p);
void clearSlot(Game& g, int side, int slot);
void clearAllSlots(Game& g);
int summonPictureX(int side, int slot);

// --- Turn flow (turn_flow.cpp) ---
void endBattle(Game& g, Platform& p, bool playerWins);
void surrenderBattle(Game& g, Platform& p);
// The battle ends when a side has no characters left: true when it did.
bool endBattleIfSideOut(Game& g, Platform& p);
void playBattleSound(Game& g, Platform& p, int sound);
// Back to the attacking side's turn after an attack: step 14 for the player, 40 for the COM.
void returnToTurn(Game& g);

// --- Summons and level-ups (summon.cpp) ---
void summonCard(Game& g, Platform& p, int side, int handIndex);
void runSummonAnimation(Game& g, Platform& p, int side);
bool summonAnimationsIdle(const BattleState& b, int side);
void showOccupiedPlates(Game& g, int side);
void hidePlates(Game& g, int side);
void hideAllPlates(Game& g);
void levelUp(Game& g, Platform& p, int side, int slot);
// The pop-up after a level-up: its ability check once the power effect has ended.
void afterLevelUp(Game& g, Platform& p);
void repackHand(Game& g);
void parkHiddenFirstHandCard(Game& g);

// --- Attacks (attack.cpp) ---
void moveToBattlePosition(Game& g, int side, int slot);
bool atBattlePosition(Game& g, int side, int slot);
void compareBattlePoints(Game& g);
void resolveAttack(Game& g, Platform& p, int side, int defender);
void destroyCharacter(Game& g, int side, int slot);
void resetBpToLevel(CharacterCard& c);
void tireCard(Game& g, int side, int slot);
void readyCard(Game& g, int side, int slot);
// The player's attack is declared: pay, let the COM choose its block, and set off.
void declarePlayerAttack(Game& g, Platform& p);
// What the COM's rules read besides the battle: its strength, the opponent, its plates shown.
ComContext comContextOf(Game& g);
// The COM's next attacker of its attack phase (comSlot, or -1 when it attacks no more).
void chooseComAttacker(Game& g, Platform& p);
// The COM's block choice with its emergency summon carried out; true when it summoned.
bool comChoosesBlock(Game& g, Platform& p);
void updateAttackSteps(Game& g, Platform& p);

// --- Abilities (abilities.cpp) ---
void fireAbility(Game& g, Platform& p, int side, int number);
// The own condition of a card's ability at the moment its trigger happens.
bool abilityConditionHolds(const BattleState& b, int side, int slot, int number);
void applyOnSummon(Game& g, Platform& p, int side, int slot);
void applyLifeHit(Game& g, Platform& p, int side, int slot);
void applyAttackSuccess(Game& g, Platform& p, int side, int slot);
void applyBlockSuccess(Game& g, Platform& p, int side, int slot);
void applyDestroyed(Game& g, Platform& p);
void applyOnAttack(Game& g, Platform& p, int side, int slot);
void applyOnBlock(Game& g, Platform& p, int side, int slot);
void applyLevelUpAbility(Game& g, Platform& p, int side, int slot);
int chooseDestroyVictim(const BattleState& b, int side);
void playComVoice(Game& g, Platform& p, int group);
void showPowerEffect(Game& g, Platform& p, int x, int y);
void showFlashEffect(Game& g, int x, int y);
void showHitEffect(Game& g, int x, int y);
// The frame behaviour of the ability pop-ups (50..58, 94, 95, 97, 98, 99).
void updateAbilityPopup(Game& g, Platform& p);
// Left clicks on the item choices of cards 11 and 8.
void onRestoreItemClick(Game& g, Platform& p);
void onDestroyItemClick(Game& g, Platform& p);
void closeOpponentHand(Game& g, Platform& p);

// --- Items (items.cpp) ---
void openItemView(Game& g);
void closeItemView(Game& g);
void useItem(Game& g, Platform& p, int side, int itemIndex);
// Step 13 answered yes: items 2 and 5 prepare their effect first.
void confirmMainStepItem(Game& g, Platform& p);
void updateItemSteps(Game& g, Platform& p);
// The player may play this item now: 0, or the refusal prompt.
int itemRefusal(const Game& g, int itemIndex);

// --- Input (battle_input.cpp) ---
void updateHover(Game& g);
void handleBattleKeys(Game& g, Platform& p);
void showDialog(Game& g, int prompt);
void hideDialog(Game& g);
void refuse(Game& g, Platform& p, int prompt);

// --- Drawing (battle_drawing.cpp) ---
void layoutBattleFrame(Game& g);
void animateEffects(Game& g, Platform& p);

} // namespace lcq
