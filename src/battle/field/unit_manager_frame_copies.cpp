// The unit manager's frame copies for the unit icons' highlight: the icon frame of each force colour
// copied whole into a surface of its own and premultiplied by alpha, so that the icons can draw it
// added over their frames.
#include "battle/field/unit_manager.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_surface.h"

namespace {

// The frame parts of colours 0, 1, 2 and any other.
constexpr int32_t kFrameParts[CUnitManager::kFrameCopyNum] = {2461, 2462, 2463, 2310};
constexpr uint32_t kNeutral = 0x40404040u;

}  // namespace

bool CUnitManager::bCreateFrameCopies()
{
    if (m_pFrameCopies != nullptr) {
        return true;
    }
    CPartsMgr* parts = pGetPartsMgr();
    if (parts == nullptr || m_pAllocator == nullptr) {
        return false;
    }
    m_pFrameCopies = CQuorSurface::pNewArray(kFrameCopyNum, m_pAllocator);
    bool made = m_pFrameCopies != nullptr;
    for (uint32_t c = 0; made && c < kFrameCopyNum; ++c) {
        CREGION region;
        CQuorSurface* sheet = parts->pGetParts(static_cast<ESurfaceParts>(kFrameParts[c]), &region);
        CQuorSurface& copy = m_pFrameCopies[c];
        made = sheet != nullptr && region.width > 0 && region.height > 0 &&
               copy.bCreateEmptyImage(region.width, region.height, m_pAllocator, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 0);
        if (made) {
            copy.DrawFillClear(1);
            copy.DrawSurface(sheet, region, CREGION(0, 0, region.width, region.height), 255, kNeutral, 0, 0, 0, 0,
                             static_cast<DRAW_ACCESS_MODE>(0), static_cast<DRAW_TYPE>(0), 1);
            copy.MultipleAlpha();
            m_apFrameCopy[c] = &copy;
        }
    }
    if (!made) {
        DestroyFrameCopies();
    }
    return made;
}

void CUnitManager::DestroyFrameCopies()
{
    for (CQuorSurface*& copy : m_apFrameCopy) {
        copy = nullptr;
    }
    uint32_t count = m_pFrameCopies != nullptr ? kFrameCopyNum : 0;
    CQuorSurface::DestroyFromStream(m_pFrameCopies, count);
}
