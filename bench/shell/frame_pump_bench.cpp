// One frame of the frame pump with nothing to draw: the window system started headless, no views,
// no sprite screen, no platform services beyond the least bodies; printed beside the 16.7 ms a frame
// may take at 60 frames a second.
#include <benchmark/benchmark.h>

#include "gamedata/stand_in_journal.h"
#include "shell/frame_pump.h"
#include "shell/shell_services.h"
#include "ui/framework/system_manager.h"

namespace {

constexpr double kFrameBudgetSeconds = 1.0 / 60.0;

void BM_DefaultRenderSceneHeadless(benchmark::State& state)
{
    RecordMainThread();
    if (!g_SystemManager.bInit(nullptr)) {
        state.SkipWithError("the window system did not start");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(DefaultRenderScene());
    }
    // The frame's budget in milliseconds, beside the measured time of one frame.
    state.counters["budget_ms"] = kFrameBudgetSeconds * 1000.0;
    g_SystemManager.Term();
    g_StandInJournal.Clear();
    ForgetMainThread();
}
BENCHMARK(BM_DefaultRenderSceneHeadless);

}  // namespace
