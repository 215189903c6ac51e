// The command frame: the controllers' texts cut within 127 bytes at a character boundary; the run of a
// command dialog, which commits only a decided dialog whose record could be taken; and the facility
// session without a dialog of its own: a construction, its cancellation and an extension, with the
// questions, sounds and realm changes in a transcript golden.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "command_dialog_fixture.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/house.h"
#include "gamedata/realm/house_design.h"
#include "gamedata/stand_in_journal.h"
#include "strategy/commands/dialogs/haizoku_cmd_dialog.h"
#include "strategy/commands/strategy_base_cmd_ctrl.h"
#include "strategy/commands/strategy_kensetsu_cmd_ctrl.h"
#include "strategy/commands/strategy_zouchiku_cmd_ctrl.h"
#include "support/text_golden.h"
#include "text/msg_args.h"

namespace command_frame_test {

using namespace command_dialog_fixture;
using namespace ai_realm_fixture::realm;

// Texts of 200 bytes: single-byte, and double-byte characters from the first byte, and from the
// second; each is kept whole within 127 bytes and ends with its zero.
TEST(CommandFrameTexts, LongTextsAreCutAtACharacterBoundary) {
    struct SCase {
        const char* pszName;
        uint32_t uiLead;  // single-byte characters before the double-byte ones
        bool bDouble;
        size_t uExpected;
    };
    const SCase cases[] = {
        {"single-byte", 200, false, 127},
        {"double-byte from the first byte", 0, true, 126},
        {"double-byte after one single-byte", 1, true, 127},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        std::string text(c.uiLead, 'a');
        while (text.size() < 200) {
            text += c.bDouble ? "\x82\xa0" : "a";  // "あ"
        }
        CStrategyBaseCmdCtrl ctrl;
        ctrl.SetDisableMsg(text.c_str());
        ctrl.SetEnableMsg(text.c_str());
        for (const char* stored : {ctrl.strGetDisableMsg(), ctrl.strGetEnableMsg()}) {
            EXPECT_EQ(std::strlen(stored), c.uExpected);
            EXPECT_EQ(std::string(stored), text.substr(0, c.uExpected));
        }
        ctrl.SetDisableMsg(nullptr);
        EXPECT_STREQ(ctrl.strGetDisableMsg(), "");
    }
}

// The assignment dialog's helpers are the facility commands' own: nothing to sort or to tell leaves
// the list and the buffer as they were.
TEST(CommandFrameTexts, TheAssignmentDialogsHelpers) {
    EXPECT_FALSE(CHaizokuCmdDialog::SortPerson(0, nullptr, 3, nullptr, kNoPerson));
    char text[8] = "same";
    CHaizokuCmdDialog::GetCancelMsg(text, sizeof(text), nullptr, nullptr);
    CHaizokuCmdDialog::GetCancelKahiMsg(text, sizeof(text), nullptr, nullptr);
    EXPECT_STREQ(text, "same");
}

// A stand-in for a command dialog that records what the run does with it.
struct SFakeDialog {
    uint32_t m_dwButtonFlags = 0x10;
    EHelpId m_eHelpId = static_cast<EHelpId>(-1);
    int32_t nResult = 0;
    bool bGetParam = true;
    std::string strSteps;
    void Initialize(SQuorDialogParam& /*param*/) { strSteps += "initialize "; }
    int32_t DoModal(CView* parent) {
        strSteps += parent == nullptr ? "modal " : "modal-over-parent ";
        return nResult;
    }
    bool GetParam(int32_t& record) const {
        record = 7;
        return bGetParam;
    }
};

// The run: initialize, set the target, buttons or 3 and the help topic, the modal wait; a commit only
// for a decided dialog whose GetParam answered true (a cancel and a wait the pump ended return 0).
TEST(CommandFrameRun, OnlyADecidedDialogWithItsRecordCommits) {
    struct SCase {
        const char* pszName;
        int32_t nResult;
        bool bGetParam;
        bool bCommit;
    };
    const SCase cases[] = {
        {"decided", 1, true, true},
        {"cancelled or interrupted", 0, true, false},
        {"GetParam failed", 1, false, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        SFakeDialog dialog;
        dialog.nResult = c.nResult;
        dialog.bGetParam = c.bGetParam;
        SQuorDialogParam param = cmd_dialog_frame::MakeParam(nullptr, 418, 355, static_cast<E_DLGCAPTION>(0));
        int32_t record = 0;
        const bool commit = cmd_dialog_frame::bRun(
            dialog, param, static_cast<EHelpId>(400), [](SFakeDialog& d) { d.strSteps += "set "; }, record);
        EXPECT_EQ(commit, c.bCommit);
        EXPECT_EQ(dialog.strSteps, "initialize set modal ");
        EXPECT_EQ(dialog.m_dwButtonFlags, 0x13u);
        EXPECT_EQ(dialog.m_eHelpId, 400);
    }
    // The parameters: the whole width, the dialogs' priority, the decide button centred.
    const SQuorDialogParam param = cmd_dialog_frame::MakeParam(nullptr, 436, 373, static_cast<E_DLGCAPTION>(1), 0x48480);
    EXPECT_EQ(param.uiPriority, 0x50000u);
    EXPECT_EQ(param.rgRequest.width, 1024);
    EXPECT_EQ(param.rgRequest.height, 436);
    EXPECT_EQ(param.uiDialogId, 0x48480u);
    EXPECT_EQ(param.ptDecideOffset.x, 442);
    EXPECT_EQ(param.ptDecideOffset.y, 373);
    EXPECT_EQ(param.rgBase.height, 576);
}

class KensetsuSessionTest : public CCommandDialogTest {};

// The player builds a shrine over a market, cancels it with a refund, builds a market again once it is
// up extends it; each step's questions, sounds, journal entry and realm changes are in the transcript.
TEST_F(KensetsuSessionTest, AConstructionItsCancelAndAnExtension) {
    constexpr int32_t kSlot = 5;
    Slots(0, kSlot + 1);
    CHouse* plot = PutHouse(0, kSlot, 0, 1);
    CDistrict* district = pcDistrict(kPlayerDistrict);
    district->SetGold(50'000);
    std::string log;
    uint32_t told = 0;
    uint32_t commits = 0;
    const auto step = [&](const std::string& what) {
        log += what + "\n";
        for (; const SStandInCall* call = g_StandInJournal.pGetCall(told); ++told) {
            if (std::string(call->pszName) == "sndmgrPlaySE") {
                log += "  sound " + std::to_string(call->anArg[0]) + "\n";
            }
        }
        for (uint32_t i = 0; i < yes_no_script::uiGetQuestionCount(); ++i) {
            const yes_no_script::SQuestion* q = yes_no_script::pGetQuestion(i);
            log += "  question " + std::to_string(q->message.nMessage) + (q->bAnswer ? " yes" : " no") + "\n";
        }
        yes_no_script::Clear();
        for (; const SCommitEntry* entry = g_CommitJournal.pGetEntry(commits); ++commits) {
            log += std::string("  commit ") + entry->pszCommand + ":";
            for (uint32_t f = 0; f < entry->uiFieldNum; ++f) {
                log += " " + std::to_string(entry->anField[f]);
            }
            log += "\n";
        }
        log += "  plot " + std::to_string(plot->eGetNumber()) + ": design " + std::to_string(plot->eGetDesign()) +
               " status " + std::to_string(plot->nGetStatus()) + " extension " +
               std::to_string(plot->nGetConstructCounter()) + "; gold " + std::to_string(district->nGetGold()) + "\n";
    };
    step("start");
    CStrategyKensetsuCmdCtrl kensetsu;
    SStrategyKensetsuCmdParam build{nullptr, plot->eGetNumber(), 35};  // a shrine of level 1
    CStrategyKensetsuCmdCtrl::PostProcess(build);
    step("construction of design 35");
    yes_no_script::PushAnswer(false);
    EXPECT_FALSE(kensetsu.CancelCommand(m_Screen.pHeap(), plot, 0));
    step("cancel, answered no");
    yes_no_script::PushAnswer(true);
    EXPECT_TRUE(kensetsu.CancelCommand(m_Screen.pHeap(), plot, 0));
    step("cancel, answered yes");
    SStrategyKensetsuCmdParam market{nullptr, plot->eGetNumber(), 0};
    CStrategyKensetsuCmdCtrl::PostProcess(market);
    plot->ClearHouseStatus();
    step("construction of design 0, finished");
    CStrategyZouchikuCmdCtrl zouchiku;
    EXPECT_TRUE(zouchiku.IsDoCommand(plot));
    yes_no_script::PushAnswer(true);
    EXPECT_TRUE(zouchiku.DoCommand(m_Screen.pHeap(), plot));
    step("extension, answered yes");
    ClearCreatedMessages();
    EXPECT_TRUE(zouchiku.IsDoCommand(plot));
    ASSERT_EQ(uiGetCreatedMessageCount(), 1u);
    step("extension test while it runs: true with its explanation " +
         std::to_string(pGetCreatedMessage(0)->args.uiGetMessageNumber()));
    EXPECT_TRUE(text_golden::MatchesGolden(strGolden("kensetsu_session"), log));
}

}  // namespace command_frame_test
