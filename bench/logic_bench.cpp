// The game's logic for one battle frame, without drawing: a whole bot battle's input is recorded once,
// then played back frame by frame through the game's own frame routine on the logic-only platform,
// timing each frame. A finished battle starts again from its beginning outside the timing.
#include "app/main_loop.h"
#include "autoplay.h"
#include "battle/battle.h"
#include "engine/scenes.h"
#include "platform/sdl_platform.h"
#include "state/game.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

struct GameFolder {
    std::filesystem::path dir;
    GameFolder() {
        char pattern[] = "/tmp/lcq-logic-bench-XXXXXX";
        dir = mkdtemp(pattern);
        std::filesystem::copy(std::filesystem::path(LCQ_GAME_DIR) / "DATA", dir / "DATA",
                              std::filesystem::copy_options::recursive);
    }
    ~GameFolder() { std::filesystem::remove_all(dir); }
};

// The input of one frame, as the bot left the mouse and keys.
struct FrameInput {
    int x = 0, y = 0, buttons = 0;
    bool esc = false, del = false, help = false;
};

lcq::SdlPlatformOptions logicOnly() {
    lcq::SdlPlatformOptions o;
    o.headless = true;
    o.virtualClock = true;
    o.scriptedInput = true;
    o.seeded = true;
    o.sound = false;
    o.drawing = false;
    return o;
}

constexpr lcq::DeckCards kDeck{1, 3, 13, 14, 19, 21, 22, 1, 4, 7};
constexpr std::uint32_t kSeed = 5;

void startBattle(lcq::Game& g, lcq::SdlPlatform& p) {
    g = lcq::Game{};
    p.reseed(kSeed);
    lcq::startProgram(g, p);
    lcq::runFrame(g, p); // the boot frame
    g.profile.comLevel = 6;
    lcq::setPlayerBattleCards(g.battle, kDeck);
    lcq::changeScene(g, p, lcq::kSceneBattle);
}

// Plays the battle with the bot once and keeps each frame's input.
class Recorder final : public lcq::replay::BotHands {
  public:
    Recorder(lcq::Game& g, lcq::SdlPlatform& p) : g_(g), p_(p) {}
    std::vector<FrameInput> frames;
    void mouse(int x, int y, int buttons) override {
        now_.x = x;
        now_.y = y;
        now_.buttons = buttons;
        p_.setScriptedMouse(x, y, buttons);
    }
    void key(int keyCode, bool down) override {
        if (keyCode == lcq::kKeyEsc) now_.esc = down;
        if (keyCode == lcq::kKeyDelete) now_.del = down;
        if (keyCode == lcq::kKeyF1) now_.help = down;
        p_.setScriptedKey(keyCode, down);
    }
    bool frame(std::string&) override {
        frames.push_back(now_);
        lcq::runFrame(g_, p_);
        return g_.shell.quitRequested == 0;
    }

  private:
    lcq::Game& g_;
    lcq::SdlPlatform& p_;
    FrameInput now_;
};

void applyInput(lcq::SdlPlatform& p, const FrameInput& in) {
    p.setScriptedMouse(in.x, in.y, in.buttons);
    p.setScriptedKey(lcq::kKeyEsc, in.esc);
    p.setScriptedKey(lcq::kKeyDelete, in.del);
    p.setScriptedKey(lcq::kKeyF1, in.help);
}

void BM_BattleLogicFrame(benchmark::State& state) {
    GameFolder folder;
    std::filesystem::current_path(folder.dir);
    lcq::SdlPlatform p(logicOnly());
    p.InitPlatform();
    auto g = std::make_unique<lcq::Game>();
    startBattle(*g, p);
    Recorder recorder(*g, p);
    lcq::replay::BattleBot bot(kSeed);
    bot.playBattle(*g, recorder, 100000);
    const std::vector<FrameInput> inputs = recorder.frames;

    startBattle(*g, p);
    std::size_t next = 0;
    for (auto _ : state) {
        if (next == inputs.size()) {
            state.PauseTiming();
            startBattle(*g, p);
            next = 0;
            state.ResumeTiming();
        }
        applyInput(p, inputs[next++]);
        lcq::runFrame(*g, p);
    }
    state.counters["frames_per_battle"] = double(inputs.size());
    p.ShutdownPlatform();
}

} // namespace

BENCHMARK(BM_BattleLogicFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
