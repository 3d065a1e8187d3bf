#pragma once
// A player-side bot for the battle: it plays the player's turns with random legal choices, clicking
// where the cards and buttons stand on the screen the way a person would, and now and then opens a
// panel, a help page or the Esc and Delete dialogs.
#include <cstdint>
#include <functional>
#include <random>
#include <string>

namespace lcq {
struct Game;
}

namespace lcq::replay {

// What the bot may do: move the mouse and hold buttons, press keys, and let frames pass.
class BotHands {
  public:
    virtual ~BotHands() = default;
    virtual void mouse(int x, int y, int buttons) = 0;
    virtual void key(int keyCode, bool down) = 0;
    // Runs one frame; false once the game has ended. Returns a broken invariant in `broken`.
    virtual bool frame(std::string& broken) = 0;
};

class BattleBot {
  public:
    explicit BattleBot(std::uint32_t seed) : random_(seed) {}

    // Plays until the battle is over (the game left scene 10) or maxFrames frames have passed.
    // Returns what went wrong, or nothing.
    std::string playBattle(Game& g, BotHands& hands, long long maxFrames);

    // One decision of the player's, after idle frames (two seconds at most) while there is none to
    // take: for callers that mix the bot's play with their own. Returns what went wrong, or nothing.
    std::string decideOnce(Game& g, BotHands& hands);

    // Every action the bot takes is also written as the script command that does the same.
    void recordTo(std::function<void(const std::string&)> line) { record_ = std::move(line); }

  private:
    int pick(int n) { return int(random_() % std::uint32_t(n)); }
    bool chance(int percent) { return pick(100) < percent; }

    // One decision of the player's, carried out with clicks; false when nothing is to be decided.
    bool act(Game& g);
    bool click(int x, int y, bool right = false);
    bool hoverThenClick(int x, int y, bool right = false);
    bool tapKey(int keyCode);
    bool idle(int frames);

    bool clickHandCard(Game& g, bool affordableOnly, int costFactor);
    bool clickItemCard(Game& g);
    bool clickOwnPlate(Game& g, bool readyOnly);
    bool answer(bool yes);
    bool mainStep(Game& g);
    bool attackStep(Game& g);
    bool blockChoice(Game& g);
    bool popup(Game& g);
    bool sometimesLookAround(Game& g);

    void note(const std::string& line);

    std::mt19937 random_;
    std::function<void(const std::string&)> record_;
    long long idleFrames_ = 0; // idle frames not yet written to the record
    BotHands* hands_ = nullptr;
    std::string broken_;
    long long frames_ = 0;
};

} // namespace lcq::replay
