// A list control on the gl backend, drawn through the display as the game shows it: 40 lines of six
// columns under their header, the list's background, the line separators and the cursor on a line,
// scrolled by a pan of half a line, from id-coded UI parts and the synthetic font. The presented TV
// frame at half size is compared with its golden.
#include <gtest/gtest.h>

#include <memory>

#include "content_builder/id_coded_parts.h"
#include "core/fs/input_stream.h"
#include "platform/gx2/gl/picture_golden.h"
#include "platform/gx2/gx2_frame_capture.h"
#include "platform/kernel/os_time.h"
#include "ui/framework/bg_loader.h"
#include "ui/framework/font_content_fixture.h"
#include "ui/framework/text_area.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/list_ctrl_win.h"
#include "ui/widgets/list_header_view.h"
#include "ui/widgets/list_source_fake.h"
#include "ui/widgets/scroller.h"
#include "ui/widgets/widget_parts_fixture.h"

namespace list_control_gl_test {

using list_source_fake::CFakeSource;
using list_source_fake::Column;

constexpr int32_t kScreenWidth = 1280;
constexpr int32_t kScreenHeight = 720;

// The list's groups with archives of the test's own: the line cursors (27 to 29), the header's bases
// (54, 55), the separators (56), the list background (153) and the plates with the sort symbols (82).
struct SOwnGroup {
    int32_t nGroup;
    uint32_t uiArchive;
    uint32_t uiFirst;
    uint32_t uiLast;
};
constexpr SOwnGroup kOwnGroups[] = {
    {27, 381, 396, 404}, {28, 382, 405, 413}, {29, 383, 414, 422}, {54, 384, 601, 603},
    {55, 385, 604, 606}, {56, 386, 607, 609}, {153, 379, 3044, 3044}, {82, 315, 817, 1011},
};

class ListControlGl : public widget_parts_fixture::WidgetPartsFixture {
protected:
    void SetUp() override
    {
        WidgetPartsFixture::SetUp();
        for (const content_builder::SContentFile& file : font_content_fixture::SyntheticFontFiles()) {
            fstest::WriteHostFile(m_Folders.Content() / file.strName, file.data.data(), file.data.size());
        }
        StartGlDevice();
        WriteGroups({79, 225, 226, 227, 228, 229, 230, 231, 232, 233, 234});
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

    // The program's group table with the list's groups given their archives and ranges (the rows that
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

    static constexpr uint32_t kBgHeapSize = 16u << 20;
    std::unique_ptr<uint8_t[]> m_pBgMemory;
    ovra::CMemoryAllocator m_BgHeap;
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

    plat::SteppedClockAdvance(OSMillisecondsToTicks(16));
    g_WindowSystem.ManagedUpdateOffScreen();
    plat::SGx2Frame frame = {};
    ASSERT_TRUE(plat::bGx2PresentedFrame(1, &frame));
    constexpr int32_t kHalfWidth = kScreenWidth / 2;
    constexpr int32_t kHalfHeight = kScreenHeight / 2;
    plat::SGx2Frame picture = {kHalfWidth, kHalfHeight,
                               std::vector<uint8_t>(static_cast<size_t>(kHalfWidth) * kHalfHeight * 4)};
    for (int32_t y = 0; y < kHalfHeight; ++y) {
        for (int32_t x = 0; x < kHalfWidth; ++x) {
            const uint8_t* p = picture_golden::pcPixel(frame, static_cast<uint32_t>(x * 2), static_cast<uint32_t>(y * 2));
            std::copy(p, p + 4, picture.Pixels.begin() + (static_cast<size_t>(y) * kHalfWidth + x) * 4);
        }
    }
    EXPECT_TRUE(picture_golden::MatchesGolden("list_control", picture));
    list.Close();
    list.Destroy();
}

}  // namespace list_control_gl_test
