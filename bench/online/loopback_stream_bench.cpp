// A transport stream between two consoles of one gathering through the whole road (the transport's
// stream socket and communicate threads, the adapter's messages and worker, the sealed station link):
// the game-server stand-in and two probe processes on the loopback (found beside this program's
// build, or through QUOR_GAME_SERVER and QUOR_NET_PROBE). Console B sends an 800-byte message, A
// sends it back, and B sends the next once it came back: the time of one round trip.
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

constexpr int kTripsPerRound = 100;

void BM_LoopbackStream(benchmark::State& state)
{
    const std::string server = strProgram("QUOR_GAME_SERVER", "quor_game_server");
    const std::string probe = strProgram("QUOR_NET_PROBE", "quor_net_probe");
    char work[] = "/tmp/quor_stream_bench_XXXXXX";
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
        const std::string start = "start\ndevice-up\nnex-startup 0x03\nopen 17\nawait 1\n";
        std::string line;
        if (!host.bSpawn({server, "--data", data}, {}) || !host.bAwait("listening 127.0.0.1:") ||
            !a.bSpawn({probe, "--account", "1"}, env)) {
            state.SkipWithError("the game server or a probe did not start");
        } else if (a.Send(start + "match-create 2\nnet-startup\nnet-listen 7\n"), !a.bAwait("net-listen ", &line) ||
                   line != "net-listen 0") {
            state.SkipWithError("A made no gathering or does not listen");
        } else if (!b.bSpawn({probe, "--account", "2"}, env) ||
                   (b.Send(start + "match-search\nmatch-join 0\nnet-startup\n"), !b.bAwait("net-startup ", &line)) ||
                   line != "net-startup 0") {
            state.SkipWithError("B did not join A's gathering");
        } else if (a.Send("net-accept\n"), b.Send("net-connect 0 7\n"), !b.bAwait("net-connect ", &line) ||
                   line != "net-connect 0" || !a.bAwait("net-accept 0")) {
            state.SkipWithError("B's stream did not connect to A");
        } else {
            const std::string trips = std::to_string(kTripsPerRound);
            for (auto _ : state) {
                const auto begin = std::chrono::steady_clock::now();
                a.Send("net-echo " + trips + "\n");
                b.Send("net-ping " + trips + " 800\n");
                if (!b.bAwait("net ping " + trips + " ok") || !a.bAwait("net echo " + trips + " ok")) {
                    state.SkipWithError("the messages stopped");
                    break;
                }
                const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - begin;
                state.SetIterationTime(spent.count() / kTripsPerRound);
            }
        }
    }
    std::filesystem::remove_all(work);
}
BENCHMARK(BM_LoopbackStream)->UseManualTime()->Iterations(5)->Repetitions(3)->Unit(benchmark::kMillisecond);

}  // namespace
