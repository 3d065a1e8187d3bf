// The cost of recording the session: a battle frame of the game (drawn, or logic only) with and without
// the session recorder between the game and the platform. A whole bot battle's input is taken once,
// then played back frame by frame through the game's own frame routine; the recorder writes its script
// to a file as the game program does. A finished battle starts again outside the timing.
#include "app/input_recorder.h"
#include "app/main_loop.h"
#include "autoplay.h"
#include "battle/battle.h"
#include "engine/scenes.h"
#include "platform/sdl_platform.h"
#include "state/game.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

struct GameFolder {
    std::filesystem::path dir;
    GameFolder() {
        char pattern[] = "/tmp/lcq-session-bench-XXXXXX";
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

lcq::SdlPlatformOptions headless(bool drawing) {
    lcq::SdlPlatformOptions o;
    o.headless = true;
    o.virtualClock = true;
    o.scriptedInput = true;
    o.seeded = true;
    o.sound = false;
    o.drawing = drawing;
    return o;
}

constexpr lcq::DeckCards kDeck{1, 3, 13, 14, 19, 21, 22, 1, 4, 7};
constexpr std::uint32_t kSeed = 5;

void startBattle(lcq::Game& g, lcq::SdlPlatform& sdl, lcq::Platform& p) {
    g = lcq::Game{};
    sdl.reseed(kSeed);
    lcq::startProgram(g, p);
    lcq::runFrame(g, p); // the boot frame
    g.profile.comLevel = 6;
    lcq::setPlayerBattleCards(g.battle, kDeck);
    lcq::changeScene(g, p, lcq::kSceneBattle);
}

// Plays the battle with the bot once and keeps each frame's input.
class BotInput final : public lcq::replay::BotHands {
  public:
    BotInput(lcq::Game& g, lcq::SdlPlatform& p) : g_(g), p_(p) {}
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

// Arguments: recording (0 off, 1 on), drawing (0 logic only, 1 drawn).
void BM_BattleFrame(benchmark::State& state) {
    const bool recording = state.range(0) != 0, drawing = state.range(1) != 0;
    GameFolder folder;
    std::filesystem::current_path(folder.dir);
    lcq::SdlPlatform p(headless(drawing));
    p.InitPlatform();
    auto g = std::make_unique<lcq::Game>();
    startBattle(*g, p, p);
    BotInput bot(*g, p);
    lcq::replay::BattleBot player(kSeed);
    player.playBattle(*g, bot, 100000);
    const std::vector<FrameInput> inputs = bot.frames;

    std::unique_ptr<lcq::InputRecorder> recorder;
    if (recording) {
        recorder = std::make_unique<lcq::InputRecorder>(
            p, *g, std::fopen((folder.dir / "bench.replay").c_str(), "w"));
        recorder->writeHeader({kSeed, p.GetLocalDateTime(), "bench.data", "bench", {}});
    }
    lcq::Platform& game = recorder ? static_cast<lcq::Platform&>(*recorder) : p;
    startBattle(*g, p, game);
    std::size_t next = 0;
    for (auto _ : state) {
        if (next == inputs.size()) {
            state.PauseTiming();
            startBattle(*g, p, game);
            next = 0;
            state.ResumeTiming();
        }
        applyInput(p, inputs[next++]);
        lcq::runFrame(*g, game);
    }
    if (recorder) recorder->finish();
    state.counters["frames_per_battle"] = double(inputs.size());
    p.ShutdownPlatform();
}

} // namespace

BENCHMARK(BM_BattleFrame)
    ->ArgNames({"recording", "drawing"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
