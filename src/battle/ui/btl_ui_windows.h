// The battle's windows as the battle scene drives them: a command bar per side with its command-point
// gauge, the total-information window, the mini-map window and the move-window manager. Least forms
// until the battle UI exists (the battle UI piece replaces them): each keeps the state it is given
// and records what the scene asks of it; nothing is drawn.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "gamedata/data_index.h"

namespace ovra {
class IMemoryAllocator;
}

// A side's command bar.
class CBtlCommandWindow {
public:
    // Recorded ("CBtlCommandWindow::bCreate": side, 1 for the player's side); false for a null
    // allocator or a failure scripted in the stand-in journal.
    bool bCreate(int32_t side, bool playerSide, ovra::IMemoryAllocator* allocator);
    void Destroy();
    bool isCreated() const { return m_bCreated; }
    // Recorded when the visibility changes ("CBtlCommandWindow::SetVisible": side, visible).
    void SetVisible(int32_t visible);
    int32_t isVisible() const { return m_nVisible; }
    // Recorded ("CBtlCommandWindow::Update": side).
    void Update(uint32_t delta);
    // The secret plan shown on the bar's plan button, -1 none (recorded: "CBtlCommandWindow::SetHisakuButtonSurface":
    // side, plan).
    void SetHisakuButtonSurface(EHisaku plan);
    EHisaku eGetHisakuButton() const { return m_eHisakuButton; }
    // The speed of the bar's command-point gauge.
    int32_t nGetSaihaiSpeed() const { return m_nSaihaiSpeed; }
    void SetSaihaiSpeed(int32_t speed) { m_nSaihaiSpeed = speed; }
    // The gauge's mark of a special fort its side holds.
    bool isSpecialFortMark() const { return m_bSpecialFortMark; }
    void SetSpecialFortMark(bool mark) { m_bSpecialFortMark = mark; }

private:
    bool m_bCreated = false;
    bool m_bSpecialFortMark = false;
    int32_t m_nSide = 0;
    int32_t m_nVisible = 0;
    int32_t m_nSaihaiSpeed = 0;
    EHisaku m_eHisakuButton = static_cast<EHisaku>(-1);
};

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
    // Recorded ("CBtlMiniMapWindow::CloseGiveUpMessage").
    void CloseGiveUpMessage();
    // A flare on the mini-map at a battle position (recorded: "CBtlMiniMapWindow::CreateFlare": x, y).
    void CreateFlare(const CNPOINT& position);

private:
    bool m_bCreated = false;
    int32_t m_nVisible = 0;
};

// The manager of the battle's movable windows.
class CBtlMoveWindowManager {
public:
    // False for a null allocator or a scripted failure ("CBtlMoveWindowManager::bCreate").
    bool bCreate(ovra::IMemoryAllocator* allocator);
    void Destroy() { m_bCreated = false; }
    bool isCreated() const { return m_bCreated; }
    void SetEnable(int32_t enable) { m_nEnable = enable; }
    int32_t isEnable() const { return m_nEnable; }

private:
    bool m_bCreated = false;
    int32_t m_nEnable = 0;
};
