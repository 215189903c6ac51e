// The command bar's cursors: the cursor on the face buttons of both bars, its attention time-out, the
// touch cursor on the unit nearest the pointer, the enemy cursor walked over the other side's armies,
// and the tactics invoked from the bar with the key-guide sign of a tactic ready to go.
#include <cmath>

#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/scene/btl_input_state.h"
#include "battle/scene/btl_scene_manager.h"
#include "battle/ui/btl_command_window.h"
#include "battle/ui/btl_command_window_util.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/mouse_cursor_manager.h"

using namespace btl_bar;

namespace btl_command_window_cursor_cpp {

constexpr uint32_t kPadL = 0x400;
// Frames the cursor stays shown without a jump in progress.
constexpr int32_t kAttentionFrames = 31;

bool isHeldL() { return g_WindowSystem.is_pad_down(kPadL) != 0; }

// Integer square root of a non-negative 64-bit value.
int64_t llISqrt(int64_t v)
{
    // A double holds 53 bits exactly, so for a large v the estimate can be off either way; the two
    // loops below bring it to the largest r with r * r <= v. For v = 10 the estimate is 3, and
    // since 9 <= 10 < 16 neither loop runs.
    int64_t r = static_cast<int64_t>(std::sqrt(static_cast<double>(v)));
    while (r > 0 && r * r > v) {
        --r;
    }
    while ((r + 1) * (r + 1) <= v) {
        ++r;
    }
    return r;
}

}  // namespace btl_command_window_cursor_cpp

using namespace btl_command_window_cursor_cpp;

// ---- the cursor on the face buttons ----

void CBtlCommandWindow::HideAllCursorFrames(int32_t withZoom, int32_t clearAnimation)
{
    for (auto& army : m_aaKaoButton) {
        for (CKaoButton& button : army) {
            if (clearAnimation != 0) {
                button.ClearAnimationCursor();
            }
            button.rCursor().SetVisible(0);
            // On the player's bar the zoom frame survives unless withZoom is set; on the other
            // buttons it always goes.
            if (withZoom != 0 || button.isPlayersBar() == 0) {
                button.rZoomFrame().SetVisible(0);
            }
            if (button.isShown() != 0) {
                button.SetAnimeFrame(-1);
            }
        }
    }
}

// Marks the focused button in one of three ways: a group focus on the own bar, a cursor sprite on
// the own bar, or an animation on the other bar. With no current army only the flag, the count and
// the button positions are refreshed.
void CBtlCommandWindow::ShowCursor(int32_t group)
{
    if (m_nCurrentGunzei >= 0) {
        int32_t& focus = m_anFocusSlot[m_nCurrentGunzei];
        if (m_nOwnBar != 0 && group != 0) {
            m_nFocusKind = 1;
            m_nFocusGroup = m_aaButtonData[m_nCurrentGunzei][focus].nGroup;
            UpdateGroupSelection();
        } else if (m_nOwnBar != 0) {
            CKaoButton& button = m_aaKaoButton[m_nCurrentGunzei][focus];
            if (button.pcGetUnit() != nullptr) {
                const int32_t mode = nOpeMode();
                // In mode 2 the cursor also needs a playable army; a mode outside 0 to 2 hides it.
                const bool show = button.isShown() != 0 && (mode == 0 || mode == 1 || (mode == 2 && IsCurrentGunzeiPlayable()));
                button.rCursor().SetVisible(show ? 1 : 0);
                button.SetAnimeFrame(-1);
            }
        } else {
            // A lost unit still counts as usable while isLostLeaveBar() is false, because its
            // button then stays on the bar.
            const auto usable = [this](const CUnitFormation* unit) {
                return unit != nullptr && !(isLostLeaveBar() && isLost(*unit));
            };
            // focus is a reference into m_anFocusSlot, so the replacement slot is remembered for
            // this army. If no slot is usable it falls back to slot 0.
            if (!usable(pcUnitAt(m_nCurrentGunzei, focus))) {
                int32_t first = 0;
                for (int32_t s = 0; s < kSlots; ++s) {
                    if (usable(pcUnitAt(m_nCurrentGunzei, s))) {
                        first = s;
                        break;
                    }
                }
                focus = first;
                // Army and slot are packed as army * 16 + slot, so army 2, slot 3 is 35.
                // SetCursorEnemyBase unpacks it the same way and walks on from here, so the two
                // must change together.
                m_nEnemyCursor = m_nCurrentGunzei * 16 + first;
            }
            CKaoButton& button = m_aaKaoButton[m_nCurrentGunzei][focus];
            // Only an idle button (-1) is started; one already animating keeps its frame instead
            // of jumping back to 0 at each call.
            if (button.nGetAnimeFrame() == -1) {
                button.SetAnimeFrame(0);
            }
        }
    }
    // Restarts the count that UpdateUnitAttentionCursor runs to time the cursor out.
    m_nAttention = 0;
    m_nCursorShown = 1;
    UpdateKaoButtonPos();
}

// The focus slots are left alone, so a later ShowCursor can come back to the same button.
void CBtlCommandWindow::HideCursor()
{
    HideAllCursorFrames(0, 1);
    m_nCursorShown = 0;
    m_nAttention = 0;
    UpdateKaoButtonPos();
}

// Unlike HideCursor this leaves the buttons' cursor animation uncleared and sends every army's
// focus back to slot 0.
void CBtlCommandWindow::ClearAllKaoButtonCursor()
{
    HideAllCursorFrames(0, 0);
    m_nCursorShown = 0;
    m_nAttention = 0;
    for (int32_t& slot : m_anFocusSlot) {
        slot = 0;
    }
    UpdateKaoButtonPos();
}

void CBtlCommandWindow::ClearCursorUnit() { m_nCursorIndex = -1; }

// A cursor already shown keeps its focus. Otherwise each army's focus moves to its unit nearest
// the pointer, and an army without units keeps its old slot. The result is the focused unit of the
// current army.
CUnitFormation* CBtlCommandWindow::ShowKaoButtonCursor()
{
    if (m_nCursorShown != 0) {
        UpdateKaoButtonPos();
        return pcFocusedUnit();
    }
    const CMouseCursorManager* cursor = pGetMouseCursorManager();
    const CNPOINT pointer = cursor != nullptr ? cursor->ptGetCursorPos() : CNPOINT(0, 0);
    for (int32_t army = 0; army < kArmies; ++army) {
        int64_t best = -1;
        for (int32_t s = 0; s < kSlots; ++s) {
            const CUnitFormation* unit = pcUnitAt(army, s);
            if (unit == nullptr) {
                continue;
            }
            CNPOINT screen;
            CUnitManager::MilliMeterToScreen(&screen, unit->ptGetCommanderPos());
            const int64_t dx = screen.x - pointer.x;
            const int64_t dy = screen.y - pointer.y;
            // The 64-bit differences keep the squares from overflowing. Distances are cut to whole
            // numbers, so squared sums of 25 and 26 both give 5, and the strict comparison below
            // then keeps the lower slot.
            const int64_t distance = llISqrt(dx * dx + dy * dy);
            if (best < 0 || distance < best) {
                best = distance;
                m_anFocusSlot[army] = s;
            }
        }
    }
    m_nCursorShown = 1;
    UpdateKaoButtonPos();
    return pcFocusedUnit();
}

// In mode 2 the cursor stays while a unit of the current army is selected or L is held, and is
// hidden otherwise. Other modes are left untouched.
void CBtlCommandWindow::UpdateShowFocus()
{
    if (nOpeMode() != 2) {
        return;
    }
    bool selected = false;
    for (int32_t s = 0; s < kSlots && m_nCurrentGunzei >= 0; ++s) {
        const CUnitFormation* unit = pcUnitAt(m_nCurrentGunzei, s);
        selected = selected || (unit != nullptr && isSelected(*unit));
    }
    if (selected || isHeldL()) {
        m_nCursorShown = 1;
    } else {
        HideCursor();
    }
}

void CBtlCommandWindow::UpdateUnitAttentionCursor()
{
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    const bool jumping = scene != nullptr && (scene->nGetJumpState(SBtlInputState::JUMP_L_ALONE) != 0 ||
                                              scene->nGetJumpState(SBtlInputState::JUMP_R_ALONE) != 0);
    // A jump in progress pauses the count without resetting it.
    if (m_nOwnBar == 0 || m_nCursorShown == 0 || jumping) {
        return;
    }
    // Counting from 0, the 31st call that gets here hides the cursor and clears the count for the
    // next showing.
    if (++m_nAttention >= kAttentionFrames) {
        m_nCursorShown = 0;
        m_nAttention = 0;
        UpdateKaoButtonPos();
    }
}

// ---- the enemy cursor ----

int32_t CBtlCommandWindow::SetCursorEnemyBase(int32_t right)
{
    const int32_t startArmy = (m_nEnemyCursor >> 4) & 15;
    const int32_t startSlot = m_nEnemyCursor & 15;
    // Armies without buttons are stepped over; the test against startArmy in the loops below ends
    // the search when no other army has any.
    const auto hasButtons = [this](int32_t army) { return army >= 0 && army < kArmies && m_anButtonCount[army] > 0; };
    int32_t army = startArmy;
    int32_t slot = startSlot;
    // At most every slot of every army once round.
    for (int32_t step = 0; step < kArmies * kSlots + kArmies; ++step) {
        if (right != 0) {
            if (++slot >= kSlots) {
                slot = 0;
                do {
                    army = (army + 1) % kArmies;
                } while (!hasButtons(army) && army != startArmy);
            }
        } else {
            if (--slot < 0) {
                slot = kSlots - 1;
                do {
                    // Adding kArmies - 1 instead of subtracting 1 keeps the remainder
                    // non-negative: army 0 wraps to kArmies - 1.
                    army = (army + kArmies - 1) % kArmies;
                } while (!hasButtons(army) && army != startArmy);
            }
        }
        // Back at the start, so there is no other unit to go to. The cursor stays where it was and
        // -1 is returned, even if the starting unit itself is still usable.
        if (army == startArmy && slot == startSlot) {
            return -1;
        }
        const CUnitFormation* unit = pcUnitAt(army, slot);
        if (unit != nullptr && !(isLostLeaveBar() && isLost(*unit))) {
            // The cursor moves only together with a returned unit id.
            m_nEnemyCursor = army * 16 + slot;
            return unit->nGetUnitID();
        }
    }
    return -1;
}

void CBtlCommandWindow::ShowFocusEnemy(int32_t id)
{
    // All cursors go first, zoom frames included, so that only buttons carrying this unit are
    // marked afterwards.
    HideAllCursorFrames(1, 1);
    for (int32_t army = 0; army < kArmies; ++army) {
        for (int32_t s = 0; s < kSlots; ++s) {
            CKaoButton& button = m_aaKaoButton[army][s];
            const CUnitFormation* unit = button.pcGetUnit();
            if (unit == nullptr || unit->nGetUnitID() != id) {
                continue;
            }
            if (button.isShown() != 0) {
                button.rCursor().SetVisible(1);
            }
            m_nFocusKind = 0;
            // Current army and slot must be set before ChangeGunzei below, which switches the bar
            // to that army.
            m_nCurrentGunzei = army;
            m_anFocusSlot[army] = s;
        }
    }
    // The id is locked even when no button carries it; pcGetJumpUnit later turns it into a unit.
    m_nLockedEnemy = id;
    m_nCursorShown = 1;
    ChangeGunzei(1);
    UpdateKaoButton();
}

// ---- tactics ----

bool CBtlCommandWindow::bInvocateSenpou(CUnitFormation* unit)
{
    // True means that the request was handed to the scene, not that the tactic has taken effect.
    if (unit == nullptr || g_pBtlSceneManager == nullptr || !unit->bExecutableSenpou()) {
        return false;
    }
    g_pBtlSceneManager->InvocatePlayerSenpou(unit);
    return true;
}

void CBtlCommandWindow::InvocateSenpouByKey(int32_t position)
{
    if (m_nCurrentGunzei < 0) {
        return;
    }
    int32_t slots[kSlots];
    const int32_t n = nBarOrder(m_nCurrentGunzei, slots);
    for (int32_t i = 0; i < n; ++i) {
        // position is matched against the button's stored nPos, not against the index in bar
        // order. The first match ends the search, whether or not its tactic can be used.
        if (m_aaButtonData[m_nCurrentGunzei][slots[i]].nPos == position) {
            bInvocateSenpou(pcUnitAt(m_nCurrentGunzei, slots[i]));
            return;
        }
    }
}

void CBtlCommandWindow::InvocateSenpouByPad()
{
    CUnitFormation* unit = pcFocusedUnit();
    if (unit != nullptr && isPlayable(unit)) {
        bInvocateSenpou(unit);
    }
}

// m_pLastSelect may be null; bInvocateSenpou then returns false.
bool CBtlCommandWindow::InvocateSenpouLastSelect() { return bInvocateSenpou(m_pLastSelect); }

// All signs are hidden first, so each early return below leaves none showing.
void CBtlCommandWindow::UpdateSenpouKeyGuide()
{
    for (auto& army : m_aaKaoButton) {
        for (CKaoButton& button : army) {
            button.rKeyGuide().SetVisible(0);
        }
    }
    if (!IsCurrentGunzeiPlayable()) {
        return;
    }
    CUnitFormation* chosen = nullptr;
    if (nOpeMode() == 2) {
        chosen = isHeldL() ? pcFocusedUnit() : nullptr;
    } else if (m_pLastSelect != nullptr && isSelected(*m_pLastSelect)) {
        int32_t selected = 0;
        for (int32_t s = 0; s < kSlots; ++s) {
            const CUnitFormation* unit = pcUnitAt(m_nCurrentGunzei, s);
            selected += unit != nullptr && isSelected(*unit) ? 1 : 0;
        }
        // The sign needs exactly one selected unit in the current army, and the last-selected unit
        // must belong to that army. With two selected it would be unclear whose tactic is meant,
        // so none is shown.
        chosen = selected == 1 && nSlotOfUnit(m_nCurrentGunzei, m_pLastSelect) >= 0 ? m_pLastSelect : nullptr;
    }
    if (chosen == nullptr || !chosen->bExecutableSenpou()) {
        return;
    }
    for (auto& army : m_aaKaoButton) {
        for (CKaoButton& button : army) {
            if (button.pcGetUnit() == chosen) {
                button.rKeyGuide().SetVisible(button.isShown() != 0 ? 1 : 0);
            }
        }
    }
}

// ---- others ----

void CBtlCommandWindow::UpdateHeikaAll()
{
    for (auto& army : m_aaKaoButton) {
        for (CKaoButton& button : army) {
            if (button.pcGetUnit() != nullptr) {
                button.UpdateHeikaSprite();
            }
        }
    }
}

// Returns nullptr when no button carries a unit with this id.
CQuorSurface* CBtlCommandWindow::pcGetFaceSurface(int32_t unit) const
{
    for (const auto& army : m_aaKaoButton) {
        for (const CKaoButton& button : army) {
            if (button.pcGetUnit() != nullptr && button.pcGetUnit()->nGetUnitID() == unit) {
                return button.pcGetFaceSurface();
            }
        }
    }
    return nullptr;
}

void CBtlCommandWindow::ToggleKeitou()
{
    if (g_pBtlSceneManager != nullptr) {
        g_pBtlSceneManager->SetKeitouDisp(g_pBtlSceneManager->isKeitouDisp() != 0 ? 0 : 1);
    }
}
