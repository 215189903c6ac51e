// The shader object's life and drawing: creation, the programs made all at once or on demand with
// their parameter handles and sampler names, the scene, the passes and the commit.
#include "gfx/shaderlib/shader.h"

#include <algorithm>
#include <iterator>
#include <type_traits>

#include "core/memory/memory_allocator_if.h"
#include "core/system/cafe_system.h"
#include "gfx/device/cafe_graphics_device.h"
#include "gfx/g1s/shader_accessory.h"
#include "gfx/g1s/shader_file.h"
#include "gfx/resources/cafe_shader.h"
#include "gfx/resources/cafe_tex_context.h"
#include "gfx/shaderlib/shader_lib_shader.h"
#include "gfx/shaderlib/shader_sampler_layout.h"
#include "gfx/shaderlib/shader_state_manager.h"
#include "gfx/shaderlib/shader_state_table.h"
#include "gfx/shadow/shadow_mapper.h"

namespace ovra {

// Builds a shader object from its file, makes its vertex and pixel programs and drives them
// through scene, pass and commit. Programs come either all at once from CreateAllShaders or on
// demand from UpdateShader, which covers the passes of the current index entry. Changes are
// deferred through stale bits in m_uiFlags: SetShaders acts on stale programs, and UpdateShader
// then looks up the index entry again if that is stale too. BeginScene makes this shader the state
// manager's current one, BeginPass selects programs, and CommitChanges applies options, textures
// and lights.
S_CAFE_TEXCTX_ELEM* const CShader::kNoBinding = reinterpret_cast<S_CAFE_TEXCTX_ELEM*>(uintptr_t{1});

CShader::CShader()
    : m_uiFlags(kFlagTexturesStale | kFlagTexBlendReselect | kFlagUsageTableStale | kFlagTexCoordStale)
{
    SetRefCount(1);
    // The marker is address 1, which differs from null and is never to be dereferenced; it only
    // serves for comparison.
    std::fill(std::begin(m_apBinding), std::end(m_apBinding), kNoBinding);
    m_UsageTable.Reset();
}

CShader::~CShader()
{
    // Programs go before the file reference, because DeleteAllShaders reads the program counts
    // from the file header and does nothing without a file.
    if (m_pFile != nullptr) {
        DeleteAllShaders();
        if (m_pFile->bDecRef()) {
            m_pFile->InterRelease();
        }
        m_pFile = nullptr;
    }
    // The manager must not go on pointing at a destroyed shader, so this happens while the manager
    // reference is still held.
    if (m_pParameterTable != nullptr && m_pStateManager != nullptr && m_pStateManager->pGetShader() == this) {
        m_pStateManager->SetShader(nullptr);
    }
    // Gives back the references Create took on the user tables. Create takes none on
    // m_pParameterTable, so that one is not released here.
    for (CShaderStateTable*& table : m_apUserTable) {
        if (table != nullptr) {
            table->Release();
            table = nullptr;
        }
    }
    ReleaseTexContext();
    bReleaseResource(m_pStateManager);
    m_pStateManager = nullptr;
    bReleaseResource(m_pDevice);
    m_pDevice = nullptr;
}

void CShader::InterRelease()
{
    // Copied first, since members can't be read once the destructor has run. With no allocator the
    // object is destroyed but its memory is left to whoever supplied it.
    IMemoryAllocator* allocator = m_pAllocator;
    this->~CShader();
    if (allocator != nullptr) {
        allocator->Free(this);
    }
}

CResource* CShader::pGetStateManager() const { return m_pStateManager; }

// Stores the pointers without adding or dropping references, while the destructor releases both,
// so the caller has to balance the counts. The manager must really be a CShaderStateManager, as
// the cast is unchecked.
void CShader::SetDeviceBinding(CCafeGraphicsDevice* device, CResource* manager)
{
    m_pDevice = device;
    m_pStateManager = static_cast<CShaderStateManager*>(manager);
}

void CShader::SetLightSetting(const S_SHLIB_LIGHT_SETTING* setting)
{
    m_Scene.light = setting != nullptr ? *setting : S_SHLIB_LIGHT_SETTING{};
    // A setting raises bit 0 only; null clears bits 0 and 1 and resets the stored light to its
    // defaults.
    m_uiSettingsMask = setting != nullptr ? m_uiSettingsMask | 1u : m_uiSettingsMask & ~3u;
}

bool CShader::GetAccessorySize(const CShaderFile* file, uint32_t* size, uint32_t* parameterCount)
{
    // The ovra:: qualifier is needed to reach the free function, because an unqualified name would
    // find this member first.
    return file != nullptr && ovra::GetAccessorySize(*file, size, parameterCount);
}

bool CShader::AddAccessorySize(uint32_t count, const S_SHLIB_SHADER_ACCESSORY* records, uint32_t* size,
                               uint32_t* parameterCount)
{
    return ovra::AddAccessorySize(count, records, size, parameterCount);
}

// Sets up a newly constructed object. False means too many user tables or a failed Initialize; the
// references taken up to then stay with the object and are given back by its destructor. The
// program arrays and the option buffer come from the caller, who must size them from the file
// header and keep them alive.
bool CShader::Create(CCafeGraphicsDevice* device, IMemoryAllocator* allocator, CShaderFile* file,
                     CShaderStateTable* parameterTable, const S_SHLIB_SHADER_PARAM_DECL_LIST* decls,
                     uint32_t userTableCount, CShaderStateTable* const* userTables,
                     CShaderLibVertexShader** vertexPrograms, CShaderLibPixelShader** pixelPrograms,
                     void* optionBuffer, CShaderStateManager* manager)
{
    AddRefResource(device);
    m_pAllocator = allocator;
    m_pFile = file;
    if (file != nullptr) {
        file->uiIncRef();
    }
    m_pDevice = device;
    if (manager == nullptr) {
        m_pStateManager = CShaderStateManager::CreateShaderStateManager(device, allocator);
    } else {
        // A shared manager gains a reference for this shader, because the destructor releases one
        // whichever branch supplied the manager.
        AddRefResource(manager);
        m_pStateManager = manager;
    }
    if (decls != nullptr && parameterTable != nullptr) {
        parameterTable->CreateTable(decls);
        m_pParameterTable = parameterTable;
    } else {
        m_pParameterTable = nullptr;
    }
    if (userTableCount > kShlibUserTables) {
        return false;
    }
    for (uint32_t i = 0; i < kShlibUserTables; ++i) {
        m_apUserTable[i] = i < userTableCount && userTables != nullptr ? userTables[i] : nullptr;
        if (m_apUserTable[i] != nullptr) {
            m_apUserTable[i]->AddRef();
        }
    }
    m_ppVertexPrograms = vertexPrograms;
    m_ppPixelPrograms = pixelPrograms;
    if (file != nullptr) {
        const S_G1S_FILEHEADER& h = file->GetHeader();
        if (vertexPrograms != nullptr) {
            // A null slot means that the program has not been made yet; CreateProgram,
            // UpdateShader and DeleteAllShaders all rely on it.
            std::fill_n(vertexPrograms, h.uiGet(S_G1S_FILEHEADER::kVSCount), nullptr);
        }
        if (pixelPrograms != nullptr) {
            std::fill_n(pixelPrograms, h.uiGet(S_G1S_FILEHEADER::kPSCount), nullptr);
        }
    }
    std::fill_n(m_apBinding, kSamplers, kNoBinding);
    std::fill_n(m_apcSamplerName, kSamplers, nullptr);
    m_pCurrentOption = nullptr;
    m_pRequestedOption = nullptr;
    m_uiSettingsMask = 0;
    m_ullOptionMask = file != nullptr ? file->GetHeader().ullOptionalMask() : 0;
    m_Scene = {};
    m_Instancing = {};
    m_Skinning = {};
    m_Material = {};
    m_TexBlend = {};
    m_MRT = {};
    if (file != nullptr) {
        for (uint32_t k = kSettingScene; k < kSettingKinds; ++k) {
            const uint32_t count = uiGetSettingNum(static_cast<ESettingKind>(k));
            // For kind k, bit 2k says there are records and bit 2k + 1 that there are several.
            // Three records of kind 2 set bits 4 and 5, a single one sets bit 4 only.
            m_uiSettingsMask |= (count > 0 ? 1u : 0u) << (2 * k);
            m_uiSettingsMask |= (count > 1 ? 1u : 0u) << (2 * k + 1);
        }
        // The first record of each kind with records is current.
        bool (CShader::*const bodies[])(uint32_t) = {&CShader::SetSceneSettingBody,    &CShader::SetInstancingSettingBody,
                                                     &CShader::SetSkinningSettingBody, &CShader::SetMaterialSettingBody,
                                                     &CShader::SetTextureBlendSettingBody, &CShader::SetMRTSettingBody};
        // The bodies array is indexed by kind, so its order must follow ESettingKind. Options are
        // left out because they are byte records kept in the caller's buffer, handled below.
        for (uint32_t k = kSettingScene; k < kSettingOption; ++k) {
            if ((m_uiSettingsMask & (1u << (2 * k))) != 0) {
                (this->*bodies[k])(0);
            }
        }
        const uint32_t recordSize = file->GetHeader().uiGet(S_G1S_FILEHEADER::kOptionRecordSize);
        if (recordSize != 0 && optionBuffer != nullptr) {
            m_pCurrentOption = static_cast<uint8_t*>(optionBuffer);
            // The buffer holds two records back to back: with a record size of 12, bytes 0 to 11
            // are the current one and 12 to 23 the requested one. It therefore needs twice the
            // record size.
            m_pRequestedOption = m_pCurrentOption + recordSize;
            if (GetOptionSettingNum() > 0) {
                // Both copies start out equal, so the initial request asks for nothing other than
                // the current record.
                std::copy_n(pGetSettingRecord(kSettingOption, 0), recordSize, m_pCurrentOption);
                std::copy_n(pGetSettingRecord(kSettingOption, 0), recordSize, m_pRequestedOption);
            } else {
                std::fill_n(m_pCurrentOption, 2 * recordSize, uint8_t{0});
            }
        }
        m_pIndexEntry = file->GetShaderIndices(0, 0, 0, 0, 0, 0, 0);
        // UpdateSamplerInfo skips its work when the table number is unchanged, so the number and
        // the sampler indices must be set together here.
        m_uiSamplerTable = m_pIndexEntry != nullptr ? CShaderFile::ReadShaderIndex(m_pIndexEntry).uiSamplerTable : 0;
        UpdateSamplerIndices();
    } else {
        m_pIndexEntry = nullptr;
        m_uiSamplerTable = 0;
        m_uiSamplerCount = kSamplers;
        m_nShadowSampler = -1;
    }
    m_Stages = {};
    m_Stages.sSpecularStage = -1;
    // Marks programs and indices stale so that the first SetShaders looks up the entry and makes
    // the programs that are missing.
    m_uiFlags |= kFlagProgramsStale | kFlagIndicesStale;
    std::fill(std::begin(m_auiSettingIndex), std::end(m_auiSettingIndex), 0u);
    // -1 stands for no pass begun; the update and commit code clamps it to pass 0.
    m_nPass = -1;
    m_pTexContext = nullptr;
    // Called once the tables, settings and option records are in place, since overrides such as
    // CNDFShader::Initialize write parameters. The usage table is filled after it.
    if (!Initialize()) {
        return false;
    }
    m_UsageTable.Reset();
    GetTextureUsageTable(m_UsageTable);
    m_uiFlags |= kFlagUsageTableStale;
    return true;
}

// Counts the handles a program needs, in the order CreateProgram lays them out: common, own table,
// then user tables. With 10 common, 2 own and 3 user parameters the total is 15, and the bases are
// 0, 10 and 12. The two methods must change together.
uint32_t CShader::uiParameterNum(bool pixel) const
{
    const auto count = [pixel](const CShaderStateTable* table) {
        return table == nullptr ? 0u : pixel ? table->uiGetPixelParameterCount() : table->uiGetVertexParameterCount();
    };
    uint32_t n = m_pStateManager == nullptr ? 0u
                 : pixel                    ? m_pStateManager->CountCommonPixelShaderParamNum(this)
                                            : m_pStateManager->CountCommonVertexShaderParamNum(this);
    n += count(m_pParameterTable);
    for (const CShaderStateTable* table : m_apUserTable) {
        n += count(table);
    }
    return n;
}

uint32_t CShader::GetVertexShaderParameterNum() const { return uiParameterNum(false); }

uint32_t CShader::GetPixelShaderParameterNum() const { return uiParameterNum(true); }

// Fills the slot if it is empty, then creates the parameter handles, also for a program that was
// already there. The index is not checked, so it must lie below the file's count for that program
// type. The result separates a failure of the program or its main handles from one in a user
// table.
template <bool kPixel>
CShader::EProgramResult CShader::CreateProgram(uint32_t index)
{
    using TProgram = std::conditional_t<kPixel, CShaderLibPixelShader, CShaderLibVertexShader>;
    TProgram** slots = nullptr;
    if constexpr (kPixel) {
        slots = m_ppPixelPrograms;
    } else {
        slots = m_ppVertexPrograms;
    }
    if (slots == nullptr || m_pStateManager == nullptr) {
        return EProgramResult::kFailedProgram;
    }
    if (slots[index] == nullptr) {
        CCafeShaderConstTable* shader = nullptr;
        TProgram* program = nullptr;
        if constexpr (kPixel) {
            CCafeHLPixelShader* hl = m_pFile->CreatePixelShader(m_pDevice, index);
            shader = hl;
            program = hl != nullptr ? CShaderLibPixelShader::CreateInstance(GetPixelShaderParameterNum(), hl, m_pAllocator)
                                    : nullptr;
        } else {
            CCafeHLVertexShader* hl = m_pFile->CreateVertexShader(m_pDevice, index);
            shader = hl;
            program = hl != nullptr
                          ? CShaderLibVertexShader::CreateInstance(GetVertexShaderParameterNum(), hl, m_pAllocator)
                          : nullptr;
        }
        // Drops the reference obtained from the file's create call, whether or not a program was
        // made from the shader.
        if (shader != nullptr && shader->bDecRef()) {
            shader->InterRelease();  // the program could not be made: its shader goes
        }
        if (program == nullptr) {
            return EProgramResult::kFailedProgram;
        }
        slots[index] = program;
    }
    TProgram* program = slots[index];
    bool common = false;
    uint32_t base = 0;
    if constexpr (kPixel) {
        common = m_pStateManager->CreateCommonPixelShaderParamHandles(program, this);
        base = m_pStateManager->CountCommonPixelShaderParamNum(this);
    } else {
        common = m_pStateManager->CreateCommonVertexShaderParamHandles(program, this);
        base = m_pStateManager->CountCommonVertexShaderParamNum(this);
    }
    if (!common) {
        return EProgramResult::kFailedProgram;
    }
    const auto count = [](const CShaderStateTable* table) {
        return kPixel ? table->uiGetPixelParameterCount() : table->uiGetVertexParameterCount();
    };
    if (m_pParameterTable != nullptr) {
        if (!program->CreateParameterHandles(m_pParameterTable, base, ~uint64_t{0})) {
            return EProgramResult::kFailedProgram;
        }
        base += count(m_pParameterTable);
    }
    EProgramResult result = EProgramResult::kOk;
    for (const CShaderStateTable* table : m_apUserTable) {
        if (table != nullptr) {
            if (!program->CreateParameterHandles(table, base, ~uint64_t{0})) {
                // The loop goes on after a failure, and the base still advances, so the remaining
                // tables get handles at their proper positions.
                result = EProgramResult::kFailedUserTable;
            }
            base += count(table);
        }
    }
    return result;
}

// Names the samplers of one pixel program by walking the whole index table, since several entries
// can share the program under different settings. It needs a file and a pixel program array, which
// a CreateProgram result other than kFailedProgram guarantees.
void CShader::BindSamplerNames(uint32_t index)
{
    CShaderLibPixelShader* program = m_ppPixelPrograms[index];
    CCafeHLPixelShader* hl = program != nullptr ? program->pGetHLShader() : nullptr;
    if (hl == nullptr) {
        return;
    }
    const S_G1S_FILEHEADER& h = m_pFile->GetHeader();
    const uint64_t entries = CShaderFile::GetShaderIndicesNum(h);
    const uint8_t* table = m_pFile->GetHeaderBlock() + h.uiGet(S_G1S_FILEHEADER::kIndexTable);
    for (uint64_t e = 0; e < entries; ++e) {
        const S_G1S_SHADER_INDEX entry = CShaderFile::ReadShaderIndex(table + e * kG1SIndexEntrySize);
        // The sign is tested before the cast, because -1 would turn into 4294967295.
        if (entry.sPixelShader < 0 || static_cast<uint32_t>(entry.sPixelShader) != index) {
            continue;
        }
        uint32_t scene = 0;
        uint32_t texBlend = 0;
        shader_sampler_layout::EntrySettings(h, e, &scene, &texBlend);
        // A record number beyond the file's records falls back to a default blend setting, and
        // below to shadow mode 0.
        const S_SHLIB_TEXBLEND_SETTING blend = GetTextureBlendSettingNum() > texBlend
                                                   ? ReadTexBlendSetting(pGetSettingRecord(kSettingTexBlend, texBlend))
                                                   : S_SHLIB_TEXBLEND_SETTING{};
        const uint32_t shadowMode =
            GetSceneSettingNum() > scene ? ReadSceneSetting(pGetSettingRecord(kSettingScene, scene)).uiShadowMode : 0;
        shader_sampler_layout::ForEachSampler(m_pFile, blend, shadowMode, entry.uiSamplerTable,
                                              [hl](uint32_t sampler, const char* name) { hl->SetSamplerInfo(sampler, name); });
    }
}

// Tries every program even after a failure and reports whether all succeeded. Without a file there
// is nothing to make, which counts as success.
bool CShader::CreateAllShaders()
{
    if (m_pFile == nullptr) {
        return true;
    }
    const S_G1S_FILEHEADER& h = m_pFile->GetHeader();
    bool ok = true;
    for (uint32_t i = 0; i < h.uiGet(S_G1S_FILEHEADER::kVSCount); ++i) {
        // The call stands to the left of && so that an earlier failure does not short-circuit it
        // away.
        ok = CreateProgram<false>(i) == EProgramResult::kOk && ok;
    }
    for (uint32_t i = 0; i < h.uiGet(S_G1S_FILEHEADER::kPSCount); ++i) {
        const EProgramResult result = CreateProgram<true>(i);
        ok = result == EProgramResult::kOk && ok;
        // A user table failure still leaves a usable program in the slot, so its samplers are
        // named too.
        if (result != EProgramResult::kFailedProgram) {
            BindSamplerNames(i);
        }
    }
    // The file is closed only when every program exists, since UpdateShader may still have to
    // create missing ones from it.
    if (ok) {
        m_pFile->Close();
    }
    return ok;
}

bool CShader::UpdateShader()
{
    // Cleared before the work starts, so a failed update is not repeated by each SetShaders; the
    // flag must be raised again for another attempt.
    m_uiFlags &= ~kFlagProgramsStale;
    UpdateShaderIndices();
    if (m_pFile == nullptr || m_pIndexEntry == nullptr) {
        // Having no file counts as success, having a file but no matching index entry as failure.
        return m_pFile == nullptr;
    }
    const uint32_t passes = m_pFile->GetHeader().uiGet(S_G1S_FILEHEADER::kPassCount);
    for (uint32_t p = 0; p < passes; ++p) {
        // The passes of one setting combination are consecutive entries, so pass 2 lies two entry
        // sizes after m_pIndexEntry.
        const S_G1S_SHADER_INDEX entry = CShaderFile::ReadShaderIndex(m_pIndexEntry + p * kG1SIndexEntrySize);
        // A negative number means the pass has no such program, and a filled slot is left as it
        // is.
        if (entry.sVertexShader >= 0 && m_ppVertexPrograms != nullptr &&
            m_ppVertexPrograms[entry.sVertexShader] == nullptr &&
            CreateProgram<false>(static_cast<uint32_t>(entry.sVertexShader)) != EProgramResult::kOk) {
            return false;
        }
        if (entry.sPixelShader >= 0 && m_ppPixelPrograms != nullptr &&
            m_ppPixelPrograms[entry.sPixelShader] == nullptr &&
            CreateProgram<true>(static_cast<uint32_t>(entry.sPixelShader)) != EProgramResult::kOk) {
            return false;
        }
    }
    return true;
}

void CShader::DeleteAllShaders()
{
    if (m_pFile == nullptr) {
        return;
    }
    const S_G1S_FILEHEADER& h = m_pFile->GetHeader();
    if (m_ppVertexPrograms != nullptr) {
        for (uint32_t i = 0; i < h.uiGet(S_G1S_FILEHEADER::kVSCount); ++i) {
            if (m_ppVertexPrograms[i] != nullptr) {
                m_ppVertexPrograms[i]->Destroy(m_pAllocator);
                // Clearing the slot lets this method run twice without harm and lets the program
                // be made again later.
                m_ppVertexPrograms[i] = nullptr;
            }
        }
    }
    if (m_ppPixelPrograms != nullptr) {
        for (uint32_t i = 0; i < h.uiGet(S_G1S_FILEHEADER::kPSCount); ++i) {
            if (m_ppPixelPrograms[i] != nullptr) {
                m_ppPixelPrograms[i]->Destroy(m_pAllocator);
                m_ppPixelPrograms[i] = nullptr;
            }
        }
    }
}

// ---- drawing ----

void CShader::UpdateShaderIndices()
{
    if ((m_uiFlags & kFlagIndicesStale) == 0) {
        return;
    }
    if (m_pFile != nullptr) {
        const uint32_t* s = m_auiSettingIndex;
        // One chosen record number per setting kind selects the entry of pass 0; the sampler
        // layout is then brought in line with the active pass.
        m_pIndexEntry = m_pFile->GetShaderIndices(s[0], s[1], s[2], s[3], s[4], s[5], s[6]);
        UpdateSamplerInfo(static_cast<uint32_t>(std::max(m_nPass, 0)));
    }
    m_uiFlags &= ~kFlagIndicesStale;
}

void CShader::UpdateSamplerInfo(uint32_t pass)
{
    if (m_pFile == nullptr || m_pIndexEntry == nullptr ||
        pass >= m_pFile->GetHeader().uiGet(S_G1S_FILEHEADER::kPassCount)) {
        return;
    }
    const uint32_t table = CShaderFile::ReadShaderIndex(m_pIndexEntry + pass * kG1SIndexEntrySize).uiSamplerTable;
    // Passes often share a sampler table; an equal number keeps the sampler indices and the usage
    // table as they are.
    if (table == m_uiSamplerTable) {
        return;
    }
    m_uiSamplerTable = table;
    UpdateSamplerIndices();
    m_UsageTable.Reset();
    GetTextureUsageTable(m_UsageTable);
    m_uiFlags |= kFlagUsageTableStale;
}

bool CShader::SetShaders(uint32_t pass)
{
    // Must precede any use of m_pIndexEntry, because UpdateShader may replace it.
    if ((m_uiFlags & kFlagProgramsStale) != 0 && !UpdateShader()) {
        return false;
    }
    CShaderLibVertexShader* vs = nullptr;
    CShaderLibPixelShader* ps = nullptr;
    if (m_pFile != nullptr && m_pIndexEntry != nullptr) {
        if (pass >= m_pFile->GetHeader().uiGet(S_G1S_FILEHEADER::kPassCount)) {
            return false;
        }
        const S_G1S_SHADER_INDEX entry = CShaderFile::ReadShaderIndex(m_pIndexEntry + pass * kG1SIndexEntrySize);
        vs = entry.sVertexShader >= 0 && m_ppVertexPrograms != nullptr ? m_ppVertexPrograms[entry.sVertexShader] : nullptr;
        ps = entry.sPixelShader >= 0 && m_ppPixelPrograms != nullptr ? m_ppPixelPrograms[entry.sPixelShader] : nullptr;
    }
    if (m_pStateManager != nullptr) {
        // Null programs are passed on as well, when there is no file, no entry or no program for
        // the pass.
        m_pStateManager->SetShaders(vs, ps);
    }
    return true;
}

uint32_t CShader::Begin()
{
    return m_pFile != nullptr ? m_pFile->GetHeader().uiGet(S_G1S_FILEHEADER::kPassCount) : 0;
}

bool CShader::BeginPass(uint32_t pass)
{
    // Switches the sampler layout before the programs. The pass number is recorded only on
    // success, so after a failure later commits keep using the previous pass.
    UpdateSamplerInfo(pass);
    if (!SetShaders(pass)) {
        return false;
    }
    m_nPass = static_cast<int32_t>(pass);
    return true;
}

bool CShader::BeginScene()
{
    if (m_pStateManager == nullptr) {
        return false;
    }
    CShaderStateManager& manager = *m_pStateManager;
    // The manager can be shared between shaders, so each scene has to claim it and set its light
    // type again.
    manager.SetShader(this);
    manager.SetMainLightType(m_Scene.uiMainLightType);
    const S_SHLIB_SHADER_ENVIRONMENT* environment = manager.pGetSceneEnvironment();
    if (m_Scene.uiShadowMode != 0 && environment != nullptr && environment->pShadowMapper != nullptr) {
        // The mapper writes its shadow parameters into this shader, and the shadow textures are
        // then flagged for renewal.
        environment->pShadowMapper->SetShadowParameter(this);
        m_uiFlags |= kFlagShadowTexturesStale;
    }
    // Fog is compared with what the manager holds now, so it is set again only if the type or
    // formula differs. The fog values themselves come from the scene environment, when there is
    // one.
    if (manager.uiGetFogType() != m_Scene.uiFogType || manager.uiGetFogFormula() != m_Scene.uiFogFormula) {
        manager.SetFogSetting(m_Scene.uiFogType, m_Scene.uiFogFormula);
        if (environment != nullptr) {
            manager.UpdateFog(environment->fog);
        }
    }
    if (!SetShaders(0)) {
        // On failure the manager is left without a parameter table.
        manager.SetStateTable(OVRA_SHLIB_STATE_TABLE_PARAMETER, nullptr);
        return false;
    }
    return true;
}

void CShader::ReleaseTexContext()
{
    if (m_pTexContext != nullptr) {
        if (m_pTexContext->bDecRef()) {
            m_pTexContext->InterRelease();
        }
        m_pTexContext = nullptr;
    }
}

void CShader::EndScene()
{
    if (m_pTexContext != nullptr) {
        ReleaseTexContext();
        // Only a scene that had a texture context needs this: with the context gone, textures,
        // blend selection and usage table must be worked out again at the next commit.
        m_uiFlags |= kFlagTexturesStale | kFlagTexBlendReselect | kFlagUsageTableStale;
    }
}

void CShader::CommitChanges()
{
    CommitOptionRequest();
    CommitTextures();
    // Tested after the option and texture commits, so that programs they mark stale are replaced
    // within the same commit.
    if ((m_uiFlags & kFlagProgramsStale) != 0) {
        SetShaders(static_cast<uint32_t>(std::max(m_nPass, 0)));
    }
    if (m_pStateManager == nullptr) {
        return;
    }
    CShaderStateManager& manager = *m_pStateManager;
    CShaderStateTable* light = manager.pGetStateTable(OVRA_SHLIB_STATE_TABLE_LIGHT);
    CShaderStateTable* sources = manager.pGetStateTable(OVRA_SHLIB_STATE_TABLE_LIGHT_SOURCE);
    // Selects the bits from litDir to litCos inclusive. If these were 2 and 5, the mask would be
    // 63 & ~3 = 60, which is bits 2 to 5.
    constexpr uint64_t kLightBits = ((uint64_t{1} << (shlib_param::litCos + 1)) - 1) & ~((uint64_t{1} << shlib_param::litDir) - 1);
    constexpr uint64_t kSourceBits = (uint64_t{1} << (shlib_param::HemiLit + 1)) - 1;
    const uint64_t lightModified = light != nullptr ? light->ullGetModifiedMask() & kLightBits : 0;
    const uint64_t sourceModified = sources != nullptr ? sources->ullGetModifiedMask() & kSourceBits : 0;
    // One changed parameter in either table is enough to recompute the lights. A nonzero mask also
    // proves that its table pointer is not null, which the loops below depend on.
    if (lightModified != 0 || sourceModified != 0) {
        manager.CommitLightsBody(m_Scene.light);
        for (uint32_t p = shlib_param::litDir; p <= shlib_param::litCos; ++p) {
            // Clears just the bits captured before the light commit; others that it may have
            // raised stay set.
            if ((lightModified >> p) & 1u) {
                light->ClearModifiedBit(p);
            }
        }
        for (uint32_t p = shlib_param::DirLit; p <= shlib_param::HemiLit; ++p) {
            if ((sourceModified >> p) & 1u) {
                sources->ClearModifiedBit(p);
            }
        }
    }
    // Comes last, once the light bits dealt with above have been cleared.
    manager.CommitChanges();
}

}  // namespace ovra
