// The benchmarks' child processes: a program (the game-server stand-in or a probe) with its standard
// input and output on pipes, fed commands and read line by line, and the programs found beside this
// benchmark's build (or through an environment variable).
#pragma once

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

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

}  // namespace bench_online
