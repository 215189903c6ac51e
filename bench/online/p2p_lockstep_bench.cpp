// The lockstep exchange of two consoles over the peer-to-peer layer's star stream socket: the
// game-server stand-in and two probe processes on the loopback (bench_online::CTwoConsoles), one
// session of two slots, and rounds of 100 steps of 800-byte packets, each step sent once the last one
// came in. The time of one step is what the battle's lockstep waits per command: about 6 ms, as each
// packet waits for a pass of the adapter's worker (4 ms apart) on both consoles.
#include <benchmark/benchmark.h>

#include <string>

#include "probe_children.h"

namespace {

using bench_online::SChild;

constexpr int kStepsPerRound = 100;

void BM_P2pLockstepRoundTrip(benchmark::State& state)
{
    bench_online::CTwoConsoles consoles;
    SChild& a = consoles.a;
    SChild& b = consoles.b;
    std::string line;
    if (!consoles.bStart(state)) {
        return;
    }
    if (a.Send("session-startup\nsession-create 2\n"), !a.bAwait("session-create 0")) {
        state.SkipWithError("A made no session");
    } else if (b.Send("session-startup\nsession-open 2\n"), !b.bAwait("session-open ", &line) || line != "session-open 0") {
        state.SkipWithError("B did not join A's session");
    } else if (a.Send("p2p-startup 3\np2p-open stream star\n"), b.Send("p2p-startup 3\np2p-open stream star\n"),
               !a.bAwait("p2p-open 0") || !b.bAwait("p2p-open 0")) {
        state.SkipWithError("the star sockets did not open");
    } else {
        const std::string round = "lockstep " + std::to_string(kStepsPerRound) + "\n";
        bench_online::TimeRounds(state, kStepsPerRound, [&] {
            a.Send(round);
            b.Send(round);
            return a.bAwait("lockstep done") && b.bAwait("lockstep done");
        });
    }
}
BENCHMARK(BM_P2pLockstepRoundTrip)->UseManualTime()->Iterations(5)->Repetitions(3)->Unit(benchmark::kMillisecond);

}  // namespace
