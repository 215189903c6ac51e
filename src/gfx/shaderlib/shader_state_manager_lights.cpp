// The lighting half of the shader state manager: environment and additional lights with their
// count parameters, the main light, assembly of the six light arrays with their fillers, fog in
// five types and two formula forms, atmospheric scattering, camera terms, the shadow depth plane
// and the soft-shadow switches.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>

#include "gfx/device/cafe_graphics_device.h"
#include "gfx/device/gfx2_shader_file.h"
#include "gfx/resources/cafe_shader.h"
#include "gfx/shaderlib/shader_state_manager.h"

namespace ovra {

namespace shader_state_manager_lights {

using namespace shlib_param;

// Gathers the scene's lights, fog, camera and shadow settings into the manager's parameter tables,
// then packs the light arrays and sends them to the device. The Update and Set methods store
// pointers and counts and raise modified bits; CommitLights reads those bits and assembles each
// array from the environment's records followed by the additional ones. Light and fog changes that
// affect scattering raise m_byScatteringDirty, while UpdateScattering computes the rows from the
// stored fog and environment. Light records are read through kept pointers, so they must stay
// alive until the commit. The per-kind tables are indexed by this enum and must keep its order.
enum ELightKind : uint32_t { kParallel = 0, kPoint = 1, kSpot = 2, kHemi = 3 };

// Per kind: bytes of one record and float4 elements the light-source table counts per light.
constexpr uint32_t kRecordBytes[kShlibLightKinds] = {sizeof(S_PARALLEL_LIGHT), sizeof(S_POINT_LIGHT),
                                                     sizeof(S_SPOT_LIGHT), sizeof(S_HEMI_LIGHT)};
// Counted in float4 elements, not in bytes like kRecordBytes: UpdateLights marks its ranges with
// these, while record addresses are stepped in bytes.
constexpr uint32_t kElementsPerLight[kShlibLightKinds] = {2, 4, 6, 3};
constexpr uint32_t kSourceEntry[kShlibLightKinds] = {DirLit, PointLit, SpotLit, HemiLit};
constexpr uint32_t kCountParam[kShlibLightKinds] = {nDirLit, nPtLit, nSpotLit, nHemiLit};

// log2 0.05, and the factor that turns a natural exponent into a power of 2.
const float kLog2Of005 = std::log(0.05f) / std::log(2.0f);
// About -1.4427, so exp(-x) equals 2 to the power of x times this value.
const float kMinusRecipLn2 = -1.0f / std::log(2.0f);
// The direct form's factor per fog type: none, linear, exponential, squared exponential, scattering.
const float kFogFactor[5] = {0.0f, 1.0f, -kLog2Of005, std::sqrt(-kLog2Of005), 1.0f};
constexpr float kPi = 3.14159265358979f;
constexpr float kScatterEpsilon = 1.1920929e-5f;

// One member of a light record, with what kind of vector it is for the transforming commit.
enum EMemberKind : uint8_t { kPlain, kDirection, kPosition };
// Names one float4 inside a light record, so CommitLights can copy it from any kind of light by
// byte offset alone.
struct SMember {
    uint32_t uiKind;
    uint32_t uiOffset;  // bytes into the record
    // Decides the treatment under a matrix: directions go through the normal transform, positions
    // through the full one, and plain values such as colours are copied unchanged.
    EMemberKind eKind;
};

// A light array: the runs of its kinds in order, its capacity and filler.
struct SLightArray {
    uint32_t uiParam;
    // In float4 rows. CommitLights gathers each array in one buffer of kLitColRows rows, so no
    // capacity here may exceed that.
    uint32_t uiCapacity;
    S_FLOAT_VECTOR4 filler;
    // The eye position is known only at commit time, so litPos sets this flag and its static
    // filler is not used.
    bool bFillerIsEye;
    // Entries of aRun beyond this count are zero-initialised and would read as parallel lights, so
    // loops must stop here.
    uint32_t uiRuns;
    SMember aRun[4];
};

constexpr S_FLOAT_VECTOR4 kZero = {0.0f, 0.0f, 0.0f, 0.0f};
// The order of the runs fixes the slots: litDir holds the parallel lights first, then spot, then
// hemisphere. Kinds without a member of that sort have no run, so one light can sit at different
// indices in different arrays.
const SLightArray kLightArrays[] = {
    {litDir, kLitDirRows, {0.0f, 1.0f, 0.0f, 0.0f}, false, 3,
     {{kParallel, offsetof(S_PARALLEL_LIGHT, direction), kDirection},
      {kSpot, offsetof(S_SPOT_LIGHT, direction), kDirection},
      {kHemi, offsetof(S_HEMI_LIGHT, direction), kDirection}}},
    {litPos, kLitPosRows, kZero, true, 2,
     {{kPoint, offsetof(S_POINT_LIGHT, position), kPosition}, {kSpot, offsetof(S_SPOT_LIGHT, position), kPosition}}},
    {litCol, kLitColRows, kZero, false, 4,
     {{kParallel, offsetof(S_PARALLEL_LIGHT, colour), kPlain},
      {kPoint, offsetof(S_POINT_LIGHT, colour), kPlain},
      {kSpot, offsetof(S_SPOT_LIGHT, colour), kPlain},
      {kHemi, offsetof(S_HEMI_LIGHT, colour), kPlain}}},
    {litAmb, kLitAmbRows, kZero, false, 3,
     {{kPoint, offsetof(S_POINT_LIGHT, ambient), kPlain},
      {kSpot, offsetof(S_SPOT_LIGHT, ambient), kPlain},
      {kHemi, offsetof(S_HEMI_LIGHT, ambient), kPlain}}},
    {litAtt, kLitAttRows, {1.0f, 0.0f, 0.0f, 0.0f}, false, 2,
     {{kPoint, offsetof(S_POINT_LIGHT, attenuation), kPlain}, {kSpot, offsetof(S_SPOT_LIGHT, attenuation), kPlain}}},
    {litCos, kLitCosRows, kZero, false, 1, {{kSpot, offsetof(S_SPOT_LIGHT, cone), kPlain}}},
};

// Any kind other than the first three yields the hemisphere array. The result can be null, which
// uiEnvironmentCount treats as no lights.
const void* pEnvironmentArray(const S_SHLIB_SHADER_ENVIRONMENT& env, uint32_t kind)
{
    switch (kind) {
    case kParallel:
        return env.pParallel;
    case kPoint:
        return env.pPoint;
    case kSpot:
        return env.pSpot;
    default:
        return env.pHemi;
    }
}

// Writes count float4 of data through the uniform a handle names in program.
void WriteLightArray(CCafeGraphicsDevice* device, const CCafeShaderConstTable* program, const void* handle,
                     uint32_t count, const S_FLOAT_VECTOR4* data, bool pixel)
{
    S_GFX2_UNIFORM u = {};
    // A stage without a program or without this uniform is skipped quietly, so the caller can try
    // both stages for every array.
    if (handle == nullptr || program == nullptr || count == 0 || !program->bGetUniform(handle, &u)) {
        return;
    }
    // The device calls count floats, hence 4 * count; the vectors lie one after another in memory.
    const float* f = &data[0].x;
    pixel ? device->SetPixelShaderParamsInternal(u, 0, 4 * count, f) : device->SetVertexShaderParamsInternal(u, 0, 4 * count, f);
}

}  // namespace shader_state_manager_lights

namespace ssml = shader_state_manager_lights;
using namespace shlib_param;

// ---- light counts and updates ----

uint32_t CShaderStateManager::uiEnvironmentCount(uint32_t kind) const
{
    // A null array counts as empty whatever auiLightCount says. CommitLights relies on this when
    // it forms record addresses without testing the array pointer.
    if (m_pEnvironment == nullptr || ssml::pEnvironmentArray(*m_pEnvironment, kind) == nullptr) {
        return 0;
    }
    return m_pEnvironment->auiLightCount[kind];
}

// Adds environment and additional lights and takes one off for the kind that holds the main light.
// With three environment point lights, one additional and a point main light, the result is 4 - 1
// = 3. dropMainAlways matters only for an empty kind, where false keeps 0.
uint32_t CShaderStateManager::uiLightCountParam(uint32_t kind, bool dropMainAlways) const
{
    const uint32_t sum = uiEnvironmentCount(kind) + m_auiAdditionalCount[kind];
    // Main light types are the kinds shifted up by one, and a hemisphere light is never the main
    // light.
    const bool isMain = kind != ssml::kHemi && m_uiMainLightType == kind + 1;
    if (isMain && (dropMainAlways || sum > 0)) {
        return sum - 1;  // the main light is lit apart (an empty kind gives -1 as an int)
    }
    return sum;
}

// Refreshes the source entry of one kind after its environment records changed. The reference
// covers all n lights, while first and count narrow only the range marked as modified.
void CShaderStateManager::UpdateLights(uint32_t kind, uint32_t first, uint32_t count)
{
    CShaderStateTable& sources = m_LightSource.table;
    const uint32_t entry = ssml::kSourceEntry[kind];
    const uint32_t n = uiEnvironmentCount(kind);
    const void* lights = m_pEnvironment != nullptr ? ssml::pEnvironmentArray(*m_pEnvironment, kind) : nullptr;
    sources.SetDataReference(entry, lights, n * ssml::kRecordBytes[kind]);
    const uint32_t per = ssml::kElementsPerLight[kind];
    // Converts lights to float4 elements: spot lights from 2 on, three of them, mark elements 12
    // to 29, since each takes 6.
    MarkRange(OVRA_SHLIB_STATE_TABLE_LIGHT_SOURCE, entry, per * first, per * count);
    // The count parameter is set on every update, because the environment may have gained or lost
    // lights since the last one.
    SetInt(OVRA_SHLIB_STATE_TABLE_OPTIONAL, ssml::kCountParam[kind],
           static_cast<int32_t>(uiLightCountParam(kind, false)));
    if ((kind == ssml::kParallel && first == 0) || kind == ssml::kHemi) {
        m_byScatteringDirty = 1;  // the first parallel light is the sun; hemisphere lights feed the ambient
    }
}

void CShaderStateManager::UpdateParallelLights(uint32_t first, uint32_t count) { UpdateLights(ssml::kParallel, first, count); }
void CShaderStateManager::UpdatePointLights(uint32_t first, uint32_t count) { UpdateLights(ssml::kPoint, first, count); }
void CShaderStateManager::UpdateSpotLights(uint32_t first, uint32_t count) { UpdateLights(ssml::kSpot, first, count); }
void CShaderStateManager::UpdateHemisphereLights(uint32_t first, uint32_t count) { UpdateLights(ssml::kHemi, first, count); }

// Registers extra lights that follow the environment's own in the packed arrays. Only the pointer
// is stored and CommitLights reads the records later, so the caller must keep the array alive
// until then.
void CShaderStateManager::SetAdditionalLights(uint32_t kind, uint32_t count, const void* lights)
{
    // A null array forces the count to 0, so the commit never reaches through a null pointer
    // whatever count was passed.
    m_auiAdditionalCount[kind] = lights != nullptr ? count : 0;
    m_apAdditional[kind] = lights;
    SetInt(OVRA_SHLIB_STATE_TABLE_OPTIONAL, ssml::kCountParam[kind], static_cast<int32_t>(uiLightCountParam(kind, true)));
    const uint32_t entry = ssml::kSourceEntry[kind];
    if (m_LightSource.table.pGetData(entry) != nullptr) {
        // CommitLights rebuilds the bound light arrays when any bit of this table is set, so
        // raising it makes the new records take effect.
        m_LightSource.table.SetModifiedBit(entry);
    }
    if ((kind == ssml::kParallel && uiEnvironmentCount(ssml::kParallel) == 0) || kind == ssml::kHemi) {
        m_byScatteringDirty = 1;
    }
}

void CShaderStateManager::SetAdditionalParallelLights(uint32_t count, const S_PARALLEL_LIGHT* lights)
{
    SetAdditionalLights(ssml::kParallel, count, lights);
}
void CShaderStateManager::SetAdditionalPointLights(uint32_t count, const S_POINT_LIGHT* lights)
{
    SetAdditionalLights(ssml::kPoint, count, lights);
}
void CShaderStateManager::SetAdditionalSpotLights(uint32_t count, const S_SPOT_LIGHT* lights)
{
    SetAdditionalLights(ssml::kSpot, count, lights);
}
void CShaderStateManager::SetAdditionalHemisphereLights(uint32_t count, const S_HEMI_LIGHT* lights)
{
    SetAdditionalLights(ssml::kHemi, count, lights);
}

void CShaderStateManager::SetMainLightType(uint32_t type)
{
    // Hemisphere and anything above it become none, so the subtraction below can only yield a
    // parallel, point or spot kind.
    if (type >= OVRA_SHLIB_LIGHT_HEMISPHERE) {
        type = OVRA_SHLIB_LIGHT_NONE;
    }
    if (type == m_uiMainLightType) {
        return;
    }
    const uint32_t old = m_uiMainLightType;
    m_uiMainLightType = type;
    if (old != OVRA_SHLIB_LIGHT_NONE) {
        const uint32_t kind = old - 1;
        SetInt(OVRA_SHLIB_STATE_TABLE_OPTIONAL, ssml::kCountParam[kind], static_cast<int32_t>(uiEnvironmentCount(kind)));
    }
}

// Packs one byte per kind, with parallel in the top byte. Each count is the smaller of what the
// setting asks and what exists: a setting of {1, 4, 2, 0} with {2, 3, 2, 1} available gives
// 0x01030200.
uint32_t CShaderStateManager::GetRequiredLightNum(const S_SHLIB_LIGHT_SETTING& setting) const
{
    uint32_t packed = 0;
    for (uint32_t kind = 0; kind < kShlibLightKinds; ++kind) {
        const uint32_t available = uiEnvironmentCount(kind) + m_auiAdditionalCount[kind];
        // The cap at 255 keeps a large count from spilling into the byte of the kind before it.
        const uint32_t n = std::min<uint32_t>(std::min(setting.auiCount[kind], available), 255u);
        packed |= n << (24u - 8u * kind);
    }
    return packed;
}

// Uses the same byte layout as GetRequiredLightNum, so the two values can be compared directly.
uint32_t CShaderStateManager::uiGetCommittedLightCounts() const
{
    return (uint32_t{m_abyCommittedLights[0]} << 24) | (uint32_t{m_abyCommittedLights[1]} << 16) |
           (uint32_t{m_abyCommittedLights[2]} << 8) | m_abyCommittedLights[3];
}

// ---- the environment ----

void CShaderStateManager::SetSceneEnvironment(const S_SHLIB_SHADER_ENVIRONMENT* environment)
{
    // The pointer is kept and read again by later updates and commits, so the environment must
    // outlive its use here.
    m_pEnvironment = environment;
    UpdateSceneEnvironment();
}

void CShaderStateManager::UpdateSceneEnvironment()
{
    const S_SHLIB_SHADER_ENVIRONMENT* env = m_pEnvironment;
    // Without an environment the tables keep what they held before.
    if (env == nullptr) {
        return;
    }
    for (uint32_t kind = 0; kind < kShlibLightKinds; ++kind) {
        // Refreshes each kind over its full range, as nothing tells which records changed.
        UpdateLights(kind, 0, uiEnvironmentCount(kind));
    }
    SetFloat4(OVRA_SHLIB_STATE_TABLE_LIGHT, ambLit, env->ambient);
    if (const S_SHLIB_CAMERA* camera = env->pCamera) {
        const float n = camera->fNear;
        const float f = camera->fFar;
        SetFloat4(OVRA_SHLIB_STATE_TABLE_CAMERA, vEye, camera->eye);
        // The first pair maps a depth to 0..1 and the second maps it back: near 1 and far 101 give
        // {0.01, -0.01, 100, 1}, so depth 51 becomes 0.5 and 0.5 * 100 + 1 is 51 again. Near and
        // far must differ, as their difference is a divisor.
        SetFloat4(OVRA_SHLIB_STATE_TABLE_CAMERA, vCamD, {1.0f / (f - n), -n / (f - n), f - n, n});
        m_Transform.table.SetParameter(mW2P, OVRA_SHLIB_PARAM_FLOAT4X4, &camera->mW2P, m_pDevice);
        // Transposed so that the translation moves into the fourth component of the rows; the
        // first three rows then carry the whole affine matrix, which is why only three are marked.
        CCafeMath::MatrixTranspose(m_mWV, camera->mW2V);
        MarkRange(OVRA_SHLIB_STATE_TABLE_OPTIONAL, mWV, 0, 3);
    }
    UpdateFog(env->fog);
}

// ---- light arrays ----

void CShaderStateManager::CommitLightsBody(const S_SHLIB_LIGHT_SETTING& setting) { CommitLights(setting, nullptr, false); }

// The matrix form transforms directions and positions by M on their way into the arrays, and can
// bring the directions back to unit length.
void CShaderStateManager::CommitLightsBody(const S_SHLIB_LIGHT_SETTING& setting, const S_FLOAT_MATRIX44& M,
                                           char normalize)
{
    CommitLights(setting, &M, normalize != 0);
}

// Assembles every light array that is bound and out of date, then writes it to both stages. Each
// kind gets exactly as many slots as the setting asks for, filled from environment records, then
// additional ones, then fillers. The modified bits are only read here.
void CShaderStateManager::CommitLights(const S_SHLIB_LIGHT_SETTING& setting, const S_FLOAT_MATRIX44* M, bool normalize)
{
    S_FLOAT_VECTOR4 eye = {};
    // Taken from the camera table's stored value, so vEye must be up to date before the commit; it
    // fills the unused litPos slots.
    std::memcpy(&eye, m_Camera.table.GetStates()[vEye].value.af, sizeof(eye));
    uint32_t fromEnvironment[kShlibLightKinds] = {};
    uint32_t lit[kShlibLightKinds] = {};
    for (uint32_t kind = 0; kind < kShlibLightKinds; ++kind) {
        // Environment lights take precedence and additional ones use what room is left. If the
        // setting asks for 4 point lights, the environment has 2 and 1 is additional, then
        // fromEnvironment is 2 and lit is 3, leaving slot 3 to the filler.
        fromEnvironment[kind] = std::min(uiEnvironmentCount(kind), setting.auiCount[kind]);
        lit[kind] = std::min(fromEnvironment[kind] + m_auiAdditionalCount[kind], setting.auiCount[kind]);
        // Only the commit without a matrix records its counts, so a transformed commit leaves the
        // result of uiGetCommittedLightCounts alone.
        if (M == nullptr) {
            m_abyCommittedLights[kind] = static_cast<uint8_t>(std::min<uint32_t>(lit[kind], 255u));
        }
    }
    // Any changed light source forces all bound arrays to be rebuilt, since one record feeds
    // several of them.
    const bool changed = m_LightSource.table.ullGetModifiedMask() != 0;
    CShaderStateTable& table = m_Light.table;
    S_FLOAT_VECTOR4 assembled[kLitColRows];
    for (const ssml::SLightArray& array : ssml::kLightArrays) {
        const uint64_t bit = uint64_t{1} << array.uiParam;
        // An array that no program binds costs nothing, and a bound one is rebuilt only if the
        // sources or its own entry changed.
        if ((table.ullGetBoundMask() & bit) == 0 || !(changed || (table.ullGetModifiedMask() & bit) != 0)) {
            continue;
        }
        // Settings asking for more lights than the array holds are a caller error: clamped here.
        uint32_t asked = 0;
        for (uint32_t r = 0; r < array.uiRuns; ++r) {
            asked += setting.auiCount[array.aRun[r].uiKind];
        }
        // Counts all slots over all runs, so when a setting asks for too much, the last runs lose
        // slots first.
        const uint32_t room = uiShlibClampToLimit(asked, array.uiCapacity);
        uint32_t k = 0;
        for (uint32_t r = 0; r < array.uiRuns; ++r) {
            const ssml::SMember& member = array.aRun[r];
            const uint32_t kind = member.uiKind;
            // Without an environment no record comes from it (fromEnvironment is 0).
            const uint8_t* environment =
                m_pEnvironment != nullptr
                    ? static_cast<const uint8_t*>(ssml::pEnvironmentArray(*m_pEnvironment, kind))
                    : nullptr;
            const uint8_t* additional = static_cast<const uint8_t*>(m_apAdditional[kind]);
            // k advances for fillers as well, so the next kind starts at a slot fixed by the
            // setting and not by how many lights exist. With 2 parallel slots asked and 1 light
            // present, the first spot direction still lands in litDir[2].
            for (uint32_t i = 0; i < setting.auiCount[kind] && k < room; ++i, ++k) {
                const uint8_t* record = nullptr;
                if (i < fromEnvironment[kind]) {
                    // The environment pointer cannot be null here, because a missing array gives a
                    // fromEnvironment of 0.
                    record = environment + size_t{i} * ssml::kRecordBytes[kind];
                } else if (i < lit[kind]) {
                    // Additional records are indexed from 0 again, hence the subtraction of those
                    // already taken from the environment.
                    record = additional + size_t{i - fromEnvironment[kind]} * ssml::kRecordBytes[kind];
                }
                if (record == nullptr) {
                    assembled[k] = array.bFillerIsEye ? eye : array.filler;
                    continue;
                }
                S_FLOAT_VECTOR4 v;
                // Copied bytewise, as the record is reached through a byte pointer and a table
                // offset.
                std::memcpy(&v, record + member.uiOffset, sizeof(v));
                if (M != nullptr && member.eKind == ssml::kDirection) {
                    CCafeMath::VectorTransformNormal(v, *M, v);
                } else if (M != nullptr && member.eKind == ssml::kPosition) {
                    CCafeMath::VectorTransform(v, *M, v);
                }
                assembled[k] = v;
            }
        }
        // A matrix with scale changes the length of the directions. The pass covers fillers too,
        // whose {0, 1, 0} is already of unit length.
        if (M != nullptr && normalize && array.uiParam == litDir) {
            for (uint32_t i = 0; i < k; ++i) {
                CCafeMath::Vector3Normalize(assembled[i], assembled[i]);
            }
        }
        const S_SHLIB_SHADER_PARAM_STATE& state = table.GetStates()[array.uiParam];
        // The stages may declare different lengths for the same array, so each write is cut to its
        // own element count.
        ssml::WriteLightArray(m_pDevice, table.pGetVertexProgram(), state.pVertexHandle,
                              std::min<uint32_t>(k, state.usVertexElementCount), assembled, false);
        ssml::WriteLightArray(m_pDevice, table.pGetPixelProgram(), state.pPixelHandle,
                              std::min<uint32_t>(k, state.usPixelElementCount), assembled, true);
    }
}

// ---- fog and scattering ----

void CShaderStateManager::UpdateFog(const S_FOG& fog)
{
    // Kept because UpdateScattering works from this copy and may run after the argument is gone.
    m_Fog = fog;
    const uint32_t type = uiShlibClampToLimit(m_uiFogType, 4);
    // The manager's switch, the scene's switch and a type other than none must all agree before
    // fog has any effect.
    const bool active = m_byFogEnabled != 0 && fog.uiEnabled != 0 && type != 0;
    if (!(active && (type == 4 || m_uiFogFormula == 0))) {
        SetFloat4(OVRA_SHLIB_STATE_TABLE_LIGHT, cFog, fog.colour);
    }
    if (active && type == 4) {
        m_byScatteringDirty = 1;
    }
    const float s = fog.fStart;
    const float e = fog.fEnd;
    // With start 10 and end 110 this is 0.01. An empty or reversed range gets the largest finite
    // slope instead of a division by zero.
    const float a = s < e ? 1.0f / (e - s) : FLT_MAX;
    S_FLOAT_VECTOR4 v = {0.0f, 0.0f, 0.0f, 0.0f};
    const float K = ssml::kLog2Of005;
    if (m_uiFogFormula == 1) {
        if (active) {
            const float c = ssml::kFogFactor[type];
            // The direct form grows with distance: linear fog from 10 to 110 gives {0.01, -0.1},
            // which is 0 at the start and 1 at the end. The other types scale the same ramp by
            // their factor.
            v = {c * a, -c * s * a, 0.0f, 0.0f};
        }
    } else if (active) {
        switch (type) {
        case 1:
            // Falls with distance: for 10 to 110 this is {-0.01, 1.1}, giving 1 at the start and 0
            // at the end.
            v = {-a, e * a, 0.0f, 0.0f};
            break;
        case 2:
            // A base 2 exponent that is 0 at the start and K at the end, so 5 percent remains at
            // the end distance.
            v = {K * a, -K * s * a, 0.0f, 0.0f};
            break;
        case 3:
            if (s < e) {
                // For the squared distance: b * d * d - s * s * b is 0 at d = s and K at d = e.
                const float b = K / (e * e - s * s);
                v = {b, -s * s * b, 0.0f, 0.0f};
            } else {
                v = {-FLT_MAX, s * s * FLT_MAX, 0.0f, 0.0f};
            }
            break;
        case 4:
            v = {a, -s * a, 0.0f, 0.0f};
            break;
        default:
            break;
        }
    } else if (type == 1) {
        // A constant 1, the value linear fog has at its start distance, so nothing is fogged. The
        // exponential types keep the zero vector, as an exponent of 0 also gives 1.
        v = {0.0f, 1.0f, 0.0f, 0.0f};
    } else if (type == 4) {
        // Scattering switched off: no extinction, no in-scattering.
        m_aScat[0] = m_aScat[1] = m_aScat[2] = {0.0f, 0.0f, 0.0f, 0.0f};
        m_aScat[3] = {0.0f, 0.0f, 0.0f, 1.0f};
        // Drops a pending recomputation, which would otherwise replace these neutral rows.
        m_byScatteringDirty = 0;
        MarkRange(OVRA_SHLIB_STATE_TABLE_OPTIONAL, Scat, 0, kScatRows);
    }
    SetFloat4(OVRA_SHLIB_STATE_TABLE_LIGHT, shlib_param::fog, v);
}

// Derives the four Scat rows from the stored fog, the first parallel light of the environment and
// an ambient colour. Without a parallel light the sun is black, which leaves only the ambient row
// to add light.
void CShaderStateManager::UpdateScattering()
{
    const S_FOG& F = m_Fog;
    const S_SHLIB_SHADER_ENVIRONMENT* env = m_pEnvironment;
    S_FLOAT_VECTOR4 sun = {0.0f, 0.0f, 0.0f, 0.0f};
    if (env != nullptr && env->pParallel != nullptr && env->auiLightCount[0] != 0) {
        sun = env->pParallel[0].colour;
    }
    S_FLOAT_VECTOR4 amb = F.colour;
    // The ambient comes either from the fog colour or from the scene's ambient plus all
    // environment hemisphere lights; additional lights are not included.
    if (m_byScatteringAmbientFromLights != 0) {
        amb = env != nullptr ? env->ambient : S_FLOAT_VECTOR4{};
        for (uint32_t i = 0; i < uiEnvironmentCount(ssml::kHemi); ++i) {
            CCafeMath::VectorAddXYZ(amb, amb, env->pHemi[i].ambient);
        }
    }
    S_FLOAT_VECTOR4& s0 = m_aScat[0];
    s0 = {F.afRayleigh[0] + F.afMie[0], F.afRayleigh[1] + F.afMie[1], F.afRayleigh[2] + F.afMie[2], s0.w};
    // Copied before s0 is scaled below, because the in-scattering needs the plain sum of both
    // coefficients.
    S_FLOAT_VECTOR4 t = s0;
    for (float* c : {&t.x, &t.y, &t.z}) {
        // A channel with almost no scattering is left undivided, which avoids an infinite
        // quotient.
        if (*c < -ssml::kScatterEpsilon || *c > ssml::kScatterEpsilon) {
            *c = F.fInScatteringScale / *c;
        }
    }
    CCafeMath::VectorMultiplyXYZ(t, t, sun);
    // Turns extinction into a base 2 exponent: a sum of 1 becomes about -1.4427.
    CCafeMath::VectorScaleXYZ(s0, s0, ssml::kMinusRecipLn2);
    s0.w = F.colour.w;
    const float g = F.fAsymmetry;
    const float mie = (1.0f / (4.0f * ssml::kPi)) * (1.0f - g) * (1.0f - g);
    // The w parts of this row and the next are the terms of 1 + g * g - 2 * g * cos(angle). For g
    // = 0.5 they are 1.25 and -1, and the factor mie is 0.25 / (4 * pi), about 0.0199.
    m_aScat[3] = {F.afMie[0] * mie * t.x, F.afMie[1] * mie * t.y, F.afMie[2] * mie * t.z, 1.0f + g * g};
    const float rayleigh = 3.0f / (16.0f * ssml::kPi);
    m_aScat[2] = {F.afRayleigh[0] * rayleigh * t.x, F.afRayleigh[1] * rayleigh * t.y, F.afRayleigh[2] * rayleigh * t.z,
                  -2.0f * g};
    m_aScat[1] = {amb.x * F.fAmbientScale, amb.y * F.fAmbientScale, amb.z * F.fAmbientScale, amb.w};
    MarkRange(OVRA_SHLIB_STATE_TABLE_OPTIONAL, Scat, 0, kScatRows);
}

// ---- shadows ----

void CShaderStateManager::UpdateShadowFarPlane()
{
    // Builds a plane whose value falls from 1 at the near depth to 0 at the far depth, then
    // carries it into the space of the first shadow matrix. That matrix and m_mW2P must be set
    // first.
    const float n = m_fShadowNear;
    const float f = m_fShadowFar;
    // Used for an empty or reversed range: a plane that is 1 everywhere, so no fading takes place.
    S_FLOAT_VECTOR4 p = {0.0f, 0.0f, 0.0f, 1.0f};
    if (n < f) {
        const auto& W = m_mW2P.m;
        const float k = -1.0f / (f - n);
        // Column 3 of the matrix yields the clip w of a world point, so the plane evaluates to (f
        // - w) / (f - n). With n = 10 and f = 110, a w of 60 gives 0.5.
        p = {W[0][3] * k, W[1][3] * k, W[2][3] * k, (W[3][3] - f) * k};
    }
    S_FLOAT_MATRIX44 T;
    CCafeMath::MatrixInverse(T, m_amW2S[0]);
    // Planes transform by the inverse transpose, which keeps the plane's value at a point the same
    // after the point is moved into shadow space.
    CCafeMath::MatrixTranspose(T, T);
    CCafeMath::VectorTransform(p, T, p);
    SetFloat4(OVRA_SHLIB_STATE_TABLE_OPTIONAL, sdplane, p);
}

void CShaderStateManager::SetShadowMatrix(const S_FLOAT_MATRIX44* matrices, uint32_t count)
{
    // The buffers hold four matrices.
    count = std::min(count, kShadowMatrices);
    if (matrices == nullptr) {
        // A null array acts as a count of 0, so the copy loop does not run.
        count = 0;
    }
    CShaderStateTable& t0 = m_Transform.table;
    t0.SetModifiedBit(mW2S);
    CShaderStateTable::UpdateModifiedIndex(t0.GetStates()[mW2S], 0, count);
    S_FLOAT_MATRIX44 I;
    // Taken from m_mW2P as it is now, so the view-projection has to be set before the shadow
    // matrices.
    CCafeMath::MatrixInverse(I, m_mW2P);
    for (uint32_t i = 0; i < count; ++i) {
        m_amW2S[i] = matrices[i];
        // Undoes the projection and then applies the shadow matrix, leading from clip space
        // straight to shadow space.
        CCafeMath::MatrixMultiply(m_amP2S[i], I, matrices[i]);
    }
    UpdateArrayReference(OVRA_SHLIB_STATE_TABLE_TRANSFORM, mP2S, 0, count);
}

// Turns the level into three switches and, from level 4, a loop count and a jitter scale. Level 0
// clears all switches; levels 1 to 3 give {1, 0, 0}, {1, 1, 0} and {1, 0, 1}.
void CShaderStateManager::UpdateSoftShadow()
{
    const uint32_t L = m_uiSoftShadowLevel;
    CShaderOptionalStateTable& optional = m_Optional.table;
    int32_t on[3] = {1, 1, 1};
    if (L == 0) {
        on[0] = on[1] = on[2] = 0;
    } else if ((L & 4u) != 0) {
        // Levels 4 to 7 give 4, 12, 20 and 28 loops. The test on bit 2 ensures a level of at least
        // 4, so neither this nor the divisor below can reach zero.
        SetInt(OVRA_SHLIB_STATE_TABLE_OPTIONAL, nSSLoop, static_cast<int32_t>(8 * L - 28));
        S_FLOAT_VECTOR4 j;
        // Only z is replaced, from 1/16 at level 4 to 1/64 at level 7; the other components keep
        // their stored values.
        std::memcpy(&j, optional.GetStates()[jitter].value.af, sizeof(j));
        j.z = 1.0f / static_cast<float>(16 * L - 48);
        SetFloat4(OVRA_SHLIB_STATE_TABLE_OPTIONAL, jitter, j);
    } else if (L < 8) {
        const uint32_t m = L - 1;
        on[1] = static_cast<int32_t>(m & 1u);
        on[2] = static_cast<int32_t>((m >> 1) & 1u);
    }
    optional.SetBoolArray(bSM, 0, 3, on);
}

}  // namespace ovra
