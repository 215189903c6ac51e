// The battle's pad: every button's handler in the four operation modes (0 president, 1 beginner,
// 2 and 3 expert), the per-frame input check with the secret-plan chord, the input holds, the game
// speed, and the small actions the buttons call on the command bars, the camera and the pointer.
#include <algorithm>

#include "battle/field/btl_focusable_obj.h"
#include "battle/field/btl_map_manager.h"
#include "battle/field/btl_obj_manager.h"
#include "battle/field/btl_path_finder.h"
#include "battle/field/btl_path_node.h"
#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/scene/btl_camera_manager.h"
#include "battle/scene/btl_input_keys.h"
#include "battle/scene/btl_scene_manager.h"
#include "battle/ui/btl_battle_menus.h"
#include "gamedata/game_system_data.h"
#include "gamedata/stand_in_journal.h"
#include "shell/game_system.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/mouse_cursor_manager.h"

namespace {

// The secret-plan chord of the expert schemes: both shoulders pressed within this time.
constexpr uint32_t kHisakuChordMs = 200;
// The camera's jump to a fort or headquarters.
constexpr int32_t kFortJumpMs = 250;
// The state bits that hide the pointer and take the focus away.
constexpr uint32_t kStateHidePointer = 0x1000 | 0x2000 | 0x4000 | 0x8000;
// The squares the decide of mode 0 refuses: impassable and tier passages.
constexpr uint32_t kDecideNoEntry = SBtlPathNode::kFlagImpassable | SBtlPathNode::kFlagTierPassage;

}  // namespace


// ---- helpers ----

int32_t CBtlSceneManager::nOpeMode() const
{
    // Without a game the mode is 0, and a stored value outside 0 to 3 is pulled to the nearer end,
    // so callers can switch on it directly.
    const CGame* game = pGetGame();
    return game != nullptr ? std::clamp(static_cast<int32_t>(game->eGetBtlOpeMode()), 0, 3) : 0;
}

bool CBtlSceneManager::bHeld(uint32_t flag) const { return g_WindowSystem.is_pad_down(flag) != 0; }

// True means that the button may act: no council view, an army of the user's, battle input open
// and no end requested. Most button handlers test it first; those that must also work without an
// army repeat only the parts they need.
bool CBtlSceneManager::bPadGuard() const
{
    return m_nCouncilView == 0 && m_nUserArmy1 != -1 && m_nBattleInputOpen != 0 &&
           (m_uiStateFlags & kStateEndRequested) == 0;
}

// The lowest bit folds the side to 0 or 1, so the index fits the two bars; rEnemyBar flips that
// same bit.
CBtlCommandWindow& CBtlSceneManager::rPlayerBar() { return m_aCommandWindow[eGetPlayerSide() & 1]; }

CBtlCommandWindow& CBtlSceneManager::rEnemyBar() { return m_aCommandWindow[(eGetPlayerSide() & 1) ^ 1]; }

bool CBtlSceneManager::bCurrentArmyPlayable() { return rPlayerBar().IsCurrentGunzeiPlayable(); }

void CBtlSceneManager::DropBothLocks()
{
    rEnemyBar().LockOffEnemy();
    rPlayerBar().LockOffFriend();
}

void CBtlSceneManager::PlaySe(int32_t effect) { m_SoundManager.Play2DNotReserve(effect, 0); }

// A shown pointer gives its own place; a hidden one gives the place HideMouse saved, so pad
// actions still have a point to act on.
CNPOINT CBtlSceneManager::ptCursor() const
{
    const CMouseCursorManager* cursor = pGetMouseCursorManager();
    return cursor != nullptr && cursor->isShown() ? cursor->ptGetCursorPos() : m_Input.ptSavedCursor;
}

// Runs a mouse handler as if the mouse had acted at ptCursor, so pad and mouse share one path for
// selecting and ordering. The other event fields are zero.
void CBtlSceneManager::SendPointer(void (CBtlSceneManager::*handler)(EVENT_DATA*))
{
    EVENT_DATA event{};
    event.ptPos = ptCursor();
    (this->*handler)(&event);
}

// Cut-ins still waiting in the queue count as well as the running one, so input does not open for
// a moment between two of them.
bool CBtlSceneManager::isInputInhibited() const
{
    const CBtlDirectionManager* cutins = g_pBtlDirectionManager;
    return m_nCutinRunning != 0 || (cutins != nullptr && (cutins->isActive() || cutins->nGetQueuedCount() > 0)) ||
           m_nMapWarNow != 0 || m_nRunningSingleCombat != 0 || m_nBattlePromptOpen != 0 ||
           CBtlIninMenu::rGetMenu().isOpen() != 0;
}

bool CBtlSceneManager::isInputInhibitedForUnit() const
{
    return isInputInhibited() || m_nCouncilView != 0 || m_nUserArmy1 == -1;
}

// Looser than isInputInhibited: queued cut-ins and the menu do not block it, but it needs the
// JUMP_UI_ENABLED mark to be set.
bool CBtlSceneManager::isInputInhibitedForUI() const
{
    const CBtlDirectionManager* cutins = g_pBtlDirectionManager;
    return m_Input.anJump[SBtlInputState::JUMP_UI_ENABLED] == 0 || (cutins != nullptr && cutins->isActive()) || m_nMapWarNow != 0 ||
           m_nRunningSingleCombat != 0 || m_nBattlePromptOpen != 0;
}

// True when no unit is selected; on_rr_down keeps the answer for the matching release.
bool CBtlSceneManager::CheckPushRRMode() { return rPlayerBar().CheckSelectedUnit(0) <= 0; }

void CBtlSceneManager::ChangeGameSpeed(int32_t up)
{
    PlaySe(btl_input::kSeMove);
    // One step at a time, held within 0 and kSpeedMax: at either end a further press plays the
    // sound but changes nothing.
    m_nBattleSpeed = std::clamp(m_nBattleSpeed + (up != 0 ? 1 : -1), 0, kSpeedMax);
    m_TotalInfoWindow.UpdateButtonState();
}

// Brings a hidden pointer back; one already shown is neither moved nor given a new range. It does
// nothing without display or a pointer manager, so CheckInput can call it every frame.
void CBtlSceneManager::ResetCursorRange(const CNPOINT& position, int32_t usePosition)
{
    CMouseCursorManager* cursor = pGetMouseCursorManager();
    if (m_nMapWarNow != 0 || cursor == nullptr) {
        return;
    }
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    // The range reaches 28 past the screen on both axes. On a screen 1280 wide it is 1308, and a
    // start of 2000 is clamped to 1307.
    const CREGION range(0, 0, screen.x + 28, screen.y + 28);
    CNPOINT start = usePosition != 0 ? position : cursor->ptGetCursorPos();
    start.x = std::clamp(start.x, 0, std::max(0, range.width - 1));
    start.y = std::clamp(start.y, 0, std::max(0, range.height - 1));
    if (!cursor->isShown()) {
        cursor->InitializeMouseCursor(&start, &range);
    }
}

void CBtlSceneManager::HideMouse()
{
    CMouseCursorManager* cursor = pGetMouseCursorManager();
    if (cursor == nullptr) {
        return;
    }
    cursor->SetBattleFlag(0);
    if (cursor->isShown()) {
        // The place is read before the release, for ptCursor and the next ResetCursorRange. A call
        // while the pointer is already hidden keeps the earlier place.
        m_Input.ptSavedCursor = cursor->ptGetCursorPos();
        cursor->ReleaseMouseCursor();
    }
}

// ---- the actions ----

void CBtlSceneManager::SelectAllUnit(int32_t hideCursor)
{
    PlaySe(btl_input::kSeSelect);
    if (g_pUnitManager != nullptr) {
        // The units' middle targets are cleared before the selection changes; CancelAllUnit does
        // the same.
        g_pUnitManager->ClearMiddleTargetAll();
    }
    CBtlCommandWindow& bar = rPlayerBar();
    bar.SelectAllUnitWithChangeGunzei();
    bar.ResetPendingSelection();
    bar.UpdateSenpouKeyGuide();
    // on_lu_down asks for the bar's cursor to be hidden only in modes 0 and 1; the expert schemes
    // keep it.
    if (hideCursor != 0) {
        bar.HideCursor();
    }
}

void CBtlSceneManager::CancelAllUnit(int32_t hideCursor)
{
    PlaySe(btl_input::kSeSelect);
    if (g_pUnitManager != nullptr) {
        g_pUnitManager->ClearMiddleTargetAll();
    }
    CBtlCommandWindow& bar = rPlayerBar();
    bar.ClearAllUnitWithChangeGunzei();
    bar.ResetPendingSelection();
    bar.UpdateSenpouKeyGuide();
    if (hideCursor != 0) {
        bar.HideCursor();
    }
}

// Gives the order as a right click would: the selected units are grouped first, then the
// right-button handler runs at the pointer.
void CBtlSceneManager::DecideBeginner()
{
    CBtlCommandWindow& bar = rPlayerBar();
    bar.HideCursor();
    bar.UpdateSenpouKeyGuide();
    bar.DoGroupingAllGunzei();
    // Cleared before the handler runs, so a mark left by SetRelayPointExpert does not turn this
    // order into a relay point.
    m_Input.nWayPoint = 0;
    SendPointer(&CBtlSceneManager::OnMouseRightUp);
}

// Like DecideBeginner, but the bar's cursor stays and the pending selection is reset.
void CBtlSceneManager::DecideExpert()
{
    CBtlCommandWindow& bar = rPlayerBar();
    bar.ResetPendingSelection();
    bar.UpdateSenpouKeyGuide();
    bar.DoGroupingAllGunzei();
    m_Input.nWayPoint = 0;
    SendPointer(&CBtlSceneManager::OnMouseRightUp);
}

// Tests the square under the pointer before giving the order. The test is skipped when a unit is
// in focus, since the order is then aimed at that unit and not at the ground.
void CBtlSceneManager::DecidePresident()
{
    const CBtlMapManager* map = g_pBtlMapManager;
    const CBtlPathFinder* finder = g_pBtlPathFinder;
    const bool focused = g_pUnitManager != nullptr && g_pUnitManager->pcGetFocusUnit() != nullptr;
    if (map != nullptr && finder != nullptr && !focused) {
        const CNPOINT screen = ptClampToScreen(ptCursor());
        CNPOINT metres;
        // The map's screen offset is taken off first, as the conversion works on the map picture's
        // own coordinates.
        map->MapBmpToMeter(static_cast<EZoomMode>(m_nZoomMode), &metres, screen - map->ptGetScreenOffset());
        // Squares are 50 metres wide, and the node index runs from 0 to 127 over squares 64 to
        // 191. So 5000 metres is square 100 and index 36, while 1000 metres is square 20, clamped
        // to 64 and index 0.
        const SBtlPathNode* node = finder->psGetNode(std::clamp(metres.x / 50, 64, 191) - 64,
                                                     std::clamp(metres.y / 50, 64, 191) - 64);
        // A refused square ends the call with no grouping and no order. A missing node does not
        // refuse.
        if (node != nullptr && (node->uiFlags & kDecideNoEntry) != 0) {
            return;
        }
    }
    rPlayerBar().DoGroupingAllGunzei();
    m_Input.nWayPoint = 0;
    SendPointer(&CBtlSceneManager::OnMouseRightUp);
    m_Input.nPresidentDecided = 1;
}

// Sends the press only with a shown pointer, so a saved place is never clicked.
void CBtlSceneManager::SelectDown()
{
    const CMouseCursorManager* cursor = pGetMouseCursorManager();
    if (cursor != nullptr && cursor->isShown()) {
        SendPointer(&CBtlSceneManager::OnMouseLeftDown);
    }
}

void CBtlSceneManager::SelectUp()
{
    const CMouseCursorManager* cursor = pGetMouseCursorManager();
    const bool hidden = cursor == nullptr || !cursor->isShown();
    // During a range selection, after a stick movement or with a hidden pointer, the release is
    // passed on as a move instead of a left-button release.
    if (m_Input.nRangeSelect != 0 || m_Input.nStickMoved != 0 || hidden) {
        SendPointer(&CBtlSceneManager::OnMouseMove);
    } else {
        SendPointer(&CBtlSceneManager::OnMouseLeftUp);
    }
}

// With a friend locked the selection is replaced by the unit last jumped to; otherwise the press
// acts as a click at the pointer. The lock is released last because the choice depends on it.
void CBtlSceneManager::SelectExpert()
{
    CBtlCommandWindow& bar = rPlayerBar();
    if (bar.isFriendLock() != 0) {
        bar.ClearAllUnit();
        bar.bSelectLastJumpUnit();
    } else {
        SelectDown();
    }
    bar.ResetPendingSelection();
    bar.UpdateSenpouKeyGuide();
    bar.LockOffFriend();
}

void CBtlSceneManager::SelectLockOnUnitStandard()
{
    CBtlCommandWindow& bar = rPlayerBar();
    // The unit is selected only while the lock stands, so this has to come before LockOffFriend.
    if (bar.isFriendLock() != 0 && bar.bSelectLastJumpUnit()) {
        bar.HideCursor();
        bar.ShowCursor(0);
    }
    bar.LockOffFriend();
}

// on_rr_down passes 1 for a CheckFocusFort answer of 1, and 0 for an answer of 2.
void CBtlSceneManager::SelectUnitInFortPresident(int32_t which)
{
    CBtlCommandWindow& bar = rPlayerBar();
    bar.HideCursor();
    bar.SelectNextUnitInFort(which);
    bar.ShowCursor(0);
    if (g_pBtlObjManager != nullptr) {
        // The highlight ends kHighlightMs from now; each further press moves the deadline on.
        g_pBtlObjManager->SetFlashDeadline(uiGetClockMs() + btl_input::kHighlightMs);
    }
}

void CBtlSceneManager::ChangeFocusSelect(int32_t group)
{
    CBtlCommandWindow& bar = rPlayerBar();
    if (group != 0) {
        bar.ChangeFocusGroupSelect();
    } else {
        bar.ChangeFocusUnitSelect();
    }
    bar.UpdateSenpouKeyGuide();
}

// Differs from CancelAllUnit(1) in leaving the units' middle targets alone.
void CBtlSceneManager::CancelSelectionStandard()
{
    PlaySe(btl_input::kSeSelect);
    CBtlCommandWindow& bar = rPlayerBar();
    bar.HideCursor();
    bar.ClearAllUnitWithChangeGunzei();
    bar.ResetPendingSelection();
    bar.UpdateSenpouKeyGuide();
}

// The press half of L and R in modes 0 and 1: L passes busy 0 and R passes 1. The release half is
// JumpProcessingFriendStandard.
void CBtlSceneManager::JumpWaitingFriendStandard(int32_t busy)
{
    PlaySe(btl_input::kSeMove);
    CBtlCommandWindow& bar = rPlayerBar();
    bar.HideCursor();
    bar.CameraJumpToNextUnit(busy, 0);
    bar.ShowCursor(0);
}

void CBtlSceneManager::JumpProcessingFriendStandard(int32_t p)
{
    CBtlCommandWindow& bar = rPlayerBar();
    bar.HideCursor();
    // Mode 0 passes p = 1 and mode 1 passes 0. Only p = 1 with nothing selected gives a first
    // argument of 0; every other case gives 1.
    if (p == 1 && bar.CheckSelectedUnit(0) <= 0) {
        bar.CameraJumpToLastJumpUnit(0, 0, 1);
    } else {
        bar.CameraJumpToLastJumpUnit(1, 0, 1);
    }
    bar.UpdateSenpouKeyGuide();
}

// The press of ZR moves the focus to the next fort or headquarters; the release, in
// JumpProcessingFortStandard, moves the camera there.
void CBtlSceneManager::JumpWaitingFortStandard()
{
    PlaySe(btl_input::kSeMove);
    DropBothLocks();
    SetFocusNextFortOrHeadQuarter(0);
}

void CBtlSceneManager::JumpProcessingFortStandard()
{
    if (bCurrentArmyPlayable()) {
        JumpFocusFortOrHeadQuarter();
    }
}

// Scrolls the camera to the building at m_nHomeFortIndex, and does nothing if there is no such
// building or no camera.
void CBtlSceneManager::JumpFocusFortOrHeadQuarter()
{
    const IBtlFocusableObj* fort = pcGetSortedFort(m_nHomeFortIndex);
    CBtlCameraManager* camera = g_pBtlCameraManager;
    const CBtlMapManager* map = g_pBtlMapManager;
    if (fort == nullptr || camera == nullptr) {
        return;
    }
    CNPOINT position;
    fort->ptGetTargetMilliMeterPos(position);
    CNPOINT screen;
    CUnitManager::MilliMeterToScreen(&screen, position);
    const CNPOINT origin = map != nullptr ? map->ptGetScreenOffset() : CNPOINT(0, 0);
    SFocusCommand command;
    command.nKind = SFocusCommand::kScroll;
    command.ptStart = camera->ptGetFocus();
    // The command wants a distance, not a place. With a screen x of 900, a map offset of 100 and
    // the camera's focus at 300, the offset is 900 - 100 - 300 = 500.
    command.ptOffset = screen - origin - camera->ptGetFocus();
    command.nDuration = kFortJumpMs;
    camera->bSetCommand(command);
}

void CBtlSceneManager::JumpFriendExpert()
{
    rEnemyBar().LockOffEnemy();
    rPlayerBar().CameraJumpToCurrentUnit();
}

void CBtlSceneManager::JumpEnemyExpert()
{
    // The friend lock goes even when the current army is not playable; only the jump itself
    // depends on that.
    rPlayerBar().LockOffFriend();
    if (bCurrentArmyPlayable()) {
        rEnemyBar().JumpToUnit();
    }
}

void CBtlSceneManager::JumpFortExpert()
{
    rPlayerBar().LockOffFriend();
    if (bCurrentArmyPlayable()) {
        JumpFocusFortOrHeadQuarter();
    }
}

void CBtlSceneManager::ShowFriendCursorExpert()
{
    CBtlCommandWindow& bar = rPlayerBar();
    bar.ShowCursor(0);
    bar.ResetPendingSelection();
    bar.UpdateSenpouKeyGuide();
    rEnemyBar().HideCursor();
    bar.LockOffFriend();
}

// Entered when ZL goes down in the expert schemes and left through SetModeUnitSelection when it
// comes up.
void CBtlSceneManager::SetModeGroupSelection()
{
    CBtlCommandWindow& bar = rPlayerBar();
    bar.UpdateUnitFocus();
    bar.ResetPendingSelection();
    bar.UpdateSenpouKeyGuide();
    bar.ShowCursor(1);
    rEnemyBar().HideCursor();
    DropBothLocks();
}

void CBtlSceneManager::SetModeUnitSelection()
{
    CBtlCommandWindow& bar = rPlayerBar();
    bar.SetGroupSelection(0);
    bar.SetFocusToLastSelect();
}

// Places a relay point at the pointer. With the pointer hidden no point is set, but the pending
// selection is still reset.
void CBtlSceneManager::SetRelayPointExpert()
{
    const CMouseCursorManager* cursor = pGetMouseCursorManager();
    if (cursor != nullptr && cursor->isShown()) {
        // Set before the handler runs, as it marks the click as a relay point; the decide methods
        // set it back to 0 before theirs.
        m_Input.nWayPoint = 1;
        SendPointer(&CBtlSceneManager::OnMouseRightUp);
        if (g_pUnitManager != nullptr) {
            g_pUnitManager->OnMouseRightUp(ptClampToScreen(ptCursor()), 1);
        }
    }
    CBtlCommandWindow& bar = rPlayerBar();
    bar.ResetPendingSelection();
    bar.UpdateSenpouKeyGuide();
}

void CBtlSceneManager::MoveKaoButtonFocus(int32_t right, int32_t add)
{
    PlaySe(btl_input::kSeMove);
    CBtlCommandWindow& bar = rPlayerBar();
    if (right != 0) {
        bar.MoveFocusToRight();
    } else {
        bar.MoveFocusToLeft();
    }
    bar.UpdateSenpouKeyGuide();
    // on_ll_down and on_lr_down reach this with add set while A is held, so moving along the bar
    // collects units into the selection.
    if (add != 0) {
        bar.SelectFocusedUnitMulti();
    }
    rEnemyBar().LockOffEnemy();
}

void CBtlSceneManager::MoveKaoButtonGroupFocus(int32_t right)
{
    CBtlCommandWindow& bar = rPlayerBar();
    // Only the sound depends on a playable army; the group focus moves either way.
    if (bCurrentArmyPlayable()) {
        PlaySe(btl_input::kSeMove);
    }
    if (right != 0) {
        bar.MoveFocusGroupRight();
    } else {
        bar.MoveFocusGroupLeft();
    }
    bar.UpdateSenpouKeyGuide();
    DropBothLocks();
}

void CBtlSceneManager::MoveKaoButtonEnemyFocus(int32_t right)
{
    PlaySe(btl_input::kSeMove);
    CBtlCommandWindow& enemy = rEnemyBar();
    // The cursor moves first and returns the unit it landed on, which is then shown.
    const int32_t unit = right != 0 ? enemy.SetCursorEnemyRight() : enemy.SetCursorEnemyLeft();
    enemy.ShowFocusEnemy(unit);
}

void CBtlSceneManager::MoveFortOrHeadQuarterFocus(int32_t right)
{
    PlaySe(btl_input::kSeMove);
    // The argument runs the other way round from right: 0 steps to the next building, as in
    // JumpWaitingFortStandard, and 1 is passed for left.
    SetFocusNextFortOrHeadQuarter(right != 0 ? 0 : 1);
    DropBothLocks();
}

void CBtlSceneManager::MoveKaoButtonSelected(int32_t right)
{
    if (bCurrentArmyPlayable()) {
        PlaySe(btl_input::kSeMove);
    }
    if (g_pUnitManager != nullptr) {
        // Moving the selection along the bar drops the middle targets, as selecting or cancelling
        // all units does.
        g_pUnitManager->ClearMiddleTargetAll();
    }
    CBtlCommandWindow& bar = rPlayerBar();
    bar.ShiftSelectUnitPos(right);
    bar.UpdateSenpouKeyGuide();
    rEnemyBar().LockOffEnemy();
}

// ---- the buttons ----

int32_t CBtlSceneManager::on_rr_down(EVENT_DATA* /*event*/)
{
    if (!bPadGuard()) {
        return 0;
    }
    // The jump marks tie a press to its release: a press sets one when it has started something,
    // and the release acts only on a set mark.
    int32_t* jump = m_Input.anJump;
    CBtlCommandWindow& bar = rPlayerBar();
    switch (nOpeMode()) {
    case 0:
        // In mode 0 a press is ignored while the lock mark is set or an earlier press has not been
        // released.
        if (jump[SBtlInputState::JUMP_LOCK] != 0 || jump[SBtlInputState::JUMP_A] != 0) {
            return 0;
        }
        // Kept from the moment of the press, because the press itself can change the selection
        // before on_rr_up asks.
        jump[SBtlInputState::JUMP_A_NO_SELECTION] = CheckPushRRMode() ? 1 : 0;
        if (bar.isFriendLock() != 0 && !bHeld(btl_input::kL) && !bHeld(btl_input::kR)) {
            // The press is used up by taking the locked unit. With JUMP_A at 0 the release does
            // not act as a click as well.
            SelectLockOnUnitStandard();
            jump[SBtlInputState::JUMP_A] = 0;
        } else if (jump[SBtlInputState::JUMP_A_NO_SELECTION] == 0 && jump[SBtlInputState::JUMP_FORT_SELECTION] == 0) {
            // Units are selected, so the press is an order. JUMP_A_NO_SELECTION is 0 here, which
            // keeps on_rr_up from sending a selection too.
            DecidePresident();
            jump[SBtlInputState::JUMP_A] = 1;
        } else {
            const int32_t fort = CheckFocusFort();
            // The mark stays set after a unit in a fort was chosen, so the next press comes here
            // again, though a unit is now selected, and can go on to the next unit instead of
            // giving an order.
            jump[SBtlInputState::JUMP_FORT_SELECTION] = fort == 1 || fort == 2 ? 1 : 0;
            if (fort == 1 || fort == 2) {
                SelectUnitInFortPresident(fort == 1 ? 1 : 0);
                jump[SBtlInputState::JUMP_A] = 0;
            } else {
                SelectDown();
                jump[SBtlInputState::JUMP_A] = 1;
            }
        }
        break;
    case 1:
        if (bar.isFriendLock() != 0 && !bHeld(btl_input::kL) && !bHeld(btl_input::kR)) {
            SelectLockOnUnitStandard();
            jump[SBtlInputState::JUMP_A] = 0;
        } else {
            const CMouseCursorManager* cursor = pGetMouseCursorManager();
            if (cursor != nullptr && cursor->isShown()) {
                SendPointer(&CBtlSceneManager::OnMouseLeftDown);
            }
            // Set even without a shown pointer; SelectUp then sees the hidden pointer and sends a
            // move.
            jump[SBtlInputState::JUMP_A] = 1;
        }
        break;
    default:
        // In the expert schemes L with A changes the unit at the bar's cursor, ZL without ZR
        // changes its group, and anything else, an unplayable army included, selects at the
        // pointer.
        if (bHeld(btl_input::kL) && bCurrentArmyPlayable()) {
            ChangeFocusSelect(0);
        } else if (bHeld(btl_input::kZL) && !bHeld(btl_input::kZR) && bCurrentArmyPlayable()) {
            ChangeFocusSelect(1);
        } else {
            SelectExpert();
        }
        break;
    }
    return 0;
}

int32_t CBtlSceneManager::on_rr_up(EVENT_DATA* /*event*/)
{
    if (!bPadGuard()) {
        return 0;
    }
    int32_t* jump = m_Input.anJump;
    switch (nOpeMode()) {
    case 0:
        // A running range selection is let through even without a pending press, so the release
        // can still reach it.
        if ((jump[SBtlInputState::JUMP_LOCK] == 0 && jump[SBtlInputState::JUMP_A] != 0) || m_Input.nRangeSelect != 0) {
            if (jump[SBtlInputState::JUMP_A_NO_SELECTION] != 0) {
                SelectUp();
            }
            jump[SBtlInputState::JUMP_A] = 0;
        }
        break;
    case 1:
        if (jump[SBtlInputState::JUMP_A] != 0) {
            SelectUp();
        }
        break;
    default:
        if (bHeld(btl_input::kZL) && bHeld(btl_input::kZR)) {
            // A range selection gets its release before the dialog opens, since the dialog takes
            // over from here.
            if (m_Input.nRangeSelect != 0) {
                SelectUp();
            }
            PlaySe(btl_input::kSeDecide);
            DoTrustDialog();
        } else {
            SelectUp();
        }
        break;
    }
    CBtlCommandWindow& bar = rPlayerBar();
    bar.UpdateKaoButtonPos();
    bar.UpdateSenpouKeyGuide();
    return 0;
}

int32_t CBtlSceneManager::on_ru_down(EVENT_DATA* /*event*/)
{
    if (!bPadGuard()) {
        return 0;
    }
    switch (nOpeMode()) {
    case 0:
        // X gives no order in mode 0, where A both selects and decides, but it still releases the
        // locks below.
        break;
    case 1:
        DecideBeginner();
        break;
    default:
        // With L or ZL held the bar is being worked, so the press gives no order and only releases
        // the locks.
        if (!bHeld(btl_input::kL) && !bHeld(btl_input::kZL)) {
            DecideExpert();
        }
        break;
    }
    DropBothLocks();
    return 0;
}

int32_t CBtlSceneManager::on_rd_down(EVENT_DATA* /*event*/)
{
    if (!bPadGuard()) {
        return 0;
    }
    switch (nOpeMode()) {
    case 0:
        // Mode 0 cancels on the press. Mode 1 only sets the mark, and on_rd_up cancels on the
        // release.
        CancelSelectionStandard();
        m_Input.anJump[SBtlInputState::JUMP_B] = 1;
        break;
    case 1:
        m_Input.anJump[SBtlInputState::JUMP_B] = 1;
        break;
    default:
        // The shoulder buttons are tried in the order L, R, ZR, so L with R jumps to the friend.
        if (bHeld(btl_input::kL)) {
            JumpFriendExpert();
        } else if (bHeld(btl_input::kR)) {
            JumpEnemyExpert();
        } else if (bHeld(btl_input::kZR)) {
            JumpFortExpert();
        } else {
            rPlayerBar().LockOffFriend();
        }
        break;
    }
    return 0;
}

int32_t CBtlSceneManager::on_rd_up(EVENT_DATA* /*event*/)
{
    // Read before the battle map is left, so the test below goes by the view in which the button
    // came up.
    const int32_t council = m_nCouncilView;
    if (m_MiniMapWindow.isBtlMap() != 0) {
        m_MiniMapWindow.LeaveBtlMap();
        PlaySe(btl_input::kSeMapClose);
    }
    // Differs from bPadGuard: closed battle input stops the release only outside the council view.
    if ((m_nUserArmy1 == -1 || (m_nBattleInputOpen == 0 && council == 0)) ||
        (m_uiStateFlags & kStateEndRequested) != 0) {
        return 0;
    }
    if (nOpeMode() == 1 && m_Input.anJump[SBtlInputState::JUMP_B] != 0) {
        CancelSelectionStandard();
        m_Input.anJump[SBtlInputState::JUMP_B] = 0;
    }
    return 0;
}

int32_t CBtlSceneManager::on_rl_down(EVENT_DATA* /*event*/)
{
    if (!bPadGuard()) {
        return 0;
    }
    // Y starts a tactic in modes 0 and 1. In the expert schemes it needs L for that, and sets a
    // relay point without it.
    if (nOpeMode() < 2) {
        InvocateSenpouStandard();
    } else if (!bHeld(btl_input::kL)) {
        SetRelayPointExpert();
        DropBothLocks();
    } else {
        rPlayerBar().InvocateSenpouByPad();
        DropBothLocks();
    }
    return 0;
}

int32_t CBtlSceneManager::on_l1_down(EVENT_DATA* /*event*/)
{
    if (!bPadGuard()) {
        return 0;
    }
    // The time is kept in every mode, but only the expert schemes measure the secret-plan chord by
    // it in CheckInput.
    m_Input.auiPressTime[SBtlInputState::PRESS_L] = uiGetClockMs();
    int32_t* jump = m_Input.anJump;
    if (isExpert()) {
        ShowFriendCursorExpert();
    } else if (jump[SBtlInputState::JUMP_LOCK] == 0 && jump[SBtlInputState::JUMP_L_ALONE] == 0 && jump[SBtlInputState::JUMP_R_ALONE] == 0 &&
               g_WindowSystem.get_multi_pad_down() == 1) {
        // Reached only when this is the single button down and neither L nor R has a jump pending,
        // so the two cannot start jumps over each other.
        JumpWaitingFriendStandard(0);
        jump[SBtlInputState::JUMP_L_ALONE] = 1;
    }
    return 0;
}

int32_t CBtlSceneManager::on_l1_up(EVENT_DATA* /*event*/)
{
    if (!bPadGuard()) {
        return 0;
    }
    const int32_t mode = nOpeMode();
    if (mode >= 2) {
        CBtlCommandWindow& bar = rPlayerBar();
        // The focus goes back to the last selected unit, so moving along the bar with L held does
        // not leave it elsewhere.
        bar.SetFocusToLastSelect();
        bar.UpdateSenpouKeyGuide();
    } else if (m_Input.anJump[SBtlInputState::JUMP_L_ALONE] != 0) {
        JumpProcessingFriendStandard(mode == 0 ? 1 : 0);
        m_Input.anJump[SBtlInputState::JUMP_L_ALONE] = 0;
    }
    return 0;
}

int32_t CBtlSceneManager::on_r1_down(EVENT_DATA* /*event*/)
{
    if (!bPadGuard()) {
        return 0;
    }
    m_Input.auiPressTime[SBtlInputState::PRESS_R] = uiGetClockMs();
    int32_t* jump = m_Input.anJump;
    if (isExpert()) {
        CBtlCommandWindow& enemy = rEnemyBar();
        // The enemy bar's cursor appears only with L and ZL up and a playable army. With L or ZL
        // held and a playable army nothing changes, so those buttons keep their own meaning.
        if (!bHeld(btl_input::kL) && !bHeld(btl_input::kZL) && bCurrentArmyPlayable()) {
            enemy.ShowCursor(0);
            rPlayerBar().UpdateSenpouKeyGuide();
            rPlayerBar().LockOffFriend();
        } else if (!bCurrentArmyPlayable()) {
            enemy.HideCursor();
            rPlayerBar().UpdateSenpouKeyGuide();
            rPlayerBar().LockOffFriend();
        }
    } else if (jump[SBtlInputState::JUMP_LOCK] == 0 && jump[SBtlInputState::JUMP_L_ALONE] == 0 && jump[SBtlInputState::JUMP_R_ALONE] == 0 &&
               g_WindowSystem.get_multi_pad_down() == 1) {
        JumpWaitingFriendStandard(1);
        jump[SBtlInputState::JUMP_R_ALONE] = 1;
    }
    return 0;
}

int32_t CBtlSceneManager::on_r1_up(EVENT_DATA* /*event*/)
{
    if (!bPadGuard()) {
        return 0;
    }
    const int32_t mode = nOpeMode();
    if (mode >= 2) {
        // The enemy bar's cursor lasts only as long as R is held.
        rEnemyBar().HideCursor();
    } else if (m_Input.anJump[SBtlInputState::JUMP_R_ALONE] != 0) {
        JumpProcessingFriendStandard(mode == 0 ? 1 : 0);
        m_Input.anJump[SBtlInputState::JUMP_R_ALONE] = 0;
    }
    return 0;
}

int32_t CBtlSceneManager::on_r1_ignore_up(EVENT_DATA* event) { return on_r1_up(event); }

int32_t CBtlSceneManager::on_r1_rdown(EVENT_DATA* /*event*/)
{
    if (!bPadGuard() || !isExpert()) {
        return 0;
    }
    CBtlCommandWindow& enemy = rEnemyBar();
    // Shows the cursor that on_r1_down withheld if L and ZL are up by now. The test for a shown
    // cursor keeps it from being placed again while it is up.
    if (!bHeld(btl_input::kL) && !bHeld(btl_input::kZL) && enemy.isCursorShown() == 0 && bCurrentArmyPlayable()) {
        enemy.ShowCursor(0);
    } else if (!bCurrentArmyPlayable()) {
        enemy.HideCursor();
    }
    return 0;
}

int32_t CBtlSceneManager::on_l2_down(EVENT_DATA* /*event*/)
{
    if (!bPadGuard()) {
        return 0;
    }
    // Runs in every mode, before the mode's own action; on_r2_down does the same.
    OnlineRetreatCheck();
    int32_t* jump = m_Input.anJump;
    if (isExpert()) {
        if (jump[SBtlInputState::JUMP_ZL] == 0 && bCurrentArmyPlayable()) {
            // The mark, not the button, tells OnDirectionPad that groups are being moved, and it
            // keeps a second press from entering the group mode twice.
            jump[SBtlInputState::JUMP_ZL] = 1;
            SetModeGroupSelection();
        }
    } else if (jump[SBtlInputState::JUMP_LOCK] == 0 && jump[SBtlInputState::JUMP_ZL] == 0) {
        jump[SBtlInputState::JUMP_ZL] = 1;
    }
    return 0;
}

int32_t CBtlSceneManager::on_l2_up(EVENT_DATA* /*event*/)
{
    if (!bPadGuard()) {
        return 0;
    }
    int32_t* jump = m_Input.anJump;
    if (isExpert()) {
        if (jump[SBtlInputState::JUMP_ZL] != 0) {
            SetModeUnitSelection();
            jump[SBtlInputState::JUMP_ZL] = 0;
        }
    } else if (jump[SBtlInputState::JUMP_LOCK] == 0 && jump[SBtlInputState::JUMP_ZL] != 0) {
        // In modes 0 and 1 the dialog opens on the release, and only if the press was accepted.
        OpenTrustDialogStandard();
        jump[SBtlInputState::JUMP_ZL] = 0;
    }
    return 0;
}

int32_t CBtlSceneManager::on_r2_down(EVENT_DATA* /*event*/)
{
    if (!bPadGuard()) {
        return 0;
    }
    OnlineRetreatCheck();
    int32_t* jump = m_Input.anJump;
    if (isExpert()) {
        // ZR has no press action of its own in the expert schemes. It works as a modifier for B,
        // the direction pad and A, so only the locks are released.
        DropBothLocks();
    } else if (jump[SBtlInputState::JUMP_LOCK] == 0 && jump[SBtlInputState::JUMP_ZR_ALONE] == 0) {
        JumpWaitingFortStandard();
        jump[SBtlInputState::JUMP_ZR_ALONE] = 1;
    }
    return 0;
}

int32_t CBtlSceneManager::on_r2_up(EVENT_DATA* /*event*/)
{
    if (!bPadGuard() || isExpert()) {
        return 0;
    }
    int32_t* jump = m_Input.anJump;
    // A release without an accepted press is ignored, so the camera does not jump to a building
    // that was not just chosen.
    if (jump[SBtlInputState::JUMP_LOCK] == 0 && jump[SBtlInputState::JUMP_ZR_ALONE] != 0) {
        JumpProcessingFortStandard();
        jump[SBtlInputState::JUMP_ZR_ALONE] = 0;
    }
    return 0;
}

int32_t CBtlSceneManager::on_lu_down(EVENT_DATA* event)
{
    if (bPadGuard()) {
        // With any shoulder button held the press selects nothing, but the locks are still
        // released.
        if (!bHeld(btl_input::kL) && !bHeld(btl_input::kZL) && !bHeld(btl_input::kR) && !bHeld(btl_input::kZR)) {
            SelectAllUnit(isExpert() ? 0 : 1);
        }
        DropBothLocks();
    }
    // The base window gets the event even when the guard refuses it; on_ld_down passes its own on
    // in the same way.
    CWindow::on_lu_down(event);
    return 0;
}

int32_t CBtlSceneManager::on_ld_down(EVENT_DATA* event)
{
    if (bPadGuard()) {
        if (!bHeld(btl_input::kL) && !bHeld(btl_input::kZL) && !bHeld(btl_input::kR) && !bHeld(btl_input::kZR)) {
            CancelAllUnit(isExpert() ? 0 : 1);
        }
        DropBothLocks();
    }
    CWindow::on_ld_down(event);
    return 0;
}

int32_t CBtlSceneManager::OnDirectionPad(EVENT_DATA* /*event*/, int32_t right)
{
    // bPadGuard is not used because the speed can also be changed without an army of the user's;
    // that is tested only further down.
    if (m_nCouncilView != 0 || m_nBattleInputOpen == 0 || (m_uiStateFlags & kStateEndRequested) != 0) {
        return 0;
    }
    const bool offline = !isOnline(0);
    if (!isExpert()) {
        // Left and right change only the speed in modes 0 and 1, and nothing at all online.
        if (offline) {
            ChangeGameSpeed(right);
        }
        return 0;
    }
    // Tested before the single buttons below, or ZR and ZL together would be taken for a group or
    // fort move.
    if (offline && bHeld(btl_input::kZR) && bHeld(btl_input::kZL)) {
        ChangeGameSpeed(right);
        return 0;
    }
    if (m_nUserArmy1 == -1) {
        return 0;
    }
    // The order settles which button counts when several are held: L, then the group mode, then R,
    // then ZR. With none of them the selected unit itself is shifted.
    if (bHeld(btl_input::kL)) {
        MoveKaoButtonFocus(right, bHeld(btl_input::kA) ? 1 : 0);
    } else if (m_Input.anJump[SBtlInputState::JUMP_ZL] != 0) {
        MoveKaoButtonGroupFocus(right);
    } else if (bHeld(btl_input::kR) && bCurrentArmyPlayable()) {
        MoveKaoButtonEnemyFocus(right);
    } else if (bHeld(btl_input::kZR) && bCurrentArmyPlayable()) {
        MoveFortOrHeadQuarterFocus(right);
    } else {
        MoveKaoButtonSelected(right);
    }
    return 0;
}

int32_t CBtlSceneManager::on_ll_down(EVENT_DATA* event)
{
    OnDirectionPad(event, 0);
    CWindow::on_ll_down(event);
    return 0;
}

int32_t CBtlSceneManager::on_lr_down(EVENT_DATA* event)
{
    OnDirectionPad(event, 1);
    CWindow::on_lr_down(event);
    return 0;
}

int32_t CBtlSceneManager::on_st_down(EVENT_DATA* /*event*/)
{
    m_Input.auiPressTime[SBtlInputState::PRESS_PLUS] = uiGetClockMs();
    if (m_nCouncilView != 0 || m_nCutinRunning != 0 || m_nBattleInputOpen == 0 ||
        (m_uiStateFlags & kStateEndRequested) != 0 || m_nMapWarNow != 0 || isOnline(0)) {
        return 0;
    }
    // The view in focus is remembered because the sub-command may leave it with another view.
    CView* focus = g_WindowSystem.pGetFocusView();
    // Hiding saves the pointer's place, and ResetCursorRange below brings the pointer back to it
    // once the sub-command returns.
    HideMouse();
    FunctionSubCmd();
    ResetCursorRange(m_Input.ptSavedCursor, 1);
    if (focus != nullptr && g_WindowSystem.pGetFocusView() != focus) {
        g_WindowSystem.SetFocusView(focus, 0);
    }
    return 0;
}

int32_t CBtlSceneManager::on_se_down(EVENT_DATA* /*event*/)
{
    m_Input.auiPressTime[SBtlInputState::PRESS_MINUS] = uiGetClockMs();
    if (m_nCouncilView != 0 || m_nBattleInputOpen == 0 || (m_uiStateFlags & kStateEndRequested) != 0) {
        return 0;
    }
    // Time can be stopped only offline; online the same button runs the retreat check.
    if (isOnline(0)) {
        OnlineRetreatCheck();
    } else {
        PlaySe(btl_input::kSeDecide);
        ToggleTimeStop(1, 1);
    }
    return 0;
}

int32_t CBtlSceneManager::on_l3_down(EVENT_DATA* /*event*/)
{
    if (m_nCouncilView != 0 || m_nBattleInputOpen == 0 || (m_uiStateFlags & kStateEndRequested) != 0) {
        return 0;
    }
    const int32_t opponent = (eGetPlayerSide() & 1) ^ 1;
    if (isOnline(0)) {
        const int32_t type = m_anOnlineType[opponent];
        // The name can be switched only for opponents of type 1 or 2, and only with a history
        // present. The toggle goes 0, 1, 0 with each press.
        if ((type == 1 || type == 2) && m_pHistory != nullptr) {
            PlaySe(btl_input::kSeNameToggle);
            m_Input.nEnemyNameToggle ^= 1;
            m_TotalInfoWindow.SetEnemyName(nullptr);
        }
        return 0;
    }
    CBtlCommandWindow& bar = rPlayerBar();
    bar.ToggleGunzei();
    // Modes 0 and 1 hide the bar's cursor after the army change; the expert schemes keep it.
    if (!isExpert()) {
        bar.HideCursor();
    }
    return 0;
}

int32_t CBtlSceneManager::on_r3_down(EVENT_DATA* /*event*/)
{
    if (m_nCouncilView != 0 || m_nBattleInputOpen == 0 || (m_uiStateFlags & kStateEndRequested) != 0) {
        return 0;
    }
    if (isOnline(0)) {
        rEnemyBar().ToggleKeitou();
    } else {
        rEnemyBar().ToggleGunzei();
    }
    return 0;
}

// ---- the frame's input check ----

void CBtlSceneManager::CheckInput()
{
    if (m_nCouncilView != 0) {
        return;
    }
    const int32_t mode = nOpeMode();
    const bool expert = mode >= 2;
    CBtlCommandWindow& bar = rPlayerBar();
    // The secret-plan chord.
    if (bHeld(btl_input::kR) && bHeld(btl_input::kL) && m_nUserArmy1 >= 0 && m_nUserArmy1 % btl::kArmiesPerSide == 0 &&
        !isInputInhibitedForUI() && m_nTick > 1) {
        const uint32_t now = uiGetClockMs();
        // The signed difference stays right when the millisecond clock wraps: a press 50 before
        // the wrap, seen 50 after it, gives 100. With L at 1000 and R at 1150, a check at 1190
        // gives 190 and 40 and passes; at 1210 L is 210 old and fails.
        const bool quick = static_cast<int32_t>(now - m_Input.auiPressTime[SBtlInputState::PRESS_L]) < static_cast<int32_t>(kHisakuChordMs) &&
                           static_cast<int32_t>(now - m_Input.auiPressTime[SBtlInputState::PRESS_R]) < static_cast<int32_t>(kHisakuChordMs);
        // Modes 0 and 1 need both buttons held but no timing. The expert schemes use L and R as
        // modifiers, so a long hold of one must not start the plan.
        if (!expert || quick) {
            bar.ProcessAfterHisakuInvocation();
            InvocatePlayerHisaku();
        }
    }
    if (mode == 0 && bar.isFriendLock() != 0 && !isInputInhibited() &&
        (bHeld(btl_input::kZL) || bHeld(btl_input::kZR) || bHeld(WIDGET_PADFLAG_RL) || bHeld(WIDGET_PADFLAG_RU) ||
         bHeld(WIDGET_PADFLAG_RD) ||
         bHeld(WIDGET_PADFLAG_LU | WIDGET_PADFLAG_LD | WIDGET_PADFLAG_LL | WIDGET_PADFLAG_LR))) {
        // In mode 0 any of these buttons means that the player has moved on, so the locked friend
        // is let go.
        bar.LockOffFriend();
    }
    CBtlCameraManager* camera = g_pBtlCameraManager;
    if (!expert && bar.isFriendLock() == 0 && camera != nullptr &&
        camera->rGetCommand().nKind == SFocusCommand::kHoming) {
        // Comes after the release above, so a lock dropped in this frame also ends the camera's
        // homing in this frame.
        camera->ClearHorming();
    }
    const bool focused = g_WindowSystem.pGetFocusView() == this;
    // With no army to command only the pointer and the key guide are kept up to date; the rest of
    // the check, the state bits at the end included, is skipped.
    if (m_nUserArmy1 == -1 && m_nMapWar == 0) {
        if (focused) {
            ResetCursorRange(m_Input.ptSavedCursor, 1);
        } else {
            HideMouse();
        }
        UpdateKeyGuide();
        return;
    }
    if (!expert) {
        if (focused) {
            ResetCursorRange(m_Input.ptSavedCursor, 1);
        } else {
            HideMouse();
        }
    } else {
        // on_l2_up leaves the mark set when bPadGuard refuses the release. The button's real state
        // is therefore checked here, or the bar would stay in group mode.
        if (!bHeld(btl_input::kZL) && m_Input.anJump[SBtlInputState::JUMP_ZL] != 0) {
            SetModeUnitSelection();
            m_Input.anJump[SBtlInputState::JUMP_ZL] = 0;
        }
        // In the expert schemes the pointer belongs to the moments with no shoulder button held;
        // holding one hands control to the bars and hides it, provided the current army is
        // playable.
        if (!bHeld(btl_input::kL) && !bHeld(btl_input::kZL) && !bHeld(btl_input::kR) && !bHeld(btl_input::kZR) && focused) {
            const CMouseCursorManager* cursor = pGetMouseCursorManager();
            if (cursor == nullptr || !cursor->isShown()) {
                ResetCursorRange(m_Input.ptSavedCursor, 0);
                // The pointer and the focus under it are refreshed at the saved place when the
                // pointer returns, without waiting for it to move.
                UpdateCursorAndFocus(m_Input.ptSavedCursor);
            } else {
                ResetCursorRange(m_Input.ptSavedCursor, 1);
            }
        } else if (bCurrentArmyPlayable()) {
            HideMouse();
        }
    }
    // Stands after the pointer handling above so that it has the last word: any of these bits
    // hides a pointer that was just brought back and takes the focus from every view.
    if ((m_uiStateFlags & kStateHidePointer) != 0) {
        HideMouse();
        g_WindowSystem.SetFocusView(nullptr, 1);
    }
    UpdateKeyGuide();
}
