// The screens no menu reaches yet and the frame's backgrounds: the download progress window (its bar,
// percentage and 15-character numbers for sizes against limits, and the stop button pushable until
// the limit), the companion-web screen (four cells with titles and the label, no code pictures or
// addresses, B leaves), and the backgrounds of the frame (the strip drawn into the base surface or as
// its own sprite, the shared backdrop loaded once and drawn from, a room of no picture still painting
// the gate and the strip).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content_builder/archive_writer.h"
#include "core/fs/input_stream.h"
#include "core/resource/resource_fixture.h"
#include "startup/patch_dialog_view.h"
#include "startup/startup_base_dialog.h"
#include "startup/startup_velmo_dialog.h"
#include "ui/dialogs/modal_script_fixture.h"
#include "ui/framework/quor_surface.h"
#include "ui/widgets/child_button.h"
#include "ui/widgets/quor_str_button.h"
#include "ui/widgets/sprite_kinds.h"

namespace startup_screens_test {

TEST(StartupProgress, TheBarThePercentageAndTheNumbersFollowTheSize)
{
    const struct {
        int32_t nSize, nLimit, nBar, nPercent;
    } cases[] = {
        {999, 1000, 263, 99}, {1000, 1000, 264, 100}, {1, 1000, 0, 0},  {0, 0, 0, 100},
        {0, 1, 0, 0},         {1, 1, 264, 100},       {5, 10, 132, 50}, {2000, 1000, 264, 100},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CPatchDialogView::nBarWidth(c.nSize, c.nLimit), c.nBar) << c.nSize << "/" << c.nLimit;
        EXPECT_EQ(CPatchDialogView::nPercent(c.nSize, c.nLimit), c.nPercent) << c.nSize << "/" << c.nLimit;
    }
    char text[40];
    CPatchDialogView::FormatSizeText(text, 5, 10);
    EXPECT_EQ(std::string(text), std::string(14, ' ') + "5/" + std::string(13, ' ') + "10");
}

class StartupScreensTest : public modal_script_fixture::ModalScriptFixture {
protected:
    // The texts drawn into a surface since the journal was cleared, in order.
    static std::vector<std::string> Texts(const CQuorSurface* surface)
    {
        std::vector<std::string> texts;
        for (const SDrawCall* call : TextsOn(surface)) {
            texts.push_back(call->szText);
        }
        return texts;
    }
    // Loads the group of start-up picture id from an archive in which every part of the group is
    // width x height.
    void LoadPictureGroup(uint32_t id, uint16_t width, uint16_t height)
    {
        const ESurfaceParts part = static_cast<ESurfaceParts>(CStartupBaseDialog::kFirstPicturePart + id);
        const EG1T group = pGetPartsMgr()->GetG1TID(part);
        ASSERT_NE(group, EG1T_COUNT);
        const SG1TGroup& row = pGetPartsMgr()->GetGroup(group);
        if (pGetPartsMgr()->nGetRefCount(group) > 0) {
            return;
        }
        std::vector<content_builder::SUiPartRecord> records(row.uiLastPart - row.uiFirstPart + 1,
                                                            content_builder::SUiPartRecord{0, 0, width, height, 0});
        m_Archives.push_back(restest::BuildLinkArchive(records, restest::BuildTextures({{2, 2, 1}})));
        ovra::CByteArrayInputStream stream;
        stream.Open(m_Archives.back().data(), 0, static_cast<uint32_t>(m_Archives.back().size()));
        ASSERT_TRUE(pGetPartsMgr()->bLoadFromStream(group, &stream));
        m_Groups.push_back(group);
    }
    void TearDown() override
    {
        for (EG1T group : m_Groups) {
            pGetPartsMgr()->UnLoad(group, -1, nullptr);
        }
        ModalScriptFixture::TearDown();
    }
    // The draws onto target since the journal was cleared.
    static std::vector<CQuorSurface::SDrawParameter> DrawsOnto(const CQuorSurface* target)
    {
        std::vector<CQuorSurface::SDrawParameter> draws;
        for (uint32_t i = 0; i < uiGetDrawCallCount(); ++i) {
            const SDrawCall* call = pGetDrawCall(i);
            if (call != nullptr && call->eCall == EDrawCall::DRAW && call->pTarget == target) {
                draws.push_back(call->param);
            }
        }
        return draws;
    }

    std::vector<restest::Bytes> m_Archives;
    std::vector<EG1T> m_Groups;
};

// The window fed a limit and sizes: the bar's width, the numbers (right-aligned in 15 characters), the
// percentage (first right-aligned, then centred) and the stop button, pushable until the limit.
TEST_F(StartupScreensTest, TheProgressWindowShowsTheSizeAgainstItsLimit)
{
    {
        CPatchDialogView progress(&m_Heap);
        ClearDrawCalls();
        progress.Open();
        ASSERT_TRUE(progress.isOpen());
        EXPECT_EQ(Texts(progress.pcGetSurface(5)), std::vector<std::string>{"0%"});
        ASSERT_NE(progress.pcGetStopButton(), nullptr);
        EXPECT_EQ(progress.pcGetStopButton()->rcGetArea(), CREGION(175, 152, 110, 36));
        EXPECT_EQ(progress.rcGetArea(), CREGION((1280 - 460) / 2, (720 - 208) / 2, 460, 208));
        const struct {
            int32_t nLimit, nSize;
            const char* pszPercent;
            int32_t nBar;
            bool bPushable;
        } steps[] = {{1000, 1, "0%", 0, true}, {1000, 999, "99%", 263, true}, {1000, 1000, "100%", 264, false}};
        for (const auto& s : steps) {
            ClearDrawCalls();
            progress.SetSizeLimit(s.nLimit);
            progress.SetSize(s.nSize);
            EXPECT_EQ(Texts(progress.pcGetSurface(5)).back(), s.pszPercent);
            char numbers[40];
            CPatchDialogView::FormatSizeText(numbers, s.nSize, s.nLimit);
            EXPECT_EQ(Texts(progress.pcGetSurface(4)).back(), numbers);
            EXPECT_EQ(progress.pcGetGaugeBar()->rcGetArea().width, s.nBar);
            EXPECT_EQ((progress.pcGetStopButton()->dwGetFlag() & CButton::kFlagPushable) != 0, s.bPushable);
        }
        progress.Close();
        EXPECT_FALSE(progress.isOpen());
        EXPECT_EQ(progress.pcGetStopButton(), nullptr);
    }
    EXPECT_EQ(m_Heap.GetUsedSize(), m_uiHeapBefore);
}

// The screen shows its panel as the view's base sprite and the four cells with their titles and the
// label, no code picture and no address; B leaves it and OptionVelmo answers 10.
TEST_F(StartupScreensTest, TheCompanionWebScreenShowsItsCellsAndBLeaves)
{
    int32_t codes = -1;
    int32_t labels = -1;
    const Action look = [&] {
        auto& dialog = *static_cast<CStartupVelmoDialog*>(g_WindowSystem.pGetModalView());
        CStartupVelmoView* view = dialog.pcGetView();
        ASSERT_NE(view, nullptr);
        // The panel is the view's own base sprite over its item.
        ASSERT_NE(view->pcGetBaseSprite(), nullptr);
        EXPECT_NE(view->pcGetBaseSpriteSurface(), nullptr);
        EXPECT_EQ(view->pcGetBaseSprite()->rcGetArea().width, 1184);
        codes = 0;
        labels = 0;
        for (int32_t k = 0; k < CStartupVelmoView::kCellCount; ++k) {
            codes += view->isCodeShown(k) ? 1 : 0;
            labels += view->pcGetLabelText(k) != nullptr && view->pcGetLabelText(k)->isVisible() ? 1 : 0;
        }
        EXPECT_EQ(dialog.pcGetDecide()->isEnable(), 0);
        EXPECT_NE(dialog.pcGetCancel()->isEnable(), 0);
    };
    EXPECT_EQ(Run("wait 3\npress B\nwait 2\n", [&] { return OptionVelmo(&m_Heap); }, {{2, look}}), 10);
    EXPECT_EQ(codes, 0);
    EXPECT_EQ(labels, 4);
    EXPECT_EQ(Sounds(), std::vector<int32_t>{3});
    EXPECT_EQ(g_WindowSystem.pGetModalView(), nullptr);
    EXPECT_EQ(m_Heap.GetUsedSize(), m_uiHeapBefore);
}

// A dialog that shows its background as the frame draws it.
class CBackgroundDialog : public CStartupBaseDialog {
public:
    using CStartupBaseDialog::CreateSprite;
    using CStartupBaseDialog::DeleteSprite;
};

// Flags 16 and 32: the strip drawn into the base surface, no strip sprite; flag 32 alone: the strip as
// its own sprite at priority 288 over opening item 1. The shared backdrop is loaded once, drawn from
// and given back. A room of no picture (5) still paints the ten gate pieces and the strip.
TEST_F(StartupScreensTest, TheBackgroundsDrawTheBackdropTheStripAndTheGate)
{
    for (uint32_t id : {33u, 34u, 2u, 3u, 11u, 15u}) {
        LoadPictureGroup(id, 8, 8);
    }
    CStartupBaseDialog::CreateFromStreamBaseDialogBG();
    CQuorSurface* backdrop = CStartupBaseDialog::pcGetSharedBackdrop();
    ASSERT_NE(backdrop, nullptr);
    CStartupBaseDialog::CreateFromStreamBaseDialogBG();
    EXPECT_EQ(CStartupBaseDialog::pcGetSharedBackdrop(), backdrop);

    const struct {
        uint32_t dwFlags;
        bool bStripSprite;
        size_t uiDraws;  // onto the base surface: the backdrop, and the strip when drawn in
    } cases[] = {{0x10 | 0x20, false, 2}, {0x20, true, 1}, {0, false, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dwFlags);
        CBackgroundDialog dialog;
        SQuorDialogParam param;
        param.pAllocator = &m_Heap;
        param.uiPriority = 16;
        dialog.Initialize(param);
        dialog.m_dwFrameFlags = c.dwFlags;
        ClearDrawCalls();
        dialog.CreateBase();
        const std::vector<CQuorSurface::SDrawParameter> draws = DrawsOnto(dialog.pcGetBaseSurface());
        ASSERT_EQ(draws.size(), c.uiDraws);
        EXPECT_EQ(draws[0].pSource, backdrop);
        // Opaque: the backdrop is the screen's background.
        EXPECT_EQ(draws[0].byAlpha, 255);
        EXPECT_EQ(draws[0].dwColour, CQuorSurface::kNeutralColour);
        EXPECT_EQ(dialog.pcGetStripSprite() != nullptr, c.bStripSprite);
        if (CImageSprite* strip = dialog.pcGetStripSprite(); strip != nullptr) {
            EXPECT_EQ(strip->uiGetPriority(), 288u);
            EXPECT_EQ(strip->rcGetArea(), CREGION(0, 545, 1280, 216));
        }
        if (c.dwFlags == 0) {
            dialog.CreateSprite();
            ClearDrawCalls();
            dialog.DrawRoomSprite(static_cast<CStartupBaseDialog::E_OPBASE_ROOM>(5));
            EXPECT_EQ(DrawsOnto(dialog.pcGetBackgroundSprite()->pGetOwnSurface()).size(), 11u);
            dialog.DeleteSprite();
        }
        // Never opened: the modal view it took is given back by hand.
        g_WindowSystem.SetModalView(nullptr);
        dialog.bRemoveFromManager();
        dialog.DestroyBaseSprite();
        dialog.DestroyBackGround();
    }
    CStartupBaseDialog::DeleteFromStreamBaseDialogBG();
    EXPECT_EQ(CStartupBaseDialog::pcGetSharedBackdrop(), nullptr);
    CStartupBaseDialog::DeleteFromStreamBaseDialogBG();
}

}  // namespace startup_screens_test
