// The capsule machine's and the special packs' draw tables. FakePlatform clamps a scripted value to
// the call's range, so a value of 99 picks the last entry and shows the range the draw asked for.
#include "cards/catalogue.h"
#include "platform/fake_platform.h"
#include "shop/card_draws.h"

#include <algorithm>
#include <set>
#include <vector>

#include <ostream>

#include <gtest/gtest.h>

namespace lcq {
namespace {

PackDraw packCard(int kind, std::initializer_list<int> randoms) {
    FakePlatform p;
    p.randoms.assign(randoms);
    const PackDraw draw = drawSpecialPackCardNumber(p, kind);
    EXPECT_TRUE(p.randoms.empty()) << "the draw used fewer random numbers than scripted";
    return draw;
}

struct CapsuleCase {
    const char* name;
    int series;
    std::vector<int> randoms; // class draw(s), then the card's index
    int card;
};

// First value 0: the long draw (0..60) gives class B on 13 values; first value 1: B on a 1 of 0..2.
const CapsuleCase kCapsuleCases[] = {
    {"Series1LongDrawOnAListedValueIsB", 1, {0, 3, 0}, 4},
    {"Series1LongDrawLastListedValueIsB", 1, {0, 55, 99}, 11},
    {"Series1LongDrawOtherValueIsC", 1, {0, 4, 0}, 2},
    {"Series1LongDrawTopValueIsC", 1, {0, 99, 99}, 12},
    {"Series1ShortDrawOneIsB", 1, {1, 1, 2}, 8},
    {"Series1ShortDrawZeroIsC", 1, {1, 0, 1}, 3},
    {"Series1ShortDrawTwoIsC", 1, {1, 99, 3}, 9},
    {"Series2B", 2, {1, 1, 0}, 14},
    {"Series2BLast", 2, {1, 1, 99}, 16},
    {"Series2C", 2, {0, 0, 1}, 19},
    {"Series2CLast", 2, {1, 0, 99}, 20},
    {"Series3B", 3, {0, 40, 1}, 26},
    {"Series3BLast", 3, {0, 25, 99}, 28},
    {"Series3C", 3, {0, 41, 0}, 21},
    {"Series3CLast", 3, {1, 2, 99}, 25},
};

void PrintTo(const CapsuleCase& c, std::ostream* os) {
    *os << c.name;
}

class CapsuleDrawTest : public ::testing::TestWithParam<CapsuleCase> {};

TEST_P(CapsuleDrawTest, PicksTheCardOfTheClass) {
    const CapsuleCase& c = GetParam();
    FakePlatform p;
    p.randoms.assign(c.randoms.begin(), c.randoms.end());
    EXPECT_EQ(drawCapsuleCardNumber(p, c.series), c.card);
    EXPECT_TRUE(p.randoms.empty());
}

INSTANTIATE_TEST_SUITE_P(Table, CapsuleDrawTest, ::testing::ValuesIn(kCapsuleCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Every way the machine can go, with its probability: the cards stay in the series, the seven
// single cards never come out, and class B comes up with probability 50/183.
TEST(CapsuleDraw, EveryPathGivesACardOfTheSeriesAndBComesUpFiftyIn183) {
    const std::set<int> neverDrawn = {1, 7, 10, 13, 17, 22, 27};
    const std::set<int> classB = {4, 5, 8, 11, 14, 15, 16, 24, 26, 28};
    for (int series = 1; series <= 3; ++series) {
        const CatalogueLimits limits;
        double chanceOfB = 0;
        // Every card index of one class draw; the class draw has the given probability.
        auto walk = [&](std::vector<int> classDraws, double weight) {
            for (int index = 0; index <= 4; ++index) {
                std::vector<int> randoms = classDraws;
                randoms.push_back(index);
                FakePlatform p;
                p.randoms.assign(randoms.begin(), randoms.end());
                const int card = drawCapsuleCardNumber(p, series);
                EXPECT_EQ(seriesOfCard(limits, card), series) << "card " << card;
                EXPECT_EQ(neverDrawn.count(card), 0u) << "card " << card;
                if (index == 0 && classB.count(card)) chanceOfB += weight;
            }
        };
        for (int d = 0; d <= 60; ++d)
            walk({0, d}, 0.5 / 61);
        for (int s = 0; s <= 2; ++s)
            walk({1, s}, 0.5 / 3);
        EXPECT_NEAR(chanceOfB, 50.0 / 183.0, 1e-12) << "series " << series;
    }
}

TEST(SpecialPackDraw, PlatinumAlwaysGivesCardTwelveAsARareDraw) {
    for (int rank = 0; rank <= 1; ++rank) {
        for (int pick = 0; pick <= 3; ++pick) {
            const PackDraw draw = packCard(kPackPlatinum, {rank, pick});
            EXPECT_EQ(draw.number, 12);
            EXPECT_EQ(draw.rareFlag, 1);
        }
    }
}

TEST(SpecialPackDraw, GoldAlwaysGivesOneOfTheTenBCards) {
    const std::vector<int> rankB = {4, 5, 8, 11, 14, 15, 16, 24, 26, 28};
    for (int v = 0; v <= 19; ++v) {
        for (int i = 0; i <= 9; ++i) {
            const PackDraw draw = packCard(kPackGold, {v, i});
            EXPECT_EQ(draw.number, rankB[i]) << "rank draw " << v;
            EXPECT_EQ(draw.rareFlag, 0);
        }
    }
    EXPECT_EQ(packCard(kPackGold, {99, 99}).number, 28); // the rank draw runs over 0..19, the card over 0..9
}

TEST(SpecialPackDraw, SilverGivesBOnOneOrNineAndCOtherwise) {
    const std::vector<int> rankB = {4, 5, 8, 11, 14, 15, 16, 24, 26, 28};
    const std::vector<int> rankC = {2, 3, 6, 9, 12, 18, 19, 20, 21, 23, 25};
    for (int v = 0; v <= 9; ++v) {
        const bool b = v == 1 || v == 9;
        const std::vector<int>& cards = b ? rankB : rankC;
        for (int i = 0; i < int(cards.size()); ++i) {
            const PackDraw draw = packCard(kPackSilver, {v, i});
            EXPECT_EQ(draw.number, cards[i]) << "rank draw " << v;
            EXPECT_EQ(draw.rareFlag, 0);
        }
    }
    EXPECT_EQ(packCard(kPackSilver, {0, 99}).number, 25); // a C card draws over 0..10
    EXPECT_EQ(packCard(kPackSilver, {99, 99}).number, 28);
}

} // namespace
} // namespace lcq
