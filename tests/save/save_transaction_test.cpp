// The writes of one action reach the disk together or not at all: a step that fails in any file
// leaves every file of the action as it was, and no temporary file behind.
#include "save/save_data.h"
#include "save_test_support.h"

#include <cerrno>
#include <string>

namespace lcq {
namespace {

using testing::Bytes;
using testing::repeated;

// Fails one step of the writes of one file with "no space left on device".
class FailingFile : public WriteFaults {
  public:
    FailingFile(std::string file, const WriteStep step) : file_(std::move(file)), step_(step) {}
    int failure(const WriteStep step, const std::filesystem::path& target) override {
        return step == step_ && target.filename() == file_ ? ENOSPC : 0;
    }

  private:
    std::string file_;
    WriteStep step_;
    ScopedWriteFaults scope_{*this};
};

struct FailCase {
    const char* name;
    const char* file; // the action writes card0, pdata2, pdata1 in this order (pdata2 twice)
    WriteStep step;
};

// A capsule turn's writes, failing in the first, a middle and the last file and in the commit record,
// at each kind of step.
const FailCase kFailCases[] = {
    {"FirstFileCreate", "card0", WriteStep::kCreate},    {"FirstFileWrite", "card0", WriteStep::kWrite},
    {"LastFileWrite", "pdata1", WriteStep::kWrite},      {"LastFileSync", "pdata1", WriteStep::kSync},
    {"MiddleFileClose", "pdata2", WriteStep::kClose},    {"FirstFileRename", "card0", WriteStep::kRename},
    {"MiddleFileRename", "pdata2", WriteStep::kRename},  {"LastFileRename", "pdata1", WriteStep::kRename},
    {"RecordCreate", "save-commit", WriteStep::kCreate}, {"RecordWrite", "save-commit", WriteStep::kWrite},
    {"RecordRename", "save-commit", WriteStep::kRename},
};

class SaveTransactionTest : public testing::DataFolderTest, public ::testing::WithParamInterface<FailCase> {
  protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        writeBytes("card0", oldFlags);
        writeBytes("pdata1", oldStats);
        writeBytes("pdata2", oldProfile);
    }
    // A capsule turn's writes: a new card of series 1, 2 points paid, the draw counted.
    void capsuleTurn(PlayerProfile& profile) {
        addToCollection(dataDir, 1, 4);
        profile.points -= 2;
        saveProfile(dataDir, profile);
        recordCapsuleDraw(dataDir, profile, 1, 0);
    }

    const Bytes oldFlags{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0};
    const Bytes oldStats = [] {
        Bytes bytes(50, 0);
        bytes[29] = 7; // 7 characters owned
        bytes[30] = 3;
        return bytes;
    }();
    const Bytes oldProfile{1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0}; // 10 points
};

TEST_P(SaveTransactionTest, AFailingFileLeavesEveryFileOfTheActionAsItWas) {
    PlayerProfile profile;
    loadProfile(dataDir, profile);
    ::testing::internal::CaptureStderr();
    bool committed = true;
    {
        FailingFile failing(GetParam().file, GetParam().step);
        SaveTransaction transaction;
        capsuleTurn(profile);
        committed = transaction.commit();
    }
    ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(committed);
    EXPECT_EQ(lastSaveProblem(), SaveProblem::kNoRoom);
    EXPECT_FALSE(exists("save-commit"));
    EXPECT_EQ(readBytes("card0"), oldFlags);
    EXPECT_EQ(readBytes("pdata1"), oldStats);
    EXPECT_EQ(readBytes("pdata2"), oldProfile);
    for (const auto& entry : std::filesystem::directory_iterator(dataDir))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

INSTANTIATE_TEST_SUITE_P(Failures, SaveTransactionTest, ::testing::ValuesIn(kFailCases),
                         [](const auto& info) { return std::string(info.param.name); });

class SaveTransactionWritesTest : public testing::DataFolderTest {};

// Reads inside the action see its own writes; the disk sees them only at the commit: each file once,
// with its last values, in the order the action first wrote them, then the commit record.
TEST_F(SaveTransactionWritesTest, TheActionReadsItsOwnWritesAndTheCommitWritesEachFileOnce) {
    writeBytes("pdata1", repeated(50, 0));
    PlayerProfile profile;
    testing::RecordedWrites writes;
    SaveTransaction transaction;
    recordCapsuleDraw(dataDir, profile, 1, 0);
    recordCapsuleDraw(dataDir, profile, 0, 5);
    EXPECT_EQ(readBytes("pdata1"), repeated(50, 0));
    EXPECT_FALSE(exists("pdata2"));
    EXPECT_TRUE(writes.targets().empty());
    ASSERT_TRUE(transaction.commit());
    EXPECT_EQ(writes.targets(), (std::vector<std::string>{"pdata1", "pdata2", "save-commit"}));
    const std::optional<PlayerStats> stats = loadStats(dataDir);
    ASSERT_TRUE(stats);
    EXPECT_EQ(stats->cardsDrawn, 2);
    EXPECT_EQ(stats->characterCardsOwned, 1);
    EXPECT_EQ(stats->duplicatePointsReceived, 5);
    EXPECT_TRUE(exists("pdata2"));
    EXPECT_FALSE(exists("save-commit"));
    for (const auto& entry : std::filesystem::directory_iterator(dataDir))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

// A transaction opened inside another joins it; one never committed writes nothing.
TEST_F(SaveTransactionWritesTest, AnInnerTransactionJoinsTheOuterOne) {
    {
        SaveTransaction outer;
        {
            SaveTransaction inner;
            saveTournament(dataDir, TournamentRecord{1, 1, {3, 4, 5, 0, 0, 0, 0}, {}});
            EXPECT_TRUE(inner.commit());
        }
        EXPECT_FALSE(exists("savet"));
    }
    EXPECT_FALSE(exists("savet"));
    EXPECT_TRUE(saveTournament(dataDir, TournamentRecord{1, 1, {3, 4, 5, 0, 0, 0, 0}, {}}));
    EXPECT_TRUE(exists("savet"));
}

} // namespace
} // namespace lcq
