// The movement dialog driven by scripted pad input over the realm: a session from city 0 that picks
// the nearest destination and two officers, then turns to a city of the other district (the sovereign,
// who governs his district, is deselected with narration 10286) and to another one (no second
// narration), and decides (a transcript golden with the commit: one movement unit per officer); and
// the question 10290 before the last orderable officers leave a front-line city of the directly ruled
// district, "no" keeping the dialog open; and the select-all guide naming R3, the key that ticks
// them all.
#include "strategy/commands/dialogs/idou_cmd_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command_dialog_fixture.h"
#include "gamedata/action_unit.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "rules/quorfunc_city_graph.h"
#include "support/key_marks.h"
#include "ui/dialogs/key_guide_helper.h"
#include "support/made_messages.h"
#include "support/text_golden.h"
#include "ui/framework/window_system.h"
#include "ui/lists/image_list_kinds.h"
#include "ui/widgets/nar_button.h"

namespace idou_dialog_test {

using namespace command_dialog_fixture;
using namespace ai_realm_fixture::realm;

// The select-all guide's words: "list" after ZL, then "tick all" or "clear all".
const std::string kListGuide = std::string(key_mark::kZL) + "\x88\xea\x97\x97 ";
const std::string kTickAll = "\x91\x53\x91\x49\x91\xf0";
const std::string kClearAll = "\x91\x53\x89\xf0\x8f\x9c";

class IdouDialogTest : public CCommandDialogTest {
protected:
    void SetUp() override {
        CCommandDialogTest::SetUp();
        quorfunc::CalcCityCostData();
    }
    static CIdouCmdDialog* pcOpen() { return dynamic_cast<CIdouCmdDialog*>(g_WindowSystem.pGetModalView()); }
    // The open dialog's destination: candidate row (-1 none) chosen alone.
    static void Destination(int32_t row) {
        CIdouCmdDialog* dialog = pcOpen();
        for (int32_t i = 0; dialog != nullptr && i < dialog->nGetCandidateNum(); ++i) {
            dialog->pGetCityRows()[i].SetSelected(i == row);
        }
        if (dialog != nullptr) {
            dialog->UpdateAll();
            if (dialog->pcGetCityList() != nullptr) {
                dialog->pcGetCityList()->RefreshBtn();
            }
        }
    }
    void NoteDialog() {
        const CIdouCmdDialog* dialog = pcOpen();
        if (dialog == nullptr) {
            return;
        }
        std::string line = "dialog: target " + std::to_string(dialog->eGetTarget()) + " in " +
                           std::to_string(dialog->nGetTerm()) + " turns, chosen";
        for (int32_t i = 0; i < dialog->nGetPersonNum(); ++i) {
            const CSelData& row = const_cast<CIdouCmdDialog*>(dialog)->pGetPersonRows()[i];
            line += " " + std::to_string(dialog->eGetPerson(i)) + (row.isSelected() ? "+" : "") +
                    (row.isSelectable() ? "" : "x");
        }
        const CQuorStrNarButton* decide = dialog->pcGetDecide();
        line += std::string(", decide ") + (decide != nullptr && decide->isPushable() ? "on" : "off");
        if (line != m_strLast) {
            m_Screen.Note(line);
            m_strLast = line;
        }
    }
    std::string m_strLast;
};

TEST_F(IdouDialogTest, AMovementSessionSendsTheChosenOfficers) {
    m_Screen.Start(kDialogGroups);
    int32_t frame = 0;
    std::string candidates;
    m_Screen.EveryFrame([&] {
        NoteDialog();
        CIdouCmdDialog* dialog = pcOpen();
        if (dialog == nullptr) {
            return;
        }
        if (++frame == 1) {
            for (int32_t i = 0; i < dialog->nGetCandidateNum(); ++i) {
                candidates += " " + std::to_string(dialog->eGetCandidate(i));
            }
            m_Screen.Note("destinations" + candidates);
            // Each destination picture carries the city's name plate: caption column A0 is the name
            // column, not the list's "no column".
            const CImageListBtn* button =
                dialog->pcGetCityList() != nullptr ? dialog->pcGetCityList()->pcGetButton(0) : nullptr;
            ASSERT_NE(button, nullptr);
            EXPECT_NE(button->nGetColumnA(0), button->nGetNoColumn());
            EXPECT_EQ(button->nGetColumnA(0), 0);
            // The destinations' list guide stands clear of both picture strips and the officers'
            // select-all guide of theirs, so that the keys they name can be read (the select-all guide
            // lies on the destination strip's empty margin under its pictures).
            ASSERT_NE(dialog->pcGetListGuide(), nullptr);
            ASSERT_NE(dialog->pcGetAllGuide(), nullptr);
            const meeting_areas::SNamedArea destinations{"destinations", rgOnScreen(*dialog->pcGetCityList())};
            const meeting_areas::SNamedArea officers{"officers", rgOnScreen(*dialog->pcGetPersonList())};
            EXPECT_EQ(meeting_areas::MeetingPairs(
                          {{"list guide", rgOnScreen(*dialog->pcGetListGuide())}, destinations, officers}),
                      std::vector<std::string>{});
            EXPECT_EQ(meeting_areas::MeetingPairs({{"select-all guide", rgOnScreen(*dialog->pcGetAllGuide())}, officers}),
                      std::vector<std::string>{});
        } else if (frame == 14) {
            Destination(1);
        } else if (frame == 18) {
            Destination(2);
        }
    });
    m_Screen.Play("wait 2\npress A\nwait 2\npress DOWN\nwait 2\npress A\nwait 2\npress RIGHT\nwait 2\npress A\n"
                  "wait 12\npress X\nwait 4\n",
                  [&] {
                      CStrategyIdouCmdCtrl::DoCommand(m_Screen.pHeap(), m_Screen.pHeap(), static_cast<ECity>(0));
                      return 0;
                  });
    m_Screen.EveryFrame(nullptr);
    m_Screen.Note("closed");
    EXPECT_EQ(candidates, " 1 2 7");
    EXPECT_TRUE(made_messages::bNarrated(10286));
    int32_t narrated = 0;
    for (uint32_t i = 0; const SNarrationCall* call = pGetNarrationCall(i); ++i) {
        narrated += call->message.nMessage == 10286 ? 1 : 0;
    }
    EXPECT_EQ(narrated, 1);
    ASSERT_EQ(g_CommitJournal.uiCountOf("CStrategyIdouCmdCtrl::PostProcess"), 1u) << m_Screen.strLog();
    const SCommitEntry* entry = g_CommitJournal.pGetEntry(0);
    ASSERT_EQ(entry->anField[0], 1);
    EXPECT_EQ(entry->anField[2], 7);
    EXPECT_EQ(entry->anField[4], 12);
    ASSERT_NE(pcPerson(12)->pGetLocationActionUnit(), nullptr);
    EXPECT_EQ(pcPerson(12)->pGetLocationActionUnit()->eGetCommand(), 12);
    EXPECT_EQ(pcPerson(kPlayerSovereign)->pGetLocationActionUnit(), nullptr);
    m_Screen.Note(strTold());
    m_Screen.Note(strJournal());
    EXPECT_TRUE(text_golden::MatchesGolden(strGolden("corps_idou"), m_Screen.strLog()));
    EXPECT_EQ(m_Screen.uiHeapUsed(), m_Screen.uiHeapBefore());
}

// City 1 faces force 1's city 3: sending its only officer away asks 10290; "no" keeps the dialog
// (nothing committed), "yes" on the second decide commits.
TEST_F(IdouDialogTest, EmptyingAFrontLineCityAsksFirst) {
    m_Screen.Start(kDialogGroups);
    Link(1, 3);
    quorfunc::CalcCityCostData();
    yes_no_script::PushAnswer(false);
    yes_no_script::PushAnswer(true);
    m_Screen.Play("wait 2\npress A\nwait 2\npress DOWN\nwait 2\npress A\nwait 2\npress X\nwait 4\npress X\nwait 4\n",
                  [&] {
                      CStrategyIdouCmdCtrl::DoCommand(m_Screen.pHeap(), m_Screen.pHeap(), static_cast<ECity>(1));
                      return 0;
                  });
    ASSERT_EQ(yes_no_script::uiGetQuestionCount(), 2u) << m_Screen.strLog();
    EXPECT_EQ(yes_no_script::pGetQuestion(0)->message.nMessage, 10290);
    EXPECT_EQ(g_CommitJournal.uiCountOf("CStrategyIdouCmdCtrl::PostProcess"), 1u);
    EXPECT_NE(pcPerson(14)->pGetLocationActionUnit(), nullptr);
    EXPECT_EQ(m_Screen.uiHeapUsed(), m_Screen.uiHeapBefore());
}

// On the officers, R3 (the right stick pushed) ticks every officer and then clears them: the
// select-all guide names that key before each of its words, and the word follows the ticks.
TEST_F(IdouDialogTest, TheSelectAllGuideNamesTheKeyThatTicksEveryOfficer) {
    m_Screen.Start(kDialogGroups);
    std::vector<std::string> guides;
    std::vector<std::string> ticks;
    m_Screen.EveryFrame([&] {
        KeepDrawnTexts(kListGuide, guides);
        if (CIdouCmdDialog* dialog = pcOpen(); dialog != nullptr && dialog->nGetPersonNum() > 0) {
            const std::string tick = dialog->pGetPersonRows()[0].isSelected() ? "ticked" : "clear";
            if (ticks.empty() || ticks.back() != tick) {
                ticks.push_back(tick);
            }
        }
    });
    m_Screen.Play("wait 2\npress DOWN\nwait 2\npress R3\nwait 2\npress R3\nwait 2\npress B\nwait 4\n", [&] {
        CStrategyIdouCmdCtrl::DoCommand(m_Screen.pHeap(), m_Screen.pHeap(), static_cast<ECity>(0));
        return 0;
    });
    m_Screen.EveryFrame(nullptr);
    const std::string r3 = key_mark::kR3;
    EXPECT_EQ(ticks, (std::vector<std::string>{"clear", "ticked", "clear"})) << m_Screen.strLog();
    ASSERT_GE(guides.size(), 2u) << m_Screen.strLog();
    EXPECT_EQ(guides[guides.size() - 2], kListGuide + r3 + kClearAll);
    EXPECT_EQ(guides.back(), kListGuide + r3 + kTickAll);
    EXPECT_EQ(g_CommitJournal.uiCountOf("CStrategyIdouCmdCtrl::PostProcess"), 0u);
}

}  // namespace idou_dialog_test
