// The skin shader over a four-pass test file: its render targets, its two-pass protocol with the
// blur passes in between and every state put back, its normalised Gaussian weights and tap
// offsets, and its options.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "gfx/device/cafe_graphics_device.h"
#include "gfx/resources/cafe_stream.h"
#include "gfx/resources/cafe_texture.h"
#include "gfx/resources/cafe_vertex_decl.h"
#include "gfx/shaderlib/shader_state_table.h"
#include "gfx/shaderlib/skin_shader.h"
#include "material_shader_fixture.h"

namespace skin_shader_test {

using namespace ovra;
using K = CSkinShader;

constexpr uint32_t kLightMapSampler = 4;

class SkinShaderTest : public material_shader_fixture::MaterialShaderFixture {
protected:
    void TearDown() override
    {
        Drop();  // the shader's references go before the textures'
        for (CResource* r : m_Resources) {
            bReleaseResource(r);
        }
        MaterialShaderFixture::TearDown();
    }

    // Option records (radius, rim lighting, light-map coordinate option); four passes over one pair
    // of programs; the light map on sampler 4 with coordinate slot 2.
    K* pMake(std::vector<std::vector<uint32_t>> options = {{3, 0, 0}, {3, 0, 1}, {7, 0, 0}, {1, 0, 0}},
             g1s_writer::Bytes vertex = shader_object_fixture::VertexProgram())
    {
        g1s_writer::SG1S d;
        material_shader_fixture::SetOptionRecords(d, options);
        d.uiPasses = 4;
        d.samplerTables = {{{K::kUsageLightMap, 0, kLightMapSampler, 2, "sLightMap"}}};
        d.vertexPrograms = {vertex};
        d.pixelPrograms = {shader_object_fixture::PixelProgram()};
        return pCreate<K>(d, &K::s_ParamDecls);
    }
    CCafeTexture* pTexture(int32_t w, int32_t h)
    {
        CCafeTexture* t = m_pDevice->CreateRenderTargetTexture(w, h, 1, OVRA_PIXEL_FORMAT_R8G8B8A8,
                                                               OVRA_GD_MULTISAMPLE_NONE, OVRA_GD_OUTPUT_LINEAR);
        EXPECT_NE(t, nullptr);
        m_Resources.push_back(t);
        return t;
    }
    // One frame with the lit pass and its blur passes; false when the lit pass could not begin.
    bool bRunLitPass(K* shader)
    {
        if (!m_pDevice->BeginRendering(0x3F, 0, 1.0f, 0)) {
            return false;
        }
        const bool begun = shader->BeginScene() && shader->BeginPass(0);
        if (begun) {
            shader->EndPass();
        }
        shader->EndScene();
        m_pDevice->EndRendering(0);
        return begun;
    }
    const float* Value(uint32_t param) const { return m_pShader->pGetParameterTable()->GetStates()[param].value.af; }
    // The weights the profile's formula gives for one variance over radius R and source width w.
    static std::vector<float> Expected(float v, uint32_t R, float w, bool wide)
    {
        std::vector<float> e(R + 1, 0.0f);
        e[0] = 1.0f;
        if (std::fabs(v) <= 0.0011920929f) {
            return e;
        }
        const float s = 256.0f / w;
        float sum = 1.0f;
        for (uint32_t k = 1; k <= R; ++k) {
            const float x = wide ? (2.0f * k - 0.5f) * s : k * s;
            e[k] = std::exp(-0.5f * x * x / v);
            sum += 2.0f * e[k];
        }
        for (float& x : e) {
            x /= sum;
        }
        return e;
    }

    std::vector<CResource*> m_Resources;
};

TEST_F(SkinShaderTest, RenderTargetsAreRefusedWhenTheBlurWouldReadWhatItWrites)
{
    K* shader = pMake();
    ASSERT_NE(shader, nullptr);
    CCafeTexture* a = pTexture(64, 32);
    CCafeTexture* b = pTexture(64, 32);
    CCafeTexture* c = pTexture(128, 16);
    EXPECT_FALSE(shader->SetRenderTargetTextures(a, a));
    EXPECT_FALSE(shader->SetRenderTargetTextures(a, b, b));
    EXPECT_EQ(a->uiGetRefCount(), 1u);
    ASSERT_TRUE(shader->SetRenderTargetTextures(a, b, c));
    for (CCafeTexture* t : {a, b, c}) {
        EXPECT_EQ(t->uiGetRefCount(), 2u);
        EXPECT_EQ(t->GetElem().eGetAddrU(), OVRA_GD_TEXADDRESS_WRAP);
        EXPECT_EQ(t->GetElem().eGetMagFilter(), OVRA_GD_TEXFILTER_LINEAR);
        EXPECT_EQ(t->GetElem().eGetMinFilter(), OVRA_GD_TEXFILTER_LINEAR);
        EXPECT_EQ(t->GetElem().eGetMipFilter(), OVRA_GD_MIPFILTER_NONE);
    }
    EXPECT_EQ(Value(K::kLightMapHalfTexel)[0], 0.5f / 128);
    EXPECT_EQ(Value(K::kLightMapHalfTexel)[1], 0.5f / 16);
    // The two-texture form blurs back into the light map.
    ASSERT_TRUE(shader->SetRenderTargetTextures(c, b));
    EXPECT_EQ(a->uiGetRefCount(), 1u);
    EXPECT_EQ(c->uiGetRefCount(), 3u);
    EXPECT_TRUE(shader->SetRenderTargetTextures(nullptr, nullptr, nullptr));
    EXPECT_EQ(c->uiGetRefCount(), 1u);
    EXPECT_EQ(b->uiGetRefCount(), 1u);
}

TEST_F(SkinShaderTest, TheTwoPassesBlurInBetweenAndPutEveryStateBack)
{
    K* shader = pMake();
    ASSERT_NE(shader, nullptr);
    ASSERT_NE(shader->pGetQuadStream(), nullptr);
    ASSERT_NE(shader->pGetQuadDeclaration(), nullptr);
    EXPECT_EQ(shader->Begin(), 2u);
    EXPECT_FALSE(shader->BeginPass(0));  // no light map
    CCafeTexture* a = pTexture(256, 128);
    CCafeTexture* b = pTexture(256, 128);
    CCafeTexture* c = pTexture(256, 128);
    ASSERT_TRUE(shader->SetRenderTargetTextures(a, b, c));

    ASSERT_TRUE(m_pDevice->BeginRendering(0x3F, 0, 1.0f, 0));
    // What the caller had bound and set.
    const S_GD_VERTEX_ELEMENT elements[] = {{0, 0, 2, 0, 0, 0}, {0, 12, 1, 0, 5, 1}};
    CCafeVertexDeclaration* decl = m_pDevice->CreateVertexDeclaration(elements, 2);
    CCafeVertexStream* stream = m_pDevice->CreateVertexStream(nullptr, 256, OVRA_GD_STREAM_USAGE_STATIC);
    ASSERT_NE(decl, nullptr);
    ASSERT_NE(stream, nullptr);
    m_Resources.push_back(decl);
    m_Resources.push_back(stream);
    m_pDevice->SetVertexStreamSource(0, stream, 32, 0);
    m_pDevice->SetVertexDeclaration(decl);
    m_pDevice->SetCullMode(2);
    m_pDevice->SetAlphaTestEnable(true);
    m_pDevice->SetAlphaBlendEnable(0, true);
    m_pDevice->SetDepthTestEnable(true);
    m_pDevice->SetDepthWriteEnable(true);
    m_pDevice->SetColourWriteEnable(0, true, false);
    const S_GD_RENDER_STATE& s = m_pDevice->GetRenderState();
    ASSERT_TRUE(shader->BeginScene());
    const uint32_t scenes = m_pDevice->GetJournal().uiBeginSceneCount;
    const uint32_t draws = m_pDevice->uiGet3DDrawCount();

    ASSERT_TRUE(shader->BeginPass(0));
    EXPECT_EQ(shader->nGetPass(), 0);
    EXPECT_EQ(m_pDevice->GetJournal().uiLastClearFlags & 0xFu, 0xFu);  // the light map cleared
    EXPECT_FALSE(s.bDepthWrite);
    EXPECT_FALSE(s.bDepthTest);
    EXPECT_FALSE(s.abBlend[0]);
    EXPECT_FALSE(s.bAlphaTest);
    EXPECT_EQ(s.nCullMode, 1);
    EXPECT_TRUE(s.abColourWrite[0]);
    EXPECT_TRUE(s.abAlphaWrite[0]);

    shader->EndPass();
    EXPECT_EQ(shader->nGetPass(), -1);
    // Two blur passes: a scene and a quad each; every scene ended.
    EXPECT_EQ(m_pDevice->GetJournal().uiBeginSceneCount, scenes + 3);
    EXPECT_EQ(m_pDevice->GetJournal().uiEndSceneCount, m_pDevice->GetJournal().uiBeginSceneCount - 1);
    EXPECT_EQ(m_pDevice->uiGet3DDrawCount(), draws + 2);
    EXPECT_EQ(s.aStream[0].pStream, stream);
    EXPECT_EQ(s.aStream[0].uiStride, 32u);
    EXPECT_EQ(s.pVertexDecl, decl);
    EXPECT_EQ(stream->uiGetRefCount(), 1u);
    EXPECT_EQ(decl->uiGetRefCount(), 1u);
    EXPECT_EQ(s.nCullMode, 2);
    EXPECT_TRUE(s.bAlphaTest);
    EXPECT_TRUE(s.abBlend[0]);
    EXPECT_TRUE(s.bDepthTest);
    EXPECT_TRUE(s.bDepthWrite);
    EXPECT_TRUE(s.abColourWrite[0]);
    EXPECT_FALSE(s.abAlphaWrite[0]);
    // The blur read a 256 x 128 source with radius 3.
    EXPECT_EQ(shader->nGetCachedWidth(), 256);
    EXPECT_EQ(shader->nGetCachedHeight(), 128);
    EXPECT_EQ(Value(K::kHalfTexel)[0], 0.5f / 256);
    EXPECT_EQ(Value(K::kHalfTexel)[1], 0.5f / 128);
    for (uint32_t k = 0; k < 3; ++k) {
        EXPECT_FLOAT_EQ(shader->GetHorizontalOffsets()[k][0], (k + 1) / 256.0f) << k;
        EXPECT_EQ(shader->GetHorizontalOffsets()[k][1], 0.0f) << k;
        EXPECT_EQ(shader->GetVerticalOffsets()[k][0], 0.0f) << k;
        EXPECT_FLOAT_EQ(shader->GetVerticalOffsets()[k][1], (k + 1) / 128.0f) << k;
    }

    // The final pass is the file's fourth and reads the blurred light map.
    ASSERT_TRUE(shader->BeginPass(1));
    EXPECT_EQ(shader->nGetPass(), 3);
    shader->CommitChanges();
    EXPECT_EQ(shader->pGetTextureBinding(kLightMapSampler), &c->GetElem());
    EXPECT_EQ(s.apTexture[kLightMapSampler], &c->GetElem());
    shader->EndPass();
    EXPECT_EQ(shader->nGetPass(), -1);
    shader->EndScene();
    m_pDevice->EndRendering(0);
}

// The vertical pass reads its taps from "gbOff" too: they are uploaded past the table, which keeps
// the horizontal ones, as many registers as the radius needs.
TEST_F(SkinShaderTest, TheVerticalPassUploadsItsOwnTaps)
{
    shader_packer::SShader vertex;
    vertex.uiRegisters = kGfx2Registers;
    vertex.attributes.push_back({"aPosition", 0, 4});
    vertex.uniforms = {{"gbOff", 8, 4, 1}};
    K* shader = pMake({{3, 0, 0}}, shader_packer::Build({vertex}, {}).bytes);
    ASSERT_NE(shader, nullptr);
    CCafeTexture* a = pTexture(256, 128);
    CCafeTexture* b = pTexture(256, 128);
    ASSERT_TRUE(shader->SetRenderTargetTextures(a, b));
    ASSERT_TRUE(bRunLitPass(shader));
    EXPECT_EQ(Register(false, 8), (std::vector<float>{0.0f, 1.0f / 128, 0.0f, 2.0f / 128}));
    EXPECT_EQ(Register(false, 9), (std::vector<float>{0.0f, 3.0f / 128, 0.0f, 0.0f}));
    // The table still refers to the horizontal taps.
    EXPECT_EQ(shader->pGetParameterTable()->pGetData(K::kOffsets), shader->GetHorizontalOffsets());
}

TEST_F(SkinShaderTest, WeightsFollowTheVariancesAndAreNormalised)
{
    K* shader = pMake();
    ASSERT_NE(shader, nullptr);
    CCafeTexture* a = pTexture(256, 64);
    CCafeTexture* b = pTexture(256, 64);
    ASSERT_TRUE(shader->SetRenderTargetTextures(a, b));
    ASSERT_TRUE(bRunLitPass(shader));

    // "gbDis" (25, 5, 0): red blurs most, blue not at all, column 3 follows the largest.
    struct SColumn {
        uint32_t uiColumn;
        float fVariance;
    };
    for (const SColumn& c : {SColumn{0, 25.0f}, SColumn{1, 5.0f}, SColumn{2, 0.0f}, SColumn{3, 25.0f}}) {
        SCOPED_TRACE(c.uiColumn);
        const std::vector<float> e = Expected(c.fVariance, 3, 256.0f, false);
        for (uint32_t k = 0; k <= 3; ++k) {
            EXPECT_FLOAT_EQ(shader->GetWeights()[k][c.uiColumn], e[k]) << k;
        }
    }
    EXPECT_EQ(shader->GetWeights()[0][2], 1.0f);
    EXPECT_EQ(shader->GetWeights()[1][2], 0.0f);

    // Variance 1 over a 256-texel source: 1, e^-0.5, e^-2, e^-4.5 before normalising; both sides
    // of the taps sum to 1.
    shader->CreateGaussianWeightTable(1.0f, 1);
    const float raw[4] = {1.0f, std::exp(-0.5f), std::exp(-2.0f), std::exp(-4.5f)};
    const float sum = raw[0] + 2 * (raw[1] + raw[2] + raw[3]);
    float total = shader->GetWeights()[0][1];
    for (uint32_t k = 0; k <= 3; ++k) {
        EXPECT_FLOAT_EQ(shader->GetWeights()[k][1], raw[k] / sum) << k;
        total += k > 0 ? 2 * shader->GetWeights()[k][1] : 0.0f;
    }
    EXPECT_NEAR(total, 1.0f, 1e-6f);
    shader->CreateGaussianWeightTable(1.0f, 4);  // no such column: nothing
    EXPECT_FLOAT_EQ(shader->GetWeights()[1][1], raw[1] / sum);

    // Wide sampling rebuilds offsets and weights at the next blur pass.
    shader->EnableWideBlurSampling(true);
    EXPECT_EQ(shader->nGetCachedWidth(), 0);
    EXPECT_NE(shader->pGetParameterTable()->ullGetModifiedMask() & (1u << K::kVariances), 0u);
    ASSERT_TRUE(bRunLitPass(shader));
    const std::vector<float> wide = Expected(25.0f, 3, 256.0f, true);
    EXPECT_FLOAT_EQ(shader->GetWeights()[2][0], wide[2]);
    EXPECT_FLOAT_EQ(shader->GetHorizontalOffsets()[1][0], 3.5f / 256);
    shader->EnableWideBlurSampling(true);  // unchanged: the cache stays
    EXPECT_EQ(shader->nGetCachedWidth(), 256);
}

// A file whose radius word lies past 7 still gets tables of 8 taps: nothing behind them is written.
TEST_F(SkinShaderTest, AFileRadiusPastSevenBuildsEightTaps)
{
    K* shader = pMake({{20, 0, 0}});
    ASSERT_NE(shader, nullptr);
    CCafeVertexStream* quad = shader->pGetQuadStream();
    CCafeTexture* a = pTexture(256, 64);
    CCafeTexture* b = pTexture(256, 64);
    ASSERT_TRUE(shader->SetRenderTargetTextures(a, b));
    ASSERT_TRUE(bRunLitPass(shader));
    EXPECT_EQ(shader->pGetQuadStream(), quad);
    const std::vector<float> e = Expected(25.0f, 7, 256.0f, false);
    for (uint32_t k = 0; k < K::kTaps; ++k) {
        EXPECT_FLOAT_EQ(shader->GetWeights()[k][0], e[k]) << k;
    }
    EXPECT_FLOAT_EQ(shader->GetHorizontalOffsets()[6][0], 7.0f / 256);
    EXPECT_EQ(shader->GetHorizontalOffsets()[7][0], 0.0f);
}

TEST_F(SkinShaderTest, OptionsAreHeldToTheirRangeAndCheckedByTheirRules)
{
    K* shader = pMake();
    ASSERT_NE(shader, nullptr);
    EXPECT_EQ(shader->GetBlurFilterRadius(), 3);
    EXPECT_FALSE(shader->IsEnabledRimLighting());
    EXPECT_EQ(shader->GetLightMapTexCoordOption(), 0);
    struct SRadius {
        int32_t nAsked, nRequested;
    };
    for (const SRadius& r : {SRadius{0, 1}, SRadius{12, 7}, SRadius{-3, 1}, SRadius{5, 5}}) {
        shader->SetBlurFilterRadius(r.nAsked);
        EXPECT_EQ(RequestedWords(1)[0], r.nRequested) << r.nAsked;
    }
    shader->EnableRimLighting(true);
    shader->SetLightMapTexCoordOption(1);
    EXPECT_EQ(RequestedWords(3), (std::vector<int32_t>{5, 1, 1}));

    struct SCase {
        std::vector<uint32_t> candidate, request;
        bool bOK;
    };
    const SCase cases[] = {
        {{3, 0, 0}, {3, 0, 0}, true},  {{4, 0, 0}, {3, 0, 0}, false}, {{3, 9, 0}, {3, 1, 0}, true},
        {{3, 0, 0}, {3, 1, 0}, false}, {{3, 0, 1}, {3, 0, 0}, true},  {{3, 0, 0}, {3, 0, 1}, false},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(shader->IsOptionSettingOK(Record(c.candidate).data(), Record(c.request).data()), c.bOK)
            << c.candidate[0] << c.candidate[1] << c.candidate[2] << " for " << c.request[0] << c.request[1]
            << c.request[2];
    }
}

}  // namespace skin_shader_test
