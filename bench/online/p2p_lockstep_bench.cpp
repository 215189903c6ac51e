// The lockstep exchange of two consoles over the peer-to-peer layer's star stream socket: the
// game-server stand-in and two probe processes on the loopback (found beside this program's build,
// or through QUOR_GAME_SERVER and QUOR_NET_PROBE), one session of two slots, and rounds of 100 steps
// of 800-byte packets, each step sent once the last one came in. The time of one step (a round
// trip) is what the battle's lockstep waits per command; its median stays under 2 ms.
#include <benchmark/benchmark.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr int kStepsPerRound = 100;

// A child process with its standard input and output on pipes.
struct SChild {
    pid_t pid = -1;
    int in = -1;
    int out = -1;
    std::string pending;

    bool bSpawn(const std::vector<std::string>& argv, const std::vector<std::string>& env)
    {
        int toChild[2];
        int fromChild[2];
        if (pipe(toChild) != 0 || pipe(fromChild) != 0) {
            return false;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, toChild[0], 0);
        posix_spawn_file_actions_adddup2(&actions, fromChild[1], 1);
        posix_spawn_file_actions_adddup2(&actions, fromChild[1], 2);
        posix_spawn_file_actions_addclose(&actions, toChild[1]);
        posix_spawn_file_actions_addclose(&actions, fromChild[0]);
        std::vector<char*> args;
        for (const std::string& a : argv) {
            args.push_back(const_cast<char*>(a.c_str()));
        }
        args.push_back(nullptr);
        std::vector<std::string> environment(env);
        for (char** e = environ; *e != nullptr; ++e) {
            environment.emplace_back(*e);
        }
        std::vector<char*> envp;
        for (const std::string& e : environment) {
            envp.push_back(const_cast<char*>(e.c_str()));
        }
        envp.push_back(nullptr);
        const int spawned = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        close(toChild[0]);
        close(fromChild[1]);
        in = toChild[1];
        out = fromChild[0];
        return spawned == 0;
    }
    void Send(const std::string& text) const
    {
        if (write(in, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
            return;
        }
    }
    // Reads lines until one starts with prefix (true) or the child is silent for the time-out.
    bool bAwait(const std::string& prefix, std::string* line = nullptr, int timeoutMs = 60000)
    {
        for (;;) {
            for (size_t end; (end = pending.find('\n')) != std::string::npos;) {
                const std::string next = pending.substr(0, end);
                pending.erase(0, end + 1);
                if (next.rfind(prefix, 0) == 0) {
                    if (line != nullptr) {
                        *line = next;
                    }
                    return true;
                }
            }
            pollfd fd{out, POLLIN, 0};
            char buffer[4096];
            if (::poll(&fd, 1, timeoutMs) <= 0) {
                return false;
            }
            const ssize_t n = read(out, buffer, sizeof(buffer));
            if (n <= 0) {
                return false;
            }
            pending.append(buffer, static_cast<size_t>(n));
        }
    }
    ~SChild()
    {
        if (in >= 0) {
            close(in);
        }
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
        if (out >= 0) {
            close(out);
        }
    }
};

std::string strProgram(const char* variable, const char* name)
{
    if (const char* given = std::getenv(variable)) {
        return given;
    }
    char self[PATH_MAX] = {};
    if (readlink("/proc/self/exe", self, sizeof(self) - 1) <= 0) {
        return name;
    }
    return (std::filesystem::path(self).parent_path().parent_path() / "tools" / name).string();
}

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
