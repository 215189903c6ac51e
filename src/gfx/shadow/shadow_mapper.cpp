// The shadow mapper's life and its receiver and caster passes, handed to the light kind of the
// scene.
#include "gfx/shadow/shadow_mapper.h"

#include <new>

#include "core/memory/memory_allocator_if.h"
#include "core/system/cafe_system.h"
#include "gfx/resources/cafe_surface.h"
#include "gfx/resources/cafe_texture.h"
#include "gfx/shaderlib/shader_lib_types.h"
#include "gfx/shaderlib/shader_state_table.h"

namespace ovra {

CShadowMapper::CShadowMapper(IMemoryAllocator* allocator, CShaderStateTable* shadowTable)
    : m_pShadowTable(shadowTable), m_pAllocator(allocator)
{
    SetRefCount(1);
    // The matrix has no initialiser of its own, so this gives it a defined value until a caster
    // fit replaces it.
    CShadowLightFit::GetNullProjection(m_mLightViewProj);
    m_Parallel.Reset();
    m_Point.Reset();
    m_Spot.Reset();
    // m_uiMapCount already holds its initial 1 here, so only bit 0 is set.
    m_uiPendingClear = uiAllMaps();
    if (shadowTable != nullptr) {
        shadowTable->SetParameter(0, OVRA_SHLIB_PARAM_FLOAT4, &kShadowCasterSettings, nullptr);
    }
}

// Only these four resources are released. The shadow table, receiver list and shadow-map element
// are plain borrowed pointers and are left alone.
CShadowMapper::~CShadowMapper()
{
    bReleaseResource(m_pJitter);
    bReleaseResource(m_pRenderTarget);
    bReleaseResource(m_pExtraSurface);
    bReleaseResource(m_pShadowMap);
}

CShadowMapper* CShadowMapper::Create(IMemoryAllocator* allocator, CShaderStateTable* shadowTable)
{
    if (allocator == nullptr) {
        return nullptr;
    }
    void* block = allocator->Align(sizeof(CShadowMapper), alignof(CShadowMapper), MakeAllocInfo(kAllocTagShaderLib));
    if (block == nullptr) {
        return nullptr;
    }
    // The allocator is stored in the object because InterRelease must return the block to the same
    // one.
    return new (block) CShadowMapper(allocator, shadowTable);
}

void CShadowMapper::InterRelease()
{
    // The pointer is copied first, since members may not be read once the destructor has run. A
    // mapper built without an allocator is destroyed, but its storage is not freed.
    IMemoryAllocator* allocator = m_pAllocator;
    this->~CShadowMapper();
    if (allocator != nullptr) {
        allocator->Free(this);
    }
}

uint32_t CShadowMapper::uiAllMaps() const
{
    // Shifting a 32-bit value by 32 is undefined, so a full count is handled apart. A count of 3
    // gives 8 - 1 = 7, and 0 gives an empty mask.
    return m_uiMapCount >= 32 ? 0xFFFFFFFFu : (1u << m_uiMapCount) - 1u;
}

void CShadowMapper::SetMapCount(uint32_t count)
{
    // The limit matches the 32 bits of the pending masks. Those masks are not recomputed here and
    // keep the bits they had.
    m_uiMapCount = count > 32 ? 32 : count;
}

void CShadowMapper::SetDepthBias(float slopeFactor, float offset)
{
    // The values are only stored and flagged; a second call before they are taken up replaces the
    // first.
    m_fBiasSlope = slopeFactor;
    m_fBiasOffset = offset;
    m_byBiasPending = 1;
}

// The light type must be set in the scene info beforehand and stay the same through EndReceiver
// and EndCaster, as each switches on it again. The kinds not selected keep their earlier state.
bool CShadowMapper::OnBeginReceiver()
{
    switch (m_SceneInfo.eLightType) {
    case OVRA_SHLIB_LIGHT_PARALLEL:
        m_Parallel.Reset();
        return true;
    case OVRA_SHLIB_LIGHT_POINT:
        m_Point.Reset();
        return true;
    case OVRA_SHLIB_LIGHT_SPOT:
        m_Spot.Reset();
        return true;
    default:
        return false;
    }
}

// Runs before casters are added: the light view passed to the fit here is the one every caster
// test receives. The list pointer is dropped even for an unhandled type, so SetReceivers is needed
// again before the next fit.
void CShadowMapper::EndReceiver()
{
    switch (m_SceneInfo.eLightType) {
    case OVRA_SHLIB_LIGHT_PARALLEL:
        m_Parallel.EndReceiver(m_mLightView, m_SceneInfo, m_pReceivers);
        break;
    case OVRA_SHLIB_LIGHT_POINT:
        m_Point.EndReceiver(m_mLightView, m_SceneInfo, m_pReceivers);
        break;
    case OVRA_SHLIB_LIGHT_SPOT:
        m_Spot.EndReceiver(m_mLightView, m_SceneInfo, m_pReceivers);
        break;
    default:
        break;
    }
    // Each frame hands over its own list.
    m_pReceivers = nullptr;
}

void CShadowMapper::EndCaster()
{
    switch (m_SceneInfo.eLightType) {
    case OVRA_SHLIB_LIGHT_PARALLEL:
        m_Parallel.EndCaster(m_mLightViewProj, m_mLightView);
        // The found value is used directly as a bit mask: 1 asks for map 0 and 0 for none. It
        // replaces whatever was still pending.
        m_uiPendingRender = m_Parallel.m_uiCastersFound;
        break;
    case OVRA_SHLIB_LIGHT_POINT:
        m_Point.EndCaster(m_mLightViewProj, m_mLightView);
        m_uiPendingRender = m_Point.m_uiCastersFound;
        break;
    case OVRA_SHLIB_LIGHT_SPOT:
        m_Spot.EndCaster(m_mLightViewProj, m_mLightView);
        m_uiPendingRender = m_Spot.m_uiCastersFound;
        break;
    default:
        // An unhandled type leaves the matrices and the pending render mask as they were.
        break;
    }
}

// Goes by the type passed in, not the scene's, and reads what that kind last recorded, so ask
// after EndReceiver. A null result means no caster of this type needs adding.
CShadowMapper::AddCasterFunc CShadowMapper::GetAddCasterFunc(OVRA_SHLIB_LIGHT_TYPE eType, CMemoryStack*, uint32_t) const
{
    switch (eType) {
    case OVRA_SHLIB_LIGHT_PARALLEL:
        return (m_Parallel.m_uiReceiversFound != 0) ? &CShadowMapper::AddCasterParallel : nullptr;
    case OVRA_SHLIB_LIGHT_POINT:
        return (m_Point.m_uiReceiversFound != 0) ? &CShadowMapper::AddCasterPoint : nullptr;
    case OVRA_SHLIB_LIGHT_SPOT:
        return (m_Spot.m_uiReceiversFound != 0) ? &CShadowMapper::AddCasterSpot : nullptr;
    default:
        return nullptr;
    }
}

// Unlike the adders, the test is returned without looking at the receivers, so a non-null result
// does not mean that there are some.
CShadowMapper::DoesCastShadowFunc CShadowMapper::GetDoesCastShadowFunc(OVRA_SHLIB_LIGHT_TYPE eType) const
{
    switch (eType) {
    case OVRA_SHLIB_LIGHT_PARALLEL:
        return &CShadowMapper::DoesCastShadowParallel;
    case OVRA_SHLIB_LIGHT_POINT:
        return &CShadowMapper::DoesCastShadowPoint;
    case OVRA_SHLIB_LIGHT_SPOT:
        return &CShadowMapper::DoesCastShadowSpot;
    default:
        return nullptr;
    }
}

bool CShadowMapper::AddCasterParallel(const S_FLOAT_MATRIX44& box)
{
    // The test works on a cleared local box that is merged only on success, so a rejected caster
    // leaves the kind's bounds unchanged.
    CShadowBox scratch;
    scratch.Clear();
    if (!m_Parallel.DoesCastShadowInternal(scratch, box, m_mLightView)) {
        return false;
    }
    m_Parallel.MergeCaster(scratch);
    return true;
}

bool CShadowMapper::AddCasterPoint(const S_FLOAT_MATRIX44& box) { return m_Point.AddCaster(box, m_mLightView); }

bool CShadowMapper::AddCasterSpot(const S_FLOAT_MATRIX44& box) { return m_Spot.AddCaster(box, m_mLightView); }

bool CShadowMapper::DoesCastShadowParallel(const S_FLOAT_MATRIX44& box) const
{
    // The same test as in AddCasterParallel, but the box is thrown away, which lets this method be
    // const.
    CShadowBox scratch;
    scratch.Clear();
    return m_Parallel.DoesCastShadowInternal(scratch, box, m_mLightView);
}

bool CShadowMapper::DoesCastShadowPoint(const S_FLOAT_MATRIX44& box) const
{
    // Working space the test requires; its contents are not used afterwards.
    S_FLOAT_VECTOR4 corners[8];
    return m_Point.DoesCastShadowInternal(corners, box, m_mLightView);
}

bool CShadowMapper::DoesCastShadowSpot(const S_FLOAT_MATRIX44& box) const { return m_Spot.DoesCastShadow(box, m_mLightView); }

}  // namespace ovra
