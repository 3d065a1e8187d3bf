// One damaged byte never makes a member a newcomer: a profile value out of range reads as the
// nearest valid one, and a profile that reads "not a member" (or cannot be read) beside a member's
// files keeps the player a member. And before anything writes over the save files, a copy of them is kept.
#include "save/save_data.h"
#include "save_test_support.h"

#include <sys/stat.h>

#include <cerrno>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

namespace lcq {
namespace {

using testing::Bytes;
using testing::memberStats;
using testing::repeated;

struct ProfileCase {
    const char* name;
    std::optional<Bytes> profile; // pdata2; nothing for a missing file
    std::optional<Bytes> stats;   // pdata1
    int level;                    // the tournament level read
    int comLevel;
    int bgm;
};

const Bytes kMember{2, 0, 2, 5, 0, 4, 0, 0, 3, 1, 1, 0, 0, 4}; // level 2, 25 points, 40 wp, voice off

// clang-format off
const ProfileCase kProfileCases[] = {
    {"WholeProfile",                  kMember,                                              memberStats(),    2, 1, 1},
    {"LevelSevenIsSix",               Bytes{7, 0, 2, 5, 0, 4, 0, 0, 3, 1, 1, 0, 0, 4},      memberStats(),    6, 1, 1},
    {"LevelByte0x80IsSix",            Bytes{0x80, 0, 2, 5, 0, 4, 0, 0, 3, 1, 1, 0, 0, 4},   memberStats(),    6, 1, 1},
    {"AllNinesIsTheTopOfEachRange",   repeated(14, 9),                                      memberStats(),    6, 6, 1},
    {"LevelZeroedBesideAMembersStats", Bytes{0, 0, 2, 5, 0, 4, 0, 0, 3, 1, 1, 0, 0, 4},     memberStats(),    1, 1, 1},
    {"EmptyProfileBesideAMembersStats", Bytes{},                                            memberStats(),    1, 0, 1},
    {"ProfileTooLong",                []{ Bytes b = kMember; b.resize(40, 0x80); return b; }(), memberStats(), 2, 1, 1},
    {"ProfileCutShortAfterTheLevel",  Bytes{3, 0},                                          memberStats(),    3, 0, 1},
    {"SwitchByte0x80IsOn",            Bytes{2, 0, 2, 5, 0, 4, 0, 0, 3, 1, 0x80, 0, 0, 4},   memberStats(),    2, 1, 1},
    {"ComLevelNineIsSix",             Bytes{2, 0, 2, 5, 0, 4, 0, 0, 3, 9, 0, 0, 0, 4},      memberStats(),    2, 6, 0},
    {"ProfileMissingBesideAMembersStats", std::nullopt,                                     memberStats(),    1, 0, 1},
    // Not members: a new game, one wiped by the data initialisation.
    {"NewGame",                       std::nullopt,                                         std::nullopt,     0, 0, 1},
    {"AfterTheDataInitialisation",    Bytes{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0},      repeated(50, 0),  0, 0, 1},
    {"LevelZeroWithoutStatistics",    Bytes{0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0},      std::nullopt,     0, 0, 1},
};
// clang-format on

class DamagedProfileTest : public testing::DataFolderTest,
                           public ::testing::WithParamInterface<ProfileCase> {};

TEST_P(DamagedProfileTest, ReadsTheNearestValidValuesAndKeepsAMemberAMember) {
    const ProfileCase& c = GetParam();
    if (c.profile) writeBytes("pdata2", *c.profile);
    if (c.stats) writeBytes("pdata1", *c.stats);
    PlayerProfile profile;
    loadProfile(dataDir, profile);
    EXPECT_EQ(profile.tournamentLevel, c.level);
    EXPECT_EQ(profile.comLevel, c.comLevel);
    EXPECT_EQ(profile.bgmEnabled, c.bgm);
    EXPECT_TRUE(profile.voiceEnabled == 0 || profile.voiceEnabled == 1);
}

INSTANTIATE_TEST_SUITE_P(Profiles, DamagedProfileTest, ::testing::ValuesIn(kProfileCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A profile that cannot be read at all (deleted, a folder or a pipe in its place) beside any file only a
// member has: statistics, a deck, the deck list, owned cards. The player is a member at level 1, as
// with a damaged profile; beside nothing, or beside the data initialisation's zeroed statistics and
// starter cards, a newcomer.
enum class ProfileGone { kDeleted, kFolder, kPipe };

struct MemberFilesCase {
    const char* name;
    std::vector<std::pair<const char*, Bytes>> files;
    int level;
};

// clang-format off
const MemberFilesCase kMemberFiles[] = {
    {"Statistics",         {{"pdata1", memberStats()}},                                              1},
    {"StarterDeck",        {{"ddata1", Bytes{36, 32, 42, 44, 49, 51, 53, 31, 33, 36}}},              1},
    {"DeckList",           {{"ddata0", Bytes{36, 30, 30, 30, 30, 30, 30, 30}}},                      1},
    {"Cards",              {{"card1", Bytes{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}},                   1},
    {"ItemCards",          {{"card10", Bytes{1, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0}}},                  1},
    {"Nothing",            {},                                                                       0},
    {"EmptyDecksAndCards", {{"ddata1", repeated(10, 30)}, {"card0", repeated(12, 0)}},               0},
    {"InitialisedData",    {{"pdata1", repeated(50, 0)}, {"ddata1", Bytes{36, 32, 42, 44, 49, 51, 53, 31, 33, 36}},
                            {"card0", Bytes{0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1}}},                   0},
};
// clang-format on

class ProfileGoneTest : public testing::DataFolderTest,
                        public ::testing::WithParamInterface<std::tuple<ProfileGone, MemberFilesCase>> {};

TEST_P(ProfileGoneTest, AMembersFilesKeepThePlayerAMember) {
    const auto& [gone, c] = GetParam();
    if (gone == ProfileGone::kFolder) std::filesystem::create_directory(dataDir / "pdata2");
    if (gone == ProfileGone::kPipe) {
        ASSERT_EQ(::mkfifo((dataDir / "pdata2").c_str(), 0644), 0);
    }
    for (const auto& [name, bytes] : c.files)
        writeBytes(name, bytes);
    PlayerProfile profile;
    loadProfile(dataDir, profile);
    EXPECT_EQ(profile.tournamentLevel, c.level);
    EXPECT_EQ(profile.points, 0);
    EXPECT_EQ(profile.bgmEnabled, 1);
}

std::string profileGoneName(const ::testing::TestParamInfo<std::tuple<ProfileGone, MemberFilesCase>>& info) {
    static const char* const kGone[] = {"Deleted", "Folder", "Pipe"};
    return std::string(kGone[int(std::get<0>(info.param))]) + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(Profiles, ProfileGoneTest,
                         ::testing::Combine(::testing::Values(ProfileGone::kDeleted, ProfileGone::kFolder,
                                                              ProfileGone::kPipe),
                                            ::testing::ValuesIn(kMemberFiles)),
                         profileGoneName);

class BackupTest : public testing::DataFolderTest {
  protected:
    const LocalDateTime now{2013, 10, 5, 9, 8, 7};
    std::optional<Bytes> backedUp(const std::string& folder, const std::string& name) const {
        return readBytes(folder + "/" + name);
    }
};

TEST_F(BackupTest, KeepsEveryNonEmptySaveFileInAFolderNamedByTheTime) {
    writeBytes("pdata2", kMember);
    writeBytes("pdata1", memberStats());
    writeBytes("ddata3", Bytes{43, 31, 37, 51, 52, 40, 32, 32, 37, 31});
    writeBytes("card0", Bytes{});      // empty: nothing to keep
    writeBytes("notes.txt", Bytes{1}); // not a save file
    ASSERT_TRUE(backUpSaveFiles(dataDir, now));
    const std::string folder = "backup-20131005-090807";
    EXPECT_EQ(backedUp(folder, "pdata2"), kMember);
    EXPECT_EQ(backedUp(folder, "pdata1"), memberStats());
    EXPECT_EQ(backedUp(folder, "ddata3"), (Bytes{43, 31, 37, 51, 52, 40, 32, 32, 37, 31}));
    EXPECT_FALSE(exists(folder + "/card0"));
    EXPECT_FALSE(exists(folder + "/notes.txt"));
    EXPECT_FALSE(exists(folder + "/pdata2.tmp"));

    writeBytes("pdata2", Bytes{1}); // a second copy in the same second gets its own folder
    ASSERT_TRUE(backUpSaveFiles(dataDir, now));
    EXPECT_EQ(backedUp(folder, "pdata2"), kMember);
    EXPECT_EQ(backedUp(folder + "-2", "pdata2"), Bytes{1});
}

TEST_F(BackupTest, MakesNoFolderWhenThereIsNothingToKeep) {
    writeBytes("pdata2", Bytes{});
    ASSERT_TRUE(backUpSaveFiles(dataDir, now));
    EXPECT_FALSE(exists("backup-20131005-090807"));
}

// A full disk: the copy fails, and says so, so that nothing is written over the files.
class FullDisk : public WriteFaults {
  public:
    int failure(const WriteStep step, const std::filesystem::path&) override {
        return step == WriteStep::kWrite ? ENOSPC : 0;
    }

  private:
    ScopedWriteFaults scope_{*this};
};

TEST_F(BackupTest, ACopyTheDiskRefusesFails) {
    writeBytes("pdata2", kMember);
    ::testing::internal::CaptureStderr();
    bool kept = true;
    {
        FullDisk full;
        kept = backUpSaveFiles(dataDir, now);
    }
    ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(kept);
    EXPECT_EQ(lastSaveProblem(), SaveProblem::kNoRoom);
    EXPECT_EQ(readBytes("pdata2"), kMember);
    // No half-made backup is left behind.
    for (const auto& entry : std::filesystem::directory_iterator(dataDir))
        EXPECT_EQ(entry.path().filename().string().rfind("backup-", 0), std::string::npos) << entry.path();
}

} // namespace
} // namespace lcq
