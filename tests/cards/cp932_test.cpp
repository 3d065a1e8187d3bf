// Shift-JIS (CP932) lengths and the banner's centring by them.
#include "cards/cp932.h"

#include <gtest/gtest.h>

#include <string>

namespace lcq {
namespace {

// The expected CP932 byte count, or -1 when the text cannot be converted.
struct LengthCase {
    const char* name;
    std::string text;
    int bytes;
};

// Two-byte characters count 2 and ASCII counts 1: in the Mixed row, six full-width characters give
// 12 and six ASCII ones give 6, for 18 in all.
const LengthCase kLengthCases[] = {
    {"Empty", "", 0},
    {"HalfWidth", "Sunny Smiles", 12},
    {"FullWidth", "ＣＯＭ", 6},
    {"Mixed", "ＢＰ(Ｌｖ２)：1300", 18},
    {"HorizontalBar", "ＢＰ(Ｌｖ２)： ―", 17},
    {"FullWidthHyphenMinusOfCp932", "ＫＴＺ－０９", 12}, // Shift_JIS proper has no U+FF0D
    {"WaveDashOfCp932", "～", 2},
    {"HalfWidthKatakana", "ｶｰﾄﾞ", 4},
    {"LongerThanOneConversionBuffer",
     [] {
         // 150 hiragana of two bytes each make 300.
         std::string s;
         for (int i = 0; i < 150; ++i)
             s += "あ";
         return s;
     }(),
     300},
    {"InvalidUtf8", "\xff\xfe", -1},
    {"CutOffSequence", "あ\xe3\x81", -1},
    {"NoCp932Form", "\xf0\x9f\x98\x80", -1}, // an emoji
};

class Cp932LengthTest : public ::testing::TestWithParam<LengthCase> {};

TEST_P(Cp932LengthTest, CountsShiftJisBytes) {
    EXPECT_EQ(cp932Length(GetParam().text), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(Texts, Cp932LengthTest, ::testing::ValuesIn(kLengthCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct CentreCase {
    const char* name;
    std::string text;
    int x;
};

class BannerCentreTest : public ::testing::TestWithParam<CentreCase> {};

// The line is 768 wide, at 19 per two-byte character. ＰＬＡＹＥＲ is 12 bytes, so 6 characters and (768
// - 114) / 2 = 327. "abc" is 3 bytes, which counts as one character, giving (768 - 19) / 2 = 374.
// Empty and unconvertible text both sit at 384.
TEST_P(BannerCentreTest, CentresByTwoByteCharacters) {
    EXPECT_EQ(bannerCentreX(GetParam().text), GetParam().x);
}

INSTANTIATE_TEST_SUITE_P(Lines, BannerCentreTest,
                         ::testing::Values(CentreCase{"Com", "ＣＯＭ", 355}, // (768 - 19 * 3) / 2
                                           CentreCase{"Player", "ＰＬＡＹＥＲ", 327},
                                           CentreCase{"OddByteCountRoundsDown", "abc", 374},
                                           CentreCase{"Empty", "", 384},
                                           CentreCase{"Unconvertible", "\xff", 384}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace lcq
