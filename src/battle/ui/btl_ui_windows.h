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

    // ---- what the battle's input asks of the bar ----
    // The bar's side and whether it is the player's (set with each battle, made or not).
    void SetSide(int32_t side, bool playerSide)
    {
        m_nSide = side;
        m_bPlayerBar = playerSide;
    }
    // The selection over the bar's side: select all of its player's units that may be selected, or
    // none (the WithChangeGunzei forms also show the first army; ClearAllUnit alone keeps it).
    // Recorded ("CBtlCommandWindow::SelectAllUnitWithChangeGunzei" and the others: side).
    void SelectAllUnitWithChangeGunzei();
    void ClearAllUnitWithChangeGunzei();
    void ClearAllUnit();
    // The number of the side's selected units in the high word.
    int32_t CheckSelectedUnit(int32_t unused) const;
    // Of the side's player units: how many stand in its headquarters, how many of those are selected,
    // and (least form: 0) how many stand in the focused fort.
    int32_t CheckUnitInHQ(int32_t unused) const;
    int32_t CheckSelectedUnitInHQ(int32_t unused) const;
    int32_t CheckUnitInFort(int32_t unused) const;
    // The side's units not out of play in army (-1: the whole side).
    int32_t CheckAllNoAnnihilatedUnit(int32_t army) const;
    // Least forms: the face button at a slot position is the position itself; the current one 0.
    int32_t GetKaoButtonIndexFromButtonPos(int32_t position, int32_t army) const;
    int32_t nGetCurrentKaoButton() const { return m_nCurrentKaoButton; }
    // The army shown is the player's (the player's bar), the hidden army group is not.
    bool IsCurrentGunzeiPlayable() const { return m_bPlayerBar; }
    bool IsHideGunzeiPlayable() const { return false; }
    // The bar's cursor, shown (0 unit, 1 group) or hidden; and its locks on a friend and an enemy.
    void ShowCursor(int32_t group);
    void HideCursor();
    int32_t isCursorShown() const { return m_nCursorShown; }
    void LockOffFriend();
    void LockOffEnemy();
    int32_t isFriendLock() const { return m_nFriendLock; }
    int32_t isEnemyLock() const { return m_nEnemyLock; }
    void SetFriendLock(int32_t lock) { m_nFriendLock = lock; }
    void SetEnemyLock(int32_t lock) { m_nEnemyLock = lock; }
    // The pending selection: the unit of the last camera jump (-1 none) and its index.
    int32_t nGetJumpUnit() const { return m_nJumpUnit; }
    void SetJumpUnit(int32_t unit) { m_nJumpUnit = unit; }
    void ResetPendingSelection();
    // The group-selection mode word.
    int32_t isGroupSelection() const { return m_nGroupSelection; }
    void SetGroupSelection(int32_t mode) { m_nGroupSelection = mode; }
    // The unit under the bar's cursor (least form: none) and the cursor unit cleared (index -1).
    int32_t nGetCurrentUnit() const { return -1; }
    void ClearCursorUnit();
    // The target cursor of the enemy bar (its flag and unit, -1 none).
    int32_t isTargetCursor() const { return m_nTargetCursor; }
    int32_t nGetTargetCursorUnit() const { return m_nTargetCursorUnit; }
    void SetTargetCursor(int32_t shown, int32_t unit)
    {
        m_nTargetCursor = shown;
        m_nTargetCursorUnit = unit;
    }
    // Least forms of the bar's focus, jumps and keys: each recorded under its own name with the side
    // (and its argument). bSelectLastJumpUnit answers false, the enemy cursor's moves -1 (no unit).
    void UpdateSenpouKeyGuide();
    void UpdateKaoButtonPos();
    void DoGroupingAllGunzei();
    bool bSelectLastJumpUnit();
    void SelectNextUnitInFort(int32_t which);
    void ChangeFocusGroupSelect();
    void ChangeFocusUnitSelect();
    void CameraJumpToNextUnit(int32_t busy, int32_t unused);
    void CameraJumpToLastJumpUnit(int32_t a, int32_t b, int32_t c);
    void CameraJumpToCurrentUnit();
    void JumpToUnit();
    void MoveFocusToLeft();
    void MoveFocusToRight();
    void SelectFocusedUnitMulti();
    void MoveFocusGroupLeft();
    void MoveFocusGroupRight();
    int32_t SetCursorEnemyLeft();
    int32_t SetCursorEnemyRight();
    void ShowFocusEnemy(int32_t unit);
    void ShiftSelectUnitPos(int32_t right);
    void ToggleGunzei();
    void ToggleKeitou();
    void InvocateSenpouByPad();
    void SetFocusToLastSelect();
    void UpdateUnitFocus();
    void SetUnitLastSelect(int32_t unit);
    void UpdateShowFocus();
    void ProcessAfterHisakuInvocation();
    void EndDrugging(int32_t index, const CNPOINT& point);

private:
    // The side's units one by one (least forms reach the units through the unit manager).
    template <class Work>
    void EachPlayerUnit(Work work) const;

    bool m_bCreated = false;
    bool m_bSpecialFortMark = false;
    bool m_bPlayerBar = false;
    int32_t m_nCursorShown = 0;
    int32_t m_nFriendLock = 0;
    int32_t m_nEnemyLock = 0;
    int32_t m_nJumpUnit = -1;
    int32_t m_nPendingIndex = -1;
    int32_t m_nGroupSelection = 0;
    int32_t m_nCurrentKaoButton = 0;
    int32_t m_nCursorIndex = -1;
    int32_t m_nTargetCursor = 0;
    int32_t m_nTargetCursorUnit = -1;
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
