// Glyphs of the synthetic fonts on the gl backend: a text area draws a line of half-width,
// full-width and outlined glyphs into a surface, a sprite shows the surface through the display,
// and the presented frame carries the surface's glyph pixels one for one, the synthetic pattern's
// lit pixels lit and the others the background; key guides in a line show their button pictures
// untinted.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "content_builder/archive_writer.h"
#include "content_builder/g1t_writer.h"
#include "core/fs/input_stream.h"
#include "font_builder/glyph_painter.h"
#include "font_content_fixture.h"
#include "gfx/device/device_fixture.h"
#include "platform/gx2/gx2_backend.h"
#include "platform/gx2/gx2_frame_capture.h"
#include "ui/framework/key_guide.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/text_area.h"
#include "ui/framework/window_system.h"

namespace text_glyph_gl_test {

using font_content_fixture::FontContentFixture;

constexpr uint32_t kIndexA = 33;  // half-width glyph of 'A' in the synthetic pattern
constexpr int32_t kWidth = 160;
constexpr int32_t kHeight = 48;
constexpr int32_t kLeft = 100;  // where the sprite shows the surface
constexpr int32_t kTop = 60;

class TextGlyphGlTest : public FontContentFixture {
protected:
    void SetUp() override
    {
        FontContentFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        WriteSyntheticFonts();
        ASSERT_TRUE(m_Host.bPrepare());
        m_pDevice = m_Host.pCreateReset();
        ASSERT_NE(m_pDevice, nullptr);
        std::string error;
        if (!plat::bGx2SelectBackend(plat::GX2_BACKEND_GL, &error)) {
            GTEST_FAIL() << "the gl backend needs an EGL display (Mesa, surfaceless): " << error;
        }
        ASSERT_TRUE(m_pDevice->Reset(device_fixture::CDeviceHost::GameParams(6), nullptr));
        ASSERT_TRUE(g_WindowSystem.bCreate("display", CNPOINT(1280, 720), nullptr));
        ASSERT_TRUE(bInitialize(m_Fonts));
        CFontMgr::SetInstance(&m_Fonts);
        CreateTextAreaSurface(&m_SurfaceHeap);
        plat::Gx2SetFrameCapture(true);
    }

    void TearDown() override
    {
        plat::Gx2SetFrameCapture(false);
        m_Sprite.Destroy();
        m_Target.Destroy();
        TermPartsMgr();
        DestroyTextAreaSurface();
        CFontMgr::SetInstance(nullptr);
        m_Fonts.Terminate();
        g_WindowSystem.Destroy();
        plat::bGx2SelectBackend(plat::GX2_BACKEND_NULL, nullptr);
        device_fixture::CDeviceHost::Release();
        FontContentFixture::TearDown();
    }

    // One frame of the display; the presented TV frame.
    plat::SGx2Frame Frame()
    {
        g_WindowSystem.ManagedUpdateOffScreen();
        plat::SGx2Frame frame = {};
        EXPECT_TRUE(plat::bGx2PresentedFrame(1, &frame));
        return frame;
    }

    // The target: an opaque dark blue surface taking glyphs straight (text alpha).
    void MakeTarget()
    {
        ASSERT_TRUE(m_Target.bCreateEmptyImage(kWidth, kHeight, nullptr, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1));
        m_Target.DrawFill(CREGION(0, 0, kWidth, kHeight), 0xFF000040u, static_cast<DRAW_TYPE>(0), 0);
        m_Target.SetFlag(CQuorSurface::kFlagTextAlpha);
    }
    // An area on the target with the 24-dot font in a red text colour.
    void PrepareArea(CTextArea& area)
    {
        area.SetFontType(FONT_TYPE_24);
        m_Fonts.SetFontType(FONT_TYPE_24);
        area.SetTextColor(0xFFF80000u, 0xFFF80000u);
    }
    // A sprite showing the target at (kLeft, kTop).
    void ShowTarget()
    {
        ASSERT_TRUE(m_Sprite.bCreate(&m_Target, 10, nullptr, static_cast<DRAW_TYPE>(0)));
        m_Sprite.SetArea(CREGION(kLeft, kTop, kWidth, kHeight));
        m_Sprite.SetVisible(1);
        ASSERT_TRUE(m_Sprite.bAddToManager());
    }

    device_fixture::CDeviceHost m_Host;
    ovra::CCafeGraphicsDevice* m_pDevice = nullptr;
    CFontMgr m_Fonts;
    CQuorSurface m_Target;
    CQuorSprite m_Sprite;
};

TEST_F(TextGlyphGlTest, TheFrameShowsTheGlyphsTheTextAreaDrew)
{
    MakeTarget();
    ASSERT_FALSE(HasFatalFailure());
    CTextArea area(&m_Target);
    PrepareArea(area);
    area.PutsFunc(CNPOINT(3, 2), 0x0041, 0);
    area.SetArea(CREGION(20, 2, kWidth - 20, 30));
    area.SetPos(CNPOINT(20, 2));
    area.strDrawText("AB\x82\xa0" "x");
    // The glyphs are composed on the processor only: drawing them again on the device would blend
    // their edges twice.
    EXPECT_TRUE(m_Target.isDeviceTextureStale());
    ShowTarget();
    ASSERT_FALSE(HasFatalFailure());

    const plat::SGx2Frame frame = Frame();
    ASSERT_EQ(frame.uiWidth, 1280u);
    int32_t lit = 0;
    for (int32_t y = 0; y < kHeight; ++y) {
        for (int32_t x = 0; x < kWidth; ++x) {
            // Draw type 0 with the neutral colour writes the texel as it is.
            const uint32_t p = m_Target.dwGetPixel(x, y);
            const uint8_t* shown = frame.Pixels.data() + (static_cast<size_t>(kTop + y) * 1280 + kLeft + x) * 4;
            ASSERT_EQ(shown[0], static_cast<uint8_t>(p)) << x << "," << y;
            ASSERT_EQ(shown[1], static_cast<uint8_t>(p >> 8)) << x << "," << y;
            ASSERT_EQ(shown[2], static_cast<uint8_t>(p >> 16)) << x << "," << y;
            lit += shown[0] != 0 ? 1 : 0;
        }
    }
    EXPECT_GT(lit, 0);
    // The first glyph at (3, 2): the pattern's lit pixels are red over the blue, the others blue.
    for (int32_t gy = 0; gy < 24; ++gy) {
        for (int32_t gx = 0; gx < 12; ++gx) {
            const uint8_t level = font_builder::bySyntheticLevel(kIndexA, gx, gy);
            const uint8_t* shown =
                frame.Pixels.data() + (static_cast<size_t>(kTop + 2 + gy) * 1280 + kLeft + 3 + gx) * 4;
            EXPECT_EQ(shown[0] != 0, level != 0) << gx << "," << gy;
            if (level == 0) {
                EXPECT_EQ(shown[2], 0x40) << gx << "," << gy;
            }
        }
    }
}

// The key-guide pictures loaded from a 64 x 64 texture whose top half is one colour and bottom
// half another: 0x875F pictures a 24 x 24 block of the top, 0x8760 a 48 x 24 block of the bottom.
// In a line in the red text colour, each key guide shows its block untinted in its own width, and
// the glyph between them keeps the text colour.
TEST_F(TextGlyphGlTest, KeyGuidesInALineShowTheirButtonPicturesUntinted)
{
    constexpr uint8_t kUpper[4] = {40, 200, 120, 255};
    constexpr uint8_t kLower[4] = {230, 230, 30, 255};
    ASSERT_TRUE(InitPartsMgr(&m_SurfaceHeap));
    // The group the parts manager's table puts the two pictures in.
    const EG1T group = pGetPartsMgr()->GetG1TID(static_cast<ESurfaceParts>(4516));
    ASSERT_NE(group, EG1T_COUNT);
    ASSERT_EQ(pGetPartsMgr()->GetG1TID(static_cast<ESurfaceParts>(4517)), group);
    const SG1TGroup& row = pGetPartsMgr()->GetGroup(group);
    std::vector<content_builder::SUiPartRecord> records;
    for (uint32_t part = row.uiFirstPart; part <= row.uiLastPart; ++part) {
        records.push_back(part == 4517 ? content_builder::SUiPartRecord{0, 32, 48, 24, 0}
                                       : content_builder::SUiPartRecord{0, 0, 24, 24, 0});
    }
    content_builder::SG1TTexture texture;
    texture.uiLog2Width = 6;
    texture.uiLog2Height = 6;
    content_builder::Bytes texels(64 * 64 * 4);
    for (size_t i = 0; i < 64 * 64; ++i) {
        std::copy(i < 32 * 64 ? kUpper : kLower, (i < 32 * 64 ? kUpper : kLower) + 4, texels.begin() + i * 4);
    }
    texture.levels.assign(1, texels);
    content_builder::Bytes textures;
    ASSERT_TRUE(content_builder::bBuildG1T({texture}, &textures));
    const content_builder::Bytes archive = content_builder::BuildUiPartArchive(records, textures);
    ovra::CByteArrayInputStream stream;
    stream.Open(archive.data(), 0, static_cast<uint32_t>(archive.size()));
    ASSERT_TRUE(pGetPartsMgr()->bLoadFromStream(group, &stream));

    MakeTarget();
    ASSERT_FALSE(HasFatalFailure());
    {
        CTextArea area(&m_Target);
        PrepareArea(area);
        area.SetArea(CREGION(0, 0, kWidth, kHeight));
        area.SetPos(CNPOINT(4, 8));
        area.strDrawText("\x87\x5f" "A" "\x87\x60");
    }
    ShowTarget();
    ASSERT_FALSE(HasFatalFailure());
    const plat::SGx2Frame frame = Frame();
    ASSERT_EQ(frame.uiWidth, 1280u);

    const auto shown = [&frame](int32_t x, int32_t y) {
        const uint8_t* p = frame.Pixels.data() + (static_cast<size_t>(kTop + y) * 1280 + kLeft + x) * 4;
        return std::vector<int32_t>{p[0], p[1], p[2]};
    };
    const std::vector<int32_t> background = {0, 0, 0x40};
    // Untinted: a key guide is drawn in the default white, 0xF8 of each channel with alpha 0xFF,
    // which the glyph drawing takes in steps of four: (texel x 62 / 64) at alpha 63 / 64 over the
    // background.
    const auto untinted = [&background](const uint8_t* c) {
        std::vector<int32_t> out;
        for (int32_t i = 0; i < 3; ++i) {
            out.push_back(static_cast<int32_t>(c[i] * 62.0 / 64.0 * 63.0 / 64.0 + background[i] / 64.0));
        }
        return out;
    };
    // The first picture fills its 24 columns from the pen, the second 48 after the glyph's 12.
    const struct {
        int32_t nX;
        int32_t nY;
        std::vector<int32_t> expected;
    } cases[] = {
        {4, 8, untinted(kUpper)},  {27, 31, untinted(kUpper)}, {40, 8, untinted(kLower)},
        {87, 31, untinted(kLower)}, {88, 20, background},       {3, 20, background},
        {20, 7, background},        {60, 32, background},
    };
    for (const auto& c : cases) {
        const std::vector<int32_t> p = shown(c.nX, c.nY);
        for (int32_t i = 0; i < 3; ++i) {
            EXPECT_NEAR(p[i], c.expected[i], 2) << c.nX << "," << c.nY << " channel " << i;
        }
    }
    // The glyph between them: the synthetic pattern in the text colour.
    for (int32_t gy = 0; gy < 24; ++gy) {
        for (int32_t gx = 0; gx < 12; ++gx) {
            const bool lit = font_builder::bySyntheticLevel(kIndexA, gx, gy) != 0;
            const std::vector<int32_t> p = shown(28 + gx, 8 + gy);
            EXPECT_EQ(p[0] != 0, lit) << gx << "," << gy;
            EXPECT_EQ(p[1], 0) << gx << "," << gy;
        }
    }
}

}  // namespace text_glyph_gl_test
