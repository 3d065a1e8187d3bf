// Files named the game's way: backslashes, a leading ".\", any letter case.
#include "game_folder_fixture.h"
#include "platform/game_path.h"

#include <fstream>

namespace lcq {
namespace {

// Without an asset folder names are found in the working folder (the test's game folder).
class GamePathTest : public lcq::testing::GameFolderTest {};

TEST_F(GamePathTest, FindsFilesWrittenTheGamesWay) {
    writePicture("SH00");
    writePicture("HLP/help01");
    struct Case {
        const char* written;
        const char* found;
    };
    const Case cases[] = {
        {"DATA\\SH00", "DATA/SH00"},
        {"DATA\\sh00", "DATA/SH00"},
        {".\\DATA\\sh00", "DATA/SH00"},
        {"data\\hlp\\HELP01", "DATA/HLP/help01"},
        {"DATA/SH00", "DATA/SH00"},
        {"DATA\\missing", "DATA/missing"},
        {"nowhere\\at\\all", "nowhere/at/all"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(resolveAssetPath(c.written).string(), c.found) << c.written;
}

// The pictures and sounds are found in the asset folder, whatever the working folder holds; without an
// asset folder, in the working folder (as above).
TEST_F(GamePathTest, FindsPicturesAndSoundsInTheAssetFolder) {
    const std::filesystem::path installed = folder / "install";
    std::filesystem::create_directories(installed / "DATA" / "HLP");
    std::filesystem::create_directories(installed / "SE");
    std::ofstream(installed / "DATA" / "SH00") << "  ";
    std::ofstream(installed / "DATA" / "HLP" / "help01") << "  ";
    std::ofstream(installed / "SE" / "03") << "RIFF";
    writePicture("SH00"); // a file of the same name in the working folder is not the one read
    setAssetFolder(installed);
    struct Case {
        const char* written;
        std::filesystem::path found;
    };
    const Case cases[] = {
        {"DATA\\sh00", installed / "DATA/SH00"},
        {".\\data\\hlp\\HELP01", installed / "DATA/HLP/help01"},
        {"SE\\03", installed / "SE/03"},
        {"DATA\\missing", installed / "DATA/missing"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(resolveAssetPath(c.written), c.found) << c.written;
    setAssetFolder({});
    EXPECT_EQ(resolveAssetPath("DATA\\sh00").string(), "DATA/SH00") << "no asset folder: the working one";
}

} // namespace
} // namespace lcq
