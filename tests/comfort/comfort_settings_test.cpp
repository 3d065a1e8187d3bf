// The comfort settings' file: what it reads as, that a missing or damaged file means the defaults,
// that the game hands the pace to the platform at start and that the data initialisation keeps them.
#include "app/main_loop.h"
#include "engine/comfort_file.h"
#include "engine/save_startup.h"
#include "game_folder_fixture.h"
#include "platform/fake_platform.h"
#include "state/game.h"

#include <fstream>
#include <memory>
#include <optional>
#include <sstream>

namespace lcq {
namespace {

// An expected value of nullopt means parseComfortSettings must refuse the text as a whole rather
// than return defaults.
struct TextCase {
    const char* text;
    std::optional<ComfortSettings> expected;
};

// Only the paces 1, 2 and 4 are accepted, and hints is either 0 or 1. A repeated or unknown name,
// an empty or trailing-junk value, a leading space, a missing '=' and an overflowing number are
// each refused.
TEST(ComfortSettingsText, ReadsGoodLinesAndRefusesDamagedOnes) {
    const TextCase cases[] = {
        {"speed=1\nhints=0\n", ComfortSettings{1, 0}},
        {"speed=4\r\nhints=1\r\n", ComfortSettings{4, 1}},
        {"hints=1\nspeed=2", ComfortSettings{2, 1}}, // any order, no last line end
        {"speed=2\n", ComfortSettings{2, 0}},        // a name left out keeps its default
        {"", ComfortSettings{}},
        {"speed=3\nhints=0\n", std::nullopt}, // not a pace the game offers
        {"speed=0\n", std::nullopt},
        {"hints=2\n", std::nullopt},
        {"speed=-1\n", std::nullopt},
        {"speed=1\nspeed=4\n", std::nullopt}, // a name twice
        {"volume=1\n", std::nullopt},
        {"speed=\n", std::nullopt},
        {"speed=4x\n", std::nullopt},
        {"speed 4\n", std::nullopt},
        {" speed=4\n", std::nullopt},
        {"speed=99999999999999\n", std::nullopt},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseComfortSettings(c.text), c.expected);
    }
    // Round trip: the text written for each accepted setting must parse back to an equal value.
    for (const ComfortSettings s : {ComfortSettings{1, 0}, ComfortSettings{2, 1}, ComfortSettings{4, 0}})
        EXPECT_EQ(parseComfortSettings(comfortSettingsText(s)), s);
}

// The third field is the language, with 0 read as Japanese and 1 as English. An unknown or empty
// name reads as 0, and the line is written only when the value is not 0.
TEST(ComfortSettingsText, KeepsTheLanguageByItsNameAndOnlyWhenItIsNotJapanese) {
    const TextCase cases[] = {
        {"speed=1\nhints=0\nlanguage=en\n", ComfortSettings{1, 0, 1}},
        {"language=ja\n", ComfortSettings{1, 0, 0}},
        {"language=fr\nhints=1\n", ComfortSettings{1, 1, 0}}, // a language the game lacks reads as Japanese
        {"language=\n", ComfortSettings{1, 0, 0}},
        {"language=en\nlanguage=en\n", std::nullopt}, // a name twice
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseComfortSettings(c.text), c.expected);
    }
    EXPECT_EQ(comfortSettingsText(ComfortSettings{2, 1, 1}), "speed=2\nhints=1\nlanguage=en\n");
    EXPECT_EQ(comfortSettingsText(ComfortSettings{2, 1, 0}), "speed=2\nhints=1\n");
}

class ComfortFileTest : public lcq::testing::GameFolderTest {
  protected:
    void writeFile(const std::string& bytes) {
        // Binary mode keeps the bytes exactly as given, so the \r\n line ends reach the file
        // unchanged.
        std::ofstream(folder / "comfort.txt", std::ios::binary) << bytes;
    }
    std::string readFile() {
        std::ifstream in(folder / "comfort.txt", std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

// A missing file, a damaged file and a directory at the file's path all read as the defaults and
// never as an error.
TEST_F(ComfortFileTest, AMissingOrDamagedFileMeansTheDefaults) {
    EXPECT_EQ(readComfortSettings(folder), ComfortSettings{});
    for (const char* damaged : {"speed=8\r\nhints=1\r\n", "\xff\xfe\x01", "hints=1\r\nhints=1\r\n"}) {
        writeFile(damaged);
        EXPECT_EQ(readComfortSettings(folder), ComfortSettings{}) << damaged;
    }
    std::filesystem::remove(folder / "comfort.txt");
    // A directory where the file should be makes opening it fail, which must also yield the
    // defaults.
    std::filesystem::create_directory(folder / "comfort.txt"); // not a file at all
    EXPECT_EQ(readComfortSettings(folder), ComfortSettings{});
}

// The file is written with \r\n line ends, unlike the \n of comfortSettingsText, and no
// comfort.txt.tmp may be left behind after a successful write.
TEST_F(ComfortFileTest, WrittenAllAtOnceAsTextAndReadBack) {
    ASSERT_TRUE(writeComfortSettings(folder, {4, 1}));
    EXPECT_EQ(readFile(), "speed=4\r\nhints=1\r\n");
    EXPECT_FALSE(std::filesystem::exists(folder / "comfort.txt.tmp"));
    EXPECT_EQ(readComfortSettings(folder), (ComfortSettings{4, 1}));
    ASSERT_TRUE(writeComfortSettings(folder, {2, 0}));
    EXPECT_EQ(readComfortSettings(folder), (ComfortSettings{2, 0}));
}

// startProgram loads the file into g->comfort and hands the pace to the platform.
// storeComfortSettings both applies a changed pace and writes it to the file.
TEST_F(ComfortFileTest, TheGameStartsAtTheStoredPaceAndStoresChanges) {
    writeFile("speed=2\r\nhints=1\r\n");
    auto g = std::make_unique<Game>();
    FakePlatform p;
    ASSERT_TRUE(startProgram(*g, p));
    EXPECT_EQ(g->comfort, (ComfortSettings{2, 1}));
    EXPECT_EQ(p.timeScale, 2);

    g->comfort.speed = 4;
    storeComfortSettings(*g, p);
    EXPECT_EQ(p.timeScale, 4);
    EXPECT_EQ(readFile(), "speed=4\r\nhints=1\r\n");
}

// initialiseAllGameData must leave the comfort file, g->comfort and the platform's time scale
// exactly as startProgram set them.
TEST_F(ComfortFileTest, TheDataInitialisationKeepsThem) {
    writeFile("speed=4\r\nhints=1\r\n");
    auto g = std::make_unique<Game>();
    FakePlatform p;
    ASSERT_TRUE(startProgram(*g, p));
    initialiseAllGameData(*g);
    EXPECT_EQ(readFile(), "speed=4\r\nhints=1\r\n");
    EXPECT_EQ(g->comfort, (ComfortSettings{4, 1}));
    EXPECT_EQ(p.timeScale, 4);
}

} // namespace
} // namespace lcq
