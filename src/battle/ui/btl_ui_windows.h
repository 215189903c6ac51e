// The battle's windows as the battle scene drives them: a command bar per side (btl_command_window.h),
// the movable-window manager (btl_move_window.h), the mini-map window (btl_mini_map_window.h) and the
// total-information window, a least form until it exists: it keeps the state it is given and records
// what the scene asks of it; nothing is drawn.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "battle/ui/btl_command_window.h"
#include "battle/ui/btl_mini_map_window.h"
#include "battle/ui/btl_move_window.h"
#include "gamedata/data_index.h"

namespace ovra {
class IMemoryAllocator;
}

// The total-information window (reserves, totals, remaining time, the pause and speed buttons).
class CBtlTotalInfoWindow {
public:
    // Recorded ("CBtlTotalInfoWindow::bCreate"); false for a null allocator or a scripted failure.
    bool bCreate(ovra::IMemoryAllocator* allocator);
    void Destroy() { m_bCreated = false; }
    bool isCreated() const { return m_bCreated; }
    // Recorded when the visibility changes ("CBtlTotalInfoWindow::SetVisible": visible).
    void SetVisible(int32_t visible);
    int32_t isVisible() const { return m_nVisible; }
    // The pause and speed buttons refreshed (counted).
    void UpdateButtonState() { ++m_uiButtonUpdates; }
    uint32_t uiGetButtonUpdates() const { return m_uiButtonUpdates; }
    // The opponent's name shown (recorded: "CBtlTotalInfoWindow::SetEnemyName").
    void SetEnemyName(const char* name);

private:
    bool m_bCreated = false;
    int32_t m_nVisible = 0;
    uint32_t m_uiButtonUpdates = 0;
};

