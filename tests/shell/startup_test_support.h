// Shared fixture of the start-up and orderly-end tests: a sample content tree and an empty save folder
// of the test's own, the stepped clock, a smaller engine pool, a full release at the end so the next
// test can start again, the process end replaced by a recorder, the texts handed to the error log and
// the debug output captured, and the stand-in journal's position at each start-up and teardown step.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content_builder/sample_content.h"
#include "core/file/err_log_file.h"
#include "core/system/cafe_system.h"
#include "gamedata/stand_in_journal.h"
#include "platform/boss/boss_service.h"
#include "platform/config/headless_battle.h"
#include "platform/config/headless_run.h"
#include "platform/config/run_script.h"
#include "platform/erreula/erreula.h"
#include "platform/fs/fs_client.h"
#include "platform/fs/fs_report.h"
#include "platform/kernel/os_report.h"
#include "platform/kernel/os_thread.h"
#include "platform/kernel/os_time.h"
#include "platform/proc/proc_ui.h"
#include "shell/app_end.h"
#include "shell/frame_pump.h"
#include "shell/headless/headless_game.h"
#include "shell/shell_services.h"
#include "shell/system_startup.h"
#include "strategy/screen/tac_main_base.h"
#include "support/temp_dir.h"
#include "text/mes_win.h"
#include "text/yes_no_narration.h"
#include "ui/lists/list_run_log.h"

namespace startuptest {

// The teardown's steps, 1 to 17.
constexpr int32_t kTeardownStepCount = 17;
// The engine pool and the large heaps divided by this: the whole system in about 80 MiB.
constexpr uint32_t kMemoryDivisor = 16;

class CStartupFixture : public ::testing::Test {
protected:
    using StepAction = std::function<void(int32_t step, int32_t sub)>;

    void SetUp() override
    {
        ResetAll();

        std::string error;
        ASSERT_TRUE(content_builder::bWriteContentFiles(m_Content.str(), content_builder::SampleContent(), error))
            << error;
        ASSERT_TRUE(plat::bFsSetVolumeRoot(plat::FS_VOLUME_CONTENT, m_Content.str().c_str()));
        ASSERT_TRUE(plat::bFsSetVolumeRoot(plat::FS_VOLUME_SAVE, m_Save.str().c_str()));
        plat::SteppedClockStart(0);
        plat::DebugOutputSetSink(&CaptureLog, this);
        CErrLogFile::SetTap(&CaptureLog, this);
        RecordMainThread();

        SStartupTestConfig config;
        config.uiMemoryDivisor = kMemoryDivisor;
        config.bReleaseEverythingAtEnd = true;
        config.pStepHook = &OnStartupStep;
        config.pTeardownHook = &OnTeardownStep;
        config.pStepHookContext = this;
        SetStartupTestConfig(config);
        s_pCurrent = this;
        SetAppProcessEnd(&RecordProcessEnd);
    }

    void TearDown() override
    {
        // Whatever start-up made goes again, so the next test starts from nothing.
        if (isSystemTerminated() == 0) {
            AppNormalEnd();
        }
        ResetAll();
        s_pCurrent = nullptr;
    }

    // What the program's entry chose for the whole process from its options: the run's settings, who
    // answers the questions, the lists and the player's turns. A process runs the entry once; a test
    // that runs it in this process forgets them, so the next run starts from a new process's defaults.
    static void ForgetEntryChoices()
    {
        plat::ResetRunScript();
        plat::ResetHeadlessRun();
        plat::ResetHeadlessBattle();
        yes_no_script::SetUnscriptedAnswer(false);
        mes_win_reader::SetActive(false);
        mes_win_reader::SetPlayerScripted(false);
        headless_game::SetPlayerTakesTheGame(false);
        list_run_log::SetListAnswer(nullptr);
        CTacMainBase::SetInputSource(nullptr);
    }

    static void ResetAll()
    {
        ForgetEntryChoices();
        ResetStartupState();
        ResetAppEnd();
        SetAppProcessEnd(nullptr);
        plat::DebugOutputSetSink(nullptr, nullptr);
        CErrLogFile::SetTap(nullptr, nullptr);
        plat::ProcReset();
        plat::ErrEulaReset();
        plat::BossReset();
        plat::FsResetVolumes();
        plat::FsFaultClear();
        plat::FsResetFaults();
        plat::SteppedClockStop();
        ForgetMainThread();
        ResetFramePump();
        g_StandInJournal.SetOverflowSink(nullptr, nullptr);
        g_StandInJournal.Clear();
    }

    // The file of the sample content with this game name.
    std::filesystem::path ContentFile(const std::string& gameName) const
    {
        return content_builder::strHostPath(m_Content.str(), gameName);
    }

    bool bLogHas(const char* text) const
    {
        std::lock_guard<std::mutex> lock(m_LogMutex);
        return m_strLog.find(text) != std::string::npos;
    }

    // Moves the calls recorded since the last harvest into names and clears the journal (the file
    // layer's waits present through the display manager many times a read). Scripted failures are
    // cleared with it: arm them in m_OnStep.
    static void Harvest(std::vector<std::string>* names)
    {
        g_StandInJournal.Drain(&AppendNames, names);
    }

    // Puts what the last start-up step recorded in its list (call when bInitializeSystem returned).
    void FinishStartup()
    {
        Harvest(m_pHarvestTo);
        m_pHarvestTo = nullptr;
        g_StandInJournal.SetOverflowSink(nullptr, nullptr);
    }

    // The stand-in calls each start-up step (1 to 30) and teardown step (1 to 17) made, and the last
    // step begun; index 0 holds what came before the first step.
    std::vector<std::string> m_aStartupCalls[kStartupStepCount + 1];
    std::vector<std::string> m_aTeardownCalls[kTeardownStepCount + 1];
    int32_t m_nStartupStep = 0;
    int32_t m_nTeardownStep = 0;
    std::vector<std::string>* m_pHarvestTo = &m_aStartupCalls[0];
    StepAction m_OnStep;      // runs before each start-up step (and step 20's parts)
    StepAction m_OnTeardown;  // runs before each teardown step

    // What the replaced end of the process saw.
    int32_t m_nEndStatus = -1;
    uint32_t m_uiThreadsAtEnd = 0xFFFFFFFFu;
    bool m_bSystemAtEnd = true;

    mutable std::mutex m_LogMutex;  // the debug output may come from the file system's workers
    std::string m_strLog;
    testsupport::CTempDir m_Content{"quor_startup_content"};
    testsupport::CTempDir m_Save{"quor_startup_save"};

private:
    // Appends the calls' names to the list context points to (none: they go).
    static void AppendNames(void* context, const SStandInCall* calls, uint32_t count)
    {
        auto* names = static_cast<std::vector<std::string>*>(context);
        for (uint32_t i = 0; names != nullptr && i < count; ++i) {
            names->emplace_back(calls[i].pszName);
        }
    }

    // The list the current step's calls go to, also when a step's waits fill the journal.
    void HarvestTo(std::vector<std::string>* names)
    {
        Harvest(m_pHarvestTo);
        m_pHarvestTo = names;
        g_StandInJournal.SetOverflowSink(&AppendNames, names);
    }

    static void OnStartupStep(void* context, int32_t step, int32_t sub)
    {
        auto* self = static_cast<CStartupFixture*>(context);
        if (sub == 0 && step >= 1 && step <= kStartupStepCount) {
            self->HarvestTo(&self->m_aStartupCalls[step]);
            self->m_nStartupStep = step;
        }
        if (self->m_OnStep) {
            self->m_OnStep(step, sub);
        }
    }

    static void OnTeardownStep(void* context, int32_t step, int32_t /*sub*/)
    {
        auto* self = static_cast<CStartupFixture*>(context);
        if (step >= 1 && step <= kTeardownStepCount) {
            if (step == 1) {
                self->m_pHarvestTo = nullptr;  // what came between start-up and the end is not a step's
            }
            self->HarvestTo(&self->m_aTeardownCalls[step]);
            self->m_nTeardownStep = step;
        }
        if (self->m_OnTeardown) {
            self->m_OnTeardown(step, 0);
        }
    }

    static void RecordProcessEnd(int32_t status)
    {
        CStartupFixture* self = s_pCurrent;
        if (self == nullptr) {
            return;
        }
        Harvest(&self->m_aTeardownCalls[self->m_nTeardownStep]);
        g_StandInJournal.SetOverflowSink(nullptr, nullptr);
        self->m_nEndStatus = status;
        self->m_uiThreadsAtEnd = plat::uiThreadRunningCount();
        self->m_bSystemAtEnd = ovra::CCafeSystem::pGetSystem() != nullptr;
    }

    static void CaptureLog(void* context, const char* text)
    {
        auto* self = static_cast<CStartupFixture*>(context);
        std::lock_guard<std::mutex> lock(self->m_LogMutex);
        self->m_strLog += text;
    }

    static inline CStartupFixture* s_pCurrent = nullptr;
};

}  // namespace startuptest
