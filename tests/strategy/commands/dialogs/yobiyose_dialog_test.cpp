// The summons dialog driven by scripted pad input over the realm: a session to city 0 that ticks all
// the candidates with R3, unticks them, ticks the first two and decides (a transcript golden with the
// commit and one movement unit per officer, the select-all guide naming R3 throughout); and the question 10293 before the summons leaves a
// front-line city of the directly ruled district without an officer, "no" keeping the dialog open.
#include "strategy/commands/dialogs/yobiyose_cmd_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "command_dialog_fixture.h"
#include "officer_list_tabs.h"
#include "gamedata/action_unit.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "rules/city_util.h"
#include "rules/quorfunc_city_graph.h"
#include "support/key_marks.h"
#include "support/text_golden.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/nar_button.h"

namespace yobiyose_dialog_test {

using namespace command_dialog_fixture;
using namespace ai_realm_fixture::realm;

// The select-all guide's words: "list" after ZL, then "tick all" or "clear all".
const std::string kListGuide = std::string(key_mark::kZL) + "\x88\xea\x97\x97 ";
const std::string kTickAll = "\x91\x53\x91\x49\x91\xf0";
const std::string kClearAll = "\x91\x53\x89\xf0\x8f\x9c";

class YobiyoseDialogTest : public CCommandDialogTest {
protected:
    void SetUp() override {
        CCommandDialogTest::SetUp();
        quorfunc::CalcCityCostData();
    }
    static CYobiyoseCmdDialog* pcOpen() {
        return dynamic_cast<CYobiyoseCmdDialog*>(g_WindowSystem.pGetModalView());
    }
    // The open dialog's candidates with their ticks, the views and the decide button, when they changed.
    void NoteDialog() {
        CYobiyoseCmdDialog* dialog = pcOpen();
        if (dialog == nullptr) {
            return;
        }
        std::string line = "dialog:";
        for (int32_t i = 0; i < dialog->nGetCandidateNum(); ++i) {
            line += " " + std::to_string(dialog->eGetCandidate(i)) + (dialog->pGetRows()[i].isSelected() ? "+" : "");
        }
        // The officers' counts of views 1 and 2, without their counter word.
        line += ", views " + std::to_string(std::atoi(dialog->strGetViewValue(1))) + " " +
                std::to_string(std::atoi(dialog->strGetViewValue(2)));
        const CQuorStrNarButton* decide = dialog->pcGetDecide();
        line += std::string(", decide ") + (decide != nullptr && decide->isPushable() ? "on" : "off");
        if (line != m_strLast) {
            m_Screen.Note(line);
            m_strLast = line;
        }
    }
    // Each listed officer's movement unit: "move <officer>: <from> -> <to> in <turns>", or "stays".
    static std::string strMoves(std::initializer_list<int32_t> officers) {
        std::string out;
        for (const int32_t p : officers) {
            const CActionUnit* unit = pcPerson(p)->pGetLocationActionUnit();
            out += out.empty() ? "" : "\n";
            out += "move " + std::to_string(p) + ": " +
                   (unit == nullptr ? std::string("stays")
                                    : std::to_string(unit->eGetCity()) + " -> " + std::to_string(unit->nGetTarget()) +
                                          " in " + std::to_string(unit->nGetCounter()));
        }
        return out;
    }
    std::string m_strLast;
};

// The candidates' list (L2 on the candidates) opens on the command set with the summons' related tab
// first.
TEST_F(YobiyoseDialogTest, TheCandidatesListOpensWithTheSummonsColumns) {
    m_Screen.Start(kDialogGroups);
    {
        CYobiyoseCmdDialog dialog;
        SQuorDialogParam param = MakeParam(m_Screen.pHeap(), 348, 285, 10);
        dialog.Initialize(param);
        dialog.SetCity(static_cast<ECity>(0));
        dialog.m_dwButtonFlags |= CQuorDialog::kDecide | CQuorDialog::kCancel;
        dialog.Open();
        ASSERT_GT(dialog.nGetCandidateNum(), 0);
        ASSERT_NE(dialog.pcGetPersonList(), nullptr);
        g_WindowSystem.SetFocusView(dialog.pcGetPersonList(), 0);
        const officer_list_tabs::SSeen seen = officer_list_tabs::Seen([&] { dialog.ShowInfoList(); });
        EXPECT_TRUE(officer_list_tabs::bOnRelatedTab(seen, 18));
        // The summon period column measures the way to the summons' city, which it keeps afterwards.
        EXPECT_EQ(seen.pcYobiyoseCity, pcCity(0));
        dialog.Close();
    }
    EXPECT_EQ(SParamPerson::pYobiyoseCity, pcCity(0));
    SParamPerson::ResetColumnContext();
    SParamPerson::ResetTabSets();
    EXPECT_EQ(m_Screen.uiHeapUsed(), m_Screen.uiHeapBefore());
}

TEST_F(YobiyoseDialogTest, ASummonsSessionCallsTheTickedOfficers) {
    m_Screen.Start(kDialogGroups);
    int32_t first = -1;
    int32_t second = -1;
    int32_t candidates = 0;
    std::vector<std::string> guides;
    std::vector<std::string> offCentre;
    m_Screen.EveryFrame([&] {
        KeepOffCentreTexts(kListGuide, offCentre);
        KeepDrawnTexts(kListGuide, guides);
        NoteDialog();
        if (const CYobiyoseCmdDialog* dialog = pcOpen(); dialog != nullptr) {
            candidates = dialog->nGetCandidateNum();
            first = dialog->eGetCandidate(0);
            second = dialog->eGetCandidate(1);
        }
    });
    m_Screen.Play("wait 2\npress R3\nwait 2\npress R3\nwait 2\npress A\nwait 2\npress RIGHT\nwait 2\npress A\n"
                  "wait 2\npress X\nwait 4\n",
                  [&] {
                      CStrategyYobiyoseCmdCtrl::DoCommand(m_Screen.pHeap(), m_Screen.pHeap(), static_cast<ECity>(0));
                      return 0;
                  });
    m_Screen.EveryFrame(nullptr);
    m_Screen.Note("closed");
    ASSERT_GE(candidates, 2) << m_Screen.strLog();
    // The select-all guide names R3, the key that ticked and cleared them all, before its word: "clear
    // all" once all were ticked, "tick all" again once they were cleared.
    const std::string r3 = key_mark::kR3;
    const auto cleared = std::find(guides.begin(), guides.end(), kListGuide + r3 + kClearAll);
    ASSERT_NE(cleared, guides.end()) << ::testing::PrintToString(guides);
    EXPECT_NE(std::find(cleared, guides.end(), kListGuide + r3 + kTickAll), guides.end());
    for (const std::string& guide : guides) {
        EXPECT_EQ(guide.rfind(kListGuide + r3, 0), 0u) << guide;
    }
    // and stands in the middle of its plate, clear of the plate's rim.
    EXPECT_EQ(offCentre, std::vector<std::string>{});
    // The nearest cities' officers first.
    const int32_t firstTurns = city_util::nGetIdouNeedTurn(pcCity(pcPerson(first)->eGetLocationCity()), pcCity(0));
    const int32_t secondTurns = city_util::nGetIdouNeedTurn(pcCity(pcPerson(second)->eGetLocationCity()), pcCity(0));
    EXPECT_LE(firstTurns, secondTurns);
    ASSERT_EQ(g_CommitJournal.uiCountOf("CStrategyYobiyoseCmdCtrl::PostProcess"), 1u) << m_Screen.strLog();
    const SCommitEntry* entry = g_CommitJournal.pGetEntry(0);
    EXPECT_EQ(entry->anField[0], 2);
    EXPECT_EQ(entry->anField[2], 0);
    m_Screen.Note(strTold());
    m_Screen.Note(strJournal());
    m_Screen.Note(strMoves({first, second}));
    EXPECT_EQ(pcPerson(first)->pGetLocationActionUnit()->nGetTarget(), 0);
    EXPECT_EQ(pcPerson(second)->pGetLocationActionUnit()->nGetTarget(), 0);
    EXPECT_TRUE(text_golden::MatchesGolden(strGolden("yobiyose_session"), m_Screen.strLog()));
    EXPECT_EQ(m_Screen.uiHeapUsed(), m_Screen.uiHeapBefore());
}

// The candidates are ordered by the way from their cities to the summons' city, the way the summon
// period column measures it: with the costs made one-sided, the officer whose city is near on the way
// there comes first, though the way back to his city is the longer one.
TEST_F(YobiyoseDialogTest, CandidatesAreOrderedByTheWayToTheSummonsCity) {
    CYobiyoseCmdDialog dialog;
    dialog.SetCity(static_cast<ECity>(0));
    int32_t near = -1;
    int32_t far = -1;
    for (int32_t i = 0; i < dialog.nGetCandidateNum() && far == -1; ++i) {
        const int32_t city = pcPerson(dialog.eGetCandidate(i))->eGetLocationCity();
        if (near == -1) {
            near = city;
        } else if (city != near) {
            far = city;
        }
    }
    ASSERT_NE(far, -1) << "two candidates' cities";
    // far is near on the way to city 0 and far on the way back; near the other way round.
    pcCity(far)->GetCityCostData().anCost[0] = 1;
    pcCity(0)->GetCityCostData().anCost[far] = 30000;
    pcCity(near)->GetCityCostData().anCost[0] = 30000;
    pcCity(0)->GetCityCostData().anCost[near] = 1;
    ASSERT_LT(city_util::nGetIdouNeedTurn(pcCity(far), pcCity(0)), city_util::nGetIdouNeedTurn(pcCity(near), pcCity(0)));
    dialog.SetCity(static_cast<ECity>(0));
    ASSERT_GE(dialog.nGetCandidateNum(), 2);
    EXPECT_EQ(pcPerson(dialog.eGetCandidate(0))->eGetLocationCity(), far);
    SParamPerson::ResetColumnContext();
}

// City 1 faces force 1's city 3 and holds one officer: calling him to city 0 asks 10293 (city 1, one
// city); "no" keeps the dialog with nothing committed, "yes" on the second decide commits. Nobody
// ticked, the decide button is refused with 5001.
TEST_F(YobiyoseDialogTest, EmptyingAFrontLineCityAsksFirst) {
    m_Screen.Start(kDialogGroups);
    Link(1, 3);
    quorfunc::CalcCityCostData();
    yes_no_script::PushAnswer(false);
    yes_no_script::PushAnswer(true);
    bool refused = false;
    m_Screen.EveryFrame([&] {
        CYobiyoseCmdDialog* dialog = pcOpen();
        if (dialog == nullptr) {
            return;
        }
        if (dialog->nGetChosenNum() == 0 && dialog->pcGetDecide() != nullptr) {
            refused = dialog->pcGetDecide()->isPushable() == 0;
        }
        for (int32_t i = 0; i < dialog->nGetCandidateNum(); ++i) {
            const bool lone = pcPerson(dialog->eGetCandidate(i))->eGetLocationCity() == 1;
            if (lone && !dialog->pGetRows()[i].isSelected()) {
                dialog->pGetRows()[i].SetSelected(true);
                dialog->UpdateAll();
            }
        }
    });
    m_Screen.Play("wait 2\npress X\nwait 4\npress X\nwait 4\n", [&] {
        CStrategyYobiyoseCmdCtrl::DoCommand(m_Screen.pHeap(), m_Screen.pHeap(), static_cast<ECity>(0));
        return 0;
    });
    m_Screen.EveryFrame(nullptr);
    EXPECT_TRUE(refused);
    ASSERT_EQ(yes_no_script::uiGetQuestionCount(), 2u) << m_Screen.strLog();
    EXPECT_EQ(yes_no_script::pGetQuestion(0)->message.nMessage, 10293);
    EXPECT_EQ(g_CommitJournal.uiCountOf("CStrategyYobiyoseCmdCtrl::PostProcess"), 1u);
    EXPECT_NE(pcPerson(14)->pGetLocationActionUnit(), nullptr);
    EXPECT_EQ(m_Screen.uiHeapUsed(), m_Screen.uiHeapBefore());
}

}  // namespace yobiyose_dialog_test
