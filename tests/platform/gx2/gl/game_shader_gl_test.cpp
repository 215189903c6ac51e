// The game's packed shaders on the gl backend, each drawn from fixed inputs behind the device's 2-D
// vertex shader and compared with its golden, with the properties the drawing code relies on checked
// pixel by pixel: the battle view shows inside the sight circles and darkens beyond them, and its
// sight tiles change none of its pixels; the depth source's depth reaches the depth test (and a
// transparent texel none); the stencil pass encodes depth plus offset and leaves uncovered texels
// alone; unit-alpha drawing halves the alpha behind a nearer stencil depth; and the movie shader
// matches full-range BT.601 computed here within 1.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

#include "battle/scene/btl_view_circles.h"
#include "gfx/shaders/game_shader_images.h"
#include "platform/gx2/gl/picture_golden.h"
#include "platform/gx2/gl/sprite_2d_gl_fixture.h"

namespace game_shader_gl_test {

using gl_test_images::SImage;
using sprite_2d_gl_fixture::SRgba;

constexpr uint32_t kWidth = 64;
constexpr uint32_t kHeight = 48;
constexpr float kDepthSteps = 16777215.0f;

// A shader of a packed image, its record pointing into the image (which outlives it).
struct SShader {
    ovra::S_GFX2_SHADER record = {};
    GX2VertexShader vertex = {};
    GX2PixelShader pixel = {};
};
void LoadShader(const uint8_t* data, uint32_t size, ovra::E_GFX2_STAGE stage, SShader* out)
{
    ASSERT_TRUE(sprite_2d_gl_fixture::bRecord(data, size, stage, &out->record));
    out->vertex = {out->record.uiProgramSize, out->record.pProgram, out->record.pcSource};
    out->pixel = {out->record.uiProgramSize, out->record.pProgram, out->record.pcSource};
}
void LoadGameShader(E_GAME_SHADER_IMAGE shader, ovra::E_GFX2_STAGE stage, SShader* out)
{
    const S_GAME_SHADER_IMAGE image = GetGameShaderImage(shader);
    ASSERT_NE(image.pData, nullptr);
    LoadShader(image.pData, image.uiSize, stage, out);
}

// A depth as a depth picture's texel: the 24-bit value in R, G, B, coverage in A.
SRgba DepthTexel(uint32_t d24, uint8_t coverage)
{
    return {static_cast<uint8_t>(d24 >> 16), static_cast<uint8_t>(d24 >> 8), static_cast<uint8_t>(d24), coverage};
}
uint32_t uiDepth24(float depth) { return static_cast<uint32_t>(std::lround(depth * kDepthSteps)); }

// Op 4 of a texel under the neutral vertex colour (128 in every channel) is the texel itself.
constexpr SRgba kNeutral = {128, 128, 128, 128};

class GameShaderGl : public sprite_2d_gl_fixture::Sprite2DGlFixture {
protected:
    void SetUp() override
    {
        SetUpSprites(kWidth, kHeight);
        if (HasFatalFailure()) {
            return;
        }
        const ovra::S_BUILTIN_SHADER_IMAGE fill = ovra::GetBuiltinShaderImage(ovra::E_BUILTIN_SHADER_2D_PIXEL_OP0);
        LoadShader(fill.pData, fill.uiSize, ovra::E_GFX2_STAGE_PIXEL, &m_Fill);
        for (uint32_t id = 0; id < 6; ++id) {
            LoadGameShader(static_cast<E_GAME_SHADER_IMAGE>(E_GAME_SHADER_PS0_BTL_VIEW + id), ovra::E_GFX2_STAGE_PIXEL,
                           &m_Game[id]);
        }
        // Window depth = clip z.
        GX2SetViewport(0, 0, kWidth, kHeight, -1, 1);
        GX2InitSampler(&m_Sampler, GX2_TEX_CLAMP_MODE_CLAMP, GX2_TEX_XY_FILTER_MODE_POINT);
        for (uint32_t unit = 0; unit < 2; ++unit) {
            GX2SetPixelSampler(&m_Sampler, unit);
        }
    }

    // An RGBA texture of w x h texels from texel(x, y), bound to unit.
    void Texture(SImage* image, uint32_t unit, uint32_t w, uint32_t h, const std::function<SRgba(uint32_t, uint32_t)>& texel)
    {
        gl_test_images::MakeImage(image, GX2_SURFACE_FORMAT_TCS_R8_G8_B8_A8_UNORM, w, h);
        for (uint32_t y = 0; y < h; ++y) {
            for (uint32_t x = 0; x < w; ++x) {
                const SRgba t = texel(x, y);
                std::memcpy(image->Memory.data() + (y * image->Texture.surface.pitch + x) * 4, t.data(), 4);
            }
        }
        Bind(image, unit);
    }
    static void Bind(SImage* image, uint32_t unit)
    {
        GX2Invalidate(GX2_INVALIDATE_MODE_TEXTURE | GX2_INVALIDATE_MODE_CPU, image->Memory.data(),
                      static_cast<uint32_t>(image->Memory.size()));
        GX2SetPixelTexture(&image->Texture, unit);
    }
    // A sprite of the whole texture.
    void Sprite(float l, float t, float r, float b, SRgba c, float z = 0)
    {
        Sprite2DGlFixture::Sprite(l, t, r, b, 0, 0, 1, 1, c, z);
    }
    void FullSprite(SRgba c, float z = 0) { Sprite(0, 0, kWidth, kHeight, c, z); }
    void Use(uint32_t id, const std::vector<float>& params)
    {
        GX2SetPixelShader(&m_Game[id].pixel);
        if (!params.empty()) {
            GX2SetPixelUniformReg(0, static_cast<uint32_t>(params.size()), params.data());
        }
    }
    static int nMaxDiff(SRgba a, SRgba b)
    {
        int d = 0;
        for (int i = 0; i < 4; ++i) {
            d = std::max(d, std::abs(a[i] - b[i]));
        }
        return d;
    }

    // The battle view's two inputs: sprites over the right half only (the map is seen through the
    // left) on unit 0, the map picture on unit 1.
    void BattleViewTextures(SImage* sprites, SImage* map);

    SShader m_Fill;
    SShader m_Game[6];
    GX2Sampler m_Sampler = {};
};

// Pictures with every channel varying.
SRgba PictureTexel(uint32_t x, uint32_t y)
{
    return {static_cast<uint8_t>(x * 4), static_cast<uint8_t>(y * 5), static_cast<uint8_t>(255 - x * 2 - y), 255};
}

void GameShaderGl::BattleViewTextures(SImage* sprites, SImage* map)
{
    Texture(sprites, 0, kWidth, kHeight, [](uint32_t x, uint32_t y) {
        return x < kWidth / 2 ? SRgba{0, 0, 0, 0} : SRgba{255, static_cast<uint8_t>(y * 4), 64, 255};
    });
    Texture(map, 1, kWidth, kHeight, PictureTexel);
}

TEST_F(GameShaderGl, BattleViewShowsInsideTheCirclesDarkensBeyondThemAndOverlaysTheTactic)
{
    SImage sprites;
    SImage map;
    BattleViewTextures(&sprites, &map);
    std::vector<float> registers = {0, 0, 1, 1, 0.75f, 0.65625f, 0, 0};
    // Circle 0 at (16, 24) shows fully within 6 and nothing beyond 10; circle 1 at (48, 10) within
    // 4 to 8; the places beyond the count are -1.
    const float circles[2][4] = {{16, 24, 36, 1.0f / (100 - 36)}, {48, 10, 16, 1.0f / (64 - 16)}};
    for (uint32_t i = 0; i < 32; ++i) {
        for (int k = 0; k < 4; ++k) {
            registers.push_back(i < 2 ? circles[i][k] : -1.0f);
        }
    }
    // A tactic area at (48, 36) facing +x, 12 along by 6 across, at full strength.
    const float a = 12;
    const float b = 6;
    const float band = ((a - 4) * (a - 4) / 256) * ((b - 2) * (b - 2) / 256);
    const float inner = ((a - 1) * (a - 1) / 256) * ((b - 0.5f) * (b - 0.5f) / 256);
    const float full = (a * a / 256) * (b * b / 256);
    const float tactic[12] = {48, 36, 1, 0, a, b, 1.0f, 0.0f, 0, band, inner, full};
    registers.insert(registers.end(), tactic, tactic + 12);
    Use(0, registers);
    FullSprite({255, 255, 255, 255});
    const plat::SGx2Frame f = Picture();
    EXPECT_TRUE(picture_golden::MatchesGolden("game_ps0_btl_view", f));

    auto fogged = [](SRgba c) {
        const float luma = 0.299f * c[0] + 0.587f * c[1] + 0.114f * c[2];
        SRgba out = {};
        for (int i = 0; i < 3; ++i) {
            out[i] = static_cast<uint8_t>(std::lround((luma + (c[i] - luma) * 0.75f) * 0.65625f));
        }
        out[3] = 255;
        return out;
    };
    // Inside circle 0 the map shows as it is; in the far corner it is fogged; inside circle 1 the
    // sprites show as they are; in the tactic's core they are tinted.
    EXPECT_LE(nMaxDiff(At(f, 16, 24), PictureTexel(16, 24)), 1);
    EXPECT_LE(nMaxDiff(At(f, 2, 2), fogged(PictureTexel(2, 2))), 1);
    EXPECT_LE(nMaxDiff(At(f, 48, 10), SRgba{255, 40, 64, 255}), 1);
    EXPECT_NE(At(f, 48, 36), fogged(SRgba{255, 144, 64, 255}));
}

// The sight tiles change no pixel: the view drawn with the tile block built for its circles is the
// view drawn with every circle measured everywhere (a block of zeros), byte for byte, with circles
// whose inner discs cover tiles, whose bands cross tile borders and overlap, and one with no band;
// and a tile marked as within an inner disc shows exactly what a circle over the whole view shows.
TEST_F(GameShaderGl, BattleViewSightTilesChangeNoPixelAtTheCirclesEdges)
{
    SImage sprites;
    SImage map;
    BattleViewTextures(&sprites, &map);
    // The view is the map picture itself: one field point a texel, tiles 4 by 5 1/3 texels.
    auto view = [](const std::vector<std::array<float, 4>>& circles) {
        btl_view::SViewConstants c{};
        const float head[8] = {0, 0, 1, 1, 0.75f, 0.65625f, 0, 0};
        std::copy(std::begin(head), std::end(head), c.afView);
        for (int32_t n = 0; n < btl_view::kShaderCircleNum; ++n) {
            float* circle = c.aafCircle[n];
            if (n >= static_cast<int32_t>(circles.size())) {
                std::fill(circle, circle + 4, -1.0f);
                continue;
            }
            const auto& [x, y, inner, outer] = circles[static_cast<size_t>(n)];
            const float placed[4] = {x, y, inner, 1.0f / std::max(outer - inner, 1.0f)};
            std::copy(placed, placed + 4, circle);
        }
        return c;
    };
    auto draw = [&](const btl_view::SViewConstants& c) {
        const float* floats = c.afView;
        std::vector<float> registers(floats, floats + sizeof(c) / sizeof(float));
        Use(0, registers);
        FullSprite({255, 255, 255, 255});
        return Picture();
    };
    struct SCase {
        const char* pcName;
        std::vector<std::array<float, 4>> aCircles;  // x, y, inner, outer (squared, in texels)
    };
    const SCase cases[] = {
        {"a disc over tiles with a wide band", {{20.5f, 24.0f, 14.0f * 14.0f, 22.0f * 22.0f}}},
        {"overlapping bands",
         {{18.0f, 20.0f, 12.0f * 12.0f, 15.0f * 15.0f},
          {40.0f, 28.0f, 9.5f * 9.5f, 16.0f * 16.0f},
          {58.0f, 6.0f, 0.0f, 10.0f * 10.0f}}},
        {"a disc without a band", {{33.0f, 25.0f, 13.0f * 13.0f, 13.0f * 13.0f}, {8.0f, 40.0f, 4.0f, 49.0f}}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pcName);
        btl_view::SViewConstants measured = view(c.aCircles);
        btl_view::SViewConstants tiled = measured;
        btl_view::BuildSightTiles(kWidth, kHeight, &tiled);
        int32_t within = 0;
        for (int32_t tile = 0; tile < btl_view::kSightTileNum; ++tile) {
            within += tiled.afTiles[4 + tile * 2] == btl_view::kSightTileWithin ? 1 : 0;
        }
        EXPECT_GT(within, 0) << "some tile lies within an inner disc";
        const plat::SGx2Frame all = draw(measured);
        const plat::SGx2Frame fromTiles = draw(tiled);
        EXPECT_TRUE(all.Pixels == fromTiles.Pixels);
    }

    btl_view::SViewConstants everywhere = view({{32.0f, 24.0f, 1000.0f * 1000.0f, 1001.0f * 1001.0f}});
    btl_view::SViewConstants marked = view({{32.0f, 24.0f, 0.0f, 1.0f}});
    for (int32_t tile = 0; tile < btl_view::kSightTileNum; ++tile) {
        marked.afTiles[4 + tile * 2] = btl_view::kSightTileWithin;
    }
    marked.afTiles[2] = 16.0f / kWidth;
    marked.afTiles[3] = 9.0f / kHeight;
    EXPECT_TRUE(draw(everywhere).Pixels == draw(marked).Pixels);
}

// The depth source's depth (left half 0.25, right 0.75, plus the Z offset) is written for every
// texel the alpha test keeps; a sprite at 0.5 drawn afterwards with less-or-equal shows only where
// that depth lies behind it or nothing was written (the transparent top rows).
TEST_F(GameShaderGl, DepthSourceWritesItsDepthWhereTheAlphaTestKeepsTheTexel)
{
    gl_test_images::SDepthImage depth;
    gl_test_images::MakeDepthImage(&depth, kWidth, kHeight);
    GX2SetDepthBuffer(&depth.Buffer);
    SImage picture;
    SImage zSource;
    Texture(&picture, 0, kWidth, kHeight, [](uint32_t x, uint32_t y) {
        SRgba p = PictureTexel(x, y);
        p[3] = y < 8 ? 0 : 255;
        return p;
    });
    Texture(&zSource, 1, kWidth, kHeight, [](uint32_t x, uint32_t) {
        return DepthTexel(uiDepth24(x < kWidth / 2 ? 0.25f : 0.75f), 255);
    });
    const SRgba green = {0, 255, 0, 255};
    struct SCase {
        float fOffset;  // Z offset / 16777215
        bool bLeftCovered;
        const char* pcGolden;
    };
    const SCase cases[] = {{0.0f, false, "game_ps1_depth_source"}, {0.5f, true, "game_ps1_depth_source_offset"}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pcGolden);
        GX2ClearColor(&m_Target.Buffer, 0, 0, 0, 0);
        GX2ClearDepthStencilEx(&depth.Buffer, 1.0f, 0, GX2_CLEAR_FLAGS_BOTH);
        GX2SetDepthOnlyControl(1, 1, GX2_COMPARE_FUNCTION_LEQUAL);
        GX2SetAlphaTest(1, GX2_COMPARE_FUNCTION_GREATER, 0.0f);
        Use(1, {0, 0, 1, 1, 0, 0, c.fOffset, 0});
        FullSprite(kNeutral);
        GX2SetAlphaTest(0, GX2_COMPARE_FUNCTION_ALWAYS, 0.0f);
        GX2SetPixelShader(&m_Fill.pixel);
        FullSprite(green, 0.5f);
        const plat::SGx2Frame f = Picture();
        EXPECT_TRUE(picture_golden::MatchesGolden(c.pcGolden, f));
        EXPECT_EQ(At(f, 10, 20), c.bLeftCovered ? green : PictureTexel(10, 20));
        EXPECT_EQ(At(f, 40, 20), green);
        EXPECT_EQ(At(f, 10, 2), green);
    }
}

// The stencil pass writes depth + offset (in 24-bit steps, clamped) as R, G, B with alpha 255, and
// leaves the stencil as it was where the depth source has no coverage.
TEST_F(GameShaderGl, StencilPassEncodesDepthPlusOffsetWhereTheSourceCovers)
{
    SImage zSource;
    const uint32_t depths[4] = {0x000000, 0x123456, 0xFFFF00, 0x7FFFFF};
    Texture(&zSource, 0, kWidth, kHeight, [&](uint32_t x, uint32_t y) {
        return DepthTexel(depths[x / 16], y < 24 ? 255 : 0);
    });
    GX2ClearColor(&m_Target.Buffer, 0.0f, 0.0f, 1.0f, 0.0f);
    Use(2, {0, 0, 1, 1, 0, 0, 512.0f, 0});
    FullSprite({255, 255, 255, 255});
    const plat::SGx2Frame f = Picture();
    EXPECT_TRUE(picture_golden::MatchesGolden("game_ps2_stencil_pass", f));
    const uint32_t expected[4] = {0x000200, 0x123656, 0xFFFFFF, 0x8001FF};
    for (uint32_t column = 0; column < 4; ++column) {
        SCOPED_TRACE(column);
        EXPECT_EQ(At(f, column * 16 + 8, 10), DepthTexel(expected[column], 255));
        EXPECT_EQ(At(f, column * 16 + 8, 30), (SRgba{0, 0, 255, 0}));
    }
}

// Behind a covered stencil depth nearer than the sprite's the picture keeps half its alpha; behind a
// farther one or an uncovered texel it is op 4 as it stands. The sprite is drawn at an offset, so
// the look-up must follow the destination.
TEST_F(GameShaderGl, UnitAlphaHalvesTheAlphaBehindANearerStencilDepth)
{
    SImage picture;
    SImage stencil;
    Texture(&picture, 0, 32, 32, PictureTexel);
    // Stencil columns: x < 24 near (0.25), 24-39 far (0.75), 40 and on uncovered but near.
    Texture(&stencil, 1, kWidth, kHeight, [](uint32_t x, uint32_t) {
        return DepthTexel(uiDepth24(x < 40 && x >= 24 ? 0.75f : 0.25f), x < 40 ? 255 : 0);
    });
    // Sprite of the whole 32 x 32 picture at (16, 8); k = 1.
    const float tw = kWidth;
    const float th = kHeight;
    Use(3, {16 / tw, 8 / th, 32 / tw, 32 / th, 0, 0, 0.5f, 0, -32 / tw, -32 / th, 0, 0});
    Sprite(16, 8, 48, 40, kNeutral);
    const plat::SGx2Frame f = Picture();
    EXPECT_TRUE(picture_golden::MatchesGolden("game_ps3_z_value", f));
    struct SCase {
        uint32_t x;
        uint8_t alpha;
    };
    const SCase cases[] = {{20, 128}, {30, 255}, {44, 255}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.x);
        SRgba want = PictureTexel(c.x - 16, 12);
        want[3] = c.alpha;
        EXPECT_LE(nMaxDiff(At(f, c.x, 20), want), 1);
    }
}

// The halo is the vertex colour, its alpha full at the centre and gone at the edges; the side
// colour multiplies op 4 of the picture.
TEST_F(GameShaderGl, HaloFadesOutwardsAndSideColourTintsThePicture)
{
    SImage picture;
    Texture(&picture, 0, kWidth, kHeight, PictureTexel);
    Use(4, {});
    Sprite(0, 0, 32, kHeight, {255, 64, 0, 200});
    Use(5, {0.0f, 192 / 255.0f, 64 / 255.0f, 1.0f});
    Sprite(32, 0, kWidth, kHeight, kNeutral);
    const plat::SGx2Frame f = Picture();
    EXPECT_TRUE(picture_golden::MatchesGolden("game_ps4_ps5", f));
    EXPECT_LE(nMaxDiff(At(f, 16, 24), SRgba{255, 64, 0, 200}), 1);
    EXPECT_EQ(At(f, 0, 0)[3], 0);
    // Pixel 48 of the sprite over 32-63 samples texel 33 of the 64-texel-wide picture.
    const SRgba t = PictureTexel(33, 24);
    EXPECT_LE(nMaxDiff(At(f, 48, 24), SRgba{0, static_cast<uint8_t>(std::lround(t[1] * 192 / 255.0f)),
                                           static_cast<uint8_t>(std::lround(t[2] * 64 / 255.0f)), 255}),
              1);
}

// Full-range BT.601 of an NV12 frame, computed here, against the movie shaders' picture.
TEST_F(GameShaderGl, MovieShaderConvertsFullRangeBt601WithinOne)
{
    SShader vertex;
    SShader pixel;
    LoadGameShader(E_GAME_SHADER_MOVIE_VERTEX, ovra::E_GFX2_STAGE_VERTEX, &vertex);
    LoadGameShader(E_GAME_SHADER_MOVIE_PIXEL, ovra::E_GFX2_STAGE_PIXEL, &pixel);
    auto luma = [](uint32_t x, uint32_t y) { return static_cast<uint8_t>((x * 4 + y * 2) & 0xFF); };
    auto cb = [](uint32_t x, uint32_t y) { return static_cast<uint8_t>(x * 8 + y); };
    auto cr = [](uint32_t x, uint32_t y) { return static_cast<uint8_t>(255 - x * 3 - y * 10); };
    SImage lumaPlane;
    SImage chromaPlane;
    gl_test_images::MakeImage(&lumaPlane, GX2_SURFACE_FORMAT_TC_R8_UNORM, kWidth, kHeight);
    gl_test_images::MakeImage(&chromaPlane, GX2_SURFACE_FORMAT_TC_R8_G8_UNORM, kWidth / 2, kHeight / 2);
    for (uint32_t y = 0; y < kHeight; ++y) {
        for (uint32_t x = 0; x < kWidth; ++x) {
            lumaPlane.Memory[y * lumaPlane.Texture.surface.pitch + x] = luma(x, y);
        }
    }
    for (uint32_t y = 0; y < kHeight / 2; ++y) {
        for (uint32_t x = 0; x < kWidth / 2; ++x) {
            chromaPlane.Memory[(y * chromaPlane.Texture.surface.pitch + x) * 2] = cb(x, y);
            chromaPlane.Memory[(y * chromaPlane.Texture.surface.pitch + x) * 2 + 1] = cr(x, y);
        }
    }
    Bind(&lumaPlane, 0);
    Bind(&chromaPlane, 1);

    const float quad[4][5] = {{-1, 1, 0, 0, 0}, {1, 1, 0, 1, 0}, {-1, -1, 0, 0, 1}, {1, -1, 0, 1, 1}};
    const GX2AttribStream attribs[] = {{0, 0, 0, GX2_ATTRIB_FORMAT_FLOAT_32_32_32},
                                       {1, 0, 12, GX2_ATTRIB_FORMAT_FLOAT_32_32}};
    GX2FetchShader fetch = {0, nullptr, 2, attribs};
    GX2SetFetchShader(&fetch);
    GX2SetVertexShader(&vertex.vertex);
    GX2SetPixelShader(&pixel.pixel);
    const float fetchType[4] = {0, 0, 0, 0};
    GX2SetPixelUniformReg(0, 4, fetchType);
    GX2SetAttribBuffer(0, sizeof(quad), 20, quad);
    GX2DrawEx(GX2_PRIMITIVE_MODE_TRIANGLE_STRIP, 4, 0, 1);
    const plat::SGx2Frame f = Picture();
    EXPECT_TRUE(picture_golden::MatchesGolden("game_movie_nv12", f));

    auto channel = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    uint32_t wrong = 0;
    for (uint32_t y = 0; y < kHeight; ++y) {
        for (uint32_t x = 0; x < kWidth; ++x) {
            const float yy = luma(x, y) / 255.0f;
            const float u = cb(x / 2, y / 2) / 255.0f - 0.5f;
            const float v = cr(x / 2, y / 2) / 255.0f - 0.5f;
            const SRgba want = {static_cast<uint8_t>(channel(yy + 1.402f * v)),
                                static_cast<uint8_t>(channel(yy - 0.344f * u - 0.714f * v)),
                                static_cast<uint8_t>(channel(yy + 1.772f * u)), 255};
            if (nMaxDiff(At(f, x, y), want) > 1) {
                ++wrong;
                ADD_FAILURE_AT(__FILE__, __LINE__) << "(" << x << ", " << y << ")";
            }
            if (wrong > 5) {
                return;
            }
        }
    }
}

}  // namespace game_shader_gl_test
