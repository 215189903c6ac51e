// Pad navigation: rows and columns that wrap on a fresh press and stop while held, hidden controls
// passed over, link-back learning, controls represented by their parent, the bound on walks over
// hidden controls, the records' storage, and the left stick's emulation of the direction pad.
#include "ui/framework/pad_info.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/memory/memory_allocator.h"
#include "gamedata/stand_in_journal.h"
#include "ui/framework/window_system.h"

namespace pad_info_test {

constexpr uint32_t kHeapSize = 512 * 1024;

// A part of a control (its parent stands for it in focus and navigation).
class CPartView : public CView {
public:
    using CView::CView;
    void SetParentStandsIn() { SetFlagBits(kFlagParentFocus, true); }
};

class PadInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_Heap.Init(m_Memory.get(), kHeapSize, 4, 4, 16));
        m_pDialog = std::make_unique<CView>(100, 0, CREGION(0, 0, 400, 300), nullptr, &m_Heap);
        for (int32_t i = 0; i < 3; ++i) {
            m_apControl[i] = std::make_unique<CView>(i, 1, CREGION(10, 10 + 40 * i, 100, 30), m_pDialog.get(), nullptr);
            m_pDialog->AddView(m_apControl[i].get());
            m_apRow[i] = m_apControl[i].get();
        }
        g_StandInJournal.Clear();
    }
    void TearDown() override {
        g_WindowSystem.SetFocusView(nullptr, 1);
        g_WindowSystem.ClearPadPush();
        CView::bNoStickEmulate = 0;
        g_StandInJournal.Clear();
    }

    // A column (vertical) or row of the three controls.
    void BuildRow(int32_t vertical) {
        for (int32_t i = 0; i < 3; ++i) {
            m_pDialog->AddPadInfoLoopArray(m_apRow[i], i, m_apRow, 3, vertical);
        }
    }
    CView* Control(int32_t i) { return m_apControl[i].get(); }
    // Nodes in the dialog's pad-navigation list.
    int32_t nPadNodes() const {
        int32_t nodes = 0;
        for (S_PADNODE* n = m_pDialog->pcGetPadNodeTop(); n != nullptr; n = n->pNext) {
            ++nodes;
        }
        return nodes;
    }
    static uint32_t uiMoveSounds() { return g_StandInJournal.uiCountOf("sndmgrPlaySE"); }

    std::unique_ptr<uint8_t[]> m_Memory{new uint8_t[kHeapSize]};
    ovra::CMemoryAllocator m_Heap;
    std::unique_ptr<CView> m_pDialog;
    std::unique_ptr<CView> m_apControl[3];
    CView* m_apRow[3] = {};
};

TEST_F(PadInfoTest, RowRecordsWrapAtBothEnds) {
    BuildRow(0);
    struct SCase {
        int32_t nIndex;
        int32_t nLeft;
        int32_t nRight;
        int32_t bLoopLeft;
        int32_t bLoopRight;
    };
    const SCase cases[] = {{0, 2, 1, 1, 0}, {1, 0, 2, 0, 0}, {2, 1, 0, 0, 1}};
    for (const SCase& c : cases) {
        const S_PADINFO* info = m_pDialog->pcGetPadInfo(Control(c.nIndex));
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->pView, Control(c.nIndex));
        EXPECT_EQ(info->apNextView[PADINFODIR_LEFT], Control(c.nLeft)) << c.nIndex;
        EXPECT_EQ(info->apNextView[PADINFODIR_RIGHT], Control(c.nRight)) << c.nIndex;
        EXPECT_EQ(info->abLoop[PADINFODIR_LEFT], c.bLoopLeft) << c.nIndex;
        EXPECT_EQ(info->abLoop[PADINFODIR_RIGHT], c.bLoopRight) << c.nIndex;
        EXPECT_EQ(info->apNextView[PADINFODIR_UP], nullptr);
        EXPECT_EQ(info->apNextView[PADINFODIR_DOWN], nullptr);
        EXPECT_EQ(info->bLinkBack, 1);
    }
    // A one-element row points to itself both ways, wrapping on the first link; bad indices add nothing.
    CView single(9, 1, CREGION(0, 0, 1, 1), m_pDialog.get(), nullptr);
    CView* one[] = {&single};
    m_pDialog->AddPadInfoLoopArray(&single, 0, one, 1, 1);
    m_pDialog->AddPadInfoLoopArray(&single, 1, one, 1, 1);
    m_pDialog->AddPadInfoLoopArray(&single, -1, one, 1, 1);
    const S_PADINFO* info = m_pDialog->pcGetPadInfo(&single);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->apNextView[PADINFODIR_UP], &single);
    EXPECT_EQ(info->apNextView[PADINFODIR_DOWN], &single);
    EXPECT_EQ(info->abLoop[PADINFODIR_UP], 1);
    EXPECT_EQ(info->abLoop[PADINFODIR_DOWN], 0);
    EXPECT_EQ(nPadNodes(), 4);
}

// Moves in a column of three: a fresh press wraps at the ends, a held one stops there; a hidden
// control is passed over; every move plays the cursor sound once.
TEST_F(PadInfoTest, MovesInAColumn) {
    struct SCase {
        int32_t nFrom;
        E_PADINFODIR eDir;
        int32_t bRepeat;
        int32_t nHidden;  // -1: none
        int32_t nTo;
    };
    const SCase cases[] = {
        {0, PADINFODIR_DOWN, 0, -1, 1}, {2, PADINFODIR_DOWN, 0, -1, 0}, {2, PADINFODIR_DOWN, 1, -1, 2},
        {0, PADINFODIR_UP, 0, -1, 2},   {0, PADINFODIR_UP, 1, -1, 0},   {1, PADINFODIR_UP, 1, -1, 0},
        {0, PADINFODIR_DOWN, 0, 1, 2},  {2, PADINFODIR_UP, 1, 1, 0},    {0, PADINFODIR_LEFT, 0, -1, 0},
        {1, PADINFODIR_DOWN, 1, 2, 1},  // the hidden last control's wrapping link stops a held press
        {1, PADINFODIR_DOWN, 0, 2, 0},
    };
    for (const SCase& c : cases) {
        m_pDialog->AllDeletePadNode();
        BuildRow(1);
        for (int32_t i = 0; i < 3; ++i) {
            Control(i)->SetVisible(i == c.nHidden ? 0 : 1);
        }
        g_WindowSystem.SetFocusView(Control(c.nFrom), 0);
        g_StandInJournal.Clear();
        m_pDialog->ChangeFocus(c.eDir, c.bRepeat);
        EXPECT_EQ(g_WindowSystem.pGetFocusView(), Control(c.nTo))
            << c.nFrom << " dir " << c.eDir << " repeat " << c.bRepeat << " hidden " << c.nHidden;
        EXPECT_EQ(uiMoveSounds(), c.nTo != c.nFrom ? 1u : 0u) << c.nFrom << " dir " << c.eDir;
    }
}

// After a move from a record with link-back, the arrival's record points back at the control the
// focus came from; when its two links on that axis were the same, both do.
TEST_F(PadInfoTest, LinkBackLearnsTheWayBack) {
    CView* a = Control(0);
    CView* b = Control(1);
    CView* c = Control(2);
    m_pDialog->AddPadInfo(a, nullptr, nullptr, nullptr, b, 0, 0, 0, 0, 1);
    m_pDialog->AddPadInfo(b, nullptr, nullptr, c, nullptr, 0, 0, 1, 0, 0);
    m_pDialog->AddPadInfo(c, b, b, nullptr, nullptr, 0, 0, 0, 0, 1);
    g_WindowSystem.SetFocusView(a, 0);
    m_pDialog->ChangeFocus(PADINFODIR_RIGHT, 0);
    ASSERT_EQ(g_WindowSystem.pGetFocusView(), b);
    const S_PADINFO* rb = m_pDialog->pcGetPadInfo(b);
    EXPECT_EQ(rb->apNextView[PADINFODIR_LEFT], a);
    EXPECT_EQ(rb->abLoop[PADINFODIR_LEFT], 1);  // the loop flag stays
    EXPECT_EQ(rb->apNextView[PADINFODIR_RIGHT], nullptr);

    // b has no link-back: moving on changes nothing at the arrival.
    m_pDialog->SetPadInfo(m_pDialog->pcGetPadInfo(b), PADINFODIR_DOWN, c, 0);
    m_pDialog->SetPadInfo(m_pDialog->pcGetPadInfo(b), static_cast<E_PADINFODIR>(4), a, 0);  // ignored
    m_pDialog->ChangeFocus(PADINFODIR_DOWN, 0);
    ASSERT_EQ(g_WindowSystem.pGetFocusView(), c);
    EXPECT_EQ(m_pDialog->pcGetPadInfo(c)->apNextView[PADINFODIR_UP], b);

    // a learns from c: c's record has link-back, a's up and down were equal (both null).
    m_pDialog->SetPadInfo(m_pDialog->pcGetPadInfo(c), a, nullptr, nullptr, nullptr, 0, 0, 0, 0, 1);
    m_pDialog->ChangeFocus(PADINFODIR_UP, 0);
    ASSERT_EQ(g_WindowSystem.pGetFocusView(), a);
    const S_PADINFO* ra = m_pDialog->pcGetPadInfo(a);
    EXPECT_EQ(ra->apNextView[PADINFODIR_DOWN], c);
    EXPECT_EQ(ra->apNextView[PADINFODIR_UP], c);
    EXPECT_EQ(ra->apNextView[PADINFODIR_RIGHT], b);
}

// A focused control whose parent stands for it navigates with the parent's record; moving to the
// control that has the focus already re-focuses it without a sound.
TEST_F(PadInfoTest, ParentStandsForAControlAndNoSoundForTheSameControl) {
    CPartView part(50, 2, CREGION(0, 0, 5, 5), Control(0), nullptr);
    Control(0)->AddView(&part);
    part.SetParentStandsIn();
    BuildRow(1);
    g_WindowSystem.SetFocusView(&part, 0);
    m_pDialog->ChangeFocus(PADINFODIR_DOWN, 0);
    EXPECT_EQ(g_WindowSystem.pGetFocusView(), Control(1));
    EXPECT_EQ(uiMoveSounds(), 1u);
    EXPECT_EQ(m_pDialog->pcGetPadInfo(&part), m_pDialog->pcGetPadInfo(Control(0)));

    CView* alone[] = {Control(1)};
    m_pDialog->AllDeletePadNode();
    m_pDialog->AddPadInfoLoopArray(Control(1), 0, alone, 1, 1);
    g_StandInJournal.Clear();
    m_pDialog->ChangeFocus(PADINFODIR_DOWN, 0);
    EXPECT_EQ(g_WindowSystem.pGetFocusView(), Control(1));
    EXPECT_NE(Control(1)->dwGetFlag() & CView::kFlagFocus, 0u);
    EXPECT_EQ(uiMoveSounds(), 0u);
}

// Hidden controls that lead only to each other end the search after a bounded walk; a view without
// allocator keeps no records; a view holds at most 1,024 records and gives their memory back.
TEST_F(PadInfoTest, BoundsAndStorage) {
    CView* a = Control(0);
    CView* b = Control(1);
    CView* c = Control(2);
    m_pDialog->AddPadInfo(a, nullptr, b, nullptr, nullptr, 0, 0, 0, 0, 0);
    m_pDialog->AddPadInfo(b, nullptr, c, nullptr, nullptr, 0, 0, 0, 0, 0);
    m_pDialog->AddPadInfo(c, nullptr, b, nullptr, nullptr, 0, 0, 0, 0, 0);
    b->SetVisible(0);
    c->SetVisible(0);
    g_WindowSystem.SetFocusView(a, 0);
    m_pDialog->ChangeFocus(PADINFODIR_DOWN, 0);
    EXPECT_EQ(g_WindowSystem.pGetFocusView(), a);
    m_pDialog->ChangeFocus(static_cast<E_PADINFODIR>(7), 0);
    EXPECT_EQ(uiMoveSounds(), 0u);

    Control(0)->AddPadInfo(b, a, a, a, a, 0, 0, 0, 0, 0);  // no allocator
    EXPECT_EQ(Control(0)->pcGetPadNodeTop(), nullptr);
    m_pDialog->AddPadInfo(nullptr, a, a, a, a, 0, 0, 0, 0, 0);
    EXPECT_EQ(m_pDialog->pcGetPadInfo(nullptr), nullptr);

    m_pDialog->AllDeletePadNode();
    const uint32_t used = m_Heap.GetUsedSize();
    for (int32_t i = 0; i < CView::kPadInfoMax + 5; ++i) {
        m_pDialog->AddPadInfo(a, nullptr, nullptr, nullptr, nullptr, 0, 0, 0, 0, 0);
    }
    EXPECT_EQ(nPadNodes(), CView::kPadInfoMax);
    m_pDialog->AllDeletePadNode();
    EXPECT_EQ(m_Heap.GetUsedSize(), used);
}

TEST_F(PadInfoTest, LeftStickInjectsDirections) {
    struct SCase {
        float fX;
        float fY;
        uint8_t byNoStick;
        int32_t bViewOff;
        uint32_t dwExpected;
    };
    const SCase cases[] = {
        {-0.5f, 0.0f, 0, 0, 0},
        {-0.51f, 0.0f, 0, 0, WIDGET_PADFLAG_LL},
        {0.51f, 0.0f, 0, 0, WIDGET_PADFLAG_LR},
        {0.0f, 0.6f, 0, 0, WIDGET_PADFLAG_LU},
        {0.0f, -0.6f, 0, 0, WIDGET_PADFLAG_LD},
        {0.9f, -0.9f, 0, 0, WIDGET_PADFLAG_LR | WIDGET_PADFLAG_LD},
        {-0.9f, 0.0f, 1, 0, 0},
        {-0.9f, 0.0f, 0, 1, 0},
    };
    for (const SCase& c : cases) {
        g_WindowSystem.ClearPadPush();
        CView::bNoStickEmulate = c.byNoStick;
        Control(0)->SetStickNaviOff(c.bViewOff);
        EVENT_DATA event{};
        event.fLStickX = c.fX;
        event.fLStickY = c.fY;
        EXPECT_EQ(Control(0)->on_ls_down(&event), 0);
        EXPECT_EQ(g_WindowSystem.dwGetPadPush(), c.dwExpected) << c.fX << "," << c.fY;
    }
}

}  // namespace pad_info_test
