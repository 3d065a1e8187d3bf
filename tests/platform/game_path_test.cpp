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

} // namespace
} // namespace lcq
