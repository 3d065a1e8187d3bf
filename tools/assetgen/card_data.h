#pragma once
// What the printed cards show: the 28 characters and the 8 items of the catalogue, as their faces
// print them (name, series, rarity, cost, BP at both levels, ability name; item name and kind).
#include <array>
#include <string_view>

namespace assetgen {

enum class Rarity { S, A, B, C };

struct CharacterPrint {
    std::string_view name;
    int series; // 1 ＲＳ, 2 ＧＶ, 3 ＲＳ２
    Rarity rarity;
    int cost;
    int bpLv1;
    int bpLv2; // 0: the card has no LV2
    std::string_view ability;
};

inline constexpr int kCharacterCount = 28;
inline constexpr int kItemCount = 8;

// Index = card number - 1.
inline constexpr std::array<CharacterPrint, kCharacterCount> kCharacterPrints{{
    {"桐谷 みのり", 1, Rarity::A, 5, 400, 800, "Ｓｕｎｎｙ Ｓｍｉｌｅｓ"},  // 1
    {"早瀬 ちなつ", 1, Rarity::C, 1, 500, 700, "ちなつちゃん情報"},         // 2
    {"氷室 さやか", 1, Rarity::C, 1, 400, 700, "一人がええんや！"},         // 3
    {"鳴海 エルザ", 1, Rarity::B, 3, 600, 800, "衝突"},                     // 4
    {"白鷺 ゆかり", 1, Rarity::B, 4, 400, 700, "黒魔術"},                   // 5
    {"ピコル", 1, Rarity::C, 1, 300, 600, "受け継がれる記憶"},              // 6
    {"若葉 つぐみ", 1, Rarity::A, 6, 800, 1000, "日々の努力"},              // 7
    {"朝霧 しずく", 1, Rarity::B, 3, 600, 800, "超能力"},                   // 8
    {"千草 のどか", 1, Rarity::C, 1, 200, 300, "アルバイト"},               // 9
    {"白鷺 かおる", 1, Rarity::S, 8, 900, 1300, "クロスカウンター"},        // 10
    {"ルシカ", 1, Rarity::B, 5, 700, 800, "サテライトサービス"},            // 11
    {"ＫＴＺ-０９", 1, Rarity::C, 1, 200, 0, "なし"},                       // 12
    {"日向 ななこ", 2, Rarity::A, 2, 500, 800, "食い逃げ"},                 // 13
    {"春日 こずえ", 2, Rarity::B, 3, 600, 800, "イチゴジャム"},             // 14
    {"風間 ほのか", 2, Rarity::B, 1, 300, 500, "過去の恨み"},               // 15
    {"綾瀬 ふたば", 2, Rarity::B, 2, 300, 700, "そんな事する人、嫌いです"}, // 16
    {"霧島 りん", 2, Rarity::S, 8, 900, 1200, "不思議な力"},                // 17
    {"有栖 まりな", 2, Rarity::C, 1, 300, 500, "絆"},                       // 18
    {"綾瀬 みさき", 2, Rarity::C, 1, 500, 800, "親友"},                     // 19
    {"藤宮 ちひろ", 2, Rarity::C, 1, 400, 700, "友達"},                     // 20
    {"椎名 あんず", 3, Rarity::C, 1, 400, 700, "絶妙なバランス感覚"},       // 21
    {"久遠 さつき", 3, Rarity::A, 7, 800, 1000, "アイアンクロー"},          // 22
    {"一条 あやめ", 3, Rarity::C, 2, 500, 800, "正々堂々勝負よ！"},         // 23
    {"ぴーな", 3, Rarity::B, 5, 600, 900, "ぴー"},                          // 24
    {"真白 ことは", 3, Rarity::C, 1, 200, 500, "委員長"},                   // 25
    {"三浦 かすみ", 3, Rarity::B, 6, 600, 1100, "とつげき・わんもあ"},      // 26
    {"ぽーにゃ先輩", 3, Rarity::S, 9, 100, 1300, "俺がルールだ！"},         // 27
    {"エメリア", 3, Rarity::B, 5, 500, 800, "ＤＩＡ"},                      // 28
}};
static_assert(kCharacterPrints.size() == kCharacterCount);

struct ItemPrint {
    std::string_view name;
    int kind;                // 0 ＭＡ, 1 Ｍ, 2 Ａ
    std::string_view effect; // the effect in a few words, printed under the picture
};

// Index = item number - 1.
inline constexpr std::array<ItemPrint, kItemCount> kItemPrints{{
    {"イチゴジャム", 1, "ＡＰ＋２"},             // 1
    {"リスキーダイス", 1, "大吉か大凶か"},       // 2
    {"たい焼き", 2, "ＢＰ＋２００"},             // 3
    {"必殺カレー", 2, "ＢＰ＋５００"},           // 4
    {"黒魔術の大系", 1, "コスト無しで召喚"},     // 5
    {"レベルアッパー", 1, "コスト無しでＬＶ２"}, // 6
    {"ＡＴフィールド", 0, "ライフを完全防御"},   // 7
    {"ロンギヌスの槍", 2, "ＡＴＦごと貫く"},     // 8
}};
static_assert(kItemPrints.size() == kItemCount);

inline constexpr std::array<std::string_view, 3> kSeriesLabels{"ＲＳ", "ＧＶ", "ＲＳ２"};
inline constexpr std::array<std::string_view, 3> kKindLabels{"ＭＡ", "Ｍ", "Ａ"};

} // namespace assetgen
