// A transport stream between two consoles of one gathering through the whole road (the transport's
// stream socket and communicate threads, the adapter's messages and worker, the sealed station link):
// the game-server stand-in and two probe processes on the loopback (bench_online::CTwoConsoles).
// Console B sends an 800-byte message, A sends it back, and B sends the next once it came back: the
// time of one round trip (about 12 ms: two crossings, each waiting for a worker pass on both sides).
#include <benchmark/benchmark.h>

#include <string>

#include "probe_children.h"

namespace {

using bench_online::SChild;

constexpr int kTripsPerRound = 100;

void BM_LoopbackStream(benchmark::State& state)
{
    bench_online::CTwoConsoles consoles;
    SChild& a = consoles.a;
    SChild& b = consoles.b;
    std::string line;
    if (!consoles.bStart(state)) {
        return;
    }
    if (a.Send("match-create 2\nnet-startup\nnet-listen 7\n"), !a.bAwait("net-listen ", &line) || line != "net-listen 0") {
        state.SkipWithError("A made no gathering or does not listen");
    } else if (b.Send("match-search\nmatch-join 0\nnet-startup\n"), !b.bAwait("net-startup ", &line) || line != "net-startup 0") {
        state.SkipWithError("B did not join A's gathering");
    } else if (a.Send("net-accept\n"), b.Send("net-connect 0 7\n"), !b.bAwait("net-connect ", &line) ||
               line != "net-connect 0" || !a.bAwait("net-accept 0")) {
        state.SkipWithError("B's stream did not connect to A");
    } else {
        const std::string trips = std::to_string(kTripsPerRound);
        bench_online::TimeRounds(state, kTripsPerRound, [&] {
            a.Send("net-echo " + trips + "\n");
            b.Send("net-ping " + trips + " 800\n");
            return b.bAwait("net ping " + trips + " ok") && a.bAwait("net echo " + trips + " ok");
        });
    }
}
BENCHMARK(BM_LoopbackStream)->UseManualTime()->Iterations(5)->Repetitions(3)->Unit(benchmark::kMillisecond);

}  // namespace
