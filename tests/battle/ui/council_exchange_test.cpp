// The war council's plan exchange against another player, over a loopback pair whose far end the test
// plays: the plan goes out once as a big-endian word at the decide (or at the decision limit), the
// other's word ends the council decided, a silent peer times it out with sound 25 and message 6525, a
// failed send or an application error fails it; a window left open at the decision limit is closed
// first; the countdown's seconds and ring; the opponent's account id.
#include "battle/ui/council_scene_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/scene/net_entry_history.h"
#include "battle/ui/btl_prebattle.h"
#include "gamedata/net_user_hisaku.h"
#include "gamedata/stand_in_journal.h"
#include "online/core/net_srv_data.h"
#include "online/core/online_error.h"
#include "online/core/online_manager.h"
#include "platform/kernel/os_byte_order.h"
#include "platform/kernel/os_time.h"
#include "support/loopback_pair.h"
#include "support/made_messages.h"
#include "support/test_heap.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/inp_event.h"

#include "battle/battle_fixture.h"

namespace council_exchange_test {

using loopback_pair::CLoopbackPair;

constexpr int32_t kDecideSeconds = 10;
constexpr int32_t kExchangeParam = 8;  // the exchange limit is half: 4 s
constexpr uint32_t kFrameMs = 16;
constexpr int32_t kFrameLimit = 3000;
constexpr int32_t kOwnPlan = 31;
// The last plan the player took into a match before.
constexpr int32_t kEarlierPlan = 7;
constexpr int32_t kOtherSidesPlan = 14;

std::vector<uint8_t> Word(int32_t value)
{
    std::vector<uint8_t> bytes(4);
    StoreBigEndian(bytes.data(), 4, static_cast<uint32_t>(value));
    return bytes;
}

// What the test does at a time of the council's run (ms from its start).
struct SStep {
    uint32_t uiAtMs;
    enum EKind { DECIDE, PEER_WORD, APP_ERROR, OPEN_WINDOW } eKind;
    int32_t nWord = 0;
};

class CouncilExchangeTest : public battle_test::CBattleTest {
protected:
    void SetUp() override
    {
        CBattleTest::SetUp();
        SetParam(408, kDecideSeconds);
        SetParam(409, kExchangeParam);
        m_Param = Record(0, 0, {0, 10});
        CreateScene(m_Param, 0, 0);
        CBtlSceneManager::SetPlayerSide(0);
        m_Scene.SetOnlineType(1);
        g_GameData.cGetNetUserHisakuElement()->Initialize();
        g_GameData.cGetNetUserHisakuElement()->LoadFromMemory(nullptr, 0, kOwnPlan);
        m_Loop.Install(0);
        plat::SteppedClockStart(int64_t{1000} * kTicksPerSecond);
        s_pTest = this;
        CInpEvent::SetFrame(&Frame);
    }
    void TearDown() override
    {
        CInpEvent::SetFrame(nullptr);
        s_pTest = nullptr;
        plat::SteppedClockStop();
        online_battle_socket::SetTransport(nullptr);
        COnlineError::ResetAppError();
        m_Scene.SetOnlineType(0);
        CBattleTest::TearDown();
    }

    uint32_t uiNow() const { return uiOSGetTimeMs32() - m_uiStart; }

    // Runs the council to its end under the steps; its result, the time it took and the frames.
    bool bRun(const std::vector<SStep>& steps)
    {
        m_Steps = steps;
        m_uiNext = 0;
        m_nFrames = 0;
        m_pCouncil = nullptr;
        m_uiStart = uiOSGetTimeMs32();
        m_Param.aeHisaku[0] = static_cast<EHisaku>(-1);
        m_Param.aeHisaku[1] = static_cast<EHisaku>(kOtherSidesPlan);
        const bool decided = bDoCouncil(m_Param, nullptr, m_Heap.pGet());
        m_uiTook = uiNow();
        EXPECT_LE(m_nFrames, kFrameLimit) << "the council did not end";
        return decided;
    }

    static int32_t Frame()
    {
        CouncilExchangeTest& t = *s_pTest;
        if (++t.m_nFrames > kFrameLimit) {
            CInpEvent::s_bCancel = 1;
            return 0;
        }
        if (t.m_pCouncil == nullptr) {
            t.m_pCouncil = dynamic_cast<CCouncilSceneManager*>(g_WindowSystem.pGetModalView());
        }
        while (t.m_uiNext < t.m_Steps.size() && t.m_Steps[t.m_uiNext].uiAtMs <= t.uiNow()) {
            const SStep step = t.m_Steps[t.m_uiNext++];
            switch (step.eKind) {
            case SStep::DECIDE:
                if (t.m_pCouncil != nullptr) {
                    t.m_pCouncil->on_ru_up(nullptr);
                }
                break;
            case SStep::PEER_WORD:
                t.m_Loop.SendFrom(1, Word(step.nWord));
                break;
            case SStep::APP_ERROR:
                COnlineError::AddAppError(ONLINE_APP_ERROR_COMMUNICATION);
                break;
            case SStep::OPEN_WINDOW: {
                // A window over the council, as the plan list is, until something ends its wait.
                CView window;
                CView* previous = g_WindowSystem.SetModalView(&window);
                g_InpEvent.dwInpEvent(0);
                g_WindowSystem.SetModalView(previous);
                t.m_uiWindowClosedAt = t.uiNow();
                break;
            }
            }
        }
        plat::SteppedClockAdvance(OSMillisecondsToTicks(kFrameMs));
        g_WindowSystem.TimerEventCheck();
        if (t.m_pCouncil != nullptr) {
            t.m_pCouncil->UpdateTimer();
        }
        return 0;
    }

    // The words the council sent, with their times.
    std::vector<int32_t> SentWords() const
    {
        std::vector<int32_t> words;
        for (const loopback_pair::SSent& sent : m_Loop.rEnd(0).sent) {
            words.push_back(sent.bytes.size() == 4 ? static_cast<int32_t>(uiLoadBigEndian(sent.bytes.data(), 4)) : -2);
        }
        return words;
    }
    uint32_t uiSentAt(size_t i) const { return m_Loop.rEnd(0).sent[i].uiAtMs - m_uiStart; }
    static uint32_t uiCountSE(int32_t id)
    {
        uint32_t n = 0;
        for (uint32_t i = 0; const SStandInCall* call = g_StandInJournal.pGetCall(i); ++i) {
            n += std::string(call->pszName) == "sndmgrPlaySE" && call->anArg[0] == id ? 1u : 0u;
        }
        return n;
    }

    static inline CouncilExchangeTest* s_pTest = nullptr;
    CBtlSceneManager::SInitParam m_Param{};
    CTestHeap m_Heap{16u << 20};
    mutable CLoopbackPair m_Loop;
    std::vector<SStep> m_Steps;
    size_t m_uiNext = 0;
    int32_t m_nFrames = 0;
    uint32_t m_uiStart = 0;
    uint32_t m_uiTook = 0;
    uint32_t m_uiWindowClosedAt = 0;
    CCouncilSceneManager* m_pCouncil = nullptr;
};

TEST_F(CouncilExchangeTest, TheCouncilsExchangeTheirPlans)
{
    struct SCase {
        const char* pszName;
        std::vector<SStep> steps;
        bool bSendFails;
        bool bDecided;
        // The other side's plan in the record afterwards, the words sent, the sound and message of the
        // time-out, and when the council ended (ms, within one poll).
        int32_t nOtherPlan;
        uint32_t uiSent;
        bool bTimedOut;
        uint32_t uiEndsAtMs;
    };
    using S = SStep;
    const SCase cases[] = {
        {"both decide in time", {{1000, S::DECIDE}, {2500, S::PEER_WORD, 12}}, false, true, 12, 1, false, 3000},
        {"decide pressed twice", {{1000, S::DECIDE}, {1200, S::DECIDE}, {1500, S::PEER_WORD, 12}}, false, true, 12, 1,
         false, 2000},
        {"the other's word before the decide", {{500, S::PEER_WORD, 33}, {4000, S::DECIDE}}, false, true, 33, 1, false,
         5000},
        {"no plan from the other", {{1000, S::DECIDE}, {1500, S::PEER_WORD, -1}}, false, true, kOtherSidesPlan, 1, false,
         2000},
        {"a word that is no battle plan", {{1000, S::DECIDE}, {1500, S::PEER_WORD, 25}}, false, true, kOtherSidesPlan, 1,
         false, 2000},
        {"a word of 60", {{1000, S::DECIDE}, {1500, S::PEER_WORD, 60}}, false, true, kOtherSidesPlan, 1, false, 2000},
        {"the other side late", {{1000, S::DECIDE}}, false, false, kOtherSidesPlan, 1, true, 14000},
        {"nobody presses, the other never answers", {}, false, false, kOtherSidesPlan, 1, true, 14000},
        {"nobody presses, the other answers", {{10500, S::PEER_WORD, 30}}, false, true, 30, 1, false, 11000},
        {"the send fails", {{1000, S::DECIDE}}, true, false, kOtherSidesPlan, 0, false, 1000},
        // The waiting message window holds online errors back while it is up: the exchange ends at its
        // limit.
        {"an application error while the waiting message is up", {{1000, S::DECIDE}, {1200, S::APP_ERROR}}, false,
         false, kOtherSidesPlan, 1, true, 14000},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        g_StandInJournal.Clear();
        pGetNetSrvData()->GetData().Set<_SNetCsSrvData::kLastHisaku>(kEarlierPlan);
        ClearCreatedMessages();
        COnlineError::ResetAppError();
        m_Loop.rEnd(0).sent.clear();
        m_Loop.rEnd(0).inbox.clear();
        m_Loop.rEnd(0).bSendFails = c.bSendFails;
        EXPECT_EQ(bRun(c.steps), c.bDecided);
        EXPECT_EQ(m_Param.aeHisaku[0], c.bDecided ? kOwnPlan : -1);
        EXPECT_EQ(m_Param.aeHisaku[1], c.nOtherPlan);
        const std::vector<int32_t> sent = SentWords();
        ASSERT_EQ(sent.size(), c.uiSent);
        if (!sent.empty()) {
            EXPECT_EQ(sent[0], kOwnPlan);
            // Unpressed, the plan goes out at the decision limit.
            const bool pressed =
                std::any_of(c.steps.begin(), c.steps.end(), [](const SStep& step) { return step.eKind == S::DECIDE; });
            EXPECT_EQ(uiSentAt(0) >= kDecideSeconds * 1000u, !pressed);
        }
        EXPECT_EQ(uiCountSE(25), c.bTimedOut ? 1u : 0u);
        const std::vector<std::string> made = made_messages::astrMade();
        EXPECT_EQ(std::count(made.begin(), made.end(), "#6525"), c.bTimedOut ? 1 : 0);
        EXPECT_EQ(std::count(made.begin(), made.end(), "#6535"), c.uiSent);
        EXPECT_LE(m_uiTook, c.uiEndsAtMs + 100) << m_uiTook;
        EXPECT_GE(m_uiTook + 1000, c.uiEndsAtMs) << m_uiTook;
        // A sent plan is kept as the last used online plan.
        EXPECT_EQ(pGetNetSrvData()->GetData().nGet<_SNetCsSrvData::kLastHisaku>(), c.uiSent != 0 ? kOwnPlan : kEarlierPlan);
        EXPECT_EQ(g_WindowSystem.GetTimer(m_pCouncil, CCouncilSceneManager::kTimerReceive), nullptr);
    }
}

// A window left open over the council at the decision limit: the first retry 100 ms later closes it as
// cancelled, the next sends the plan chosen so far.
TEST_F(CouncilExchangeTest, AWindowOpenAtTheLimitIsClosedThenThePlanSent)
{
    m_Loop.rEnd(0).bSendFails = false;
    EXPECT_TRUE(bRun({{9000, SStep::OPEN_WINDOW}, {10600, SStep::PEER_WORD, 12}}));
    EXPECT_GE(m_uiWindowClosedAt, 10100u);
    EXPECT_LT(m_uiWindowClosedAt, 10200u);
    ASSERT_EQ(SentWords(), std::vector<int32_t>{kOwnPlan});
    EXPECT_GE(uiSentAt(0), 10200u);
    EXPECT_LT(uiSentAt(0), 10300u);
    EXPECT_EQ(m_Param.aeHisaku[1], 12);
}

// The countdown: with 2,500 ms left the seconds show 2 and the ring its sixth picture (sprite 14);
// once the limit has passed, 0 and the last picture.
TEST_F(CouncilExchangeTest, TheCountdownShowsTheTimeLeft)
{
    CCouncilSceneManager council;
    SQuorDialogParam dialog = CCouncilSceneManager::DialogParam(m_Heap.pGet());
    council.Initialize(dialog);
    council.SetBtlParam(&m_Param);
    council.Open();
    EXPECT_EQ(council.isTimerDisplay(), 1);
    EXPECT_EQ(council.eGetHisaku(), kOwnPlan);
    struct SCase {
        uint32_t uiElapsedMs;
        int32_t nSeconds;
        int32_t nRing;
    };
    const SCase cases[] = {{0, 10, 10}, {7500, 2, 5}, {8950, 1, 10}, {9010, 0, 0}, {12000, 0, 10}};
    uint32_t elapsed = 0;
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.uiElapsedMs);
        plat::SteppedClockAdvance(OSMillisecondsToTicks(c.uiElapsedMs - elapsed));
        elapsed = c.uiElapsedMs;
        council.UpdateTimer();
        EXPECT_EQ(council.nGetShownSeconds(), c.nSeconds);
        EXPECT_EQ(council.nGetShownRing(), c.nRing);
    }
    council.Close();
    // Closing stops the council's timers.
    EXPECT_EQ(g_WindowSystem.GetTimer(&council, CCouncilSceneManager::kTimerDecide), nullptr);
}

// The opponent's account id: none without a history; else the first entry's unless it is the player's
// own, then the second's.
TEST_F(CouncilExchangeTest, TheOpponentIsTheEntryThatIsNotThePlayer)
{
    _SNetEntryHistory history{};
    StoreBigEndian(history.aSide[0].aby + _SNetHistorySide2::kAccount, 4, 501);
    StoreBigEndian(history.aSide[1].aby + _SNetHistorySide2::kAccount, 4, 502);
    CCouncilSceneManager council;
    EXPECT_EQ(council.GetEnemyNpId().uiPrincipalId, 0u);
    council.SetEntryHistory(&history);
    struct SCase {
        uint32_t uiMine;
        uint32_t uiEnemy;
    };
    for (const SCase c : {SCase{501, 502}, SCase{502, 501}, SCase{0, 501}}) {
        COnlineManager::GetInstance()->SetMyNpId(SceNpId{c.uiMine});
        EXPECT_EQ(council.GetEnemyNpId().uiPrincipalId, c.uiEnemy) << c.uiMine;
    }
    COnlineManager::GetInstance()->SetMyNpId(SceNpId{});
}

}  // namespace council_exchange_test
