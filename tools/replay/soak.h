#pragma once
// Random play over every screen of the game from a seed: moves, clicks and right clicks (anywhere, or
// on what the screen shows), keys, pauses, jumps between screens in states a player could have
// reached, and in a battle the bot's decisions mixed with random clicks. After every action the
// screen's invariants hold and the save files, read back through the save layer, are whole, in range
// and never lose what the player earned, spent or built. The same seed plays the same game.
#include "autoplay.h"

#include <cstdint>
#include <string>
#include <vector>

namespace lcq {
class Platform;
struct Game;
} // namespace lcq

namespace lcq::replay {

struct DrawnText;

// What the soak needs from the driver besides the bot's hands (whose frame() reports a broken battle
// invariant while a battle is shown).
class SoakHost : public BotHands {
  public:
    virtual Game& game() = 0;
    virtual Platform& platform() = 0;
    virtual long long frameNumber() const = 0;
    virtual bool running() const = 0;
    // The texts the last frame drew: the soak clicks on them as a player clicks a menu's rows.
    virtual const std::vector<DrawnText>& lastTexts() const = 0;
    // One script command that does what the soak has just done; for --record.
    virtual void record(const std::string& line) = 0;
};

// Plays `actions` random actions from `seed`; returns what broke (naming the seed, the action and the
// frame), or nothing.
std::string runSoak(SoakHost& host, std::uint32_t seed, long long actions);

// The script command `enter N`: scene N's entry, then scene N is shown. The title's entry is the boot
// scene's, so `enter 1` comes back to the title as the game itself does.
void enterSceneForScript(Game& g, Platform& p, int scene);

} // namespace lcq::replay
