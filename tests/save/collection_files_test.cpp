// The collection files: owned flags per series (card0..) and for the item cards (card10).
#include "save/save_data.h"
#include "save_test_support.h"

namespace lcq {
namespace {

using testing::Bytes;

// Each series' flags are in the file card0, card1 and so on, numbered series minus one.
class CollectionFilesTest : public testing::DataFolderTest {};

TEST_F(CollectionFilesTest, ANewCardSetsItsFlagAndADuplicateWritesNothing) {
    // With no sys0 the standard limits apply: series 1 is cards 1 to 12 and series 2 starts at 13.
    // Card 19 is therefore index 19 − 13 = 6, the seventh flag.
    EXPECT_EQ(addToCollection(dataDir, 2, 19), CollectionAdd::kNew); // missing file: twelve zero flags
    EXPECT_EQ(readBytes("card1"), (Bytes{0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0}));
    // Records the files written while this object lives; a duplicate must not rewrite card1.
    testing::RecordedWrites writes;
    EXPECT_EQ(addToCollection(dataDir, 2, 19), CollectionAdd::kDuplicate);
    EXPECT_TRUE(writes.targets().empty());
}

TEST_F(CollectionFilesTest, FlagsKeepTheOtherCards) {
    writeBytes("card0", Bytes{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1});
    // Card 1 is index 0, which is already set. Card 10 is index 9, which is 0, so it is new, and
    // only that byte changes.
    EXPECT_EQ(addToCollection(dataDir, 1, 1), CollectionAdd::kDuplicate);
    EXPECT_EQ(addToCollection(dataDir, 1, 10), CollectionAdd::kNew);
    EXPECT_EQ(readBytes("card0"), (Bytes{1, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 1}));
    EXPECT_EQ(loadSeriesFlags(dataDir, 1), (CollectionFlags{1, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 1}));
}

TEST_F(CollectionFilesTest, ACardOutsideItsSeriesChangesNothing) {
    // Card 13 lies past series 1's twelve cards and card 12 before series 2. Series 4 is past the
    // count of 3, and series 0 is no series. Each call reads as a duplicate and creates no file.
    EXPECT_EQ(addToCollection(dataDir, 1, 13), CollectionAdd::kDuplicate);
    EXPECT_EQ(addToCollection(dataDir, 2, 12), CollectionAdd::kDuplicate);
    EXPECT_EQ(addToCollection(dataDir, 4, 29), CollectionAdd::kDuplicate);
    EXPECT_EQ(addToCollection(dataDir, 0, 1), CollectionAdd::kDuplicate);
    EXPECT_TRUE(std::filesystem::is_empty(dataDir));
}

TEST_F(CollectionFilesTest, SeriesPositionsFollowTheCatalogueLimits) {
    // Two series of 10 and 12 cards: series 2 starts at card 11.
    writeBytes("sys0", Bytes{2, 13, 10, 12, 0, 0, 0, 0, 0, 0, 0, 0, 28, 8});
    // Series 2 starts at card 11 here, so card 13 is 13 − 11 = 2, the third flag of card1.
    EXPECT_EQ(addToCollection(dataDir, 2, 13), CollectionAdd::kNew);
    EXPECT_EQ(readBytes("card1"), (Bytes{0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(addToCollection(dataDir, 1, 11), CollectionAdd::kDuplicate); // not in series 1 any more
    EXPECT_EQ(addToCollection(dataDir, 3, 23), CollectionAdd::kDuplicate); // no third series
    // Only the series file that was changed is created.
    EXPECT_FALSE(exists("card0"));
    EXPECT_FALSE(exists("card2"));
}

struct CompletenessCase {
    const char* name;
    int series;
    Bytes file; // empty: no file
    bool complete;
};

// EightOfSeries2 is complete because the standard series 2 holds eight cards. A seven-byte file
// cannot cover them. Series 4 and 0 are outside the three standard series even with every flag
// set.
const CompletenessCase kCompletenessCases[] = {
    {"MissingFile", 1, {}, false},
    {"AllTwelveOfSeries1", 1, Bytes(12, 1), true},
    {"OneMissingOfSeries1", 1, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0}, false},
    {"EightOfSeries2", 2, {1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0}, true},
    {"SeventhMissingOfSeries3", 3, {1, 1, 1, 1, 1, 1, 0, 1, 0, 0, 0, 0}, false},
    {"AnyNonZeroFlagCounts", 2, {2, 7, 1, 1, 1, 1, 1, 255, 0, 0, 0, 0}, true},
    {"ShortFile", 2, {1, 1, 1, 1, 1, 1, 1}, false},
    {"SeriesBeyondTheCount", 4, Bytes(12, 1), false},
    {"SeriesZero", 0, Bytes(12, 1), false},
};

class SeriesCompletenessTest : public CollectionFilesTest,
                               public ::testing::WithParamInterface<CompletenessCase> {};

TEST_P(SeriesCompletenessTest, NeedsEveryCardOfTheSeries) {
    const CompletenessCase& c = GetParam();
    // Series 3 is written as card2. For series 0 the name works out to card-1, which
    // isSeriesComplete must not count.
    if (!c.file.empty()) writeBytes("card" + std::to_string(c.series - 1), c.file);
    EXPECT_EQ(isSeriesComplete(dataDir, c.series), c.complete);
}

INSTANTIATE_TEST_SUITE_P(Files, SeriesCompletenessTest, ::testing::ValuesIn(kCompletenessCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The seven shop flags are gathered across three series files at once. The 5 in card2 still yields
// a flag of 1 in the result.
TEST_F(CollectionFilesTest, ShopCardFlagsComeFromTheirSeriesFiles) {
    writeBytes("card0", Bytes{1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0}); // cards 1 and 10
    writeBytes("card1", Bytes{0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}); // card 17
    writeBytes("card2", Bytes{0, 5, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0}); // cards 22 and 27
    EXPECT_EQ(readShopCardFlags(dataDir), (std::array<std::int32_t, 7>{1, 0, 1, 0, 1, 1, 1}));
}

TEST_F(CollectionFilesTest, MissingCollectionFilesOwnNothing) {
    // With no collection files, every reader returns all zero flags.
    EXPECT_EQ(readShopCardFlags(dataDir), (std::array<std::int32_t, 7>{}));
    EXPECT_EQ(loadSeriesFlags(dataDir, 3), CollectionFlags{});
    EXPECT_EQ(loadItemFlags(dataDir), CollectionFlags{});
}

TEST_F(CollectionFilesTest, ItemFlagsAreReadFromCard10) {
    // Item cards have their own file, card10, apart from the series files.
    writeBytes("card10", Bytes{1, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(loadItemFlags(dataDir), (CollectionFlags{1, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0}));
}

} // namespace
} // namespace lcq
