// Pictures the graphics device draws on the gl backend, compared with stored goldens (see
// picture_golden.h; QUOR_UPDATE_GOLDEN=1 rewrites them): textures sampled 1:1 and scaled under each
// texture operation, block-compressed textures, a texture locked and changed between frames, a
// render target sampled as a texture, the depth test with Z values, the scissor, the alpha test,
// lines and points, both ways of copying the render target, and a sprite that lays its texture
// unchanged over the whole target going as a copy of the same pixels. Each picture is drawn in a frame
// of the device as the game draws: a scene on a small colour target with a depth surface of its
// size, a 2-D batch inside it.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "content_builder/block_compress.h"
#include "gfx/device/cafe_2d_streamset.h"
#include "gfx/device/cafe_2d_types.h"
#include "gfx/resources/cafe_surface.h"
#include "gfx/resources/cafe_texctx_elem.h"
#include "gfx/resources/cafe_texture.h"
#include "platform/gx2/gl/device_picture_fixture.h"
#include "platform/gx2/gl/picture_golden.h"
#include "platform/gx2/gx2_backend.h"
#include "platform/gx2/gx2_call_log.h"
#include "platform/gx2/gx2_frame_capture.h"

namespace device_picture_gl_test {

using ovra::CCafeTexture;
using ovra::S_FLOAT_RECT;
using ovra::S_INT_RECT;
using ovra::S_RGBA8;

constexpr int32_t kPictureWidth = 96;
constexpr int32_t kPictureHeight = 64;
using device_picture_fixture::kNeutral;
using device_picture_fixture::kWhole;

// A texel of the test pattern: a gradient in red and green, blue in 8x8 squares, alpha falling
// from left to right.
void PatternTexel(int32_t x, int32_t y, int32_t w, int32_t h, uint8_t* out)
{
    out[0] = static_cast<uint8_t>(x * 255 / (w - 1));
    out[1] = static_cast<uint8_t>(y * 255 / (h - 1));
    out[2] = ((x / 8 + y / 8) % 2) != 0 ? 255 : 40;
    out[3] = static_cast<uint8_t>(255 - x * 255 / (w - 1));
}

class DevicePictureGl : public device_picture_fixture::DevicePictureFixture {
protected:
    DevicePictureGl() : DevicePictureFixture(kPictureWidth, kPictureHeight) {}

    // A w x h block-compressed texture (BC1, or BC3 when bc3) of the test pattern, written through
    // a lock.
    CCafeTexture* pBlockPattern(int32_t w, int32_t h, bool bc3)
    {
        CCafeTexture* texture =
            m_pDevice->CreateTexture(w, h, 1, bc3 ? ovra::OVRA_PIXEL_FORMAT_BC3 : ovra::OVRA_PIXEL_FORMAT_BC1,
                                     ovra::OVRA_GD_TEXTURE_USAGE_DEFAULT);
        EXPECT_NE(texture, nullptr);
        if (texture == nullptr) {
            return nullptr;
        }
        m_Textures.push_back(texture);
        std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
        for (int32_t y = 0; y < h; ++y) {
            for (int32_t x = 0; x < w; ++x) {
                PatternTexel(x, y, w, h, rgba.data() + (y * w + x) * 4);
            }
        }
        void* blocks = nullptr;
        const uint32_t rowBytes = texture->Lock(&blocks, 0, ovra::OVRA_LOCK_HINT_NONE);
        EXPECT_NE(blocks, nullptr);
        const uint32_t blockBytes = bc3 ? content_builder::kBC3BlockBytes : content_builder::kBC1BlockBytes;
        if (blocks != nullptr) {
            content_builder::EncodeBlockImage(rgba.data(), static_cast<uint32_t>(w), static_cast<uint32_t>(h), bc3,
                                              rowBytes / blockBytes, static_cast<uint8_t*>(blocks));
        }
        texture->Unlock(0);
        return texture;
    }
    CCafeTexture* pPattern(int32_t w, int32_t h)
    {
        return pTexture(w, h, [w, h](int32_t x, int32_t y, uint8_t* out) { PatternTexel(x, y, w, h, out); });
    }
};

TEST_F(DevicePictureGl, TextureOperationsOverOneTexture)
{
    CCafeTexture* pattern = pPattern(16, 16);
    ASSERT_NE(pattern, nullptr);
    Begin();
    m_pDevice->SetAlphaBlendEnable(0, false);
    // Row 1: operations 0-4 with a coloured vertex; row 2: the same with the neutral colour (op 4 then
    // copies the texture 1:1).
    for (int32_t op = 0; op < 5; ++op) {
        const int32_t x = 2 + op * 18;
        Sprite(pattern, op, {x, 4, x + 16, 20}, {255, 160, 64, 200});
        Sprite(pattern, op, {x, 26, x + 16, 42}, kNeutral);
    }
    // A scaled draw of the whole texture.
    Sprite(pattern, 4, {2, 46, 94, 62}, kNeutral);
    EXPECT_TRUE(picture_golden::MatchesGolden("device_texture_operations", End()));
}

TEST_F(DevicePictureGl, BlockCompressedTextures)
{
    CCafeTexture* bc1 = pBlockPattern(32, 32, false);
    CCafeTexture* bc3 = pBlockPattern(32, 32, true);
    ASSERT_NE(bc1, nullptr);
    ASSERT_NE(bc3, nullptr);
    Begin();
    // Blended over the background: BC1 keeps alpha only as transparent texels, BC3 keeps it all.
    Sprite(bc1, 4, {8, 8, 40, 40}, kNeutral);
    Sprite(bc3, 4, {48, 8, 80, 40}, kNeutral);
    EXPECT_TRUE(picture_golden::MatchesGolden("device_block_textures", End()));
}

TEST_F(DevicePictureGl, ALockedTextureShowsItsNewTexelsInTheNextFrame)
{
    CCafeTexture* pattern = pPattern(16, 16);
    ASSERT_NE(pattern, nullptr);
    Begin();
    m_pDevice->SetAlphaBlendEnable(0, false);
    Sprite(pattern, 4, {8, 8, 40, 40}, kNeutral);
    End();

    // Between frames: a white cross into the texture's texels.
    void* pixels = nullptr;
    const uint32_t pitch = pattern->Lock(&pixels, 0, ovra::OVRA_LOCK_HINT_NONE);
    ASSERT_NE(pixels, nullptr);
    for (int32_t i = 0; i < 16; ++i) {
        std::memset(static_cast<uint8_t*>(pixels) + 7 * pitch + i * 4, 0xFF, 4);
        std::memset(static_cast<uint8_t*>(pixels) + i * pitch + 7 * 4, 0xFF, 4);
    }
    pattern->Unlock(0);

    Begin(0, 0);  // the first frame's picture stays
    m_pDevice->SetAlphaBlendEnable(0, false);
    Sprite(pattern, 4, {48, 8, 80, 40}, kNeutral);
    EXPECT_TRUE(picture_golden::MatchesGolden("device_lock_modify_unlock", End()));
}

TEST_F(DevicePictureGl, ARenderTargetTextureIsSampledAfterItsScene)
{
    CCafeTexture* pattern = pPattern(16, 16);
    CCafeTexture* canvas = m_pDevice->CreateRenderTargetTexture(32, 32, 1, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8,
                                                                ovra::OVRA_GD_MULTISAMPLE_NONE,
                                                                ovra::OVRA_GD_OUTPUT_LINEAR);
    ASSERT_NE(pattern, nullptr);
    ASSERT_NE(canvas, nullptr);
    m_Textures.push_back(canvas);
    Begin();
    m_pDevice->End2D();
    // The canvas: cleared to dark red, the pattern in its middle and a yellow bar.
    ovra::CCafeSurface* canvasSurfaces[] = {canvas->pGetSurfaces()};
    ASSERT_TRUE(m_pDevice->BeginScene(canvasSurfaces, 1, true, 0x1, 0x600000FFu));
    ASSERT_TRUE(m_pDevice->Begin2D());
    m_pDevice->SetAlphaBlendEnable(0, false);
    Sprite(pattern, 4, {8, 8, 24, 24}, kNeutral);
    Sprite(nullptr, 0, {0, 26, 32, 30}, {255, 230, 0, 255});
    m_pDevice->End2D();
    m_pDevice->EndScene(1);
    // Back on the picture: the canvas at 1:1 and at twice its size.
    ASSERT_TRUE(m_pDevice->Begin2D());
    m_pDevice->SetAlphaBlendEnable(0, false);
    Sprite(canvas, 4, {4, 4, 36, 36}, kNeutral);
    Sprite(canvas, 4, {40, 0, 104, 64}, kNeutral);
    EXPECT_TRUE(picture_golden::MatchesGolden("device_render_to_texture", End()));
}

TEST_F(DevicePictureGl, DepthTestWithZValues)
{
    Begin();
    m_pDevice->SetAlphaBlendEnable(0, false);
    m_pDevice->SetDepthTestEnable(true);
    m_pDevice->SetDepthWriteEnable(true);
    m_pDevice->SetDepthTestFunc(ovra::OVRA_GD_CMP_LESSEQUAL);
    // Red at 0.5, then green at 0.8 behind it where they overlap, blue at 0.2 in front of both,
    // white at 0.5 again: equal depth passes.
    Sprite(nullptr, 0, {8, 8, 48, 48}, {255, 0, 0, 255}, kWhole, 0.5f);
    Sprite(nullptr, 0, {28, 16, 72, 56}, {0, 255, 0, 255}, kWhole, 0.8f);
    Sprite(nullptr, 0, {40, 4, 60, 60}, {0, 0, 255, 255}, kWhole, 0.2f);
    Sprite(nullptr, 0, {12, 12, 20, 44}, {255, 255, 255, 255}, kWhole, 0.5f);
    // Off again: drawn over everything.
    m_pDevice->SetDepthTestEnable(false);
    Sprite(nullptr, 0, {76, 8, 88, 56}, {255, 0, 255, 255}, kWhole, 0.9f);
    EXPECT_TRUE(picture_golden::MatchesGolden("device_depth_test", End()));
}

TEST_F(DevicePictureGl, ScissorClippedToTheTarget)
{
    Begin();
    m_pDevice->SetAlphaBlendEnable(0, false);
    m_pDevice->SetScissorTestEnable(true);
    // A rectangle reaching past the right and bottom edges is cut there.
    m_pDevice->SetScissorTestRect({60, 30, 100, 100});
    Sprite(nullptr, 0, {0, 0, kPictureWidth, kPictureHeight}, {255, 128, 0, 255});
    m_pDevice->SetScissorTestRect({8, 8, 24, 16});
    Sprite(nullptr, 0, {0, 0, kPictureWidth, kPictureHeight}, {0, 200, 255, 255});
    m_pDevice->SetScissorTestEnable(false);
    Sprite(nullptr, 0, {4, 50, 20, 60}, {255, 255, 255, 255});
    EXPECT_TRUE(picture_golden::MatchesGolden("device_scissor", End()));
}

TEST_F(DevicePictureGl, AlphaTestAgainstAReferenceByte)
{
    // Alpha falls from 255 at the left to 0 at the right over 64 texels.
    CCafeTexture* ramp = pTexture(64, 8, [](int32_t x, int32_t, uint8_t* out) {
        out[0] = 255;
        out[1] = 255;
        out[2] = 255;
        out[3] = static_cast<uint8_t>(255 - x * 255 / 63);
    });
    ASSERT_NE(ramp, nullptr);
    Begin();
    m_pDevice->SetAlphaBlendEnable(0, false);
    m_pDevice->SetAlphaTestEnable(true);
    const int32_t compares[] = {ovra::OVRA_GD_CMP_GREATER, ovra::OVRA_GD_CMP_LESS, ovra::OVRA_GD_CMP_EQUAL};
    for (int32_t i = 0; i < 3; ++i) {
        m_pDevice->SetAlphaTestFunc(compares[i], 126);  // texel 32's alpha: EQUAL keeps that column only
        Sprite(ramp, 4, {16, 4 + i * 20, 80, 20 + i * 20}, kNeutral);
    }
    EXPECT_TRUE(picture_golden::MatchesGolden("device_alpha_test", End()));
}

TEST_F(DevicePictureGl, LinesAndPointsDrawUntexturedWithTheirColour)
{
    CCafeTexture* pattern = pPattern(16, 16);
    ASSERT_NE(pattern, nullptr);
    Begin();
    m_pDevice->SetAlphaBlendEnable(0, false);
    // Operation 4 and a texture are selected; lines still draw their plain colour.
    m_pDevice->SetTexture(0, &pattern->GetElem());
    m_pDevice->Set2DTexOp(static_cast<ovra::OVRA_GD_2D_TEXOP>(4), nullptr);
    for (int32_t i = 0; i < 8; ++i) {
        EXPECT_TRUE(m_pDevice->Draw2DLine(4, 4 + i * 7, 90, 60 - i * 7,
                                          {static_cast<uint8_t>(i * 32), 255, static_cast<uint8_t>(255 - i * 32), 255},
                                          0.0f));
    }
    EXPECT_TRUE(m_pDevice->Draw2DLine(4, 62, 92, 62, {255, 255, 255, 255}, 0.0f));
    // Points of 3 pixels centred on pixel centres, written at the ring's cursor.
    m_pDevice->SetPointSize(3.0f);
    ASSERT_TRUE(m_pDevice->Alloc2DVertices(ovra::OVRA_GD_PRIMITIVE_POINTLIST, 6));
    ovra::CCafe2DStreamset* ring = m_pDevice->pGet2DStreamset();
    ovra::S_2D_VERTEX* cursor = ring->pGetCursor();
    ASSERT_NE(cursor, nullptr);
    for (int32_t i = 0; i < 6; ++i) {
        cursor[i] = {static_cast<float>(10 + i * 15) + 0.5f, 6.5f, 0.0f, {255, 60, static_cast<uint8_t>(i * 50), 255},
                     0.0f, 0.0f};
    }
    ring->Advance(6);
    EXPECT_TRUE(picture_golden::MatchesGolden("device_lines_points", End()));
}

TEST_F(DevicePictureGl, CopiesOfTheRenderTargetByCopyAndByDrawing)
{
    CCafeTexture* pattern = pPattern(16, 16);
    ASSERT_NE(pattern, nullptr);
    ovra::CCafeSurface* whole = pSurface(kPictureWidth, kPictureHeight);
    ovra::CCafeSurface* half = pSurface(32, 24);
    ASSERT_NE(whole, nullptr);
    ASSERT_NE(half, nullptr);
    Begin();
    m_pDevice->SetAlphaBlendEnable(0, false);
    Sprite(pattern, 4, {16, 8, 80, 56}, kNeutral);
    Sprite(nullptr, 0, {16, 8, 24, 16}, {255, 255, 255, 255});
    // Same size, no rectangles: a surface copy. A part of it into a smaller surface: a drawn copy.
    // The sprites are drawn first: a copy takes what the target holds.
    m_pDevice->Flush2DDL();
    m_pDevice->CopyColorRenderTarget(0, nullptr, whole, nullptr);
    const S_INT_RECT part = {16, 8, 80, 56};
    m_pDevice->CopyColorRenderTarget(0, &part, half, nullptr);
    const plat::SGx2Frame picture = End();
    plat::SGx2Frame copy = {};
    ASSERT_TRUE(plat::bGx2CaptureColorBuffer(whole->surface.rtData->colorBuffer, &copy));
    EXPECT_EQ(copy.Pixels, picture.Pixels);
    ASSERT_TRUE(plat::bGx2CaptureColorBuffer(half->surface.rtData->colorBuffer, &copy));
    EXPECT_TRUE(picture_golden::MatchesGolden("device_copy_drawn", copy));
}

// A render target the GPU drew into keeps the drawing in GL until the processor reads it; deleted
// unread, it goes with its memory: waiting for the GPU afterwards writes nothing into the memory the
// device has given back.
TEST_F(DevicePictureGl, ARenderTargetDeletedUnreadIsNotWrittenBackIntoItsMemory)
{
    ovra::CCafeSurface* scratch = m_pDevice->CreateSurface(32, 24, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8,
                                                           ovra::OVRA_GD_MULTISAMPLE_NONE, ovra::OVRA_GD_OUTPUT_LINEAR);
    ASSERT_NE(scratch, nullptr);
    GX2DrawDone();
    GX2ClearColor(&scratch->surface.rtData->colorBuffer, 1.0f, 0.0f, 0.0f, 1.0f);
    m_pDevice->DeleteSurface(scratch);
    plat::Gx2Backend().ClearCounts();
    GX2DrawDone();
    EXPECT_EQ(plat::Gx2Backend().rCounts().uiReadBacks, 0u);
}

// A sprite laying a texture of the target's size over all of it at the colour that keeps every
// texel, with nothing blended, tested or masked, goes as a copy of the texture's surface: the target
// then holds what the draw leaves (a draw kept by an alpha test that always passes gives the texture
// itself). Anything that makes the pixels depend on more than the texture keeps it a draw.
TEST_F(DevicePictureGl, ASpriteLayingItsTextureUnchangedOnTheWholeTargetIsACopy)
{
    using ovra::CCafeGraphicsDevice;
    // Every byte value, alpha included, in a pseudo-random order.
    uint32_t seed = 0x2468ACE1u;
    CCafeTexture* noise = pTexture(kPictureWidth, kPictureHeight, [&seed](int32_t, int32_t, uint8_t* out) {
        for (int32_t i = 0; i < 4; ++i) {
            seed = seed * 1664525u + 1013904223u;
            out[i] = static_cast<uint8_t>(seed >> 24);
        }
    });
    ASSERT_NE(noise, nullptr);
    constexpr uint32_t kOneAndZero =
        ovra::S_GD_BLEND::uiPack(ovra::OVRA_GD_BLENDOP_ADD, ovra::OVRA_GD_BLENDOP_ADD, ovra::OVRA_GD_BLEND_ONE,
                                 ovra::OVRA_GD_BLEND_ONE, ovra::OVRA_GD_BLEND_ZERO, ovra::OVRA_GD_BLEND_ZERO);
    const S_INT_RECT all = {0, 0, kPictureWidth, kPictureHeight};
    const auto blendOff = [](CCafeGraphicsDevice* d) { d->SetAlphaBlendEnable(0, false); };
    struct SCase {
        const char* pcName;
        int32_t nOp;
        S_RGBA8 Colour;
        S_INT_RECT To;
        S_FLOAT_RECT From;
        std::function<void(CCafeGraphicsDevice*)> Set;
        bool bCopy;
        bool bTexture;  // the picture is the texture as it is
    };
    const SCase cases[] = {
        {"the neutral colour, blending off", 4, kNeutral, all, kWhole, blendOff, true, true},
        {"the neutral colour, a blend of the source alone", 4, kNeutral, all, kWhole,
         [](CCafeGraphicsDevice* d) { d->SetAlphaBlendWord(kOneAndZero); }, true, true},
        {"plain modulation by white", 3, {255, 255, 255, 255}, all, kWhole, blendOff, true, true},
        {"an alpha test that always passes", 4, kNeutral, all, kWhole,
         [](CCafeGraphicsDevice* d) {
             d->SetAlphaBlendEnable(0, false);
             d->SetAlphaTestEnable(true);
             d->SetAlphaTestFunc(ovra::OVRA_GD_CMP_ALWAYS, 0);
         },
         false, true},
        {"ordinary alpha blending", 4, kNeutral, all, kWhole, [](CCafeGraphicsDevice*) {}, false, false},
        {"a brighter colour", 4, {255, 255, 255, 255}, all, kWhole, blendOff, false, false},
        {"the colour's alpha", 1, {255, 255, 255, 255}, all, kWhole, blendOff, false, false},
        {"the target's alpha kept", 4, kNeutral, all, kWhole,
         [](CCafeGraphicsDevice* d) {
             d->SetAlphaBlendEnable(0, false);
             d->SetColourWriteEnable(0, true, false);
         },
         false, false},
        {"a pixel to the right", 4, kNeutral, {1, 0, kPictureWidth + 1, kPictureHeight}, kWhole, blendOff, false,
         false},
        {"flipped", 4, kNeutral, all, {1, 0, 0, 1}, blendOff, false, false},
    };
    plat::SGx2Frame texture = {};
    for (const SCase& c : cases) {
        Begin();
        c.Set(m_pDevice);
        plat::Gx2LogClear();
        Sprite(noise, c.nOp, c.To, c.Colour, c.From);
        const plat::SGx2Frame picture = End();
        const uint32_t copies = plat::uiGx2LogCount(plat::GX2_OP_COPY_SURFACE, plat::GX2_LOG_EXECUTED);
        const uint32_t draws = plat::uiGx2LogCount(plat::GX2_OP_DRAW, plat::GX2_LOG_EXECUTED);
        EXPECT_EQ(copies, c.bCopy ? 1u : 0u) << c.pcName;
        EXPECT_EQ(draws, c.bCopy ? 0u : 1u) << c.pcName;
        if (texture.Pixels.empty()) {
            texture = picture;  // the first case's copy
            continue;
        }
        EXPECT_EQ(picture.Pixels == texture.Pixels, c.bTexture) << c.pcName;
        m_pDevice->SetAlphaTestEnable(false);
        m_pDevice->SetColourWriteEnable(0, true, true);
    }
    // The first case's picture is the texture's own bytes.
    std::vector<uint8_t> bytes(static_cast<size_t>(kPictureWidth) * kPictureHeight * 4);
    seed = 0x2468ACE1u;
    for (uint8_t& byte : bytes) {
        seed = seed * 1664525u + 1013904223u;
        byte = static_cast<uint8_t>(seed >> 24);
    }
    EXPECT_EQ(texture.Pixels, bytes);
}

}  // namespace device_picture_gl_test
