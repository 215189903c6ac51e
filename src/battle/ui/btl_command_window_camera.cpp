// The command bar's camera work: jumps to the player's units and to a unit of the other side, the
// friendly and enemy locks and their release, the double tap on a face button, the field focus that
// follows the bar and the units' flares on the mini-map.
#include <algorithm>

#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/field/btl_map_manager.h"
#include "battle/scene/btl_camera_manager.h"
#include "battle/scene/btl_scene_manager.h"
#include "battle/ui/btl_command_window.h"
#include "battle/ui/btl_command_window_util.h"
#include "battle/ui/btl_ui_windows.h"
#include "ui/framework/window_system.h"

using namespace btl_bar;

namespace btl_command_window_camera_cpp {

// Camera record durations: a jump, a release and the double tap's follow.
constexpr int32_t kJumpMs = 250;
constexpr int32_t kReleaseMs = 1000;
constexpr int32_t kDoubleTapFollowMs = 1000;
// The longest interval between the two taps of a double tap.
constexpr int32_t kDoubleTapMs = 300;
// Unit state word of a unit in a fort, and the flag of a unit standing in one.
constexpr int32_t kFortState = 20;
constexpr uint32_t kUnitInFortFlag = 0x80000000u;
// The state flag of a unit that is the target of the field focus.
constexpr uint32_t kFocusTargetFlag = 0x10000;
// At most the units of two armies take part in the jump walk.
constexpr int32_t kJumpListMax = 2 * CBtlCommandWindow::kSlots;

// The camera's focus point, (0, 0) without a camera.
CNPOINT ptCameraFocus() { return g_pBtlCameraManager != nullptr ? g_pBtlCameraManager->ptGetFocus() : CNPOINT(0, 0); }

// A record from the current focus point: kind, offset, unit, duration and the four closing words.
SFocusCommand sCommand(int32_t kind, const CNPOINT& offset, int32_t unit, int32_t duration, int32_t instant, int32_t ease,
                       int32_t keep, int32_t follow)
{
    SFocusCommand command;
    command.nKind = kind;
    command.ptStart = ptCameraFocus();
    command.ptOffset = offset;
    command.nUnitID = unit;
    command.nElapsed = 0;
    command.nDuration = duration;
    command.nInstant = instant;
    command.nEase = ease;
    command.nCursorFollows = keep;
    command.nSmoothHoming = follow;
    return command;
}

// Hands the camera a record; one it refuses (a command runs) is dropped.
void Send(const SFocusCommand& command)
{
    if (g_pBtlCameraManager != nullptr) {
        g_pBtlCameraManager->bSetCommand(command);
    }
}

// Follow the unit (kind 2) for duration milliseconds.
void SendFollow(const CUnitFormation& unit, int32_t duration, int32_t keep)
{
    Send(sCommand(SFocusCommand::kHoming, CNPOINT(0, 0), unit.nGetUnitID(), duration, 0, 1, keep, 1));
}

// Move by the offset from the camera's focus to the unit's point in one second (kind 0).
void SendMoveTo(const CUnitFormation& unit)
{
    CNPOINT target;
    unit.ptGetTargetMilliMeterPos(target);
    CNPOINT screen;
    CUnitManager::MilliMeterToScreen(&screen, target);
    if (g_pBtlMapManager != nullptr) {
        screen = screen - g_pBtlMapManager->ptGetScreenOffset();
    }
    Send(sCommand(SFocusCommand::kScroll, screen - ptCameraFocus(), 0, kJumpMs, 0, 1, 1, 0));
}

// The release record: no move, finished at once.
void SendRelease() { Send(sCommand(SFocusCommand::kScroll, CNPOINT(0, 0), 0, kReleaseMs, 1, 1, 0, 0)); }

// Every unit of the battle loses the focus-target mark.
void ClearFocusTargets()
{
    CFocusableObjList* all = g_pUnitManager != nullptr ? g_pUnitManager->pcGetListAll() : nullptr;
    for (SFocusableObjNode* node = all != nullptr ? all->psGetNodeAt(0) : nullptr; node != nullptr; node = node->pNext) {
        if (CUnitFormation* unit = pcAsUnit(node->pObj)) {
            unit->SetState(unit->dwGetState() & ~kFocusTargetFlag);
        }
    }
}

bool isSeen(const CUnitFormation& unit)
{
    return g_pUnitManager != nullptr && g_pUnitManager->bIsVisibleFromViewSide(unit.nGetUnitID());
}

// A unit of the player's neither routed nor waiting to re-awake nor out of the battle.
bool isSelectableNow(const CUnitFormation& unit)
{
    return (unit.dwGetDispFlags() & CUnitFormation::kDispPlayers) != 0 &&
           (unit.dwGetState() & (CUnitFormation::kUnitRouted | CUnitFormation::kUnitReawake)) == 0 && !isLost(unit);
}

// The double tap's memory: one for the whole program.
struct SDoubleTap {
    uint32_t uiLast = 0;
    int32_t nArmed = 0;
    const CUnitFormation* pUnit = nullptr;
};
SDoubleTap s_DoubleTap;

}  // namespace btl_command_window_camera_cpp

using namespace btl_command_window_camera_cpp;

// ---- jumps ----

void CBtlCommandWindow::CameraJumpToCurrentUnit()
{
    CUnitFormation* unit = pcFocusedUnit();
    if (unit == nullptr) {
        return;
    }
    SendFollow(*unit, kJumpMs, 1);
    m_nJumpUnit = unit->nGetUnitID();
    m_nFriendLock = 1;
}

void CBtlCommandWindow::CameraJumpToNextUnit(int32_t right, int32_t moveCamera)
{
    // 1. The units of army numbers 0 and 1 in bar order that are still in the battle.
    struct SEntry {
        int32_t nArmy;
        int32_t nSlot;
    };
    SEntry list[kJumpListMax];
    int32_t count = 0;
    int32_t position = -1;
    const CUnitFormation* focused = pcFocusedUnit();
    for (int32_t army = 0; army < 2; ++army) {
        int32_t slots[kSlots];
        const int32_t n = nBarOrder(army, slots);
        for (int32_t i = 0; i < n && count < kJumpListMax; ++i) {
            const CUnitFormation* unit = pcUnitAt(army, slots[i]);
            if (unit == nullptr || isLost(*unit)) {
                continue;
            }
            if (army == m_nCurrentGunzei && unit == focused) {
                position = count;
            }
            list[count++] = SEntry{army, slots[i]};
        }
    }
    const int32_t before = m_nCurrentGunzei;
    const CUnitFormation* jump = g_pUnitManager != nullptr ? g_pUnitManager->pcGetUnit(m_nJumpUnit) : nullptr;
    CUnitFormation* unit = nullptr;
    if (position >= 0 && count > 0 && jump != nullptr && !isLost(*jump)) {
        // 2. One step along the list.
        const int32_t next = right != 0 ? (position + 1) % count : (position == 0 ? count - 1 : position - 1);
        unit = pcUnitAt(list[next].nArmy, list[next].nSlot);
        if (unit == nullptr) {
            return;
        }
        m_nCurrentGunzei = list[next].nArmy;
        m_nFocusKind = 0;
    } else {
        // 3. The first unit of the current army.
        if (m_nCurrentGunzei < 0) {
            return;
        }
        const int32_t slot = IsCurrentGunzeiPlayable() ? GetKaoButtonIndexFromButtonPos(0, -1) : GetNoPlayableGunzeiLeftIndex();
        m_anFocusSlot[m_nCurrentGunzei] = slot;
        m_nFocusKind = 0;
        unit = pcUnitAt(m_nCurrentGunzei, slot);
        if (unit == nullptr) {
            return;
        }
    }
    // 4. The army shown, the last jump unit and the focus on its button.
    if (m_nCurrentGunzei != before) {
        ChangeGunzei(1);
    }
    m_pLastJumpUnit = unit;
    const int32_t slot = nSlotOfUnit(m_nCurrentGunzei, unit);
    if (slot >= 0) {
        m_anFocusSlot[m_nCurrentGunzei] = slot;
    }
    // 5. The camera goes there.
    if (moveCamera != 0) {
        m_nJumpUnit = unit->nGetUnitID();
        SendMoveTo(*unit);
        UpdateUnitFlareOnMiniMap(unit->nGetUnitID(), 1);
    }
}

void CBtlCommandWindow::CameraJumpToLastJumpUnit(int32_t selectAfter, int32_t selectInFort, int32_t follow)
{
    CUnitFormation* unit = m_pLastJumpUnit;
    if (unit == nullptr) {
        return;
    }
    ClearAllUnit();
    ClearAllSelecting();
    m_pLockedFriend = unit;
    m_nJumpUnit = unit->nGetUnitID();
    if (follow != 0) {
        SendFollow(*unit, kJumpMs, 1);
        m_nFriendLock = 1;
    } else {
        SendMoveTo(*unit);
    }
    UpdateUnitFlareOnMiniMap(unit->nGetUnitID(), 1);
    const bool commandable = isCommandable(*unit);
    const bool inFort = unit->eGetState() == kFortState || (unit->dwGetState() & kUnitInFortFlag) != 0;
    if ((selectAfter != 0 && commandable) || (selectInFort != 0 && commandable && inFort)) {
        SetSelected(*unit, true);
        SetUnitLastSelect(unit);
    }
}

void CBtlCommandWindow::JumpToUnit()
{
    CUnitFormation* unit = pcFocusedUnit();
    if (unit == nullptr || !isSeen(*unit)) {
        return;
    }
    m_nJumpUnit = unit->nGetUnitID();
    SendFollow(*unit, kJumpMs, 1);
    if (g_pBtlSceneManager != nullptr) {
        CNPOINT screen;
        CUnitManager::MilliMeterToScreen(&screen, unit->ptGetHeadMilliMeterPos());
        g_pBtlSceneManager->ResetCursorRange(screen - ptCameraFocus(), 1);
        g_pBtlSceneManager->HideMouse();
    }
    m_nEnemyLock = 1;
}

// ---- locks ----

void CBtlCommandWindow::LockOffFriend()
{
    if (m_nFriendLock == 0) {
        return;
    }
    SendRelease();
    m_nFriendLock = 0;
    m_pLockedFriend = nullptr;
    UpdateKaoButton();
}

void CBtlCommandWindow::LockOffEnemy()
{
    if (m_nEnemyLock == 0) {
        return;
    }
    SendRelease();
    m_nEnemyLock = 0;
    m_nLockedEnemy = -1;
    UpdateKaoButton();
}

bool CBtlCommandWindow::IsAutoLockOff() const
{
    const CUnitFormation* unit = g_pUnitManager != nullptr ? g_pUnitManager->pcGetUnit(m_nJumpUnit) : nullptr;
    return unit != nullptr && (isLost(*unit) || !isSeen(*unit));
}

bool CBtlCommandWindow::IsAutoLockOffFriend() const { return m_pLockedFriend != nullptr && isLost(*m_pLockedFriend); }

bool CBtlCommandWindow::bSelectLastJumpUnit()
{
    CUnitFormation* unit = g_pUnitManager != nullptr ? g_pUnitManager->pcGetUnit(m_nJumpUnit) : nullptr;
    if (unit == nullptr || (unit->dwGetDispFlags() & CUnitFormation::kDispPlayers) == 0 ||
        (unit->dwGetState() & (CUnitFormation::kUnitRouted | CUnitFormation::kUnitReawake)) != 0) {
        return false;
    }
    SetSelected(*unit, true);
    SetUnitLastSelect(unit);
    return true;
}

CUnitFormation* CBtlCommandWindow::pcGetJumpUnit() const
{
    return m_nLockedEnemy >= 0 && m_nLockedEnemy < 32 && g_pUnitManager != nullptr
               ? g_pUnitManager->pcGetUnit(m_nLockedEnemy)
               : nullptr;
}

void CBtlCommandWindow::ResetPendingSelection()
{
    m_nJumpUnit = -1;
    m_nJumpIndex = -1;
}

// ---- the double tap ----

void CBtlCommandWindow::FocusOnUnitformation(uint32_t id)
{
    const uint32_t now = CWindowSystem::uiGetClockMs();
    const int32_t interval = static_cast<int32_t>(now - s_DoubleTap.uiLast);
    s_DoubleTap.uiLast = now;
    const bool playerInBattle = g_pBtlSceneManager != nullptr && g_pBtlSceneManager->nGetUserArmy(0) != -1;
    if ((id & ~0xFFu) != kKaoButtonId || (m_nOwnBar == 0 && playerInBattle)) {
        s_DoubleTap.nArmed = 0;
        return;
    }
    CUnitFormation* unit = pcUnitAt(m_nCurrentGunzei, static_cast<int32_t>(id & 15u));
    if (unit == nullptr) {
        return;
    }
    if (unit != s_DoubleTap.pUnit) {
        s_DoubleTap.pUnit = unit;
        return;
    }
    if (s_DoubleTap.nArmed == 0 || interval > kDoubleTapMs) {
        s_DoubleTap.nArmed = 1;
        return;
    }
    SendFollow(*unit, kDoubleTapFollowMs, 0);
    if (isPlayable(unit) && isSelectableNow(*unit)) {
        SetSelected(*unit, true);
    }
    SetDispFlag(*unit, CUnitFormation::kDispPending, false);
    if (g_pBtlSceneManager != nullptr) {
        g_pBtlSceneManager->EndDirection();
    }
}

// ---- the field focus and the mini-map ----

void CBtlCommandWindow::UpdateUnitFocus()
{
    CUnitFormation* unit = m_pFieldFocus;
    if (unit == nullptr || g_pUnitManager == nullptr) {
        return;
    }
    ClearFocusTargets();
    SetDispFlag(*unit, CUnitFormation::kDispFocus, true);
    // The unit and the target of its current state become the unit manager's focus.
    IBtlFocusableObj* aim = unit->rGetStateStack().pcGetAimTarget();
    g_pUnitManager->SetFocus(unit, aim);
    if (CUnitFormation* target = pcAsUnit(aim)) {
        target->SetState(target->dwGetState() | kFocusTargetFlag);
    }
}

void CBtlCommandWindow::OnKillFocus()
{
    CUnitFormation* unit = m_pFieldFocus;
    if (unit == nullptr) {
        return;
    }
    m_pFieldFocus = nullptr;
    SetDispFlag(*unit, CUnitFormation::kDispFocus, false);
    ClearFocusTargets();
    if (g_pUnitManager != nullptr) {
        g_pUnitManager->ClearFocus();
    }
}

void CBtlCommandWindow::UpdateUnitFlareOnMiniMap(int32_t unit, int32_t clearFirst)
{
    if (unit < 0 || g_pBtlSceneManager == nullptr) {
        return;
    }
    g_pBtlSceneManager->rGetMiniMapWindow().rGetMiniMap().SetFlareUnitID(unit, clearFirst);
}
