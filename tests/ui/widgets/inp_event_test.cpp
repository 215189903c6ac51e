// The modal input wait over the real frame pump, driven by a handler that runs inside the frames (a
// per-frame callback): a posted value or cancel ends the wait after its frame and the value wins, a
// post before the wait is erased, twelve nested waits each return their own result and get their
// enclosing pair back, a wait that nobody answers is stopped by the frame budget, and a frame that
// answers non-zero still restores the enclosing pair.
#include "ui/widgets/inp_event.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/file/err_log_file.h"
#include "core/system/cafe_system.h"
#include "core/system/system_test_support.h"
#include "platform/kernel/os_heap.h"
#include "shell/frame_pump.h"
#include "shell/shell_services.h"
#include "support/screen/modal_wait.h"
#include "ui/framework/callback_manager.h"
#include "ui/framework/system_manager.h"
#include "ui/framework/window_system.h"

namespace inp_event_test {

using screen_test::RunModalWait;

// Runs the test's code in every frame, nested frames included.
class CHandler : public CCallbackBase {
public:
    void Update() override
    {
        if (onFrame) {
            onFrame();
        }
    }
    std::function<void()> onFrame;
};

class InpEventTest : public ::testing::Test {
protected:
    static constexpr uint32_t kBlockSize = 8u << 20;

    void SetUp() override
    {
        m_pBlock = plat::pHeapAllocAligned(kBlockSize, 64);
        ASSERT_NE(m_pBlock, nullptr);
        const ovra::S_PD_SYS_INIT_PARAMS params = systest::NoFileSystem();
        ASSERT_NE(ovra::CCafeSystem::CreateSystem(m_pBlock, kBlockSize, &params), nullptr);
        RecordMainThread();
        ASSERT_TRUE(g_SystemManager.bInit(ovra::CCafeSystem::pGetSystem()));
        ASSERT_NE(InitCallbackManager(), nullptr);
        GetCallbackManager()->AddCallback(&m_Handler);
        CErrLogFile::SetTap(&InpEventTest::Log, this);
        CInpEvent::s_dwValue = CInpEvent::kNoValue;
        CInpEvent::s_bCancel = 0;
    }

    void TearDown() override
    {
        CErrLogFile::SetTap(nullptr, nullptr);
        CInpEvent::SetFrame(nullptr);
        TermCallbackManager();
        g_SystemManager.Term();
        ResetFramePump();
        ForgetMainThread();
        systest::DropSystem();
        plat::HeapFree(m_pBlock);
    }

    static void Log(void* context, const char* text) { static_cast<InpEventTest*>(context)->m_strLog += text; }

    bool isIgnoreMessage() const { return (g_WindowSystem.dwGetFlags() & CWindowSystem::kFlagIgnoreMessage) != 0; }

    screen_test::CSteppedClock m_Clock;
    void* m_pBlock = nullptr;
    CHandler m_Handler;
    std::string m_strLog;
};

TEST_F(InpEventTest, APostEndsTheWaitAfterItsFrameAndTheValueWins)
{
    struct SCase {
        const char* pszName;
        int32_t nFrame;   // the frame whose handler posts
        int32_t nValue;   // posted value, -1: none
        int32_t nCancel;  // posted cancel word
        bool bPostBefore;  // a value and a cancel left in the words before the wait
        int32_t nResult;
    };
    const SCase cases[] = {
        {"a decide posts 0", 3, 0, 0, false, 0},
        {"a cancel alone", 2, -1, 1, false, -1},
        {"a value and a cancel in one frame", 4, 7, 1, false, 7},
        {"a chosen line", 1, 12, 0, false, 12},
        {"a post before the wait is erased", 5, 9, 0, true, 9},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        g_WindowSystem.EnableIgnoreMessage(0);
        int32_t frame = 0;
        bool ignoring = true;
        m_Handler.onFrame = [&] {
            ignoring = ignoring && isIgnoreMessage();
            if (++frame == c.nFrame) {
                CInpEvent::s_dwValue = c.nValue;
                CInpEvent::s_bCancel = c.nCancel;
            }
        };
        if (c.bPostBefore) {
            CInpEvent::s_dwValue = 5;
            CInpEvent::s_bCancel = 1;
        }
        int32_t result = 0;
        int32_t frames = 0;
        ASSERT_TRUE(RunModalWait([&] { result = g_InpEvent.dwInpEvent(1); }, 20, &frames));
        EXPECT_EQ(result, c.nResult);
        EXPECT_EQ(frames, c.nFrame) << "the words are read once the frame's pump has returned";
        EXPECT_TRUE(ignoring);
        EXPECT_TRUE(isIgnoreMessage());
        EXPECT_EQ(CInpEvent::s_nDepth, 0);
    }
}

// Each level's handler posts its own pair and then opens the next wait in the same frame; the inner
// wait must give that pair back, or the enclosing wait would end with another level's answer.
TEST_F(InpEventTest, TwelveNestedWaitsEachReturnTheirOwnAnswerAndRestoreTheEnclosingPair)
{
    constexpr int32_t kLevels = 12;
    int32_t results[kLevels + 1] = {};
    bool opened[kLevels + 1] = {};
    int32_t restored = 0;
    m_Handler.onFrame = [&] {
        const int32_t level = CInpEvent::s_nDepth;
        if (level < 1 || level > kLevels || opened[level]) {
            return;
        }
        opened[level] = true;
        CInpEvent::s_dwValue = 100 + level;
        CInpEvent::s_bCancel = level % 2;
        if (level < kLevels) {
            results[level + 1] = g_InpEvent.dwInpEvent(1);
            restored += CInpEvent::s_dwValue == 100 + level && CInpEvent::s_bCancel == level % 2 ? 1 : 0;
        }
    };
    int32_t frames = 0;
    ASSERT_TRUE(RunModalWait([&] { results[1] = g_InpEvent.dwInpEvent(1); }, 100, &frames));
    for (int32_t level = 1; level <= kLevels; ++level) {
        EXPECT_EQ(results[level], 100 + level) << "level " << level;
    }
    EXPECT_EQ(restored, kLevels - 1);
    EXPECT_EQ(frames, kLevels);
    EXPECT_EQ(CInpEvent::s_nDepth, 0);
    // Nesting past ten is told, and nothing is lost by it.
    EXPECT_NE(m_strLog.find("input wait nested 11 deep"), std::string::npos) << m_strLog;
    EXPECT_NE(m_strLog.find("input wait nested 12 deep"), std::string::npos) << m_strLog;
    EXPECT_EQ(m_strLog.find("no memory"), std::string::npos) << m_strLog;
}

TEST_F(InpEventTest, AWaitNobodyAnswersIsStoppedByTheFrameBudget)
{
    int32_t result = 0;
    int32_t frames = 0;
    const ::testing::AssertionResult run = RunModalWait([&] { result = g_InpEvent.dwInpEvent(1); }, 30, &frames);
    EXPECT_FALSE(run);
    EXPECT_NE(std::string(run.message()).find("frame budget of 30 frames overrun"), std::string::npos)
        << run.message();
    EXPECT_EQ(frames, 31);
    EXPECT_EQ(result, -1);
    EXPECT_EQ(CInpEvent::s_nDepth, 0);
}

int32_t s_nFrameCalls = 0;
// A frame that answers non-zero on its third call.
int32_t nStopOnThirdFrame() { return ++s_nFrameCalls == 3 ? 1 : 0; }

TEST_F(InpEventTest, AFrameAnsweringNonZeroEndsTheWaitWithTheEnclosingPairRestored)
{
    s_nFrameCalls = 0;
    CInpEvent::SetFrame(&nStopOnThirdFrame);
    CInpEvent::s_dwValue = 42;
    CInpEvent::s_bCancel = 1;
    g_WindowSystem.EnableIgnoreMessage(0);
    EXPECT_EQ(g_InpEvent.dwInpEvent(0), -1);
    EXPECT_EQ(s_nFrameCalls, 3);
    EXPECT_EQ(CInpEvent::s_nDepth, 0);
    EXPECT_EQ(CInpEvent::s_dwValue, 42);
    EXPECT_EQ(CInpEvent::s_bCancel, 1);
    EXPECT_TRUE(isIgnoreMessage());
}

}  // namespace inp_event_test
