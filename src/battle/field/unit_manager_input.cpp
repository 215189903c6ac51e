// The player's selection and orders by pointer: the unit under the pointer, pending and selected
// units from presses, drags and releases, and the move, attack and way-point orders of the selection,
// each given through the one order entry with the scene's pause flag, with its voice, its mark and its
// flare on the mini-map.
#include <algorithm>

#include "battle/field/btl_map_manager.h"
#include "battle/field/btl_obj_fire.h"
#include "battle/field/btl_obj_fort.h"
#include "battle/field/btl_obj_head_quarters.h"
#include "battle/field/btl_obj_manager.h"
#include "battle/field/btl_path_finder.h"
#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/field/unit_soldier.h"
#include "battle/ui/unit_icon.h"
#include "battle/field/unit_src.h"
#include "battle/scene/btl_command.h"
#include "battle/scene/btl_scene_manager.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "shell/game_system.h"
#include "sound/sound_manager.h"
#include "ui/framework/window_system.h"

namespace {

using U = CUnitFormation;

// A unit with either of these states cannot be pended or selected by pointer, even when it belongs
// to the player.
constexpr uint32_t kUnselectable = U::kUnitRouted | U::kUnitReawake;
// The selection and deselection sounds.
constexpr int32_t kSeSelect = 1;
constexpr int32_t kSeDeselect = 3;
// The order mark's effect.
constexpr int32_t kOrderEffect = 40;
// The order voice and the search for a place to stand.
constexpr int32_t kVoiceOrder = 1;
constexpr uint32_t kEnterableAround = 0x840;
// The ordering point of a fort counts only for kinds below this one.
constexpr int32_t kFortKindEnd = 6;
constexpr uint32_t kPadL = 0x400;
constexpr uint32_t kPadZL = 0x100;
constexpr uint32_t kPadR = 0x800;
constexpr uint32_t kPadZR = 0x200;

// The pad flags are read at the moment of the call, so a key counts in an order only while it is
// held at the release.
bool bHeld(uint32_t flag) { return g_WindowSystem.is_pad_down(flag) != 0; }

// Without a game the mode is 0, which the callers handle like mode 1 for the command window's
// cursor and the choice of target.
int32_t nOpeMode()
{
    const CGame* game = pGetGame();
    return game != nullptr ? static_cast<int32_t>(game->eGetBtlOpeMode()) : 0;
}

bool bPlayerUnit(const U& unit) { return (unit.dwGetDispFlags() & U::kDispPlayers) != 0; }
bool bSelectable(const U& unit)
{
    return bPlayerUnit(unit) && (unit.dwGetState() & kUnselectable) == 0 && !unit.isOutOfPlay();
}
bool bSelected(const U& unit) { return (unit.dwGetDispFlags() & U::kDispSelected) != 0; }
// The unit's icon flashes once (a unit newly under the pointer, pressed or taken into a drag).
void Flash(const U& unit)
{
    if (CUnitIcon* icon = unit.pcGetIcon()) {
        icon->StartFlush();
    }
}
// Only the given bits change. The other display flags are read back and written unchanged, so
// pending, selected, focus and pointer marks can be set independently.
void SetDisp(U& unit, uint32_t bits, bool on)
{
    unit.SetDispFlags(on ? unit.dwGetDispFlags() | bits : unit.dwGetDispFlags() & ~bits);
}

bool bPlayerSide(int32_t side)
{
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    // The range check comes before the shift, so a negative side never shifts. With a mask of 2
    // (binary 10), side 1 belongs to the player and side 0 does not; both bits may be set.
    return scene != nullptr && side >= 0 && side < 2 && (scene->byGetPlayerSideMask() >> side & 1u) != 0;
}

// The attack target id of a field object: a unit's id, the headquarters, gates and forts by their code.
int32_t nTargetId(const IBtlFocusableObj* obj)
{
    // A unit's own id serves as its code. Anything else is found by decoding each place code in
    // turn and comparing pointers, and null or an unlisted object gives -1.
    if (obj != nullptr && obj->eGetObjType() == BTL_OBJ_UNIT) {
        return static_cast<const U*>(obj)->nGetUnitID();
    }
    for (int32_t code = CBtlCommand::kTargetHeadQuarters; obj != nullptr && code < CBtlCommand::kTargetEnd; ++code) {
        if (CBtlCommand::pcDecodeTarget(code) == obj) {
            return code;
        }
    }
    return -1;
}

bool bIsPlace(const IBtlFocusableObj* obj)
{
    // Null is counted as a unit here, so the answer for it is false and callers may use the object
    // directly once this returns true.
    const EBtlObjType kind = obj != nullptr ? obj->eGetObjType() : BTL_OBJ_UNIT;
    return kind == BTL_OBJ_HEADQUARTERS || kind == BTL_OBJ_FORT || kind == BTL_OBJ_DOOR;
}

// The order's mark at a battle position: effect 40, and the flare on the mini-map.
void ShowOrderMark(const CNPOINT& position)
{
    CBtlSceneManager* scene = g_pBtlSceneManager;
    if (scene == nullptr || scene->isMapWar() != 0) {
        return;
    }
    btl_field::pcCreateEffect(kOrderEffect, position);
    scene->rGetMiniMapWindow().CreateFlare(position);
}

void PlaySound(int32_t effect)
{
    if (g_pBtlSceneManager != nullptr) {
        g_pBtlSceneManager->rGetSoundManager().Play2DNotReserve(effect, 0);
    }
}

}  // namespace

// The result ranks the hit for UpdateFocus, while kDispPointer tells whether there was a hit at
// all. The two are separate because a figure at y 0 is a hit whose value is also 0.
int32_t CUnitManager::nCheckOverlap(CUnitFormation& unit, const CNPOINT& point) const
{
    // Cleared before the early return, so that a unit that has just become hidden or entered a
    // building does not keep its mark from the previous check.
    SetDisp(unit, U::kDispPointer, false);
    if (!bPointerMayMeet(unit)) {
        return 0;
    }
    // The icon stands above the figures: a point on it beats any figure.
    const CUnitIcon* icon = unit.pcGetIcon();
    if (icon != nullptr && icon->bIsOverlapped(point)) {
        SetDisp(unit, U::kDispPointer, true);
        return icon->rcGetIconRegion().y | kOverlapOnIcon;
    }
    // The first figure hit in formation order decides the value, even when a later figure under
    // the point has a larger y.
    for (int32_t k = 0; k < unit.nGetFormationCount(); ++k) {
        const CUnitSoldier* soldier = unit.pcGetFigure(k);
        if (soldier != nullptr && soldier->bIsOverlapped(point)) {
            SetDisp(unit, U::kDispPointer, true);
            return soldier->ptGetScreenPos().y;
        }
    }
    return 0;
}

// The rectangle counterpart of nCheckOverlap: one touching figure or the icon is enough, and the
// search stops at the first hit. The pointer mark ends up equal to the returned value.
bool CUnitManager::bCheckRegionOverlap(CUnitFormation& unit, const CREGION& region) const
{
    SetDisp(unit, U::kDispPointer, false);
    if (!bPointerMayMeet(unit)) {
        return false;
    }
    bool inside = unit.pcGetIcon() != nullptr && unit.pcGetIcon()->bIsRegionOverlapped(region);
    for (int32_t k = 0; !inside && k < unit.nGetFormationCount(); ++k) {
        const CUnitSoldier* soldier = unit.pcGetFigure(k);
        inside = soldier != nullptr && soldier->bIsRegionOverlapped(region);
    }
    SetDisp(unit, U::kDispPointer, inside);
    return inside;
}

bool CUnitManager::bPointerMayMeet(const CUnitFormation& unit) const
{
    // Units in the headquarters or a fort cannot be met directly. They are pended through the
    // building instead, in OnMouseLeftDown and OnMouseMove.
    const int32_t state = unit.eGetState();
    return bIsVisibleFromViewSide(unit.nGetUnitID()) && state != UNIT_STATE_AT_HEADQUARTERS && state != 14 &&
           state != UNIT_STATE_AT_FORT;
}

void CUnitManager::UpdateFocus(const CNPOINT& screenPoint)
{
    if (m_ListAll.nGetCount() == 0) {
        return;
    }
    // Kept only for comparison, so that the icon flashes when the focus moves to another unit and
    // not on every update over the same one.
    const U* previous = m_pFocus;
    m_pFocus = nullptr;
    m_pFocusTarget = nullptr;
    U* best = nullptr;
    int32_t bestValue = 0;
    bool any = false;
    for (U* unit : m_apUnits) {
        if (unit == nullptr || !unit->isCreated()) {
            continue;
        }
        SetDisp(*unit, U::kDispFocus, false);
        // This state bit marks the unit targeted by the focused one. It is taken from every
        // created unit in this loop and set again only after the loop, so no later pass of the
        // loop can wipe the new mark.
        unit->SetState(unit->dwGetState() & ~0x10000u);
        const int32_t value = nCheckOverlap(*unit, screenPoint);
        // The first hit is accepted whatever its value, and later ones must be strictly greater.
        // Of figures at y 300 and y 420 the second wins; with equal values the earlier unit in the
        // array stays.
        if ((unit->dwGetDispFlags() & U::kDispPointer) != 0 && (!any || value > bestValue)) {
            best = unit;
            bestValue = value;
            any = true;
        }
    }
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    const CREGION drag = scene != nullptr ? scene->rGetInput().rgSelect : CREGION();
    // While a drag rectangle has any width or height no unit is focused. The old focus and its
    // marks are already gone at this point.
    if (best == nullptr || drag.width != 0 || drag.height != 0) {
        return;
    }
    m_pFocus = best;
    SetDisp(*best, U::kDispFocus, true);
    m_pFocusTarget = best->rGetStateStack().pcGetTarget();
    if (m_pFocusTarget != nullptr && m_pFocusTarget->eGetObjType() == BTL_OBJ_UNIT) {
        U* target = static_cast<U*>(m_pFocusTarget);
        target->SetState(target->dwGetState() | 0x10000u);
    }
    if (best != previous) {
        Flash(*best);
    }
}

// A press only marks units as pending. They become selected in OnMouseLeftUp, so a drag in between
// can still change the set.
void CUnitManager::OnMouseLeftDown(const CNPOINT& point)
{
    CBtlSceneManager* scene = g_pBtlSceneManager;
    if (scene == nullptr || scene->isInputInhibitedForUnit() || m_ListAll.nGetCount() == 0) {
        return;
    }
    // This has to run before the focusable object and m_pFocus are read, since both are compared
    // for the position of this press.
    scene->UpdateCursorAndFocus(point);
    IBtlFocusableObj* target = scene->pcGetFocusableObj();
    // Equality with the non-null target also proves that m_pFocus is not null. A unit already
    // selected is neither pended nor flashed by the press.
    if (target != nullptr && target == m_pFocus && bSelectable(*m_pFocus) && !bSelected(*m_pFocus)) {
        SetDisp(*m_pFocus, U::kDispPending, true);
        Flash(*m_pFocus);
    }
    if (target != nullptr && target->eGetObjType() == BTL_OBJ_HEADQUARTERS) {
        const int32_t side = target->eGetBattleSide();
        for (U* unit : m_apUnits) {
            // Ids are grouped by side: with n slots per side, 0 to n-1 are side 0 and n to 2n-1
            // are side 1, so the division yields the side.
            if (unit != nullptr && unit->isCreated() && unit->nGetUnitID() / btl::kUnitSlotsPerSide == side &&
                unit->eGetState() == UNIT_STATE_AT_HEADQUARTERS && bSelectable(*unit) && !bSelected(*unit)) {
                SetDisp(*unit, U::kDispPending, true);
            }
        }
    }
}

// Each move drops the pending marks and builds them anew from the current rectangle, so units that
// the rectangle no longer covers lose their mark.
void CUnitManager::OnMouseMove(const CNPOINT& point, int32_t dragging)
{
    CBtlSceneManager* scene = g_pBtlSceneManager;
    if (scene == nullptr || scene->isInputInhibitedForUnit() || m_ListAll.nGetCount() == 0) {
        return;
    }
    // One bit per unit id remembers who was pending before this move, so that only newly covered
    // units flash. Ids must stay below 32 for such masks.
    uint32_t pendingBefore = 0;
    for (U* unit : m_apUnits) {
        if (unit != nullptr && unit->isCreated() && bPlayerSide(unit->nGetUnitID() / btl::kUnitSlotsPerSide) &&
            (unit->dwGetDispFlags() & U::kDispPending) != 0) {
            pendingBefore |= 1u << unit->nGetUnitID();
            SetDisp(*unit, U::kDispPending, false);
        }
    }
    SBtlInputState& input = scene->rGetInput();
    // Without a range drag the rectangle is emptied, which lets UpdateFocus choose a unit again.
    // The marks cleared above stay cleared.
    if (dragging == 0 || input.nRangeSelect == 0) {
        input.rgSelect = CREGION();
        return;
    }
    const CNPOINT offset = g_pBtlMapManager != nullptr ? g_pBtlMapManager->ptGetScreenOffset() : CNPOINT(0, 0);
    // The stored start and the pointer are screen positions; subtracting the offset gives map
    // positions. With offset (-100, -50), start (300, 200) and pointer (220, 260), the map
    // rectangle is at (320, 250) with size 80 by 60, and adding the offset returns it to (220,
    // 200) on screen.
    const CNPOINT start = input.ptRangeStart - offset;
    const CNPOINT at = CBtlSceneManager::ptClampToScreen(point) - offset;
    // The minimum and the absolute difference keep width and height non-negative whichever way the
    // pointer was dragged.
    const CREGION map(std::min(start.x, at.x), std::min(start.y, at.y), std::abs(start.x - at.x),
                      std::abs(start.y - at.y));
    input.rgSelect = map;
    // A rectangle without width or height is the point it stands on.
    const CREGION screen(map.x + offset.x, map.y + offset.y, map.width, map.height);
    for (U* unit : m_apUnits) {
        // The overlap check stands before the selectable check because it also refreshes the
        // unit's pointer mark, which is thus updated for units of the player's sides that cannot
        // be selected.
        if (unit != nullptr && unit->isCreated() && bPlayerSide(unit->nGetUnitID() / btl::kUnitSlotsPerSide) &&
            bCheckRegionOverlap(*unit, screen) && bSelectable(*unit)) {
            SetDisp(*unit, U::kDispPending, true);
            if ((pendingBefore & 1u << unit->nGetUnitID()) == 0) {
                Flash(*unit);
            }
        }
    }
    CBtlObjManager* objects = g_pBtlObjManager;
    if (objects == nullptr) {
        return;
    }
    CFocusableObjList hits;
    // Field objects are tested with the map rectangle, whereas icons and figures above were tested
    // with the screen one. Mixing the two would shift the hits by the scroll offset.
    objects->HitTestAllRegion(&hits, map);
    const int32_t side = CBtlSceneManager::eGetPlayerSide();
    // Pends the units standing in a building that the rectangle touched; the unit loop above
    // cannot reach them because bPointerMayMeet refuses their states. Their icons do not flash.
    const auto pendAt = [this, side](int32_t state) {
        for (U* unit : m_apUnits) {
            if (unit != nullptr && unit->isCreated() && unit->nGetUnitID() / btl::kUnitSlotsPerSide == side &&
                unit->eGetState() == state && bSelectable(*unit)) {
                SetDisp(*unit, U::kDispPending, true);
            }
        }
    };
    // The player's side may be neither 0 nor 1; then no building pends any units, but the objects
    // still receive the hit list.
    if (side == 0 || side == 1) {
        if (hits.psSearchObj(objects->pcGetHeadQuartersBySide(side)) != nullptr) {
            pendAt(UNIT_STATE_AT_HEADQUARTERS);
        }
        for (int32_t n = 0; n < CBtlObjManager::kFortNum; ++n) {
            const CBtlObjFort* fort = objects->pcGetFort(n);
            if (fort != nullptr && fort->nGetEffectKind() < kFortKindEnd && fort->eGetBattleSide() == side &&
                hits.psSearchObj(fort) != nullptr) {
                pendAt(UNIT_STATE_AT_FORT);
            }
        }
    }
    objects->UpdateSpriteColor(&hits);
}

// Turns the pending marks into the selection. The selected units are taken as bits before and
// after, and the difference decides the sound and whether way points are dropped.
void CUnitManager::OnMouseLeftUp(const CNPOINT& point)
{
    CBtlSceneManager* scene = g_pBtlSceneManager;
    if (scene == nullptr || scene->isInputInhibitedForUnit() || m_ListAll.nGetCount() == 0) {
        return;
    }
    scene->UpdateCursorAndFocus(point);
    const IBtlFocusableObj* focusable = scene->pcGetFocusableObj();
    U* focus = focusable != nullptr && focusable == m_pFocus ? m_pFocus : nullptr;
    const auto mask = [this]() {
        uint32_t bits = 0;
        for (const U* unit : m_apUnits) {
            if (unit != nullptr && unit->isCreated() && bSelected(*unit)) {
                bits |= 1u << unit->nGetUnitID();
            }
        }
        return bits;
    };
    // Must be read before the loops below clear any selection, or every release would look like a
    // new selection.
    const uint32_t before = mask();
    const int32_t mode = nOpeMode();
    // With L held, a unit that is already selected is not pended again, so the release does not
    // pick it anew.
    if (focus != nullptr && bSelectable(*focus) && (!bHeld(kPadL) || !bSelected(*focus))) {
        SetDisp(*focus, U::kDispPending, true);
    }
    CBtlCommandWindow& bar = scene->rGetCommandWindow(CBtlSceneManager::eGetPlayerSide());
    // Read ahead of the changes, as the unit to fall back on when nothing gets selected in the
    // modes other than 0 and 1.
    const int32_t current = bar.nGetCurrentUnit();
    bool anyPending = false;
    for (const U* unit : m_apUnits) {
        anyPending = anyPending || (unit != nullptr && unit->isCreated() && (unit->dwGetDispFlags() & U::kDispPending) != 0);
    }
    for (U* unit : m_apUnits) {
        // Mode 1 keeps the selection when nothing is pending: with units 2 and 5 selected, a
        // release over empty ground leaves both. If unit 7 is pending, 2 and 5 are dropped. The
        // other modes always start from an empty selection.
        if (unit != nullptr && unit->isCreated() &&
            (mode != 1 || (anyPending && (unit->dwGetDispFlags() & U::kDispPending) == 0))) {
            SetDisp(*unit, U::kDispSelected, false);
        }
    }
    int32_t made = 0;
    for (U* unit : m_apUnits) {
        if (unit == nullptr || !unit->isCreated() || (unit->dwGetDispFlags() & U::kDispPending) == 0) {
            continue;
        }
        SetDisp(*unit, U::kDispPending, false);
        // A unit may rout between the press and the release. Its pending mark is removed all the
        // same, but it is not selected.
        if ((unit->dwGetState() & U::kUnitRouted) != 0) {
            continue;
        }
        SetDisp(*unit, U::kDispSelected, true);
        // The first unit taken, in array order, becomes the command window's last selected unit;
        // later ones only raise the count.
        if (made++ == 0) {
            bar.SetUnitLastSelect(unit->nGetUnitID());
            bar.UpdateShowFocus();
        }
    }
    if (mode == 0 || mode == 1) {
        // One unit shows the cursor and several clear the cursor's unit. When nothing was taken,
        // the command window is left as it was.
        if (made == 1) {
            bar.ShowCursor(0);
        } else if (made >= 2) {
            bar.ClearCursorUnit();
        }
    } else if (made == 0) {
        // In the remaining modes an empty release selects the command window's current unit again,
        // provided it exists and can be selected.
        U* unit = pcGetUnit(current);
        if (unit != nullptr && bSelectable(*unit)) {
            SetDisp(*unit, U::kDispSelected, true);
            bar.SetUnitLastSelect(current);
            bar.UpdateShowFocus();
        }
    }
    const uint32_t after = mask();
    const int32_t side = CBtlSceneManager::eGetPlayerSide();
    const bool atHome = focusable != nullptr && focusable->eGetObjType() == BTL_OBJ_HEADQUARTERS &&
                        focusable->eGetBattleSide() == side;
    // An unchanged selection keeps its way points and is silent, except that a release on the
    // player's own headquarters in mode 1 still sounds.
    if (after == before) {
        if (mode == 1 && atHome) {
            PlaySound(kSeSelect);
        }
        return;
    }
    ClearMiddleTargetAll();
    // The deselection sound needs an earlier selection and no newcomer. From units 1 and 2 to unit
    // 1 alone nothing is added, so it plays; from 1 and 2 to 1 and 3, unit 3 is new and the
    // selection sound plays. A release on the own headquarters always uses the selection sound.
    PlaySound(before != 0 && (after & ~before) == 0 && !atHome ? kSeDeselect : kSeSelect);
}

// Selects all of the player's selectable units whose commander stands on the screen. The position
// is ignored: the unit already under focus decides whether the double click counts.
void CUnitManager::OnMouseLeftDouble(const CNPOINT& /*point*/)
{
    CBtlSceneManager* scene = g_pBtlSceneManager;
    if (scene == nullptr || scene->isInputInhibitedForUnit() || m_ListAll.nGetCount() == 0) {
        return;
    }
    if (m_pFocus == nullptr || scene->pcGetFocusableObj() != m_pFocus ||
        !bPlayerSide(m_pFocus->nGetUnitID() / btl::kUnitSlotsPerSide)) {
        return;
    }
    const CNPOINT size = g_WindowSystem.ptGetScreenSize();
    for (U* unit : m_apUnits) {
        if (unit == nullptr || !unit->isCreated()) {
            continue;
        }
        // Cleared before the test, so units selected earlier but now off the screen leave the
        // selection.
        SetDisp(*unit, U::kDispSelected, false);
        CNPOINT screen;
        MilliMeterToScreen(&screen, unit->ptGetCommanderPos());
        if (bSelectable(*unit) && screen.x >= 0 && screen.y >= 0 && screen.x < size.x && screen.y < size.y) {
            SetDisp(*unit, U::kDispSelected, true);
        }
    }
}

// Gives an order to the selection, or, when the camera slide value is not zero, clears the
// selection instead and orders nothing.
void CUnitManager::OnMouseRightUp(const CNPOINT& point, int32_t middle)
{
    CBtlSceneManager* scene = g_pBtlSceneManager;
    if (scene == nullptr || scene->isInputInhibitedForUnit() || m_ListAll.nGetCount() == 0) {
        return;
    }
    if (scene->nGetCameraSlide() == 0) {
        ScreenToMilliMeter(&m_ptCommandPos, CBtlSceneManager::ptClampToScreen(point));
        // When the player holds both sides, each side gets its own order from the same position,
        // since orders are queued per side.
        for (int32_t side = 0; side < 2; ++side) {
            if (bPlayerSide(side)) {
                UpdateCommandInput(m_ptCommandPos, side, middle);
            }
        }
        return;
    }
    bool any = false;
    for (U* unit : m_apUnits) {
        if (unit != nullptr && unit->isCreated() && bPlayerSide(unit->nGetUnitID() / btl::kUnitSlotsPerSide) &&
            bSelected(*unit)) {
            SetDisp(*unit, U::kDispSelected, false);
            any = true;
        }
    }
    if (any) {
        PlaySound(kSeDeselect);
    }
}

// Gathers the units of one side that can take an order into m_Selection and passes them on. Units
// under provocation are left out, and those in the headquarters are limited by the opposing side's
// scheme and by the side's count from nGetYobihei.
void CUnitManager::UpdateCommandInput(const CNPOINT& position, int32_t side, int32_t middle)
{
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    if (scene == nullptr || side < 0 || side > 1) {
        return;
    }
    // Exclusive or with 1 swaps the sides: 0 becomes 1 and 1 becomes 0.
    const EHisaku opposing = scene->eGetHisakuEffected(side ^ 1);
    m_Selection.ClearAll();
    int32_t atHome = 0;
    for (U* unit : m_apUnits) {
        if (unit == nullptr || !unit->isCreated() || unit->nGetUnitID() / btl::kUnitSlotsPerSide != side ||
            !bSelected(*unit) || unit->isOutOfPlay()) {
            continue;
        }
        if (unit->eGetState() == UNIT_STATE_AT_HEADQUARTERS) {
            if (opposing != kHisakuNoReinforce) {
                // The value -1, against 0 for units in the field, lets the sort below tell the
                // headquarters' units apart.
                m_Selection.Add(unit, -1, 0);
                ++atHome;
            }
        } else if (unit->pcGetProvoker() == nullptr) {
            m_Selection.Add(unit, 0, 0);
        }
    }
    if (scene->nGetYobihei(side) < atHome) {
        // The trimming removes nodes from the head, so the sort must bring the units valued -1 to
        // the front. With three of them and a limit of 1, two are deleted and units in the field
        // all remain.
        m_Selection.MergeSort(1);
        while (atHome > scene->nGetYobihei(side) && m_Selection.nGetCount() > 0) {
            SFocusableObjNode* first = m_Selection.psGetNodeAt(0);
            m_Selection.Delete(first->pObj, first->nValue);
            --atHome;
        }
    }
    // Both order methods need at least one unit, and bSetTarget reads the first node without a
    // check.
    if (m_Selection.nGetCount() == 0) {
        return;
    }
    if (middle != 0) {
        bSetMiddleTarget(position, side);
    } else {
        bSetTarget(position, side);
    }
}

// Orders the gathered units to attack an enemy target or else to move, then regroups the units
// left behind and calls out those in the headquarters. True does not prove that a command was
// queued: held keys or units already at home also end with true.
bool CUnitManager::bSetTarget(const CNPOINT& position, int32_t side)
{
    CBtlSceneManager* scene = g_pBtlSceneManager;
    if (scene == nullptr) {
        return false;
    }
    // Read once, so that every command belonging to this order carries the same pause flag.
    const int32_t pause = scene->isPaused();
    const int32_t mode = nOpeMode();
    IBtlFocusableObj* target = nullptr;
    bool chosen = false;
    if (mode != 0 && mode != 1) {
        CBtlCommandWindow& enemy = scene->rGetCommandWindow(CBtlSceneManager::eGetPlayerSide() ^ 1);
        U* cursorUnit = pcGetUnit(enemy.nGetTargetCursorUnit());
        U* current = pcGetUnit(enemy.nGetCurrentUnit());
        // The target cursor comes first, then R with the other side's current unit, then ZR with a
        // fort. A unit must be visible from the view side to be taken this way.
        if (enemy.isTargetCursor() != 0 && cursorUnit != nullptr && bIsVisibleFromViewSide(cursorUnit->nGetUnitID())) {
            target = cursorUnit;
            chosen = true;
        } else if (bHeld(kPadR) && current != nullptr && bIsVisibleFromViewSide(current->nGetUnitID())) {
            target = current;
            chosen = true;
        } else if (!bHeld(kPadR) && bHeld(kPadZR)) {
            target = scene->pcGetSortedFort(scene->nGetHomeFortIndex());
            // The choice is recorded apart from the pointer, so that a null result here would not
            // fall back to the object under the pointer.
            chosen = true;
        }
    }
    if (!chosen) {
        target = scene->pcGetFocusableObj();
    }
    // Taken before units at home may be deleted from the list below. The move order builds its own
    // mask from the units that remain.
    const uint32_t selection = [this]() {
        uint32_t bits = 0;
        for (SFocusableObjNode* node = m_Selection.psGetNodeAt(0); node != nullptr; node = node->pNext) {
            bits |= 1u << static_cast<U*>(node->pObj)->nGetUnitID();
        }
        return bits;
    }();
    const auto eachSelected = [this](auto work) {
        for (SFocusableObjNode* node = m_Selection.psGetNodeAt(0); node != nullptr; node = node->pNext) {
            work(*static_cast<U*>(node->pObj));
        }
    };
    if (target == nullptr || target->eGetBattleSide() == side || !target->isAttackTargetable()) {
        CNPOINT point = position;
        // On a place the order uses the place's own target position instead of the exact spot
        // pointed at.
        if (bIsPlace(target)) {
            target->ptGetTargetMilliMeterPos(point);
        }
        const CBtlObjHeadQuarters* home = g_pBtlObjManager != nullptr ? g_pBtlObjManager->pcGetHeadQuartersBySide(side) : nullptr;
        if (home != nullptr && home->bIsInsideMilliMeter(point)) {
            for (SFocusableObjNode* node = m_Selection.psGetNodeAt(0); node != nullptr;) {
                // The next node is fetched first because deleting the current one ends its use.
                // Units already in the headquarters need no move into it.
                SFocusableObjNode* next = node->pNext;
                if (static_cast<U*>(node->pObj)->eGetState() == UNIT_STATE_AT_HEADQUARTERS) {
                    m_Selection.Delete(node->pObj, node->nValue);
                }
                node = next;
            }
            if (m_Selection.nGetCount() == 0) {
                return true;
            }
        }
        const U* first = static_cast<U*>(m_Selection.psGetNodeAt(0)->pObj);
        if (g_pBtlPathFinder != nullptr) {
            // The search starts from the first unit and its result serves the whole selection; a
            // negative x means that no place was found.
            point = g_pBtlPathFinder->ptSearchEntarableAround(point, first, kEnterableAround);
        }
        if (point.x < 0) {
            return false;
        }
        const bool targetUnit = target != nullptr && target->eGetObjType() == BTL_OBJ_UNIT;
        const bool targetPlace = target != nullptr && (target->eGetObjType() == BTL_OBJ_HEADQUARTERS ||
                                                       target->eGetObjType() == BTL_OBJ_FORT);
        const bool r = bHeld(kPadR);
        const bool zr = bHeld(kPadZR);
        // L or ZL suppresses the move. R requires a unit as target, and ZR without R requires a
        // headquarters or fort, so R held over empty ground orders nothing. Without these keys any
        // point is accepted.
        if (bHeld(kPadL) || bHeld(kPadZL) || !((r && targetUnit) || (!r && zr && targetPlace) || (!r && !zr))) {
            return true;
        }
        uint32_t moving = 0;
        // One bit per unit: units 1 and 4 give binary 10010, which is 18.
        eachSelected([&moving](U& unit) { moving |= 1u << unit.nGetUnitID(); });
        const int32_t params[3] = {static_cast<int32_t>(moving), point.x, point.y};
        EnqueueCommand(BTL_COMMAND_MOVE, params, 3, side, pause);
        eachSelected([&point](U& unit) {
            unit.SetDestination(point, nullptr);
            unit.SetState(unit.dwGetState() | U::kUnitDestinationShown);
        });
        PlayVoiceMeirei(&m_Selection);
        ShowOrderMark(point);
    } else {
        const int32_t id = nTargetId(target);
        const bool fallen = target->eGetObjType() == BTL_OBJ_FORT && !target->isAttackTargetable();
        if (id >= 0 && !fallen) {
            const int32_t params[2] = {static_cast<int32_t>(selection), id};
            EnqueueCommand(BTL_COMMAND_ATTACK, params, 2, side, pause);
        }
        eachSelected([target](U& unit) {
            unit.SetDestinationObj(target);
            unit.SetState(unit.dwGetState() | U::kUnitDestinationShown);
        });
        PlayVoiceMeirei(&m_Selection);
        CNPOINT at;
        target->ptGetTargetMilliMeterPos(at);
        ShowOrderMark(at);
    }
    // Units that marched with the ordered ones form their own group.
    for (U* unit : m_apUnits) {
        if (unit == nullptr || !unit->isCreated() || unit->nGetUnitID() / btl::kUnitSlotsPerSide != side ||
            (selection >> unit->nGetUnitID() & 1u) != 0) {
            continue;
        }
        // The unit's own bit is added so that it remains in its new group whether or not its mask
        // already held it.
        const uint32_t group = unit->dwGetGroupMask() | (1u << unit->nGetUnitID());
        if ((group & selection) != 0) {
            // If units 1 to 4 marched together and 1 and 2 are ordered away, units 3 and 4 each
            // get a command with the mask 0x1E less 0x06, which is 0x18.
            const int32_t params[2] = {unit->nGetUnitID(), static_cast<int32_t>(group & ~selection)};
            EnqueueCommand(BTL_COMMAND_GROUPING, params, 2, side, pause);
        }
    }
    // Units still in the headquarters need a second command besides their move or attack. It is
    // queued after that order and names the side first.
    uint32_t reinforce = 0;
    eachSelected([&reinforce](U& unit) {
        if (unit.eGetState() == UNIT_STATE_AT_HEADQUARTERS) {
            reinforce |= 1u << unit.nGetUnitID();
        }
    });
    if (reinforce != 0) {
        const int32_t params[2] = {side, static_cast<int32_t>(reinforce)};
        EnqueueCommand(BTL_COMMAND_ORGANIZE, params, 2, side, pause);
    }
    return true;
}

// Adds one way point for all gathered units. Unlike bSetTarget it never attacks, ignores the held
// keys and gives no voice or mark.
bool CUnitManager::bSetMiddleTarget(const CNPOINT& position, int32_t side)
{
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    if (scene == nullptr || m_Selection.nGetCount() == 0) {
        return false;
    }
    CNPOINT point = position;
    const IBtlFocusableObj* focus = scene->pcGetFocusableObj();
    if (bIsPlace(focus)) {
        focus->ptGetTargetMilliMeterPos(point);
    }
    const U* first = static_cast<U*>(m_Selection.psGetNodeAt(0)->pObj);
    if (g_pBtlPathFinder != nullptr) {
        point = g_pBtlPathFinder->ptSearchEntarableAround(point, first, kEnterableAround);
    }
    if (point.x < 0) {
        return false;
    }
    uint32_t mask = 0;
    for (SFocusableObjNode* node = m_Selection.psGetNodeAt(0); node != nullptr; node = node->pNext) {
        mask |= 1u << static_cast<U*>(node->pObj)->nGetUnitID();
    }
    const int32_t params[3] = {static_cast<int32_t>(mask), point.x, point.y};
    EnqueueCommand(BTL_COMMAND_MOVE_MIDDLE, params, 3, side, scene->isPaused());
    for (SFocusableObjNode* node = m_Selection.psGetNodeAt(0); node != nullptr; node = node->pNext) {
        U* unit = static_cast<U*>(node->pObj);
        // The point is also added to the unit directly, next to the queued command;
        // ClearMiddleTargetVirtual is the counterpart that removes it.
        unit->AddMiddleTargetVirtual(point);
        unit->SetState(unit->dwGetState() | U::kUnitWayPointsDrawn);
    }
    return true;
}

void CUnitManager::ClearMiddleTargetAll()
{
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    if (scene == nullptr) {
        return;
    }
    for (int32_t side = 0; side < 2; ++side) {
        if (!bPlayerSide(side)) {
            continue;
        }
        uint32_t mask = 0;
        for (U* unit : m_apUnits) {
            if (unit == nullptr || !unit->isCreated() || unit->nGetUnitID() / btl::kUnitSlotsPerSide != side) {
                continue;
            }
            // Counted before the clearing below, or the mask would miss the units whose way points
            // are being removed.
            if (unit->nGetMiddleTargetNum() > 0) {
                mask |= 1u << unit->nGetUnitID();
            }
            unit->ClearMiddleTargetVirtual();
        }
        const int32_t params[1] = {static_cast<int32_t>(mask)};
        // Queued for each of the player's sides even when no unit had way points and the mask is
        // 0.
        EnqueueCommand(BTL_COMMAND_DELETE_MIDDLE_TARGET, params, 1, side, scene->isPaused());
    }
}

// One officer answers for the whole order: the one with the highest key among the ordered units.
// Units without a source or person are passed over, and if none is left there is no voice.
void CUnitManager::PlayVoiceMeirei(CFocusableObjList* units)
{
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    if (scene == nullptr || scene->isMapWar() != 0 || units == nullptr || units->nGetCount() == 0) {
        return;
    }
    CPerson* speaker = nullptr;
    int32_t face = 0;
    int32_t best = INT32_MIN;
    for (SFocusableObjNode* node = units->psGetNodeAt(0); node != nullptr; node = node->pNext) {
        const U* unit = static_cast<const U*>(node->pObj);
        const CUnitSrc* source = unit->pcGetSource();
        CPerson* person = source != nullptr ? cGetPersonElement()->pcGetPerson(source->ePerson) : nullptr;
        if (person == nullptr) {
            continue;
        }
        // The rank in the top byte, the nature rank below it, the earlier officer number last.
        const uint32_t bits = (static_cast<uint32_t>(person->eGetRank()) << 24) |
                              (static_cast<uint32_t>(person->nGetNatureRank()) << 16) |
                              static_cast<uint32_t>(1500 - static_cast<int32_t>(person->eGetNumber()));
        // Rank 2, nature rank 3 and number 400 give 0x02000000 + 0x00030000 + 1100. With equal
        // ranks, number 500 adds only 1000 and loses. The number must not exceed 1500, or the
        // negative difference would overwrite the ranks above it.
        const int32_t key = static_cast<int32_t>(bits);
        // The strict comparison keeps the earlier unit in the list when two keys are equal.
        if (key > best) {
            best = key;
            speaker = person;
            face = source->nFace;
        }
    }
    if (speaker != nullptr) {
        sndmgrPlaySentouVoice(speaker, face, static_cast<E_SENTOU_VOICE>(kVoiceOrder));
    }
}
