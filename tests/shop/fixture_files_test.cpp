// The save files the shop's replay scripts start from (tests/shop/NAME.data) are made by the save
// layer itself. This test makes each set afresh and compares it with the checked-in files byte by
// byte. To change a set on purpose, edit it below and run the test once with
// LCQ_REFRESH_SHOP_FIXTURES=1, which writes the files into the source tree.
#include "build_paths.h"
#include "save/profile.h"
#include "save/save_data.h"
#include "save/save_file.h"
#include "save/save_formats.h"
#include "save/save_names.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

#include <ostream>

#include <gtest/gtest.h>

namespace lcq {
namespace {

namespace fs = std::filesystem;

constexpr LocalDateTime kJoinDay{2013, 10, 5, 12, 0, 0};

// A member as registration leaves them, with the profile values given.
void member(const fs::path& dir, PlayerProfile profile) {
    createStats(dir, kJoinDay);
    DeckLeaders leaders{};
    writeStarterData(dir, leaders);
    profile.tournamentLevel = std::max(profile.tournamentLevel, 1);
    saveProfile(dir, profile);
}

// Capsule machine: 5 points and 998 wp; card 4 (a B card, 2 duplicate points) already owned.
void capsuleFixture(const fs::path& dir) {
    PlayerProfile profile;
    profile.points = 5;
    profile.wpBalance = 998;
    member(dir, profile);
    addToCollection(dir, 1, 4);
}

// Kill test: a member with 998 points, enough for hundreds of turns.
void killFixture(const fs::path& dir) {
    PlayerProfile profile;
    profile.points = 998;
    member(dir, profile);
}

// Showcase: cards 1 and 7 of series 1 and card 13 of series 2 owned; series 3 has no file.
void singleCardsFixture(const fs::path& dir) {
    PlayerProfile profile;
    profile.points = 12;
    saveProfile(dir, profile);
    addToCollection(dir, 1, 1);
    addToCollection(dir, 1, 7);
    addToCollection(dir, 2, 13);
}

// Member's card: joined on 2013-10-05, 3 wins and 2 losses, 1234 cards drawn from the machine.
void membersCardFixture(const fs::path& dir) {
    createStats(dir, kJoinDay);
    PlayerStats stats;
    stats.wins = 3;
    stats.losses = 2;
    stats.rankCounts = {1, 2, 0, 1, 1};
    stats.characterCardsOwned = 12;
    stats.itemCardsOwned = 3;
    stats.cardsDrawn = 1234;
    stats.learnedCount = 2;
    stats.pointsEarned = 345;
    stats.duplicatePointsReceived = 67;
    writeSaveFile(dir, kStatsFile, statsValues(stats));
}

// Member's card of a player whose join date file is missing.
void noJoinDateFixture(const fs::path& dir) {
    membersCardFixture(dir);
    fs::remove(dir / kJoinDateFile);
}

struct Fixture {
    const char* name; // tests/shop/<name>.data
    void (*make)(const fs::path& dir);
};

const Fixture kFixtures[] = {
    {"capsule", capsuleFixture},
    {"capsule_machine_killed", killFixture},
    {"single_cards", singleCardsFixture},
    {"members_card", membersCardFixture},
    {"members_card_no_join_date", noJoinDateFixture},
};

void PrintTo(const Fixture& f, std::ostream* os) {
    *os << f.name;
}

std::vector<char> bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::set<std::string> filesIn(const fs::path& dir) {
    std::set<std::string> names;
    if (fs::is_directory(dir))
        for (const auto& entry : fs::directory_iterator(dir))
            names.insert(entry.path().filename().string());
    return names;
}

class FixtureFilesTest : public ::testing::TestWithParam<Fixture> {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "lcq-fixture-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        made = pattern;
    }
    void TearDown() override { fs::remove_all(made); }
    fs::path made;
};

TEST_P(FixtureFilesTest, CheckedInFilesAreWhatTheSaveLayerWrites) {
    const Fixture& f = GetParam();
    f.make(made);
    const fs::path checkedIn = lcq::testing::checkoutPath("tests/shop") / (std::string(f.name) + ".data");
    if (const char* refresh = std::getenv("LCQ_REFRESH_SHOP_FIXTURES");
        refresh && std::string(refresh) == "1") {
        fs::remove_all(checkedIn);
        fs::create_directories(checkedIn);
        for (const std::string& name : filesIn(made))
            fs::copy_file(made / name, checkedIn / name);
    }
    ASSERT_EQ(filesIn(checkedIn), filesIn(made)) << checkedIn;
    for (const std::string& name : filesIn(made))
        EXPECT_EQ(bytesOf(checkedIn / name), bytesOf(made / name)) << f.name << "/" << name;
}

INSTANTIATE_TEST_SUITE_P(Sets, FixtureFilesTest, ::testing::ValuesIn(kFixtures),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace lcq
