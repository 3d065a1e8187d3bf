/*
 * Builds a battle position for tests on the fake platform. SetUp writes the pictures named below
 * into the temporary game folder, then creates a fresh Game with voice turned off. The input
 * helpers set fields on p and advance the game with runFrame, one frame per call, so each click or
 * key press costs several frames. A test normally calls enter to set the player's cards and switch
 * to the battle scene, then jumpTo to rewrite the battle state to a chosen step and side, then
 * place to put cards on the field.
 */
#include "battle_fixture.h"

#include "app/main_loop.h"
#include "engine/scene_machine.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace lcq::testing {

void BattleTest::SetUp() {
    GameFolderTest::SetUp();
    char name[32]; // room for any int the formats below could print
    for (const char* fixed : {"stg0", "stg1",  "stg2",  "no",   "cp",   "ce",     "hp",   "sys03", "atf",
                              "bpp",  "sys02", "sys05", "bg00", "bgf",  "sys01b", "sd",   "ef01",  "ef02",
                              "ef03", "ef04",  "ef05",  "ef06", "CC00", "CC00b",  "C12b", "C12be"})
        writePicture(fixed);
    // Each n gives three names, so n = 7 writes CC07, C07 and C07e; %02d pads the number to two
    // digits.
    for (int n = 1; n <= 28; ++n) {
        for (const char* pattern : {"CC%02d", "C%02d", "C%02de"}) {
            std::snprintf(name, sizeof name, pattern, n);
            writePicture(name);
        }
    }
    for (int n = 1; n <= 8; ++n) {
        std::snprintf(name, sizeof name, "IC%02d", n);
        writePicture(name);
    }
    for (int n = 1; n <= 5; ++n) {
        // The five help pages go into a HLP subfolder, and the input tests look them up by the
        // path DATA\\HLP\\helpNN.
        std::snprintf(name, sizeof name, "HLP/help%02d", n);
        writePicture(name);
    }
    g = std::make_unique<Game>();
    g->profile.voiceEnabled = 0;
}

void BattleTest::enter(const DeckCards& deck) {
    setPlayerBattleCards(g->battle, deck);
    changeScene(*g, p, kSceneBattle);
}

void BattleTest::jumpTo(int step, int side, int turnCount) {
    BattleState& bs = g->battle;
    buildComDeck(bs);
    bs.comHandLeft = kHandCards;
    bs.activeSide = side;
    bs.turnCount = turnCount;
    // These are the x positions the hand has after it fans out, 1, 101, 201 and so on;
    // HandFansOutThenThePreparationTurnBegins checks the same values.
    for (int k = 0; k < kHandCards; ++k)
        g->sprites.layer4[kHandSlot + k].x = 1 + 100 * k;
    g->sprites.layer1[kTurnEndButtonSlot].state = 1;
    g->shell.sceneStep = step;
    // No popup is left open, and the battle's step index starts again at zero for the new step.
    g->shell.modalState = 0;
    bs.stepIndex = 0;
}

void BattleTest::place(int side, int slot, int number, int level) {
    // ASSERT_TRUE inside a void helper only returns from the helper, so a failed placement is
    // recorded but the calling test keeps running.
    ASSERT_TRUE(placeFieldCard(*g, p, side, slot, number, level));
}

void BattleTest::frame() {
    runFrame(*g, p);
}

// A press and release of one button, a frame each, after a frame with the mouse there.
void BattleTest::press(int x, int y, int button) {
    p.mouseX = x;
    p.mouseY = y;
    // The mouse is up on the first frame, the button is down on the second and up again on the
    // third, so one click advances the game three frames.
    for (int buttons : {0, button, 0}) {
        p.buttons = buttons;
        frame();
    }
}

void BattleTest::click(int x, int y) {
    press(x, y, kMouseLeft);
}

void BattleTest::rclick(int x, int y) {
    press(x, y, kMouseRight);
}

// Two frames: one with the key down and one with it up.
void BattleTest::key(int keyCode) {
    p.keys[keyCode] = true;
    frame();
    p.keys[keyCode] = false;
    frame();
}

// The predicate is checked before each frame, so one that already holds costs no frame. It is
// checked once more after the last frame, so a state reached on frame max still counts.
bool BattleTest::runUntil(const std::function<bool()>& done, int max) {
    for (int i = 0; i < max; ++i) {
        if (done()) return true;
        frame();
    }
    return done();
}

bool BattleTest::runUntilStep(int wanted, int max) {
    return runUntil([&] { return g->shell.sceneStep == wanted; }, max);
}

bool BattleTest::played(const std::string& file) const {
    // The match is exact on whole file names such as "SE\\27".
    const auto s = sounds();
    return std::find(s.begin(), s.end(), file) != s.end();
}

} // namespace lcq::testing
