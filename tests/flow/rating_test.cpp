// Rating a finished battle: each figure's grade at its boundaries, the overall rank at the score's
// boundaries, the win with no character left, the loss, and the texts the result window shows.
#include "tournament/rating.h"

#include <gtest/gtest.h>

#include <string>

namespace lcq {
namespace {

// Checks the battle rating against tables: each figure's grade on both sides of every boundary,
// the summed score's rank at its boundaries, and the texts of the result window. The cases read
// turns up to 10 as S, 11 to 13 as A, 14 to 17 as B, 18 to 22 as C and 23 or more as D; LIFE 3, 2
// and 1 as S, A and B; 7 characters as S, 6 as A, 5 as B, 3 or 4 as C and 2 as D; and 0 to 3 items
// used as S down to C. The win cases count S as 4, A as 3, B as 2, C as 1 and D as 0, and rank a
// sum of 15 or 16 as S, 12 to 14 as A, 7 to 11 as B and 3 to 6 as C. For example, 14 turns (B, 2),
// LIFE 2 (A, 3), 6 characters (A, 3) and no item (S, 4) give 12, rank A. A win with no character
// left sums to 1 and is C; a loss grades nothing, sums to 0 and is D; no case earns points.
struct GradeCase {
    const char* name;
    int (*grade)(int);
    int value;
    int expected;
};

const GradeCase kGradeCases[] = {
    {"Turns10IsS", turnsGrade, 10, kRankS},
    {"Turns11IsA", turnsGrade, 11, kRankA},
    {"Turns13IsA", turnsGrade, 13, kRankA},
    {"Turns14IsB", turnsGrade, 14, kRankB},
    {"Turns17IsB", turnsGrade, 17, kRankB},
    {"Turns18IsC", turnsGrade, 18, kRankC},
    {"Turns22IsC", turnsGrade, 22, kRankC},
    {"Turns23IsD", turnsGrade, 23, kRankD},
    {"Life3IsS", lifeGrade, 3, kRankS},
    {"Life2IsA", lifeGrade, 2, kRankA},
    {"Life1IsB", lifeGrade, 1, kRankB},
    {"Characters7IsS", charactersGrade, 7, kRankS},
    {"Characters6IsA", charactersGrade, 6, kRankA},
    {"Characters5IsB", charactersGrade, 5, kRankB},
    {"Characters4IsC", charactersGrade, 4, kRankC},
    {"Characters3IsC", charactersGrade, 3, kRankC},
    {"Characters2IsD", charactersGrade, 2, kRankD},
    {"Items0IsS", itemsGrade, 0, kRankS},
    {"Items1IsA", itemsGrade, 1, kRankA},
    {"Items2IsB", itemsGrade, 2, kRankB},
    {"Items3IsC", itemsGrade, 3, kRankC},
};

class FigureGrade : public ::testing::TestWithParam<GradeCase> {};

TEST_P(FigureGrade, MatchesTheTable) {
    EXPECT_EQ(GetParam().grade(GetParam().value), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Rating, FigureGrade, ::testing::ValuesIn(kGradeCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct WinCase {
    const char* name;
    BattleFigures figures;
    int scoreSum;
    int rank;
};

// turns, life, characters, items, won
const WinCase kWinCases[] = {
    {"Score16IsS", {10, 3, 7, 0, true}, 16, kRankS},
    {"Score15IsS", {11, 3, 7, 0, true}, 15, kRankS},
    {"Score14IsA", {11, 3, 6, 0, true}, 14, kRankA},
    {"Score12IsA", {14, 2, 6, 0, true}, 12, kRankA},
    {"Score11IsB", {14, 2, 6, 1, true}, 11, kRankB},
    {"Score7IsB", {23, 1, 5, 1, true}, 7, kRankB},
    {"Score6IsC", {23, 1, 3, 1, true}, 6, kRankC},
    {"Score3IsC", {30, 1, 1, 3, true}, 3, kRankC},
    // Both sides ran out of characters and the win came on LIFE: C, whatever the other figures.
    {"NoCharactersLeftIsC", {5, 3, 0, 0, true}, 1, kRankC},
};

class WinRating : public ::testing::TestWithParam<WinCase> {};

TEST_P(WinRating, SumsTheGradesIntoTheRank) {
    const BattleResult r = rateBattle(GetParam().figures);
    EXPECT_EQ(r.won, 1);
    EXPECT_EQ(r.scoreSum, GetParam().scoreSum);
    EXPECT_EQ(r.rankIndex, GetParam().rank);
    EXPECT_EQ(r.pointsEarned, 0);
}

INSTANTIATE_TEST_SUITE_P(Rating, WinRating, ::testing::ValuesIn(kWinCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Rating, ALossGradesNothingAndIsD) {
    const BattleResult r = rateBattle({8, 0, 4, 2, false});
    EXPECT_EQ(r.won, 0);
    EXPECT_EQ(r.rankIndex, kRankD);
    EXPECT_EQ(r.scoreSum, 0);
    for (int grade : r.grades) {
        EXPECT_EQ(grade, kNoGrade);
        EXPECT_STREQ(gradeText(grade), "―");
    }
    EXPECT_STREQ(outcomeText(false), "負け");
}

TEST(Rating, TextsOfTheResultWindow) {
    const BattleResult r = rateBattle({9, 2, 6, 1, true});
    EXPECT_STREQ(r.figureTexts[0].data(), " 9"); // the turns take two places
    EXPECT_STREQ(r.figureTexts[1].data(), "2");
    EXPECT_STREQ(r.figureTexts[2].data(), "6");
    EXPECT_STREQ(r.figureTexts[3].data(), "1");
    EXPECT_STREQ(r.pointsText.data(), "0p");
    EXPECT_STREQ(rateBattle({123, 1, 5, 0, true}).figureTexts[0].data(), "123");
    EXPECT_STREQ(gradeText(kRankS), "Ｓ");
    EXPECT_STREQ(gradeText(kRankD), "Ｄ");
    EXPECT_STREQ(outcomeText(true), "勝ち");
}

} // namespace
} // namespace lcq
