// The tournament bracket (scene 8): portraits, lines and red winners' paths for both bracket sizes,
// the button's three faces, and the versus animation that leads to the deck choice.
#include "engine/assets.h"
#include "engine/scene_machine.h"
#include "flow_test_support.h"
#include "match/match_screens.h"

#include <gtest/gtest.h>

#include <tuple>

namespace lcq {
namespace {

using Box = std::tuple<int, int, int, int>;
using Results = std::array<std::int32_t, 7>;

// Opponent codes for entrants 1 to 7; entrant 0 is the player, whose portrait code is 0.
constexpr std::array<std::int32_t, 7> kOpponents{3, 5, 8, 11, 14, 19, 24};

class BracketTest : public testing::FlowScreenTest {
  protected:
    // The tournament record is written before entering, and a second frame runs so the bracket is
    // fully drawn.
    void enterBracket(int kind, int round, const Results& results) {
        writeTournament({kind, round, kOpponents, results});
        enter(kSceneBracket);
        frame();
    }
    // Only filled boxes of one colour are kept, in draw order, since the tests compare whole lists
    // in order.
    std::vector<Box> boxes(Color colour) const {
        std::vector<Box> out;
        for (const DrawCall& c : p.draws)
            if (c.kind == DrawCall::Box && c.colour == colour && c.filled)
                out.emplace_back(c.x, c.y, c.x2, c.y2);
        return out;
    }
    const Sprite& portrait(int k) const { return g->sprites.layer1[k]; }
    const Sprite& button() const { return g->sprites.layer4[kBracketButtonSlot]; }
    // Presses the button and lets the frame run: the versus animation's first frame.
    void pressButton() {
        // The pointer goes 100 and 30 pixels inside the button's corner. Release is not followed
        // by a frame, so the next frame() moves the animation on.
        moveTo(button().x + 100, button().y + 30);
        p.buttons = kMouseLeft;
        frame();
        p.buttons = 0;
    }
};

TEST_F(BracketTest, EightEntrantsStandInARowWithTheirPortraits) {
    enterBracket(2, 1, {});
    // Portrait positions about 95 pixels apart across the row.
    const int xs[8] = {6, 101, 196, 291, 387, 482, 577, 672};
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(portrait(k).x, xs[k]) << k;
        EXPECT_EQ(portrait(k).y, 385);
        EXPECT_EQ(portrait(k).state, 1);
        EXPECT_EQ(p.imageName(portrait(k).image), "DATA\\sys22");
        const int code = k == 0 ? 0 : kOpponents[k - 1];
        // sys22 is a grid of 90-pixel cells, ten per row: code 14 gives srcX 360 and srcY 90, and
        // the player's code 0 gives the first cell.
        EXPECT_EQ(portrait(k).srcX, (code % 10) * 90) << k;
        EXPECT_EQ(portrait(k).srcY, (code / 10) * 90) << k;
    }
    EXPECT_EQ(portrait(kVersusPlayerSlot).state, 0);
    EXPECT_EQ(portrait(kVersusOpponentSlot).state, 0);
    EXPECT_EQ(texts(), std::vector<std::string>{"中級トーナメント"});
}

TEST_F(BracketTest, FourEntrantsStandInTheMiddle) {
    enterBracket(5, 1, {});
    // Four entrants take the middle four of the eight-wide row's positions, and the last four
    // portrait slots stay hidden.
    const int xs[4] = {196, 291, 387, 482};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(portrait(k).x, xs[k]) << k;
        EXPECT_EQ(portrait(k).state, 1);
    }
    for (int k = 4; k < 8; ++k)
        EXPECT_EQ(portrait(k).state, 0) << k;
    EXPECT_EQ(texts(), std::vector<std::string>{"全国大会・決勝"});
}

struct ButtonCase {
    const char* name;
    int kind, round;
    int face, x, y;
};

// The face and place of the button follow the tournament kind and round: the two victory cases
// stand at x 284 but at different heights.
const ButtonCase kButtonCases[] = {
    {"NextMatch", 0, 2, kFaceNextMatch, 560, 6},
    {"LeaveAfterADefeat", 3, 0, kFaceLeave, 560, 6},
    {"VictoryOfEight", 4, 4, kFaceVictory, 284, 6},
    {"VictoryOfFour", 1, 3, kFaceVictory, 284, 106},
};

class BracketButton : public BracketTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(BracketButton, ShowsTheFaceForTheRound) {
    const ButtonCase& c = GetParam();
    enterBracket(c.kind, c.round, {});
    EXPECT_EQ(button().srcY, c.face);
    EXPECT_EQ(button().x, c.x);
    EXPECT_EQ(button().y, c.y);
    // The button's state changes from 180 to 1 once the pointer is over it.
    EXPECT_EQ(button().state, 180);
    moveTo(c.x + 100, c.y + 30);
    EXPECT_EQ(button().state, 1);
}

INSTANTIATE_TEST_SUITE_P(Bracket, BracketButton, ::testing::ValuesIn(kButtonCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BracketTest, EightEntrantLinesWithTheWinnersPathsInRed) {
    // Seven results, 1 for the upper entrant of a match and 2 for the lower: matches 1 to 4 in the
    // first round, 5 and 6 for the pairs, 7 for the final.
    enterBracket(2, 0, {1, 2, 1, 2, 1, 2, 1});
    // Twenty-two white boxes: eight 4-pixel bars above the portraits, then joins and bars up
    // through rows 285, 185 and 85, ending in the champion's stub from 66 to 85.
    const std::vector<Box> white = {
        {49, 285, 53, 380},   {144, 285, 148, 380}, {239, 285, 243, 380}, {334, 285, 338, 380},
        {430, 285, 434, 380}, {525, 285, 529, 380}, {620, 285, 624, 380}, {715, 285, 719, 380},
        {53, 285, 144, 289},  {243, 285, 334, 289}, {434, 285, 525, 289}, {624, 285, 715, 289},
        {96, 185, 100, 285},  {286, 185, 290, 285}, {477, 185, 481, 285}, {667, 185, 671, 285},
        {100, 185, 286, 189}, {481, 185, 667, 189}, {191, 85, 195, 185},  {572, 85, 576, 185},
        {195, 85, 572, 89},   {382, 66, 386, 85},
    };
    // Each winner gets its own bar plus the half of the join from its bar to the next bar up. For
    // match 1 that half runs from 53 to 100, where the bar of match 5 stands at 96 to 100.
    const std::vector<Box> red = {
        {49, 285, 53, 380},   {53, 285, 100, 289},  // match 1: the player
        {334, 285, 338, 380}, {286, 285, 334, 289}, // match 2: the lower entrant
        {430, 285, 434, 380}, {434, 285, 481, 289}, // match 3: the upper entrant
        {715, 285, 719, 380}, {667, 285, 715, 289}, // match 4: the lower entrant
        {96, 185, 100, 285},  {100, 185, 195, 189}, // match 5: the upper pair
        {667, 185, 671, 285}, {572, 185, 667, 189}, // match 6: the lower pair
        {191, 85, 195, 185},  {195, 85, 386, 89},   // the final: the left half
        {382, 66, 386, 85},                         // the champion
    };
    EXPECT_EQ(boxes(g->colours.white), white);
    EXPECT_EQ(boxes(g->colours.red), red);
    // The white lines are drawn first, the red paths over them.
    EXPECT_EQ(p.draws.back().colour, g->colours.red);
}

TEST_F(BracketTest, EightEntrantFinalWonByTheRightHalf) {
    enterBracket(0, 0, {2, 1, 1, 1, 2, 1, 2});
    const std::vector<Box> red = boxes(g->colours.red);
    // Two boxes for each of seven matches plus the champion's stub make 15.
    ASSERT_EQ(red.size(), 15u);
    EXPECT_EQ(red[12], Box(572, 85, 576, 185));
    EXPECT_EQ(red[13], Box(382, 85, 572, 89));
    EXPECT_EQ(red[14], Box(382, 66, 386, 85));
}

TEST_F(BracketTest, FourEntrantLinesWithTheWinnersPathsInRed) {
    // Four entrants use results 1 and 2 for their first round and the fifth result for the final;
    // the other places stay 0.
    enterBracket(5, 0, {1, 2, 0, 0, 2, 0, 0});
    const std::vector<Box> white = {
        {239, 285, 243, 380}, {334, 285, 338, 380}, {430, 285, 434, 380}, {525, 285, 529, 380},
        {243, 285, 334, 289}, {434, 285, 525, 289}, {286, 185, 290, 285}, {477, 185, 481, 285},
        {290, 185, 477, 189}, {381, 166, 385, 185},
    };
    const std::vector<Box> red = {
        {239, 285, 243, 380}, {243, 285, 290, 289}, // match 1: the player
        {525, 285, 529, 380}, {477, 285, 525, 289}, // match 2: the lower entrant
        {477, 185, 481, 285}, {382, 185, 477, 189}, // the final: the lower pair
        {381, 166, 385, 185},                       // the champion
    };
    EXPECT_EQ(boxes(g->colours.white), white);
    EXPECT_EQ(boxes(g->colours.red), red);
}

TEST_F(BracketTest, NoResultsNoRedLines) {
    enterBracket(1, 1, {});
    EXPECT_TRUE(boxes(g->colours.red).empty());
    // Ten white boxes, the same count as the four-entrant layout above.
    EXPECT_EQ(boxes(g->colours.white).size(), 10u);
}

TEST_F(BracketTest, EntryLoadsTheTournamentMusicWithoutPlayingIt) {
    g->profile.bgmEnabled = 1;
    loadMusic(*g, p, "SE\\bgm02");
    // Music is playing before entry, so the test can check that entry only loads the bracket's
    // track.
    musicControl(*g, p, kMusicPlay);
    enterBracket(2, 1, {});
    EXPECT_EQ(g->audio.bgmState, 1);
    EXPECT_EQ(p.sounds.back().kind, SoundCall::Load);
    EXPECT_EQ(p.sounds.back().file, "SE\\bgm13");
}

// The player at x 6 and opponent 1 at x 101: speeds 15 and 31; after twelve frames both snap to their
// places, draw back for sixteen frames, clash in four, and the white flash fills the screen in seventeen.
TEST_F(BracketTest, VersusAnimationFromTheFirstRound) {
    enterBracket(2, 1, {});
    pressButton();
    const Sprite& player = portrait(kVersusPlayerSlot);
    const Sprite& opponent = portrait(kVersusOpponentSlot);
    // Speeds are the distance to the meeting place over twelve frames, truncated: (196 - 6) / 12 =
    // 15 and (482 - 101) / 12 = 31.
    EXPECT_EQ(g->match.versusSpeedPlayer, 15);
    EXPECT_EQ(g->match.versusSpeedOpponent, 31);
    EXPECT_EQ(g->match.opponentCode, 3);
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"SE\\24"});
    EXPECT_EQ(opponent.srcX, 270);
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(portrait(k).state, 0) << k;
    EXPECT_EQ(button().state, 0);
    // After the first frame: 6 + 15 = 21, and the portrait has risen 15 from y 385.
    EXPECT_EQ(player.x, 21);
    EXPECT_EQ(player.y, 370);
    EXPECT_TRUE(texts().empty()) << "the animation runs over the bare hall";
    frames(10);
    // Eleven steps so far: 6 + 165 = 171 and 101 + 341 = 442.
    EXPECT_EQ(player.x, 6 + 15 * 11);
    EXPECT_EQ(opponent.x, 101 + 31 * 11);
    EXPECT_EQ(g->shell.sceneStep, 2);
    frame();
    EXPECT_EQ(player.y, 205);
    EXPECT_EQ(opponent.y, 205);
    // On the twelfth frame both snap to their exact places instead of taking another step.
    EXPECT_EQ(player.x, 196);
    EXPECT_EQ(opponent.x, 482);
    EXPECT_EQ(g->shell.sceneStep, 3);
    frame();
    EXPECT_EQ(p.waits, std::vector<int>{500});
    frames(16);
    // Sixteen frames of drawing back at one pixel each: 196 - 16 = 180 and 482 + 16 = 498.
    EXPECT_EQ(player.x, 180);
    EXPECT_EQ(opponent.x, 498);
    EXPECT_EQ(g->shell.sceneStep, 5);
    frames(3);
    EXPECT_EQ(g->shell.sceneStep, 5);
    frame();
    EXPECT_EQ(player.x, 300);
    EXPECT_EQ(opponent.x, 378);
    EXPECT_EQ(g->sprites.layer4[kFlashSlot].state, 256);
    EXPECT_EQ(effectsPlayed().back(), "SE\\20");
    frames(16);
    // The flash state drops 15 each frame: 256 - 16 × 15 = 16.
    EXPECT_EQ(g->sprites.layer4[kFlashSlot].state, 16);
    EXPECT_EQ(g->shell.currentScene, kSceneBracket);
    frame();
    // One more frame leaves the bracket for the deck choice, after a 1500 wait.
    EXPECT_EQ(g->shell.currentScene, kSceneDeckChoice);
    EXPECT_EQ(p.waits, (std::vector<int>{500, 1500}));
    EXPECT_EQ(g->match.opponentCode, 3);
}

TEST_F(BracketTest, FinalAgainstTheWinnerOfMatch4WhenMatch6WentToItsLowerEntrant) {
    // Match 5 went to the player's pair and match 6 to its lower pair, so the player meets match
    // 4's winner. That is its upper entrant, entrant 6, whose portrait stands at x 577.
    enterBracket(2, 3, {1, 1, 2, 1, 1, 2, 0});
    pressButton();
    EXPECT_EQ(g->match.opponentCode, kOpponents[5]); // position 5 + match 4's result 1
    // Truncation toward zero: -95 / 12 gives -7, not -8.
    EXPECT_EQ(g->match.versusSpeedOpponent, (482 - 577) / 12);
    EXPECT_EQ(g->match.versusSpeedOpponent, -7);
}

TEST_F(BracketTest, SecondRoundOfFourMeetsTheWinnerOfMatch2) {
    // Match 2's lower entrant is entrant 3 of four. The player already stands at 196, so its speed
    // is 0.
    enterBracket(5, 2, {1, 2, 0, 0, 0, 0, 0});
    pressButton();
    EXPECT_EQ(g->match.opponentCode, kOpponents[2]);
    EXPECT_EQ(g->match.versusSpeedPlayer, 0);
    EXPECT_EQ(g->match.versusSpeedOpponent, (482 - 482) / 12);
}

TEST_F(BracketTest, AfterADefeatTheButtonLeavesThroughTheEndScreenToTheShop) {
    g->profile.bgmEnabled = 1;
    // Result 2 in match 1 means the player lost its first match.
    enterBracket(2, 0, {2, 1, 1, 1, 0, 0, 0});
    EXPECT_EQ(g->audio.bgmState, 1);
    // 660, 36 is the button's place 560, 6 plus the 100, 30 offset.
    click(660, 36);
    EXPECT_EQ(g->shell.currentScene, kSceneEndScreen);
    EXPECT_EQ(g->frontEnd.returnToShop, 1);
    EXPECT_EQ(effectsPlayed().front(), "SE\\01");
    // The end screen takes a click only once it reaches step 2.
    ASSERT_TRUE(runUntilStep(2));
    click(400, 240);
    EXPECT_EQ(g->shell.currentScene, kSceneShopHub);
    EXPECT_EQ(g->shopVisitor, 1);
}

TEST_F(BracketTest, TheVictoryButtonLeadsToTheVictoryScreen) {
    g->profile.bgmEnabled = 1;
    g->shopVisitor = 0;
    enterBracket(1, 3, {1, 1, 0, 0, 1, 0, 0});
    // The four-entrant victory button at 284, 106 plus the same offset.
    click(384, 136);
    EXPECT_EQ(g->shell.currentScene, kSceneVictory);
    EXPECT_EQ(g->shopVisitor, 1);
    EXPECT_EQ(g->audio.bgmState, 0);
}

TEST_F(BracketTest, RightClicksAndClicksBesideTheButtonDoNothing) {
    enterBracket(2, 1, {});
    // A right click on the button and a left click away from it must leave the scene, its step and
    // the sounds untouched.
    rclick(660, 36);
    click(300, 300);
    EXPECT_EQ(g->shell.currentScene, kSceneBracket);
    EXPECT_EQ(g->shell.sceneStep, 1);
    EXPECT_TRUE(effectsPlayed().empty());
}

} // namespace
} // namespace lcq
