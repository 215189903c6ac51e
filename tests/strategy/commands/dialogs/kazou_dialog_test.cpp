// The stipend dialog over the player's two corps: a session driven by scripted pad input (the
// automatic raise allowed, every officer selected, decide, the reopened dialog cancelled) committed as a
// transcript golden and followed by the turn's stipend step reading the setting; the highest stipend
// reached and kept listed but not selectable; the raises per corps and the gold refusal; the setting
// alone; the officers of a decision outside the directly ruled district; the officer list's tabs for
// the command and for the turn's prompt; the session's chosen voice heard in the null sink.
#include "strategy/commands/dialogs/kazou_cmd_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "command_dialog_fixture.h"
#include "gamedata/game_block.h"
#include "sound/sound_manager_object.h"
#include "support/test_heap.h"
#include "core/lowlib/int_math.h"
#include "gamedata/person.h"
#include "gamedata/realm/district.h"
#include "content_builder/game_sound_content.h"
#include "content_builder/sample_content.h"
#include "platform/ax/ax_sink.h"
#include "sound/res/sndres.h"
#include "support/screen/screen_test_harness.h"
#include "support/sink_level.h"
#include "support/test_sound_manager.h"
#include "support/text_golden.h"
#include "strategy/turn/turn_income.h"
#include "ui/framework/window_system.h"
#include "ui/lists/list_run_log.h"

namespace kazou_dialog_test {

using namespace command_dialog_fixture;
using namespace ai_realm_fixture::realm;

// The player's officers whose stipend can rise, with their stipends: 12, 13, 14 in the directly ruled
// corps, 15 in the delegated one; each wishes min(best ability x 20, 1,000).
constexpr int32_t kOfficers[] = {12, 13, 14, 15};
constexpr int32_t kStipends[] = {300, 2000, 4990, 800};

class KazouDialogTest : public CCommandDialogTest {
protected:
    void SetUp() override {
        CCommandDialogTest::SetUp();
        SetParam(291, 1);
        SetParam(294, 1);
        SetParam(295, 20);
        SetParam(296, 5);
        SetParam(297, 1000);
        // Every other officer of the force paid above his wish.
        static EPerson s_aeAll[SStrategyKazouCmdParam::kPersonMax];
        const int32_t all = CStrategyKazouCmdCtrl::nGatherKazouPerson(pcForce(kPlayer), s_aeAll);
        for (int32_t i = 0; i < all; ++i) {
            Person(s_aeAll[i]).Houroku(2000).Chuusei(90);
        }
        for (int32_t i = 0; i < 4; ++i) {
            Person(kOfficers[i]).Houroku(kStipends[i]).Chuusei(60);
        }
        SetAutomatic(false);
    }
    static void SetAutomatic(bool on) { g_GameData.pGetGameBlock()->Set<SGameBlock::kAutoKazou>(on ? 1 : 0); }
    static bool isAutomatic() { return g_GameData.pGetGameBlock()->nGet<SGameBlock::kAutoKazou>() != 0; }
    static std::unique_ptr<CKazouCmdDialog> pDialog(int32_t district = kPlayerDistrict) {
        auto dialog = std::make_unique<CKazouCmdDialog>();
        dialog->SetDistrict(pcDistrict(district));
        dialog->BuildRows();
        return dialog;
    }
    static int32_t nRowOf(const CKazouCmdDialog& dialog, int32_t officer) {
        for (int32_t i = 0; i < dialog.nGetRowCount(); ++i) {
            if (static_cast<const CPerson*>(dialog.rGetRow(i).pGetData()) == pcPerson(officer)) {
                return i;
            }
        }
        return -1;
    }
    // A line whenever the modal dialog or its selection changes.
    void NoteDialog() {
        const CView* modal = g_WindowSystem.pGetModalView();
        std::string now = modal != nullptr ? screen_test::strClassOf(*modal) : "-";
        if (const auto* dialog = dynamic_cast<const CKazouCmdDialog*>(modal); dialog != nullptr) {
            now += ": rows " + std::to_string(dialog->nGetRowCount()) + ", selected " +
                   std::to_string(dialog->nGetSelected()) + ", raises";
            for (int32_t k = 0; k < dialog->nGetDistrictCount(); ++k) {
                const CKazouCmdDialog::STableLine line = dialog->GetTableLine(k);
                now += " " + std::to_string(dialog->nGetRaise(k)) + " (" + std::to_string(line.nBalance) + " -> " +
                       std::to_string(line.nAfter) + ")";
            }
            now += ", option " + std::to_string(dialog->nGetOption()) + ", refusal " +
                   std::to_string(dialog->uiGetDecideRefusal());
        }
        if (now != m_strLast) {
            m_Screen.Note(now);
            m_strLast = now;
        }
    }
    std::string m_strLast;
};

// The player allows the automatic raise, selects everybody and decides: each selectable officer gains
// P295 of stipend and P296 of loyalty, the best paid speaks, the setting is written; the reopened
// dialog is cancelled. The turn's stipend step then reads the setting and raises the underpaid without
// asking.
TEST_F(KazouDialogTest, APlayersSessionRaisesEverybodyAndAllowsTheAutomaticRaise) {
    CStrategyKazouCmdCtrl ctrl;
    ASSERT_TRUE(ctrl.IsDoCommand(static_cast<ECity>(0)));
    std::vector<int32_t> stipends;
    std::vector<int32_t> loyalty;
    const std::vector<int32_t> watched = {11, 12, 13, 14, 15, 16};
    for (const int32_t p : watched) {
        stipends.push_back(pcPerson(p)->nGetHouroku());
        loyalty.push_back(pcPerson(p)->nGetChuuseiBase());
    }
    m_Screen.Start(kDialogGroups);
    // The select-all guide ("list" on ZL, "tick all" or "clear all" on the right stick's press) stands
    // in the middle of its plate, clear of the plate's rim.
    std::vector<std::string> offCentre;
    m_Screen.EveryFrame([&] {
        KeepOffCentreTexts("\x87\x60\x88\xea\x97\x97 ", offCentre);
        ClearDrawCalls();
        NoteDialog();
    });
    // The first focus is on the selected option ("不可"): left to "許可", push it; down to the list,
    // R3 selects all; down to decide, push it; the reopened dialog is cancelled.
    m_Screen.Play("wait 2\npress LEFT\nwait 1\npress A\nwait 2\npress DOWN\nwait 1\npress R3\nwait 2\n"
                  "press DOWN\nwait 1\npress A\nwait 6\npress B\nwait 4\n",
                  [&] {
                      ctrl.DoCommand(m_Screen.pHeap(), nullptr, static_cast<ECity>(0));
                      return 0;
                  });
    m_Screen.EveryFrame(nullptr);
    m_Screen.Note("closed");
    m_Screen.Note(strTold());
    m_Screen.Note(strJournal());
    m_Screen.Note(std::string("automatic raise ") + (isAutomatic() ? "on" : "off"));
    for (size_t i = 0; i < watched.size(); ++i) {
        const CPerson* person = pcPerson(watched[i]);
        if (person->nGetHouroku() != stipends[i] || person->nGetChuuseiBase() != loyalty[i]) {
            m_Screen.Note("officer " + std::to_string(watched[i]) + ": stipend " + std::to_string(stipends[i]) +
                          " -> " + std::to_string(person->nGetHouroku()) + ", loyalty " + std::to_string(loyalty[i]) +
                          " -> " + std::to_string(person->nGetChuuseiBase()));
        }
    }
    EXPECT_TRUE(text_golden::MatchesGolden(strGolden("kazou_session"), m_Screen.strLog()));
    EXPECT_EQ(offCentre, std::vector<std::string>{});
    EXPECT_EQ(m_Screen.uiHeapUsed(), m_Screen.uiHeapBefore());
    EXPECT_EQ(pcPerson(14)->nGetHouroku(), CStrategyKazouCmdCtrl::kHourokuMax);
    EXPECT_TRUE(isAutomatic());

    // The month's stipend step: with the setting on nobody is asked, the underpaid get their wish.
    Person(12).Houroku(100);
    mes_transcript::Clear();
    g_StandInJournal.Clear();
    TurnHourokuKazou();
    EXPECT_EQ(pcPerson(12)->nGetHouroku(), 1000);
    EXPECT_EQ(strTold(), "nothing told");
}

// The same session with the sound manager on the null sink and the speaker's voice file in the
// content: the chosen line is read and heard, the output silent until the officer speaks (the
// dialogs' sound effects have no banks here) and sounding in the frames after.
TEST_F(KazouDialogTest, TheSpeakersChosenVoiceIsHeardInTheNullSink) {
    // The line the session's speaker (officer 14, the best paid) is given: the take the random
    // sequence's draw picks from this state.
    Srand(1);
    constexpr int32_t kVoice = 3164;
    CStrategyKazouCmdCtrl ctrl;
    ASSERT_TRUE(ctrl.IsDoCommand(static_cast<ECity>(0)));
    m_Screen.Start(kDialogGroups);
    // The voice slots' stream sets are made on a heap of their own, as the shell's.
    static CTestHeap s_voices(1u << 20);
    g_SoundHooks.pfnGetVoiceStreamHeap = [] { return static_cast<ovra::IMemoryAllocator*>(s_voices.pGet()); };
    // The manager and the hooks go however the test ends.
    struct SSoundScope {
        ~SSoundScope() {
            DiscardSNDMGR();
            g_SoundHooks = kDefaultSoundHooks;
        }
    } scope;
    std::string error;
    ASSERT_TRUE(content_builder::bWriteContentFiles(
        m_Screen.GetContentFolder().string(),
        {{VoiceDataTable()[kVoice - kBankSeCount].path, content_builder::BuildVoiceFile(kVoice)}}, error))
        << error;
    CSoundManager* sound = pStartTestSoundManager(true);
    ASSERT_NE(sound, nullptr);
    // Each frame: its 33 ms of audio rendered (eleven audio frames), the loudest kept, and the sound
    // manager's update; the first frame rendered after the voice was asked for.
    std::vector<int32_t> peaks;
    int32_t spokeAt = -1;
    m_Screen.EveryFrame([&] {
        const int32_t peak = nRenderGameFramePeak();
        UpdateSNDMGR();
        peaks.push_back(peak);
        for (uint32_t i = 0; spokeAt < 0 && i < g_StandInJournal.uiGetCount(); ++i) {
            if (std::string(g_StandInJournal.pGetCall(i)->pszName) == "sndmgrPlayVoice") {
                spokeAt = static_cast<int32_t>(peaks.size()) - 1;
                EXPECT_EQ(g_StandInJournal.pGetCall(i)->anArg[0], kVoice);
            }
        }
    });
    m_Screen.Play("wait 2\npress LEFT\nwait 1\npress A\nwait 2\npress DOWN\nwait 1\npress R3\nwait 2\n"
                  "press DOWN\nwait 1\npress A\nwait 12\npress B\nwait 4\n",
                  [&] {
                      ctrl.DoCommand(m_Screen.pHeap(), nullptr, static_cast<ECity>(0));
                      return 0;
                  });
    m_Screen.EveryFrame(nullptr);
    ASSERT_GT(spokeAt, 0) << "nobody spoke";
    // The frame after the line was asked for is the first that sounds.
    for (int32_t i = 0; i < spokeAt; ++i) {
        EXPECT_EQ(peaks[i], 0) << "frame " << i << " before the voice";
    }
    EXPECT_GT(peaks[spokeAt], 0) << "the voice was not heard";
}

// An officer raised to the highest stipend stays listed at the reopening, no longer selectable, and
// select-all passes him over.
TEST_F(KazouDialogTest, TheHighestStipendIsListedButNotSelectable) {
    auto first = pDialog();
    const int32_t row = nRowOf(*first, 14);
    ASSERT_GE(row, 0);
    EXPECT_TRUE(first->rGetRow(row).isSelectable());
    first->SelectRow(row, true);
    first->EnterDecideButton();
    SStrategyKazouCmdParam param{};
    ASSERT_TRUE(first->GetParam(param));
    CStrategyKazouCmdCtrl::PostProcess(param);
    EXPECT_EQ(pcPerson(14)->nGetHouroku(), 5000);
    EXPECT_EQ(pcPerson(14)->nGetChuuseiBase(), 65);

    int32_t count = 0;
    const EPerson* candidates = first->pcGetCandidates(count);
    auto again = std::make_unique<CKazouCmdDialog>();
    again->SetCandidates(candidates, count, pcDistrict(kPlayerDistrict));
    again->BuildRows();
    const int32_t kept = nRowOf(*again, 14);
    ASSERT_GE(kept, 0) << "still listed";
    EXPECT_FALSE(again->rGetRow(kept).isSelectable());
    again->SwitchAllSelect();
    EXPECT_FALSE(again->rGetRow(kept).isSelected());
    EXPECT_EQ(again->nGetSelected(), again->nGetRowCount() - 1);
    EXPECT_STREQ(again->strGetKeyGuide(), "\x87\x60\x88\xea\x97\x97 \x87\x64\x91\x53\x89\xf0\x8f\x9c");
    again->SwitchAllSelect();
    EXPECT_EQ(again->nGetSelected(), 0);
}

// The rows come underpaid first, then by loyalty ascending and number; "許可" selects every underpaid
// officer and keeps the earlier selection.
TEST_F(KazouDialogTest, AllowingSelectsTheUnderpaid) {
    Person(13).Chuusei(20);
    auto dialog = pDialog();
    ASSERT_GE(dialog->nGetRowCount(), 4);
    // 12 (300) and 15 (800) wish 1,000: underpaid, both loyal 60, so by number.
    EXPECT_EQ(nRowOf(*dialog, 12), 0);
    EXPECT_EQ(nRowOf(*dialog, 15), 1);
    EXPECT_LT(nRowOf(*dialog, 13), nRowOf(*dialog, 14)) << "loyalty 20 before 60";
    dialog->SelectRow(nRowOf(*dialog, 13), true);
    dialog->PushOption(CKazouCmdDialog::kOptionAllow);
    EXPECT_TRUE(dialog->rGetRow(0).isSelected());
    EXPECT_TRUE(dialog->rGetRow(1).isSelected());
    EXPECT_TRUE(dialog->rGetRow(nRowOf(*dialog, 13)).isSelected());
    EXPECT_FALSE(dialog->rGetRow(nRowOf(*dialog, 14)).isSelected());
    EXPECT_EQ(dialog->nGetSelected(), 3);
    EXPECT_FALSE(isAutomatic()) << "only the decision writes the setting";
}

// Each corps sums the raises of its own selected officers; a corps whose gold and balance cannot pay
// them disables decide with 10605, a corps with nobody raised never does, however poor; nothing to do
// is 5005.
TEST_F(KazouDialogTest, RaisesPerCorpsAndTheGoldRefusal) {
    auto dialog = pDialog();
    dialog->UpdateAll();
    EXPECT_EQ(dialog->uiGetDecideRefusal(), 5005u);
    ASSERT_EQ(dialog->nGetDistrictCount(), 2);
    dialog->SelectRow(nRowOf(*dialog, 12), true);
    dialog->SelectRow(nRowOf(*dialog, 13), true);
    dialog->SelectRow(nRowOf(*dialog, 15), true);
    EXPECT_EQ(dialog->nGetRaise(0), 40);
    EXPECT_EQ(dialog->nGetRaise(1), 20);
    EXPECT_EQ(dialog->GetTableLine(0).nAfter, dialog->GetTableLine(0).nBalance - 40);
    EXPECT_EQ(dialog->uiGetDecideRefusal(), 0u);

    // Raises beyond what the delegated corps' gold and balance can pay: refused while its officer is
    // selected; the ruled corps, with nobody selected, never refuses, even without gold.
    SetParam(295, 5000000);
    pcDistrict(kPlayerAiDistrict)->SetGold(0);
    pcDistrict(kPlayerDistrict)->SetGold(0);
    dialog->SelectRow(nRowOf(*dialog, 12), false);
    dialog->SelectRow(nRowOf(*dialog, 13), false);
    EXPECT_EQ(dialog->nGetRaise(0), 0);
    EXPECT_EQ(dialog->uiGetDecideRefusal(), 10605u);
    dialog->SelectRow(nRowOf(*dialog, 15), false);
    dialog->SelectRow(nRowOf(*dialog, 12), true);
    EXPECT_EQ(dialog->uiGetDecideRefusal(), 10605u) << "the ruled corps cannot pay it either";
    pcDistrict(kPlayerDistrict)->SetGold(10000000);
    dialog->UpdateAll();
    EXPECT_EQ(dialog->uiGetDecideRefusal(), 0u);
}

// Nobody selected but the option switched to "許可": decide is enabled, the sovereign says 10603 and
// the setting is set; nothing is raised.
TEST_F(KazouDialogTest, TheSettingAloneIsADecision) {
    Person(12).Houroku(2000);
    Person(15).Houroku(2000);
    auto dialog = pDialog();
    dialog->PushOption(CKazouCmdDialog::kOptionAllow);
    EXPECT_EQ(dialog->nGetSelected(), 0) << "nobody underpaid";
    EXPECT_EQ(dialog->uiGetDecideRefusal(), 0u);
    dialog->EnterDecideButton();
    SStrategyKazouCmdParam param{};
    dialog->GetParam(param);
    EXPECT_EQ(param.nCount, 0);
    EXPECT_EQ(param.nDistrict, kPlayerDistrict);
    EXPECT_TRUE(isAutomatic());
    EXPECT_EQ(strTold(), "speech 10603");
}

// Outside the directly ruled district the decision still names the selected officers (not only their
// count), and nothing is said.
TEST_F(KazouDialogTest, ADecisionOutsideTheRuledDistrictNamesItsOfficers) {
    auto dialog = pDialog(kPlayerAiDistrict);
    dialog->SelectRow(nRowOf(*dialog, 15), true);
    dialog->SelectRow(nRowOf(*dialog, 12), true);
    dialog->EnterDecideButton();
    SStrategyKazouCmdParam param{};
    dialog->GetParam(param);
    ASSERT_EQ(param.nCount, 2);
    EXPECT_EQ(param.nDistrict, kPlayerAiDistrict);
    EXPECT_EQ(param.aePerson[0], 12);
    EXPECT_EQ(param.aePerson[1], 15);
    EXPECT_EQ(strTold(), "nothing told");
    CStrategyKazouCmdCtrl::PostProcess(param);
    EXPECT_EQ(pcPerson(15)->nGetHouroku(), 820);
}

// The officer list opens on the stipend tabs: the command's without, the turn prompt's with the raise
// each officer wants (column 104) after treatment, loyalty and, for the command, the stipend.
TEST_F(KazouDialogTest, TheCommandAndThePromptOpenTheirOwnListTabs) {
    static std::vector<int32_t> s_First;
    list_run_log::SetListAnswer([](const list_run_log::SListCall& call, int32_t* result) {
        s_First.clear();
        for (const int32_t* c = call.pTabs != nullptr ? call.pTabs[0].pnColumns : nullptr; c != nullptr && *c >= 0;
             ++c) {
            s_First.push_back(*c);
        }
        *result = list_run_log::nAnswerList(call, -1);
        return true;
    });
    auto command = pDialog();
    command->ShowInfoList();
    EXPECT_EQ(s_First, (std::vector<int32_t>{0, 98, 56, 27, 15, 16, 17, 18, 58}));

    const CPerson* asked[2] = {pcPerson(12), pcPerson(15)};
    auto prompt = std::make_unique<CKazouCmdDialog>();
    prompt->SetMember(asked, 2, pcDistrict(kPlayerDistrict));
    prompt->BuildRows();
    ASSERT_EQ(prompt->nGetRowCount(), 2);
    prompt->ShowInfoList();
    EXPECT_EQ(s_First, (std::vector<int32_t>{0, 98, 56, 104, 27, 15, 16, 17, 18, 58}));
    list_run_log::SetListAnswer(nullptr);
}

}  // namespace kazou_dialog_test
