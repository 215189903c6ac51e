// The secret-plan negotiation dialog driven by scripted pad input over the realm: the candidate
// follows the focus around the ring of plans (one plan keeps it), A decides the candidate, B chooses
// nothing and leaves the record as it was; without a plan the decision is refused (10938); and the
// negotiation dialog's demand command, opened on an open negotiation, asks first when the envoy's
// force is full and writes the chosen plan into the demand.
#include "strategy/diplomacy/gaikou_hisaku_cmd_dialog.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "gaikou_screen_fixture.h"
#include "gamedata/realm/force.h"
#include "strategy/ai/hisaku_points_support.h"
#include "strategy/diplomacy/gaikou_kousyou_cmd_ctrl.h"
#include "strategy/diplomacy/gaikou_kousyou_cmd_dialog.h"
#include "text/mes_transcript.h"
#include "text/yes_no_narration.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/nar_button.h"

namespace gaikou_hisaku_cmd_dialog_test {

using namespace ai_realm_fixture::realm;
using hisaku_points_support::PutPlan;

constexpr int32_t kPlayerEnvoy = 12;

class GaikouHisakuCmdDialogTest : public gaikou_screen_fixture::CGaikouScreenTest {
protected:
    void SetUp() override {
        gaikou_screen_fixture::CGaikouScreenTest::SetUp();
        for (int32_t h = 0; h < CHisakuCmdDialog::kPlanNum; ++h) {
            PutPlan(h, HISAKU_TYPE_OWN, 10 + h);
        }
        yes_no_script::Clear();
        mes_transcript::Clear();
        m_Screen.Start({53, 276, 293, 22, 23, 24, 26, 295});
    }
    void TearDown() override {
        m_Screen.EveryFrame({});
        yes_no_script::Clear();
        gaikou_screen_fixture::CGaikouScreenTest::TearDown();
    }
    static void Plans(int32_t f, std::initializer_list<int32_t> plans) {
        hisaku_points_support::SetForcePlans(f, plans);
    }
    // The player's envoy demands a plan of the neighbour's.
    static SStrategyGaikouHisakuCmdParam Record() {
        SStrategyGaikouHisakuCmdParam r{};
        r.bYoukyuu = 1;
        r.eEnvoyForce = static_cast<EForce>(kPlayer);
        r.eTargetForce = static_cast<EForce>(kNeighbour);
        r.eYoukyuuNaiyou = GAIKOU_NAIYOU_HISAKU;
        r.eEnvoy = static_cast<EPerson>(kPlayerEnvoy);
        return r;
    }
    // Runs the dialog on the neighbour's plans; the result, with the candidates seen noted.
    int32_t Run(const std::string& script, EHisaku& chosen) {
        CGaikouHisakuCmdDialog dialog(CREGION(0, 0, 1024, 576), m_Screen.pHeap());
        dialog.m_Record = Record();
        dialog.SetDlgType(CHisakuCmdDialog::HISAKU_DLG_GAIKOU);
        dialog.SetForce(pcForce(kNeighbour), 0, 0);
        m_Candidates.clear();
        m_Refusals.clear();
        m_Screen.EveryFrame([&] {
            if (const auto* open = dynamic_cast<const CGaikouHisakuCmdDialog*>(g_WindowSystem.pGetModalView());
                open != nullptr) {
                if (m_Candidates.empty() || m_Candidates.back() != open->eGetCandidate()) {
                    m_Candidates.push_back(open->eGetCandidate());
                }
                const CQuorStrNarButton* decide = open->pcGetDecide();
                m_Refusals.push_back(decide != nullptr && !decide->isPushable() ? 1 : 0);
            }
        });
        const int32_t result = m_Screen.Play(script, [&] { return dialog.DoModal(nullptr); });
        m_Screen.EveryFrame({});
        chosen = static_cast<EHisaku>(-1);
        dialog.GetParam(chosen);
        SStrategyGaikouHisakuCmdParam after{};
        EXPECT_TRUE(dialog.GetParam2(after));
        EXPECT_EQ(after.eYoukyuuNaiyou, GAIKOU_NAIYOU_HISAKU);
        EXPECT_EQ(after.nYoukyuuValue, 0);
        return result;
    }

    std::vector<int32_t> m_Candidates;
    std::vector<int32_t> m_Refusals;
};

// The candidate follows the focus: three plans in a ring (left from the first reaches the third),
// one plan keeps the focus; A decides the candidate; B chooses nothing.
TEST_F(GaikouHisakuCmdDialogTest, TheCandidateFollowsTheFocusAndADecidesIt) {
    struct SCase {
        const char* pszName;
        std::initializer_list<int32_t> plans;
        const char* pszScript;
        int32_t nResult;
        int32_t nPlan;
        std::vector<int32_t> candidates;
    };
    const SCase cases[] = {
        {"the second plan", {5, 6, 7}, "wait 2\npress RIGHT\nwait 2\npress A\nwait 2\n", 1, 6, {5, 6}},
        {"left to the third", {5, 6, 7}, "wait 2\npress LEFT\nwait 2\npress A\nwait 2\n", 1, 7, {5, 7}},
        {"one plan keeps the focus", {9}, "wait 2\npress RIGHT\nwait 2\npress LEFT\nwait 2\npress A\nwait 2\n", 1,
         9, {9}},
        {"cancelled", {5, 6, 7}, "wait 2\npress RIGHT\nwait 2\npress B\nwait 2\n", 0, -1, {5, 6}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        Plans(kNeighbour, c.plans);
        EHisaku chosen = static_cast<EHisaku>(-1);
        EXPECT_EQ(Run(c.pszScript, chosen), c.nResult) << m_Screen.strLog();
        EXPECT_EQ(chosen, c.nPlan);
        EXPECT_EQ(m_Candidates, c.candidates);
    }
    EXPECT_EQ(m_Screen.uiHeapUsed(), m_Screen.uiHeapBefore());
}

// Without a plan there is no candidate: A does nothing (10938 in the decide button), B leaves.
TEST_F(GaikouHisakuCmdDialogTest, WithoutAPlanTheDecisionIsRefused) {
    Plans(kNeighbour, {});
    EHisaku chosen = static_cast<EHisaku>(-1);
    EXPECT_EQ(Run("wait 2\npress A\nwait 2\npress B\nwait 2\n", chosen), 0) << m_Screen.strLog();
    EXPECT_EQ(chosen, -1);
    EXPECT_EQ(m_Candidates, std::vector<int32_t>{-1});
    ASSERT_FALSE(m_Refusals.empty());
    for (const int32_t refused : m_Refusals) {
        EXPECT_EQ(refused, 1);
    }
}

// The demand command on an open negotiation: with the envoy's force full it asks 10941 first (no ends
// it); then the target's plan chosen in the plan dialog becomes the demand.
TEST_F(GaikouHisakuCmdDialogTest, TheDemandCommandAsksWhenFullAndSetsThePlan) {
    Plans(kNeighbour, {20, 21});
    Plans(kPlayer, {5, 6, 7});
    yes_no_script::PushAnswer(false);
    yes_no_script::PushAnswer(true);
    // The break-off question at the end.
    yes_no_script::SetUnscriptedAnswer(true);
    std::vector<int32_t> results;
    std::vector<int32_t> demands;
    m_Screen.EveryFrame([&] {
        CGaikouKousyouCmdDialog* open = nullptr;
        for (CView* v = g_WindowSystem.pGetFocusView(); v != nullptr && open == nullptr; v = v->pcGetParentView()) {
            open = dynamic_cast<CGaikouKousyouCmdDialog*>(v);
        }
        if (open != nullptr && results.size() < 2) {
            results.push_back(open->bCmdYoukyuuHISAKU() ? 1 : 0);
            SStrategyGaikouKousyouCmdParam record{};
            open->GetParam(record);
            demands.push_back(record.eYoukyuuNaiyou == GAIKOU_NAIYOU_HISAKU ? record.nYoukyuuValue : -1);
        }
    });
    int32_t result = -1;
    EGaikouNaiyou demandKind = GAIKOU_NAIYOU_NONE;
    int32_t demandValue = 0;
    EGaikouNaiyou askKind = GAIKOU_NAIYOU_NONE;
    int32_t askValue = 0;
    EGaikouNaiyou offerKind = GAIKOU_NAIYOU_NONE;
    int32_t offerValue = 0;
    m_Screen.Play("wait 4\npress RIGHT\nwait 2\npress A\nwait 4\npress B\nwait 2\npress B\nwait 4\n", [&] {
        CStrategyGaikouKousyouCmdCtrl::DoCommand(pcForce(kNeighbour), pcPerson(kPlayerEnvoy), 1, demandKind,
                                                 demandValue, askKind, askValue, offerKind, offerValue,
                                                 GAIKOUSIDE_SHISHA, nullptr, GAIKOUSTATE_YOUKYUU, result,
                                                 m_Screen.pHeap(), nullptr);
        return 0;
    });
    m_Screen.EveryFrame({});
    EXPECT_EQ(results, (std::vector<int32_t>{0, 1})) << m_Screen.strLog();
    EXPECT_EQ(demands, (std::vector<int32_t>{-1, 21}));
    yes_no_script::SetUnscriptedAnswer(false);
    ASSERT_GE(yes_no_script::uiGetQuestionCount(), 2u);
    for (uint32_t i = 0; i < 2; ++i) {
        EXPECT_EQ(yes_no_script::pGetQuestion(i)->message.nMessage, 10941);
    }
}

// Two plans while a third is being developed: the demand asks 10942 naming the two; the tribute
// command offers the envoy's own plans, the one chosen becoming the answer's content.
TEST_F(GaikouHisakuCmdDialogTest, ADevelopingForceIsAskedAndTheTributeOffersTheEnvoysPlan) {
    Plans(kNeighbour, {20});
    Plans(kPlayer, {5, 6});
    pcForce(kPlayer)->SetHisakuUnit(static_cast<EActionUnit>(3));
    yes_no_script::PushAnswer(true);
    yes_no_script::SetUnscriptedAnswer(true);
    std::vector<int32_t> results;
    SStrategyGaikouKousyouCmdParam record{};
    m_Screen.EveryFrame([&] {
        CGaikouKousyouCmdDialog* open = nullptr;
        for (CView* v = g_WindowSystem.pGetFocusView(); v != nullptr && open == nullptr; v = v->pcGetParentView()) {
            open = dynamic_cast<CGaikouKousyouCmdDialog*>(v);
        }
        if (open != nullptr && results.empty()) {
            results.push_back(open->bCmdYoukyuuHISAKU() ? 1 : 0);
            results.push_back(open->bCmdTeijiHISAKU() ? 1 : 0);
            open->GetParam(record);
        }
    });
    int32_t result = -1;
    EGaikouNaiyou kinds[3] = {GAIKOU_NAIYOU_NONE, GAIKOU_NAIYOU_NONE, GAIKOU_NAIYOU_NONE};
    int32_t values[3] = {};
    m_Screen.Play("wait 4\npress A\nwait 4\npress RIGHT\nwait 2\npress A\nwait 4\npress B\nwait 2\npress B\n"
                  "wait 4\n",
                  [&] {
                      CStrategyGaikouKousyouCmdCtrl::DoCommand(pcForce(kNeighbour), pcPerson(kPlayerEnvoy), 1,
                                                               kinds[0], values[0], kinds[1], values[1], kinds[2],
                                                               values[2], GAIKOUSIDE_SHISHA, nullptr,
                                                               GAIKOUSTATE_YOUKYUU, result, m_Screen.pHeap(), nullptr);
                      return 0;
                  });
    m_Screen.EveryFrame({});
    yes_no_script::SetUnscriptedAnswer(false);
    EXPECT_EQ(results, (std::vector<int32_t>{1, 1})) << m_Screen.strLog();
    ASSERT_GE(yes_no_script::uiGetQuestionCount(), 1u);
    EXPECT_EQ(yes_no_script::pGetQuestion(0)->message.nMessage, 10942);
    EXPECT_EQ(record.eYoukyuuNaiyou, GAIKOU_NAIYOU_HISAKU);
    EXPECT_EQ(record.nYoukyuuValue, 20);
    EXPECT_EQ(record.eKaitouNaiyou, GAIKOU_NAIYOU_HISAKU);
    EXPECT_EQ(record.nKaitouValue, 6);
}

}  // namespace gaikou_hisaku_cmd_dialog_test
