// The battle's windows as the battle scene drives them: a command bar per side (btl_command_window.h),
// the movable-window manager (btl_move_window.h), and the total-information and mini-map windows,
// least forms until they exist: each keeps the state it is given and records what the scene asks of
// it; nothing is drawn.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "battle/ui/btl_command_window.h"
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

// The mini-map window.
class CBtlMiniMapWindow {
public:
    // Recorded ("CBtlMiniMapWindow::bCreate": stage); false for a null allocator or a scripted failure.
    bool bCreate(int32_t stage, ovra::IMemoryAllocator* allocator);
    void Destroy() { m_bCreated = false; }
    bool isCreated() const { return m_bCreated; }
    void SetVisible(int32_t visible) { m_nVisible = visible; }
    int32_t isVisible() const { return m_nVisible; }
    // Its place on the screen, and its per-frame update (least form: counted).
    void SetAreaPos(const CNPOINT& position) { m_ptAreaPos = position; }
    const CNPOINT& ptGetAreaPos() const { return m_ptAreaPos; }
    void Update() { ++m_uiUpdates; }
    uint32_t uiGetUpdateCount() const { return m_uiUpdates; }
    // Recorded ("CBtlMiniMapWindow::CloseGiveUpMessage").
    void CloseGiveUpMessage();
    // A flare on the mini-map at a battle position (recorded: "CBtlMiniMapWindow::CreateFlare": x, y).
    void CreateFlare(const CNPOINT& position);
    // The council's battle-map view: open while the flag is set; LeaveBtlMap closes it (recorded).
    int32_t isBtlMap() const { return m_nBtlMap; }
    void SetBtlMap(int32_t open) { m_nBtlMap = open; }
    void LeaveBtlMap();
    // The two press flags the pointer's release clears, and the window dragged.
    int32_t anPress[2] = {};
    int32_t nDragging = 0;
    // Whether a screen point lies on the mini-map (least form: the map is nowhere).
    bool bIsOverlap(const CNPOINT& /*point*/) const { return false; }

private:
    bool m_bCreated = false;
    int32_t m_nVisible = 0;
    int32_t m_nBtlMap = 0;
    CNPOINT m_ptAreaPos{0, 0};
    uint32_t m_uiUpdates = 0;
};
