// The tournament victory (scene 9): the fanfare, the winning deck's cards bobbing, and the way out.
#include "flow_test_support.h"
#include "match/match_screens.h"

#include <gtest/gtest.h>

namespace lcq {
namespace {

class VictoryTest : public testing::FlowScreenTest {
  protected:
    void SetUp() override {
        FlowScreenTest::SetUp();
        writeDeck(2, testing::kStarterDeck);
        writeTournament({3, 4, {3, 5, 8, 11, 14, 19, 24}, {1, 1, 2, 1, 1, 2, 1}});
        g->match.chosenDeck = 2;
    }
    const Sprite& sheet() const { return g->sprites.layer4[kFlashSlot]; }
    void enterVictory() {
        enter(kSceneVictory);
        g->shell.currentScene = kSceneVictory;
    }
};

TEST_F(VictoryTest, FanfareThenAClickFadesOutToTheShop) {
    g->profile.tournamentLevel = 3;
    enterVictory();
    frame();
    EXPECT_EQ(g->shell.sceneStep, 1);
    EXPECT_EQ(sheet().state, 0);
    frame();
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"SE\\40"});
    EXPECT_EQ(p.waits, std::vector<int>{1000});
    EXPECT_EQ(g->shell.sceneStep, 2);
    EXPECT_EQ(texts(), (std::vector<std::string>{"上級トーナメント", "優勝おめでとうございます！"}));
    click(400, 240);
    EXPECT_EQ(g->shell.sceneStep, 3);
    // 256 falls by 5 a frame to 1 in 51 frames; the click's press and release frames were the first two.
    frames(48);
    EXPECT_EQ(sheet().state, 1 + 5);
    EXPECT_EQ(g->shell.currentScene, kSceneVictory);
    frame();
    EXPECT_EQ(g->shell.currentScene, kSceneShopHub);
}

TEST_F(VictoryTest, ClicksDuringTheFanfareAreIgnored) {
    enterVictory();
    click(400, 240); // the frames of the click run steps 0 and 1
    EXPECT_EQ(g->shell.sceneStep, 2);
    EXPECT_EQ(sheet().state, 0);
}

TEST_F(VictoryTest, AfterEveryTournamentTheEndScreenFollows) {
    g->profile.tournamentLevel = 6;
    enterVictory();
    frames(2);
    click(400, 240);
    ASSERT_TRUE(runUntilScene(kSceneEndScreen, 60));
}

TEST_F(VictoryTest, TheWinningDecksCardsBobInTurn) {
    enterVictory();
    const auto& cards = g->sprites.layer3;
    EXPECT_EQ(p.imageName(cards[0].image), "DATA\\CC06");
    EXPECT_EQ(p.imageName(cards[9].image), "DATA\\IC06");
    frames(2); // steps 0 and 1; the fanfare restarts the count
    frames(10);
    for (int k : {0, 2, 4, 5, 7, 9})
        EXPECT_EQ(cards[k].y, (k < 5 ? 55 : 235) - 4) << k;
    for (int k : {1, 3, 6, 8})
        EXPECT_EQ(cards[k].y, k < 5 ? 55 : 235) << k;
    frames(5);
    EXPECT_EQ(cards[0].y, 55);
    frames(5);
    EXPECT_EQ(cards[1].y, 50);
    EXPECT_EQ(cards[6].y, 230);
    frames(5);
    EXPECT_EQ(cards[1].y, 55);
    EXPECT_EQ(cards[6].y, 235);
}

TEST_F(VictoryTest, WithoutAPlayableDeckTheHallStaysEmpty) {
    g->match.chosenDeck = 6; // no deck there
    enterVictory();
    frames(3);
    EXPECT_EQ(g->sprites.layer3[0].state, 0);
    EXPECT_EQ(g->shell.quitRequested, 0);
}

} // namespace
} // namespace lcq
