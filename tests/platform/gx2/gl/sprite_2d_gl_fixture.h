// Sprites on the gl backend as the device's 2-D batch draws them, for the tests of pixel shaders
// behind the built-in 2-D vertex shader: the 2-D vertex and its fetch layout, the shader record of a
// packed compiled-shader image, and a fixture with the vertex shader, its projection of the target,
// the built-in pixel shaders of the texture operations, a sprite drawer and the captured picture.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>

#include "gfx/device/cafe_builtin_shaders.h"
#include "gfx/device/gfx2_shader_file.h"
#include "platform/gx2/gl/gx2_gl_fixture.h"
#include "platform/gx2/gx2_calls.h"
#include "platform/gx2/gx2_frame_capture.h"

namespace sprite_2d_gl_fixture {

using SRgba = std::array<uint8_t, 4>;

struct SVertex2D {
    float afPos[3];
    uint8_t auiColour[4];
    float afUv[2];
};
inline const GX2AttribStream k2DAttribs[] = {{0, 0, 0, GX2_ATTRIB_FORMAT_FLOAT_32_32_32},
                                             {1, 0, 12, GX2_ATTRIB_FORMAT_UNORM_8_8_8_8},
                                             {2, 0, 16, GX2_ATTRIB_FORMAT_FLOAT_32_32}};

// The built-in 2-D texture operations, each with its pixel shader.
inline constexpr uint32_t kTextureOps = 5;

// The shader of a stage in a packed image (the image outlives the record).
inline bool bRecord(const uint8_t* data, uint32_t size, ovra::E_GFX2_STAGE stage, ovra::S_GFX2_SHADER* out)
{
    ovra::S_GFX2_FILE file = {};
    return ovra::bGfx2OpenFile(data, size, &file) && ovra::bGfx2GetShader(file, stage, 0, out);
}

class Sprite2DGlFixture : public gx2_gl_fixture::Gx2GlFixture {
protected:
    // Call from the test's SetUp first; then check HasFatalFailure. SetUpGl, then a transparent
    // black target, the built-in 2-D vertex shader with its fetch shader, and the 2-D projection of
    // a width x height target (rows (2/w, 0, 0, 0), (0, -2/h, 0, 0), (0, 0, 1, 0), (-1, 1, 0, 1) in
    // registers 0-3).
    void SetUpSprites(uint32_t width, uint32_t height)
    {
        SetUpGl(width, height);
        if (HasFatalFailure()) {
            return;
        }
        GX2ClearColor(&m_Target.Buffer, 0, 0, 0, 0);
        const ovra::S_BUILTIN_SHADER_IMAGE vertex = ovra::GetBuiltinShaderImage(ovra::E_BUILTIN_SHADER_2D_VERTEX);
        ASSERT_TRUE(bRecord(vertex.pData, vertex.uiSize, ovra::E_GFX2_STAGE_VERTEX, &m_VertexRecord));
        m_Vertex = {m_VertexRecord.uiProgramSize, m_VertexRecord.pProgram, m_VertexRecord.pcSource};
        GX2SetVertexShader(&m_Vertex);
        m_Fetch = {0, nullptr, 3, k2DAttribs};
        GX2SetFetchShader(&m_Fetch);
        const float w = static_cast<float>(width);
        const float h = static_cast<float>(height);
        const float projection[16] = {2.0f / w, 0, 0, 0, 0, -2.0f / h, 0, 0, 0, 0, 1, 0, -1, 1, 0, 1};
        GX2SetVertexUniformReg(0, 16, projection);
    }
    // The built-in 2-D pixel shaders of the five texture operations, into m_Pixel (check
    // HasFatalFailure after).
    void LoadTextureOpShaders()
    {
        for (uint32_t op = 0; op < kTextureOps; ++op) {
            const ovra::S_BUILTIN_SHADER_IMAGE pixel = ovra::GetBuiltinShaderImage(
                static_cast<ovra::E_BUILTIN_SHADER>(ovra::E_BUILTIN_SHADER_2D_PIXEL_OP0 + op));
            ASSERT_TRUE(bRecord(pixel.pData, pixel.uiSize, ovra::E_GFX2_STAGE_PIXEL, &m_PixelRecord[op]));
            m_Pixel[op] = {m_PixelRecord[op].uiProgramSize, m_PixelRecord[op].pProgram, m_PixelRecord[op].pcSource};
        }
    }
    // A sprite as the 2-D batch writes it: destination in pixels, source in texture coordinates.
    void Sprite(float l, float t, float r, float b, float u0, float v0, float u1, float v1, SRgba c, float z = 0)
    {
        auto at = [&](float x, float y, float u, float v) {
            return SVertex2D{{x, y, z}, {c[0], c[1], c[2], c[3]}, {u, v}};
        };
        m_Vertices = {at(l, t, u0, v0), at(l, b, u0, v1), at(r, t, u1, v0),
                      at(r, t, u1, v0), at(l, b, u0, v1), at(r, b, u1, v1)};
        GX2SetAttribBuffer(0, sizeof(m_Vertices), sizeof(SVertex2D), m_Vertices.data());
        GX2DrawEx(GX2_PRIMITIVE_MODE_TRIANGLES, 6, 0, 1);
    }

    plat::SGx2Frame Picture()
    {
        plat::SGx2Frame frame = {};
        EXPECT_TRUE(plat::bGx2CaptureColorBuffer(m_Target.Buffer, &frame));
        return frame;
    }
    static SRgba At(const plat::SGx2Frame& f, uint32_t x, uint32_t y)
    {
        SRgba p = {};
        std::memcpy(p.data(), f.Pixels.data() + (static_cast<size_t>(y) * f.uiWidth + x) * 4, 4);
        return p;
    }

    ovra::S_GFX2_SHADER m_VertexRecord = {};
    GX2VertexShader m_Vertex = {};
    GX2FetchShader m_Fetch = {};
    std::array<SVertex2D, 6> m_Vertices = {};
    ovra::S_GFX2_SHADER m_PixelRecord[kTextureOps] = {};
    GX2PixelShader m_Pixel[kTextureOps] = {};
};

}  // namespace sprite_2d_gl_fixture
