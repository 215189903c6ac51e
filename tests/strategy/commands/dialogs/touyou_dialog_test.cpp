// The recruitment confirmations answered through their dialog by scripted pad input over the player's
// district: a recruitment declined after a no and a yes to the decline question, one accepted, a
// captured ruler who cannot be left with the cancel key and is executed, a confirmation no key
// changes (a transcript golden); the salary row without an own officer; the waits nobody can answer;
// the campaign's bond tutorial spoken once.
#include "strategy/commands/dialogs/touyou_cmd_dialog.h"

#include <gtest/gtest.h>

#include <string>

#include "command_dialog_fixture.h"
#include "gamedata/game_data.h"
#include "gamedata/kizuna.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "modes/campaign/campaign_data.h"
#include "support/campaign_data_scope.h"
#include "rules/quorfunc.h"
#include "support/screen/screen_test_harness.h"
#include "support/text_golden.h"
#include "text/mes_win.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/sprite_kinds.h"

namespace touyou_dialog_test {

using namespace command_dialog_fixture;
using namespace ai_realm_fixture::realm;

constexpr int32_t kOwn = 12;
constexpr int32_t kCampaignOfficer = 1297;
constexpr int32_t kBondSpeaker = 194;

class TouyouDialogTest : public CCommandDialogTest {
protected:
    // The record of the turn's callers: own officer, officer concerned, the two place texts.
    static SStrategyTouyouCmdParam Record(int32_t own, int32_t target) {
        SStrategyTouyouCmdParam param{};
        param.pPerson = own >= 0 ? pcPerson(own) : nullptr;
        param.pTarget = target >= 0 ? pcPerson(target) : nullptr;
        param.eHouse = static_cast<EHouse>(-1);
        std::snprintf(param.szTargetCity, sizeof(param.szTargetCity), "%s", "\x81\x7c");
        std::snprintf(param.szHouseCity, sizeof(param.szHouseCity), "%s", "\x81\x7c");
        return param;
    }
    static std::string strTarget(const SStrategyTouyouCmdParam& param) {
        return param.pTarget != nullptr ? std::to_string(param.pTarget->eGetNumber()) : "null";
    }
    // A line whenever the modal dialog changes.
    void NoteDialog() {
        const CView* modal = g_WindowSystem.pGetModalView();
        std::string now = modal != nullptr ? screen_test::strClassOf(*modal) : "-";
        if (const auto* dialog = dynamic_cast<const CTouyouCmdDialog*>(modal); dialog != nullptr) {
            now += ": mode " + std::to_string(dialog->uiGetMode()) + ", salary " +
                   std::to_string(dialog->nGetShownSalary()) + ", extra " + (dialog->pcGetExtra() != nullptr ? "1" : "0");
        }
        if (now != m_strLast) {
            m_Screen.Note(now);
            m_strLast = now;
        }
    }
    std::string m_strLast;
};

TEST_F(TouyouDialogTest, ATurnsConfirmationsAnsweredThroughTheDialog) {
    m_Screen.Start(kDialogGroups);
    m_Screen.EveryFrame([this] { NoteDialog(); });
    SStrategyTouyouCmdParam declined = Record(kOwn, kFreeOfficer);
    SStrategyTouyouCmdParam taken = Record(kOwn, kFreeOfficer);
    SStrategyTouyouCmdParam ruler = Record(kOwn, kNeighbourSovereign);
    SStrategyTouyouCmdParam confirmed = Record(kOwn, kPrisoner);
    // The first decline question answered no, the second yes.
    yes_no_script::PushAnswer(false);
    yes_no_script::PushAnswer(true);
    const std::string script =
        // Recruitment: B asks 10143 (no: the dialog stays), B again (yes: declined).
        "wait 2\npress B\nwait 2\npress B\nwait 4\n"
        // Recruitment: A on the focused "登用" takes him.
        "wait 2\npress A\nwait 4\n"
        // Treatment: B does nothing; RIGHT to "処断", A executes.
        "wait 2\npress B\nwait 2\npress RIGHT\nwait 1\npress A\nwait 4\n"
        // Prisoner confirmation: B changes nothing, A closes it.
        "wait 2\npress B\nwait 2\npress A\nwait 4\n";
    m_Screen.Play(script, [&] {
        CStrategyTouyouCmdCtrl::DoTansakuCommand(m_Screen.pHeap(), declined);
        m_Screen.Note("recruitment answered: officer " + strTarget(declined));
        CStrategyTouyouCmdCtrl::DoTansakuCommand(m_Screen.pHeap(), taken);
        m_Screen.Note("recruitment answered: officer " + strTarget(taken));
        CStrategyTouyouCmdCtrl::DoShoguu(m_Screen.pHeap(), ruler);
        m_Screen.Note("treatment answered: officer " + strTarget(ruler));
        CStrategyTouyouCmdCtrl::DoKakuninHoryoTouyou(m_Screen.pHeap(), confirmed);
        m_Screen.Note("prisoner confirmed: officer " + strTarget(confirmed));
        return 0;
    });
    m_Screen.EveryFrame(nullptr);
    m_Screen.Note("closed");
    m_Screen.Note(strTold());
    m_Screen.Note(strJournal().empty() ? "no commit" : strJournal());
    EXPECT_EQ(declined.pTarget, nullptr) << m_Screen.strLog();
    EXPECT_EQ(taken.pTarget, pcPerson(kFreeOfficer));
    EXPECT_EQ(ruler.pTarget, nullptr);
    EXPECT_EQ(confirmed.pTarget, pcPerson(kPrisoner));
    EXPECT_EQ(yes_no_script::uiGetQuestionCount(), 2u);
    EXPECT_TRUE(text_golden::MatchesGolden(strGolden("touyou_session"), m_Screen.strLog()));
    EXPECT_EQ(m_Screen.uiHeapUsed(), m_Screen.uiHeapBefore());
}

// Without a screen, or with the headless reader answering the waits, the wait ends at once: result
// 0 and the record as it was, for every entry.
TEST_F(TouyouDialogTest, AWaitNobodyCanAnswerLeavesTheRecordAsItWas) {
    using PFN = void (*)(ovra::IMemoryAllocator*, SStrategyTouyouCmdParam&);
    const PFN entries[] = {&CStrategyTouyouCmdCtrl::DoTansakuCommand, &CStrategyTouyouCmdCtrl::DoKakunin,
                           &CStrategyTouyouCmdCtrl::DoKakunin2,       &CStrategyTouyouCmdCtrl::DoKakuninHoryoTouyou,
                           &CStrategyTouyouCmdCtrl::DoShoguu,         &CStrategyTouyouCmdCtrl::DoKakuninCampaign};
    for (const bool headless : {false, true}) {
        mes_win_reader::SetActive(headless);
        for (PFN entry : entries) {
            SStrategyTouyouCmdParam param = Record(kOwn, kFreeOfficer);
            param.anDialog[0] = 3;
            entry(nullptr, param);
            EXPECT_EQ(param.pTarget, pcPerson(kFreeOfficer));
            EXPECT_EQ(param.pPerson, pcPerson(kOwn));
            EXPECT_EQ(param.anDialog[0], 3);
        }
        mes_win_reader::SetActive(false);
    }
    EXPECT_EQ(yes_no_script::uiGetQuestionCount(), 0u);
}

// The salary row shows the officer's wish toward the own officer's force only in the recruitment and
// prisoner dialogs and only with an own officer; a wish above the district's balance asks 10141 with
// the shortfall, and a no keeps the dialog open with the officer set.
TEST_F(TouyouDialogTest, TheSalaryRowAndTheShortfallQuestion) {
    m_Screen.Start(kDialogGroups);
    struct SCase {
        const char* pszName;
        int32_t nOwn;
        uint32_t uiMode;
        bool bShown;
    };
    const SCase cases[] = {{"recruitment", kOwn, CTouyouCmdDialog::kModeRecruit, true},
                           {"prisoner", kOwn, CTouyouCmdDialog::kModePrisoner, true},
                           {"confirmation", kOwn, CTouyouCmdDialog::kModeConfirm, false},
                           {"no own officer", -1, CTouyouCmdDialog::kModeRecruit, false}};
    // A wish of 1,000 steps of 1 for the officer's best ability, at most 1,000,000.
    SetParam(291, 1000);
    SetParam(294, 1);
    SetParam(295, 1);
    SetParam(297, 1000000);
    int32_t wish = 0;
    pcPerson(kFreeOfficer)->CalcKibouHouroku(wish, static_cast<EForce>(kPlayer), 0);
    ASSERT_GT(wish, 0);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        SQuorDialogParam param = MakeParam(m_Screen.pHeap(), 500, 437, 41);
        CTouyouCmdDialog dialog;
        dialog.Initialize(param);
        dialog.SetParam(Record(c.nOwn, kFreeOfficer));
        dialog.SetMode(c.uiMode);
        dialog.m_dwButtonFlags |= CQuorDialog::kDecide | CQuorDialog::kCancel;
        dialog.m_eDecideKind = static_cast<CQuorDialog::E_DECIDEBTN>(6);
        dialog.m_nCancelKind = 4;
        ASSERT_TRUE(dialog.bAddToManager());
        dialog.Open();
        EXPECT_EQ(dialog.nGetShownSalary(), c.bShown ? wish : -1);
        ASSERT_NE(dialog.pcGetExtra(), nullptr);
        if (c.uiMode == CTouyouCmdDialog::kModeRecruit && c.nOwn >= 0) {
            // The balance made smaller than the wish: the question, answered no, then yes.
            CDistrict* district = pcDistrict(kPlayerDistrict);
            const int32_t balance = district->CalcMoneyIncomeAndExpenditure();
            yes_no_script::Clear();
            yes_no_script::PushAnswer(false);
            ASSERT_LT(balance, wish);
            dialog.EnterDecideButton();
            EXPECT_EQ(yes_no_script::uiGetQuestionCount(), 1u);
            EXPECT_EQ(yes_no_script::pGetQuestion(0)->message.nMessage, 10141);
            EXPECT_EQ(dialog.nGetResult(), 0);
            SStrategyTouyouCmdParam out{};
            dialog.GetParam(out);
            EXPECT_EQ(out.pTarget, pcPerson(kFreeOfficer));
        }
        dialog.Close();
        dialog.bRemoveFromManager();
    }
}

// The officer's portrait and his two name lines are drawn: each dialog registers them with the sprite
// manager as it makes them, after its views were registered, and takes them out again as it closes.
TEST_F(TouyouDialogTest, ThePortraitAndNamesAreDrawnWithTheDialog) {
    m_Screen.Start(kDialogGroups);
    for (const uint32_t mode : {CTouyouCmdDialog::kModeRecruit, CTouyouCmdDialog::kModeConfirm}) {
        SCOPED_TRACE(mode);
        SQuorDialogParam param = MakeParam(m_Screen.pHeap(), 454, 437, 41);
        CTouyouCmdDialog dialog;
        dialog.Initialize(param);
        dialog.SetParam(Record(kOwn, kFreeOfficer));
        dialog.SetMode(mode);
        dialog.m_dwButtonFlags |= CQuorDialog::kDecide;
        ASSERT_TRUE(dialog.bAddToManager());
        dialog.Open();
        const CQuorSprite* const sprites[] = {dialog.pcGetPortrait(), dialog.pcGetNameText(0), dialog.pcGetNameText(1)};
        for (const CQuorSprite* sprite : sprites) {
            ASSERT_NE(sprite, nullptr);
            EXPECT_TRUE(sprite->isInManager());
        }
        dialog.Close();
        dialog.bRemoveFromManager();
        EXPECT_EQ(dialog.pcGetPortrait(), nullptr);
    }
    EXPECT_EQ(m_Screen.uiHeapUsed(), m_Screen.uiHeapBefore());
}

// In the campaign the bond officer's confirmation has officer 194 speak line 30035 the first time
// only; an officer outside every bond never brings it.
TEST_F(TouyouDialogTest, TheCampaignsBondTutorialIsSpokenOnce) {
    g_GameData.cGetKizunaElement()->Bind();
    SKizunaSaveData* bond = g_GameData.cGetKizunaElement()->pGetRecord(0);
    bond->pbyGet<SKizunaSaveData::kName>()[0] = 'K';
    bond->SetAt<SKizunaSaveData::kPerson>(0, kFreeOfficer);
    for (uint32_t i = 1; i < SKizunaSaveData::kPersonNum; ++i) {
        bond->SetAt<SKizunaSaveData::kPerson>(i, -1);
    }
    Person(kBondSpeaker);
    Person(kCampaignOfficer);
    {
        EPerson bonds[250];
        int32_t count = 0;
        quorfunc::GetKizunaPersonArray(bonds, count);
        ASSERT_EQ(count, 1);
    }
    const CCampaignDataScope scope;
    CCampaignData* campaign = CCampaignDataManager::pcGetCampaignData(0);
    ASSERT_NE(campaign, nullptr);
    m_Screen.Start(kDialogGroups);
    m_Screen.Play("wait 2\npress A\nwait 4\nwait 2\npress A\nwait 4\nwait 2\npress A\nwait 4\n", [&] {
        for (const int32_t officer : {static_cast<int32_t>(kPrisoner), static_cast<int32_t>(kFreeOfficer),
                                      static_cast<int32_t>(kFreeOfficer)}) {
            SStrategyTouyouCmdParam param = Record(kCampaignOfficer, officer);
            param.anDialog[0] = 4;
            param.anDialog[1] = 2;
            CStrategyTouyouCmdCtrl::DoKakuninCampaign(m_Screen.pHeap(), param);
            EXPECT_EQ(param.pTarget, pcPerson(officer));
        }
        return 0;
    });
    int32_t lines = 0;
    int32_t tutorials = 0;
    for (uint32_t i = 0; const SMesTranscriptEntry* e = mes_transcript::pGetEntry(i); ++i) {
        lines += e->message.nMessage == 30050 ? 1 : 0;
        tutorials += e->message.nMessage == 30035 ? 1 : 0;
    }
    EXPECT_EQ(lines, 3) << strTold();
    EXPECT_EQ(tutorials, 1) << strTold();
    EXPECT_TRUE(campaign->IsGetTutorial(1));
    bond->pbyGet<SKizunaSaveData::kName>()[0] = 0;
}

}  // namespace touyou_dialog_test
