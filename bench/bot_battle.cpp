/*
 * Keeps what the battle benchmarks share: a scratch game folder that also becomes the working
 * folder, the options for a headless scripted platform, a reseeded start into a battle, and one
 * bot playthrough recorded as per-frame input. InputKeeper sits between the bot and the game. It
 * stores each mouse and key change in a FrameInput and sets the platform's scripted input before
 * every frame runs. applyInput later puts back the same scripted state, so a benchmark can replay
 * the frames without the bot.
 */
#include "bot_battle.h"

#include "app/main_loop.h"
#include "autoplay.h"
#include "battle/battle.h"
#include "engine/scene_machine.h"

#include <unistd.h>

namespace lcq::bench {

namespace {

// The player's deck for the bot battle; startBattle gives it to the battle before the scene
// change.
constexpr DeckCards kDeck{1, 3, 13, 14, 19, 21, 22, 1, 4, 7};

// Plays the battle with the bot once and keeps each frame's input.
class InputKeeper final : public replay::BotHands {
  public:
    InputKeeper(Game& g, SdlPlatform& p) : g_(g), p_(p) {}
    std::vector<FrameInput> frames;
    void mouse(int x, int y, int buttons) override {
        now_.x = x;
        now_.y = y;
        now_.buttons = buttons;
        p_.setScriptedMouse(x, y, buttons);
    }
    void key(int keyCode, bool down) override {
        if (keyCode == kKeyEsc) now_.esc = down;
        if (keyCode == kKeyDelete) now_.del = down;
        if (keyCode == kKeyF1) now_.help = down;
        p_.setScriptedKey(keyCode, down);
    }
    // The input is stored before runFrame, so frames[i] is exactly what frame i saw; returning
    // false once the game asks to quit ends the bot's play.
    bool frame(std::string&) override {
        frames.push_back(now_);
        runFrame(g_, p_);
        return g_.shell.quitRequested == 0;
    }

  private:
    Game& g_;
    SdlPlatform& p_;
    FrameInput now_;
};

} // namespace

GameFolder::GameFolder(bool withSounds) {
    // mkdtemp replaces the six X's, giving each run its own folder; SE is copied only when
    // withSounds is set, and the destructor removes the folder while ignoring errors.
    char pattern[] = "/tmp/lcq-bench-XXXXXX";
    dir = mkdtemp(pattern);
    for (const char* part : {"DATA", "SE"}) {
        if (std::string_view(part) == "SE" && !withSounds) continue;
        std::filesystem::copy(std::filesystem::path(LCQ_GAME_DIR) / part, dir / part,
                              std::filesystem::copy_options::recursive);
    }
    std::filesystem::current_path(dir);
}

GameFolder::~GameFolder() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

SdlPlatformOptions headlessOptions(bool drawing) {
    SdlPlatformOptions o;
    o.headless = true;
    o.virtualClock = true;
    o.scriptedInput = true;
    o.seeded = true;
    o.sound = false;
    o.drawing = drawing;
    return o;
}

void startBattle(Game& g, SdlPlatform& sdl, Platform& p) {
    // The real platform is reseeded with kBattleSeed before startProgram, so each start replays
    // the same random sequence; the game's calls go to p, which may be a layer over sdl.
    g = Game{};
    sdl.reseed(kBattleSeed);
    startProgram(g, p);
    runFrame(g, p); // the boot frame
    g.profile.comLevel = 6;
    setPlayerBattleCards(g.battle, kDeck);
    changeScene(g, p, kSceneBattle);
}

std::vector<FrameInput> botBattleInput(Game& g, SdlPlatform& p) {
    startBattle(g, p, p);
    InputKeeper keeper(g, p);
    replay::BattleBot bot(kBattleSeed);
    bot.playBattle(g, keeper, 100000);
    return keeper.frames;
}

void applyInput(SdlPlatform& p, const FrameInput& in) {
    p.setScriptedMouse(in.x, in.y, in.buttons);
    p.setScriptedKey(kKeyEsc, in.esc);
    p.setScriptedKey(kKeyDelete, in.del);
    p.setScriptedKey(kKeyF1, in.help);
}

} // namespace lcq::bench
