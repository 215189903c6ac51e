// Scripted runs of the whole program cut short. On a file system that fills up (the host file
// system's fault injection) the chronicle that cannot be written and the save that cannot be made
// each end the run with one line on standard error naming the file and why, and the failure status;
// a run stopped by SIGTERM ends in order and its chronicle's last line says so. However the run
// ends, the orderly end gives back the strategy screens it cut off (the balloon, the city
// animations, the static force map) before the heaps they live in go.
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/config/headless_run.h"
#include "platform/config/run_script.h"
#include "platform/fs/fs_client.h"
#include "shell/quor_main.h"
#include "shell/startup_test_support.h"
#include "strategy/screen/force_map.h"
#include "strategy/turn/tacs_parts.h"
#include "ui/framework/quor_anime_manager.h"
#include "ui/panes/balloon_info.h"
#include "text/yes_no_narration.h"

namespace {

using startuptest::CStartupFixture;

class CutShortRun : public CStartupFixture {
protected:
    // Runs the program in this process with the run script's options after the common ones; its
    // standard error.
    std::string strRun(const std::vector<std::string>& script)
    {
        std::vector<std::string> args = {"quor", "--headless", "--new=0", "--seed=1", "--content=" + m_Content.str(),
                                         "--save=" + m_Save.str(), "--chronicle=" + m_strChronicle};
        args.insert(args.end(), script.begin(), script.end());
        std::vector<const char*> argv;
        for (const std::string& arg : args) {
            argv.push_back(arg.c_str());
        }
        testing::internal::CaptureStderr();
        nQuorMain(static_cast<int>(argv.size()), argv.data());
        return testing::internal::GetCapturedStderr();
    }

    std::string strChronicle() const
    {
        std::ifstream in(m_strChronicle, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // What of the strategy screens is up: the screens' resources, the balloon, the city animations,
    // the static force map.
    struct SScreensUp {
        bool bParts = false;
        bool bBalloon = false;
        bool bCityAnime = false;
        bool bForceMap = false;
    };

    static SScreensUp ScreensUp()
    {
        SScreensUp up;
        up.bParts = isTacsPartsLoaded();
        up.bBalloon = CBalloonInfoManager::isCreated();
        up.bCityAnime = g_pQuorAnimeManager != nullptr && g_pQuorAnimeManager->isCityCreated();
        const CForceMap* map = pGetForceMap();
        up.bForceMap = map != nullptr && map->isMapCreated();
        return up;
    }

    // Looks at the strategy screens as the orderly end begins and once the managers they live in are
    // about to go (the sound and the archives, step 8).
    void WatchScreensAtEnd()
    {
        m_OnTeardown = [this](int32_t step, int32_t) {
            if (step == 1) {
                m_AtEndStart = ScreensUp();
            } else if (step == 8) {
                m_BeforeManagersGo = ScreensUp();
            }
        };
    }

    // The run was cut off within a turn, with the screens up; the end gave all of them back.
    void ExpectScreensGivenBack() const
    {
        EXPECT_TRUE(m_AtEndStart.bParts);
        EXPECT_TRUE(m_AtEndStart.bBalloon);
        EXPECT_TRUE(m_AtEndStart.bCityAnime);
        EXPECT_FALSE(m_BeforeManagersGo.bParts);
        EXPECT_FALSE(m_BeforeManagersGo.bBalloon);
        EXPECT_FALSE(m_BeforeManagersGo.bCityAnime);
        EXPECT_FALSE(m_BeforeManagersGo.bForceMap);
    }

    SScreensUp m_AtEndStart;
    SScreensUp m_BeforeManagersGo;
    testsupport::CTempDir m_Out{"quor_cut_short_run"};
    std::string m_strChronicle = m_Out.str() + "/chronicle.txt";
};

// The disk fills before the second month's block: the run ends there, with status 3 and one line
// naming the chronicle; the first month stays written.
TEST_F(CutShortRun, AChronicleThatCannotBeWrittenEndsTheRun)
{
    // The chronicle's blocks are the run's only writes.
    plat::FsFaultFailCall(plat::FS_CALL_WRITE, 2, FS_STATUS_FULL);
    WatchScreensAtEnd();
    const std::string err = strRun({"--months=3"});
    EXPECT_NE(err.find("quor: cannot write the chronicle: " + m_strChronicle + ": disk full\n"), std::string::npos)
        << err;
    EXPECT_EQ(m_nEndStatus, 3);
    const std::string chronicle = strChronicle();
    EXPECT_NE(chronicle.find("== month 1 ("), std::string::npos) << chronicle;
    EXPECT_EQ(chronicle.find("== month 2 ("), std::string::npos) << chronicle;
    ExpectScreensGivenBack();
}

// The disk fills at the save's first write: the error viewer shows the storage-full code, the run
// ends with status 3 and one line naming the slot, its file and why; the slot's file is not made.
TEST_F(CutShortRun, ASaveThatCannotBeMadeEndsTheRun)
{
    // The first month's block is the first write; the save's pieces follow.
    plat::FsFaultFailCall(plat::FS_CALL_WRITE, 2, FS_STATUS_FULL);
    WatchScreensAtEnd();
    const std::string err = strRun({"--months=3", "--save-at=1", "--slot=1"});
    const std::string file = m_Save.str() + "/01/QuorUx/SaveDatUx_01.vqx";
    EXPECT_NE(err.find("quor: cannot save into save slot 1: " + file + ": disk full\n"), std::string::npos) << err;
    EXPECT_TRUE(bLogHas("error code 1550100")) << m_strLog;
    EXPECT_EQ(m_nEndStatus, 3);
    EXPECT_FALSE(std::ifstream(file).good());
    const std::string chronicle = strChronicle();
    EXPECT_NE(chronicle.find("== month 1 ("), std::string::npos) << chronicle;
    EXPECT_EQ(chronicle.find("saved to slot"), std::string::npos) << chronicle;
    ExpectScreensGivenBack();
}

// SIGTERM arrives while the first month's block is written: the run ends in order after that month,
// with status 0, and the chronicle's last line names the signal.
TEST_F(CutShortRun, ARunStoppedBySigtermSaysSoInItsChronicle)
{
    struct sigaction oldInt {};
    struct sigaction oldTerm {};
    sigaction(SIGINT, nullptr, &oldInt);
    sigaction(SIGTERM, nullptr, &oldTerm);
    plat::FsFaultSetHook(
        [](void*, plat::EFsCall call, const char*) {
            if (call == plat::FS_CALL_WRITE) {
                std::raise(SIGTERM);
            }
        },
        nullptr);
    WatchScreensAtEnd();
    const std::string err = strRun({"--months=3"});
    plat::FsFaultClear();
    sigaction(SIGINT, &oldInt, nullptr);
    sigaction(SIGTERM, &oldTerm, nullptr);
    EXPECT_EQ(m_nEndStatus, 0);
    EXPECT_EQ(err.find("quor: cannot"), std::string::npos) << err;
    const std::string chronicle = strChronicle();
    const std::string last = "== month 1 (";
    ASSERT_NE(chronicle.find(last), std::string::npos) << chronicle;
    EXPECT_EQ(chronicle.find("== month 2 ("), std::string::npos) << chronicle;
    const std::string stopped = "== the run was stopped by SIGTERM after month 1 ==\n";
    ASSERT_GE(chronicle.size(), stopped.size());
    EXPECT_EQ(chronicle.substr(chronicle.size() - stopped.size()), stopped) << chronicle;
    ExpectScreensGivenBack();
}

}  // namespace
