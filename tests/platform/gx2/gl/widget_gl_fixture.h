// The gl picture tests of the widgets: the synthetic fonts, the graphics device over the gl backend,
// the sample's id-coded groups a test names and groups of the test's own (archives made here, given
// their ranges in the group table), the display on the stepped clock, the background loader's work
// surfaces and the text area surface, with the presented frames captured.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <vector>

#include "content_builder/id_coded_parts.h"
#include "core/fs/input_stream.h"
#include "platform/gx2/gl/picture_golden.h"
#include "platform/gx2/gx2_frame_capture.h"
#include "platform/kernel/os_time.h"
#include "ui/framework/bg_loader.h"
#include "ui/framework/font_content_fixture.h"
#include "ui/framework/text_area.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/widget_parts_fixture.h"

namespace widget_gl_fixture {

inline constexpr int32_t kScreenWidth = 1280;
inline constexpr int32_t kScreenHeight = 720;

// A group of the test's own: its archive and its inclusive range of parts.
struct SOwnGroup {
    int32_t nGroup;
    uint32_t uiArchive;
    uint32_t uiFirst;
    uint32_t uiLast;
};

class WidgetGlFixture : public widget_parts_fixture::WidgetPartsFixture {
protected:
    void StartScreen(std::initializer_list<int32_t> sampleGroups, const std::vector<SOwnGroup>& ownGroups)
    {
        for (const content_builder::SContentFile& file : font_content_fixture::SyntheticFontFiles()) {
            fstest::WriteHostFile(m_Folders.Content() / file.strName, file.data.data(), file.data.size());
        }
        StartGlDevice();
        WriteGroups(sampleGroups);
        for (const SOwnGroup& g : ownGroups) {
            std::vector<content_builder::SIdCodedPartSize> sizes;
            for (uint32_t part = g.uiFirst; part <= g.uiLast; ++part) {
                sizes.push_back(content_builder::IdCodedPartSize(static_cast<int32_t>(part)));
            }
            m_Resources[g.uiArchive] = restest::Lzp(content_builder::BuildIdCodedPartArchive(
                static_cast<int32_t>(g.uiFirst), sizes, content_builder::EIdCodedLayout::ROWS));
        }
        StartParts();
        LoadOwnTable(ownGroups);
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

    // One frame of the display; the presented TV frame.
    static plat::SGx2Frame Frame()
    {
        plat::SteppedClockAdvance(OSMillisecondsToTicks(16));
        g_WindowSystem.ManagedUpdateOffScreen();
        plat::SGx2Frame frame = {};
        EXPECT_TRUE(plat::bGx2PresentedFrame(1, &frame));
        return frame;
    }

    // Every second pixel of every second row of a screen frame, into picture at row offset rowOffset.
    static void CopyHalfSize(const plat::SGx2Frame& frame, plat::SGx2Frame& picture, int32_t rowOffset)
    {
        constexpr int32_t kHalfWidth = kScreenWidth / 2;
        constexpr int32_t kHalfHeight = kScreenHeight / 2;
        for (int32_t y = 0; y < kHalfHeight; ++y) {
            for (int32_t x = 0; x < kHalfWidth; ++x) {
                const uint8_t* p = picture_golden::pcPixel(frame, static_cast<uint32_t>(x * 2), static_cast<uint32_t>(y * 2));
                std::copy(p, p + 4, picture.Pixels.begin() + (static_cast<size_t>(y + rowOffset) * kHalfWidth + x) * 4);
            }
        }
    }

private:
    // The program's group table with the own groups given their archives and ranges (the rows that
    // held those parts left without them).
    void LoadOwnTable(const std::vector<SOwnGroup>& ownGroups)
    {
        restest::Bytes table;
        for (int32_t g = 0; g < EG1T_COUNT; ++g) {
            SG1TGroup row = kDefaultG1TGroups[static_cast<size_t>(g)];
            for (const SOwnGroup& own : ownGroups) {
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

}  // namespace widget_gl_fixture
