// The text lines of the card information panels and the ability banner.
#include "cards/card_texts.h"
#include "cards/catalogue.h"
#include "cards/cp932.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lcq {
namespace {

// Builds the catalogue card and overrides its level before filling a fresh PanelTexts. Level 0,
// the default, is what the Lv1 tests use, and level 1 is what the Lv2 test passes.
PanelTexts characterPanel(const int number, const int level = 0) {
    CharacterCard card = makeCharacterCard(number);
    card.level = level;
    PanelTexts texts;
    setCharacterPanelTexts(texts, card);
    return texts;
}

// Item panels are filled from the number alone; no card record is built.
PanelTexts itemPanel(const int number) {
    PanelTexts texts;
    setItemPanelTexts(texts, number);
    return texts;
}

// The side picks the owner line: 0 gives the player's and 1 the COM's, as the AbilityBanner tests
// expect.
PanelTexts banner(const int side, const int number) {
    PanelTexts texts;
    setAbilityBannerTexts(texts, side, number);
    return texts;
}

// Gathers the fourteen text fields in one list so that the CP932 test below checks every line
// named here.
std::vector<std::string> allLines(const PanelTexts& t) {
    return {t.numberLine,
            t.nameLine,
            t.kindLine,
            t.costLine,
            t.bpLv1Line,
            t.bpLv2Line,
            t.rarityLine,
            t.abilityLine,
            t.descriptionLines[0],
            t.descriptionLines[1],
            t.descriptionLines[2],
            t.descriptionLines[3],
            t.sixthLine,
            t.ownerLine};
}

TEST(CharacterPanel, Card1ShowsEveryLine) {
    const PanelTexts t = characterPanel(1);
    EXPECT_EQ(t.numberLine, "Ｎｏ.001");
    EXPECT_EQ(t.nameLine, "キャラ名： 桐谷 みのり");
    EXPECT_EQ(t.kindLine, "属性： ＲＳ");
    EXPECT_EQ(t.costLine, "召喚コスト： 5");
    EXPECT_EQ(t.bpLv1Line, "ＢＰ(Ｌｖ１)： 400");
    EXPECT_EQ(t.bpLv2Line, "ＢＰ(Ｌｖ２)： 800");
    EXPECT_EQ(t.rarityLine, "レア度： Ａ");
    EXPECT_EQ(t.abilityLine, "特殊能力：Sunny Smiles"); // half-width on the panel
    EXPECT_EQ(t.descriptionLines[0], "このキャラがアタックして相手のライフを減らした");
    EXPECT_EQ(t.descriptionLines[1], "場合、自分のライフを＋１する。");
    EXPECT_EQ(t.descriptionLines[2], "　＊ただしライフは最大３までとする。");
    EXPECT_EQ(t.descriptionLines[3], " ");
    EXPECT_EQ(t.sixthLine, "相手のライフを減らした時（LV2限定）");
}

// Card 12 has a Lv2 BP of 0. At level 0 its Lv2 line shows a bar instead of a number, and since it
// has no ability, the four description lines and the sixth line are each a single space.
TEST(CharacterPanel, Card12AtLv1ShowsABarForItsLv2) {
    const PanelTexts t = characterPanel(12);
    EXPECT_EQ(t.bpLv2Line, "ＢＰ(Ｌｖ２)： ―");
    EXPECT_EQ(t.nameLine, "キャラ名： ＫＴＺ-０９");
    EXPECT_EQ(t.abilityLine, "特殊能力：なし");
    for (const std::string& line : t.descriptionLines)
        EXPECT_EQ(line, " ");
    EXPECT_EQ(t.sixthLine, " ");
    EXPECT_EQ(t.rarityLine, "レア度： Ｃ");
}

TEST(CharacterPanel, Card12AtLv2ShowsItsBp) {
    // BP is right-aligned in four columns after the colon: 1300 gets no padding, 400 gets one
    // space, and this 0 gets three.
    EXPECT_EQ(characterPanel(12, 1).bpLv2Line, "ＢＰ(Ｌｖ２)：   0");
}

// Card numbers are zero-padded to three digits after the prefix: 5 gives 005 and 13 gives 013.
TEST(CharacterPanel, OtherCardsShowTheirLv2Bp) {
    EXPECT_EQ(characterPanel(27).bpLv2Line, "ＢＰ(Ｌｖ２)：1300");
    EXPECT_EQ(characterPanel(27).bpLv1Line, "ＢＰ(Ｌｖ１)： 100");
    EXPECT_EQ(characterPanel(27).costLine, "召喚コスト： 9");
    EXPECT_EQ(characterPanel(5).numberLine, "Ｎｏ.005");
    EXPECT_EQ(characterPanel(13).numberLine, "Ｎｏ.013");
}

TEST(CharacterPanel, ShowsTheBpOfTheCardAsItIs) {
    CharacterCard card = makeCharacterCard(7);
    card.bpLv1 = 1200; // the panel shows the record it is handed
    PanelTexts t;
    setCharacterPanelTexts(t, card);
    EXPECT_EQ(t.bpLv1Line, "ＢＰ(Ｌｖ１)：1200");
}

TEST(CharacterPanel, NamesOfTheCatalogue) {
    EXPECT_EQ(characterPanel(2).nameLine, "キャラ名： 早瀬 ちなつ");
    EXPECT_EQ(characterPanel(27).nameLine, "キャラ名： ぽーにゃ先輩");
    EXPECT_EQ(characterPanel(16).abilityLine, "特殊能力：そんな事する人、嫌いです");
    EXPECT_EQ(characterPanel(28).abilityLine, "特殊能力：ＤＩＡ");
}

// Card 22 fills all four description lines. The sixth line names the moment the ability fires, and
// it differs from card to card, as cards 28 and 10 show.
TEST(CharacterPanel, FourDescriptionLinesAndTheirTrigger) {
    const PanelTexts t = characterPanel(22);
    EXPECT_EQ(t.descriptionLines[2], "　＊破壊優先順位はＢＰ・ＬＶ・召喚コストの");
    EXPECT_EQ(t.descriptionLines[3], "　　低い順。");
    EXPECT_EQ(t.sixthLine, "相手のライフを減らした時（LV2限定）");
    EXPECT_EQ(characterPanel(6).descriptionLines[0], "このキャラが倒された時フィールドにＫＴＺ－０９");
    EXPECT_EQ(characterPanel(28).sixthLine, "レベルアップ時（LV2限定）");
    EXPECT_EQ(characterPanel(10).sixthLine, "ブロック時");
}

// Shared by the series and item-kind tables. The value is the number passed in, and the label is
// the whole expected line, including its prefix.
struct LabelCase {
    int value;
    const char* label;
};

class SeriesLabelTest : public ::testing::TestWithParam<LabelCase> {};

// The label is checked both from seriesLabel and as the kind line of card 1 with its series
// overwritten, so the panel must read the card's own series field.
TEST_P(SeriesLabelTest, BySeries) {
    EXPECT_EQ(seriesLabel(GetParam().value), GetParam().label);
    CharacterCard card = makeCharacterCard(1);
    card.series = GetParam().value;
    PanelTexts t;
    setCharacterPanelTexts(t, card);
    EXPECT_EQ(t.kindLine, GetParam().label);
}

// Series 1 to 3 have labels, while 0, 4 and -1 leave only the prefix.
INSTANTIATE_TEST_SUITE_P(Series, SeriesLabelTest,
                         ::testing::Values(LabelCase{1, "属性： ＲＳ"}, LabelCase{2, "属性： ＧＶ"},
                                           LabelCase{3, "属性： ＲＳ２"}, LabelCase{0, "属性： "},
                                           LabelCase{4, "属性： "}, LabelCase{-1, "属性： "}));

class ItemKindLabelTest : public ::testing::TestWithParam<LabelCase> {};

TEST_P(ItemKindLabelTest, ByKind) {
    EXPECT_EQ(itemKindLabel(GetParam().value), GetParam().label);
}

// Kinds 0 to 2 each have their own label, and both 3 and -1 give the same one.
INSTANTIATE_TEST_SUITE_P(Kinds, ItemKindLabelTest,
                         ::testing::Values(LabelCase{0, "属性： ＭＡ"}, LabelCase{1, "属性： Ｍ（メイン）"},
                                           LabelCase{2, "属性： Ａ（アタック）"}, LabelCase{3, "属性： Ｅ"},
                                           LabelCase{-1, "属性： Ｅ"}));

TEST(ItemPanel, ThreeEffectLinesAndOneTarget) {
    const PanelTexts t = itemPanel(2);
    EXPECT_EQ(t.numberLine, "Ｎｏ.002");
    EXPECT_EQ(t.nameLine, "アイテム名： リスキーダイス");
    EXPECT_EQ(t.kindLine, "属性： Ｍ（メイン）");
    EXPECT_EQ(t.descriptionLines[0], "効果：大吉 現在のターン数分のＡＰが加算される");
    EXPECT_EQ(t.descriptionLines[1], "　　大凶 ＡＰ０、全キャラ疲労、強制ターンEND");
    EXPECT_EQ(t.descriptionLines[2], "ターン数が多くＡＰが少ない程大凶の確率が上がる");
    EXPECT_EQ(t.descriptionLines[3], "自分のＡＰ、自分のフィールドキャラ");
    EXPECT_EQ(t.sixthLine, " ");
}

TEST(ItemPanel, TwoTargetLines) {
    const PanelTexts t = itemPanel(6);
    EXPECT_EQ(t.descriptionLines[2], " ");
    EXPECT_EQ(t.descriptionLines[3], "レベルアップしていない自分のキャラ全て");
    EXPECT_EQ(t.sixthLine, "＊疲労状態のキャラは除く");
}

TEST(ItemPanel, KindLabelsOfTheItems) {
    EXPECT_EQ(itemPanel(7).kindLine, "属性： ＭＡ");
    EXPECT_EQ(itemPanel(7).nameLine, "アイテム名： ＡＴフィールド");
    EXPECT_EQ(itemPanel(8).kindLine, "属性： Ａ（アタック）");
    EXPECT_EQ(itemPanel(1).descriptionLines[0], "効果：ＡＰ＋２");
}

// The banner shows the full-width form of the ability name, whereas card 1's panel shows the
// half-width one; side 0 makes the player its owner.
TEST(AbilityBanner, Card1UsesTheFullWidthName) {
    const PanelTexts t = banner(0, 1);
    EXPECT_EQ(t.abilityLine, "Ｓｕｎｎｙ Ｓｍｉｌｅｓ");
    EXPECT_EQ(t.ownerLine, "ＰＬＡＹＥＲ");
    EXPECT_EQ(t.descriptionLines[1], "場合、自分のライフを＋１する。");
}

TEST(AbilityBanner, BareAbilityNameAndTheComAsOwner) {
    const PanelTexts t = banner(1, 26);
    EXPECT_EQ(t.abilityLine, "とつげき・わんもあ");
    EXPECT_EQ(t.ownerLine, "ＣＯＭ");
    EXPECT_EQ(t.descriptionLines[0], "アタック成功時、もう一度アタックする。");
    EXPECT_EQ(t.descriptionLines[1], "　＊２度目のアタックはノーコスト。");
    EXPECT_EQ(t.descriptionLines[2], " ");
}

// The second call must overwrite every description line, so the lines left over from card 19
// become single spaces again.
TEST(AbilityBanner, ReplacesTheLinesOfTheCardBefore) {
    PanelTexts t;
    setAbilityBannerTexts(t, 0, 19); // four lines
    setAbilityBannerTexts(t, 0, 10); // one line
    EXPECT_EQ(t.descriptionLines[0], "ブロック時ＢＰ+２００。");
    EXPECT_EQ(t.descriptionLines[3], " ");
}

// For numbers outside the catalogue, prefixed lines keep only their prefix and the others become a
// single space. setAbilityTexts runs on the same panel, so it must blank the ability line the
// panel had just filled with its prefix.
TEST(CardTexts, NumbersOutsideTheCatalogueGiveBlankTexts) {
    for (const int number : {0, 29, -1, 1000}) {
        PanelTexts t = characterPanel(number);
        EXPECT_EQ(t.nameLine, "キャラ名： ") << number;
        EXPECT_EQ(t.abilityLine, "特殊能力：") << number;
        EXPECT_EQ(t.rarityLine, "レア度： ") << number;
        EXPECT_EQ(t.sixthLine, " ") << number;
        setAbilityTexts(t, number);
        EXPECT_EQ(t.abilityLine, " ") << number;
        EXPECT_EQ(t.descriptionLines[0], " ") << number;
    }
    for (const int number : {0, 9, 13, -4}) {
        const PanelTexts t = itemPanel(number);
        EXPECT_EQ(t.nameLine, "アイテム名： ") << number;
        EXPECT_EQ(t.descriptionLines[0], " ") << number;
    }
    EXPECT_EQ(itemPanel(9).kindLine, "属性： Ｍ（メイン）"); // kinds reach past the named items
}

// Every text is drawn as Shift-JIS and laid out by its CP932 length: each must convert, and no line
// may be empty (an empty line holds a space).
TEST(CardTexts, EveryLineIsWritableInCp932AndNeverEmpty) {
    // Every character is checked on its panel and on the banner for both owners, from 1 up to the
    // catalogue count.
    for (int number = 1; number <= kCharacterCount; ++number) {
        for (const PanelTexts& t : {characterPanel(number), banner(0, number), banner(1, number)}) {
            for (const std::string& line : allLines(t)) {
                EXPECT_FALSE(line.empty()) << number;
                // cp932Length gives -1 for text with no CP932 form and 0 for empty text, so
                // requiring more than 0 rejects both.
                EXPECT_GT(cp932Length(line), 0) << number << " " << line;
            }
        }
    }
    for (int number = 1; number <= kItemCount; ++number) {
        for (const std::string& line : allLines(itemPanel(number))) {
            EXPECT_FALSE(line.empty()) << number;
            EXPECT_GT(cp932Length(line), 0) << number << " " << line;
        }
    }
}

// The printed names the card art uses come from the same tables as the panels.
TEST(CardNames, MatchThePanelsAndAreEmptyOutsideTheCatalogue) {
    // The name functions return the bare names: each panel name line must be exactly its prefix
    // plus that name, and numbers outside the tables give empty strings.
    EXPECT_EQ(characterName(12), "ＫＴＺ-０９");
    EXPECT_EQ(abilityName(1), "Ｓｕｎｎｙ Ｓｍｉｌｅｓ");
    EXPECT_EQ(itemName(8), "ロンギヌスの槍");
    for (int number = 1; number <= kCharacterCount; ++number)
        EXPECT_EQ(characterPanel(number).nameLine, "キャラ名： " + std::string(characterName(number))) << number;
    for (int number = 1; number <= kItemCount; ++number)
        EXPECT_EQ(itemPanel(number).nameLine, "アイテム名： " + std::string(itemName(number))) << number;
    EXPECT_EQ(characterName(29), "");
    EXPECT_EQ(abilityName(0), "");
    EXPECT_EQ(itemName(9), "");
}

} // namespace
} // namespace lcq
