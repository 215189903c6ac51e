// The 2-D batch over the GPU stand-in's call log: runs of equal state share one draw call and a
// real state change draws the run first, a full frame section drops what does not fit, points and
// lines draw untextured, operation 5 without a shader draws as operation 4, the projection puts
// pixel edges on integers, and the ring's sections wait on the time stamp of their previous use.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

#include "gfx/device/cafe_2d_streamset.h"
#include "gfx/device/cafe_builtin_shaders.h"
#include "core/system/cafe_system.h"
#include "gfx/device/device_fixture.h"
#include "gfx/resources/cafe_shader.h"
#include "gfx/resources/cafe_surface.h"
#include "gfx/resources/cafe_texctx_elem.h"
#include "gfx/resources/cafe_texture.h"
#include "platform/gx2/gx2_command.h"

namespace cafe_2d_batch_test {

using ovra::CCafeGraphicsDevice;
using ovra::S_FLOAT_RECT;
using ovra::S_INT_RECT;
using ovra::S_RGBA8;

constexpr uint32_t kCapacity = 64;  // vertices of one frame section
constexpr int32_t kWidth = 256;
constexpr int32_t kHeight = 128;
constexpr S_RGBA8 kWhite = {255, 255, 255, 255};
constexpr S_FLOAT_RECT kWholeTexture = {0.0f, 0.0f, 1.0f, 1.0f};

// One draw the GPU ran, with the pixel shader bound at that moment.
struct SDraw {
    uint32_t uiMode;
    uint32_t uiCount;
    uint32_t uiFirst;
    const GX2PixelShader* pPixelShader;
};

// A reset device with small ring sections, drawing on one 256x128 colour target in the second
// section of the ring (as the first frame after the reset does).
class Batch2DTest : public device_fixture::GraphicsDeviceFixture {
protected:
    void SetUp() override
    {
        GraphicsDeviceFixture::SetUp();
        m_Params.uiVertexCapacity = kCapacity;
        m_pDevice = pCreate();
        ASSERT_NE(m_pDevice, nullptr);
        ASSERT_TRUE(m_pDevice->Reset(GameParams(6), nullptr));
        m_pTexture = m_pDevice->CreateTexture(8, 8, 1, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8,
                                              ovra::OVRA_GD_TEXTURE_USAGE_DEFAULT);
        m_pOther = m_pDevice->CreateTexture(8, 8, 1, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8,
                                            ovra::OVRA_GD_TEXTURE_USAGE_DEFAULT);
        ASSERT_NE(m_pTexture, nullptr);
        ASSERT_NE(m_pOther, nullptr);
        m_pTarget = pPushColourTarget(m_pDevice, kWidth, kHeight);
        ASSERT_NE(m_pTarget, nullptr);
        m_pDevice->Advance2DSection();
        plat::Gx2LogClear();
    }

    void TearDown() override
    {
        if (m_pDevice != nullptr) {
            PopColourTarget(m_pDevice, m_pTarget);
            m_pDevice->SetTexture(0, nullptr);
            for (ovra::CCafeTexture* texture : {m_pTexture, m_pOther}) {
                if (texture != nullptr) {
                    m_pDevice->DeleteTexture(texture);
                }
            }
        }
        GraphicsDeviceFixture::TearDown();
    }

    // Draws the GPU ran since the log was cleared, each with the pixel shader bound then.
    static std::vector<SDraw> Draws()
    {
        std::vector<SDraw> draws;
        const GX2PixelShader* bound = nullptr;
        for (const plat::SGx2LogEntry& e : plat::Gx2LogEntries()) {
            if (e.eKind != plat::GX2_LOG_EXECUTED) {
                continue;
            }
            if (e.eOp == plat::GX2_OP_SET_PIXEL_SHADER) {
                bound = reinterpret_cast<const GX2PixelShader*>(static_cast<uintptr_t>(e.aullArg[0]));
            } else if (e.eOp == plat::GX2_OP_DRAW) {
                draws.push_back(SDraw{static_cast<uint32_t>(e.aullArg[0]), static_cast<uint32_t>(e.aullArg[1]),
                                      static_cast<uint32_t>(e.aullArg[2]), bound});
            }
        }
        return draws;
    }

    // Position in the executed log of the first entry of op after index from; -1 when none.
    static int32_t nFind(plat::EGx2Op op, int32_t from = -1)
    {
        const std::vector<plat::SGx2LogEntry> entries = plat::Gx2LogEntries();
        for (size_t i = static_cast<size_t>(from + 1); i < entries.size(); ++i) {
            if (entries[i].eOp == op && entries[i].eKind == plat::GX2_LOG_EXECUTED) {
                return static_cast<int32_t>(i);
            }
        }
        return -1;
    }

    const GX2PixelShader* pBuiltin(int32_t op) const { return m_pDevice->pGet2DPixelShader(op)->pGetShader(); }

    bool bSprite(float left = 0.0f)
    {
        return m_pDevice->Draw2DSpriteInternal(S_FLOAT_RECT{left, 0.0f, left + 8.0f, 8.0f}, kWholeTexture, kWhite,
                                               0.0f);
    }

    CCafeGraphicsDevice* m_pDevice = nullptr;
    ovra::CCafeSurface* m_pTarget = nullptr;
    ovra::CCafeTexture* m_pTexture = nullptr;
    ovra::CCafeTexture* m_pOther = nullptr;
};

// Between two sprites: what happens, and whether it ends the run of pending vertices.
TEST_F(Batch2DTest, EqualSpritesShareOneDrawAndARealChangeDrawsTheRunFirst)
{
    CCafeGraphicsDevice* d = m_pDevice;
    ovra::S_CAFE_TEXCTX_ELEM* texture = &m_pTexture->GetElem();
    ovra::S_CAFE_TEXCTX_ELEM* other = &m_pOther->GetElem();
    struct SCase {
        const char* pcName;
        std::function<void()> between;
        bool bSplits;
    };
    const SCase cases[] = {
        {"nothing", [] {}, false},
        {"the same texture", [d, texture] { d->SetTexture(0, texture); }, false},
        {"the same operation", [d] { d->Set2DTexOp(ovra::OVRA_GD_2D_TEXOP_MODULATE_2X, nullptr); }, false},
        {"the same blend word", [d] { d->SetAlphaBlendWord(ovra::kGdDefaultBlendWord); }, false},
        {"another texture", [d, other] { d->SetTexture(0, other); }, true},
        {"another operation", [d] { d->Set2DTexOp(ovra::OVRA_GD_2D_TEXOP_MODULATE, nullptr); }, true},
        {"another blend word, twice", [d] {
             d->SetAlphaBlendWord(0x04510400u);
             d->SetAlphaBlendWord(0x04510400u);
         }, true},
        {"a depth compare", [d] { d->SetDepthTestFunc(ovra::OVRA_GD_CMP_LESS); }, true},
    };
    for (const SCase& c : cases) {
        d->SetAlphaBlendWord(ovra::kGdDefaultBlendWord);
        d->SetDepthTestFunc(ovra::OVRA_GD_CMP_ALWAYS);
        d->Set2DTexOp(ovra::OVRA_GD_2D_TEXOP_MODULATE_2X, nullptr);
        d->SetTexture(0, texture);
        d->Advance2DSection();
        ASSERT_TRUE(d->Begin2D()) << c.pcName;
        plat::Gx2LogClear();
        const uint32_t first = d->uiGet2DSection() * kCapacity;
        ASSERT_TRUE(bSprite(0.0f)) << c.pcName;
        c.between();
        const size_t drawsBetween = Draws().size();
        ASSERT_TRUE(bSprite(8.0f)) << c.pcName;
        d->End2D();
        const std::vector<SDraw> draws = Draws();
        if (c.bSplits) {
            EXPECT_EQ(drawsBetween, 1u) << c.pcName;  // the run was drawn at the change, once
            ASSERT_EQ(draws.size(), 2u) << c.pcName;
            EXPECT_EQ(draws[0].uiCount, 6u) << c.pcName;
            EXPECT_EQ(draws[0].uiFirst, first) << c.pcName;
            EXPECT_EQ(draws[1].uiCount, 6u) << c.pcName;
            EXPECT_EQ(draws[1].uiFirst, first + 6) << c.pcName;
        } else {
            ASSERT_EQ(draws.size(), 1u) << c.pcName;
            EXPECT_EQ(draws[0].uiMode, static_cast<uint32_t>(GX2_PRIMITIVE_MODE_TRIANGLES)) << c.pcName;
            EXPECT_EQ(draws[0].uiCount, 12u) << c.pcName;
            EXPECT_EQ(draws[0].uiFirst, first) << c.pcName;
        }
    }
}


// A backend that draws nothing samples nothing: sprites drawn texel for texel and scaled ones share
// one run, and no point sampler is bound for them.
TEST_F(Batch2DTest, OnABackendThatDrawsNothingTexelForTexelSpritesShareTheRun)
{
    m_pTexture->GetElem().SetTexFilterMode(ovra::OVRA_GD_TEXFILTER_LINEAR, ovra::OVRA_GD_TEXFILTER_LINEAR,
                                           ovra::OVRA_GD_MIPFILTER_NONE);
    m_pDevice->SetTexture(0, &m_pTexture->GetElem());
    ASSERT_TRUE(m_pDevice->Begin2D());
    plat::Gx2LogClear();
    ASSERT_TRUE(bSprite(0.0f));
    ASSERT_TRUE(m_pDevice->Draw2DSpriteInternal(S_FLOAT_RECT{8.0f, 0.0f, 24.0f, 16.0f}, kWholeTexture, kWhite, 0.0f));
    ASSERT_TRUE(bSprite(24.0f));
    m_pDevice->End2D();
    const std::vector<SDraw> draws = Draws();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].uiCount, 18u);
    const uint64_t point = reinterpret_cast<uintptr_t>(&m_pTexture->GetElem().pointSampler);
    for (const plat::SGx2LogEntry& e : plat::Gx2LogEntries()) {
        EXPECT_FALSE(e.eOp == plat::GX2_OP_SET_PIXEL_SAMPLER && e.aullArg[0] == point);
    }
}

// A change drawn at once: the run goes to the GPU with the old blend, the new one only afterwards.
TEST_F(Batch2DTest, TheRunIsDrawnBeforeTheChangedStateReachesTheGpu)
{
    m_pDevice->SetAlphaBlendEnable(0, true);
    ASSERT_TRUE(m_pDevice->Begin2D());
    ASSERT_TRUE(bSprite());
    plat::Gx2LogClear();
    const uint32_t additive = ovra::S_GD_BLEND::uiPack(ovra::OVRA_GD_BLENDOP_ADD, ovra::OVRA_GD_BLENDOP_ADD,
                                                      ovra::OVRA_GD_BLEND_ONE, ovra::OVRA_GD_BLEND_ONE,
                                                      ovra::OVRA_GD_BLEND_ONE, ovra::OVRA_GD_BLEND_ONE);
    m_pDevice->SetAlphaBlendWord(additive);
    const int32_t draw = nFind(plat::GX2_OP_DRAW);
    ASSERT_GE(draw, 0);
    EXPECT_EQ(nFind(plat::GX2_OP_SET_BLEND_CONTROL, draw), -1);  // not yet applied
    ASSERT_TRUE(bSprite());
    m_pDevice->End2D();
    const int32_t blend = nFind(plat::GX2_OP_SET_BLEND_CONTROL, draw);
    ASSERT_GT(blend, draw);
    EXPECT_GT(nFind(plat::GX2_OP_DRAW, blend), blend);
    EXPECT_EQ(plat::Gx2ExecutingState().aBlend[0].uiColorSrc, static_cast<uint32_t>(GX2_BLEND_MODE_ONE));
    EXPECT_EQ(Draws().size(), 2u);
}

// Points, lines and line strips always draw with operation 0; triangles with the one selected.
TEST_F(Batch2DTest, PointsAndLinesDrawUntexturedWhateverTheOperation)
{
    struct SCase {
        ovra::OVRA_GD_PRIMITIVE_TYPE eType;
        int32_t nCount;
        uint32_t uiMode;
        int32_t nOp;
    };
    const SCase cases[] = {
        {ovra::OVRA_GD_PRIMITIVE_POINTLIST, 3, GX2_PRIMITIVE_MODE_POINTS, 0},
        {ovra::OVRA_GD_PRIMITIVE_LINELIST, 2, GX2_PRIMITIVE_MODE_LINES, 0},
        {ovra::OVRA_GD_PRIMITIVE_LINESTRIP, 4, GX2_PRIMITIVE_MODE_LINE_STRIP, 0},
        {ovra::OVRA_GD_PRIMITIVE_TRIANGLELIST, 3, GX2_PRIMITIVE_MODE_TRIANGLES, 4},
    };
    m_pDevice->Set2DTexOp(ovra::OVRA_GD_2D_TEXOP_MODULATE_2X, nullptr);
    ASSERT_TRUE(m_pDevice->Begin2D());
    plat::Gx2LogClear();
    for (const SCase& c : cases) {
        ASSERT_TRUE(m_pDevice->Alloc2DVertices(c.eType, c.nCount)) << c.uiMode;
        ovra::S_2D_VERTEX* v = m_pDevice->pGet2DStreamset()->pGetCursor();
        std::memset(static_cast<void*>(v), 0, sizeof(*v) * static_cast<size_t>(c.nCount));
        m_pDevice->pGet2DStreamset()->Advance(static_cast<uint32_t>(c.nCount));
    }
    m_pDevice->End2D();
    const std::vector<SDraw> draws = Draws();
    ASSERT_EQ(draws.size(), 4u);  // each change of primitive type ends the run
    for (size_t i = 0; i < draws.size(); ++i) {
        EXPECT_EQ(draws[i].uiMode, cases[i].uiMode) << i;
        EXPECT_EQ(draws[i].uiCount, static_cast<uint32_t>(cases[i].nCount)) << i;
        EXPECT_EQ(draws[i].pPixelShader, pBuiltin(cases[i].nOp)) << i;
    }
    EXPECT_EQ(m_pDevice->GetRenderState().n2DTexOp, ovra::OVRA_GD_2D_TEXOP_MODULATE_2X);
}

// Operation 5 with no shader (a game shader that failed to load) draws as operation 4, whatever
// shader the previous run left bound; with a shader it draws with that shader.
TEST_F(Batch2DTest, OperationFiveWithoutAShaderDrawsAsOperationFour)
{
    const ovra::S_BUILTIN_SHADER_IMAGE image = ovra::GetBuiltinShaderImage(ovra::E_BUILTIN_SHADER_2D_PIXEL_OP3);
    ovra::CCafeHLPixelShader* custom = m_pDevice->CreateHLPixelShader(image.pData, image.uiSize);
    ASSERT_NE(custom, nullptr);
    for (int32_t previous : {0, 1, 3}) {
        m_pDevice->Advance2DSection();
        m_pDevice->Set2DTexOp(static_cast<ovra::OVRA_GD_2D_TEXOP>(previous), nullptr);
        plat::Gx2LogClear();
        ASSERT_TRUE(m_pDevice->Begin2D());
        ASSERT_TRUE(bSprite());
        m_pDevice->Set2DTexOp(ovra::OVRA_GD_2D_TEXOP_CUSTOM, nullptr);
        ASSERT_TRUE(bSprite());
        m_pDevice->Set2DTexOp(ovra::OVRA_GD_2D_TEXOP_CUSTOM, custom);
        ASSERT_TRUE(bSprite());
        m_pDevice->End2D();
        const std::vector<SDraw> draws = Draws();
        ASSERT_EQ(draws.size(), 3u) << previous;
        EXPECT_EQ(draws[0].pPixelShader, pBuiltin(previous)) << previous;
        EXPECT_EQ(draws[1].pPixelShader, pBuiltin(4)) << previous;
        EXPECT_EQ(draws[2].pPixelShader, custom->pGetShader()) << previous;
    }
    // A batch begun on operation 5 without a shader starts as operation 4.
    m_pDevice->Set2DTexOp(ovra::OVRA_GD_2D_TEXOP_CUSTOM, nullptr);
    m_pDevice->Advance2DSection();
    ASSERT_TRUE(m_pDevice->Begin2D());
    EXPECT_EQ(m_pDevice->GetRenderState().n2DTexOp, ovra::OVRA_GD_2D_TEXOP_MODULATE_2X);
    EXPECT_EQ(m_pDevice->GetRenderState().pPixelShader, m_pDevice->pGet2DPixelShader(4));
    m_pDevice->End2D();
    m_pDevice->DeleteHLPixelShader(custom);
}

// The projection the GPU holds maps pixel edges to integer window coordinates (so pixel centres
// lie at half-integers), and a sprite carries its texture coordinates at the texel edges: a 1:1
// sprite samples every texel at its centre.
TEST_F(Batch2DTest, ProjectionPutsPixelEdgesOnIntegersAndSpritesCarryTexelEdges)
{
    ASSERT_TRUE(m_pDevice->Begin2D());
    const float* m = plat::Gx2ExecutingState().afVertexUniform;  // registers 0-3: the rows
    // The window coordinate of a point: clip = (x, y, z, 1) times the rows; the viewport maps
    // clip x -1..1 to 0..w and clip y 1..-1 to rows 0..h (row 0 at the top).
    auto window = [m](float x, float y, float* wx, float* wy) {
        const float cx = x * m[0] + y * m[4] + m[12];
        const float cy = x * m[1] + y * m[5] + m[13];
        const float cw = x * m[3] + y * m[7] + m[15];
        *wx = (cx / cw + 1.0f) * 0.5f * static_cast<float>(kWidth);
        *wy = (1.0f - cy / cw) * 0.5f * static_cast<float>(kHeight);
    };
    const float points[][2] = {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {255.5f, 127.5f}, {256.0f, 128.0f}};
    for (const auto& p : points) {
        float wx = 0.0f;
        float wy = 0.0f;
        window(p[0], p[1], &wx, &wy);
        EXPECT_FLOAT_EQ(wx, p[0]) << p[0];
        EXPECT_FLOAT_EQ(wy, p[1]) << p[1];
    }
    EXPECT_FLOAT_EQ(m[10], 1.0f);  // z passes through

    const S_RGBA8 colour = {10, 20, 30, 40};
    ASSERT_TRUE(m_pDevice->Draw2DSpriteInternal(S_INT_RECT{16, 8, 24, 16}, kWholeTexture, colour, 0.5f));
    const ovra::S_2D_VERTEX* v = m_pDevice->pGet2DStreamset()->pGetCursor() - 6;
    const float expected[6][4] = {
        {16, 8, 0, 0}, {16, 16, 0, 1}, {24, 8, 1, 0}, {24, 8, 1, 0}, {16, 16, 0, 1}, {24, 16, 1, 1},
    };
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(v[i].x, expected[i][0]) << i;
        EXPECT_EQ(v[i].y, expected[i][1]) << i;
        EXPECT_EQ(v[i].u, expected[i][2]) << i;
        EXPECT_EQ(v[i].v, expected[i][3]) << i;
        EXPECT_EQ(v[i].z, 0.5f) << i;
        EXPECT_EQ(std::memcmp(&v[i].colour, &colour, sizeof(colour)), 0) << i;
    }
    // The pixel whose centre is (16.5, 8.5) samples u = 0.5 / 8: the centre of texel 0.
    const float u = v[0].u + (16.5f - v[0].x) / (v[2].x - v[0].x) * (v[2].u - v[0].u);
    EXPECT_FLOAT_EQ(u * 8.0f, 0.5f);
    m_pDevice->End2D();
}

// A section holds kCapacity vertices: what does not fit is refused without drawing or flushing,
// smaller requests still fit, and the next frame's section starts empty.
TEST_F(Batch2DTest, AFullSectionDropsTheRestOfTheFramesVertices)
{
    ASSERT_TRUE(m_pDevice->Begin2D());
    plat::Gx2LogClear();
    uint32_t sprites = 0;
    while (bSprite()) {
        ++sprites;
    }
    EXPECT_EQ(sprites, kCapacity / 6);
    EXPECT_TRUE(Draws().empty());  // the refusal drew nothing
    EXPECT_EQ(m_pDevice->uiGet2DPendingCount(), sprites * 6);
    const uint32_t left = kCapacity - sprites * 6;  // 4
    EXPECT_TRUE(m_pDevice->Draw2DLine(0, 0, 5, 5, kWhite, 0.0f));
    EXPECT_TRUE(m_pDevice->Draw2DLine(0, 5, 5, 0, kWhite, 0.0f));
    EXPECT_FALSE(m_pDevice->Draw2DLine(1, 1, 2, 2, kWhite, 0.0f));
    EXPECT_FALSE(m_pDevice->Alloc2DVertices(ovra::OVRA_GD_PRIMITIVE_POINTLIST, 1));
    EXPECT_EQ(m_pDevice->GetCurrent2DVertexNum(), kCapacity);
    m_pDevice->End2D();
    const std::vector<SDraw> draws = Draws();
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].uiCount, sprites * 6);
    EXPECT_EQ(draws[1].uiCount, left);
    EXPECT_EQ(draws[1].uiMode, static_cast<uint32_t>(GX2_PRIMITIVE_MODE_LINES));

    m_pDevice->Stamp2DSection();
    m_pDevice->Advance2DSection();
    EXPECT_EQ(m_pDevice->GetCurrent2DVertexNum(), 0u);
    ASSERT_TRUE(m_pDevice->Begin2D());
    EXPECT_TRUE(bSprite());
    m_pDevice->End2D();
}

// Begin2D needs a colour target and a closed batch; End2D puts back what Begin2D overrode and
// does nothing without a batch.
TEST_F(Batch2DTest, BeginAndEndOverrideAndRestoreTheThreeDimensionalState)
{
    m_pDevice->SetNormalRenderState();
    m_pDevice->SetCullMode(ovra::OVRA_GD_CULL_CW_FRONT);
    m_pDevice->SetClipPlaneEnable(0xF0000000u);
    plat::Gx2LogClear();
    m_pDevice->End2D();
    EXPECT_EQ(plat::ullGx2LogTotal(), 0u);

    ASSERT_TRUE(m_pDevice->Begin2D());
    EXPECT_TRUE(m_pDevice->is2DOpen());
    EXPECT_FALSE(m_pDevice->Begin2D());
    const ovra::S_GD_RENDER_STATE& rs = m_pDevice->GetRenderState();
    EXPECT_FALSE(rs.bDepthTest);
    EXPECT_FALSE(rs.bDepthWrite);
    EXPECT_EQ(rs.nCullMode, ovra::OVRA_GD_CULL_NONE);
    EXPECT_EQ(rs.uiClipPlaneEnable, 0u);
    EXPECT_EQ(rs.pVertexShader, m_pDevice->pGet2DVertexShader());
    EXPECT_EQ(rs.pVertexDecl, m_pDevice->pGet2DDeclaration());
    m_pDevice->End2D();
    EXPECT_FALSE(m_pDevice->is2DOpen());
    EXPECT_TRUE(rs.bDepthTest);
    EXPECT_TRUE(rs.bDepthWrite);
    EXPECT_EQ(rs.nCullMode, ovra::OVRA_GD_CULL_CW_FRONT);
    EXPECT_EQ(rs.uiClipPlaneEnable, 0xF0000000u);
    EXPECT_EQ(rs.pVertexShader, nullptr);
    EXPECT_EQ(rs.pPixelShader, nullptr);
    EXPECT_EQ(rs.pVertexDecl, nullptr);

    m_pDevice->PopRenderTarget();  // no shelf: no batch
    EXPECT_FALSE(m_pDevice->Begin2D());
    EXPECT_FALSE(m_pDevice->is2DOpen());
    ovra::CCafeSurface* colours[] = {m_pTarget};
    CCafeGraphicsDevice::S_SCENE_SHELF shelf = {};
    shelf.SetAndAddRef(colours, nullptr, 1);
    ASSERT_TRUE(m_pDevice->bPushShelf(shelf));
}

// A frame that wrote 2-D vertices stamps its section; the GPU writes the counter, and the section's
// next use waits for it. A frame without 2-D vertices submits no stamp.
TEST_F(Batch2DTest, SectionsAreStampedOnlyWhenUsedAndWaitedForOnReuse)
{
    const uint32_t section = m_pDevice->uiGet2DSection();
    m_pDevice->Stamp2DSection();
    EXPECT_EQ(plat::uiGx2LogCount(plat::GX2_OP_TIME_STAMP, plat::GX2_LOG_CALLED), 0u);
    EXPECT_EQ(m_pDevice->ullGet2DSectionCounter(section), 0u);

    ASSERT_TRUE(m_pDevice->Begin2D());
    ASSERT_TRUE(bSprite());
    m_pDevice->End2D();
    m_pDevice->Stamp2DSection();
    EXPECT_EQ(plat::uiGx2LogCount(plat::GX2_OP_TIME_STAMP, plat::GX2_LOG_CALLED), 1u);
    EXPECT_EQ(m_pDevice->ullGet2DSectionCounter(section), 1u);
    EXPECT_EQ(m_pDevice->ullGet2DSectionStamp(section), 1u);

    m_pDevice->Advance2DSection();
    m_pDevice->Advance2DSection();
    ASSERT_EQ(m_pDevice->uiGet2DSection(), section);
    ASSERT_TRUE(m_pDevice->Begin2D());  // the stamp is there: no wait
    m_pDevice->End2D();
}

// A stamp the GPU never writes (recorded into a display list that is never run) ends the program
// with a message when the section comes round again, instead of hanging.
TEST_F(Batch2DTest, ASectionWhoseStampNeverComesAbortsInsteadOfHanging)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ASSERT_TRUE(m_pDevice->Begin2D());
    ASSERT_TRUE(bSprite());
    m_pDevice->End2D();
    std::vector<uint32_t> list(256);
    GX2BeginDisplayListEx(list.data(), static_cast<uint32_t>(list.size() * 4), 0);
    m_pDevice->Stamp2DSection();
    GX2EndDisplayList(list.data());
    m_pDevice->Advance2DSection();
    m_pDevice->Advance2DSection();
    EXPECT_DEATH(m_pDevice->Begin2D(), "fence never written");
}

// The default texture is 16x16 zero bytes, and unbinding a slot binds it.
TEST_F(Batch2DTest, UnbindingASlotBindsTheZeroedDefaultTexture)
{
    ovra::S_CAFE_TEXCTX_ELEM* fallback = m_pDevice->pGetDefaultTexture();
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(fallback->texture.surface.width, 16u);
    EXPECT_EQ(fallback->texture.surface.height, 16u);
    const uint8_t* bytes = static_cast<const uint8_t*>(fallback->texture.surface.image);
    for (uint32_t i = 0; i < 16 * 16 * 4; ++i) {
        ASSERT_EQ(bytes[i], 0u) << i;
    }
    m_pDevice->SetTexture(3, &m_pTexture->GetElem());
    m_pDevice->SetTexture(3, nullptr);
    EXPECT_EQ(m_pDevice->GetRenderState().apTexture[3], fallback);
}

// Stream sets: one open section at a time, inside the capacity; closing makes exactly the written
// bytes visible to the GPU. Creation refuses what it cannot draw or hold.
TEST_F(Batch2DTest, StreamsetSectionsOpenOnceInsideTheCapacityAndCloseOverTheWrittenBytes)
{
    ovra::CCafe2DStreamset* set =
        m_pDevice->Create2DStreamset(ovra::OVRA_GD_PRIMITIVE_LINELIST, 10, ovra::OVRA_GD_STREAM_USAGE_STATIC);
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->uiGetRefCount(), 1u);
    EXPECT_FALSE(set->BeginVertices(10));
    ASSERT_TRUE(set->BeginVertices(9));
    EXPECT_FALSE(set->BeginVertices(0));
    plat::Gx2LogClear();
    set->EndVertices();  // nothing written: an empty range
    std::vector<plat::SGx2LogEntry> log = plat::Gx2LogEntries();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back().eOp, plat::GX2_OP_INVALIDATE);
    EXPECT_EQ(log.back().aullArg[0], static_cast<uint64_t>(GX2_INVALIDATE_MODE_CPU));
    EXPECT_EQ(log.back().aullArg[1], plat::ullGx2PtrArg(set->pGetVertices() + 9));
    EXPECT_EQ(log.back().aullArg[2], 0u);
    EXPECT_FALSE(set->isOpen());

    ASSERT_TRUE(set->BeginVertices(2));
    set->Advance(3);
    plat::Gx2LogClear();
    set->EndVertices();
    log = plat::Gx2LogEntries();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back().aullArg[1], plat::ullGx2PtrArg(set->pGetVertices() + 2));
    EXPECT_EQ(log.back().aullArg[2], 3u * sizeof(ovra::S_2D_VERTEX));
    ovra::bReleaseResource(set);

    EXPECT_EQ(m_pDevice->Create2DStreamset(ovra::OVRA_GD_PRIMITIVE_LINELIST, 10,
                                           static_cast<ovra::OVRA_GD_STREAM_USAGE>(2)),
              nullptr);
    EXPECT_EQ(m_pDevice->Create2DStreamset(static_cast<ovra::OVRA_GD_PRIMITIVE_TYPE>(8), 10,
                                           ovra::OVRA_GD_STREAM_USAGE_STATIC),
              nullptr);
    EXPECT_EQ(m_pDevice->Create2DStreamset(ovra::OVRA_GD_PRIMITIVE_LINELIST, 0, ovra::OVRA_GD_STREAM_USAGE_STATIC),
              nullptr);
}

// A 2-D vertex shader asked for inside a batch is applied at once; outside, it is requested for
// the next batch. Null asks for the built-in one.
TEST_F(Batch2DTest, TwoDimensionalVertexShaderRequestsApplyAtOnceOnlyInsideABatch)
{
    const ovra::S_BUILTIN_SHADER_IMAGE image = ovra::GetBuiltinShaderImage(ovra::E_BUILTIN_SHADER_2D_VERTEX);
    ovra::CCafeHLVertexShader* other = m_pDevice->CreateHLVertexShader(image.pData, image.uiSize);
    ASSERT_NE(other, nullptr);
    const ovra::S_GD_RENDER_STATE& rs = m_pDevice->GetRenderState();
    m_pDevice->Set2DHLVertexShader(other);
    EXPECT_EQ(rs.p2DVertexShader, other);
    EXPECT_NE(rs.pVertexShader, other);
    EXPECT_NE(m_pDevice->uiGetDirty() & ovra::kGdDirty2DVertexShader, 0u);
    ASSERT_TRUE(m_pDevice->Begin2D());
    EXPECT_EQ(rs.pVertexShader, other);
    m_pDevice->Set2DHLVertexShader(nullptr);
    EXPECT_EQ(rs.pVertexShader, m_pDevice->pGet2DVertexShader());
    m_pDevice->End2D();
    m_pDevice->DeleteHLVertexShader(other);
}

}  // namespace cafe_2d_batch_test
