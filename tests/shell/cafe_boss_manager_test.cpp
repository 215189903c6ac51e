// The content-delivery manager: the card task's turn states, the first data file of a finished run
// read with its read flag, a task registered at one start found finished and read at the next, a
// failed run, the stored size of short and long files, read failures
// (retried a bounded number of times), registration and its silent failure, and the refusals of a
// manager that is not set up.
#include "shell/cafe_boss_manager.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/system/cafe_system.h"
#include "core/system/system_test_support.h"
#include "platform/boss/boss_service.h"
#include "platform/erreula/erreula.h"
#include "platform/kernel/os_heap.h"
#include "platform/kernel/os_time.h"
#include "shell/cafe_error_manager.h"
#include "shell/shell_services.h"
#include "support/temp_dir.h"

namespace {

using nn::boss::kResultAccessFailure;

constexpr uint32_t kMax = CCafeBossManager::kMaxDataSize;

std::string Pattern(size_t size, uint32_t seed)
{
    std::string data(size, '\0');
    uint32_t x = seed * 2654435761u + 1;
    for (size_t i = 0; i < size; ++i) {
        x = x * 1664525u + 1013904223u;
        data[i] = static_cast<char>(x >> 24);
    }
    return data;
}

class CafeBossManager : public ::testing::Test {
protected:
    static constexpr uint32_t kBlockSize = 16u << 20;

    void SetUp() override
    {
        plat::SteppedClockStart(kTicksPerSecond * 1000);
        ResetState();
        m_pBlock = plat::pHeapAllocAligned(kBlockSize, 64);
        ASSERT_NE(m_pBlock, nullptr);
        const ovra::S_PD_SYS_INIT_PARAMS params = systest::NoFileSystem();
        ASSERT_NE(ovra::CCafeSystem::CreateSystem(m_pBlock, kBlockSize, &params), nullptr);
        RecordMainThread();
        ASSERT_EQ(m_Errors.bSetupErrEula(), 1);
        CCafeErrorManager::SetInstance(&m_Errors);
        ASSERT_TRUE(plat::bBossSetSourceDir(m_Dir.str().c_str()));
    }

    void TearDown() override
    {
        CCafeBossManager::TermInstance();
        m_Errors.CleanupErrEula();
        ResetState();
        systest::DropSystem();
        plat::HeapFree(m_pBlock);
        plat::SteppedClockStop();
    }

    static void ResetState()
    {
        CCafeBossManager::TermInstance();
        CCafeErrorManager::SetInstance(nullptr);
        ForgetMainThread();
        plat::ErrEulaReset();
        plat::BossReset();
    }

    void WriteData(const std::string& name, const std::string& data)
    {
        const std::filesystem::path path = m_Dir.Path() / "Card" / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(data.data(), static_cast<std::streamsize>(data.size()));
    }

    CCafeBossManager* Start()
    {
        EXPECT_EQ(CCafeBossManager::bInitInstance(), 1);
        return CCafeBossManager::pGetInstance();
    }

    // Registers the card task and looks at it until its run is over: running first, then, once the
    // run's time has passed on the platform clock, finished.
    static void RunTask(CCafeBossManager* boss)
    {
        ASSERT_EQ(boss->bRegistTask(E_BOSS_TASK_ID_CARD), 1);
        EXPECT_EQ(boss->bIsFinishedTask(E_BOSS_TASK_ID_CARD), 0) << "running";
        plat::SteppedClockAdvance(OSMillisecondsToTicks(nn::boss::kRunMilliseconds));
        EXPECT_EQ(boss->bIsFinishedTask(E_BOSS_TASK_ID_CARD), 1);
    }

    // The program started again: a fresh service that finds the tasks in the store folder.
    CCafeBossManager* Restart(const std::filesystem::path& store)
    {
        CCafeBossManager::TermInstance();
        plat::BossReset();
        EXPECT_TRUE(plat::bBossSetSourceDir(m_Dir.str().c_str()));
        EXPECT_TRUE(plat::bBossSetStoreDir(store.c_str()));
        return Start();
    }

    // The code of the message requested since the last call (0: none); the message is then dropped.
    int32_t nShownCode()
    {
        if (m_Errors.IsDisplayMsg() == 0) {
            return 0;
        }
        const int32_t code = m_Errors.nGetRequestCode();
        m_Errors.bRequestCloseErrMsg();
        m_Errors.Update();
        EXPECT_EQ(m_Errors.IsDisplayMsg(), 0);
        return code;
    }

    // The service's read flag of a data file of the card task.
    static bool bServiceReadFlag(const char* name)
    {
        nn::boss::Storage storage;
        nn::boss::NsData data;
        bool flag = false;
        EXPECT_TRUE(storage.Initialize("Card", 0, 0).IsSuccess());
        EXPECT_TRUE(data.Initialize(storage, name).IsSuccess());
        EXPECT_TRUE(data.GetReadFlag(&flag).IsSuccess());
        return flag;
    }

    testsupport::CTempDir m_Dir{"quor_boss_manager"};
    void* m_pBlock = nullptr;
    CCafeErrorManager m_Errors;
};

TEST_F(CafeBossManager, TakesTheFirstDataFileOfAFinishedRun)
{
    const std::string first = Pattern(100, 1);
    WriteData("b_second", Pattern(50, 2));
    WriteData("a_first", first);
    CCafeBossManager* boss = Start();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->bIsRegistTask(E_BOSS_TASK_ID_CARD), 0);
    EXPECT_EQ(boss->bIsFinishedTask(E_BOSS_TASK_ID_CARD), 0) << "not registered";
    RunTask(boss);
    EXPECT_EQ(boss->bIsRegistTask(E_BOSS_TASK_ID_CARD), 1);

    ASSERT_EQ(boss->bReceiveData(E_BOSS_TASK_ID_CARD), 1);
    ASSERT_EQ(boss->GetFileSize(E_BOSS_TASK_ID_CARD), 100u);
    const uint8_t* data = boss->pGetData(E_BOSS_TASK_ID_CARD);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(std::memcmp(data, first.data(), first.size()), 0);
    EXPECT_EQ(data[100], 0) << "the buffer is cleared before the read";
    EXPECT_STREQ(boss->pcGetDataName(E_BOSS_TASK_ID_CARD), "a_first");
    EXPECT_EQ(boss->uiGetReadFlag(E_BOSS_TASK_ID_CARD), 1u);
    EXPECT_TRUE(bServiceReadFlag("a_first"));
    EXPECT_FALSE(bServiceReadFlag("b_second")) << "only the first file is read";
    EXPECT_EQ(plat::nBossGetOpenDataCount(), 0);
    EXPECT_EQ(nShownCode(), 0);

    // The read stopped the task's scheduling: no new run starts.
    nn::boss::Task task;
    ASSERT_TRUE(task.Initialize("Card", 0).IsSuccess());
    EXPECT_EQ(task.GetTurnState(), nn::boss::TASK_TURN_STATE_DONE);
    EXPECT_EQ(task.GetTurnState(), nn::boss::TASK_TURN_STATE_DONE);

    // Without any data file there is nothing to take.
    std::filesystem::remove_all(m_Dir.Path() / "Card");
    std::filesystem::create_directories(m_Dir.Path() / "Card");
    EXPECT_EQ(boss->bReceiveData(E_BOSS_TASK_ID_CARD), 0);
    EXPECT_EQ(nShownCode(), 0);
}

TEST_F(CafeBossManager, ATaskRegisteredAtOneStartIsFinishedAndReadAtTheNext)
{
    const std::string delivered = Pattern(300, 5);
    WriteData("data", delivered);
    testsupport::CTempDir store{"quor_boss_manager_store"};
    // The first start registers the task and ends before its run did.
    ASSERT_EQ(Restart(store.Path())->bRegistTask(E_BOSS_TASK_ID_CARD), 1);

    // The next start finds it registered and its run over (it ran meanwhile), and takes the file.
    CCafeBossManager* boss = Restart(store.Path());
    EXPECT_EQ(boss->bIsRegistTask(E_BOSS_TASK_ID_CARD), 1);
    EXPECT_EQ(boss->bIsFinishedTask(E_BOSS_TASK_ID_CARD), 1);
    ASSERT_EQ(boss->bReceiveData(E_BOSS_TASK_ID_CARD), 1);
    ASSERT_EQ(boss->GetFileSize(E_BOSS_TASK_ID_CARD), delivered.size());
    EXPECT_EQ(std::memcmp(boss->pGetData(E_BOSS_TASK_ID_CARD), delivered.data(), delivered.size()), 0);

    // The read stopped the scheduling; a third start still finds the finished run, the file read
    // already, and takes it again.
    boss = Restart(store.Path());
    EXPECT_EQ(boss->bIsRegistTask(E_BOSS_TASK_ID_CARD), 1);
    EXPECT_EQ(boss->bIsFinishedTask(E_BOSS_TASK_ID_CARD), 1);
    EXPECT_TRUE(bServiceReadFlag("data"));
    ASSERT_EQ(boss->bReceiveData(E_BOSS_TASK_ID_CARD), 1);
    EXPECT_EQ(boss->GetFileSize(E_BOSS_TASK_ID_CARD), delivered.size());
    EXPECT_EQ(nShownCode(), 0);

    // Unregistered, the next start finds no task.
    ASSERT_EQ(boss->bUnregistTask(E_BOSS_TASK_ID_CARD), 1);
    EXPECT_EQ(Restart(store.Path())->bIsRegistTask(E_BOSS_TASK_ID_CARD), 0);
}

TEST_F(CafeBossManager, AFailedRunGivesNoDataAndKeepsTheTaskScheduled)
{
    std::filesystem::create_directories(m_Dir.Path() / "Card");
    CCafeBossManager* boss = Start();
    RunTask(boss);
    plat::BossResetCallCounts();
    WriteData("late", "arrived after the run");  // the failed run decides, not the folder now
    EXPECT_EQ(boss->bReceiveData(E_BOSS_TASK_ID_CARD), 0);
    EXPECT_EQ(plat::uiBossGetCallCount(plat::BOSS_CALL_STOP_SCHEDULING), 0u);
    EXPECT_EQ(plat::uiBossGetCallCount(plat::BOSS_CALL_GET_DATA_LIST), 0u);
    EXPECT_EQ(boss->GetFileSize(E_BOSS_TASK_ID_CARD), 0u);
    EXPECT_EQ(nShownCode(), 0);
    EXPECT_EQ(boss->bIsRegistTask(E_BOSS_TASK_ID_CARD), 1);
}

TEST_F(CafeBossManager, StoresTheBytesActuallyReadAtMost16384)
{
    struct SCase {
        size_t fileSize;
        uint32_t stored;
    };
    const SCase cases[] = {
        {40000, kMax}, {kMax + 1, kMax}, {kMax, kMax}, {kMax - 1, kMax - 1}, {1, 1},
        {0, 0},  // at its end from the start: read, without data
    };
    CCafeBossManager* boss = Start();
    uint32_t seed = 10;
    for (const SCase& c : cases) {
        const std::string file = Pattern(c.fileSize, ++seed);
        WriteData("data", file);
        RunTask(boss);
        ASSERT_EQ(boss->bReceiveData(E_BOSS_TASK_ID_CARD), 1) << c.fileSize;
        EXPECT_EQ(boss->GetFileSize(E_BOSS_TASK_ID_CARD), c.stored) << c.fileSize;
        const uint8_t* data = boss->pGetData(E_BOSS_TASK_ID_CARD);
        EXPECT_EQ(std::memcmp(data, file.data(), c.stored), 0) << c.fileSize;
        // Nothing of the longer file before is left behind the data.
        for (uint32_t i = c.stored; i < kMax; ++i) {
            ASSERT_EQ(data[i], 0) << c.fileSize << " at " << i;
        }
        EXPECT_EQ(boss->uiGetReadFlag(E_BOSS_TASK_ID_CARD), 1u) << c.fileSize;
        EXPECT_EQ(nShownCode(), 0) << c.fileSize;
    }
}

TEST_F(CafeBossManager, AFailingReadIsRetriedABoundedNumberOfTimes)
{
    WriteData("data", Pattern(300, 3));
    CCafeBossManager* boss = Start();
    const int32_t code = nn::boss::TaskResult(kResultAccessFailure).ErrorCode();

    // One failure: shown, read again, taken.
    RunTask(boss);
    plat::BossFaultFailCall(plat::BOSS_CALL_READ, 1, kResultAccessFailure);
    ASSERT_EQ(boss->bReceiveData(E_BOSS_TASK_ID_CARD), 1);
    EXPECT_EQ(boss->GetFileSize(E_BOSS_TASK_ID_CARD), 300u);
    EXPECT_EQ(nShownCode(), code);

    // Every read failing: the manager gives up after its attempts, with no data and the file closed.
    RunTask(boss);
    plat::BossResetCallCounts();
    plat::BossFaultFailCall(plat::BOSS_CALL_READ, 1, kResultAccessFailure, -1);
    EXPECT_EQ(boss->bReceiveData(E_BOSS_TASK_ID_CARD), 0);
    EXPECT_EQ(plat::uiBossGetCallCount(plat::BOSS_CALL_READ), CCafeBossManager::kMaxReadAttempts);
    EXPECT_EQ(boss->GetFileSize(E_BOSS_TASK_ID_CARD), 0u);
    EXPECT_EQ(plat::nBossGetOpenDataCount(), 0);
    EXPECT_EQ(nShownCode(), code);
    plat::BossFaultClear();

    // A failure that says the data has ended: the file counts as read, without data or a message.
    RunTask(boss);
    plat::BossFaultFailCall(plat::BOSS_CALL_READ, 1, nn::boss::MakeFailure(320700));
    ASSERT_EQ(boss->bReceiveData(E_BOSS_TASK_ID_CARD), 1);
    EXPECT_EQ(boss->GetFileSize(E_BOSS_TASK_ID_CARD), 0u);
    EXPECT_TRUE(bServiceReadFlag("data"));
    EXPECT_EQ(nShownCode(), 0);

    // The read flag that cannot be set is shown and fails the read.
    RunTask(boss);
    plat::BossFaultFailCall(plat::BOSS_CALL_SET_READ_FLAG, 1, kResultAccessFailure);
    EXPECT_EQ(boss->bReceiveData(E_BOSS_TASK_ID_CARD), 0);
    EXPECT_EQ(nShownCode(), code);
}

TEST_F(CafeBossManager, RegistrationAndItsFailures)
{
    CCafeBossManager* boss = Start();
    const int32_t code = nn::boss::TaskResult(kResultAccessFailure).ErrorCode();

    // Unregistering a task the service does not have fails without a message.
    EXPECT_EQ(boss->bUnregistTask(E_BOSS_TASK_ID_CARD), 0);
    EXPECT_EQ(nShownCode(), 0);
    EXPECT_EQ(boss->bUnregistErrorHandling(nn::Result(CCafeBossManager::kResultUnregistSilent)), 0);
    EXPECT_EQ(nShownCode(), 0);

    // Registering twice replaces the registration.
    ASSERT_EQ(boss->bRegistTask(E_BOSS_TASK_ID_CARD), 1);
    ASSERT_EQ(boss->bRegistTask(E_BOSS_TASK_ID_CARD), 1);
    EXPECT_EQ(boss->bIsRegistTask(E_BOSS_TASK_ID_CARD), 1);
    EXPECT_EQ(nShownCode(), 0);

    // Other failures are shown.
    plat::BossFaultFailCall(plat::BOSS_CALL_UNREGISTER, 1, kResultAccessFailure);
    EXPECT_EQ(boss->bUnregistTaskAll(), 0);
    EXPECT_EQ(nShownCode(), code);
    EXPECT_EQ(boss->bIsRegistTask(E_BOSS_TASK_ID_CARD), 1);
    EXPECT_EQ(boss->bUnregistTaskAll(), 1);
    EXPECT_EQ(boss->bIsRegistTask(E_BOSS_TASK_ID_CARD), 0);

    plat::BossFaultFailCall(plat::BOSS_CALL_REGISTER, 1, kResultAccessFailure);
    EXPECT_EQ(boss->bRegistTask(E_BOSS_TASK_ID_CARD), 0);
    EXPECT_EQ(nShownCode(), code);
    plat::BossFaultFailCall(plat::BOSS_CALL_START_SCHEDULING, 1, kResultAccessFailure);
    EXPECT_EQ(boss->bRegistTask(E_BOSS_TASK_ID_CARD), 0);
    EXPECT_EQ(nShownCode(), code);
}

TEST_F(CafeBossManager, OnlyTheCardTaskExistsAndAFailedSetUpRefusesEverything)
{
    EXPECT_STREQ(GetTaskID(E_BOSS_TASK_ID_CARD), "Card");
    EXPECT_EQ(GetTaskID(static_cast<E_BOSS_TASK_ID>(1)), nullptr);
    EXPECT_EQ(GetTaskID(static_cast<E_BOSS_TASK_ID>(-1)), nullptr);
    EXPECT_EQ(CCafeBossManager::pGetInstance(), nullptr);

    const plat::EBossCall steps[] = {plat::BOSS_CALL_INITIALIZE, plat::BOSS_CALL_SETTING_INITIALIZE,
                                     plat::BOSS_CALL_TASK_INITIALIZE};
    WriteData("data", "abc");
    for (plat::EBossCall step : steps) {
        plat::BossFaultFailCall(step, 1, kResultAccessFailure);
        EXPECT_EQ(CCafeBossManager::bInitInstance(), 0) << step;
        EXPECT_EQ(nShownCode(), nn::boss::TaskResult(kResultAccessFailure).ErrorCode()) << step;
        CCafeBossManager* boss = CCafeBossManager::pGetInstance();
        ASSERT_NE(boss, nullptr) << "a failed set-up leaves a manager that refuses";
        EXPECT_EQ(boss->IsInitialized(), 0);
        EXPECT_EQ(boss->bRegistTask(E_BOSS_TASK_ID_CARD), 0);
        EXPECT_EQ(boss->bIsRegistTask(E_BOSS_TASK_ID_CARD), 0);
        EXPECT_EQ(boss->bReceiveData(E_BOSS_TASK_ID_CARD), 0);
        EXPECT_EQ(boss->pGetData(E_BOSS_TASK_ID_CARD), nullptr);
        EXPECT_EQ(boss->GetFileSize(E_BOSS_TASK_ID_CARD), 0u);
        EXPECT_EQ(CCafeBossManager::bInitInstance(), 0) << "one is current";
        CCafeBossManager::TermInstance();
        EXPECT_EQ(CCafeBossManager::pGetInstance(), nullptr);
    }

    CCafeBossManager* boss = Start();
    const E_BOSS_TASK_ID other = static_cast<E_BOSS_TASK_ID>(1);
    EXPECT_EQ(boss->bRegistTask(other), 0);
    EXPECT_EQ(boss->bIsFinishedTask(other), 0);
    EXPECT_EQ(boss->bReceiveData(other), 0);
    EXPECT_EQ(boss->pGetData(other), nullptr);
    EXPECT_EQ(boss->GetFileSize(other), 0u);
    EXPECT_EQ(boss->IsReceiveData(), 0);
    boss->SetReceiveData(1);
    EXPECT_EQ(boss->IsReceiveData(), 1);
    EXPECT_EQ(nShownCode(), 0);
}

TEST_F(CafeBossManager, WithoutABufferTheDataIsListedButNotKept)
{
    m_Errors.CleanupErrEula();
    CCafeErrorManager::SetInstance(nullptr);
    systest::DropSystem();
    WriteData("data", "abc");
    CCafeBossManager* boss = Start();
    RunTask(boss);
    EXPECT_EQ(boss->bReceiveData(E_BOSS_TASK_ID_CARD), 1);
    EXPECT_EQ(boss->pGetData(E_BOSS_TASK_ID_CARD), nullptr);
    EXPECT_EQ(boss->GetFileSize(E_BOSS_TASK_ID_CARD), 0u);
}

}  // namespace
