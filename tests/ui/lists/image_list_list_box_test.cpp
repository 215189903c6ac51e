// A lapped officer list linked to a real list box, as the data list pairs them: the list box's cursor
// moves the carousel (and the carousel leaves the cursor alone while it gets there), the carousel's
// own scrolling carries the cursor and the focus frame with it, and a push on the middle picture acts
// on the list box's line by its selection mode.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "text/msg_args.h"
#include "text/one_narration_view_manager.h"
#include "ui/framework/window_system.h"
#include "ui/lists/image_list_typed.h"
#include "ui/lists/sel_data.h"
#include "ui/widgets/list_box.h"
#include "ui/widgets/list_ctrl_fixture.h"

namespace image_list_list_box_test {

constexpr uint32_t kLines = 20;
constexpr int32_t kNoCommand = -1;

class ImageListListBoxTest : public list_ctrl_fixture::ListCtrlFixture {
protected:
    void SetUp() override
    {
        ListCtrlFixture::SetUp();
        pGetOneNarrationViewManager()->SetOneNarration(nullptr);
        pGetOneNarrationViewManager()->SetKeyGuide(nullptr);
        ClearCreatedMessages();
        m_Source.SetLines(kLines);
        m_Rows.assign(kLines, CSelData());
    }
    void TearDown() override
    {
        Close();
        g_WindowSystem.SetFocusView(nullptr, 1);
        pGetOneNarrationViewManager()->SetOneNarration(nullptr);
        pGetOneNarrationViewManager()->SetKeyGuide(nullptr);
        pGetOneNarrationViewManager()->bRemoveFromManager();
        CListWindow::SetMouseOverList(0);
        ListCtrlFixture::TearDown();
    }

    // A list box of the mode over the source (ten lines shown) with the officer carousel beside it as
    // its child, linked both ways.
    void Open(ELBMode mode)
    {
        Close();
        m_pBox = std::make_unique<CListBox>(&m_Source);
        const SListBoxData data(kLines, 0, m_Source.m_uiMaxSelect, 0, 0, 0, 32, 0xFFFFFFFFu);
        ASSERT_TRUE(m_pBox->Create(&m_Heap, CREGION(0, 0, 1280, 720), CREGION(kListX, kListY, 620, 320), data, 0x1000,
                                   mode, nullptr, CANCEL_CLOSE, 1));
        m_pList = std::make_unique<CLappedImagePersonList>(0x1000 + 10, CREGION(1000, 60, 150, 600), kLines, kLines,
                                                           m_Rows.data(), 1, m_pBox.get(), &m_Heap);
        m_pBox->AddView(m_pList.get());
        m_pBox->SetImageList(m_pList.get());
        m_pList->SetRelatedListBox(m_pBox.get());
        g_StandInJournal.Clear();
    }
    void Close()
    {
        if (m_pBox != nullptr && m_pList != nullptr) {
            m_pBox->SetImageList(nullptr);
            m_pBox->DelView(m_pList.get());
        }
        m_pList.reset();
        if (m_pBox != nullptr) {
            m_pBox->Destroy();
            m_pBox.reset();
        }
    }

    // One tick of the carousel's 50 ms timer (a millisecond past its due time).
    static void Tick() { screen_test::StepFrame(g_WindowSystem, CImageListBase::kTimerMs + 1); }
    // Ticks until the carousel has reached its target, then the tick at rest.
    void Rest()
    {
        for (int32_t ticks = 0; m_pList->nGetPosition() != m_pList->nGetTarget() && ticks < 60; ++ticks) {
            Tick();
        }
        Tick();
    }
    // The row the middle picture shows.
    int32_t nMiddleRow() const { return m_pList->nGetImgIndexOfBasePosition(m_pList->nGetPosition()); }
    CImageListBtn* pcMiddle() const
    {
        return m_pList->pcGetButton(m_pList->nGetBtnIndexOfBasePosition(m_pList->nGetPosition()));
    }
    // The buttons that carry the focus frame.
    std::vector<const CImageListBtn*> Framed() const
    {
        std::vector<const CImageListBtn*> framed;
        for (int32_t i = 0; i < m_pList->nGetButtonCount(); ++i) {
            if (m_pList->pcGetButton(i) != nullptr && m_pList->pcGetButton(i)->isFocused()) {
                framed.push_back(m_pList->pcGetButton(i));
            }
        }
        return framed;
    }
    // Up or down on the list box, a fresh press.
    void Key(bool down)
    {
        static uint32_t s_dwRepeat = 0;
        EVENT_DATA event{};
        event.pdwRepeat = &s_dwRepeat;
        if (down) {
            m_pBox->on_ld_rdown(&event);
        } else {
            m_pBox->on_lu_rdown(&event);
        }
    }
    // A scroll of the carousel by steps pictures (toward later rows for a positive count).
    void Scroll(int32_t steps)
    {
        SEventRecord record{};
        record.nType = CImageListBase::kTypeScroll;
        record.dwParam = static_cast<uint32_t>(-steps);
        m_pList->EventHandle(record);
    }
    static void Push(CImageListBtn* button)
    {
        SEventRecord record{};
        record.nType = SEventRecord::kTypePush;
        record.uiId = button->uiGetId();
        button->EventHandle(record);
    }
    static int32_t nLastCommand()
    {
        const std::vector<int32_t> commands = Commands();
        return commands.empty() ? kNoCommand : commands.back();
    }

    std::vector<CSelData> m_Rows;
    std::unique_ptr<CListBox> m_pBox;
    std::unique_ptr<CLappedImagePersonList> m_pList;
};

// The list box's cursor leads: the carousel turns to its line and does not pull the cursor back while
// it turns; presses before it rests add up; at rest the middle picture carries the frame.
TEST_F(ImageListListBoxTest, TheListBoxCursorTurnsTheCarousel)
{
    Open(LBMODE_NORMAL);
    ASSERT_EQ(nMiddleRow(), 0);
    const int32_t step = m_pList->nGetStep();
    const int32_t start = m_pList->nGetTarget();

    Key(true);
    EXPECT_EQ(m_pBox->uiGetCursorLineIndex(), 1u);
    EXPECT_EQ(m_pList->nGetTarget(), start - step);
    Tick();
    ASSERT_NE(m_pList->nGetPosition(), m_pList->nGetTarget());
    EXPECT_EQ(m_pBox->uiGetCursorLineIndex(), 1u) << "the turning carousel pulled the cursor back";

    // Two more lines before it rests: the carousel counts from the line it was sent to.
    Key(true);
    Key(true);
    EXPECT_EQ(m_pList->nGetTarget(), start - 3 * step);
    Rest();
    EXPECT_EQ(nMiddleRow(), 3);
    EXPECT_EQ(m_pBox->uiGetCursorLineIndex(), 3u);
    EXPECT_EQ(Framed(), std::vector<const CImageListBtn*>{pcMiddle()});

    Key(false);
    Rest();
    EXPECT_EQ(nMiddleRow(), 2);
    EXPECT_EQ(m_pBox->uiGetCursorLineIndex(), 2u);
}

// The carousel leads: its own scrolling carries the list box's cursor each tick, the frame waits for
// rest; a cursor move afterwards, also back to the line the list box last sent, turns it again.
TEST_F(ImageListListBoxTest, TheCarouselCarriesTheCursorAndFollowsItAgain)
{
    Open(LBMODE_NORMAL);
    Key(true);
    Rest();
    ASSERT_EQ(nMiddleRow(), 1);

    Scroll(3);
    Tick();
    ASSERT_NE(m_pList->nGetPosition(), m_pList->nGetTarget());
    EXPECT_EQ(m_pBox->uiGetCursorLineIndex(), static_cast<uint32_t>(nMiddleRow()));
    EXPECT_TRUE(Framed().empty());
    Rest();
    EXPECT_EQ(nMiddleRow(), 4);
    EXPECT_EQ(m_pBox->uiGetCursorLineIndex(), 4u);
    EXPECT_EQ(Framed(), std::vector<const CImageListBtn*>{pcMiddle()});

    // Back up the three lines, to line 1 again.
    for (int32_t i = 0; i < 3; ++i) {
        Key(false);
        Rest();
        EXPECT_EQ(m_pBox->uiGetCursorLineIndex(), static_cast<uint32_t>(3 - i)) << i;
        EXPECT_EQ(nMiddleRow(), 3 - i) << i;
    }

    // The carousel moved to line 2 by itself, then the list box goes back to line 1, the line it
    // last sent: the carousel follows.
    Scroll(1);
    Rest();
    ASSERT_EQ(m_pBox->uiGetCursorLineIndex(), 2u);
    Key(false);
    Rest();
    EXPECT_EQ(m_pBox->uiGetCursorLineIndex(), 1u);
    EXPECT_EQ(nMiddleRow(), 1);
}

// A push on the middle picture acts on the list box's line by the box's mode; any other picture, or
// a carousel without a list box, does nothing.
TEST_F(ImageListListBoxTest, APushOnTheMiddlePictureActsOnTheListBoxLine)
{
    struct SCase {
        const char* pszName;
        ELBMode eMode;
        int32_t nPushes;
        bool bMinMaxOnce;
        bool bSelectable;
        bool bMiddle;
        bool bWantSelected;
        int32_t nWantCommand;
    };
    const SCase cases[] = {
        {"single: decides the line", LBMODE_NORMAL, 1, false, true, true, true, LISTCMD_DECIDE},
        {"multiple: selects", LBMODE_MULTI, 1, false, true, true, true, kNoCommand},
        {"multiple, twice: as it was", LBMODE_MULTI, 2, false, true, true, false, kNoCommand},
        {"multiple, twice, kept once chosen", LBMODE_MULTI, 2, true, true, true, true, kNoCommand},
        {"multiple, a line not to be chosen", LBMODE_MULTI, 1, false, false, true, false, kNoCommand},
        {"jump: opens the detail", LBMODE_JUMP, 1, false, true, true, true, LISTCMD_OPEN_DETAIL},
        {"jump to edit: opens the edit, no selection", LBMODE_JUMP_EDIT, 1, false, true, true, false,
         LISTCMD_OPEN_EDIT},
        {"a picture beside the middle", LBMODE_NORMAL, 1, false, true, false, false, kNoCommand},
    };
    for (const SCase& c : cases) {
        m_Source.SetLines(kLines);
        m_Source.m_bMinMaxOnce = c.bMinMaxOnce;
        m_Source.m_Selectable.assign(kLines, 1);
        m_Source.m_Selectable[2] = c.bSelectable ? 1 : 0;
        CListManager::SetListCtrlNowScrollH(0);
        CListManager::SetListCtrlNowCursorPos(0);
        CInpEvent::s_dwValue = -1;
        Open(c.eMode);
        Key(true);
        Key(true);
        Rest();
        ASSERT_EQ(nMiddleRow(), 2) << c.pszName;
        CImageListBtn* target = pcMiddle();
        if (!c.bMiddle) {
            target = m_pList->pcGetButton((m_pList->nIndexOfButton(target) + 1) % m_pList->nGetButtonCount());
        }
        ASSERT_NE(target, nullptr) << c.pszName;
        for (int32_t i = 0; i < c.nPushes; ++i) {
            Push(target);
        }
        EXPECT_EQ(m_Source.IsSelected(2), c.bWantSelected) << c.pszName;
        EXPECT_EQ(m_Source.uiGetSelectNum(), c.bWantSelected ? 1u : 0u) << c.pszName;
        EXPECT_EQ(nLastCommand(), c.nWantCommand) << c.pszName;
        EXPECT_EQ(m_pBox->isFinished() != 0, c.nWantCommand != kNoCommand) << c.pszName;
        EXPECT_EQ(CInpEvent::s_dwValue, c.nWantCommand != kNoCommand ? 2 : -1) << c.pszName;
        const bool keeps = c.nWantCommand == LISTCMD_OPEN_DETAIL || c.nWantCommand == LISTCMD_OPEN_EDIT;
        EXPECT_EQ(CListManager::nGetListCtrlNowScrollH(), keeps ? 2 : 0) << c.pszName;
        EXPECT_EQ(CListManager::nGetListCtrlNowCursorPos(), keeps ? 2 : 0) << c.pszName;
    }

    // Unlinked, the middle picture does nothing.
    m_Source.SetLines(kLines);
    m_Source.m_Selectable.clear();
    Open(LBMODE_MULTI);
    m_pList->SetRelatedListBox(nullptr);
    Push(pcMiddle());
    EXPECT_EQ(m_Source.uiGetSelectNum(), 0u);
    EXPECT_EQ(nLastCommand(), kNoCommand);
}

}  // namespace image_list_list_box_test
