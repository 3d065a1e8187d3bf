// The stage choice (scene 5): the open first row, the shown but closed second row, and the
// tournament's fixed stage.
#include "engine/assets.h"
#include "flow_test_support.h"
#include "match/match_screens.h"

#include <gtest/gtest.h>

namespace lcq {
namespace {

class StageChoiceTest : public testing::FlowScreenTest {
  protected:
    // Setting stageIndex to -1 lets a test tell whether a choice was made; battle mode 1 shows the
    // choice, while 10 is the tournament.
    void enterStages(int battleMode) {
        g->shell.battleMode = battleMode;
        g->shell.stageIndex = -1;
        enter(kSceneStageChoice);
    }
    // Thumbnail k sits in slot k of layer 1; the full-screen cover has its own slot in layer 4.
    const Sprite& thumbnail(int k) const { return g->sprites.layer1[k]; }
    const Sprite& cover() const { return g->sprites.layer4[kStageCoverSlot]; }
};

TEST_F(StageChoiceTest, LaysOutSixThumbnailsInTwoRows) {
    enterStages(1);
    frame();
    for (int k = 0; k < kStageThumbnails; ++k) {
        EXPECT_EQ(p.imageName(thumbnail(k).image), "DATA\\stg" + std::to_string(k) + "s");
        // Three per row, 240 apart: thumbnail 4 is at x 48 + 240 = 288 in the row at y 280.
        EXPECT_EQ(thumbnail(k).x, 48 + 240 * (k % 3));
        EXPECT_EQ(thumbnail(k).y, k < 3 ? 100 : 280);
        EXPECT_EQ(thumbnail(k).width, 192);
        EXPECT_EQ(thumbnail(k).height, 120);
    }
    EXPECT_EQ(p.imageName(cover().image), "DATA\\bg99");
    EXPECT_EQ(cover().state, 0);
    EXPECT_EQ(texts(), std::vector<std::string>{"ステージを選んで下さい"});
}

TEST_F(StageChoiceTest, TheSecondRowLightsUpButCannotBeChosen) {
    enterStages(1);
    for (int k = 3; k < kStageThumbnails; ++k) {
        // Adding 96 to the left edge gives the centre of a 192-wide thumbnail, and y 340 lies
        // inside the second row (280 to 400).
        const int x = 48 + 240 * (k % 3) + 96, y = 340;
        moveTo(x, y);
        EXPECT_EQ(thumbnail(k).state, 1) << k;
        click(x, y);
        // sceneStep staying 0 and the cover staying down show that the click was refused.
        EXPECT_EQ(g->shell.sceneStep, 0) << k;
        EXPECT_EQ(cover().state, 0) << k;
    }
    EXPECT_TRUE(effectsPlayed().empty());
    EXPECT_EQ(g->shell.stageIndex, -1);
}

TEST_F(StageChoiceTest, ChoosingAStageCoversTheScreenAndStartsTheBattle) {
    g->profile.bgmEnabled = 1;
    loadMusic(*g, p, "SE\\bgm01");
    enterStages(1);
    // This is the centre of thumbnail 1 (x 288 to 480, y 100 to 220) in the first row.
    moveTo(288 + 96, 160);
    // The choice is taken on the press while the button is held; the scene changes only on the
    // following frame.
    p.buttons = kMouseLeft;
    frame();
    EXPECT_EQ(g->shell.stageIndex, 1);
    EXPECT_EQ(cover().state, 1);
    EXPECT_EQ(g->audio.bgmState, 0) << "the shop's music stops";
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"SE\\02"});
    // The 500 ms wait falls on the release frame, not on the press frame.
    EXPECT_TRUE(p.waits.empty());
    EXPECT_EQ(g->shell.currentScene, kSceneStageChoice);
    p.buttons = 0;
    frame();
    EXPECT_EQ(g->shell.currentScene, kSceneBattle);
    EXPECT_EQ(g->shell.stageIndex, 1);
    EXPECT_EQ(p.waits, std::vector<int>{500});
}

TEST_F(StageChoiceTest, ATournamentMatchIsFoughtOnTheArenaWithoutAChoice) {
    enterStages(10);
    frame();
    // Battle mode 10 picks stage 2 at once, skips to step 2 and shows no prompt.
    EXPECT_EQ(g->shell.stageIndex, 2);
    EXPECT_EQ(cover().state, 1);
    EXPECT_EQ(g->shell.sceneStep, 2);
    EXPECT_TRUE(texts().empty());
    frame();
    EXPECT_EQ(g->shell.currentScene, kSceneBattle);
    EXPECT_EQ(p.waits, std::vector<int>{500});
    EXPECT_TRUE(effectsPlayed().empty());
}

} // namespace
} // namespace lcq
