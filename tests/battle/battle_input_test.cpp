// The player's clicks and keys in battle, and what the battle draws in answer.
#include "battle_fixture.h"

#include <algorithm>

namespace lcq {
namespace {

// The hand is 2, 3, 6, 9, 12, 18, 28 in deck order and the items are 1, 3, 7, so hand card 1 is
// card 3 and hand card 4 is card 12.
constexpr DeckCards kInputDeck{2, 3, 6, 9, 12, 18, 28, 1, 3, 7};

class InputTest : public testing::BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        enter(kInputDeck);
        // Every test here starts at the player's main step of turn 3 with an empty field.
        jumpTo(kStepMain, kPlayerSide, 3);
    }
    void clickPlate(int slot) {
        const Sprite& plate = plateSprite(*g, kPlayerSide, slot);
        click(cx(plate), cy(plate));
    }
    void clickHand(int k) {
        const Sprite& card = g->sprites.layer4[kHandSlot + k];
        // Only x follows the card; y is always 450.
        click(cx(card), 450);
    }
    bool drew(const std::string& text) {
        // Matches a whole drawn string against the fake platform's list of drawn texts.
        const auto texts = p.textsDrawn();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
};

TEST_F(InputTest, EscAndDeleteDialogsNeverOpenOverEachOther) {
    key(kKeyEsc);
    ASSERT_EQ(modal(), kPopupReturnToTitle);
    EXPECT_EQ(b().prompt, kPromptReturnToTitle);
    // Delete is ignored while the return-to-title popup is open.
    key(kKeyDelete);
    EXPECT_EQ(modal(), kPopupReturnToTitle);
    key(kKeyEsc);
    EXPECT_EQ(modal(), kPopupNone);
    key(kKeyDelete);
    ASSERT_EQ(modal(), kPopupSurrender);
    EXPECT_EQ(b().prompt, kPromptSurrender);
    // Esc does not close the surrender popup; only the no button at (534, 240) does.
    key(kKeyEsc);
    EXPECT_EQ(modal(), kPopupSurrender);
    click(534, 240); // no
    EXPECT_EQ(modal(), kPopupNone);
    EXPECT_EQ(g->sprites.layer4[kOverlaySlot].state, 0);
}

TEST_F(InputTest, SurrenderEndsTheBattleAsALossAfterOneMoreFrame) {
    key(kKeyDelete);
    // (234, 240) is the yes button of each confirmation in these tests.
    click(234, 240);
    EXPECT_EQ(g->shell.currentScene, kSceneBattleResult); // the result screen has taken over from step -2
    EXPECT_LE(step(), 0);
    EXPECT_EQ(g->sprites.layer4[kBannerSlot].srcY, kBannerLossSrcY);
    EXPECT_TRUE(played("SE\\27"));
}

TEST_F(InputTest, ReturningToTheTitleGoesToTheEndScreenHeadingForTheTitle) {
    // The flag is set first, so the test shows that going to the title clears it.
    g->frontEnd.returnToShop = 1;
    key(kKeyEsc);
    click(234, 240);
    EXPECT_EQ(g->shell.currentScene, kSceneEndScreen);
    EXPECT_EQ(g->frontEnd.returnToShop, 0);
}

struct HelpCase {
    int step, turnEndPending, page; // page 0: F1 does nothing
};

class HelpPages : public InputTest, public ::testing::WithParamInterface<HelpCase> {};

TEST_P(HelpPages, ByStep) {
    const HelpCase c = GetParam();
    // The step is written directly, so it does not pass through that step's entry.
    g->shell.sceneStep = c.step;
    b().turnEndPending = c.turnEndPending;
    key(kKeyF1);
    if (c.page == 0) {
        EXPECT_EQ(modal(), kPopupNone);
        return;
    }
    ASSERT_EQ(modal(), kPopupHelp);
    char name[24];
    // For page 2 this gives DATA\\HLP\\help02, which fits in 24 bytes.
    std::snprintf(name, sizeof name, "DATA\\HLP\\help%02d", c.page);
    EXPECT_EQ(p.imageName(g->sprites.layer4[kOverlaySlot].image), name);
    key(kKeyF1);
    EXPECT_EQ(modal(), kPopupNone);
    // Closing the help puts the dim picture back into the overlay slot.
    EXPECT_EQ(g->sprites.layer4[kOverlaySlot].image, b().dimImage);
}

// A pending turn end turns F1 off in the attack step. The COM main step and the attack
// confirmation show no page, and both item steps share page 4.
INSTANTIATE_TEST_SUITE_P(Steps, HelpPages,
                         ::testing::Values(HelpCase{kStepPreparation, 0, 1}, HelpCase{kStepMain, 0, 2},
                                           HelpCase{kStepAttack, 0, 3}, HelpCase{kStepAttack, 1, 0},
                                           HelpCase{kStepAttackItems, 0, 4}, HelpCase{kStepBlockItems, 0, 4},
                                           HelpCase{kStepBlockChoice, 0, 5}, HelpCase{kStepComMain, 0, 0},
                                           HelpCase{kStepAttackConfirm, 0, 0}));

TEST_F(InputTest, TheTurnEndButtonEndsTheMainStepAtOnceButAsksInTheAttackStep) {
    const Sprite& button = g->sprites.layer1[kTurnEndButtonSlot];
    click(cx(button), cy(button));
    EXPECT_EQ(step(), kStepAttack);
    // Once the attack step begins, the button is drawn from source row 17.
    EXPECT_EQ(button.srcY, 17);
    click(cx(button), cy(button));
    EXPECT_EQ(step(), kStepTurnEndConfirm);
    EXPECT_EQ(b().prompt, kPromptTurnEnd);
    click(234, 240);
    // After yes, the turn has passed to the COM within the click's three frames.
    EXPECT_EQ(b().activeSide, kComSide);
}

TEST_F(InputTest, HandCardsDoNothingOnceTheAttackStepHasBegun) {
    g->shell.sceneStep = kStepAttack;
    // The sound log is cleared so that any sound caused by the click would show.
    p.sounds.clear();
    clickHand(0);
    EXPECT_EQ(step(), kStepAttack);
    EXPECT_TRUE(p.soundFilesPlayed().empty());
}

TEST_F(InputTest, AFullFieldIgnoresHandCardsSilently) {
    // Slots 0 to 3 are filled, which this test treats as a full field.
    place(kPlayerSide, 0, 2);
    place(kPlayerSide, 1, 3);
    place(kPlayerSide, 2, 6);
    place(kPlayerSide, 3, 9);
    p.sounds.clear();
    // Hand card 4 is card 12.
    clickHand(4);
    EXPECT_EQ(step(), kStepMain);
    EXPECT_TRUE(p.soundFilesPlayed().empty());
}

TEST_F(InputTest, ASummonAsksThenLandsAndComesBackToTheMainStep) {
    // Hand card 1 is card 3, and AP going from 3 to 2 shows that its summon costs 1.
    b().ap[kPlayerSide] = 3;
    clickHand(1);
    ASSERT_EQ(step(), kStepSummonConfirm);
    EXPECT_EQ(b().prompt, kPromptSummon);
    click(234, 240);
    EXPECT_EQ(b().ap[kPlayerSide], 2);
    ASSERT_TRUE(runUntilStep(kStepMain, 200));
    EXPECT_EQ(b().field[kPlayerSide][0].number, 3);
    EXPECT_EQ(plateSprite(*g, kPlayerSide, 0).state, 1);
    // The rest of the hand closes up from the left.
    EXPECT_EQ(g->sprites.layer4[kHandSlot + 2].x, 101);
}

struct LevelUpCase {
    const char* name;
    int half, oneSeries, ap;
    int refusal; // 0: asks and pays
    int apAfter;
};

class LevelUpCost : public InputTest, public ::testing::WithParamInterface<LevelUpCase> {};

TEST_P(LevelUpCost, RefusalsAndPrices) {
    const LevelUpCase c = GetParam();
    // With oneSeries the other three cards are 3, 6, 9; without it they are 13, 14, 21.
    const int cards[4] = {2, c.oneSeries ? 3 : 13, c.oneSeries ? 6 : 14, c.oneSeries ? 9 : 21};
    for (int s = 0; s < 4; ++s)
        place(kPlayerSide, s, cards[s]);
    b().halfLevelUpCost[kPlayerSide] = c.half;
    b().ap[kPlayerSide] = c.ap;
    clickPlate(0);
    if (c.refusal != 0) {
        EXPECT_EQ(b().prompt, c.refusal);
        EXPECT_EQ(step(), kStepMain);
        return;
    }
    ASSERT_EQ(step(), kStepLevelUpConfirm);
    click(234, 240);
    ASSERT_TRUE(runUntilStep(kStepMain, 200));
    EXPECT_EQ(b().field[kPlayerSide][0].level, 1);
    EXPECT_EQ(b().ap[kPlayerSide], c.apAfter);
}

// Plain: 2 AP drops to 0, so the full price is 2. Half or OneSeries alone takes 1 AP to 0, so each
// lowers the price to 1. With both, 1 AP stays at 1, so the price is nothing, yet with 0 AP the
// level-up is still refused.
INSTANTIATE_TEST_SUITE_P(Costs, LevelUpCost,
                         ::testing::Values(LevelUpCase{"Plain", 0, 0, 2, 0, 0},
                                           LevelUpCase{"PlainShort", 0, 0, 1, kPromptNoAp, 0},
                                           LevelUpCase{"Half", 1, 0, 1, 0, 0},
                                           LevelUpCase{"OneSeries", 0, 1, 1, 0, 0},
                                           LevelUpCase{"BothCostNothing", 1, 1, 1, 0, 1},
                                           LevelUpCase{"BothStillNeedAnAp", 1, 1, 0, kPromptNoAp, 0}),
                         [](const auto& info) { return info.param.name; });

TEST_F(InputTest, LevelUpRefusalsCheckTheLevelFirstThenTheApThenTheCard) {
    place(kPlayerSide, 0, 2, 1);
    place(kPlayerSide, 1, 12);
    place(kPlayerSide, 2, 3);
    tireCard(*g, kPlayerSide, 2);
    b().ap[kPlayerSide] = 5;
    // Card 2 is already level 1 and gives no-more-levels.
    clickPlate(0);
    EXPECT_EQ(b().prompt, kPromptNoMoreLevels);
    // Card 12 at level 0 gets the same refusal, so it cannot level up at all.
    clickPlate(1);
    EXPECT_EQ(b().prompt, kPromptNoMoreLevels);
    // The tired card is refused for tiredness while AP is 5.
    clickPlate(2);
    EXPECT_EQ(b().prompt, kPromptCannotAct);
    b().ap[kPlayerSide] = 1;
    // With 1 AP the same card is refused for AP first, so AP is checked before the card.
    clickPlate(2);
    EXPECT_EQ(b().prompt, kPromptNoAp);
}

TEST_F(InputTest, RefusalMessagesStandFiftyFramesAndANewOneStartsAfresh) {
    b().ap[kPlayerSide] = 0;
    place(kPlayerSide, 0, 2);
    // The refusal is raised in the attack step with 0 AP.
    g->shell.sceneStep = kStepAttack;
    clickPlate(0);
    ASSERT_EQ(b().prompt, kPromptNoAp);
    EXPECT_TRUE(drew("ＡＰが足りません"));
    for (int i = 0; i < 40; ++i)
        frame();
    EXPECT_EQ(b().prompt, kPromptNoAp);
    b().ap[kPlayerSide] = 1;
    tireCard(*g, kPlayerSide, 0);
    clickPlate(0);
    ASSERT_EQ(b().prompt, kPromptCannotAct);
    // The new message is counted from its own click: 3 click frames plus 46 still show it, and 5
    // more clear it, so it lasts about fifty frames. The 40 frames the first message had already
    // stood do not shorten it.
    for (int i = 0; i < 46; ++i)
        frame();
    EXPECT_EQ(b().prompt, kPromptCannotAct);
    for (int i = 0; i < 5; ++i)
        frame();
    EXPECT_EQ(b().prompt, 0);
    EXPECT_FALSE(drew("このキャラは行動できません"));
}

TEST_F(InputTest, BpStandsRightAlignedInFourCellsInThePlainFont) {
    place(kPlayerSide, 2, 3, 1);
    // 705 is shown as " 700": the 5 is dropped and a leading space fills the four cells.
    b().field[kPlayerSide][2].bp = 705;
    frame();
    const Sprite& plate = plateSprite(*g, kPlayerSide, 2);
    const auto it = std::find_if(p.draws.begin(), p.draws.end(), [](const DrawCall& d) {
        return d.kind == DrawCall::Text && d.text == " 700";
    });
    ASSERT_NE(it, p.draws.end());
    // The text sits at a fixed offset from the plate, 20 right and 1 down.
    EXPECT_EQ(it->x, plate.x + 20);
    EXPECT_EQ(it->y, plate.y + 1);
    EXPECT_EQ(it->fontType, 0);
    EXPECT_TRUE(drew("AP回復:+2"));
    EXPECT_TRUE(drew("HELP:F1"));
}

class BlockChoiceTest : public InputTest {
  protected:
    void SetUp() override {
        InputTest::SetUp();
        // The COM is attacking on turn 4 with its card 4 at level 1, and the player has card 2
        // ready in slot 0.
        jumpTo(kStepBlockChoice, kComSide, 4);
        place(kPlayerSide, 0, 2);
        place(kComSide, 0, 4, 1);
        b().comSlot = 0;
        b().field[kComSide][0].cardState = kCardActing;
        b().banner = 2;
    }
};

TEST_F(BlockChoiceTest, CardFourForcesABlockWhileACharacterIsReady) {
    click(200, 18); // the life icons
    EXPECT_EQ(b().prompt, kPromptChooseBlocker);
    EXPECT_EQ(step(), kStepBlockChoice);
    p.sounds.clear();
    // With a ready character and no AT field, a right click does not skip the block; it plays
    // SE\\43 and keeps asking for a blocker.
    rclick(384, 125);
    EXPECT_EQ(b().prompt, kPromptChooseBlocker);
    EXPECT_TRUE(played("SE\\43"));
}

TEST_F(BlockChoiceTest, WithTheAtFieldUpARightClickMayStillTakeTheHit) {
    // With the AT field up, the same right click goes to the confirmation with no blocker chosen.
    b().atField[kPlayerSide] = 1;
    click(200, 18);
    EXPECT_EQ(step(), kStepBlockChoice);
    rclick(384, 125);
    EXPECT_EQ(step(), kStepBlockConfirm);
    // kNoSlot means the hit goes on life.
    EXPECT_EQ(b().playerSlot, kNoSlot);
    EXPECT_EQ(b().prompt, kPromptTakeOnLife);
}

TEST_F(BlockChoiceTest, ATiredCharacterCannotBlockButAReadyOneAsks) {
    place(kPlayerSide, 1, 3);
    tireCard(*g, kPlayerSide, 1);
    clickPlate(1);
    EXPECT_EQ(b().prompt, kPromptCannotAct);
    clickPlate(0);
    EXPECT_EQ(step(), kStepBlockConfirm);
    EXPECT_EQ(b().prompt, kPromptBlock);
    EXPECT_EQ(b().playerSlot, 0);
}

TEST_F(BlockChoiceTest, AnEmergencySummonCostsThreeTimesAndCanBlock) {
    b().ap[kPlayerSide] = 3;
    clickHand(1); // card 3, cost 1
    ASSERT_EQ(step(), kStepEmergencySummonConfirm);
    click(234, 240);
    // 3 AP for a cost of 1 leaves 0, which is three times the cost.
    EXPECT_EQ(b().ap[kPlayerSide], 0);
    ASSERT_TRUE(runUntilStep(kStepBlockChoice, 200));
    EXPECT_EQ(b().emergencySummon, 0);
    // The emergency summon lands ready in slot 1, so it can block at once.
    EXPECT_EQ(b().field[kPlayerSide][1].cardState, kCardReady);
    clickPlate(1);
    EXPECT_EQ(step(), kStepBlockConfirm);
}

TEST_F(InputTest, UndoingThePreparationTakesEveryCardBack) {
    // Entering again restarts the battle from its start, which undoes the fixture's jumpTo.
    enter(kInputDeck);
    ASSERT_TRUE(runUntilStep(kStepPreparation, 100));
    // Choosing four cards takes AP from 5 to 1 and opens the confirmation.
    for (int k : {0, 1, 2, 3})
        clickHand(k);
    ASSERT_EQ(step(), kStepPreparationConfirm);
    EXPECT_EQ(b().ap[kPlayerSide], 1);
    // No undoes the choice, so every hand card is shown again and the full 5 AP comes back.
    click(534, 240);
    EXPECT_EQ(step(), kStepPreparation);
    EXPECT_EQ(b().ap[kPlayerSide], 5);
    EXPECT_EQ(b().fieldCount[kPlayerSide], 0);
    for (int k = 0; k < kHandCards; ++k)
        EXPECT_EQ(g->sprites.layer4[kHandSlot + k].state, 1);
    // With one card chosen, a right click beside the hand asks to begin.
    clickHand(2);
    rclick(384, 125);
    EXPECT_EQ(step(), kStepPreparationConfirm);
    click(234, 240);
    ASSERT_TRUE(runUntilStep(kStepComInitialSummons, 200)) << "step " << step();
    EXPECT_EQ(b().field[kPlayerSide][0].number, 6);
}

} // namespace
} // namespace lcq
