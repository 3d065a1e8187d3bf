#pragma once
// What the deck editor's tests start from: save files made with the save layer's own operations, and
// a game folder with every picture the editor loads, driven through the frame loop like a player.
#include "game_folder_fixture.h"
#include "platform/fake_platform.h"
#include "save/profile.h"
#include "state/game.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace lcq::testing {

// The starter data with these cards owned as well: characters 1, 7, 10, 11 (the first series), 13, 17
// (the second), 22, 26, 27, 28 (the third), and items 2 and 7.
void writeCollectionFixture(const std::filesystem::path& dataDir);
// The same, with a second deck in slot 5: characters 13, 1, 7, 21, 22, 10, 2 and items 2, 7, 1.
void writeTwoDecksFixture(const std::filesystem::path& dataDir);
inline constexpr DeckCards kSecondDeck{13, 1, 7, 21, 22, 10, 2, 2, 7, 1};
// The two decks as a member who joined on 2013-10-05 keeps them: the statistics count the seventeen
// characters and five items owned, and the profile holds tournament level 1 and 10 points.
void writeMemberTwoDecksFixture(const std::filesystem::path& dataDir);
inline constexpr DeckCards kStarterDeck{6, 2, 12, 14, 19, 21, 23, 1, 3, 6};

// A game folder with the editor's pictures and the collection fixture, a fresh Game, and input
// through the frame loop, the way the replay driver gives it.
class EditorScreenTest : public GameFolderTest {
  protected:
    void SetUp() override;

    // Loads the profile and deck list as the game does at start, then enters the scene.
    void enter(int scene);
    void frame();
    void move(int x, int y);
    void click(int x, int y);
    void rclick(int x, int y);
    void key(int code);

    // The effects played since the last call, in order.
    std::vector<std::string> takeSounds();
    // The bytes of a save file in DATA.
    std::vector<int> fileBytes(const std::string& name) const;

    // Centre of a card list slot (rows at `topY` and 235) and of a deck card in the deck layout.
    static int listX(int slot) { return 69 + 126 * (slot % 6); }
    static int listY(int slot, int topY) { return (slot < 6 ? topY : 235) + 85; }
    static int deckX(int position) { return 114 + 135 * (position % 5); }
    static int deckY(int position) { return (position < 5 ? 55 : 235) + 85; }

    Sprite& list(int slot) { return g->sprites.layer3[slot]; }

    FakePlatform p;
    std::unique_ptr<Game> g;

  private:
    std::size_t soundsSeen_ = 0;
};

} // namespace lcq::testing
