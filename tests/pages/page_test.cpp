// The manual pages h01..h19 and the battle help pages help01..help05.
#include "build_paths.h"
#include "cards/message_catalogue.h"
#include "pages_layout.h"
#include "words.h"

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
    std::vector<int> used = calloutNumbers(page.body.ja);
    std::sort(used.begin(), used.end());
    std::vector<int> expected(static_cast<std::size_t>(numberedParts(page)));
    std::iota(expected.begin(), expected.end(), 1);
    EXPECT_EQ(used, expected);
}

// The English page explains the same numbered parts as the Japanese one, and every English page
// fits its column (drawing throws when a text does not fit).
TEST_P(Page, TheEnglishPageKeepsTheNumbersAndFits) {
    lcq::MessageCatalogue catalogue;
    ASSERT_TRUE(catalogue.readFile(lcq::testing::gameFolderTemplate() / "LANG" / "en.mo"));
    lcq::Texts texts;
    texts.setLanguage(lcq::Language::kEnglish, std::move(catalogue));
    const PageText& page = textOf(GetParam());
    ASSERT_NE(texts(page.body), page.body.ja) << "no English text";
    EXPECT_EQ(calloutNumbers(texts(page.body)), calloutNumbers(page.body.ja));
    useTexts(&texts);
    TextFit fit;
    if (GetParam().help)
        drawHelpPage(GetParam().index, &fit);
    else
        drawManualPage(GetParam().index, &fit);
    useTexts(nullptr);
    EXPECT_TRUE(fit.fits);
    EXPECT_GE(fit.size, kMinBodySize);
}

// Blank paragraphs would show as holes in the text.
TEST_P(Page, HasATitleAndNoEmptyParagraph) {
    const PageText& page = textOf(GetParam());
    EXPECT_FALSE(page.title.ja.empty());
    EXPECT_FALSE(page.body.ja.empty());
    EXPECT_EQ(page.body.ja.find("\n\n"), std::string_view::npos);
    EXPECT_NE(page.body.ja.back(), '\n');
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

// ---- Japanese line breaking ------------------------------------------------------------------------

std::vector<std::string> characters(const std::string& s) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        const std::size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : 4;
        out.push_back(s.substr(i, n));
        i += n;
    }
    return out;
}

// Two characters of one katakana word (エント/リー) or one kanji word (初/級), which no break may part.
bool sameScript(const std::string& a, const std::string& b) {
    auto katakana = [](const std::string& c) { return (c >= "ァ" && c <= "ヺ") || c == "ー"; };
    auto kanji = [](const std::string& c) { return c.size() == 3 && c >= "一" && c <= "鿿"; };
    return (katakana(a) && katakana(b)) || (kanji(a) && kanji(b));
}

// What a reader of Japanese expects of every line break, checked for one paragraph at one width.
void expectJapaneseBreaks(const std::string& text, int width, int size,
                          const std::vector<std::string>& words) {
    static const std::vector<std::string> kNoStart{"。", "、", "」", "』", "）", "］", "！", "？", "ー", "…",
                                                   "・", "っ", "ゃ", "ゅ", "ょ", "ッ", "ャ", "ュ", "ョ", "ァ",
                                                   "ィ", "ェ", "♪",  "．", "，", "：", "／", "＞", ")",  "]"};
    static const std::vector<std::string> kNoEnd{"「", "『", "（", "［", "＜", "(", "["};
    const auto lines = wrapText(text, width, size);
    std::string joined;
    for (const std::string& line : lines)
        joined += line;
    ASSERT_EQ(joined, text) << "width " << width;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto chars = characters(lines[i]);
        ASSERT_FALSE(chars.empty()) << "an empty line at width " << width;
        if (chars.size() > 1) {
            EXPECT_LE(Canvas::textWidth(lines[i], size), width) << "width " << width << ": " << lines[i];
        }
        if (i > 0) {
            EXPECT_EQ(std::count(kNoStart.begin(), kNoStart.end(), chars.front()), 0)
                << "width " << width << ", line " << i << " starts with " << chars.front() << ": "
                << lines[i];
        }
        if (i + 1 < lines.size()) {
            EXPECT_EQ(std::count(kNoEnd.begin(), kNoEnd.end(), chars.back()), 0)
                << "width " << width << ", line " << i << " ends with " << chars.back() << ": " << lines[i];
            const auto next = characters(lines[i + 1]);
            EXPECT_FALSE(!next.empty() && sameScript(chars.back(), next.front()))
                << "width " << width << ", a word split after line " << i << ": " << lines[i] << " / "
                << lines[i + 1];
        }
    }
    // The last line is more than a lone word: at least four characters ("す。" alone is what it avoids).
    if (lines.size() > 1) {
        EXPECT_GE(characters(lines.back()).size(), 4u)
            << "width " << width << ": a lone word on the last line: " << lines.back();
    }
    // A word is never split: it stands whole on one line wherever it occurs.
    for (const std::string& word : words) {
        std::size_t inText = 0, onLines = 0;
        for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1))
            ++inText;
        for (const std::string& line : lines)
            for (std::size_t at = line.find(word); at != std::string::npos; at = line.find(word, at + 1))
                ++onLines;
        EXPECT_EQ(onLines, inText) << "width " << width << ": " << word << " is split";
    }
}

struct BreakCase {
    const char* name;
    const char* text;
    std::vector<std::string> words; // must never be split
};

class JapaneseBreaks : public ::testing::TestWithParam<BreakCase> {};

// Every width from eight characters to a whole line, so every place a break can fall is tried.
TEST_P(JapaneseBreaks, HoldAtEveryWidth) {
    constexpr int kSize = 16;
    for (int width = 8 * kSize; width <= 24 * kSize; width += 3)
        expectJapaneseBreaks(GetParam().text, width, kSize, GetParam().words);
}

const BreakCase kBreakCases[] = {
    {"LettersOfAWord",
     "自分のキャラのＢＰプレートをクリックしてＬＶアップ（ＡＰ２）します。",
     {"ＢＰ", "ＡＰ２", "ＬＶ"}},
    {"AsciiWords",
     "ＬＶ２の鳴海 エルザはHELP:F1とLV2で、ＫＴＺ-０９はだめです。",
     {"HELP:F1", "LV2", "ＫＴＺ-０９"}},
    {"ShortQuotation", "出し終わったら右クリックして「はい」で決定。", {"「はい」"}},
    {"ClosingMarksAndSmallKana", "ちょっとまってね、ショップでカードを買ってね！ジャンプ…って？", {}},
    {"AngleBrackets",
     "ＣＯＭがアタックしてきたら、＜ブロック選択＞です。ＬＶ２のエルザに注意！",
     {"＜ブロック選択＞"}},
    {"OpeningBrackets",
     "タイトル画面の「オプション」で「データ初期化」の[実行]をクリックします。",
     {"[実行]"}},
    {"Numbers",
     "プラチナ３００ＷＰ、金１５０ＷＰ、銀３０ＷＰで、どれもカードが１枚入っています。",
     {"３００ＷＰ", "１５０ＷＰ", "３０ＷＰ"}},
    {"KatakanaAndKanjiWords",
     "初級トーナメントに勝つと中級へのエントリーができるようになり、ＣＯＭのレベルも上がります。",
     {"初級", "中級", "トーナメント", "エントリー", "レベル"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, JapaneseBreaks, ::testing::ValuesIn(kBreakCases),
                         [](const ::testing::TestParamInfo<BreakCase>& info) {
                             return std::string(info.param.name);
                         });

// The pages' own paragraphs, at widths around the text columns they are set in.
TEST_P(Page, ParagraphsBreakByJapaneseRulesAtManyWidths) {
    std::string_view body = textOf(GetParam()).body.ja;
    while (!body.empty()) {
        const std::size_t end = body.find('\n');
        std::string paragraph(body.substr(0, end));
        body = end == std::string_view::npos ? std::string_view{} : body.substr(end + 1);
        for (const char* mark : {"■", "★", "※", "・"})
            if (paragraph.rfind(mark, 0) == 0) paragraph.erase(0, std::string_view(mark).size());
        for (int width = 240; width <= 460; width += 20)
            expectJapaneseBreaks(paragraph, width, 16, {"ＢＰ", "ＡＰ", "ＷＰ", "ＬＶ", "ＣＯＭ", "F1"});
    }
}

TEST(Callouts, AreFoundOnceEachInOrderOfFirstUse) {
    EXPECT_EQ(calloutNumbers("②場　①ＡＰ　②もう一度　③手札"), (std::vector<int>{2, 1, 3}));
    EXPECT_TRUE(calloutNumbers("番号のない文").empty());
}

} // namespace
} // namespace assetgen::pages
