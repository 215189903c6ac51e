// The talent dialog driven by scripted pad input over the realm, opened through the command's own run:
// a facility without a worker opens with no policy and the decide button refused (10497, then 10498
// once an officer is picked); an officer and the search policy are decided and committed (a transcript
// golden); a cancel commits nothing; and the likelihood texts of a named target.
#include "strategy/commands/dialogs/haizoku_zinzai_cmd_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command_dialog_fixture.h"
#include "officer_list_tabs.h"
#include "gamedata/action_unit.h"
#include "gamedata/person.h"
#include "gamedata/realm/house.h"
#include "params/param_person.h"
#include "rules/quorfunc_recruit.h"
#include "support/text_golden.h"
#include "strategy/turn/cmd_action_tansaku.h"
#include "support/screen/screen_test_harness.h"
#include "ui/dialogs/marker_view.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/nar_button.h"

namespace zinzai_dialog_test {

using namespace command_dialog_fixture;
using namespace ai_realm_fixture::realm;

constexpr int32_t kTalentSlot = 4;
constexpr int32_t kTalentKind = 6;

class ZinzaiDialogTest : public CCommandDialogTest {
protected:
    void SetUp() override {
        CCommandDialogTest::SetUp();
        Slots(0, kTalentSlot + 1);
        PutHouse(0, kTalentSlot, kTalentKind, 1);
    }
    static CHouse* pcOffice() { return pcHouse(0, kTalentSlot); }
    static CHaizokuZinzaiCmdDialog* pcOpen() {
        return dynamic_cast<CHaizokuZinzaiCmdDialog*>(g_WindowSystem.pGetModalView());
    }
    void RunCommand(const std::string& script) {
        m_Screen.EveryFrame([this] { NoteDialog(); });
        m_Screen.Play(script, [&] {
            CStrategyHaizokuZinzaiCmdCtrl::DoCommand(m_Screen.pHeap(), nullptr, pcOffice()->eGetNumber());
            return 0;
        });
        m_Screen.EveryFrame(nullptr);
        m_Screen.Note("closed");
    }
    // A line whenever the open dialog's policy, officer or decide refusal changes.
    void NoteDialog() {
        const CHaizokuZinzaiCmdDialog* dialog = pcOpen();
        if (dialog == nullptr) {
            return;
        }
        const CPerson* chosen = dialog->rGetRecord().pPerson;
        const std::string line = "dialog: policy " + std::to_string(dialog->nGetPolicy()) + ", chosen " +
                                 std::to_string(chosen != nullptr ? chosen->eGetNumber() : -1) + ", decide " +
                                 (dialog->uiGetDecideRefusal() == 0
                                      ? std::string("enabled")
                                      : "refused " + std::to_string(dialog->uiGetDecideRefusal()));
        if (line != m_strLast) {
            m_Screen.Note(line);
            m_Refusals.push_back(dialog->uiGetDecideRefusal());
            m_strLast = line;
        }
    }
    std::string m_strLast;
    std::vector<uint32_t> m_Refusals;
};

// The player's session: no policy and 10497 at first, 10498 once an officer is picked, the search
// policy enables the decision, which makes the officer's search unit at the facility.
TEST_F(ZinzaiDialogTest, APlayersSessionCommitsTheSearch) {
    m_Screen.Start(kDialogGroups);
    RunCommand("wait 2\npress A\nwait 2\npress DOWN\nwait 2\npress RIGHT\nwait 1\npress RIGHT\nwait 2\npress A\n"
               "wait 2\npress DOWN\nwait 2\npress A\nwait 4\n");
    ASSERT_GE(m_Refusals.size(), 3u);
    EXPECT_EQ(m_Refusals[0], 10497u);
    EXPECT_EQ(m_Refusals[1], 10498u);
    EXPECT_EQ(m_Refusals.back(), 0u);
    ASSERT_EQ(g_CommitJournal.uiCountOf("CStrategyHaizokuZinzaiCmdCtrl::PostProcess"), 1u);
    const CActionUnit* unit = pcOffice()->pGetWorkActionUnit();
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->eGetCommand(), 7);
    m_Screen.Note(strTold());
    m_Screen.Note(strJournal());
    m_Screen.Note("facility " + std::to_string(pcOffice()->eGetNumber()) + ": worker " +
                  std::to_string(pcOffice()->eGetWorker()) + ", unit command " + std::to_string(unit->eGetCommand()) +
                  " target " + std::to_string(unit->nGetTarget()));
    EXPECT_TRUE(text_golden::MatchesGolden(strGolden("zinzai_session"), m_Screen.strLog()));
    EXPECT_EQ(m_Screen.uiHeapUsed(), m_Screen.uiHeapBefore());
}

// B commits nothing, also after an officer and a policy were picked.
TEST_F(ZinzaiDialogTest, ACancelCommitsNothing) {
    m_Screen.Start(kDialogGroups);
    RunCommand("wait 2\npress A\nwait 2\npress DOWN\nwait 2\npress A\nwait 2\npress B\nwait 2\n");
    EXPECT_EQ(g_CommitJournal.uiGetCount(), 0u);
    EXPECT_EQ(pcOffice()->pGetWorkActionUnit(), nullptr);
    EXPECT_EQ(m_Screen.uiHeapUsed(), m_Screen.uiHeapBefore());
}

// The likelihood of a named target by its chance: 0 or less, below 10, 10 and above by tens, 90 and
// above, and "−" while no officer is chosen.
TEST_F(ZinzaiDialogTest, LikelihoodTexts) {
    struct SCase {
        int32_t nChance;
        bool bChosen;
        const char* pszText;
    };
    const SCase cases[] = {
        {-5, true, "\x81\x69\x8c\xa9\x8d\x9e\x20\x30\x25\x25\x81\x6a"},
        {0, true, "\x81\x69\x8c\xa9\x8d\x9e\x20\x30\x25\x25\x81\x6a"},
        {9, true, "\x81\x69\x8c\xa9\x8d\x9e\x31\x30\x25\x25\x96\xa2\x96\x9e\x81\x6a"},
        {10, true, "\x81\x69\x8c\xa9\x8d\x9e\x31\x30\x25\x25\x88\xc8\x8f\xe3\x81\x6a"},
        {55, true, "\x81\x69\x8c\xa9\x8d\x9e\x35\x30\x25\x25\x88\xc8\x8f\xe3\x81\x6a"},
        {90, true, "\x81\x69\x8c\xa9\x8d\x9e\x39\x30\x25\x25\x88\xc8\x8f\xe3\x81\x6a"},
        {250, true, "\x81\x69\x8c\xa9\x8d\x9e\x39\x30\x25\x25\x88\xc8\x8f\xe3\x81\x6a"},
        {50, false, "\x81\x69\x8c\xa9\x8d\x9e\x81\x7c\x25\x25\x81\x6a"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.nChance);
        EXPECT_STREQ(CHaizokuZinzaiCmdDialog::strLikelihood(c.nChance, c.bChosen), c.pszText);
    }
}

// Policy 1 in city 1, where two unaffiliated officers can be recruited: the recruitment list opens, its
// first row becomes the target and the decision commits a recruitment of that officer, flagged when
// he cannot be won. Officer 51, whom a recruiter of the district already seeks, is marked in the list,
// and the marks stay for later lists once it has closed.
TEST_F(ZinzaiDialogTest, ANamedOfficerIsChosenFromTheRecruitmentList) {
    m_Screen.Start(kDialogGroups);
    CHouse* office = pcHouse(1, kTalentKind);
    Unit(3, 8, 0, 51, {12});
    SParamPerson::SetTmpFlag(static_cast<EPerson>(kFreeOfficer), 1);
    std::string last;
    m_Screen.EveryFrame([&] {
        const CView* modal = g_WindowSystem.pGetModalView();
        const std::string now = modal != nullptr ? screen_test::strClassOf(*modal) : "-";
        if (now != last) {
            m_Screen.Note("modal " + now);
            last = now;
        }
    });
    m_Screen.Play("wait 2\npress A\nwait 2\npress DOWN\nwait 2\npress RIGHT\nwait 2\npress A\n"
                  "wait 8\npress A\nwait 4\npress X\nwait 4\n",
                  [&] {
                      CStrategyHaizokuZinzaiCmdCtrl::DoCommand(m_Screen.pHeap(), nullptr, office->eGetNumber());
                      return 0;
                  });
    m_Screen.EveryFrame(nullptr);
    EXPECT_NE(m_Screen.strLog().find("modal CListBase"), std::string::npos);
    // The recruitment list opened on the command set with the recruitment targets' related tab first.
    EXPECT_EQ(SParamPerson::pGetTabSet(SParamPerson::kTabSetCommand)[0].pnColumns,
              SParamPerson::pcGetRelatedTab(12)->pnColumns);
    SParamPerson::ResetTabSets();
    // The recruit prospect column read the chosen recruiter at this facility, and keeps him.
    EXPECT_EQ(SParamPerson::pTouyouPerson, pcPerson(14));
    EXPECT_EQ(SParamPerson::pTouyouHouseDesign, office->pGetDesign());
    SParamPerson::ResetColumnContext();
    EXPECT_EQ(SParamPerson::bGetTmpFlag(static_cast<EPerson>(51)), 1);
    EXPECT_EQ(SParamPerson::bGetTmpFlag(static_cast<EPerson>(kFreeOfficer)), 0) << "the table is cleared before it is filled";
    ASSERT_EQ(g_CommitJournal.uiCountOf("CStrategyHaizokuZinzaiCmdCtrl::PostProcess"), 1u);
    const SCommitEntry* entry = g_CommitJournal.pGetEntry(0);
    EXPECT_EQ(std::vector<int32_t>(entry->anField, entry->anField + entry->uiFieldNum),
              (std::vector<int32_t>{office->eGetNumber(), 14, ZINZAI_POLICY_TOUYOU_PERSON, kFreeOfficer, 1}));
    const CActionUnit* unit = office->pGetWorkActionUnit();
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->eGetCommand(), 8);
    EXPECT_EQ(unit->nGetTarget(), kFreeOfficer);
    int32_t chance = 0;
    quorfunc::IsTouyouSuccess(pcPerson(14), pcPerson(kFreeOfficer), chance, office->pGetDesign(), 0);
    EXPECT_EQ(unit->IsFlagA(), chance <= 0);
    EXPECT_EQ(m_Screen.uiHeapUsed(), m_Screen.uiHeapBefore());
}

// The candidates' list (L2) opens on the command set with the talent search's related tab first.
TEST_F(ZinzaiDialogTest, TheCandidatesListOpensWithTheTalentSearchsColumns) {
    m_Screen.Start(kDialogGroups);
    {
        CHaizokuZinzaiCmdDialog dialog;
        SQuorDialogParam param = MakeParam(m_Screen.pHeap(), 436, 373, 1);
        dialog.Initialize(param);
        dialog.SetHouse(pcOffice()->eGetNumber());
        dialog.m_dwButtonFlags |= CQuorDialog::kDecide | CQuorDialog::kCancel;
        dialog.Open();
        const officer_list_tabs::SSeen seen = officer_list_tabs::Seen([&] { dialog.ShowInfoList(); });
        EXPECT_TRUE(officer_list_tabs::bOnRelatedTab(seen, 11));
        EXPECT_EQ(seen.pcTouyouHouseDesign, pcOffice()->pGetDesign());
        dialog.Close();
    }
    SParamPerson::ResetColumnContext();
    SParamPerson::ResetTabSets();
    EXPECT_EQ(m_Screen.uiHeapUsed(), m_Screen.uiHeapBefore());
}

// A target only skill 6 reaches, chosen with such an officer; picking an officer without the skill
// asks 10499: "yes" drops the target for a free recruitment, "no" keeps the first officer and his
// target.
TEST_F(ZinzaiDialogTest, AnOfficerWithoutConnectionsAsksBeforeTheFarTargetIsDropped) {
    constexpr int32_t kConnected = 60;
    constexpr int32_t kFar = 61;
    m_Screen.Start(kDialogGroups);
    CHouse* office = pcHouse(1, kTalentKind);
    Officer(kConnected, kPlayerDistrict, 1).Abilities(50, 50, 99, 50).Skill(6, 1);
    Person(kFar).Mibun(kMibunZaiya).Location(2).Born(175).Abilities(60, 60, 60, 60);
    // The unaffiliated officers of city 1 leave: only the far one can be recruited.
    Person(kFreeOfficer).Location(8);
    Person(51).Location(8);
    Rebuild();
    struct SCase {
        bool bYes;
        std::vector<int32_t> expected;
    };
    const SCase cases[] = {
        {true, {office->eGetNumber(), 14, ZINZAI_POLICY_TOUYOU, -1, 1}},
        {false, {office->eGetNumber(), kConnected, ZINZAI_POLICY_TOUYOU_PERSON, kFar, 1}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.bYes);
        g_CommitJournal.Clear();
        yes_no_script::Clear();
        yes_no_script::PushAnswer(c.bYes);
        m_Screen.Play("wait 2\npress A\nwait 2\npress DOWN\nwait 2\npress RIGHT\nwait 2\npress A\n"
                      "wait 8\npress A\nwait 4\npress UP\nwait 2\npress RIGHT\nwait 2\npress A\nwait 4\npress X\nwait 4\n",
                      [&] {
                          CStrategyHaizokuZinzaiCmdCtrl::DoCommand(m_Screen.pHeap(), nullptr, office->eGetNumber());
                          return 0;
                      });
        ASSERT_EQ(yes_no_script::uiGetQuestionCount(), 1u) << m_Screen.strLog();
        EXPECT_EQ(yes_no_script::pGetQuestion(0)->message.nMessage, 10499);
        ASSERT_EQ(g_CommitJournal.uiGetCount(), 1u) << m_Screen.strLog();
        const SCommitEntry* entry = g_CommitJournal.pGetEntry(0);
        EXPECT_EQ(std::vector<int32_t>(entry->anField, entry->anField + entry->uiFieldNum), c.expected);
        SStrategyHaizokuZinzaiCmdParam release{office, nullptr, 0, nullptr, 0};
        CStrategyHaizokuZinzaiCmdCtrl::PostProcess(release);
    }
    EXPECT_EQ(m_Screen.uiHeapUsed(), m_Screen.uiHeapBefore());
}

// A facility whose worker (with skill 6, without skill 5) searches: the dialog opens with his card,
// search as the policy and the decision refused as no change (5008); the skill markers show the
// chosen officer's skills, and follow another officer's; the policy pane's detail field tells what the
// policy does; the dialog gives its memory back.
TEST_F(ZinzaiDialogTest, TheWorkersCardAndTheSkillMarkers) {
    constexpr int32_t kSearcher = 60;
    m_Screen.Start(kDialogGroups);
    Officer(kSearcher, kPlayerDistrict, 0).Abilities(50, 50, 80, 50).Skill(6, 1);
    Rebuild();
    ASSERT_NE(CStraegyTansakuCmdAction::ExecuteCommand(
                  SStrategyTansakuCmdParam{pcPerson(kSearcher), static_cast<EPerson>(-1), pcOffice()->eGetNumber()}),
              nullptr);
    const auto marked = [](const CHaizokuZinzaiCmdDialog& d, int32_t i, bool has) {
        const CMarkerView* marker = d.pcGetSkillMarker(i);
        return marker != nullptr &&
               marker->eGetFontColor() == CMarkerView::eGetDefaultColour(static_cast<EG1T>(has ? 38 : 42));
    };
    {
        CHaizokuZinzaiCmdDialog dialog;
        SQuorDialogParam param = MakeParam(m_Screen.pHeap(), 436, 373, 1);
        dialog.Initialize(param);
        dialog.SetHouse(pcOffice()->eGetNumber());
        dialog.m_dwButtonFlags |= CQuorDialog::kDecide | CQuorDialog::kCancel;
        dialog.Open();
        EXPECT_NE(dialog.pcGetWorkerCard(), nullptr);
        EXPECT_EQ(dialog.nGetPolicy(), ZINZAI_POLICY_TANSAKU);
        EXPECT_EQ(dialog.uiGetDecideRefusal(), 5008u);
        for (int32_t i = 0; i < CHaizokuZinzaiCmdDialog::kPolicyNum; ++i) {
            ASSERT_NE(dialog.pcGetPolicyButton(i), nullptr);
            EXPECT_EQ(dialog.pcGetPolicyButton(i)->hasMarker(), i == ZINZAI_POLICY_TANSAKU) << i;
        }
        EXPECT_TRUE(marked(dialog, 0, false));
        EXPECT_TRUE(marked(dialog, 1, true));
        EXPECT_EQ(dialog.eGetSelectedRow(), kSearcher);
        ASSERT_GE(dialog.nGetCandidateCount(), 2);
        const EPerson another = dialog.eGetCandidate(dialog.eGetCandidate(0) == kSearcher ? 1 : 0);
        SStrategyHaizokuZinzaiCmdParam other{pcOffice(), pcPerson(another), ZINZAI_POLICY_TANSAKU, nullptr, 1};
        dialog.SetParam(other);
        dialog.UpdateAll(0);
        EXPECT_TRUE(marked(dialog, 1, pcPerson(another)->IsGetSkills(static_cast<ESkill>(6))));
        EXPECT_EQ(dialog.eGetSelectedRow(), another) << "exactly the chosen officer's row is selected";
        // The policy pane's detail field: "詳細" and the search's text. A named target where nobody can be
        // recruited falls back to free recruitment without a target, with its text.
        EXPECT_EQ(std::string(dialog.strGetPolicyText()),
                  "\x8f\xda\x8d\xd7 \x92\x54\x8d\xf5\x82\xf0\x97\x44\x90\xe6\x82\xb5\x81\x41\x93\x6f\x97\x70"
                  "\x82\xe0\x8d\x73\x82\xa4");
        SStrategyHaizokuZinzaiCmdParam named{pcOffice(), nullptr, ZINZAI_POLICY_TOUYOU_PERSON, pcPerson(14), 1};
        dialog.SetParam(named);
        dialog.UpdateAll(0);
        EXPECT_EQ(dialog.nGetPolicy(), ZINZAI_POLICY_TOUYOU);
        EXPECT_EQ(dialog.rGetRecord().pTarget, nullptr);
        EXPECT_TRUE(dialog.pcGetPolicyButton(ZINZAI_POLICY_TOUYOU)->hasMarker());
        EXPECT_FALSE(dialog.pcGetPolicyButton(ZINZAI_POLICY_TANSAKU)->hasMarker());
        EXPECT_EQ(std::string(dialog.strGetPolicyText()),
                  "\x8f\xda\x8d\xd7 \x93\x6f\x97\x70\x82\xf0\x97\x44\x90\xe6\x82\xb5\x81\x41\x92\x54\x8d\xf5"
                  "\x82\xe0\x8d\x73\x82\xa4");
        dialog.Close();
    }
    EXPECT_EQ(m_Screen.uiHeapUsed(), m_Screen.uiHeapBefore());
}

}  // namespace zinzai_dialog_test
