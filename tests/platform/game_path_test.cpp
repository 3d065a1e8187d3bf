// Files named the game's way: backslashes, a leading ".\", any letter case.
#include "game_folder_fixture.h"
#include "platform/game_path.h"

#include <fstream>

namespace lcq {
namespace {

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
        EXPECT_EQ(resolveGamePath(c.written).string(), c.found) << c.written;
}

// In the browser the current folder is the player's (the save files only) and the game's own files lie
// in another folder: a name is looked for in the player's folder first, then among the game's files.
TEST_F(GamePathTest, LooksAmongTheGamesOwnFilesAfterThePlayersFolder) {
    const std::filesystem::path gameFiles = folder / "game";
    std::filesystem::create_directories(gameFiles / "DATA" / "HLP");
    std::filesystem::create_directories(gameFiles / "SE");
    std::ofstream(gameFiles / "DATA" / "bg00") << "  ";
    std::ofstream(gameFiles / "DATA" / "HLP" / "h01") << "  ";
    std::ofstream(gameFiles / "DATA" / "SH00") << "  ";
    std::ofstream(gameFiles / "SE" / "03") << "RIFF";
    writePicture("SH00"); // the player's folder has one of its own
    setGameFilesFolder(gameFiles);
    struct Case {
        const char* written;
        std::filesystem::path found;
    };
    const Case cases[] = {
        {"DATA\\bg00", gameFiles / "DATA/bg00"},
        {"data\\BG00", gameFiles / "DATA/bg00"},
        {".\\DATA\\hlp\\H01", gameFiles / "DATA/HLP/h01"},
        {".\\SE\\03", gameFiles / "SE/03"},
        {"DATA\\sh00", "DATA/SH00"},
        {"DATA\\pdata0", "DATA/pdata0"}, // a save file not yet written: where it will be written
    };
    for (const Case& c : cases)
        EXPECT_EQ(resolveGamePath(c.written), c.found) << c.written;
    setGameFilesFolder({});
    EXPECT_EQ(resolveGamePath("DATA\\bg00"), "DATA/bg00");
}

} // namespace
} // namespace lcq
