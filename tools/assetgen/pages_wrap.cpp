// Line breaking of the manual and help pages, with the rules a Japanese reader expects: no line starts
// with a closing mark, a small kana or a long-vowel mark, no line ends with an opening bracket, a word
// in Latin letters or digits (ＢＰ, ＡＰ, LV2, ＫＴＺ-０９, F1), in katakana (エントリー, レベル) or in
// kanji (初級, 中級) is never split, and a paragraph never ends on a lone word such as "す。".
#include "pages_layout.h"
#include "words.h"

#include <algorithm>
#include <array>

namespace assetgen::pages {

namespace {

std::string_view nextChar(std::string_view s) {
    if (s.empty()) return s;
    const auto b = static_cast<unsigned char>(s[0]);
    const std::size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 1;
    return s.substr(0, std::min(n, s.size()));
}

constexpr std::array<std::string_view, 44> kNoLineStart{
    "。", "、", "」", "』", "）", "］", "】", "〉", "》", "！", "？", "ー", "…",  "‥",  "・",
    "っ", "ゃ", "ゅ", "ょ", "ぁ", "ぃ", "ぅ", "ぇ", "ぉ", "ッ", "ャ", "ュ", "ョ", "ァ", "ィ",
    "ゥ", "ェ", "ォ", "♪",  "．", "，", "：", "；", "／", "＞", ")",  "]",  "!",  "?"};
constexpr std::array<std::string_view, 8> kNoLineEnd{"「", "『", "（", "［", "【", "＜", "(", "["};

template <std::size_t N> bool among(const std::array<std::string_view, N>& set, std::string_view ch) {
    return std::find(set.begin(), set.end(), ch) != set.end();
}

// A letter or digit of a word that must stay whole: ASCII, or the full-width forms Ａ..Ｚ, ａ..ｚ, ０..９.
bool isWordChar(std::string_view ch) {
    if (ch.size() == 1) {
        const char c = ch[0];
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    }
    return ch.size() == 3 &&
           ((ch >= "０" && ch <= "９") || (ch >= "Ａ" && ch <= "Ｚ") || (ch >= "ａ" && ch <= "ｚ"));
}

// Marks that join two parts of one word: ＫＴＺ-０９, HELP:F1, 1.5.
bool isWordJoiner(std::string_view ch) {
    return ch == "-" || ch == ":" || ch == "." || ch == "－";
}

// Katakana with its small letters and the long-vowel mark, but not the middle dot between two words.
bool isKatakana(std::string_view ch) {
    return ch.size() == 3 && ((ch >= "ァ" && ch <= "ヺ") || ch == "ー" || ch == "ヽ" || ch == "ヾ");
}

bool isKanji(std::string_view ch) {
    return ch.size() == 3 && ((ch >= "一" && ch <= "鿿") || ch == "々");
}

// The kind of word a character belongs to; a run of one kind is kept whole.
enum class WordKind { kNone, kLetters, kKatakana, kKanji };

WordKind wordKindOf(std::string_view ch) {
    if (isWordChar(ch)) return WordKind::kLetters;
    if (isKatakana(ch)) return WordKind::kKatakana;
    if (isKanji(ch)) return WordKind::kKanji;
    return WordKind::kNone;
}

int charCount(std::string_view s) {
    int n = 0;
    while (!s.empty()) {
        s.remove_prefix(nextChar(s).size());
        ++n;
    }
    return n;
}

std::string_view lastChar(std::string_view s) {
    std::string_view last;
    while (!s.empty()) {
        last = nextChar(s);
        s.remove_prefix(last.size());
    }
    return last;
}

// The mark that closes a bracket or quotation opened by `open`, or nothing.
std::string_view closingBracket(std::string_view open) {
    constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kPairs{
        {{"「", "」"}, {"『", "』"}, {"（", "）"}, {"［", "］"}, {"＜", "＞"}, {"(", ")"}, {"[", "]"}}};
    for (const auto& [o, c] : kPairs)
        if (o == open) return c;
    return {};
}

// A quotation no longer than this (in characters, marks included) is kept on one line: 「はい」.
constexpr int kShortQuote = 8;
// A paragraph's last line holds at least this many characters, unless the paragraph is one line.
constexpr int kMinLastLine = 5;

// The text cut into the pieces a line may not break inside: words, short quotations, and each other
// character with the marks that may not start the next line and the brackets that may not end this one.
std::vector<std::string> unbreakablePieces(std::string_view text) {
    std::vector<std::string> tokens;
    while (!text.empty()) {
        std::string_view ch = nextChar(text);
        if (const WordKind kind = wordKindOf(ch); kind != WordKind::kNone) {
            std::string word;
            while (!text.empty()) {
                ch = nextChar(text);
                if (wordKindOf(ch) == kind) {
                    word += ch;
                    text.remove_prefix(ch.size());
                } else if (kind == WordKind::kLetters && isWordJoiner(ch) &&
                           isWordChar(nextChar(text.substr(ch.size())))) {
                    word += ch;
                    text.remove_prefix(ch.size());
                } else {
                    break;
                }
            }
            tokens.push_back(word);
            continue;
        }
        if (const std::string_view close = closingBracket(ch); !close.empty()) {
            const std::size_t at = text.find(close, ch.size());
            if (at != std::string_view::npos && charCount(text.substr(0, at + close.size())) <= kShortQuote) {
                tokens.emplace_back(text.substr(0, at + close.size()));
                text.remove_prefix(at + close.size());
                continue;
            }
        }
        tokens.emplace_back(ch);
        text.remove_prefix(ch.size());
    }
    std::vector<std::string> pieces;
    for (const std::string& t : tokens) {
        if (!pieces.empty() &&
            (among(kNoLineStart, nextChar(t)) || among(kNoLineEnd, lastChar(pieces.back()))))
            pieces.back() += t;
        else
            pieces.push_back(t);
    }
    return pieces;
}

std::string joined(const std::vector<std::string>& pieces) {
    std::string s;
    for (const std::string& p : pieces)
        s += p;
    return s;
}

using Lines = std::vector<std::vector<std::string>>;

// Fills each line with whole pieces; a piece wider than a whole line is cut where it must be.
Lines fillLines(const std::vector<std::string>& pieces, int maxWidth, int size) {
    Lines lines(1);
    for (const std::string& piece : pieces) {
        if (Canvas::textWidth(joined(lines.back()) + piece, size) <= maxWidth) {
            lines.back().push_back(piece);
            continue;
        }
        if (!lines.back().empty()) lines.emplace_back();
        if (Canvas::textWidth(piece, size) <= maxWidth) {
            lines.back().push_back(piece);
            continue;
        }
        std::string_view rest = piece;
        while (!rest.empty()) {
            const std::string_view ch = nextChar(rest);
            rest.remove_prefix(ch.size());
            if (!lines.back().empty() &&
                Canvas::textWidth(joined(lines.back()) + std::string(ch), size) > maxWidth)
                lines.emplace_back();
            lines.back().emplace_back(ch);
        }
    }
    return lines;
}

bool shortLastLine(const Lines& lines) {
    return lines.size() >= 2 && (lines.back().size() < 2 || charCount(joined(lines.back())) < kMinLastLine);
}

// A short last line takes pieces from the end of the line above while they fit.
void pullIntoLastLine(Lines& lines, int maxWidth, int size) {
    if (lines.size() < 2) return;
    std::vector<std::string>& last = lines.back();
    std::vector<std::string>& above = lines[lines.size() - 2];
    while (above.size() > 1 && shortLastLine(lines) &&
           Canvas::textWidth(above.back() + joined(last), size) <= maxWidth) {
        last.insert(last.begin(), above.back());
        above.pop_back();
    }
}

} // namespace

namespace {

// A translation breaks between words, at its spaces.
std::vector<std::string> wrapWordsOf(std::string_view text, int maxWidth, int size) {
    std::vector<std::string> lines;
    std::string line;
    while (!text.empty()) {
        const std::size_t space = text.find(' ');
        const std::string_view word = text.substr(0, space);
        text = space == std::string_view::npos ? std::string_view{} : text.substr(space + 1);
        if (word.empty()) continue;
        const std::string longer = line.empty() ? std::string(word) : line + " " + std::string(word);
        if (!line.empty() && Canvas::textWidth(longer, size) > maxWidth) {
            lines.push_back(line);
            line = std::string(word);
        } else {
            line = longer;
        }
    }
    if (!line.empty() || lines.empty()) lines.push_back(line);
    return lines;
}

} // namespace

std::vector<std::string> wrapText(std::string_view text, int maxWidth, int size) {
    if (drawingTranslation()) return wrapWordsOf(text, maxWidth, size);
    const std::vector<std::string> pieces = unbreakablePieces(text);
    Lines lines = fillLines(pieces, maxWidth, size);
    pullIntoLastLine(lines, maxWidth, size);
    // Still a lone word at the end: set the lines a little narrower, as many of them, so that more
    // of the paragraph comes down to the last one.
    for (int narrower = maxWidth - size / 2; shortLastLine(lines) && narrower >= maxWidth * 3 / 4;
         narrower -= size / 2) {
        Lines tried = fillLines(pieces, narrower, size);
        pullIntoLastLine(tried, narrower, size);
        if (tried.size() == lines.size() && !shortLastLine(tried)) lines = std::move(tried);
    }
    std::vector<std::string> result;
    for (const auto& line : lines)
        result.push_back(joined(line));
    return result;
}

} // namespace assetgen::pages
