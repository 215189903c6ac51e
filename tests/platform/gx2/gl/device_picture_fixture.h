// A device picture on the gl backend, drawn as the game draws: a frame of the device, a scene on a
// small colour target with a depth surface of its size, the normal render state and a 2-D batch;
// textures filled through a lock; the picture read back at the end. Surfaces and textures made
// here are deleted after the test.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "gfx/device/cafe_2d_types.h"
#include "gfx/resources/cafe_surface.h"
#include "gfx/resources/cafe_texctx_elem.h"
#include "gfx/resources/cafe_texture.h"
#include "platform/gx2/gl/gl_device_fixture.h"
#include "platform/gx2/gx2_frame_capture.h"

namespace device_picture_fixture {

constexpr ovra::S_RGBA8 kNeutral = {128, 128, 128, 128};
constexpr ovra::S_FLOAT_RECT kWhole = {0.0f, 0.0f, 1.0f, 1.0f};

class DevicePictureFixture : public gl_device_fixture::GlDeviceFixture {
protected:
    DevicePictureFixture(int32_t width, int32_t height) : m_nWidth(width), m_nHeight(height) {}

    void SetUp() override
    {
        GlDeviceFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        m_pTarget = pSurface(m_nWidth, m_nHeight);
        ASSERT_NE(m_pTarget, nullptr);
        // A depth surface of the picture's size: the viewport follows a scene's depth surface.
        m_pDepth = pSurface(m_nWidth, m_nHeight, ovra::OVRA_PIXEL_FORMAT_D24S8);
        ASSERT_NE(m_pDepth, nullptr);
    }

    void TearDown() override
    {
        if (m_pDevice != nullptr) {
            m_pDevice->SetTexture(0, nullptr);
            for (ovra::CCafeTexture* texture : m_Textures) {
                m_pDevice->DeleteTexture(texture);
            }
            for (ovra::CCafeSurface* surface : m_Surfaces) {
                m_pDevice->DeleteSurface(surface);
            }
        }
        GlDeviceFixture::TearDown();
    }

    // Opens a frame, a scene on the picture (cleared to background, 0xRRGGBBAA) with its depth
    // surface (cleared to 1.0), the normal render state and a 2-D batch. clearFlags 0 keeps what
    // the picture holds.
    void Begin(uint32_t background = 0x203040FFu, uint32_t clearFlags = 0x11)
    {
        ASSERT_TRUE(m_pDevice->BeginRendering(0x1F, 0xFF, 1.0f, 0));
        ovra::CCafeSurface* colours[] = {m_pTarget};
        ASSERT_TRUE(m_pDevice->BeginScene(colours, m_pDepth, 1, true, clearFlags, background, 1.0f, 0));
        m_pDevice->SetNormalRenderState();
        ASSERT_TRUE(m_pDevice->Begin2D());
    }

    // Ends the batch, the scene and the frame and reads the picture back.
    plat::SGx2Frame End()
    {
        m_pDevice->End2D();
        m_pDevice->EndScene(1);
        m_pDevice->EndRendering(0x11);
        plat::SGx2Frame picture = {};
        EXPECT_TRUE(plat::bGx2CaptureColorBuffer(m_pTarget->surface.rtData->colorBuffer, &picture));
        return picture;
    }

    // A render-target surface, deleted after the test; null when it cannot be had.
    ovra::CCafeSurface* pSurface(int32_t w, int32_t h,
                                 ovra::OVRA_PIXEL_FORMAT format = ovra::OVRA_PIXEL_FORMAT_R8G8B8A8)
    {
        ovra::CCafeSurface* surface =
            m_pDevice->CreateSurface(w, h, format, ovra::OVRA_GD_MULTISAMPLE_NONE, ovra::OVRA_GD_OUTPUT_LINEAR);
        if (surface != nullptr) {
            m_Surfaces.push_back(surface);
        }
        return surface;
    }

    // A w x h texture of format 9 filled by texel(x, y, out) through a lock.
    ovra::CCafeTexture* pTexture(int32_t w, int32_t h, const std::function<void(int32_t, int32_t, uint8_t*)>& texel)
    {
        ovra::CCafeTexture* texture =
            m_pDevice->CreateTexture(w, h, 1, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, ovra::OVRA_GD_TEXTURE_USAGE_DEFAULT);
        EXPECT_NE(texture, nullptr);
        if (texture == nullptr) {
            return nullptr;
        }
        m_Textures.push_back(texture);
        void* pixels = nullptr;
        const uint32_t pitch = texture->Lock(&pixels, 0, ovra::OVRA_LOCK_HINT_NONE);
        EXPECT_NE(pixels, nullptr);
        for (int32_t y = 0; pixels != nullptr && y < h; ++y) {
            for (int32_t x = 0; x < w; ++x) {
                texel(x, y, static_cast<uint8_t*>(pixels) + y * pitch + x * 4);
            }
        }
        texture->Unlock(0);
        return texture;
    }

    // One sprite of texture (null: the default texture) under texture operation op.
    void Sprite(ovra::CCafeTexture* texture, int32_t op, const ovra::S_INT_RECT& destination, ovra::S_RGBA8 colour,
                const ovra::S_FLOAT_RECT& source = kWhole, float z = 0.0f)
    {
        m_pDevice->SetTexture(0, texture != nullptr ? &texture->GetElem() : nullptr);
        m_pDevice->Set2DTexOp(static_cast<ovra::OVRA_GD_2D_TEXOP>(op), nullptr);
        EXPECT_TRUE(m_pDevice->Draw2DSpriteInternal(destination, source, colour, z));
    }

    const int32_t m_nWidth;
    const int32_t m_nHeight;
    ovra::CCafeSurface* m_pTarget = nullptr;
    ovra::CCafeSurface* m_pDepth = nullptr;
    std::vector<ovra::CCafeSurface*> m_Surfaces;
    std::vector<ovra::CCafeTexture*> m_Textures;
};

}  // namespace device_picture_fixture
