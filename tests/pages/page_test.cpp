// The manual pages h01..h19 and the battle help pages help01..help05.
#include "pages_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <ostream>
#include <string>

namespace assetgen::pages {
namespace {

// The pages are drawn with the generator's fonts; they are closed when the test program ends.
class Fonts : public ::testing::Environment {
  public:
    void TearDown() override { shutdownText(); }
};
const auto* const kFonts = ::testing::AddGlobalTestEnvironment(new Fonts);

struct PageRef {
    bool help;
    int index;
};

const PageText& textOf(PageRef p) {
    return p.help ? kHelpPages[static_cast<std::size_t>(p.index)]
                  : kManualPages[static_cast<std::size_t>(p.index)];
}

std::vector<PageRef> allPages() {
    std::vector<PageRef> pages;
    for (int i = 0; i < kManualPageCount; ++i)
        pages.push_back({false, i});
    for (int i = 0; i < kHelpPageCount; ++i)
        pages.push_back({true, i});
    return pages;
}

void PrintTo(const PageRef& p, std::ostream* os) {
    *os << (p.help ? "help" : "h") << p.index + 1;
}

std::string pageCaseName(const ::testing::TestParamInfo<PageRef>& info) {
    return (info.param.help ? "help" : "h") + std::to_string(info.param.index + 1);
}

class Page : public ::testing::TestWithParam<PageRef> {};

// A text that has grown past its column would be cut off at the footer or shrunk below reading size.
TEST_P(Page, TextFitsItsColumnAtAReadableSize) {
    TextFit fit;
    const Canvas c =
        GetParam().help ? drawHelpPage(GetParam().index, &fit) : drawManualPage(GetParam().index, &fit);
    EXPECT_EQ(c.width(), 768);
    EXPECT_EQ(c.height(), 480);
    EXPECT_TRUE(fit.fits) << "the text ends at y " << fit.bottom;
    EXPECT_GE(fit.size, kMinBodySize);
}

// The text explains the picture's numbered parts as ①..⑨: every number the picture shows is explained
// and the text names no part the picture does not show.
TEST_P(Page, CalloutNumbersMatchThePicturesNumberedParts) {
    const PageText& page = textOf(GetParam());
    std::vector<int> used = calloutNumbers(page.body);
    std::sort(used.begin(), used.end());
    std::vector<int> expected(static_cast<std::size_t>(numberedParts(page)));
    std::iota(expected.begin(), expected.end(), 1);
    EXPECT_EQ(used, expected);
}

// Blank paragraphs would show as holes in the text.
TEST_P(Page, HasATitleAndNoEmptyParagraph) {
    const PageText& page = textOf(GetParam());
    EXPECT_FALSE(page.title.empty());
    EXPECT_FALSE(page.body.empty());
    EXPECT_EQ(page.body.find("\n\n"), std::string_view::npos);
    EXPECT_NE(page.body.back(), '\n');
}

INSTANTIATE_TEST_SUITE_P(AllPages, Page, ::testing::ValuesIn(allPages()), pageCaseName);

struct WrapCase {
    const char* name;
    const char* text;
    int width;
};

class Wrap : public ::testing::TestWithParam<WrapCase> {};

// Lines keep every character in order, stay within the width (a line of one character may not), and
// never start with a closing mark or a small kana.
TEST_P(Wrap, KeepsTheTextInOrderWithinTheWidthAndNoMarkStartsALine) {
    const WrapCase& w = GetParam();
    constexpr int kSize = 16;
    const auto lines = wrapText(w.text, w.width, kSize);
    ASSERT_FALSE(lines.empty());
    std::string joined;
    for (const std::string& line : lines)
        joined += line;
    EXPECT_EQ(joined, w.text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (i > 0) {
            for (const char* mark : {"。", "、", "！", "？", "ー", "っ", "ょ", "♪", "）", "」"})
                EXPECT_NE(line.rfind(mark, 0), 0u) << "line " << i << " starts with " << mark << ": " << line;
        }
        // A closing mark may hang past the edge by its own width.
        EXPECT_LE(Canvas::textWidth(line, kSize), w.width + kSize) << line;
    }
}

const WrapCase kWrapCases[] = {
    {"Empty", "", 200},
    {"ShortLine", "いらっしゃいませ～。", 400},
    {"PeriodAtTheEdge", "カードはこのお店で手に入りますよ。そしてまた来て下さいね。", 16 * 8},
    {"SmallKanaAtTheEdge", "ちょっとまってね、ちょっとだけ。", 16 * 5},
    {"NoteAtTheEnd", "どんどん学習させて下さいね♪", 16 * 6},
    {"MixedWidths", "ＡＰ２でLV2になります（HELP:F1）。", 16 * 7},
    {"Narrow", "ＢＰ１０００以上", 10},
};

INSTANTIATE_TEST_SUITE_P(Cases, Wrap, ::testing::ValuesIn(kWrapCases),
                         [](const ::testing::TestParamInfo<WrapCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(Callouts, AreFoundOnceEachInOrderOfFirstUse) {
    EXPECT_EQ(calloutNumbers("②場　①ＡＰ　②もう一度　③手札"), (std::vector<int>{2, 1, 3}));
    EXPECT_TRUE(calloutNumbers("番号のない文").empty());
}

} // namespace
} // namespace assetgen::pages
