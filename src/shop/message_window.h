#pragma once
// The message window at the bottom of the shop's screens: a translucent base, a frame, the speaker's
// face at the left and up to three lines of dialogue (four in a translation), chosen by the dialogue line
// set.
#include "cards/texts.h"

#include <array>

namespace lcq {

class Platform;
struct Game;

// layer4 slots of the window.
inline constexpr int kWindowBaseSlot = 8;
inline constexpr int kWindowFrameSlot = 9;
inline constexpr int kManagerFaceSlot = 10;
inline constexpr int kVisitorFaceSlot = 13;

// The shop manager's two expressions in her face picture.
inline constexpr int kFaceSmiling = 0;
inline constexpr int kFaceAsking = 93;

// The lines shown for one dialogueLine value: the text, its Japanese lines joined by "\n", and how
// far below the window's top edge each Japanese line stands. A translation fills the window's four
// lines, 20 pixels apart from the first.
struct DialogueLineSet {
    int dialogueLine = 0;
    Msg text;
    std::array<int, 3> offsets{};
};

// Loads the window's base, frame and the shop manager's face, all hidden.
bool loadMessageWindow(Game& g, Platform& p);
// Shows the window with the shop manager's face in the given expression.
void showMessageWindow(Game& g, int faceSrcY);
// Hides the window and both faces.
void hideMessageWindow(Game& g);
bool messageWindowShown(const Game& g);

// The line set of a table for a dialogueLine value, or nullptr when the table has none.
const DialogueLineSet* findLineSet(const DialogueLineSet* table, int count, int dialogueLine);
// Draws the set's lines while the window is shown (outlined white on black).
void drawMessageLines(Game& g, Platform& p, const DialogueLineSet* set);

} // namespace lcq
