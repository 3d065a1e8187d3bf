// The title's entry empties the stamp card, and the empty card reaches the profile file at once.
#include "engine/save_startup.h"
#include "engine/scene_machine.h"
#include "frontend/frontend_screens.h"
#include "game_folder_fixture.h"
#include "platform/fake_platform.h"
#include "save/save_data.h"
#include "state/game.h"

#include <memory>

namespace lcq {
namespace {

// The fixture adds the bg01 and menu1 pictures to the game folder before each test.
class TitleEntryTest : public lcq::testing::GameFolderTest {
  protected:
    void SetUp() override {
        GameFolderTest::SetUp();
        writePicture("bg01");
        writePicture("menu1");
    }

    // Reads the profile from DATA on every call, so the checks see the file on disk, not the copy
    // held in Game.
    PlayerProfile profileOnDisk() const {
        PlayerProfile profile;
        loadProfile("DATA", profile);
        return profile;
    }
};

// Five stamps are saved with 40 points. Entering the title empties the stamps both in memory and
// in the file, and the points stay at 40.
TEST_F(TitleEntryTest, StampsEmptiedOnTheTitleAreEmptyInTheProfileFile) {
    PlayerProfile saved;
    saved.tournamentLevel = 1;
    saved.points = 40;
    saved.stampCount = 5;
    ASSERT_TRUE(saveProfile("DATA", saved));
    FakePlatform p;
    auto g = std::make_unique<Game>();
    loadStartupData(*g);
    returnToTitle(*g, p);
    EXPECT_EQ(g->profile.stampCount, 0);
    EXPECT_EQ(profileOnDisk().stampCount, 0);
    EXPECT_EQ(profileOnDisk().points, 40);
}

// With no saved profile, entering the title writes no pdata2.
TEST_F(TitleEntryTest, ANewPlayerWithoutStampsGetsNoProfileFile) {
    FakePlatform p;
    auto g = std::make_unique<Game>();
    loadStartupData(*g);
    returnToTitle(*g, p);
    EXPECT_FALSE(std::filesystem::exists("DATA/pdata2"));
}

} // namespace
} // namespace lcq
