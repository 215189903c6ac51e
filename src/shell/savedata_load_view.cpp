// The load dialog's view: slot lines, pages and their slide, focus, selection and the pane.
#include "shell/savedata_load_view.h"

#include "sound/sound_manager.h"

namespace savedata_load_view {

// An id below kSlotId wraps round in the unsigned subtraction and comes out negative, which isSlot
// refuses: 4135 gives slot 7, while 0 gives -4128.
int32_t nSlotOfId(uint32_t id) { return static_cast<int32_t>(id - CSavedataLoadView::kSlotId); }

}  // namespace savedata_load_view

bool CSavedataLoadView::Create(uint32_t id, uint32_t priority, int32_t origin)
{
    m_uiId = id;
    m_uiPriority = priority;
    m_nOrigin = origin;
    // The read has to come first, because it sets m_nLatestSlot, from which the page and the focus
    // below are taken.
    m_nValidCount = SavedataLoad(0);
    m_nSelectedSlot = -1;
    m_fSlideTimer = 0.0f;
    m_bSlideStart = false;
    m_bSlideBusy = false;
    // With slot 7 as the latest the view opens on page 1 (7 / 5); with no save at all it opens on
    // page 0 with the focus on slot 0.
    m_nCurrentPage = m_nLatestSlot >= 0 ? m_nLatestSlot / kSaveSlotsPerPage : 0;
    m_nPreviousPage = m_nCurrentPage;
    for (int32_t slot = 0; slot < CSaveLoad::kSlotNum; ++slot) {
        m_anSnapshotX[slot] = m_nOrigin;
        m_abSnapshotShown[slot] = false;
    }
    m_bSlotsHidden = false;
    m_nFocusSlot = m_nLatestSlot >= 0 ? m_nLatestSlot : 0;
    UpdateInfo(kSlotId + static_cast<uint32_t>(m_nFocusSlot));
    return true;
}

int32_t CSavedataLoadView::SavedataLoad(int32_t kind)
{
    // The unsigned comparison refuses a negative kind as well.
    if (static_cast<uint32_t>(kind) >= static_cast<uint32_t>(kSaveDataKindNum)) {
        return 0;
    }
    // The entries are set to -1 on the first read only. Later reads write just the slots that
    // exist, so an entry can outlive its save; CheckSelected therefore asks the table too.
    if (!m_bSlotsMade) {
        m_bSlotsMade = true;
        for (int32_t& index : m_anSlotIndex) {
            index = -1;
        }
    }
    const int32_t count = m_Table.nRead();
    for (int32_t slot = 0; slot < CSaveLoad::kSlotNum; ++slot) {
        if (m_Table.isExisting(slot)) {
            m_anSlotIndex[slot] = slot;
        }
    }
    m_nLatestSlot = m_Table.nGetNewest();
    return count;
}

int32_t CSavedataLoadView::nGetSlotIndex(int32_t slot) const { return isSlot(slot) ? m_anSlotIndex[slot] : -1; }

void CSavedataLoadView::GetLineText(int32_t slot, char (&out)[kSaveSlotLineMax]) const
{
    FormatLoadDlgSlotLine(m_Table, slot, m_nLatestSlot, out);
}

bool CSavedataLoadView::isButtonVisible(int32_t slot) const
{
    return isSlot(slot) && !m_bSlotsHidden && slot / kSaveSlotsPerPage == m_nCurrentPage;
}

bool CSavedataLoadView::isSnapshotVisible(int32_t slot) const { return isSlot(slot) && m_abSnapshotShown[slot]; }

int32_t CSavedataLoadView::nGetSnapshotX(int32_t slot) const { return isSlot(slot) ? m_anSnapshotX[slot] : 0; }

void CSavedataLoadView::EventHandle(const SEventRecord& event)
{
    if (event.nType == SEventRecord::kTypePush) {
        // Ids 4112 to 4114 are pages 0 to 2. The rest of the range gives 3 to 9, which EnterTab
        // refuses, but the pane is emptied in either case.
        if (event.uiId >= kTabId && event.uiId <= kTabPushLast) {
            EnterTab(static_cast<int32_t>(event.uiId - kTabId));
            UpdateInfo(0);
        } else {
            CheckSelected(event.uiId);
        }
    } else if (event.nType == SEventRecord::kTypeFocus && event.uiId >= kSlotId && event.uiId <= kFocusIdLast) {
        const int32_t slot = savedata_load_view::nSlotOfId(event.uiId);
        // Focus ids run on past the last slot line (4142). Such an id leaves the focus where it
        // was, yet UpdateInfo still empties the pane.
        if (isSlot(slot)) {
            m_nFocusSlot = slot;
        }
        UpdateInfo(event.uiId);
    }
}

void CSavedataLoadView::CheckSelected(uint32_t id)
{
    const int32_t slot = savedata_load_view::nSlotOfId(id);
    // A push that fails one of these tests leaves an earlier selection standing; it does not clear
    // it.
    if (id >= kSlotId && isSlot(slot) && m_anSlotIndex[slot] == slot && isPushable(slot)) {
        m_nSelectedSlot = slot;
    }
}

int32_t CSavedataLoadView::IsSelected() const
{
    return m_nSelectedSlot >= 0 && m_Table.isExisting(m_nSelectedSlot) ? 1 : 0;
}

void CSavedataLoadView::GetSelectedFile(int32_t& slot) const
{
    if (m_nSelectedSlot >= 0) {
        slot = m_nSelectedSlot;
    }
}

void CSavedataLoadView::UpdateInfo(uint32_t id)
{
    const int32_t slot = savedata_load_view::nSlotOfId(id);
    // Callers use this branch on purpose: UpdateInfo(0) is how a page change empties the pane.
    if (id < kSlotId || !isSlot(slot) || !m_Table.isExisting(slot)) {
        m_Pane.Clear();
        return;
    }
    m_Pane.Show(&m_Table.aHeader[slot]);
}

void CSavedataLoadView::ChangePage(int32_t page)
{
    EnterTab(page);
    UpdateInfo(0);
    sndmgrPlaySE(static_cast<eSE_ID>(kSePage), false, static_cast<eSE_CANCEL_TYPE>(kSeCancelType));
}

int32_t CSavedataLoadView::on_l1_rdown()
{
    if (!m_bSlideBusy) {
        // Adding the page count before the remainder keeps the result from going negative: from
        // page 0, (0 + 3 - 1) % 3 gives page 2.
        ChangePage((m_nCurrentPage + kSaveSlotPageNum - 1) % kSaveSlotPageNum);
    }
    return 0;
}

int32_t CSavedataLoadView::on_r1_rdown()
{
    if (!m_bSlideBusy) {
        ChangePage((m_nCurrentPage + 1) % kSaveSlotPageNum);
    }
    return 0;
}

void CSavedataLoadView::MoveFocus(int32_t step)
{
    if (isSlot(m_nFocusSlot) && !m_bSlotsHidden) {
        const int32_t row = m_nFocusSlot % kSaveSlotsPerPage;
        // The remainder of a negative number is negative in C++, so the page size is added and the
        // remainder taken again: row 0 with step -1 goes -1, 4, 4.
        const int32_t to = ((row + step) % kSaveSlotsPerPage + kSaveSlotsPerPage) % kSaveSlotsPerPage;
        // Going through EventHandle changes focus and pane together, as a real focus event does.
        // From slot 5, one step up sends id 4137, slot 9.
        EventHandle(SEventRecord{SEventRecord::kTypeFocus,
                                 kSlotId + static_cast<uint32_t>(m_nFocusSlot - row + to)});
    }
}

void CSavedataLoadView::EnterTab(int32_t page)
{
    if (page == m_nCurrentPage || static_cast<uint32_t>(page) >= static_cast<uint32_t>(kSaveSlotPageNum)) {
        return;
    }
    m_nPreviousPage = m_nCurrentPage;
    m_nCurrentPage = page;
    // The timer, the start flag and the busy flag are set together: Update hides the lines on the
    // start flag and finishes the slide on the busy flag.
    m_fSlideTimer = kSlideSeconds;
    m_bSlideStart = true;
    m_bSlideBusy = true;
}

void CSavedataLoadView::PlaceSnapshots()
{
    // The timer runs down from 0.4 to 0, so left grows while right shrinks. At 0.1 they are about
    // 768 and 256: going forward, the old page stands at origin - 768 and the new one at origin +
    // 256.
    const float t = m_fSlideTimer;
    const int32_t left = static_cast<int32_t>(static_cast<float>(kSlideDistance) * (kSlideSeconds - t) / kSlideSeconds);
    const int32_t right = static_cast<int32_t>(static_cast<float>(kSlideDistance) * t / kSlideSeconds);
    // Only the page numbers decide the direction, so wrapping from page 2 to page 0 with R slides
    // as a step back.
    const bool bBack = m_nCurrentPage < m_nPreviousPage;
    for (int32_t slot = 0; slot < CSaveLoad::kSlotNum; ++slot) {
        const int32_t page = slot / kSaveSlotsPerPage;
        if (page == m_nPreviousPage) {
            m_anSnapshotX[slot] = bBack ? m_nOrigin + left : m_nOrigin - left;
            m_abSnapshotShown[slot] = true;
        } else if (page == m_nCurrentPage) {
            m_anSnapshotX[slot] = bBack ? m_nOrigin - right : m_nOrigin + right;
            m_abSnapshotShown[slot] = true;
        }
    }
}

void CSavedataLoadView::Update(float seconds)
{
    if (m_fSlideTimer > 0.0f) {
        m_fSlideTimer -= seconds;
        if (m_fSlideTimer < 0.0f) {
            m_fSlideTimer = 0.0f;
        }
    }
    if (m_fSlideTimer > 0.0f) {
        if (m_bSlideStart) {
            m_bSlideStart = false;
            // This must run before PlaceSnapshots, since it clears the shown flags that
            // PlaceSnapshots then sets.
            SwitchScroll();
        }
        PlaceSnapshots();
        return;
    }
    // Runs once, when the timer has reached 0. A single frame longer than the whole slide comes
    // straight here, which is why the start flag is cleared too.
    if (m_bSlideBusy) {
        m_bSlideBusy = false;
        m_bSlideStart = false;
        SwitchScroll();
    }
    for (int32_t slot = 0; slot < CSaveLoad::kSlotNum; ++slot) {
        m_abSnapshotShown[slot] = false;
        m_anSnapshotX[slot] = m_nOrigin;
    }
}

void CSavedataLoadView::UpdateVisible()
{
    m_bSlotsHidden = false;
    m_Pane.Clear();
    for (bool& shown : m_abSnapshotShown) {
        shown = false;
    }
}

void CSavedataLoadView::SwitchScroll()
{
    // Both ends of the slide call this method, and the timer tells them apart: above 0 the lines
    // are hidden, at 0 they come back.
    if (m_fSlideTimer > 0.0f) {
        m_bSlotsHidden = true;
        m_Pane.Clear();
        for (bool& shown : m_abSnapshotShown) {
            shown = false;
        }
        return;
    }
    UpdateVisible();
    // The focus keeps its row on the new page: slot 7 is row 2, so arriving on page 2 puts it on
    // slot 12. UpdateInfo has to follow UpdateVisible, which empties the pane.
    const int32_t row = isSlot(m_nFocusSlot) ? m_nFocusSlot % kSaveSlotsPerPage : 0;
    m_nFocusSlot = m_nCurrentPage * kSaveSlotsPerPage + row;
    UpdateInfo(kSlotId + static_cast<uint32_t>(m_nFocusSlot));
}
