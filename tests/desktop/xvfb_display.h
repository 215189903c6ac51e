// A display for the desktop window's tests: the one in DISPLAY when set, else a virtual X server
// (Xvfb) this process starts, waits for through the display number it writes when ready, and
// stops again at the end. Without either the tests skip with a message.
#pragma once
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace xvfb_display {

// The path of an executable found on PATH, or empty.
inline std::string strFindOnPath(const char* name)
{
    const char* path = std::getenv("PATH");
    std::string dirs = path != nullptr ? path : "/usr/bin";
    size_t start = 0;
    while (start <= dirs.size()) {
        const size_t end = dirs.find(':', start);
        const std::string dir = dirs.substr(start, end == std::string::npos ? std::string::npos : end - start);
        const std::string candidate = (dir.empty() ? "." : dir) + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0) {
            return candidate;
        }
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    return {};
}

class CXvfb {
public:
    // Empty when a display is there; else why there is none.
    std::string strStart()
    {
        if (const char* display = std::getenv("DISPLAY"); display != nullptr && display[0] != '\0') {
            return {};
        }
        const std::string xvfb = strFindOnPath("Xvfb");
        if (xvfb.empty()) {
            return "Xvfb is not installed (Debian package xvfb) and no DISPLAY is set";
        }
        int ready[2];
        if (pipe(ready) != 0) {
            return "no pipe for Xvfb";
        }
        m_Pid = fork();
        if (m_Pid == 0) {
            close(ready[0]);
            const std::string fd = std::to_string(ready[1]);
            execl(xvfb.c_str(), "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1920x1080x24", "-nolisten", "tcp",
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        close(ready[1]);
        if (m_Pid < 0) {
            close(ready[0]);
            return "Xvfb cannot be started";
        }
        // Xvfb writes its display number once it accepts clients.
        std::string number;
        char c = 0;
        while (read(ready[0], &c, 1) == 1 && c != '\n') {
            number += c;
        }
        close(ready[0]);
        if (number.empty()) {
            Stop();
            return "Xvfb did not start";
        }
        setenv("DISPLAY", (":" + number).c_str(), 1);
        return {};
    }

    void Stop()
    {
        if (m_Pid > 0) {
            kill(m_Pid, SIGTERM);
            waitpid(m_Pid, nullptr, 0);
            m_Pid = -1;
            unsetenv("DISPLAY");
        }
    }

private:
    pid_t m_Pid = -1;
};

}  // namespace xvfb_display
