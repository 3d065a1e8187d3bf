#include "tournament/rating.h"

#include <cstdio>

namespace lcq {

int turnsGrade(const int turns) {
    if (turns <= 10) return kRankS;
    if (turns <= 13) return kRankA;
    if (turns <= 17) return kRankB;
    if (turns <= 22) return kRankC;
    return kRankD;
}

int lifeGrade(const int life) {
    if (life >= 3) return kRankS;
    if (life == 2) return kRankA;
    if (life == 1) return kRankB;
    return kRankD; // a win always leaves some LIFE; nothing left grades nothing
}

int charactersGrade(const int charactersLeft) {
    if (charactersLeft >= 7) return kRankS;
    if (charactersLeft == 6) return kRankA;
    if (charactersLeft == 5) return kRankB;
    if (charactersLeft >= 3) return kRankC;
    return kRankD;
}

int itemsGrade(const int itemsUsed) {
    if (itemsUsed <= 0) return kRankS;
    if (itemsUsed == 1) return kRankA;
    if (itemsUsed == 2) return kRankB;
    return kRankC; // all three used: the lowest grade this figure gives
}

int gradeValue(const int grade) {
    return grade >= kRankS && grade <= kRankD ? kRankD - grade : 0;
}

int rankOfWin(const int scoreSum, const int charactersLeft) {
    // A win on LIFE after both sides lost every character is always rated C.
    if (charactersLeft <= 0) return kRankC;
    if (scoreSum >= 15) return kRankS;
    if (scoreSum >= 12) return kRankA;
    if (scoreSum >= 7) return kRankB;
    return kRankC;
}

BattleResult rateBattle(const BattleFigures& f) {
    BattleResult r;
    std::snprintf(r.figureTexts[0].data(), r.figureTexts[0].size(), "%2d", f.turns);
    std::snprintf(r.figureTexts[1].data(), r.figureTexts[1].size(), "%d", f.life);
    std::snprintf(r.figureTexts[2].data(), r.figureTexts[2].size(), "%d", f.charactersLeft);
    std::snprintf(r.figureTexts[3].data(), r.figureTexts[3].size(), "%d", f.itemsUsed);
    r.pointsEarned = 0; // battles earn no points in this edition
    std::snprintf(r.pointsText.data(), r.pointsText.size(), "%dp", r.pointsEarned);
    if (!f.won) return r; // a loss: no grades, rank D, score 0
    r.won = 1;
    r.grades = {turnsGrade(f.turns), lifeGrade(f.life), charactersGrade(f.charactersLeft),
                itemsGrade(f.itemsUsed)};
    for (const std::int32_t grade : r.grades)
        r.scoreSum += gradeValue(grade);
    r.rankIndex = rankOfWin(r.scoreSum, f.charactersLeft);
    if (f.charactersLeft <= 0) r.scoreSum = 1;
    return r;
}

const char* gradeText(const int grade) {
    static constexpr const char* kGradeTexts[] = {"Ｓ", "Ａ", "Ｂ", "Ｃ", "Ｄ"};
    return grade >= kRankS && grade <= kRankD ? kGradeTexts[grade] : "―";
}

const char* outcomeText(const bool won) {
    return won ? "勝ち" : "負け";
}

} // namespace lcq
