// The battle camera manager's focus point: put at once, rescaled with the zoom mode and kept inside
// the map bitmap; its recorded construction and the global pointer.
#include "battle/scene/btl_camera_manager.h"

#include <algorithm>
#include <cstdint>

#include "gamedata/stand_in_journal.h"
#include "ui/framework/window_system.h"

CBtlCameraManager* g_pBtlCameraManager = nullptr;

namespace {

// The map bitmap's size at zoom; (0, 0) without a map manager.
CNPOINT ptMapBmpSize(EZoomMode zoom)
{
    const CBtlMapManager* map = g_pBtlMapManager;
    return map != nullptr ? CNPOINT(map->GetCxMapBmp2(zoom), map->GetCyMapBmp2(zoom)) : CNPOINT();
}

}  // namespace

CBtlCameraManager::CBtlCameraManager() { g_StandInJournal.Record("CBtlCameraManager::CBtlCameraManager"); }

void CBtlCameraManager::Initialize()
{
    m_ptFocus = CNPOINT();
    m_ptDelta = CNPOINT();
}

void CBtlCameraManager::ChangeZoom(EZoomMode zoom)
{
    m_eZoomMode = zoom;
    const CNPOINT from = ptMapBmpSize(static_cast<EZoomMode>(zoom == 1 ? 0 : 1));
    const CNPOINT to = ptMapBmpSize(zoom);
    if (from.x != 0 && from.y != 0) {
        m_ptFocus = CNPOINT(static_cast<int32_t>(int64_t{m_ptFocus.x} * to.x / from.x),
                            static_cast<int32_t>(int64_t{m_ptFocus.y} * to.y / from.y));
    }
    AdjustFocus();
}

void CBtlCameraManager::SetFocusDirect(const CNPOINT& focus)
{
    const CNPOINT before = m_ptFocus;
    m_ptFocus = focus;
    AdjustFocus();
    m_ptDelta = m_ptFocus - before;
}

void CBtlCameraManager::AdjustFocus()
{
    const CNPOINT size = ptMapBmpSize(m_eZoomMode);
    if (size.x == 0 || size.y == 0) {
        return;
    }
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    const CNPOINT half(screen.x / 2, screen.y / 2);
    m_ptFocus = CNPOINT(std::max(half.x, std::min(m_ptFocus.x, size.x - half.x - 1)),
                        std::max(half.y, std::min(m_ptFocus.y, size.y - half.y - 1)));
}
