#pragma once
// Rating a finished battle: four figures of the player's side, each graded S to D, summed into an
// overall rank. A pure rule of the numbers; the result screen shows what it returns.
#include "state/result_state.h"

namespace lcq {

// What the rating reads of a finished battle, all for the player's side.
struct BattleFigures {
    int turns = 0;          // turnCount
    int life = 0;           // LIFE left
    int charactersLeft = 0; // characters not destroyed
    int itemsUsed = 0;      // items used or destroyed
    bool won = false;       // the battle ended on the win banner
};

// Grades and ranks share the numbering of rankIndex: 0 S, 1 A, 2 B, 3 C, 4 D.
BattleResult rateBattle(const BattleFigures& figures);

// The grade of each figure after a win.
int turnsGrade(int turns);
int lifeGrade(int life);
int charactersGrade(int charactersLeft);
int itemsGrade(int itemsUsed);

// What a grade adds to the score: S 4, A 3, B 2, C 1, D 0; nothing for no grade.
int gradeValue(int grade);
// The overall rank of a won battle.
int rankOfWin(int scoreSum, int charactersLeft);

// "Ｓ" .. "Ｄ" for a grade, "―" for no grade.
const char* gradeText(int grade);
// "勝ち" or "負け".
const char* outcomeText(bool won);

} // namespace lcq
