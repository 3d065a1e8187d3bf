// The player's game folder: made from the installed pictures and sounds, refreshed by a newer version,
// and never a save file touched.
#include "platform/game_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace lcq {
namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void writeAll(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

// A read-only install (pictures, a help page in a subfolder, sounds, the version file) and the path
// of a player's folder that does not exist yet.
class PrepareGameFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("lcq-folder-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        installed = root / "usr/share/games/luminous-card-quest";
        player = root / "home/.local/share/luminous-card-quest";
        install("1.0.0", "A");
    }
    void TearDown() override {
        fs::permissions(installed, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(root);
    }

    // Writes every installed file with contents marked by `mark`, read-only as a package leaves them.
    void install(const std::string& version, const std::string& mark) {
        for (const char* name : kFiles) {
            const fs::path file = installed / name;
            if (fs::exists(file)) fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);
            writeAll(file, std::string("  ") + name + mark);
            fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        }
        setVersion(version);
    }
    void setVersion(const std::string& version) {
        const fs::path file = installed / kInstalledVersionFile;
        if (fs::exists(file)) fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);
        writeAll(file, version + "\n");
    }
    // The save files a player has made: their bytes and modification times must survive every start.
    void writeSaves() {
        for (const char* name : kSaves)
            writeAll(player / name, std::string("save ") + name);
        for (const char* name : kSaves) {
            fs::last_write_time(player / name, fs::file_time_type::clock::now() - std::chrono::hours(24));
            saveTimes.push_back(fs::last_write_time(player / name));
        }
    }
    void expectSavesUntouched() {
        for (size_t i = 0; i < std::size(kSaves); ++i) {
            EXPECT_EQ(readAll(player / kSaves[i]), std::string("save ") + kSaves[i]) << kSaves[i];
            EXPECT_EQ(fs::last_write_time(player / kSaves[i]), saveTimes[i]) << kSaves[i];
        }
    }
    void expectCopied(const std::string& mark) {
        for (const char* name : kFiles) {
            EXPECT_EQ(readAll(player / name), std::string("  ") + name + mark) << name;
            const fs::perms perms = fs::status(player / name).permissions();
            EXPECT_NE(perms & fs::perms::owner_write, fs::perms::none) << name << " is not writable";
        }
    }

    static constexpr const char* kFiles[] = {"DATA/bg00", "DATA/HLP/h01", "SE/03"};
    static constexpr const char* kSaves[] = {"DATA/pdata0", "DATA/pdata2", "DATA/ddata0",
                                             "DATA/card10", "DATA/savet",  "screenshots/shot0001.png"};
    fs::path root, installed, player;
    std::vector<fs::file_time_type> saveTimes;
};

TEST_F(PrepareGameFolderTest, AFreshFolderIsMadeWithWritableCopies) {
    const FolderResult result = prepareGameFolder(installed, player);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.action, FolderAction::Created);
    EXPECT_EQ(result.filesCopied, 3);
    expectCopied("A");
    EXPECT_FALSE(fs::exists(player / kInstalledVersionFile)) << "only DATA/ and SE/ are the game's data";
}

TEST_F(PrepareGameFolderTest, AFolderUpToDateIsLeftAsTheGameLeftIt) {
    ASSERT_TRUE(prepareGameFolder(installed, player).ok);
    writeSaves();
    // The game rewrites a picture's first bytes as it loads it; an up-to-date folder keeps that.
    writeAll(player / "DATA/bg00", "BMloaded");
    const FolderResult result = prepareGameFolder(installed, player);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.action, FolderAction::UpToDate);
    EXPECT_EQ(result.filesCopied, 0);
    EXPECT_EQ(readAll(player / "DATA/bg00"), "BMloaded");
    expectSavesUntouched();

    // A picture the player lost comes back, and only that one.
    fs::remove(player / "SE/03");
    const FolderResult completed = prepareGameFolder(installed, player);
    ASSERT_TRUE(completed.ok) << completed.error;
    EXPECT_EQ(completed.action, FolderAction::Completed);
    EXPECT_EQ(completed.filesCopied, 1);
    EXPECT_EQ(readAll(player / "SE/03"), "  SE/03A");
    EXPECT_EQ(readAll(player / "DATA/bg00"), "BMloaded");
    expectSavesUntouched();
}

TEST_F(PrepareGameFolderTest, ANewerVersionRefreshesEveryPictureAndSoundAndNoSave) {
    ASSERT_TRUE(prepareGameFolder(installed, player).ok);
    writeSaves();
    writeAll(player / "DATA/bg00", "BMloaded");
    install("1.10.0", "B"); // newer than 1.9 and 1.0: compared part by part, not as text
    const FolderResult result = prepareGameFolder(installed, player);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.action, FolderAction::Refreshed);
    EXPECT_EQ(result.filesCopied, 3);
    expectCopied("B");
    expectSavesUntouched();
    EXPECT_EQ(prepareGameFolder(installed, player).action, FolderAction::UpToDate);
}

TEST_F(PrepareGameFolderTest, AnotherBuildOfTheSameVersionRefreshes) {
    ASSERT_TRUE(prepareGameFolder(installed, player).ok);
    writeSaves();
    install("1.0.0", "C");
    fs::last_write_time(installed / kInstalledVersionFile,
                        fs::last_write_time(installed / kInstalledVersionFile) + std::chrono::seconds(5));
    const FolderResult result = prepareGameFolder(installed, player);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.action, FolderAction::Refreshed);
    expectCopied("C");
    expectSavesUntouched();
}

TEST_F(PrepareGameFolderTest, AnOlderInstallKeepsWhatANewerVersionCopied) {
    install("2.0.0", "N");
    ASSERT_TRUE(prepareGameFolder(installed, player).ok);
    writeSaves();
    install("1.0.0", "O");
    fs::remove(player / "SE/03");
    const FolderResult result = prepareGameFolder(installed, player);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.action, FolderAction::KeptNewer);
    EXPECT_EQ(result.filesCopied, 1);
    EXPECT_EQ(readAll(player / "DATA/bg00"), "  DATA/bg00N");
    EXPECT_EQ(readAll(player / "SE/03"), "  SE/03O");
    expectSavesUntouched();
}

TEST_F(PrepareGameFolderTest, AFolderFromAnEarlierCopyWithoutAVersionIsRefreshed) {
    // A folder filled before the folder kept its version: old pictures and the player's saves.
    writeAll(player / "DATA/bg00", "  old");
    writeSaves();
    const FolderResult result = prepareGameFolder(installed, player);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.action, FolderAction::Refreshed);
    expectCopied("A");
    expectSavesUntouched();
}

TEST_F(PrepareGameFolderTest, FailuresSayWhatFailed) {
    fs::remove(installed / kInstalledVersionFile);
    FolderResult result = prepareGameFolder(installed, player);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("VERSION"), std::string::npos) << result.error;

    setVersion("1.0.0");
    writeAll(root / "home/.local/share", "a file where the folder's parent should be");
    result = prepareGameFolder(installed, player);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find(player.string()), std::string::npos) << result.error;
}

TEST(PlayerGameFolder, FollowsXdgDataHomeThenHome) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* folder;
    };
    const Case cases[] = {
        {"/x/data", "/home/p", "/x/data/luminous-card-quest"},
        {nullptr, "/home/p", "/home/p/.local/share/luminous-card-quest"},
        {"", "/home/p", "/home/p/.local/share/luminous-card-quest"},
        {"relative/data", "/home/p", "/home/p/.local/share/luminous-card-quest"},
        {"/x/data", nullptr, "/x/data/luminous-card-quest"},
        {nullptr, nullptr, ""},
        {nullptr, "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(playerGameFolder(c.xdg, c.home).string(), c.folder)
            << (c.xdg ? c.xdg : "(unset)") << " " << (c.home ? c.home : "(unset)");
}

TEST(CompareVersions, ComparesPartByPart) {
    struct Case {
        const char* a;
        const char* b;
        int order;
    };
    const Case cases[] = {
        {"1.0.0", "1.0.0", 0},  {"1.0", "1.0.0", 0},    {"1.0.1", "1.0.0", 1}, {"1.9.0", "1.10.0", -1},
        {"2.0.0", "1.99.9", 1}, {"0.9.0", "1.0.0", -1}, {"1.0.0.1", "1.0", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(compareVersions(c.a, c.b), c.order) << c.a << " vs " << c.b;
}

TEST(InstalledData, FoundBesideAnInstalledProgramOrInTheBuildTree) {
    const fs::path root = fs::temp_directory_path() / ("lcq-installed-" + std::to_string(::getpid()));
    fs::remove_all(root);
    writeAll(root / "usr/share/games/luminous-card-quest/VERSION", "1.0.0\n");
    writeAll(root / "build/game/VERSION", "1.0.0\n");
    fs::create_directories(root / "elsewhere/game/DATA"); // pictures without a version: not an install
    EXPECT_EQ(installedDataFor(root / "usr/games/lcq"), root / "usr/share/games/luminous-card-quest");
    EXPECT_EQ(installedDataFor(root / "build/lcq"), root / "build/game");
    EXPECT_EQ(installedDataFor(root / "elsewhere/lcq"), fs::path());
    fs::remove_all(root);
}

} // namespace
} // namespace lcq
