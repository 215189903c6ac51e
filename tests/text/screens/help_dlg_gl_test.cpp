// The help dialog on the gl backend, drawn through the display as the game shows it, from id-coded UI
// parts: opened on a topic whose explanation carries links, with its frames, title, explanation,
// index list of the links, previous-topic row, page indicator and version text. The presented TV
// frame, at half size, is compared with its golden.
#include <gtest/gtest.h>

#include <string>

#include "platform/gx2/gl/picture_golden.h"
#include "platform/gx2/gl/widget_gl_fixture.h"
#include "help_messages.h"
#include "text/help_dlg.h"

namespace help_dlg_gl_test {

using widget_gl_fixture::kScreenHeight;
using widget_gl_fixture::kScreenWidth;

class HelpDlgGl : public widget_gl_fixture::WidgetGlFixture {
protected:
    void SetUp() override
    {
        WidgetGlFixture::SetUp();
        // The nine-part frames of the explanation (68), the dialog (69), the title plate (93) and the
        // index (45), the index rows' separator (71), the frame background (153) and the buttons (82).
        const std::vector<content_builder::SIdCodedPartSize> nine(9, {8, 8});
        StartScreen({79, 83, 225, 226, 227, 228, 229, 293},
                    {{68, 382, 667, 675, nine},
                     {69, 383, 676, 684, nine},
                     widget_parts_fixture::OwnGroupInProgramRow(93, nine),
                     {45, 388, 546, 554, nine},
                     {71, 389, 688, 690, {{8, 8}, {8, 8}, {8, 8}}},
                     {153, 386, 3044, 3044, {{16, 16}}},
                     {82, 315, 817, 1011, {}}});
        m_Messages.Start(
            "section 1\nmessage 7204: Y contents  B back\nsection 4\n"
            "message 20289: Battles are fought on the field. See {link 1}first link{/link}\\nand "
            "{link 2}the second link{/link} for more.\n");
    }
    void TearDown() override
    {
        m_Messages.Stop();
        WidgetGlFixture::TearDown();
    }

    help_messages::CHelpMessages m_Messages;
};

TEST_F(HelpDlgGl, ATopicWithLinks)
{
    CHelpDlg help(static_cast<EHelpId>(285));
    SQuorDialogParam param = CHelpDlg::MakeParam(&m_Heap);
    help.Initialize(param);
    help.Open();
    ASSERT_EQ(help.nGetIndexRowCount(), 2);
    const plat::SGx2Frame frame = Frame();
    plat::SGx2Frame picture = {kScreenWidth / 2, kScreenHeight / 2,
                               std::vector<uint8_t>(static_cast<size_t>(kScreenWidth / 2) * (kScreenHeight / 2) * 4)};
    CopyHalfSize(frame, picture, 0);
    EXPECT_TRUE(picture_golden::MatchesGolden("help_dialog", picture));
    help.Close();
}

}  // namespace help_dlg_gl_test
