/*
 * Holds the fixed Japanese texts of the 28 character cards and the 8 item cards, plus the panel
 * labels, and builds the lines of the card information panel and the ability banner from them.
 * Every text is a Msg that pairs a key with its Japanese string. Lookups by card number are
 * 1-based: numbers outside the tables give an empty Msg or blank lines instead of failing. Each
 * set* function takes a Texts translator and a TextMeasure that splits long texts into lines. The
 * overloads at the end pass the Japanese texts and a default measure. The panel builders fill the
 * numeric lines first and then delegate to the text builders.
 */
#include "cards/card_texts.h"

#include "cards/catalogue.h"

#include <cstdio>
#include <iterator>

namespace lcq {
namespace {

// One entry per character card, found at number minus 1; a card with nothing to describe uses
// kBlank for its description and trigger.
struct CharacterTexts {
    Msg name;
    Msg abilityName; // as the ability banner shows it
    Msg description; // up to four lines
    Msg trigger;
};

// One entry per item card, found at number minus 1; the effect fills up to three panel lines and
// the target the next two.
struct ItemTexts {
    Msg name;
    Msg effect; // up to three lines
    Msg target; // up to two lines
};

// A line with nothing to read: a single space, as every empty panel line holds.
constexpr Msg kBlank{"", " "};

// clang-format off
constexpr CharacterTexts kCharacterTexts[] = {
    // name, ability name, description (its lines joined), trigger text
    {Msg("card:1:name", "桐谷 みのり"), Msg("card:1:ability", "Ｓｕｎｎｙ Ｓｍｉｌｅｓ"),
     Msg("card:1:text", "このキャラがアタックして相手のライフを減らした\n場合、自分のライフを＋１する。\n　＊ただしライフは最大３までとする。"),
     Msg("card:1:trigger", "相手のライフを減らした時（LV2限定）")}, // 1
    {Msg("card:2:name", "早瀬 ちなつ"), Msg("card:2:ability", "ちなつちゃん情報"),
     Msg("card:2:text", "召喚時、相手のキャラカードを見る事が出来る。"),
     Msg("card:2:trigger", "召喚時（初期召喚無効）")}, // 2
    {Msg("card:3:name", "氷室 さやか"), Msg("card:3:ability", "一人がええんや！"),
     Msg("card:3:text", "召喚時、フィールドに３キャラいて同属性のキャラ\nがいない場合、ノーコストでＬＶアップし１度だけ\nＢＰ＋２００。"),
     Msg("card:3:trigger", "召喚時（初期召喚無効）")}, // 3
    {Msg("card:4:name", "鳴海 エルザ"), Msg("card:4:ability", "衝突"),
     Msg("card:4:text", "このキャラのアタックはブロック可能なキャラが\nいる場合、必ずブロックしなければならない。"),
     Msg("card:4:trigger", "アタック時（LV2限定）")}, // 4
    {Msg("card:5:name", "白鷺 ゆかり"), Msg("card:5:ability", "黒魔術"),
     Msg("card:5:text", "ブロック成功時、倒したキャラと同属性の相手\nキャラを全て疲労させる。"),
     Msg("card:5:trigger", "ブロック成功時（LV2限定）")}, // 5
    {Msg("card:6:name", "ピコル"), Msg("card:6:ability", "受け継がれる記憶"),
     Msg("card:6:text", "このキャラが倒された時フィールドにＫＴＺ－０９\nがいる場合、ピコルのＢＰがＫＴＺ－０９のＢＰに\nプラスされる。"),
     Msg("card:6:trigger", "倒された時")}, // 6
    {Msg("card:7:name", "若葉 つぐみ"), Msg("card:7:ability", "日々の努力"),
     Msg("card:7:text", "アタックが成功する度にＢＰ+１００。"),
     Msg("card:7:trigger", "アタック成功時（LV2限定）")}, // 7
    {Msg("card:8:name", "朝霧 しずく"), Msg("card:8:ability", "超能力"),
     Msg("card:8:text", "このキャラがアタックして相手のライフを減らした\n場合、相手のアイテムカードを１枚破壊できる。"),
     Msg("card:8:trigger", "相手のライフを減らした時（LV2限定）")}, // 8
    {Msg("card:9:name", "千草 のどか"), Msg("card:9:ability", "アルバイト"),
     Msg("card:9:text", "このキャラがフィールドにいる間、ターン開始時に\n回復するＡＰが＋１される。"),
     Msg("card:9:trigger", "召喚時（初期召喚無効）")}, // 9
    {Msg("card:10:name", "白鷺 かおる"), Msg("card:10:ability", "クロスカウンター"),
     Msg("card:10:text", "ブロック時ＢＰ+２００。"),
     Msg("card:10:trigger", "ブロック時")}, // 10
    {Msg("card:11:name", "ルシカ"), Msg("card:11:ability", "サテライトサービス"),
     Msg("card:11:text", "アタック成功時、使用済みアイテムを１枚回復。"),
     Msg("card:11:trigger", "アタック成功時（LV2限定）")}, // 11
    {Msg("card:12:name", "ＫＴＺ-０９"), Msg("card:12:ability", "なし"), kBlank, kBlank}, // 12
    {Msg("card:13:name", "日向 ななこ"), Msg("card:13:ability", "食い逃げ"),
     Msg("card:13:text", "アタック成功時、相手のＡＰを自分のレベル分奪う。"),
     Msg("card:13:trigger", "アタック成功時")}, // 13
    {Msg("card:14:name", "春日 こずえ"), Msg("card:14:ability", "イチゴジャム"),
     Msg("card:14:text", "アイテムでイチゴジャムを持っている場合、アタッ\nク成功時に毎回イチゴジャムの効果が発揮される。\n　＊イチゴジャムは未使用の場合に限る。"),
     Msg("card:14:trigger", "アタック成功時（LV2限定）")}, // 14
    {Msg("card:15:name", "風間 ほのか"), Msg("card:15:ability", "過去の恨み"),
     Msg("card:15:text", "召喚時、”減らされたライフ×２００”をＬＶ２の\nＢＰにプラスする。"),
     Msg("card:15:trigger", "召喚時（初期召喚無効）")}, // 15
    {Msg("card:16:name", "綾瀬 ふたば"), Msg("card:16:ability", "そんな事する人、嫌いです"),
     Msg("card:16:text", "ブロック時、相手のＢＰの方が高い場合アタックを\n無効にする。\n　＊この能力が発動した場合ＬＶダウンする。"),
     Msg("card:16:trigger", "ブロック時（LV2限定）")}, // 16
    {Msg("card:17:name", "霧島 りん"), Msg("card:17:ability", "不思議な力"),
     Msg("card:17:text", "アタック成功時、疲労したキャラをランダムで１体\n回復させる。"),
     Msg("card:17:trigger", "アタック成功時（LV2限定）")}, // 17
    {Msg("card:18:name", "有栖 まりな"), Msg("card:18:ability", "絆"),
     Msg("card:18:text", "レベルアップ時にりんがＬＶ２でフィールドにいる\n場合、りんのＢＰ＋４００。\n　＊りんがフィールドにいる間は常に疲労状態となる。"),
     Msg("card:18:trigger", "レベルアップ時")}, // 18
    {Msg("card:19:name", "綾瀬 みさき"), Msg("card:19:ability", "親友"),
     Msg("card:19:text", "アタック成功時にこずえがフィールドにいる場合\nこずえのＢＰ＋１００。\n　＊こずえが行動すると効果はリセットされる。\n　＊重ねがけ可。"),
     Msg("card:19:trigger", "アタック成功時（LV2限定）")}, // 19
    {Msg("card:20:name", "藤宮 ちひろ"), Msg("card:20:ability", "友達"),
     Msg("card:20:text", "召喚時にほのかがフィールドにいる場合、ほのかのＢＰ\n＋１００。"),
     Msg("card:20:trigger", "召喚時（初期召喚無効）")}, // 20
    {Msg("card:21:name", "椎名 あんず"), Msg("card:21:ability", "絶妙なバランス感覚"),
     Msg("card:21:text", "アタック成功時、相手のＡＰの方が多い場合\n自分と相手のＡＰを平均化する。"),
     Msg("card:21:trigger", "アタック成功時（LV2限定）")}, // 21
    {Msg("card:22:name", "久遠 さつき"), Msg("card:22:ability", "アイアンクロー"),
     Msg("card:22:text", "このキャラがアタックして相手のライフを減らした\n場合、相手キャラ１体を破壊する。\n　＊破壊優先順位はＢＰ・ＬＶ・召喚コストの\n　　低い順。"),
     Msg("card:22:trigger", "相手のライフを減らした時（LV2限定）")}, // 22
    {Msg("card:23:name", "一条 あやめ"), Msg("card:23:ability", "正々堂々勝負よ！"),
     Msg("card:23:text", "このキャラがアタックする場合、アタック側\nブロック側共にアイテムを使用できない。"),
     Msg("card:23:trigger", "アタック時")}, // 23
    {Msg("card:24:name", "ぴーな"), Msg("card:24:ability", "ぴー"),
     Msg("card:24:text", "このキャラがアタックして相手のライフを減らした\n場合、このキャラは回復する。"),
     Msg("card:24:trigger", "相手のライフを減らした時（LV2限定）")}, // 24
    {Msg("card:25:name", "真白 ことは"), Msg("card:25:ability", "委員長"),
     Msg("card:25:text", "このキャラがフィールドにいる間、属性に関係なく\nＬＶアップコストが半減される。"),
     Msg("card:25:trigger", "召喚時（初期召喚無効）")}, // 25
    {Msg("card:26:name", "三浦 かすみ"), Msg("card:26:ability", "とつげき・わんもあ"),
     Msg("card:26:text", "アタック成功時、もう一度アタックする。\n　＊２度目のアタックはノーコスト。"),
     Msg("card:26:trigger", "アタック成功時")}, // 26
    {Msg("card:27:name", "ぽーにゃ先輩"), Msg("card:27:ability", "俺がルールだ！"),
     Msg("card:27:text", "このキャラがアタックして相手のライフを減らして\nもターンＥＮＤしない。"),
     Msg("card:27:trigger", "相手のライフを減らした時（LV2限定）")}, // 27
    {Msg("card:28:name", "エメリア"), Msg("card:28:ability", "ＤＩＡ"),
     Msg("card:28:text", "フィールド上にいる間、ターン開始時に毎回\nＢＰ＋１００。\n　＊ただし回復状態の場合に限る。\n　＊最大でＢＰ２０００まで。"),
     Msg("card:28:trigger", "レベルアップ時（LV2限定）")}, // 28
};
// Ties the table length to kCharacterCount, so a card added without its texts fails to compile.
static_assert(std::size(kCharacterTexts) == kCharacterCount);

// Same layout rule as the character table: entry k - 1 belongs to item k.
constexpr ItemTexts kItemTexts[] = {
    // name, effect lines, target lines
    {Msg("item:1:name", "イチゴジャム"), Msg("item:1:effect", "効果：ＡＰ＋２"),
     Msg("item:1:target", "自分のＡＰ")}, // 1
    {Msg("item:2:name", "リスキーダイス"), Msg("item:2:effect", "効果：大吉 現在のターン数分のＡＰが加算される\n　　大凶 ＡＰ０、全キャラ疲労、強制ターンEND\nターン数が多くＡＰが少ない程大凶の確率が上がる"),
     Msg("item:2:target", "自分のＡＰ、自分のフィールドキャラ")}, // 2
    {Msg("item:3:name", "たい焼き"), Msg("item:3:effect", "効果：ＢＰ＋２００\n＊アタック時１度だけＢＰが＋２００される"),
     Msg("item:3:target", "自分のアタックキャラ")}, // 3
    {Msg("item:4:name", "必殺カレー"), Msg("item:4:effect", "効果：ＢＰ＋５００\n＊アタック時１度だけＢＰが＋５００される"),
     Msg("item:4:target", "自分のアタックキャラ")}, // 4
    {Msg("item:5:name", "黒魔術の大系"), Msg("item:5:effect", "効果：キャラをコスト無しで召喚できる\n＊ただし召喚したキャラは３ターン疲労する\n(フィールドにゆかりLV2がいる場合は１ターンに軽減)"),
     Msg("item:5:target", "手持ちキャラカード１枚")}, // 5
    {Msg("item:6:name", "レベルアッパー"), Msg("item:6:effect", "効果：キャラをコスト無しでレベルアップさせる\n＊ただしレベルアップしたキャラは疲労する"),
     Msg("item:6:target", "レベルアップしていない自分のキャラ全て\n＊疲労状態のキャラは除く")}, // 6
    {Msg("item:7:name", "ＡＴフィールド"), Msg("item:7:effect", "効果：次の自分のターンまでライフを完全防御する\n＊エルザの能力も無効化する"),
     Msg("item:7:target", "自分のライフ")}, // 7
    {Msg("item:8:name", "ロンギヌスの槍"), Msg("item:8:effect", "効果：相手がアタックをライフで受ける場合、\n　　ＡＴＦごとライフを破壊する(ＢＰ＋１００)\n＊ＢＰ１０００以上のキャラのみ使用可能"),
     Msg("item:8:target", "相手のＡＴＦ・ライフ、自分のアタックキャラ")}, // 8
};
// Ties the item table length to kItemCount in the same way.
static_assert(std::size(kItemTexts) == kItemCount);

// Indexed by series directly; seriesLabelMsg routes every series outside 1..3 to entry 0.
constexpr Msg kSeriesLabels[] = {
    Msg("panel:series:0", "属性： "),       // 0 (any series outside 1..3)
    Msg("panel:series:1", "属性： ＲＳ"),   // 1
    Msg("panel:series:2", "属性： ＧＶ"),   // 2
    Msg("panel:series:3", "属性： ＲＳ２"), // 3
};

// Indexed by kind directly; itemKindLabelMsg routes every kind outside 0..2 to entry 3.
constexpr Msg kItemKindLabels[] = {
    Msg("panel:kind:0", "属性： ＭＡ"),           // 0
    Msg("panel:kind:1", "属性： Ｍ（メイン）"),   // 1
    Msg("panel:kind:2", "属性： Ａ（アタック）"), // 2
    Msg("panel:kind:3", "属性： Ｅ"),             // any other kind
};

// Indexed by the Rarity value, so this order must match the enum; the static_assert below requires
// kNone to be the last value.
constexpr Msg kRarityLines[] = {
    Msg("panel:rarity:S", "レア度： Ｓ"), // Rarity::kS
    Msg("panel:rarity:A", "レア度： Ａ"), // Rarity::kA
    Msg("panel:rarity:B", "レア度： Ｂ"), // Rarity::kB
    Msg("panel:rarity:C", "レア度： Ｃ"), // Rarity::kC
    Msg("panel:rarity:none", "レア度： "),   // Rarity::kNone
};
// clang-format on
static_assert(std::size(kRarityLines) == static_cast<int>(Rarity::kNone) + 1);

// The information panel writes card 1's ability in half-width letters; the banner keeps the
// full-width name of the table.
constexpr Msg kCard1PanelAbility = Msg("card:1:ability:panel", "Sunny Smiles");

constexpr Msg kNamePrefix = Msg("panel:name", "キャラ名： ");
constexpr Msg kItemNamePrefix = Msg("panel:item-name", "アイテム名： ");
constexpr Msg kAbilityPrefix = Msg("panel:ability", "特殊能力：");
// These five are snprintf formats used by formatted, so a translation must keep the same
// conversions. For example %03d shows card 7 as 007, and %4d pads a BP of 800 to " 800".
constexpr Msg kNumberLine = Msg("panel:number", "Ｎｏ.%03d");
constexpr Msg kCostLine = Msg("panel:cost", "召喚コスト： %d");
constexpr Msg kBpLv1Line = Msg("panel:bp1", "ＢＰ(Ｌｖ１)：%4d");
constexpr Msg kBpLv2Line = Msg("panel:bp2", "ＢＰ(Ｌｖ２)：%4d");
// Used in place of kBpLv2Line for card 12 while it is at LV1.
constexpr Msg kNoLv2Line = Msg("panel:bp2:none", "ＢＰ(Ｌｖ２)： ―");
// Owner lines of the ability banner: setAbilityBannerTexts picks COM for side 1 and the player for
// any other side.
constexpr Msg kComOwner = Msg("banner:com", "ＣＯＭ");
constexpr Msg kPlayerOwner = Msg("banner:player", "ＰＬＡＹＥＲ");

// Built once on the first call and then shared; the overloads at the end of the file use it as the
// default translator.
const Texts& japaneseTexts() {
    static const Texts texts;
    return texts;
}

// Builds a copy of the prefix and appends the text; an empty text leaves only the prefix.
std::string joined(const std::string_view prefix, const std::string_view text) {
    std::string line(prefix);
    line += text;
    return line;
}

// The view of a text is followed by a zero byte (a literal or the catalogue's string), so it serves
// as a format.
template <typename... Args> std::string formatted(const std::string_view format, Args... args) {
    // Output longer than 95 bytes is cut off by snprintf, which always ends the buffer with a zero
    // byte.
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, format.data(), args...);
    return buffer;
}

// Null for numbers that isCharacterNumber rejects, which the callers turn into empty or blank
// texts.
const CharacterTexts* characterTexts(const int number) {
    return isCharacterNumber(number) ? &kCharacterTexts[number - 1] : nullptr;
}

// Null for numbers that isItemNumber rejects, handled the same way as characterTexts.
const ItemTexts* itemTexts(const int number) {
    return isItemNumber(number) ? &kItemTexts[number - 1] : nullptr;
}

// Fills `count` panel lines from a text of several lines; lines it does not have hold " ".
void fillLines(std::string* lines, const int count, const Msg& m, const Texts& texts,
               const TextMeasure& measure) {
    const TextLines split = texts.lines(m, measure);
    for (int i = 0; i < count; ++i)
        lines[i] = i < split.count && !split.line[i].empty() ? std::string(split.line[i]) : std::string(" ");
}

} // namespace

// An unknown number gives a Msg with empty key and text.
Msg characterNameMsg(const int number) {
    const CharacterTexts* card = characterTexts(number);
    return card ? card->name : Msg{"", ""};
}

Msg abilityNameMsg(const int number) {
    const CharacterTexts* card = characterTexts(number);
    return card ? card->abilityName : Msg{"", ""};
}

Msg itemNameMsg(const int number) {
    const ItemTexts* item = itemTexts(number);
    return item ? item->name : Msg{"", ""};
}

// Always the Japanese string, whatever translator the panel uses.
std::string_view characterName(const int number) {
    return characterNameMsg(number).ja;
}

std::string_view abilityName(const int number) {
    return abilityNameMsg(number).ja;
}

std::string_view itemName(const int number) {
    return itemNameMsg(number).ja;
}

// Only 1, 2 and 3 have their own label; 0, negative and larger values all get entry 0.
Msg seriesLabelMsg(const int series) {
    return (series >= 1 && series <= 3) ? kSeriesLabels[series] : kSeriesLabels[0];
}

// Only 0, 1 and 2 have their own label; every other kind gets entry 3.
Msg itemKindLabelMsg(const int kind) {
    return (kind >= 0 && kind <= 2) ? kItemKindLabels[kind] : kItemKindLabels[3];
}

std::string_view seriesLabel(const int series) {
    return seriesLabelMsg(series).ja;
}

std::string_view itemKindLabel(const int kind) {
    return itemKindLabelMsg(kind).ja;
}

// Card 1 takes its half-width ability name here, while the banner keeps the table's name. An
// unknown number leaves only the prefixes on the name and ability lines and blanks on the rest.
// The rarity line is read from rarityOf.
void setCardTexts(PanelTexts& texts, const int number, const Texts& tr, const TextMeasure& measure) {
    const CharacterTexts* card = characterTexts(number);
    const std::string_view name = card ? tr(card->name) : std::string_view{};
    const std::string_view ability = number == 1 ? tr(kCard1PanelAbility)
                                     : card      ? tr(card->abilityName)
                                                 : std::string_view{};
    texts.nameLine = joined(tr(kNamePrefix), name);
    texts.abilityLine = joined(tr(kAbilityPrefix), ability);
    fillLines(texts.descriptionLines.data(), 4, card ? card->description : kBlank, tr, measure);
    texts.sixthLine = std::string(tr(card ? card->trigger : kBlank));
    texts.rarityLine = std::string(tr(kRarityLines[static_cast<int>(rarityOf(number))]));
}

void setItemTexts(PanelTexts& texts, const int number, const Texts& tr, const TextMeasure& measure) {
    const ItemTexts* item = itemTexts(number);
    texts.nameLine = joined(tr(kItemNamePrefix), item ? tr(item->name) : std::string_view{});
    fillLines(texts.descriptionLines.data(), 3, item ? item->effect : kBlank, tr, measure);
    std::string targets[2];
    fillLines(targets, 2, item ? item->target : kBlank, tr, measure);
    texts.descriptionLines[3] = targets[0];
    texts.sixthLine = targets[1];
    texts.kindLine = std::string(tr(itemKindLabelMsg(makeItemCard(number).kind)));
}

// Unlike setCardTexts, the ability line has no prefix and keeps the table's own name for card 1 as
// well.
void setAbilityTexts(PanelTexts& texts, const int number, const Texts& tr, const TextMeasure& measure) {
    const CharacterTexts* card = characterTexts(number);
    texts.abilityLine = std::string(tr(card ? card->abilityName : kBlank));
    fillLines(texts.descriptionLines.data(), 4, card ? card->description : kBlank, tr, measure);
}

// Numeric lines come from the card record, so its current level and bpLv2 show, not only catalogue
// values; the text lines are then filled by number.
void setCharacterPanelTexts(PanelTexts& texts, const CharacterCard& card, const Texts& tr,
                            const TextMeasure& measure) {
    texts.numberLine = formatted(tr(kNumberLine), card.number);
    texts.kindLine = std::string(tr(seriesLabelMsg(card.series)));
    texts.costLine = formatted(tr(kCostLine), card.cost);
    texts.bpLv1Line = formatted(tr(kBpLv1Line), card.bpLv1);
    // Card 12 has no LV2: while it is at LV1 the panel shows a bar rather than a BP of 0.
    texts.bpLv2Line = (card.number == 12 && card.level == 0) ? std::string(tr(kNoLv2Line))
                                                             : formatted(tr(kBpLv2Line), card.bpLv2);
    setCardTexts(texts, card.number, tr, measure);
}

// Writes the number line and then the item's texts.
void setItemPanelTexts(PanelTexts& texts, const int number, const Texts& tr, const TextMeasure& measure) {
    texts.numberLine = formatted(tr(kNumberLine), number);
    setItemTexts(texts, number, tr, measure);
}

void setAbilityBannerTexts(PanelTexts& texts, const int side, const int number, const Texts& tr,
                           const TextMeasure& measure) {
    // Side 1 is shown as COM; any other value counts as the player.
    texts.ownerLine = std::string(tr(side == 1 ? kComOwner : kPlayerOwner));
    setAbilityTexts(texts, number, tr, measure);
}

// These overloads use the Japanese texts and a default-constructed TextMeasure.
void setCardTexts(PanelTexts& texts, const int number) {
    setCardTexts(texts, number, japaneseTexts(), {});
}
void setItemTexts(PanelTexts& texts, const int number) {
    setItemTexts(texts, number, japaneseTexts(), {});
}
void setAbilityTexts(PanelTexts& texts, const int number) {
    setAbilityTexts(texts, number, japaneseTexts(), {});
}
void setCharacterPanelTexts(PanelTexts& texts, const CharacterCard& card) {
    setCharacterPanelTexts(texts, card, japaneseTexts(), {});
}
void setItemPanelTexts(PanelTexts& texts, const int number) {
    setItemPanelTexts(texts, number, japaneseTexts(), {});
}
void setAbilityBannerTexts(PanelTexts& texts, const int side, const int number) {
    setAbilityBannerTexts(texts, side, number, japaneseTexts(), {});
}

} // namespace lcq
