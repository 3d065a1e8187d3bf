#include "shop/card_draws.h"

#include "platform/platform.h"

#include <algorithm>
#include <span>

namespace lcq {

namespace {

// The capsule machine's cards of one series, by rarity class, in the order the draw picks them.
struct CapsuleSeries {
    std::span<const int> classB;
    std::span<const int> classC;
};

constexpr int kSeries1B[] = {4, 5, 8, 11};
constexpr int kSeries1C[] = {2, 3, 6, 9, 12};
constexpr int kSeries2B[] = {14, 15, 16};
constexpr int kSeries2C[] = {18, 19, 20};
constexpr int kSeries3B[] = {24, 26, 28};
constexpr int kSeries3C[] = {21, 23, 25};

constexpr CapsuleSeries kCapsuleSeries[] = {
    {kSeries1B, kSeries1C}, // series 1
    {kSeries2B, kSeries2C}, // series 2
    {kSeries3B, kSeries3C}, // series 3
};
constexpr int kCapsuleSeriesCount = int(sizeof kCapsuleSeries / sizeof kCapsuleSeries[0]);

// The values of the long draw that give class B.
constexpr int kClassBValues[] = {3, 6, 9, 12, 15, 18, 23, 25, 35, 40, 45, 50, 55};

// The special packs' cards by rank: S and A hold card 12 alone.
constexpr int kPackRankB[] = {4, 5, 8, 11, 14, 15, 16, 24, 26, 28};
constexpr int kPackRankC[] = {2, 3, 6, 9, 12, 18, 19, 20, 21, 23, 25};
constexpr int kPackTopCard = 12;

// One of the cards, picked by GetRandom over the list's last index.
int pick(Platform& random, std::span<const int> cards) {
    const int i = random.GetRandom(int(cards.size()) - 1);
    return cards[std::clamp(i, 0, int(cards.size()) - 1)];
}

// Class B comes up with probability 1/2 x 13/61 + 1/2 x 1/3 = 50/183.
bool capsuleClassB(Platform& random) {
    if (random.GetRandom(1) == 0) {
        const int d = random.GetRandom(60);
        return std::find(std::begin(kClassBValues), std::end(kClassBValues), d) != std::end(kClassBValues);
    }
    return random.GetRandom(2) == 1;
}

enum class PackRank { kS, kA, kB, kC };

PackRank packRank(Platform& random, int kind) {
    switch (kind) {
    case kPackPlatinum:
        return random.GetRandom(1) == 0 ? PackRank::kS : PackRank::kA;
    case kPackGold:
        random.GetRandom(19); // drawn, but a Gold pack always holds a B card
        return PackRank::kB;
    default: {
        const int v = random.GetRandom(9);
        return v == 1 || v == 9 ? PackRank::kB : PackRank::kC;
    }
    }
}

} // namespace

int drawCapsuleCardNumber(Platform& random, int series) {
    const CapsuleSeries& s = kCapsuleSeries[std::clamp(series, 1, kCapsuleSeriesCount) - 1];
    return pick(random, capsuleClassB(random) ? s.classB : s.classC);
}

PackDraw drawSpecialPackCardNumber(Platform& random, int kind) {
    PackDraw draw;
    draw.rareFlag = kind == kPackPlatinum ? 1 : 0;
    switch (packRank(random, kind)) {
    case PackRank::kS:
        random.GetRandom(2); // the top ranks hold one card, whatever the draw says
        draw.number = kPackTopCard;
        break;
    case PackRank::kA:
        random.GetRandom(3);
        draw.number = kPackTopCard;
        break;
    case PackRank::kB:
        draw.number = pick(random, kPackRankB);
        break;
    case PackRank::kC:
        draw.number = pick(random, kPackRankC);
        break;
    }
    return draw;
}

} // namespace lcq
