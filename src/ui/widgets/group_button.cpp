// The button group: its slots, the selection rules of its modes and the locking of check groups.
#include "ui/widgets/group_button.h"

#include <cstring>

#include "ui/widgets/widget_alloc.h"

// Keeps a fixed number of child buttons in gapless slots and decides which of them may be pushed.
// A push record goes from EventHandle through GetButtonCode to SetSelect, which either counts the
// button in through Select or, when the click released it, hands it to SetCancel. Both compare
// m_nPushCount with the group's limits and put the button back when a limit forbids the change. In
// locking mode each counted change is followed by a new lock pass, so the count must be right
// before LockButtonCheck runs. The slot and lock tables are made by the first AddButton.
CGroupButton::CGroupButton(uint32_t priority, const CREGION& area, int32_t count, eGBMODE mode, CField* parent,
                           ovra::IMemoryAllocator* allocator)
{
    Create(priority, area, count, mode, parent, allocator);
}

CGroupButton::~CGroupButton() { FreeTables(); }

void CGroupButton::Create(uint32_t priority, const CREGION& area, int32_t count, eGBMODE mode, CField* parent,
                          ovra::IMemoryAllocator* allocator)
{
    m_nCount = count;
    m_eMode = mode;
    CView::Create(0, priority, area, parent, allocator);
}

void CGroupButton::Destroy()
{
    // FreeTables asks pGetAllocator for the allocator, so it runs before the view is taken down.
    // It leaves both pointers null, so the destructor's later call frees nothing twice.
    FreeTables();
    CView::Destroy();
}

bool CGroupButton::bMakeTables()
{
    // Both tables exist or neither does, so testing one is enough.
    if (m_ppButtons != nullptr) {
        return true;
    }
    ovra::IMemoryAllocator* allocator = pGetAllocator();
    if (allocator == nullptr || m_nCount <= 0) {
        return false;
    }
    const uint32_t bytes = static_cast<uint32_t>(sizeof(CButton*)) * static_cast<uint32_t>(m_nCount);
    m_ppButtons = static_cast<CButton**>(allocator->Alloc(bytes, ovra::MakeAllocInfo(ovra::kAllocTagGame)));
    m_ppLocked = static_cast<CButton**>(allocator->Alloc(bytes, ovra::MakeAllocInfo(ovra::kAllocTagGame)));
    if (m_ppButtons == nullptr || m_ppLocked == nullptr) {
        // One of the two may have been made; FreeTables gives that one back and nulls both, and a
        // later AddButton can try again.
        FreeTables();
        return false;
    }
    // A null entry means an empty slot, and GetNum counts up to the first one, so the tables must
    // start zeroed.
    std::memset(m_ppButtons, 0, bytes);
    std::memset(m_ppLocked, 0, bytes);
    return true;
}

void CGroupButton::FreeTables()
{
    if (ovra::IMemoryAllocator* allocator = pGetAllocator(); allocator != nullptr) {
        if (m_ppButtons != nullptr) {
            allocator->Free(m_ppButtons);
        }
        if (m_ppLocked != nullptr) {
            allocator->Free(m_ppLocked);
        }
    }
    m_ppButtons = nullptr;
    m_ppLocked = nullptr;
}

// ---- slots ----

bool CGroupButton::AddButton(CButton* button)
{
    if (button == nullptr || !bMakeTables()) {
        return false;
    }
    // A button past the group's count would be a child that nothing tracks: it is refused.
    const int32_t slot = GetNum();
    if (slot >= m_nCount) {
        return false;
    }
    m_ppButtons[slot] = button;
    // Both check modes are odd (1 and 17) and radio is 0, so bit 0 of the mode decides.
    if (isCheckMode()) {
        button->SetCheckButton(true);
    } else {
        button->SetSwitchButton(true);
    }
    AddView(button);
    return true;
}

void CGroupButton::DelButton(CButton* button)
{
    if (button == nullptr) {
        return;
    }
    if (button == m_pcSelected) {
        m_nPushCount -= 1;
        m_pcSelected = nullptr;
    }
    DelView(button);
    // The slot is looked up before anything moves; -1 also covers tables that were never made, so
    // the loops below can index them.
    const int32_t index = GetIndex(button);
    if (index < 0) {
        return;
    }
    // Closes the gap, because GetNum would stop at it and lose the later buttons. With A B C D,
    // taking out B gives A C D D, and clearing the last slot leaves A C D and null.
    for (int32_t i = index; i + 1 < m_nCount; ++i) {
        m_ppButtons[i] = m_ppButtons[i + 1];
    }
    m_ppButtons[m_nCount - 1] = nullptr;
    // A button taken out is no longer the group's to unlock.
    for (int32_t i = 0; i < m_nCount; ++i) {
        if (m_ppLocked[i] == button) {
            m_ppLocked[i] = nullptr;
        }
    }
}

int32_t CGroupButton::GetNum() const
{
    int32_t n = 0;
    while (m_ppButtons != nullptr && n < m_nCount && m_ppButtons[n] != nullptr) {
        ++n;
    }
    return n;
}

CButton* CGroupButton::GetButton(int32_t n) const { return n >= 0 && n < GetNum() ? m_ppButtons[n] : nullptr; }

int32_t CGroupButton::GetIndex(CButton* button) const
{
    const int32_t filled = GetNum();
    for (int32_t i = 0; i < filled && button != nullptr; ++i) {
        if (m_ppButtons[i] == button) {
            return i;
        }
    }
    return -1;
}

// Gives the first match in slot order, or null when no button has the id; SetSelect accepts that
// null and does nothing.
CButton* CGroupButton::GetButtonCode(uint32_t id) const
{
    const int32_t filled = GetNum();
    for (int32_t i = 0; i < filled; ++i) {
        if (m_ppButtons[i]->uiGetId() == id) {
            return m_ppButtons[i];
        }
    }
    return nullptr;
}

// ---- selection ----

void CGroupButton::RedrawIfChanged(CButton* button, bool before)
{
    if (button->isPush() != before) {
        button->DrawView();
    }
}

void CGroupButton::Select(CButton* button, int32_t fromClick)
{
    // A clicked button has already toggled itself, so only a selection by program has to push it
    // here.
    if (fromClick == 0 && !button->isToggle()) {
        button->SetToggle(true);
    }
    // In check modes this is merely the button selected last; m_nPushCount tells how many are
    // pushed.
    m_pcSelected = button;
    m_nPushCount += 1;
}

void CGroupButton::SetSelect(CButton* button, int32_t fromClick)
{
    if (button == nullptr) {
        return;
    }
    const bool was = button->isPush();
    // A click that released its button (the button toggles itself before the group hears of it).
    if (fromClick != 0 && !was) {
        SetCancel(button, fromClick);
        // In check modes SetCancel may push the button again without drawing it, so the change is
        // drawn here.
        RedrawIfChanged(button, was);
        return;
    }
    if (isCheckMode()) {
        // With a maximum of 2 and two pushed, a click on a third button is undone by SetNormal and
        // the count stays 2.
        if (m_nPushCount < m_nMaxPush) {
            Select(button, fromClick);
        } else if (fromClick != 0) {
            button->SetNormal();
        }
        LockButtonCheck();
        RedrawIfChanged(button, was);
        return;
    }
    CButton* previous = m_pcSelected;
    if (previous == nullptr) {
        // Reached when nothing is selected. The count can still be at the maximum, since
        // ResetPushCount and CalcPushCount change it apart from the selection; then a clicked
        // button is only set held.
        if (m_nMaxPush > m_nPushCount) {
            Select(button, fromClick);
        } else {
            if (fromClick != 0) {
                button->SetHeld(true);
            }
            return;
        }
    } else if (previous != button) {
        // The old button leaves the count before Select adds the new one, so the count goes 1, 0,
        // 1 and stays within the radio maximum of 1.
        m_nPushCount -= 1;
        const bool previousWas = previous->isPush();
        previous->SetNormal();
        RedrawIfChanged(previous, previousWas);
        Select(button, fromClick);
    }
    RedrawIfChanged(button, was);
}

void CGroupButton::SetCancel(CButton* button, int32_t fromClick)
{
    if (button == nullptr) {
        return;
    }
    const bool was = button->isPush();
    if (isCheckMode()) {
        // With a minimum of 1, two pushed buttons may drop to one, but the last one stays.
        if (m_nMinPush < m_nPushCount) {
            if (fromClick == 0 && button->isToggle()) {
                button->SetNormal();
            }
            m_nPushCount -= 1;
            LockButtonCheck();
            RedrawIfChanged(button, was);
        } else if (fromClick != 0) {
            // The click has already released the button, so flipping the toggle pushes it again;
            // the count was never lowered and still fits.
            button->SetToggle(!button->isToggle());
        }
        return;
    }
    if (m_nMinPush > 0) {
        // A radio group cannot be emptied by a click.
        button->SetToggle(!button->isToggle());
        m_pcSelected = button;
    } else if (button == m_pcSelected) {
        // Only a minimum of 0 leads here, and it lets a radio group end up with no button
        // selected.
        m_nPushCount -= 1;
        m_pcSelected = nullptr;
    }
    RedrawIfChanged(button, was);
}

void CGroupButton::SetNormalButtons()
{
    m_pcSelected = nullptr;
    m_nPushCount = 0;
    const int32_t filled = GetNum();
    for (int32_t i = 0; i < filled; ++i) {
        m_ppButtons[i]->SetNormal();
        m_ppButtons[i]->DrawView();
    }
}

void CGroupButton::SetMaxPush(int32_t n)
{
    // A radio group keeps its maximum of 1.
    if (isCheckMode()) {
        m_nMaxPush = n;
    }
}

// ---- locking ----

void CGroupButton::LockButtonCheck()
{
    if (m_eMode == GBMODE_CHECK_LOCK) {
        // With a maximum of 2, a count of 2 locks the rest; at a count of 1 the pass only unlocks,
        // as 1 + 1 is not past 2.
        LockButton(m_nPushCount >= m_nMaxPush ? 1 : 0);
    }
}

void CGroupButton::LockButton(int32_t all)
{
    // Buttons locked by the last pass are unpushable and would be skipped below, so they are
    // released first and judged afresh.
    Unlock();
    const int32_t filled = GetNum();
    for (int32_t i = 0; i < filled; ++i) {
        CButton* button = m_ppButtons[i];
        const bool focused = (button->dwGetFlag() & kFlagFocus) != 0;
        // A button that is already unpushable was made so by someone else; leaving it out of
        // m_ppLocked keeps Unlock from making it pushable.
        if (button->isPush() || focused || !button->isPushable()) {
            continue;
        }
        if (all != 0 || m_nPushCount + 1 > m_nMaxPush) {
            button->SetPushable(0);
            for (int32_t j = 0; j < m_nCount; ++j) {
                if (m_ppLocked[j] == nullptr) {
                    m_ppLocked[j] = button;
                    break;
                }
            }
        }
    }
}

void CGroupButton::Unlock()
{
    if (m_eMode != GBMODE_CHECK_LOCK || m_ppLocked == nullptr) {
        return;
    }
    for (int32_t i = 0; i < m_nCount; ++i) {
        if (m_ppLocked[i] != nullptr) {
            m_ppLocked[i]->SetPushable(1);
            m_ppLocked[i] = nullptr;
        }
    }
}

// ---- events ----

void CGroupButton::EventHandle(SEventRecord& record)
{
    if (record.nType == SEventRecord::kTypePush) {
        SetSelect(GetButtonCode(record.uiId), 1);
    } else if (record.nType == kTypeReleaseLook && m_eMode == GBMODE_RADIO && m_pcSelected != nullptr) {
        // Only the look changes here: m_pcSelected and the count stay, so the pushed look can be
        // brought back.
        m_pcSelected->SetNormal();
        m_pcSelected->DrawView();
    } else if (record.nType == kTypePushedLook && m_eMode == GBMODE_RADIO && m_pcSelected != nullptr) {
        m_pcSelected->SetNormal();
        m_pcSelected->SetToggle(true);
        m_pcSelected->DrawView();
    }
}
