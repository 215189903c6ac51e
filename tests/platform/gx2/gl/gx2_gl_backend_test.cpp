// The gl backend through the GPU calls, rendering headless on Mesa: clears, quads under blend,
// alpha, depth, stencil and scissor state, texture sampling with component selectors and block
// decoding, display lists, copies, apertures with CPU writes and read-back, when linear and tiled
// drawings reach memory, a switch of backend in the middle of a run, render to texture, many drawings
// held in GL and frame capture.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "platform/gx2/gx2_backend.h"
#include "platform/gx2/gx2_block_decode.h"
#include "platform/gx2/gx2_call_log.h"
#include "platform/gx2/gx2_calls.h"
#include "platform/gx2/gx2_frame_capture.h"
#include "platform/gx2/gl/gx2_gl_fixture.h"

#include <sys/mman.h>
#include <unistd.h>

namespace {

using SRgba = std::array<uint8_t, 4>;

constexpr uint32_t kSize = 64;

const char* kColourVertex = R"(
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec4 aColour;
uniform vec4 gx2_VS[256];
out vec4 vColour;
void main() { gl_Position = vec4(aPos, gx2_VS[0].x, 1.0); vColour = aColour; }
)";
const char* kColourPixel = R"(
in vec4 vColour;
void main() { gx2_Color0 = vColour; }
)";
// Copies texture unit 0 texel for texel.
const char* kTexturePixel = R"(
uniform highp sampler2D gx2_Tex0;
in vec4 vColour;
void main() { gx2_Color0 = texelFetch(gx2_Tex0, ivec2(gl_FragCoord.xy), 0); }
)";

struct SVertex {
    float afPos[2];
    uint8_t auiColour[4];
};

const GX2AttribStream kAttribs[] = {{0, 0, 0, GX2_ATTRIB_FORMAT_FLOAT_32_32}, {1, 0, 8, GX2_ATTRIB_FORMAT_UNORM_8_8_8_8}};

using gl_test_images::MakeDepthImage;
using gl_test_images::MakeImage;
using gl_test_images::SDepthImage;
using gl_test_images::SImage;

// One pixel of an RGBA8 image, read through an aperture.
SRgba Pixel(const GX2Surface& surface, uint32_t x, uint32_t y)
{
    uint32_t handle = 0;
    void* address = nullptr;
    GX2AllocateTilingApertureEx(&surface, 0, 0, 0, &handle, &address);
    SRgba pixel = {};
    if (address != nullptr) {
        std::memcpy(pixel.data(), static_cast<uint8_t*>(address) + (y * surface.pitch + x) * 4, 4);
    }
    GX2FreeTilingAperture(handle);
    return pixel;
}

class Gx2GlBackend : public gx2_gl_fixture::Gx2GlFixture {
protected:
    void SetUp() override
    {
        SetUpGl(kSize, kSize);
        if (HasFatalFailure()) {
            return;
        }
        m_Vertex = {0, nullptr, kColourVertex};
        m_Pixel = {0, nullptr, kColourPixel};
        m_Fetch = {0, nullptr, 2, kAttribs};
        GX2SetVertexShader(&m_Vertex);
        GX2SetPixelShader(&m_Pixel);
        GX2SetFetchShader(&m_Fetch);
        SetDepth(0.0f);
    }
    void SetDepth(float z)
    {
        const float registers[4] = {z, 0, 0, 0};
        GX2SetVertexUniformReg(0, 4, registers);
    }

    // A rectangle in clip space (y up), one colour.
    void DrawRect(float x0, float y0, float x1, float y1, SRgba colour)
    {
        m_Quad = {{{{x0, y0}, {colour[0], colour[1], colour[2], colour[3]}},
                   {{x1, y0}, {colour[0], colour[1], colour[2], colour[3]}},
                   {{x1, y1}, {colour[0], colour[1], colour[2], colour[3]}},
                   {{x0, y1}, {colour[0], colour[1], colour[2], colour[3]}}}};
        GX2SetAttribBuffer(0, sizeof(m_Quad), sizeof(SVertex), m_Quad.data());
        GX2DrawEx(GX2_PRIMITIVE_MODE_QUADS, 4, 0, 1);
    }
    void DrawAll(SRgba colour) { DrawRect(-1, -1, 1, 1, colour); }

    SRgba At(uint32_t x, uint32_t y) { return Pixel(m_Target.Buffer.surface, x, y); }

    // Every texel of the texture one colour (10, 20, 30, 40), written by the processor and announced
    // to the caches, then the whole target drawn sampling it (the sampling shader stays set).
    void DrawSampledOneColour(SImage* texture)
    {
        for (uint32_t i = 0; i < kSize * kSize; ++i) {
            const uint8_t pixel[4] = {10, 20, 30, 40};
            std::memcpy(texture->Memory.data() + i * 4, pixel, 4);
        }
        GX2Invalidate(GX2_INVALIDATE_MODE_TEXTURE | GX2_INVALIDATE_MODE_CPU, texture->Memory.data(),
                      static_cast<uint32_t>(texture->Memory.size()));
        GX2SetPixelShader(&m_Sampling);
        GX2SetPixelTexture(&texture->Texture, 0);
        DrawAll({0, 0, 0, 0});
    }

    GX2VertexShader m_Vertex = {};
    GX2PixelShader m_Pixel = {};
    GX2PixelShader m_Sampling = {0, nullptr, kTexturePixel};
    GX2FetchShader m_Fetch = {};
    std::array<SVertex, 4> m_Quad = {};
};

// Whether pictures are drawn follows the backend in use: the gl backend draws them, the null one
// (chosen again at the end) does not.
TEST_F(Gx2GlBackend, WhetherPicturesAreDrawnFollowsTheBackendInUse)
{
    EXPECT_TRUE(plat::bGx2BackendRenders());
    EXPECT_EQ(plat::bGx2BackendRenders(), plat::Gx2Backend().bRenders());
    ASSERT_TRUE(plat::bGx2SelectBackend(plat::GX2_BACKEND_NULL, nullptr));
    EXPECT_FALSE(plat::bGx2BackendRenders());
    EXPECT_EQ(plat::bGx2BackendRenders(), plat::Gx2Backend().bRenders());
    ASSERT_TRUE(plat::bGx2SelectBackend(plat::GX2_BACKEND_GL, nullptr));
    EXPECT_TRUE(plat::bGx2BackendRenders());
}

TEST_F(Gx2GlBackend, ClearsReachMemoryThroughTheAperture)
{
    GX2ClearColor(&m_Target.Buffer, 1.0f, 0.5f, 0.0f, 1.0f);
    EXPECT_EQ(At(0, 0), (SRgba{255, 128, 0, 255}));
    EXPECT_EQ(At(63, 63), (SRgba{255, 128, 0, 255}));
    // Draw-done reads back as well.
    GX2ClearColor(&m_Target.Buffer, 0.0f, 0.0f, 1.0f, 0.0f);
    GX2DrawDone();
    EXPECT_EQ(m_Target.Memory[2], 255);
    EXPECT_EQ(m_Target.Memory[3], 0);
}

// A colour clear of a whole image is made in GL when its pixels are first used, and not at all when
// another clear or a copy over the whole image replaces them first: the image shows the same pixels
// either way. Counted before the image is read and after.
TEST_F(Gx2GlBackend, AColourClearIsMadeWhenItsPixelsAreFirstUsed)
{
    enum class EThen { CLEARED_AGAIN, COPIED_OVER, DRAWN_INTO, SAMPLED, READ };
    const struct {
        const char* pszName;
        EThen eThen;
        uint32_t uiClearsBeforeRead;
        SRgba Expected;  // the image's pixel (the target's for a sampled image)
    } cases[] = {
        {"cleared again", EThen::CLEARED_AGAIN, 0, {0, 255, 0, 255}},
        {"a copy over the whole image (the source's clear made for it)", EThen::COPIED_OVER, 1, {0, 0, 255, 255}},
        {"drawn into, green alone", EThen::DRAWN_INTO, 1, {255, 128, 0, 255}},
        {"sampled by a draw", EThen::SAMPLED, 1, {255, 0, 0, 255}},
        {"read by the processor", EThen::READ, 0, {255, 0, 0, 255}},
    };
    const GX2PixelShader sampling = {0, nullptr, kTexturePixel};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        SImage image;
        MakeImage(&image, GX2_SURFACE_FORMAT_TCS_R8_G8_B8_A8_UNORM, kSize, kSize);
        plat::Gx2Backend().ClearCounts();
        GX2ClearColor(&image.Buffer, 1.0f, 0.0f, 0.0f, 1.0f);
        switch (c.eThen) {
        case EThen::CLEARED_AGAIN:
            GX2ClearColor(&image.Buffer, 0.0f, 1.0f, 0.0f, 1.0f);
            break;
        case EThen::COPIED_OVER:
            GX2ClearColor(&m_Target.Buffer, 0.0f, 0.0f, 1.0f, 1.0f);
            GX2CopySurface(&m_Target.Buffer.surface, 0, 0, &image.Buffer.surface, 0, 0);
            break;
        case EThen::DRAWN_INTO:
            GX2SetColorBuffer(&image.Buffer, 0);
            GX2SetTargetChannelMasks(0x2, 0, 0, 0, 0, 0, 0, 0);
            DrawAll({0, 128, 255, 0});
            GX2SetTargetChannelMasks(0xF, 0, 0, 0, 0, 0, 0, 0);
            GX2SetColorBuffer(&m_Target.Buffer, 0);
            break;
        case EThen::SAMPLED:
            GX2SetPixelShader(&sampling);
            GX2SetPixelTexture(&image.Texture, 0);
            DrawAll({0, 0, 0, 0});
            GX2SetPixelShader(&m_Pixel);
            break;
        case EThen::READ:
            break;
        }
        GX2Flush();
        EXPECT_EQ(plat::Gx2Backend().rCounts().uiColourClears, c.uiClearsBeforeRead);
        EXPECT_EQ(c.eThen == EThen::SAMPLED ? At(8, 8) : Pixel(image.Buffer.surface, 8, 8), c.Expected);
        const uint32_t made = c.eThen == EThen::CLEARED_AGAIN || c.eThen == EThen::READ ? 1u : c.uiClearsBeforeRead;
        EXPECT_EQ(plat::Gx2Backend().rCounts().uiColourClears, made);
        GX2DrawDone();
    }
}

// Where the processor reads what the GPU drew decides when it reaches memory: a linear image is
// read straight from memory, so its drawing is copied there when the output caches are flushed; a
// tiled image is read only through an aperture, so its drawing stays in GL through flushes and
// reaches memory when an aperture opens over it, or at draw-done.
TEST_F(Gx2GlBackend, DrawingsReachMemoryWhereTheProcessorReadsThem)
{
    struct SCase {
        const char* pcName;
        uint32_t uiTileMode;
        bool bInMemoryAfterFlush;
    };
    const SCase cases[] = {{"linear", GX2_TILE_MODE_LINEAR_ALIGNED, true}, {"tiled", GX2_TILE_MODE_DEFAULT, false}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pcName);
        SImage image;
        MakeImage(&image, GX2_SURFACE_FORMAT_TCS_R8_G8_B8_A8_UNORM, kSize, kSize, c.uiTileMode);
        const uint32_t bytes = static_cast<uint32_t>(image.Memory.size());
        plat::Gx2Backend().ClearCounts();
        GX2ClearColor(&image.Buffer, 1.0f, 0.0f, 0.0f, 1.0f);
        GX2Invalidate(GX2_INVALIDATE_MODE_COLOR_BUFFER, image.Memory.data(), bytes);
        GX2Flush();
        EXPECT_EQ(image.Memory[0], c.bInMemoryAfterFlush ? 255 : 0);
        EXPECT_EQ(plat::Gx2Backend().rCounts().uiReadBacks, c.bInMemoryAfterFlush ? 1u : 0u);
        EXPECT_EQ(Pixel(image.Buffer.surface, 0, 0), (SRgba{255, 0, 0, 255}));
        EXPECT_EQ(image.Memory[0], 255);
        EXPECT_EQ(plat::Gx2Backend().rCounts().uiReadBacks, 1u);

        GX2ClearColor(&image.Buffer, 0.0f, 0.0f, 1.0f, 1.0f);
        GX2DrawDone();
        EXPECT_EQ(image.Memory[2], 255);
    }
}

// A tiled image the GPU drew into is what the GPU samples, though memory has not received the
// drawing when the texture cache over all memory is invalidated (as at a frame's start); a view of
// it as a texture of depth 0 is the same GL object as its colour buffer of depth 1, so sampling it
// copies nothing. Once its memory is given back the drawing is forgotten: draw-done writes nothing
// over the memory's next owner.
TEST_F(Gx2GlBackend, ATiledDrawingStaysInGlUntilItsMemoryIsGivenBack)
{
    SImage image;
    MakeImage(&image, GX2_SURFACE_FORMAT_TCS_R8_G8_B8_A8_UNORM, kSize, kSize);
    const uint32_t bytes = static_cast<uint32_t>(image.Memory.size());
    GX2ClearColor(&image.Buffer, 0.0f, 1.0f, 0.0f, 1.0f);
    GX2Flush();
    GX2Invalidate(GX2_INVALIDATE_MODE_TEXTURE | GX2_INVALIDATE_MODE_ATTRIBUTE_BUFFER, nullptr, 0xFFFFFFFFu);
    GX2Texture view = image.Texture;
    view.surface.depth = 0;
    GX2InitTextureRegs(&view);
    const GX2PixelShader sampling = {0, nullptr, kTexturePixel};
    GX2SetPixelShader(&sampling);
    GX2SetPixelTexture(&view, 0);
    GX2ClearColor(&m_Target.Buffer, 0, 0, 0, 0);
    plat::Gx2Backend().ClearCounts();
    DrawAll({0, 0, 0, 0});
    EXPECT_EQ(plat::Gx2Backend().rCounts().uiReadBacks, 0u);
    EXPECT_EQ(plat::Gx2Backend().rCounts().uiUploads, 0u);
    EXPECT_EQ(At(9, 9), (SRgba{0, 255, 0, 255}));
    EXPECT_EQ(image.Memory[1], 0);

    plat::Gx2ForgetMemory(image.Memory.data(), bytes);
    std::fill(image.Memory.begin(), image.Memory.end(), uint8_t{7});
    plat::Gx2Backend().ClearCounts();
    GX2DrawDone();
    EXPECT_EQ(plat::Gx2Backend().rCounts().uiReadBacks, 0u);
    EXPECT_EQ(image.Memory[1], 7);
    GX2SetPixelShader(&m_Pixel);
}

// Memory given back after GL drew into it, and taken again by its next owner for a picture the
// processor writes and flushes, shows the owner's bytes: read back or not before it was given back,
// taken again in the same shape (the same GL object's key) or another one. Nothing GL drew there
// before reaches the new owner's bytes either, at draw-done.
TEST_F(Gx2GlBackend, MemoryGivenBackAndWrittenAgainShowsTheNewOwnersBytes)
{
    struct SCase {
        const char* pcName;
        uint32_t uiTileMode;
        bool bReadBefore;       // the drawing read through an aperture before the memory is given back
        uint32_t uiReusedSize;  // the next owner's picture: width and height
    };
    const SCase cases[] = {
        {"tiled, held in GL, same shape", GX2_TILE_MODE_DEFAULT, false, kSize},
        {"tiled, read back, same shape", GX2_TILE_MODE_DEFAULT, true, kSize},
        {"tiled, held in GL, smaller picture", GX2_TILE_MODE_DEFAULT, false, kSize / 2},
        {"linear, flushed, same shape", GX2_TILE_MODE_LINEAR_ALIGNED, false, kSize},
    };
    const SRgba written = {10, 20, 30, 40};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pcName);
        SImage first;
        MakeImage(&first, GX2_SURFACE_FORMAT_TCS_R8_G8_B8_A8_UNORM, kSize, kSize, c.uiTileMode);
        const uint32_t bytes = static_cast<uint32_t>(first.Memory.size());
        // The first owner: cleared, then sampled so that the clear is made in GL.
        GX2ClearColor(&first.Buffer, 1.0f, 0.0f, 0.0f, 1.0f);
        GX2SetPixelShader(&m_Sampling);
        GX2SetPixelTexture(&first.Texture, 0);
        DrawAll({0, 0, 0, 0});
        ASSERT_EQ(At(3, 3), (SRgba{255, 0, 0, 255}));
        if (c.bReadBefore) {
            ASSERT_EQ(Pixel(first.Buffer.surface, 3, 3), (SRgba{255, 0, 0, 255}));
        }
        if (c.uiTileMode == GX2_TILE_MODE_LINEAR_ALIGNED) {
            GX2Invalidate(GX2_INVALIDATE_MODE_COLOR_BUFFER, first.Memory.data(), bytes);
        }
        plat::Gx2ForgetMemory(first.Memory.data(), bytes);

        // The next owner over the same memory: every texel written by the processor and flushed.
        GX2Texture next;
        GX2InitTexture(&next, c.uiReusedSize, c.uiReusedSize, 1, 1, GX2_SURFACE_FORMAT_TCS_R8_G8_B8_A8_UNORM,
                       GX2_SURFACE_DIM_2D, c.uiTileMode);
        ASSERT_LE(next.surface.imageSize, bytes);
        next.surface.image = first.Memory.data();
        GX2InitTextureRegs(&next);
        for (uint32_t i = 0; i < next.surface.imageSize / 4; ++i) {
            std::memcpy(first.Memory.data() + i * 4, written.data(), 4);
        }
        GX2Invalidate(GX2_INVALIDATE_MODE_CPU, first.Memory.data(), next.surface.imageSize);
        GX2SetPixelTexture(&next, 0);
        GX2ClearColor(&m_Target.Buffer, 0, 0, 0, 0);
        DrawAll({0, 0, 0, 0});
        EXPECT_EQ(At(3, 3), written);
        GX2DrawDone();
        EXPECT_EQ(SRgba({first.Memory[0], first.Memory[1], first.Memory[2], first.Memory[3]}), written);
        plat::Gx2ForgetMemory(first.Memory.data(), bytes);
    }
    GX2SetPixelShader(&m_Pixel);
}

TEST_F(Gx2GlBackend, QuadsLandTopDownInMemory)
{
    GX2ClearColor(&m_Target.Buffer, 0, 0, 0, 1);
    // The upper half of clip space is the first rows of memory.
    DrawRect(-1, 0, 1, 1, {0, 255, 0, 255});
    EXPECT_EQ(At(5, 0), (SRgba{0, 255, 0, 255}));
    EXPECT_EQ(At(5, 31), (SRgba{0, 255, 0, 255}));
    EXPECT_EQ(At(5, 32), (SRgba{0, 0, 0, 255}));
    EXPECT_EQ(At(5, 63), (SRgba{0, 0, 0, 255}));
}

TEST_F(Gx2GlBackend, BlendModes)
{
    struct SCase {
        const char* pcWhat;
        uint32_t uiEnable;
        uint32_t uiSrc, uiDst, uiCombine;
        uint32_t uiSeparate, uiAlphaSrc, uiAlphaDst;
        SRgba Expected;
    };
    constexpr uint32_t kOne = GX2_BLEND_MODE_ONE;
    constexpr uint32_t kZero = GX2_BLEND_MODE_ZERO;
    constexpr uint32_t kAdd = GX2_BLEND_COMBINE_MODE_ADD;
    // In this order each case changes the blend from the one before: one times the source plus zero
    // times the target between two blends that read the target.
    const SCase cases[] = {
        {"off", 0, kOne, kZero, kAdd, 0, kOne, kZero, {255, 0, 0, 128}},
        {"alpha", 1, GX2_BLEND_MODE_SRC_ALPHA, GX2_BLEND_MODE_INV_SRC_ALPHA, kAdd, 0, 0, 0, {128, 0, 127, 191}},
        {"source kept", 1, kOne, kZero, kAdd, 0, 0, 0, {255, 0, 0, 128}},
        {"additive", 1, kOne, kOne, kAdd, 0, 0, 0, {255, 0, 255, 255}},
        {"source kept, alpha added", 1, kOne, kZero, kAdd, 1, kOne, kOne, {255, 0, 0, 255}},
        {"source kept in both", 1, kOne, kZero, kAdd, 1, kOne, kZero, {255, 0, 0, 128}},
        {"source taken from nothing", 1, kOne, kZero, GX2_BLEND_COMBINE_MODE_REV_SUB, 0, 0, 0, {0, 0, 0, 0}},
        {"reverse subtract", 1, kOne, kOne, GX2_BLEND_COMBINE_MODE_REV_SUB, 0, 0, 0, {0, 0, 255, 127}},
        {"max", 1, kOne, kOne, GX2_BLEND_COMBINE_MODE_MAX, 0, 0, 0, {255, 0, 255, 255}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pcWhat);
        GX2ClearColor(&m_Target.Buffer, 0, 0, 1, 1);
        GX2SetBlendControl(0, c.uiSrc, c.uiDst, c.uiCombine, c.uiSeparate, c.uiSeparate != 0 ? c.uiAlphaSrc : c.uiSrc,
                           c.uiSeparate != 0 ? c.uiAlphaDst : c.uiDst, c.uiCombine);
        GX2SetColorControl(0xCC, c.uiEnable, 0, 1);
        DrawAll({255, 0, 0, 128});
        const SRgba got = At(10, 10);
        for (uint32_t k = 0; k < 4; ++k) {
            EXPECT_NEAR(got[k], c.Expected[k], 1) << "channel " << k;
        }
    }
}

TEST_F(Gx2GlBackend, ScissorAlphaTestAndChannelMasks)
{
    GX2ClearColor(&m_Target.Buffer, 0, 0, 0, 0);
    GX2SetScissor(0, 0, 16, 8);
    DrawAll({255, 255, 255, 255});
    EXPECT_EQ(At(15, 7), (SRgba{255, 255, 255, 255}));
    EXPECT_EQ(At(16, 7), (SRgba{0, 0, 0, 0}));
    EXPECT_EQ(At(15, 8), (SRgba{0, 0, 0, 0}));
    GX2SetScissor(0, 0, kSize, kSize);

    // Alpha 64/255 fails "greater than 0.5" and passes "less than 0.5".
    GX2ClearColor(&m_Target.Buffer, 0, 0, 0, 0);
    GX2SetAlphaTest(1, GX2_COMPARE_FUNCTION_GREATER, 0.5f);
    DrawAll({255, 0, 0, 64});
    EXPECT_EQ(At(20, 20), (SRgba{0, 0, 0, 0}));
    GX2SetAlphaTest(1, GX2_COMPARE_FUNCTION_LESS, 0.5f);
    DrawAll({255, 0, 0, 64});
    EXPECT_EQ(At(20, 20), (SRgba{255, 0, 0, 64}));
    GX2SetAlphaTest(0, GX2_COMPARE_FUNCTION_ALWAYS, 0.0f);

    // Only green and alpha written.
    GX2ClearColor(&m_Target.Buffer, 0, 0, 0, 0);
    GX2SetTargetChannelMasks(0xA, 0, 0, 0, 0, 0, 0, 0);
    DrawAll({255, 255, 255, 255});
    EXPECT_EQ(At(1, 1), (SRgba{0, 255, 0, 255}));
}

TEST_F(Gx2GlBackend, DepthAndStencilTests)
{
    GX2DepthBuffer depth = {};
    depth.surface.dim = GX2_SURFACE_DIM_2D;
    depth.surface.width = kSize;
    depth.surface.height = kSize;
    depth.surface.depth = 1;
    depth.surface.mipLevels = 1;
    depth.surface.format = GX2_SURFACE_FORMAT_D_D24_S8_UNORM;
    depth.surface.use = GX2_SURFACE_USE_DEPTH_BUFFER;
    GX2CalcSurfaceSizeAndAlignment(&depth.surface);
    std::vector<uint8_t> memory(depth.surface.imageSize);
    depth.surface.image = memory.data();
    depth.viewNumSlices = 1;
    GX2InitDepthBufferRegs(&depth);
    GX2SetDepthBuffer(&depth);

    GX2ClearColor(&m_Target.Buffer, 0, 0, 0, 1);
    GX2ClearDepthStencilEx(&depth, 0.5f, 0, GX2_CLEAR_FLAGS_BOTH);
    GX2SetDepthOnlyControl(1, 1, GX2_COMPARE_FUNCTION_LESS);
    SetDepth(0.5f);  // window depth 0.75: behind
    DrawAll({255, 0, 0, 255});
    EXPECT_EQ(At(8, 8), (SRgba{0, 0, 0, 255}));
    SetDepth(-0.5f);  // 0.25: in front
    DrawAll({0, 255, 0, 255});
    EXPECT_EQ(At(8, 8), (SRgba{0, 255, 0, 255}));

    // Stencil: mark the left half, then draw only where marked.
    GX2ClearColor(&m_Target.Buffer, 0, 0, 0, 1);
    GX2ClearDepthStencilEx(&depth, 1.0f, 0, GX2_CLEAR_FLAGS_BOTH);
    GX2SetStencilMask(0xFF, 0xFF, 1, 0xFF, 0xFF, 1);
    GX2SetDepthStencilControl(0, 0, GX2_COMPARE_FUNCTION_ALWAYS, 1, 0, GX2_COMPARE_FUNCTION_ALWAYS,
                              GX2_STENCIL_FUNCTION_REPLACE, GX2_STENCIL_FUNCTION_KEEP, GX2_STENCIL_FUNCTION_KEEP,
                              GX2_COMPARE_FUNCTION_ALWAYS, GX2_STENCIL_FUNCTION_KEEP, GX2_STENCIL_FUNCTION_KEEP,
                              GX2_STENCIL_FUNCTION_KEEP);
    GX2SetTargetChannelMasks(0, 0, 0, 0, 0, 0, 0, 0);
    DrawRect(-1, -1, 0, 1, {255, 255, 255, 255});
    GX2SetTargetChannelMasks(0xF, 0, 0, 0, 0, 0, 0, 0);
    GX2SetDepthStencilControl(0, 0, GX2_COMPARE_FUNCTION_ALWAYS, 1, 0, GX2_COMPARE_FUNCTION_EQUAL,
                              GX2_STENCIL_FUNCTION_KEEP, GX2_STENCIL_FUNCTION_KEEP, GX2_STENCIL_FUNCTION_KEEP,
                              GX2_COMPARE_FUNCTION_ALWAYS, GX2_STENCIL_FUNCTION_KEEP, GX2_STENCIL_FUNCTION_KEEP,
                              GX2_STENCIL_FUNCTION_KEEP);
    DrawAll({0, 0, 255, 255});
    EXPECT_EQ(At(10, 30), (SRgba{0, 0, 255, 255}));
    EXPECT_EQ(At(50, 30), (SRgba{0, 0, 0, 255}));
}

// A depth clear waits for the draw that uses the depth: draws that neither test nor write it leave it
// waiting, later clears add their parts (a stencil clear keeps the depth cleared before it, a second
// depth clear replaces the first), and a depth texture sampled before any draw used it samples the clear.
TEST_F(Gx2GlBackend, ADepthClearReachesTheFirstDrawThatTestsOrSamplesIt)
{
    SDepthImage depth;
    MakeDepthImage(&depth, kSize, kSize);
    GX2SetDepthBuffer(&depth.Buffer);
    GX2ClearColor(&m_Target.Buffer, 0, 0, 0, 1);
    GX2ClearDepthStencilEx(&depth.Buffer, 0.5f, 0, GX2_CLEAR_FLAGS_BOTH);
    GX2SetDepthOnlyControl(0, 0, GX2_COMPARE_FUNCTION_ALWAYS);
    DrawAll({255, 0, 0, 255});
    EXPECT_EQ(At(8, 8), (SRgba{255, 0, 0, 255}));
    GX2ClearDepthStencilEx(&depth.Buffer, 0.0f, 1, GX2_CLEAR_FLAGS_STENCIL);
    GX2SetStencilMask(0xFF, 0xFF, 1, 0xFF, 0xFF, 1);
    GX2SetDepthStencilControl(1, 0, GX2_COMPARE_FUNCTION_LESS, 1, 0, GX2_COMPARE_FUNCTION_EQUAL,
                              GX2_STENCIL_FUNCTION_KEEP, GX2_STENCIL_FUNCTION_KEEP, GX2_STENCIL_FUNCTION_KEEP,
                              GX2_COMPARE_FUNCTION_ALWAYS, GX2_STENCIL_FUNCTION_KEEP, GX2_STENCIL_FUNCTION_KEEP,
                              GX2_STENCIL_FUNCTION_KEEP);
    SetDepth(0.5f);  // window depth 0.75: behind the clear's 0.5
    DrawAll({0, 0, 255, 255});
    EXPECT_EQ(At(8, 8), (SRgba{255, 0, 0, 255}));
    SetDepth(-0.5f);  // 0.25: in front, where the stencil holds 1
    DrawAll({0, 255, 0, 255});
    EXPECT_EQ(At(8, 8), (SRgba{0, 255, 0, 255}));

    GX2SetDepthStencilControl(0, 0, GX2_COMPARE_FUNCTION_ALWAYS, 0, 0, GX2_COMPARE_FUNCTION_ALWAYS,
                              GX2_STENCIL_FUNCTION_KEEP, GX2_STENCIL_FUNCTION_KEEP, GX2_STENCIL_FUNCTION_KEEP,
                              GX2_COMPARE_FUNCTION_ALWAYS, GX2_STENCIL_FUNCTION_KEEP, GX2_STENCIL_FUNCTION_KEEP,
                              GX2_STENCIL_FUNCTION_KEEP);
    GX2ClearDepthStencilEx(&depth.Buffer, 0.2f, 0, GX2_CLEAR_FLAGS_DEPTH);
    GX2ClearDepthStencilEx(&depth.Buffer, 0.9f, 0, GX2_CLEAR_FLAGS_DEPTH);
    GX2SetDepthOnlyControl(1, 0, GX2_COMPARE_FUNCTION_LESS);
    SetDepth(0.5f);  // 0.75: in front of the second clear, behind the first
    DrawAll({255, 255, 0, 255});
    EXPECT_EQ(At(8, 8), (SRgba{255, 255, 0, 255}));
    GX2SetDepthOnlyControl(0, 0, GX2_COMPARE_FUNCTION_ALWAYS);

    // Sampled over the depth buffer's own memory with no draw having used the clear.
    SDepthImage other;
    MakeDepthImage(&other, kSize, kSize);
    GX2ClearDepthStencilEx(&depth.Buffer, 0.25f, 0, GX2_CLEAR_FLAGS_BOTH);
    GX2ConvertDepthBufferToTextureSurface(&depth.Buffer, &depth.Texture.surface, 0, 0);
    const GX2PixelShader sampling = {0, nullptr, kTexturePixel};
    GX2SetPixelShader(&sampling);
    GX2SetPixelTexture(&depth.Texture, 0);
    GX2SetDepthBuffer(&other.Buffer);
    DrawAll({0, 0, 0, 0});
    EXPECT_NEAR(At(8, 8)[0], 64, 1);
    GX2SetPixelShader(&m_Pixel);
}

TEST_F(Gx2GlBackend, ConvertedDepthIsWhatTheDepthTextureSamples)
{
    SDepthImage depth;
    MakeDepthImage(&depth, kSize, kSize);
    GX2SetDepthBuffer(&depth.Buffer);
    GX2ClearDepthStencilEx(&depth.Buffer, 1.0f, 0, GX2_CLEAR_FLAGS_BOTH);
    // The left half drawn at window depth 0.75, the right half left at the clear.
    GX2SetDepthOnlyControl(1, 1, GX2_COMPARE_FUNCTION_LESS);
    SetDepth(0.5f);
    DrawRect(-1, -1, 0, 1, {255, 0, 0, 255});
    GX2SetDepthOnlyControl(0, 0, GX2_COMPARE_FUNCTION_ALWAYS);

    // Over the depth buffer's own memory, and over memory of its own that receives a copy.
    SDepthImage copy;
    MakeDepthImage(&copy, kSize, kSize);
    const GX2PixelShader sampling = {0, nullptr, kTexturePixel};
    for (GX2Texture* texture : {&depth.Texture, &copy.Texture}) {
        const bool same = texture == &depth.Texture;
        SCOPED_TRACE(same ? "same memory" : "other memory");
        GX2ConvertDepthBufferToTextureSurface(&depth.Buffer, &texture->surface, 0, 0);
        GX2SetPixelShader(&sampling);
        GX2SetPixelTexture(texture, 0);
        // The depth buffer bound while sampling is never the one sampled.
        GX2SetDepthBuffer(same ? &copy.Buffer : &depth.Buffer);
        GX2ClearColor(&m_Target.Buffer, 0, 0, 0, 0);
        DrawAll({0, 0, 0, 0});
        // Depth in red (rows are top down in memory, the left half is the same either way).
        EXPECT_NEAR(At(8, 8)[0], 191, 1);
        EXPECT_EQ(At(56, 8)[0], 255);
        GX2SetPixelShader(&m_Pixel);
    }
}

// A switch of backend in the middle of a run keeps memory and GL together: what GL drew into a tiled
// image and memory had not received reaches memory as the null backend takes over, and a texture GL
// kept from before reads memory again once the gl backend is taken up again, for what the processor
// wrote meanwhile was announced to the null backend only. Switching to the backend in use does nothing.
TEST_F(Gx2GlBackend, ASwitchOfBackendKeepsMemoryAndGlTogether)
{
    SImage drawn;
    MakeImage(&drawn, GX2_SURFACE_FORMAT_TCS_R8_G8_B8_A8_UNORM, kSize, kSize);
    SImage texture;
    MakeImage(&texture, GX2_SURFACE_FORMAT_TCS_R8_G8_B8_A8_UNORM, kSize, kSize);
    const uint32_t bytes = static_cast<uint32_t>(texture.Memory.size());
    DrawSampledOneColour(&texture);
    ASSERT_EQ(At(3, 3), (SRgba{10, 20, 30, 40}));
    GX2ClearColor(&drawn.Buffer, 0.0f, 1.0f, 0.0f, 1.0f);
    GX2Flush();
    ASSERT_EQ(drawn.Memory[1], 0) << "a tiled drawing stays in GL through a flush";

    std::string error;
    ASSERT_TRUE(plat::bGx2SwitchBackend(plat::GX2_BACKEND_GL, &error)) << error;
    EXPECT_EQ(drawn.Memory[1], 0) << "the backend in use: nothing to do";
    ASSERT_TRUE(plat::bGx2SwitchBackend(plat::GX2_BACKEND_NULL, &error)) << error;
    EXPECT_FALSE(plat::bGx2BackendRenders());
    EXPECT_EQ(drawn.Memory[1], 255);
    EXPECT_EQ(drawn.Memory[0], 0);

    texture.Memory[(3 * texture.Texture.surface.pitch + 3) * 4] = 99;
    GX2Invalidate(GX2_INVALIDATE_MODE_TEXTURE | GX2_INVALIDATE_MODE_CPU, texture.Memory.data(), bytes);
    ASSERT_TRUE(plat::bGx2SwitchBackend(plat::GX2_BACKEND_GL, &error)) << error;
    EXPECT_TRUE(plat::bGx2BackendRenders());
    GX2ClearColor(&m_Target.Buffer, 0, 0, 0, 0);
    DrawAll({0, 0, 0, 0});
    EXPECT_EQ(At(3, 3), (SRgba{99, 20, 30, 40}));
    EXPECT_EQ(At(4, 4), (SRgba{10, 20, 30, 40}));
    GX2SetPixelShader(&m_Pixel);
}

TEST_F(Gx2GlBackend, TexturesFollowCpuWritesAndComponentSelectors)
{
    SImage texture;
    MakeImage(&texture, GX2_SURFACE_FORMAT_TCS_R8_G8_B8_A8_UNORM, kSize, kSize);
    DrawSampledOneColour(&texture);
    EXPECT_EQ(At(3, 3), (SRgba{10, 20, 30, 40}));

    // A CPU write announced through the cache call is uploaded before the next draw.
    texture.Memory[(3 * texture.Texture.surface.pitch + 3) * 4] = 99;
    GX2Invalidate(GX2_INVALIDATE_MODE_TEXTURE, texture.Memory.data(), static_cast<uint32_t>(texture.Memory.size()));
    DrawAll({0, 0, 0, 0});
    EXPECT_EQ(At(3, 3), (SRgba{99, 20, 30, 40}));

    // Selectors: blue, constant 1, red, green.
    GX2Texture swizzled = texture.Texture;
    swizzled.compSel = GX2_COMP_SEL(GX2_COMPONENT_Z_B, GX2_COMPONENT_C_1, GX2_COMPONENT_X_R, GX2_COMPONENT_Y_G);
    GX2InitTextureRegs(&swizzled);
    GX2SetPixelTexture(&swizzled, 0);
    DrawAll({0, 0, 0, 0});
    EXPECT_EQ(At(4, 4), (SRgba{30, 255, 10, 20}));
}

// Each cache kind reaches the textures it concerns: a processor-cache flush or a texture-cache
// invalidation over a texture's memory makes its next use read memory (and upload it when it
// changed); the other input caches' invalidations, over the texture or all memory, leave GL's copy
// as it is without comparing it with memory.
TEST_F(Gx2GlBackend, OnlyProcessorFlushesAndTextureInvalidationsReachTextures)
{
    SImage texture;
    MakeImage(&texture, GX2_SURFACE_FORMAT_TCS_R8_G8_B8_A8_UNORM, kSize, kSize, GX2_TILE_MODE_LINEAR_ALIGNED);
    const uint32_t bytes = static_cast<uint32_t>(texture.Memory.size());
    DrawSampledOneColour(&texture);
    ASSERT_EQ(At(3, 3), (SRgba{10, 20, 30, 40}));

    struct SCase {
        const char* pcName;
        uint32_t uiMode;
        bool bAllMemory;
        uint8_t uiWritten;  // the red of pixel (3, 3) in memory before the call
        bool bRead;         // whether the next draw samples memory's bytes
        uint32_t uiUploads;
    };
    const SCase cases[] = {
        {"uniform blocks over the texture", GX2_INVALIDATE_MODE_UNIFORM_BLOCK, false, 50, false, 0},
        {"attributes and shaders over all memory", GX2_INVALIDATE_MODE_ATTRIBUTE_BUFFER | GX2_INVALIDATE_MODE_SHADER,
         true, 51, false, 0},
        {"colour and depth outputs over all memory", GX2_INVALIDATE_MODE_COLOR_BUFFER | GX2_INVALIDATE_MODE_DEPTH_BUFFER,
         true, 52, false, 0},
        {"processor cache over the texture", GX2_INVALIDATE_MODE_CPU, false, 53, true, 1},
        {"processor cache, memory unchanged", GX2_INVALIDATE_MODE_CPU, false, 53, true, 0},
        {"texture cache over the texture", GX2_INVALIDATE_MODE_TEXTURE, false, 54, true, 1},
        {"uniform blocks again", GX2_INVALIDATE_MODE_UNIFORM_BLOCK, false, 55, false, 0},
        {"texture cache over all memory", GX2_INVALIDATE_MODE_TEXTURE, true, 56, true, 1},
        {"every kind over all memory, memory unchanged", GX2_INVALIDATE_MODE_ALL, true, 56, true, 0},
    };
    uint8_t shown = 10;
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pcName);
        texture.Memory[(3 * texture.Texture.surface.pitch + 3) * 4] = c.uiWritten;
        GX2Invalidate(c.uiMode, c.bAllMemory ? nullptr : texture.Memory.data(), c.bAllMemory ? 0xFFFFFFFFu : bytes);
        // The target, read through an aperture, is cleared whole: it uploads nothing.
        GX2ClearColor(&m_Target.Buffer, 0, 0, 0, 0);
        plat::Gx2Backend().ClearCounts();
        DrawAll({0, 0, 0, 0});
        shown = c.bRead ? c.uiWritten : shown;
        EXPECT_EQ(At(3, 3), (SRgba{shown, 20, 30, 40}));
        EXPECT_EQ(plat::Gx2Backend().rCounts().uiUploads, c.uiUploads);
    }
    GX2SetPixelShader(&m_Pixel);
}

// A processor-cache flush over a linear image GL drew into and memory has not yet received keeps
// the drawing: the processor wrote nothing there that the GPU would read instead.
TEST_F(Gx2GlBackend, AProcessorFlushKeepsWhatGlDrewIntoALinearImage)
{
    SImage image;
    MakeImage(&image, GX2_SURFACE_FORMAT_TCS_R8_G8_B8_A8_UNORM, kSize, kSize, GX2_TILE_MODE_LINEAR_ALIGNED);
    const uint32_t bytes = static_cast<uint32_t>(image.Memory.size());
    GX2ClearColor(&image.Buffer, 0.0f, 1.0f, 0.0f, 1.0f);
    GX2Invalidate(GX2_INVALIDATE_MODE_CPU, image.Memory.data(), bytes);
    const GX2PixelShader sampling = {0, nullptr, kTexturePixel};
    GX2SetPixelShader(&sampling);
    GX2SetPixelTexture(&image.Texture, 0);
    GX2ClearColor(&m_Target.Buffer, 0, 0, 0, 0);
    plat::Gx2Backend().ClearCounts();
    DrawAll({0, 0, 0, 0});
    EXPECT_EQ(plat::Gx2Backend().rCounts().uiUploads, 0u);
    EXPECT_EQ(At(9, 9), (SRgba{0, 255, 0, 255}));
    GX2DrawDone();
    EXPECT_EQ(image.Memory[1], 255);
    GX2SetPixelShader(&m_Pixel);
}

TEST_F(Gx2GlBackend, RenderToTextureSharesTheMemory)
{
    SImage other;
    MakeImage(&other, GX2_SURFACE_FORMAT_TCS_R8_G8_B8_A8_UNORM, kSize, kSize);
    GX2ClearColor(&other.Buffer, 0.0f, 1.0f, 1.0f, 1.0f);
    // The texture over the cleared colour buffer's memory samples the clear, with no copy.
    const GX2PixelShader sampling = {0, nullptr, kTexturePixel};
    GX2SetPixelShader(&sampling);
    GX2SetPixelTexture(&other.Texture, 0);
    DrawAll({0, 0, 0, 0});
    EXPECT_EQ(At(7, 7), (SRgba{0, 255, 255, 255}));

    // A texture of two levels over the same image is another GL object: it sees the rendering
    // through memory.
    GX2Texture chain;
    GX2InitTexture(&chain, kSize, kSize, 1, 2, GX2_SURFACE_FORMAT_TCS_R8_G8_B8_A8_UNORM, GX2_SURFACE_DIM_2D, 0);
    std::vector<uint8_t> mips(chain.surface.mipSize);
    chain.surface.image = other.Memory.data();
    chain.surface.mipmaps = mips.data();
    GX2SetPixelTexture(&chain, 0);
    GX2ClearColor(&other.Buffer, 1.0f, 1.0f, 0.0f, 1.0f);
    DrawAll({0, 0, 0, 0});
    EXPECT_EQ(At(7, 7), (SRgba{255, 255, 0, 255}));
    GX2ClearColor(&other.Buffer, 0.0f, 0.0f, 1.0f, 1.0f);
    GX2Flush();
    DrawAll({0, 0, 0, 0});
    EXPECT_EQ(At(7, 7), (SRgba{0, 0, 255, 255}));
    // Memory the GPU drew into is reused only after a flush, as on the console.
    GX2Flush();
}

// GL reads a texture's levels from memory and writes a drawn level back into it, each as large as the
// layout makes it: a surface of two levels whose mip block says it holds less than the layout's second
// level is never made in GL, so a clear of that level, read back at draw-done, writes nothing past the
// bytes the block holds.
TEST_F(Gx2GlBackend, AMipBlockShorterThanItsLevelsIsNotWrittenPast)
{
    for (const uint32_t held : {0u, 1u}) {
        SCOPED_TRACE(held == 0 ? "an empty mip block" : "half a mip block");
        GX2Texture chain;
        GX2InitTexture(&chain, kSize, kSize, 1, 2, GX2_SURFACE_FORMAT_TCS_R8_G8_B8_A8_UNORM, GX2_SURFACE_DIM_2D,
                       GX2_TILE_MODE_LINEAR_ALIGNED);
        chain.surface.use = GX2_SURFACE_USE_TEXTURE_COLOR_BUFFER;
        const uint32_t laidOut = chain.surface.mipSize;
        ASSERT_GT(laidOut, 1u);
        std::vector<uint8_t> image(chain.surface.imageSize, 0);
        // The level's place in full, marked, of which the surface claims only the first bytes.
        std::vector<uint8_t> mips(laidOut, 0xAB);
        chain.surface.image = image.data();
        chain.surface.mipmaps = mips.data();
        chain.surface.mipSize = held == 0 ? 0 : laidOut / 2;
        const uint32_t claimed = chain.surface.mipSize;

        GX2ColorBuffer level = {};
        level.surface = chain.surface;
        level.viewMip = 1;
        level.viewNumSlices = 1;
        GX2InitColorBufferRegs(&level);
        GX2ClearColor(&level, 0.0f, 1.0f, 0.0f, 1.0f);
        GX2DrawDone();
        uint32_t written = 0;
        for (uint32_t i = claimed; i < laidOut; ++i) {
            written += mips[i] != 0xAB ? 1 : 0;
        }
        EXPECT_EQ(written, 0u) << "bytes written past the " << claimed << " the mip block holds";
        plat::Gx2ForgetMemory(image.data(), static_cast<uint32_t>(image.size()));
        plat::Gx2ForgetMemory(mips.data(), static_cast<uint32_t>(mips.size()));
    }
}

// A texture found again over memory whose new owner's surface claims only the bytes its shape lays
// out (the first owner's claimed a page more) compares memory with what GL was given over the laid-out
// bytes alone: the page after the new owner's image, which it does not own, is never read (it is made
// unreadable here, so a read of it ends the test), and the new owner's pixels are shown.
TEST_F(Gx2GlBackend, ATextureFoundAgainReadsNoBytePastItsNewOwnersImage)
{
    GX2Texture texture;
    GX2InitTexture(&texture, kSize, kSize, 1, 1, GX2_SURFACE_FORMAT_TCS_R8_G8_B8_A8_UNORM, GX2_SURFACE_DIM_2D,
                   GX2_TILE_MODE_LINEAR_ALIGNED);
    const uint32_t laidOut = texture.surface.imageSize;
    const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    const size_t span = (laidOut + page - 1) / page * page;
    void* mapped = mmap(nullptr, span + page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(mapped, MAP_FAILED);
    // The image ends where the last page begins.
    uint8_t* const image = static_cast<uint8_t*>(mapped) + span - laidOut;
    const auto fill = [&](uint8_t red) {
        for (uint32_t i = 0; i < laidOut / 4; ++i) {
            const uint8_t pixel[4] = {red, 20, 30, 40};
            std::memcpy(image + i * 4, pixel, 4);
        }
        GX2Invalidate(GX2_INVALIDATE_MODE_TEXTURE | GX2_INVALIDATE_MODE_CPU, image, laidOut);
    };
    GX2SetPixelShader(&m_Sampling);

    // The first owner claims the page after the image too.
    texture.surface.image = image;
    texture.surface.imageSize = laidOut + static_cast<uint32_t>(page);
    fill(10);
    GX2SetPixelTexture(&texture, 0);
    DrawAll({0, 0, 0, 0});
    EXPECT_EQ(At(3, 3), (SRgba{10, 20, 30, 40}));

    // The next owner of the image's memory claims its laid-out bytes; the page after is not its.
    ASSERT_EQ(mprotect(static_cast<uint8_t*>(mapped) + span, page, PROT_NONE), 0);
    texture.surface.imageSize = laidOut;
    fill(77);
    GX2SetPixelTexture(&texture, 0);
    DrawAll({0, 0, 0, 0});
    EXPECT_EQ(At(3, 3), (SRgba{77, 20, 30, 40}));

    GX2SetPixelShader(&m_Pixel);
    plat::Gx2ForgetMemory(mapped, static_cast<uint32_t>(span + page));
    munmap(mapped, span + page);
}

// Among many tiled drawings held in GL, what reaches memory is the one the processor or another GL
// object over the same memory reads: an aperture over one reads back that one alone, a texture of
// two levels over another's image sees that drawing, and a write to one image's memory marks only
// the textures over it.
TEST_F(Gx2GlBackend, AmongManyHeldDrawingsOnlyTheOneReadReachesMemory)
{
    constexpr uint32_t kImages = 40;
    std::vector<SImage> images(kImages);
    for (uint32_t i = 0; i < kImages; ++i) {
        MakeImage(&images[i], GX2_SURFACE_FORMAT_TCS_R8_G8_B8_A8_UNORM, kSize, kSize);
        GX2ClearColor(&images[i].Buffer, static_cast<float>(i) / 255.0f, 0.0f, 1.0f, 1.0f);
    }
    GX2Flush();
    plat::Gx2Backend().ClearCounts();
    EXPECT_EQ(Pixel(images[17].Buffer.surface, 3, 3), (SRgba{17, 0, 255, 255}));
    EXPECT_EQ(plat::Gx2Backend().rCounts().uiReadBacks, 1u);
    EXPECT_EQ(images[16].Memory[2], 0);
    EXPECT_EQ(images[18].Memory[2], 0);

    GX2Texture chain;
    GX2InitTexture(&chain, kSize, kSize, 1, 2, GX2_SURFACE_FORMAT_TCS_R8_G8_B8_A8_UNORM, GX2_SURFACE_DIM_2D, 0);
    std::vector<uint8_t> mips(chain.surface.mipSize);
    chain.surface.image = images[29].Memory.data();
    chain.surface.mipmaps = mips.data();
    const GX2PixelShader sampling = {0, nullptr, kTexturePixel};
    GX2SetPixelShader(&sampling);
    GX2SetPixelTexture(&chain, 0);
    plat::Gx2Backend().ClearCounts();
    DrawAll({0, 0, 0, 0});
    GX2Flush();
    EXPECT_EQ(plat::Gx2Backend().rCounts().uiReadBacks, 1u);
    EXPECT_EQ(At(5, 5), (SRgba{29, 0, 255, 255}));
    EXPECT_EQ(images[28].Memory[2], 0);

    // The processor changes image 29's memory: the texture over it is sent again, and the target
    // (which the aperture above gave back as written), no other.
    for (uint32_t i = 0; i < kSize * kSize; ++i) {
        images[29].Memory[i * 4 + 1] = 77;
    }
    GX2Invalidate(GX2_INVALIDATE_MODE_TEXTURE, images[29].Memory.data(),
                  static_cast<uint32_t>(images[29].Memory.size()));
    plat::Gx2Backend().ClearCounts();
    DrawAll({0, 0, 0, 0});
    GX2Flush();
    EXPECT_EQ(plat::Gx2Backend().rCounts().uiUploads, 2u);
    EXPECT_EQ(plat::Gx2Backend().rCounts().uiReadBacks, 0u);
    EXPECT_EQ(At(5, 5), (SRgba{29, 77, 255, 255}));
    // Image 28's own texture is the GL object drawn into: it samples the drawing, sending nothing.
    GX2SetPixelTexture(&images[28].Texture, 0);
    plat::Gx2Backend().ClearCounts();
    DrawAll({0, 0, 0, 0});
    GX2Flush();
    EXPECT_EQ(plat::Gx2Backend().rCounts().uiUploads, 1u);  // the target again
    EXPECT_EQ(plat::Gx2Backend().rCounts().uiReadBacks, 0u);
    EXPECT_EQ(At(5, 5), (SRgba{28, 0, 255, 255}));
    EXPECT_EQ(images[28].Memory[2], 0);

    // Draw-done reads back every drawing still held.
    GX2DrawDone();
    for (uint32_t i = 0; i < kImages; ++i) {
        EXPECT_EQ(images[i].Memory[0], i) << "image " << i;
    }
    for (SImage& image : images) {
        plat::Gx2ForgetMemory(image.Memory.data(), static_cast<uint32_t>(image.Memory.size()));
    }
    plat::Gx2ForgetMemory(mips.data(), static_cast<uint32_t>(mips.size()));
    GX2SetPixelShader(&m_Pixel);
}

TEST_F(Gx2GlBackend, BlockTexturesAreDecodedAtUpload)
{
    for (const bool bc3 : {false, true}) {
        SCOPED_TRACE(bc3 ? "BC3" : "BC1");
        GX2Texture texture;
        const uint32_t format = bc3 ? GX2_SURFACE_FORMAT_T_BC3_UNORM : GX2_SURFACE_FORMAT_T_BC1_UNORM;
        GX2InitTexture(&texture, kSize, kSize, 1, 1, format, GX2_SURFACE_DIM_2D, 0);
        std::vector<uint8_t> memory(texture.surface.imageSize);
        // Every block different: endpoints and indices from the block's position.
        for (size_t i = 0; i < memory.size(); ++i) {
            memory[i] = static_cast<uint8_t>(i * 37 + (i >> 5));
        }
        texture.surface.image = memory.data();
        std::vector<uint8_t> expected(kSize * kSize * 4);
        plat::Gx2DecodeBlockImage(memory.data(), texture.surface.pitch, kSize, kSize, bc3, expected.data());
        const GX2PixelShader sampling = {0, nullptr, kTexturePixel};
        GX2SetPixelShader(&sampling);
        GX2SetPixelTexture(&texture, 0);
        DrawAll({0, 0, 0, 0});
        for (const uint32_t y : {0u, 5u, 33u, 63u}) {
            for (const uint32_t x : {0u, 6u, 40u, 63u}) {
                const SRgba want = {expected[(y * kSize + x) * 4], expected[(y * kSize + x) * 4 + 1],
                                    expected[(y * kSize + x) * 4 + 2], expected[(y * kSize + x) * 4 + 3]};
                EXPECT_EQ(At(x, y), want) << x << "," << y;
            }
        }
    }
}

TEST_F(Gx2GlBackend, DisplayListsAndCopies)
{
    alignas(32) static uint8_t list[4096];
    GX2BeginDisplayListEx(list, sizeof(list), 1);
    GX2ClearColor(&m_Target.Buffer, 1, 0, 1, 1);
    DrawRect(-1, 0, 0, 1, {0, 0, 255, 255});
    const uint32_t size = GX2EndDisplayList(list);
    EXPECT_EQ(At(0, 0), (SRgba{0, 0, 0, 0}));
    GX2CallDisplayList(list, size);
    EXPECT_EQ(At(0, 0), (SRgba{0, 0, 255, 255}));
    EXPECT_EQ(At(63, 63), (SRgba{255, 0, 255, 255}));

    SImage copy;
    MakeImage(&copy, GX2_SURFACE_FORMAT_TCS_R8_G8_B8_A8_UNORM, kSize, kSize);
    GX2CopySurface(&m_Target.Buffer.surface, 0, 0, &copy.Buffer.surface, 0, 0);
    EXPECT_EQ(Pixel(copy.Buffer.surface, 0, 0), (SRgba{0, 0, 255, 255}));
    EXPECT_EQ(Pixel(copy.Buffer.surface, 63, 63), (SRgba{255, 0, 255, 255}));
    GX2Flush();
}

TEST_F(Gx2GlBackend, PresentedFramesAreCapturedAndHashed)
{
    plat::Gx2SetFrameCapture(true);
    std::vector<uint64_t> hashes;
    for (uint32_t frame = 0; frame < 3; ++frame) {
        GX2ClearColor(&m_Target.Buffer, frame == 1 ? 1.0f : 0.0f, 0, 0, 1);
        GX2CopyColorBufferToScanBuffer(&m_Target.Buffer, GX2_SCAN_TARGET_TV);
        GX2SwapScanBuffers();
    }
    plat::SGx2Frame frame;
    ASSERT_TRUE(plat::bGx2PresentedFrame(GX2_SCAN_TARGET_TV, &frame));
    EXPECT_EQ(frame.uiWidth, kSize);
    EXPECT_EQ(frame.Pixels[3], 255);
    EXPECT_FALSE(plat::bGx2PresentedFrame(GX2_SCAN_TARGET_DRC, &frame));
    hashes = plat::Gx2PresentedHashes();
    ASSERT_EQ(hashes.size(), 3u);
    EXPECT_EQ(hashes[0], hashes[2]);
    EXPECT_NE(hashes[0], hashes[1]);
}

}  // namespace

namespace {

// Three rectangles as triangle lists in one vertex array, each a column of the target in its own
// colour.
std::vector<SVertex> ThreeColumns(const SRgba (&colours)[3])
{
    std::vector<SVertex> vertices;
    for (uint32_t c = 0; c < 3; ++c) {
        const float x0 = -1.0f + 2.0f * static_cast<float>(c) / 3.0f;
        const float x1 = x0 + 2.0f / 3.0f;
        const SRgba& k = colours[c];
        const SVertex corners[4] = {{{x0, -1}, {k[0], k[1], k[2], k[3]}},
                                    {{x1, -1}, {k[0], k[1], k[2], k[3]}},
                                    {{x1, 1}, {k[0], k[1], k[2], k[3]}},
                                    {{x0, 1}, {k[0], k[1], k[2], k[3]}}};
        for (const uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) {
            vertices.push_back(corners[i]);
        }
    }
    return vertices;
}

}  // namespace

// Draws of one state that continue each other's vertices go to GL as one draw call; a change of
// state between them, or a draw that does not continue the vertices, starts another.
TEST_F(Gx2GlBackend, ConsecutiveDrawsOfOneStateAreOneDrawCall)
{
    const SRgba red = {255, 0, 0, 255};
    const SRgba green = {0, 255, 0, 255};
    const SRgba blue = {0, 0, 255, 255};
    const std::vector<SVertex> vertices = ThreeColumns({red, green, blue});
    GX2SetAttribBuffer(0, static_cast<uint32_t>(vertices.size() * sizeof(SVertex)), sizeof(SVertex), vertices.data());
    struct SCase {
        const char* pcName;
        uint32_t auiFirst[3];
        bool bScissorBetween;
        uint32_t uiIssued;
    };
    const SCase cases[] = {
        {"continued", {0, 6, 12}, false, 1},
        {"a state change between", {0, 6, 12}, true, 2},
        {"out of order", {12, 6, 0}, false, 3},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pcName);
        GX2SetScissor(0, 0, kSize, kSize);
        GX2ClearColor(&m_Target.Buffer, 0, 0, 0, 0);
        plat::Gx2Backend().ClearCounts();
        for (uint32_t i = 0; i < 3; ++i) {
            if (c.bScissorBetween && i == 2) {
                GX2SetScissor(0, 0, kSize, kSize - 1);
            }
            GX2DrawEx(GX2_PRIMITIVE_MODE_TRIANGLES, 6, c.auiFirst[i], 1);
        }
        GX2DrawDone();
        EXPECT_EQ(plat::Gx2Backend().rCounts().uiDraws, 3u);
        EXPECT_EQ(plat::Gx2Backend().rCounts().uiIssuedDraws, c.uiIssued);
        EXPECT_EQ(At(5, 32), red);
        EXPECT_EQ(At(32, 32), green);
        EXPECT_EQ(At(58, 32), blue);
    }
}

// A draw held back for the next one draws what its vertices and texture record held when it was
// executed, though the memory is written again before it reaches GL.
TEST_F(Gx2GlBackend, HeldDrawsKeepWhatTheyWereGiven)
{
    const SRgba red = {255, 0, 0, 255};
    const SRgba green = {0, 255, 0, 255};
    const SRgba blue = {0, 0, 255, 255};
    std::vector<SVertex> vertices = ThreeColumns({red, green, blue});
    GX2SetAttribBuffer(0, static_cast<uint32_t>(vertices.size() * sizeof(SVertex)), sizeof(SVertex), vertices.data());
    GX2ClearColor(&m_Target.Buffer, 0, 0, 0, 0);
    GX2DrawEx(GX2_PRIMITIVE_MODE_TRIANGLES, 6, 0, 1);
    // The first column's vertices now say white: the draw above keeps red.
    for (uint32_t i = 0; i < 6; ++i) {
        std::memcpy(vertices[i].auiColour, std::array<uint8_t, 4>{255, 255, 255, 255}.data(), 4);
    }
    GX2DrawEx(GX2_PRIMITIVE_MODE_TRIANGLES, 6, 6, 1);
    GX2DrawDone();
    EXPECT_EQ(At(5, 32), red);
    EXPECT_EQ(At(32, 32), green);

    // A texture record changed in place after a draw that samples it.
    SImage left;
    SImage right;
    MakeImage(&left, GX2_SURFACE_FORMAT_TCS_R8_G8_B8_A8_UNORM, kSize, kSize);
    MakeImage(&right, GX2_SURFACE_FORMAT_TCS_R8_G8_B8_A8_UNORM, kSize, kSize);
    GX2ClearColor(&left.Buffer, 1, 1, 0, 1);
    GX2ClearColor(&right.Buffer, 0, 1, 1, 1);
    GX2DrawDone();
    GX2Texture texture = {};
    texture.surface = left.Buffer.surface;
    texture.viewNumMips = 1;
    texture.viewNumSlices = 1;
    texture.compSel = GX2_COMP_SEL_RGBA;
    GX2Sampler sampler = {};
    GX2PixelShader copy = {0, nullptr, kTexturePixel};
    GX2SetPixelShader(&copy);
    GX2SetPixelTexture(&texture, 0);
    GX2SetPixelSampler(&sampler, 0);
    GX2DrawEx(GX2_PRIMITIVE_MODE_TRIANGLES, 6, 0, 1);
    texture.surface = right.Buffer.surface;
    GX2DrawEx(GX2_PRIMITIVE_MODE_TRIANGLES, 6, 6, 1);
    GX2DrawDone();
    EXPECT_EQ(At(5, 32), (SRgba{255, 255, 0, 255}));
    EXPECT_EQ(At(32, 32), (SRgba{0, 255, 255, 255}));
}
