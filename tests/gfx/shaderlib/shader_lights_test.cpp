// Lights, fog, scattering and shadow terms of the shader state manager: the assembled light
// arrays with their fillers, light-count parameters and the main light, the packed needs, fog in
// both formula forms, scattering switched off, camera terms, the shadow plane and soft shadows.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <vector>

#include "shader_manager_fixture.h"

namespace shader_lights_test {

using namespace ovra;
using namespace shlib_param;
using shader_manager_fixture::OptionBit;
using shaderlib_fixture::SUpload;

// Sets up lights, fog, camera or shadow values, then checks them by two routes: the state tables
// show what the setters work out, and the logged register uploads show what a commit sends to the
// bound program. SetUp links the camera to the environment but hands neither to the manager, so a
// test can still edit both before it calls SetSceneEnvironment. Tests that read registers bind the
// shader and a vertex program first, and clear the log just before their first commit.
// Table-driven tests run their cases on one manager, so state carries over from case to case.
class ShaderLightsTest : public shader_manager_fixture::ShaderManagerFixture {
protected:
    void SetUp() override
    {
        ShaderManagerFixture::SetUp();
        m_Camera.fNear = 1.0f;
        m_Camera.fFar = 11.0f;
        m_Camera.eye = {3, 4, 5, 1};
        CCafeMath::MatrixIdentity(m_Camera.mW2V);
        CCafeMath::MatrixIdentity(m_Camera.mW2P);
        m_Environment.pCamera = &m_Camera;
    }
    // Fog of type and formula with start s and end e, enabled or not; the resulting fog vector.
    std::vector<float> Fog(uint32_t type, uint32_t formula, bool enabled, float s, float e)
    {
        // Type and formula go in before the fog itself, so that fStart and fEnd are turned into
        // terms under this case's setting and not the one left by the case before.
        m_pManager->SetFogSetting(type, formula);
        S_FOG fog = {};
        fog.colour = {0.5f, 0.5f, 0.5f, 0.25f};
        fog.uiEnabled = enabled ? 1 : 0;
        fog.fStart = s;
        fog.fEnd = e;
        m_pManager->UpdateFog(fog);
        return Value4(OVRA_SHLIB_STATE_TABLE_LIGHT, shlib_param::fog);
    }

    // Members rather than locals: they still exist when TearDown releases the manager that was
    // given their addresses.
    S_SHLIB_CAMERA m_Camera = {};
    S_SHLIB_SHADER_ENVIRONMENT m_Environment = {};
};

TEST_F(ShaderLightsTest, MissingLightsAreFilledWithTheFillerOfEachArray)
{
    const S_PARALLEL_LIGHT parallel = {{0, 0, -1, 0}, {1, 0.5f, 0.25f, 1}};
    const S_SPOT_LIGHT spot = {{9, 9, 9, 1}, {1, 0, 0, 0}, {0, 1, 0, 1}, {0, 0, 1, 1}, {2, 0, 0, 0}, {0.5f, 0.9f, 0, 0}};
    // One parallel light comes from the environment and one spot from the additional list; there
    // is no point light, so its rows must be filled.
    m_Environment.auiLightCount[0] = 1;
    m_Environment.pParallel = &parallel;
    m_pManager->SetSceneEnvironment(&m_Environment);
    m_pManager->SetAdditionalSpotLights(1, &spot);
    m_pManager->SetShader(&m_Shader);
    m_pManager->SetVertexShader(pCommonVertex({{"litDir[0]", 0, 4, 1},
                                               {"litPos[0]", 4, 2, 1},
                                               {"litCol[0]", 8, 4, 1},
                                               {"litAtt[0]", 12, 3, 1},
                                               {"litCos[0]", 16, 2, 1}}));
    plat::Gx2LogClear();
    const S_SHLIB_LIGHT_SETTING setting = {{2, 1, 1, 0}};
    m_pManager->CommitLightsBody(setting);
    // The need {2, 1, 1, 0} asks for two parallel, one point and one spot light. litDir takes 2 +
    // 1 rows (12 floats), litPos and litAtt 1 + 1 (8), litCol 2 + 1 + 1 (16) and litCos the spot's
    // single row (4). Offsets count floats, four to a register, so register 4 starts at 16.
    EXPECT_EQ(Uploads(), (std::vector<SUpload>{
                             {false, 0, 12}, {false, 16, 8}, {false, 32, 16}, {false, 48, 8}, {false, 64, 4}}));
    // litDir: the parallel light, a filler, the spot direction.
    EXPECT_EQ(Register(false, 0), (std::vector<float>{0, 0, -1, 0}));
    EXPECT_EQ(Register(false, 1), (std::vector<float>{0, 1, 0, 0}));
    EXPECT_EQ(Register(false, 2), (std::vector<float>{1, 0, 0, 0}));
    // litPos: a missing point light takes the eye, then the spot position.
    EXPECT_EQ(Register(false, 4), (std::vector<float>{3, 4, 5, 1}));
    EXPECT_EQ(Register(false, 5), (std::vector<float>{9, 9, 9, 1}));
    // litCol: parallel, filler 0, point filler 0, spot.
    EXPECT_EQ(Register(false, 8), (std::vector<float>{1, 0.5f, 0.25f, 1}));
    // A filler's colour is zero, so the light standing in for a missing one adds nothing to the
    // sum.
    EXPECT_EQ(Register(false, 9), (std::vector<float>{0, 0, 0, 0}));
    EXPECT_EQ(Register(false, 11), (std::vector<float>{0, 1, 0, 1}));
    // litAtt: point filler (1, 0, 0, 0), spot.
    EXPECT_EQ(Register(false, 12), (std::vector<float>{1, 0, 0, 0}));
    EXPECT_EQ(Register(false, 13), (std::vector<float>{2, 0, 0, 0}));
    EXPECT_EQ(Register(false, 16), (std::vector<float>{0.5f, 0.9f, 0, 0}));
    // One byte per kind with parallel on top: one parallel, no point, one spot. Fillers are left
    // out, although two parallel lights and a point light were asked for.
    EXPECT_EQ(m_pManager->uiGetCommittedLightCounts(), 0x01000100u);

    // The transforming form moves positions and directions, never fillers, and normalises litDir.
    S_FLOAT_MATRIX44 M;
    CCafeMath::MatrixScaling(M, {2, 2, 2, 1});
    // The scaling acts first and the translation second, so x = 9 becomes 2 * 9 + 1 = 19; the
    // other order would give 20.
    CCafeMath::MatrixTranslate(M, M, {1, 0, 0, 0});
    plat::Gx2LogClear();
    m_pManager->CommitLightsBody(setting, M, 1);
    // The scaling makes the direction (2, 0, 0), and normalising brings it back to length 1.
    EXPECT_EQ(Register(false, 2), (std::vector<float>{1, 0, 0, 0}));
    // The filler is still the plain eye; put through M it would read (7, 8, 10).
    EXPECT_EQ(Register(false, 4), (std::vector<float>{3, 4, 5, 1}));
    EXPECT_EQ(Register(false, 5), (std::vector<float>{19, 18, 18, 1}));
}

TEST_F(ShaderLightsTest, LightCountsLeaveTheMainLightOut)
{
    const S_PARALLEL_LIGHT three[3] = {};
    m_Environment.auiLightCount[0] = 3;
    m_Environment.pParallel = three;
    m_pManager->SetSceneEnvironment(&m_Environment);
    EXPECT_EQ(Int(OVRA_SHLIB_STATE_TABLE_OPTIONAL, nDirLit), 3);
    m_pManager->SetMainLightType(OVRA_SHLIB_LIGHT_PARALLEL);
    EXPECT_EQ(Int(OVRA_SHLIB_STATE_TABLE_OPTIONAL, nDirLit), 3);  // lowered at the next update
    m_pManager->UpdateParallelLights(0, 3);
    // Three lights less the main one. The two additional lights set next raise the count to 2 + 2
    // = 4.
    EXPECT_EQ(Int(OVRA_SHLIB_STATE_TABLE_OPTIONAL, nDirLit), 2);
    m_pManager->SetAdditionalParallelLights(2, three);
    EXPECT_EQ(Int(OVRA_SHLIB_STATE_TABLE_OPTIONAL, nDirLit), 4);
    m_pManager->SetMainLightType(OVRA_SHLIB_LIGHT_HEMISPHERE);  // counts as none
    EXPECT_EQ(m_pManager->uiGetMainLightType(), OVRA_SHLIB_LIGHT_NONE);
    EXPECT_EQ(Int(OVRA_SHLIB_STATE_TABLE_OPTIONAL, nDirLit), 3);  // the environment's count alone

    // Needs are packed one byte per kind, parallel on top, each capped by what exists.
    const S_POINT_LIGHT points[2] = {};
    m_pManager->SetAdditionalPointLights(2, points);
    // Parallel is min(9, 3 + 2) = 5, since additional lights count as existing and no main light
    // is taken off. Point is min(1, 2) = 1, and spot is min(4, 0) = 0.
    EXPECT_EQ(m_pManager->GetRequiredLightNum({{9, 1, 4, 0}}), 0x05010000u);
}

TEST_F(ShaderLightsTest, FogVectorsOfBothFormulaForms)
{
    // The base 2 logarithm of 0.05, about -4.32: with K as the exponent of 2, the fog factor has
    // dropped to 5 percent at the end distance.
    const float K = std::log(0.05f) / std::log(2.0f);
    struct SCase {
        uint32_t type;
        uint32_t formula;
        bool enabled;
        float s;
        float e;
        std::vector<float> fog;
    };
    // Form 0, type 1 with 10 and 110 is 1.1 - 0.01 * d: 1 at the start and 0 at the end. Form 1
    // gives the complement, 0.01 * d - 0.1. An end at or before the start would divide by zero or
    // turn the ramp round, so fixed extreme values take its place. Disabled fog is a constant, 1
    // in form 0 and 0 in form 1. For type 3, form 0 holds K / (e * e), while form 1 holds a root
    // whose square at distance e is -K.
    const SCase cases[] = {
        {1, 0, true, 10, 110, {-0.01f, 1.1f, 0, 0}},
        {1, 0, true, 50, 50, {-FLT_MAX, INFINITY, 0, 0}},
        {1, 0, false, 10, 110, {0, 1, 0, 0}},
        {2, 0, true, 0, 100, {K * 0.01f, 0, 0, 0}},
        {3, 0, true, 20, 10, {-FLT_MAX, INFINITY, 0, 0}},
        {3, 0, true, 0, 10, {K / 100.0f, 0, 0, 0}},
        {4, 0, true, 10, 110, {0.01f, -0.1f, 0, 0}},
        {1, 1, true, 10, 110, {0.01f, -0.1f, 0, 0}},
        {2, 1, true, 0, 100, {-K * 0.01f, 0, 0, 0}},
        {3, 1, true, 0, 100, {std::sqrt(-K) * 0.01f, 0, 0, 0}},
        {0, 1, true, 10, 110, {0, 0, 0, 0}},
        {1, 1, false, 10, 110, {0, 0, 0, 0}},
    };
    for (const SCase& c : cases) {
        const std::vector<float> fog = Fog(c.type, c.formula, c.enabled, c.s, c.e);
        for (uint32_t i = 0; i < 4; ++i) {
            EXPECT_FLOAT_EQ(fog[i], c.fog[i]) << "type " << c.type << " form " << c.formula << " s " << c.s << " @" << i;
        }
    }
}

TEST_F(ShaderLightsTest, ScatteringFogSetsItsTermsAndSwitchedOffLeavesNoScattering)
{
    // The mask is set before pCommonVertex runs, because that helper counts and creates the
    // program's handles from m_Shader.
    m_Shader.SetOptionMask(OptionBit(Scat));
    m_pManager->SetShader(&m_Shader);
    m_pManager->SetVertexShader(pCommonVertex({{"Scat[0]", 40, 4, 1}}));
    S_FOG fog = {};
    fog.colour = {0.2f, 0.3f, 0.4f, 0.75f};
    fog.uiEnabled = 1;
    fog.fStart = 0;
    fog.fEnd = 100;
    fog.afRayleigh[0] = fog.afRayleigh[1] = fog.afRayleigh[2] = 0.5f;
    fog.afMie[0] = fog.afMie[1] = fog.afMie[2] = 0.25f;
    fog.fInScatteringScale = 1.5f;
    fog.fAsymmetry = 0.5f;
    fog.fAmbientScale = 2.0f;
    const S_PARALLEL_LIGHT sun = {{0, -1, 0, 0}, {1, 1, 1, 1}};
    m_Environment.auiLightCount[0] = 1;
    m_Environment.pParallel = &sun;
    m_Environment.ambient = {0.1f, 0.1f, 0.1f, 1};
    m_Environment.fog = fog;
    m_pManager->SetFogSetting(4, 0);
    m_pManager->SetSceneEnvironment(&m_Environment);
    EXPECT_TRUE(m_pManager->isScatteringDirty());
    plat::Gx2LogClear();
    m_pManager->CommitChanges();
    EXPECT_FALSE(m_pManager->isScatteringDirty());
    const float t = 1.5f / 0.75f;  // k over (betaR + betaM), times the sun
    // The extinction 0.5 + 0.25 is divided by ln 2, which turns a power of e into a power of 2.
    EXPECT_FLOAT_EQ(Register(false, 40)[0], -0.75f / std::log(2.0f));
    EXPECT_FLOAT_EQ(Register(false, 40)[3], 0.75f);
    EXPECT_FLOAT_EQ(Register(false, 41)[0], 0.2f);
    EXPECT_FLOAT_EQ(Register(false, 42)[0], 0.5f * 3.0f / (16.0f * 3.14159265f) * t);
    // With asymmetry g = 0.5 this is -2g, and register 43 ends in 1 + g * g = 1.25: the two terms
    // of the Henyey-Greenstein denominator. The 0.25 after the Mie coefficient's 1 / (4 pi) is (1
    // - g) squared.
    EXPECT_FLOAT_EQ(Register(false, 42)[3], -1.0f);
    EXPECT_FLOAT_EQ(Register(false, 43)[0], 0.25f / (4.0f * 3.14159265f) * 0.25f * t);
    EXPECT_FLOAT_EQ(Register(false, 43)[3], 1.25f);

    fog.uiEnabled = 0;
    m_pManager->UpdateFog(fog);
    m_pManager->CommitChanges();
    for (uint32_t reg = 40; reg < 43; ++reg) {
        EXPECT_EQ(Register(false, reg), (std::vector<float>{0, 0, 0, 0})) << reg;
    }
    // The last term is 1 + g * g at g = 0, so the phase denominator stays 1 and not 0 while every
    // colour term is gone.
    EXPECT_EQ(Register(false, 43), (std::vector<float>{0, 0, 0, 1}));
}

TEST_F(ShaderLightsTest, TheCameraGivesTheEyeAndDepthTerms)
{
    m_pManager->SetSceneEnvironment(&m_Environment);
    EXPECT_EQ(Value4(OVRA_SHLIB_STATE_TABLE_CAMERA, vEye), (std::vector<float>{3, 4, 5, 1}));
    const std::vector<float> camD = Value4(OVRA_SHLIB_STATE_TABLE_CAMERA, vCamD);
    // Near 1 and far 11 give 1 / 10 and -1 / 10, so 0.1 * z - 0.1 runs from 0 at the near plane to
    // 1 at the far one; the range and the near distance follow.
    EXPECT_FLOAT_EQ(camD[0], 0.1f);
    EXPECT_FLOAT_EQ(camD[1], -0.1f);
    EXPECT_FLOAT_EQ(camD[2], 10.0f);
    EXPECT_FLOAT_EQ(camD[3], 1.0f);
}

// p evaluated on a point gives 1 at the near distance and 0 at the far one, in shadow-map space.
TEST_F(ShaderLightsTest, TheShadowPlaneRunsFromNearToFar)
{
    m_Camera.mW2P.m[3][3] = 0.0f;  // w = z
    m_Camera.mW2P.m[2][3] = 1.0f;
    m_pManager->SetSceneEnvironment(&m_Environment);
    CCafeMath::MatrixScaling(m_pManager->pGetWorldToShadow()[0], {2, 2, 2, 1});
    struct SCase {
        float n;
        float f;
        std::vector<float> plane;
    };
    // The shadow matrix doubles z, so distance 1 lands at 2 and 11 at 22: -0.05 * 2 + 1.1 = 1 and
    // -0.05 * 22 + 1.1 = 0. An empty range gives a constant 1 instead of a division by zero.
    const SCase cases[] = {{1, 11, {0, 0, -0.05f, 1.1f}}, {5, 5, {0, 0, 0, 1}}};
    for (const SCase& c : cases) {
        m_pManager->SetShadowDepthRange(c.n, c.f);
        m_pManager->UpdateShadowFarPlane();
        const std::vector<float> p = Value4(OVRA_SHLIB_STATE_TABLE_OPTIONAL, sdplane);
        for (uint32_t i = 0; i < 4; ++i) {
            EXPECT_FLOAT_EQ(p[i], c.plane[i]) << c.n << " @" << i;
        }
    }
}

TEST_F(ShaderLightsTest, SoftShadowLevelsSelectTheSwitches)
{
    struct SCase {
        uint32_t level;
        std::vector<int32_t> on;
        int32_t loops;
        float jitterZ;
    };
    // Each level keeps the switches of the ones listed before it. The loop count and the smaller
    // jitter z come with the second switch, and level 8 gives the same values as level 5.
    const SCase cases[] = {{0, {0, 0, 0}, 0, 1.0f},     {1, {1, 0, 0}, 0, 1.0f},  {3, {1, 0, 1}, 0, 1.0f},
                           {5, {1, 1, 1}, 12, 1 / 32.0f}, {8, {1, 1, 1}, 12, 1 / 32.0f}};
    for (const SCase& c : cases) {
        m_pManager->SetSoftShadowLevel(c.level);
        m_pManager->UpdateSoftShadow();
        const int32_t* on = Table(OVRA_SHLIB_STATE_TABLE_OPTIONAL)->GetStates()[bSM].value.an;
        EXPECT_EQ(std::vector<int32_t>(on, on + 3), c.on) << c.level;
        EXPECT_EQ(Int(OVRA_SHLIB_STATE_TABLE_OPTIONAL, nSSLoop), c.loops) << c.level;
        EXPECT_FLOAT_EQ(Value(OVRA_SHLIB_STATE_TABLE_OPTIONAL, jitter)[2], c.jitterZ) << c.level;
    }
}

}  // namespace shader_lights_test
