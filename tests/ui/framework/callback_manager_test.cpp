// The per-frame callback list: runs in order once a frame, removes what asks to go, and is safe
// against callbacks that add or remove entries while it runs.
#include "ui/framework/callback_manager.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A callback's context: its name, how many more frames it stays, and the shared run log.
struct SCallback {
    char cName;
    int32_t nFramesLeft;
    std::string* pLog;
    // What the callback does to the list on its first run (optional).
    QuorFrameCallback pAddOnRun = nullptr;
    void* pAddContext = nullptr;
    SCallback* pRemoveOnRun = nullptr;
};

bool Step(void* context) {
    SCallback* c = static_cast<SCallback*>(context);
    *c->pLog += c->cName;
    if (c->pAddOnRun != nullptr) {
        bAddFrameCallback(c->pAddOnRun, c->pAddContext);
        c->pAddOnRun = nullptr;
    }
    if (c->pRemoveOnRun != nullptr) {
        bRemoveFrameCallback(Step, c->pRemoveOnRun);
        c->pRemoveOnRun = nullptr;
    }
    return --c->nFramesLeft > 0;
}

class CallbackManagerTest : public ::testing::Test {
protected:
    void SetUp() override { InitCallbackManager(); }
    void TearDown() override { TermCallbackManager(); }

    std::string Frames(int32_t n) {
        m_Log.clear();
        for (int32_t i = 0; i < n; ++i) {
            UpdateCallbackManager();
            m_Log += '|';
        }
        return m_Log;
    }

    std::string m_Log;
};

TEST_F(CallbackManagerTest, RunsInOrderAndDropsACallbackThatIsDone) {
    SCallback a{'a', 1, &m_Log};
    SCallback b{'b', 3, &m_Log};
    SCallback c{'c', 2, &m_Log};
    ASSERT_TRUE(bAddFrameCallback(Step, &a));
    ASSERT_TRUE(bAddFrameCallback(Step, &b));
    ASSERT_TRUE(bAddFrameCallback(Step, &c));
    EXPECT_FALSE(bAddFrameCallback(Step, &b));  // listed already
    EXPECT_FALSE(bAddFrameCallback(nullptr, &b));
    EXPECT_EQ(Frames(4), "abc|bc|b||");
    EXPECT_EQ(uiGetFrameCallbackCount(), 0u);
}

TEST_F(CallbackManagerTest, AddsDuringARunWaitAndRemovalsDuringARunTakeEffectAtOnce) {
    SCallback late{'l', 1, &m_Log};
    SCallback victim{'v', 5, &m_Log};
    SCallback adder{'a', 1, &m_Log, Step, &late};
    SCallback remover{'r', 2, &m_Log, nullptr, nullptr, &victim};
    ASSERT_TRUE(bAddFrameCallback(Step, &adder));
    ASSERT_TRUE(bAddFrameCallback(Step, &remover));
    ASSERT_TRUE(bAddFrameCallback(Step, &victim));
    // Frame 1: the adder adds 'l' (not run yet), the remover takes 'v' out before its turn.
    EXPECT_EQ(Frames(3), "ar|rl||");
    EXPECT_FALSE(bRemoveFrameCallback(Step, &victim));
}

TEST_F(CallbackManagerTest, NothingRunsOutsideInitAndTerm) {
    SCallback a{'a', 5, &m_Log};
    ASSERT_TRUE(bAddFrameCallback(Step, &a));
    TermCallbackManager();
    EXPECT_EQ(uiGetFrameCallbackCount(), 0u);
    EXPECT_FALSE(bAddFrameCallback(Step, &a));
    EXPECT_EQ(Frames(1), "|");
    InitCallbackManager();
    EXPECT_EQ(Frames(1), "|");  // a new list starts empty
}

}  // namespace
