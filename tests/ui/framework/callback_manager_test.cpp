// The callback manager: callbacks run in the order added, may delete themselves while the list is
// walked, are told when they enter and leave, and take their nodes from the manager's own heap; the
// pan callback's eased steps, its end record, EndPan, restarts while panning or ending with either
// sign, and the millisecond clock's wrap.
#include "ui/framework/callback_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/system/system_test_support.h"
#include "platform/kernel/os_time.h"
#include "ui/framework/view.h"

namespace callback_manager_test {

// A callback that writes its letter and what happened to a shared log, and may delete itself.
class CLogCallback : public CCallbackBase {
public:
    CLogCallback(char name, std::string* log) : m_cName(name), m_pLog(log) {}
    void Enter() override { Log("+"); }
    void Exit() override { Log("-"); }
    void Update() override {
        Log("");
        if (m_bLeaveOnUpdate) {
            GetCallbackManager()->DeleteCallback(this);
        }
    }
    void Render() override { Log("r"); }
    void Interupt() override { Log("i"); }
    void Resume() override { Log("s"); }
    bool m_bLeaveOnUpdate = false;

private:
    void Log(const char* what) { *m_pLog += std::string(what) + m_cName; }
    char m_cName;
    std::string* m_pLog;
};

class CallbackManagerTest : public systest::SystemFixture {
protected:
    void SetUp() override {
        systest::SystemFixture::SetUp();
        const ovra::S_PD_SYS_INIT_PARAMS params = systest::NoFileSystem();
        ASSERT_NE(pCreate(&params), nullptr);
    }
    void TearDown() override {
        TermCallbackManager();
        systest::SystemFixture::TearDown();
    }
};

TEST_F(CallbackManagerTest, WalksInOrderSurvivesSelfRemovalAndClearsInOrder) {
    std::string log;
    CLogCallback a('a', &log), b('b', &log), c('c', &log), loose('x', &log);
    ovra::IMemoryAllocator* system = ovra::CCafeSystem::pGetSystem()->pGetAllocator();
    const uint32_t usedBefore = system->GetUsedSize();
    CCallbackManager* manager = InitCallbackManager();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(InitCallbackManager(), manager);  // one manager
    EXPECT_EQ(GetCallbackManager(), manager);
    const uint32_t systemUsed = system->GetUsedSize();
    for (CLogCallback* cb : {&a, &b, &c}) {
        manager->AddCallback(cb);
    }
    EXPECT_EQ(system->GetUsedSize(), systemUsed);  // the nodes come from the manager's own heap
    EXPECT_EQ(manager->uiGetCount(), 3u);

    b.m_bLeaveOnUpdate = true;
    UpdateCallbackManager();  // b leaves during its own call; c still runs in this frame
    UpdateCallbackManager();
    RenderCallbackManager();
    InteruptCallbackManager();
    ResumeCallbackManager();
    manager->DeleteCallback(&loose);  // not listed: nothing
    EXPECT_EQ(log, "+a+b+c" "ab-bc" "ac" "rarc" "iaic" "sasc");
    EXPECT_EQ(manager->uiGetCount(), 2u);

    log.clear();
    manager->AddCallback(&b);
    manager->AllClear();
    EXPECT_EQ(log, "+b" "-a-c-b");
    EXPECT_EQ(manager->uiGetCount(), 0u);
    UpdateCallbackManager();
    EXPECT_EQ(log, "+b-a-c-b");

    // Registered callbacks are told they leave when the manager ends; afterwards nothing runs.
    log.clear();
    manager->AddCallback(&a);
    TermCallbackManager();
    EXPECT_EQ(GetCallbackManager(), nullptr);
    UpdateCallbackManager();
    EXPECT_EQ(log, "+a-a");
    EXPECT_EQ(system->GetUsedSize(), usedBefore);  // the heap and the manager went back
}

TEST(CallbackManagerNoSystemTest, NothingRunsWithoutAManager) {
    systest::DropSystem();
    EXPECT_EQ(InitCallbackManager(), nullptr);  // no engine allocator to take it from
    EXPECT_EQ(GetCallbackManager(), nullptr);
    UpdateCallbackManager();
    RenderCallbackManager();
    InteruptCallbackManager();
    ResumeCallbackManager();
    TermCallbackManager();
}

// ---- the pan callback ----

struct SPanRecord {
    int32_t nType;
    uint32_t uiId;
    int32_t nY;
    bool operator==(const SPanRecord&) const = default;
};

std::ostream& operator<<(std::ostream& out, const SPanRecord& r) {
    return out << "{" << r.nType << "," << r.uiId << "," << r.nY << "}";
}

// A view that keeps every record it is sent.
class CPanTarget : public CView {
public:
    void EventHandle(SEventRecord& record) override {
        m_Records.push_back(SPanRecord{record.nType, record.uiId, record.rgRegion.y});
    }
    std::vector<SPanRecord> m_Records;
};

constexpr int64_t kTicksPerMs = kTicksPerSecond / 1000;
constexpr int32_t kPan = SEventRecord::kTypePan;

class PanCallbackTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::SteppedClockStart(1000 * kTicksPerMs);
        m_Pan.SetTarget(&m_Target);
    }
    void TearDown() override { plat::SteppedClockStop(); }

    // Starts the clock so that the millisecond clock reads ms.
    static void ClockAtMs(uint32_t ms) {
        plat::SteppedClockStop();
        plat::SteppedClockStart(static_cast<int64_t>(ms) * kTicksPerMs);
        ASSERT_EQ(uiOSGetTimeMs32(), ms);
    }
    // One frame: the clock moves on, then the callback runs.
    void Frame(uint32_t ms = CPanCallback::kFrameMs) {
        plat::SteppedClockAdvance(ms * kTicksPerMs);
        m_Pan.Update();
    }
    // Frames until the callback is idle again (bounded).
    void RunOut() {
        for (int32_t i = 0; i < 100 && m_Pan.eGetState() != CPanCallback::STATE_IDLE; ++i) {
            Frame();
        }
        ASSERT_EQ(m_Pan.eGetState(), CPanCallback::STATE_IDLE);
    }
    // The pan records' y added up.
    int32_t nSum() const {
        int32_t sum = 0;
        for (const SPanRecord& r : m_Target.m_Records) {
            sum += r.nType == kPan ? r.nY : 0;
        }
        return sum;
    }

    CPanTarget m_Target;
    CPanCallback m_Pan;
};

// Three 33 ms frames ease in (each step larger than the one before), reach the distance exactly,
// then the end record comes and nothing more; the same across the clock's wrap.
TEST_F(PanCallbackTest, EasesInReachesTheDistanceAndEnds) {
    struct SCase {
        int32_t nDistance;
        uint32_t uiClockMs;
    };
    const SCase cases[] = {{90, 1000}, {-90, 1000}, {90, 0xFFFFFFFFu - 40}, {-90, 0xFFFFFFFFu - 10}};
    for (const SCase& c : cases) {
        ClockAtMs(c.uiClockMs);
        m_Target.m_Records.clear();
        m_Pan.StartPan(c.nDistance, 3);
        EXPECT_EQ(m_Pan.nGetPending(), 1);
        for (int32_t i = 0; i < 6; ++i) {
            Frame();
        }
        const std::vector<SPanRecord>& records = m_Target.m_Records;
        ASSERT_EQ(records.size(), 4u) << c.nDistance << " at " << c.uiClockMs;
        int32_t previous = 0;
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(records[i].nType, kPan);
            EXPECT_EQ(records[i].uiId, 0u);
            const int32_t step = c.nDistance < 0 ? -records[i].nY : records[i].nY;
            EXPECT_GT(step, previous) << "step " << i;
            previous = step;
        }
        EXPECT_EQ(records[3], (SPanRecord{kPan, CPanCallback::kEndId, 0}));
        EXPECT_EQ(nSum(), c.nDistance);
        EXPECT_EQ(m_Pan.nGetPending(), 0);
        EXPECT_EQ(m_Pan.eGetState(), CPanCallback::STATE_IDLE);
    }
}

TEST_F(PanCallbackTest, NothingForZeroAndNothingBeforeTimePasses) {
    m_Pan.StartPan(0, 3);
    m_Pan.StartPan(40, 0);
    Frame();
    EXPECT_TRUE(m_Target.m_Records.empty());
    EXPECT_EQ(m_Pan.eGetState(), CPanCallback::STATE_IDLE);

    m_Pan.StartPan(40, 3);
    m_Pan.Update();  // the clock has not moved
    EXPECT_TRUE(m_Target.m_Records.empty());
}

TEST_F(PanCallbackTest, EndPanSendsTheRestThenTheEndRecord) {
    m_Pan.StartPan(-90, 3);
    Frame();
    ASSERT_EQ(m_Target.m_Records.size(), 1u);
    const int32_t first = m_Target.m_Records[0].nY;
    m_Pan.EndPan();
    ASSERT_EQ(m_Target.m_Records.size(), 2u);
    EXPECT_EQ(m_Target.m_Records[1], (SPanRecord{kPan, 0, -90 - first}));
    m_Pan.EndPan();  // ending already: nothing
    Frame();
    Frame();
    ASSERT_EQ(m_Target.m_Records.size(), 3u);
    EXPECT_EQ(m_Target.m_Records[2], (SPanRecord{kPan, CPanCallback::kEndId, 0}));
}

// A second pan started while one runs takes over the rest of the first in screen direction, whatever
// the signs: the view moves by the sum of both distances in the end.
TEST_F(PanCallbackTest, RestartWhilePanningAddsTheRestInScreenDirection) {
    struct SCase {
        int32_t nFirst;
        int32_t nSecond;
    };
    const SCase cases[] = {{90, 30}, {-90, -30}, {-90, 30}, {90, -30}, {20, -100}, {-20, 100}};
    for (const SCase& c : cases) {
        m_Target.m_Records.clear();
        m_Pan.StartPan(c.nFirst, 3);
        Frame();
        m_Pan.StartPan(c.nSecond, 3);
        ASSERT_EQ(m_Target.m_Records.size(), 2u);
        EXPECT_EQ(m_Target.m_Records[1], (SPanRecord{0, 0, 0}));  // the empty record of a restart
        RunOut();
        EXPECT_EQ(nSum(), c.nFirst + c.nSecond) << c.nFirst << " then " << c.nSecond;
        EXPECT_EQ(m_Target.m_Records.back(), (SPanRecord{kPan, CPanCallback::kEndId, 0}));
        EXPECT_EQ(m_Pan.nGetPending(), 0);
    }
}

// The owners' usual sequence, EndPan then StartPan, finds the pan ending: the end record goes out at
// once and the new distance is still sent in full.
TEST_F(PanCallbackTest, StartWhileEndingSendsTheEndRecordThenTheNewPan) {
    m_Pan.StartPan(60, 2);
    Frame();
    m_Pan.EndPan();
    m_Pan.StartPan(-45, 2);
    const std::vector<SPanRecord>& records = m_Target.m_Records;
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[2], (SPanRecord{kPan, CPanCallback::kEndId, 0}));
    EXPECT_EQ(m_Pan.eGetState(), CPanCallback::STATE_PANNING);
    EXPECT_EQ(m_Pan.nGetPending(), 1);
    RunOut();
    EXPECT_EQ(nSum(), 60 - 45);
    EXPECT_EQ(records.back(), (SPanRecord{kPan, CPanCallback::kEndId, 0}));
    EXPECT_GT(records.size(), 4u);
}

}  // namespace callback_manager_test
