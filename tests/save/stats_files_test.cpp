// The join date (pdata0), the statistics (pdata1) and the COM level they feed.
#include "save/com_level.h"
#include "save/save_data.h"
#include "save/save_formats.h"
#include "save_test_support.h"

#include <functional>

namespace lcq {
namespace {

using testing::Bytes;

// Writes pdata1 directly, so a test can start from any statistics without going through the
// counting operations.
class StatsFilesTest : public testing::DataFolderTest {
  protected:
    void storeStats(const PlayerStats& stats) const {
        writeBytes("pdata1", encodeSaveValues(statsValues(stats)));
    }
    // A missing file is flagged as a failure, but a default is still returned, so the field checks
    // that follow also run and report.
    PlayerStats storedStats() const {
        const std::optional<PlayerStats> stats = loadStats(dataDir);
        EXPECT_TRUE(stats.has_value());
        return stats.value_or(PlayerStats{});
    }
    PlayerProfile profile;
};

// Digits are raw bytes, and the day is stored plus thirty (5 becomes 35). A byte 10 gets a 13
// written before it, so this file is four bytes long instead of three.
TEST_F(StatsFilesTest, JoinDateInOctoberIsWrittenWithCarriageReturn) {
    ASSERT_TRUE(createStats(dataDir, LocalDateTime{2013, 10, 5, 12, 0, 0}));
    EXPECT_EQ(readBytes("pdata0"), (Bytes{13, 13, 10, 35}));
    const JoinDate date = loadJoinDate(dataDir);
    EXPECT_EQ(date.year, 13);
    EXPECT_EQ(date.month, 10);
    EXPECT_EQ(date.day, 5);
}

// Year and month are both 10, so each gets its 13 and the file is five bytes long. Day 31 is
// stored as 61, and loadJoinDate must skip each 13 to get the three values back.
TEST_F(StatsFilesTest, JoinDateOfTheYear2010HoldsTwoTens) {
    ASSERT_TRUE(createStats(dataDir, LocalDateTime{2010, 10, 31, 0, 0, 0}));
    EXPECT_EQ(readBytes("pdata0"), (Bytes{13, 10, 13, 10, 61}));
    const JoinDate date = loadJoinDate(dataDir);
    EXPECT_EQ(date.year, 10);
    EXPECT_EQ(date.month, 10);
    EXPECT_EQ(date.day, 31);
}

// With no 10 in the date, the join date stays three bytes: 24, 1, and day 2 stored as 32.
TEST_F(StatsFilesTest, NewStatisticsOwnTheStarterDeck) {
    ASSERT_TRUE(createStats(dataDir, LocalDateTime{2024, 1, 2, 0, 0, 0}));
    Bytes expected(50, 0);
    expected[29] = 7; // character cards owned, two digits at 28..29
    expected[30] = 3; // item cards owned, one byte
    EXPECT_EQ(readBytes("pdata1"), expected);
    EXPECT_EQ(readBytes("pdata0"), (Bytes{24, 1, 32}));
}

// Wins are four decimal digits, one per byte, starting at byte 0. A count of 10 puts 1 at byte 2,
// and one more win makes the bytes 0, 0, 1, 1.
TEST_F(StatsFilesTest, TheEleventhWinCarriesIntoTheTensDigit) {
    PlayerStats stats;
    stats.wins = 10;
    storeStats(stats);
    ASSERT_EQ(readBytes("pdata1")->at(2), 1);
    recordBattle(dataDir, profile, 1, 0, 0, 0);
    const Bytes bytes = readBytes("pdata1").value();
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 4), (Bytes{0, 0, 1, 1}));
}

TEST_F(StatsFilesTest, RecordBattleCountsEachField) {
    storeStats(PlayerStats{});
    recordBattle(dataDir, profile, 1, 2, 25, 1); // win, rank B, 25 points, learned
    recordBattle(dataDir, profile, 2, 4, 0, 0);  // loss, rank D
    const PlayerStats stats = storedStats();
    EXPECT_EQ(stats.wins, 1);
    EXPECT_EQ(stats.losses, 1);
    EXPECT_EQ(stats.rankCounts, (std::array<std::int32_t, 5>{0, 0, 1, 0, 1}));
    EXPECT_EQ(stats.learnedCount, 1);
    EXPECT_EQ(stats.pointsEarned, 25);
    const Bytes bytes = readBytes("pdata1").value();
    EXPECT_EQ(Bytes(bytes.begin() + 16, bytes.begin() + 20), (Bytes{0, 0, 0, 1})); // rank B at 8 + 4 * 2
    // Points earned are four digits at bytes 39 to 42, so 25 is stored as 0, 0, 2, 5.
    EXPECT_EQ(Bytes(bytes.begin() + 39, bytes.begin() + 43), (Bytes{0, 0, 2, 5}));
}

// Every draw counts once, whatever it gave. Owned characters rise by one from the capsule draw (1,
// 0) and one from countNewCharacter, giving 2. Duplicate points add up to 10 + 2 = 12.
TEST_F(StatsFilesTest, CapsuleDrawsCountNewCardsAndDuplicatePoints) {
    storeStats(PlayerStats{});
    recordCapsuleDraw(dataDir, profile, 1, 0);
    recordCapsuleDraw(dataDir, profile, 0, 10);
    recordCapsuleDraw(dataDir, profile, 0, 2);
    countNewCharacter(dataDir, profile);
    const PlayerStats stats = storedStats();
    EXPECT_EQ(stats.cardsDrawn, 3);
    EXPECT_EQ(stats.characterCardsOwned, 2);
    EXPECT_EQ(stats.duplicatePointsReceived, 12);
}

// One counter's cap. fillToCap sets the counter at or near its cap, increase runs one real
// operation on the file, and counter reads the stored result back.
struct CapCase {
    const char* name;
    std::function<void(PlayerStats&)> fillToCap;
    std::function<void(const std::filesystem::path&, PlayerProfile&)> increase;
    std::function<int(const PlayerStats&)> counter;
    int cap;
};

// Four-digit counters stop at 9999 and the two-digit character count stops at 99. Points and
// duplicate points start below the cap so that one step overshoots it: 9990 + 50 and 9995 + 10
// must both stay at 9999.
const CapCase kCapCases[] = {
    {"Wins", [](PlayerStats& s) { s.wins = 9999; }, [](auto& d, auto& p) { recordBattle(d, p, 1, 0, 0, 0); },
     [](const PlayerStats& s) { return s.wins; }, 9999},
    {"Losses", [](PlayerStats& s) { s.losses = 9999; },
     [](auto& d, auto& p) { recordBattle(d, p, 2, 4, 0, 0); }, [](const PlayerStats& s) { return s.losses; },
     9999},
    {"RankCount", [](PlayerStats& s) { s.rankCounts[3] = 9999; },
     [](auto& d, auto& p) { recordBattle(d, p, 1, 3, 0, 0); },
     [](const PlayerStats& s) { return s.rankCounts[3]; }, 9999},
    {"LearnedCount", [](PlayerStats& s) { s.learnedCount = 9999; },
     [](auto& d, auto& p) { recordBattle(d, p, 1, 0, 0, 1); },
     [](const PlayerStats& s) { return s.learnedCount; }, 9999},
    {"PointsEarned", [](PlayerStats& s) { s.pointsEarned = 9990; },
     [](auto& d, auto& p) { recordBattle(d, p, 1, 0, 50, 0); },
     [](const PlayerStats& s) { return s.pointsEarned; }, 9999},
    {"CardsDrawn", [](PlayerStats& s) { s.cardsDrawn = 9999; },
     [](auto& d, auto& p) { recordCapsuleDraw(d, p, 0, 1); },
     [](const PlayerStats& s) { return s.cardsDrawn; }, 9999},
    {"DuplicatePoints", [](PlayerStats& s) { s.duplicatePointsReceived = 9995; },
     [](auto& d, auto& p) { recordCapsuleDraw(d, p, 0, 10); },
     [](const PlayerStats& s) { return s.duplicatePointsReceived; }, 9999},
    {"CharactersOwnedBySpecialPack", [](PlayerStats& s) { s.characterCardsOwned = 99; },
     [](auto& d, auto& p) { countNewCharacter(d, p); },
     [](const PlayerStats& s) { return s.characterCardsOwned; }, 99},
    {"CharactersOwnedByCapsule", [](PlayerStats& s) { s.characterCardsOwned = 99; },
     [](auto& d, auto& p) { recordCapsuleDraw(d, p, 1, 0); },
     [](const PlayerStats& s) { return s.characterCardsOwned; }, 99},
};

class StatsCapTest : public StatsFilesTest, public ::testing::WithParamInterface<CapCase> {};

TEST_P(StatsCapTest, ACounterAtItsCapStaysThere) {
    PlayerStats stats;
    GetParam().fillToCap(stats);
    storeStats(stats);
    GetParam().increase(dataDir, profile);
    EXPECT_EQ(GetParam().counter(storedStats()), GetParam().cap);
}

INSTANTIATE_TEST_SUITE_P(Counters, StatsCapTest, ::testing::ValuesIn(kCapCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Without pdata1, no operation creates the file. The COM level is still derived, from a learned
// count of zero, so the earlier 4 drops to 0.
TEST_F(StatsFilesTest, WithoutStatisticsNothingIsWrittenAndTheComLevelCountsFromZero) {
    profile.comLevel = 4;
    recordBattle(dataDir, profile, 1, 0, 10, 1);
    EXPECT_FALSE(exists("pdata1"));
    EXPECT_EQ(profile.comLevel, 0);
    countNewCharacter(dataDir, profile);
    recordCapsuleDraw(dataDir, profile, 1, 0);
    EXPECT_FALSE(exists("pdata1"));
    EXPECT_EQ(loadStats(dataDir), std::nullopt);
}

// A learned count of 7 becomes 8, the first step of deriveComLevel. The new level is saved with
// the profile, and so are the points held in memory, as the reload shows.
TEST_F(StatsFilesTest, LearningTheEighthBattleRaisesTheComLevelAndKeepsIt) {
    PlayerStats stats;
    stats.learnedCount = 7;
    storeStats(stats);
    profile.points = 42;
    recordBattle(dataDir, profile, 1, 0, 0, 1);
    EXPECT_EQ(profile.comLevel, 1);
    PlayerProfile reloaded;
    loadProfile(dataDir, reloaded);
    EXPECT_EQ(reloaded.comLevel, 1);
    EXPECT_EQ(reloaded.points, 42);
}

// 45 learned battles give level 3. Operations that do not change the learned count still rewrite
// the level, so clearing it in memory lasts only until the next draw.
TEST_F(StatsFilesTest, EveryStatisticsOperationDerivesTheComLevel) {
    PlayerStats stats;
    stats.learnedCount = 45;
    storeStats(stats);
    countNewCharacter(dataDir, profile);
    EXPECT_EQ(profile.comLevel, 3);
    profile.comLevel = 0;
    recordCapsuleDraw(dataDir, profile, 0, 1);
    EXPECT_EQ(profile.comLevel, 3);
}

// With no pdata0 at all, every field reads as 99.
TEST_F(StatsFilesTest, MissingJoinDateReadsNinetyNine) {
    const JoinDate date = loadJoinDate(dataDir);
    EXPECT_EQ(date.year, 99);
    EXPECT_EQ(date.month, 99);
    EXPECT_EQ(date.day, 99);
}

// Values from one to four digits in every field, including 9999 in the last rank, survive a store
// and load unchanged. The file keeps its fixed size of fifty bytes.
TEST_F(StatsFilesTest, StatisticsReadBackWhole) {
    PlayerStats stats;
    stats.wins = 1234;
    stats.losses = 5;
    stats.rankCounts = {1, 20, 300, 4000, 9999};
    stats.characterCardsOwned = 28;
    stats.itemCardsOwned = 8;
    stats.cardsDrawn = 1234;
    stats.learnedCount = 100;
    stats.pointsEarned = 77;
    stats.duplicatePointsReceived = 610;
    storeStats(stats);
    const PlayerStats loaded = storedStats();
    EXPECT_EQ(loaded.wins, 1234);
    EXPECT_EQ(loaded.losses, 5);
    EXPECT_EQ(loaded.rankCounts, stats.rankCounts);
    EXPECT_EQ(loaded.characterCardsOwned, 28);
    EXPECT_EQ(loaded.itemCardsOwned, 8);
    EXPECT_EQ(loaded.cardsDrawn, 1234);
    EXPECT_EQ(loaded.learnedCount, 100);
    EXPECT_EQ(loaded.pointsEarned, 77);
    EXPECT_EQ(loaded.duplicatePointsReceived, 610);
    EXPECT_EQ(readBytes("pdata1")->size(), 50u);
}

struct ComLevelCase {
    int learnedCount;
    int comLevel;
};

class ComLevelTest : public ::testing::TestWithParam<ComLevelCase> {};

TEST_P(ComLevelTest, FollowsTheLearnedBattles) {
    EXPECT_EQ(deriveComLevel(GetParam().learnedCount), GetParam().comLevel);
}

// These are the boundaries the cases fix. Below 8 gives 0, negatives included; 8 to 19 gives 1; 20
// to 39 gives 2; 40 gives 3; 79 gives 4; 80 to 99 gives 5; and 100 upward gives 6.
INSTANTIATE_TEST_SUITE_P(Steps, ComLevelTest,
                         ::testing::Values(ComLevelCase{-1, 0}, ComLevelCase{0, 0}, ComLevelCase{7, 0},
                                           ComLevelCase{8, 1}, ComLevelCase{19, 1}, ComLevelCase{20, 2},
                                           ComLevelCase{39, 2}, ComLevelCase{40, 3}, ComLevelCase{79, 4},
                                           ComLevelCase{80, 5}, ComLevelCase{99, 5}, ComLevelCase{100, 6},
                                           ComLevelCase{9999, 6}));

} // namespace
} // namespace lcq
