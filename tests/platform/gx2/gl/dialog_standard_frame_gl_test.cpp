// The standard dialog frame on the gl backend, drawn through the display as the game shows it: the
// dialog with decide and cancel buttons and its caption over background kinds 0, 1 and 3 (the wide
// band, the caption plate at the dialog's place or at the start-up decoration), from id-coded UI
// parts. The three presented TV frames, each at half size, stand one above the other in the picture
// compared with its golden.
#include <gtest/gtest.h>

#include <memory>

#include "content_builder/id_coded_parts.h"
#include "core/fs/input_stream.h"
#include "platform/gx2/gl/picture_golden.h"
#include "platform/gx2/gx2_frame_capture.h"
#include "platform/kernel/os_time.h"
#include "support/part_picture.h"
#include "ui/dialogs/quor_dialog.h"
#include "ui/framework/bg_loader.h"
#include "ui/framework/font_content_fixture.h"
#include "ui/framework/text_area.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/widget_parts_fixture.h"

namespace dialog_standard_frame_gl_test {

using part_picture::CPartPicture;

constexpr int32_t kScreenWidth = 1280;
constexpr int32_t kScreenHeight = 720;

// The frame's own groups, with archives of the test's own: the band (44), the menu frame (78), the
// backgrounds (153, 154) and the buttons and plates (82, over its start-up archive).
struct SOwnGroup {
    int32_t nGroup;
    uint32_t uiArchive;
    uint32_t uiFirst;
    uint32_t uiLast;
};
constexpr SOwnGroup kOwnGroups[] = {
    {44, 377, 537, 545}, {78, 378, 715, 723}, {153, 379, 3044, 3044}, {154, 380, 3045, 3045}, {82, 315, 817, 1011},
};

class DialogStandardFrameGl : public widget_parts_fixture::WidgetPartsFixture {
protected:
    void SetUp() override
    {
        WidgetPartsFixture::SetUp();
        for (const content_builder::SContentFile& file : font_content_fixture::SyntheticFontFiles()) {
            fstest::WriteHostFile(m_Folders.Content() / file.strName, file.data.data(), file.data.size());
        }
        StartGlDevice();
        WriteGroups({83, 79, 225, 226, 227, 228, 229, 230, 231, 232, 233, 234, 269, 270});
        for (const SOwnGroup& g : kOwnGroups) {
            std::vector<content_builder::SIdCodedPartSize> sizes;
            for (uint32_t part = g.uiFirst; part <= g.uiLast; ++part) {
                sizes.push_back(content_builder::IdCodedPartSize(static_cast<int32_t>(part)));
            }
            m_Resources[g.uiArchive] = restest::Lzp(content_builder::BuildIdCodedPartArchive(
                static_cast<int32_t>(g.uiFirst), sizes, content_builder::EIdCodedLayout::ROWS));
        }
        StartParts();
        LoadOwnTable();
        plat::SteppedClockStart(OSMillisecondsToTicks(5000));
        ASSERT_TRUE(g_WindowSystem.bCreate("display", CNPOINT(kScreenWidth, kScreenHeight), nullptr));
        m_pBgMemory.reset(new uint8_t[kBgHeapSize]);
        ASSERT_TRUE(m_BgHeap.Init(m_pBgMemory.get(), kBgHeapSize, 4, 4, 16));
        CBgLoader::Init(&m_BgHeap);
        CreateTextAreaSurface(&m_Heap);
        plat::Gx2SetFrameCapture(true);
    }
    void TearDown() override
    {
        plat::Gx2SetFrameCapture(false);
        DestroyTextAreaSurface();
        CBgLoader::Term();
        g_WindowSystem.Destroy();
        plat::SteppedClockStop();
        WidgetPartsFixture::TearDown();
    }

    // The program's group table with the frame's groups given their archives and ranges (the rows that
    // held those parts left without them).
    void LoadOwnTable()
    {
        restest::Bytes table;
        for (int32_t g = 0; g < EG1T_COUNT; ++g) {
            SG1TGroup row = kDefaultG1TGroups[static_cast<size_t>(g)];
            for (const SOwnGroup& own : kOwnGroups) {
                if (own.nGroup == g) {
                    row = SG1TGroup{own.uiArchive, own.uiFirst, own.uiLast};
                } else if (row.uiFirstPart <= row.uiLastPart && row.uiFirstPart <= own.uiLast &&
                           own.uiFirst <= row.uiLastPart) {
                    row = SG1TGroup{row.uiArchiveId, UINT32_MAX, 0};
                }
            }
            restest::AppendBe32(table, row.uiArchiveId);
            restest::AppendBe32(table, row.uiFirstPart);
            restest::AppendBe32(table, row.uiLastPart);
        }
        ovra::CByteArrayInputStream stream;
        stream.Open(table.data(), 0, static_cast<uint32_t>(table.size()));
        ASSERT_TRUE(pGetPartsMgr()->bLoadGroupTable(&stream));
    }

    // One frame of the display; the presented TV frame.
    static plat::SGx2Frame Frame()
    {
        plat::SteppedClockAdvance(OSMillisecondsToTicks(16));
        g_WindowSystem.ManagedUpdateOffScreen();
        plat::SGx2Frame frame = {};
        EXPECT_TRUE(plat::bGx2PresentedFrame(1, &frame));
        return frame;
    }

    static constexpr uint32_t kBgHeapSize = 16u << 20;
    std::unique_ptr<uint8_t[]> m_pBgMemory;
    ovra::CMemoryAllocator m_BgHeap;
};

// A dialog as the game's dialogs open the frame: base, buttons, then shown.
class CFrameDialog : public CQuorDialog {
public:
    void Open() override
    {
        CreateBase();
        CreateButton();
        CQuorDialog::Open();
        bAddToManager();
    }
    void Close() override
    {
        CQuorDialog::Close();
        DeleteButton();
    }
};

TEST_F(DialogStandardFrameGl, TheFrameOverBackgroundKindsZeroOneAndThree)
{
    const CQuorDialog::E_BG kinds[] = {CQuorDialog::BG_PART_3044, CQuorDialog::BG_PART_3045, CQuorDialog::BG_STARTUP};
    constexpr int32_t kHalfWidth = kScreenWidth / 2;
    constexpr int32_t kHalfHeight = kScreenHeight / 2;
    plat::SGx2Frame picture = {kHalfWidth, kHalfHeight * 3,
                               std::vector<uint8_t>(static_cast<size_t>(kHalfWidth) * kHalfHeight * 3 * 4)};
    for (int32_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(::testing::Message() << "kind " << kinds[k]);
        CFrameDialog dialog;
        SQuorDialogParam param;
        param.pAllocator = &m_Heap;
        param.eCaption = static_cast<E_DLGCAPTION>(0);
        param.rgRequest = CREGION(0, 0, 800, 400);
        dialog.Initialize(param);
        dialog.m_dwButtonFlags = CQuorDialog::kDecide | CQuorDialog::kCancel | CQuorDialog::kNoFog;
        dialog.m_eBackground = kinds[k];
        dialog.Open();
        ASSERT_NE(dialog.pcGetBackground(), nullptr);
        const plat::SGx2Frame frame = Frame();
        const CPartPicture parts = CPartPicture::FromFrame(frame, CREGION(0, 0, kScreenWidth, kScreenHeight));
        // The background's part shows in the window's corner, the plate at its place.
        EXPECT_TRUE(parts.bShows(4, 4, k == 1 ? 3045 : 3044));
        const CREGION& plate = dialog.rcGetCaptionPlate();
        EXPECT_TRUE(parts.bShows(plate.x + 4, plate.y + 4, 995)) << plate.x << "," << plate.y;
        for (int32_t y = 0; y < kHalfHeight; ++y) {
            for (int32_t x = 0; x < kHalfWidth; ++x) {
                const uint8_t* p = picture_golden::pcPixel(frame, static_cast<uint32_t>(x * 2), static_cast<uint32_t>(y * 2));
                std::copy(p, p + 4,
                          picture.Pixels.begin() + (static_cast<size_t>(y + k * kHalfHeight) * kHalfWidth + x) * 4);
            }
        }
        dialog.Close();
    }
    EXPECT_TRUE(picture_golden::MatchesGolden("dialog_standard_frame", picture));
}

}  // namespace dialog_standard_frame_gl_test
