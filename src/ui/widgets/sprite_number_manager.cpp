// The digit sheets of the sprite numbers: loaded from their resource, eleven or none.
#include "ui/widgets/sprite_number_manager.h"

#include "core/file/file_res_man_stream.h"
#include "ui/framework/quor_surface.h"

CSpriteNumberManager* g_pSpriteNumberManager = nullptr;

namespace {

bool bKind(ESPRITE_NUMBER_TYPE kind) { return kind >= 0 && kind < SPRITE_NUMBER_TYPE_COUNT; }

}  // namespace

CSpriteNumberManager::~CSpriteNumberManager() { Terminate(); }

bool CSpriteNumberManager::bInitialize(ovra::IMemoryAllocator* allocator)
{
    if (allocator == nullptr || m_pAllocator != nullptr) {
        return false;
    }
    m_pAllocator = allocator;
    if (m_bInitialized) {
        return false;
    }
    CResManFileInputStream stream;
    if (!stream.Open(kSheetResource, 0)) {
        return false;
    }
    const bool read = CQuorSurface::bCreateFromStream(&stream, m_pSheets, m_uiSheetCount, allocator);
    stream.Close();
    if (!read || m_uiSheetCount != SPRITE_NUMBER_TYPE_COUNT) {
        // Sheets of another count are no use: given back now rather than held until Terminate.
        CQuorSurface::DestroyFromStream(m_pSheets, m_uiSheetCount);
        return false;
    }
    for (int32_t k = 0; k < SPRITE_NUMBER_TYPE_COUNT; ++k) {
        m_aInfo[k] = SSurfaceInfo{&m_pSheets[k], kSpriteNumberCell[k][0], kSpriteNumberCell[k][1]};
    }
    m_bInitialized = true;
    return true;
}

void CSpriteNumberManager::Terminate()
{
    CQuorSurface::DestroyFromStream(m_pSheets, m_uiSheetCount);
    for (SSurfaceInfo& info : m_aInfo) {
        info = SSurfaceInfo{};
    }
    m_bInitialized = false;
    m_pAllocator = nullptr;
}

CSpriteNumberManager::SSurfaceInfo CSpriteNumberManager::sGetSurfaceInfo(ESPRITE_NUMBER_TYPE kind) const
{
    return bKind(kind) ? m_aInfo[kind] : SSurfaceInfo{};
}
