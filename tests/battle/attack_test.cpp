// Attack resolution: clashes, hits on life, the AT field and the lance, destruction, the ends of a battle.
#include "battle_fixture.h"

namespace lcq {
namespace {

// Like the ability deck, but with card 27 in place of 28.
constexpr DeckCards kAttackDeck{2, 3, 6, 9, 12, 18, 27, 1, 3, 7};

class AttackTest : public testing::BattleTest {
  protected:
    // The attack stands at the moment the banner has gone: both cards at their battle positions.
    void readyToResolve(int side, int attacker, int defender) {
        jumpTo(side == kPlayerSide ? kStepAttackResolve : kStepComAttackResolve, side, 4);
        BattleState& bs = b();
        // The attacker goes into the active side's slot field and the defender into the other
        // side's.
        bs.playerSlot = side == kPlayerSide ? attacker : defender;
        bs.comSlot = side == kPlayerSide ? defender : attacker;
        bs.field[side][attacker].cardState = kCardActing;
        Sprite& a = fieldCardSprite(*g, side, attacker);
        // x 260 is the player's battle position and 388 the COM's, both at y 143.
        a.x = side == kPlayerSide ? 260 : 388;
        a.y = 143;
        // kNoSlot means an attack straight on life, so no defender is set up.
        if (defender != kNoSlot) {
            const int other = opponentOf(side);
            // A COM card blocking the player's attack is marked as the COM's blocker; a player
            // card defending is marked as acting.
            bs.field[other][defender].cardState = side == kPlayerSide ? kCardComBlocker : kCardActing;
            Sprite& d = fieldCardSprite(*g, other, defender);
            d.x = other == kPlayerSide ? 260 : 388;
            d.y = 143;
        }
        hideAllPlates(*g);
        // Resolution restarts from its first step.
        bs.resolutionStep = 0;
    }
    // The step the game returns to once resolution ends.
    int backToTurn(int side) const { return side == kPlayerSide ? kStepAttack : kStepComAttack; }
};

TEST_F(AttackTest, EqualBpDestroysBothAndPaysTheDefenderForItsBlocker) {
    enter(kAttackDeck);
    place(kPlayerSide, 0, 2, 1); // 700
    place(kComSide, 2, 3, 1);    // 700
    place(kPlayerSide, 1, 6);    // card 6 beside them: no when-destroyed ability in a tie
    readyToResolve(kPlayerSide, 0, 2);
    b().ap = {4, 2};
    ASSERT_TRUE(runUntilStep(kStepAttack));
    // Both fighters are destroyed and card 6 remains. The defender's AP goes 2 to 3 for its
    // blocker, while the attacker's stays 4.
    EXPECT_EQ(b().fieldCount, (PerSide<std::int32_t>{1, 0}));
    EXPECT_EQ(b().charactersLeft, (PerSide<std::int32_t>{6, 6}));
    EXPECT_EQ(b().ap, (PerSide<std::int32_t>{4, 3}));
    EXPECT_EQ(b().pendingDestroyedAbility, 0);
    EXPECT_EQ(g->sprites.layer1[kCharactersLeftSlot].srcY, 27);
    EXPECT_EQ(g->sprites.layer1[kCharactersLeftSlot + 1].srcY, 27);
    EXPECT_TRUE(played("SE\\11"));
}

TEST_F(AttackTest, TheSurvivorGoesHomeTiredWithItsBpReset) {
    enter(kAttackDeck);
    place(kPlayerSide, 3, 3, 1); // 700
    place(kComSide, 0, 21);      // 400
    readyToResolve(kPlayerSide, 3, 0);
    b().field[kPlayerSide][3].bp = 900; // an item's boost lasts this battle only
    ASSERT_TRUE(runUntilStep(kStepAttack));
    const CharacterCard& survivor = b().field[kPlayerSide][3];
    EXPECT_EQ(survivor.cardState, kCardTired);
    // The boost to 900 is gone and bp is back to the LV2 value of 700.
    EXPECT_EQ(survivor.bp, 700);
    // Slot 3's home position, with its plate shown again at srcY 17.
    EXPECT_EQ(fieldCardSprite(*g, kPlayerSide, 3).x, 60);
    EXPECT_EQ(fieldCardSprite(*g, kPlayerSide, 3).y, 171);
    EXPECT_EQ(plateSprite(*g, kPlayerSide, 3).state, 1);
    EXPECT_EQ(plateSprite(*g, kPlayerSide, 3).srcY, 17);
    // Taken from the destroyed COM card 21.
    EXPECT_EQ(b().lastDestroyedSeries, 3);
}

struct LifeHitCase {
    const char* name;
    int atField, lance;
    int lifeAfter, apAfter, atFieldAfter, turnEndPending;
};

class LifeHit : public AttackTest, public ::testing::WithParamInterface<LifeHitCase> {};

TEST_P(LifeHit, OnThePlayersLife) {
    const LifeHitCase c = GetParam();
    enter(kAttackDeck);
    place(kComSide, 0, 21);
    readyToResolve(kComSide, 0, kNoSlot);
    // Each side starts with 1 AP, so a hit that lands shows as AP rising to 3.
    b().ap = {1, 1};
    b().atField[kPlayerSide] = c.atField;
    g->sprites.layer1[kAtFieldIconSlot].state = c.atField;
    b().lancePierce = c.lance;
    ASSERT_TRUE(runUntilStep(kStepComAttack));
    EXPECT_EQ(b().life[kPlayerSide], c.lifeAfter);
    EXPECT_EQ(b().ap[kPlayerSide], c.apAfter);
    EXPECT_EQ(b().atField[kPlayerSide], c.atFieldAfter);
    EXPECT_EQ(g->sprites.layer1[kAtFieldIconSlot].state, c.atFieldAfter);
    EXPECT_EQ(b().turnEndPending, c.turnEndPending);
    EXPECT_EQ(lifeIconSprite(*g, 2).srcY, c.lifeAfter == 2 ? 29 : 0); // lost from the right
    EXPECT_EQ(b().field[kComSide][0].cardState, kCardTired);          // the attacker tires either way
    EXPECT_EQ(b().lancePierce, 0);
}

// AtFieldHolds: the field absorbs the hit and stays up, and life, AP and turn are unchanged.
// LancePierces: the field is spent and the hit lands as if unprotected.
INSTANTIATE_TEST_SUITE_P(Cases, LifeHit,
                         ::testing::Values(LifeHitCase{"Unprotected", 0, 0, 2, 3, 0, 1},
                                           LifeHitCase{"AtFieldHolds", 1, 0, 3, 1, 1, 0},
                                           LifeHitCase{"LancePierces", 1, 1, 2, 3, 0, 1}),
                         [](const auto& info) { return info.param.name; });

TEST_F(AttackTest, TheComsLivesGoFromTheLeft) {
    enter(kAttackDeck);
    place(kPlayerSide, 0, 2);
    readyToResolve(kPlayerSide, 0, kNoSlot);
    b().life[kComSide] = 2;
    // The COM's icons are 3 to 5; icon 3 is already lost, so the next hit takes icon 4.
    lifeIconSprite(*g, 3).srcY = 29;
    ASSERT_TRUE(runUntilStep(kStepAttack));
    EXPECT_EQ(b().life[kComSide], 1);
    EXPECT_EQ(lifeIconSprite(*g, 4).srcY, 29);
    EXPECT_EQ(lifeIconSprite(*g, 5).srcY, 0);
}

TEST_F(AttackTest, TheLossBannerComes51FramesAfterTheLastLife) {
    enter(kAttackDeck);
    place(kComSide, 0, 21);
    readyToResolve(kComSide, 0, kNoSlot);
    b().life[kPlayerSide] = 1;
    ASSERT_TRUE(runUntil([&] { return b().life[kPlayerSide] == 0; }));
    int frames = 0;
    // Capped at 200 frames so a banner that never comes cannot hang the test.
    while (g->shell.currentScene == kSceneBattle && frames < 200) {
        frame();
        ++frames;
    }
    EXPECT_EQ(frames, 51);
    EXPECT_EQ(g->shell.currentScene, kSceneBattleResult);
    EXPECT_EQ(step(), -1);
    const Sprite& banner = g->sprites.layer4[kBannerSlot];
    EXPECT_EQ(banner.srcX, 341);
    EXPECT_EQ(banner.srcY, kBannerLossSrcY);
    EXPECT_EQ(banner.state, 1);
    EXPECT_TRUE(played("SE\\27"));
}

struct BothOutCase {
    int lifePlayer, lifeCom, turnCount;
    bool playerWins;
};

class BothSidesOut : public AttackTest, public ::testing::WithParamInterface<BothOutCase> {};

// The player's last character takes the COM's last one with it.
TEST_P(BothSidesOut, MoreLifeWinsElseTheSideThatDidNotOpen) {
    const BothOutCase c = GetParam();
    enter(kAttackDeck);
    place(kPlayerSide, 0, 2, 1);
    place(kComSide, 0, 3, 1);
    readyToResolve(kPlayerSide, 0, 0);
    b().turnCount = c.turnCount;
    // One character each, so the tie below ends the battle on both sides.
    b().charactersLeft = {1, 1};
    b().life = {c.lifePlayer, c.lifeCom};
    ASSERT_TRUE(runUntil([&] { return g->shell.currentScene == kSceneBattleResult; }));
    EXPECT_EQ(g->sprites.layer4[kBannerSlot].srcY, c.playerWins ? kBannerWinSrcY : kBannerLossSrcY);
}

// Life decides first. With equal life, turnCount 4 gives the player the win and 3 the COM.
INSTANTIATE_TEST_SUITE_P(Cases, BothSidesOut,
                         ::testing::Values(BothOutCase{3, 2, 3, true}, BothOutCase{1, 2, 4, false},
                                           BothOutCase{2, 2, 4, true},    // the COM opened the battle
                                           BothOutCase{2, 2, 3, false})); // the player did

TEST_F(AttackTest, CardTwentySevensHitOnLifeKeepsTheTurnGoing) {
    enter(kAttackDeck);
    place(kPlayerSide, 0, 27, 1);
    readyToResolve(kPlayerSide, 0, kNoSlot);
    ASSERT_TRUE(runUntil([&] { return modal() == kPopupAbilityBanner; }));
    frame(); // the banner's pause
    click(400, 240);
    ASSERT_TRUE(runUntilStep(kStepAttack));
    EXPECT_EQ(b().life[kComSide], 2);
    // Card 27's hit takes a life but leaves the turn open, and one more frame still stays in the
    // attack step.
    EXPECT_EQ(b().turnEndPending, 0);
    frame();
    EXPECT_EQ(step(), kStepAttack);
}

TEST_F(AttackTest, AnOrdinaryHitOnLifeEndsTheTurnWithAnOk) {
    enter(kAttackDeck);
    place(kPlayerSide, 0, 2);
    readyToResolve(kPlayerSide, 0, kNoSlot);
    // An ordinary hit on life waits on an OK button at x 284, and clicking it hands the turn to
    // the COM.
    ASSERT_TRUE(runUntilStep(kStepForcedTurnEnd));
    EXPECT_EQ(b().prompt, kPromptTurnEnds);
    const Sprite& ok = g->sprites.layer4[kYesButtonSlot];
    EXPECT_EQ(ok.x, 284);
    click(cx(ok), cy(ok));
    EXPECT_EQ(b().activeSide, kComSide);
    EXPECT_EQ(step(), kStepTurnStart);
}

TEST_F(AttackTest, CardSixBeatenByAStrongerCardPowersUpCardTwelve) {
    enter(kAttackDeck);
    place(kPlayerSide, 0, 6, 1); // 600 at LV2
    place(kPlayerSide, 2, 12);   // 200
    place(kComSide, 1, 22, 1);   // 1000
    readyToResolve(kComSide, 1, 0);
    ASSERT_TRUE(runUntil([&] { return modal() == kPopupAbilityBanner; }));
    // Card 6 belongs to the player, so its banner uses the top frame.
    EXPECT_EQ(g->sprites.layer4[kOverlaySlot].srcY, 0); // the player's banner frame
    frame();
    click(400, 240);
    ASSERT_TRUE(runUntilStep(kStepComAttack));
    const CharacterCard& robot = b().field[kPlayerSide][2];
    // Card 12 is levelled to 800 on bp and bpLv2, with its LV2 plate and the C12b picture.
    EXPECT_EQ(robot.bp, 800);
    EXPECT_EQ(robot.bpLv2, 800);
    EXPECT_EQ(robot.level, 1);
    EXPECT_EQ(plateSprite(*g, kPlayerSide, 2).srcX, 58);
    EXPECT_EQ(p.imageName(fieldCardSprite(*g, kPlayerSide, 2).image), "DATA\\C12b");
}

TEST_F(AttackTest, TheApproachStopsAtTheBattlePositions) {
    enter(kAttackDeck);
    place(kPlayerSide, 0, 2);
    place(kPlayerSide, 1, 3);
    place(kComSide, 3, 21);
    // Thirty calls each, more than the approach needs, so calls after arrival must leave the cards
    // in place.
    for (int frames = 0; frames < 30; ++frames) {
        moveToBattlePosition(*g, kPlayerSide, 0);
        moveToBattlePosition(*g, kPlayerSide, 1);
        moveToBattlePosition(*g, kComSide, 3);
    }
    EXPECT_TRUE(atBattlePosition(*g, kPlayerSide, 0));
    EXPECT_TRUE(atBattlePosition(*g, kPlayerSide, 1));
    EXPECT_TRUE(atBattlePosition(*g, kComSide, 3));
}

} // namespace
} // namespace lcq
