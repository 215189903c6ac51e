// The game's pixel-shader manager: loading the six shaders from the global resources, looking up
// their parameter blocks, releasing them, and publishing the one instance.
#include "gfx/shader_manager.h"

#include <new>

#include "core/fs/input_stream.h"
#include "core/lowlib/census.h"
#include "core/memory/memory_allocator_if.h"
#include "core/resource/res_manager.h"
#include "core/system/cafe_system.h"
#include "gfx/device/cafe_graphics_device.h"
#include "gfx/device/scoped_free_memory.h"
#include "gfx/resources/cafe_shader.h"

// Set by Init before any shader is loaded, so a non-null pointer does not mean that the shaders
// are ready.
CShaderManager* g_pShaderManager = nullptr;

namespace shader_manager {

// The one instance, built in place on the first Init and never destroyed.
alignas(CShaderManager) unsigned char s_aInstance[sizeof(CShaderManager)];
// Stays true after Term, so a later Init publishes the same object again without running its
// constructor a second time.
bool s_bConstructed = false;

// A negative id becomes a large unsigned value and fails the same comparison as one that is too
// high.
bool bValidId(E_PIXELSHADER_ID id) { return static_cast<uint32_t>(id) < static_cast<uint32_t>(kPixelShaderCount); }

}  // namespace shader_manager

void CShaderManager::Init()
{
    if (!shader_manager::s_bConstructed) {
        new (shader_manager::s_aInstance) CShaderManager();
        shader_manager::s_bConstructed = true;
    }
    if (g_pShaderManager == nullptr) {
        // The storage is declared as bytes, so launder is needed to get a pointer to the object
        // that placement new made there.
        g_pShaderManager = std::launder(reinterpret_cast<CShaderManager*>(shader_manager::s_aInstance));
    }
}

// Only withdraws the pointer. The shaders stay in the object's slots, so CleanUpPixelShader has to
// run first.
void CShaderManager::Term() { g_pShaderManager = nullptr; }

// Stops at the first shader that fails and leaves the earlier ones in their slots for
// CleanUpPixelShader. Parameter blocks are looked up only after all shaders exist, so no lookup
// goes through an empty slot.
bool CShaderManager::bSetUpPixelShader()
{
    for (int32_t id = 0; id < kPixelShaderCount; ++id) {
        if (!bSetUpPixelShaderCore(static_cast<E_PIXELSHADER_ID>(id))) {
            return false;
        }
    }
    m_pPictParams = m_apShader[0]->GetShaderParamHandleByNameImpl("pict_params");
    m_pFrndParams = m_apShader[0]->GetShaderParamHandleByNameImpl("frnd_params");
    m_pSnpParams = m_apShader[0]->GetShaderParamHandleByNameImpl("snp_params");
    m_pTileParams = m_apShader[0]->GetShaderParamHandleByNameImpl("tile_params");
    for (int32_t id = 1; id < kPixelShaderCount; ++id) {
        // Shader 0 keeps its four blocks in members of their own, so this array starts at shader
        // 1: the block of shader 3 is in entry 2.
        m_apParams[id - 1] = m_apShader[id]->GetShaderParamHandleByNameImpl("params");
    }
    return true;
}

bool CShaderManager::bSetUpPixelShaderCore(E_PIXELSHADER_ID id)
{
    census::Updated("g_pShaderManager");
    if (!shader_manager::bValidId(id)) {
        return false;
    }
    uint8_t abBuffer[kShaderResourceBytes];
    uint32_t uiRead = 0;
    if (!bLoadFromFile(abBuffer, sizeof(abBuffer), kaPixelShaderResourceId[id], &uiRead)) {
        return false;
    }
    return bCreatePixelShader(&m_apShader[id], abBuffer, uiRead);
}

void CShaderManager::CleanUpPixelShader()
{
    // The handles were obtained from the shaders, so they are cleared before the shaders are
    // released and none outlives its source.
    m_pPictParams = nullptr;
    m_pFrndParams = nullptr;
    m_pSnpParams = nullptr;
    m_pTileParams = nullptr;
    for (const void*& handle : m_apParams) {
        handle = nullptr;
    }
    for (int32_t id = 0; id < kPixelShaderCount; ++id) {
        CleanUpPixelShaderCore(static_cast<E_PIXELSHADER_ID>(id));
    }
}

void CShaderManager::CleanUpPixelShaderCore(E_PIXELSHADER_ID id)
{
    if (shader_manager::bValidId(id)) {
        DestroyPixelShader(&m_apShader[id]);
    }
}

// Moves the bytes in two steps: the resource manager fills a temporary block, then a stream copies
// that block into buffer. On failure *read is left untouched, so only the return value tells
// whether it holds a size.
bool CShaderManager::bLoadFromFile(uint8_t* buffer, uint32_t size, int32_t id, uint32_t* read)
{
    CResManager* manager = pGetResManager();
    ovra::IMemoryAllocator* allocator = ovra::pGetSystemDefaultAllocator();
    // The sign is tested here because id is cast to unsigned for Require below.
    if (id < 0 || buffer == nullptr || manager == nullptr || allocator == nullptr) {
        return false;
    }
    uint8_t* work = static_cast<uint8_t*>(allocator->Alloc(size, ovra::MakeAllocInfo(ovra::kAllocTagGame)));
    if (work == nullptr) {
        return false;
    }
    // From here on every return frees the work block through this guard.
    ovra::ScopedFreeMemory<uint8_t> workGuard(work, allocator);
    uint32_t uiSize = 0;
    // The reported size is checked as well as the result, since that many bytes are then read from
    // work and written to buffer, and both hold only size bytes.
    if (!manager->Require(static_cast<uint32_t>(id), work, size, &uiSize, 0) || uiSize > size) {
        return false;
    }
    ovra::CByteArrayInputStream stream;
    if (!stream.Open(work, 0, uiSize)) {
        return false;
    }
    const uint32_t uiCopied = stream.Read(reinterpret_cast<char*>(buffer), 0, uiSize);
    stream.Close();
    // A short copy counts as failure, although buffer may already be partly overwritten.
    if (uiCopied != uiSize) {
        return false;
    }
    if (read != nullptr) {
        *read = uiSize;
    }
    return true;
}

// Writes *out only on success, so a failed creation leaves the caller's slot as it was.
bool CShaderManager::bCreatePixelShader(ovra::CCafeHLPixelShader** out, const void* file, uint32_t size)
{
    ovra::CCafeGraphicsDevice* device = ovra::CCafeGraphicsDevice::GetGraphicsDevice();
    if (out == nullptr || device == nullptr) {
        return false;
    }
    ovra::CCafeHLPixelShader* shader = device->CreateHLPixelShader(file, size);
    if (shader == nullptr) {
        return false;
    }
    *out = shader;
    return true;
}

void CShaderManager::DestroyPixelShader(ovra::CCafeHLPixelShader** slot)
{
    if (slot == nullptr || *slot == nullptr) {
        return;
    }
    // The slot is emptied right after the release, so a second cleanup finds null and does not
    // release the shader again.
    ovra::bReleaseResource(*slot);
    *slot = nullptr;
}

ovra::CCafeHLPixelShader* CShaderManager::pGetPixelShader(E_PIXELSHADER_ID id) const
{
    return shader_manager::bValidId(id) ? m_apShader[id] : nullptr;
}

const void* CShaderManager::pGetParams(E_PIXELSHADER_ID id) const
{
    // The lower bound keeps id 0 from reading entry -1; shader 0 answers null because its blocks
    // are not in this array.
    return id >= 1 && shader_manager::bValidId(id) ? m_apParams[id - 1] : nullptr;
}

// On false the manager stays published with whatever shaders were loaded; TermShaderManager
// releases them.
bool InitShaderManager()
{
    CShaderManager::Init();
    return g_pShaderManager->bSetUpPixelShader();
}

void TermShaderManager()
{
    // Cleanup goes through the pointer that Term clears, so it has to come first. A repeated call,
    // or one without an Init, does nothing.
    if (g_pShaderManager != nullptr) {
        g_pShaderManager->CleanUpPixelShader();
        CShaderManager::Term();
    }
}

ovra::CCafeHLPixelShader* pGetGamePixelShader(E_PIXELSHADER_ID id)
{
    return g_pShaderManager != nullptr ? g_pShaderManager->pGetPixelShader(id) : nullptr;
}
