// The player's game folder: made for the player's own files, the copies of the pictures and sounds an
// earlier version put there removed, and never a save file touched.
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

// Reads the file in binary mode, so the comparisons below see the exact bytes with no newline
// translation.
std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Creates the parent folders first, so nested names such as "DATA/HLP/h01" can be written into a
// tree that does not exist yet; an existing file is overwritten.
void writeAll(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

// A read-only install (pictures, a help page in a subfolder, sounds, the version file) and the path
// of a player's folder that does not exist yet.
class PrepareGameFolderTest : public ::testing::Test {
  protected:
    // The root's name joins the process id and the test's name, so each test, and each test
    // program running at once, gets its own tree; removing it first clears what a crashed earlier
    // run left behind.
    void SetUp() override {
        root = fs::temp_directory_path() / ("lcq-folder-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        installed = root / "usr/share/games/luminous-card-quest";
        player = root / "home/.local/share/luminous-card-quest";
        // Each installed file holds two spaces and its own name, the same bytes the
        // earlier-version test later puts in the player's folder as copies. Leaving only the read
        // bits set means any write into the install fails instead of passing unnoticed.
        for (const char* name : kFiles) {
            writeAll(installed / name, std::string("  ") + name);
            fs::permissions(installed / name,
                            fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        }
        // The version file is written after the loop and stays writable; the install's other files
        // are already read-only.
        writeAll(installed / kInstalledVersionFile, "1.0.0\n");
    }
    // The read-only files sit in writable folders, so remove_all can still delete them.
    void TearDown() override { fs::remove_all(root); }

    // The files a player has made: their bytes and modification times must survive every start.
    void writePlayersFiles() {
        // All files are written before any time is set back. Moving their times a day into the
        // past means any rewrite during the test shows as a newer time, even one that writes the
        // same bytes.
        for (const char* name : kPlayersFiles)
            writeAll(player / name, std::string("mine ") + name);
        for (const char* name : kPlayersFiles) {
            // The time is read back rather than taken from the value set, because the file system
            // may round it to its own resolution; times follows the order of kPlayersFiles.
            fs::last_write_time(player / name, fs::file_time_type::clock::now() - std::chrono::hours(24));
            times.push_back(fs::last_write_time(player / name));
        }
    }
    // Needs writePlayersFiles to have run first, so times holds one entry for each name in
    // kPlayersFiles.
    void expectPlayersFilesUntouched() {
        for (size_t i = 0; i < std::size(kPlayersFiles); ++i) {
            EXPECT_EQ(readAll(player / kPlayersFiles[i]), std::string("mine ") + kPlayersFiles[i])
                << kPlayersFiles[i];
            EXPECT_EQ(fs::last_write_time(player / kPlayersFiles[i]), times[i]) << kPlayersFiles[i];
        }
    }

    // One picture at the top of DATA, one in each of two subfolders, and one sound: removing the
    // last two copies empties DATA/HLP and DATA/POS.
    static constexpr const char* kFiles[] = {"DATA/bg00", "DATA/HLP/h01", "DATA/POS/p01.bmp", "SE/03"};
    // Save-like names in DATA, a backup subfolder, files at the top and in new folders, and "SE/my
    // own sound", which shares a folder with a copied sound so that SE must survive the cleanup.
    static constexpr const char* kPlayersFiles[] = {"DATA/pdata0",
                                                    "DATA/pdata2",
                                                    "DATA/ddata0",
                                                    "DATA/card10",
                                                    "DATA/savet",
                                                    "DATA/backup-20250101-120000/pdata0",
                                                    "comfort.txt",
                                                    "screenshots/shot0001.png",
                                                    "replays/20250101-120000.replay",
                                                    "SE/my own sound"};
    // The player's folder is only a path after SetUp; nothing is created there until a test does.
    fs::path root, installed, player;
    // Filled by writePlayersFiles, one time per player's file.
    std::vector<fs::file_time_type> times;
};

// The recursive listing must hold exactly one entry, DATA, so nothing from the install is copied
// in.
TEST_F(PrepareGameFolderTest, AFreshFolderHoldsOnlyItsDataFolderForTheSaves) {
    const FolderResult result = prepareGameFolder(installed, player);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.copiesRemoved, 0);
    EXPECT_TRUE(fs::is_directory(player / "DATA"));
    std::vector<fs::path> entries;
    for (const auto& entry : fs::recursive_directory_iterator(player))
        entries.push_back(fs::relative(entry.path(), player));
    EXPECT_EQ(entries, std::vector<fs::path>{"DATA"}) << "no copy of the game's pictures and sounds";
}

// Earlier versions copied every picture and sound into the player's folder: the copies go, the
// player's own files stay, and the next start has nothing left to do.
TEST_F(PrepareGameFolderTest, AnEarlierVersionsCopiesGoAndThePlayersFilesStay) {
    // Stands in for an earlier version's copies: the same bytes as the install, plus the folder's
    // version file.
    for (const char* name : kFiles)
        writeAll(player / name, std::string("  ") + name);
    writeAll(player / kFolderVersionFile, "0.9.0 12345\n");
    writePlayersFiles();

    const FolderResult result = prepareGameFolder(installed, player);
    ASSERT_TRUE(result.ok) << result.error;
    // One removal is counted per copied file, four here, and none of them is kept.
    EXPECT_EQ(result.copiesRemoved, int(std::size(kFiles)));
    EXPECT_EQ(result.copiesKept, 0);
    for (const char* name : kFiles)
        EXPECT_FALSE(fs::exists(player / name)) << name;
    // Folders left empty by the removal go too, as does the version file.
    for (const char* emptied : {"DATA/HLP", "DATA/POS", ".game-version"})
        EXPECT_FALSE(fs::exists(player / emptied)) << emptied;
    EXPECT_TRUE(fs::is_directory(player / "SE")) << "it still holds a file of the player's";
    expectPlayersFilesUntouched();
    for (const char* name : kFiles)
        EXPECT_EQ(readAll(installed / name), std::string("  ") + name) << "the install changed: " << name;

    // A second start over the cleaned folder finds nothing to remove and still leaves the player's
    // files as they were.
    const FolderResult again = prepareGameFolder(installed, player);
    ASSERT_TRUE(again.ok) << again.error;
    EXPECT_EQ(again.copiesRemoved, 0);
    expectPlayersFilesUntouched();
}

TEST_F(PrepareGameFolderTest, AFolderThatCannotBeMadeSaysWhich) {
    // A regular file stands where the player's folder's parent should be, so the folder cannot be
    // created; the error must name the player's folder.
    writeAll(root / "home/.local/share", "a file where the folder's parent should be");
    const FolderResult result = prepareGameFolder(installed, player);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find(player.string()), std::string::npos) << result.error;
}

// XDG_DATA_HOME counts only when it is set, non-empty and absolute; otherwise the folder is
// HOME/.local/share. With both unusable the result is an empty path, e.g. an unset XDG value and
// an empty HOME.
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

// An install is recognised by its VERSION file: a program at usr/games/lcq finds
// usr/share/games/luminous-card-quest, and build/lcq finds build/game. The elsewhere tree has DATA
// but no VERSION, so it gives kNone and an empty folder.
TEST(InstalledData, FoundBesideAnInstalledProgramOrInTheBuildTree) {
    // Only the process id makes this name unique, so the tree is cleared before use and removed at
    // the end.
    const fs::path root = fs::temp_directory_path() / ("lcq-installed-" + std::to_string(::getpid()));
    fs::remove_all(root);
    writeAll(root / "usr/share/games/luminous-card-quest/VERSION", "1.0.0\n");
    writeAll(root / "build/game/VERSION", "1.0.0\n");
    fs::create_directories(root / "elsewhere/game/DATA"); // pictures without a version: not an install
    struct Case {
        const char* program;
        const char* folder;
        DataPlace place;
    };
    const Case cases[] = {
        {"usr/games/lcq", "usr/share/games/luminous-card-quest", DataPlace::kInstalled},
        {"build/lcq", "build/game", DataPlace::kBuildTree},
        {"elsewhere/lcq", nullptr, DataPlace::kNone},
    };
    for (const Case& c : cases) {
        const GameData data = installedDataFor(root / c.program);
        EXPECT_EQ(data.folder, c.folder ? root / c.folder : fs::path()) << c.program;
        EXPECT_EQ(data.place, c.place) << c.program;
    }
    fs::remove_all(root);
}

} // namespace
} // namespace lcq
