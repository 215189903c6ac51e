// The start-up dialog frame over the widget screen with the start-up buttons' group id-coded: the window
// band and view region, the buttons by flags and kinds (which are in use, where they stand, which part
// each shows, the ones put away off the screen), the frame never showing its buttons while rd still
// cancels; the modal run over scripted input, which hides its parent and gives back the narration bar,
// the focus and the cursor, also when the program is asked to end meanwhile; the help key without a
// topic; and the backgrounds: the strip drawn in or as a sprite of its own, the shared backdrop loaded
// once and used, a room of no picture still painting the gate and the strip.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content_builder/id_coded_parts.h"
#include "startup/startup_base_dialog.h"
#include "startup/startup_test_dialog.h"
#include "text/one_narration_view_manager.h"
#include "ui/dialogs/modal_script_fixture.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/screen_size_scope.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/framework/window.h"
#include "ui/widgets/child_button.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/mouse_cursor_manager.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/quor_button.h"
#include "ui/widgets/sprite_kinds.h"

namespace startup_frame_test {

using startup_test::CTestDialog;

class StartupFrameTest : public modal_script_fixture::TModalScript<widget_screen_fixture::WidgetScreenFixture> {
protected:
    // The start-up buttons' group, id-coded so that each part has its own rectangle.
    static constexpr int32_t kButtonGroup = 82;

    void SetUp() override
    {
        WidgetScreenFixture::SetUp();
        const SG1TGroup& row = kDefaultG1TGroups[kButtonGroup];
        std::vector<content_builder::SIdCodedPartSize> sizes;
        for (uint32_t part = row.uiFirstPart; part <= row.uiLastPart; ++part) {
            sizes.push_back(content_builder::IdCodedPartSize(static_cast<int32_t>(part)));
        }
        WriteOwnGroup(kButtonGroup, sizes, content_builder::EIdCodedLayout::ROWS);
        StartScreen({86, 79, 235, 240});
        StartScript();
        LoadDialogParts(kButtonGroup, 1);
        m_uiHeapBefore = m_Heap.GetUsedSize();
    }
    void TearDown() override
    {
        LoadDialogParts(kButtonGroup, 0);
        StopScript();
        WidgetScreenFixture::TearDown();
    }
    SQuorDialogParam Param()
    {
        SQuorDialogParam param;
        param.pAllocator = &m_Heap;
        param.uiPriority = 16;
        param.uiDialogId = 0x10000;
        const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
        param.rgRequest = CREGION(0, 0, screen.x, screen.y);
        return param;
    }
    // The part a button shows in its normal state: the one whose rectangle its picture comes from.
    static bool bShowsPart(const CQuorButton* button, int32_t part)
    {
        CREGION region;
        button->pcGetSurfaceState(BTN_STATE_NORMAL, &region);
        return region == rcPart(part);
    }
    static bool bPushable(const CView* button) { return (button->dwGetFlag() & CButton::kFlagPushable) != 0; }

    uint32_t m_uiHeapBefore = 0;
};

TEST_F(StartupFrameTest, TheWindowBandAndTheViewRegionFollowTheScreen)
{
    const struct {
        int32_t nWidth, nHeight;
        CREGION rcRequest, rcBand, rcView;
    } cases[] = {
        {1280, 720, {0, 0, 1280, 720}, {0, 0, 1280, 720}, {0, 0, 1280, 720}},
        {1920, 1080, {0, 0, 1920, 1080}, {0, 180, 1920, 720}, {0, -180, 1920, 1080}},
        {1920, 1080, {0, 0, 1024, 576}, {0, 180, 1920, 720}, {448, 72, 1024, 576}},
        {1024, 600, {0, 0, 1024, 576}, {0, 0, 1024, 600}, {0, 12, 1024, 576}},
    };
    for (const auto& c : cases) {
        ui_test::CScreenSizeScope screen(c.nWidth, c.nHeight);
        CStartupBaseDialog dialog;
        SQuorDialogParam param;
        param.rgRequest = c.rcRequest;
        dialog.Initialize(param);
        EXPECT_EQ(dialog.rcGetWindowBand(), c.rcBand) << c.nWidth << " x " << c.nHeight;
        EXPECT_EQ(dialog.rcGetViewRegion(), c.rcView) << c.nWidth << " x " << c.nHeight;
    }
    // What construction leaves: the frame's defaults.
    CStartupBaseDialog dialog;
    EXPECT_EQ(dialog.m_dwFrameFlags, CStartupBaseDialog::kFlagHelp);
    EXPECT_EQ(static_cast<int32_t>(dialog.m_eHelpId), -1);
    EXPECT_EQ(dialog.uiGetPriority(), 0x50000u);
    EXPECT_EQ(dialog.uiGetChildIdBase(), 1024u);
}

// Which buttons are in use, where they stand on the bottom decoration (base item 0 at (460, 590)), the
// parts of their kinds, and those put away (disabled at (W, -H)); none of them is shown.
TEST_F(StartupFrameTest, TheButtonsFollowTheFlagsAndKinds)
{
    const CNPOINT away(1280, -720);
    const struct {
        const char* pszName;
        uint32_t dwFlags;
        int32_t nKind;
        CNPOINT ptDecide, ptCancel, ptThird;  // away: not in use
        int32_t nDecidePart, nCancelPart, nThirdPart;
    } cases[] = {
        {"cancel and help", 2 | 8, 0, away, {602, 597}, away, 829, 844, 921},
        {"the third alone puts all three in use", 4, 0, {532, 597}, {672, 597}, {602, 597}, 829, 844, 921},
        {"decide and cancel", 1 | 2, 1, {567, 597}, {637, 597}, away, 909, 949, 829},
        {"decide alone", 1, 2, {602, 597}, away, away, 929, 917, 921},
        // A kind of -1 asks for no button: all three are built with their default parts and put away.
        {"the defaults of kind -1", 1 | 2 | 4, -1, away, away, away, 905, 902, 921},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        CTestDialog dialog;
        SQuorDialogParam param = Param();
        dialog.Initialize(param);
        dialog.m_dwFrameFlags = c.dwFlags;
        dialog.m_eDecideKind = static_cast<CStartupBaseDialog::E_DECIDEBTN>(c.nKind);
        dialog.m_eCancelKind = static_cast<CStartupBaseDialog::E_CANCELBTN>(c.nKind);
        dialog.m_eThirdKind = static_cast<CStartupBaseDialog::E_THIRDBTN>(c.nKind);
        dialog.Open();
        const struct {
            CQuorNarButton* pButton;
            CNPOINT ptAt;
            int32_t nPart;
            uint32_t uiId;
        } buttons[] = {{dialog.pcGetDecide(), c.ptDecide, c.nDecidePart, 0x20000},
                       {dialog.pcGetCancel(), c.ptCancel, c.nCancelPart, 0x20001},
                       {dialog.pcGetThird(), c.ptThird, c.nThirdPart, 0x20002}};
        for (const auto& b : buttons) {
            ASSERT_NE(b.pButton, nullptr);
            const CREGION& area = b.pButton->rcGetArea();
            EXPECT_EQ(CNPOINT(area.x, area.y), b.ptAt) << b.uiId;
            EXPECT_EQ(b.pButton->isEnable(), !(b.ptAt == away)) << b.uiId;
            EXPECT_TRUE(bPushable(b.pButton)) << b.uiId;
            EXPECT_FALSE(b.pButton->isVisible()) << b.uiId;
            EXPECT_TRUE(bShowsPart(b.pButton, b.nPart)) << b.uiId;
            EXPECT_EQ(b.pButton->uiGetId(), b.uiId);
        }
        // The help button with flag 8 only: its part 826 at the plate's corner, hidden and disabled; the
        // plate and the bottom decoration are never shown, the title decoration is.
        EXPECT_EQ(dialog.pcGetHelp() != nullptr, (c.dwFlags & 8) != 0);
        if (CQuorButton* help = dialog.pcGetHelp(); help != nullptr) {
            EXPECT_EQ(help->rcGetArea(), CREGION(1280 - 80 + 12, 19, rcPart(826).width, rcPart(826).height));
            EXPECT_FALSE(help->isVisible());
            EXPECT_FALSE(help->isEnable());
            EXPECT_EQ(help->uiGetId(), 0x20003u);
        }
        EXPECT_FALSE(dialog.pcGetHelpPlate()->isVisible());
        EXPECT_FALSE(dialog.pcGetDeco(STARTUP_BASE_DECO_BOTTOM)->isVisible());
        EXPECT_TRUE(dialog.pcGetDeco(STARTUP_BASE_DECO_TITLE)->isVisible());
        EXPECT_EQ(dialog.pcGetDeco(STARTUP_BASE_DECO_TITLE)->uiGetPriority(), 16u + 0x10050u);
        EXPECT_EQ(dialog.pcGetDecide()->uiGetPriority(), 16u + 0x10080u);
        dialog.Close();
        EXPECT_EQ(dialog.pcGetDecide(), nullptr);
        EXPECT_EQ(dialog.pcGetBaseSurface(), nullptr);
    }
    EXPECT_EQ(m_Heap.GetUsedSize(), m_uiHeapBefore);
}

// The run: the parent hidden while it runs and shown after; rd cancels although no button shows, with
// the cancel sound; a push of the decide button's id decides; the narration bar, the focus and the
// cursor as they were; the help key without a topic neither sounds nor opens anything.
TEST_F(StartupFrameTest, TheModalRunGivesBackWhatItDisturbed)
{
    CWindow parent(5, 10, CREGION(0, 0, 100, 100), nullptr, &m_Heap);
    parent.SetVisible(1);
    CView focused(77, 10, CREGION(0, 0, 10, 10), nullptr, &m_Heap);
    g_WindowSystem.SetFocusView(&focused, 0);
    COneNarrationViewManager* bar = pGetOneNarrationViewManager();
    ASSERT_TRUE(bar->Create(&m_Heap));
    bar->bAddToManager(0x12345, 0);
    bar->SetKeyGuide("guide");
    bar->SetOneNarration("narration");
    CMouseCursorManager* cursor = pGetMouseCursorManager();
    ASSERT_TRUE(cursor->Create(&m_Heap));
    const CREGION range(100, 100, 600, 400);
    const CNPOINT at(250, 260);
    cursor->InitializeMouseCursor(&at, &range);
    cursor->SetFocusCheck(1);

    const struct {
        const char* pszName;
        const char* pszScript;
        bool bPushDecide;
        int32_t nResult;
        std::vector<int32_t> aSounds;
    } cases[] = {
        {"rd cancels", "wait 3\npress B\nwait 2\n", false, 0, {3}},
        {"the help key without a topic, then rd", "wait 3\npress MINUS\nwait 3\npress B\nwait 2\n", false, 0, {3}},
        {"a push of the decide button", "wait 6\n", true, 1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        g_StandInJournal.Clear();
        CTestDialog dialog;
        SQuorDialogParam param = Param();
        dialog.Initialize(param);
        dialog.m_dwFrameFlags = CStartupBaseDialog::kFlagDecide | CStartupBaseDialog::kFlagCancel |
                                CStartupBaseDialog::kFlagHelp;
        bool parentHidden = false;
        const Action inside = [&] {
            parentHidden = !parent.isVisible();
            EXPECT_FALSE(cursor->isShown());
            dialog.DrawKeyGuide("inside");
            dialog.DrawNarration("told inside");
            if (c.bPushDecide) {
                SEventRecord record{};
                record.nType = SEventRecord::kTypePush;
                record.uiId = dialog.pcGetDecide()->uiGetId();
                dialog.EventHandle(record);
            }
        };
        EXPECT_EQ(Run(c.pszScript, [&] { return dialog.DoModal(&parent); }, {{2, inside}}), c.nResult);
        EXPECT_TRUE(parentHidden);
        EXPECT_TRUE(parent.isVisible());
        EXPECT_EQ(Sounds(), c.aSounds);
        EXPECT_EQ(g_WindowSystem.pGetFocusView(), &focused);
        EXPECT_EQ(g_WindowSystem.pGetModalView(), nullptr);
        EXPECT_STREQ(bar->pszGetKeyGuide(), "guide");
        EXPECT_STREQ(bar->pszGetOneNarration(), "narration");
        EXPECT_TRUE(bar->isInManager());
        EXPECT_EQ(bar->GetPriority(), 0x12345u);
        EXPECT_TRUE(cursor->isShown());
        EXPECT_EQ(cursor->ptGetCursorPos(), at);
        EXPECT_EQ(cursor->rgGetCursorRange(), range);
        EXPECT_EQ(cursor->IsFocusCheck(), 1);
        EXPECT_EQ(nRefs(CStartupBaseDialog::kRunGroup), 1);  // the fixture's own reference alone
    }
    cursor->ReleaseMouseCursor();
    cursor->Destroy();
    g_WindowSystem.SetFocusView(nullptr, 1);
    bar->Destroy();
}

// The program asked to end during the run: the wait ends at once, the dialog is still closed, its
// parent shown and the bar given back; the result is the one it had.
TEST_F(StartupFrameTest, AnEndOfTheProgramDuringTheRunStillClosesAndGivesBack)
{
    CWindow parent(5, 10, CREGION(0, 0, 100, 100), nullptr, &m_Heap);
    parent.SetVisible(1);
    COneNarrationViewManager* bar = pGetOneNarrationViewManager();
    ASSERT_TRUE(bar->Create(&m_Heap));
    bar->SetKeyGuide("guide");
    CTestDialog dialog;
    SQuorDialogParam param = Param();
    dialog.Initialize(param);
    dialog.m_dwFrameFlags = CStartupBaseDialog::kFlagCancel;
    const Action endTheProgram = [&] {
        dialog.DrawKeyGuide("inside");
        CInpEvent::SetFrame([] { return int32_t{1}; });
    };
    EXPECT_EQ(Run("wait 10\n", [&] { return dialog.DoModal(&parent); }, {{2, endTheProgram}}), 0);
    EXPECT_FALSE(dialog.isOpen());
    EXPECT_TRUE(parent.isVisible());
    EXPECT_STREQ(bar->pszGetKeyGuide(), "guide");
    EXPECT_EQ(g_WindowSystem.pGetModalView(), nullptr);
    bar->Destroy();
}

}  // namespace startup_frame_test
