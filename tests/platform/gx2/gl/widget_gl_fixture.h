// The screen of the widget and dialog picture tests on the gl backend: the synthetic font (or a built
// content's own fonts), the graphics device,
// the widget groups of the sample content and groups with archives of the test's own (given their
// archives and ranges in the group table, the rows that held those parts left without them), the
// window system on the stepped clock, the background loader and the text surfaces; frames presented
// with capture on. A screen that shows officers' faces also has the portrait cache over the sample
// content's faces.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "content_builder/face_painter.h"
#include "content_builder/id_coded_parts.h"
#include "content_builder/sample_portraits.h"
#include "core/fs/input_stream.h"
#include "platform/gx2/gl/picture_golden.h"
#include "platform/gx2/gx2_frame_capture.h"
#include "platform/kernel/os_time.h"
#include "ui/framework/bg_loader.h"
#include "ui/framework/quor_frame_buffer.h"
#include "ui/framework/font_content_fixture.h"
#include "ui/framework/text_area.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/widget_parts_fixture.h"

namespace widget_gl_fixture {

constexpr int32_t kScreenWidth = 1280;
constexpr int32_t kScreenHeight = 720;

using widget_parts_fixture::SOwnGroup;

class WidgetGlFixture : public widget_parts_fixture::WidgetPartsFixture {
protected:
    void StartScreen(std::initializer_list<int32_t> groups, const std::vector<SOwnGroup>& own)
    {
        for (const content_builder::SContentFile& file : font_content_fixture::SyntheticFontFiles()) {
            if (m_FontContent.empty()) {
                fstest::WriteHostFile(m_Folders.Content() / file.strName, file.data.data(), file.data.size());
            } else {
                // The built content's file of the same name, the letters a player reads.
                std::filesystem::create_directories((m_Folders.Content() / file.strName).parent_path());
                ASSERT_TRUE(std::filesystem::copy_file(m_FontContent / file.strName, m_Folders.Content() / file.strName,
                                                       std::filesystem::copy_options::overwrite_existing))
                    << file.strName;
            }
        }
        StartGlDevice();
        WriteGroups(groups);
        WriteOwnGroups(own);
        StartParts();
        LoadOwnTable(own);
        plat::SteppedClockStart(OSMillisecondsToTicks(5000));
        ASSERT_TRUE(g_WindowSystem.bCreate("display", CNPOINT(kScreenWidth, kScreenHeight), nullptr));
        m_pBgMemory.reset(new uint8_t[kBgHeapSize]);
        ASSERT_TRUE(m_BgHeap.Init(m_pBgMemory.get(), kBgHeapSize, 4, 4, 16));
        CBgLoader::Init(&m_BgHeap);
        CreateTextAreaSurface(&m_Heap);
        plat::Gx2SetFrameCapture(true);
        m_bStarted = true;
    }
    // The screen with the portrait cache over the sample content's faces (their flags file and image
    // files) besides; with painted, the faces are painted as the player's set paints them (from their
    // numbers) instead of id-coded.
    void StartScreenWithFaces(std::initializer_list<int32_t> groups, const std::vector<SOwnGroup>& own,
                              bool painted = false)
    {
        const content_builder::Bytes kao = content_builder::BuildKaoFlagsFile();
        fstest::WriteHostFile(m_Folders.Content() / "KaoData" / "KAODATA.VQX", std::string(kao.begin(), kao.end()));
        const auto paint = [](uint32_t size, uint32_t face) {
            return content_builder::PortraitFilePixels(size, content_builder::FaceLookOfNumber(face));
        };
        for (const content_builder::SContentResource& r : content_builder::SamplePortraitResources()) {
            uint32_t face = 0;
            uint32_t size = 0;
            const bool faces = content_builder::bFaceOfPortraitFile(r.uiId, 0, &face, &size) && size < 4;
            m_Resources[r.uiId] = painted && faces ? content_builder::RepaintPortraitFile(r.uiId, r.data, paint, {}) : r.data;
        }
        StartScreen(groups, own);
        ASSERT_NE(InitQuorFrameBuffer(&m_Heap), nullptr);
        m_bFaces = true;
    }
    void TearDown() override
    {
        // The cache's pictures go while the device is there to take back their textures.
        if (m_bFaces) {
            TermQuorFrameBuffer();
        }
        if (m_bStarted) {
            plat::Gx2SetFrameCapture(false);
            DestroyTextAreaSurface();
            CBgLoader::Term();
            g_WindowSystem.Destroy();
            // The next screen restarts the stepped clock, so the window system forgets this one's
            // update time (and the rest of its state), as the program's shutdown leaves it.
            g_WindowSystem.Reset();
            plat::SteppedClockStop();
        }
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
                const uint8_t* p =
                    picture_golden::pcPixel(frame, static_cast<uint32_t>(x * 2), static_cast<uint32_t>(y * 2));
                std::copy(p, p + 4,
                          picture.Pixels.begin() + (static_cast<size_t>(y + rowOffset) * kHalfWidth + x) * 4);
            }
        }
    }

    // A screen frame at half size.
    static plat::SGx2Frame HalfSize(const plat::SGx2Frame& frame)
    {
        plat::SGx2Frame picture = {
            kScreenWidth / 2, kScreenHeight / 2,
            std::vector<uint8_t>(static_cast<size_t>(kScreenWidth / 2) * (kScreenHeight / 2) * 4)};
        CopyHalfSize(frame, picture, 0);
        return picture;
    }
    // One frame of the input's waits: 33 ms (or ms) on the clock, the views updated and the timers
    // checked.
    static void StepInputFrame(uint32_t ms = 33)
    {
        plat::SteppedClockAdvance(OSMillisecondsToTicks(ms));
        g_WindowSystem.UpdateView();
        g_WindowSystem.TimerEventCheck();
    }
    // Runs run() with the input's frames stepped on the clock (33 ms each, the views updated and the
    // timers checked): at frame beforeFrame before() runs, at frame pictureFrame the display's frame is
    // kept at half size and every wait is cancelled from then on. The kept frame.
    static plat::SGx2Frame SteppedPicture(int32_t pictureFrame, int32_t beforeFrame, const std::function<void()>& run,
                                          const std::function<void()>& before = {})
    {
        static int32_t s_nFrame;
        static int32_t s_nPictureFrame;
        static int32_t s_nBeforeFrame;
        static plat::SGx2Frame s_Picture;
        static const std::function<void()>* s_pBefore;
        s_nFrame = 0;
        s_nPictureFrame = pictureFrame;
        s_nBeforeFrame = beforeFrame;
        s_Picture = {};
        s_pBefore = &before;
        CInpEvent::SetFrame([]() -> int32_t {
            ++s_nFrame;
            if (s_nFrame == s_nBeforeFrame && *s_pBefore) {
                (*s_pBefore)();
            }
            if (s_nFrame == s_nPictureFrame) {
                s_Picture = HalfSize(Frame());
            }
            if (s_nFrame >= s_nPictureFrame) {
                CInpEvent::s_bCancel = 1;
                return 0;
            }
            StepInputFrame();
            return 0;
        });
        run();
        CInpEvent::SetFrame(nullptr);
        EXPECT_GE(s_nFrame, pictureFrame);
        return s_Picture;
    }
    // The test's own groups of the list windows: the line cursors (27 to 29), the header's bases (54,
    // 55) and the separators (56); with the sample's list background (153).
    static std::vector<SOwnGroup> ListGroups()
    {
        return {{27, 381, 396, 404, {}}, {28, 382, 405, 413, {}}, {29, 383, 414, 422, {}},
                {54, 384, 601, 603, {}}, {55, 385, 604, 606, {}}, {56, 386, 607, 609, {}},
                widget_parts_fixture::SampleGroupInProgramRow(153)};
    }
    // The list windows' groups with a list box's band (44) and frame (45).
    static std::vector<SOwnGroup> ListBoxGroups()
    {
        std::vector<SOwnGroup> own = ListGroups();
        own.push_back({44, 387, 537, 545, {}});
        own.push_back({45, 388, 546, 554, {}});
        return own;
    }

    // A built content's folder whose fonts the screen reads instead of the synthetic ones (set before
    // the screen starts); empty: the synthetic fonts.
    std::filesystem::path m_FontContent;

private:
    static constexpr uint32_t kBgHeapSize = 16u << 20;
    std::unique_ptr<uint8_t[]> m_pBgMemory;
    ovra::CMemoryAllocator m_BgHeap;
    bool m_bStarted = false;
    bool m_bFaces = false;
};

}  // namespace widget_gl_fixture
