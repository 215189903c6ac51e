// The negotiation command controller: the dialog's frame and caption by step, the contents each step
// takes back from a decided dialog, and a broken-off dialog that leaves every content as handed in; the
// dialog is the real one, played from input scripts.
#include "strategy/diplomacy/gaikou_kousyou_cmd_ctrl.h"

#include <gtest/gtest.h>

#include <cstdint>

#include <string>

#include "gaikou_screen_fixture.h"
#include "gamedata/stand_in_journal.h"
#include "strategy/diplomacy/gaikou_kousyou_cmd_dialog.h"
#include "text/mes_win.h"
#include "text/yes_no_narration.h"

namespace gaikou_kousyou_cmd_ctrl_test {

using namespace ai_realm_fixture::realm;

constexpr int32_t kPlayerEnvoy = 12;

// From a choice page back to the main page, then broken off (the question answered yes).
constexpr char kBreakOff[] = "wait 3\npress B\nwait 2\npress B\nwait 3\n";
// Page 4: down to the alliance extension, left to the alliance, A; page 0: the decide key.
constexpr char kDoumei[] = "wait 3\npress DOWN\nwait 1\npress LEFT\nwait 1\npress A\nwait 3\npress X\nwait 3\n";
// Page 5: down, right and right to "なし", A; the main page: the decide key.
constexpr char kNothing[] = "wait 3\npress DOWN\nwait 1\npress RIGHT\nwait 1\npress RIGHT\nwait 1\npress A\nwait 3\n"
                            "press X\nwait 3\n";

class GaikouKousyouCmdCtrlTest : public gaikou_screen_fixture::CGaikouScreenTest {
protected:
    void SetUp() override {
        gaikou_screen_fixture::CGaikouScreenTest::SetUp();
        m_Screen.Start({293});
        yes_no_script::Clear();
        yes_no_script::SetUnscriptedAnswer(true);
    }
    void TearDown() override {
        yes_no_script::SetUnscriptedAnswer(false);
        yes_no_script::Clear();
        gaikou_screen_fixture::CGaikouScreenTest::TearDown();
    }

    // The six contents of one call, in and out.
    struct SContents {
        EGaikouNaiyou eDemand;
        int32_t nDemand;
        EGaikouNaiyou eAsk;
        int32_t nAsk;
        EGaikouNaiyou eOffer;
        int32_t nOffer;
        bool operator==(const SContents&) const = default;
    };
    int32_t Run(E_GAIKOUSTATE step, E_GAIKOUSIDE side, SContents& c, ovra::IMemoryAllocator* alloc,
                const std::string& script) {
        int32_t result = -1;
        m_Screen.Play(script, [&] {
            CStrategyGaikouKousyouCmdCtrl::DoCommand(pcForce(kNeighbour), pcPerson(kPlayerEnvoy), 2, c.eDemand,
                                                     c.nDemand, c.eAsk, c.nAsk, c.eOffer, c.nOffer, side, nullptr,
                                                     step, result, alloc, nullptr);
            return 0;
        });
        return result;
    }
    static const SStandInCall* Call(const char* name) {
        const int32_t at = g_StandInJournal.nFind(name);
        return at >= 0 ? g_StandInJournal.pGetCall(static_cast<uint32_t>(at)) : nullptr;
    }
};

// The caption tells the step; the tribute steps tell whether a demand stands.
TEST_F(GaikouKousyouCmdCtrlTest, TheCaptionTellsTheStep) {
    struct SCase {
        E_GAIKOUSTATE eStep;
        EGaikouNaiyou eDemand;
        int32_t nValue;
        int32_t nCaption;
    };
    const SCase cases[] = {
        {GAIKOUSTATE_YOUKYUU, GAIKOU_NAIYOU_NONE, 0, 55},     {GAIKOUSTATE_SAISHUU, GAIKOU_NAIYOU_GOLD, 9, 56},
        {GAIKOUSTATE_MITSUGIMONO, GAIKOU_NAIYOU_NONE, 0, 59}, {GAIKOUSTATE_MITSUGIMONO, GAIKOU_NAIYOU_GOLD, 0, 58},
        {GAIKOUSTATE_MITSUGIMONO, GAIKOU_NAIYOU_NONE, 5, 58}, {GAIKOUSTATE_TEIJI, GAIKOU_NAIYOU_NONE, 0, 59},
        {GAIKOUSTATE_TEIJI, GAIKOU_NAIYOU_DOUMEI, 0, 58},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.nCaption);
        EXPECT_EQ(CStrategyGaikouKousyouCmdCtrl::eGetCaption(c.eStep, c.eDemand, c.nValue), c.nCaption);
        g_StandInJournal.Clear();
        SContents contents{c.eDemand, c.nValue, GAIKOU_NAIYOU_NONE, 0, GAIKOU_NAIYOU_NONE, 0};
        Run(c.eStep, GAIKOUSIDE_SHISHA, contents, m_Screen.pHeap(), kBreakOff);
        const SStandInCall* frame = Call("CStrategyGaikouKousyouCmdCtrl::Frame");
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->anArg[0], c.nCaption);
        EXPECT_EQ(frame->anArg[1], CStrategyGaikouKousyouCmdCtrl::kHelpId);
        EXPECT_EQ(frame->anArg[2], CStrategyGaikouKousyouCmdCtrl::kDialogHeight);
        EXPECT_EQ(frame->anArg[3], 1);
    }
}

// A decided dialog hands back what its step chose; a broken-off one leaves all six contents as they
// were handed in, whatever the dialog did with its copy. The alliance keeps the demand's value; "none"
// as a tribute clears it.
TEST_F(GaikouKousyouCmdCtrlTest, ContentsComeBackOnlyFromADecision) {
    const SContents start{GAIKOU_NAIYOU_GOLD, 5000, GAIKOU_NAIYOU_HYOUROU, 300, GAIKOU_NAIYOU_HYOUROU, 300};
    struct SCase {
        const char* pszName;
        E_GAIKOUSTATE eStep;
        std::string script;
        SContents expected;
        int32_t nResult;
    };
    const SCase cases[] = {
        {"demand chosen", GAIKOUSTATE_YOUKYUU, kDoumei,
         {GAIKOU_NAIYOU_DOUMEI, 5000, GAIKOU_NAIYOU_HYOUROU, 300, GAIKOU_NAIYOU_HYOUROU, 300}, 1},
        {"tribute asked: asked and answer", GAIKOUSTATE_MITSUGIMONO, kNothing,
         {GAIKOU_NAIYOU_GOLD, 5000, GAIKOU_NAIYOU_NONE, 0, GAIKOU_NAIYOU_NONE, 0}, 1},
        {"tribute offered: the answer only", GAIKOUSTATE_TEIJI, std::string("wait 3\npress A\n") + kNothing,
         {GAIKOU_NAIYOU_GOLD, 5000, GAIKOU_NAIYOU_HYOUROU, 300, GAIKOU_NAIYOU_NONE, 0}, 1},
        {"final answer changes nothing", GAIKOUSTATE_SAISHUU, "wait 3\npress X\nwait 3\n", start, 1},
        {"broken off after a change", GAIKOUSTATE_YOUKYUU,
         "wait 3\npress DOWN\nwait 1\npress LEFT\nwait 1\npress A\nwait 3\npress B\nwait 3\n", start, 0},
        {"broken off at once", GAIKOUSTATE_TEIJI, kBreakOff, start, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        SContents contents = start;
        EXPECT_EQ(Run(c.eStep, GAIKOUSIDE_UKEIRE, contents, nullptr, c.script), c.nResult);
        EXPECT_EQ(contents, c.expected);
    }
    EXPECT_EQ(m_Screen.uiHeapUsed(), m_Screen.uiHeapBefore());
}

// A run without a player (the headless reader active) breaks every step off without a dialog, the
// contents as handed in.
TEST_F(GaikouKousyouCmdCtrlTest, ARunWithoutAPlayerBreaksOff) {
    mes_win_reader::SetActive(true);
    const SContents start{GAIKOU_NAIYOU_GOLD, 5000, GAIKOU_NAIYOU_HYOUROU, 300, GAIKOU_NAIYOU_HYOUROU, 300};
    for (const E_GAIKOUSTATE step : {GAIKOUSTATE_YOUKYUU, GAIKOUSTATE_MITSUGIMONO, GAIKOUSTATE_SAISHUU}) {
        SCOPED_TRACE(step);
        SContents contents = start;
        int32_t frames = 0;
        m_Screen.EveryFrame([&] { ++frames; });
        EXPECT_EQ(Run(step, GAIKOUSIDE_UKEIRE, contents, nullptr, ""), 0);
        m_Screen.EveryFrame({});
        EXPECT_EQ(frames, 0);
        EXPECT_EQ(contents, start);
    }
    mes_win_reader::SetActive(false);
}

// The dialog finds the negotiation's parties and starts on the step's page; a target without a ruler
// leaves it without parties on page 0, where it opens and can be broken off.
TEST_F(GaikouKousyouCmdCtrlTest, TheDialogLooksThePartiesUp) {
    SStrategyGaikouKousyouCmdParam record{};
    record.pEnvoy = pcPerson(kPlayerEnvoy);
    record.pTargetForce = pcForce(kNeighbour);
    record.eState = GAIKOUSTATE_TEIJI;
    record.nYoukyuuValue = 42;
    CGaikouKousyouCmdDialog dialog;
    dialog.SetParam(record);
    EXPECT_TRUE(dialog.bHasParties());
    EXPECT_EQ(dialog.rGetParties().pEnvoyForce, pcForce(kPlayer));
    EXPECT_EQ(dialog.nGetPage(), GAIKOUSTATE_TEIJI);
    EXPECT_EQ(dialog.nGetReturnPage(), GAIKOUSTATE_TEIJI);
    SStrategyGaikouKousyouCmdParam out{};
    EXPECT_TRUE(dialog.GetParam(out));
    EXPECT_EQ(out.nYoukyuuValue, 42);

    record.pTargetForce = pcForce(7);
    CGaikouKousyouCmdDialog lost;
    lost.SetParam(record);
    EXPECT_FALSE(lost.bHasParties());
    EXPECT_EQ(lost.nGetPage(), 0);

    // Opened so, it shows page 0 and ends on a break-off or on the decide key with the contents as
    // they were handed in.
    for (const char* script : {"wait 3\npress B\nwait 3\n", "wait 3\npress X\nwait 3\n"}) {
        SCOPED_TRACE(script);
        CGaikouKousyouCmdDialog dialog;
        dialog.SetParam(record);
        SQuorDialogParam frame;
        frame.pAllocator = m_Screen.pHeap();
        frame.rgRequest = CREGION(0, 0, 1024, CStrategyGaikouKousyouCmdCtrl::kDialogHeight);
        dialog.Initialize(frame);
        int32_t page = -1;
        m_Screen.EveryFrame([&] { page = dialog.nGetPage(); });
        m_Screen.Play(script, [&] { return dialog.DoModal(nullptr); });
        m_Screen.EveryFrame({});
        EXPECT_EQ(page, 0);
        SStrategyGaikouKousyouCmdParam after{};
        dialog.GetParam(after);
        EXPECT_EQ(after.nYoukyuuValue, 42);
    }
    EXPECT_EQ(m_Screen.uiHeapUsed(), m_Screen.uiHeapBefore());
}

}  // namespace gaikou_kousyou_cmd_ctrl_test
