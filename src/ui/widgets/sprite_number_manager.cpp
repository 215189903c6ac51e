// The digit sheets of the sprite numbers: read from their resource, eleven or none, and with nobody
// watching kept for the next start while they are what a read would give.
#include "ui/widgets/sprite_number_manager.h"

#include <new>

#include "core/file/file_res_man_stream.h"
#include "core/lowlib/census.h"
#include "core/resource/res_manager.h"
#include "shell/zero_nin_mode.h"
#include "ui/framework/quor_surface.h"

CSpriteNumberManager* g_pSpriteNumberManager = nullptr;

namespace {

bool bKind(ESPRITE_NUMBER_TYPE kind) { return kind >= 0 && kind < SPRITE_NUMBER_TYPE_COUNT; }

}  // namespace

CSpriteNumberManager::~CSpriteNumberManager()
{
    Terminate();
    DropSheets();
}

bool CSpriteNumberManager::bKeptSheetsServe() const
{
    // A start while someone watches reads the sheets, as each of its file reads takes its wait pass.
    const CResManager* resources = pGetResManager();
    if (m_pSheets == nullptr || !isZeroNinUnseen() || resources == nullptr || resources->uiGetOpening() != m_uiReadOpening) {
        return false;
    }
    for (int32_t k = 0; k < SPRITE_NUMBER_TYPE_COUNT; ++k) {
        if (m_pSheets[k].uiGetPictureChanges() != m_auiReadChanges[k] || m_pSheets[k].wGetFlag() != 0) {
            return false;
        }
    }
    return true;
}

bool CSpriteNumberManager::bReadSheets()
{
    DropSheets();
    const CResManager* resources = pGetResManager();
    CResManFileInputStream stream;
    if (resources == nullptr || !stream.Open(kSheetResource, 0)) {
        return false;
    }
    m_pSheets = new (std::nothrow) CQuorSurface[SPRITE_NUMBER_TYPE_COUNT];
    const bool read =
        m_pSheets != nullptr && CQuorSurface::bCreateFromStreamInto(&stream, m_pSheets, SPRITE_NUMBER_TYPE_COUNT);
    stream.Close();
    if (!read) {
        // Sheets of another count are no use: given back now.
        DropSheets();
        return false;
    }
    m_uiReadOpening = resources->uiGetOpening();
    for (int32_t k = 0; k < SPRITE_NUMBER_TYPE_COUNT; ++k) {
        m_auiReadChanges[k] = m_pSheets[k].uiGetPictureChanges();
    }
    return true;
}

void CSpriteNumberManager::DropSheets()
{
    delete[] m_pSheets;
    m_pSheets = nullptr;
}

bool CSpriteNumberManager::bInitialize(ovra::IMemoryAllocator* allocator)
{
    if (allocator == nullptr || m_pAllocator != nullptr) {
        return false;
    }
    m_pAllocator = allocator;
    if (m_bInitialized) {
        return false;
    }
    if (!bKeptSheetsServe() && !bReadSheets()) {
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
    // With nobody watching the sheets are kept for the next start (a battle nobody watches comes
    // between two strategy screens); otherwise they are given back.
    if (!isZeroNinUnseen()) {
        DropSheets();
    }
    for (SSurfaceInfo& info : m_aInfo) {
        info = SSurfaceInfo{};
    }
    m_bInitialized = false;
    m_pAllocator = nullptr;
}

CSpriteNumberManager::SSurfaceInfo CSpriteNumberManager::sGetSurfaceInfo(ESPRITE_NUMBER_TYPE kind) const
{
    census::Updated("g_pSpriteNumberManager");
    return bKind(kind) ? m_aInfo[kind] : SSurfaceInfo{};
}
