// The save files the replay scripts start from (the folders beside them, named like the scripts) are
// made by the save layer's own functions. This test makes them afresh and compares them with the
// checked-in files; LCQ_REFRESH_FIXTURES=1 writes them instead, after a change on purpose.
#include "build_paths.h"
#include "save/save_data.h"
#include "save/save_formats.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace lcq {
namespace {

namespace fs = std::filesystem;

// Rebuilds each replay script's starting save folder with the save layer and compares it with the
// folder checked in under tests/flow. Each Fixture pairs a folder name with a writer. The test
// runs the writer into a fresh temporary folder, compares the sorted file names and then each
// file's bytes, and removes the temporary folder. With LCQ_REFRESH_FIXTURES set to 1, the writer
// first rebuilds the checked-in folder, so the comparison that follows matches. The decks here are
// the starter deck and the second deck of the flow tests.
constexpr DeckCards kStarterDeck{6, 2, 12, 14, 19, 21, 23, 1, 3, 6};
constexpr std::array<std::int32_t, 7> kFixtureOpponents{3, 5, 8, 11, 14, 19, 24};

void writeDecks(const fs::path& dir) {
    DeckLeaders leaders{};
    saveDeck(dir, 0, kStarterDeck, leaders);
    // Slots 0 and 1 are playable; slot 2 repeats card 6, which the playable-deck rules refuse.
    saveDeck(dir, 1, {21, 3, 4, 5, 8, 9, 13, 2, 4, 5}, leaders);
    saveDeck(dir, 2, {6, 2, 12, 14, 19, 21, 6, 1, 3, 6}, leaders); // damaged: card 6 twice
}

void writeStats(const fs::path& dir, int wins, int learnedCount) {
    // Only the fields given are set; every other statistic keeps the defaults of PlayerStats.
    PlayerStats stats;
    stats.wins = wins;
    stats.learnedCount = learnedCount;
    stats.characterCardsOwned = 7;
    stats.itemCardsOwned = 3;
    writeSaveFile(dir, "pdata1", statsValues(stats));
}

// A member who registered on 2013-10-05: the starter deck and collection, the statistics of a new
// member, and the profile with the level, points and stamps given.
void writeMember(const fs::path& dir, const PlayerProfile& profile) {
    createStats(dir, LocalDateTime{2013, 10, 5});
    DeckLeaders leaders{};
    writeStarterData(dir, leaders);
    saveProfile(dir, profile);
}

struct Fixture {
    const char* folder;
    std::function<void(const fs::path&)> write;
};

// result_learning and result_disk_full get identical files from the same writer.
const Fixture kFixtures[] = {
    {"deck_choice.data", writeDecks},
    {"bracket_eight.data",
     [](const fs::path& d) {
         saveTournament(d, {2, 3, kFixtureOpponents, {1, 2, 1, 2, 1, 2, 0}});
     }},
    {"bracket_four.data",
     [](const fs::path& d) {
         saveTournament(d, {5, 2, {4, 12, 19, 0, 0, 0, 0}, {1, 2}});
     }},
    {"bracket_out.data",
     [](const fs::path& d) {
         saveTournament(d, {1, 0, {4, 12, 19, 7, 9, 1, 2}, {2, 1, 0, 0, 1}});
     }},
    {"victory.data",
     [](const fs::path& d) {
         saveTournament(d, {0, 4, kFixtureOpponents, {1, 1, 2, 1, 1, 2, 1}});
         writeDecks(d);
     }},
    {"result_learning.data", [](const fs::path& d) { writeStats(d, 3, 7); }},
    {"result_disk_full.data", [](const fs::path& d) { writeStats(d, 3, 7); }},
    {"soak_flow.data",
     [](const fs::path& d) {
         writeDecks(d);
         saveTournament(d, {2, 1, kFixtureOpponents, {}});
     }},
    {"result_tournament.data",
     [](const fs::path& d) {
         writeStats(d, 0, 0);
         saveTournament(d, {2, 1, kFixtureOpponents, {}});
     }},
    {"practice_match.data",
     [](const fs::path& d) {
         PlayerProfile member;
         member.tournamentLevel = 1;
         member.points = 10;
         writeMember(d, member);
     }},
    // Twelve battles learned so far (the COM at level 1), so the intermediate tournament is offered.
    {"tournament.data",
     [](const fs::path& d) {
         PlayerProfile member;
         member.tournamentLevel = 2;
         member.points = 10;
         member.comLevel = 1;
         writeMember(d, member);
         // The statistics written here replace the new member's file that writeMember made,
         // keeping its card counts.
         PlayerStats stats;
         stats.wins = 12;
         stats.rankCounts = {0, 12, 0, 0, 0};
         stats.characterCardsOwned = 7;
         stats.itemCardsOwned = 3;
         stats.learnedCount = 12;
         writeSaveFile(d, "pdata1", statsValues(stats));
     }},
};

std::vector<char> contents(const fs::path& file) {
    // Reads the whole file as raw bytes; a file that cannot be opened reads as empty.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ReplayFixtures : public ::testing::TestWithParam<Fixture> {};

TEST_P(ReplayFixtures, AreTheSaveLayersOwnFiles) {
    const fs::path checkedIn = lcq::testing::checkoutPath("tests/flow") / GetParam().folder;
    const char* refresh = std::getenv("LCQ_REFRESH_FIXTURES");
    // Only the exact value 1 refreshes; any other value, or no variable at all, only compares.
    if (refresh && std::string(refresh) == "1") {
        fs::remove_all(checkedIn);
        fs::create_directories(checkedIn);
        GetParam().write(checkedIn);
    }
    std::string pattern = (fs::temp_directory_path() / "lcq-fixture-XXXXXX").string();
    // mkdtemp replaces the XXXXXX inside the string's own buffer, so pattern afterwards names the
    // folder it created.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path made = pattern;
    GetParam().write(made);
    std::vector<std::string> madeNames, checkedInNames;
    // Only the top level of each folder is listed. The names are sorted because directory order is
    // unspecified.
    for (const auto& entry : fs::directory_iterator(made))
        madeNames.push_back(entry.path().filename().string());
    for (const auto& entry : fs::directory_iterator(checkedIn))
        checkedInNames.push_back(entry.path().filename().string());
    std::sort(madeNames.begin(), madeNames.end());
    std::sort(checkedInNames.begin(), checkedInNames.end());
    EXPECT_EQ(checkedInNames, madeNames);
    for (const std::string& name : madeNames)
        EXPECT_EQ(contents(checkedIn / name), contents(made / name)) << name;
    fs::remove_all(made);
}

// Each test is named after its folder up to the first dot, for example deck_choice.
INSTANTIATE_TEST_SUITE_P(Flow, ReplayFixtures, ::testing::ValuesIn(kFixtures), [](const auto& info) {
    std::string name = info.param.folder;
    return name.substr(0, name.find('.'));
});

} // namespace
} // namespace lcq
