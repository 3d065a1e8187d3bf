#include "cards/catalogue.h"

#include <iterator>

namespace lcq {
namespace {

struct CharacterRow {
    std::int32_t series;
    Rarity rarity;
    std::int32_t cost;
    std::int32_t bpLv1;
    std::int32_t bpLv2;
    std::int32_t abilityLv1;
    std::int32_t abilityLv2;
};

// clang-format off
constexpr CharacterRow kCharacters[] = {
    // series, rarity, cost, BP LV1, BP LV2, trigger at LV1, trigger at LV2
    {1, Rarity::kA, 5, 400, 800, 0, 2},   // 1 桐谷 みのり
    {1, Rarity::kC, 1, 500, 700, 1, 0},   // 2 早瀬 ちなつ
    {1, Rarity::kC, 1, 400, 700, 1, 0},   // 3 氷室 さやか
    {1, Rarity::kB, 3, 600, 800, 0, 6},   // 4 鳴海 エルザ
    {1, Rarity::kB, 4, 400, 700, 0, 4},   // 5 白鷺 ゆかり
    {1, Rarity::kC, 1, 300, 600, 5, 5},   // 6 ピコル
    {1, Rarity::kA, 6, 800, 1000, 0, 3},  // 7 若葉 つぐみ
    {1, Rarity::kB, 3, 600, 800, 0, 2},   // 8 朝霧 しずく
    {1, Rarity::kC, 1, 200, 300, 1, 0},   // 9 千草 のどか
    {1, Rarity::kS, 8, 900, 1300, 7, 7},  // 10 白鷺 かおる
    {1, Rarity::kB, 5, 700, 800, 0, 3},   // 11 ルシカ
    {1, Rarity::kC, 1, 200, 0, 0, 0},     // 12 ＫＴＺ-０９
    {2, Rarity::kA, 2, 500, 800, 3, 3},   // 13 日向 ななこ
    {2, Rarity::kB, 3, 600, 800, 0, 3},   // 14 春日 こずえ
    {2, Rarity::kB, 1, 300, 500, 1, 0},   // 15 風間 ほのか
    {2, Rarity::kB, 2, 300, 700, 0, 7},   // 16 綾瀬 ふたば
    {2, Rarity::kS, 8, 900, 1200, 0, 3},  // 17 霧島 りん
    {2, Rarity::kC, 1, 300, 500, 0, 8},   // 18 有栖 まりな
    {2, Rarity::kC, 1, 500, 800, 0, 3},   // 19 綾瀬 みさき
    {2, Rarity::kC, 1, 400, 700, 1, 0},   // 20 藤宮 ちひろ
    {3, Rarity::kC, 1, 400, 700, 0, 3},   // 21 椎名 あんず
    {3, Rarity::kA, 7, 800, 1000, 0, 2},  // 22 久遠 さつき
    {3, Rarity::kC, 2, 500, 800, 6, 6},   // 23 一条 あやめ
    {3, Rarity::kB, 5, 600, 900, 0, 2},   // 24 ぴーな
    {3, Rarity::kC, 1, 200, 500, 1, 0},   // 25 真白 ことは
    {3, Rarity::kB, 6, 600, 1100, 3, 3},  // 26 三浦 かすみ
    {3, Rarity::kS, 9, 100, 1300, 0, 2},  // 27 ぽーにゃ先輩
    {3, Rarity::kB, 5, 500, 800, 0, 8},   // 28 エメリア
};
static_assert(std::size(kCharacters) == kCharacterCount);

// Item kinds: 0 usable in the main step and in an attack or block, 1 main step only, 2 attack or block only.
constexpr std::int32_t kItemKinds[] = {
    1, // 1 イチゴジャム
    1, // 2 リスキーダイス
    2, // 3 たい焼き
    2, // 4 必殺カレー
    1, // 5 黒魔術の大系
    1, // 6 レベルアッパー
    0, // 7 ＡＴフィールド
    2, // 8 ロンギヌスの槍
    1, // 9 (no card)
    1, // 10 (no card)
    2, // 11 (no card)
    2, // 12 (no card)
};
static_assert(std::size(kItemKinds) == kItemKindCount);
// clang-format on

constexpr CatalogueLimits kStandardLimits{};

} // namespace

bool isCharacterNumber(const int number) {
    return number >= 1 && number <= kCharacterCount;
}

bool isItemNumber(const int number) {
    return number >= 1 && number <= kItemCount;
}

CharacterCard makeCharacterCard(const int number) {
    CharacterCard card;
    card.number = number;
    if (!isCharacterNumber(number)) {
        card.series = 1;
        card.cost = 1;
        card.bp = card.bpLv1 = 500;
        card.bpLv2 = 600;
        return card;
    }
    const CharacterRow& row = kCharacters[number - 1];
    card.series = row.series;
    card.cost = row.cost;
    card.bp = card.bpLv1 = row.bpLv1;
    card.bpLv2 = row.bpLv2;
    card.abilityLv1 = row.abilityLv1;
    card.abilityLv2 = row.abilityLv2;
    return card;
}

ItemCard makeItemCard(const int number) {
    ItemCard item;
    item.number = number;
    if (number >= 1 && number <= kItemKindCount) item.kind = kItemKinds[number - 1];
    return item;
}

Rarity rarityOf(const int number) {
    return isCharacterNumber(number) ? kCharacters[number - 1].rarity : Rarity::kNone;
}

int duplicatePoints(const int number) {
    switch (rarityOf(number)) {
    case Rarity::kS:
        return 10;
    case Rarity::kA:
        return 5;
    case Rarity::kB:
        return 2;
    case Rarity::kC:
        return 1;
    case Rarity::kNone:
        break;
    }
    return 0;
}

CatalogueLimits sanitiseLimits(const CatalogueLimits& raw) {
    CatalogueLimits limits = raw;
    auto& v = limits.values;
    const auto& standard = kStandardLimits.values;
    if (v[kLimitSeriesCount] < 1 || v[kLimitSeriesCount] > kMaxSeries) v[kLimitSeriesCount] = standard[0];
    for (int s = 1; s <= kMaxSeries; ++s) {
        if (v[s] < 0 || v[s] > kCollectionFlags) v[s] = standard[s];
    }
    // The tournament draws seven different opponents among characterTotal, never 7, 10, 17, 22, 26 or
    // 27: it needs at least eight; beyond the catalogue a card would have no record or picture.
    if (v[kLimitCharacterTotal] < 8 || v[kLimitCharacterTotal] > kCharacterCount)
        v[kLimitCharacterTotal] = standard[kLimitCharacterTotal];
    if (v[kLimitItemTotal] < 1 || v[kLimitItemTotal] > kItemCount)
        v[kLimitItemTotal] = standard[kLimitItemTotal];
    int counted = 0;
    for (int s = 1; s <= v[kLimitSeriesCount]; ++s)
        counted += v[s];
    if (counted > kCharacterCount) {
        for (int i = kLimitSeriesCount; i <= kMaxSeries; ++i)
            v[i] = standard[i];
    }
    return limits;
}

int seriesCount(const CatalogueLimits& limits) {
    return limits.values[kLimitSeriesCount];
}

int seriesSize(const CatalogueLimits& limits, const int series) {
    return (series >= 1 && series <= kMaxSeries) ? limits.values[kLimitFirstSeriesSize + series - 1] : 0;
}

int seriesFirstCard(const CatalogueLimits& limits, const int series) {
    int first = 1;
    for (int s = 1; s < series && s <= kMaxSeries; ++s)
        first += seriesSize(limits, s);
    return first;
}

int collectionPosition(const CatalogueLimits& limits, const int series, const int number) {
    const int size = seriesSize(limits, series);
    const int position = number - seriesFirstCard(limits, series);
    return (position >= 0 && position < size && position < kCollectionFlags) ? position : -1;
}

int seriesOfCard(const CatalogueLimits& limits, const int number) {
    for (int s = 1; s <= seriesCount(limits) && s <= kMaxSeries; ++s) {
        if (collectionPosition(limits, s, number) >= 0) return s;
    }
    return 0;
}

} // namespace lcq
