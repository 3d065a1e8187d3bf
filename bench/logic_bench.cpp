// The game's logic for one battle frame, without drawing: a whole bot battle's input is recorded once,
// then played back frame by frame through the game's own frame routine on the logic-only platform,
// timing each frame. A finished battle starts again from its beginning outside the timing.
#include "app/main_loop.h"
#include "bot_battle.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace lcq::bench;

void BM_BattleLogicFrame(benchmark::State& state) {
    GameFolder folder;
    lcq::SdlPlatform p(headlessOptions(false));
    p.InitPlatform();
    auto g = std::make_unique<lcq::Game>();
    const std::vector<FrameInput> inputs = botBattleInput(*g, p);

    startBattle(*g, p, p);
    std::size_t next = 0;
    for (auto _ : state) {
        if (next == inputs.size()) {
            state.PauseTiming();
            startBattle(*g, p, p);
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
