// The pointer cursor: its sheet drawn from the cursor parts, the cell it shows by type, battle flag and
// time (six frames a second, the still cursor outside battle), its clock kept within its cycle, the
// clamp into its range with the hot spot 6 pixels in; the manager shown in the middle of the screen,
// its forced message view only while active, every operation harmless without a cursor, and a second
// Create that replaces the first cursor without keeping its memory or a second load of its parts.
#include "ui/widgets/mouse_cursor.h"

#include <gtest/gtest.h>

#include "shell/zero_nin_mode.h"
#include "ui/widgets/mouse_cursor_manager.h"
#include "widget_screen_fixture.h"

namespace mouse_cursor_test {

constexpr int32_t kGroup = CMouseCursor::kGroup;

class MouseCursorTest : public widget_screen_fixture::WidgetScreenFixture {
protected:
    void SetUp() override
    {
        WidgetScreenFixture::SetUp();
        StartScreen({kGroup});
    }
    void TearDown() override
    {
        m_Manager.Destroy();
        WidgetScreenFixture::TearDown();
    }

    CMouseCursorManager m_Manager;
};

// The sheet holds the 37 cursor parts cell by cell, the last one the still cursor at row 6; the cursor
// starts hidden on that cell at the top priority.
TEST_F(MouseCursorTest, TheSheetHoldsTheCursorPartsCellByCell)
{
    ASSERT_TRUE(m_Manager.Create(&m_Heap));
    const CMouseCursor* cursor = m_Manager.pcGetCursor();
    const CQuorSurface* sheet = cursor->pcGetSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->nGetWidth(), 240);
    EXPECT_EQ(sheet->nGetHeight(), 280);
    EXPECT_EQ(sheet->uiGetDrawCount(), 37u);
    EXPECT_EQ(sheet->GetLastDraw().rcSource, rcPart(4571));
    EXPECT_EQ(sheet->GetLastDraw().rcDestination.x, 0);
    EXPECT_EQ(sheet->GetLastDraw().rcDestination.y, 240);
    EXPECT_EQ(cursor->rcGetSrcRegion(), CREGION(0, 240, 40, 40));
    EXPECT_EQ(cursor->uiGetPriority(), CMouseCursor::kPriority);
    EXPECT_FALSE(cursor->isVisible());
    EXPECT_EQ(nRefs(kGroup), 1);
    m_Manager.Destroy();
    EXPECT_EQ(nRefs(kGroup), 0);
}

// With nobody watching the sheet is drawn only when the cursor is first shown or its sheet handed
// out, and then holds what a sheet drawn at once holds; a cursor made while watched draws at once.
TEST_F(MouseCursorTest, AnUnwatchedSheetIsDrawnWhenFirstNeeded)
{
    enum class EReveal { Shown, HandedOut };
    struct SCase {
        const char* pszName;
        EReveal eReveal;
    };
    const SCase cases[] = {{"shown", EReveal::Shown}, {"sheet handed out", EReveal::HandedOut}};
    SetZeroNinMode(true);
    ASSERT_TRUE(isZeroNinUnseen());
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        ASSERT_TRUE(m_Manager.Create(&m_Heap));
        CMouseCursor* cursor = m_Manager.pcGetCursor();
        const CQuorSurface* sheet = cursor->pGetSurface();
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(sheet->uiGetDrawCount(), 0u);
        if (c.eReveal == EReveal::Shown) {
            m_Manager.InitializeMouseCursor(nullptr, nullptr);
            EXPECT_TRUE(cursor->isVisible());
        } else {
            EXPECT_EQ(cursor->pcGetSheet(), sheet);
        }
        EXPECT_EQ(sheet->uiGetDrawCount(), 37u);
        EXPECT_EQ(sheet->GetLastDraw().rcSource, rcPart(4571));
        m_Manager.ReleaseMouseCursor();
        m_Manager.InitializeMouseCursor(nullptr, nullptr);
        EXPECT_EQ(sheet->uiGetDrawCount(), 37u) << "drawn once";
        m_Manager.Destroy();
    }
    SetZeroNinMode(false);
    ASSERT_TRUE(m_Manager.Create(&m_Heap));
    EXPECT_EQ(m_Manager.pcGetCursor()->pGetSurface()->uiGetDrawCount(), 37u);
}

// The cell shown after some time: six frames a second of the type's row while the type or the battle
// flag is set, the still cursor otherwise.
TEST_F(MouseCursorTest, TheCellFollowsTypeBattleFlagAndTime)
{
    struct SCase {
        int32_t nType;
        int32_t nBattle;
        float fSeconds;
        CREGION rcCell;
    };
    const SCase cases[] = {
        {0, 0, 0.0f, {0, 240, 40, 40}},  {0, 0, 0.5f, {0, 240, 40, 40}},   {0, 1, 0.0f, {0, 0, 40, 40}},
        {0, 1, 0.17f, {40, 0, 40, 40}},  {0, 1, 0.5f, {120, 0, 40, 40}},   {0, 1, 0.99f, {200, 0, 40, 40}},
        {0, 1, 1.0f, {0, 0, 40, 40}},    {3, 0, 0.34f, {80, 120, 40, 40}}, {5, 1, 0.84f, {200, 200, 40, 40}},
    };
    ASSERT_TRUE(m_Manager.Create(&m_Heap));
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.nType << " battle " << c.nBattle << " at " << c.fSeconds);
        ASSERT_TRUE(m_Manager.Create(&m_Heap));
        m_Manager.SetCursorType(c.nType);
        m_Manager.SetBattleFlag(c.nBattle);
        m_Manager.InitializeMouseCursor(nullptr, nullptr);
        m_Manager.Update(c.fSeconds);
        EXPECT_EQ(m_Manager.pcGetCursor()->rcGetSrcRegion(), c.rcCell);
    }
    // Hidden, the cursor does not move on.
    m_Manager.ReleaseMouseCursor();
    m_Manager.Update(0.5f);
    EXPECT_EQ(m_Manager.pcGetCursor()->rcGetSrcRegion(), CREGION(200, 200, 40, 40));
}

// A month of frames later the cursor still steps frame by frame: its clock stays within the second.
TEST_F(MouseCursorTest, TheAnimationStillStepsAfterAMonth)
{
    ASSERT_TRUE(m_Manager.Create(&m_Heap));
    m_Manager.SetBattleFlag(1);
    m_Manager.InitializeMouseCursor(nullptr, nullptr);
    m_Manager.Update(30.0f * 24.0f * 3600.0f);
    EXPECT_LT(m_Manager.pcGetCursor()->fGetAnimeTime(), 1.0f);
    int32_t column = -1;
    for (int32_t frame = 0; frame < 5; ++frame) {
        m_Manager.Update(1.0f / 6.0f + 0.001f);
        EXPECT_GT(m_Manager.pcGetCursor()->rcGetSrcRegion().x, column) << "frame " << frame;
        column = m_Manager.pcGetCursor()->rcGetSrcRegion().x;
    }
}

// The hot spot kept in the range by an adjusting call (the whole picture inside), the picture 6 pixels
// up and left of it; a call that does not adjust stores any place.
TEST_F(MouseCursorTest, TheHotSpotIsKeptInTheRange)
{
    struct SCase {
        const char* pszName;
        CNPOINT ptAsked;
        int32_t nAdjust;
        CNPOINT ptKept;
    };
    const CREGION range(100, 50, 400, 300);
    const SCase cases[] = {
        {"inside", {200, 100}, 1, {200, 100}},
        {"left of and above", {20, 10}, 1, {100, 50}},
        {"within 40 of the right and bottom", {480, 330}, 1, {460, 310}},
        {"on the far corner", {460, 310}, 1, {460, 310}},
        {"outside, not adjusted", {900, -20}, 0, {900, -20}},
    };
    ASSERT_TRUE(m_Manager.Create(&m_Heap));
    m_Manager.InitializeMouseCursor(nullptr, &range);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        m_Manager.SetCursorPos(c.ptAsked, c.nAdjust);
        EXPECT_EQ(m_Manager.ptGetCursorPos(), c.ptKept);
        if (c.nAdjust != 0) {
            EXPECT_EQ(m_Manager.pcGetCursor()->rcGetArea(), CREGION(c.ptKept.x - 6, c.ptKept.y - 6, 40, 40));
            EXPECT_EQ(g_WindowSystem.ptGetMousePos(), c.ptKept);
        }
    }
    m_Manager.OffsetCursorPos(-500, 0, 1);
    EXPECT_EQ(m_Manager.ptGetCursorPos(), CNPOINT(400, 50));
    m_Manager.SetCursorPos(CNPOINT(300, 300), 0);
    m_Manager.SetCursorRange(CREGION(0, 0, 200, 200), 1);
    EXPECT_EQ(m_Manager.ptGetCursorPos(), CNPOINT(160, 160));
    m_Manager.ResetCursorPos();
    EXPECT_EQ(m_Manager.ptGetCursorPos(), CNPOINT(80, 80));
}

// Shown without a place or range: the whole screen, the hot spot in its middle; the forced message view
// answers only while the cursor is active; focus checking needs the cursor shown.
TEST_F(MouseCursorTest, ShownInTheMiddleAndActiveUntilReleased)
{
    ASSERT_TRUE(m_Manager.Create(&m_Heap));
    CView forced;
    m_Manager.SetForceSendMsgView(&forced);
    m_Manager.SetFocusCheck(1);
    EXPECT_EQ(m_Manager.pcGetForceSendMsgView(), nullptr);
    EXPECT_EQ(m_Manager.IsFocusCheck(), 0);
    m_Manager.InitializeMouseCursor(nullptr, nullptr);
    EXPECT_EQ(m_Manager.ptGetCursorPos(), CNPOINT(620, 340));
    EXPECT_EQ(m_Manager.pcGetCursor()->rcGetArea(), CREGION(614, 334, 40, 40));
    EXPECT_EQ(m_Manager.rgGetCursorRange(), CREGION(0, 0, 1280, 720));
    EXPECT_TRUE(m_Manager.pcGetCursor()->isVisible());
    EXPECT_TRUE(m_Manager.pcGetCursor()->isInManager());
    EXPECT_EQ(m_Manager.pcGetForceSendMsgView(), &forced);
    EXPECT_EQ(m_Manager.IsFocusCheck(), 1);
    EXPECT_TRUE(g_WindowSystem.isPointerCursorActive());
    m_Manager.ReleaseMouseCursor();
    EXPECT_EQ(m_Manager.pcGetForceSendMsgView(), nullptr);
    EXPECT_EQ(m_Manager.IsFocusCheck(), 0);
    EXPECT_FALSE(m_Manager.pcGetCursor()->isInManager());
    EXPECT_FALSE(g_WindowSystem.isPointerCursorActive());
}

// Before Create and after Destroy every operation does nothing and the queries answer empty values.
TEST_F(MouseCursorTest, EveryOperationIsHarmlessWithoutACursor)
{
    for (int32_t round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "before Create" : "after Destroy");
        if (round == 1) {
            ASSERT_TRUE(m_Manager.Create(&m_Heap));
            m_Manager.Destroy();
        }
        m_Manager.InitializeMouseCursor(nullptr, nullptr);
        m_Manager.SetCursorPos(CNPOINT(5, 5), 1);
        m_Manager.SetCursorRange(CREGION(0, 0, 10, 10), 1);
        m_Manager.OffsetCursorPos(1, 1, 1);
        m_Manager.ResetCursorPos();
        m_Manager.SetBattleFlag(1);
        m_Manager.Update(1.0f);
        m_Manager.ReleaseMouseCursor();
        EXPECT_EQ(m_Manager.ptGetCursorPos(), CNPOINT(0, 0));
        EXPECT_EQ(m_Manager.rgGetCursorRange(), CREGION(0, 0, 0, 0));
        EXPECT_EQ(m_Manager.IsFocusCheck(), 0);
        EXPECT_FALSE(m_Manager.isShown());
        EXPECT_EQ(g_WindowSystem.pGetPointerCursorManager(), nullptr);
    }
    EXPECT_EQ(nRefs(kGroup), 0);
}

// A second Create gives the first cursor and its load of the parts back before it makes the new one.
TEST_F(MouseCursorTest, ASecondCreateReplacesTheFirstCursor)
{
    const uint32_t usedBefore = m_Heap.GetUsedSize();
    ASSERT_TRUE(m_Manager.Create(&m_Heap));
    const uint32_t usedByOne = m_Heap.GetUsedSize() - usedBefore;
    ASSERT_TRUE(m_Manager.Create(&m_Heap));
    EXPECT_EQ(m_Heap.GetUsedSize() - usedBefore, usedByOne);
    EXPECT_EQ(nRefs(kGroup), 1);
    m_Manager.Destroy();
    EXPECT_EQ(m_Heap.GetUsedSize(), usedBefore);
    EXPECT_EQ(nRefs(kGroup), 0);
}

}  // namespace mouse_cursor_test
