// Sampling by point and bilinear sampling agree where a sprite is drawn texel for texel: through
// every built-in 2-D texture operation, on the game's 1280x720 target, for textures of even, odd and
// screen sizes drawn whole and in parts at whole-pixel offsets, the two pictures are byte-equal.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "gfx/device/cafe_builtin_shaders.h"
#include "gfx/device/gfx2_shader_file.h"
#include "platform/gx2/gl/sprite_2d_gl_fixture.h"
#include "platform/gx2/gx2_calls.h"

namespace texel_sampling_gl_test {

using sprite_2d_gl_fixture::bRecord;
using sprite_2d_gl_fixture::SRgba;

constexpr uint32_t kWidth = 1280;
constexpr uint32_t kHeight = 720;
constexpr uint32_t kOps = sprite_2d_gl_fixture::kTextureOps;

// A part of the texture (in texels) drawn at a whole-pixel place of the target.
struct SPart {
    uint32_t uiX, uiY, uiW, uiH;
    int32_t nToX, nToY;
};

struct SCase {
    uint32_t uiTexWidth;
    uint32_t uiTexHeight;
    std::vector<SPart> Parts;
};

class TexelSamplingGl : public sprite_2d_gl_fixture::Sprite2DGlFixture {
protected:
    void SetUp() override
    {
        SetUpSprites(kWidth, kHeight);
        if (HasFatalFailure()) {
            return;
        }
        LoadTextureOpShaders();
        if (HasFatalFailure()) {
            return;
        }
    }

    // A texture of pseudo-random texels, every byte value present.
    void MakeTexture(uint32_t width, uint32_t height)
    {
        gl_test_images::MakeImage(&m_Texture, GX2_SURFACE_FORMAT_TCS_R8_G8_B8_A8_UNORM, width, height);
        uint32_t state = 0x12345678u;
        for (uint8_t& byte : m_Texture.Memory) {
            state = state * 1664525u + 1013904223u;
            byte = static_cast<uint8_t>(state >> 24);
        }
        GX2Invalidate(GX2_INVALIDATE_MODE_TEXTURE | GX2_INVALIDATE_MODE_CPU, m_Texture.Memory.data(),
                      static_cast<uint32_t>(m_Texture.Memory.size()));
        GX2SetPixelTexture(&m_Texture.Texture, 0);
    }

    // The parts drawn with the sampler filtering by filter, texture coordinates as the surfaces
    // compute them (texel over size, in float).
    plat::SGx2Frame Drawn(const SCase& c, uint32_t op, uint32_t filter, SRgba colour)
    {
        GX2InitSampler(&m_Sampler, GX2_TEX_CLAMP_MODE_CLAMP, filter);
        GX2SetPixelSampler(&m_Sampler, 0);
        GX2SetPixelShader(&m_Pixel[op]);
        GX2ClearColor(&m_Target.Buffer, 0, 0, 0, 0);
        const float w = static_cast<float>(c.uiTexWidth);
        const float h = static_cast<float>(c.uiTexHeight);
        for (const SPart& p : c.Parts) {
            Sprite(static_cast<float>(p.nToX), static_cast<float>(p.nToY), static_cast<float>(p.nToX + p.uiW),
                   static_cast<float>(p.nToY + p.uiH), static_cast<float>(p.uiX) / w, static_cast<float>(p.uiY) / h,
                   static_cast<float>(p.uiX + p.uiW) / w, static_cast<float>(p.uiY + p.uiH) / h, colour);
        }
        return Picture();
    }

    gl_test_images::SImage m_Texture;
    GX2Sampler m_Sampler = {};
};

TEST_F(TexelSamplingGl, PointAndBilinearAgreeTexelForTexel)
{
    const SCase cases[] = {
        {64, 48, {{0, 0, 64, 48, 0, 0}, {30, 20, 20, 16, 101, 333}, {1, 1, 63, 47, 1217, 673}}},
        {37, 29, {{0, 0, 37, 29, 3, 7}, {5, 3, 31, 19, 640, 359}, {36, 28, 1, 1, 1279, 719}}},
        {333, 77, {{0, 0, 333, 77, 947, 643}, {17, 9, 300, 50, 11, 201}}},
        {kWidth, kHeight, {{0, 0, kWidth, kHeight, 0, 0}}},
        {kWidth, kHeight, {{13, 7, 1000, 600, 279, 113}}},
        {1024, 1024, {{0, 0, 1024, 1024, -3, -200}, {999, 1001, 25, 23, 1255, 697}}},
    };
    const SRgba colours[] = {{128, 128, 128, 128}, {200, 77, 255, 31}};
    for (const SCase& c : cases) {
        MakeTexture(c.uiTexWidth, c.uiTexHeight);
        for (uint32_t op = 0; op < kOps; ++op) {
            // The neutral colour and one that scales every channel, by turns.
            const SRgba& colour = colours[op % 2];
            const plat::SGx2Frame linear = Drawn(c, op, GX2_TEX_XY_FILTER_MODE_LINEAR, colour);
            const plat::SGx2Frame point = Drawn(c, op, GX2_TEX_XY_FILTER_MODE_POINT, colour);
            ASSERT_EQ(linear.Pixels.size(), point.Pixels.size());
            uint32_t differ = 0;
            for (size_t i = 0; i < linear.Pixels.size(); ++i) {
                differ += linear.Pixels[i] != point.Pixels[i] ? 1u : 0u;
            }
            EXPECT_EQ(differ, 0u) << c.uiTexWidth << "x" << c.uiTexHeight << " op " << op;
        }
    }
}

}  // namespace texel_sampling_gl_test
