// The files of one action survive a kill together: killed at any step of its save, the next start
// finds every save file as it was before the action or as the action left it, never a mix, and no
// temporary file or commit record behind (kill_sweep.h). And what the next start does with a record or
// temporary files it finds, whatever they are.
#include "kill_sweep.h"
#include "save/save_data.h"
#include "save/save_names.h"
#include "save_test_support.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <map>

namespace lcq {
namespace {

namespace fs = std::filesystem;
using testing::Bytes;
using testing::memberStats;
using testing::repeated;
using Files = std::map<std::string, Bytes>;

struct ActionCase {
    const char* name;
    Files before;                             // the save files before the action
    std::function<void(const fs::path&)> act; // the action's writes
};

const Bytes kProfile{1, 0, 1, 0, 0, 0, 0, 0, 3, 0, 1, 1, 0, 0}; // a member with 10 points

// clang-format off
const ActionCase kActions[] = {
    // A capsule turn: a new card, 2 points paid, the draw counted (pdata2 written twice).
    {"CapsuleTurn", {{"card0", repeated(12, 0)}, {"pdata1", memberStats()}, {"pdata2", kProfile}},
     [](const fs::path& dir) {
         PlayerProfile profile;
         loadProfile(dir, profile);
         addToCollection(dir, 1, 4);
         profile.points -= 2;
         saveProfile(dir, profile);
         recordCapsuleDraw(dir, profile, 1, 0);
     }},
    // Registration with a profile already there (the music switched off first): join date, statistics,
    // the deck list, eight decks, the collection and the profile, most of them new files.
    {"Registration", {{"pdata2", Bytes{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0}}},
     [](const fs::path& dir) {
         createStats(dir, LocalDateTime{2013, 10, 5});
         DeckLeaders leaders{};
         writeStarterData(dir, leaders);
         PlayerProfile profile;
         loadProfile(dir, profile);
         profile.tournamentLevel = 1;
         profile.points = 10;
         saveProfile(dir, profile);
     }},
    // A deck registered from the editor: the deck file and the deck list.
    {"DeckEdit", {{"ddata0", Bytes{36, 30, 30, 30, 30, 30, 30, 30}}, {"ddata2", repeated(10, 30)}},
     [](const fs::path& dir) {
         DeckLeaders leaders{6, 0, 0, 0, 0, 0, 0, 0};
         saveDeck(dir, 1, DeckCards{13, 2, 3, 4, 5, 6, 7, 1, 2, 3}, leaders);
     }},
};
// clang-format on

class SaveCommitTest : public testing::DataFolderTest, public ::testing::WithParamInterface<ActionCase> {};

TEST_P(SaveCommitTest, AKillAtAnyStepLeavesTheFilesBeforeOrAfterTheAction) {
    const ActionCase& c = GetParam();
    for (const auto& [name, bytes] : c.before)
        writeBytes(name, bytes);
    const testing::KillSweep sweep = testing::sweepKills(dataDir, [&] {
        SaveTransaction transaction;
        c.act(dataDir);
        transaction.commit();
    });
    for (const std::string& broken : sweep.broken)
        ADD_FAILURE() << broken;
    // Both outcomes happen: early kills leave the action out, late ones are finished at the start.
    EXPECT_GT(sweep.before, 0);
    EXPECT_GT(sweep.after, 0);
    EXPECT_EQ(sweep.before + sweep.after, sweep.steps);
}

INSTANTIATE_TEST_SUITE_P(Actions, SaveCommitTest, ::testing::ValuesIn(kActions),
                         [](const auto& info) { return std::string(info.param.name); });

class CommitRecordTest : public testing::DataFolderTest {
  protected:
    void writeText(const std::string& name, const std::string& text) const {
        writeBytes(name, Bytes(text.begin(), text.end()));
    }
};

// A record the game did not write whole (damaged on the disk, or naming a file outside the folder) is
// dropped: the save files stay as they are.
TEST_F(CommitRecordTest, ADamagedRecordChangesNothing) {
    const std::string goodLines = "lcq save commit 1\nfile pdata2 2 0102\nfile savet 1 07\n";
    const std::string records[] = {
        goodLines + "end 2 0000000000000000\n",                               // a wrong checksum
        goodLines,                                                            // no end
        "lcq save commit 1\nfile ../pdata2 2 0102\nend 1 0000000000000000\n", // outside the folder
        "garbage",
    };
    for (const std::string& record : records) {
        writeBytes("pdata2", kProfile);
        writeText("save-commit", record);
        writeBytes("savet.tmp", Bytes{7});
        ::testing::internal::CaptureStderr();
        EXPECT_TRUE(recoverSaveFolder(dataDir));
        const std::string errors = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(errors.find("damaged"), std::string::npos) << errors;
        EXPECT_EQ(readBytes("pdata2"), kProfile) << record;
        EXPECT_FALSE(exists("savet")) << record;
        EXPECT_FALSE(exists("save-commit")) << record;
        EXPECT_FALSE(exists("savet.tmp")) << record;
    }
}

// What a kill leaves beside the save files goes at the next start: temporary files of the game's own
// files, whatever their number; nothing else is touched.
TEST_F(CommitRecordTest, TheNextStartRemovesTheTemporaryFilesOfTheGamesOwnFiles) {
    for (const char* name : {"pdata1.tmp", "ddata3.tmp", "card0.tmp2", "save-commit.tmp"})
        writeBytes(name, Bytes{1});
    fs::create_symlink(dataDir / "elsewhere", dataDir / "pdata2.tmp");
    writeBytes("notes.tmp", Bytes{1});
    writeBytes("pdata1", memberStats());
    fs::create_directory(dataDir / "card1.tmp");
    EXPECT_TRUE(recoverSaveFolder(dataDir));
    for (const char* name : {"pdata1.tmp", "ddata3.tmp", "card0.tmp2", "save-commit.tmp"})
        EXPECT_FALSE(exists(name)) << name;
    EXPECT_FALSE(fs::exists(fs::symlink_status(dataDir / "pdata2.tmp")));
    EXPECT_TRUE(exists("notes.tmp"));
    EXPECT_TRUE(exists("card1.tmp"));
    EXPECT_EQ(readBytes("pdata1"), memberStats());
}

// A link planted where a temporary save file is made is removed, never written through.
TEST_F(CommitRecordTest, ALinkAtATemporaryNameIsNeverWrittenThrough) {
    const fs::path outside = dataDir / "outside";
    fs::create_directory(outside);
    const Bytes victim{'k', 'e', 'e', 'p'};
    { std::ofstream(outside / "victim", std::ios::binary).write("keep", 4); }
    for (const char* name : {"pdata2.tmp", "pdata1.tmp", "save-commit.tmp"})
        fs::create_symlink(outside / "victim", dataDir / name);
    writeBytes("pdata1", memberStats());
    PlayerProfile profile;
    profile.tournamentLevel = 1;
    ASSERT_TRUE(saveProfile(dataDir, profile));
    {
        SaveTransaction transaction; // two files: the commit record is written too
        recordBattle(dataDir, profile, 1, 0, 5, 0);
        ASSERT_TRUE(transaction.commit());
    }
    EXPECT_EQ(readBytes("outside/victim"), victim);
    EXPECT_EQ(loadStats(dataDir)->wins, 1);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dataDir / "pdata2")));
    for (const char* name : {"pdata2.tmp", "pdata1.tmp", "save-commit.tmp"})
        EXPECT_FALSE(fs::exists(fs::symlink_status(dataDir / name))) << name;
}

// A folder standing where a save file belongs refuses the action before anything is written, with
// its own reason: the folder, not the disk's room.
TEST_F(CommitRecordTest, AFolderWhereASaveFileBelongsRefusesTheWholeAction) {
    writeBytes("card0", repeated(12, 0));
    writeBytes("pdata1", memberStats());
    fs::create_directory(dataDir / "pdata2");
    PlayerProfile profile;
    ::testing::internal::CaptureStderr();
    bool committed = true;
    {
        SaveTransaction transaction;
        addToCollection(dataDir, 1, 4);
        recordCapsuleDraw(dataDir, profile, 1, 0);
        committed = transaction.commit();
    }
    const std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(committed);
    EXPECT_EQ(lastSaveProblem(), SaveProblem::kRefused);
    EXPECT_NE(errors.find("pdata2"), std::string::npos) << errors;
    EXPECT_NE(errors.find("folder"), std::string::npos) << errors;
    EXPECT_EQ(readBytes("card0"), repeated(12, 0));
    EXPECT_EQ(readBytes("pdata1"), memberStats());
    for (const auto& entry : fs::directory_iterator(dataDir))
        EXPECT_EQ(entry.path().extension(), "") << entry.path();
}

// Each failure is told by its reason: a full disk (or quota) is no room, anything else a refusal.
TEST_F(CommitRecordTest, AFailureKeepsItsReason) {
    struct Case {
        int error;
        SaveProblem problem;
    };
    for (const Case c : {Case{ENOSPC, SaveProblem::kNoRoom}, Case{EDQUOT, SaveProblem::kNoRoom},
                         Case{EACCES, SaveProblem::kRefused}, Case{EROFS, SaveProblem::kRefused},
                         Case{EISDIR, SaveProblem::kRefused}}) {
        struct Failing : WriteFaults {
            int error;
            explicit Failing(int e) : error(e) {}
            int failure(WriteStep step, const fs::path&) override {
                return step == WriteStep::kCreate ? error : 0;
            }
        } failing(c.error);
        ScopedWriteFaults scope(failing);
        ::testing::internal::CaptureStderr();
        EXPECT_FALSE(saveProfile(dataDir, PlayerProfile{}));
        ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(lastSaveProblem(), c.problem) << c.error;
    }
}

// A record that cannot be finished yet (a folder stands at one of its files) holds every later save
// back, so that it can never be played over newer files; once it can be finished, it is, first.
TEST_F(CommitRecordTest, ARecordLeftBehindIsFinishedBeforeTheNextSave) {
    writeBytes("pdata1", memberStats());
    writeBytes("pdata2", kProfile);
    Bytes won = memberStats();
    won[3] = 1;  // a win
    won[11] = 1; // rated S
    PlayerProfile profile;
    loadProfile(dataDir, profile);
    // The record of a won battle, as a kill after its commit leaves it.
    {
        const pid_t child = ::fork();
        if (child == 0) {
            struct KillBeforeTheFirstFile : WriteFaults {
                int failure(WriteStep step, const fs::path&) override {
                    if (step == WriteStep::kRename) ++renames;
                    if (renames == 2) ::_exit(0); // the record is in place, no file renamed yet
                    return 0;
                }
                int renames = 0;
            } kill;
            ScopedWriteFaults scope(kill);
            SaveTransaction transaction;
            recordBattle(dataDir, profile, 1, 0, 0, 0);
            transaction.commit();
            ::_exit(1);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    ASSERT_TRUE(exists("save-commit"));
    ASSERT_EQ(readBytes("pdata1"), memberStats());
    fs::remove(dataDir / "pdata1");
    fs::create_directory(dataDir / "pdata1");
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(saveTournament(dataDir, TournamentRecord{1, 1, {3, 4, 5, 0, 0, 0, 0}, {}}));
    ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(exists("savet"));
    fs::remove(dataDir / "pdata1");
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(saveTournament(dataDir, TournamentRecord{1, 1, {3, 4, 5, 0, 0, 0, 0}, {}}));
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(readBytes("pdata1"), won);
    EXPECT_TRUE(exists("savet"));
    EXPECT_FALSE(exists("save-commit"));
}

} // namespace
} // namespace lcq
