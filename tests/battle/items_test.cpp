// Item cards in battle: when each may be played, what it does, the Risky Dice, the book and the
// level-upper.
#include "battle_fixture.h"

namespace lcq {
namespace {

class ItemTest : public testing::BattleTest {
  protected:
    void enterWithItems(int a, int b2, int c) {
        // The seven characters are the same as in the input tests, and a, b2, c fill the three
        // item slots.
        enter(DeckCards{2, 3, 6, 9, 12, 18, 28, a, b2, c});
        jumpTo(kStepMain, kPlayerSide, 3);
    }
    // Opens the item view and plays item k through its confirmation.
    void playItem(int k) {
        Sprite& button = g->sprites.layer4[kItemButtonSlot];
        p.mouseX = cx(button);
        // One frame with the mouse over the button comes before the click.
        p.mouseY = cy(button);
        frame();
        click(cx(button), cy(button));
        ASSERT_EQ(b().itemView, 1);
        const Sprite& item = g->sprites.layer4[kItemCardSlot + k];
        // Item cards are clicked at y 450, the same as hand cards.
        click(cx(item), 450);
        ASSERT_EQ(step(), kStepItemConfirm);
        click(234, 240);
    }
};

struct RefusalCase {
    const char* name;
    int item;
    int step;
    // The setup runs after the step is set, and it can use both the fixture, for example place,
    // and the battle state.
    std::function<void(testing::BattleTest&, BattleState&)> setUp;
    int refusal; // 0: may be played
};

class ItemRefusal : public ItemTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(ItemRefusal, InTheMainStepAndTheAttack) {
    const RefusalCase& c = GetParam();
    enterWithItems(c.item, 1, 1);
    g->shell.sceneStep = c.step;
    c.setUp(*this, b());
    // Asks itemRefusal directly about item slot 0 without any click; 0 means the item may be
    // played.
    EXPECT_EQ(itemRefusal(*g, 0), c.refusal);
}

using T = testing::BattleTest;
auto none = [](T&, BattleState&) {};
// Jam (1) may be played only in the main step and only once. Curry (4) is refused in the main
// step. AT field (7) may be played in both steps. The book (5) needs a free field slot and a
// character left in hand. The level-upper (6) needs a level-1 character, and a tired one is
// enough. The lance (8) depends on the chosen card: card 2 at level 1 is refused, while card 22 at
// level 1 is allowed.
const RefusalCase kRefusals[] = {
    {"JamInTheMainStep", 1, kStepMain, none, 0},
    {"JamUsed", 1, kStepMain, [](T&, BattleState& b) { b.items[0][0].used = 1; }, kPromptItemUsed},
    {"CurryInTheMainStep", 4, kStepMain, none, kPromptItemNotNow},
    {"AtFieldInTheMainStep", 7, kStepMain, none, 0},
    {"AtFieldInTheAttack", 7, kStepAttackItems, none, 0},
    {"JamInTheAttack", 1, kStepAttackItems, none, kPromptItemNotNow},
    {"BookWithAHandCardLeft", 5, kStepMain, none, 0},
    {"BookOnAFullField", 5, kStepMain,
     [](T& t, BattleState&) {
         t.place(0, 0, 2);
         t.place(0, 1, 3);
         t.place(0, 2, 6);
         t.place(0, 3, 9);
     },
     kPromptItemNotPossible},
    {"BookWithNoHandCardLeft", 5, kStepMain, [](T&, BattleState& b) { b.charactersLeft[0] = 0; },
     kPromptItemNotPossible},
    {"LevelUpperWithoutLv1Characters", 6, kStepMain, [](T& t, BattleState&) { t.place(0, 0, 2, 1); },
     kPromptItemNotPossible},
    {"LevelUpperWithATiredLv1Character", 6, kStepMain,
     [](T& t, BattleState& b) {
         t.place(0, 0, 2);
         b.field[0][0].cardState = kCardTired;
     },
     0},
    {"LanceBelow1000", 8, kStepAttackItems,
     [](T& t, BattleState& b) {
         t.place(0, 0, 2, 1);
         b.playerSlot = 0;
     },
     kPromptItemNotNow},
    {"LanceAt1000", 8, kStepBlockItems,
     [](T& t, BattleState& b) {
         t.place(0, 0, 22, 1);
         b.playerSlot = 0;
     },
     0},
};

INSTANTIATE_TEST_SUITE_P(Items, ItemRefusal, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return info.param.name; });

TEST_F(ItemTest, JamLiftsApBeyond99AndTheStepComesBackAfterTheName) {
    enterWithItems(1, 3, 7);
    b().ap[kPlayerSide] = 98;
    playItem(0);
    // 98 + 2 gives 100, so AP is not held at 99.
    EXPECT_EQ(b().ap[kPlayerSide], 100);
    EXPECT_EQ(b().items[kPlayerSide][0].used, 1);
    EXPECT_EQ(b().prompt, kPromptItemName);
    EXPECT_EQ(step(), kStepItemShown);
    ASSERT_TRUE(runUntilStep(kStepMain, 200));
    EXPECT_EQ(b().prompt, 0);
    // A used item card is drawn from source column 120.
    EXPECT_EQ(g->sprites.layer4[kItemCardSlot].srcX, 120);
}

TEST_F(ItemTest, AtFieldInTheMainStepShowsItsIcon) {
    enterWithItems(7, 3, 1);
    playItem(0);
    EXPECT_EQ(b().atField[kPlayerSide], 1);
    EXPECT_EQ(g->sprites.layer1[kAtFieldIconSlot].state, 1);
    EXPECT_EQ(g->sprites.layer6[kFadingCardSlot].x, 324);
}

struct DiceCase {
    int turn, ap;
    int argument; // GetRandom(n)
    int drawn;
    bool good;
};

class RiskyDice : public ItemTest, public ::testing::WithParamInterface<DiceCase> {};

// The later the turn and the less AP, the likelier the great misfortune.
TEST_P(RiskyDice, OddsAtTheirBoundaries) {
    const DiceCase c = GetParam();
    enterWithItems(2, 3, 1);
    place(kPlayerSide, 0, 2);
    b().turnCount = c.turn;
    b().ap[kPlayerSide] = c.ap;
    playItem(0);
    ASSERT_EQ(step(), kStepDiceRoll);
    p.randoms = {c.drawn};
    // The call log is cleared after playItem so that front() is the dice roll itself.
    p.randomCalls.clear();
    ASSERT_TRUE(runUntil([&] { return step() != kStepDiceRoll; }, 100));
    EXPECT_EQ(p.randomCalls.front().argument, c.argument);
    if (c.good) {
        ASSERT_TRUE(runUntilStep(kStepMain, 200));
        EXPECT_EQ(b().ap[kPlayerSide], c.ap + c.turn);
    } else {
        ASSERT_TRUE(runUntilStep(kStepForcedTurnEnd, 200));
        // The misfortune takes all AP, tires the field card and forces the turn to end.
        EXPECT_EQ(b().ap[kPlayerSide], 0);
        EXPECT_EQ(b().field[kPlayerSide][0].cardState, kCardTired);
        EXPECT_EQ(b().prompt, kPromptTurnEnds);
    }
    EXPECT_EQ(g->sprites.layer6[kFlashEffectSlot].image, b().flashImage);
}

INSTANTIATE_TEST_SUITE_P(Rolls, RiskyDice,
                         ::testing::Values(DiceCase{1, 0, 17, 0, false}, DiceCase{1, 0, 17, 1, true},
                                           DiceCase{2, 9, 20, 1, true}, DiceCase{3, 3, 15, 1, false},
                                           DiceCase{4, 3, 15, 2, true}, DiceCase{6, 6, 16, 3, false},
                                           DiceCase{5, 6, 16, 4, true}, DiceCase{7, 0, 16, 5, false},
                                           DiceCase{10, 3, 17, 6, true}, DiceCase{11, 0, 16, 8, false},
                                           DiceCase{14, 0, 16, 9, true}, DiceCase{15, 30, 2, 1, false},
                                           DiceCase{20, 30, 2, 2, true}));

TEST_F(ItemTest, TheBookSummonsForFreeAndTheCardLandsTiredWithoutItsAbility) {
    enterWithItems(5, 3, 1);
    place(kPlayerSide, 0, 3);
    place(kPlayerSide, 1, 6);
    place(kPlayerSide, 2, 12);
    b().ap[kPlayerSide] = 0;
    playItem(0);
    ASSERT_EQ(step(), kStepItem5Choose);
    EXPECT_EQ(b().banner, 4);
    // Hand slot 3 holds card 9, and slots 0 to 2 of the field are taken, so it lands in slot 3.
    const Sprite& card9 = g->sprites.layer4[kHandSlot + 3];
    click(cx(card9), 450);
    ASSERT_EQ(step(), kStepItem5Landing);
    ASSERT_TRUE(runUntilStep(kStepMain, 300));
    const CharacterCard& landed = b().field[kPlayerSide][3];
    EXPECT_EQ(landed.number, 9);
    EXPECT_EQ(landed.cardState, kCardTired);
    EXPECT_EQ(landed.tiredTurns, 1);
    EXPECT_EQ(b().apRecoveryBonus[kPlayerSide], 0); // card 9's summon ability did not fire
    EXPECT_EQ(b().ap[kPlayerSide], 0);
    EXPECT_EQ(b().fieldCount[kPlayerSide], 4);
    EXPECT_EQ(g->sprites.layer6[kFlashEffectSlot].image, b().flashImage);
}

TEST_F(ItemTest, TheLevelUpperRaisesReadyLv1CardsButTwelveAndTiresThem) {
    enterWithItems(6, 3, 1);
    place(kPlayerSide, 0, 2);
    place(kPlayerSide, 1, 12);
    place(kPlayerSide, 2, 3);
    tireCard(*g, kPlayerSide, 2);
    place(kPlayerSide, 3, 28);
    b().ap[kPlayerSide] = 1;
    playItem(0);
    ASSERT_EQ(step(), kStepItem6);
    // Card 28 raised by the item fires its level-up ability like any other level-up.
    ASSERT_TRUE(runUntil([&] { return modal() == kPopupAbilityBanner; }, 300));
    // One more frame passes before the click dismisses the ability banner.
    frame();
    click(400, 240);
    ASSERT_TRUE(runUntilStep(kStepMain, 300));
    const auto& f = b().field[kPlayerSide];
    EXPECT_EQ(f[0].level, 1);
    // Card 2 is raised and tired. Card 12 stays at level 0, and so does card 3, which was already
    // tired.
    EXPECT_EQ(f[0].cardState, kCardTired);
    EXPECT_EQ(f[1].level, 0);
    EXPECT_EQ(f[2].level, 0);
    EXPECT_EQ(f[3].level, 1);
    // Growth is turned on by card 28's level-up ability.
    EXPECT_EQ(b().growthEnabled[kPlayerSide], 1);
    // AP stays at 1, so the level-upper costs no AP.
    EXPECT_EQ(b().ap[kPlayerSide], 1);
    EXPECT_EQ(b().prompt, 0);
}

TEST_F(ItemTest, CurryInTheAttackRaisesTheAttackerAndGoesOnToTheBanner) {
    enterWithItems(4, 3, 1);
    place(kPlayerSide, 0, 2);
    b().playerSlot = 0;
    b().comSlot = kNoSlot;
    // One frame in the wait step opens the item view and moves on to item selection.
    g->shell.sceneStep = kStepAttackItemWait;
    frame();
    ASSERT_EQ(step(), kStepAttackItems);
    EXPECT_EQ(b().itemView, 1);
    const Sprite& curry = g->sprites.layer4[kItemCardSlot];
    click(cx(curry), 450);
    ASSERT_EQ(step(), kStepAttackItemConfirm);
    click(234, 240);
    // Card 2's BP becomes 1000 after the curry.
    EXPECT_EQ(b().field[kPlayerSide][0].bp, 1000);
    EXPECT_EQ(b().itemView, 0);
    ASSERT_TRUE(runUntilStep(kStepAttackBannerMove, 200));
}

TEST_F(ItemTest, ARightClickSkipsTheItemSelection) {
    enterWithItems(4, 3, 1);
    place(kPlayerSide, 0, 2);
    b().playerSlot = 0;
    g->shell.sceneStep = kStepAttackItemWait;
    frame();
    rclick(400, 120);
    EXPECT_EQ(b().itemView, 0);
    EXPECT_EQ(b().items[kPlayerSide][0].used, 0);
    // Either step is accepted, because the right click's three frames may already have moved past
    // the banner.
    EXPECT_TRUE(step() == kStepAttackBanner || step() == kStepAttackBannerMove);
}

} // namespace
} // namespace lcq
