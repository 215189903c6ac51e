// The one-line narration bar on the gl backend, drawn through the display as the game shows it: its
// background composed from id-coded UI parts across the bottom of the screen, the narration on the
// left and the key guide right-aligned, in the synthetic fonts. The bottom strip of the presented TV
// frame is compared with its golden.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "content_builder/id_coded_parts.h"
#include "core/fs/input_stream.h"
#include "platform/gx2/gl/picture_golden.h"
#include "platform/gx2/gx2_frame_capture.h"
#include "platform/kernel/os_time.h"
#include "support/part_picture.h"
#include "text/one_narration_view_manager.h"
#include "ui/framework/font_content_fixture.h"
#include "ui/framework/text_area.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/widget_parts_fixture.h"

namespace narration_bar_gl_test {

using part_picture::CPartPicture;

constexpr int32_t kScreenWidth = 1280;
constexpr int32_t kScreenHeight = 720;
// The strip compared: the bar and a little above it.
constexpr int32_t kStripTop = 660;

// The bar's background group, with an archive of the test's own.
constexpr int32_t kGroup = 240;
constexpr uint32_t kArchive = 381;
constexpr uint32_t kFirst = 796;
constexpr uint32_t kLast = 798;

class NarrationBarGl : public widget_parts_fixture::WidgetPartsFixture {
protected:
    void SetUp() override
    {
        WidgetPartsFixture::SetUp();
        for (const content_builder::SContentFile& file : font_content_fixture::SyntheticFontFiles()) {
            fstest::WriteHostFile(m_Folders.Content() / file.strName, file.data.data(), file.data.size());
        }
        StartGlDevice();
        std::vector<content_builder::SIdCodedPartSize> sizes;
        for (uint32_t part = kFirst; part <= kLast; ++part) {
            sizes.push_back(content_builder::IdCodedPartSize(static_cast<int32_t>(part)));
        }
        m_Resources[kArchive] = restest::Lzp(content_builder::BuildIdCodedPartArchive(
            static_cast<int32_t>(kFirst), sizes, content_builder::EIdCodedLayout::ROWS));
        StartParts();
        LoadOwnTable();
        plat::SteppedClockStart(OSMillisecondsToTicks(5000));
        ASSERT_TRUE(g_WindowSystem.bCreate("display", CNPOINT(kScreenWidth, kScreenHeight), nullptr));
        CreateTextAreaSurface(&m_Heap);
        plat::Gx2SetFrameCapture(true);
    }
    void TearDown() override
    {
        plat::Gx2SetFrameCapture(false);
        DestroyTextAreaSurface();
        g_WindowSystem.Destroy();
        plat::SteppedClockStop();
        WidgetPartsFixture::TearDown();
    }

    // The program's group table with the bar's group given its archive and parts (a row that held
    // those parts left without them).
    void LoadOwnTable()
    {
        restest::Bytes table;
        for (int32_t g = 0; g < EG1T_COUNT; ++g) {
            SG1TGroup row = kDefaultG1TGroups[static_cast<size_t>(g)];
            if (g == kGroup) {
                row = SG1TGroup{kArchive, kFirst, kLast};
            } else if (row.uiFirstPart <= row.uiLastPart && row.uiFirstPart <= kLast && kFirst <= row.uiLastPart) {
                row = SG1TGroup{row.uiArchiveId, UINT32_MAX, 0};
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
};

TEST_F(NarrationBarGl, TheBarWithItsNarrationAndKeyGuide)
{
    COneNarrationViewManager bar;
    ASSERT_TRUE(bar.Create(&m_Heap));
    bar.SetOneNarration("Choose a city to govern.");
    bar.SetKeyGuide("A: Decide  B: Back");
    const plat::SGx2Frame frame = Frame();
    const CPartPicture parts = CPartPicture::FromFrame(frame, CREGION(0, 0, kScreenWidth, kScreenHeight));
    // The background's middle part across the bar's top (a strip of three parts keeps the height of
    // its first), nothing of the bar above it.
    EXPECT_TRUE(parts.bShows(kScreenWidth / 2, 672, 797));
    EXPECT_FALSE(parts.bShows(kScreenWidth / 2, 666, 797));

    const int32_t height = kScreenHeight - kStripTop;
    plat::SGx2Frame strip = {kScreenWidth, static_cast<uint32_t>(height),
                             std::vector<uint8_t>(static_cast<size_t>(kScreenWidth) * height * 4)};
    const uint8_t* from = picture_golden::pcPixel(frame, 0, kStripTop);
    std::copy(from, from + strip.Pixels.size(), strip.Pixels.begin());
    EXPECT_TRUE(picture_golden::MatchesGolden("mes_win_narration_bar", strip));

    // Both texts cleared: the bar leaves the screen.
    bar.SetOneNarration(nullptr);
    bar.SetKeyGuide(nullptr);
    const CPartPicture after = CPartPicture::FromFrame(Frame(), CREGION(0, 0, kScreenWidth, kScreenHeight));
    EXPECT_FALSE(after.bShows(kScreenWidth / 2, 672, 797));
    bar.Destroy();
}

}  // namespace narration_bar_gl_test
