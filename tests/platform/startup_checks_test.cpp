// The start-up checks' rules and messages: which video drivers are refused and which displays are asked
// for again, the advice without a display, the folder lock, and the causes named for a font or picture
// that cannot be loaded.
#include "game_folder_fixture.h"
#include "platform/startup_checks.h"

#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace lcq {
namespace {

struct DriverCase {
    const char* driver;
    const char* requested; // SDL_VIDEODRIVER, or nullptr when unset
    bool refused;
};

// clang-format off
const DriverCase kDriverCases[] = {
    {"x11", nullptr, false},       {"wayland", nullptr, false}, {"KMSDRM", nullptr, false},
    {"offscreen", nullptr, true},  {"dummy", nullptr, true},    {"dummy", "", true},
    {"offscreen", "offscreen", false}, {"dummy", "dummy", false},
};
// clang-format on

class VideoDriverTest : public ::testing::TestWithParam<DriverCase> {};

TEST_P(VideoDriverTest, OnlyADriverThatShowsNothingAndWasNotAskedForIsRefused) {
    EXPECT_EQ(refusesVideoDriver(GetParam().driver, GetParam().requested), GetParam().refused);
}

INSTANTIATE_TEST_SUITE_P(Drivers, VideoDriverTest, ::testing::ValuesIn(kDriverCases));

struct RetryCase {
    const char* display;        // DISPLAY, or nullptr when unset
    const char* waylandDisplay; // WAYLAND_DISPLAY, or nullptr when unset
    const char* drivers;
};

// clang-format off
const RetryCase kRetryCases[] = {
    {":0", nullptr, "x11"},           {nullptr, "wayland-0", "wayland"}, {":0", "wayland-0", "x11,wayland"},
    {nullptr, nullptr, ""},           {"", "", ""},                      {"", "wayland-1", "wayland"},
};
// clang-format on

TEST(DisplayRetry, AsksAgainForTheDisplaysTheEnvironmentNames) {
    for (const RetryCase& c : kRetryCases)
        EXPECT_EQ(displayDriversToRetry(c.display, c.waylandDisplay), c.drivers)
            << (c.display ? c.display : "(unset)") << " "
            << (c.waylandDisplay ? c.waylandDisplay : "(unset)");
}

// Each way of starting the game gets advice it can follow: ./play only where ./play built the game.
TEST(NoDisplayMessage, FitsHowTheGameWasStarted) {
    struct Case {
        DataPlace place;
        const char* says;
        bool mentionsPlay;
    };
    const Case cases[] = {
        {DataPlace::kBuildTree, "xvfb-run -a ./play", true},
        {DataPlace::kInstalled, "game menu", false},
        {DataPlace::kNone, "desktop session", false},
    };
    for (const Case& c : cases) {
        const std::string message = noDisplayMessage(c.place);
        EXPECT_EQ(message.rfind("No display found: ", 0), 0u) << message;
        EXPECT_NE(message.find(c.says), std::string::npos) << message;
        EXPECT_EQ(message.find("./play") != std::string::npos, c.mentionsPlay) << message;
    }
}

class StartupCheckTest : public testing::GameFolderTest {};

TEST_F(StartupCheckTest, ASecondLockOnTheFolderIsRefused) {
    ASSERT_EQ(lockGameFolder(folder), FolderLock::kLocked);
    EXPECT_EQ(lockGameFolder(folder), FolderLock::kInUse);
}

// Nothing a player or a program can delete or plant in the folder undoes the lock or hangs the game:
// the lock is the folder's own. A pipe named lcq.lock (which would block an open for ever) is never
// opened, and deleting lcq.lock lets no second game in.
TEST_F(StartupCheckTest, TheLockNeitherHangsOnAPipeNorGoesWithADeletedFile) {
    ASSERT_EQ(::mkfifo((folder / "lcq.lock").c_str(), 0644), 0);
    ASSERT_EQ(lockGameFolder(folder), FolderLock::kLocked);
    std::filesystem::remove(folder / "lcq.lock");
    EXPECT_EQ(lockGameFolder(folder), FolderLock::kInUse);
    std::ofstream(folder / "lcq.lock") << "a new lock file";
    EXPECT_EQ(lockGameFolder(folder), FolderLock::kInUse);
}

TEST_F(StartupCheckTest, AMissingFontNamesItsFileAndPackage) {
    const std::string why = fontProblem(folder / "ipag.ttf");
    EXPECT_NE(why.find((folder / "ipag.ttf").string()), std::string::npos) << why;
    EXPECT_NE(why.find("missing"), std::string::npos) << why;
    EXPECT_NE(why.find("fonts-ipafont-gothic"), std::string::npos) << why;
    EXPECT_EQ(why.find("display"), std::string::npos) << why;
    std::ofstream(folder / "ipag.ttf") << "not a font";
    EXPECT_NE(fontProblem(folder / "ipag.ttf").find("damaged"), std::string::npos);
}

TEST_F(StartupCheckTest, APictureProblemNamesItsCause) {
    EXPECT_EQ(pictureProblem("DATA/bg01"), "missing");
    writePicture("bg01");
    EXPECT_NE(pictureProblem("DATA/bg01").find("damaged"), std::string::npos);
    if (::geteuid() != 0) { // root reads any file
        std::filesystem::permissions("DATA/bg01", std::filesystem::perms::none);
        EXPECT_EQ(pictureProblem("DATA/bg01"), "permission denied");
    }
    std::filesystem::remove_all("DATA");
    EXPECT_NE(pictureProblem("DATA/bg01").find("run the game from its game folder"), std::string::npos);
}

} // namespace
} // namespace lcq
