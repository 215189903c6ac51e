// A list box on the gl backend, drawn through the display as the game shows it: a result list of twelve
// lines under its header with the check-box column (two lines checked, the column cursor on it), the
// background band with the list's frame, the caption base with the result list's caption, and the key
// guide with the narration in the one-line bar, from id-coded UI parts and the synthetic font. The
// presented TV frame at half size is compared with its golden. The box's button states are no views
// and draw nothing; the key guide's text is handed to the box directly, as no message files are loaded.
#include <gtest/gtest.h>

#include "text/one_narration_view_manager.h"
#include "ui/lists/list_ctrl.h"
#include "ui/lists/list_manager.h"
#include "ui/widgets/list_box.h"
#include "ui/widgets/list_source_fake.h"
#include "widget_gl_fixture.h"

namespace list_box_gl_test {

using list_source_fake::CFakeSource;
using list_source_fake::Column;
using widget_gl_fixture::kScreenHeight;
using widget_gl_fixture::kScreenWidth;

class ListBoxGl : public widget_gl_fixture::WidgetGlFixture {
protected:
    void SetUp() override
    {
        WidgetGlFixture::SetUp();
        // The sample's groups: the plates, check boxes and caption base (82), the captions (83) and the
        // narration bar (240). The test's own: the list windows' groups, the band (44) and the frame (45).
        StartScreen({79, 82, 83, 225, 226, 227, 228, 229, 230, 231, 232, 233, 234, 240}, ListBoxGroups());
        ResetListManagerForTests();
        m_Ctrl.Initialize();
        m_Ctrl.SetNowDataKindForTests(static_cast<EDataKind>(CListBox::kKindResult));
        CListManager::SetActiveListCtrl(&m_Ctrl);
    }
    void TearDown() override
    {
        CListManager::SetActiveListCtrl(nullptr);
        ResetListManagerForTests();
        CListWindow::SetMouseOverList(0);
        WidgetGlFixture::TearDown();
    }

    CListCtrl m_Ctrl;
};

// A result list answers as one, for its caption base.
class CResultListBox : public CListBox {
public:
    using CListBox::CListBox;
    bool IsResultList() const override { return true; }
};

TEST_F(ListBoxGl, AResultListWithItsBandCaptionCheckedColumnAndKeyGuide)
{
    COneNarrationViewManager* bar = pGetOneNarrationViewManager();
    ASSERT_TRUE(bar->Create(&m_Heap));
    CFakeSource source;
    source.m_Tabs = {{Column(100, 0, "Name"), Column(80, 1, "Gold"), Column(80, 2, "Food"), Column(60, 1, "Men"),
                      Column(80, 0, "City")}};
    source.SetLines(12);
    source.m_bCheckBox = true;
    source.m_uiMaxSelect = 3;
    source.SetSelect(1, 1);
    source.SetSelect(4, 1);
    m_Ctrl.SetEnableMsg("Choose up to three.");
    CResultListBox box(&source);
    const SListBoxData data(12, 0, 3, 0, 0, 0, 32, 0xFFFFFFFFu);
    ASSERT_TRUE(box.Create(&m_Heap, CREGION(0, 0, kScreenWidth, kScreenHeight), CREGION(300, 150, 560, 384), data,
                           0x1000, LBMODE_MULTI, nullptr, CANCEL_CLOSE, 1));
    box.bAddToManager();
    box.DrawKeyGuide("A: Check  X: Decide  R3: Check all");
    // The column cursor on the check boxes, the line cursor on the fourth line.
    EVENT_DATA left{};
    box.on_ll_rdown(&left);
    ASSERT_EQ(box.uiGetColumnCursor(), source.uiGetItemTotal(0));
    box.SetCursorLineIndex(3);
    box.TimerEventHandle(0);

    EXPECT_TRUE(picture_golden::MatchesGolden("list_box", HalfSize(Frame())));
    box.Destroy();
    bar->SetOneNarration(nullptr);
    bar->SetKeyGuide(nullptr);
    bar->bRemoveFromManager();
    bar->Destroy();
}

}  // namespace list_box_gl_test
