// The shadow mapper's render target, caster pass and receiver constants on the test device: format
// categories, the pending masks, the caster states saved and restored, the shadow matrices, the
// light plane and the jitter volume.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/system/cafe_system.h"
#include "gfx/g1s/shader_settings.h"
#include "gfx/math/math_expect.h"
#include "gfx/resources/cafe_surface.h"
#include "gfx/resources/cafe_texture.h"
#include "gfx/shadow/shader_func.h"
#include "gfx/shadow/shadow_mapper.h"
#include "../shaderlib/shader_manager_fixture.h"
#include "shadow_test_scene.h"

namespace shadow_mapper_test {

using namespace ovra;
using math_expect::ExpectVec;

using V = S_FLOAT_VECTOR4;
using M = S_FLOAT_MATRIX44;
namespace sp = shlib_param;
using shadow_test_scene::Box;

// One float4 pixel parameter is enough for these tests: the mapper keeps its caster settings in
// state 0 of a table built from this list, which is the state Setting() reads.
constexpr S_SHLIB_SHADER_PARAM_DECL kShadowDecls[] = {{"shadow", kShlibParamPixel, OVRA_SHLIB_PARAM_FLOAT4, 0}};
constexpr S_SHLIB_SHADER_PARAM_DECL_LIST kShadowList = {nullptr, 0, 1, kShadowDecls};

// Both overloads read exactly four floats. Comparing the resulting vectors with EXPECT_EQ is an
// exact comparison, so expected values must be ones that the calculation reaches without a
// different rounding.
std::vector<float> Vec(const float* v) { return std::vector<float>(v, v + 4); }
std::vector<float> Vec(const V& v) { return {v.x, v.y, v.z, v.w}; }

// A tolerance of 0 demands equal elements and is used where a matrix should be a plain copy. Tests
// that repeat an inversion and a product pass 1e-6 instead.
void ExpectMatrix(const M& a, const M& b, float tolerance)
{
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            EXPECT_NEAR(a.m[r][c], b.m[r][c], tolerance) << r << "," << c;
        }
    }
}

class ShadowMapperTest : public shader_manager_fixture::ShaderManagerFixture {
protected:
    void SetUp() override
    {
        ShaderManagerFixture::SetUp();
        m_pTable = CShaderStateTable::CreateStateTable(&m_Allocator, &kShadowList, 0);
        ASSERT_NE(m_pTable, nullptr);
    }
    // Mappers live in the test bodies, so those on the stack have already dropped their references
    // here. The textures and the table go next, and the base fixture comes last because its device
    // and allocator made them.
    void TearDown() override
    {
        for (CResource* r : m_Resources) {
            bReleaseResource(r);
        }
        m_pTable->Release();
        ShaderManagerFixture::TearDown();
    }

    // The creation's reference belongs to m_Resources and is given back in TearDown. A test must
    // not release the returned texture itself.
    CCafeTexture* pTarget(int32_t w, int32_t h, OVRA_PIXEL_FORMAT format)
    {
        CCafeTexture* t = m_pDevice->CreateRenderTargetTexture(w, h, 1, format, OVRA_GD_MULTISAMPLE_NONE,
                                                               OVRA_GD_OUTPUT_LINEAR);
        EXPECT_NE(t, nullptr);
        m_Resources.push_back(t);
        return t;
    }
    // Points straight into the table's inline value, so each call shows the current settings. Take
    // a copy with Vec() if the value is needed after a later change.
    const float* Setting() const { return m_pTable->GetStates()[0].value.af; }

    // A parallel light straight down on a ground slab with one caster above it: map 0 is pending.
    static void RunParallelFrame(CShadowMapper& mapper)
    {
        S_SHADOWMAP_SCENE_INFO& scene = mapper.GetSceneInfo();
        shadow_test_scene::SetCamera(scene);
        // Scales x by 2 and y by 3 and is not affine. Its determinant is 6, so the tests that go
        // from clip space back to the world can invert it.
        scene.mCameraW2P = {{{2, 0, 0, 0}, {0, 3, 0, 0}, {0, 0, 1, 1}, {0, 0, -1, 0}}};
        scene.eLightType = OVRA_SHLIB_LIGHT_PARALLEL;
        scene.Light.Parallel.direction = {0, -1, 0, 0};
        // SetReceivers is given an address, not a value. Static storage keeps the box valid after
        // this helper returns, while the mapper is still in use.
        static const M ground = Box({0, 0, 0, 1}, 10, 0.5f, 10);
        scene.uiReceiverCount = 1;
        mapper.SetReceivers(&ground);
        ASSERT_TRUE(mapper.OnBeginReceiver());
        mapper.EndReceiver();
        EXPECT_TRUE(mapper.AddCasterParallel(Box({0, 3, 0, 1}, 1, 1, 1)));
        mapper.EndCaster();
        ASSERT_EQ(mapper.GetPendingRenderMask(), 1u);
    }

    // A frame open on a map of this size and format whose map 0 has casters to render.
    CCafeTexture* pFrameOnMap(CShadowMapper& mapper, int32_t w, int32_t h, OVRA_PIXEL_FORMAT format)
    {
        RunParallelFrame(mapper);
        CCafeTexture* texture = pTarget(w, h, format);
        mapper.SetRenderTargetTextureForVARN(texture, nullptr, 0);
        EXPECT_TRUE(m_pDevice->BeginRendering(0x3F, 0, 1.0f, 0));
        return texture;
    }
    // The reference leads into the transform table, so it follows whatever is set there at the
    // time of the call. To compare across a pass, copy the matrix first.
    const M& TransformW2P() { return *static_cast<const M*>(Table(OVRA_SHLIB_STATE_TABLE_TRANSFORM)->pGetData(sp::mW2P)); }

    CShaderStateTable* m_pTable = nullptr;
    std::vector<CResource*> m_Resources;
};

TEST(ShadowMapFormat, CategoriesOfPixelFormats)
{
    struct SCase {
        uint32_t uiFormat;
        uint32_t uiCategory;
    };
    // Neighbouring format numbers often differ in category, for example 25 is 1, 26 is 2 and 27
    // has none, so a range test cannot replace the lookup. Category 5 is the one IsDepthFormat()
    // accepts; a format outside the known set must give kShadowFormatNone.
    const SCase cases[] = {
        {0, 0},  {1, 0},  {9, 0},  {10, 0}, {33, 0}, {34, 0}, {25, 1}, {28, 1}, {52, 1}, {59, 1},
        {26, 2}, {29, 2}, {53, 2}, {60, 2}, {2, 3},  {4, 3},  {11, 3}, {14, 3}, {22, 3}, {23, 3},
        {35, 3}, {36, 3}, {42, 3}, {70, 3}, {76, 3}, {77, 3}, {5, 5},  {19, 5}, {20, 5}, {21, 5},
        {31, 5}, {32, 5}, {78, 5}, {79, 5}, {6, kShadowFormatNone}, {7, kShadowFormatNone},
        {15, kShadowFormatNone}, {24, kShadowFormatNone}, {27, kShadowFormatNone}, {30, kShadowFormatNone},
        {37, kShadowFormatNone}, {61, kShadowFormatNone}, {75, kShadowFormatNone}, {80, kShadowFormatNone},
        {102, kShadowFormatNone}, {255, kShadowFormatNone},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(CShadowMapper::GetShadowMapFormat(static_cast<OVRA_PIXEL_FORMAT>(c.uiFormat)), c.uiCategory)
            << c.uiFormat;
    }
}

TEST(ShadowTexCoordMatrix, ClipSpaceMapsOntoTheTexture)
{
    M P;
    CCafeMath::MatrixIdentity(P);
    P.m[0][0] = 2.0f;
    // With these two elements changed w is no longer a constant 1, so the 0.5 w terms of the
    // mapping are tested and not just a fixed offset of 0.5.
    P.m[2][3] = 1.0f;
    P.m[3][3] = 0.0f;
    M T;
    // The expected result below contains neither 7 nor 9: the last two arguments must not affect
    // the matrix. The other tests pass 0 for both.
    ShaderFunc::TransformProjectionMatrixToTexCoordMatrix(T, P, 7.0f, 9.0f);
    // Every point: clip (x, y, z, w) becomes (0.5 x + 0.5 w, -0.5 y + 0.5 w, z, w).
    for (const V& p : {V{1, 2, 3, 1}, V{-4, 0.5f, 8, 1}, V{0, 0, 2, 1}}) {
        V clip;
        V tex;
        CCafeMath::VectorTransform(clip, P, p);
        CCafeMath::VectorTransform(tex, T, p);
        ExpectVec(tex, {0.5f * clip.x + 0.5f * clip.w, -0.5f * clip.y + 0.5f * clip.w, clip.z, clip.w});
    }
}

TEST_F(ShadowMapperTest, ConstructionWritesTheCasterSettingsOnlyWhenTheyDiffer)
{
    CShadowMapper* mapper = CShadowMapper::Create(&m_Allocator, m_pTable);
    ASSERT_NE(mapper, nullptr);
    EXPECT_EQ(mapper->uiGetRefCount(), 1u);
    EXPECT_EQ(Vec(Setting()), (std::vector<float>{0.5f, 0.0f, 1.0f, 0.8f}));
    EXPECT_EQ(m_pTable->GetStates()[0].usStorage, OVRA_SHLIB_STORAGE_INLINE);
    EXPECT_EQ(m_pTable->ullGetModifiedMask(), 1u);
    EXPECT_EQ(mapper->GetPendingClearMask(), 1u);
    EXPECT_EQ(mapper->GetPendingRenderMask(), 0u);
    EXPECT_EQ(mapper->GetFormatCategory(), kShadowFormatNone);
    ExpectVec(mapper->GetLightPlaneAxisU(), {1, 0, 0, 0});
    ExpectVec(mapper->GetLightPlaneAxisV(), {0, 0, 1, 0});
    ExpectVec(mapper->GetLightPlaneDirection(), {0, 1, 0, 0});

    // With the mask cleared, a second mapper on the same table finds the four values already there
    // and must not mark the state again. Sharing a table therefore costs no extra constant update.
    m_pTable->ClearModifiedMask();
    CShadowMapper second(&m_Allocator, m_pTable);
    EXPECT_EQ(m_pTable->ullGetModifiedMask(), 0u);

    // The last release frees the block through the allocator that made it.
    const uint32_t used = m_Allocator.GetUsedSize(kAllocTagShaderLib);
    EXPECT_TRUE(bReleaseResource(mapper));
    EXPECT_LT(m_Allocator.GetUsedSize(kAllocTagShaderLib), used);
}

TEST_F(ShadowMapperTest, TargetsTakeTheirFormatFiltersReferencesAndResetTheMasks)
{
    struct SCase {
        OVRA_PIXEL_FORMAT eFormat;
        uint32_t uiCategory;
        OVRA_GD_TEXFILTER eFilter;
    };
    // Only the depth format is sampled with linear filtering; the two colour formats must stay on
    // point filtering.
    const SCase cases[] = {
        {OVRA_PIXEL_FORMAT_D24S8, 5, OVRA_GD_TEXFILTER_LINEAR},
        {OVRA_PIXEL_FORMAT_R8G8B8A8, 0, OVRA_GD_TEXFILTER_POINT},
        {OVRA_PIXEL_FORMAT_R32F, 3, OVRA_GD_TEXFILTER_POINT},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.eFormat);
        CShadowMapper mapper(&m_Allocator, m_pTable);
        // Three maps give the pending clear mask 7, one bit for each of maps 0 to 2. Setting a
        // target marks all of them for clearing.
        mapper.SetMapCount(3);
        CCafeTexture* texture = pTarget(64, 32, c.eFormat);
        CCafeSurface* extra = m_pDevice->CreateSurface(64, 32, OVRA_PIXEL_FORMAT_R8G8B8A8, OVRA_GD_MULTISAMPLE_NONE,
                                                       OVRA_GD_OUTPUT_LINEAR);
        ASSERT_NE(extra, nullptr);
        // Counted before the mapper sees the texture, so the checks measure only the references
        // the mapper adds and later drops.
        const uint32_t textureRefs = texture->uiGetRefCount();
        EXPECT_TRUE(mapper.SetRenderTargetTexture(texture, extra, 0));
        EXPECT_EQ(mapper.GetFormatCategory(), c.uiCategory);
        EXPECT_EQ(mapper.IsDepthFormat(), c.uiCategory == 5);
        const S_CAFE_TEXCTX_ELEM& e = texture->GetElem();
        EXPECT_EQ(e.eGetMagFilter(), c.eFilter);
        EXPECT_EQ(e.eGetMinFilter(), c.eFilter);
        EXPECT_EQ(e.eGetMipFilter(), OVRA_GD_MIPFILTER_NONE);
        EXPECT_EQ(e.eGetAddrU(), OVRA_GD_TEXADDRESS_CLAMP);
        EXPECT_EQ(e.eGetAddrV(), OVRA_GD_TEXADDRESS_CLAMP);
        // One reference as render target, one as the sampled map.
        EXPECT_EQ(texture->uiGetRefCount(), textureRefs + 2);
        EXPECT_EQ(extra->uiGetRefCount(), 2u);
        EXPECT_EQ(mapper.GetShadowMapTexture(), texture);
        EXPECT_EQ(mapper.pGetShadowMapTextureElement(), &texture->GetElem());
        EXPECT_EQ(mapper.GetPendingClearMask(), 7u);
        EXPECT_EQ(mapper.GetPendingRenderMask(), 0u);

        // Emptied: every field and reference given back.
        EXPECT_TRUE(mapper.SetRenderTargetTexture(nullptr, nullptr, 0));
        EXPECT_EQ(mapper.GetRenderTargetTexture(), nullptr);
        EXPECT_EQ(mapper.GetExtraSurface(), nullptr);
        EXPECT_EQ(mapper.GetShadowMapTexture(), nullptr);
        EXPECT_EQ(mapper.pGetShadowMapTextureElement(), nullptr);
        EXPECT_EQ(texture->uiGetRefCount(), textureRefs);
        EXPECT_EQ(extra->uiGetRefCount(), 1u);
        // The surface is not in m_Resources, so the creation's reference, the one still counted
        // above, has to be released here.
        bReleaseResource(extra);
    }
}

TEST_F(ShadowMapperTest, TheVarnFormKeepsThePendingMasksAndDepthBiasWaitsForATarget)
{
    CShadowMapper mapper(&m_Allocator, m_pTable);
    RunParallelFrame(mapper);
    CCafeTexture* texture = pTarget(64, 32, OVRA_PIXEL_FORMAT_D24S8);
    // No target is set yet, so the bias is only remembered and the setting keeps its defaults. The
    // next call that sets a target writes it: 3.0 becomes 1.5 in x and 0.25 goes into y.
    mapper.SetDepthBias(3.0f, 0.25f);
    EXPECT_EQ(Vec(Setting()), (std::vector<float>{0.5f, 0.0f, 1.0f, 0.8f}));
    m_pTable->ClearModifiedMask();
    EXPECT_TRUE(mapper.SetRenderTargetTextureForVARN(texture, nullptr, 0));
    EXPECT_EQ(mapper.GetPendingRenderMask(), 1u);
    EXPECT_EQ(mapper.GetPendingClearMask(), 1u);
    // The bias is taken once: slope halved into x, offset into y, z and w kept.
    EXPECT_EQ(Vec(Setting()), (std::vector<float>{1.5f, 0.25f, 1.0f, 0.8f}));
    EXPECT_EQ(m_pTable->ullGetModifiedMask(), 1u);
    m_pTable->ClearModifiedMask();
    // The bias was used up by the previous call, so setting the same texture again leaves the
    // table unmarked. This form also drops the pending casters, where the VARN form kept them.
    EXPECT_TRUE(mapper.SetRenderTargetTexture(texture, nullptr, 0));
    EXPECT_EQ(m_pTable->ullGetModifiedMask(), 0u);
    EXPECT_EQ(mapper.GetPendingRenderMask(), 0u);
    EXPECT_EQ(mapper.GetPendingClearMask(), 1u);
}

TEST_F(ShadowMapperTest, AMapIsOnlyDrawnWithATargetAManagerAndSomethingPending)
{
    CShadowMapper mapper(&m_Allocator, m_pTable);
    ASSERT_TRUE(m_pDevice->BeginRendering(0x3F, 0, 1.0f, 0));
    EXPECT_FALSE(mapper.BeginShadowMapRenderingBody(m_pDevice, 0));  // no target
    CCafeTexture* texture = pTarget(64, 32, OVRA_PIXEL_FORMAT_D24S8);
    mapper.SetRenderTargetTexture(texture, nullptr, 0);
    // The index is checked against the map count: with one map only index 0 is valid.
    EXPECT_FALSE(mapper.BeginShadowMapRenderingBody(m_pDevice, 1));  // map count 1
    EXPECT_FALSE(mapper.BeginShadowMapRenderingBody(nullptr, 0));

    // Only a clear pending: the map is cleared (depth and stencil), its scene ended at once.
    const uint32_t begun = m_pDevice->GetJournal().uiBeginSceneCount;
    const uint32_t ended = m_pDevice->GetJournal().uiEndSceneCount;
    // False means that there are no casters to draw, not that nothing happened: the clear is done
    // and the scene already closed. The caller must not call EndShadowMapRenderingBody after it.
    EXPECT_FALSE(mapper.BeginShadowMapRenderingBody(m_pDevice, 0));
    EXPECT_EQ(m_pDevice->GetJournal().uiBeginSceneCount, begun + 1);
    EXPECT_EQ(m_pDevice->GetJournal().uiEndSceneCount, ended + 1);
    EXPECT_EQ(m_pDevice->GetJournal().uiLastClearFlags, 0x30u);
    EXPECT_EQ(mapper.GetPendingClearMask(), 0u);
    // Nothing pending now: no scene at all.
    EXPECT_FALSE(mapper.BeginShadowMapRenderingBody(m_pDevice, 0));
    EXPECT_EQ(m_pDevice->GetJournal().uiBeginSceneCount, begun + 1);
    m_pDevice->EndRendering(0);
}

TEST_F(ShadowMapperTest, TheDepthCasterPassSetsItsStatesAndPutsEveryOneBack)
{
    CShadowMapper mapper(&m_Allocator, m_pTable);
    CCafeTexture* texture = pFrameOnMap(mapper, 512, 256, OVRA_PIXEL_FORMAT_D24S8);
    // The states found before the pass.
    m_pDevice->SetPolygonOffset(0.125f, 0.5f);
    m_pDevice->SetAlphaTestFunc(7, 17);
    // Colour on and alpha off: the two flags must be saved and restored separately. Restoring both
    // from one of them would fail the checks after the pass.
    m_pDevice->SetColourWriteEnable(0, true, false);
    const M camera = mapper.GetSceneInfo().mCameraW2P;
    Table(OVRA_SHLIB_STATE_TABLE_TRANSFORM)->ClearModifiedMask();

    ASSERT_TRUE(mapper.BeginShadowMapRenderingBody(m_pDevice, 0));
    EXPECT_EQ(mapper.GetPendingClearMask(), 1u);  // rendered: cleared again next time
    // This is a reference to the device's live state, not a snapshot. The checks after
    // EndShadowMapRenderingBody read the restored values through it.
    const S_GD_RENDER_STATE& s = m_pDevice->GetRenderState();
    EXPECT_TRUE(s.bPolygonOffset);
    // The pass doubles the x setting, which undoes the halving done by SetDepthBias: a slope of 3
    // is stored as 1.5 and reaches the device as 3 again.
    EXPECT_FLOAT_EQ(s.fPolygonOffsetScale, 1.0f);  // 2 * 0.5
    EXPECT_FLOAT_EQ(s.fPolygonOffsetBias, 0.0f);
    EXPECT_EQ(s.nAlphaCompare, 4);
    EXPECT_EQ(s.nAlphaRef, 204);  // 255 * 0.8
    EXPECT_FALSE(s.abColourWrite[0]);
    EXPECT_FALSE(s.abAlphaWrite[0]);
    EXPECT_TRUE(s.bScissorTest);
    // The scissor leaves out one texel on each side, 512 - 2 = 510 and 256 - 2 = 254. Casters
    // cannot draw into the outermost ring, which is what clamped lookups beyond the map's edge
    // read.
    const S_CAFE_RT_RECT& scissor = texture->pGetSurfaces()->surface.rtData->scissor[0];
    EXPECT_EQ(scissor.x, 1);
    EXPECT_EQ(scissor.y, 1);
    EXPECT_EQ(scissor.width, 510);
    EXPECT_EQ(scissor.height, 254);
    // The map must not be bound to any of the sixteen samplers while it is the render target,
    // since reading a surface that is being drawn gives undefined results.
    for (uint32_t slot = 0; slot < 16; ++slot) {
        EXPECT_NE(s.apTexture[slot], &texture->GetElem()) << slot;
        EXPECT_EQ(s.apTexture[slot], s.apTexture[0]) << slot;  // all on the default texture
    }
    // Casters are drawn from the light, so its matrix takes the camera's place for the length of
    // the pass. The tolerance of 0 asks for an exact copy.
    ExpectMatrix(TransformW2P(), mapper.GetLightViewProj(), 0.0f);
    EXPECT_EQ(Table(OVRA_SHLIB_STATE_TABLE_TRANSFORM)->ullGetModifiedMask(), 2u);

    EXPECT_TRUE(mapper.EndShadowMapRenderingBody(m_pDevice));
    EXPECT_FALSE(s.bPolygonOffset);
    EXPECT_FLOAT_EQ(s.fPolygonOffsetScale, 0.125f);
    EXPECT_FLOAT_EQ(s.fPolygonOffsetBias, 0.5f);
    EXPECT_EQ(s.nAlphaCompare, 7);
    EXPECT_EQ(s.nAlphaRef, 17);
    EXPECT_TRUE(s.abColourWrite[0]);
    EXPECT_FALSE(s.abAlphaWrite[0]);
    EXPECT_FALSE(s.bScissorTest);
    ExpectMatrix(TransformW2P(), camera, 0.0f);
    m_pDevice->EndRendering(0);
}

TEST_F(ShadowMapperTest, TheColourCasterPassClearsToWhiteAndLeavesTheDepthStatesAlone)
{
    CShadowMapper mapper(&m_Allocator, m_pTable);
    pFrameOnMap(mapper, 64, 32, OVRA_PIXEL_FORMAT_R8G8B8A8);
    m_pDevice->SetColourWriteEnable(0, true, true);
    // A copy on purpose, unlike the reference taken inside the pass: it keeps the states from
    // before the pass to compare with.
    const S_GD_RENDER_STATE before = m_pDevice->GetRenderState();
    ASSERT_TRUE(mapper.BeginShadowMapRenderingBody(m_pDevice, 0));
    const S_GD_RENDER_STATE& s = m_pDevice->GetRenderState();
    // The low four flag bits are the colour part of the clear, beside 0x30 for depth and stencil.
    // All four must be set, so no channel keeps old contents.
    EXPECT_EQ(m_pDevice->GetJournal().uiLastClearFlags & 0xFu, 0xFu);
    EXPECT_EQ(s.bPolygonOffset, before.bPolygonOffset);
    EXPECT_EQ(s.nAlphaRef, before.nAlphaRef);
    EXPECT_TRUE(s.abColourWrite[0]);
    EXPECT_TRUE(s.bScissorTest);
    EXPECT_TRUE(mapper.EndShadowMapRenderingBody(m_pDevice));
    EXPECT_FALSE(s.bScissorTest);
    m_pDevice->EndRendering(0);
}

TEST_F(ShadowMapperTest, ReceiverConstantsOfA512By256Map)
{
    CShadowMapper mapper(&m_Allocator, m_pTable);
    RunParallelFrame(mapper);
    mapper.SetRenderTargetTexture(pTarget(512, 256, OVRA_PIXEL_FORMAT_D24S8), nullptr, 0);
    // The jitter constant's x and y become the scale divided by 32, here 2 / 32 = 0.0625. Its z
    // stays at the 0.75 set below and w becomes 1.
    mapper.SetJitterScale(2.0f);
    mapper.UpdateLightPlane(3.0f);
    CShaderOptionalStateTable& O = *m_pManager->pGetOptionalTable();
    O.ClearModifiedMask();
    Table(OVRA_SHLIB_STATE_TABLE_TRANSFORM)->ClearModifiedMask();
    const V jitterBefore = {0.25f, 0.5f, 0.75f, 0.125f};
    O.SetParameter(sp::jitter, OVRA_SHLIB_PARAM_FLOAT4, &jitterBefore, nullptr);

    S_SHLIB_SCENE_SETTING scene;
    scene.uiShadowMode = 5;
    mapper.SetShadowParameterBody(m_pManager, &scene);
    // Both map sizes are powers of two, so the reciprocals and their multiples are exact floats
    // and can be compared for equality.
    EXPECT_EQ(Vec(O.GetStates()[sp::scSM].value.af), (std::vector<float>{1.0f / 512, 1.0f / 256, 512, 256}));
    EXPECT_EQ(Vec(O.GetStates()[sp::scSM2].value.af),
              (std::vector<float>{-1.5f / 512, -1.5f / 256, 2.0f / 512, 2.0f / 256}));
    EXPECT_EQ(Vec(O.GetStates()[sp::jitter].value.af), (std::vector<float>{0.0625f, 0.0625f, 0.75f, 1.0f}));
    const uint64_t bits = (1ull << sp::scSM) | (1ull << sp::scSM2) | (1ull << sp::jitter) | (1ull << sp::vLPlane);
    EXPECT_EQ(O.ullGetModifiedMask(), bits);
    EXPECT_EQ(O.GetStates()[sp::vLPlane].usModifiedStart, 0u);
    // This mode marks two elements, the light plane's axes. Mode 8 needs the plane itself as well
    // and marks three.
    EXPECT_EQ(O.GetStates()[sp::vLPlane].usModifiedCount, 2u);

    // World to texture, and the camera's clip space to texture through the inverse camera.
    M T;
    ShaderFunc::TransformProjectionMatrixToTexCoordMatrix(T, mapper.GetLightViewProj(), 0, 0);
    ExpectMatrix(m_pManager->pGetWorldToShadow()[0], T, 0.0f);
    M inverse;
    CCafeMath::MatrixInverse(inverse, TransformW2P());
    M P2S;
    CCafeMath::MatrixMultiply(P2S, inverse, T);
    // The inverse and the product are calculated again here, so a small rounding difference is
    // allowed, while the world matrix above must match exactly.
    ExpectMatrix(m_pManager->pGetProjectionToShadow()[0], P2S, 1e-6f);
    EXPECT_EQ(Table(OVRA_SHLIB_STATE_TABLE_TRANSFORM)->ullGetModifiedMask(), (1ull << sp::mW2S) | (1ull << sp::mP2S));
    V u;
    CCafeMath::VectorTransform(u, T, mapper.GetLightPlaneAxisU());
    ExpectVec(mapper.GetLightPlaneParameters()[0], u);
    // The table refers to the mapper's own array and does not copy it. The mapper must outlive
    // this use of the table, or the reference must be replaced first.
    EXPECT_EQ(O.pGetData(sp::vLPlane), mapper.GetLightPlaneParameters());

    // A second call with the same values changes no inline constant.
    O.ClearModifiedMask();
    mapper.SetShadowParameterBody(m_pManager, &scene);
    // Inline values are compared and skipped when equal. The light plane is held by reference, so
    // it is marked on every call even when its contents are the same.
    EXPECT_EQ(O.ullGetModifiedMask(), 1ull << sp::vLPlane);
}

TEST_F(ShadowMapperTest, ShadowModesChooseTheLightPlaneAndJitterTerms)
{
    CShadowMapper mapper(&m_Allocator, m_pTable);
    RunParallelFrame(mapper);
    mapper.UpdateLightPlane(1.0f);
    CShaderOptionalStateTable& O = *m_pManager->pGetOptionalTable();
    const V start = {0.25f, 0.5f, 0.75f, 0.125f};
    M T;
    ShaderFunc::TransformProjectionMatrixToTexCoordMatrix(T, mapper.GetLightViewProj(), 0, 0);
    V projectedDir;
    CCafeMath::VectorTransform(projectedDir, T, mapper.GetLightPlaneDirection());

    struct SCase {
        uint32_t uiMode;
        uint32_t uiFlags;
        bool bPlane;       // vLPlane referenced
        V jitter;          // what jitter holds afterwards
        bool bFarPlane;    // sdplane written
    };
    // The cases cover the combinations: no term, far plane only, plane with scaled jitter, plane
    // with the projected light direction in the jitter constant, and plane alone. In these rows
    // sdplane is written exactly where flag 0x400 is set.
    const SCase cases[] = {
        {1, 0, false, start, false},
        {3, 0x400, false, start, true},
        {4, 0, true, {0.03125f, 0.03125f, 0.75f, 1.0f}, false},
        {8, 0x400, true, projectedDir, true},
        {9, 0, true, start, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.uiMode);
        // Drops the reference left by the case before, otherwise a mode that sets no plane would
        // seem to have set one.
        O.SetDataReference(sp::vLPlane, nullptr, 0);
        O.SetParameter(sp::jitter, OVRA_SHLIB_PARAM_FLOAT4, &start, nullptr);
        // Equal inline values are not marked, so without this reset the write in mode 8 could go
        // unseen after mode 3 had stored the same plane.
        const V sdBefore = {9, 9, 9, 9};
        O.SetParameter(sp::sdplane, OVRA_SHLIB_PARAM_FLOAT4, &sdBefore, nullptr);
        // Must follow the three calls above, which mark the very bits that are checked below.
        O.ClearModifiedMask();
        S_SHLIB_SCENE_SETTING scene;
        scene.uiShadowMode = c.uiMode;
        scene.uiFlags = c.uiFlags;
        mapper.SetShadowParameterBody(m_pManager, &scene);
        EXPECT_EQ(O.pGetData(sp::vLPlane) != nullptr, c.bPlane);
        EXPECT_EQ((O.ullGetModifiedMask() >> sp::vLPlane & 1u) != 0, c.bPlane);
        ExpectVec(V{O.GetStates()[sp::jitter].value.af[0], O.GetStates()[sp::jitter].value.af[1],
                    O.GetStates()[sp::jitter].value.af[2], O.GetStates()[sp::jitter].value.af[3]},
                  c.jitter);
        EXPECT_EQ((O.ullGetModifiedMask() >> sp::sdplane & 1u) != 0, c.bFarPlane);
        if (c.uiMode == 8) {
            // The plane goes to texture space by the inverse transpose, and all three elements
            // are marked.
            M planeT;
            // Points move by T, so a plane has to move by its inverse transpose: only then does
            // the product of plane and point keep its value, and points on the plane stay on it.
            CCafeMath::MatrixInverse(planeT, T);
            CCafeMath::MatrixTranspose(planeT, planeT);
            V plane;
            CCafeMath::VectorTransform(plane, planeT, mapper.GetLightPlaneDirection());
            ExpectVec(mapper.GetLightPlaneParameters()[2], plane);
            EXPECT_EQ(O.GetStates()[sp::vLPlane].usModifiedCount, 3u);
        }
    }
    // Without a scene setting only the map constants and matrices are written.
    O.ClearModifiedMask();
    mapper.SetShadowParameterBody(m_pManager, nullptr);
    EXPECT_EQ(O.ullGetModifiedMask(), 0u);
    EXPECT_EQ(Table(OVRA_SHLIB_STATE_TABLE_TRANSFORM)->ullGetModifiedMask() >> sp::mW2S & 1u, 1u);
}

TEST_F(ShadowMapperTest, LightPlaneFollowsTheLightsDirection)
{
    CShadowMapper mapper(&m_Allocator, m_pTable);
    S_SHADOWMAP_SCENE_INFO& scene = mapper.GetSceneInfo();
    scene.eLightType = OVRA_SHLIB_LIGHT_POINT;
    // A point light has no direction of its own, so the plane faces straight down. Both axes are
    // scaled to the given size, here length 2.
    mapper.UpdateLightPlane(2.0f);
    ExpectVec(mapper.GetLightPlaneAxisU(), {0, 0, 2, 0});
    ExpectVec(mapper.GetLightPlaneAxisV(), {-2, 0, 0, 0});
    ExpectVec(mapper.GetLightPlaneDirection(), {0, -1, 0, 0});
    EXPECT_EQ(mapper.GetLightPlaneSize(), 2.0f);

    for (OVRA_SHLIB_LIGHT_TYPE type : {OVRA_SHLIB_LIGHT_PARALLEL, OVRA_SHLIB_LIGHT_SPOT}) {
        SCOPED_TRACE(type);
        // An oblique unit vector, 0.36 + 0.64 = 1, so the direction must come back unchanged
        // without being affected by normalisation.
        const V d = {0.6f, 0.0f, -0.8f, 0.0f};
        scene.eLightType = type;
        if (type == OVRA_SHLIB_LIGHT_PARALLEL) {
            scene.Light.Parallel.direction = d;
        } else {
            scene.Light.Spot.direction = d;
        }
        mapper.UpdateLightPlane(0.5f);
        ExpectVec(mapper.GetLightPlaneDirection(), d);
        const V u = mapper.GetLightPlaneAxisU();
        const V v = mapper.GetLightPlaneAxisV();
        EXPECT_NEAR(CCafeMath::Vector3Dot(u, d), 0.0f, 1e-6f);
        EXPECT_NEAR(CCafeMath::Vector3Dot(v, d), 0.0f, 1e-6f);
        // The axes have the plane's size as length, 0.5 squared being 0.25. Only length and right
        // angles to the direction are checked, so their rotation about it is left free.
        EXPECT_NEAR(CCafeMath::Vector3Dot(u, u), 0.25f, 1e-6f);
        EXPECT_NEAR(CCafeMath::Vector3Dot(v, v), 0.25f, 1e-6f);
    }
}

TEST_F(ShadowMapperTest, ShadowMatricesStopAtTheFourTheBuffersHold)
{
    // The determinant is 8, so the inverse needed for the projection matrices exists.
    M W2P = {{{2, 0, 0, 0}, {0, 4, 0, 0}, {0, 0, 1, 1}, {1, 2, -1, 0}}};
    Table(OVRA_SHLIB_STATE_TABLE_TRANSFORM)->SetParameter(sp::mW2P, OVRA_SHLIB_PARAM_FLOAT4X4, &W2P, nullptr);
    M matrices[6];
    for (int i = 0; i < 6; ++i) {
        CCafeMath::MatrixIdentity(matrices[i]);
        // Each matrix gets a different number, 1 to 6, so a matrix stored under the wrong index is
        // noticed.
        matrices[i].m[3][0] = static_cast<float>(i + 1);
    }
    Table(OVRA_SHLIB_STATE_TABLE_TRANSFORM)->ClearModifiedMask();
    // Six matrices are offered but four are kept: the count is cut to the size of the buffers, and
    // the modified range is cut with it so that nothing past the fourth is marked.
    m_pManager->SetShadowMatrix(matrices, 6);
    const S_SHLIB_SHADER_PARAM_STATE& w2s = Table(OVRA_SHLIB_STATE_TABLE_TRANSFORM)->GetStates()[sp::mW2S];
    EXPECT_EQ(w2s.usModifiedStart, 0u);
    EXPECT_EQ(w2s.usModifiedCount, 4u);
    M inverse;
    CCafeMath::MatrixInverse(inverse, W2P);
    for (int i = 0; i < 4; ++i) {
        ExpectMatrix(m_pManager->pGetWorldToShadow()[i], matrices[i], 0.0f);
        M expected;
        CCafeMath::MatrixMultiply(expected, inverse, matrices[i]);
        ExpectMatrix(m_pManager->pGetProjectionToShadow()[i], expected, 1e-6f);
    }
    EXPECT_EQ(Table(OVRA_SHLIB_STATE_TABLE_TRANSFORM)->GetStates()[sp::mP2S].usModifiedCount, 4u);
}

TEST_F(ShadowMapperTest, TheMapperWorksWithoutAJitterVolume)
{
    CShadowMapper mapper(&m_Allocator, m_pTable);
    // This device makes no volume textures: the creation fails and nothing is held.
    EXPECT_FALSE(mapper.CreateJitterTexture(m_pDevice));
    EXPECT_FALSE(mapper.CreateJitterTexture(nullptr));
    EXPECT_EQ(mapper.GetJitterTexture(), nullptr);
    EXPECT_EQ(mapper.pGetJitterTextureElement(), nullptr);
    // Releasing must also work when no volume was ever made.
    mapper.ReleaseJitterTexture();
    // Receivers still get their constants with the jitter terms of their mode.
    RunParallelFrame(mapper);
    mapper.SetRenderTargetTexture(pTarget(64, 32, OVRA_PIXEL_FORMAT_D24S8), nullptr, 0);
    S_SHLIB_SCENE_SETTING scene;
    scene.uiShadowMode = 6;
    mapper.SetShadowParameterBody(m_pManager, &scene);
    // The value is the default scale of 1 divided by 32. It depends on the shadow mode and the
    // scale, not on whether the volume exists.
    EXPECT_EQ(m_pManager->pGetOptionalTable()->GetStates()[sp::jitter].value.af[0], 0.03125f);
}

// These stand in for a random generator with results from 0 to 32767: the lowest, the highest and,
// with 16384 / 32767 or about 0.50002, practically the middle.
int ZeroRand() { return 0; }
int MaxRand() { return 32767; }
int MidRand() { return 16384; }

TEST(ShadowJitterVolume, EveryTexelHoldsTwoPointsOfTheDisc)
{
    // Draws at both ends push the jittered samples past the disc's edge (radius square above 1 and
    // below 0): they are held at the edge instead of wrapping round the byte.
    for (int (*generator)() : {&ZeroRand, &MaxRand, &MidRand}) {
        constexpr uint32_t kRow = 32 * 4 + 8;  // padded rows and slices
        constexpr uint32_t kSlice = kRow * 32 + 16;
        // The fill value 0xEE makes a write into the padding visible. A row takes 136 bytes, 128
        // of them texels, and a slice 136 * 32 + 16 = 4368.
        std::vector<uint8_t> volume(kSlice * 32, 0xEE);
        CShadowMapper::FillJitterVolume(volume.data(), kRow, kSlice, generator);
        for (uint32_t z = 0; z < 32; ++z) {
            for (uint32_t y = 0; y < 32; ++y) {
                for (uint32_t x = 0; x < 32; ++x) {
                    const uint8_t* t = volume.data() + z * kSlice + y * kRow + 4 * x;
                    for (int p = 0; p < 2; ++p) {
                        // Maps a byte back to the range -1 to 1: 0 gives -1 and 255 gives 1. The
                        // two points of a texel lie in bytes 0, 1 and 2, 3.
                        const float px = t[2 * p] / 127.5f - 1.0f;
                        const float py = t[2 * p + 1] / 127.5f - 1.0f;
                        // One byte step is about 0.0078, so a point on the edge can come back
                        // slightly outside the unit circle. The 0.02 allows for that.
                        ASSERT_LE(px * px + py * py, 1.0f + 0.02f) << x << " " << y << " " << z;
                    }
                }
                // Padding is never written.
                EXPECT_EQ(volume[z * kSlice + y * kRow + 128], 0xEE);
            }
        }
    }
    // With every draw in the middle, the samples sit at the centres of their cells, all columns
    // turned by the same angle: slice 0 holds cells 0 and 1 of the outer row (radius square 7.5 / 8),
    // slice 31 cells 6 and 7 of the inner row (radius square 0.5 / 8).
    std::vector<uint8_t> volume(32 * 32 * 32 * 4);
    CShadowMapper::FillJitterVolume(volume.data(), 128, 128 * 32, &MidRand);
    const float twoPi = 6.28318501f;
    // About minus half a turn, since the middle draw gives 0.50002 - 1.
    const float rot = twoPi * (16384.0f / 32767.0f - 1.0f);
    struct SCell {
        uint32_t uiOffset;  // byte of the point's x
        float fCellX;
        float fRadius2;
    };
    // Two points in each of 32 slices make the 64 cells of an 8 by 8 grid. The last two offsets
    // pick slice 31, row 5, texel 3; any other column would do, as equal draws turn all columns
    // alike.
    const SCell cells[] = {{0, 0.5f, 7.5f}, {2, 1.5f, 7.5f}, {31 * 4096 + 5 * 128 + 12, 6.5f, 0.5f},
                           {31 * 4096 + 5 * 128 + 14, 7.5f, 0.5f}};
    for (const SCell& c : cells) {
        // The square root spreads the samples evenly over the disc's area instead of crowding them
        // at the centre. For the first cell the radius is sqrt(7.5 / 8) = 0.968 and the angle
        // about -2.749, giving the point (-0.895, -0.371), or bytes near 13 and 80.
        const float r = std::sqrt(c.fRadius2 / 8.0f);
        const float angle = twoPi * (c.fCellX / 8.0f) + rot;
        EXPECT_NEAR(volume[c.uiOffset] / 127.5f - 1.0f, r * std::cos(angle), 0.01f) << c.uiOffset;
        EXPECT_NEAR(volume[c.uiOffset + 1] / 127.5f - 1.0f, r * std::sin(angle), 0.01f) << c.uiOffset;
    }
}

}  // namespace shadow_mapper_test
