#include "cards/card_texts.h"

#include "cards/catalogue.h"

#include <cstdio>
#include <iterator>

namespace lcq {
namespace {

struct CharacterTexts {
    std::string_view name;
    std::string_view abilityName; // as the ability banner shows it
    std::array<std::string_view, 4> description;
    std::string_view trigger;
};

struct ItemTexts {
    std::string_view nameLine;
    std::array<std::string_view, 3> effect;
    std::array<std::string_view, 2> target;
};

// clang-format off
constexpr CharacterTexts kCharacterTexts[] = {
    // name, ability name, description lines 1..4, trigger text
    {"桐谷 みのり", "Ｓｕｎｎｙ Ｓｍｉｌｅｓ", {"このキャラがアタックして相手のライフを減らした", "場合、自分のライフを＋１する。", "　＊ただしライフは最大３までとする。", " "}, "相手のライフを減らした時（LV2限定）"}, // 1
    {"早瀬 ちなつ", "ちなつちゃん情報", {"召喚時、相手のキャラカードを見る事が出来る。", " ", " ", " "}, "召喚時（初期召喚無効）"}, // 2
    {"氷室 さやか", "一人がええんや！", {"召喚時、フィールドに３キャラいて同属性のキャラ", "がいない場合、ノーコストでＬＶアップし１度だけ", "ＢＰ＋２００。", " "}, "召喚時（初期召喚無効）"}, // 3
    {"鳴海 エルザ", "衝突", {"このキャラのアタックはブロック可能なキャラが", "いる場合、必ずブロックしなければならない。", " ", " "}, "アタック時（LV2限定）"}, // 4
    {"白鷺 ゆかり", "黒魔術", {"ブロック成功時、倒したキャラと同属性の相手", "キャラを全て疲労させる。", " ", " "}, "ブロック成功時（LV2限定）"}, // 5
    {"ピコル", "受け継がれる記憶", {"このキャラが倒された時フィールドにＫＴＺ－０９", "がいる場合、ピコルのＢＰがＫＴＺ－０９のＢＰに", "プラスされる。", " "}, "倒された時"}, // 6
    {"若葉 つぐみ", "日々の努力", {"アタックが成功する度にＢＰ+１００。", " ", " ", " "}, "アタック成功時（LV2限定）"}, // 7
    {"朝霧 しずく", "超能力", {"このキャラがアタックして相手のライフを減らした", "場合、相手のアイテムカードを１枚破壊できる。", " ", " "}, "相手のライフを減らした時（LV2限定）"}, // 8
    {"千草 のどか", "アルバイト", {"このキャラがフィールドにいる間、ターン開始時に", "回復するＡＰが＋１される。", " ", " "}, "召喚時（初期召喚無効）"}, // 9
    {"白鷺 かおる", "クロスカウンター", {"ブロック時ＢＰ+２００。", " ", " ", " "}, "ブロック時"}, // 10
    {"ルシカ", "サテライトサービス", {"アタック成功時、使用済みアイテムを１枚回復。", " ", " ", " "}, "アタック成功時（LV2限定）"}, // 11
    {"ＫＴＺ-０９", "なし", {" ", " ", " ", " "}, " "}, // 12
    {"日向 ななこ", "食い逃げ", {"アタック成功時、相手のＡＰを自分のレベル分奪う。", " ", " ", " "}, "アタック成功時"}, // 13
    {"春日 こずえ", "イチゴジャム", {"アイテムでイチゴジャムを持っている場合、アタッ", "ク成功時に毎回イチゴジャムの効果が発揮される。", "　＊イチゴジャムは未使用の場合に限る。", " "}, "アタック成功時（LV2限定）"}, // 14
    {"風間 ほのか", "過去の恨み", {"召喚時、”減らされたライフ×２００”をＬＶ２の", "ＢＰにプラスする。", " ", " "}, "召喚時（初期召喚無効）"}, // 15
    {"綾瀬 ふたば", "そんな事する人、嫌いです", {"ブロック時、相手のＢＰの方が高い場合アタックを", "無効にする。", "　＊この能力が発動した場合ＬＶダウンする。", " "}, "ブロック時（LV2限定）"}, // 16
    {"霧島 りん", "不思議な力", {"アタック成功時、疲労したキャラをランダムで１体", "回復させる。", " ", " "}, "アタック成功時（LV2限定）"}, // 17
    {"有栖 まりな", "絆", {"レベルアップ時にりんがＬＶ２でフィールドにいる", "場合、りんのＢＰ＋４００。", "　＊りんがフィールドにいる間は常に疲労状態となる。", " "}, "レベルアップ時"}, // 18
    {"綾瀬 みさき", "親友", {"アタック成功時にこずえがフィールドにいる場合", "こずえのＢＰ＋１００。", "　＊こずえが行動すると効果はリセットされる。", "　＊重ねがけ可。"}, "アタック成功時（LV2限定）"}, // 19
    {"藤宮 ちひろ", "友達", {"召喚時にほのかがフィールドにいる場合、ほのかのＢＰ", "＋１００。", " ", " "}, "召喚時（初期召喚無効）"}, // 20
    {"椎名 あんず", "絶妙なバランス感覚", {"アタック成功時、相手のＡＰの方が多い場合", "自分と相手のＡＰを平均化する。", " ", " "}, "アタック成功時（LV2限定）"}, // 21
    {"久遠 さつき", "アイアンクロー", {"このキャラがアタックして相手のライフを減らした", "場合、相手キャラ１体を破壊する。", "　＊破壊優先順位はＢＰ・ＬＶ・召喚コストの", "　　低い順。"}, "相手のライフを減らした時（LV2限定）"}, // 22
    {"一条 あやめ", "正々堂々勝負よ！", {"このキャラがアタックする場合、アタック側", "ブロック側共にアイテムを使用できない。", " ", " "}, "アタック時"}, // 23
    {"ぴーな", "ぴー", {"このキャラがアタックして相手のライフを減らした", "場合、このキャラは回復する。", " ", " "}, "相手のライフを減らした時（LV2限定）"}, // 24
    {"真白 ことは", "委員長", {"このキャラがフィールドにいる間、属性に関係なく", "ＬＶアップコストが半減される。", " ", " "}, "召喚時（初期召喚無効）"}, // 25
    {"三浦 かすみ", "とつげき・わんもあ", {"アタック成功時、もう一度アタックする。", "　＊２度目のアタックはノーコスト。", " ", " "}, "アタック成功時"}, // 26
    {"ぽーにゃ先輩", "俺がルールだ！", {"このキャラがアタックして相手のライフを減らして", "もターンＥＮＤしない。", " ", " "}, "相手のライフを減らした時（LV2限定）"}, // 27
    {"エメリア", "ＤＩＡ", {"フィールド上にいる間、ターン開始時に毎回", "ＢＰ＋１００。", "　＊ただし回復状態の場合に限る。", "　＊最大でＢＰ２０００まで。"}, "レベルアップ時（LV2限定）"}, // 28
};
static_assert(std::size(kCharacterTexts) == kCharacterCount);

constexpr ItemTexts kItemTexts[] = {
    // name line, effect lines 1..3, target lines 1..2
    {"アイテム名： イチゴジャム", {"効果：ＡＰ＋２", " ", " "}, {"自分のＡＰ", " "}}, // 1
    {"アイテム名： リスキーダイス", {"効果：大吉 現在のターン数分のＡＰが加算される", "　　大凶 ＡＰ０、全キャラ疲労、強制ターンEND", "ターン数が多くＡＰが少ない程大凶の確率が上がる"}, {"自分のＡＰ、自分のフィールドキャラ", " "}}, // 2
    {"アイテム名： たい焼き", {"効果：ＢＰ＋２００", "＊アタック時１度だけＢＰが＋２００される", " "}, {"自分のアタックキャラ", " "}}, // 3
    {"アイテム名： 必殺カレー", {"効果：ＢＰ＋５００", "＊アタック時１度だけＢＰが＋５００される", " "}, {"自分のアタックキャラ", " "}}, // 4
    {"アイテム名： 黒魔術の大系", {"効果：キャラをコスト無しで召喚できる", "＊ただし召喚したキャラは３ターン疲労する", "(フィールドにゆかりLV2がいる場合は１ターンに軽減)"}, {"手持ちキャラカード１枚", " "}}, // 5
    {"アイテム名： レベルアッパー", {"効果：キャラをコスト無しでレベルアップさせる", "＊ただしレベルアップしたキャラは疲労する", " "}, {"レベルアップしていない自分のキャラ全て", "＊疲労状態のキャラは除く"}}, // 6
    {"アイテム名： ＡＴフィールド", {"効果：次の自分のターンまでライフを完全防御する", "＊エルザの能力も無効化する", " "}, {"自分のライフ", " "}}, // 7
    {"アイテム名： ロンギヌスの槍", {"効果：相手がアタックをライフで受ける場合、", "　　ＡＴＦごとライフを破壊する(ＢＰ＋１００)", "＊ＢＰ１０００以上のキャラのみ使用可能"}, {"相手のＡＴＦ・ライフ、自分のアタックキャラ", " "}}, // 8
};
static_assert(std::size(kItemTexts) == kItemCount);

constexpr std::string_view kSeriesLabels[] = {
    "属性： ",     // 0 (any series outside 1..3)
    "属性： ＲＳ",   // 1
    "属性： ＧＶ",   // 2
    "属性： ＲＳ２", // 3
};

constexpr std::string_view kItemKindLabels[] = {
    "属性： ＭＡ",           // 0
    "属性： Ｍ（メイン）",   // 1
    "属性： Ａ（アタック）", // 2
    "属性： Ｅ",             // any other kind
};

constexpr std::string_view kRarityLines[] = {
    "レア度： Ｓ", // Rarity::kS
    "レア度： Ａ", // Rarity::kA
    "レア度： Ｂ", // Rarity::kB
    "レア度： Ｃ", // Rarity::kC
    "レア度： ",   // Rarity::kNone
};
// clang-format on
static_assert(std::size(kRarityLines) == static_cast<int>(Rarity::kNone) + 1);

// The information panel writes card 1's ability in half-width letters; the banner keeps the
// full-width name of the table.
constexpr std::string_view kCard1PanelAbility = "Sunny Smiles";

std::string joined(const std::string_view prefix, const std::string_view text) {
    std::string line(prefix);
    line += text;
    return line;
}

template <typename... Args> std::string formatted(const char* format, Args... args) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, args...);
    return buffer;
}

const CharacterTexts* characterTexts(const int number) {
    return isCharacterNumber(number) ? &kCharacterTexts[number - 1] : nullptr;
}

void setDescriptionLines(PanelTexts& texts, const CharacterTexts* card) {
    for (std::size_t i = 0; i < texts.descriptionLines.size(); ++i)
        texts.descriptionLines[i] = card ? std::string(card->description[i]) : std::string(" ");
}

} // namespace

std::string_view characterName(const int number) {
    const CharacterTexts* card = characterTexts(number);
    return card ? card->name : std::string_view{};
}

std::string_view abilityName(const int number) {
    const CharacterTexts* card = characterTexts(number);
    return card ? card->abilityName : std::string_view{};
}

std::string_view itemName(const int number) {
    if (!isItemNumber(number)) return {};
    constexpr std::string_view kPrefix = "アイテム名： ";
    std::string_view line = kItemTexts[number - 1].nameLine;
    if (line.substr(0, kPrefix.size()) == kPrefix) line.remove_prefix(kPrefix.size());
    return line;
}

std::string_view seriesLabel(const int series) {
    return (series >= 1 && series <= 3) ? kSeriesLabels[series] : kSeriesLabels[0];
}

std::string_view itemKindLabel(const int kind) {
    return (kind >= 0 && kind <= 2) ? kItemKindLabels[kind] : kItemKindLabels[3];
}

void setCardTexts(PanelTexts& texts, const int number) {
    const CharacterTexts* card = characterTexts(number);
    const std::string_view name = card ? card->name : std::string_view{};
    const std::string_view ability = number == 1 ? kCard1PanelAbility
                                     : card      ? card->abilityName
                                                 : std::string_view{};
    texts.nameLine = joined("キャラ名： ", name);
    texts.abilityLine = joined("特殊能力：", ability);
    setDescriptionLines(texts, card);
    texts.sixthLine = card ? std::string(card->trigger) : std::string(" ");
    texts.rarityLine = std::string(kRarityLines[static_cast<int>(rarityOf(number))]);
}

void setItemTexts(PanelTexts& texts, const int number) {
    const ItemTexts* item = isItemNumber(number) ? &kItemTexts[number - 1] : nullptr;
    texts.nameLine = item ? std::string(item->nameLine) : std::string("アイテム名： ");
    for (std::size_t i = 0; i < 3; ++i)
        texts.descriptionLines[i] = item ? std::string(item->effect[i]) : std::string(" ");
    texts.descriptionLines[3] = item ? std::string(item->target[0]) : std::string(" ");
    texts.sixthLine = item ? std::string(item->target[1]) : std::string(" ");
    texts.kindLine = std::string(itemKindLabel(makeItemCard(number).kind));
}

void setAbilityTexts(PanelTexts& texts, const int number) {
    const CharacterTexts* card = characterTexts(number);
    texts.abilityLine = card ? std::string(card->abilityName) : std::string(" ");
    setDescriptionLines(texts, card);
}

void setCharacterPanelTexts(PanelTexts& texts, const CharacterCard& card) {
    texts.numberLine = formatted("Ｎｏ.%03d", card.number);
    texts.kindLine = std::string(seriesLabel(card.series));
    texts.costLine = formatted("召喚コスト： %d", card.cost);
    texts.bpLv1Line = formatted("ＢＰ(Ｌｖ１)：%4d", card.bpLv1);
    // Card 12 has no LV2: while it is at LV1 the panel shows a bar rather than a BP of 0.
    texts.bpLv2Line = (card.number == 12 && card.level == 0) ? std::string("ＢＰ(Ｌｖ２)： ―")
                                                             : formatted("ＢＰ(Ｌｖ２)：%4d", card.bpLv2);
    setCardTexts(texts, card.number);
}

void setItemPanelTexts(PanelTexts& texts, const int number) {
    texts.numberLine = formatted("Ｎｏ.%03d", number);
    setItemTexts(texts, number);
}

void setAbilityBannerTexts(PanelTexts& texts, const int side, const int number) {
    texts.ownerLine = side == 1 ? "ＣＯＭ" : "ＰＬＡＹＥＲ";
    setAbilityTexts(texts, number);
}

} // namespace lcq
