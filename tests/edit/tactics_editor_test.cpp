// The tactic editor without its screen: which battle values get a slider line and how a line reads
// and writes them (sign kept, divisions toward zero), the touched tactics that apply writes and
// reflects with the list's save request, the resets to the scenario's values, the changed flag on a
// switch, and question 5276 before unapplied changes are dropped.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "edit/edit_test_support.h"
#include "edit/mode/tactics_edit.h"
#include "edit/mode/tactics_edit_lines.h"
#include "edit/mode/tactics_edit_manager.h"
#include "text/yes_no_narration.h"
#include "ui/lists/list_ctrl.h"
#include "ui/lists/list_manager.h"

namespace {

using ST = STacticsSaveData;
namespace lines = tactics_edit_lines;

TEST(TacticsEditLines, EachLineReadsAndWritesItsValueKeepingTheSign)
{
    struct SCase {
        const char* pszName;
        lines::E_EDIT eKind;
        SRawField field;
        int32_t nStart;
        const char* pszValue;  // the value text as the row shows it
        uint32_t dwMin, dwMax, dwSlider;
        uint32_t dwMoved;      // the slider moved to
        int32_t nWritten;
        bool bDown;            // the caption of a decrease
    };
    const SCase cases[] = {
        {"cost 30 on 1..9", lines::EDIT_COST, ST::kCost, 30, "3", 1, 9, 3, 9, 90, false},
        {"cost 35 truncates", lines::EDIT_COST, ST::kCost, 35, "3", 1, 9, 3, 2, 20, false},
        {"effect time", lines::EDIT_TIME, ST::kTime, 15500, "15", 1, 200, 15, 200, 200000, false},
        {"leadership -12", lines::EDIT_TOUSOTSU, ST::kTousotsu, -12, "12", 1, 100, 12, 40, -40, true},
        {"war +5", lines::EDIT_BURYOKU, ST::kBuryoku, 5, "5", 1, 100, 5, 100, 100, false},
        {"combat power 7", lines::EDIT_TOTAL_POWER, ST::kTotalPower, 7, "35", 5, 150, 35, 150, 30, false},
        {"defence -7 truncates", lines::EDIT_PROTECTION, ST::kProtection, -7, "35", 5, 150, 35, 12, -2, true},
        {"destruction on 5..50", lines::EDIT_HAKAI, ST::kHakaiPower, 4, "20", 5, 50, 20, 50, 10, false},
        {"mobility 0.8", lines::EDIT_MOBILE, ST::kMobilePower, 8, "0.8\x94\x7b", 10, 90, 80, 30, 3, false},
        {"range rate 1.3", lines::EDIT_RANGE_RATE, ST::kRange, 13, "1.3\x94\x7b", 110, 200, 130, 200, 20, false},
        {"troop amount -6", lines::EDIT_HEIRYOKU, ST::kHeiryoku, -6, "60", 10, 150, 60, 150, -15, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        ST r{};
        r.Set<ST::kEffectKind>(3);
        SetRawField(r.aby, c.field, c.nStart);
        char text[32];
        lines::FormatValue(c.eKind, r, text);
        EXPECT_STREQ(text, c.pszValue);
        const lines::SSlider s = lines::GetSlider(c.eKind, r);
        EXPECT_EQ(s.dwMin, c.dwMin);
        EXPECT_EQ(s.dwMax, c.dwMax);
        EXPECT_EQ(s.dwValue, c.dwSlider);
        if (c.eKind >= lines::EDIT_TOUSOTSU && c.eKind <= lines::EDIT_PROTECTION) {
            ST up{};
            SetRawField(up.aby, c.field, 1);
            EXPECT_EQ(std::string(lines::pszCaption(c.eKind, r)) != lines::pszCaption(c.eKind, up), c.bDown);
        }
        lines::WriteBack(c.eKind, c.dwMoved, r);
        EXPECT_EQ(nGetRawField(r.aby, c.field), c.nWritten);
    }
    // The effect range writes both axes; the troop amount is captioned by the effect group.
    ST r{};
    r.Set<ST::kRangeX>(50);
    lines::WriteBack(lines::EDIT_RANGE, 60, r);
    EXPECT_EQ(r.nGet<ST::kRangeX>(), 600);
    EXPECT_EQ(r.nGet<ST::kRangeY>(), 600);
    r.Set<ST::kEffectKind>(0);
    EXPECT_STREQ(lines::pszCaption(lines::EDIT_HEIRYOKU, r), "\x89\xf1\x95\x9c\x97\xca");
    r.Set<ST::kEffectKind>(4);
    EXPECT_STREQ(lines::pszCaption(lines::EDIT_HEIRYOKU, r), "\x88\xd0\x97\xcd");
    r.Set<ST::kEffectKind>(12);
    EXPECT_EQ(lines::pszCaption(lines::EDIT_HEIRYOKU, r), nullptr);
}

TEST(TacticsEditLines, LinesAreOfferedInTheirOrderAndAtMostSeven)
{
    ST game{};
    for (const SRawField f : {ST::kMobilePower, ST::kRange, ST::kView}) {
        SetRawField(game.aby, f, 10);
    }
    ST working = game;
    working.Set<ST::kTarget>(2);
    lines::E_EDIT out[lines::kLineMax] = {};
    // Only the cost: no range for target kind 2, rates of x1.0 and zero changes get none.
    ASSERT_EQ(lines::nBuildLines(game, working, out), 1);
    EXPECT_EQ(out[0], lines::EDIT_COST);
    // The effect range follows the working record's target kind; the others the game's record.
    working.Set<ST::kTarget>(1);
    working.Set<ST::kBuryoku>(9);
    ASSERT_EQ(lines::nBuildLines(game, working, out), 2);
    EXPECT_EQ(out[1], lines::EDIT_RANGE);
    // Nine effects: the first seven in the order 0, 1, 2, 3, 4, 5, 6, 7, 9, 8, ...
    game.Set<ST::kTime>(3000);
    for (const SRawField f : {ST::kTousotsu, ST::kBuryoku, ST::kIntelligence, ST::kTotalPower, ST::kOffence,
                              ST::kHakaiPower, ST::kProtection}) {
        SetRawField(game.aby, f, -3);
    }
    game.Set<ST::kMobilePower>(13);
    ASSERT_EQ(lines::nBuildLines(game, working, out), 7);
    const lines::E_EDIT expected[] = {lines::EDIT_COST,    lines::EDIT_RANGE,   lines::EDIT_TIME,
                                      lines::EDIT_TOUSOTSU, lines::EDIT_BURYOKU, lines::EDIT_CHIRYOKU,
                                      lines::EDIT_TOTAL_POWER};
    for (int32_t i = 0; i < 7; ++i) {
        EXPECT_EQ(out[i], expected[i]) << i;
    }
    working.Set<ST::kTarget>(3);
    ASSERT_EQ(lines::nBuildLines(game, working, out), 7);
    EXPECT_EQ(out[6], lines::EDIT_OFFENCE);
}

class TacticsEditorTest : public edit_test::CEditDataTest {
protected:
    void SetUp() override
    {
        CEditDataTest::SetUp();
        LoadTactics(40);
        for (uint32_t i = 0; i < 40; ++i) {
            ST* r = Game(i);
            r->Set<ST::kCost>(30);
            r->Set<ST::kTarget>(1);
            r->Set<ST::kRangeX>(500);
            r->Set<ST::kRangeY>(500);
            r->Set<ST::kMobilePower>(10);
            r->Set<ST::kRange>(10);
            r->Set<ST::kView>(10);
            r->Set<ST::kTousotsu>(-12);
        }
        ASSERT_TRUE(g_TacticsEditManager.bCreateEditTactics(Heap()));
        m_List.SetFlag(CListCtrl::FLAG_CHANGED, 0);
        CListManager::SetActiveListCtrl(&m_List);
        yes_no_script::Clear();
    }
    void TearDown() override
    {
        CListManager::SetActiveListCtrl(nullptr);
        yes_no_script::Clear();
        g_TacticsEditManager.DeleteEditTactics(Heap());
        CEditDataTest::TearDown();
    }
    static ST* Game(uint32_t i) { return g_GameData.cGetTacticsElement()->pGetRecord(i); }
    static ST* Edited(uint32_t i) { return g_TacticsEditManager.pcGetEditTactics(static_cast<ETactics>(i))->pGetRecord(); }
    void Open(CTacticsEdit& editor, ETactics tactic)
    {
        SQuorDialogParam param;
        param.pAllocator = Heap();
        editor.Initialize(param);
        editor.SetTactics(tactic);
        editor.UpdateAll();
    }
    CListCtrl m_List;
};

TEST_F(TacticsEditorTest, ApplyWritesOnlyTheTouchedTacticsAndReflectsThem)
{
    CTacticsEdit editor;
    Open(editor, static_cast<ETactics>(3));
    ASSERT_EQ(editor.nGetLineCount(), 3);  // cost, effect range, leadership
    EXPECT_EQ(editor.eGetLine(2), lines::EDIT_TOUSOTSU);
    // Nothing changed: apply cannot be pushed.
    EXPECT_FALSE(editor.isApplyPushable());
    EXPECT_FALSE(editor.isResetOnePushable());
    EXPECT_FALSE(editor.isResetAllPushable());
    const ST before = *Game(4);

    editor.ChangeLine(2, 40);
    EXPECT_TRUE(editor.isTouched(static_cast<ETactics>(3)));
    EXPECT_TRUE(editor.isApplyPushable());
    EXPECT_TRUE(editor.isResetOnePushable());
    EXPECT_STREQ(editor.pszGetValueText(2), "40");
    // Nothing reaches the edited table or the game before the apply.
    EXPECT_EQ(Edited(3)->nGet<ST::kTousotsu>(), -12);
    EXPECT_EQ(Game(3)->nGet<ST::kTousotsu>(), -12);

    editor.ChangeLine(0, 9);
    editor.EnterThirdButton();
    EXPECT_EQ(Edited(3)->nGet<ST::kTousotsu>(), -40);
    EXPECT_EQ(Game(3)->nGet<ST::kTousotsu>(), -40);
    EXPECT_EQ(Game(3)->nGet<ST::kCost>(), 90);
    EXPECT_EQ(std::memcmp(Game(4), &before, sizeof(ST)), 0);
    EXPECT_EQ(std::memcmp(Edited(4), &before, sizeof(ST)), 0);
    EXPECT_NE(m_List.IsFlag(CListCtrl::FLAG_CHANGED), 0);
    EXPECT_FALSE(editor.isChanged());
    EXPECT_FALSE(editor.isApplyPushable());
    EXPECT_EQ(editor.m_nResult, 0);
}

TEST_F(TacticsEditorTest, ResetsGiveTheScenarioBytes)
{
    // Stored edits on tactics 2 and 5: the scenario copies keep the game's values of the opening.
    const ST scenario2 = *g_TacticsEditManager.pGetEditTacticsSaveDataScenario(static_cast<ETactics>(2));
    const ST scenario5 = *g_TacticsEditManager.pGetEditTacticsSaveDataScenario(static_cast<ETactics>(5));
    Edited(2)->Set<ST::kCost>(70);
    Edited(5)->Set<ST::kCost>(80);
    g_TacticsEditManager.ReflectEditTactics();

    {
        CTacticsEdit editor;
        Open(editor, static_cast<ETactics>(2));
        EXPECT_TRUE(editor.isResetOnePushable());
        editor.ClearEdit(2);
        // At once in the edited table; the game follows with the apply.
        EXPECT_EQ(std::memcmp(Edited(2), &scenario2, sizeof(ST)), 0);
        EXPECT_EQ(editor.pGetWorking()->nGet<ST::kCost>(), 30);
        EXPECT_FALSE(editor.isResetOnePushable());
        EXPECT_TRUE(editor.isResetAllPushable());  // tactic 5 still differs
        EXPECT_TRUE(editor.isApplyPushable());
        editor.EnterThirdButton();
        EXPECT_EQ(Game(2)->nGet<ST::kCost>(), 30);
        EXPECT_EQ(Game(5)->nGet<ST::kCost>(), 80);
    }
    CTacticsEdit editor;
    Open(editor, static_cast<ETactics>(2));
    editor.ClearEdit(-1);
    EXPECT_EQ(std::memcmp(Edited(5), &scenario5, sizeof(ST)), 0);
    EXPECT_FALSE(editor.isResetAllPushable());
    editor.EnterThirdButton();
    EXPECT_EQ(Game(5)->nGet<ST::kCost>(), 30);
}

TEST_F(TacticsEditorTest, UnappliedChangesAskBeforeTheyAreDropped)
{
    // Switching away from a changed tactic leaves the changed flag set.
    CTacticsEdit editor;
    Open(editor, static_cast<ETactics>(1));
    editor.ChangeLine(1, 60);
    EXPECT_EQ(editor.pGetWorking()->nGet<ST::kRangeY>(), 600);
    editor.SetTacticsData(static_cast<ETactics>(6));
    editor.SetTactics(static_cast<ETactics>(6));
    EXPECT_TRUE(editor.isChanged());

    // Cancel and decide ask 5276; no keeps the editor, yes leaves and drops the changes.
    yes_no_script::PushAnswer(false);
    editor.EnterCancelButton();
    ASSERT_EQ(yes_no_script::uiGetQuestionCount(), 1u);
    EXPECT_EQ(yes_no_script::pGetQuestion(0)->message.nMessage, static_cast<int32_t>(CTacticsEdit::kMsgDiscard));
    yes_no_script::PushAnswer(true);
    editor.EnterDecideButton();
    EXPECT_EQ(yes_no_script::uiGetQuestionCount(), 2u);
    EXPECT_EQ(editor.m_nResult, 1);
    EXPECT_EQ(Edited(1)->nGet<ST::kRangeY>(), 500);
    EXPECT_EQ(Game(1)->nGet<ST::kRangeY>(), 500);
    EXPECT_EQ(m_List.IsFlag(CListCtrl::FLAG_CHANGED), 0);

    // Without a change nothing is asked.
    CTacticsEdit quiet;
    Open(quiet, static_cast<ETactics>(1));
    quiet.EnterCancelButton();
    EXPECT_EQ(yes_no_script::uiGetQuestionCount(), 2u);
}

TEST_F(TacticsEditorTest, ATacticWithoutAGameRecordShowsNothing)
{
    CTacticsEdit editor;
    Open(editor, static_cast<ETactics>(200));
    EXPECT_EQ(editor.pGetWorking(), nullptr);
    EXPECT_EQ(editor.nGetLineCount(), 0);
    editor.ChangeLine(0, 5);
    EXPECT_FALSE(editor.isChanged());
}

}  // namespace
