#pragma once
// The lines the comfort settings add to the screens: hints where a right click or a hidden click is
// the only way on, the reason a click was refused, and the game speed after its key. Every text is in
// one table (comfort_lines.cpp), so that they are found together. Hints and reasons show only with
// the hints on; the speed shows whenever the key is pressed.
#include "state/comfort_settings.h"

#include <string_view>

namespace lcq {

class Platform;
struct Game;

enum ComfortLine : int {
    // The game speed, as its key leaves it.
    kLineSpeed1,
    kLineSpeed2,
    kLineSpeed4,
    // Hints.
    kHintBackByRightClick,  // options, showcase, series choice, special packs: no back button
    kHintCloseByRightClick, // the opponent's hand
    kHintCardInfo,          // the deck editor's item choice, as its character choice says it
    kHintClickToGoOn,       // the ability banner waits for a click
    kHintClickTheCapsule,   // the capsule has dropped into the tray
    kHintTurnEndButton,     // the attack step with no AP left
    // Reasons of refusals (the battle says its own, "ＡＰが足りません" and the like).
    kReasonTooFewPoints, // the capsule machine
    kReasonTooFewWp,     // a special pack
    kComfortLineCount
};

// The line in the player's language.
std::string_view comfortLineText(const Game& g, ComfortLine line);

// A hint, drawn only with the hints on, in the hints' colours (yellow with a black edge).
void drawHint(Game& g, Platform& p, ComfortLine hint, int x, int y);

// With the hints on, the reason of a refusal shows at (x, y) for a moment; it ends with the screen.
void tellRefusal(Game& g, ComfortLine reason, int x, int y);

// The game speed's key, anywhere, as a pad's button may also do: 1x, 2x, 4x and round again. The new
// speed takes effect at once, is stored with the comfort settings and shows for a moment.
void cycleGameSpeed(Game& g, Platform& p);

// The lines shown for a moment (the game speed, a refusal's reason) over whatever the screen shows.
void drawMomentLines(Game& g, Platform& p);

} // namespace lcq
