// The command bar's army change, focus moves, selection of the player's units and their groups, and the
// counts of the units of its side, per operation mode.
#include <algorithm>

#include "battle/field/focusable_obj_list.h"
#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/field/unit_state_stack.h"
#include "battle/scene/btl_scene_manager.h"
#include "battle/ui/btl_command_window.h"
#include "battle/ui/btl_command_window_util.h"
#include "shell/game_system.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/scalable_button.h"

using namespace btl_bar;

namespace {

// The pad flags the bar tests: ZL and L.
constexpr uint32_t kPadZL = 0x100;
// While L is held, an army change in mode 2 keeps the selection, and UpdateSelectUnitFocus()
// leaves the focus on an unselected unit.
constexpr uint32_t kPadL = 0x400;
// Sound effect of an army change (and of a change refused).
constexpr int32_t kSeToggle = 2;
// Lists of the side's units the focus and selection moves walk.
constexpr int32_t kSideUnits = CBtlCommandWindow::kArmies * CBtlCommandWindow::kSlots;
// Room for two full armies. It sizes SUnitRing, whose fill loops walk army numbers 0 and 1.
constexpr int32_t kPlayerArmyUnits = 2 * CBtlCommandWindow::kSlots;

bool isHeld(uint32_t flag) { return g_WindowSystem.is_pad_down(flag) != 0; }

// Without a scene manager there is no sound manager to reach, so the call does nothing.
void PlaySe(int32_t effect)
{
    if (g_pBtlSceneManager != nullptr) {
        g_pBtlSceneManager->rGetSoundManager().Play2DNotReserve(effect, 0);
    }
}

}  // namespace

namespace btl_bar {

// The type tag is tested before the static cast, so a null pointer and an object of another kind
// both come back as null and callers need a single test.
CUnitFormation* pcAsUnit(IBtlFocusableObj* obj)
{
    return obj != nullptr && obj->eGetObjType() == BTL_OBJ_UNIT ? static_cast<CUnitFormation*>(obj) : nullptr;
}

// Gives 0 when there is no game object. The code here compares the mode with 2, so that case takes
// the same paths as the other modes.
int32_t nOpeMode()
{
    const CGame* game = pGetGame();
    return game != nullptr ? static_cast<int32_t>(game->eGetBtlOpeMode()) : 0;
}

}  // namespace btl_bar

// ---- counts ----

namespace {

// Counts the units of the bar's side, of army number `army` (0..9) or of all ten (-1), that pass.
template <class Test>
int32_t nCount(int32_t side, int32_t army, Test test)
{
    // The side is checked before it goes into a list number below. A missing manager or a bad side
    // counts as no units.
    if (g_pUnitManager == nullptr || !btl::bSide(side)) {
        return 0;
    }
    int32_t count = 0;
    for (int32_t a = 0; a < CBtlCommandWindow::kArmies; ++a) {
        // Any negative army lets all ten through. The callers below pass m_nCurrentGunzei, so with
        // no current army (-1) a count for "this army" covers the whole side.
        if (army >= 0 && a != army) {
            continue;
        }
        // Lists are numbered ten to a side: side 1, army 3 reads list 13.
        const CFocusableObjList* list = g_pUnitManager->pcGetListGunzeis(side * CBtlCommandWindow::kArmies + a);
        // The first node is asked for only when the list exists and is not empty; otherwise the
        // walk ends at once.
        for (SFocusableObjNode* node = list != nullptr && list->nGetCount() > 0 ? list->psGetNodeAt(0) : nullptr;
             node != nullptr; node = node->pNext) {
            const CUnitFormation* unit = pcAsUnit(node->pObj);
            // The conditional takes the whole `&&` expression as its test, so an object that is
            // not a unit adds 0 and never reaches `test`.
            count += unit != nullptr && test(*unit) ? 1 : 0;
        }
    }
    return count;
}

}  // namespace

// In this family `all` is a flag: nonzero counts the whole side, 0 the current army. It does not
// take an army number, unlike CheckAllUnitInArmy() and CheckAllNoAnnihilatedUnit().
int32_t CBtlCommandWindow::CheckSelectableUnit(int32_t all) const
{
    return nCount(m_nSide, all != 0 ? -1 : m_nCurrentGunzei, [](const CUnitFormation& u) { return isCommandable(u); });
}

int32_t CBtlCommandWindow::CheckAllUnit(int32_t all) const
{
    return nCount(m_nSide, all != 0 ? -1 : m_nCurrentGunzei, [](const CUnitFormation&) { return true; });
}

// Takes an army number, with -1 standing for the current army rather than for the whole side as in
// nCount().
int32_t CBtlCommandWindow::CheckAllUnitInArmy(int32_t army) const
{
    return nCount(m_nSide, army == -1 ? m_nCurrentGunzei : army, [](const CUnitFormation&) { return true; });
}

// Takes an army number like CheckAllUnitInArmy(), but leaves out the units isLost() reports.
int32_t CBtlCommandWindow::CheckAllNoAnnihilatedUnit(int32_t army) const
{
    return nCount(m_nSide, army == -1 ? m_nCurrentGunzei : army, [](const CUnitFormation& u) { return !isLost(u); });
}

int32_t CBtlCommandWindow::CheckSelectedUnit(int32_t all) const
{
    return nCount(m_nSide, all != 0 ? -1 : m_nCurrentGunzei, [](const CUnitFormation& u) { return isSelected(u); });
}

int32_t CBtlCommandWindow::CheckUnitInFort(int32_t all) const
{
    return nCount(m_nSide, all != 0 ? -1 : m_nCurrentGunzei,
                  [](const CUnitFormation& u) { return u.eGetState() == UNIT_STATE_AT_FORT; });
}

int32_t CBtlCommandWindow::CheckUnitInHQ(int32_t all) const
{
    return nCount(m_nSide, all != 0 ? -1 : m_nCurrentGunzei,
                  [](const CUnitFormation& u) { return u.eGetState() == UNIT_STATE_AT_HEADQUARTERS; });
}

// Both conditions must hold for the same unit, so this can be lower than either
// CheckSelectedUnit() or CheckUnitInHQ().
int32_t CBtlCommandWindow::CheckSelectedUnitInHQ(int32_t all) const
{
    return nCount(m_nSide, all != 0 ? -1 : m_nCurrentGunzei,
                  [](const CUnitFormation& u) { return isSelected(u) && u.eGetState() == UNIT_STATE_AT_HEADQUARTERS; });
}

int32_t CBtlCommandWindow::CheckSelectableUnitInHQ(int32_t all) const
{
    return nCount(m_nSide, all != 0 ? -1 : m_nCurrentGunzei, [](const CUnitFormation& u) {
        return isCommandable(u) && u.eGetState() == UNIT_STATE_AT_HEADQUARTERS;
    });
}

// ---- getters ----

CUnitFormation* CBtlCommandWindow::pcGetCurrentUnit() const
{
    // In mode 2 the focus decides, whether or not that unit is selected.
    if (nOpeMode() == 2) {
        return pcFocusedUnit();
    }
    // The count only opens the gate; the unit returned is m_pLastSelect. Code that changes the
    // selection therefore has to keep m_pLastSelect in step, or this reports another unit than the
    // selected one.
    return CheckSelectedUnit(0) == 1 ? m_pLastSelect : nullptr;
}

// Null while the cursor is hidden, even though a focus slot is still remembered.
CUnitFormation* CBtlCommandWindow::pcGetCurrentSelectUnit() const { return m_nCursorShown != 0 ? pcFocusedUnit() : nullptr; }

int32_t CBtlCommandWindow::nGetCurrentUnit() const
{
    const CUnitFormation* unit = pcGetCurrentUnit();
    // -1 means no current unit, which in modes other than 2 includes having two or more units
    // selected.
    return unit != nullptr ? unit->nGetUnitID() : -1;
}

int32_t CBtlCommandWindow::GetNoPlayableGunzeiLeftIndex() const
{
    // The result is used directly as a focus slot, so 0 is the answer for a playable army, for no
    // army and for an army with every unit lost. It does not promise that slot 0 holds a unit.
    if (IsCurrentGunzeiPlayable() || m_nCurrentGunzei < 0) {
        return 0;
    }
    for (int32_t s = 0; s < kSlots; ++s) {
        const CUnitFormation* unit = pcUnitAt(m_nCurrentGunzei, s);
        if (unit != nullptr && !isLost(*unit)) {
            return s;
        }
    }
    return 0;
}

// ---- armies ----

void CBtlCommandWindow::ChangeGunzei(int32_t reselect)
{
    // Brings the buttons, group lines and focus into line with m_nCurrentGunzei. Callers store the
    // new army first. A nonzero `reselect` lets mode 2 select the new army's focused unit, so the
    // focus slot should be set before such a call.
    const int32_t mode = nOpeMode();
    for (int32_t a = 0; a < kArmies; ++a) {
        for (int32_t s = 0; s < kSlots; ++s) {
            CKaoButton& button = m_aaKaoButton[a][s];
            if (button.pcGetUnit() == nullptr) {
                continue;
            }
            const int32_t shown = a == m_nCurrentGunzei ? 1 : 0;
            button.SetVisible(shown);
            button.SetEnable(shown);
            // With m_nOwnBar at 0, the buttons of the other armies also lose their cursor and zoom
            // frame, which would otherwise stay set from when their army was current.
            if (shown == 0 && m_nOwnBar == 0) {
                button.rCursor().SetVisible(0);
                button.rZoomFrame().SetVisible(0);
                if (button.isShown() != 0) {
                    button.SetAnimeFrame(-1);
                }
            }
        }
    }
    // The focused unit is dropped first and selected again further down only if it can be
    // commanded, so a unit that cannot be commanded does not stay selected through the change.
    if (mode == 2 && reselect != 0 && m_nCurrentGunzei != -1) {
        if (CUnitFormation* focused = pcFocusedUnit()) {
            SetSelected(*focused, false);
        }
    }
    // The group buttons, the reselection and the stored count below are handled only when
    // m_nOwnBar is set.
    if (m_nOwnBar == 0) {
        return;
    }
    for (CScalableButton* button : m_apGroupButton) {
        if (button != nullptr) {
            button->SetEnable(0);
            button->SetVisible(0);
        }
    }
    // UpdateGroup() clears the lines before it draws them. An army that is not playable just has
    // its lines cleared.
    if (IsCurrentGunzeiPlayable()) {
        UpdateGroup();
    } else {
        SetGroupLineVisibleFalse();
    }
    if (mode == 2 && reselect != 0) {
        CUnitFormation* focused = pcFocusedUnit();
        if (focused != nullptr && isCommandable(*focused)) {
            m_pLastSelect = focused;
            SetSelected(*focused, true);
        }
    }
    // The stored count has to belong to the new army. UpdateSelectUnitFocus() compares it with a
    // fresh count, and a number left from the old army could look like the new one losing its last
    // commandable unit.
    if (IsCurrentGunzeiPlayable()) {
        m_nSelectableInArmy = CheckSelectableUnit(0);
    }
    UpdateSenpouKeyGuide();
    UpdateKaoButtonPos();
}

// Moves to the next army number that has buttons, wrapping after the last one, then brings the
// focus, the focused group and, with ZL held, the selection along.
void CBtlCommandWindow::ToggleGunzei()
{
    int32_t next = -1;
    // The search starts one past the current army and ends on the current army itself. With army 1
    // current and buttons in 1 and 3, it tries 2, then stops at 3. With no current army it begins
    // at 1 and tries 0 last.
    for (int32_t k = 1; k <= kArmies && next == -1; ++k) {
        const int32_t a = (std::max(m_nCurrentGunzei, 0) + k) % kArmies;
        if (m_anButtonCount[a] > 0) {
            next = a;
        }
    }
    // No army has buttons: the sound plays but nothing changes.
    if (next == -1) {
        PlaySe(kSeToggle);
        return;
    }
    // The current army is the only one with buttons, so the call ends without a sound.
    if (next == m_nCurrentGunzei) {
        return;
    }
    // Outside mode 2 the pending selection and the jump index are dropped with the old army. In
    // mode 2 the commandable units are deselected instead, unless L is held to carry the selection
    // over.
    if (nOpeMode() != 2) {
        m_nCurrentGunzei = next;
        ResetPendingSelection();
        m_nJumpIndex = -1;
    } else {
        if (!isHeld(kPadL)) {
            DeselectCommandable();
        }
        m_nCurrentGunzei = next;
    }
    ChangeGunzei(1);
    UpdateShowFocus();
    // Has to be refreshed before UpdateGroupSelection(), which selects by m_nFocusGroup; the old
    // value belongs to the army just left.
    m_nFocusGroup = m_aaButtonData[m_nCurrentGunzei][m_anFocusSlot[m_nCurrentGunzei]].nGroup;
    if (isHeld(kPadZL) && g_pBtlSceneManager != nullptr && g_pBtlSceneManager->isMapWar() == 0) {
        UpdateGroupSelection();
    }
    if (m_nOwnBar == 0) {
        // Army and slot are packed into one number, 16 to an army: army 3, slot 4 gives 52.
        m_nEnemyCursor = m_nCurrentGunzei * 16 + m_anFocusSlot[m_nCurrentGunzei];
    }
    PlaySe(kSeToggle);
}

// ---- focus ----

void CBtlCommandWindow::MoveFocusBase(int32_t right)
{
    // Moves the focus one unit left or right through all armies as one ring, changing army when it
    // crosses an edge. The selection is left alone.
    if (CheckAllUnit(1) <= 1) {
        return;
    }
    // Puts the focus on a single unit. With 1 here, SetSelectionFlagBase() would select the whole
    // focused group.
    m_nFocusKind = 0;
    struct SEntry {
        int32_t nArmy;
        int32_t nSlot;
    };
    SEntry list[kSideUnits];
    int32_t count = 0;
    // For each army, the place in `list` of its focused slot. It stays 0 when that slot was
    // skipped, and the move then starts from the first unit of the whole ring.
    int32_t remembered[kArmies];
    std::fill(remembered, remembered + kArmies, 0);
    const bool leaveBar = isLostLeaveBar();
    for (int32_t a = 0; a < kArmies; ++a) {
        int32_t slots[kSlots];
        const int32_t n = nBarOrder(a, slots);
        for (int32_t i = 0; i < n; ++i) {
            const CUnitFormation* unit = pcUnitAt(a, slots[i]);
            // Lost units are stepped over only when they leave the bar; otherwise they can still
            // take the focus.
            if (unit == nullptr || (leaveBar && isLost(*unit))) {
                continue;
            }
            if (slots[i] == m_anFocusSlot[a]) {
                remembered[a] = count;
            }
            list[count++] = SEntry{a, slots[i]};
        }
    }
    if (count == 0 || m_nCurrentGunzei < 0) {
        return;
    }
    const int32_t from = remembered[m_nCurrentGunzei];
    // Adding count - 1 moves one to the left without a negative remainder: from 0 in a ring of 5
    // the left step gives (0 + 4) % 5 = 4.
    const int32_t to = right != 0 ? (from + 1) % count : (from + count - 1) % count;
    const SEntry reached = list[to];
    if (reached.nArmy != m_nCurrentGunzei) {
        m_nCurrentGunzei = reached.nArmy;
        // Passing 0 keeps ChangeGunzei() from touching the selection, which is why the focus slot
        // can be stored after it.
        ChangeGunzei(0);
    }
    m_anFocusSlot[m_nCurrentGunzei] = reached.nSlot;
    if (const CUnitFormation* unit = pcUnitAt(reached.nArmy, reached.nSlot)) {
        UpdateUnitFlareOnMiniMap(unit->nGetUnitID(), 1);
    }
}

// Like MoveFocusBase(), but steps over groups and makes the group it reaches the selection through
// UpdateGroupSelection().
void CBtlCommandWindow::MoveFocusGroupBase(int32_t right)
{
    if (!IsCurrentGunzeiPlayable()) {
        return;
    }
    int32_t codes[kSideUnits];
    int32_t count = 0;
    int32_t at = -1;
    for (int32_t a = 0; a < kArmies; ++a) {
        int32_t slots[kSlots];
        const int32_t n = nBarOrder(a, slots);
        for (int32_t i = 0; i < n; ++i) {
            const SKaoButtonData& data = m_aaButtonData[a][slots[i]];
            const CUnitFormation* unit = pcUnitAt(a, slots[i]);
            // A group enters the ring through its commandable members that have a place in the
            // bar; one without such a member is passed over.
            if (data.nPos < 0 || data.nGroup < 0 || unit == nullptr || !isCommandable(*unit)) {
                continue;
            }
            // Army and group share one number: army 1, group 3 is 103, split again below by / 100
            // and % 100. Group numbers must stay under 100.
            const int32_t code = a * 100 + data.nGroup;
            // Only the previous entry is compared, so a group is listed once as long as its
            // members are neighbours in bar order, which DoGrouping() arranges.
            if (count > 0 && codes[count - 1] == code) {
                continue;
            }
            if (code == m_nCurrentGunzei * 100 + m_nFocusGroup) {
                at = count;
            }
            codes[count++] = code;
        }
    }
    if (count == 0) {
        return;
    }
    // When the focused group is not in the ring, the move counts from the first entry.
    const int32_t from = at < 0 ? 0 : at;
    const int32_t to = right != 0 ? (from + 1) % count : (from + count - 1) % count;
    const int32_t army = codes[to] / 100;
    m_nFocusGroup = codes[to] % 100;
    if (army == m_nCurrentGunzei) {
        UpdateGroupSelection();
        return;
    }
    m_nCurrentGunzei = army;
    // The new army must be in place before the selection is rebuilt, since UpdateGroupSelection()
    // looks for the group in m_nCurrentGunzei.
    ChangeGunzei(1);
    UpdateGroup();
    UpdateGroupSelection();
}

// ---- selection ----

void CBtlCommandWindow::SetSelectionFlagBase(int32_t select, int32_t exclusive)
{
    // The two flags give four actions: 1,1 selects the focus alone; 1,0 adds it; 0,1 removes it;
    // 0,0 clears everything. The flags are compared with each other, so callers should pass
    // exactly 0 or 1.
    if (!IsCurrentGunzeiPlayable()) {
        return;
    }
    const bool clearAll = select == 0 && exclusive == 0;
    // True for "select alone" and "clear all", the two cases that start from an empty selection.
    // m_pLastSelect is forgotten only for the second, as the first sets it anew below.
    if (select == exclusive) {
        DeselectCommandable();
        if (clearAll) {
            m_pLastSelect = nullptr;
        }
    }
    CUnitFormation* focused = pcFocusedUnit();
    // Focus kind 1 stands for a group: its members in the current army are selected, and the one
    // in the highest slot ends up as m_pLastSelect.
    if (select != 0 && m_nFocusKind == 1) {
        for (int32_t s = 0; s < kSlots; ++s) {
            CUnitFormation* unit = pcUnitAt(m_nCurrentGunzei, s);
            if (unit != nullptr && m_aaButtonData[m_nCurrentGunzei][s].nGroup == m_nFocusGroup) {
                SetSelected(*unit, true);
                m_pLastSelect = unit;
            }
        }
    } else if (select != 0) {
        if (focused != nullptr && isCommandable(*focused)) {
            // Adding a unit that is already selected does not make it the last selection. After
            // the clearing above a commandable unit is no longer selected, so "select alone" does
            // update it.
            const bool was = isSelected(*focused);
            SetSelected(*focused, true);
            if (!was) {
                m_pLastSelect = focused;
            }
        }
    } else if (focused != nullptr) {
        SetSelected(*focused, false);
    }
    // In mode 2 a clear leaves the focused unit selected if it can be commanded, so the command
    // there still has a target.
    if (nOpeMode() == 2 && clearAll && focused != nullptr && isCommandable(*focused)) {
        SetSelected(*focused, true);
        m_pLastSelect = focused;
    }
    UpdateKaoButtonPos();
}

void CBtlCommandWindow::SelectFocusedGroupBase(int32_t select)
{
    if (m_nCurrentGunzei < 0) {
        return;
    }
    for (int32_t s = 0; s < kSlots; ++s) {
        CUnitFormation* unit = pcUnitAt(m_nCurrentGunzei, s);
        if (unit == nullptr || m_aaButtonData[m_nCurrentGunzei][s].nGroup != m_nFocusGroup) {
            continue;
        }
        // Members that cannot be commanded go to the else branch, so even a call with `select` set
        // takes them out of the selection.
        if (select != 0 && isCommandable(*unit)) {
            SetSelected(*unit, true);
            m_pLastSelect = unit;
        } else {
            SetSelected(*unit, false);
        }
    }
    UpdateKaoButtonPos();
}

// Selects across army numbers 0 and 1, not just the army on show, though the current army must be
// playable for anything to happen.
void CBtlCommandWindow::SelectAllUnit()
{
    if (!IsCurrentGunzeiPlayable()) {
        return;
    }
    const bool standard = nOpeMode() != 2;
    if (standard) {
        ResetPendingSelection();
        m_nJumpIndex = -1;
    }
    for (int32_t a = 0; a < 2; ++a) {
        for (int32_t s = 0; s < kSlots; ++s) {
            CUnitFormation* unit = pcUnitAt(a, s);
            if (unit != nullptr && isCommandable(*unit)) {
                SetSelected(*unit, true);
                // Outside mode 2 the last unit visited becomes m_pLastSelect. Mode 2 keeps the one
                // it had.
                if (standard) {
                    m_pLastSelect = unit;
                }
            }
        }
    }
    UpdateKaoButtonPos();
}

// Stays on the current army if it has a commandable unit, otherwise goes to the next one that has.
// If no army has one, the starting army is kept.
void CBtlCommandWindow::ChangeGunzeiToSelectable()
{
    // Reads m_nCurrentGunzei when called, so it must run after the army is stored. A playable army
    // gets the button at position 0, any other its first unit that is not lost.
    const auto focusFirst = [this]() {
        m_anFocusSlot[m_nCurrentGunzei] =
            IsCurrentGunzeiPlayable() ? GetKaoButtonIndexFromButtonPos(0, -1) : GetNoPlayableGunzeiLeftIndex();
    };
    if (nOpeMode() != 2) {
        ResetPendingSelection();
        m_nJumpIndex = -1;
        if (m_nCurrentGunzei >= 0) {
            focusFirst();
        }
    }
    // With no current army the search begins at 0. The result then differs from -1, so the block
    // at the end makes it a real army.
    const int32_t start = std::max(m_nCurrentGunzei, 0);
    int32_t army = start;
    // Ten steps of one, modulo ten, lead back to the start, so the loop ends even when no army
    // qualifies.
    for (int32_t step = 0; step < kArmies && nCount(m_nSide, army, [](const CUnitFormation& u) { return isCommandable(u); }) == 0;
         ++step) {
        army = (army + 1) % kArmies;
    }
    if (nCount(m_nSide, army, [](const CUnitFormation& u) { return isCommandable(u); }) == 0) {
        army = start;
    }
    if (army != m_nCurrentGunzei) {
        m_nCurrentGunzei = army;
        m_nCursorShown = 1;
        // The focus slot is set before ChangeGunzei(1), which in mode 2 selects whatever unit has
        // the focus.
        focusFirst();
        ChangeGunzei(1);
    }
}

void CBtlCommandWindow::SelectAllUnitWithChangeGunzei()
{
    // Tested over the whole side first, so that with nothing to select the army on show does not
    // change either.
    if (CheckSelectableUnit(1) == 0) {
        return;
    }
    ChangeGunzeiToSelectable();
    SelectAllUnit();
}

void CBtlCommandWindow::ClearAllUnitWithChangeGunzei()
{
    if (CheckSelectableUnit(1) == 0) {
        return;
    }
    ChangeGunzeiToSelectable();
    ClearAllUnit();
    // Outside mode 2 the focus returns to the start of the bar. ChangeGunzeiToSelectable() has
    // already replaced a current army of -1, so it can index the focus slots here.
    if (nOpeMode() != 2) {
        ResetPendingSelection();
        m_nJumpIndex = -1;
        m_anFocusSlot[m_nCurrentGunzei] =
            IsCurrentGunzeiPlayable() ? GetKaoButtonIndexFromButtonPos(0, -1) : GetNoPlayableGunzeiLeftIndex();
    }
}

void CBtlCommandWindow::ChangeFocusUnitSelect()
{
    if (!IsCurrentGunzeiPlayable()) {
        return;
    }
    CUnitFormation* focused = pcFocusedUnit();
    if (focused != nullptr && isSelected(*focused)) {
        // The last selected unit of the side cannot be toggled off; at least one other must stay
        // selected.
        if (CheckSelectedUnit(1) >= 2) {
            SetSelected(*focused, false);
            // The unit just removed may have been m_pLastSelect. Another selected unit is then
            // looked for, while the focus stays on the slot toggled.
            if (m_pLastSelect != nullptr && !isSelected(*m_pLastSelect)) {
                ClearAndSearchLastSelectUnit();
            }
        }
    } else if (focused != nullptr && isCommandable(*focused)) {
        SetSelected(*focused, true);
        m_pLastSelect = focused;
    }
    UpdateKaoButtonPos();
}

// A group that is partly selected is completed. A fully selected one is cleared only if the army
// has other units selected: with 3 members and 5 selected in the army it is cleared and 2 remain,
// with 3 selected in all it stays.
void CBtlCommandWindow::ChangeFocusGroupSelect()
{
    if (m_nCurrentGunzei < 0) {
        return;
    }
    int32_t total = 0;
    int32_t selected = 0;
    for (int32_t s = 0; s < kSlots; ++s) {
        const CUnitFormation* unit = pcUnitAt(m_nCurrentGunzei, s);
        if (unit != nullptr && m_aaButtonData[m_nCurrentGunzei][s].nGroup == m_nFocusGroup) {
            ++total;
            selected += isSelected(*unit) ? 1 : 0;
        }
    }
    if (selected < total) {
        SelectFocusedGroup();
    } else if (CheckSelectedUnit(0) > selected) {
        ClearFocusedGroup();
    }
    // With nothing left selected in the army, the focus code gets the chance to pick a usable unit
    // again.
    if (CheckSelectedUnit(0) == 0) {
        UpdateSelectUnitFocus(0);
    }
    UpdateKaoButtonPos();
}

// Makes the commandable members of the focused group the whole selection of the playable armies:
// every other unit met in their bar order is deselected in the same pass.
void CBtlCommandWindow::UpdateGroupSelection()
{
    bool first = true;
    for (int32_t a = 0; a < kArmies; ++a) {
        if (!isPlayable(a)) {
            continue;
        }
        int32_t slots[kSlots];
        const int32_t n = nBarOrder(a, slots);
        for (int32_t i = 0; i < n; ++i) {
            CUnitFormation* unit = pcUnitAt(a, slots[i]);
            if (unit == nullptr) {
                continue;
            }
            if (a == m_nCurrentGunzei && m_aaButtonData[a][slots[i]].nGroup == m_nFocusGroup && isCommandable(*unit)) {
                SetSelected(*unit, true);
                // The first member in bar order becomes m_pLastSelect and gets its map flare with
                // 1, the others with 0. If no member can be commanded, m_pLastSelect keeps its old
                // value.
                if (first) {
                    m_pLastSelect = unit;
                }
                UpdateUnitFlareOnMiniMap(unit->nGetUnitID(), first ? 1 : 0);
                first = false;
            } else {
                SetSelected(*unit, false);
            }
        }
    }
}

namespace {

// The commandable units of army numbers 0 and 1 in bar order that pass, and the places of the
// last-selected and the focused unit among them.
struct SUnitRing {
    // Only the first nCount entries of both arrays are set. anArmy[i] is the army of apUnit[i], so
    // the two must be filled together.
    CUnitFormation* apUnit[kPlayerArmyUnits];
    int32_t anArmy[kPlayerArmyUnits];
    int32_t nCount = 0;
};

}  // namespace

// Moves a single selection one unit left or right through the commandable units of army numbers 0
// and 1, and the focus and the army on show follow it.
void CBtlCommandWindow::ShiftSelectUnitPos(int32_t right)
{
    if (!IsCurrentGunzeiPlayable()) {
        return;
    }
    SUnitRing ring;
    int32_t last = 0;
    int32_t focused = 0;
    int32_t selected = 0;
    for (int32_t a = 0; a < 2; ++a) {
        int32_t slots[kSlots];
        const int32_t n = nBarOrder(a, slots);
        for (int32_t i = 0; i < n && ring.nCount < kPlayerArmyUnits; ++i) {
            CUnitFormation* unit = pcUnitAt(a, slots[i]);
            if (unit == nullptr || !isCommandable(*unit)) {
                continue;
            }
            // Both places default to 0, so a last selection or a focus that is not in the ring
            // counts as its first unit.
            if (unit == m_pLastSelect) {
                last = ring.nCount;
            }
            if (a == m_nCurrentGunzei && slots[i] == m_anFocusSlot[a]) {
                focused = ring.nCount;
            }
            selected += isSelected(*unit) ? 1 : 0;
            ring.apUnit[ring.nCount] = unit;
            ring.anArmy[ring.nCount++] = a;
        }
    }
    if (ring.nCount == 0) {
        return;
    }
    int32_t from = focused;
    // With none or several selected, the ring is cleared and the step is taken from the focus.
    // With exactly one, m_pLastSelect is taken to be that unit, and the step goes from its place.
    if (selected != 1) {
        for (int32_t i = 0; i < ring.nCount; ++i) {
            SetSelected(*ring.apUnit[i], false);
        }
    } else {
        SetSelected(*ring.apUnit[last], false);
        from = last;
    }
    // Wraps at both ends: in a ring of 6, left from 0 gives 5 and right from 5 gives 0.
    const int32_t to = right != 0 ? (from + 1) % ring.nCount : (from == 0 ? ring.nCount - 1 : from - 1);
    CUnitFormation* unit = ring.apUnit[to];
    if (!isCommandable(*unit)) {
        return;
    }
    SetSelected(*unit, true);
    m_pLastSelect = unit;
    const int32_t before = m_nCurrentGunzei;
    m_nCurrentGunzei = ring.anArmy[to];
    for (int32_t a = 0; a < kArmies; ++a) {
        const int32_t s = isPlayable(a) ? nSlotOfUnit(a, unit) : -1;
        if (s >= 0) {
            m_anFocusSlot[a] = s;
        }
    }
    // Comes after the focus slot is stored. ChangeGunzei(1) reselects the focused unit in mode 2,
    // and with the old slot that would be the wrong one.
    if (before != m_nCurrentGunzei) {
        ChangeGunzei(1);
    }
    ShowCursor(0);
    UpdateUnitFlareOnMiniMap(unit->nGetUnitID(), 1);
    UpdateKaoButtonPos();
}

// Steps one selection through the commandable units of army numbers 0 and 1 that are at a fort or,
// with `headQuarters` set, at headquarters.
void CBtlCommandWindow::SelectNextUnitInFort(int32_t headQuarters)
{
    const int32_t state = headQuarters != 0 ? UNIT_STATE_AT_HEADQUARTERS : UNIT_STATE_AT_FORT;
    SUnitRing ring;
    int32_t selected = 0;
    int32_t at = 0;
    for (int32_t a = 0; a < 2; ++a) {
        int32_t slots[kSlots];
        const int32_t n = nBarOrder(a, slots);
        for (int32_t i = 0; i < n && ring.nCount < kPlayerArmyUnits; ++i) {
            CUnitFormation* unit = pcUnitAt(a, slots[i]);
            if (unit == nullptr || !isCommandable(*unit) || unit->eGetState() != state) {
                continue;
            }
            // Only units in the wanted state are counted, so a selected unit elsewhere does not
            // make `selected` 1 and leads to a fresh start below.
            if (isSelected(*unit)) {
                ++selected;
                at = ring.nCount;
            }
            ring.apUnit[ring.nCount] = unit;
            ring.anArmy[ring.nCount++] = a;
        }
    }
    if (ring.nCount == 0) {
        return;
    }
    // Taken before ClearAllUnitWithChangeGunzei(), which can change the army itself.
    const int32_t before = m_nCurrentGunzei;
    // With none or several selected here, everything is cleared and the first ring unit of the
    // army then on show is picked.
    if (selected != 1) {
        ClearAllUnitWithChangeGunzei();
        for (int32_t i = 0; i < ring.nCount; ++i) {
            if (ring.anArmy[i] == m_nCurrentGunzei) {
                SetSelected(*ring.apUnit[i], true);
                m_pLastSelect = ring.apUnit[i];
                break;
            }
        }
    } else {
        // Deselecting comes first: with one unit in the ring, `to` equals `at`, and the opposite
        // order would leave it unselected.
        SetSelected(*ring.apUnit[at], false);
        const int32_t to = (at + 1) % ring.nCount;
        SetSelected(*ring.apUnit[to], true);
        m_pLastSelect = ring.apUnit[to];
        m_nCurrentGunzei = ring.anArmy[to];
    }
    for (int32_t a = 0; a < kArmies; ++a) {
        const int32_t s = isPlayable(a) ? nSlotOfUnit(a, m_pLastSelect) : -1;
        if (s >= 0) {
            m_anFocusSlot[a] = s;
        }
    }
    if (m_pLastSelect != nullptr) {
        m_nJumpUnit = m_pLastSelect->nGetUnitID();
    }
    if (before != m_nCurrentGunzei) {
        ChangeGunzei(1);
    }
    ShowCursor(0);
    if (m_pLastSelect != nullptr) {
        UpdateUnitFlareOnMiniMap(m_pLastSelect->nGetUnitID(), 1);
    }
    UpdateKaoButtonPos();
}

void CBtlCommandWindow::SetUnitLastSelect(int32_t unit)
{
    SetUnitLastSelect(g_pUnitManager != nullptr ? g_pUnitManager->pcGetUnit(unit) : nullptr);
}

void CBtlCommandWindow::SetUnitLastSelect(CUnitFormation* unit)
{
    // The overload taking a unit number passes null here when there is no unit manager, and
    // nothing changes then.
    if (unit == nullptr) {
        return;
    }
    m_pLastSelect = unit;
    const bool expert = nOpeMode() == 2;
    if (expert) {
        // In mode 2 a selected unit in the army on show keeps the focus there, and the army of
        // `unit` is not opened. The code below runs only when that army has no selected unit.
        for (int32_t s = 0; m_nCurrentGunzei >= 0 && s < kSlots; ++s) {
            const CUnitFormation* shown = pcUnitAt(m_nCurrentGunzei, s);
            if (shown != nullptr && isSelected(*shown)) {
                m_anFocusSlot[m_nCurrentGunzei] = s;
                UpdateKaoButtonPos();
                return;
            }
        }
    } else {
        m_nJumpUnit = unit->nGetUnitID();
    }
    // The modulo strips the side from the army number, 13 becoming 3, to match the per-army arrays
    // of the bar.
    m_nCurrentGunzei = unit->nGetGunzei() % kArmies;
    const int32_t s = nSlotOfUnit(m_nCurrentGunzei, unit);
    if (s >= 0) {
        m_anFocusSlot[m_nCurrentGunzei] = s;
    }
    ChangeGunzei(1);
    // In mode 2 selecting is left to ChangeGunzei(1), which takes the focused unit; the other
    // modes select the given unit here.
    if (!expert) {
        SetSelected(*unit, true);
    }
    UpdateKaoButtonPos();
}

void CBtlCommandWindow::SetFocusToLastSelect()
{
    const int32_t mode = nOpeMode();
    int32_t target = -1;
    CUnitFormation* last = m_pLastSelect;
    if (last != nullptr && isCommandable(*last)) {
        if (!isSelected(*last) && CheckSelectableUnit(0) > 0) {
            if (mode != 2) {
                // A last selection no longer selected counts as none: the focus stays where it is.
                return;
            }
            bool met = false;
            for (int32_t a = 0; a < kArmies; ++a) {
                if (CheckSelectedUnit(a) <= 0) {
                    continue;
                }
                int32_t slots[kSlots];
                const int32_t n = nBarOrder(a, slots);
                for (int32_t i = 0; i < n; ++i) {
                    const CUnitFormation* unit = pcUnitAt(a, slots[i]);
                    if (unit == nullptr || !isSelected(*unit)) {
                        continue;
                    }
                    if (a != m_nCurrentGunzei) {
                        m_nCurrentGunzei = a;
                        ChangeGunzei(0);
                    }
                    m_anFocusSlot[a] = slots[i];
                    UpdateUnitFlareOnMiniMap(unit->nGetUnitID(), 1);
                    met = true;
                }
            }
            if (!met) {
                // No selected unit was met: a commandable focused unit is preferred to the old
                // last selection. It is selected, and the search below then settles the focus on
                // it.
                CUnitFormation* focused = pcFocusedUnit();
                CUnitFormation* chosen = focused != nullptr && isCommandable(*focused) ? focused : last;
                SetSelected(*chosen, true);
                target = chosen->nGetUnitID();
            }
        } else {
            // The last selection still holds, or the current army has nothing commandable to offer
            // instead, so the focus goes to it.
            target = last->nGetUnitID();
        }
    } else {
        const CUnitFormation* focused = pcFocusedUnit();
        target = focused != nullptr && isCommandable(*focused) ? focused->nGetUnitID() : 0;
    }
    // The target is still -1 when the mode 2 search above has already placed the focus itself.
    if (target >= 0) {
        for (int32_t a = 0; a < kArmies; ++a) {
            int32_t slots[kSlots];
            const int32_t n = nBarOrder(a, slots);
            for (int32_t i = 0; i < n; ++i) {
                const CUnitFormation* unit = pcUnitAt(a, slots[i]);
                if (unit == nullptr || unit->nGetUnitID() != target) {
                    continue;
                }
                if (a != m_nCurrentGunzei) {
                    m_nCurrentGunzei = a;
                    ChangeGunzei(0);
                }
                m_anFocusSlot[a] = slots[i];
                UpdateUnitFlareOnMiniMap(target, 1);
            }
        }
    }
    if (mode == 2) {
        UpdateShowFocus();
    }
}

// Keeps the focus on a usable unit as units become or stop being commandable. It may change army
// first, then repairs the focus, and with `searchAll` set can also find a new m_pLastSelect.
void CBtlCommandWindow::UpdateSelectUnitFocus(int32_t searchAll)
{
    if (!IsCurrentGunzeiPlayable()) {
        return;
    }
    const int32_t inArmy = CheckSelectableUnit(0);
    const int32_t inSide = CheckSelectableUnit(1);
    // The army had commandable units at the last check and has none now, while another army still
    // does: 3 before, 0 now and 5 on the side switches army.
    const bool lostArmy = m_nSelectableInArmy > 0 && inArmy == 0 && inSide > 0;
    // The whole side had none at the last check and has some again, but not in the army on show.
    const bool cameBack = inArmy == 0 && m_nSelectableInSide == 0 && inSide > 0;
    bool switched = false;
    if (lostArmy || cameBack) {
        int32_t army = m_nCurrentGunzei;
        for (int32_t step = 0; step < kArmies; ++step) {
            army = (army + 1) % kArmies;
            if (nCount(m_nSide, army, [](const CUnitFormation& u) { return isCommandable(u); }) > 0) {
                break;
            }
        }
        if (army != m_nCurrentGunzei && nCount(m_nSide, army, [](const CUnitFormation& u) { return isCommandable(u); }) > 0) {
            m_nCurrentGunzei = army;
            ChangeGunzei(1);
            // The buttons are refreshed before the new army is asked which slot sits at position
            // 0.
            UpdateKaoButton();
            m_anFocusSlot[army] = GetKaoButtonIndexFromButtonPos(0, army);
            switched = true;
        }
    }
    // After a switch `inArmy` still describes the army left behind, so storing it would overwrite
    // the count ChangeGunzei() took for the new one.
    if (!switched) {
        m_nSelectableInArmy = inArmy;
        m_nSelectableInSide = inSide;
    }
    const bool held = isHeld(kPadL);
    // Read after the possible switch, so everything below works on the new army.
    const int32_t a = m_nCurrentGunzei;
    // Nothing can be commanded in this army and L is not held: the focus rests at position 0 with
    // the cursor hidden.
    if (CheckSelectableUnit(0) == 0 && !held) {
        m_anFocusSlot[a] = GetKaoButtonIndexFromButtonPos(0, a);
        if (m_nCursorShown != 0) {
            HideCursor();
        }
        return;
    }
    int32_t slots[kSlots];
    const int32_t n = nBarOrder(a, slots);
    // Three passes in falling preference: a unit already selected, a commandable one, which is
    // then selected, and last any playable one, which gets the focus without being selected.
    const auto focusFirstUsable = [&]() {
        for (int32_t i = 0; i < n; ++i) {
            CUnitFormation* unit = pcUnitAt(a, slots[i]);
            if (unit != nullptr && isSelected(*unit)) {
                m_anFocusSlot[a] = slots[i];
                m_pLastSelect = unit;
                HideCursor();
                ShowCursor(0);
                return;
            }
        }
        for (int32_t i = 0; i < n; ++i) {
            CUnitFormation* unit = pcUnitAt(a, slots[i]);
            if (unit != nullptr && isCommandable(*unit)) {
                m_anFocusSlot[a] = slots[i];
                SetSelected(*unit, true);
                m_pLastSelect = unit;
                HideCursor();
                ShowCursor(0);
                UpdateKaoButtonPos();
                return;
            }
        }
        for (int32_t i = 0; i < n; ++i) {
            CUnitFormation* unit = pcUnitAt(a, slots[i]);
            if (unit != nullptr && isPlayable(unit)) {
                m_anFocusSlot[a] = slots[i];
                HideCursor();
                CKaoButton& button = m_aaKaoButton[a][slots[i]];
                // This unit cannot be commanded, so the cursor is not forced on but follows
                // whether the button itself is shown.
                button.rCursor().SetVisible(button.isShown());
                UpdateKaoButtonPos();
                return;
            }
        }
    };
    const CUnitFormation* focused = pcFocusedUnit();
    // Without L the focus must be on a selected unit. With L held it may roam over unselected
    // ones.
    if (!held && focused != nullptr && !isSelected(*focused)) {
        focusFirstUsable();
        return;
    }
    // The wider search is for a lost last selection while L is held; in the other cases there is
    // nothing left to repair.
    if (searchAll == 0 || m_pLastSelect != nullptr || !held) {
        return;
    }
    // Begins with the current army and wraps. A hit in another army sets that army's focus slot
    // without making it current.
    for (int32_t k = 0; k < kArmies; ++k) {
        const int32_t army = (m_nCurrentGunzei + k) % kArmies;
        int32_t order[kSlots];
        const int32_t count = nBarOrder(army, order);
        for (int32_t i = 0; i < count; ++i) {
            CUnitFormation* unit = pcUnitAt(army, order[i]);
            if (unit != nullptr && isSelected(*unit)) {
                m_pLastSelect = unit;
                m_anFocusSlot[army] = order[i];
                HideCursor();
                ShowCursor(0);
                return;
            }
        }
    }
    focusFirstUsable();
}

void CBtlCommandWindow::ClearAndSearchLastSelectUnit()
{
    // The search below may move the focus slot, so the slot is kept here and put back afterwards;
    // the caller wants a new m_pLastSelect, not a new focus.
    const int32_t slot = nGetCurrentKaoButton();
    // Must be null before the call, since UpdateSelectUnitFocus() runs its wider search only
    // without a last selection.
    m_pLastSelect = nullptr;
    UpdateSelectUnitFocus(1);
    if (m_nCurrentGunzei >= 0) {
        m_anFocusSlot[m_nCurrentGunzei] = slot;
    }
}

void CBtlCommandWindow::ClearLastSelectUnit()
{
    // With exactly one unit selected the pointer has to survive, because pcGetCurrentUnit()
    // returns it in that case.
    if (CheckSelectedUnit(0) != 1) {
        m_pLastSelect = nullptr;
    }
}

// Units that cannot be commanded keep their selected flag. The method is const because it changes
// the units and not the window.
void CBtlCommandWindow::DeselectCommandable() const
{
    EachUnit([](CUnitFormation& unit) {
        if (isCommandable(unit)) {
            SetSelected(unit, false);
        }
    });
}

// Clears the pending marks only; units already selected stay selected.
void CBtlCommandWindow::ClearAllSelecting()
{
    EachUnit([](CUnitFormation& unit) { SetDispFlag(unit, CUnitFormation::kDispPending, false); });
}

// Works in two steps: the picked unit is marked pending and the old selection dropped, then all
// pending units become the selection.
void CBtlCommandWindow::SelectUnitByKaoButton(int32_t slot)
{
    CUnitFormation* picked = pcUnitAt(m_nCurrentGunzei, slot);
    if (picked == nullptr) {
        return;
    }
    // A unit already selected, or one that cannot be commanded, does not reset the selection, but
    // pending marks set earlier are still turned into selections below.
    if (isCommandable(*picked) && !isSelected(*picked)) {
        SetDispFlag(*picked, CUnitFormation::kDispPending, true);
        EachUnit([](CUnitFormation& unit) { SetSelected(unit, false); });
    }
    EachUnit([](CUnitFormation& unit) {
        // A routed unit is not selected and keeps its pending mark.
        if ((unit.dwGetDispFlags() & CUnitFormation::kDispPending) != 0 && (unit.dwGetState() & CUnitFormation::kUnitRouted) == 0) {
            SetDispFlag(unit, CUnitFormation::kDispPending, false);
            SetSelected(unit, true);
        }
    });
    if (g_pUnitManager != nullptr) {
        g_pUnitManager->ClearMiddleTargetAll();
    }
}

// ---- groups ----

void CBtlCommandWindow::DoGrouping()
{
    // Puts the selected units of the current army into one group, renames the groups by position
    // and moves members next to each other. Slots stay where they are; only nGroup and nPos
    // change.
    if (!IsCurrentGunzeiPlayable()) {
        return;
    }
    const int32_t a = m_nCurrentGunzei;
    SKaoButtonData* data = m_aaButtonData[a];
    bool used[kSlots] = {};
    for (int32_t s = 0; s < kSlots; ++s) {
        if (data[s].nGroup >= 0 && data[s].nGroup < kSlots) {
            used[data[s].nGroup] = true;
        }
    }
    // Takes the lowest free number: with 0 and 2 in use the new group is 1. It is temporary, as
    // the groups are renamed below.
    int32_t group = -1;
    for (int32_t g = 0; g < kSlots && group == -1; ++g) {
        if (!used[g]) {
            group = g;
        }
    }
    const bool leaveBar = isLostLeaveBar();
    // Every number is taken, so the first selected unit's own group is reused for the rest.
    if (group == -1) {
        for (int32_t s = 0; s < kSlots && group == -1; ++s) {
            const CUnitFormation* unit = pcUnitAt(a, s);
            if (unit != nullptr && isSelected(*unit)) {
                group = data[s].nGroup;
            }
        }
    }
    bool any = false;
    for (int32_t s = 0; s < kSlots; ++s) {
        const CUnitFormation* unit = pcUnitAt(a, s);
        if (unit == nullptr || !isSelected(*unit) || (leaveBar && isLost(*unit))) {
            continue;
        }
        data[s].nGroup = group;
        any = true;
    }
    // Nothing joined the group, so names and positions are left untouched.
    if (!any) {
        return;
    }
    // Each group is named by its leftmost member's position.
    int32_t leftmost[kSlots];
    std::fill(leftmost, leftmost + kSlots, -1);
    for (int32_t s = 0; s < kSlots; ++s) {
        const int32_t g = data[s].nGroup;
        // Members without a position are passed over. A group holding positions 4 and 2 gets the
        // name 2.
        if (g >= 0 && g < kSlots && data[s].nPos >= 0 && (leftmost[g] == -1 || data[s].nPos < leftmost[g])) {
            leftmost[g] = data[s].nPos;
        }
    }
    // All names are worked out before any is written, so renaming one slot cannot disturb the
    // search for another group's leftmost member.
    for (int32_t s = 0; s < kSlots; ++s) {
        const int32_t g = data[s].nGroup;
        if (g >= 0 && g < kSlots && leftmost[g] >= 0) {
            data[s].nGroup = leftmost[g];
        }
    }
    // Members of a group become neighbours, the groups ordered by their leftmost member.
    SKaoButtonData sorted[kSlots];
    // A copy is sorted because m_aaButtonData is indexed by slot; reordering it in place would tie
    // units to the wrong data.
    std::copy(data, data + kSlots, sorted);
    std::stable_sort(sorted, sorted + kSlots, [](const SKaoButtonData& x, const SKaoButtonData& y) {
        return nBtnPosCompare(nullptr, &x, &y) < 0;
    });
    // Each slot's new position is the rank of its old one in the sorted copy. If positions 0, 1, 2
    // sort as 0, 2, 1, the unit at 2 moves to 1 and the one at 1 to 2. Slots at -1 stay without a
    // position.
    int32_t newPos[kSlots];
    for (int32_t s = 0; s < kSlots; ++s) {
        newPos[s] = data[s].nPos;
        for (int32_t i = 0; data[s].nPos != -1 && i < kSlots; ++i) {
            if (sorted[i].nPos == data[s].nPos) {
                newPos[s] = i;
                break;
            }
        }
    }
    for (int32_t s = 0; s < kSlots; ++s) {
        data[s].nPos = newPos[s];
    }
    UpdateGroup();
}

// DoGrouping() works on m_nCurrentGunzei, so that is moved through all ten armies and then put
// back, -1 included. Armies that are not playable fall out inside DoGrouping().
void CBtlCommandWindow::DoGroupingAllGunzei()
{
    const int32_t start = m_nCurrentGunzei;
    for (int32_t k = 0; k < kArmies; ++k) {
        m_nCurrentGunzei = (std::max(start, 0) + k) % kArmies;
        DoGrouping();
    }
    m_nCurrentGunzei = start;
    // The last DoGrouping() may have drawn the lines of another army, so they are redrawn for the
    // restored one.
    UpdateGroup();
}

// Redraws the lines and badges that tie grouped buttons together, from the positions and groups of
// the current army.
void CBtlCommandWindow::UpdateGroup()
{
    CBtlSceneManager* scene = g_pBtlSceneManager;
    if (scene == nullptr || scene->isMapWar() != 0 || m_nOwnBar == 0) {
        return;
    }
    const bool playable = IsCurrentGunzeiPlayable();
    if (!playable && nOpeMode() == 2) {
        return;
    }
    UpdateKaoButtonPos();
    // Everything is hidden first and the loop touches only pairs that share a group, so ties from
    // an earlier grouping do not linger.
    SetGroupLineVisibleFalse();
    if (m_nCurrentGunzei < 0) {
        return;
    }
    SKaoButtonData sorted[kSlots];
    std::copy(m_aaButtonData[m_nCurrentGunzei], m_aaButtonData[m_nCurrentGunzei] + kSlots, sorted);
    std::stable_sort(sorted, sorted + kSlots, [](const SKaoButtonData& x, const SKaoButtonData& y) {
        return nBtnPosCompare(nullptr, &x, &y) < 0;
    });
    // With the bar hidden or the army not playable, the loop still runs but sets its parts to
    // hidden.
    const bool show = m_nBarVisible != 0 && playable;
    // Looks at neighbours in sorted order. A group at positions 2, 3, 4 forms the pairs 2-3 and
    // 3-4: verticals and badges at all three, horizontals at 2 and 3. A unit alone in its group
    // forms no pair and gets no mark.
    for (int32_t k = 1; k < kSlots; ++k) {
        const SKaoButtonData& left = sorted[k - 1];
        const SKaoButtonData& right = sorted[k];
        if (left.nGroup == -1 || left.nGroup != right.nGroup || left.nPos < 0 || right.nPos < 0 || left.nPos >= kSlots ||
            right.nPos >= kSlots) {
            continue;
        }
        SetVerticalShown(left.nPos, show);
        SetVerticalShown(right.nPos, show);
        SetBadgeShown(left.nPos, show);
        SetBadgeShown(right.nPos, show);
        // A horizontal piece runs from a position to the next one, so the last position has none.
        if (left.nPos < kSlots - 1) {
            SetHorizontalShown(left.nPos, show);
        }
    }
}

// A press first completes the group's selection. Only when no commandable member was missing, and
// `toggle` is set, does it deselect the group instead.
void CBtlCommandWindow::ProcessGroupButton(uint32_t id, int32_t toggle)
{
    if (!IsCurrentGunzeiPlayable()) {
        return;
    }
    // Group buttons have consecutive ids from kGroupButtonId, so the offset is the group number
    // that SKaoButtonData::nGroup holds.
    const int32_t g = static_cast<int32_t>(id - kGroupButtonId);
    const int32_t a = m_nCurrentGunzei;
    bool newly = false;
    for (int32_t s = 0; s < kSlots; ++s) {
        CUnitFormation* unit = pcUnitAt(a, s);
        if (unit != nullptr && m_aaButtonData[a][s].nGroup == g && isCommandable(*unit) && !isSelected(*unit)) {
            SetSelected(*unit, true);
            // The unit is selected now, so its pending mark goes; otherwise
            // SelectUnitByKaoButton() could select it again later.
            SetDispFlag(*unit, CUnitFormation::kDispPending, false);
            newly = true;
        }
    }
    if (newly || toggle == 0) {
        return;
    }
    for (int32_t s = 0; s < kSlots; ++s) {
        if (m_aaButtonData[a][s].nGroup != g) {
            continue;
        }
        CUnitFormation* unit = pcUnitAt(a, s);
        if (unit == nullptr) {
            break;
        }
        SetSelected(*unit, false);
    }
}
