#pragma once
// A fresh game folder with every picture the match screens load, one Game, the test double, and the
// player's actions as the frame loop sees them.
#include "game_folder_fixture.h"
#include "platform/fake_platform.h"
#include "save/profile.h"
#include "save/tournament_record.h"
#include "state/game.h"

#include <memory>
#include <string>
#include <vector>

namespace lcq::testing {

class FlowScreenTest : public GameFolderTest {
  protected:
    void SetUp() override;

    // One frame of the game's loop: clicks, update, drawing.
    void frame();
    void frames(int n);
    // The mouse moves there for a frame, the button goes down for a frame and comes up for a frame.
    void click(int x, int y);
    void rclick(int x, int y);
    void moveTo(int x, int y);
    // Runs frames until the step (or the scene) is reached, at most `limit` frames; false if not.
    bool runUntilStep(int step, int limit = 500);
    bool runUntilScene(int scene, int limit = 500);

    void enter(int scene);

    // Save files written with the save layer's own functions.
    void writeDeck(int slot, const DeckCards& deck);
    void writeTournament(const TournamentRecord& record);
    void writeStats(int learnedCount);

    // What the last frame drew and what has been played.
    std::vector<std::string> texts() const { return p.textsDrawn(); }
    bool drewText(const std::string& text) const;
    std::vector<std::string> effectsPlayed() const { return p.soundFilesPlayed(); }
    int timesPlayed(const std::string& file) const;

    FakePlatform p;
    std::unique_ptr<Game> g;

  private:
    void press(int x, int y, int buttons);
};

// The ten cards of the starter deck.
inline constexpr DeckCards kStarterDeck{6, 2, 12, 14, 19, 21, 23, 1, 3, 6};

} // namespace lcq::testing
