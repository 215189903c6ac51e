// The benchmarks' child processes: a program (the game-server stand-in or a probe) with its standard
// input and output on pipes, fed commands and read line by line, and the programs found beside this
// benchmark's build (or through an environment variable).
#pragma once

#include <benchmark/benchmark.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace bench_online {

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
    // Closes its input, ends it and closes its output.
    void End()
    {
        if (in >= 0) {
            close(in);
            in = -1;
        }
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
            pid = -1;
        }
        if (out >= 0) {
            close(out);
            out = -1;
        }
    }
    ~SChild() { End(); }
};

inline std::string strProgram(const char* variable, const char* name)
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

// The game-server stand-in in a work folder of its own and two probes on the loopback, A (account 1)
// and B (account 2), each started and logged in; the programs end and the folder goes with it.
class CTwoConsoles {
public:
    CTwoConsoles() = default;
    CTwoConsoles(const CTwoConsoles&) = delete;
    CTwoConsoles& operator=(const CTwoConsoles&) = delete;
    ~CTwoConsoles()
    {
        a.End();
        b.End();
        m_Host.End();
        if (!m_strWork.empty()) {
            std::filesystem::remove_all(m_strWork);
        }
    }
    // Whether both probes are logged in; else the benchmark is skipped with what failed.
    bool bStart(benchmark::State& state)
    {
        const std::string failed = strStart();
        if (!failed.empty()) {
            state.SkipWithError(failed.c_str());
        }
        return failed.empty();
    }
    // Empty when both probes are logged in, else what failed.
    std::string strStart()
    {
        char work[] = "/tmp/quor_online_bench_XXXXXX";
        if (mkdtemp(work) == nullptr) {
            return "no work folder";
        }
        m_strWork = work;
        const std::string data = m_strWork + "/data";
        const std::vector<std::string> env{"QUOR_ONLINE=loopback", "QUOR_ONLINE_DATA=" + data};
        const std::string probe = strProgram("QUOR_NET_PROBE", "quor_net_probe");
        if (!m_Host.bSpawn({strProgram("QUOR_GAME_SERVER", "quor_game_server"), "--data", data}, {}) ||
            !m_Host.bAwait("listening 127.0.0.1:") || !a.bSpawn({probe, "--account", "1"}, env) ||
            !b.bSpawn({probe, "--account", "2"}, env)) {
            return "the game server or a probe did not start";
        }
        const std::string start = "start\ndevice-up\nnex-startup 0x03\nopen 17\nawait 1\n";
        a.Send(start);
        b.Send(start);
        return a.bAwait("event nex 1 ") && b.bAwait("event nex 1 ") ? "" : "a probe did not log in";
    }
    SChild a;
    SChild b;

private:
    std::string m_strWork;
    SChild m_Host;
};

// Times each iteration's round of items (round() true when it finished), per item.
template <typename Round>
void TimeRounds(benchmark::State& state, int items, Round round)
{
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        if (!round()) {
            state.SkipWithError("the exchange stopped");
            return;
        }
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - begin;
        state.SetIterationTime(spent.count() / items);
    }
}

}  // namespace bench_online
