// The battle's pointer cursor from frame to frame: kept within the screen's margins with the edges
// that scroll, its shape by the object under it, the focused unit or field object, the pending
// jumps of the standard schemes finished or dropped when input is taken away, the fort focus, and the
// route arrows of the one selected unit.
#include <algorithm>
#include <cstdlib>

#include "battle/field/btl_arrow_manager.h"
#include "battle/field/btl_focusable_obj.h"
#include "battle/field/btl_map_manager.h"
#include "battle/field/btl_obj_fort.h"
#include "battle/field/btl_obj_manager.h"
#include "battle/field/btl_path_finder.h"
#include "battle/field/btl_path_list.h"
#include "battle/field/btl_path_node.h"
#include "battle/field/btl_route_pictures.h"
#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/scene/btl_camera_manager.h"
#include "battle/scene/btl_input_keys.h"
#include "battle/scene/btl_scene_manager.h"
#include "shell/frame_pump.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/mouse_cursor_manager.h"

namespace {

// Route arrows: redrawn once a second, at most 32 of them, straight and diagonal step lengths.
constexpr int32_t kRouteMs = 1000;
constexpr int32_t kRouteArrowMax = 32;
constexpr int32_t kStepStraight = 50;
// A square is 50 across, so its diagonal is about 70.7, held here as a whole 70.
constexpr int32_t kStepDiagonal = 70;
constexpr int32_t kRouteGravity = 2147483647;
constexpr int32_t kRouteArrowType = 2;
constexpr int32_t kRouteRing = 1;
constexpr uint32_t kCrossFlags = 0x100;
// The no-entry squares of the cursor: impassable and tier passages (and the other side's headquarters).
constexpr uint32_t kCursorNoEntry = SBtlPathNode::kFlagImpassable | SBtlPathNode::kFlagTierPassage;

// The arrow picture of a step (dx, dy), each clamped to -1..1, normal or dangerous; a step of none
// takes the first picture.
int32_t nArrowPicture(int32_t dx, int32_t dy, bool danger)
{
    using namespace btl_route_pictures;
    // The search covers the normal rows, and the dangerous twin of row r lies kDangerOffset rows
    // further on. A step that matches row 3 thus gives kFirstRow + 3, or kFirstRow + 3 +
    // kDangerOffset when dangerous, so both halves of the table must keep the same order.
    int32_t picture = kFirstRow;
    for (int32_t r = 0; r < kDangerOffset; ++r) {
        if (kPictures[r].nDx == std::clamp(dx, -1, 1) && kPictures[r].nDy == std::clamp(dy, -1, 1)) {
            picture = kFirstRow + r;
        }
    }
    return danger ? picture + kDangerOffset : picture;
}

// Turns a path node into the map position of its middle: 50 per square, 25 to the centre, 3200 for
// the 64 squares that lie before the path grid, all scaled by 1024. Node x = 10 gives 500 + 25 +
// 3200 = 3725, times 1024 = 3814400. The 64 must agree with the offset taken off in
// UpdateCursorAndFocus.
CNPOINT ptSquareCentre(const SBtlPathNode& node)
{
    return CNPOINT((node.nX * 50 + 25 + 3200) * 1024, (node.nY * 50 + 25 + 3200) * 1024);
}

}  // namespace


// A focused unit wins over a focused field object. The result is null when neither exists, so
// callers test it first.
IBtlFocusableObj* CBtlSceneManager::pcGetFocusableObj() const
{
    if (g_pUnitManager != nullptr && g_pUnitManager->pcGetFocusUnit() != nullptr) {
        return g_pUnitManager->pcGetFocusUnit();
    }
    return g_pBtlObjManager != nullptr ? g_pBtlObjManager->pcGetFocusObj() : nullptr;
}

void CBtlSceneManager::SetFocusNextFortOrHeadQuarter(int32_t forward)
{
    for (int32_t tries = 0; tries < kSortedFortNum; ++tries) {
        // Going back adds kSortedFortNum - 1 instead of subtracting 1, which keeps the index from
        // turning negative: from 0 it lands on the last entry. Empty entries are passed over, and
        // after a full round without a hit the index is back where it began.
        m_nHomeFortIndex = (m_nHomeFortIndex + (forward != 0 ? 1 : kSortedFortNum - 1)) % kSortedFortNum;
        if (m_apSortedFort[m_nHomeFortIndex] != nullptr) {
            return;
        }
    }
}

// Answers 1 for the player's own headquarters with units in it, 2 for an own fort that is of a
// usable kind, still has endurance and is manned, and 0 otherwise. CheckJumpCancel keeps the
// fort-selection mode alive on 1 and 2.
int32_t CBtlSceneManager::CheckFocusFort()
{
    const IBtlFocusableObj* focus = pcGetFocusableObj();
    const int32_t side = eGetPlayerSide();
    if (focus == nullptr || focus->eGetBattleSide() != side) {
        return 0;
    }
    if (focus->eGetObjType() == BTL_OBJ_HEADQUARTERS) {
        return rPlayerBar().CheckUnitInHQ(0) > 0 ? 1 : 0;
    }
    if (focus->eGetObjType() == BTL_OBJ_FORT) {
        // The cast is valid because the object type was tested just above.
        const CBtlObjFort* fort = static_cast<const CBtlObjFort*>(focus);
        return fort->nGetEffectKind() < btl_input::kFortKindEnd && fort->nGetEndurance() > 0 && rPlayerBar().CheckUnitInFort(0) > 0
                   ? 2
                   : 0;
    }
    return 0;
}

void CBtlSceneManager::UpdateFocus(const CNPOINT& screenPoint)
{
    if (g_pUnitManager != nullptr) {
        g_pUnitManager->UpdateFocus(screenPoint);
    }
    // While the council view is on, field objects keep the focus they had, but units are still
    // followed.
    if (m_nCouncilView == 0 && g_pBtlObjManager != nullptr) {
        g_pBtlObjManager->UpdateObjFocus(screenPoint);
    }
}

void CBtlSceneManager::UpdateInput()
{
    CMouseCursorManager* cursor = pGetMouseCursorManager();
    if (cursor == nullptr || !cursor->isShown()) {
        // With the pointer hidden a stick movement is dropped, so it cannot act on the frame in
        // which the pointer returns. The edge states stay as they were.
        m_Input.nStickMoved = 0;
        return;
    }
    const CNPOINT size = g_WindowSystem.ptGetScreenSize();
    const CBtlCameraManager* camera = g_pBtlCameraManager;
    const bool stick = m_Input.nStickMoved != 0;
    CNPOINT at = cursor->ptGetCursorPos();
    // The margin is lifted on a side only when the camera can go no further that way and the stick
    // moved this frame, which lets the pointer reach objects at the very border of the map. In
    // other cases, also without a camera, the margin holds.
    if (!(camera != nullptr && camera->IsLeftLimit() && stick)) {
        at.x = std::max(at.x, kCursorMargin);
    }
    if (!(camera != nullptr && camera->IsRightLimit() && stick)) {
        at.x = std::min(at.x, size.x - kCursorMargin);
    }
    if (!(camera != nullptr && camera->IsUpperLimit() && stick)) {
        at.y = std::max(at.y, kCursorMargin);
    }
    if (!(camera != nullptr && camera->IsLowerLimit() && stick)) {
        at.y = std::min(at.y, size.y - kCursorMargin);
    }
    cursor->SetCursorPos(at, 1);
    // The comparison is strict because the clamp above leaves the pointer exactly on the margin,
    // and that position has to count as the edge. There the stick's direction, 1 or 2, is taken
    // over; a frame without stick movement keeps the last edge value until the pointer moves
    // inside again.
    if (at.x > kCursorMargin && at.x < size.x - kCursorMargin) {
        m_Input.nEdgeH = 0;
    } else if (stick && (m_Input.nStickH == 1 || m_Input.nStickH == 2)) {
        m_Input.nEdgeH = m_Input.nStickH;
    }
    if (at.y > kCursorMargin && at.y < size.y - kCursorMargin) {
        m_Input.nEdgeV = 0;
    } else if (stick && (m_Input.nStickV == 1 || m_Input.nStickV == 2)) {
        m_Input.nEdgeV = m_Input.nStickV;
    }
    // The movement flag lasts for one frame and has to be set anew for the next.
    m_Input.nStickMoved = 0;
}

void CBtlSceneManager::UpdateCursorAndFocus(const CNPOINT& screenPoint)
{
    const CNPOINT point = ptClampToScreen(screenPoint);
    CNPOINT square(0, 0);
    if (const CBtlMapManager* map = g_pBtlMapManager) {
        CNPOINT metres;
        map->MapBmpToMeter(static_cast<EZoomMode>(m_nZoomMode), &metres, point - map->ptGetScreenOffset());
        square = CNPOINT(metres.x / 50, metres.y / 50);
    }
    // The focus is renewed before the shape is chosen, since pcGetFocusableObj below must answer
    // for the object under the pointer now. It also runs when no unit is selected and the shape
    // simply becomes normal.
    UpdateFocus(point);
    bool selected = false;
    for (int32_t slot = 0; slot < btl::kUnitSlotNum && g_pUnitManager != nullptr; ++slot) {
        const CUnitFormation* unit = g_pUnitManager->pcGetUnit(slot);
        selected = selected || (unit != nullptr && (unit->dwGetDispFlags() & CUnitFormation::kDispSelected) != 0);
    }
    if (m_nUserArmy1 == -1 || !selected) {
        ChangeMouseCursorForBattle(EBTL_CURSOR_NORMAL);
        return;
    }
    const int32_t side = eGetPlayerSide();
    if (const IBtlFocusableObj* focus = pcGetFocusableObj()) {
        const EBtlObjType kind = focus->eGetObjType();
        const bool fortLike = kind == BTL_OBJ_FORT;
        const CBtlObjFort* fort = fortLike ? static_cast<const CBtlObjFort*>(focus) : nullptr;
        // Objects of the player's own side are dealt with here and return, so the switch below
        // sees only other objects.
        if (focus->eGetBattleSide() == side) {
            if (kind == BTL_OBJ_HEADQUARTERS) {
                ChangeMouseCursorForBattle(EBTL_CURSOR_TARGET_4);
            } else if (fort != nullptr) {
                if (fort->nGetEffectKind() < btl_input::kFortKindEnd && fort->nGetEndurance() != 0) {
                    ChangeMouseCursorForBattle(EBTL_CURSOR_TARGET_4);
                }
            } else {
                ChangeMouseCursorForBattle(EBTL_CURSOR_NORMAL);
            }
            return;
        }
        switch (kind) {
        case BTL_OBJ_UNIT:
            ChangeMouseCursorForBattle(EBTL_CURSOR_TARGET_1);
            break;
        case BTL_OBJ_DOOR:
            ChangeMouseCursorForBattle(EBTL_CURSOR_TARGET_2);
            break;
        case BTL_OBJ_HEADQUARTERS:
            ChangeMouseCursorForBattle(EBTL_CURSOR_TARGET_3);
            break;
        case BTL_OBJ_FORT:
            // The fort pointer is set in this case, as it was filled from the same object type.
            ChangeMouseCursorForBattle(fort->nGetEndurance() == 0 ? EBTL_CURSOR_NORMAL : EBTL_CURSOR_TARGET_3);
            break;
        default:
            ChangeMouseCursorForBattle(EBTL_CURSOR_NORMAL);
            break;
        }
        return;
    }
    const CBtlPathFinder* finder = g_pBtlPathFinder;
    // Map squares 64 to 191 hold the path grid's 0 to 127. Square 70 becomes node 6, and a point
    // outside is pulled to the nearest border: square 10 is raised to 64 and becomes node 0.
    const SBtlPathNode* node =
        finder != nullptr ? finder->psGetNode(std::clamp(square.x, 64, 191) - 64, std::clamp(square.y, 64, 191) - 64)
                          : nullptr;
    const int32_t firstSide = btl::nSideOfArmy(m_nUserArmy1);
    const uint32_t other = firstSide == 0 ? SBtlPathNode::kFlagHeadQuarters1 : SBtlPathNode::kFlagHeadQuarters0;
    const bool noEntry = node != nullptr && (node->uiFlags & (kCursorNoEntry | other)) != 0;
    ChangeMouseCursorForBattle(noEntry ? EBTL_CURSOR_NO_ENTRY : EBTL_CURSOR_NORMAL);
}

void CBtlSceneManager::CheckJumpCancel()
{
    int32_t* jump = m_Input.anJump;
    CBtlCommandWindow& bar = rPlayerBar();
    // 1. The jump unit watch.
    const CUnitFormation* unit = g_pUnitManager != nullptr ? g_pUnitManager->pcGetUnit(bar.nGetJumpUnit()) : nullptr;
    // The watch pauses while an L or R jump is pending. Otherwise it compares with the last
    // record: if the same unit was valid and is now routed, the pending selection is reset,
    // whereas a different unit is merely recorded, whatever its state.
    if (unit != nullptr && jump[SBtlInputState::JUMP_L_ALONE] == 0 && jump[SBtlInputState::JUMP_R_ALONE] == 0) {
        const int32_t valid = (unit->dwGetDispFlags() & CUnitFormation::kDispPlayers) != 0 &&
                                      (unit->dwGetState() & (CUnitFormation::kUnitRouted | CUnitFormation::kUnitReawake)) == 0
                                  ? 1
                                  : 0;
        if (valid == 0 && jump[SBtlInputState::JUMP_UNIT_VALID] != 0 && jump[SBtlInputState::JUMP_UNIT_ID] == unit->nGetUnitID()) {
            bar.ResetPendingSelection();
        }
        jump[SBtlInputState::JUMP_UNIT_ID] = unit->nGetUnitID();
        jump[SBtlInputState::JUMP_UNIT_VALID] = valid;
    }
    // 2. Several buttons held.
    const int32_t held = g_WindowSystem.get_multi_pad_down();
    // The lock lets a press of several buttons act once. It opens again only when nothing is held,
    // so letting go of some of the buttons and pressing them again does not repeat the step.
    if (held == 0) {
        jump[SBtlInputState::JUMP_LOCK] = 0;
    } else if (held > 1 && jump[SBtlInputState::JUMP_LOCK] == 0) {
        // A pending ZR jump is carried out before its entry is cleared; ZL and A are dropped
        // without effect, and the L and R entries are left alone.
        if (jump[SBtlInputState::JUMP_ZR_ALONE] != 0) {
            SetFocusNextFortOrHeadQuarter(1);
        }
        jump[SBtlInputState::JUMP_ZL] = 0;
        jump[SBtlInputState::JUMP_ZR_ALONE] = 0;
        jump[SBtlInputState::JUMP_A] = 0;
        jump[SBtlInputState::JUMP_LOCK] = 1;
    }
    // 3. Pending jumps finished or dropped while input is taken away.
    bool acted = false;
    if (isInputInhibitedForUI()) {
        const int32_t n = bar.CheckAllNoAnnihilatedUnit(-1);
        const int32_t first = n == 0 || !bar.IsCurrentGunzeiPlayable() ? 0 : bar.GetKaoButtonIndexFromButtonPos(0, -1);
        // The current button, the first one and the selection count are read once, before any
        // jump. If L and R are both pending, R is still judged by the state before L's jump.
        const int32_t current = bar.nGetCurrentKaoButton();
        const int32_t selected = bar.CheckSelectedUnit(0);
        const auto drop = [&bar, &acted]() {
            bar.ResetPendingSelection();
            bar.HideCursor();
            acted = true;
        };
        const auto jumpWith = [&bar, &acted](int32_t k) {
            bar.CameraJumpToNextUnit(k, 0);
            bar.HideCursor();
            acted = true;
        };
        if (bar.IsHideGunzeiPlayable() || bar.IsCurrentGunzeiPlayable()) {
            // On the first button L and R differ: with exactly one unit selected L does nothing
            // while R jumps on, and with none or several both are dropped. Away from the first
            // button both jump.
            if (jump[SBtlInputState::JUMP_L_ALONE] != 0) {
                if (current != first) {
                    jumpWith(1);
                } else if (selected == 0 || selected > 1) {
                    drop();
                }
            }
            if (jump[SBtlInputState::JUMP_R_ALONE] != 0) {
                if (current != first || selected == 1) {
                    jumpWith(0);
                } else {
                    drop();
                }
            }
        }
        // This stands outside the test for a playable army, as it only moves the fort index. If
        // step 2 has already carried out the ZR jump, its entry is 0 and the index does not move
        // twice.
        if (jump[SBtlInputState::JUMP_ZR_ALONE] != 0) {
            SetFocusNextFortOrHeadQuarter(1);
        }
        // Nothing pending may outlive the loss of input, or it would fire when input returns.
        // Clearing L and R also lets the unit watch of step 1 resume.
        for (const int32_t entry : {SBtlInputState::JUMP_A, SBtlInputState::JUMP_L_ALONE, SBtlInputState::JUMP_ZL, SBtlInputState::JUMP_ZR_ALONE, SBtlInputState::JUMP_R_ALONE}) {
            jump[entry] = 0;
        }
    }
    // 4. The fort-selection mode only on a manned own headquarters or fort.
    const int32_t fort = CheckFocusFort();
    if (fort != 1 && fort != 2) {
        jump[SBtlInputState::JUMP_FORT_SELECTION] = 0;
    }
    // 5. The bar hidden after a cancelled jump.
    if (acted && jump[SBtlInputState::JUMP_KEEP_BAR] == 0) {
        bar.SetVisible(0);
    }
}

// Fills the timer so that the next UpdateRoute draws at once, even with a frame delta of 0.
void CBtlSceneManager::RefleshRoute() { m_Input.nRouteTimer = kRouteMs; }

void CBtlSceneManager::UpdateRoute()
{
    m_Input.nRouteTimer += std::max(0, m_nFrameDelta);
    CUnitManager* units = g_pUnitManager;
    // The timer is not reset on this way out, so once a full second has built up, selecting a
    // single unit shows its route without a further wait. The count of 1 also guarantees the node
    // read below.
    if (m_Input.nRouteTimer < kRouteMs || units == nullptr || units->pcGetSelection()->nGetCount() != 1) {
        return;
    }
    m_Input.nRouteTimer = 0;
    const CUnitFormation* unit = static_cast<const CUnitFormation*>(units->pcGetSelection()->psGetNodeAt(0)->pObj);
    const SBtlPath* path = unit->pcGetPath();
    CBtlArrowManager* arrows = g_pBtlArrowManager;
    const CBtlPathFinder* finder = g_pBtlPathFinder;
    if (path == nullptr || arrows == nullptr || finder == nullptr) {
        return;
    }
    const int32_t other = unit->nGetUnitID() / btl::kUnitSlotsPerSide == 0 ? 1 : 0;
    // Danger carries forward: from the first dangerous step on, the later arrows are dangerous
    // too, and the costly searches are not run again.
    bool danger = false;
    int32_t drawn = 0;
    const SBtlPathListElem* element = path->psCurrent != nullptr ? path->psCurrent : path->nodes.psGetFirst();
    // An arrow needs two neighbouring elements, so a list of 5 gives at most 4. Skipped pairs do
    // not count towards the limit.
    for (; element != nullptr && element->psNext != nullptr && drawn < kRouteArrowMax; element = element->psNext) {
        const SBtlPathNode* here = element->psNode;
        const SBtlPathNode* next = element->psNext->psNode;
        if (here == nullptr || next == nullptr || here == next) {
            continue;
        }
        // The difference is taken backwards, here minus next: a step from x = 4 to x = 5 gives -1.
        // The picture table is looked up with this sign.
        const int32_t dx = here->nX - next->nX;
        const int32_t dy = here->nY - next->nY;
        // Drops slanted steps longer than one square: (2, 1) gives 2 and is skipped, (1, 1) gives
        // 1 and stays. A long straight step such as (3, 0) gives 0 and stays too, and
        // nArrowPicture clamps it to (1, 0).
        if (std::abs(dx * dy) > 1) {
            continue;
        }
        const int32_t length = dx == 0 || dy == 0 ? kStepStraight : kStepDiagonal;
        const CNPOINT from = ptSquareCentre(*here);
        const CNPOINT to = ptSquareCentre(*next);
        if (!danger) {
            CNPOINT out;
            danger = finder->nSearchNodeNumUnitExist(from, to, other, unit, 1) > 0 ||
                     finder->bIsCrossUnenterable(from, to, &out, unit, kCrossFlags);
        }
        arrows->bCreateArrow_1(from, to, 0, length, kRouteGravity, static_cast<EBTL_COLOR>(0),
                               static_cast<EArrowType>(kRouteArrowType),
                               static_cast<EArrowEffectInfo>(nArrowPicture(dx, dy, danger)), kRouteRing);
        ++drawn;
    }
}

// The order matters: UpdateInput first brings the pointer within its margins, and only then is its
// position read for the focus and the shape.
void CBtlSceneManager::UpdateInputFrame()
{
    if (m_nMapWarNow != 0) {
        return;
    }
    if (nOpeMode() < 2) {
        CheckJumpCancel();
    }
    UpdateInput();
    UpdateCursorAndFocus(ptCursor());
}
