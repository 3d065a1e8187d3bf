#pragma once
// A battle on the test double: every picture the battle loads exists in a temporary game folder, the
// player's deck is set, and helpers jump to a position, place cards and click like the player.
#include "battle/battle_internal.h"
#include "game_folder_fixture.h"
#include "platform/fake_platform.h"
#include "state/game.h"

#include <functional>
#include <memory>

namespace lcq::testing {

class BattleTest : public GameFolderTest {
  public: // the tables of cases set positions up through the fixture
    void SetUp() override;

    // Enters the battle with this deck (seven characters, three items).
    void enter(const DeckCards& deck);
    // Jumps to a turn of `side` at `step` with the COM's deck built, the hand laid out and no card on the
    // field: the position the turn start leaves.
    void jumpTo(int step, int side = kPlayerSide, int turnCount = 3);
    void place(int side, int slot, int number, int level = 0);

    void frame();
    void click(int x, int y);
    void rclick(int x, int y);
    void press(int x, int y, int button);
    void key(int keyCode);
    // Runs frames until the predicate holds; false after `max` frames.
    bool runUntil(const std::function<bool()>& done, int max = 2000);
    bool runUntilStep(int step, int max = 2000);

    // Centre of a sprite, for clicks.
    static int cx(const Sprite& s) { return s.x + s.width / 2; }
    static int cy(const Sprite& s) { return s.y + s.height / 2; }

    BattleState& b() { return g->battle; }
    int step() const { return g->shell.sceneStep; }
    int modal() const { return g->shell.modalState; }
    std::vector<std::string> sounds() const { return p.soundFilesPlayed(); }
    bool played(const std::string& file) const;

    FakePlatform p;
    std::unique_ptr<Game> g;
};

} // namespace lcq::testing
