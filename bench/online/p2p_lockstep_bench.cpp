// The lockstep exchange of two consoles over the peer-to-peer layer's star stream socket: the
// game-server stand-in and two probe processes on the loopback (found beside this program's build,
// or through QUOR_GAME_SERVER and QUOR_NET_PROBE), one session of two slots, and rounds of 100 steps
// of 800-byte packets, each step sent once the last one came in. The time of one step (a round
// trip) is what the battle's lockstep waits per command; its median stays under 2 ms.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "probe_children.h"

namespace {

using bench_online::SChild;
using bench_online::strProgram;

constexpr int kStepsPerRound = 100;

void BM_P2pLockstepRoundTrip(benchmark::State& state)
{
    const std::string server = strProgram("QUOR_GAME_SERVER", "quor_game_server");
    const std::string probe = strProgram("QUOR_NET_PROBE", "quor_net_probe");
    char work[] = "/tmp/quor_p2p_bench_XXXXXX";
    if (mkdtemp(work) == nullptr) {
        state.SkipWithError("no work folder");
        return;
    }
    const std::string data = std::string(work) + "/data";
    {
        SChild host;
        SChild a;
        SChild b;
        const std::vector<std::string> env{"QUOR_ONLINE=loopback", "QUOR_ONLINE_DATA=" + data};
        const std::string start = "start\ndevice-up\nnex-startup 0x03\nopen 17\nawait 1\nsession-startup\n";
        std::string line;
        if (!host.bSpawn({server, "--data", data}, {}) || !host.bAwait("listening 127.0.0.1:") ||
            !a.bSpawn({probe, "--account", "1"}, env) || !b.bSpawn({probe, "--account", "2"}, env)) {
            state.SkipWithError("the game server or a probe did not start");
        } else if (a.Send(start + "session-create 2\n"), !a.bAwait("session-create 0")) {
            state.SkipWithError("A made no session");
        } else if (b.Send(start + "session-open 2\n"), !b.bAwait("session-open ", &line) || line != "session-open 0") {
            state.SkipWithError("B did not join A's session (the loopback join between stations)");
        } else {
            const std::string open = "p2p-startup 3\np2p-open stream star\n";
            a.Send(open);
            b.Send(open);
            if (!a.bAwait("p2p-open 0") || !b.bAwait("p2p-open 0")) {
                state.SkipWithError("the star sockets did not open");
            }
            const std::string round = "lockstep " + std::to_string(kStepsPerRound) + "\n";
            for (auto _ : state) {
                const auto begin = std::chrono::steady_clock::now();
                a.Send(round);
                b.Send(round);
                if (!a.bAwait("lockstep done") || !b.bAwait("lockstep done")) {
                    state.SkipWithError("the lockstep stopped");
                    break;
                }
                const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - begin;
                state.SetIterationTime(spent.count() / kStepsPerRound);
            }
        }
    }
    std::filesystem::remove_all(work);
}
BENCHMARK(BM_P2pLockstepRoundTrip)->UseManualTime()->Iterations(5)->Repetitions(3)->Unit(benchmark::kMillisecond);

}  // namespace
