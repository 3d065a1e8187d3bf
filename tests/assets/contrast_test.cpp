// Every text the game writes at a fixed place over one of our backdrops stays readable there: the
// text's colour against the picture under the text's box has a contrast ratio of at least 3:1 (the
// WCAG measure, from relative luminance), both against the box's mean luminance and at nearly every
// pixel of the box. The texts, their places and colours are the screens' own; the pictures are ours.
#include "contrast_ratio.h"
#include "generated_set.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace assetgen::testing {
namespace {

// This is the number of rows checked below each text's y. The box is as wide as Canvas::textWidth
// says the text is at the game's font size.
constexpr int kTextHeight = 20;
constexpr double kMaxShareBelow = 0.05; // sparkles and thin lines may dip under a few pixels

// Red needs the darkest backdrop of the three: with luminance 0.2126 it reaches 3:1 only against
// luminance up to about 0.04, while white passes up to 0.30.
constexpr Rgb kWhite{255, 255, 255}, kYellow{255, 235, 0}, kRed{255, 0, 0};

// The screen name and the text only label failures; the picture, x, y and colour decide the check.
struct TextBox {
    const char* screen;
    const char* picture; // the backdrop under the text
    const char* text;
    int x, y;
    Rgb colour;
};

// Gives gtest a readable line for a failing box, with its screen, picture, text and position.
void PrintTo(const TextBox& b, std::ostream* os) {
    *os << b.screen << " " << b.picture << " \"" << b.text << "\" at (" << b.x << ", " << b.y << ")";
}

// clang-format off
const TextBox kBoxes[] = {
    // screen                 picture  text                                                    x    y    colour
    {"title",                 "bg01",  "体験版",                                                620, 193, kWhite},
    {"title",                 "bg01",  "(C)2026 ルミナス",                                      310, 458, kWhite},
    {"title",                 "bg01",  "ＰＬＥＡＳＥ ＣＬＩＣＫ",                               279, 335, kWhite},
    {"title",                 "bg01",  "カードショップへ",                                      310, 300, kWhite},
    {"title",                 "bg01",  "オプション",                                            336, 325, kWhite},
    {"options",               "bg90",  "＜オプション＞",                                        320, 150, kWhite},
    {"options",               "bg90",  "BGM",                                                   285, 200, kWhite},
    {"options",               "bg90",  "OFF",                                                   455, 240, kWhite},
    {"options",               "bg90",  "[   ]",                                                 444, 240, kYellow},
    {"options",               "bg90",  "データ初期化",                                          285, 280, kWhite},
    {"options",               "bg90",  "[実行]",                                                425, 280, kRed},
    {"options, confirmation", "bg90",  "＜初期化確認＞",                                        320, 100, kWhite},
    {"options, confirmation", "bg90",  "初期化したデータは元には戻せません！",                  217, 150, kYellow},
    {"options, confirmation", "bg90",  "本当に初期化しますか？",                                282, 170, kWhite},
    {"options, confirmation", "bg90",  "＊初期化する場合は[実行]を左から順にクリックして下さい＊", 120, 240, kWhite},
    {"options, confirmation", "bg90",  "[実行]",                                                157, 290, kRed},
    {"options, confirmation", "bg90",  "[実行]",                                                357, 290, kRed},
    {"options, confirmation", "bg90",  "[実行]",                                                557, 290, kRed},
    {"options, confirmation", "bg90",  "＊右クリックで戻ります＊",                              273, 450, kYellow},
    {"options, confirmation", "bg90",  "全データを初期化しました！",                            260, 240, kWhite},
    {"manual, contents",      "bg08",  "～目次～",                                              530, 13,  kWhite},
    {"manual, contents",      "bg08",  "カードについて",                                        440, 44,  kWhite},
    {"manual, contents",      "bg08",  "　アタックステップ(相手ターン)",                        440, 308, kWhite},
    {"manual, contents",      "bg08",  "データの初期化",                                        440, 440, kWhite},
    {"manual, contents",      "bg08",  "ページ送り：画面右をクリック",                          54,  334, kWhite},
    {"manual, contents",      "bg08",  "目次へ戻る：右クリック",                                54,  378, kWhite},
    {"manual, contents",      "bg08",  "右クリックで戻る",                                      110, 455, kYellow},
    {"special packs",         "bg04",  "購入したいパックを選んで下さい",                        245, 30,  kWhite},
    {"special packs",         "bg04",  "プラチナ",                                              136, 80,  kWhite},
    {"special packs",         "bg04",  "S:50%",                                                 152, 348, kYellow},
    {"special packs",         "bg04",  "A:50%",                                                 152, 365, kRed},
    {"special packs",         "bg04",  "S:15%",                                                 362, 348, kYellow},
    {"special packs",         "bg04",  "A:40%",                                                 362, 365, kRed},
    {"special packs",         "bg04",  "B:45%",                                                 362, 382, kWhite},
    {"special packs",         "bg04",  "A:10%",                                                 572, 348, kRed},
    {"special packs",         "bg04",  "B:40%",                                                 572, 365, kWhite},
    {"special packs",         "bg04",  "C:50%",                                                 572, 382, kWhite},
    {"deck choice",           "bg05",  "使用するデッキを選んで下さい",                          252, 20,  kWhite},
    {"series choice",         "bg07",  "購入するシリーズを選んで下さい",                        257, 20,  kWhite},
    {"bracket",               "bg15",  "全国大会・予選",                                        5,   5,   kWhite},
    {"battle, shop stage",    "stg0",  "AP回復:+2",                                             28,  55,  kWhite},
    {"battle, shop stage",    "stg0",  "AP回復:+3",                                             650, 55,  kWhite},
    {"battle, shop stage",    "stg0",  "＜ブロック選択＞",                                      120, 80,  kWhite},
    {"battle, shop stage",    "stg0",  "HELP:F1",                                               348, 82,  kYellow},
    {"battle, shop stage",    "stg0",  "アイテム：ロンギヌスの槍",                              495, 80,  kWhite},
    {"battle, shop stage",    "stg0",  "＜準備ターン＞",                                        318, 120, kWhite},
    {"battle, shop stage",    "stg0",  "召喚するキャラを選んで下さい",                          252, 170, kWhite},
    {"battle, shop stage",    "stg0",  "ブロックするキャラを選んで下さい",                      232, 230, kYellow},
    {"battle, park stage",    "stg1",  "AP回復:+2",                                             28,  55,  kWhite},
    {"battle, park stage",    "stg1",  "AP回復:+3",                                             650, 55,  kWhite},
    {"battle, park stage",    "stg1",  "＜ブロック選択＞",                                      120, 80,  kWhite},
    {"battle, park stage",    "stg1",  "HELP:F1",                                               348, 82,  kYellow},
    {"battle, park stage",    "stg1",  "アイテム：ロンギヌスの槍",                              495, 80,  kWhite},
    {"battle, park stage",    "stg1",  "＜準備ターン＞",                                        318, 120, kWhite},
    {"battle, park stage",    "stg1",  "召喚するキャラを選んで下さい",                          252, 170, kWhite},
    {"battle, park stage",    "stg1",  "ブロックするキャラを選んで下さい",                      232, 230, kYellow},
    {"battle, arena stage",   "stg2",  "AP回復:+2",                                             28,  55,  kWhite},
    {"battle, arena stage",   "stg2",  "AP回復:+3",                                             650, 55,  kWhite},
    {"battle, arena stage",   "stg2",  "＜ブロック選択＞",                                      120, 80,  kWhite},
    {"battle, arena stage",   "stg2",  "HELP:F1",                                               348, 82,  kYellow},
    {"battle, arena stage",   "stg2",  "アイテム：ロンギヌスの槍",                              495, 80,  kWhite},
    {"battle, arena stage",   "stg2",  "＜準備ターン＞",                                        318, 120, kWhite},
    {"battle, arena stage",   "stg2",  "召喚するキャラを選んで下さい",                          252, 170, kWhite},
    {"battle, arena stage",   "stg2",  "ブロックするキャラを選んで下さい",                      232, 230, kYellow},
};
// clang-format on

TEST(ContrastRatio, FollowsTheWcagFormula) {
    // White on black gives (1 + 0.05) / (0 + 0.05) = 21, the largest ratio the formula can give.
    EXPECT_NEAR(ratio(luminance(kWhite), luminance({0, 0, 0})), 21.0, 1e-9);
    // Pure red has luminance 0.2126, so its ratio against black is (0.2126 + 0.05) / 0.05 = 5.252.
    EXPECT_NEAR(ratio(luminance(kRed), luminance({0, 0, 0})), 5.252, 1e-3);
    // Grey 119 gives a channel value of 0.467, linearised to about 0.184; 1.05 / 0.234 ≈ 4.48,
    // with the lighter colour on top whichever argument it is.
    EXPECT_NEAR(ratio(luminance({119, 119, 119}), luminance(kWhite)), 4.48, 0.01);
}

class Readable : public ::testing::TestWithParam<TextBox> {};

// Each box is checked twice. First, the ratio against the mean luminance of all its pixels must
// reach 3:1. Second, at most 5% of its pixels may each fall below 3:1. Example: if textWidth gives
// 3 × 19 = 57 for "体験版", the box has 57 × 20 = 1140 pixels, of which up to 57 may be under 3:1.
TEST_P(Readable, TextColourStandsOutFromThePictureUnderItsBox) {
    const TextBox& box = GetParam();
    // A missing picture stops this box's test here rather than measuring nothing.
    const Surface picture = loadPicture(box.picture);
    ASSERT_TRUE(picture);
    const int w = Canvas::textWidth(box.text, kGameFontPixels);
    // A zero width would leave no pixels to measure.
    ASSERT_GT(w, 0);
    const double text = luminance(box.colour);
    double sum = 0;
    int pixels = 0, below = 0;
    // Both loops stop at the picture's edge, so a box running off the right or the bottom is
    // measured only where it overlaps the picture.
    for (int y = box.y; y < std::min(box.y + kTextHeight, picture->h); ++y)
        for (int x = box.x; x < std::min(box.x + w, picture->w); ++x) {
            const double l = luminance(pixelAt(*picture, x, y));
            sum += l;
            ++pixels;
            // A pixel fails on its own ratio: with white text, any pixel of luminance above 0.30
            // counts, since 1.05 / (0.30 + 0.05) = 3.
            if (ratio(text, l) < kMinRatio) ++below;
        }
    // A box lying wholly outside the picture measures nothing; this assertion keeps the mean from
    // dividing by zero.
    ASSERT_GT(pixels, 0);
    // The mean is taken over luminance, not over ratios. A box that is half black and half white
    // has a mean luminance of about 0.5, and white text then reaches only 1.05 / 0.55 ≈ 1.9,
    // failing even though half its pixels pass.
    const double mean = ratio(text, sum / pixels);
    EXPECT_GE(mean, kMinRatio) << "against the box's mean luminance";
    // The message gives the count and the mean ratio, so a failure shows whether a few bright
    // spots or the whole area falls short.
    EXPECT_LE(static_cast<double>(below) / pixels, kMaxShareBelow)
        << below << " of " << pixels << " pixels under 3:1 (mean ratio " << mean << ")";
}

// Test names must be unique and use only letters, digits and underscores, so each name is built
// from the picture and the position, such as bg01_620_193. Two boxes at the same place on the same
// picture would therefore clash.
std::string boxName(const ::testing::TestParamInfo<TextBox>& info) {
    std::string name = std::string(info.param.picture) + "_" + std::to_string(info.param.x) + "_" +
                       std::to_string(info.param.y);
    return name;
}

// Each entry of kBoxes becomes its own test, so one unreadable text fails alone while the others
// still run.
INSTANTIATE_TEST_SUITE_P(FixedTexts, Readable, ::testing::ValuesIn(kBoxes), boxName);

// The title's credit line is written from x 310; its wording is chosen to end as far right of the
// screen's centre as it starts left of it.
TEST(TitleCredit, LooksCentredAtItsPlace) {
    // Centred here means that 310 + w / 2 lies within 5 of 384, half of the 768-pixel width, so
    // the credit must measure between 138 and 158 pixels.
    const int w = Canvas::textWidth("(C)2026 ルミナス", kGameFontPixels);
    EXPECT_NEAR(310 + w / 2.0, 768 / 2.0, 5.0) << "width " << w;
}

} // namespace
} // namespace assetgen::testing
