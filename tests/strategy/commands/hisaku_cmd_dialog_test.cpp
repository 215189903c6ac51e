// The secret-plan selection dialog driven by scripted pad input over the realm: the give-up dialog
// decides only with a plan selected (10310 before), a plan is chosen, a cancel chooses nothing; the
// buttons' places for one, two and three plans and the ring of left and right; what is offered from
// a force (the two filters) and from a list (a value outside the plans written back as -1); the
// activation mode's battle plans refused and its warning before plans 1, 2, 6 and 8; and everything
// the dialog built given back.
#include "strategy/commands/strategy_hisaku_cmd_dialog.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "gamedata/hisaku.h"
#include "gamedata/realm/force.h"
#include "strategy/ai/hisaku_points_support.h"
#include "strategy/diplomacy/gaikou_screen_fixture.h"
#include "gamedata/stand_in_journal.h"
#include "text/mes_transcript.h"
#include "text/mes_win.h"
#include "text/yes_no_narration.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/group_button.h"
#include "ui/widgets/nar_button.h"

namespace hisaku_cmd_dialog_test {

using namespace ai_realm_fixture::realm;
using hisaku_points_support::PutPlan;

constexpr int32_t kBattlePlan = 30;
// The UI-part groups the dialog loads that the sample carries: the pictures' frame and cursor.
constexpr std::initializer_list<int32_t> kGroups = {53, 276};

class HisakuCmdDialogTest : public gaikou_screen_fixture::CGaikouScreenTest {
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
    static void Plans(int32_t f, std::initializer_list<int32_t> plans) {
        hisaku_points_support::SetForcePlans(f, plans);
    }
    static CHisakuCmdDialog* pcOpen() { return dynamic_cast<CHisakuCmdDialog*>(g_WindowSystem.pGetModalView()); }
    // A line whenever the open dialog's focused plan, selection or decide button changes.
    void NoteDialog() {
        const CHisakuCmdDialog* dialog = pcOpen();
        if (dialog == nullptr) {
            return;
        }
        int32_t focused = -1;
        for (int32_t i = 0; i < CHisakuCmdDialog::kSlotNum; ++i) {
            if (dialog->pcGetPlanButton(i) != nullptr && g_WindowSystem.pGetFocusView() == dialog->pcGetPlanButton(i)) {
                focused = i;
            }
        }
        const CQuorStrNarButton* decide = dialog->pcGetDecide();
        const std::string line = "focus " + std::to_string(focused) + ", selected " +
                                 std::to_string(dialog->eGetSelected()) + ", decide " +
                                 (decide != nullptr && decide->isPushable() ? "enabled" : "refused");
        if (line != m_strLast) {
            m_Screen.Note(line);
            m_Lines.push_back(line);
            m_strLast = line;
        }
    }
    // Runs dialog over the script; the result.
    int32_t Run(CHisakuCmdDialog& dialog, const std::string& script) {
        m_strLast.clear();
        m_Lines.clear();
        m_Screen.EveryFrame([this] { NoteDialog(); });
        const int32_t result = m_Screen.Play(script, [&] { return dialog.DoModal(nullptr); });
        m_Screen.EveryFrame(nullptr);
        return result;
    }
    CHisakuCmdDialog* pNew(int32_t type) {
        m_pDialog = std::make_unique<CHisakuCmdDialog>(CREGION(0, 0, 1024, 576), m_Screen.pHeap());
        m_pDialog->SetDlgType(type);
        return m_pDialog.get();
    }

    std::unique_ptr<CHisakuCmdDialog> m_pDialog;
    std::string m_strLast;
    std::vector<std::string> m_Lines;
};

// The give-up dialog: no decision before a plan is selected (10310 in the decide button), the plan
// selected with A and decided below it; the result names the plan and the force; B chooses nothing.
TEST_F(HisakuCmdDialogTest, TheGiveUpDialogDecidesOnlyAPlanSelected) {
    Plans(kPlayer, {5, 6, 7});
    struct SCase {
        const char* pszName;
        const char* pszScript;
        int32_t nResult;
        int32_t nPlan;
    };
    const SCase cases[] = {
        {"the first plan", "wait 2\npress A\nwait 2\npress DOWN\nwait 2\npress A\nwait 2\n", 1, 5},
        {"the third, to the left of the first", "wait 2\npress LEFT\nwait 2\npress A\nwait 2\npress DOWN\nwait 2\n"
                                                "press A\nwait 2\n", 1, 7},
        {"A on the refused decide button, then cancelled", "wait 2\npress DOWN\nwait 2\npress A\nwait 2\npress B\n"
                                                           "wait 2\n", 0, -1},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        CHisakuCmdDialog* dialog = pNew(CHisakuCmdDialog::HISAKU_DLG_HAIKI);
        dialog->SetForce(pcForce(kPlayer), 0, 0);
        dialog->SetHaikiNarration(1, nullptr);
        EXPECT_EQ(Run(*dialog, c.pszScript), c.nResult) << m_Screen.strLog();
        ASSERT_FALSE(m_Lines.empty());
        EXPECT_EQ(m_Lines.front(), "focus 0, selected -1, decide refused");
        if (c.nResult != 0) {
            EXPECT_EQ(m_Lines.back(), "focus -1, selected " + std::to_string(c.nPlan) + ", decide enabled");
        }
        SStrategyHisakuCmdParam result{};
        EXPECT_TRUE(dialog->GetParam(result));
        EXPECT_EQ(result.eHisaku, c.nPlan);
        EHisaku plan = static_cast<EHisaku>(99);
        EXPECT_EQ(dialog->GetParam(plan), c.nResult != 0);
        EXPECT_EQ(plan, c.nResult != 0 ? c.nPlan : 99);
        EXPECT_EQ(result.eForce, c.nResult != 0 ? kPlayer : -1);
        EXPECT_EQ(dialog->pcGetGroup(), nullptr);
        EXPECT_EQ(dialog->nGetPictured(), 0);
    }
    m_pDialog.reset();
    EXPECT_EQ(m_Screen.uiHeapUsed(), m_Screen.uiHeapBefore());
}

// One plan sits in the middle and keeps the focus on left and right; two are centred as a pair; three
// start at the left; the focus wraps around the ends.
TEST_F(HisakuCmdDialogTest, ThePlansArePlacedByTheirNumberAndLeftAndRightWrap) {
    struct SCase {
        const char* pszName;
        std::initializer_list<int32_t> plans;
        std::vector<int32_t> xs;
        const char* pszScript;
        int32_t nPlan;
    };
    const SCase cases[] = {
        {"one plan", {12}, {392}, "wait 2\npress RIGHT\nwait 2\npress LEFT\nwait 2\npress A\nwait 2\npress DOWN\n"
                                  "wait 2\npress A\nwait 2\n", 12},
        {"two plans", {12, 13}, {262, 522}, "wait 2\npress RIGHT\nwait 2\npress RIGHT\nwait 2\npress RIGHT\nwait 2\n"
                                            "press A\nwait 2\npress DOWN\nwait 2\npress A\nwait 2\n", 13},
        {"three plans", {12, 13, 14}, {132, 392, 652}, "wait 2\npress RIGHT\nwait 2\npress RIGHT\nwait 2\n"
                                                       "press RIGHT\nwait 2\npress A\nwait 2\npress DOWN\nwait 2\n"
                                                       "press A\nwait 2\n", 12},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        Plans(kPlayer, c.plans);
        CHisakuCmdDialog* dialog = pNew(CHisakuCmdDialog::HISAKU_DLG_HAIKI);
        dialog->SetForce(pcForce(kPlayer), 0, 0);
        dialog->SetHaikiNarration(1, nullptr);
        std::vector<int32_t> xs;
        std::vector<int32_t> ys;
        m_Screen.EveryFrame([&] {
            if (const CHisakuCmdDialog* open = pcOpen(); open != nullptr && xs.empty()) {
                for (int32_t i = 0; i < CHisakuCmdDialog::kSlotNum; ++i) {
                    if (const CQuorNarButton* b = open->pcGetPlanButton(i); b != nullptr) {
                        xs.push_back(b->rcGetArea().x);
                        ys.push_back(b->rcGetArea().y);
                    }
                }
            }
        });
        EXPECT_EQ(m_Screen.Play(c.pszScript, [&] { return dialog->DoModal(nullptr); }), 1) << m_Screen.strLog();
        m_Screen.EveryFrame(nullptr);
        EXPECT_EQ(xs, c.xs);
        EXPECT_EQ(ys, std::vector<int32_t>(c.xs.size(), 29));
        EHisaku plan = static_cast<EHisaku>(-1);
        EXPECT_TRUE(dialog->GetParam(plan));
        EXPECT_EQ(plan, c.nPlan);
    }
    // In a negotiation the plans sit 32 pixels lower.
    Plans(kPlayer, {12});
    CHisakuCmdDialog* dialog = pNew(CHisakuCmdDialog::HISAKU_DLG_GAIKOU);
    dialog->SetForce(pcForce(kPlayer), 0, 0);
    int32_t y = -1;
    m_Screen.EveryFrame([&] {
        if (const CHisakuCmdDialog* open = pcOpen(); open != nullptr && open->pcGetPlanButton(0) != nullptr) {
            y = open->pcGetPlanButton(0)->rcGetArea().y;
        }
    });
    EXPECT_EQ(m_Screen.Play("wait 2\npress B\nwait 2\n", [&] { return dialog->DoModal(nullptr); }), 0);
    m_Screen.EveryFrame(nullptr);
    EXPECT_EQ(y, 61);
}

// What is offered: a force's existing plans in slot order, filtered to battle plans or to the others
// (both filters: nothing); a list with a value outside the plans gets an empty slot there, written
// back into the caller's list; a null force changes nothing.
TEST_F(HisakuCmdDialogTest, WhatIsOfferedFollowsTheFiltersAndTheList) {
    Plans(kPlayer, {5, kBattlePlan, 7});
    struct SCase {
        const char* pszName;
        int32_t nBattleOnly;
        int32_t nNoBattle;
        std::vector<int32_t> offered;
    };
    const SCase cases[] = {
        {"all", 0, 0, {5, kBattlePlan, 7}},
        {"battle plans", 1, 0, {kBattlePlan, -1, -1}},
        {"no battle plans", 0, 1, {5, 7, -1}},
        {"both filters", 1, 1, {-1, -1, -1}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        CHisakuCmdDialog dialog(CREGION(0, 0, 1024, 576), m_Screen.pHeap());
        dialog.SetForce(pcForce(kPlayer), c.nBattleOnly, c.nNoBattle);
        dialog.SetForce(nullptr, 0, 0);
        EXPECT_EQ(dialog.pcGetForce(), pcForce(kPlayer));
        std::vector<int32_t> offered;
        for (int32_t i = 0; i < CHisakuCmdDialog::kSlotNum; ++i) {
            offered.push_back(dialog.eGetOffered(i));
        }
        EXPECT_EQ(offered, c.offered);
    }
    EHisaku list[3] = {static_cast<EHisaku>(4), static_cast<EHisaku>(75), static_cast<EHisaku>(-1)};
    CHisakuCmdDialog dialog(CREGION(0, 0, 1024, 576), m_Screen.pHeap());
    dialog.SetForce(pcForce(kPlayer), 0, 0);
    dialog.SetHisakuList(list);
    EXPECT_EQ(dialog.pcGetForce(), nullptr);
    EXPECT_EQ(list[1], -1);
    EXPECT_EQ(dialog.eGetOffered(0), 4);
    EXPECT_EQ(dialog.eGetOffered(1), -1);
    EXPECT_EQ(dialog.eGetOffered(2), -1);
}

// A give-up dialog with nothing to offer shows no plan and never lets the decision through.
TEST_F(HisakuCmdDialogTest, NothingOfferedKeepsTheDecisionRefused) {
    Plans(kPlayer, {5, 6});
    CHisakuCmdDialog* dialog = pNew(CHisakuCmdDialog::HISAKU_DLG_HAIKI);
    dialog->SetForce(pcForce(kPlayer), 1, 1);
    dialog->SetHaikiNarration(1, nullptr);
    EXPECT_EQ(Run(*dialog, "wait 2\npress A\nwait 2\npress DOWN\nwait 2\npress A\nwait 2\npress B\nwait 2\n"), 0)
        << m_Screen.strLog();
    for (const std::string& line : m_Lines) {
        EXPECT_EQ(line, "focus -1, selected -1, decide refused");
    }
    EXPECT_FALSE(m_Lines.empty());
}

// Activation: a battle plan cannot be pushed; plan 6 asks 10518 first, a no leaves the dialog open and
// the plans unselected, a yes decides at once; plan 5 decides without asking.
TEST_F(HisakuCmdDialogTest, ActivationRefusesBattlePlansAndWarnsBeforeSome) {
    Plans(kPlayer, {kBattlePlan, 6, 5});
    struct SCase {
        const char* pszName;
        std::vector<bool> answers;
        const char* pszScript;
        int32_t nResult;
        int32_t nPlan;
        uint32_t uiQuestions;
    };
    const SCase cases[] = {
        {"the battle plan refused, then cancelled", {}, "wait 2\npress A\nwait 2\npress B\nwait 2\n", 0, -1, 0},
        {"plan 6: no, then yes", {false, true}, "wait 2\npress RIGHT\nwait 2\npress A\nwait 4\npress A\nwait 4\n", 1,
         6, 2},
        {"plan 5 at once", {}, "wait 2\npress LEFT\nwait 2\npress A\nwait 4\n", 1, 5, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        yes_no_script::Clear();
        for (const bool yes : c.answers) {
            yes_no_script::PushAnswer(yes);
        }
        CHisakuCmdDialog* dialog = pNew(CHisakuCmdDialog::HISAKU_DLG_ACTIVATE);
        dialog->SetForce(pcForce(kPlayer), 0, 0);
        EXPECT_EQ(Run(*dialog, c.pszScript), c.nResult) << m_Screen.strLog();
        SStrategyHisakuCmdParam result{};
        dialog->GetParam(result);
        EXPECT_EQ(result.eHisaku, c.nPlan);
        EXPECT_EQ(yes_no_script::uiGetQuestionCount(), c.uiQuestions);
    }
}

// The give-up dialog's opening narration, once: 10312 naming the plan about to be gained, 10313
// without one, nothing when the caller asked already; a default plan starts selected, so that the
// decision is open at once.
TEST_F(HisakuCmdDialogTest, TheGiveUpDialogNarratesOnceAndStartsFromTheDefaultPlan) {
    Plans(kPlayer, {5, 6, 7});
    struct SCase {
        const char* pszName;
        int32_t nNoNarration;
        int32_t nGaining;
        std::vector<int32_t> shown;
    };
    const SCase cases[] = {
        {"for a plan", 0, 20, {10312}},
        {"without a plan", 0, -1, {10313}},
        {"asked by the caller", 1, 20, {}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        mes_transcript::Clear();
        CHisakuCmdDialog* dialog = pNew(CHisakuCmdDialog::HISAKU_DLG_HAIKI);
        dialog->SetForce(pcForce(kPlayer), 0, 0);
        dialog->SetDefaultHisaku(static_cast<EHisaku>(6));
        dialog->SetHaikiNarration(c.nNoNarration, c.nGaining >= 0 ? hisaku_points_support::pcPlan(c.nGaining)
                                                                  : nullptr);
        EXPECT_EQ(Run(*dialog, "wait 4\npress RIGHT\nwait 2\npress LEFT\nwait 2\npress B\nwait 2\n"), 0)
            << m_Screen.strLog();
        ASSERT_FALSE(m_Lines.empty());
        EXPECT_EQ(m_Lines.front(), "focus 0, selected 6, decide enabled");
        std::vector<int32_t> shown;
        for (uint32_t i = 0; const SMesTranscriptEntry* e = mes_transcript::pGetEntry(i); ++i) {
            shown.push_back(e->message.nMessage);
        }
        EXPECT_EQ(shown, c.shown);
    }
}

// A run without a player (the headless reader, no player's input script) has nobody to choose: no
// dialog, no plan. With a player's script playing into the headless run the dialog waits for the
// script's choice.
TEST_F(HisakuCmdDialogTest, ARunWithoutAPlayerChoosesNothingAndAScriptedPlayerChooses) {
    Plans(kPlayer, {5, 6, 7});
    mes_win_reader::SetActive(true);
    {
        CHisakuCmdDialog* dialog = pNew(CHisakuCmdDialog::HISAKU_DLG_HAIKI);
        dialog->SetForce(pcForce(kPlayer), 0, 0);
        bool opened = false;
        m_Screen.EveryFrame([&] { opened = opened || pcOpen() != nullptr; });
        EXPECT_EQ(dialog->DoModal(nullptr), 0);
        m_Screen.EveryFrame(nullptr);
        EXPECT_FALSE(opened);
        EHisaku plan = static_cast<EHisaku>(-1);
        EXPECT_FALSE(dialog->GetParam(plan));
    }
    mes_win_reader::SetPlayerScripted(true);
    {
        CHisakuCmdDialog* dialog = pNew(CHisakuCmdDialog::HISAKU_DLG_HAIKI);
        dialog->SetForce(pcForce(kPlayer), 0, 0);
        dialog->SetHaikiNarration(1, nullptr);
        EXPECT_EQ(Run(*dialog, "wait 2\npress A\nwait 2\npress DOWN\nwait 2\npress A\nwait 2\n"), 1)
            << m_Screen.strLog();
        EHisaku plan = static_cast<EHisaku>(-1);
        EXPECT_TRUE(dialog->GetParam(plan));
        EXPECT_EQ(plan, 5);
    }
    mes_win_reader::SetPlayerScripted(false);
    mes_win_reader::SetActive(false);
    m_pDialog.reset();
}

}  // namespace hisaku_cmd_dialog_test
