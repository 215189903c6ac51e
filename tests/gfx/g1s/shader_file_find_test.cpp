// The setting searches of a G1S file: each cost term pinned to its exact value (a probe record
// behind a reference record of the same cost loses the tie, behind one costing one more it wins),
// the scene search's compatible and extra rule, the material relaxation, the texture-blend "found
// below 16", ties going to the lower index, and -1 for a kind without records.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "gfx/g1s/g1s_file_fixture.h"
#include "gfx/g1s/g1s_writer.h"
#include "gfx/g1s/shader_file.h"
#include "gfx/g1s/shader_settings.h"

namespace shader_file_find_test {

using ovra::CShaderFile;
using ovra::S_SHLIB_INSTANCING_SETTING;
using ovra::S_SHLIB_MATERIAL_SETTING;
using ovra::S_SHLIB_MRT_SETTING;
using ovra::S_SHLIB_SCENE_SETTING;
using ovra::S_SHLIB_SKINNING_SETTING;
using ovra::S_SHLIB_TEXBLEND_SETTING;

// Per kind: its table in the writer, its search, and a reference record that costs exactly n
// against a request (built from terms other than the ones the rows probe where it can be).
int KindOf(const S_SHLIB_SCENE_SETTING&) { return 0; }
// The number is the kind's slot in the writer's auiCounts and aSettings arrays. LoadRecords picks
// the slot from the record type through these overloads, so they have to stay in the writer's
// order, with scene at 0 and material at 3.
int KindOf(const S_SHLIB_INSTANCING_SETTING&) { return 1; }
int KindOf(const S_SHLIB_SKINNING_SETTING&) { return 2; }
int KindOf(const S_SHLIB_MATERIAL_SETTING&) { return 3; }
int KindOf(const S_SHLIB_TEXBLEND_SETTING&) { return 4; }
int KindOf(const S_SHLIB_MRT_SETTING&) { return 5; }

// One name over the six searches lets the templates below call whichever fits the record type. The
// found pointer is handed on as it is, null included.
int32_t Find(const CShaderFile& f, const S_SHLIB_SCENE_SETTING& r, bool* found) { return f.FindSceneSetting(r, found); }
int32_t Find(const CShaderFile& f, const S_SHLIB_INSTANCING_SETTING& r, bool* found)
{
    return f.FindInstancingSetting(r, found);
}
int32_t Find(const CShaderFile& f, const S_SHLIB_SKINNING_SETTING& r, bool* found)
{
    return f.FindSkinningSetting(r, found);
}
int32_t Find(const CShaderFile& f, const S_SHLIB_MATERIAL_SETTING& r, bool* found)
{
    return f.FindMaterialSetting(r, found);
}
int32_t Find(const CShaderFile& f, const S_SHLIB_TEXBLEND_SETTING& r, bool* found)
{
    return f.FindTextureBlendSetting(r, found);
}
int32_t Find(const CShaderFile& f, const S_SHLIB_MRT_SETTING& r, bool* found) { return f.FindMRTSetting(r, found); }

// The request itself with the shadow mode n further off (a record without bit 8 pays the distance).
S_SHLIB_SCENE_SETTING Reference(const S_SHLIB_SCENE_SETTING& request, uint32_t n)
{
    // With bit 8 in the record a higher shadow mode counts as extra and not as a miss, so a
    // reference that copied the bit would no longer cost n.
    EXPECT_EQ(request.uiFlags & 0x100u, 0u) << "the reference needs a request without bit 8";
    S_SHLIB_SCENE_SETTING r = request;
    // Request bits outside 0x37FF are not matched, so the record leaves them out: a request of
    // 0x800 gives a reference with flags 0.
    r.uiFlags = request.uiFlags & 0x37FFu;
    // Without bit 8 each step of shadow mode costs 1, for a request without a shadow as well.
    // Everything else is copied and adds nothing, so n alone is the cost, even at 131072.
    r.uiShadowMode = request.uiShadowMode + n;
    return r;
}
S_SHLIB_INSTANCING_SETTING Reference(const S_SHLIB_INSTANCING_SETTING& request, uint32_t n)
{
    // The search costs a record as (request & 0xF1FF1) ^ flags, so putting n into the masked
    // request gives back exactly n. A request of 0x10E00E masks to 0, and its reference for n = 1
    // has flags 1 and costs 1.
    return {(request.uiFlags & 0xF1FF1u) ^ n};
}
// Every feature the request may need, no palette rule, n more weights than asked.
S_SHLIB_SKINNING_SETTING Reference(const S_SHLIB_SKINNING_SETTING& request, uint32_t n)
{
    // The reference never carries bit 0, because that bit takes away the plain charge for a
    // different weight count, which is the term that makes up n. A request with bit 0 would
    // therefore ask for a flag the reference lacks.
    EXPECT_EQ(request.uiFlags & 1u, 0u) << "the reference needs a request without bit 0";
    // Bits 5 to 7 are copied because a difference in them is charged on its own. Bit 2, part of
    // 0x1C, removes the palette-against-none charge. Size and limit equal the request's, which
    // leaves 1 for each weight above the request.
    return {(request.uiFlags & 0xE0u) | 0x1Cu, request.uiWeightNum + n, request.uiPaletteSize,
            request.uiPaletteLimit};
}
// Every flag the request can have, operations not compared, n stages more than asked.
S_SHLIB_TEXBLEND_SETTING Reference(const S_SHLIB_TEXBLEND_SETTING& request, uint32_t n)
{
    S_SHLIB_TEXBLEND_SETTING r = request;
    // Bit 0 lowers the price of a surplus stage from 16 to 1, bit 1 stops the stage operations
    // from counting, and bits 4 and 8 forgive differences in bits 5 and 6. Bit 7 is copied from
    // the request, since a difference there can cost 1 and would spoil the total.
    r.uiFlags = 0xF7Fu | (request.uiFlags & 0x80u);
    r.uiStageNum = request.uiStageNum + n;
    return r;
}
// The third value n away (then the second and first for what does not fit a byte's distance).
S_SHLIB_MRT_SETTING Reference(const S_SHLIB_MRT_SETTING& request, uint32_t n)
{
    // The cost is a number in base 256 with the three distances as its digits, so n is split the
    // same way. For n = 768 the parts are 0, 3, 0, and for 769 they are 0, 3, 1.
    S_SHLIB_MRT_SETTING r = request;
    const uint32_t parts[3] = {n >> 16, (n >> 8) & 0xFF, n & 0xFF};
    for (int k = 0; k < 3; ++k) {
        const int32_t v = request.acValue[k];
        const int32_t d = static_cast<int32_t>(parts[k]);
        // A distance has to fit on one side of the requested value within -128 to 127. From 0 a
        // distance of 128 is reached downward, but 200 is not reached at all.
        EXPECT_TRUE(v + d <= 127 || v - d >= -128) << "a distance the reference cannot reach";
        // It goes upward when that fits and downward otherwise. From -128 a distance of 255 gives
        // 127.
        r.acValue[k] = static_cast<int8_t>(v + d <= 127 ? v + d : v - d);
    }
    return r;
}

// One row is a request, the record under test and the cost that record must have against it.
// ExpectCosts supplies the reference records, so a row needs no second record of its own.
template <typename R>
struct SCostRow {
    const char* pcName;
    R request;
    R probe;
    uint32_t uiCost;  // 0: the probe is exact or compatible
    bool bFound;      // the found flag when the probe is chosen
};

// The helpers build a file holding records of a single kind and search it. A record's position in
// the vector is the index the search is expected to return.
class ShaderFileFindTest : public g1s_file_fixture::G1SFileFixture {
protected:
    template <typename R>
    const CShaderFile& LoadRecords(const std::vector<R>& records)
    {
        g1s_writer::SG1S d;
        // The kind comes from the first record, so the vector must not be empty. The test for
        // kinds without records calls Load directly for that reason.
        const int kind = KindOf(records.front());
        d.auiCounts[kind] = static_cast<uint32_t>(records.size());
        for (const R& r : records) {
            g1s_writer::AppendSetting(d.aSettings[kind], r);
        }
        return Load(d);
    }

    // Two loads close in on a cost from both sides. If the reference at index 0 wins with cost c,
    // the probe costs at least c; if the probe at index 1 wins against c + 1, it costs at most c.
    // For one point light short, the references cost 256 and 257.
    template <typename R>
    void ExpectCosts(const std::vector<SCostRow<R>>& rows)
    {
        for (const SCostRow<R>& row : rows) {
            SCOPED_TRACE(row.pcName);
            // The flag starts as the opposite of what the row expects, so a search that never
            // writes it fails the row.
            bool found = !row.bFound;
            // A cost of 0 has no lower side to test, so a single load is enough: the probe must
            // beat a reference that is 1 off. Such a row must report found.
            if (row.uiCost == 0) {
                EXPECT_EQ(Find(LoadRecords<R>({Reference(row.request, 1), row.probe}), row.request, &found), 1);
                EXPECT_TRUE(found);
                continue;
            }
            // The null pointer also shows that the found flag is optional when the kind has
            // records.
            EXPECT_EQ(Find(LoadRecords<R>({Reference(row.request, row.uiCost), row.probe}), row.request, nullptr), 0)
                << "costs less than " << row.uiCost;
            EXPECT_EQ(Find(LoadRecords<R>({Reference(row.request, row.uiCost + 1), row.probe}), row.request, &found), 1)
                << "costs more than " << row.uiCost;
            EXPECT_EQ(found, row.bFound);
        }
    }

    // For cases that are about which of several records wins and not about an exact cost. As
    // above, the flag starts opposite to the expected value.
    template <typename R>
    void ExpectChoice(const R& request, const std::vector<R>& records, int32_t index, bool expectFound)
    {
        bool found = !expectFound;
        EXPECT_EQ(Find(LoadRecords(records), request, &found), index);
        EXPECT_EQ(found, expectFound);
    }
};

TEST_F(ShaderFileFindTest, AKindWithoutRecordsGivesMinusOneNotFound)
{
    const CShaderFile& file = Load(g1s_writer::SG1S{});
    // All flags start true, so the loop below proves that each search cleared its own.
    bool found[6] = {true, true, true, true, true, true};
    EXPECT_EQ(file.FindSceneSetting({}, &found[0]), -1);
    EXPECT_EQ(file.FindInstancingSetting({}, &found[1]), -1);
    EXPECT_EQ(file.FindSkinningSetting({}, &found[2]), -1);
    EXPECT_EQ(file.FindMaterialSetting({}, &found[3]), -1);
    EXPECT_EQ(file.FindTextureBlendSetting({}, &found[4]), -1);
    EXPECT_EQ(file.FindMRTSetting({}, &found[5]), -1);
    for (bool f : found) {
        EXPECT_FALSE(f);
    }
    EXPECT_EQ(file.FindMRTSetting({}, nullptr), -1);
}

TEST_F(ShaderFileFindTest, PointLightsAgainstFewerAndMoreChooseTheCheaperExcess)
{
    // The four light counts are parallel, point, spot and hemisphere, in that order.
    const S_SHLIB_SCENE_SETTING twoPoints{.light = {{0, 2, 0, 0}}};
    const S_SHLIB_SCENE_SETTING onePoint{.light = {{0, 1, 0, 0}}};
    const S_SHLIB_SCENE_SETTING threePoints{.light = {{0, 3, 0, 0}}};
    S_SHLIB_SCENE_SETTING threePointsAllowed = threePoints;
    threePointsAllowed.uiFlags = 0x2;
    // Neither record fits, yet the search still returns the nearest one: a light too few costs 256
    // and a light too many costs 16, so index 1 wins while found stays false. In the next call bit
    // 1 allows surplus point lights, and the same index is reported as found.
    ExpectChoice(twoPoints, {onePoint, threePoints}, 1, false);
    ExpectChoice(twoPoints, {onePoint, threePointsAllowed}, 1, true);
    ExpectCosts<S_SHLIB_SCENE_SETTING>({
        {"one point light short", twoPoints, onePoint, 256, false},
        {"one point light over", twoPoints, threePoints, 16, false},
        {"over, allowed by bit 1", twoPoints, threePointsAllowed, 0, true},
    });
}

TEST_F(ShaderFileFindTest, SceneMissTerms)
{
    using S = S_SHLIB_SCENE_SETTING;
    const S none{};
    // A flag the record lacks costs its bit value times 65536, except bit 7, which costs 1; hence
    // 0x81 gives 65536 + 1. Fog and shadow values cost their distance, not their differing bits: 1
    // against 4 is 3. In the row where flexible 9 lowers the miss, the mode contributes -4, and
    // the setting that differs by 1 adds 4096, which keeps the total positive at 4092.
    ExpectCosts<S>({
        {"request bit the record lacks", S{.uiFlags = 0x2}, none, 2 * 65536, false},
        {"two request bits, one of them 7", S{.uiFlags = 0x81}, none, 65536 + 1, false},
        {"bits outside 0x37FF not matched", S{.uiFlags = 0x800}, none, 0, true},
        {"hemisphere lights short", S{.light = {{0, 0, 0, 3}}}, S{.light = {{0, 0, 0, 1}}}, 2 * 256, false},
        {"parallel lights over", none, S{.light = {{2, 0, 0, 0}}}, 2 * 16, false},
        {"spot lights over, allowed by bit 2", none, S{.uiFlags = 0x4, .light = {{0, 0, 3, 0}}}, 0, true},
        {"main light without fog", S{.uiMainLightType = 1}, S{.uiMainLightType = 3}, 2 * 4096, false},
        {"fog type not asked for is extra", none, S{.uiFogType = 2}, 0, true},
        {"fog type asked for", S{.uiFogType = 1}, S{.uiFogType = 4}, 3, false},
        {"fog formula", S{.uiFogType = 1, .uiFogFormula = 2}, S{.uiFogType = 1}, 2, false},
        {"main light with fog", S{.uiMainLightType = 2, .uiFogType = 1}, S{.uiFogType = 1}, 2 * 4096, false},
        {"shadow mode below, fixed", S{.uiShadowMode = 3}, S{.uiShadowMode = 1}, 2, false},
        {"shadow mode above, fixed", S{.uiShadowMode = 1}, S{.uiShadowMode = 4}, 3, false},
        {"a shadow the request does not ask for", none, S{.uiShadowMode = 2}, 2, false},
        {"shadow mode below, flexible", S{.uiShadowMode = 3}, S{.uiFlags = 0x100, .uiShadowMode = 1}, 2, false},
        {"shadow mode above, flexible: extra", S{.uiShadowMode = 1}, S{.uiFlags = 0x100, .uiShadowMode = 5}, 0, true},
        {"flexible 9 for a jitter request of 5 lowers the miss",
         S{.uiShadowMode = 5, .uiShadowSetting0 = 1}, S{.uiFlags = 0x100, .uiShadowMode = 9}, 4096 - 4, false},
        {"flexible 7 for a jitter request of 5: extra", S{.uiShadowMode = 5},
         S{.uiFlags = 0x100, .uiShadowMode = 7}, 0, true},
        {"two different modes from 7 upward, flexible", S{.uiShadowMode = 7}, S{.uiFlags = 0x100, .uiShadowMode = 9},
         2, false},
        {"equal modes from 7 upward, flexible", S{.uiShadowMode = 8}, S{.uiFlags = 0x100, .uiShadowMode = 8}, 0, true},
        {"shadow settings with a shadow", S{.uiShadowMode = 1, .uiShadowSetting0 = 2, .uiShadowSetting1 = 5},
         S{.uiShadowMode = 1, .uiShadowSetting0 = 1, .uiShadowSetting1 = 2}, 4096 + 3 * 256, false},
        {"shadow settings without a shadow", none, S{.uiShadowSetting0 = 1, .uiShadowSetting1 = 2}, 0, true},
    });
}

TEST_F(ShaderFileFindTest, SceneCompatibleRecordsWinByLeastExtra)
{
    using S = S_SHLIB_SCENE_SETTING;
    const S onePoint{.light = {{0, 1, 0, 0}}};
    // Extra: 1 for any flag the request lacks (however many), plus lights over and fog type.
    ExpectChoice(onePoint, {S{.uiFlags = 0x2, .light = {{0, 3, 0, 0}}}, S{.uiFlags = 0x2, .light = {{0, 2, 0, 0}}}}, 1,
                 true);
    // The first record has seven flags the request lacks, which still count 1 in all. The second
    // has 1 for its flag and 1 for a parallel light over, so it loses with 2. Counting the flags
    // one by one would turn the result round.
    ExpectChoice(onePoint, {S{.uiFlags = 0x7F0, .light = {{0, 1, 0, 0}}}, S{.uiFlags = 0x1, .light = {{1, 1, 0, 0}}}},
                 0, true);
    // Here the fog type is the only extra, 2 against 1, and the later record wins by the smaller
    // value.
    ExpectChoice(onePoint, {S{.light = {{0, 1, 0, 0}}, .uiFogType = 2}, S{.light = {{0, 1, 0, 0}}, .uiFogType = 1}}, 1,
                 true);
    // A compatible record beats an incompatible one of lower miss, and none can win after it.
    ExpectChoice(onePoint, {S{.light = {{0, 2, 0, 0}}}, S{.uiFlags = 0x2, .light = {{0, 9, 0, 0}}}}, 1, true);
    // The same two records in the other order, so the result does not come from the position: the
    // compatible record wins first or last.
    ExpectChoice(onePoint, {S{.uiFlags = 0x2, .light = {{0, 9, 0, 0}}}, S{.light = {{0, 2, 0, 0}}}}, 0, true);
    // An exact record is chosen over an earlier incompatible one.
    ExpectChoice(onePoint, {S{.light = {{0, 2, 0, 0}}}, onePoint, onePoint}, 1, true);
}

TEST_F(ShaderFileFindTest, InstancingCostIsTheMaskedKeyXorTheFlags)
{
    using S = S_SHLIB_INSTANCING_SETTING;
    // Only the request is masked. A record bit outside the mask still counts, as the last row
    // shows with bit 31. The result is compared as a signed number, so its references cost
    // -2147483648 and -2147483647, still one apart.
    ExpectCosts<S>({
        {"equal", S{0x11}, S{0x11}, 0, true},
        {"request bits outside 0xF1FF1 dropped", S{0x10E00E}, S{0}, 0, true},
        {"a bit only the record has", S{0}, S{0x10}, 0x10, false},
        {"a bit only the request has", S{0x10000}, S{0}, 0x10000, false},
        {"a top bit makes the cost negative, lowest of all", S{0}, S{0x80000000u}, 0x80000000u, false},
    });
    // An exact record is taken even behind one whose cost is negative.
    ExpectChoice(S{0x10}, {S{0x80000000u}, S{0x10}}, 1, true);
}

TEST_F(ShaderFileFindTest, SkinningCostTerms)
{
    using S = S_SHLIB_SKINNING_SETTING;
    // Too few weights are charged twice, 4096 for each one missing plus the plain distance: 3
    // asked against 1 is 2 * 4096 + 2. Bit 0 in the record drops only the plain distance. Too many
    // weights cost the distance alone. A limit present on one side only costs 16777216 whichever
    // side has it, a lower limit 65536 for each step, and a higher one nothing.
    ExpectCosts<S>({
        {"equal", S{0x20, 2, 4, 8}, S{0x20, 2, 4, 8}, 0, true},
        {"a needed feature missing", S{0x8, 1, 0, 0}, S{0, 1, 0, 0}, 8 * 65536, false},
        {"palette 1 against none", S{0, 1, 1, 0}, S{0, 1, 0, 0}, 1, false},
        {"palette 4 against none", S{0, 3, 4, 0}, S{0, 3, 0, 0}, 65536, false},
        {"palette against none with bit 2", S{0, 3, 4, 0}, S{0x4, 3, 0, 0}, 0, true},
        {"bit 5 the request is unaware of", S{0, 1, 0, 0}, S{0x20, 1, 0, 0}, 65536, false},
        {"bits 6 and 7 differ", S{0x40, 1, 0, 0}, S{0x80, 1, 0, 0}, 16777216, false},
        {"more weights needed", S{0, 3, 0, 0}, S{0, 1, 0, 0}, 2 * 4096 + 2, false},
        {"more weights needed, any count", S{0, 3, 0, 0}, S{0x1, 1, 0, 0}, 2 * 4096, false},
        {"a larger palette needed", S{0, 1, 6, 0}, S{0, 1, 4, 0}, 2 * 4096, false},
        {"fewer weights asked", S{0, 1, 0, 0}, S{0, 3, 0, 0}, 2, false},
        {"a limit against none", S{0, 1, 0, 4}, S{0, 1, 0, 0}, 16777216, false},
        {"a lower limit", S{0, 1, 0, 4}, S{0, 1, 0, 2}, 2 * 65536, false},
        {"a limit not asked for", S{0, 1, 0, 0}, S{0, 1, 0, 3}, 16777216, false},
        {"a higher limit", S{0, 1, 0, 2}, S{0, 1, 0, 3}, 0, true},
    });
}

TEST_F(ShaderFileFindTest, MaterialRelaxationForgivesTheRecordsExtraBits)
{
    using S = S_SHLIB_MATERIAL_SETTING;
    struct SRow {
        const char* pcName;
        S request;
        std::vector<S> records;
        int32_t nIndex;
        bool bFound;
    };
    // In each record the first value holds the relaxation bits and the second the flags, where a
    // relaxation bit covers one group of four flag bits. In the row that adds one, the request
    // 0x03 meets 0x17 with the low group relaxed: 0x4 is forgiven, 0x10 remains, and the relaxed
    // field adds 1. The record 0x13 leaves the same 0x10 with nothing added and wins.
    const SRow rows[] = {
        {"equal flags are exact whatever relaxation the request lacks", S{0, 0x1234}, {S{0, 0x1235}, S{0xF, 0x1234}},
         1, true},
        {"a relaxed field forgives bits the record has", S{0, 0x1}, {S{0, 0x3}, S{0x1, 0x3}}, 1, true},
        {"fewer relaxed fields win among compatible records", S{0, 0x11}, {S{0x3, 0x33}, S{0x1, 0x13}}, 1, true},
        {"relaxation does not forgive bits the record lacks", S{0, 0x3}, {S{0x1, 0x1}, S{0, 0x7}}, 0, false},
        {"a relaxed field adds one to the remaining cost x 4", S{0, 0x03}, {S{0x1, 0x17}, S{0, 0x13}}, 1, false},
        // A relaxation bit the record lacks weighs as much as a flag bit 16 (65536 x 4), not less ...
        {"a missing relaxation bit ahead of its equal", S{0x1, 0x1}, {S{0, 0x1}, S{0x1, 0x10001}}, 0, false},
        {"a missing relaxation bit behind its equal", S{0x1, 0x1}, {S{0x1, 0x10001}, S{0, 0x1}}, 0, false},
        // ... and more than every colour-source bit together.
        {"a missing relaxation bit against all colour bits", S{0x1, 0x1}, {S{0, 0x1}, S{0x1, 0xFFF1}}, 1, false},
        {"request relaxation bits above bit 3 are ignored", S{0x10, 0x1}, {S{0, 0x3}, S{0, 0x1}}, 1, true},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.pcName);
        ExpectChoice(row.request, row.records, row.nIndex, row.bFound);
    }
}

TEST_F(ShaderFileFindTest, TextureBlendCostTerms)
{
    using S = S_SHLIB_TEXBLEND_SETTING;
    const S none{};
    S twoStages{.uiStageNum = 2};
    // Against {3, 4} the distances are 2 and 1, each step costing 16, so 48 in all. The same
    // record with flag 0x2 costs nothing, because later stage operations are then not compared.
    twoStages.aStage[1] = {5, 3};
    S twoStagesOff{.uiStageNum = 2};
    twoStagesOff.aStage[1] = {3, 4};
    S twoStagesOffConstants = twoStagesOff;
    twoStagesOffConstants.uiFlags = 0x2;
    S alpha2{.uiStageNum = 1};
    // The first stage's alpha operation has a charge of its own. 2 against 3 costs 4, which still
    // counts as found, while 2 against 0 costs 16 and does not. Bit 8 or bit 1 in the record
    // removes the charge for the differing operation.
    alpha2.aStage[0].sAlphaOp = 2;
    S alpha3 = alpha2;
    alpha3.aStage[0].sAlphaOp = 3;
    S alpha3Bit8 = alpha3;
    alpha3Bit8.uiFlags = 0x100;
    S alpha3Bit1 = alpha3;
    alpha3Bit1.uiFlags = 0x2;
    S alpha0 = alpha2;
    alpha0.aStage[0].sAlphaOp = 0;
    // Stage 7 of a request of twelve stages: only the eight a record holds are compared.
    S twelveStages{.uiStageNum = 12};
    twelveStages.aStage[7].sColorOp = 1;
    const S twelveStagesPlain{.uiStageNum = 12};
    // Several rows show request flags being rewritten before the comparison. Bit 9 brings in bit
    // 3, so a record with the same 0x200 still lacks 0x8. A request for bit 6 accepts bit 8 at a
    // cost of 1 or bit 5 at 2; with neither, 0x40 is charged once as a missing flag and once as a
    // difference in bits 5 and 6. Bit 4 in the record waives that difference, which is why 0x30
    // costs 2 and 0x20 costs 2 + 0x60 * 65536.
    ExpectCosts<S>({
        {"a request flag the record lacks", S{.uiFlags = 0x4}, none, 4 * 65536, false},
        {"bit 7 dropped without bit 5", S{.uiFlags = 0x80}, none, 0, true},
        {"bit 4 dropped without bits 5 and 6", S{.uiFlags = 0x10}, none, 0, true},
        {"bit 9 brings bit 3", S{.uiFlags = 0x200}, S{.uiFlags = 0x200}, 8 * 65536, false},
        {"bits 5 and 6 differ", S{.uiFlags = 0x20}, S{.uiFlags = 0x60}, 0x40 * 65536, false},
        {"bits 5 and 6 differ, bit 4 in the record", S{.uiFlags = 0x20}, S{.uiFlags = 0x70}, 0, true},
        {"bit 6 differs, bit 8 in the record", S{.uiFlags = 0x20}, S{.uiFlags = 0x160}, 0, true},
        {"bit 6 rescued by bit 8", S{.uiFlags = 0x40}, S{.uiFlags = 0x100}, 1, true},
        {"bit 6 rescued by bit 5", S{.uiFlags = 0x40}, S{.uiFlags = 0x20}, 2 + 0x60 * 65536, false},
        {"bit 6 rescued by bit 5, bit 4 in the record", S{.uiFlags = 0x40}, S{.uiFlags = 0x30}, 2, true},
        {"bit 6 not rescued", S{.uiFlags = 0x40}, none, 2 * 0x40 * 65536, false},
        {"two stages more, fixed", S{.uiStageNum = 1}, S{.uiStageNum = 3}, 2 * 16, false},
        {"two stages more, allowed by bit 0", S{.uiStageNum = 1}, S{.uiFlags = 0x1, .uiStageNum = 3}, 2, true},
        {"two stages fewer, bit 0", S{.uiStageNum = 3}, S{.uiFlags = 0x1, .uiStageNum = 1}, 2 * 16, false},
        {"first alpha operation differs", alpha2, alpha3, 4, true},
        {"first alpha operation differs, bit 8", alpha2, alpha3Bit8, 0, true},
        {"first alpha operation differs, bit 1", alpha2, alpha3Bit1, 0, true},
        {"first alpha operation asked, none in the record", alpha2, alpha0, 16, false},
        {"later stage operations", twoStages, twoStagesOff, (2 + 1) * 16, false},
        {"later stage operations as constants", twoStages, twoStagesOffConstants, 0, true},
        {"stages past the eighth", twelveStages, twelveStagesPlain, 16, false},
        {"bit 7 with bit 5 differs", S{.uiFlags = 0x20}, S{.uiFlags = 0xB0}, 1, true},
    });
}

TEST_F(ShaderFileFindTest, TextureBlendIsFoundBelowSixteen)
{
    using S = S_SHLIB_TEXBLEND_SETTING;
    // With bit 0 every stage over costs 1, so 15 stages against none cost 15 and are found, and 16
    // stages cost 16 and are not. The record is returned either way.
    ExpectChoice(S{}, {S{.uiFlags = 0x1, .uiStageNum = 15}}, 0, true);
    ExpectChoice(S{}, {S{.uiFlags = 0x1, .uiStageNum = 16}}, 0, false);
    ExpectChoice(S{}, {S{.uiFlags = 0x1, .uiStageNum = 16}, S{.uiFlags = 0x1, .uiStageNum = 15}}, 1, true);
}

TEST_F(ShaderFileFindTest, MRTCostIsTheWeightedDistance)
{
    using S = S_SHLIB_MRT_SETTING;
    // The last row needs a difference wider than a byte: 127 - (-128) is 255, which held in a
    // signed byte would become -1 and make the farthest record look like a near one.
    ExpectCosts<S>({
        {"equal", S{{1, -2, 3}}, S{{1, -2, 3}}, 0, true},
        {"third value", S{{0, 0, 5}}, S{{0, 0, -3}}, 8, false},
        {"second value", S{{0, 2, 0}}, S{{0, -1, 0}}, 3 * 256, false},
        {"first value across the byte's range", S{{-128, 0, 0}}, S{{127, 0, 0}}, 255 * 65536, false},
    });
    // Equal distances either side: the lower index wins, whichever side it lies on.
    ExpectChoice(S{{0, 0, 0}}, {S{{0, 0, 2}}, S{{0, 0, -2}}}, 0, false);
    // The pair above has the higher value first and this one the lower value first; index 0 wins
    // both, so the sign of the distance plays no part.
    ExpectChoice(S{{0, 0, 0}}, {S{{0, -2, 0}}, S{{0, 2, 0}}}, 0, false);
}

}  // namespace shader_file_find_test
