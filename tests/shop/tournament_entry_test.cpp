// Entering a tournament: which kinds the list offers, and the opponents' draw of a new tournament.
#include "game_folder_fixture.h"
#include "platform/fake_platform.h"
#include "save/save_data.h"
#include "shop/shop_hub.h"
#include "tournament/tournament_flow.h"

#include <algorithm>
#include <random>
#include <set>

#include <ostream>

#include <gtest/gtest.h>

namespace lcq {
namespace {

struct OfferCase {
    int tournamentLevel;
    int comLevel;
    int offered; // -1: the row stays empty
};

// clang-format off
const OfferCase kOfferCases[] = {
    {0, 6, -1}, // not a member yet
    {1, 0,  1}, // the beginners' tournament always
    {2, 0, -1},
    {2, 1,  2},
    {3, 2, -1},
    {3, 3,  3},
    {4, 4, -1},
    {4, 5,  4},
    {4, 6,  4},
    {5, 0,  5}, // the national final always
    {6, 6, -1}, // every tournament done
};
// clang-format on

void PrintTo(const OfferCase& c, std::ostream* os) {
    *os << "level " << c.tournamentLevel << ", comLevel " << c.comLevel;
}

class OfferedKindTest : public ::testing::TestWithParam<OfferCase> {};

TEST_P(OfferedKindTest, FollowsTheLevelAndTheComsStrength) {
    const OfferCase& c = GetParam();
    EXPECT_EQ(offeredTournamentKind(c.tournamentLevel, c.comLevel), c.offered);
}

INSTANTIATE_TEST_SUITE_P(Table, OfferedKindTest, ::testing::ValuesIn(kOfferCases), [](const auto& info) {
    return "Level" + std::to_string(info.param.tournamentLevel) + "Com" + std::to_string(info.param.comLevel);
});

class CreateTournamentTest : public lcq::testing::GameFolderTest {
  protected:
    std::filesystem::path dataDir() const { return folder / "DATA"; }
    FakePlatform p;
};

bool barred(int v) {
    return v == 7 || v == 10 || v == 17 || v == 22 || v == 26 || v == 27;
}

// Many draws of every kind: the opponents are different characters, none of the six barred ones,
// three for the national final and seven otherwise, and the record on disk is the one returned.
TEST_F(CreateTournamentTest, OpponentsAreDifferentAllowedCharactersThreeOrSeven) {
    std::mt19937 random(7);
    for (int trial = 0; trial < 60; ++trial) {
        const int kind = trial % 6;
        for (int i = 0; i < 200; ++i)
            p.randoms.push_back(int(random() % 28));
        const TournamentRecord r = createTournament(dataDir(), p, kind);
        p.randoms.clear();
        const int wanted = kind == 5 ? 3 : 7;
        std::set<int> seen;
        for (int i = 0; i < 7; ++i) {
            const int v = r.opponents[i];
            if (i >= wanted) {
                EXPECT_EQ(v, 0) << "kind " << kind << " place " << i;
                continue;
            }
            EXPECT_TRUE(v >= 1 && v <= 28) << v;
            EXPECT_FALSE(barred(v)) << v;
            EXPECT_TRUE(seen.insert(v).second) << "opponent " << v << " twice";
        }
        EXPECT_EQ(r.tournamentKind, kind);
        EXPECT_EQ(r.roundCounter, 1);
        EXPECT_EQ(r.matchResults, (std::array<std::int32_t, 7>{}));
        TournamentRecord saved;
        loadTournament(dataDir(), saved);
        EXPECT_EQ(saved.opponents, r.opponents);
        EXPECT_EQ(saved.tournamentKind, kind);
    }
}

// Each draw is GetRandom(27) + 1: barred characters and repeats are drawn again.
TEST_F(CreateTournamentTest, DrawsAgainOnBarredCharactersAndRepeats) {
    p.randoms = {6, 9, 0, 0, 16, 21, 25, 26, 27, 1, 1, 2, 3};
    const TournamentRecord r = createTournament(dataDir(), p, 5);
    EXPECT_EQ(r.opponents, (std::array<std::int32_t, 7>{1, 28, 2, 0, 0, 0, 0}));
    EXPECT_EQ(p.randoms, (std::deque<int>{1, 2, 3}));
}

// A draw that keeps giving the same character still ends, with seven different opponents.
TEST_F(CreateTournamentTest, EndsEvenWhenTheDrawKeepsRepeating) {
    p.randoms.assign(20000, 4);
    const TournamentRecord r = createTournament(dataDir(), p, 0);
    std::set<int> seen(r.opponents.begin(), r.opponents.end());
    EXPECT_EQ(seen.size(), 7u);
    EXPECT_EQ(seen.count(0), 0u);
    EXPECT_TRUE(std::none_of(r.opponents.begin(), r.opponents.end(), barred));
}

} // namespace
} // namespace lcq
