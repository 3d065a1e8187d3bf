// The soak's reading of the save files names the faults it is there to find. Each case starts from a
// member's save files and a game holding the same profile and deck list, changes the files as a
// fault of the game (or the game itself) would, and expects the soak's verdict.
#include "soak_fixtures.h"
#include "soak_saves.h"

#include "build_paths.h"
#include "editor/deck_rules.h"
#include "fixture_folder.h"
#include "game_folder_fixture.h"
#include "save/save_data.h"
#include "save/save_formats.h"
#include "save/save_names.h"
#include "state/game.h"

#include <gtest/gtest.h>

#include <ostream>

#include <memory>

namespace lcq::testing {
namespace {

namespace fs = std::filesystem;

constexpr std::array<std::int32_t, 7> kOpponents{3, 5, 8, 11, 14, 19, 24};
const TournamentRecord kTournamentInRound2{2, 2, kOpponents, {1, 1, 2, 1, 0, 0, 0}};

void writeStats(int wins, int learned) {
    PlayerStats stats;
    stats.wins = wins;
    stats.learnedCount = learned;
    stats.characterCardsOwned = 7;
    stats.itemCardsOwned = 3;
    writeSaveFile("DATA", kStatsFile, statsValues(stats));
}

struct SaveCase {
    const char* name;
    bool startOver; // the action was taken on the options or the first visit
    void (*change)(Game& g);
    const char* verdict; // a part of the soak's message; empty when all holds
};

// Test names in ctest's list show the case's name, not its bytes.
void PrintTo(const SaveCase& c, std::ostream* os) {
    *os << c.name;
}

// clang-format off
const SaveCase kCases[] = {
    {"NothingChanged", false, [](Game&) {}, ""},
    {"CapsuleTurn", false,
     [](Game& g) {
         addToCollection("DATA", 1, 1);
         g.profile.points -= 2;
         saveProfile("DATA", g.profile);
         recordCapsuleDraw("DATA", g.profile, 1, 0);
     }, ""},
    {"WinsGoDown", false, [](Game&) { writeStats(4, 0); }, "statistics wins went down from 5 to 4"},
    {"DataInitialised", true, [](Game& g) { initialiseAllData("DATA", g.profile, g.deckLeaders); }, ""},
    {"DataStartedOverElsewhere", false, [](Game& g) { initialiseAllData("DATA", g.profile, g.deckLeaders); },
     "statistics wins went down"},
    {"CardLost", false, [](Game&) { writeSaveFile("DATA", seriesFileName(1), collectionValues({})); },
     "the collection lost card 2 of card0"},
    {"DeckWrittenWithoutItsList", false,
     [](Game&) { writeSaveFile("DATA", deckFileName(1), deckValues({2, 6, 12, 14, 19, 21, 23, 1, 3, 6})); },
     "deck 1 on disk does not start with its listed leader"},
    {"DeckListOnlyInMemory", false, [](Game& g) { g.deckLeaders[1] = 2; }, "the deck list in memory differs"},
    {"IllegalDeck", false,
     [](Game& g) { saveDeck("DATA", 1, {2, 6, 12, 14, 19, 21, 2, 1, 3, 6}, g.deckLeaders); },
     "deck 1 on disk is not a legal deck"},
    {"DeckOfCardsNotOwned", false,
     [](Game& g) { saveDeck("DATA", 1, {1, 6, 12, 14, 19, 21, 23, 1, 3, 6}, g.deckLeaders); },
     "deck 1 on disk holds card 1, which is not owned"},
    {"LastDeckEmptied", false, [](Game& g) { clearDeck("DATA", 0, g.deckLeaders); }, "the last deck was emptied"},
    {"ProfileNotSaved", false, [](Game& g) { g.profile.points = 8; }, "profile points is 8 but pdata2 holds 10"},
    {"TornFile", false, [](Game&) { writeSaveFile("DATA", kStatsFile, SaveValues(30, 0)); },
     "pdata1 holds 30 values, not 50"},
    {"ValueTheGameNeverWrites", false,
     [](Game&) { writeSaveFile("DATA", kProfileFile, SaveValues{1, 0, 1, 12, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0}); },
     "pdata2 holds values the game never writes"},
    {"ComLevelNotDerived", false, [](Game&) { writeStats(5, 8); }, "comLevel 0 does not follow 8 learned battles"},
    {"TournamentGoesBack", false,
     [](Game&) { saveTournament("DATA", {2, 1, kOpponents, {1, 0, 0, 0, 0, 0, 0}}); },
     "savet went from round 2 to 1"},
    {"TournamentResultChanged", false,
     [](Game&) { saveTournament("DATA", {2, 3, kOpponents, {1, 2, 2, 1, 1, 2, 0}}); },
     "savet changed the result of match 2"},
    {"TournamentAdvances", false,
     [](Game&) { saveTournament("DATA", {2, 3, kOpponents, {1, 1, 2, 1, 1, 2, 0}}); }, ""},
    {"TournamentLost", false,
     [](Game&) { saveTournament("DATA", {2, 0, kOpponents, {1, 1, 2, 1, 2, 1, 1}}); }, ""},
    {"NewTournamentEntered", false,
     [](Game&) { saveTournament("DATA", {1, 1, {4, 12, 19, 2, 9, 1, 6}, {}}); }, ""},
    {"OpponentTwice", false,
     [](Game&) { saveTournament("DATA", {1, 1, {4, 12, 19, 4, 9, 1, 6}, {}}); }, "savet holds opponent 4 twice"},
};
// clang-format on

class SoakSavesTest : public GameFolderTest, public ::testing::WithParamInterface<SaveCase> {
  protected:
    void SetUp() override {
        GameFolderTest::SetUp();
        game = std::make_unique<Game>();
        createStats("DATA", LocalDateTime{2013, 10, 5});
        writeStats(5, 0);
        writeStarterData("DATA", game->deckLeaders);
        game->profile.tournamentLevel = 1;
        game->profile.points = 10;
        saveProfile("DATA", game->profile);
        saveTournament("DATA", kTournamentInRound2);
        watch.begin("DATA");
    }

    std::unique_ptr<Game> game;
    replay::SaveWatch watch;
};

TEST_P(SoakSavesTest, NamesTheFault) {
    GetParam().change(*game);
    const std::string verdict = watch.check(*game, GetParam().startOver);
    if (std::string(GetParam().verdict).empty())
        EXPECT_EQ(verdict, "");
    else
        EXPECT_NE(verdict.find(GetParam().verdict), std::string::npos) << verdict;
}

INSTANTIATE_TEST_SUITE_P(Faults, SoakSavesTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

class SoakStartTest : public GameFolderTest {};

// A file damaged before the soak began may stay as it is: the rich player's damaged deck.
TEST_F(SoakStartTest, AFileDamagedBeforeTheSoakMayStaySo) {
    writeRichPlayer("DATA");
    auto g = std::make_unique<Game>();
    loadProfile("DATA", g->profile);
    loadDeckLeaders("DATA", g->deckLeaders);
    replay::SaveWatch watch;
    watch.begin("DATA");
    EXPECT_EQ(watch.check(*g, false), "");
    saveDeck("DATA", 2, {6, 2, 12, 14, 19, 21, 2, 1, 3, 6}, g->deckLeaders); // damaged anew
    EXPECT_NE(watch.check(*g, false).find("deck 2 on disk is not a legal deck"), std::string::npos);
}

// The save files beside the soak's scripts are the save layer's own.
TEST(SoakFixtures, AreTheSaveLayersOwnFiles) {
    expectFixtureFolder(lcq::testing::checkoutPath("tests/soak") / "soak_rich.data", writeRichPlayer);
}

TEST_F(SoakStartTest, RichPlayersDecksAreLegalButTheDamagedOne) {
    writeRichPlayer("DATA");
    for (int slot = 0; slot < kDeckSlots; ++slot) {
        DeckCards deck{};
        loadDeck("DATA", slot, deck);
        EXPECT_EQ(deck == DeckCards{} || isRegistrableDeck(deck), slot != 2) << "slot " << slot;
    }
}

} // namespace
} // namespace lcq::testing
