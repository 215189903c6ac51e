// The image list's cursor: the left and right keys with their wrap-around, the focus that waits for
// the animation to rest, the focus events translated for the parents, the edge test, the rows'
// selection and the link to a list box whose line cursor and the list follow each other.
#include "ui/framework/window_system.h"
#include "ui/lists/image_list_base.h"
#include "ui/lists/image_list_btn.h"
#include "ui/lists/image_list_ring.h"
#include "ui/lists/sel_data.h"
#include "ui/widgets/list_box.h"
#include "ui/widgets/scroller.h"

// Turns the button into its index and passes that to the overload taking a number. A negative
// index, meaning the button was not found, is dropped.
void CImageListBase::OnSelectImage(CImageListBtn* button)
{
    const int32_t index = nIndexOfButton(button);
    if (index >= 0) {
        OnSelectImage(static_cast<uint32_t>(index));
    }
}

// Asks the window system rather than m_pcFocusedButton, which only remembers the last button and
// can differ from the real focus. The result is a place in m_apcButton, not a row. The null test
// matters because an empty slot would otherwise match when no view has focus.
int32_t CImageListBase::nFocusedButtonIndex() const
{
    const CView* focus = g_WindowSystem.pGetFocusView();
    for (int32_t i = 0; i < m_nButtons; ++i) {
        if (focus != nullptr && m_apcButton[i] == focus) {
            return i;
        }
    }
    return -1;
}

// Leaves m_uiFocusImage alone, so callers must set the row that goes with the button themselves.
void CImageListBase::FocusButton(CImageListBtn* button)
{
    m_pcFocusedButton = button;
    g_WindowSystem.SetFocusView(button, 0);
}

// Shifts the target, not m_nPosition. The scroll bar is synced last so that it reads the new
// target.
void CImageListBase::MakeMove(int32_t move)
{
    m_nLastMove = move;
    m_nTarget = static_cast<int32_t>(int64_t{m_nTarget} + move);
    bDefenceListLoop(m_nTarget, 0);
    SyncScrollBarToTarget();
}

void CImageListBase::EventHandle(SEventRecord& record)
{
    bool resync = false;
    if (record.nType == kTypeScroll) {
        // The parameter is reinterpreted as signed: 0xFFFFFFFF is -1, which with a step of 100
        // gives a change of -100. A zero change keeps m_nLastMove as it was, though the scroll bar
        // is still synced.
        const int64_t change = int64_t{static_cast<int32_t>(record.dwParam)} * m_nStep;
        if (change != 0) {
            m_nLastMove = static_cast<int32_t>(change);
            m_nTarget = static_cast<int32_t>(int64_t{m_nTarget} + change);
            bDefenceListLoop(m_nTarget, 0);
        }
        resync = true;
    } else if (record.nType == SEventRecord::kTypeFocus) {
        // The subtraction is unsigned and wraps for ids below the base, so the next line tests the
        // id itself as well. A focus event from button 2 while it shows row 7 leaves here as
        // kButtonIdBase + 7.
        const uint32_t sender = record.uiId - kButtonIdBase;
        if (record.uiId >= kButtonIdBase && sender < static_cast<uint32_t>(m_nButtons)) {
            record.uiId = kButtonIdBase + static_cast<uint32_t>(nGetImgIndex(sender));
        }
    } else if (record.nType == SEventRecord::kTypePan) {
        resync = true;
    }
    if (resync) {
        SyncScrollBarToTarget();
    }
    // Comes after the translation, because the record is changed in place and the base must be
    // given the row's id rather than the button's.
    CView::EventHandle(record);
}

// Passes focus on to the remembered button while that is visible. Otherwise button 0 and row 0
// become the remembered pair. The base handler runs in either case.
void CImageListBase::OnSetFocus()
{
    if (m_pcFocusedButton != nullptr && m_pcFocusedButton->isVisible()) {
        g_WindowSystem.SetFocusView(m_pcFocusedButton, 0);
        m_pcFocusedButton->UpdateBalloon();
    } else if (m_apcButton[0] != nullptr) {
        m_pcFocusedButton = m_apcButton[0];
        m_uiFocusImage = 0;
    }
    CView::OnSetFocus();
}

int32_t CImageListBase::on_lu_rdown(EVENT_DATA* event) { return CView::on_lu_rdown(event); }

int32_t CImageListBase::on_ld_rdown(EVENT_DATA* event) { return CView::on_ld_rdown(event); }

// Moves the focus by one row. Inside the list it goes straight to the neighbouring button; at an
// end it records the row to focus and leaves the focusing to ResolvePendingFocus.
void CImageListBase::StepFocus(int32_t direction, EVENT_DATA* event)
{
    // Left (-1) wraps from the first row to the last, right (+1) from the last to the first; a held
    // repeat of the direction does not wrap.
    const bool left = direction < 0;
    // Needs at least one row, since m_uiCount - 1 would wrap around at zero. Both key handlers
    // return early for one row or none.
    const uint32_t edge = left ? 0 : m_uiCount - 1;
    bool moved = false;
    if (m_uiFocusImage == edge) {
        if (!g_WindowSystem.isButtonRepeating(event, left ? kRepeatLeft : kRepeatRight)) {
            m_uiFocusImage = left ? m_uiCount - 1 : 0;
            m_nFocusPending = 1;
            // Wrapping travels against the direction of a normal step. With 10 rows, a page of 4
            // and a step of 100, left from row 0 moves by -100 * 6 = -600 and right from row 9 by
            // 100 * 9 = 900. If all rows fit on the page, the left move is 0 and just the focus
            // changes.
            const int64_t rest = int64_t{m_uiCount} - m_nPage;
            const int64_t move = left ? -int64_t{m_nStep} * (rest > 0 ? rest : 0)
                                      : int64_t{m_nStep} * (int64_t{m_uiCount} - 1);
            if (move != 0) {
                MakeMove(static_cast<int32_t>(move > INT32_MAX ? INT32_MAX : (move < INT32_MIN ? INT32_MIN : move)));
            }
        }
    } else if (const int32_t focused = nFocusedButtonIndex(); focused >= 0) {
        // Adding m_nButtons keeps the sum from going negative: with 7 buttons, left from button 0
        // gives 0 + 7 - 1 = 6.
        const int32_t candidate = image_list_ring::nNormalize(focused + m_nButtons + direction, m_nButtons);
        CImageListBtn* button = m_apcButton[candidate];
        if (button != nullptr && button->isVisible() && button->isEnable()) {
            m_uiFocusImage = static_cast<uint32_t>(int64_t{m_uiFocusImage} + direction);
            if (IsMarettaCursor(candidate, 1) && m_nStep != 0) {
                MakeMove(left ? m_nStep : -m_nStep);
            }
            FocusButton(button);
            PlayButtonSE(kFocusSE);
            moved = true;
        }
    }
    // The key handlers refuse input while a focus is pending, so the flag can be set here only by
    // the wrap above. Focus is taken from every view until ResolvePendingFocus assigns it. A held
    // key stopped at the edge changes nothing and makes no sound.
    if (!moved && m_nFocusPending != 0) {
        g_WindowSystem.SetFocusView(nullptr, 0);
        PlayButtonSE(kFocusSE);
    }
}

int32_t CImageListBase::on_ll_rdown(EVENT_DATA* event)
{
    // While a wrap is pending, m_uiFocusImage already names the new row although its button has no
    // focus yet, so a further step would start from a mismatched pair.
    if (m_uiCount <= 1 || m_nFocusPending != 0) {
        return 0;
    }
    StepFocus(-1, event);
    return CView::on_ll_rdown(event);
}

int32_t CImageListBase::on_lr_rdown(EVENT_DATA* event)
{
    if (m_uiCount <= 1 || m_nFocusPending != 0) {
        return 0;
    }
    StepFocus(1, event);
    return CView::on_lr_rdown(event);
}

// Tells whether a button lies within the given number of steps of the page's edge, or beyond it.
// For a ring of 700, a step of 100, a page of 4 and position 0, edge is (700 - 400) / 2 = 150;
// with steps at 1, x up to 250 or from 450 qualifies, so buttons 3 and 4 do not.
bool CImageListBase::IsMarettaCursor(int32_t buttonIndex, int32_t steps)
{
    const int32_t length = nGetRingLength();
    const int32_t p = image_list_ring::nNormalize(m_nPosition, length);
    const int32_t x = image_list_ring::nNormalize(static_cast<int32_t>(int64_t{buttonIndex} * m_nStep + p), length);
    const int64_t edge = (int64_t{length} - int64_t{m_nStep} * m_nPage) / 2;
    const int64_t reach = int64_t{steps} * m_nStep;
    return x <= edge + reach || x >= length - edge - reach;
}

// Finishes a wrap by focusing the button that now shows m_uiFocusImage. If none does and no view
// has focus, button 0 takes it with row 0; a view that gained focus meanwhile keeps it. The flag
// is cleared in every case, which lets the keys work again.
void CImageListBase::ResolvePendingFocus()
{
    if (m_nFocusPending == 0) {
        return;
    }
    for (int32_t i = 0; i < m_nButtons; ++i) {
        CImageListBtn* button = m_apcButton[i];
        if (button != nullptr && nGetImgIndex(static_cast<uint32_t>(i)) == static_cast<int32_t>(m_uiFocusImage)) {
            FocusButton(button);
            break;
        }
    }
    if (g_WindowSystem.pGetFocusView() == nullptr && m_apcButton[0] != nullptr) {
        FocusButton(m_apcButton[0]);
        m_uiFocusImage = 0;
    }
    m_nFocusPending = 0;
}

void CImageListBase::RelatedListBoxStep()
{
    if (m_pcListBox == nullptr) {
        return;
    }
    // Redraws a button only when its focus flag really changes, so calling this repeatedly at rest
    // costs no drawing.
    const auto setFocusBit = [](CImageListBtn* button, bool on) {
        if (button->isFocused() != on) {
            button->SetViewFlag(kFlagFocus, on);
            button->DrawImage(button->isPush() ? 1 : 0);
        }
    };
    if (m_pcListBox->bHideCursor()) {
        m_pcListBox->HideCursor();
        ForEachButton([&](CImageListBtn* button) { setFocusBit(button, false); });
        return;
    }
    if (m_nListFocus == 0) {
        // The list box's cursor now stands where the list put it: a later move of the cursor, also back
        // to the line the list box last reported, is a move the list follows.
        const auto row = static_cast<uint32_t>(nGetImgIndexOfBasePosition(m_nPosition));
        m_pcListBox->SetCursor(row);
        m_uiListFocusIndex = row;
    }
    const int32_t atBase = nGetBtnIndexOfBasePosition(m_nPosition);
    // Position and target must fall on the same base button before it is marked, so no button
    // shows focus while the list travels further than that.
    const bool resting = nGetBtnIndexOfBasePosition(m_nTarget) == atBase;
    const CImageListBtn* focused = resting ? m_apcButton[atBase] : nullptr;
    ForEachButton([&](CImageListBtn* button) { setFocusBit(button, button == focused); });
}

void CImageListBase::SetFocus(uint32_t index, int32_t /*animate*/)
{
    if (index == m_uiListFocusIndex) {
        return;
    }
    // While already following the list box, the last reported line is the starting point, so quick
    // cursor moves add up on the target instead of being measured from a position still in motion.
    // From row 3 to row 5 with a step of 100, the target changes by (3 - 5) * 100 = -200.
    const int64_t from = m_nListFocus != 0 ? int64_t{m_uiListFocusIndex} : nGetImgIndexOfBasePosition(m_nPosition);
    const int64_t target = int64_t{m_nTarget} + (from - int64_t{index}) * m_nStep;
    m_nTarget = target > INT32_MAX ? INT32_MAX : (target < INT32_MIN ? INT32_MIN : static_cast<int32_t>(target));
    m_uiListFocusIndex = index;
    // Stops RelatedListBoxStep from putting the list box's cursor back on the row at the base
    // position.
    m_nListFocus = 1;
}

bool CImageListBase::IsSelect(uint32_t index) const
{
    return m_pcRows != nullptr && index < m_uiCount && m_pcRows[index].isSelected();
}

void CImageListBase::SetSelect(uint32_t index, int32_t on)
{
    if (m_pcRows == nullptr || index >= m_uiCount || !m_pcRows[index].isSelectable()) {
        return;
    }
    // In a single-choice list the old choice goes first; clearing after the new row was set would
    // remove that one too.
    if (on != 0 && m_uiSelectMax <= 1) {
        ClearSelect();
    }
    m_pcRows[index].SetSelected(on != 0);
    AdjustImageArea();
}

// Compares addresses, not contents. Several rows may match; in a single-choice list each match
// clears the one before, so the last remains chosen.
void CImageListBase::SetSelect(const void* object, int32_t on)
{
    for (uint32_t i = 0; i < m_uiCount && m_pcRows != nullptr; ++i) {
        if (m_pcRows[i].pGetData() == object) {
            SetSelect(i, on);
        }
    }
}

// Also clears rows that are not selectable, which SetSelect would refuse to change.
void CImageListBase::ClearSelect()
{
    for (uint32_t i = 0; i < m_uiCount && m_pcRows != nullptr; ++i) {
        m_pcRows[i].SetSelected(false);
    }
    ForEachButton([](CImageListBtn* button) {
        button->SetHeld(false);
        button->DrawView();
    });
    AdjustImageArea();
}

// Rows that cannot be selected are ignored, so an empty list, or one with nothing selectable,
// counts as fully selected.
bool CImageListBase::bAllSelect() const
{
    for (uint32_t i = 0; i < m_uiCount && m_pcRows != nullptr; ++i) {
        if (m_pcRows[i].isSelectable() && !m_pcRows[i].isSelected()) {
            return false;
        }
    }
    return true;
}

void CImageListBase::SwitchAllSelect()
{
    // Decided once before the loop, as bAllSelect reads the flags the loop changes. A partly
    // selected list is completed first; the next call clears it.
    const bool select = !bAllSelect();
    PlayButtonSE(select ? kSelectAllSE : kClearAllSE);
    for (uint32_t i = 0; i < m_uiCount && m_pcRows != nullptr; ++i) {
        if (m_pcRows[i].isSelectable()) {
            m_pcRows[i].SetSelected(select);
        }
    }
}
