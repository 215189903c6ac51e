// Main-thread waits of the game files: the wait pass on the stepped clock (loading frames at most
// every 16 ms, servicing the console and sleeping 16 ms otherwise), and reads and opens held by the
// file system while the main thread waits in them, with and without the read-wait flag; one pass for
// each posted request however soon the worker answers.
#include "core/file/game_file.h"
#include "core/file/game_file_a.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "game_file_fixture.h"
#include "ui/framework/cafe_pad_manager.h"

namespace {

using filetest::EThreadMode;
using filetest::GameFileFixture;

int64_t NowMs() { return OSTicksToMilliseconds(OSGetTime()); }
void AdvanceMs(int64_t ms) { plat::SteppedClockAdvance(OSMillisecondsToTicks(ms)); }
uint32_t Frames() { return GetShellServiceJournal().uiRenderSceneCount; }

// A frame is certainly pumped by the second of these calls, so the pump time is known afterwards.
void SyncPump()
{
    UpdateWaitRead(1);
    AdvanceMs(16);
    const uint32_t before = Frames();
    UpdateWaitRead(1);
    ASSERT_EQ(Frames(), before + 1);
}

class GameFileWait : public GameFileFixture {};

TEST_F(GameFileWait, PumpedPassesDrawAFrameOnlyAfterMoreThan15Ms)
{
    // The second case starts just before the millisecond count wraps around 32 bits.
    const int64_t starts[] = {5000000, (int64_t{1} << 32) - 8};
    for (int64_t start : starts) {
        SCOPED_TRACE(start);
        plat::SteppedClockStart(OSMillisecondsToTicks(start));
        ResetShellServices();
        SyncPump();
        const uint32_t base = Frames();
        AdvanceMs(10);
        UpdateWaitRead(1);
        AdvanceMs(5);
        UpdateWaitRead(1);
        EXPECT_EQ(Frames(), base);  // 15 ms: not yet
        AdvanceMs(1);
        UpdateWaitRead(1);
        EXPECT_EQ(Frames(), base + 1);  // 16 ms
        UpdateWaitRead(1);
        EXPECT_EQ(Frames(), base + 1);
        AdvanceMs(40);
        UpdateWaitRead(1);
        EXPECT_EQ(Frames(), base + 2);
        const SShellServiceJournal j = GetShellServiceJournal();
        // The loading screen before each frame, and once more inside it.
        EXPECT_EQ(j.uiUpdateLoadingCount, 2 * j.uiRenderSceneCount);
        EXPECT_EQ(j.uiPresentCount, 0u);
        plat::SteppedClockStop();
    }
}

TEST_F(GameFileWait, UnpumpedPassesServiceTheConsoleAndSleepWhenNoOverlayShows)
{
    plat::SteppedClockStart(OSMillisecondsToTicks(7000000));
    // Without managers: the overlays are presented and the pass sleeps 16 ms.
    int64_t t0 = NowMs();
    UpdateWaitRead(0);
    EXPECT_EQ(NowMs() - t0, 16);
    EXPECT_EQ(GetShellServiceJournal().uiPresentCount, 1u);
    EXPECT_EQ(Frames(), 0u);

    CCafeErrorManager errors;
    CCafeHomeManager home;
    CCafeErrorManager::SetInstance(&errors);
    CCafeHomeManager::SetInstance(&home);
    ASSERT_TRUE(CCafePadManager::bInitInstance());
    const uint32_t padBase = CCafePadManager::pGetInstance()->uiGetUpdateCount();
    t0 = NowMs();
    UpdateWaitRead(0);
    UpdateWaitRead(0);
    EXPECT_EQ(NowMs() - t0, 32);
    // The error viewer on screen: presented, no sleep.
    ASSERT_EQ(errors.bSetupErrEula(), 1);
    ASSERT_EQ(errors.bRequestOpenErrMsg(1, E_CAFE_SCREEN_BOTH, nullptr), 1);
    t0 = NowMs();
    UpdateWaitRead(0);
    EXPECT_EQ(NowMs() - t0, 0);
    errors.CleanupErrEula();
    EXPECT_EQ(errors.uiGetUpdateCount(), 3u);
    EXPECT_EQ(home.uiGetUpdateCount(), 3u);
    EXPECT_EQ(CCafePadManager::pGetInstance()->uiGetUpdateCount() - padBase, 3u);
    EXPECT_EQ(GetShellServiceJournal().uiPresentCount, 4u);
    EXPECT_EQ(Frames(), 0u);
    CCafePadManager::TermInstance();
}

// Holds the first file-system call of one kind on the device worker until the main thread has
// waited long enough: until `frames` frames were pumped or, with frames 0, until `presents` unpumped
// passes were made; the stepped clock moves 1 ms per turn meanwhile, as time passes while a read is
// held.
struct SHold {
    SHold(plat::EFsCall call, uint32_t frames, uint32_t presents) : eCall(call), uiFrames(frames), uiPresents(presents)
    {
    }
    // A file closed after the hold (its close is a file-system call too) must not reach it.
    ~SHold()
    {
        plat::FsFaultSetHook(nullptr, nullptr);
        SetRenderSceneHook(nullptr, nullptr);
    }
    SHold(const SHold&) = delete;
    SHold& operator=(const SHold&) = delete;

    plat::EFsCall eCall;
    uint32_t uiFrames;
    uint32_t uiPresents;
    std::atomic<bool> bHeld{false};
    std::atomic<uint32_t> uiFramesSeen{0};
    std::vector<int64_t> frameTimes;  // main thread only

    static void Hook(void* context, plat::EFsCall call, const char*)
    {
        auto* self = static_cast<SHold*>(context);
        if (call != self->eCall || self->bHeld.exchange(true)) {
            return;
        }
        for (int32_t turn = 0; turn < 1000000; ++turn) {
            if (self->uiFrames != 0 ? self->uiFramesSeen.load() >= self->uiFrames
                                    : GetShellServiceJournal().uiPresentCount >= self->uiPresents) {
                return;
            }
            AdvanceMs(1);
            std::this_thread::yield();
        }
    }
    static void OnFrame(void* context)
    {
        auto* self = static_cast<SHold*>(context);
        self->frameTimes.push_back(NowMs());
        ++self->uiFramesSeen;
    }
    void Arm()
    {
        SetRenderSceneHook(&SHold::OnFrame, this);
        plat::FsFaultSetHook(&SHold::Hook, this);
    }
    void ExpectFramesApart() const
    {
        ASSERT_GE(frameTimes.size(), uiFrames);
        for (size_t i = 1; i < frameTimes.size(); ++i) {
            EXPECT_GE(frameTimes[i] - frameTimes[i - 1], 16) << i;
        }
    }
};

TEST_F(GameFileWait, AMainThreadReadUnderALoadingScreenPumpsFramesAtMostEvery16Ms)
{
    WriteContent("slow.bin", fstest::Pattern(5000));
    EnterMode(EThreadMode::MainPumped);
    CFile plain;
    CAFile resource;
    ASSERT_TRUE(plain.bOpenToRead("slow.bin", 0, FILE_DIR_CONTENT, 0, 0));
    ASSERT_TRUE(resource.bOpenToRead("slow.bin", 0, FILE_DIR_CONTENT, 0, 0, 0));
    std::vector<uint8_t> buf(5000);
    uint32_t got = 0;
    {
        // The resource file's open may already have pumped with the flag up: count from here.
        const uint32_t flaggedBefore = GetShellServiceJournal().uiRenderWithReadWaitCount;
        SHold hold(plat::FS_CALL_READ, 4, 0);
        hold.Arm();
        ASSERT_TRUE(plain.bRead(buf.data(), 5000, &got));
        EXPECT_EQ(got, 5000u);
        hold.ExpectFramesApart();
        // The plain file leaves the read-wait flag down.
        EXPECT_EQ(GetShellServiceJournal().uiRenderWithReadWaitCount, flaggedBefore);
        plat::FsFaultClear();
    }
    {
        ResetShellServices();
        SetAsyncRead(1);
        SHold hold(plat::FS_CALL_READ, 4, 0);
        hold.Arm();
        ASSERT_TRUE(resource.bRead(buf.data(), 5000, &got, 0));
        EXPECT_EQ(got, 5000u);
        hold.ExpectFramesApart();
        // Every frame of the resource file's wait ran with the read-wait flag up; it is down again.
        const SShellServiceJournal j = GetShellServiceJournal();
        EXPECT_GE(j.uiRenderWithReadWaitCount, 4u);
        EXPECT_EQ(j.uiRenderWithReadWaitCount, j.uiRenderSceneCount);
        EXPECT_EQ(g_nReadWaitFlag, 0);
        plat::FsFaultClear();
    }
}

TEST_F(GameFileWait, AMainThreadReadWithoutLoadingScreenSleeps16MsPerPass)
{
    WriteContent("slow.bin", fstest::Pattern(3000));
    EnterMode(EThreadMode::Main);
    CCafeErrorManager errors;
    CCafeErrorManager::SetInstance(&errors);
    CFile file;
    ASSERT_TRUE(file.bOpenToRead("slow.bin", 0, FILE_DIR_CONTENT, 0, 0));
    ResetShellServices();
    const uint32_t errorBase = errors.uiGetUpdateCount();
    SHold hold(plat::FS_CALL_READ, 0, 5);
    hold.Arm();
    const int64_t t0 = NowMs();
    std::vector<uint8_t> buf(3000);
    uint32_t got = 0;
    ASSERT_TRUE(file.bRead(buf.data(), 3000, &got));
    // Each pass sleeps 16 ms, then waits on the request until the clock has moved on 16 ms more: on
    // the stepped clock passes never follow each other faster than time passes.
    const uint32_t passes = GetShellServiceJournal().uiPresentCount;
    EXPECT_GE(passes, 5u);
    EXPECT_GE(NowMs() - t0, 32 * static_cast<int64_t>(passes - 1) + 16);
    EXPECT_EQ(errors.uiGetUpdateCount() - errorBase, passes);
    EXPECT_EQ(Frames(), 0u);
}

// However soon the device's worker answers, each request the main thread posts takes one pass on the
// stepped clock, never none: the game's time after a load does not hang on the host's scheduling.
TEST_F(GameFileWait, EachPostedRequestTakesOnePassHoweverSoonTheWorkerAnswers)
{
    WriteContent("quick.bin", fstest::Pattern(64));
    EnterMode(EThreadMode::Main);
    std::vector<uint8_t> buf(64);
    for (int32_t round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        CFile file;
        int64_t t0 = NowMs();
        ASSERT_TRUE(file.bOpenToRead("quick.bin", 0, FILE_DIR_CONTENT, 0, 0));
        EXPECT_EQ(NowMs() - t0, 16);
        uint32_t got = 0;
        t0 = NowMs();
        ASSERT_TRUE(file.bRead(buf.data(), 64, &got));
        EXPECT_EQ(got, 64u);
        EXPECT_EQ(NowMs() - t0, 16);
        t0 = NowMs();
        file.bClose();
        EXPECT_EQ(NowMs() - t0, 16);
    }
}

TEST_F(GameFileWait, TheResourceFilesPumpArgumentAsksForFramesOnTheMainThreadOnly)
{
    WriteContent("r.bin", fstest::Pattern(100));
    std::vector<uint8_t> buf(100);
    uint32_t got = 0;
    {
        // Main thread, no loading screen: the caller's pump 1 still pumps frames, for the open too.
        EnterMode(EThreadMode::Main);
        CAFile file;
        SHold openHold(plat::FS_CALL_OPEN_FILE, 2, 0);
        openHold.Arm();
        ASSERT_TRUE(file.bOpenToRead("r.bin", 0, FILE_DIR_CONTENT, 1, 0, 0));
        openHold.ExpectFramesApart();
        EXPECT_EQ(GetShellServiceJournal().uiRenderWithReadWaitCount, Frames());
        plat::FsFaultClear();
        ResetShellServices();
        SHold readHold(plat::FS_CALL_READ, 3, 0);
        readHold.Arm();
        ASSERT_TRUE(file.bRead(buf.data(), 100, &got, 1));
        readHold.ExpectFramesApart();
        EXPECT_EQ(got, 100u);
        EXPECT_EQ(g_nReadWaitFlag, 0);
        ResetState();
    }
    {
        // Any other thread: synchronous, no frames, no flag, whatever the caller asks.
        CAFile file;
        ASSERT_TRUE(file.bOpenToRead("r.bin", 0, FILE_DIR_CONTENT, 1, 0, 0));
        ASSERT_TRUE(file.bRead(buf.data(), 100, &got, 1));
        EXPECT_EQ(got, 100u);
        const SShellServiceJournal j = GetShellServiceJournal();
        EXPECT_EQ(j.uiRenderSceneCount + j.uiPresentCount, 0u);
        EXPECT_FALSE(file.bOpenToRead("none.bin", 0, FILE_DIR_CONTENT, 1, 0, 0));
        EXPECT_FALSE(file.isEnable());
    }
}

TEST_F(GameFileWait, AReadWhoseFrameEndsTheFileSystemFailsWithoutTouchingItAgain)
{
    // The frame pumped by the wait ends the engine system (as an exit request does): the read must
    // come back as a failure and nothing may reach the file system that is gone.
    WriteContent("end.bin", fstest::Pattern(2000));
    EnterMode(EThreadMode::MainPumped);
    CFile file;
    ASSERT_TRUE(file.bOpenToRead("end.bin", 0, FILE_DIR_CONTENT, 0, 0));
    struct SEnd {
        SHold* pHold;
        bool bEnded = false;
        static void OnFrame(void* context)
        {
            auto* self = static_cast<SEnd*>(context);
            SHold::OnFrame(self->pHold);
            if (!self->bEnded) {
                self->bEnded = true;
                // Let the held request finish first, so the engine can stop its device thread.
                while (!self->pHold->bHeld.load() || self->pHold->uiFramesSeen.load() < self->pHold->uiFrames) {
                    std::this_thread::yield();
                }
                plat::FsFaultClear();
                systest::DropSystem();
            }
        }
    };
    SHold hold(plat::FS_CALL_READ, 1, 0);
    SEnd end{&hold};
    hold.Arm();
    SetRenderSceneHook(&SEnd::OnFrame, &end);
    std::vector<uint8_t> buf(2000);
    uint32_t got = 0;
    EXPECT_FALSE(file.bRead(buf.data(), 2000, &got));
    EXPECT_TRUE(end.bEnded);
    EXPECT_EQ(CFile::pGetFileSystem(), nullptr);
    // Closing the file afterwards leaves the missing file system alone too.
    file.bClose();
    EXPECT_FALSE(file.isEnable());
}

}  // namespace
