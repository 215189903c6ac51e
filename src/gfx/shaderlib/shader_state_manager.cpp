// The shader state manager's life, binding and commit: creation in one zero-filled block with its
// six tables and buffers, the current shader and programs, the register table, and the commit
// order that uploads what is modified and bound.
#include "gfx/shaderlib/shader_state_manager.h"

#include <algorithm>
#include <new>

#include "core/memory/memory_allocator_if.h"
#include "core/system/cafe_system.h"
#include "gfx/device/cafe_graphics_device.h"
#include "gfx/device/scoped_free_memory.h"
#include "gfx/resources/cafe_shader.h"
#include "gfx/shaderlib/shader.h"
#include "gfx/shaderlib/shader_lib_shader.h"
#include "gfx/shaderlib/shader_register_table.h"

namespace ovra {

namespace shader_state_manager {

// The 64-bit one matters because the table masks are 64 bits wide: Bit(40) would be lost in a
// 32-bit shift. The index must stay below 64, since a longer shift is undefined.
constexpr uint64_t Bit(uint32_t i) { return uint64_t{1} << i; }

// The built-in tables in binding order, the optional one (slot 4) handled apart.
constexpr uint32_t kPlainTables[] = {OVRA_SHLIB_STATE_TABLE_TRANSFORM, OVRA_SHLIB_STATE_TABLE_MATERIAL,
                                     OVRA_SHLIB_STATE_TABLE_LIGHT, OVRA_SHLIB_STATE_TABLE_CAMERA};

// Graphics contexts create their managers through the device's maker, installed here.
CResource* pMakeManager(CCafeGraphicsDevice* device, IMemoryAllocator* allocator)
{
    return CShaderStateManager::CreateShaderStateManager(device, allocator);
}
// Initialising this constant is what runs the installation. The comma operator drops the call's
// own result and yields true.
const bool s_bMakerInstalled = (CCafeGraphicsDevice::SetShaderStateManagerMaker(&pMakeManager), true);

}  // namespace shader_state_manager

namespace ssm = shader_state_manager;
using namespace shlib_param;

CShaderStateManager* CShaderStateManager::s_pCurrent = nullptr;

CShaderStateManager* CShaderStateManager::pGetCurrent() { return s_pCurrent; }

// Looks the manager up on the device first and builds one only when there is none, so a device has
// a single manager however often this is called. A null device gives null. When a manager already
// exists, the allocator argument is ignored.
CShaderStateManager* CShaderStateManager::CreateShaderStateManager(CCafeGraphicsDevice* device,
                                                                   IMemoryAllocator* allocator)
{
    if (device == nullptr) {
        return nullptr;
    }
    // The lookup, the construction and the registration on the device run under one lock. Split
    // apart, two threads could both find no manager and each build one.
    return WithSystemLock([&]() -> CShaderStateManager* {
        if (CResource* existing = device->pGetShaderStateManager()) {
            existing->uiIncRef();
            // The device hands back a plain CResource, so this cast relies on the device holding
            // nothing but a CShaderStateManager in that place.
            return static_cast<CShaderStateManager*>(existing);
        }
        IMemoryAllocator* from = allocator != nullptr ? allocator : pGetSystemDefaultAllocator();
        if (from == nullptr) {
            return nullptr;
        }
        void* block = from->AlignZ(sizeof(CShaderStateManager), alignof(CShaderStateManager),
                                   MakeAllocInfo(kAllocTagShaderLib));
        if (block == nullptr) {
            return nullptr;
        }
        CShaderStateManager* manager = new (block) CShaderStateManager;
        manager->SetRefCount(0);
        manager->m_pDevice = device;
        // Matched by the bDecRef in InterRelease; the manager keeps its device alive through this
        // reference.
        device->uiIncRef();
        manager->Initialise(device, from);
        // Only the first manager becomes the current one. A manager made later for a second device
        // leaves s_pCurrent alone.
        if (s_pCurrent == nullptr) {
            s_pCurrent = manager;
        }
        // Registered only after Initialise has filled the tables, so a later lookup on the device
        // finds a complete manager.
        device->SetShaderStateManager(manager);
        manager->SetRefCount(2);  // the device's and the caller's
        return manager;
    });
}

// Writes the start values that differ from zero, then builds the tables, fills m_apTable, attaches
// the buffers and sets the parameter defaults, in that order. Fields not named here, such as
// m_pShader, m_pRegisterTable and m_uiFogType, rely on the block having been zero-filled.
void CShaderStateManager::Initialise(CCafeGraphicsDevice* device, IMemoryAllocator* allocator)
{
    // Kept because InterRelease must return the block to the allocator it came from, which may be
    // the system default and not the caller's argument.
    m_pAllocator = allocator;
    m_byFogEnabled = 1;
    m_byScatteringAmbientFromLights = 1;
    // Both pending flags start set, so the first program bound on each stage takes the forced path
    // and reaches the tables even if it equals the current one, which is null at first.
    m_byVertexRebindPending = 1;
    m_byPixelRebindPending = 1;
    m_uiFogFormula = 1;

    m_Transform.table.CreateTable(&g_ShlibTransformDecls);
    m_Material.table.CreateTable(&g_ShlibMaterialDecls);
    m_Light.table.CreateTable(&g_ShlibLightDecls);
    m_Camera.table.CreateTable(&g_ShlibCameraDecls);
    CShaderOptionalStateTable* optional =
        CShaderOptionalStateTable::CreateOptionalStateTable(&m_Optional, &g_ShlibOptionalDecls);
    m_LightSource.table.CreateTable(&g_ShlibLightSourceDecls);
    // These slots must be filled before the SetFloat4 and SetInt calls below, which reach their
    // table through m_apTable without a null test.
    m_apTable[OVRA_SHLIB_STATE_TABLE_TRANSFORM] = &m_Transform.table;
    m_apTable[OVRA_SHLIB_STATE_TABLE_MATERIAL] = &m_Material.table;
    m_apTable[OVRA_SHLIB_STATE_TABLE_LIGHT] = &m_Light.table;
    m_apTable[OVRA_SHLIB_STATE_TABLE_CAMERA] = &m_Camera.table;
    m_apTable[OVRA_SHLIB_STATE_TABLE_OPTIONAL] = optional;
    m_apTable[OVRA_SHLIB_STATE_TABLE_LIGHT_SOURCE] = &m_LightSource.table;

    CShaderStateTable& transform = m_Transform.table;
    // The tables are given addresses of members of this very object, so the manager must stay
    // where it was built and must outlive any use of its tables.
    optional->SetDataStorage(Scat, m_aScat, sizeof(m_aScat));
    transform.SetDataStorage(mL2W, m_aPalette, sizeof(m_aPalette));
    optional->SetDataReference(mL2P, &m_mL2P, sizeof(m_mL2P));
    optional->SetDataReference(mL2WT, &m_mL2WT, sizeof(m_mL2WT));
    transform.SetDataReference(mP2S, m_amP2S, sizeof(m_amP2S));
    transform.SetDataStorage(mW2P, &m_mW2P, sizeof(m_mW2P));
    transform.SetDataStorage(mW2S, m_amW2S, sizeof(m_amW2S));
    optional->SetDataReference(mWV, &m_mWV, sizeof(m_mWV));
    optional->SetDataStorage(texIdx, m_aTexIdx, sizeof(m_aTexIdx));
    optional->SetDataStorage(texBlend, m_aTexBlend, sizeof(m_aTexBlend));
    // Walks the light parameters from litDir to litCos inclusive, so it depends on their
    // enumerators staying contiguous and in that order.
    for (uint32_t p = litDir; p <= litCos; ++p) {
        m_Light.table.GetStates()[p].usStorage = OVRA_SHLIB_STORAGE_DIRECT;
    }
    // One is the neutral value for the multiplier: a material colour scaled by it comes out
    // unchanged.
    const S_FLOAT_VECTOR4 one = {1.0f, 1.0f, 1.0f, 1.0f};
    m_vColourMultiplier = one;
    m_vDiffuse = one;
    m_vAmbient = one;
    optional->SetDataStorage(vCtrl, nullptr, 0);

    const int32_t zeros[4] = {};
    SetInt(OVRA_SHLIB_STATE_TABLE_OPTIONAL, nBLoop, 0);
    optional->SetBoolArray(bSkin, 0, 2, zeros);
    SetFloat4(OVRA_SHLIB_STATE_TABLE_OPTIONAL, wmask, {0.0f, 0.0f, 0.0f, 0.0f});
    optional->SetBoolArray(bSM, 0, 3, zeros);
    SetFloat4(OVRA_SHLIB_STATE_TABLE_OPTIONAL, vTimer, {0.0f, 0.0f, 3600.0f, 0.0f});
    SetFloat4(OVRA_SHLIB_STATE_TABLE_OPTIONAL, jitter, one);
    SetFloat4(OVRA_SHLIB_STATE_TABLE_MATERIAL, vDiffSrc, {0.0f, 0.0f, 1.0f, 1.0f});
    SetFloat4(OVRA_SHLIB_STATE_TABLE_MATERIAL, cDiff, one);
    SetFloat4(OVRA_SHLIB_STATE_TABLE_MATERIAL, cAmb, one);
    SetFloat4(OVRA_SHLIB_STATE_TABLE_MATERIAL, cSpec, {0.0f, 0.0f, 0.0f, 1.0f});
    SetFloat4(OVRA_SHLIB_STATE_TABLE_MATERIAL, cEmis, {0.0f, 0.0f, 0.0f, 1.0f});
    SetInt(OVRA_SHLIB_STATE_TABLE_MATERIAL, bSpec, 0);

    // The zero-filled block would leave these as zero matrices, which send every position to zero.
    // Identity is the neutral start until real transforms arrive.
    for (S_FLOAT_MATRIX44* m : {&m_mL2P, &m_mL2WT, &m_mW2P, &m_mWV}) {
        CCafeMath::MatrixIdentity(*m);
    }
    for (uint32_t i = 0; i < kShadowMatrices; ++i) {
        CCafeMath::MatrixIdentity(m_amW2S[i]);
        CCafeMath::MatrixIdentity(m_amP2S[i]);
    }
    (void)device;
}

void CShaderStateManager::Release() { bReleaseResource(this); }

// Takes the manager off its device, drops the device and register table references, then destroys
// the object and frees its block. Everything needing a member has to happen before the destructor
// call.
void CShaderStateManager::InterRelease()
{
    // Copied to a local because the device is needed inside the lock and again after it.
    CCafeGraphicsDevice* device = m_pDevice;
    const bool deviceLast = WithSystemLock([&]() {
        if (device->pGetShaderStateManager() == this) {
            device->SetShaderStateManager(nullptr);
        }
        return device->bDecRef();
    });
    // The lock covers only the decrement; the device's own teardown runs after it has been left.
    if (deviceLast) {
        device->InterRelease();
    }
    if (m_pRegisterTable != nullptr && m_pRegisterTable->bDecRef()) {
        m_pRegisterTable->InterRelease();
    }
    // The allocator pointer lives inside the block about to be freed, so it is read out first. The
    // destructor is called by hand because the object was made with placement new.
    IMemoryAllocator* allocator = m_pAllocator;
    this->~CShaderStateManager();
    allocator->Free(this);
    // No other manager is promoted. With managers A (current) and B alive, releasing A makes
    // pGetCurrent return null until another manager is created.
    if (s_pCurrent == this) {
        s_pCurrent = nullptr;
    }
}

// ---- helpers ----

void CShaderStateManager::SetFloat4(uint32_t id, uint32_t param, const S_FLOAT_VECTOR4& value)
{
    m_apTable[id]->SetParameter(param, OVRA_SHLIB_PARAM_FLOAT4, &value, m_pDevice);
}

void CShaderStateManager::SetInt(uint32_t id, uint32_t param, int32_t value)
{
    m_apTable[id]->SetParameter(param, OVRA_SHLIB_PARAM_INT, &value, m_pDevice);
}

// Clamps the range to the parameter's element count before recording it. With 4 elements, first 3
// and count 5 give end 4, so one element is marked; first 6 is pulled back to 4 and marks an empty
// range, though the parameter's modified bit is still set. A parameter without data is left
// untouched.
void CShaderStateManager::MarkRange(uint32_t id, uint32_t param, uint32_t first, uint32_t count)
{
    CShaderStateTable* table = m_apTable[id];
    if (table->pGetData(param) == nullptr) {
        return;
    }
    S_SHLIB_SHADER_PARAM_STATE& state = table->GetStates()[param];
    const uint32_t end = std::min<uint32_t>(first + count, state.usElementCount);
    first = std::min<uint32_t>(first, end);
    table->SetModifiedBit(param);
    CShaderStateTable::UpdateModifiedIndex(state, first, end - first);
}

// ---- binding ----

void CShaderStateManager::SetStateTable(uint32_t id, CShaderStateTable* table)
{
    // An id out of range is ignored, and setting the table already there costs nothing and marks
    // nothing.
    if (id >= OVRA_SHLIB_STATE_TABLE_COUNT || m_apTable[id] == table) {
        return;
    }
    // Only the pointer is stored and no reference is taken, so the caller keeps the table alive.
    // Null is meant for slots from OVRA_SHLIB_STATE_TABLE_PARAMETER upwards: the loops over the
    // built-in slots dereference theirs without a test.
    m_apTable[id] = table;
    if (table != nullptr) {
        // The new table's values may never have reached the device, so everything in it counts as
        // modified for the next commit.
        table->SetAllModifiedFlags();
    }
}

// Swaps in the shader's parameter and user tables and its option mask, but leaves m_pVertexShader
// and m_pPixelShader as they are. Call it before SetVertexShader, SetPixelShader and
// SetRegisterTable: the first two bind handles on the tables found in the slots, and the last
// checks against this shader's option mask.
void CShaderStateManager::SetShader(CShader* shader)
{
    if (shader == m_pShader) {
        return;
    }
    CShaderOptionalStateTable& optional = m_Optional.table;
    if (shader != nullptr) {
        SetStateTable(OVRA_SHLIB_STATE_TABLE_PARAMETER, shader->pGetParameterTable());
        for (uint32_t i = 0; i < kShlibUserTables; ++i) {
            SetStateTable(OVRA_SHLIB_STATE_TABLE_USER0 + i, shader->pGetUserStateTable(i));
        }
        optional.SetOptionalStateFlags(shader->ullGetOptionMask());
        if (const S_SHLIB_LIGHT_SETTING* setting = shader->pGetLightSetting()) {
            // Both sides pack one light count per byte, parallel lights in the top byte, so a
            // single comparison covers the four kinds. Two parallel lights contribute 0x02000000;
            // going to three changes that byte and triggers the marking.
            if (GetRequiredLightNum(*setting) != uiGetCommittedLightCounts()) {
                // The next commit of the shader reassembles the light arrays.
                S_SHLIB_SHADER_PARAM_STATE& dir = m_LightSource.table.GetStates()[DirLit];
                m_LightSource.table.SetModifiedBit(DirLit);
                dir.usModifiedStart = 0;
                dir.usModifiedCount = m_LightSource.table.GetParameterDecl(DirLit)->usArrayLength;
            }
        }
    } else {
        for (uint32_t id = OVRA_SHLIB_STATE_TABLE_PARAMETER; id < OVRA_SHLIB_STATE_TABLE_COUNT; ++id) {
            m_apTable[id] = nullptr;
        }
        optional.SetOptionalStateFlags(0);
    }
    m_pShader = shader;
}

// Compares the device's vertex program with the one this manager believes is bound. If other code
// has set a program directly on the device, the two differ and the next binding is forced. With no
// current program the expected value is null.
bool CShaderStateManager::bVertexForce() const
{
    const CCafeHLVertexShader* current = m_pVertexShader != nullptr ? m_pVertexShader->pGetHLShader() : nullptr;
    return m_byVertexRebindPending != 0 || m_pDevice->GetRenderState().pVertexShader != current;
}

bool CShaderStateManager::bPixelForce() const
{
    const CCafeHLPixelShader* current = m_pPixelShader != nullptr ? m_pPixelShader->pGetHLShader() : nullptr;
    return m_byPixelRebindPending != 0 || m_pDevice->GetRenderState().pPixelShader != current;
}

// Gives the index of the first handle after the common tables. It must add up the same tables as
// BindStageProgram and the CreateCommon methods, or the user tables would be bound to the wrong
// handles.
uint32_t CShaderStateManager::uiCommonBase(bool pixel) const
{
    uint32_t base = 0;
    for (uint32_t id = 0; id <= OVRA_SHLIB_STATE_TABLE_OPTIONAL; ++id) {
        base += pixel ? m_apTable[id]->uiGetPixelParameterCount() : m_apTable[id]->uiGetVertexParameterCount();
    }
    return base;
}

// Gives each table the program together with a base, the index of its first parameter handle,
// which is the sum of the parameter counts before it. If the four plain tables have 3, 2, 4 and 1
// parameters, their bases are 0, 3, 5 and 9, the optional table starts at 10, and the user tables
// follow it.
template <bool kPixel, typename TProgram>
void CShaderStateManager::BindStageProgram(TProgram* program, TProgram*& current)
{
    // One stage's side of each table and of the device.
    const auto bind = [](auto* table, TProgram* p, uint32_t base, bool force) {
        if constexpr (kPixel) {
            table->SetPSParameterHandles(p, base, force);
        } else {
            table->SetVSParameterHandles(p, base, force);
        }
    };
    const auto count = [](const CShaderStateTable* table) {
        return kPixel ? table->uiGetPixelParameterCount() : table->uiGetVertexParameterCount();
    };
    const auto apply = [this](TProgram* p) {
        if constexpr (kPixel) {
            m_pDevice->SetHLPixelShader(p != nullptr ? p->pGetHLShader() : nullptr);
        } else {
            m_pDevice->SetHLVertexShader(p != nullptr ? p->pGetHLShader() : nullptr);
        }
    };
    uint8_t& pending = kPixel ? m_byPixelRebindPending : m_byVertexRebindPending;
    // Must be read before the pending flag is cleared on the next line, because the force test
    // looks at that same flag.
    const bool force = kPixel ? bPixelForce() : bVertexForce();
    pending = 0;
    if (!force && program == current) {
        if (program == nullptr) {
            // Only the user tables let go of their handles.
            uint32_t base = uiCommonBase(kPixel);
            // The numbering starts past the common tables, which are not visited here, so each
            // user table gets the same base as in the full pass below.
            for (uint32_t id = OVRA_SHLIB_STATE_TABLE_PARAMETER; id < OVRA_SHLIB_STATE_TABLE_COUNT; ++id) {
                if (CShaderStateTable* table = m_apTable[id]) {
                    bind(table, nullptr, base, false);
                    base += count(table);
                }
            }
        }
        apply(program);
        return;
    }
    uint32_t base = 0;
    for (uint32_t id : ssm::kPlainTables) {
        bind(m_apTable[id], program, base, force);
        base += count(m_apTable[id]);
    }
    bind(&m_Optional.table, program, base, force);
    base += count(&m_Optional.table);
    // An empty slot adds nothing to the base. Tables of 3 and 2 parameters with an empty slot
    // between them start at b and b + 3.
    for (uint32_t id = OVRA_SHLIB_STATE_TABLE_PARAMETER; id < OVRA_SHLIB_STATE_TABLE_COUNT; ++id) {
        if (CShaderStateTable* table = m_apTable[id]) {
            bind(table, program, base, force);
            base += count(table);
        }
    }
    // Updated only after the force test above, which compares the device with the previous
    // program. From here on, that test expects this one.
    current = program;
    apply(program);
}

void CShaderStateManager::SetVertexShader(CShaderLibVertexShader* vs) { BindStageProgram<false>(vs, m_pVertexShader); }

void CShaderStateManager::SetPixelShader(CShaderLibPixelShader* ps) { BindStageProgram<true>(ps, m_pPixelShader); }

// Plain tables count in full, while the optional table counts only what the shader's option mask
// selects. A null shader means mask 0.
uint32_t CShaderStateManager::CountCommonVertexShaderParamNum(const CShader* shader) const
{
    uint32_t n = 0;
    for (uint32_t id : ssm::kPlainTables) {
        n += m_apTable[id]->uiGetVertexParameterCount();
    }
    const uint64_t mask = shader != nullptr ? shader->ullGetOptionMask() : 0;
    return n + m_Optional.table.GetVertexShaderParameterNum(mask);
}

uint32_t CShaderStateManager::CountCommonPixelShaderParamNum(const CShader* shader) const
{
    uint32_t n = 0;
    for (uint32_t id : ssm::kPlainTables) {
        n += m_apTable[id]->uiGetPixelParameterCount();
    }
    const uint64_t mask = shader != nullptr ? shader->ullGetOptionMask() : 0;
    return n + m_Optional.table.GetPixelShaderParameterNum(mask);
}

// Creates handles in the same table order and with the same running base that BindStageProgram
// uses later, so the two must change together. A failure stops at once and leaves the handles of
// earlier tables in place.
bool CShaderStateManager::CreateCommonVertexShaderParamHandles(CShaderLibVertexShader* vs,
                                                               const CShader* shader) const
{
    uint32_t base = 0;
    for (uint32_t id : ssm::kPlainTables) {
        // The all-ones mask asks for every parameter of a plain table; only the optional table
        // below is filtered by the shader's options.
        if (!vs->CreateParameterHandles(m_apTable[id], base, ~uint64_t{0})) {
            return false;
        }
        base += m_apTable[id]->uiGetVertexParameterCount();
    }
    return vs->CreateParameterHandles(&m_Optional.table, base, shader != nullptr ? shader->ullGetOptionMask() : 0);
}

// The pixel twin of CreateCommonVertexShaderParamHandles. Its base advances by pixel parameter
// counts, so a table's base here can differ from its vertex base.
bool CShaderStateManager::CreateCommonPixelShaderParamHandles(CShaderLibPixelShader* ps, const CShader* shader) const
{
    uint32_t base = 0;
    for (uint32_t id : ssm::kPlainTables) {
        if (!ps->CreateParameterHandles(m_apTable[id], base, ~uint64_t{0})) {
            return false;
        }
        base += m_apTable[id]->uiGetPixelParameterCount();
    }
    return ps->CreateParameterHandles(&m_Optional.table, base, shader != nullptr ? shader->ullGetOptionMask() : 0);
}

// Accepts a table only while a shader is set and both have the same option mask; a refusal returns
// false and keeps the previous table. On success it passes the table to every occupied slot in
// binding order, with separate running bases for the vertex and pixel stages.
bool CShaderStateManager::SetRegisterTable(CShaderRegisterTable* table)
{
    if (table == m_pRegisterTable) {
        return true;
    }
    if (table != nullptr) {
        const uint64_t mask = m_pShader != nullptr ? m_pShader->ullGetOptionMask() : 0;
        if (m_pShader == nullptr || table->ullGetOptionMask() != mask) {
            return false;
        }
        // The new table is referenced before the old one is let go, and the manager holds this
        // reference until it is replaced or InterRelease runs.
        table->uiIncRef();
    }
    if (m_pRegisterTable != nullptr && m_pRegisterTable->bDecRef()) {
        m_pRegisterTable->InterRelease();
    }
    m_pRegisterTable = table;
    if (table == nullptr) {
        return true;
    }
    // Both force values are taken before the pending flags are cleared, since the tests read those
    // flags.
    const char vertexForce = bVertexForce() ? 1 : 0;
    const char pixelForce = bPixelForce() ? 1 : 0;
    m_byVertexRebindPending = 0;
    m_byPixelRebindPending = 0;
    uint32_t vb = 0;
    uint32_t pb = 0;
    for (uint32_t id : ssm::kPlainTables) {
        m_apTable[id]->SetRegisterTable(table, vb, pb, vertexForce, pixelForce);
        vb += m_apTable[id]->uiGetVertexParameterCount();
        pb += m_apTable[id]->uiGetPixelParameterCount();
    }
    m_Optional.table.SetRegisterTable(table, vb, pb, vertexForce, pixelForce);
    vb += m_Optional.table.uiGetVertexParameterCount();
    pb += m_Optional.table.uiGetPixelParameterCount();
    for (uint32_t id = OVRA_SHLIB_STATE_TABLE_PARAMETER; id < OVRA_SHLIB_STATE_TABLE_COUNT; ++id) {
        if (CShaderStateTable* user = m_apTable[id]) {
            user->SetRegisterTable(table, vb, pb, vertexForce, pixelForce);
            vb += user->uiGetVertexParameterCount();
            pb += user->uiGetPixelParameterCount();
        }
    }
    return true;
}

// ---- committing ----

void CShaderStateManager::UpdateLocalMatrices()
{
    // The palette's first matrix is stored as three rows with the translation in w. It is
    // transposed here into a 4x4 matrix with the translation in its last row: rows (1,0,0,5),
    // (0,1,0,0), (0,0,1,0) become a matrix whose last row is (5,0,0,1).
    const S_FLOAT_VECTOR4& p0 = m_aPalette[0];
    const S_FLOAT_VECTOR4& p1 = m_aPalette[1];
    const S_FLOAT_VECTOR4& p2 = m_aPalette[2];
    const S_FLOAT_MATRIX44 M = {{{p0.x, p1.x, p2.x, 0.0f},
                                 {p0.y, p1.y, p2.y, 0.0f},
                                 {p0.z, p1.z, p2.z, 0.0f},
                                 {p0.w, p1.w, p2.w, 1.0f}}};
    const uint64_t modified = m_Transform.table.ullGetModifiedMask();
    const uint64_t bound = m_Optional.table.ullGetBoundMask();
    CShaderOptionalStateTable& optional = m_Optional.table;
    // This product depends on both the local-to-world palette and m_mW2P, so a change to either
    // one redoes it. The inverse below depends on the palette alone, and a change to m_mW2P by
    // itself skips it.
    if ((bound & ssm::Bit(mL2P)) != 0 && (modified & (ssm::Bit(mL2W) | ssm::Bit(mW2P))) != 0) {
        CCafeMath::MatrixMultiply(m_mL2P, M, m_mW2P);
        if (optional.pGetData(mL2P) != nullptr) {
            optional.SetModifiedBit(mL2P);
        }
    }
    if ((bound & ssm::Bit(mL2WT)) != 0 && (modified & ssm::Bit(mL2W)) != 0) {
        CCafeMath::MatrixInverse3x3(m_mL2WT, M);
        // Only the first three rows are marked, as the inverse is a 3x3 one.
        MarkRange(OVRA_SHLIB_STATE_TABLE_OPTIONAL, mL2WT, 0, 3);
    }
}

// At least one argument must be true, because with both false the last branch would still upload
// pixel parameters.
void CShaderStateManager::CommitTables(bool vertex, bool pixel)
{
    const auto commit = [&](CShaderStateTable* table) {
        // Uploads only what is both modified and read by the bound programs. Modified 0b0110 and
        // bound 0b0011 leave 0b0010, so just parameter 1 goes out.
        const uint64_t mask = table->ullGetModifiedMask() & table->ullGetBoundMask();
        if (mask != 0) {
            if (vertex && pixel) {
                table->CommitChangesBody(m_pDevice, mask);
            } else if (vertex) {
                table->CommitVertexShaderParametersBody(m_pDevice, mask);
            } else {
                table->CommitPixelShaderParametersBody(m_pDevice, mask);
            }
        }
        table->ClearModifiedMask();
    };
    for (uint32_t id : ssm::kPlainTables) {
        commit(m_apTable[id]);
    }
    // Written out instead of passed to the lambda, so that the calls are made on
    // CShaderOptionalStateTable and not on its base type.
    CShaderOptionalStateTable& optional = m_Optional.table;
    const uint64_t mask = optional.ullGetModifiedMask() & optional.ullGetBoundMask();
    if (mask != 0) {
        if (vertex && pixel) {
            optional.CommitChangesBody(m_pDevice, mask);
        } else if (vertex) {
            optional.CommitVertexShaderParametersBody(m_pDevice, mask);
        } else {
            optional.CommitPixelShaderParametersBody(m_pDevice, mask);
        }
    }
    optional.ClearModifiedMask();
    for (uint32_t id = OVRA_SHLIB_STATE_TABLE_PARAMETER; id < OVRA_SHLIB_STATE_TABLE_COUNT; ++id) {
        if (CShaderStateTable* table = m_apTable[id]) {
            commit(table);
        }
    }
}

// A cheap test that spares most of the work when no bound program reads a local matrix or no world
// matrix moved. UpdateLocalMatrices then decides for each matrix separately.
void CShaderStateManager::UpdateLocalMatricesWhenUsed()
{
    const uint64_t local = ssm::Bit(mL2P) | ssm::Bit(mL2WT);
    const uint64_t world = ssm::Bit(mL2W) | ssm::Bit(mW2P) | ssm::Bit(mW2S);
    if ((m_Optional.table.ullGetBoundMask() & local) != 0 && (m_Transform.table.ullGetModifiedMask() & world) != 0) {
        UpdateLocalMatrices();
    }
}

void CShaderStateManager::CommitChanges()
{
    // Has to come before CommitTables, which clears the transform table's modified mask that this
    // step reads and uploads the optional table that it writes.
    UpdateLocalMatricesWhenUsed();
    // The dirty flag is cleared only when the update really runs. If scattering is changed under
    // fog type 1, the flag waits, and the first CommitChanges after a switch to type 4 does the
    // update.
    if (m_byScatteringDirty != 0 && m_uiFogType == 4) {
        UpdateScattering();
        m_byScatteringDirty = 0;
    }
    CommitTables(true, true);
}

// Leaves scattering alone, so a set dirty flag stays for the next CommitChanges.
void CShaderStateManager::CommitVertexShaderParameters()
{
    UpdateLocalMatricesWhenUsed();
    CommitTables(true, false);
}

void CShaderStateManager::CommitPixelShaderParameters() { CommitTables(false, true); }

}  // namespace ovra
