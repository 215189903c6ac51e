// A list control on the gl backend, drawn through the display as the game shows it: 40 lines of six
// columns under their header, the list's background, the line separators and the cursor on a line,
// scrolled by a pan of half a line, from id-coded UI parts and the synthetic font. The presented TV
// frame at half size is compared with its golden.
#include <gtest/gtest.h>

#include "ui/widgets/list_ctrl_win.h"
#include "ui/widgets/list_header_view.h"
#include "ui/widgets/list_source_fake.h"
#include "ui/widgets/scroller.h"
#include "widget_gl_fixture.h"

namespace list_control_gl_test {

using list_source_fake::CFakeSource;
using list_source_fake::Column;
using widget_gl_fixture::kScreenHeight;
using widget_gl_fixture::kScreenWidth;

class ListControlGl : public widget_gl_fixture::WidgetGlFixture {
protected:
    void SetUp() override
    {
        WidgetGlFixture::SetUp();
        // The line cursors (27 to 29), the header's bases (54, 55), the separators (56), the list
        // background (153) and the plates with the sort symbols (82).
        std::vector<widget_gl_fixture::SOwnGroup> own = ListGroups();
        own.push_back({82, 315, 817, 1011, {}});
        StartScreen({79, 225, 226, 227, 228, 229, 230, 231, 232, 233, 234}, own);
    }
};

TEST_F(ListControlGl, FortyLinesOfSixColumnsPannedByHalfALine)
{
    CFakeSource source;
    source.m_Tabs = {{Column(100, 0, "Name"), Column(80, 1, "Gold"), Column(80, 2, "Food"), Column(60, 1, "Men"),
                      Column(80, 0, "City"), Column(60, 2, "Age")}};
    source.SetLines(40);
    CListCtrlWin list(&source);
    ASSERT_TRUE(list.Create(&m_Heap, 0x1000, CREGION(0, 0, kScreenWidth, kScreenHeight),
                            CREGION(160, 120, 620, 448), 40, 32, nullptr, 1, 1, nullptr));
    list.pcGetHeader()->SetSort(0, 1, 1);
    list.SetListHeader(&source);
    list.Open();
    list.bAddToManager();
    list.SetCursor(3);
    // The pan: the finger 16 pixels up, the lines half a line on.
    SEventRecord pan{};
    pan.nType = SEventRecord::kTypePan;
    pan.rgRegion = CREGION(0, -16, 0, 0);
    list.EventHandle(pan);
    ASSERT_EQ(list.nGetScroll(), 16);

    EXPECT_TRUE(picture_golden::MatchesGolden("list_control", HalfSize(Frame())));
    list.Close();
    list.Destroy();
}

}  // namespace list_control_gl_test
