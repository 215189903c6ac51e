// The material shaders with a normal map: each one's normal-map option block sits after the words
// its material shader owns, and the normal map's stage requests the specular-map variant there.
#include <gtest/gtest.h>

#include <vector>

#include "gfx/shaderlib/material_normal_map_shaders.h"
#include "material_shader_fixture.h"

namespace material_normal_map_shaders_test {

using namespace ovra;

// A shader, the first word of its normal-map block and whether its material's words 1 and 2 are the
// multi-BRDF coordinate options (-1 while no dirt or mask texture is bound).
template <typename T, uint32_t kFirst, bool kBrdf = false>
struct SVariant {
    using Shader = T;
    static constexpr uint32_t kFirstWord = kFirst;
    static constexpr bool kBrdfWords = kBrdf;
};

template <typename V>
class MaterialNormalMapShadersTest : public material_shader_fixture::MaterialShaderFixture {};

using Variants = ::testing::Types<SVariant<CStaticIlluminationNormalMapShader, 0>, SVariant<CNDFNormalMapShader, 2>,
                                  SVariant<CSkinNormalMapShader, 3>, SVariant<CMultiBRDFNormalMapShader, 3, true>,
                                  SVariant<CMultiBRDFNormalMapEnvMapShader, 7, true>>;
TYPED_TEST_SUITE(MaterialNormalMapShadersTest, Variants);

// Two option records: the material's words at their no-texture values and the normal map's 0, and the same with the specular-map word of the normal-map block
// set. A normal-map stage whose alpha holds the specular map picks the second; without it, the first.
TYPED_TEST(MaterialNormalMapShadersTest, TheSpecularMapWordSitsAfterTheMaterialsOwnWords)
{
    using T = typename TypeParam::Shader;
    constexpr uint32_t b = TypeParam::kFirstWord;
    std::vector<uint32_t> plain(b + 3, 0);
    if (TypeParam::kBrdfWords) {
        plain[1] = plain[2] = 0xFFFFFFFFu;
    }
    std::vector<uint32_t> specular = plain;
    specular[b + 2] = 1;
    g1s_writer::SG1S d;
    material_shader_fixture::SetOptionRecords(d, {plain, specular});
    d.samplerTables = {{{3, 0, 5, 1, "sNormal"}}};
    T* shader = this->template pCreate<T>(d, &T::s_ParamDecls);
    ASSERT_NE(shader, nullptr);
    S_SHLIB_TEXTURE_STAGES stages = material_shader_fixture::Stages({3});
    for (const bool withSpecular : {true, false}) {
        stages.aStage[0].usAlphaUsage = withSpecular ? 2 : 0;
        shader->SetTextures(stages, this->pContext(1));
        shader->CommitChanges();
        EXPECT_EQ(shader->IsIncludedSpecularMap(), withSpecular);
        std::vector<int32_t> expected(plain.begin(), plain.end());
        expected[b + 2] = withSpecular ? 1 : 0;
        EXPECT_EQ(this->CurrentWords(b + 3), expected) << withSpecular;
        shader->EndScene();
    }
}

}  // namespace material_normal_map_shaders_test
