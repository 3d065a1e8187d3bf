// Every picture the game loads exists in DATA/ with the size its screens use, in the game's file
// format (two spaces instead of "BM", then an ordinary bitmap; the shop posters are plain bitmaps),
// nothing else is there, and a second run writes the same bytes.
#include "generated_set.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>

namespace assetgen::testing {
namespace {

// A family of pictures: the name pattern (printf, one number) over first..last, or a single name
// when the pattern has no number.
struct Family {
    const char* pattern;
    int first, last;
    int width, height;
};

constexpr Family kFamilies[] = {
    {"bg00", 0, 0, 768, 480},         // 0 fade sheet, dimmer
    {"bgw", 0, 0, 768, 480},          // 1 flash sheet
    {"bgf", 0, 0, 768, 960},          // 2 ability banner background, two frames
    {"bg01", 0, 0, 768, 480},         // 3 title
    {"bg04", 0, 0, 768, 480},         // 4 shop screens
    {"bg05", 0, 0, 768, 480},         // 5 deck choice and list
    {"bg06", 0, 0, 768, 480},         // 6 deck contents panel
    {"bg07", 0, 0, 768, 480},         // 7 series choice
    {"bg08", 0, 0, 768, 480},         // 8 manual
    {"bg09", 0, 0, 768, 480},         // 9 deck preview overlay
    {"bg11", 0, 0, 768, 480},         // 10 shop interior
    {"bg12", 0, 0, 768, 480},         // 11 capsule machine
    {"bg13", 0, 0, 768, 480},         // 12 member's card
    {"bg15", 0, 0, 768, 480},         // 13 tournament bracket
    {"bg20", 0, 0, 768, 480},         // 14 end screen
    {"bg90", 0, 0, 768, 480},         // 15 options
    {"bg99", 0, 0, 768, 480},         // 16 stage cover
    {"stg%d", 0, 2, 768, 480},        // 17 battle stages
    {"stg%ds", 0, 5, 192, 120},       // 18 stage thumbnails
    {"no", 0, 0, 250, 42},            // 19 digits
    {"cp", 0, 0, 118, 216},           // 20 player's characters left
    {"ce", 0, 0, 118, 216},           // 21 COM's characters left
    {"hp", 0, 0, 31, 58},             // 22 life icon
    {"bpp", 0, 0, 116, 34},           // 23 BP plate
    {"sys01", 0, 0, 200, 480},        // 24 buttons
    {"sys01b", 0, 0, 200, 120},       // 25 battle dialog buttons
    {"sys02", 0, 0, 682, 471},        // 26 banners
    {"sys03", 0, 0, 80, 34},          // 27 turn-end button
    {"sys04", 0, 0, 34, 30},          // 28 page arrows
    {"sys05", 0, 0, 67, 27},          // 29 item button
    {"sys06", 0, 0, 285, 61},         // 30 rank letters
    {"sys07", 0, 0, 356, 224},        // 31 learning progress window
    {"sys08", 0, 0, 100, 15},         // 32 learning progress bar
    {"sys09", 0, 0, 100, 30},         // 33 back button
    {"sys10", 0, 0, 56, 19},          // 34 new-card label
    {"sys11", 0, 0, 450, 200},        // 35 series panels
    {"sys12", 0, 0, 58, 19},          // 36 price tag
    {"sys13", 0, 0, 550, 103},        // 37 message window base
    {"sys14", 0, 0, 550, 103},        // 38 message window frame
    {"sys15", 0, 0, 92, 186},         // 39 shop manager's faces
    {"msgc1", 0, 0, 92, 93},          // 40 visitor's face
    {"sys16", 0, 0, 80, 120},         // 41 exit sign
    {"sys17", 0, 0, 378, 200},        // 42 packs
    {"sys18", 0, 0, 396, 42},         // 43 stamp strip
    {"sys19", 0, 0, 200, 240},        // 44 big buttons
    {"sys20", 0, 0, 500, 390},        // 45 learning stamp card
    {"sys22", 0, 0, 900, 270},        // 46 bracket portraits
    {"menu1", 0, 0, 210, 14},         // 47 menu highlight bar
    {"DS", 0, 0, 120, 12},            // 48 deck name plate
    {"sd", 0, 0, 90, 19},             // 49 shadow
    {"atf", 0, 0, 50, 50},            // 50 AT-field icon
    {"ef01", 0, 0, 512, 2560},        // 51 hit effect
    {"ef02", 0, 0, 512, 2560},        // 52 power effect
    {"ef03", 0, 0, 350, 1750},        // 53 flash effect
    {"ef04", 0, 0, 175, 175},         // 54 summon circle
    {"ef05", 0, 0, 250, 250},         // 55 dark magic
    {"ef06", 0, 0, 500, 100},         // 56 dice
    {"SH01", 0, 0, 103, 100},         // 57 shop manager at the counter
    {"SH02", 0, 0, 93, 103},          // 58 member's-card board
    {"SH03", 0, 0, 120, 170},         // 59 practice-battle stand
    {"SH99", 0, 0, 156, 50},          // 60 points panel
    {"sh00", 0, 0, 130, 231},         // 61 hot-spot labels
    {"POS/p01.bmp", 0, 0, 160, 120},  // 62 posters
    {"POS/p02.bmp", 0, 0, 120, 160},  // 63
    {"POS/p03.bmp", 0, 0, 120, 160},  // 64
    {"HLP/help%02d", 1, 5, 768, 480}, // 65 battle help pages
    {"HLP/h%02d", 1, 19, 768, 480},   // 66 manual pages
    {"CC00", 0, 0, 120, 170},         // 67 empty slot, card not owned
    {"CC00x", 0, 0, 120, 170},        // 68 list slot without a card
    {"CC00r", 0, 0, 120, 170},        // 69 capsule
    {"CC00b", 0, 0, 240, 170},        // 70 card back: face down, destroyed
    {"CC%02d", 1, 28, 120, 170},      // 71 card faces
    {"C%02d", 1, 28, 120, 170},       // 72 player's field pictures
    {"C%02de", 1, 28, 120, 170},      // 73 COM's field pictures
    {"C12b", 0, 0, 120, 170},         // 74 powered-up card 12, player
    {"C12be", 0, 0, 120, 170},        // 75 powered-up card 12, COM
    {"IC%02d", 1, 8, 240, 170},       // 76 item faces: held, used
};

struct Picture {
    std::string name;
    int width, height;
};

std::vector<Picture> allPictures() {
    std::vector<Picture> out;
    for (const Family& f : kFamilies)
        for (int n = f.first; n <= f.last; ++n) {
            char name[64];
            std::snprintf(name, sizeof name, f.pattern, n);
            out.push_back({name, f.width, f.height});
        }
    return out;
}

void PrintTo(const Picture& p, std::ostream* os) {
    *os << p.name;
}

bool isPoster(const std::string& name) {
    return name.rfind("POS/", 0) == 0;
}

std::string caseName(const ::testing::TestParamInfo<Picture>& info) {
    std::string s = info.param.name;
    std::replace_if(
        s.begin(), s.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return s;
}

class PictureFile : public ::testing::TestWithParam<Picture> {};

TEST_P(PictureFile, ExistsInTheGameFormatWithItsSize) {
    const Picture& p = GetParam();
    const auto file = generatedSet().first / p.name;
    ASSERT_TRUE(std::filesystem::exists(file)) << p.name << " is missing";
    const auto bytes = readBytes(file);
    ASSERT_GE(bytes.size(), 54u);
    if (isPoster(p.name)) {
        EXPECT_EQ(bytes[0], 'B');
        EXPECT_EQ(bytes[1], 'M');
    } else {
        EXPECT_EQ(bytes[0], 0x20) << "a game picture starts with two spaces";
        EXPECT_EQ(bytes[1], 0x20);
    }
    const Surface s = decodeBitmap(bytes, !isPoster(p.name));
    ASSERT_NE(s, nullptr) << p.name << " does not decode as a bitmap: " << SDL_GetError();
    EXPECT_EQ(s->w, p.width);
    EXPECT_EQ(s->h, p.height);
}

INSTANTIATE_TEST_SUITE_P(EveryPicture, PictureFile, ::testing::ValuesIn(allPictures()), caseName);

std::vector<std::string> filesUnder(const std::filesystem::path& data) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data))
        if (entry.is_regular_file())
            names.push_back(std::filesystem::relative(entry.path(), data).generic_string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(PictureSet, HoldsNoFileTheGameDoesNotAskFor) {
    std::set<std::string> expected;
    for (const Picture& p : allPictures())
        expected.insert(p.name);
    for (const std::string& name : filesUnder(generatedSet().first))
        EXPECT_TRUE(expected.count(name)) << name << " is not a picture of the game (misnamed?)";
}

TEST(PictureSet, TwoRunsWriteTheSameBytes) {
    const auto names = filesUnder(generatedSet().first);
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names, filesUnder(generatedSet().second));
    for (const std::string& name : names)
        EXPECT_TRUE(readBytes(generatedSet().first / name) == readBytes(generatedSet().second / name))
            << name << " differs between two runs";
}

} // namespace
} // namespace assetgen::testing
