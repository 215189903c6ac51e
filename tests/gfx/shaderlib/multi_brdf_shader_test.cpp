// The multi-BRDF shaders over test files carrying a BRDF library as user data: the library read at
// creation, stages chosen by index and by name, the variant the mask and dirt textures ask for,
// the lookup texture's binding, the "MBIdx" list items and the environment-map variant.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "gfx/g1s/multi_brdf_data.h"
#include "gfx/g1s/shader_annotations.h"
#include "gfx/resources/cafe_tex_context.h"
#include "gfx/resources/cafe_texture.h"
#include "gfx/shaderlib/environment_texture.h"
#include "gfx/shaderlib/multi_brdf_env_map_shader.h"
#include "gfx/shaderlib/multi_brdf_shader.h"
#include "gfx/shaderlib/shader_state_table.h"
#include "gfx/g1s/slcb_writer.h"
#include "material_shader_fixture.h"

namespace multi_brdf_shader_test {

using namespace ovra;
using B = CMultiBRDFShader;
using V = S_FLOAT_VECTOR4;

// Builds a small BRDF library in memory, puts it into a shader file as user data and drives the
// shader created from that file through parameter writes, texture stages and commits. Library()
// derives each record's values from its index, so a stage filled from the wrong record shows, and
// pMake() adds the annotations, option records and samplers used by every test but the
// malformed-library one. Tests write a parameter or bind textures first and call CommitChanges()
// next, because stage vectors, current option words and sampler bindings are checked after it.
// Requested and current option words are separate: a record that differs from the request may
// serve it.
constexpr uint32_t kLookupSampler = 6;
// Option records are built from unsigned words; the fixture casts them to int32_t when reading, so
// this comes back as -1.
constexpr uint32_t kMinus1 = 0xFFFFFFFFu;

// Record i has scale (i, i, i), offset, size and ambient i + 0.25, 0.5 and 0.75.
slcb_writer::SSlcb Library(uint32_t count, std::vector<std::string> names)
{
    slcb_writer::SSlcb s;
    // Emptied first, so the library holds exactly count records whatever a new SSlcb starts with.
    s.records.clear();
    for (uint32_t i = 0; i < count; ++i) {
        // Record 2, for example, has scale 2, offset 2.25, size 2.5 and ambient 2.75. These
        // fractions are exact in binary floating point, so the tests can compare them with ==.
        const float f = static_cast<float>(i);
        slcb_writer::SRecord r;
        for (int k = 0; k < 4; ++k) {
            // Only three scale values are set; the w of a stage's scale is the shader's own doing,
            // and the tests check it separately.
            if (k < 3) {
                r.afScale[k] = f;
            }
            r.afOffset[k] = f + 0.25f;
            r.afSize[k] = f + 0.5f;
            r.afAmbient[k] = f + 0.75f;
        }
        s.records.push_back(r);
    }
    // An empty list makes a library for which bHasNames() is false; otherwise there is one name
    // per record, in record order.
    s.names = std::move(names);
    return s;
}

// A test has to create its shader before using Table() or SetInts(), since both work on m_pShader.
class MultiBRDFShaderTest : public material_shader_fixture::MaterialShaderFixture {
protected:
    // A file with the library as user data, an "MBIdx" annotation (which also asks for names),
    // option records (stage count, dirt option, mask option) and samplers for the mask, dirt and
    // lookup textures.
    template <typename T = B>
    T* pMake(const slcb_writer::SSlcb& library, std::vector<std::vector<uint32_t>> options,
             const S_SHLIB_SHADER_PARAM_DECL_LIST* decls = &B::s_ParamDecls)
    {
        g1s_writer::SG1S d;
        d.userData = slcb_writer::Build(library);
        d.bAnnotations = true;
        // The order matters: the list-item test fetches "MBIdx" as annotation 0 and "other" as
        // annotation 1.
        d.annotations = {{0, 5, "MBIdx", {}, "", 4}, {0, 1, "other", {}, "x;yy;zzz", 1}};
        material_shader_fixture::SetOptionRecords(d, options);
        // Usage and sampler are different numbers here: the lookup texture sits on sampler 6,
        // while usage 6 is the environment map, on sampler 7.
        d.samplerTables = {{{B::kUsageMask, 0, 1, 0, "sMask"},
                            {B::kUsageDirt, 0, 2, 1, "sDirt"},
                            {B::kUsageLookup, 0, static_cast<int16_t>(kLookupSampler), 2, "sBRDF"},
                            {6, 0, 7, 3, "sEnv"}}};
        return pCreate<T>(d, decls);
    }
    CShaderStateTable* Table() const { return m_pShader->pGetParameterTable(); }
    // The value count is the length of the list, so the same helper writes the single kStageNum
    // and all four kIndices.
    void SetInts(uint32_t param, std::vector<int32_t> values)
    {
        m_pShader->SetParameter(param, OVRA_SHLIB_PARAM_INT, static_cast<uint32_t>(values.size()), values.data(),
                                nullptr);
    }
    // The first record is the current one after creation: one stage, neither dirt nor mask. The
    // environment variant has more words per record and builds its own list.
    const std::vector<std::vector<uint32_t>> kOptions = {
        {1, kMinus1, kMinus1}, {4, kMinus1, kMinus1}, {2, 0, 0}, {2, 1, 1}, {3, kMinus1, 0}};
};

TEST_F(MultiBRDFShaderTest, CreationReadsTheLibraryAndSetsTheStartValues)
{
    B* shader = pMake(Library(3, {"a", "bc", "d"}), kOptions);
    ASSERT_NE(shader, nullptr);
    ASSERT_NE(shader->pGetMultiBRDFData(), nullptr);
    EXPECT_EQ(shader->pGetMultiBRDFData()->uiGetCount(), 3u);
    EXPECT_TRUE(shader->pGetMultiBRDFData()->bHasNames());
    EXPECT_EQ(shader->pGetMultiBRDFData()->uiGetRefCount(), 1u);
    const S_SHLIB_SHADER_PARAM_STATE* s = Table()->GetStates();
    // The start values agree with the first option record: one stage, with every index at record
    // 0.
    EXPECT_EQ(s[B::kStageNum].value.an[0], 1);
    EXPECT_EQ(std::vector<int32_t>(s[B::kIndices].value.an, s[B::kIndices].value.an + 4),
              (std::vector<int32_t>{0, 0, 0, 0}));
    EXPECT_EQ(s[B::kDirt].value.af[0], 1.0f);
    // Addresses are compared, not contents: the table refers to the shader's own stage arrays, so
    // whatever the shader writes there is what the table hands out.
    EXPECT_EQ(Table()->pGetData(B::kOffset), shader->pGetStageOffsets());
    EXPECT_EQ(Table()->pGetData(B::kSize), shader->pGetStageSizes());
    EXPECT_EQ(Table()->pGetData(B::kScale), shader->pGetStageScales());
    EXPECT_EQ(Table()->pGetData(B::kAmbient), shader->pGetStageAmbients());
    EXPECT_EQ(shader->uiGetLookupSampler(), kLookupSampler);
    EXPECT_EQ(shader->GetMultiBRDFStageNum(), 1);
    EXPECT_EQ(shader->GetDirtTexCoordOption(), -1);
    EXPECT_EQ(shader->GetMaskTexCoordOption(), -1);
}

TEST_F(MultiBRDFShaderTest, StagesComeFromTheChosenRecordsAndTheCountIsHeldToFour)
{
    B* shader = pMake(Library(3, {}), kOptions);
    ASSERT_NE(shader, nullptr);
    EXPECT_FALSE(shader->pGetMultiBRDFData()->bHasNames());
    // Six is more than the four stages there are, so the request checked below is 4.
    SetInts(B::kStageNum, {6});
    SetInts(B::kIndices, {2, 0, 7, -1});  // 7 and -1 name no record
    shader->CommitChanges();
    // Without a mask texture the current record (stage count 1) serves a request for 4.
    EXPECT_EQ(RequestedWords(1), (std::vector<int32_t>{4}));
    // The option check ignores the stage count while the mask word is -1. The current {1, -1, -1}
    // therefore passes for {4, -1, -1}, and the exact record in kOptions is not switched to.
    EXPECT_EQ(shader->GetMultiBRDFStageNum(), 1);
    struct SStage {
        uint32_t uiStage;
        V scale, offset, size, ambient;
    };
    // Stage 0 has index 2 and so takes record 2's numbers; stage 1 takes record 0's. The scale's w
    // is 0 for these two but 1 where the index names no record.
    const SStage stages[] = {
        {0, {2, 2, 2, 0}, {2.25f, 2.25f, 2.25f, 2.25f}, {2.5f, 2.5f, 2.5f, 2.5f}, {2.75f, 2.75f, 2.75f, 2.75f}},
        {1, {0, 0, 0, 0}, {0.25f, 0.25f, 0.25f, 0.25f}, {0.5f, 0.5f, 0.5f, 0.5f}, {0.75f, 0.75f, 0.75f, 0.75f}},
        // A bad index: no reflectance; the offset keeps what it had.
        {2, {0, 0, 0, 1}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}},
        {3, {0, 0, 0, 1}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}},
    };
    auto same = [](const V& a, const V& b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; };
    for (const SStage& s : stages) {
        SCOPED_TRACE(s.uiStage);
        EXPECT_TRUE(same(shader->pGetStageScales()[s.uiStage], s.scale));
        EXPECT_TRUE(same(shader->pGetStageOffsets()[s.uiStage], s.offset));
        EXPECT_TRUE(same(shader->pGetStageSizes()[s.uiStage], s.size));
        EXPECT_TRUE(same(shader->pGetStageAmbients()[s.uiStage], s.ambient));
    }
    // All four stages count as modified, although the current record uses only one. The loop
    // relies on the vector parameters being numbered in a row from kOffset to kAmbient.
    for (uint32_t p = B::kOffset; p <= B::kAmbient; ++p) {
        EXPECT_EQ(Table()->GetStates()[p].usModifiedCount, 4u) << p;
    }
    // The lookup texture is bound to its sampler.
    ASSERT_NE(shader->pGetMultiBRDFData()->pGetTexContext(), nullptr);
    EXPECT_EQ(shader->pGetTextureBinding(kLookupSampler), shader->pGetMultiBRDFData()->pGetTexContext()->pGetHandle(0));
}

TEST_F(MultiBRDFShaderTest, MaskAndDirtTexturesChooseTheirCoordinateOptions)
{
    // Each step's request has an exact record here. The stage count is 1 throughout, because with
    // a mask bound a differing count would rule a record out.
    B* shader = pMake(Library(1, {}), {{1, kMinus1, kMinus1}, {1, 0, 0}, {1, 1, 0}, {1, kMinus1, 0}, {1, 1, 1}});
    ASSERT_NE(shader, nullptr);
    CCafeTexContext* context = pContext(4);
    struct SStep {
        const char* pcName;
        std::vector<uint16_t> usages, coordinates;
        uint16_t usBlendStages;
        std::vector<int32_t> words;  // dirt and mask words of the record chosen
    };
    // A word is -1 without its texture, 0 when the texture uses the base coordinate set and 1 when
    // it uses another. In the last step the mask's set 2 equals stage 0's set 2, so its word is 0
    // although the set number is not.
    const SStep steps[] = {
        {"neither", {}, {}, 0, {-1, -1}},
        {"both on the base set", {B::kUsageMask, B::kUsageDirt}, {0, 0}, 0, {0, 0}},
        {"dirt on its own set", {B::kUsageMask, B::kUsageDirt}, {0, 1}, 0, {1, 0}},
        // With blend stages the base set is stage 0's.
        {"base set of stage 0", {1, B::kUsageMask}, {2, 2}, 1, {-1, 0}},
    };
    for (const SStep& s : steps) {
        SCOPED_TRACE(s.pcName);
        shader->SetTextures(material_shader_fixture::Stages(s.usages, s.coordinates, s.usBlendStages), context);
        shader->CommitChanges();
        EXPECT_EQ(CurrentWords(3), (std::vector<int32_t>{1, s.words[0], s.words[1]}));
        // Ends the scene so that the next step's stages replace these textures; the dirt texture
        // of the third step must not count in the fourth, which expects -1 for it.
        shader->EndScene();
    }
}

TEST_F(MultiBRDFShaderTest, TheOptionCheckLetsTheStageCountGoOnlyWithoutAMask)
{
    B* shader = pMake(Library(1, {}), kOptions);
    ASSERT_NE(shader, nullptr);
    struct SCase {
        std::vector<uint32_t> candidate, request;
        bool bOK;
    };
    // The check is not symmetric. A candidate with word 1, a separate coordinate set, serves a
    // request for 0, but 0 does not serve 1. A candidate with a mask does not serve a request
    // without one, nor the reverse.
    const SCase cases[] = {
        {{2, kMinus1, kMinus1}, {3, kMinus1, kMinus1}, true},
        {{2, kMinus1, 0}, {3, kMinus1, 0}, false},
        {{2, kMinus1, kMinus1}, {3, kMinus1, 0}, false},
        {{3, 1, 1}, {3, 0, 0}, true},
        {{3, 0, 0}, {3, 1, 0}, false},
        {{3, 0, 1}, {3, 0, kMinus1}, false},
    };
    for (const SCase& c : cases) {
        // Candidate first, request second. Both temporary records live until the full expression
        // ends, so the raw pointers stay valid during the call.
        EXPECT_EQ(shader->IsOptionSettingOK(Record(c.candidate).data(), Record(c.request).data()), c.bOK)
            << static_cast<int32_t>(c.candidate[0]) << "," << static_cast<int32_t>(c.candidate[1]) << ","
            << static_cast<int32_t>(c.candidate[2]);
    }
}

TEST_F(MultiBRDFShaderTest, NamesOfAPropertySetBecomeIndices)
{
    B* shader = pMake(Library(3, {"a", "bc", "d"}), kOptions);
    ASSERT_NE(shader, nullptr);
    struct SCase {
        const char* pcName;
        std::string text;
        uint16_t usIndexCount;
        std::vector<int32_t> indices;
    };
    const SCase cases[] = {
        {"first and third", "a\r\nd", 4, {0, 2, 9, 9}},
        {"line feeds, an unknown name keeps its index", "bc\nzz\na", 4, {1, 9, 0, 9}},
        {"held to the index count", "d\nd\nd", 2, {2, 2, 9, 9}},
        {"a final carriage return", "bc\r", 4, {1, 9, 9, 9}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pcName);
        // The call writes into this array through the property, so each case starts afresh; a
        // remaining 9 marks a slot that was not touched.
        std::vector<int32_t> indices = {9, 9, 9, 9};
        // The count of "MBName" is its length in characters without a terminator, while that of
        // "MBIdx" is the number of slots that may be written.
        S_MD_PROPERTY properties[] = {
            {-1, static_cast<uint16_t>(c.text.size()), "MBName", c.text.data()},
            {-1, c.usIndexCount, "MBIdx", indices.data()},
        };
        S_MD_PROPERTYSET set = {2, properties};
        shader->ValidateParameterID(&set);
        EXPECT_EQ(indices, c.indices);
    }
    // Without an "MBIdx" property nothing is looked up.
    S_MD_PROPERTY lone[] = {{-1, 1, "MBName", "a"}};
    S_MD_PROPERTYSET set = {1, lone};
    shader->ValidateParameterID(&set);
}

TEST_F(MultiBRDFShaderTest, IndexListItemsAreTheBRDFNamesOrTheirNumbers)
{
    for (bool named : {true, false}) {
        SCOPED_TRACE(named);
        std::vector<std::string> names;
        if (named) {
            // Thirteen names for thirteen records. The last, at index 12, has eight characters,
            // which puts the buffer sizes 8 and 9 on either side of fitting.
            names = {"a", "bc", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "longname"};
        }
        B* shader = pMake(Library(13, names), kOptions);
        ASSERT_NE(shader, nullptr);
        const CShaderParameterAnnotations index = GetAnnotation(*m_pFile, 0);
        const CShaderParameterAnnotations other = GetAnnotation(*m_pFile, 1);
        EXPECT_EQ(shader->GetUIListItemNum(&index), 13u);
        EXPECT_EQ(shader->GetUIListItemNum(&other), 3u);  // the base class's count of "x;yy;zzz"
        struct SCase {
            uint32_t uiIndex;
            uint32_t uiSize;
            uint32_t uiResult;
            const char* pcText;
        };
        // "longname" needs nine bytes with its terminator; given eight, the buffer becomes empty
        // but the result is still 8. A number that does not fit, such as 12 in two bytes, gives 0
        // instead. Index 13 is one past the end and gives 0 in both lists.
        const std::vector<SCase> cases =
            named ? std::vector<SCase>{{1, 8, 2, "bc"}, {12, 9, 8, "longname"}, {12, 8, 8, ""}, {13, 8, 0, ""}}
                  : std::vector<SCase>{{12, 8, 2, "12"}, {0, 2, 1, "0"}, {12, 2, 0, ""}, {13, 8, 0, ""}};
        for (const SCase& c : cases) {
            char buffer[16];
            // With the buffer full of Q, an empty string in the result must have been written by
            // the call.
            std::memset(buffer, 'Q', sizeof(buffer));
            EXPECT_EQ(shader->GetUIListItemString(buffer, c.uiSize, &index, c.uiIndex), c.uiResult) << c.uiIndex;
            EXPECT_STREQ(buffer, c.pcText) << c.uiIndex;
        }
        char buffer[8];
        EXPECT_EQ(shader->GetUIListItemString(buffer, sizeof(buffer), &other, 1), 2u);
        EXPECT_STREQ(buffer, "yy");
    }
}

TEST_F(MultiBRDFShaderTest, AMalformedLibraryLeavesTheShaderWithoutStages)
{
    slcb_writer::SSlcb library = Library(2, {});
    g1s_writer::SG1S d;
    d.userData = slcb_writer::Build(library);
    // The record count is a big-endian word at 0x0C; it was 2, so clearing its last byte makes it
    // 0.
    d.userData[0x0C + 3] = 0;  // no records
    material_shader_fixture::SetOptionRecords(d, kOptions);
    B* shader = pCreate<B>(d, &B::s_ParamDecls);
    ASSERT_NE(shader, nullptr);
    EXPECT_EQ(shader->pGetMultiBRDFData(), nullptr);
    // Creation succeeds without library data, so a stage request and a commit have to cope with
    // the null pointer: the count stays 1 and no lookup texture is bound.
    SetInts(B::kStageNum, {2});
    shader->CommitChanges();
    EXPECT_EQ(shader->GetMultiBRDFStageNum(), 1);
    EXPECT_EQ(shader->pGetTextureBinding(shader->uiGetLookupSampler()), nullptr);
}

using E = CMultiBRDFEnvMapShader;

TEST_F(MultiBRDFShaderTest, TheEnvironmentVariantHoldsItsMapAndRangeAndChoosesItsWords)
{
    // Seven words per record: the three of the base shader, then four for the environment map. The
    // two records differ only in the last, the RGBS switch.
    std::vector<std::vector<uint32_t>> options;
    for (uint32_t rgbs : {0u, 1u}) {
        options.push_back({1, kMinus1, kMinus1, 2, 0, 0, rgbs});
    }
    // This variant has more parameters than the base shader, so pMake()'s default declaration list
    // would not do.
    E* shader = pMake<E>(Library(2, {}), options, E::GetLocalParamDeclList());
    ASSERT_NE(shader, nullptr);
    CShaderStateTable* table = Table();
    ASSERT_EQ(table->uiGetParameterCount(), static_cast<uint32_t>(E::kEnvParamCount));
    EXPECT_EQ(shader->fGetRGBSMaxValue(), 1.0f);
    // Here the scale's w carries the RGBS maximum: 1 at the start and 8 once an entry with that
    // range is set.
    EXPECT_EQ(shader->pGetStageScales()[0].w, 1.0f);
    const float* fresnel = static_cast<const float*>(table->pGetData(E::kFresnel));
    ASSERT_NE(fresnel, nullptr);
    EXPECT_FLOAT_EQ(fresnel[0], 0.14f);
    EXPECT_EQ(static_cast<const float*>(table->pGetData(E::kReflection))[5], 1.0f);
    EXPECT_EQ(shader->uiGetEnvironmentSampler(), 7u);

    // The environment matrix's first three rows go to "mW2E".
    S_FLOAT_MATRIX44 m;
    // Each element encodes its place, so row 2, column 3 is 23. Row 3 would start with 30 if it
    // were copied; the 0 checked below shows that it is not.
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            m.m[r][c] = static_cast<float>(10 * r + c);
        }
    }
    table->ClearModifiedMask();
    shader->SetEnvironmentMatrix(m);
    const auto* stored = static_cast<const S_FLOAT_MATRIX44*>(table->pGetData(E::kEnvMatrix));
    EXPECT_EQ(stored->m[2][3], 23.0f);
    EXPECT_EQ(stored->m[3][0], 0.0f);  // row 3 stays the identity's
    EXPECT_EQ(table->GetStates()[E::kEnvMatrix].usModifiedCount, 3u);

    // An environment texture's entry sets the range, the RGBS switch and the map type.
    CCafeTexContext* context = pContext(2);
    // Entry 1 is the one chosen: its range 8 turns the RGBS word on, and its map type 2 becomes
    // word 3 of the request.
    const CEnvironmentTexture::S_ENTRY entries[2] = {{0.0f, 2, {}}, {8.0f, 2, {}}};
    CEnvironmentTexture environment(context, entries, 2);
    shader->SetEnvironmentTexture(&environment, 1);
    EXPECT_EQ(environment.uiGetRefCount(), 1u);
    EXPECT_EQ(shader->pGetEnvironmentHolder(), &environment);
    EXPECT_EQ(shader->pGetEnvironmentElement(), context->pGetHandle(1));
    EXPECT_EQ(shader->fGetRGBSMaxValue(), 8.0f);
    EXPECT_EQ(shader->pGetStageScales()[0].w, 8.0f);
    EXPECT_EQ(RequestedWords(7), (std::vector<int32_t>{1, -1, -1, 2, 0, 0, 1}));
    shader->CommitChanges();
    EXPECT_EQ(CurrentWords(7)[6], 1);
    EXPECT_EQ(shader->pGetTextureBinding(7), shader->pGetEnvironmentElement());

    // Only usage 6 is an environment map; a null holder clears both.
    CCafeTexture* texture = m_pDevice->CreateTexture(4, 4, 1, OVRA_PIXEL_FORMAT_R8G8B8A8, OVRA_GD_TEXTURE_USAGE_DEFAULT);
    ASSERT_NE(texture, nullptr);
    // Usage 5 must leave the holder and element as they are.
    shader->SetTextureHandle(5, &texture->GetElem(), texture);
    EXPECT_EQ(shader->pGetEnvironmentHolder(), &environment);
    // Replacing the holder releases the old one, whose count returns to 0 while the local object
    // lives on. The texture then has two references, the creator's and the shader's.
    shader->SetEnvironmentTexture(texture);
    EXPECT_EQ(environment.uiGetRefCount(), 0u);
    EXPECT_EQ(texture->uiGetRefCount(), 2u);
    EXPECT_EQ(shader->pGetEnvironmentElement(), &texture->GetElem());
    // Clearing the usage drops the shader's reference, leaving the test's own, which is released
    // below.
    shader->SetTextureHandle(E::kUsageEnvironment, nullptr, nullptr);
    EXPECT_EQ(shader->pGetEnvironmentHolder(), nullptr);
    EXPECT_EQ(shader->pGetEnvironmentElement(), nullptr);
    EXPECT_EQ(texture->uiGetRefCount(), 1u);
    bReleaseResource(texture);

    struct SCase {
        std::vector<uint32_t> candidate, request;
        bool bOK;
    };
    // The RGBS word is compared as on or off, so 1 serves 5 but 0 does not serve 1. Words 3 and 4
    // rule a record out when they differ, as 3 against 2 and 1 against 0 do, whereas 4 in word 5
    // serves a request for 1.
    const SCase cases[] = {
        {{1, kMinus1, kMinus1, 2, 0, 0, 1}, {1, kMinus1, kMinus1, 2, 0, 0, 5}, true},
        {{1, kMinus1, kMinus1, 3, 0, 0, 1}, {1, kMinus1, kMinus1, 2, 0, 0, 1}, false},
        {{1, kMinus1, kMinus1, 2, 1, 0, 1}, {1, kMinus1, kMinus1, 2, 0, 0, 1}, false},
        {{1, kMinus1, kMinus1, 2, 0, 4, 1}, {1, kMinus1, kMinus1, 2, 0, 1, 1}, true},
        {{1, kMinus1, kMinus1, 2, 0, 0, 0}, {1, kMinus1, kMinus1, 2, 0, 0, 1}, false},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(shader->IsOptionSettingOK(Record(c.candidate).data(), Record(c.request).data()), c.bOK);
    }
}

}  // namespace multi_brdf_shader_test
