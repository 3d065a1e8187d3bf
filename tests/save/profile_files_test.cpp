// The profile (pdata2), the deck list (ddata0) and the decks (ddata1..8).
#include "save/save_data.h"
#include "save_test_support.h"

namespace lcq {
namespace {

using testing::Bytes;
using testing::repeated;

// Through its helpers the tests name files relative to dataDir; they rely on the folder starting
// empty, as the checks that nothing was created show.
class ProfileFilesTest : public testing::DataFolderTest {};

// Each number is small enough to show the zero padding of its field when stored.
PlayerProfile exampleProfile() {
    PlayerProfile profile;
    profile.tournamentLevel = 1;
    profile.points = 123;
    profile.wpBalance = 45;
    profile.stampCount = 7;
    profile.comLevel = 2;
    profile.bgmEnabled = 1;
    profile.voiceEnabled = 0;
    profile.patCount = 3;
    return profile;
}

// Trace of the 14 bytes: level 1 in one digit; points 123 as 1, 2, 3; wp 45 padded to 0, 4, 5;
// stamps 7 as 0, 7; com level 2, music 1, voice 0, one digit each; pats 3 as 0, 3.
TEST_F(ProfileFilesTest, ProfileIsStoredDigitByDigit) {
    ASSERT_TRUE(saveProfile(dataDir, exampleProfile()));
    EXPECT_EQ(readBytes("pdata2"), (Bytes{1, 1, 2, 3, 0, 4, 5, 0, 7, 2, 1, 0, 0, 3}));
}

// 999 and 99 fill their three- and two-digit fields, so the top of each range must survive the
// round trip; stampCount is preset to a different value to prove the file's value replaces it.
TEST_F(ProfileFilesTest, ProfileReadsBackWhole) {
    PlayerProfile stored = exampleProfile();
    stored.points = 999;
    stored.patCount = 99;
    stored.bgmEnabled = 0;
    stored.tournamentLevel = 6;
    ASSERT_TRUE(saveProfile(dataDir, stored));
    PlayerProfile loaded;
    loaded.stampCount = 30; // overwritten by the file
    loadProfile(dataDir, loaded);
    EXPECT_EQ(loaded.tournamentLevel, 6);
    EXPECT_EQ(loaded.points, 999);
    EXPECT_EQ(loaded.wpBalance, 45);
    EXPECT_EQ(loaded.stampCount, 7);
    EXPECT_EQ(loaded.comLevel, 2);
    EXPECT_EQ(loaded.bgmEnabled, 0);
    EXPECT_EQ(loaded.voiceEnabled, 0);
    EXPECT_EQ(loaded.patCount, 99);
}

// Without the file every field falls back to its default, music and voice on even though they were
// preset to 0, except patCount, which keeps the caller's value.
TEST_F(ProfileFilesTest, MissingProfileGivesDefaultsButKeepsThePats) {
    PlayerProfile profile = exampleProfile();
    profile.bgmEnabled = 0;
    profile.patCount = 12;
    loadProfile(dataDir, profile);
    EXPECT_EQ(profile.tournamentLevel, 0);
    EXPECT_EQ(profile.points, 0);
    EXPECT_EQ(profile.wpBalance, 0);
    EXPECT_EQ(profile.stampCount, 0);
    EXPECT_EQ(profile.comLevel, 0);
    EXPECT_EQ(profile.bgmEnabled, 1);
    EXPECT_EQ(profile.voiceEnabled, 1);
    EXPECT_EQ(profile.patCount, 12);
    EXPECT_FALSE(exists("pdata2")); // reading never creates a file
}

// Each leader is stored plus 30: 6 becomes 36, 0 becomes 30, 28 becomes 58, 13 becomes 43; the
// loaded array is prefilled with 5 so every slot must be overwritten.
TEST_F(ProfileFilesTest, DeckListStoresLeadersPlusThirty) {
    const DeckLeaders leaders{6, 0, 28, 1, 0, 0, 0, 13};
    ASSERT_TRUE(saveDeckLeaders(dataDir, leaders));
    EXPECT_EQ(readBytes("ddata0"), (Bytes{36, 30, 58, 31, 30, 30, 30, 43}));
    DeckLeaders loaded{};
    loaded.fill(5);
    loadDeckLeaders(dataDir, loaded);
    EXPECT_EQ(loaded, leaders);
}

// A missing list resets all eight slots to 0, unlike loadDeck, which leaves its array untouched
// when the file is missing.
TEST_F(ProfileFilesTest, MissingDeckListGivesEightEmptySlots) {
    DeckLeaders leaders{1, 2, 3, 4, 5, 6, 7, 8};
    loadDeckLeaders(dataDir, leaders);
    EXPECT_EQ(leaders, DeckLeaders{});
}

// Slot 2 maps to ddata3 (slot n to ddata n+1); every card is stored plus 30, so 27 becomes 57 and
// 10 becomes 40; the first card, 27, becomes the slot's leader in memory and in ddata0, where it
// is stored as 57 while slot 0 stays 36.
TEST_F(ProfileFilesTest, SaveDeckWritesTheDeckAndItsLeader) {
    DeckLeaders leaders{6, 0, 0, 0, 0, 0, 0, 0};
    const DeckCards deck{27, 1, 2, 3, 4, 5, 10, 8, 7, 1};
    ASSERT_TRUE(saveDeck(dataDir, 2, deck, leaders));
    EXPECT_EQ(leaders, (DeckLeaders{6, 0, 27, 0, 0, 0, 0, 0}));
    EXPECT_EQ(readBytes("ddata3"), (Bytes{57, 31, 32, 33, 34, 35, 40, 38, 37, 31}));
    EXPECT_EQ(readBytes("ddata0"), (Bytes{36, 30, 57, 30, 30, 30, 30, 30}));
    DeckCards loaded{};
    ASSERT_TRUE(loadDeck(dataDir, 2, loaded));
    EXPECT_EQ(loaded, deck);
}

// Slot 1's file ddata2 becomes ten bytes of 30, which is ten zero cards, and its leader is reset
// to 0 in both the array and ddata0.
TEST_F(ProfileFilesTest, ClearDeckEmptiesTheFileAndTheLeader) {
    DeckLeaders leaders{6, 14, 0, 0, 0, 0, 0, 0};
    ASSERT_TRUE(clearDeck(dataDir, 1, leaders));
    EXPECT_EQ(leaders, (DeckLeaders{6, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(readBytes("ddata2"), repeated(10, 30));
    EXPECT_EQ(readBytes("ddata0"), (Bytes{36, 30, 30, 30, 30, 30, 30, 30}));
}

// A save cut short between a deck file and the deck list: the deck file decides at the next start.
struct ReconcileCase {
    const char* name;
    std::int32_t listed;   // slot 1's leader in ddata0
    Bytes deckFile;        // ddata2; empty for no file
    std::int32_t expected; // slot 1's leader afterwards
};

// clang-format off
const ReconcileCase kReconcileCases[] = {
    {"NewDeckNotYetListed",     0,  {57, 31, 32, 33, 34, 35, 40, 38, 37, 31}, 27},
    {"ChangedLeaderNotListed",  14, {57, 31, 32, 33, 34, 35, 40, 38, 37, 31}, 27},
    {"EmptiedDeckStillListed",  14, Bytes(10, 30),                           0},
    {"ListAndDeckAgree",        27, {57, 31, 32, 33, 34, 35, 40, 38, 37, 31}, 27},
    {"MissingDeckFile",         14, {},                                       14},
    {"DamagedFirstPlaceKept",   14, {30, 31, 32, 33, 34, 35, 40, 38, 37, 31}, 14},
};
// clang-format on

class ReconcileDeckLeadersTest : public testing::DataFolderTest, public ::testing::WithParamInterface<ReconcileCase> {};

// The deck file's first byte minus 30 becomes slot 1's leader (57 gives 27); a file of only 30s
// gives 0; a missing file keeps the listed 14, and so does a first byte of 30 with cards behind
// it.
TEST_P(ReconcileDeckLeadersTest, TheDeckFileDecides) {
    const ReconcileCase& c = GetParam();
    DeckLeaders leaders{6, c.listed, 0, 0, 0, 0, 0, 0};
    ASSERT_TRUE(saveDeckLeaders(dataDir, leaders));
    // ddata1 starts with 36, matching slot 0's leader 6, so slot 0 never changes and only slot 1
    // is under test.
    writeBytes("ddata1", {36, 32, 42, 44, 49, 51, 53, 31, 33, 36});
    if (!c.deckFile.empty()) writeBytes("ddata2", c.deckFile);
    const std::optional<Bytes> listBefore = readBytes("ddata0");
    // The call reports success in every case, including a missing deck file.
    EXPECT_TRUE(reconcileDeckLeaders(dataDir, leaders));
    EXPECT_EQ(leaders, (DeckLeaders{6, c.expected, 0, 0, 0, 0, 0, 0}));
    // Reading ddata0 back shows the corrected leaders were written to disk, not only into the
    // array.
    DeckLeaders onDisk{};
    loadDeckLeaders(dataDir, onDisk);
    EXPECT_EQ(onDisk, leaders);
    // When the leader stays as listed, ddata0 must keep the bytes it had before.
    if (c.expected == c.listed) {
        EXPECT_EQ(readBytes("ddata0"), listBefore);
    }
}

INSTANTIATE_TEST_SUITE_P(ProfileFiles, ReconcileDeckLeadersTest, ::testing::ValuesIn(kReconcileCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProfileFilesTest, MissingDeckFileLeavesTheNumbersAsTheyWere) {
    DeckCards deck{1, 2, 3, 4, 5, 6, 7, 1, 2, 3};
    const DeckCards before = deck;
    // A missing deck file gives false and leaves every number as the caller had it.
    EXPECT_FALSE(loadDeck(dataDir, 4, deck));
    EXPECT_EQ(deck, before);
}

TEST_F(ProfileFilesTest, DeckSlotsOutsideTheEightTouchNothing) {
    DeckLeaders leaders{};
    DeckCards deck{1, 2, 3, 4, 5, 6, 7, 1, 2, 3};
    // Only slots 0 to 7 exist, so 8 is already outside; each call must give false, change no
    // leader and create no file, which the empty folder shows.
    for (const int slot : {-1, 8, 100}) {
        EXPECT_FALSE(saveDeck(dataDir, slot, deck, leaders));
        EXPECT_FALSE(clearDeck(dataDir, slot, leaders));
        EXPECT_FALSE(loadDeck(dataDir, slot, deck));
    }
    EXPECT_EQ(leaders, DeckLeaders{});
    EXPECT_TRUE(std::filesystem::is_empty(dataDir));
}

} // namespace
} // namespace lcq
