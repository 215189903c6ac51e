// Two players of the online layer: the game-server fixture on a thread of this process, this process
// as the first player and a child process (the online library is one per process) as the second,
// each under its own account and each writing its online transcript into a shared folder. The child
// is this test program again, running only the test named for it with the folder in
// QUOR_TWO_PLAYER_DIR; a test that finds no such folder is not the child and skips. The players step
// by frames: each wait has a frame budget, and a wait that does not end fails with both transcripts.
// Messages between the two are files in the folder ("go" files that the other side waits for).
#pragma once

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "online/core/online_main.h"
#include "platform/nex/nex_settings.h"
#include "shell/headless/online_run.h"
#include "support/online/game_server_fixture.h"
#include "support/online/online_layer_test.h"

extern char** environ;

namespace online_support {

constexpr char kTwoPlayerDirVariable[] = "QUOR_TWO_PLAYER_DIR";

inline std::string strReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline bool bFileExists(const std::string& path) { return ::access(path.c_str(), F_OK) == 0; }

inline void WriteFile(const std::string& path, const std::string& text)
{
    // Written whole under another name first, so that the other side never reads half a file.
    const std::string part = path + ".part";
    std::ofstream(part, std::ios::binary) << text;
    std::rename(part.c_str(), path.c_str());
}

// One side of the two: the layer over the loopback backend, its transcript in the folder.
class CTwoPlayerSide : public COnlineLayerTest {
protected:
    // Points the layer at the server of the folder under the account, starts it and opens the
    // transcript <name>.log.
    void StartSide(const std::string& dir, const std::string& dataDir, const std::string& account, const char* name)
    {
        m_strDir = dir;
        plat::nex::SOnlineSettings online = plat::nex::DefaultOnlineSettings();
        online.eBackend = plat::nex::EOnlineBackend::Loopback;
        online.strDataDir = dataDir;
        online.strAccountId = account;
        online.uiGameServerId = kTestGameServerId;
        online.strAccessKey = kTestAccessKey;
        plat::nex::SetOnlineSettings(online);
        ASSERT_TRUE(online_run::bOpenLog(dir + "/" + name + ".log"));
        ASSERT_EQ(Online_Init(nullptr), 1);
    }
    void TearDown() override
    {
        online_run::bCloseLog();
        COnlineLayerTest::TearDown();
    }
    std::string strTranscripts() const
    {
        return "\nfirst player:\n" + strReadFile(m_strDir + "/first.log") + "second player:\n" +
               strReadFile(m_strDir + "/second.log") + "second player's test:\n" + strReadFile(m_strDir + "/second.out");
    }
    // Runs this side's frames until done, within the budget (which covers the other process's start
    // and its login too); false (with both transcripts) when the budget ran out.
    template <class F>
    bool bWaitFor(const char* what, F done)
    {
        for (uint32_t frame = 0; frame < kTwoPlayerFrameBudget; ++frame) {
            if (done()) {
                return true;
            }
            Online_Update();
            std::this_thread::yield();
        }
        if (done()) {
            return true;
        }
        ADD_FAILURE() << "the wait for " << what << " did not end" << strTranscripts();
        return false;
    }
    static constexpr uint32_t kTwoPlayerFrameBudget = 4000000;

    std::string m_strDir;
};

// The first player's side, which starts the server and the second player.
class CTwoPlayerFixture : public CTwoPlayerSide {
protected:
    void SetUp() override
    {
        CTwoPlayerSide::SetUp();
        if (std::getenv(kTwoPlayerDirVariable) != nullptr) {
            GTEST_SKIP() << "the second player's process runs its own test only";
        }
        ASSERT_TRUE(m_Server.bStart());
        StartSide(m_Server.strDir(), m_Server.strDataDir(), "quor-player-1", "first");
    }
    void TearDown() override
    {
        if (m_nChild > 0) {
            ::kill(m_nChild, SIGKILL);
            ::waitpid(m_nChild, nullptr, 0);
        }
        CTwoPlayerSide::TearDown();
    }
    // Starts this program again as the second player, running only the test named.
    bool bStartSecond(const char* test)
    {
        std::vector<std::string> env;
        for (char** entry = environ; *entry != nullptr; ++entry) {
            // The second player runs its one test whatever shard this one is.
            if (std::strncmp(*entry, "GTEST_", 6) != 0) {
                env.emplace_back(*entry);
            }
        }
        env.push_back(std::string(kTwoPlayerDirVariable) + "=" + m_Server.strDir());
        const std::string filter = std::string("--gtest_filter=") + test;
        std::vector<char*> envp;
        for (std::string& entry : env) {
            envp.push_back(entry.data());
        }
        envp.push_back(nullptr);
        char self[] = "/proc/self/exe";
        char* argv[] = {self, const_cast<char*>(filter.c_str()), nullptr};
        // Its test's own output goes to second.out, shown with the transcripts.
        const std::string out = m_strDir + "/second.out";
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        const int spawned = ::posix_spawn(&m_nChild, self, &actions, nullptr, argv, envp.data());
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0) {
            m_nChild = -1;
            ADD_FAILURE() << "the second player did not start";
            return false;
        }
        return true;
    }
    // Waits, stepping this side, until the second player has ended; its exit status 0.
    bool bSecondEndedWell()
    {
        int status = -1;
        const bool ended = bWaitFor("the second player's end", [&] {
            return ::waitpid(m_nChild, &status, WNOHANG) == m_nChild;
        });
        if (ended) {
            m_nChild = -1;
        }
        return ended && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    // Lets the other side go on past its wait for name.
    void Go(const char* name) const { WriteFile(m_strDir + "/" + name, "go\n"); }

    CGameServerFixture m_Server;
    pid_t m_nChild = -1;
};

// The second player's side, in the child process.
class CSecondPlayerSide : public CTwoPlayerSide {
protected:
    void SetUp() override
    {
        CTwoPlayerSide::SetUp();
        const char* dir = std::getenv(kTwoPlayerDirVariable);
        if (dir == nullptr) {
            GTEST_SKIP() << "run by the first player's test only";
        }
        StartSide(dir, std::string(dir) + "/server", "quor-player-2", "second");
    }
    // Steps this side until the first player lets it go on past name.
    bool bWaitForGo(const char* name)
    {
        const std::string path = m_strDir + "/" + name;
        return bWaitFor(name, [&path] { return bFileExists(path); });
    }
    void Go(const char* name) const { WriteFile(m_strDir + "/" + name, "go\n"); }
};

}  // namespace online_support
