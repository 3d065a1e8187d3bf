/*
 * Builds the fixture each flow test starts from and turns mouse actions into frames of the real
 * loop. SetUp writes a picture file for every name the screens load, including CC01 to CC28 and
 * IC01 to IC08, before it makes the Game. Loads therefore succeed unless a test removes a file.
 * Every input helper ends by running frames through runFrame, so state read after a call is what
 * the game made of that input.
 */
#include "flow_test_support.h"

#include "app/main_loop.h"
#include "engine/save_startup.h"
#include "engine/scene_machine.h"
#include "save/save_data.h"
#include "save/save_formats.h"

#include <algorithm>
#include <cstdio>

namespace lcq::testing {

namespace {

// Every picture the match preparation, bracket, victory and result screens load.
const char* const kPictures[] = {"bg00",  "bg05",   "bg09",  "bg15",  "bg99",  "bgw",   "DS",
                                 "sys01", "sys01b", "sys02", "sys06", "sys07", "sys08", "sys18",
                                 "sys19", "sys20",  "sys22", "menu1", "stg0s", "stg1s", "stg2s",
                                 "stg3s", "stg4s",  "stg5s", "bg20",  "CC00"};

} // namespace

void FlowScreenTest::SetUp() {
    GameFolderTest::SetUp();
    for (const char* name : kPictures)
        writePicture(name);
    char name[32]; // room for any int the formats below could print
    for (int n = 1; n <= 28; ++n) {
        std::snprintf(name, sizeof name, "CC%02d", n);
        writePicture(name);
    }
    for (int n = 1; n <= 8; ++n) {
        std::snprintf(name, sizeof name, "IC%02d", n);
        writePicture(name);
    }
    g = std::make_unique<Game>();
    // The colours are made through the fake platform's MakeColor, so the colours in recorded draw
    // calls compare equal to these fields.
    g->colours = {p.MakeColor(0, 0, 0),     p.MakeColor(255, 255, 255), p.MakeColor(150, 150, 150),
                  p.MakeColor(255, 235, 0), p.MakeColor(255, 0, 0),     p.MakeColor(0, 0, 255)};
}

void FlowScreenTest::frame() {
    runFrame(*g, p);
}

void FlowScreenTest::frames(int n) {
    for (int i = 0; i < n; ++i)
        frame();
}

// The button is down for one frame and released on the next, so the game sees a press and a
// release. buttons is cleared again before returning.
void FlowScreenTest::press(int x, int y, int buttons) {
    moveTo(x, y);
    p.buttons = buttons;
    frame();
    p.buttons = 0;
    frame();
}

void FlowScreenTest::moveTo(int x, int y) {
    p.mouseX = x;
    p.mouseY = y;
    p.buttons = 0;
    frame();
}

void FlowScreenTest::click(int x, int y) {
    press(x, y, kMouseLeft);
}

void FlowScreenTest::rclick(int x, int y) {
    press(x, y, kMouseRight);
}

bool FlowScreenTest::runUntilStep(int step, int limit) {
    // The step is checked before each frame. If it is already reached, the function returns true
    // without running a frame; after limit frames, the last check decides.
    for (int i = 0; i < limit && g->shell.sceneStep != step; ++i)
        frame();
    return g->shell.sceneStep == step;
}

bool FlowScreenTest::runUntilScene(int scene, int limit) {
    for (int i = 0; i < limit && g->shell.currentScene != scene; ++i)
        frame();
    return g->shell.currentScene == scene;
}

void FlowScreenTest::enter(int scene) {
    changeScene(*g, p, scene);
}

void FlowScreenTest::writeDeck(int slot, const DeckCards& deck) {
    // ASSERT_TRUE in a void helper ends only this helper. The calling test goes on with the
    // failure recorded.
    ASSERT_TRUE(saveDeck(saveFolder(), slot, deck, g->deckLeaders));
}

void FlowScreenTest::writeTournament(const TournamentRecord& record) {
    ASSERT_TRUE(saveTournament(saveFolder(), record));
}

void FlowScreenTest::writeStats(int learnedCount) {
    PlayerStats stats;
    stats.learnedCount = learnedCount;
    ASSERT_TRUE(writeSaveFile(saveFolder(), "pdata1", statsValues(stats)));
}

bool FlowScreenTest::drewText(const std::string& text) const {
    const auto all = texts();
    return std::find(all.begin(), all.end(), text) != all.end();
}

int FlowScreenTest::timesPlayed(const std::string& file) const {
    const auto all = effectsPlayed();
    // Counts every play of the file, not just the last frame's.
    return int(std::count(all.begin(), all.end(), file));
}

} // namespace lcq::testing
