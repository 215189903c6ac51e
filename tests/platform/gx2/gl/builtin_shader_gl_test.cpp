// The packed shaders on the gl backend: every built-in 2-D shader compiles, links and computes its
// texture operation; the projection puts pixel centres at half-integers and texture coordinates on
// texel edges so a 1:1 sprite copies exactly; clip depth reaches the depth test through the
// viewport's range as the engine sets it; the alpha test compares bytes; a packed uniform array
// reaches its registers.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "gfx/device/cafe_builtin_shaders.h"
#include "gfx/device/gfx2_shader_file.h"
#include "platform/gx2/gx2_backend.h"
#include "platform/gx2/gx2_calls.h"
#include "platform/gx2/gx2_frame_capture.h"
#include "platform/gx2/gl/sprite_2d_gl_fixture.h"
#include "shader_packer/shader_pack.h"

namespace builtin_shader_gl_test {

using gl_test_images::SImage;
using sprite_2d_gl_fixture::bRecord;
using sprite_2d_gl_fixture::SRgba;

constexpr uint32_t kWidth = 64;
constexpr uint32_t kHeight = 48;

// The texture's texel (x, y): every channel varies, none is constant over the image.
SRgba Texel(uint32_t x, uint32_t y)
{
    return {static_cast<uint8_t>(x * 4), static_cast<uint8_t>(y * 5), static_cast<uint8_t>((x * y) & 0xFF),
            static_cast<uint8_t>(255 - x * 3)};
}

class BuiltinShaderGl : public sprite_2d_gl_fixture::Sprite2DGlFixture {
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
        GX2SetPixelShader(&m_Pixel[0]);

        gl_test_images::MakeImage(&m_Texture, GX2_SURFACE_FORMAT_TCS_R8_G8_B8_A8_UNORM, kWidth, kHeight);
        for (uint32_t y = 0; y < kHeight; ++y) {
            for (uint32_t x = 0; x < kWidth; ++x) {
                const SRgba t = Texel(x, y);
                std::memcpy(m_Texture.Memory.data() + (y * m_Texture.Texture.surface.pitch + x) * 4, t.data(), 4);
            }
        }
        GX2Invalidate(GX2_INVALIDATE_MODE_TEXTURE | GX2_INVALIDATE_MODE_CPU, m_Texture.Memory.data(),
                      static_cast<uint32_t>(m_Texture.Memory.size()));
        GX2InitSampler(&m_Sampler, GX2_TEX_CLAMP_MODE_CLAMP, GX2_TEX_XY_FILTER_MODE_POINT);
        GX2SetPixelTexture(&m_Texture.Texture, 0);
        GX2SetPixelSampler(&m_Sampler, 0);
    }

    SImage m_Texture;
    GX2Sampler m_Sampler = {};
};

// What each operation gives for vertex colour c and texel t, per channel in 0-255.
SRgba Expected(uint32_t op, SRgba c, SRgba t)
{
    SRgba out = {};
    for (int i = 0; i < 4; ++i) {
        const float cf = c[i] / 255.0f;
        const float tf = t[i] / 255.0f;
        float v = cf;
        if (op == 1 || op == 2) {
            v = i < 3 ? cf * tf : cf;
        } else if (op == 3) {
            v = cf * tf;
        } else if (op == 4) {
            v = std::min(1.0f, tf * c[i] / 128.0f);
        }
        out[i] = static_cast<uint8_t>(std::lround(v * 255.0f));
    }
    return out;
}

TEST_F(BuiltinShaderGl, EachTextureOperationComputesItsColour)
{
    const SRgba colour = {128, 64, 255, 200};
    for (uint32_t op = 0; op < 5; ++op) {
        GX2ClearColor(&m_Target.Buffer, 0, 0, 0, 0);
        GX2SetPixelShader(&m_Pixel[op]);
        Sprite(0, 0, kWidth, kHeight, 0, 0, 1, 1, colour);
        const plat::SGx2Frame f = Picture();
        ASSERT_NE(At(f, 0, 0), (SRgba{0, 0, 0, 0})) << "op " << op << ": nothing drawn (no program?)";
        uint32_t wrong = 0;
        for (uint32_t y = 0; y < kHeight; ++y) {
            for (uint32_t x = 0; x < kWidth; ++x) {
                const SRgba want = Expected(op, colour, Texel(x, y));
                const SRgba got = At(f, x, y);
                for (int i = 0; i < 4; ++i) {
                    wrong += std::abs(want[i] - got[i]) > 1 ? 1 : 0;
                }
            }
        }
        EXPECT_EQ(wrong, 0u) << "op " << op << " at (5, 7): " << int(At(f, 5, 7)[0]) << " " << int(At(f, 5, 7)[1])
                             << " " << int(At(f, 5, 7)[2]) << " " << int(At(f, 5, 7)[3]);
    }
}

TEST_F(BuiltinShaderGl, NeutralSpritesCopyTexelsExactlyAndRowZeroIsAtTheTop)
{
    // The whole texture, then a part of it placed elsewhere: texel edges map onto pixel edges.
    GX2SetPixelShader(&m_Pixel[4]);
    Sprite(0, 0, kWidth, kHeight, 0, 0, 1, 1, {128, 128, 128, 128});
    plat::SGx2Frame f = Picture();
    EXPECT_EQ(f.Pixels, std::vector<uint8_t>(m_Texture.Memory.begin(), m_Texture.Memory.begin() + f.Pixels.size()));

    GX2ClearColor(&m_Target.Buffer, 0, 0, 0, 0);
    const float u0 = 30.0f / kWidth;
    const float v0 = 20.0f / kHeight;
    Sprite(10, 5, 30, 21, u0, v0, u0 + 20.0f / kWidth, v0 + 16.0f / kHeight, {128, 128, 128, 128});
    f = Picture();
    for (uint32_t y = 0; y < kHeight; ++y) {
        for (uint32_t x = 0; x < kWidth; ++x) {
            const bool inside = x >= 10 && x < 30 && y >= 5 && y < 21;
            ASSERT_EQ(At(f, x, y), inside ? Texel(x + 20, y + 15) : (SRgba{0, 0, 0, 0})) << x << ", " << y;
        }
    }
}

TEST_F(BuiltinShaderGl, DepthFollowsTheViewportRangeAndAlphaTestsTheOutput)
{
    gl_test_images::SDepthImage depth;
    gl_test_images::MakeDepthImage(&depth, kWidth, kHeight);
    GX2SetDepthBuffer(&depth.Buffer);
    GX2SetDepthOnlyControl(1, 0, GX2_COMPARE_FUNCTION_LESS);
    // The engine sets near 2 lo - hi and far hi for the depth range lo-hi, so that window depth is
    // lo + (hi - lo) x clip z. Against a depth of 0.3: with the range 0-1, z 0.2 is in front and 0.4
    // behind (gl's own mapping would put both behind); with the range 0.2-0.6 (near below 0, which
    // gl would clamp), z 0.2 gives 0.28 and 0.3 gives 0.32.
    struct SCase {
        float fNear;
        float fFar;
        float fZ;
        bool bDrawn;
    };
    const SCase cases[] = {{-1, 1, 0.2f, true}, {-1, 1, 0.4f, false}, {-0.2f, 0.6f, 0.2f, true},
                           {-0.2f, 0.6f, 0.3f, false}};
    for (const SCase& c : cases) {
        GX2ClearColor(&m_Target.Buffer, 0, 0, 0, 0);
        GX2ClearDepthStencilEx(&depth.Buffer, 0.3f, 0, GX2_CLEAR_FLAGS_BOTH);
        GX2SetViewport(0, 0, kWidth, kHeight, c.fNear, c.fFar);
        Sprite(0, 0, kWidth, kHeight, 0, 0, 1, 1, {255, 0, 0, 255}, c.fZ);
        EXPECT_EQ(At(Picture(), 10, 10), c.bDrawn ? (SRgba{255, 0, 0, 255}) : (SRgba{0, 0, 0, 0}))
            << c.fNear << " " << c.fFar << " " << c.fZ;
    }

    // Alpha test GREATER than 100/255: alpha 100 is dropped, 101 kept.
    GX2SetDepthOnlyControl(0, 0, GX2_COMPARE_FUNCTION_ALWAYS);
    GX2ClearColor(&m_Target.Buffer, 0, 0, 0, 0);
    GX2SetAlphaTest(1, GX2_COMPARE_FUNCTION_GREATER, 100.0f / 255.0f);
    Sprite(0, 0, 32, kHeight, 0, 0, 1, 1, {0, 0, 255, 100});
    Sprite(32, 0, kWidth, kHeight, 0, 0, 1, 1, {0, 0, 255, 101});
    const plat::SGx2Frame f = Picture();
    EXPECT_EQ(At(f, 10, 10), (SRgba{0, 0, 0, 0}));
    EXPECT_EQ(At(f, 40, 10), (SRgba{0, 0, 255, 101}));
}

TEST_F(BuiltinShaderGl, PackedUniformArraysReachTheirRegisters)
{
    std::vector<shader_packer::SManifestShader> shaders;
    std::string error;
    ASSERT_TRUE(shader_packer::bParseManifest("shader fill pixel fill.frag 9\nuniform params[0] 2 2 1\n", &shaders,
                                              &error))
        << error;
    const shader_packer::SFile file = shader_packer::PackFile(shaders[0], "void main() { gx2_Color0 = params(1); }");
    ovra::S_GFX2_SHADER record = {};
    ASSERT_TRUE(bRecord(file.bytes.data(), static_cast<uint32_t>(file.bytes.size()), ovra::E_GFX2_STAGE_PIXEL,
                        &record));
    const GX2PixelShader fill = {record.uiProgramSize, record.pProgram, record.pcSource};
    GX2SetPixelShader(&fill);
    const float registers[8] = {1, 0, 0, 1, 0.25f, 0.5f, 0.75f, 1};
    GX2SetPixelUniformReg(8, 8, registers);  // registers 2 and 3
    Sprite(0, 0, kWidth, kHeight, 0, 0, 1, 1, {0, 0, 0, 0});
    EXPECT_EQ(At(Picture(), 20, 20), (SRgba{64, 128, 191, 255}));
}

}  // namespace builtin_shader_gl_test
