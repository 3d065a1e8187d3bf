// The frame loop: pacing calibration, click edges, quit keys, the end after a failed picture.
#include "app/main_loop.h"
#include "engine/scene_machine.h"
#include "frontend/frontend_screens.h"
#include "game_folder_fixture.h"
#include "platform/fake_platform.h"
#include "state/game.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace lcq {
namespace {

// The average present time in milliseconds, and the sleep that frameSleepFor should return for it.
struct PacingCase {
    int averageMs;
    int expectedSleep;
};

class FrameSleepTest : public ::testing::TestWithParam<PacingCase> {};

TEST_P(FrameSleepTest, SleepFillsTheFrameUpTo16Ms) {
    EXPECT_EQ(frameSleepFor(GetParam().averageMs), GetParam().expectedSleep);
}

// The sleep is 16 minus the average, never below zero: 10 gives 6, 0 gives 16, and 16, 17 or 40
// give 0.
INSTANTIATE_TEST_SUITE_P(Averages, FrameSleepTest,
                         ::testing::Values(PacingCase{40, 0}, PacingCase{17, 0}, PacingCase{16, 0},
                                           PacingCase{10, 6}, PacingCase{0, 16}));

// 31 presents of 10 ms each are made, but the sum holds only 300, which is 30 of them; 300 / 30 =
// 10, and 16 - 10 gives a sleep of 6.
TEST(CalibrationTest, MeasuresThirtyPresentsAndTruncatesTheAverage) {
    FakePlatform p;
    Game g;
    p.flipMillis = 10;
    calibrateFramePacing(g, p);
    EXPECT_EQ(p.flips, 31);
    EXPECT_EQ(g.shell.flipTimeSum, 300);
    EXPECT_EQ(g.shell.frameSleepMs, 6);

    p.flipMillis = 17; // a display slower than 60 Hz adds no sleep
    calibrateFramePacing(g, p);
    EXPECT_EQ(g.shell.frameSleepMs, 0);
}

// The options screen toggles BGM once per click on its switch: a handy counter of left clicks,
// and a right click there leaves for the title.
class ClickEdgeTest : public lcq::testing::GameFolderTest {
  protected:
    // Writes the pictures the options and title scenes load, so no load fails and asks the game to
    // quit.
    void SetUp() override {
        GameFolderTest::SetUp();
        writePicture("bg90");
        writePicture("bg01");
        writePicture("menu1");
        g = std::make_unique<Game>();
        changeScene(*g, p, kSceneOptions);
        p.mouseX = 450;
        p.mouseY = 205;  // on the BGM switch
        // This frame runs with no button held, so the clicks in the tests start from a released
        // state with the pointer already on the switch.
        runFrame(*g, p); // the update reads the mouse position
    }
    // Counts plays of "SE\\25", the sound made once for each toggle of the switch.
    int toggles() const {
        return int(std::count_if(p.sounds.begin(), p.sounds.end(), [](const SoundCall& s) {
            return s.kind == SoundCall::PlayFile && s.file == "SE\\25";
        }));
    }
    // Holds the given buttons for exactly one frame.
    void frameWith(int buttons) {
        p.buttons = buttons;
        runFrame(*g, p);
    }
    FakePlatform p;
    std::unique_ptr<Game> g;
};

// A click counts on the press, not while the button is held: three held frames toggle once, and
// only a release followed by a new press toggles again.
TEST_F(ClickEdgeTest, HoldingTheButtonClicksOnce) {
    frameWith(kMouseLeft);
    frameWith(kMouseLeft);
    frameWith(kMouseLeft);
    EXPECT_EQ(toggles(), 1);
    frameWith(0);
    frameWith(kMouseLeft);
    EXPECT_EQ(toggles(), 2);
}

// A right press that comes while the left button is held does not count, even after the left is
// let go; a right click needs a press from no button held.
TEST_F(ClickEdgeTest, RightButtonWhileLeftHeldDoesNotClick) {
    frameWith(kMouseLeft);
    frameWith(kMouseLeft | kMouseRight);
    frameWith(kMouseRight);
    EXPECT_EQ(g->shell.currentScene, kSceneOptions);
    frameWith(0);
    frameWith(kMouseRight);
    EXPECT_EQ(g->shell.currentScene, kSceneTitle);
}

// Pressing both buttons in the same frame counts only as a left click, so the scene stays on
// options.
TEST_F(ClickEdgeTest, BothButtonsTogetherGiveALeftClick) {
    frameWith(kMouseLeft | kMouseRight);
    EXPECT_EQ(toggles(), 1);
    EXPECT_EQ(g->shell.currentScene, kSceneOptions);
}

struct QuitKeysCase {
    bool f4, shift, quits;
};

class QuitKeysTest : public ::testing::TestWithParam<QuitKeysCase> {};

// Only F4 together with left shift quits, and that frame ends before anything is drawn or
// presented.
TEST_P(QuitKeysTest, BothKeysEndTheFrameAtOnce) {
    FakePlatform p;
    Game g;
    g.shell.currentScene = kSceneTitle;
    p.keys[kKeyF4] = GetParam().f4;
    p.keys[kKeyLeftShift] = GetParam().shift;
    runFrame(g, p);
    EXPECT_EQ(g.shell.quitRequested, GetParam().quits ? 1 : 0);
    // A quitting frame neither draws nor presents.
    EXPECT_EQ(p.flips, GetParam().quits ? 0 : 1);
    EXPECT_EQ(p.textsDrawn().empty(), GetParam().quits);
}

INSTANTIATE_TEST_SUITE_P(Keys, QuitKeysTest,
                         ::testing::Values(QuitKeysCase{true, true, true}, QuitKeysCase{true, false, false},
                                           QuitKeysCase{false, true, false}));

class MissingPictureTest : public lcq::testing::GameFolderTest {};

// Only the menu bar exists, so the title's backdrop fails to load; runProgram returns 1 and shuts
// the platform down once.
TEST_F(MissingPictureTest, MissingBackdropEndsTheProgramAfterThatFrameWithAFailure) {
    // The title's menu bar exists but its backdrop does not: nothing after the backdrop is loaded.
    writePicture("menu1");
    FakePlatform p;
    auto g = std::make_unique<Game>();
    const int result = runProgram(*g, p);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(std::count(p.imageLoads.begin(), p.imageLoads.end(), "DATA\\menu1"), 0);
    EXPECT_EQ(p.flips, 32); // 31 presents of the calibration and the boot frame itself
    EXPECT_EQ(p.shutdowns, 1);
}

// One Delete for the music handle plus five for the battle sounds makes six, and both loaded
// markers are cleared.
TEST_F(MissingPictureTest, ShutdownReleasesMusicAndBattleSounds) {
    FakePlatform p;
    Game g;
    g.audio.bgmState = 2;
    g.audio.bgmHandle = kFirstSoundHandle + 4;
    g.audio.battleSoundsLoaded = 1;
    g.audio.battleSounds = {kFirstSoundHandle, kFirstSoundHandle + 1, kFirstSoundHandle + 2,
                            kFirstSoundHandle + 3, kFirstSoundHandle + 5};
    EXPECT_EQ(shutdownProgram(g, p), 0);
    int deletes = 0;
    for (const SoundCall& s : p.sounds)
        deletes += s.kind == SoundCall::Delete;
    EXPECT_EQ(deletes, 6);
    EXPECT_EQ(g.audio.bgmState, 0);
    EXPECT_EQ(g.audio.battleSoundsLoaded, 0);
}

// The reset clears the step, modal and quit fields and the round counter, and sets the list page
// back to 1.
TEST(SceneResetTest, ClearsStepsAndSpriteStatesButKeepsPositions) {
    FakePlatform p;
    Game g;
    g.shell.sceneStep = 7;
    g.shell.modalState = -1;
    g.shell.quitRequested = 1;
    g.listPage = 3;
    g.tournament.roundCounter = 2;
    Sprite& s = g.sprites.layer3[4];
    s = Sprite{5, 10, 20, 30, 40, 1, 6, 8, 25, 17, 90};
    resetSceneState(g, kSceneManual);
    EXPECT_EQ(g.shell.sceneStep, 0);
    EXPECT_EQ(g.shell.modalState, 0);
    EXPECT_EQ(g.shell.quitRequested, 0);
    EXPECT_EQ(g.listPage, 1);
    EXPECT_EQ(g.tournament.roundCounter, 0);
    // The sprite keeps its first five fields and the eighth; every other field goes to zero.
    const Sprite expected{5, 10, 20, 30, 40, 0, 0, 8, 0, 0, 0}; // zoomHeight is kept
    EXPECT_EQ(std::memcmp(&s, &expected, sizeof s), 0);
}

} // namespace
} // namespace lcq
