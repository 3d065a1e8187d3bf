// The reader of compiled message catalogues and the texts in the player's language: finding a text by
// its context, refusing damaged files, falling back to the Japanese, splitting and wrapping lines.
#include "cards/message_catalogue.h"
#include "cards/text_boxes.h"
#include "cards/texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace lcq {
namespace {

// One catalogue entry as the test writes it: a key with a context carries the context, a 0x04 byte
// and the original text; the empty key is the header.
struct MoEntry {
    std::string key; // "context\x04original", or "" for the header
    std::string translation;
};

// A compiled catalogue as msgfmt lays it out: the header words, the two tables of lengths and
// offsets, then the strings, each ending in a zero byte.
std::string moBytes(std::vector<MoEntry> entries, const bool bigEndian = false) {
    // Keys go in sorted order, as msgfmt writes them, so the header's empty key is always entry 0
    // and the others follow by context.
    std::sort(entries.begin(), entries.end(),
              [](const MoEntry& a, const MoEntry& b) { return a.key < b.key; });
    const std::uint32_t n = std::uint32_t(entries.size());
    std::string out;
    // Writes a 32-bit word in the chosen byte order: 0x11223344 becomes 44 33 22 11 little-endian,
    // or 11 22 33 44 big-endian.
    auto word = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out += char(bigEndian ? (v >> (8 * (3 - i))) & 255 : (v >> (8 * i)) & 255);
    };
    // The header is seven words (28 bytes), then n length/offset pairs for the originals and n for
    // the translations, then the strings. For kSmall's five entries that puts the translations
    // table at 68 and the strings at 108.
    const std::uint32_t originals = 28, translations = originals + 8 * n;
    std::uint32_t at = translations + 8 * n;
    // The header words are the magic word, revision 0, the count, the two table offsets, and a
    // zero-sized hash table at offset 0.
    word(0x950412de);
    word(0);
    word(n);
    word(originals);
    word(translations);
    word(0);
    word(0);
    std::string strings;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> keys, values;
    // All keys are laid out before any translation, so each recorded offset is the string's
    // position in the strings block plus `at`. The recorded length leaves out the terminating
    // zero.
    for (const MoEntry& e : entries) {
        keys.push_back({std::uint32_t(e.key.size()), at + std::uint32_t(strings.size())});
        strings += e.key + '\0';
    }
    for (const MoEntry& e : entries) {
        values.push_back({std::uint32_t(e.translation.size()), at + std::uint32_t(strings.size())});
        strings += e.translation + '\0';
    }
    for (auto [len, off] : keys) {
        word(len);
        word(off);
    }
    for (auto [len, off] : values) {
        word(len);
        word(off);
    }
    return out + strings;
}

const std::vector<MoEntry> kSmall = {
    {"", "Content-Type: text/plain; charset=UTF-8\n"},
    {std::string("shop:menu:7\x04") + "戻る", "Back"},
    {std::string("card:3:text\x04") + "一行目\n二行目", "First line\nsecond line"},
    {std::string("no context"), "ignored"},
    {std::string("shop:menu:2\x04") + "大会エントリー", ""}, // untranslated
};

// Both byte orders must give the same lookups, so the reader has to tell the order from the magic
// word.
TEST(MessageCatalogue, FindsTextsByContextInEitherByteOrder) {
    for (const bool bigEndian : {false, true}) {
        MessageCatalogue c;
        ASSERT_TRUE(c.read(moBytes(kSmall, bigEndian)));
        EXPECT_EQ(c.entries().size(),
                  2u); // the header, the entry without a context and the empty one are left out
        EXPECT_EQ(c.translate("shop:menu:7", "戻る"), "Back");
        EXPECT_EQ(c.translate("card:3:text", "一行目\n二行目"), "First line\nsecond line");
        // An entry with an empty translation is dropped, so asking for it finds nothing, the same
        // as an unknown context.
        EXPECT_EQ(c.translate("shop:menu:2", "大会エントリー"), "");
        EXPECT_EQ(c.translate("shop:menu:9", "戻る"), "");
        // A translation made for another wording is not used.
        EXPECT_EQ(c.translate("shop:menu:7", "もどる"), "");
    }
}

TEST(MessageCatalogue, APluralEntryKeepsItsFirstFormAndAnEmptyOneIsLeftOut) {
    MessageCatalogue c;
    // A plural translation holds its forms separated by zero bytes. "one\0many" keeps "one".
    // "\0two" has an empty first form and is dropped like any empty translation.
    ASSERT_TRUE(c.read(moBytes({{std::string("a\x04") + "一", std::string("one\0many", 8)},
                                {std::string("b\x04") + "二", std::string("\0two", 4)}})));
    ASSERT_EQ(c.entries().size(), 1u);
    EXPECT_EQ(c.translate("a", "一"), "one");
    EXPECT_EQ(c.find("b"), nullptr);
}

// Each case must make read fail and leave the catalogue empty, so a damaged file never leaves half
// its entries behind.
TEST(MessageCatalogue, RefusesDamagedFiles) {
    const std::string good = moBytes(kSmall);
    std::string badMagic = good;
    badMagic[0] = 'x';
    std::string noZero = good;
    noZero.back() = 'x'; // the last string loses its terminating zero
    std::string farOffset = good;
    // Bytes 32 to 35 are the first original's offset (the header's). Setting its lowest byte to
    // 0xff and its highest to 0x7f points far past the file's end.
    farOffset[28 + 4] = char(0xff); // the first original's offset points past the end
    farOffset[28 + 7] = char(0x7f);
    std::string hugeCount = good;
    // Byte 11 is the count word's highest byte, so the count grows by 0x40000000 and the tables
    // would run far beyond the file.
    hugeCount[11] = char(0x40);
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"truncated header", good.substr(0, 20)},
        {"bad magic", badMagic},
        {"no zero", noZero},
        {"offset past the end", farOffset},
        {"count past the end", hugeCount},
        {"cut strings", good.substr(0, good.size() - 10)},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        MessageCatalogue c;
        EXPECT_FALSE(c.read(bytes));
        EXPECT_TRUE(c.empty());
    }
}

TEST(MessageCatalogue, CopiesAndMovesKeepTheirTexts) {
    auto original = std::make_unique<MessageCatalogue>();
    ASSERT_TRUE(original->read(moBytes(kSmall)));
    // Copy construction, copy assignment and move are all checked.
    MessageCatalogue copy(*original);
    MessageCatalogue assigned;
    assigned = *original;
    MessageCatalogue moved(std::move(*original));
    original.reset(); // a copy must not read the bytes of the catalogue it came from
    for (const MessageCatalogue* c : {&copy, &assigned, &moved})
        EXPECT_EQ(c->translate("shop:menu:7", "戻る"), "Back");
}

TEST(MessageCatalogue, MissingFileIsEmpty) {
    MessageCatalogue c;
    EXPECT_FALSE(c.readFile("no-such-folder/lcq.mo"));
    EXPECT_TRUE(c.empty());
}

TEST(Texts, JapaneseShowsTheWrittenTextItself) {
    Texts texts;
    const Msg m = Msg("shop:menu:7", "戻る");
    // The very bytes of the program's text: nothing copied or looked up.
    EXPECT_EQ(texts(m).data(), m.ja.data());
    MessageCatalogue c;
    ASSERT_TRUE(c.read(moBytes(kSmall)));
    // Even with a catalogue loaded, Japanese never consults it and still returns the program's own
    // bytes.
    texts.setLanguage(Language::kJapanese, std::move(c));
    EXPECT_EQ(texts(m).data(), m.ja.data());
}

TEST(Texts, EnglishShowsTranslationsAndTheJapaneseWhereOneIsMissing) {
    Texts texts;
    MessageCatalogue c;
    ASSERT_TRUE(c.read(moBytes(kSmall)));
    texts.setLanguage(Language::kEnglish, std::move(c));
    EXPECT_EQ(texts(Msg("shop:menu:7", "戻る")), "Back");
    // Where no usable translation exists (empty, other wording, or no context at all), the
    // Japanese original is shown instead.
    EXPECT_EQ(texts(Msg("shop:menu:2", "大会エントリー")), "大会エントリー");
    EXPECT_EQ(texts(Msg("shop:menu:7", "もどる")), "もどる");
    EXPECT_EQ(texts(Msg{"", " "}), " ");
}

// Gives each byte ten pixels, so widths are exact by hand: "First line" is 10 bytes, or 100 px.
int tenPerByte(std::string_view s) {
    return 10 * int(s.size());
}

TEST(Texts, LinesSplitTheJapaneseAndWrapTheTranslation) {
    Texts texts;
    const Msg m = Msg("card:3:text", "一行目\n二行目");
    // The Japanese is split only at its newlines, giving one line per written line.
    TextLines ja = texts.lines(m, tenPerByte);
    ASSERT_EQ(ja.count, 2);
    EXPECT_EQ(ja.line[0], "一行目");
    EXPECT_EQ(ja.line[1], "二行目");
    MessageCatalogue c;
    ASSERT_TRUE(c.read(moBytes(kSmall)));
    texts.setLanguage(Language::kEnglish, std::move(c));
    const int width = textBox("card:3:text").width;
    ASSERT_GT(width, 110); // room for "First line" on one line
    TextLines en = texts.lines(m, tenPerByte);
    ASSERT_EQ(en.count, 2);
    EXPECT_EQ(en.line[0], "First line");
    EXPECT_EQ(en.line[1], "second line");
    // The wrapped lines are kept: a second call measures nothing.
    en = texts.lines(m, [](std::string_view) -> int { throw 1; });
    EXPECT_EQ(en.line[1], "second line");
}

struct WrapCase {
    const char* name;
    const char* text;
    int width;
    std::vector<std::string> lines;
};

TEST(WrapWords, FillsLinesByWords) {
    // With ten pixels a byte, "gain one life" would be 130 px, over 100, so it breaks after "gain
    // one". A note's continuation lines up under its words: "   that wraps" is 13 bytes, exactly
    // 130.
    const WrapCase cases[] = {
        {"fits", "Use it?", 100, {"Use it?"}},
        {"breaks between words", "gain one life now", 100, {"gain one", "life now"}},
        {"a forced break", "one\ntwo", 100, {"one", "two"}},
        {"a note hangs under its words",
         "text here\n * a note that wraps",
         130,
         {"text here", " * a note", "   that wraps"}},
        {"an indent is kept", "  indented words here", 120, {"  indented", "  words here"}},
        {"a long word stands alone", "a verylongwordindeed b", 50, {"a", "verylongwordindeed", "b"}},
        {"spaces between words collapse", "a  b", 100, {"a b"}},
        {"an empty line stays", "a\n\nb", 100, {"a", "", "b"}},
    };
    for (const WrapCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(wrapWords(c.text, c.width, tenPerByte), c.lines);
    }
}

TEST(SplitLines, KeepsTheRestOnTheLastLine) {
    // Seven lines but only kMaxTextLines slots: everything past the last slot stays in it,
    // newlines included.
    const TextLines t = splitLines("1\n2\n3\n4\n5\n6\n7");
    ASSERT_EQ(t.count, kMaxTextLines);
    EXPECT_EQ(t.line[kMaxTextLines - 1], "6\n7");
}

struct BoxCase {
    const char* context;
    int width, lines, centreX;
};

TEST(TextBoxes, LongestMatchingStartCountsAndNumbersMatchAnyCard) {
    // A context matches the box whose start is the longest matching one, and a card's number
    // matches any card. A context nothing matches gets the expected 768-wide, one-line box, and -1
    // stands for no centre position.
    const BoxCase cases[] = {
        {"card:12:text", 490, 4, -1}, // "#" stands for the card's number
        {"card:12:name", 240, 1, -1}, // the general card entry
        {"item:8:target", 430, 2, -1},       {"battle:banner:block", 230, 1, -1}, // beats "battle:banner:"
        {"battle:banner:item", 400, 1, 384}, {"no such context", 768, 1, -1},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.context);
        const TextBox b = textBox(c.context);
        EXPECT_EQ(b.width, c.width);
        EXPECT_EQ(b.lines, c.lines);
        EXPECT_EQ(b.centreX, c.centreX);
    }
}

TEST(LanguageCodes, NameEachLanguage) {
    Language l = Language::kJapanese;
    EXPECT_TRUE(languageOfCode("en", l));
    EXPECT_EQ(l, Language::kEnglish);
    EXPECT_EQ(languageCode(l), "en");
    EXPECT_TRUE(languageOfCode("ja", l));
    EXPECT_EQ(l, Language::kJapanese);
    // Codes are matched exactly, so the upper-case "EN" and the empty code are refused.
    EXPECT_FALSE(languageOfCode("EN", l));
    EXPECT_FALSE(languageOfCode("", l));
}

} // namespace
} // namespace lcq
