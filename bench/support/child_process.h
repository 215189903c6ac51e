// The benchmarks that run once a process (the start-up, the frames a player sees): this program
// started again as a child with its own arguments, a pipe whose write end the child is told of, and
// the one line the child writes to it before it ends.
#pragma once
#include <chrono>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace child_process {

// Runs program with args, where an argument "{fd}" stands for the pipe's write end; the child's
// standard error (and with quiet its standard output too) goes to /dev/null. The line it wrote, up
// to its line feed, and the time from the start to that line; false when the child could not start
// or did not end with status 0.
inline bool bRunForLine(const std::string& program, const std::vector<std::string>& args, bool quiet,
                        std::string* line, double* lineMs)
{
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) {
        return false;
    }
    std::vector<std::string> words = {program};
    for (const std::string& a : args) {
        words.push_back(a == "{fd}" ? std::to_string(pipeFds[1]) : a);
    }
    std::vector<char*> argv;
    for (std::string& w : words) {
        argv.push_back(w.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    if (quiet) {
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    }
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const auto start = std::chrono::steady_clock::now();
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    if (spawned != 0) {
        ::close(pipeFds[0]);
        return false;
    }
    line->clear();
    char buffer[256];
    for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof(buffer))) > 0;) {
        line->append(buffer, static_cast<size_t>(n));
        if (line->find('\n') != std::string::npos) {
            break;
        }
    }
    *lineMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace child_process
