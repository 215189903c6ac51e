// The list box's input: the routing of pushes and cancels with the decisions that end the list, the
// pad's cursor moves (wrap on a fresh press, a page while the third key is held) with their short
// pans, the column cursor, decide and cancel, the press and release on the cursor line, the list
// switch with the filter dialog, sorting and select all.
#include <algorithm>
#include <cstdlib>

#include "ui/framework/callback_manager.h"
#include "ui/framework/window_system.h"
#include "ui/lists/image_list_base.h"
#include "ui/lists/list_manager.h"
#include "ui/widgets/draw_list_line.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/list_box.h"
#include "ui/widgets/list_header_view.h"
#include "ui/widgets/list_util.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/scroller.h"

namespace list_box_input_cpp {

bool bMultiLineKind() { return CListManager::nGetListCtrlKindNum() > 1; }

}  // namespace list_box_input_cpp

// Without a list area the whole list counts as one page. With one, 10 visible lines over 4 list
// lines give 4, and an empty list gives 0.
uint32_t CListBox::uiPageLines() const
{
    const CListArea* area = pcGetListArea();
    return area != nullptr ? std::min(area->uiGetVisibleLines(), uiGetLineCount()) : uiGetLineCount();
}

// Pad handlers build records and send them through here too, so the ignore flag and the pan test
// hold for them as for the mouse. A push that ended the list stops here; one that did not, and
// every right-button release, goes on to the base handler.
void CListBox::EventHandle(SEventRecord& record)
{
    if (record.nType == SEventRecord::kTypePush) {
        // The flag swallows one push and is cleared at once, so the push after it works again.
        if (isIgnoreNextPush() != 0) {
            SetIgnoreNextPush(0);
            return;
        }
        // The pan test comes first, so a push that arrives while the lines are moving never
        // reaches the decision.
        if (isPanning() != 0 || bLeftMouseHandle(record)) {
            return;
        }
    } else if (record.nType == SEventRecord::kTypeRightUp) {
        bRightMouseHandle(record);
    }
    CListCtrlWin::EventHandle(record);
}

void CListBox::DecideLine(int32_t command, bool keepPositions)
{
    // Stored before EndList. The first call takes the chosen line, not a scroll offset; the second
    // takes the cursor's line index.
    if (keepPositions) {
        CListManager::SetListCtrlNowScrollH(nGetChosenLine());
        CListManager::SetListCtrlNowCursorPos(static_cast<int32_t>(uiGetCursorLineIndex()));
    }
    EndList(nGetChosenLine(), 0, command);
}

// True only when the push ended the list. The base handler runs first for every push, whatever its
// id, and the chosen line is read after it, so a choice made there is the one decided.
bool CListBox::bLeftMouseHandle(SEventRecord& record)
{
    if (!CListCtrlWin::bLeftMouseHandle(record) || record.uiId != kLinePushId) {
        return false;
    }
    const int32_t chosen = nGetChosenLine();
    const bool inList = chosen >= 0 && static_cast<uint32_t>(chosen) < uiGetLineCount();
    switch (m_eMode) {
    case LBMODE_NORMAL:
    case LBMODE_SINGLE_DECIDE: {
        const CListArea* area = pcGetListArea();
        const uint32_t visible = area != nullptr ? area->uiGetVisibleLines() : uiGetLineCount();
        // One row beyond the visible lines is still accepted: with 10 visible of 50 lines, cursor
        // values 0 to 10 pass; with 4 lines in all, only 0 to 3.
        if (uiGetCursorLine() >= std::min(uiGetLineCount(), visible + 1) || !inList ||
            !isEnableSelect(static_cast<uint32_t>(chosen))) {
            return false;
        }
        DecideLine(LISTCMD_DECIDE, false);
        return true;
    }
    // The jump modes test only the chosen line, not the cursor's row, and have the positions kept.
    case LBMODE_JUMP:
    case LBMODE_JUMP_EDIT:
        if (!inList || !isEnableSelect(static_cast<uint32_t>(chosen))) {
            return false;
        }
        DecideLine(m_eMode == LBMODE_JUMP ? LISTCMD_OPEN_DETAIL : LISTCMD_OPEN_EDIT, true);
        return true;
    // In the other modes a push on a line does not end the list; on_ru_up does that, once the
    // number of selected lines fits.
    default:
        return false;
    }
}

bool CListBox::bRightMouseHandle(SEventRecord& record)
{
    if (list_box_input_cpp::bMultiLineKind()) {
        // Back to the level below; the chosen line is kept.
        const int32_t chosen = nGetChosenLine();
        PlayListSE(3);
        EndList(-1, 1, LISTCMD_BACK);
        // Written back after EndList, because that call was handed -1 as its line.
        SetChosenLine(chosen);
        return true;
    }
    CQuorNarButton* cancel = m_apButton[BTN_CANCEL];
    // Without a pushable cancel button this does nothing. EventHandle does not look at the answer
    // and passes the record to the base handler either way.
    if (cancel != nullptr && cancel->isPushable()) {
        return CListCtrlWin::bRightMouseHandle(record);
    }
    return false;
}

// A page move stops at the first line, while a single step wraps from the first line to the last,
// but only on a fresh press, so a held key halts at the top.
int32_t CListBox::on_lu_rdown(EVENT_DATA* event)
{
    const uint32_t cursor = uiGetCursorLineIndex();
    uint32_t line = 0;
    if (m_nPageMove != 0) {
        const uint32_t page = uiPageLines();
        // Compared before subtracting, since the values are unsigned: page 10 takes cursor 25 to
        // 15 and cursor 3 to 0.
        line = page > cursor ? 0 : cursor - page;
    } else if (cursor == 0) {
        // The empty list must leave here, or the count minus 1 below would wrap round to a huge
        // line number.
        if (g_WindowSystem.isButtonRepeating(event, kRepeatUp) || uiGetLineCount() == 0) {
            return 0;
        }
        line = uiGetLineCount() - 1;
    } else {
        line = cursor - 1;
    }
    bOffsetCursor(line);
    return 0;
}

int32_t CListBox::on_ld_rdown(EVENT_DATA* event)
{
    const uint32_t cursor = uiGetCursorLineIndex();
    const uint32_t count = uiGetLineCount();
    // Needed before both branches that follow, as count - 1 would wrap round for an empty list.
    if (count == 0) {
        return 0;
    }
    uint32_t line = 0;
    if (m_nPageMove != 0) {
        // A page move stops at the last line instead of wrapping: with 50 lines and a page of 10,
        // cursor 45 goes to 49.
        line = std::min(cursor + uiPageLines(), count - 1);
    } else if (cursor + 1 >= count) {
        if (g_WindowSystem.isButtonRepeating(event, kRepeatDown)) {
            return 0;
        }
        line = 0;
    } else {
        line = cursor + 1;
    }
    bOffsetCursor(line);
    return 0;
}

bool CListBox::bOffsetCursor(uint32_t line)
{
    const uint32_t cursor = uiGetCursorLineIndex();
    if (line == cursor || line >= uiGetLineCount()) {
        return false;
    }
    const CListArea* area = pcGetListArea();
    const int32_t h = area != nullptr ? static_cast<int32_t>(area->uiGetLineHeight()) : 32;
    const int64_t v = uiPageLines();
    const int64_t lines = int64_t{cursor} - int64_t{line};
    const int32_t d = static_cast<int32_t>(lines * h);
    const bool down = line > cursor;
    const int64_t top = nGetDrawnTop();
    const bool scroll = std::llabs(lines) >= v || (down && int64_t{line} >= top + v - 1) || (!down && line <= top);
    const bool image = IsImgList();
    // With step set, the list window's timer handler is run directly, right after the cursor index
    // is set. Image lists get no cursor sound here.
    auto move = [&](bool step) {
        if (!image) {
            PlayListSE(6);
        }
        SetCursorLineIndex(line);
        if (step) {
            CListWindow::TimerEventHandle(0);
        }
        return true;
    };
    if (!scroll) {
        return move(true);
    }
    if (isPanning() != 0) {
        return false;
    }
    CPanCallback* pan = pcGetPanCallback();
    // A pan callback that is not idle although no panning is reported is ended first; this key
    // press does nothing more and the cursor stays.
    if (pan != nullptr && pan->eGetState() != CPanCallback::STATE_IDLE) {
        pan->EndPan();
        return false;
    }
    if (pan != nullptr) {
        const CVScrollBar* bar = pcGetScrollBar();
        // At the end of the bar there is nothing left to pan, so only the cursor moves: position
        // 40 with page 10 of total 50 is stuck going down. A missing bar counts as stuck too.
        const bool stuck = bar == nullptr || (!down && bar->uiGetPos() == 0) ||
                           (down && bar->uiGetPos() + bar->uiGetPage() >= bar->uiGetTotal());
        if (stuck) {
            return move(true);
        }
    }
    // The crossed lines are toggled before the pan starts, because UpdateDrag works out its lines
    // from the drawn top and the drawn cursor row.
    if (isDragMode() != 0) {
        UpdateDrag();
    }
    if (pan != nullptr) {
        pan->StartPan(d, kPanFrames);
    }
    return move(std::abs(d) >= 2 * h);
}

// Works on places from left to right and converts back to a column index at the end. It does
// nothing while a list callback is in any state but LISTSTATE_NONE.
void CListBox::MoveColumnCursor(int32_t step, uint32_t repeatBit, const EVENT_DATA* event)
{
    CListHeaderView* header = pcGetHeader();
    const CDrawListLine* source = pcGetSource();
    if (header == nullptr || source == nullptr ||
        (pcGetListCallback() != nullptr && pcGetListCallback()->eGetState() != LISTSTATE_NONE)) {
        return;
    }
    const uint32_t columns = source->uiGetItemTotal(0);
    const bool checkBox = source->IsCheckBox();
    const int32_t places = static_cast<int32_t>(columns) + (checkBox ? 1 : 0);
    if (places <= 0) {
        return;
    }
    // Screen order: the check-box column (index columns) first, then 0 .. columns - 1.
    const uint32_t column = uiGetColumnCursor();
    // With 5 columns and a check box, column 5 is place 0 and column 0 is place 1; a step left
    // from place 0 wraps to place 5, which is column 4.
    int32_t place = checkBox ? (column == columns ? 0 : static_cast<int32_t>(column) + 1) : static_cast<int32_t>(column);
    place += step;
    if (place < 0 || place >= places) {
        if (g_WindowSystem.isButtonRepeating(event, repeatBit)) {
            return;
        }
        place = place < 0 ? places - 1 : 0;
    }
    const uint32_t target = checkBox ? (place == 0 ? columns : static_cast<uint32_t>(place - 1))
                                     : static_cast<uint32_t>(place);
    CREGION cell;
    // Looked up before any sound or change, so a column without a cell leaves the cursor as it
    // was.
    if (!header->bGetClickItemArea(source, target, cell)) {
        return;
    }
    PlayListSE(6);
    header->UpdateCursor(1, target, &cell, 0);
    SetColumnCursor(target);
    ShowTateLineCursor(cell);
}

int32_t CListBox::on_ll_rdown(EVENT_DATA* event)
{
    MoveColumnCursor(-1, kRepeatLeft, event);
    return 0;
}

int32_t CListBox::on_lr_rdown(EVENT_DATA* event)
{
    MoveColumnCursor(1, kRepeatRight, event);
    return 0;
}

// Decides the selection as a whole, not the line under the cursor: the number of selected lines
// must lie within the source's limits, both ends included. A missing check function counts as
// agreement.
int32_t CListBox::on_ru_up(EVENT_DATA* /*event*/)
{
    CDrawListLine* source = pcGetSource();
    if (source == nullptr) {
        return 0;
    }
    const uint32_t count = source->uiGetSelectNum();
    const PFN_LISTBOX_CHECK check = CListManager::pcGetListCtrlDecideCheckFunc();
    const bool allowed = (check == nullptr || check(this) != 0) && count >= source->uiGetMinSelect() &&
                         count <= source->uiGetMaxSelect();
    if (!allowed || (m_eMode == LBMODE_VIEW && CListManager::IsListCtrlCampaignIkusei() != 0)) {
        PlayListSE(5);
        return 0;
    }
    PlayListSE(m_eMode == LBMODE_JUMP || m_eMode == LBMODE_VIEW ? 3 : 1);
    if (CListManager::eGetListCtrlThirdBtn() == 1) {
        for (uint32_t line = 0; line < uiGetLineCount(); ++line) {
            source->SetSelect(line, 0);
        }
        SetChosenLine(0);
    }
    EndList(nGetChosenLine(), 0, LISTCMD_DECIDE);
    return 0;
}

// Builds a right-button release, so the pad's cancel takes the same path as the mouse's.
int32_t CListBox::on_rd_up(EVENT_DATA* /*event*/)
{
    SEventRecord record{};
    record.nType = SEventRecord::kTypeRightUp;
    EventHandle(record);
    return 0;
}

int32_t CListBox::on_rr_down(EVENT_DATA* event)
{
    // Set before the press is handled; while it stays on, a cursor move that scrolls toggles the
    // lines it crosses.
    SetDragMode(1);
    CListCtrlWin::OnMouseLeftDown(event);
    return 0;
}

// Drag mode ends first, then the release is handled, and last the line push is sent, which may end
// the list.
int32_t CListBox::on_rr_up(EVENT_DATA* event)
{
    SetDragMode(0);
    CListCtrlWin::OnMouseLeftUp(event);
    SEventRecord record{};
    record.nType = SEventRecord::kTypePush;
    record.uiId = kLinePushId;
    EventHandle(record);
    return 0;
}

// When the third button setting is 1 this key is select all, handled on release, so page moves are
// not switched on.
int32_t CListBox::on_rl_down(EVENT_DATA* /*event*/)
{
    if (CListManager::eGetListCtrlThirdBtn() != 1) {
        m_nPageMove = 1;
    }
    return 0;
}

int32_t CListBox::on_rl_up(EVENT_DATA* /*event*/)
{
    if (CListManager::eGetListCtrlThirdBtn() != 1) {
        m_nPageMove = 0;
        return 0;
    }
    CQuorNarButton* third = m_apButton[BTN_THIRD];
    if (third != nullptr && third->isPushable()) {
        SEventRecord record{};
        // bLeftMouseHandle answers false for this id, so the push reaches the base handler.
        record.nType = SEventRecord::kTypePush;
        record.uiId = CMD_SELECT_ALL;
        EventHandle(record);
        m_nPageMove = 0;
    } else {
        PlayListSE(5);
    }
    return 0;
}

int32_t CListBox::on_rl_ignore_up(EVENT_DATA* /*event*/)
{
    // Page moves end here as well, or they would stay on after a release that was ignored.
    m_nPageMove = 0;
    return 0;
}

int32_t CListBox::on_l2_up(EVENT_DATA* /*event*/)
{
    // The map switch has precedence: a list with both settings never opens the filter dialog from
    // this key.
    if (CListManager::IsListCtrlKirikae() != 0) {
        PlayListSE(1);
        EndList(-1, 1, LISTCMD_SHOW_MAP);
    } else if (CListManager::IsListCtrlCostLimit() != 0) {
        PlayListSE(1);
        if (bOpenCostSelectionDlg()) {
            // The list is opened again over the new limits; the box itself stays unfinished.
            SetChosenLine(-1);
            CInpEvent::s_dwValue = 1;
            CListManager::bSetListCtrlCmd(LISTCMD_DECIDE);
        }
    }
    return 0;
}

int32_t CListBox::on_r2_up(EVENT_DATA* /*event*/)
{
    // With the cursor on the check boxes, the index handed over equals the column count.
    SortItem(uiGetColumnCursor());
    return 0;
}

int32_t CListBox::on_r3_up(EVENT_DATA* /*event*/)
{
    AllSelect();
    return 0;
}

void CListBox::AllSelect()
{
    CDrawListLine* source = pcGetSource();
    if (source == nullptr || !source->IsCheckBox() || CListManager::IsListCtrlNotCreateAllCheck() != 0) {
        return;
    }
    const uint32_t target = uiKeyGuideTarget();
    // A target of 0 leaves without a sound or a redraw.
    if (target == 0) {
        return;
    }
    if (source->uiGetSelectNum() < target) {
        // The count is read again for each line, so lines already selected are included: with
        // target 5 and 3 selected, the loop stops after two more.
        for (uint32_t line = 0; line < uiGetLineCount() && source->uiGetSelectNum() < target; ++line) {
            if (source->IsEnabledContinueAllCheck(line)) {
                source->SetSelect(line, 1);
                // Asked again because the source may not have taken the selection; the chosen line
                // ends on the last line found selected.
                if (source->IsSelected(line)) {
                    SetChosenLine(static_cast<int32_t>(line));
                }
            }
        }
        PlayListSE(1);
    } else {
        for (uint32_t line = 0; line < uiGetLineCount(); ++line) {
            source->SetSelect(line, 0);
        }
        SetChosenLine(0);
        PlayListSE(3);
    }
    SetFullRedraw();
    DrawList(0);
    UpdateButton();
    UpdateSelect();
    DrawNarration("");
    if (CImageListBase* images = pcGetImageList()) {
        images->RefreshBtn();
    }
}

// Also the null check for bDragToggle, which uses the source untested; both UpdateDrag forms ask
// this first.
bool CListBox::bDragSelects() const
{
    return m_eMode == LBMODE_MULTI && pcGetSource() != nullptr && pcGetSource()->uiGetMaxSelect() > 1;
}

bool CListBox::bDragToggle(uint32_t line)
{
    CDrawListLine* source = pcGetSource();
    if (source->IsSelected(line)) {
        // Under this rule of the source a drag can select lines but not deselect them.
        if (source->IsMinMaxOnceSelect()) {
            return false;
        }
        source->SetSelect(line, 0);
        return true;
    }
    if (!source->IsSelectable(line)) {
        return false;
    }
    source->SetSelect(line, 1);
    return true;
}

void CListBox::UpdateDrag()
{
    const int32_t s = nGetDrawnCursorRow();
    if (!bDragSelects() || s == -1) {
        return;
    }
    const int32_t e = nGetNewCursorRow();
    const int32_t k = e == -1 ? 1 : std::max(1, std::abs(e - s));
    const int64_t top = nGetDrawnTop();
    const uint32_t before = dwGetDisplaySelectableFlag();
    bool changed = false;
    for (int32_t i = 0; i < k; ++i) {
        const int64_t line = e > s ? top + s + i : top + s - i;
        // The sign is tested before the cast, and a deriving list may refuse further lines through
        // isEnableSelect; a refused line is skipped and the loop goes on.
        if (line < 0 || !isEnableSelect(static_cast<uint32_t>(line))) {
            continue;
        }
        if (!bDragToggle(static_cast<uint32_t>(line))) {
            continue;
        }
        changed = true;
        SetRowChanged(1);
        SetChosenLine(static_cast<int32_t>(line));
        // The drawn cursor follows line by line. The loop counts from its own copy of the starting
        // row, so this does not shift the lines still to come.
        SetDrawnCursorRow(static_cast<int32_t>(line - top));
        DrawList(0);
    }
    if (!changed) {
        return;
    }
    // A toggle can change which other lines may be selected, for instance when the maximum is
    // reached; then every row needs drawing, not just the toggled ones.
    if (dwGetDisplaySelectableFlag() != before) {
        SetFullRedraw();
        DrawList(0);
    }
    UpdateSelect();
    UpdateButton();
}

void CListBox::UpdateDrag(int32_t edge)
{
    if (!bDragSelects()) {
        return;
    }
    const int64_t top = nGetDrawnTop();
    const int64_t line = edge != 0 ? top : top + nGetSlotCount() - 3;
    if (line < 0 || line >= top + int64_t{uiPageLines()} + 2 || line >= int64_t{uiGetLineCount()}) {
        return;
    }
    bDragToggle(static_cast<uint32_t>(line));
    SetRowChanged(1);
    DrawList(0);
    SetFullRedraw();
    DrawList(0);
    UpdateSelect();
    UpdateButton();
}
