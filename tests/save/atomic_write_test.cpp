// A save write that fails at any step leaves the old file whole, says so once on standard error,
// and leaves the values in memory as the operation sets them.
#include "save/save_data.h"
#include "save_test_support.h"

#include <cerrno>

namespace lcq {
namespace {

using testing::Bytes;
using testing::repeated;

// Fails one step of every write with "no space left on device".
class FailingStep : public WriteFaults {
  public:
    // The fault is active only while the object lives. Members start in declaration order, so
    // step_ is set before scope_ registers this object, and scope_ is destroyed first when the
    // object goes.
    explicit FailingStep(const WriteStep step) : step_(step) {}
    // The path is ignored, so every file the operation touches fails at the chosen step; every
    // other step gets 0 and goes ahead.
    int failure(const WriteStep step, const std::filesystem::path&) override {
        return step == step_ ? ENOSPC : 0;
    }

  private:
    WriteStep step_;
    ScopedWriteFaults scope_{*this};
};

// Counts only newline characters, so the tests expect each note on standard error to end its own
// line. A note without a final newline would not be counted.
int countLines(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

struct StepCase {
    const char* name;
    WriteStep step;
};

const StepCase kFailingSteps[] = {
    {"Create", WriteStep::kCreate}, {"Write", WriteStep::kWrite},   {"Sync", WriteStep::kSync},
    {"Close", WriteStep::kClose},   {"Rename", WriteStep::kRename},
};

class FailedWriteTest : public testing::DataFolderTest, public ::testing::WithParamInterface<StepCase> {
  protected:
    // This is a readable profile. In the crash test below the same bytes load as 10 points, held
    // as the digits 0, 1, 0 in bytes 1 to 3.
    const Bytes oldProfile{1, 0, 1, 0, 0, 0, 0, 0, 3, 0, 1, 1, 0, 0};
};

TEST_P(FailedWriteTest, KeepsTheOldFileWhole) {
    writeBytes("pdata2", oldProfile);
    PlayerProfile profile;
    profile.points = 500;
    ::testing::internal::CaptureStderr();
    // Starts true so that the check below proves saveProfile itself returned false.
    bool written = true;
    {
        // Kept in its own block so the fault ends before readBytes and exists look at the folder.
        FailingStep failing(GetParam().step);
        written = saveProfile(dataDir, profile);
    }
    const std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(written);
    EXPECT_EQ(readBytes("pdata2"), oldProfile);
    // Even a failed rename must leave no temporary file beside the real one.
    EXPECT_FALSE(exists("pdata2.tmp"));
    EXPECT_EQ(countLines(errors), 1) << errors;
    EXPECT_NE(errors.find("pdata2"), std::string::npos) << errors;
}

TEST_P(FailedWriteTest, LeavesNoFileWhereThereWasNone) {
    ::testing::internal::CaptureStderr();
    {
        FailingStep failing(GetParam().step);
        // Nothing is on disk before this save, so an empty folder also shows that no temporary
        // file was left.
        EXPECT_FALSE(saveTournament(dataDir, TournamentRecord{1, 1, {3, 4, 5, 0, 0, 0, 0}, {}}));
    }
    ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(std::filesystem::is_empty(dataDir));
}

TEST_P(FailedWriteTest, DeckListInMemoryStillChanges) {
    // The deck list stores each leader as its number plus 30, so 36 is leader 6. Slot 1's cards
    // are in ddata2.
    writeBytes("ddata0", Bytes{36, 30, 30, 30, 30, 30, 30, 30});
    writeBytes("ddata2", repeated(10, 30));
    DeckLeaders leaders{6, 0, 0, 0, 0, 0, 0, 0};
    ::testing::internal::CaptureStderr();
    {
        FailingStep failing(GetParam().step);
        // leaders is passed by reference, so saving slot 1 puts its first card, 13, into
        // leaders[1] even though both writes fail.
        EXPECT_FALSE(saveDeck(dataDir, 1, DeckCards{13, 2, 3, 4, 5, 6, 7, 1, 2, 3}, leaders));
    }
    const std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(leaders[1], 13);
    EXPECT_EQ(readBytes("ddata2"), repeated(10, 30));
    EXPECT_EQ(readBytes("ddata0"), (Bytes{36, 30, 30, 30, 30, 30, 30, 30}));
    // Each file that fails to be written gets one line, so there are two here.
    EXPECT_EQ(countLines(errors), 2) << errors; // the deck file and the deck list
}

TEST_P(FailedWriteTest, CollectionReportsTheNewCardButKeepsTheOldFlags) {
    const Bytes oldFlags{0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1};
    writeBytes("card0", oldFlags);
    ::testing::internal::CaptureStderr();
    {
        FailingStep failing(GetParam().step);
        // Card 1's flag (index 0) is 0 in oldFlags, so the card is reported new even though the
        // flag cannot be stored.
        EXPECT_EQ(addToCollection(dataDir, 1, 1), CollectionAdd::kNew);
    }
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(readBytes("card0"), oldFlags);
}

TEST_P(FailedWriteTest, StatisticsStayAsTheyWere) {
    // Wins are four decimal digits in bytes 0 to 3, so 0, 0, 0, 9 reads as 9 wins.
    const Bytes oldStats = [] {
        Bytes bytes(50, 0);
        bytes[3] = 9; // 9 wins
        return bytes;
    }();
    writeBytes("pdata1", oldStats);
    PlayerProfile profile;
    ::testing::internal::CaptureStderr();
    {
        FailingStep failing(GetParam().step);
        recordBattle(dataDir, profile, 1, 0, 0, 0);
    }
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(readBytes("pdata1"), oldStats);
}

INSTANTIATE_TEST_SUITE_P(Steps, FailedWriteTest, ::testing::ValuesIn(kFailingSteps),
                         [](const auto& info) { return std::string(info.param.name); });

class AtomicWriteTest : public testing::DataFolderTest {};

// The step that syncs the folder comes after the rename. A failure there still counts as written
// but is reported once.
TEST_F(AtomicWriteTest, AFolderThatCannotBeSyncedStillKeepsTheNewFile) {
    writeBytes("savet", repeated(16, 0));
    ::testing::internal::CaptureStderr();
    bool written = false;
    {
        FailingStep failing(WriteStep::kSyncFolder);
        written = saveTournament(dataDir, TournamentRecord{2, 1, {5, 6, 8, 9, 11, 12, 13}, {}});
    }
    const std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(written);
    // The layout is kind, round, seven opponents stored as number plus 30, then seven match
    // results: 2 + 7 + 7 = 16 bytes.
    EXPECT_EQ(readBytes("savet"), (Bytes{2, 1, 35, 36, 38, 39, 41, 42, 43, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(countLines(errors), 1) << errors;
}

TEST_F(AtomicWriteTest, AMissingFolderFailsWithOneNote) {
    ::testing::internal::CaptureStderr();
    // The folder is absent, so the first step fails and that one failure gives a single note.
    EXPECT_FALSE(saveProfile(dataDir / "absent", PlayerProfile{}));
    const std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(countLines(errors), 1) << errors;
}

TEST_F(AtomicWriteTest, ATemporaryFileLeftByACrashIsIgnoredAndReplaced) {
    writeBytes("pdata2", Bytes{1, 0, 1, 0, 0, 0, 0, 0, 3, 0, 1, 1, 0, 0});
    // Loading must read pdata2 and never this leftover file.
    writeBytes("pdata2.tmp", Bytes{6, 9}); // a write cut short before its rename
    PlayerProfile profile;
    loadProfile(dataDir, profile);
    EXPECT_EQ(profile.points, 10);
    profile.points = 11;
    ASSERT_TRUE(saveProfile(dataDir, profile));
    // Eleven points are stored as the digits 0, 1, 1, so only byte 3 changes from the bytes above.
    EXPECT_EQ(readBytes("pdata2"), (Bytes{1, 0, 1, 1, 0, 0, 0, 0, 3, 0, 1, 1, 0, 0}));
    EXPECT_FALSE(exists("pdata2.tmp"));
}

TEST_F(AtomicWriteTest, ASuccessfulWriteSaysNothing) {
    ::testing::internal::CaptureStderr();
    DeckLeaders leaders{};
    // Starter data writes several files, and none of them may print anything.
    EXPECT_TRUE(writeStarterData(dataDir, leaders));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

} // namespace
} // namespace lcq
