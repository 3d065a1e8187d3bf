// The battle result (scene 99), entered as the battle leaves it: the rating window, the statistics,
// the learning prompt with its progress bar, the stamp card, the next-action menus and the
// tournament record.
#include "engine/assets.h"
#include "engine/save_startup.h"
#include "engine/sprite.h"
#include "flow_test_support.h"
#include "kill_sweep.h"
#include "match/battle_result.h"
#include "match/match_screens.h"
#include "save/save_data.h"

#include <gtest/gtest.h>

namespace lcq {
namespace {

// Runs the battle result scene from the state a battle leaves and checks each step: the pause, the
// rating window, the learning prompt and progress bar, the stamp card, the free-match and
// tournament menus, and what is saved. battleEnds loads the four layer-4 sprites a battle would
// leave, puts the figures into BattleState and makes the result scene current without running its
// entry, so the scene starts mid-flow at the given step. Helpers then click at the centres of the
// buttons where each step lays them out. stats(), storedProfile() and storedTournament() read the
// saved files back to check what reached the disk. Figures defaults to a clean win: 10 turns, 3
// LIFE, 7 characters and no item, all S.
struct Figures {
    int turns = 10, life = 3, characters = 7, itemsUsed = 0;
};

class ResultScreenTest : public testing::FlowScreenTest {
  protected:
    void SetUp() override {
        FlowScreenTest::SetUp();
        // Statistics with 0 learned battles, so the result screen has a statistics file to add to.
        writeStats(0);
    }

    // What the battle leaves: its screen with the banner, the dim sheet and the two dialog buttons
    // loaded, its figures in BattleState, and the result scene current without an entry.
    void battleEnds(bool won, Figures f = {}, int step = kResultPause) {
        // The battle's own entry runs first, so its loaded pictures stand as they would after a
        // real battle.
        enter(kSceneBattle);
        auto& l4 = g->sprites.layer4;
        ASSERT_TRUE(loadSprite(*g, p, l4[kResultBannerSlot], "DATA\\sys02"));
        // layOutSprite takes x, y, width, height, srcX, srcY and state, as the tests read them
        // back. The banner shows at state 1, and the dim sheet stays at state 0 until the window
        // opens.
        layOutSprite(l4[kResultBannerSlot], 213, 162, 341, 157, 341, won ? kBannerWinRow : kBannerLossRow, 1);
        ASSERT_TRUE(loadSprite(*g, p, l4[kResultDimSlot], "DATA\\bg00"));
        layOutSprite(l4[kResultDimSlot], 0, 0, 768, 480, 0, 0, 0);
        ASSERT_TRUE(loadSprite(*g, p, l4[kResultConfirmSlot], "DATA\\sys01b"));
        layOutSprite(l4[kResultConfirmSlot], 134, 210, 200, 60, 0, 0, 0);
        // Cancel shares Confirm's picture and shows its second face, 60 pixels lower in the image.
        l4[kResultCancelSlot].image = l4[kResultConfirmSlot].image;
        layOutSprite(l4[kResultCancelSlot], 434, 210, 200, 60, 0, 60, 0);
        BattleState& b = g->battle;
        b.turnCount = f.turns;
        b.life[kPlayerSide] = f.life;
        b.charactersLeft[kPlayerSide] = f.characters;
        // The first itemsUsed items count as used, which is the count the rating grades.
        for (int k = 0; k < kBattleItems; ++k)
            b.items[kPlayerSide][k].used = k < f.itemsUsed ? 1 : 0;
        // These are set directly rather than through enter, so the result scene's entry never runs
        // and the given step decides where the scene starts.
        g->shell.sceneStep = step;
        g->shell.currentScene = kSceneBattleResult;
    }
    // Past the pause to the banner, then the first click rates the battle.
    void rate() {
        // The pause frames run until the banner step; a click anywhere then opens the rating
        // window.
        ASSERT_TRUE(runUntilStep(kResultBanner));
        click(400, 100);
        ASSERT_EQ(step(), kResultWindow);
    }
    // Each click lands on a button's centre. Confirm is laid at (284, 380) in the window, 200 by
    // 60, hence (384, 410). Yes and No at x 134 and 434 on y 210 give clicks at 234 and 534 on y
    // 240.
    void closeWindow() { click(384, 410); }
    void acceptLearning() { click(234, 240); }
    void declineLearning() { click(534, 240); }
    // The progress bar fills, then its button closes the window.
    void finishLearning() {
        ASSERT_TRUE(runUntilStep(kResultLearned, 200));
        // The finished window moves Confirm to y 345, so its centre is at y 375.
        click(384, 375);
    }
    // A first-round win of an eight-entrant tournament, not learned: the tournament menu comes up.
    void winFirstRoundOfATournament() {
        writeTournament({2, 1, {3, 5, 8, 11, 14, 19, 24}, {}});
        // battleMode 10 marks a tournament match, as it does on the deck choice screen.
        g->shell.battleMode = 10;
        g->profile.bgmEnabled = 0;
        battleEnds(true);
        rate();
        closeWindow();
        declineLearning();
    }
    int step() const { return g->shell.sceneStep; }
    const Sprite& l4(int k) const { return g->sprites.layer4[k]; }
    // The picture slot carries, in turn, the rank letter, the progress bar and the menu's
    // highlight bar.
    const Sprite& bar() const { return l4(kResultPictureSlot); }
    // A statistics file that cannot be loaded reads as default statistics, so the counts then
    // compare against those defaults.
    PlayerStats stats() const { return loadStats(saveFolder()).value_or(PlayerStats{}); }
    PlayerProfile storedProfile() const {
        PlayerProfile stored;
        loadProfile(saveFolder(), stored);
        return stored;
    }
    TournamentRecord storedTournament() const {
        TournamentRecord record;
        loadTournament(saveFolder(), record);
        return record;
    }
};

TEST_F(ResultScreenTest, TheBannerStandsAloneForTheBattlesLastPause) {
    battleEnds(true);
    frame();
    // A single frame spends the whole pause as one wait of 2300.
    EXPECT_EQ(p.waits, std::vector<int>{2300});
    EXPECT_EQ(step(), kResultBanner);
    EXPECT_TRUE(texts().empty());
    EXPECT_EQ(l4(kResultDimSlot).state, 0);
}

TEST_F(ResultScreenTest, ASurrenderWaitsOneFrameMoreAndIsRatedAsALoss) {
    battleEnds(false, {}, kResultSurrendered);
    // kResultSurrendered first steps to kResultPause without waiting; the wait comes on the next
    // frame.
    frame();
    EXPECT_EQ(step(), kResultPause);
    EXPECT_TRUE(p.waits.empty());
    frame();
    EXPECT_EQ(p.waits, std::vector<int>{2300});
    rate();
    EXPECT_EQ(g->result.rating.rankIndex, kRankD);
    EXPECT_EQ(g->result.rating.won, 0);
}

TEST_F(ResultScreenTest, ClicksDuringThePauseAreIgnored) {
    battleEnds(true);
    // The button is held through the pausing frame and let go on the next. Even so, no sound plays
    // and the step stays at the banner.
    p.buttons = kMouseLeft;
    frame(); // the click comes before the pause ends
    p.buttons = 0;
    frame();
    EXPECT_EQ(step(), kResultBanner);
    EXPECT_TRUE(effectsPlayed().empty());
}

TEST_F(ResultScreenTest, TheFirstClickRatesTheBattleInTheResultWindow) {
    battleEnds(true, {12, 2, 6, 1});
    rate();
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"SE\\03"});
    // The dim sheet opens at state 120, and Confirm moves into the window.
    EXPECT_EQ(l4(kResultDimSlot).state, 120);
    EXPECT_EQ(l4(kResultConfirmSlot).x, 284);
    EXPECT_EQ(l4(kResultConfirmSlot).y, 380);
    EXPECT_EQ(l4(kResultConfirmSlot).state, 100);
    // 12 turns A, 2 LIFE A, 6 characters A, 1 item A: 12, rank A.
    const Sprite& letter = bar();
    EXPECT_EQ(p.imageName(letter.image), "DATA\\sys06");
    // The letters lie 57 pixels apart in sys06: A is at 57 here, and a loss shows D at 57 times 4.
    EXPECT_EQ(letter.srcX, 57);
    EXPECT_EQ(letter.x, 410);
    EXPECT_EQ(letter.y, 255);
    EXPECT_EQ(letter.state, 1);
    EXPECT_EQ(l4(kResultBannerSlot).state, 1) << "the banner stays";
    EXPECT_EQ(texts(), (std::vector<std::string>{"対戦結果", "ターン数：", "12", "Ａ", "残りLIFE：", "2",
                                                 "Ａ", "残りキャラ数：", "6", "Ａ", "使用ITEM数：", "1", "Ａ",
                                                 "勝敗：", "勝ち", "ランク：", "獲得ポイント：", "0p"}));
    // Counts unfilled white boxes among this frame's draws; the window draws two.
    int frames = 0;
    for (const DrawCall& c : p.draws)
        frames += c.kind == DrawCall::Box && !c.filled && c.colour == g->colours.white;
    EXPECT_EQ(frames, 2);
    EXPECT_EQ(p.fontType, 1);
}

TEST_F(ResultScreenTest, ALossShowsDashesAndRankD) {
    battleEnds(false, {7, 0, 3, 2});
    rate();
    EXPECT_EQ(bar().srcX, 57 * 4);
    // The turns keep two places even on a loss, and each grade shows a dash.
    EXPECT_EQ(texts(), (std::vector<std::string>{"対戦結果", "ターン数：", " 7", "―", "残りLIFE：", "0", "―",
                                                 "残りキャラ数：", "3", "―", "使用ITEM数：", "2", "―",
                                                 "勝敗：", "負け", "ランク：", "獲得ポイント：", "0p"}));
}

TEST_F(ResultScreenTest, AFreeMatchLossIsRecordedAndGoesStraightToTheMenu) {
    battleEnds(false);
    rate();
    closeWindow();
    EXPECT_EQ(step(), kResultFreeMenu);
    // One SE\03 for the click that rates and one for the click that closes the window.
    EXPECT_EQ(effectsPlayed(), (std::vector<std::string>{"SE\\03", "SE\\03"}));
    const PlayerStats s = stats();
    // A free-match loss is recorded at once, with rank D counted and nothing learned. The menu
    // picture takes the slot while Confirm is hidden.
    EXPECT_EQ(s.losses, 1);
    EXPECT_EQ(s.wins, 0);
    EXPECT_EQ(s.rankCounts[kRankD], 1);
    EXPECT_EQ(s.learnedCount, 0);
    EXPECT_EQ(l4(kResultConfirmSlot).state, 0);
    EXPECT_EQ(p.imageName(bar().image), "DATA\\menu1");
    EXPECT_TRUE(drewText("終　了"));
}

TEST_F(ResultScreenTest, ATournamentLossGoesBackToTheBracketWithTheRecordClosed) {
    writeTournament({2, 1, {3, 5, 8, 11, 14, 19, 24}, {}});
    g->shell.battleMode = 10;
    battleEnds(false);
    rate();
    closeWindow();
    EXPECT_EQ(g->shell.currentScene, kSceneBracket);
    const TournamentRecord r = storedTournament();
    // Losing closes the tournament record: the round counter goes to 0, the first match is marked
    // 2, and the bracket's button shows the face at srcY 120.
    EXPECT_EQ(r.roundCounter, 0);
    EXPECT_EQ(r.matchResults[0], 2);
    EXPECT_EQ(stats().losses, 1);
    EXPECT_EQ(g->sprites.layer4[kBracketButtonSlot].srcY, 120) << "the bracket offers to leave";
}

TEST_F(ResultScreenTest, AWinAsksWhetherTheComMayLearn) {
    battleEnds(true);
    rate();
    closeWindow();
    // A win records nothing yet. The prompt reuses Confirm and Cancel at the positions battleEnds
    // laid out.
    EXPECT_EQ(step(), kResultLearnPrompt);
    EXPECT_EQ(effectsPlayed().back(), "SE\\23");
    EXPECT_EQ(bar().state, 0) << "the rank letter goes";
    EXPECT_EQ(l4(kResultConfirmSlot).x, 134);
    EXPECT_EQ(l4(kResultConfirmSlot).y, 210);
    EXPECT_EQ(l4(kResultCancelSlot).x, 434);
    EXPECT_EQ(l4(kResultCancelSlot).srcY, 60);
    EXPECT_EQ(texts(), std::vector<std::string>{"今のバトルを学習させてよろしいですか？"});
    EXPECT_EQ(stats().wins, 0) << "nothing is recorded before the answer";
}

TEST_F(ResultScreenTest, LearningRecordsTheWinAndFillsTheProgressBar) {
    battleEnds(true);
    rate();
    closeWindow();
    acceptLearning();
    EXPECT_EQ(step(), kResultLearning);
    // Accepting writes the win, its S rank and one learned battle before the bar starts.
    const PlayerStats s = stats();
    EXPECT_EQ(s.wins, 1);
    EXPECT_EQ(s.rankCounts[kRankS], 1);
    EXPECT_EQ(s.learnedCount, 1);
    const Sprite& window = l4(kResultCancelSlot);
    // The progress window takes Cancel's slot and the bar takes the picture slot.
    EXPECT_EQ(p.imageName(window.image), "DATA\\sys07");
    EXPECT_EQ(window.x, 206);
    EXPECT_EQ(window.width, 356);
    EXPECT_EQ(p.imageName(bar().image), "DATA\\sys08");
    EXPECT_EQ(bar().x, 334);
    EXPECT_EQ(bar().y, 233);
    // One pixel a frame from 1; the press and release frames have run.
    EXPECT_EQ(bar().width, 3);
    EXPECT_TRUE(drewText("処理中"));
    // 3 plus 96 frames gives 99. The frame that reaches 100 also switches to kResultLearned and
    // plays SE\37.
    frames(96);
    EXPECT_EQ(bar().width, 99);
    EXPECT_EQ(step(), kResultLearning);
    frame();
    EXPECT_EQ(bar().width, 100);
    EXPECT_EQ(step(), kResultLearned);
    EXPECT_EQ(effectsPlayed().back(), "SE\\37");
    EXPECT_EQ(l4(kResultConfirmSlot).y, 345);
    EXPECT_TRUE(drewText("処理が完了しました"));
}

TEST_F(ResultScreenTest, DecliningStillRecordsTheWin) {
    // 20 turns C, 1 LIFE B, 4 characters C, 3 items C: 1 + 2 + 1 + 1 = 5, rank C.
    battleEnds(true, {20, 1, 4, 3});
    rate();
    closeWindow();
    declineLearning();
    EXPECT_EQ(effectsPlayed().back(), "SE\\21");
    EXPECT_EQ(step(), kResultFreeMenu);
    const PlayerStats s = stats();
    EXPECT_EQ(s.wins, 1);
    EXPECT_EQ(s.learnedCount, 0);
    // The count goes up at the rank index the rating chose.
    EXPECT_EQ(s.rankCounts[g->result.rating.rankIndex], 1);
    // Declining gives no stamp.
    EXPECT_EQ(g->profile.stampCount, 0);
}

// The result's save actions killed at any step (a power cut): learned (stamp, statistics, COM level),
// declined (statistics), a tournament loss (statistics and the closed tournament) are each kept whole
// or not at all.
TEST_F(ResultScreenTest, AKillAtAnySaveStepKeepsTheResultWholeOrNotAtAll) {
    // The cases share one fixture, and each calls battleEnds again. The tournament case writes its
    // record first and is played as a loss.
    enum Answer { kLearn, kDecline, kCloseLoss };
    struct Case {
        const char* name;
        bool tournament;
        Answer answer;
    };
    for (const Case c : {Case{"learned", false, kLearn}, Case{"declined", false, kDecline},
                         Case{"tournament loss", true, kCloseLoss}}) {
        if (c.tournament) {
            writeTournament({2, 1, {3, 5, 8, 11, 14, 19, 24}, {}});
            g->shell.battleMode = 10;
        }
        battleEnds(!c.tournament);
        rate();
        // The free cases win and reach the prompt through closeWindow. The tournament loss saves
        // when its window closes, so that click is the action swept below.
        if (!c.tournament) closeWindow();
        const testing::KillSweep sweep = testing::sweepKills(saveFolder(), [&] {
            if (c.answer == kLearn) acceptLearning();
            if (c.answer == kDecline) declineLearning();
            if (c.answer == kCloseLoss) closeWindow();
        });
        for (const std::string& broken : sweep.broken)
            ADD_FAILURE() << c.name << ": " << broken;
        // Each kill point counts as leaving the files as before or as after the action. The two
        // counts must add up to all steps, and at least one step must already keep the new result.
        EXPECT_EQ(sweep.before + sweep.after, sweep.steps) << c.name;
        EXPECT_GT(sweep.after, 0) << c.name;
    }
}

struct StampCase {
    const char* name;
    int stampsBefore;
    int rowBefore, widthBefore; // the row the new stamp lands in, as laid out
    int widthAfter;
};

// Eight stamps to a row, each row width 50 more per stamp from 46: the seventh stamp ends at 346
// and the eighth at 396. With 47 stamps before, rows 0 to 4 are full and row 5 holds seven.
const StampCase kStampCases[] = {
    {"FirstStamp", 0, 0, 0, 46},
    {"SeventhToEighth", 7, 0, 346, 396},
    {"EighthToNinth", 8, 1, 0, 46},
    {"FortySeventhToLast", 47, 5, 346, 396},
};

class StampCard : public ResultScreenTest, public ::testing::WithParamInterface<StampCase> {};

TEST_P(StampCard, TheNewStampIsShownAndKept) {
    const StampCase& c = GetParam();
    g->profile.stampCount = c.stampsBefore;
    battleEnds(true);
    rate();
    closeWindow();
    acceptLearning();
    ASSERT_TRUE(runUntilStep(kResultLearned, 200));
    // The handle is kept to check that closing the window releases its picture.
    const int window = l4(kResultCancelSlot).image;
    moveTo(384, 375);
    // The button stays down with no release. This frame closes the window and lays out the card,
    // and the next frame adds the stamp.
    p.buttons = kMouseLeft;
    frame(); // the click closes the window; the card is laid out in the same frame
    EXPECT_EQ(effectsPlayed().back(), "SE\\03");
    EXPECT_FALSE(p.imageLoaded(window)) << "the window is released";
    ASSERT_EQ(step(), kResultStamp);
    const auto& rows = g->sprites.layer5;
    const Sprite& card = l4(kResultCancelSlot);
    EXPECT_EQ(p.imageName(card.image), "DATA\\sys20");
    EXPECT_EQ(card.x, 134);
    EXPECT_EQ(card.y, 39);
    for (int row = 0; row < kStampRows; ++row) {
        EXPECT_EQ(p.imageName(rows[row].image), "DATA\\sys18");
        EXPECT_EQ(rows[row].x, 189);
        EXPECT_EQ(rows[row].y, 93 + 50 * row);
        if (row < c.stampsBefore / 8) {
            // Rows filled before are shown whole, 391 wide.
            EXPECT_EQ(rows[row].width, 391) << row;
            EXPECT_EQ(rows[row].state, 100) << row;
        }
    }
    // A row with no stamps yet stays hidden until the new stamp lands in it.
    EXPECT_EQ(rows[c.rowBefore].state, c.widthBefore ? 100 : 0);
    if (c.widthBefore) {
        EXPECT_EQ(rows[c.rowBefore].width, c.widthBefore);
    }
    // This frame waits 700, plays SE\15, widens the row and saves the new count to the profile.
    frame();
    p.buttons = 0;
    EXPECT_EQ(p.waits.back(), 700);
    EXPECT_EQ(effectsPlayed().back(), "SE\\15");
    EXPECT_EQ(rows[c.rowBefore].width, c.widthAfter);
    EXPECT_EQ(rows[c.rowBefore].state, 100);
    EXPECT_EQ(g->profile.stampCount, c.stampsBefore + 1);
    EXPECT_EQ(storedProfile().stampCount, c.stampsBefore + 1);
    EXPECT_EQ(step(), kResultStampShown);
    // Any click closes the card, hides every row and returns to the free-match menu.
    click(10, 10);
    EXPECT_EQ(card.state, 0);
    for (int row = 0; row < kStampRows; ++row)
        EXPECT_EQ(rows[row].state, 0);
    EXPECT_EQ(step(), kResultFreeMenu);
}

INSTANTIATE_TEST_SUITE_P(ResultScreen, StampCard, ::testing::ValuesIn(kStampCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResultScreenTest, AFullStampCardIsSkippedButTheComStillLearns) {
    // At 48 stamps the card is full. No card is shown, yet the battle is still learned.
    g->profile.stampCount = 48;
    battleEnds(true);
    rate();
    closeWindow();
    acceptLearning();
    finishLearning();
    EXPECT_EQ(step(), kResultFreeMenu);
    EXPECT_EQ(g->profile.stampCount, 48);
    EXPECT_EQ(stats().learnedCount, 1);
    EXPECT_EQ(l4(kResultCancelSlot).state, 0);
}

TEST_F(ResultScreenTest, TheStampIsKeptTheMomentTheComLearnsTheBattle) {
    g->profile.stampCount = 3;
    battleEnds(true);
    rate();
    closeWindow();
    acceptLearning();
    // Read from disk right after the accept, before the progress bar has run.
    EXPECT_EQ(stats().learnedCount, 1);
    EXPECT_EQ(storedProfile().stampCount, 4) << "a learned battle is never on disk without its stamp";
}

TEST_F(ResultScreenTest, TheStampStripDoesNotReleaseAPictureStillOnScreen) {
    battleEnds(true);
    // A stale handle left in the strip's slot may name a picture loaded since, such as the banner.
    g->sprites.layer5[0].image = l4(kResultBannerSlot).image;
    rate();
    closeWindow();
    acceptLearning();
    finishLearning();
    frames(2);
    EXPECT_TRUE(p.imageLoaded(l4(kResultBannerSlot).image));
}

struct ComLevelCase {
    int learnedBefore;
    int comLevel;
};

class ComLevelAfterLearning : public ResultScreenTest, public ::testing::WithParamInterface<ComLevelCase> {};

TEST_P(ComLevelAfterLearning, RisesWithTheLearnedBattles) {
    // learnedBefore is written to the statistics first, and the level follows from it once this
    // battle is learned. 6 gives 0, 7 and 18 give 1, 19 gives 2, 98 gives 5, and from 99 up the
    // level stays at 6.
    writeStats(GetParam().learnedBefore);
    battleEnds(true);
    rate();
    closeWindow();
    acceptLearning();
    EXPECT_EQ(g->profile.comLevel, GetParam().comLevel);
    EXPECT_EQ(storedProfile().comLevel, GetParam().comLevel);
}

INSTANTIATE_TEST_SUITE_P(ResultScreen, ComLevelAfterLearning,
                         ::testing::Values(ComLevelCase{6, 0}, ComLevelCase{7, 1}, ComLevelCase{18, 1},
                                           ComLevelCase{19, 2}, ComLevelCase{98, 5}, ComLevelCase{99, 6},
                                           ComLevelCase{500, 6}),
                         [](const auto& info) { return "From" + std::to_string(info.param.learnedBefore); });

TEST_F(ResultScreenTest, TheFreeMatchMenuFollowsTheMouseAndOnlyEndEnds) {
    g->profile.bgmEnabled = 1;
    // The battle's music is loaded so the test can see the end screen's own track start.
    loadMusic(*g, p, "SE\\bgm11");
    battleEnds(false);
    rate();
    closeWindow();
    ASSERT_EQ(step(), kResultFreeMenu);
    // Mouse y 185, 215 and 245 light the rows at bar y 182, 212 and 242. In a gap the bar keeps
    // its last row; outside the menu it dims to 80.
    const struct {
        int x, y, barY, state;
    } moves[] = {
        {300, 185, 182, 1},  {300, 215, 212, 1},
        {300, 245, 242, 1},  {300, 235, 242, 1}, // a gap between rows: the bar stays
        {100, 185, 242, 80},                     // outside the menu: the bar dims where it is
        {279, 245, 242, 80},                     // the menu's left edge is outside
        {300, 200, 242, 1},
    };
    for (const auto& m : moves) {
        moveTo(m.x, m.y);
        EXPECT_EQ(bar().y, m.barY) << m.x << "," << m.y;
        EXPECT_EQ(bar().state, m.state) << m.x << "," << m.y;
    }
    EXPECT_EQ(texts(), (std::vector<std::string>{"再　戦", "デッキ選択", "終　了"}));
    for (const DrawCall& c : p.draws)
        if (c.kind == DrawCall::Text) {
            // Only the last row is drawn in white; the other two are grey and ignore clicks.
            EXPECT_EQ(c.colour, c.text == "終　了" ? g->colours.white : g->colours.grey) << c.text;
        }
    const auto before = effectsPlayed().size();
    click(300, 185); // "再　戦" and "デッキ選択" do nothing
    click(300, 215);
    EXPECT_EQ(effectsPlayed().size(), before);
    EXPECT_EQ(step(), kResultFreeMenu);
    click(300, 245);
    EXPECT_EQ(g->shell.currentScene, kSceneEndScreen);
    EXPECT_EQ(g->frontEnd.returnToShop, 1);
    const auto played = effectsPlayed();
    EXPECT_EQ(std::vector<std::string>(played.end() - 2, played.end()),
              (std::vector<std::string>{"SE\\01", "SE\\bgm00"}))
        << "the battle's music is released, so the end screen starts its own";
}

TEST_F(ResultScreenTest, ATournamentWinLeadsToTheTournamentMenuUntilTheTournamentIsOver) {
    winFirstRoundOfATournament();
    EXPECT_EQ(step(), kResultTournamentMenu);
    const TournamentRecord r = storedTournament();
    EXPECT_EQ(r.roundCounter, 2);
    EXPECT_EQ(r.matchResults[0], 1);
    EXPECT_EQ(texts(), (std::vector<std::string>{"次の試合へ", "棄　権"}));
    // This menu's rows are at y 185 and 245, so y 215 leaves the bar on the first row.
    moveTo(300, 215); // no second row here
    EXPECT_EQ(bar().y, 182);
    // The lower row withdraws: the end screen opens with SE\03 and the return-to-shop flag set.
    click(300, 245);
    EXPECT_EQ(g->shell.currentScene, kSceneEndScreen);
    EXPECT_EQ(effectsPlayed().back(), "SE\\03");
    EXPECT_EQ(g->frontEnd.returnToShop, 1);
}

TEST_F(ResultScreenTest, TheNextMatchOfATournamentStartsFromTheBracket) {
    winFirstRoundOfATournament();
    ASSERT_EQ(step(), kResultTournamentMenu);
    click(300, 185);
    EXPECT_EQ(g->shell.currentScene, kSceneBracket);
    EXPECT_EQ(effectsPlayed().back(), "SE\\02");
    EXPECT_EQ(g->tournament.roundCounter, 2);
    EXPECT_EQ(g->sprites.layer4[kBracketButtonSlot].srcY, 60); // the next-match face
}

TEST_F(ResultScreenTest, WinningTheFinalGoesToTheBracketForTheVictory) {
    // The next win here is the final. After learning and the stamp card, the bracket opens on the
    // face at srcY 180, with the round counter at 3 and the result at index 4 marked 1.
    writeTournament({1, 2, {3, 5, 8, 0, 0, 0, 0}, {1, 2, 0, 0, 0, 0, 0}});
    g->shell.battleMode = 10;
    battleEnds(true);
    rate();
    closeWindow();
    acceptLearning();
    finishLearning();
    click(10, 10); // the stamp card
    EXPECT_EQ(g->shell.currentScene, kSceneBracket);
    const TournamentRecord r = storedTournament();
    EXPECT_EQ(r.roundCounter, 3);
    EXPECT_EQ(r.matchResults[4], 1);
    EXPECT_EQ(g->sprites.layer4[kBracketButtonSlot].srcY, 180);
    EXPECT_EQ(storedProfile().stampCount, 1);
}

TEST_F(ResultScreenTest, AMissingRankPictureEndsTheGameWithoutMovingOn) {
    // Without sys06 the rank letter cannot load. The rating click then asks the game to quit, and
    // the step stays at the banner.
    std::filesystem::remove(folder / "DATA" / "sys06");
    battleEnds(true);
    ASSERT_TRUE(runUntilStep(kResultBanner));
    click(400, 100);
    EXPECT_EQ(g->shell.quitRequested, 1);
    EXPECT_EQ(step(), kResultBanner);
}

} // namespace
} // namespace lcq
