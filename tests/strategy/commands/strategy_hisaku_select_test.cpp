// The plan dialog before a battle: the force's battle plans offered; without confirmation a pick is
// taken and a cancel gives the default; with it a no shows the dialog again and a yes to going without
// gives the default; a force without battle plans gets no dialog; the confirmation's message per plan.
#include "strategy/commands/strategy_hisaku_select.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "gamedata/hisaku.h"
#include "gamedata/realm/force.h"
#include "gamedata/stand_in_journal.h"
#include "strategy/ai/hisaku_points_support.h"
#include "strategy/commands/strategy_hisaku_cmd_dialog.h"
#include "strategy/diplomacy/gaikou_screen_fixture.h"
#include "text/yes_no_narration.h"
#include "ui/framework/window_system.h"

namespace strategy_hisaku_select_test {

using namespace ai_realm_fixture::realm;
using hisaku_points_support::PutPlan;

constexpr int32_t kBattlePlan = 12;
constexpr std::initializer_list<int32_t> kGroups = {53, 276};
// The dialog's first plan selected with A and decided below it; or cancelled at once.
constexpr const char* kPickFirst = "wait 2\npress A\nwait 2\npress DOWN\nwait 2\npress A\nwait 4\n";
constexpr const char* kCancel = "wait 2\npress B\nwait 4\n";

class StrategyHisakuSelectTest : public gaikou_screen_fixture::CGaikouScreenTest {
protected:
    void SetUp() override {
        gaikou_screen_fixture::CGaikouScreenTest::SetUp();
        for (int32_t h = 0; h < CHisakuCmdDialog::kPlanNum; ++h) {
            PutPlan(h, h == kBattlePlan ? HISAKU_TYPE_BATTLE : HISAKU_TYPE_OWN, 10 + h);
        }
        yes_no_script::Clear();
        m_Screen.Start(kGroups);
    }
    void TearDown() override {
        yes_no_script::Clear();
        gaikou_screen_fixture::CGaikouScreenTest::TearDown();
    }
    EHisaku Select(const std::string& script, int32_t confirm) {
        return m_Screen.Play(script, [&] {
            return SelectBtlHisaku(pcForce(kPlayer), static_cast<EHisaku>(-1), m_Screen.pHeap(), confirm);
        });
    }
    // Counts the plan dialog's openings while the frames run.
    void CountDialogs() {
        m_nDialogs = 0;
        m_bOpen = false;
        m_Screen.EveryFrame([this] {
            const bool open = dynamic_cast<CHisakuCmdDialog*>(g_WindowSystem.pGetModalView()) != nullptr;
            m_nDialogs += open && !m_bOpen ? 1 : 0;
            m_bOpen = open;
        });
    }

    int32_t m_nDialogs = 0;
    bool m_bOpen = false;
};

TEST_F(StrategyHisakuSelectTest, ThePickIsConfirmedOrTheDefaultTaken) {
    hisaku_points_support::SetForcePlans(kPlayer, {5, kBattlePlan, 6});
    struct SCase {
        const char* pszName;
        std::string script;
        int32_t nConfirm;
        std::initializer_list<bool> answers;
        int32_t nExpected;
        uint32_t uiDialogs;
    };
    const SCase cases[] = {
        {"picked, no confirmation", kPickFirst, 0, {}, kBattlePlan, 1},
        {"cancelled, no confirmation", kCancel, 0, {}, -1, 1},
        {"picked and confirmed", kPickFirst, 1, {true}, kBattlePlan, 1},
        {"picked, no, then cancelled and going without", std::string(kPickFirst) + kCancel, 1, {false, true}, -1, 2},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        yes_no_script::Clear();
        for (const bool yes : c.answers) {
            yes_no_script::PushAnswer(yes);
        }
        CountDialogs();
        EXPECT_EQ(Select(c.script, c.nConfirm), c.nExpected) << m_Screen.strLog();
        // The dialog showed (a dialog following another shows on without a frame between them), and
        // with confirmation every run of it was followed by its question.
        EXPECT_EQ(m_nDialogs, c.uiDialogs > 0 ? 1 : 0);
        EXPECT_EQ(yes_no_script::uiGetQuestionCount(), c.nConfirm != 0 ? c.uiDialogs : 0u);
    }
    // Only plans of other kinds: no dialog.
    hisaku_points_support::SetForcePlans(kPlayer, {5, 6, 7});
    CountDialogs();
    EXPECT_EQ(Select("wait 4\n", 1), -1);
    EXPECT_EQ(SelectBtlHisaku(nullptr, static_cast<EHisaku>(-1), m_Screen.pHeap(), 1), -1);
    EXPECT_EQ(m_nDialogs, 0);
    m_Screen.EveryFrame(nullptr);
}

TEST(StrategyHisakuSelectMessages, EachBattlePlanHasItsQuestion) {
    EXPECT_EQ(hisaku_select::uiConfirmMessage(static_cast<EHisaku>(10)), 5366u);
    EXPECT_EQ(hisaku_select::uiConfirmMessage(static_cast<EHisaku>(19)), 5375u);
    for (const int32_t other : {-1, 9, 20, 30}) {
        EXPECT_EQ(hisaku_select::uiConfirmMessage(static_cast<EHisaku>(other)), 5376u) << other;
    }
}

}  // namespace strategy_hisaku_select_test
