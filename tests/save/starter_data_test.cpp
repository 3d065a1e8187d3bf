// The starter data of a new member and the data initialisation of the options screen.
#include "save/save_data.h"
#include "save_test_support.h"

namespace lcq {
namespace {

using testing::Bytes;
using testing::repeated;

// Each check reads the files back from the folder, so the tests see exactly what was written to
// disk.
class StarterDataTest : public testing::DataFolderTest {
  protected:
    // The expected files after writeStarterData. Deck entries are stored plus thirty: ddata1 minus
    // thirty is exactly what loadDeck returns for deck 0 below. ddata2 to ddata8 hold only 30s, so
    // they read back empty.
    void expectStarterFiles() const {
        EXPECT_EQ(readBytes("ddata0"), (Bytes{36, 30, 30, 30, 30, 30, 30, 30}));
        EXPECT_EQ(readBytes("ddata1"), (Bytes{36, 32, 42, 44, 49, 51, 53, 31, 33, 36}));
        for (int n = 2; n <= 8; ++n)
            EXPECT_EQ(readBytes("ddata" + std::to_string(n)), repeated(10, 30)) << n;
        EXPECT_EQ(readBytes("card0"), (Bytes{0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1}));  // cards 2, 6, 12
        EXPECT_EQ(readBytes("card1"), (Bytes{0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0}));  // cards 14, 19
        EXPECT_EQ(readBytes("card2"), (Bytes{1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));  // cards 21, 23
        EXPECT_EQ(readBytes("card10"), (Bytes{1, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0})); // items 1, 3, 6
    }
    // All eight values are non-zero, so any overwrite by writeStarterData shows up in the result.
    DeckLeaders leaders{1, 2, 3, 4, 5, 6, 7, 8};
};

TEST_F(StarterDataTest, WritesTheStarterDeckAndItsCollection) {
    ASSERT_TRUE(writeStarterData(dataDir, leaders));
    // The leaders are also an output. They come back as leader 6 with the other seven places zero,
    // which is ddata0 minus thirty.
    EXPECT_EQ(leaders, (DeckLeaders{6, 0, 0, 0, 0, 0, 0, 0}));
    expectStarterFiles();
}

// Starter data replaces earlier files outright rather than merging with them. A filled deck and
// collection flags all set to 1 end up as exactly the starter bytes.
TEST_F(StarterDataTest, ReplacesWhatWasThere) {
    writeBytes("ddata4", Bytes{31, 32, 33, 34, 35, 36, 37, 31, 32, 33});
    writeBytes("card0", repeated(12, 1));
    writeBytes("card10", repeated(12, 1));
    ASSERT_TRUE(writeStarterData(dataDir, leaders));
    expectStarterFiles();
}

TEST_F(StarterDataTest, RegistrationGivesAStarterDeckThatLoads) {
    // createStats runs first, as at registration. Its counts of seven characters and three items
    // match the seven character flags and three item flags that the starter collection sets.
    ASSERT_TRUE(createStats(dataDir, LocalDateTime{2024, 4, 1, 9, 0, 0}));
    ASSERT_TRUE(writeStarterData(dataDir, leaders));
    DeckLeaders loadedLeaders{};
    loadDeckLeaders(dataDir, loadedLeaders);
    EXPECT_EQ(loadedLeaders, leaders);
    DeckCards deck{};
    ASSERT_TRUE(loadDeck(dataDir, 0, deck));
    EXPECT_EQ(deck, (DeckCards{6, 2, 12, 14, 19, 21, 23, 1, 3, 6}));
    // Card 6 of series 1 is already in the starter collection, so adding it is a duplicate; card 7
    // is not.
    EXPECT_EQ(addToCollection(dataDir, 1, 6), CollectionAdd::kDuplicate);
    EXPECT_EQ(addToCollection(dataDir, 1, 7), CollectionAdd::kNew);
}

TEST_F(StarterDataTest, InitialiseAllDataResetsEverythingButThePatsAndTheTournament) {
    const Bytes tournament{1, 2, 34, 42, 49, 30, 30, 30, 30, 1, 1, 0, 0, 0, 0, 0};
    writeBytes("savet", tournament);
    writeBytes("pdata1", repeated(50, 9));
    // Every field starts non-zero so that each reset is visible, and patCount is the one field
    // expected to survive.
    PlayerProfile profile{5, 300, 999, 40, 6, 0, 0, 12};
    ASSERT_TRUE(initialiseAllData(dataDir, profile, leaders));

    EXPECT_EQ(profile.tournamentLevel, 0);
    EXPECT_EQ(profile.points, 0);
    EXPECT_EQ(profile.wpBalance, 0);
    EXPECT_EQ(profile.stampCount, 0);
    EXPECT_EQ(profile.comLevel, 0);
    EXPECT_EQ(profile.bgmEnabled, 1);
    EXPECT_EQ(profile.voiceEnabled, 1);
    EXPECT_EQ(profile.patCount, 12);
    // The join date becomes three zero bytes and the statistics fifty zeros. Unlike createStats,
    // no starter counts are put in pdata1.
    EXPECT_EQ(readBytes("pdata0"), repeated(3, 0));
    EXPECT_EQ(readBytes("pdata1"), repeated(50, 0));
    EXPECT_EQ(readBytes("pdata2"), (Bytes{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 2}));
    EXPECT_EQ(leaders, (DeckLeaders{6, 0, 0, 0, 0, 0, 0, 0}));
    expectStarterFiles();
    EXPECT_EQ(readBytes("savet"), tournament);
}

// A join date wiped to three zeros reads as 99 in every field, the same as a missing file.
TEST_F(StarterDataTest, AJoinDateWipedByInitialisationReadsAsUnknown) {
    PlayerProfile profile;
    ASSERT_TRUE(initialiseAllData(dataDir, profile, leaders));
    const JoinDate date = loadJoinDate(dataDir);
    EXPECT_EQ(date.year, 99);
    EXPECT_EQ(date.month, 99);
    EXPECT_EQ(date.day, 99);
}

} // namespace
} // namespace lcq
