// The cost of recording the session: a battle frame of the game (drawn, or logic only) with and without
// the session recorder between the game and the platform. A whole bot battle's input is taken once,
// then played back frame by frame through the game's own frame routine; the recorder writes its script
// to a file as the game program does. A finished battle starts again outside the timing.
#include "app/input_recorder.h"
#include "app/main_loop.h"
#include "bot_battle.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

using namespace lcq::bench;

// Arguments: recording (0 off, 1 on), drawing (0 logic only, 1 drawn).
void BM_BattleFrame(benchmark::State& state) {
    const bool recording = state.range(0) != 0, drawing = state.range(1) != 0;
    GameFolder folder;
    lcq::SdlPlatform p(headlessOptions(drawing));
    p.InitPlatform();
    auto g = std::make_unique<lcq::Game>();
    const std::vector<FrameInput> inputs = botBattleInput(*g, p);

    std::unique_ptr<lcq::InputRecorder> recorder;
    if (recording) {
        recorder = std::make_unique<lcq::InputRecorder>(
            p, *g, std::fopen((folder.dir / "bench.replay").c_str(), "w"));
        recorder->writeHeader({kBattleSeed, p.GetLocalDateTime(), "bench.data", "bench", {}});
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
