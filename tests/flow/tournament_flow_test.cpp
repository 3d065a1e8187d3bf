// The tournament record: drawing the opponents, entering a match's result for both bracket sizes,
// the end of a tournament and the player's next opponent.
#include "platform/fake_platform.h"
#include "save/save_data.h"
#include "tournament/tournament_flow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace lcq {
namespace {

using Results = std::array<std::int32_t, 7>;

// Each test gets a fresh folder, memory-backed when /dev/shm exists, that is removed afterwards.
class TournamentFlowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        std::string pattern = (base / "lcq-flow-XXXXXX").string();
        // mkdtemp fills in the XXXXXX of the pattern in place; a failure stops the test in SetUp.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // The values GetRandom serves, then a marker that shows whether one draw too many was made.
    void serve(const std::vector<int>& values) {
        p.randoms.assign(values.begin(), values.end());
        p.randoms.push_back(kMarker);
    }
    // Only the marker being left proves that every served value was drawn and no draw was made
    // beyond them.
    bool allServedAndNoMore() const { return p.randoms.size() == 1 && p.randoms.front() == kMarker; }

    static constexpr int kMarker = 77;
    std::filesystem::path dir;
    FakePlatform p;
    PlayerProfile profile;
};

// Slot values in Results: 0 unplayed, 1 upper entrant won, 2 lower entrant won; roundAfter 0 means
// the player is out.
struct AdvanceCase {
    const char* name;
    int kind;
    int round;
    Results before;
    bool won;
    std::vector<int> randoms; // each r of the table is the draw + 1
    Results after;
    int roundAfter;
    bool over;
};

// With eight entrants, matches 1 to 4 are round one, 5 and 6 round two and 7 the final.
// EightRound1Lost draws matches 2 to 7: 0,1,0,1,1,0 gives 1,2,1,2,2,1.
const AdvanceCase kAdvanceCases[] = {
    // Eight entrants: a win decides the other first-round matches, a loss every remaining match.
    {"EightRound1Won", 2, 1, {}, true, {0, 1, 0}, {1, 1, 2, 1, 0, 0, 0}, 2, false},
    {"EightRound1Lost", 2, 1, {}, false, {0, 1, 0, 1, 1, 0}, {2, 1, 2, 1, 2, 2, 1}, 0, true},
    {"EightRound2Won", 3, 2, {1, 1, 2, 1, 0, 0, 0}, true, {1}, {1, 1, 2, 1, 1, 2, 0}, 3, false},
    {"EightRound2Lost", 0, 2, {1, 1, 2, 1, 0, 0, 0}, false, {0, 1}, {1, 1, 2, 1, 2, 1, 2}, 0, true},
    {"EightFinalWon", 4, 3, {1, 1, 2, 1, 1, 2, 0}, true, {}, {1, 1, 2, 1, 1, 2, 1}, 4, true},
    {"EightFinalLost", 4, 3, {1, 1, 2, 1, 1, 2, 0}, false, {}, {1, 1, 2, 1, 1, 2, 2}, 0, true},
    // Four entrants: matches 3, 4, 6 and 7 are never played and stay empty.
    {"FourRound1Won", 1, 1, {0, 0, 1, 2, 0, 0, 0}, true, {1}, {1, 2, 0, 0, 0, 0, 0}, 2, false},
    {"FourRound1Lost", 1, 1, {0, 0, 1, 2, 0, 1, 2}, false, {0, 1}, {2, 1, 0, 0, 2, 0, 0}, 0, true},
    {"FourFinalWon", 5, 2, {1, 2, 0, 0, 0, 0, 0}, true, {}, {1, 2, 0, 0, 1, 0, 0}, 3, true},
    {"FourFinalLost", 1, 2, {1, 2, 0, 0, 0, 0, 0}, false, {}, {1, 2, 0, 0, 2, 0, 0}, 0, true},
};

class AdvanceTournament : public TournamentFlowTest, public ::testing::WithParamInterface<AdvanceCase> {};

TEST_P(AdvanceTournament, EntersTheResultAndKeepsItOnDisk) {
    const AdvanceCase& c = GetParam();
    ASSERT_TRUE(saveTournament(dir, {c.kind, c.round, {3, 5, 8, 11, 14, 19, 24}, c.before}));
    serve(c.randoms);
    // The zeroed record shows that advanceTournament reads the before state from the file in dir.
    TournamentRecord record{}; // whatever is in memory, the file is the record
    advanceTournament(dir, p, c.won, record, profile);
    EXPECT_TRUE(allServedAndNoMore());
    EXPECT_EQ(record.matchResults, c.after);
    EXPECT_EQ(record.roundCounter, c.roundAfter);
    EXPECT_EQ(isTournamentOver(record), c.over);
    TournamentRecord stored;
    loadTournament(dir, stored);
    EXPECT_EQ(stored.matchResults, c.after);
    EXPECT_EQ(stored.roundCounter, c.roundAfter);
    // Opponents are never rewritten when a result is entered.
    EXPECT_EQ(stored.opponents, (std::array<std::int32_t, 7>{3, 5, 8, 11, 14, 19, 24}));
}

INSTANTIATE_TEST_SUITE_P(TournamentFlow, AdvanceTournament, ::testing::ValuesIn(kAdvanceCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TournamentFlowTest, LosingTheNationalFinalSendsThePlayerBackToTheQualifier) {
    for (int round : {1, 2}) {
        profile.tournamentLevel = 5;
        // In kind 5 a loss in either round drops the level from 5 to 4 and saves the profile.
        ASSERT_TRUE(saveTournament(dir, {5, round, {4, 12, 19, 0, 0, 0, 0}, {1, 2, 0, 0, 0, 0, 0}}));
        TournamentRecord record;
        advanceTournament(dir, p, false, record, profile);
        EXPECT_EQ(profile.tournamentLevel, 4) << "round " << round;
        PlayerProfile stored;
        loadProfile(dir, stored);
        EXPECT_EQ(stored.tournamentLevel, 4) << "round " << round;
    }
}

TEST_F(TournamentFlowTest, OtherLossesAndWinsLeaveTheTournamentLevel) {
    const struct {
        int kind;
        bool won;
    } cases[] = {{5, true}, {4, false}, {1, false}, {0, false}};
    for (const auto& c : cases) {
        profile.tournamentLevel = 5;
        ASSERT_TRUE(saveTournament(dir, {c.kind, 1, {4, 12, 19, 0, 0, 0, 0}, {}}));
        TournamentRecord record;
        advanceTournament(dir, p, c.won, record, profile);
        EXPECT_EQ(profile.tournamentLevel, 5) << "kind " << c.kind;
    }
    // No profile file means none of these outcomes saved the profile.
    EXPECT_FALSE(std::filesystem::exists(dir / "pdata2"));
}

struct NextOpponentCase {
    const char* name;
    int round;
    Results results;
    int position;
};

// Round 1 always meets position 1; round 2 follows match 2 (upper 2, lower 3); round 3 follows
// match 6, then match 3 for upper (4 or 5) or match 4 for lower (6 or 7).
const NextOpponentCase kNextOpponentCases[] = {
    {"Round1", 1, {}, 1},
    {"Round2UpperWonMatch2", 2, {1, 1, 2, 2, 0, 0, 0}, 2},
    {"Round2LowerWonMatch2", 2, {1, 2, 1, 1, 0, 0, 0}, 3},
    {"Round3Match6UpperMatch3Upper", 3, {1, 1, 1, 2, 1, 1, 0}, 4},
    {"Round3Match6UpperMatch3Lower", 3, {1, 1, 2, 1, 1, 1, 0}, 5},
    {"Round3Match6LowerMatch4Upper", 3, {1, 1, 2, 1, 1, 2, 0}, 6},
    {"Round3Match6LowerMatch4Lower", 3, {1, 1, 1, 2, 1, 2, 0}, 7},
};

class NextOpponent : public ::testing::TestWithParam<NextOpponentCase> {};

TEST_P(NextOpponent, FollowsTheBracket) {
    const TournamentRecord record{2, GetParam().round, {3, 5, 8, 11, 14, 19, 24}, GetParam().results};
    EXPECT_EQ(nextOpponentPosition(record), GetParam().position);
}

INSTANTIATE_TEST_SUITE_P(TournamentFlow, NextOpponent, ::testing::ValuesIn(kNextOpponentCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TournamentFlowEnd, OverWhenOutOrAtTheKindsWinningRound) {
    // Round 0 is out. Eight-entrant kind 2 ends at round 4; kinds 1 and 5 end at round 3.
    EXPECT_TRUE(isTournamentOver({2, 0, {}, {}}));
    EXPECT_FALSE(isTournamentOver({2, 3, {}, {}}));
    EXPECT_TRUE(isTournamentOver({2, 4, {}, {}}));
    EXPECT_FALSE(isTournamentOver({1, 2, {}, {}}));
    EXPECT_TRUE(isTournamentOver({1, 3, {}, {}}));
    EXPECT_TRUE(isTournamentOver({5, 3, {}, {}}));
}

TEST_F(TournamentFlowTest, DrawsDifferentOpponentsAndNeverTheBarredOnes) {
    // 7 (barred), 1, 1 again, 2, 10 (barred), 3, 17, 4, 22, 5, 26, 27, 6, 8
    serve({6, 0, 0, 1, 9, 2, 16, 3, 21, 4, 25, 26, 5, 7});
    // Fourteen draws fill the seven opponents: each served value is one below the opponent drawn.
    const TournamentRecord r = createTournament(dir, p, 2);
    EXPECT_TRUE(allServedAndNoMore());
    // Opponents are stored in the order they were drawn.
    EXPECT_EQ(r.opponents, (std::array<std::int32_t, 7>{1, 2, 3, 4, 5, 6, 8}));
    EXPECT_EQ(r.roundCounter, 1);
    EXPECT_EQ(r.matchResults, Results{});
    TournamentRecord stored;
    loadTournament(dir, stored);
    EXPECT_EQ(stored.opponents, r.opponents);
    EXPECT_EQ(stored.tournamentKind, 2);
}

TEST_F(TournamentFlowTest, TheNationalFinalDrawsThreeAndTheOthersSeven) {
    for (int kind = 0; kind < kTournamentKindCount; ++kind) {
        const TournamentRecord r = createTournament(dir, p, kind);
        const int drawn =
            int(std::count_if(r.opponents.begin(), r.opponents.end(), [](int v) { return v != 0; }));
        // Kind 5 fills three opponents and leaves the other four slots 0; every other kind fills
        // all seven.
        EXPECT_EQ(drawn, kind == 5 ? 3 : 7) << "kind " << kind;
        for (int v : r.opponents) {
            if (v == 0) continue;
            EXPECT_EQ(std::count(r.opponents.begin(), r.opponents.end(), v), 1) << "kind " << kind;
            // No kind ever draws 7, 10, 17, 22, 26 or 27.
            EXPECT_TRUE(v != 7 && v != 10 && v != 17 && v != 22 && v != 26 && v != 27) << v;
        }
    }
}

} // namespace
} // namespace lcq
