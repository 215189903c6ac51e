// The static-illumination shader over a test file: its colours after creation and the range
// reciprocal each commit derives from them.
#include <gtest/gtest.h>

#include <vector>

#include "gfx/shaderlib/shader_state_table.h"
#include "gfx/shaderlib/static_illumination_shader.h"
#include "shader_object_fixture.h"

namespace static_illumination_shader_test {

using namespace ovra;
using S = CStaticIlluminationShader;

class StaticIlluminationShaderTest : public shader_object_fixture::ShaderObjectFixture {
protected:
    S* pMake()
    {
        S* shader = pCreate<S>(g1s_writer::SG1S{}, &S::s_ParamDecls);
        if (shader != nullptr) {
            m_pTable = shader->pGetParameterTable();
        }
        return shader;
    }
    std::vector<float> Xyz(uint32_t param) const
    {
        const float* v = m_pTable->GetStates()[param].value.af;
        return {v[0], v[1], v[2]};
    }
    void Set(uint32_t param, std::vector<float> xyz)
    {
        m_pTable->SetParameter(param, OVRA_SHLIB_PARAM_FLOAT3, xyz.data(), nullptr);
    }

    CShaderStateTable* m_pTable = nullptr;
};

TEST_F(StaticIlluminationShaderTest, CreationSetsTheColoursAndTheFirstCommitTheRange)
{
    S* shader = pMake();
    ASSERT_NE(shader, nullptr);
    EXPECT_EQ(Xyz(S::kAmbient), (std::vector<float>{0.15f, 0.15f, 0.15f}));
    EXPECT_EQ(Xyz(S::kEmissive), (std::vector<float>{0, 0, 0}));
    EXPECT_EQ(Xyz(S::kScale), (std::vector<float>{1, 1, 1}));
    EXPECT_EQ(Xyz(S::kMaximum), (std::vector<float>{1, 1, 1}));
    for (uint32_t p : {S::kAmbient, S::kEmissive, S::kScale, S::kMaximum}) {
        EXPECT_EQ(m_pTable->GetStates()[p].usStorage, OVRA_SHLIB_STORAGE_INLINE) << p;
    }
    // A new table holds zeros inline: the emissive colour is already what it should be.
    EXPECT_EQ(m_pTable->ullGetModifiedMask(), (1u << S::kAmbient) | (1u << S::kScale) | (1u << S::kMaximum));
    shader->CommitChanges();
    const float range = 1.0f / (1.0f * 1.0f + 0.0f - 0.15f);
    EXPECT_EQ(Xyz(S::kRange), (std::vector<float>{range, range, range}));
    EXPECT_FLOAT_EQ(range, 1.1764705f);
    EXPECT_NE(m_pTable->ullGetModifiedMask() & (1u << S::kRange), 0u);
}

TEST_F(StaticIlluminationShaderTest, TheRangeOfEachChannelIsInvertedOutsideTheBandAroundZero)
{
    const float eps = 1.1920929e-05f;
    struct SCase {
        const char* pcName;
        std::vector<float> ambient, emissive, scale, maximum;
        std::vector<float> range;
    };
    const std::vector<SCase> cases = {
        {"scale 2", {0.15f, 0.15f, 0.15f}, {0, 0, 0}, {2, 2, 2}, {1, 1, 1}, {1 / 1.85f, 1 / 1.85f, 1 / 1.85f}},
        // Ambient equal to scale x maximum + emissive in one channel: that channel stays 0.
        {"one channel flat", {0.5f, 0.15f, 0.15f}, {0.25f, 0, 0}, {0.25f, 1, 1}, {1, 1, 1},
         {0.0f, 1 / 0.85f, 1 / 0.85f}},
        // Differences at and just past the band's edge, and a negative one.
        {"band edges", {0, 0, 1}, {0, 0, 0}, {1, 1, 1}, {eps, 2 * eps, 0.5f}, {eps, 1 / (2 * eps), 1 / -0.5f}},
        {"emissive and maximum", {0.1f, 0.2f, 0.3f}, {0.5f, 0.5f, 0.5f}, {0.5f, 1, 2}, {2, 2, 2},
         {1 / 1.4f, 1 / 2.3f, 1 / 4.2f}},
    };
    S* shader = pMake();
    ASSERT_NE(shader, nullptr);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pcName);
        Set(S::kAmbient, c.ambient);
        Set(S::kEmissive, c.emissive);
        Set(S::kScale, c.scale);
        Set(S::kMaximum, c.maximum);
        m_pTable->SetModifiedBit(S::kScale);
        shader->CommitChanges();
        const std::vector<float> range = Xyz(S::kRange);
        for (int k = 0; k < 3; ++k) {
            EXPECT_FLOAT_EQ(range[k], c.range[k]) << k;
        }
    }
}

TEST_F(StaticIlluminationShaderTest, ACommitWithoutAChangedColourLeavesTheRangeAlone)
{
    S* shader = pMake();
    ASSERT_NE(shader, nullptr);
    shader->CommitChanges();
    m_pTable->ClearModifiedMask();
    Set(S::kRange, {7, 8, 9});  // written by the caller directly
    shader->CommitChanges();
    EXPECT_EQ(Xyz(S::kRange), (std::vector<float>{7, 8, 9}));
    // Any one colour flagged brings the derived value back.
    m_pTable->SetModifiedBit(S::kMaximum);
    shader->CommitChanges();
    EXPECT_FLOAT_EQ(Xyz(S::kRange)[0], 1.1764705f);
    // Re-deriving the same value marks nothing.
    m_pTable->ClearModifiedMask();
    m_pTable->SetModifiedBit(S::kEmissive);
    shader->CommitChanges();
    EXPECT_EQ(m_pTable->ullGetModifiedMask() & (1u << S::kRange), 0u);
}

}  // namespace static_illumination_shader_test
