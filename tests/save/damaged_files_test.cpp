// Damaged save files: short, long or garbage. None may crash the game or hand it a value it cannot
// work with; such values read as the game reads a missing one.
#include "cards/catalogue.h"
#include "save/save_data.h"
#include "save_test_support.h"

#include <functional>
#include <random>
#include <sys/stat.h>
#include <utility>

namespace lcq {
namespace {

using testing::Bytes;
using testing::repeated;

// files are written into the data folder in SetUp; expect then checks what the loaders make of
// them.
struct DamagedCase {
    const char* name;
    std::vector<std::pair<std::string, Bytes>> files;
    std::function<void(const std::filesystem::path&)> expect;
};

// The deck is filled with known values first, so a case can see which places loadDeck leaves as
// they were. Slot 0 is read from ddata1.
DeckCards loadedDeck(const std::filesystem::path& dataDir) {
    DeckCards deck{9, 9, 9, 9, 9, 9, 9, 7, 7, 7}; // what the deck choice held before
    loadDeck(dataDir, 0, deck);
    return deck;
}

// patCount is preset to 5, so ShortProfile can show that a field past the end of a short file
// keeps its old value.
PlayerProfile loadedProfile(const std::filesystem::path& dataDir) {
    PlayerProfile profile;
    profile.patCount = 5;
    loadProfile(dataDir, profile);
    return profile;
}

TournamentRecord loadedTournament(const std::filesystem::path& dataDir) {
    TournamentRecord record;
    loadTournament(dataDir, record);
    return record;
}

// loadStats gives std::nullopt when the file cannot be read, as the directory test shows; that
// case reads here as default statistics.
PlayerStats loadedStats(const std::filesystem::path& dataDir) {
    return loadStats(dataDir).value_or(PlayerStats{});
}

// These are the limits loadCatalogueLimits returns when sys0 is missing, empty or rejected as a
// whole. Byte 0 is the series count of 3, followed by the series sizes 12, 8 and 8.
const std::array<std::int32_t, 13> kStandardLimits{3, 12, 8, 8, 0, 0, 0, 0, 0, 0, 0, 28, 8};

// A fixed seed makes each case's bytes the same on every run. Each byte keeps the low 8 bits of
// one 32-bit draw.
Bytes garbage(const std::size_t size, const unsigned seed) {
    std::mt19937 random(seed);
    Bytes bytes(size);
    for (auto& byte : bytes)
        byte = static_cast<std::uint8_t>(random());
    return bytes;
}

const DamagedCase kDamagedCases[] = {
    {"DeckNamingCard200",
     {{"ddata1", {230, 32, 33, 34, 35, 36, 37, 31, 32, 33}}},
     [](const auto& d) {
         // Stored values are card number plus 30, so 230 names card 200, which does not exist, and
         // becomes 0. 32 becomes 2, and item 31 becomes 1.
         EXPECT_EQ(loadedDeck(d), (DeckCards{0, 2, 3, 4, 5, 6, 7, 1, 2, 3}));
     }},
    {"DeckWithCardsOfTheWrongKind",
     {{"ddata1", {31, 32, 33, 34, 35, 36, 38, 58, 39, 38}}}, // character 28 and item 9 as items
     [](const auto& d) {
         // Character place 7 keeps 38 as 8. In the item places 58 and 39 become 0, while 38 stays
         // item 8.
         EXPECT_EQ(loadedDeck(d), (DeckCards{1, 2, 3, 4, 5, 6, 8, 0, 0, 8}));
     }},
    {"DeckBelowTheOffset",
     {{"ddata1", {5, 29, 0, 30, 31, 32, 33, 31, 0, 10}}},
     [](const auto& d) {
         // Values below 30, and 30 itself, read as 0: 5, 29, 0 and 30 give 0, 0, 0, 0. Items 0 and
         // 10 also become 0.
         EXPECT_EQ(loadedDeck(d), (DeckCards{0, 0, 0, 0, 1, 2, 3, 1, 0, 0}));
     }},
    {"ShortDeckKeepsThePlacesItDoesNotReach",
     {{"ddata1", {36, 32}}},
     [](const auto& d) {
         // Two bytes fill only places 0 and 1 (36 → 6 and 32 → 2); the other eight keep the 9s and
         // 7s set before loading.
         EXPECT_EQ(loadedDeck(d), (DeckCards{6, 2, 9, 9, 9, 9, 9, 7, 7, 7}));
     }},
    {"LongDeckIgnoresItsTail",
     {{"ddata1",
       [] {
           Bytes bytes{36, 32, 42, 44, 49, 51, 53, 31, 33, 36};
           // The tail of 200s is padding past the first ten bytes and must never be read as cards.
           bytes.resize(5000, 200);
           return bytes;
       }()}},
     [](const auto& d) {
         EXPECT_EQ(loadedDeck(d), (DeckCards{6, 2, 12, 14, 19, 21, 23, 1, 3, 6}));
     }},
    {"DeckListWithUnknownLeaders",
     {{"ddata0", {0, 255, 58, 59, 30, 36}}},
     [](const auto& d) {
         DeckLeaders leaders;
         loadDeckLeaders(d, leaders);
         // 255 and 59 name no leader and become 0, 58 becomes 28 and 36 becomes 6. The two places
         // past the six-byte file also read 0, unlike loadDeck, which leaves unread places alone.
         EXPECT_EQ(leaders, (DeckLeaders{0, 0, 28, 0, 0, 6, 0, 0}));
     }},
    {"SeriesClaimingNinetyCards",
     {{"sys0", {3, 90, 8, 8, 0, 0, 0, 0, 0, 0, 0, 28, 8}}},
     [](const auto& d) { EXPECT_EQ(loadCatalogueLimits(d).values, kStandardLimits); }},
    {"SeriesCountOf77",
     {{"sys0", {77, 12, 8, 8, 0, 0, 0, 0, 0, 0, 0, 28, 8}}},
     [](const auto& d) { EXPECT_EQ(catalogueLimit(d, 0), 3); }},
    {"SeriesHoldingMoreCardsThanTheCatalogue",
     {{"sys0", {3, 12, 12, 12, 0, 0, 0, 0, 0, 0, 0, 28, 8}}},
     [](const auto& d) { EXPECT_EQ(loadCatalogueLimits(d).values, kStandardLimits); }},
    {"TotalsBeyondTheCatalogue",
     {{"sys0", {3, 12, 8, 8, 0, 0, 0, 0, 0, 0, 0, 200, 0}}},
     [](const auto& d) {
         // Out-of-range totals fall back one by one: 200 reads as 28 and 0 reads as 8, while the
         // other limits stay as stored.
         EXPECT_EQ(catalogueLimit(d, 11), 28);
         EXPECT_EQ(catalogueLimit(d, 12), 8);
     }},
    {"TooFewCharactersForATournament",
     {{"sys0", {1, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 3}}},
     [](const auto& d) {
         // A single series of 5 cards is kept as stored, and so is the 3 at index 12, but the 5 at
         // index 11 reads as 28.
         EXPECT_EQ(catalogueLimit(d, 11), 28);
         EXPECT_EQ(catalogueLimit(d, 1), 5);
         EXPECT_EQ(catalogueLimit(d, 12), 3);
     }},
    {"ShortLimitsKeepTheRestStandard",
     {{"sys0", {2}}},
     [](const auto& d) {
         auto expected = kStandardLimits;
         // A one-byte file changes only the series count; every later limit stays standard.
         expected[0] = 2;
         EXPECT_EQ(loadCatalogueLimits(d).values, expected);
     }},
    {"TournamentKind77",
     {{"savet", {77, 2, 35, 36, 37, 38, 39, 40, 41, 1, 1, 1, 1, 0, 0, 0}}},
     [](const auto& d) {
         const TournamentRecord record = loadedTournament(d);
         // An unknown kind throws the whole record away, opponents and results included.
         EXPECT_EQ(record.tournamentKind, 0);
         EXPECT_EQ(record.roundCounter, 0);
         EXPECT_EQ(record.opponents, (std::array<std::int32_t, 7>{}));
         EXPECT_EQ(record.matchResults, (std::array<std::int32_t, 7>{}));
     }},
    {"TournamentRoundPastTheFinal",
     {{"savet", {1, 4, 35, 36, 37, 30, 30, 30, 30, 1, 1, 0, 0, 0, 0, 0}}}, // four entrants win at 3
     [](const auto& d) {
         const TournamentRecord record = loadedTournament(d);
         EXPECT_EQ(record.tournamentKind, 1);
         // Only the round is reset. The opponents stay, so 35 reads as opponent 5.
         EXPECT_EQ(record.roundCounter, 0);
         EXPECT_EQ(record.opponents[0], 5);
     }},
    {"TournamentWithUnknownOpponentsAndResults",
     {{"savet", {0, 4, 255, 59, 29, 31, 58, 30, 40, 3, 1, 2, 9, 0, 255, 2}}},
     [](const auto& d) {
         const TournamentRecord record = loadedTournament(d);
         EXPECT_EQ(record.roundCounter, 4); // eight entrants: the player has won
         // Opponents 255, 59, 29 and 30 become 0, 31 becomes 1, 58 becomes 28 and 40 becomes 10.
         // Results above 2 (3, 9, 255) become 0.
         EXPECT_EQ(record.opponents, (std::array<std::int32_t, 7>{0, 0, 0, 1, 28, 0, 10}));
         EXPECT_EQ(record.matchResults, (std::array<std::int32_t, 7>{0, 1, 2, 0, 0, 0, 2}));
     }},
    {"ShortTournament",
     {{"savet", {2, 1, 35}}},
     [](const auto& d) {
         const TournamentRecord record = loadedTournament(d);
         EXPECT_EQ(record.tournamentKind, 2);
         EXPECT_EQ(record.roundCounter, 1);
         // Three bytes give the kind, the round and one opponent; the opponents that are missing
         // read as 0.
         EXPECT_EQ(record.opponents, (std::array<std::int32_t, 7>{5, 0, 0, 0, 0, 0, 0}));
     }},
    {"ProfileFullOfGarbage",
     {{"pdata2", {200, 9, 9, 9, 255, 255, 255, 9, 9, 9, 7, 7, 9, 9}}},
     [](const auto& d) {
         const PlayerProfile profile = loadedProfile(d);
         EXPECT_EQ(profile.tournamentLevel, 6); // out of range: the nearest level
         // A field past its range is capped at its largest value, such as 999 points, 999 WP and
         // 99 pats.
         EXPECT_EQ(profile.points, 999);
         EXPECT_EQ(profile.wpBalance, 999);
         EXPECT_EQ(profile.stampCount, 48);
         EXPECT_EQ(profile.comLevel, 6);
         EXPECT_EQ(profile.bgmEnabled, 1);
         EXPECT_EQ(profile.voiceEnabled, 1);
         EXPECT_EQ(profile.patCount, 99);
     }},
    {"ShortProfile",
     {{"pdata2", {3, 0, 1}}},
     [](const auto& d) {
         const PlayerProfile profile = loadedProfile(d);
         EXPECT_EQ(profile.tournamentLevel, 3);
         EXPECT_EQ(profile.points, 0); // its third digit is cut off
         // bgmEnabled falls back to 1, yet patCount keeps the 5 set before loading. Missing fields
         // are not all treated alike.
         EXPECT_EQ(profile.bgmEnabled, 1);
         EXPECT_EQ(profile.patCount, 5);
     }},
    {"StatisticsFullOfGarbage",
     {{"pdata1", repeated(50, 255)}},
     [](const auto& d) {
         const PlayerStats stats = loadedStats(d);
         // The four-digit counts are capped at 9999 and characterCardsOwned at 99, while
         // itemCardsOwned keeps the raw 255.
         EXPECT_EQ(stats.wins, 9999);
         EXPECT_EQ(stats.rankCounts[4], 9999);
         EXPECT_EQ(stats.characterCardsOwned, 99);
         EXPECT_EQ(stats.itemCardsOwned, 255);
         EXPECT_EQ(stats.duplicatePointsReceived, 9999);
     }},
    {"ShortStatistics",
     {{"pdata1", {0, 0, 1, 2, 0, 0, 0, 3, 0, 0}}},
     [](const auto& d) {
         const PlayerStats stats = loadedStats(d);
         // Wins are the digits 0, 0, 1, 2 in bytes 0 to 3 and losses are 0, 0, 0, 3 in bytes 4 to
         // 7. The two remaining bytes still leave rankCounts[0] and learnedCount at 0.
         EXPECT_EQ(stats.wins, 12);
         EXPECT_EQ(stats.losses, 3);
         EXPECT_EQ(stats.rankCounts[0], 0);
         EXPECT_EQ(stats.learnedCount, 0);
     }},
    {"JoinDateInMonth13",
     {{"pdata0", {20, 13, 31}}},
     [](const auto& d) { EXPECT_EQ(loadJoinDate(d).month, 99); }},
    {"JoinDateOnDayZero",
     {{"pdata0", {20, 2, 30}}},
     [](const auto& d) { EXPECT_EQ(loadJoinDate(d).day, 99); }},
    {"ShortJoinDate", {{"pdata0", {20, 2}}}, [](const auto& d) { EXPECT_EQ(loadJoinDate(d).year, 99); }},
    {"CollectionWithAWideFlag",
     {{"card1", {0, 0, 0, 0, 0, 0, 13, 10}}},
     [](const auto& d) {
         // 13, 10 is the one value 10: the seventh flag, and the file ends there.
         EXPECT_EQ(loadSeriesFlags(d, 2), (CollectionFlags{0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0}));
     }},
    {"EmptyFilesEverywhere",
     {{"sys0", {}},
      {"pdata0", {}},
      {"pdata1", {}},
      {"pdata2", {}},
      {"ddata0", {}},
      {"ddata1", {}},
      {"card0", {}},
      {"card10", {}},
      {"savet", {}}},
     [](const auto& d) {
         // An empty file reads as a missing one: standard limits, the deck left as it was, voice
         // on, an incomplete series, and tournament kind 0.
         EXPECT_EQ(loadCatalogueLimits(d).values, kStandardLimits);
         EXPECT_EQ(loadedDeck(d), (DeckCards{9, 9, 9, 9, 9, 9, 9, 7, 7, 7}));
         EXPECT_EQ(loadedProfile(d).voiceEnabled, 1);
         EXPECT_FALSE(isSeriesComplete(d, 1));
         EXPECT_EQ(loadedTournament(d).tournamentKind, 0);
     }},
    {"RandomBytesEverywhere",
     {{"sys0", garbage(40, 1)},
      {"pdata0", garbage(3, 2)},
      {"pdata1", garbage(70, 3)},
      {"pdata2", garbage(9, 4)},
      {"ddata0", garbage(300, 5)},
      {"ddata1", garbage(10, 6)},
      {"card0", garbage(12, 7)},
      {"card1", garbage(2, 8)},
      {"card10", garbage(12, 9)},
      {"savet", garbage(16, 10)}},
     [](const auto&) {}}, // the invariants below are the check
};

class DamagedFilesTest : public testing::DataFolderTest, public ::testing::WithParamInterface<DamagedCase> {
  protected:
    // The base SetUp must run first to make the data folder the case files go into.
    void SetUp() override {
        DataFolderTest::SetUp();
        for (const auto& [name, bytes] : GetParam().files)
            writeBytes(name, bytes);
    }
};

TEST_P(DamagedFilesTest, ReadsWhatTheGameCanUse) {
    GetParam().expect(dataDir);
}

// Whatever the files hold, every value handed to the game lies in its range and every operation
// that reads and rewrites a file runs to the end.
TEST_P(DamagedFilesTest, EveryOperationStaysInRange) {
    const CatalogueLimits limits = loadCatalogueLimits(dataDir);
    // At least one series remains whatever sys0 holds, so the series loop below always has a
    // series to check.
    ASSERT_GE(seriesCount(limits), 1);
    ASSERT_LE(seriesCount(limits), kMaxSeries);
    int counted = 0;
    for (int s = 1; s <= seriesCount(limits); ++s) {
        EXPECT_LE(seriesSize(limits, s), kCollectionFlags);
        counted += seriesSize(limits, s);
    }
    // Together the series never claim more characters than the catalogue has.
    EXPECT_LE(counted, kCharacterCount);

    DeckLeaders leaders;
    loadDeckLeaders(dataDir, leaders);
    for (const int leader : leaders)
        EXPECT_TRUE(leader == 0 || isCharacterNumber(leader));
    // Every slot is loaded, including those whose files were never written.
    for (int slot = 0; slot < kDeckSlots; ++slot) {
        DeckCards deck{};
        loadDeck(dataDir, slot, deck);
        for (int i = 0; i < kDeckCharacters; ++i)
            EXPECT_TRUE(deck[i] == 0 || isCharacterNumber(deck[i]));
        for (int i = kDeckCharacters; i < kDeckCharacters + kDeckItems; ++i)
            EXPECT_TRUE(deck[i] == 0 || isItemNumber(deck[i]));
    }

    PlayerProfile profile = loadedProfile(dataDir);
    EXPECT_LE(profile.tournamentLevel, 6);
    EXPECT_LE(profile.stampCount, 48);
    EXPECT_LE(profile.comLevel, 6);

    const TournamentRecord record = loadedTournament(dataDir);
    EXPECT_TRUE(isTournamentKind(record.tournamentKind));
    EXPECT_LE(record.roundCounter, winningRound(record.tournamentKind));
    for (const int opponent : record.opponents)
        EXPECT_TRUE(opponent == 0 || isCharacterNumber(opponent));
    for (const int result : record.matchResults)
        EXPECT_TRUE(result >= 0 && result <= 2);

    const JoinDate date = loadJoinDate(dataDir);
    EXPECT_TRUE(date.month == 99 || (date.month >= 1 && date.month <= 12));

    // These calls read files, change them and write them back, with damaged contents underneath.
    // They must finish without crashing and leave comLevel in range.
    recordBattle(dataDir, profile, 1, 0, 5, 1);
    recordCapsuleDraw(dataDir, profile, 0, 10);
    countNewCharacter(dataDir, profile);
    EXPECT_LE(profile.comLevel, 6);
    // The loops reach one past each end on purpose: series 0 and kMaxSeries + 1, and cards −1 and
    // kCharacterCount + 1.
    for (int series = 0; series <= kMaxSeries + 1; ++series) {
        isSeriesComplete(dataDir, series);
        for (int card = -1; card <= kCharacterCount + 1; ++card)
            addToCollection(dataDir, series, card);
    }
    // Statistics are read again after recordBattle and the rest rewrote them, so the caps must
    // hold for the values the game wrote too.
    const PlayerStats stats = loadedStats(dataDir);
    EXPECT_LE(stats.wins, 9999);
    EXPECT_LE(stats.characterCardsOwned, 99);
    readShopCardFlags(dataDir);
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedFilesTest, ::testing::ValuesIn(kDamagedCases),
                         [](const auto& info) { return std::string(info.param.name); });

class UnreadableFilesTest : public testing::DataFolderTest {};

TEST_F(UnreadableFilesTest, AFolderWhereAFileBelongsReadsAsMissing) {
    // A directory with a file's name must read as a missing file, not as an error.
    for (const char* name : {"pdata2", "pdata1", "ddata0", "ddata1", "card0", "savet", "sys0"})
        std::filesystem::create_directory(dataDir / name);
    PlayerProfile profile = loadedProfile(dataDir);
    EXPECT_EQ(profile.bgmEnabled, 1);
    // Statistics are the one loader here that reports a missing file, through std::nullopt, rather
    // than filling in defaults.
    EXPECT_EQ(loadStats(dataDir), std::nullopt);
    EXPECT_EQ(loadCatalogueLimits(dataDir).values, kStandardLimits);
    EXPECT_EQ(loadedDeck(dataDir), (DeckCards{9, 9, 9, 9, 9, 9, 9, 7, 7, 7}));
    EXPECT_FALSE(isSeriesComplete(dataDir, 1));
    EXPECT_EQ(loadedTournament(dataDir).tournamentKind, 0);
}

TEST_F(UnreadableFilesTest, APipeWhereAFileBelongsDoesNotHang) {
    // Opening a FIFO for reading blocks until some writer opens it, so the test finishes only if
    // loadProfile never waits on it.
    ASSERT_EQ(::mkfifo((dataDir / "pdata2").c_str(), 0600), 0);
    const PlayerProfile profile = loadedProfile(dataDir);
    EXPECT_EQ(profile.voiceEnabled, 1);
}

} // namespace
} // namespace lcq
