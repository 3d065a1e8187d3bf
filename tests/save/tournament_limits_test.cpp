// The tournament file (savet) and the catalogue limits (sys0).
#include "cards/catalogue.h"
#include "save/save_data.h"
#include "save_test_support.h"

namespace lcq {
namespace {

using testing::Bytes;

class TournamentFileTest : public testing::DataFolderTest {};

// savet holds the kind, the round counter, the seven opponents each plus thirty (5 becomes 35, 28
// becomes 58), then the seven match results as they are.
TEST_F(TournamentFileTest, RecordIsStoredWithOpponentsPlusThirty) {
    const TournamentRecord record{2, 3, {5, 11, 3, 20, 28, 1, 9}, {1, 2, 1, 1, 1, 0, 0}};
    ASSERT_TRUE(saveTournament(dataDir, record));
    EXPECT_EQ(readBytes("savet"), (Bytes{2, 3, 35, 41, 33, 50, 58, 31, 39, 1, 2, 1, 1, 1, 0, 0}));
    // Every field starts with a different value, so the checks prove that loadTournament
    // overwrites them all.
    TournamentRecord loaded{5, 1, {1, 1, 1, 1, 1, 1, 1}, {2, 2, 2, 2, 2, 2, 2}};
    loadTournament(dataDir, loaded);
    EXPECT_EQ(loaded.tournamentKind, 2);
    EXPECT_EQ(loaded.roundCounter, 3);
    EXPECT_EQ(loaded.opponents, record.opponents);
    EXPECT_EQ(loaded.matchResults, record.matchResults);
}

// An unused opponent place holds 0, which is stored as 30 like any other opponent.
TEST_F(TournamentFileTest, FourEntrantRecordKeepsUnusedPlacesEmpty) {
    const TournamentRecord record{5, 0, {4, 12, 19, 0, 0, 0, 0}, {2, 1, 0, 0, 2, 0, 0}};
    ASSERT_TRUE(saveTournament(dataDir, record));
    EXPECT_EQ(readBytes("savet"), (Bytes{5, 0, 34, 42, 49, 30, 30, 30, 30, 2, 1, 0, 0, 2, 0, 0}));
}

// Without savet, the record passed in is cleared to zeros rather than left as it was.
TEST_F(TournamentFileTest, MissingFileGivesAnAllZeroRecord) {
    TournamentRecord record{3, 2, {1, 2, 3, 4, 5, 6, 8}, {1, 1, 1, 1, 1, 1, 1}};
    loadTournament(dataDir, record);
    EXPECT_EQ(record.tournamentKind, 0);
    EXPECT_EQ(record.roundCounter, 0);
    EXPECT_EQ(record.opponents, (std::array<std::int32_t, 7>{}));
    EXPECT_EQ(record.matchResults, (std::array<std::int32_t, 7>{}));
}

class CatalogueLimitsFileTest : public testing::DataFolderTest {};

// Without sys0, each of the thirteen indexes gives a standard value.
TEST_F(CatalogueLimitsFileTest, MissingFileGivesTheStandardLimits) {
    const std::array<int, 13> standard{3, 12, 8, 8, 0, 0, 0, 0, 0, 0, 0, 28, 8};
    for (int index = 0; index < 13; ++index)
        EXPECT_EQ(catalogueLimit(dataDir, index), standard[index]) << index;
}

// sys0 is read on every call, so a file written after the first call changes the next answer. The
// pair 13, 10 is read as the single value 10, so fourteen bytes hold thirteen values and index 2
// reads 12.
TEST_F(CatalogueLimitsFileTest, ValuesAreReadAfreshOnEveryCall) {
    EXPECT_EQ(catalogueLimit(dataDir, 11), 28);
    writeBytes("sys0", Bytes{2, 13, 10, 12, 0, 0, 0, 0, 0, 0, 0, 0, 20, 6}); // series 1 of 10 cards
    EXPECT_EQ(catalogueLimit(dataDir, 0), 2);
    EXPECT_EQ(catalogueLimit(dataDir, 1), 10);
    EXPECT_EQ(catalogueLimit(dataDir, 2), 12);
    EXPECT_EQ(catalogueLimit(dataDir, 11), 20);
    EXPECT_EQ(catalogueLimit(dataDir, 12), 6);
}

// An index outside 0 to 12 gives 0 instead of one of the thirteen values.
TEST_F(CatalogueLimitsFileTest, IndexOutsideTheThirteenReadsZero) {
    EXPECT_EQ(catalogueLimit(dataDir, -1), 0);
    EXPECT_EQ(catalogueLimit(dataDir, 13), 0);
}

} // namespace
} // namespace lcq
