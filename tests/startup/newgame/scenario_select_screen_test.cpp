// The scenario selection on the screen, over crafted scenario files: with 7, 8 and 12 scenarios the
// arrows, the paging and the key moves, wrapping from one end to the other on fresh presses only;
// the badge of a unified scenario following it through the pages; the preview of the focused
// scenario; pushes ignored during the opening fade; the dialog deciding on a push with the pushed
// scenario, and cancelled or without scenarios never reporting one.
#include "startup/newgame/scenario_select.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "content_builder/scenario_builder.h"
#include "newgame_screen_fixture.h"
#include "startup/newgame/startup_map.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/quor_button.h"
#include "ui/widgets/sprite_kinds.h"

namespace scenario_select_screen_test {

// Candidate numbers that keep their candidate order when their years rise with them.
constexpr int32_t kNumbers[12] = {1, 2, 3, 4, 5, 6, 9, 10, 12, 13, 14, 15};

class ScenarioSelectScreenTest : public newgame_screen::NewGameScreenFixture {
protected:
    // Scenarios kNumbers[0..count-1], one year apart from 180.
    void WriteScenarios(int32_t count)
    {
        for (int32_t i = 0; i < count; ++i) {
            content_builder::CScenarioBuilder builder(kNumbers[i]);
            SScenarioHeader& header = builder.Header();
            header.Set<SScenarioHeader::kScenario>(kNumbers[i]);
            header.Set<SScenarioHeader::kStartYear>(180 + i);
            std::memcpy(header.pbyGet<SScenarioHeader::kTitle>(), "Title", 5);
            WriteContent("Ux\\Scenario\\Scenario" + std::to_string(kNumbers[i]) + ".dat", builder.Build());
        }
    }
    void Open(uint32_t fadeMs = 0)
    {
        m_Parent.Create(1, 10, CREGION(0, 0, 1280, 720), nullptr, &m_Heap);
        m_View.Create(4097, 11, CREGION(0, 0, 1280, 720), &m_Parent, &m_Heap, fadeMs);
    }
    void Close()
    {
        m_View.Destroy();
        m_Parent.Destroy();
    }
    // A key press of the direction, fresh or repeating.
    void Key(bool right, bool repeat)
    {
        uint32_t held = repeat ? (right ? WIDGET_PADFLAG_LR : WIDGET_PADFLAG_LL) : 0u;
        EVENT_DATA event{};
        event.pdwRepeat = &held;
        if (right) {
            m_View.on_lr_rdown(&event);
        } else {
            m_View.on_ll_rdown(&event);
        }
    }
    void Push(uint32_t id)
    {
        SEventRecord record{};
        record.nType = SEventRecord::kTypePush;
        record.uiId = id;
        m_View.EventHandle(record);
    }
    uint32_t LeftArrow() const { return m_View.uiGetId() + CStartupScenarioView::kLeftIdOffset; }
    uint32_t RightArrow() const { return m_View.uiGetId() + CStartupScenarioView::kRightIdOffset; }
    template <class T>
    static bool isShown(const T* shown)
    {
        return shown != nullptr && shown->isVisible();
    }

    CView m_Parent;
    CStartupScenarioView m_View;
};

TEST_F(ScenarioSelectScreenTest, SevenScenariosFitWithoutArrowsAndWrapOnFreshPressesOnly)
{
    WriteScenarios(7);
    Open();
    ASSERT_EQ(m_View.nGetCount(), 7);
    EXPECT_EQ(m_View.pcGetArrow(0), nullptr);
    EXPECT_EQ(m_View.pcGetArrow(1), nullptr);
    EXPECT_EQ(m_View.GetFocusScenario(), 0);
    Key(false, true);  // held at the first: no wrap
    EXPECT_EQ(m_View.GetFocusScenario(), 0);
    Key(false, false);
    EXPECT_EQ(m_View.GetFocusScenario(), 6);
    Key(true, true);  // held at the last: no wrap
    EXPECT_EQ(m_View.GetFocusScenario(), 6);
    Key(true, false);
    EXPECT_EQ(m_View.GetFocusScenario(), 0);
    EXPECT_EQ(m_View.nGetTop(), 0);
    EXPECT_EQ(m_View.nGetSelected(), -1);  // moving previews without selecting
    Close();
}

TEST_F(ScenarioSelectScreenTest, EightScenariosAlternateBetweenTwoPagesByTheArrows)
{
    WriteScenarios(8);
    Open();
    ASSERT_EQ(m_View.nGetCount(), 8);
    ASSERT_NE(m_View.pcGetArrow(0), nullptr);
    EXPECT_FALSE(isShown(m_View.pcGetArrow(0)));
    EXPECT_TRUE(isShown(m_View.pcGetArrow(1)));
    const struct {
        bool bRight;
        int32_t nTop;
        bool bLeftShown;
        bool bRightShown;
    } steps[] = {{true, 1, true, false}, {true, 0, false, true}, {false, 1, true, false}, {false, 0, false, true}};
    for (const auto& step : steps) {
        Push(step.bRight ? RightArrow() : LeftArrow());
        EXPECT_EQ(m_View.nGetTop(), step.nTop);
        EXPECT_EQ(isShown(m_View.pcGetArrow(0)), step.bLeftShown);
        EXPECT_EQ(isShown(m_View.pcGetArrow(1)), step.bRightShown);
    }
    EXPECT_EQ(m_View.GetFocusScenario(), 0);  // the arrows do not move the focus
    Close();
}

// Twelve scenarios walked by the right key: the strip scrolls while the focus is five rows in, the last
// page stays, and a fresh press at the last scenario returns to the first page.
TEST_F(ScenarioSelectScreenTest, TwelveScenariosScrollUnderTheFocusAndWrapBack)
{
    WriteScenarios(12);
    Open();
    ASSERT_EQ(m_View.nGetCount(), 12);
    const int32_t expectedTop[12] = {0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 5};
    for (int32_t i = 1; i < 12; ++i) {
        Key(true, i % 2 == 0);
        ASSERT_EQ(m_View.GetFocusScenario(), i);
        ASSERT_EQ(m_View.nGetTop(), expectedTop[i]) << i;
    }
    Key(true, true);
    EXPECT_EQ(m_View.GetFocusScenario(), 11);
    Key(true, false);
    EXPECT_EQ(m_View.GetFocusScenario(), 0);
    EXPECT_EQ(m_View.nGetTop(), 0);
    Key(false, false);  // and back to the last page
    EXPECT_EQ(m_View.GetFocusScenario(), 11);
    EXPECT_EQ(m_View.nGetTop(), 5);
    Close();
}

// Scenario 13 (list index 9) unified: its badge shows in the row it occupies on each page.
TEST_F(ScenarioSelectScreenTest, TheUnificationBadgeFollowsItsScenarioThroughThePages)
{
    WriteScenarios(12);
    pGetGame()->SetFlagTouitsu(13, 1);
    Open();
    auto shownRows = [&] {
        std::vector<int32_t> rows;
        for (int32_t r = 0; r < CStartupScenarioView::kRowNum; ++r) {
            if (isShown(m_View.pcGetBadge(r))) {
                rows.push_back(r);
            }
        }
        return rows;
    };
    EXPECT_TRUE(shownRows().empty());
    Push(RightArrow());
    Push(RightArrow());
    Push(RightArrow());
    EXPECT_EQ(shownRows(), std::vector<int32_t>{6});
    Push(RightArrow());
    Push(RightArrow());
    EXPECT_EQ(m_View.nGetTop(), 5);
    EXPECT_EQ(shownRows(), std::vector<int32_t>{4});
    pGetGame()->SetFlagTouitsu(13, 0);
    Close();
}

// The preview follows the focus: the title line, the description and the map's colours; a push
// selects; during the opening fade a push does nothing.
TEST_F(ScenarioSelectScreenTest, ThePreviewFollowsTheFocusAndPushesWaitForTheFade)
{
    WriteScenarios(3);
    screen_test::CSteppedClock clock;
    Open(250);
    ASSERT_NE(m_View.pcGetMap(), nullptr);
    EXPECT_EQ(std::string(m_View.pszGetTitleLine()), "180\x94\x4e 1\x8c\x8e  Title");
    Key(true, false);
    EXPECT_EQ(std::string(m_View.pszGetTitleLine()), "181\x94\x4e 1\x8c\x8e  Title");
    const uint32_t second = m_View.uiGetId() + CStartupScenarioView::kRowIdOffset + 1;
    EXPECT_TRUE(m_View.isFading());
    Push(second);
    EXPECT_EQ(m_View.nGetSelected(), -1);
    for (int32_t i = 0; i < 12 && m_View.isFading(); ++i) {
        screen_test::CSteppedClock::AdvanceMs(33);
        m_View.Update(0.033f);
    }
    EXPECT_FALSE(m_View.isFading());
    Push(second);
    EXPECT_EQ(m_View.nGetSelected(), 1);
    EXPECT_EQ(m_View.GetScenarioIndex(), 2);
    Close();
}

// The dialog: A on the focused first scenario selects and decides it at once; B cancels with no
// scenario; without any scenario the run can only be cancelled.
TEST_F(ScenarioSelectScreenTest, TheDialogDecidesOnAPushAndNeverWithoutAScenario)
{
    WriteScenarios(3);
    const struct {
        const char* pszScript;
        int32_t nResult;
        int32_t nChosen;
    } cases[] = {{"wait 12\npress A\nwait 20\n", 1, 1}, {"wait 12\npress B\nwait 20\n", 0, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszScript);
        CDavrOpeningScenarioSelectionDialog dialog;
        SQuorDialogParam param;
        param.pAllocator = &m_Heap;
        param.rgRequest = CREGION(0, 0, 1280, 720);
        param.uiPriority = 16;
        param.uiDialogId = 4096;
        dialog.Initialize(param, 0u);
        dialog.m_dwFrameFlags |= CStartupBaseDialog::kFlagCancel;
        const int32_t result = Run(c.pszScript, [&] { return dialog.DoModal(); });
        EXPECT_EQ(result, c.nResult);
        SScenarioSelectParam select;
        select.nForce = 7;
        dialog.GetSelectedParam(&select);
        EXPECT_EQ(select.nScenario, c.nChosen);
        EXPECT_EQ(select.nForce, 7);
    }
}

TEST_F(ScenarioSelectScreenTest, WithoutScenariosNothingCanBeChosen)
{
    CDavrOpeningScenarioSelectionDialog dialog;
    SQuorDialogParam param;
    param.pAllocator = &m_Heap;
    param.rgRequest = CREGION(0, 0, 1280, 720);
    param.uiPriority = 16;
    param.uiDialogId = 4096;
    dialog.Initialize(param, 0u);
    dialog.m_dwFrameFlags |= CStartupBaseDialog::kFlagCancel;
    int32_t count = -1;
    const int32_t result = Run("wait 5\npress A\nwait 5\npress B\nwait 20\n", [&] { return dialog.DoModal(); },
                               {{3, [&] { count = dialog.pcGetView() != nullptr ? dialog.pcGetView()->nGetCount() : -1; }}});
    EXPECT_EQ(count, 0);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(dialog.nGetChosenScenario(), -1);
}

}  // namespace scenario_select_screen_test
