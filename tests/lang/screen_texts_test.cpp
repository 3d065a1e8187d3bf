// The screens' texts in English on the test double: the shop manager's lines wrapped into the
// message window's four lines, a centred text placed by its measured width, the Japanese drawn as
// it always was, and a missing catalogue leaving the Japanese texts.
#include "cards/message_catalogue.h"
#include "engine/game_texts.h"
#include "platform/fake_platform.h"
#include "shop/message_window.h"
#include "state/game.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace lcq {
namespace {

// A compiled catalogue of one text, as msgfmt writes it (the byte layout is checked by the reader's
// own tests; here it only carries the text).
std::string oneText(const std::string& context, const std::string& original, const std::string& translation) {
    const std::string key = context + '\x04' + original;
    std::string out;
    auto word = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out += char((v >> (8 * i)) & 255);
    };
    const std::uint32_t strings = 28 + 16;
    for (std::uint32_t v : {0x950412deu, 0u, 1u, 28u, 36u, 0u, 0u})
        word(v);
    word(std::uint32_t(key.size()));
    word(strings);
    word(std::uint32_t(translation.size()));
    word(strings + std::uint32_t(key.size()) + 1);
    return out + key + '\0' + translation + '\0';
}

struct ScreenTexts : ::testing::Test {
    std::unique_ptr<Game> g = std::make_unique<Game>();
    FakePlatform p;

    void english(const std::string& context, const std::string& original, const std::string& translation) {
        MessageCatalogue c;
        ASSERT_TRUE(c.read(oneText(context, original, translation)));
        g->texts.setLanguage(Language::kEnglish, std::move(c));
    }
    std::vector<DrawCall> texts() const {
        std::vector<DrawCall> out;
        for (const DrawCall& d : p.draws)
            if (d.kind == DrawCall::Text) out.push_back(d);
        return out;
    }
};

constexpr DialogueLineSet kSet{11, Msg("shop:talk:11", "そうですか。\nではまたのご来店をお待ちしてま～す！"), {15, 40}};

TEST_F(ScreenTexts, JapaneseLinesStandWhereTheirSetPutsThem) {
    showMessageWindow(*g, 0);
    drawMessageLines(*g, p, &kSet);
    const auto t = texts();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].text, "そうですか。");
    EXPECT_EQ(t[0].y, 355 + 15);
    EXPECT_EQ(t[1].text, "ではまたのご来店をお待ちしてま～す！");
    EXPECT_EQ(t[1].y, 355 + 40);
}

TEST_F(ScreenTexts, ATranslationFillsTheWindowsLinesTwentyPixelsApart) {
    english("shop:talk:11", std::string(kSet.text.ja),
            "I see. Please come again soon, we will be waiting for you with new cards and a smile!");
    showMessageWindow(*g, 0);
    drawMessageLines(*g, p, &kSet);
    const auto t = texts();
    ASSERT_GE(t.size(), 2u);
    ASSERT_LE(t.size(), 4u);
    for (std::size_t i = 0; i < t.size(); ++i) {
        EXPECT_EQ(t[i].x, 229);
        EXPECT_EQ(t[i].y, 355 + 15 + 20 * int(i));
        EXPECT_LE(p.TextWidth(t[i].text), 420) << t[i].text;
    }
    EXPECT_EQ(t[0].text.substr(0, 6), "I see.");
}

TEST_F(ScreenTexts, ACentredTextStandsByItsWidthInEnglishAndWhereItWasInJapanese) {
    const Msg m = Msg("battle:prompt:summon", "召喚しますか？");
    drawMsg(*g, p, 320, 170, m, 0, 0);
    english("battle:prompt:summon", "召喚しますか？", "Summon?");
    drawMsg(*g, p, 320, 170, m, 0, 0);
    const auto t = texts();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].x, 320);
    EXPECT_EQ(t[0].text, "召喚しますか？");
    EXPECT_EQ(t[1].text, "Summon?");
    EXPECT_EQ(t[1].x, 384 - p.TextWidth("Summon?") / 2);
    // The banner's rule: by the Shift-JIS length in Japanese, by the measured width in English.
    EXPECT_EQ(centredX(*g, p, "Summon?"), (768 - p.TextWidth("Summon?")) / 2);
}

TEST_F(ScreenTexts, AMissingCatalogueLeavesTheJapaneseTexts) {
    applyLanguage(*g, p, Language::kEnglish); // the test's folder has no LANG/en.mo
    EXPECT_EQ(g->texts.language(), Language::kEnglish);
    EXPECT_EQ(g->texts(Msg("battle:prompt:summon", "召喚しますか？")), "召喚しますか？");
    EXPECT_EQ(p.fontFace, 1);
    applyLanguage(*g, p, Language::kJapanese);
    EXPECT_EQ(p.fontFace, 0);
    EXPECT_EQ(localisedPicture(*g, "DATA\\sys01"), "DATA\\sys01");
}

} // namespace
} // namespace lcq
