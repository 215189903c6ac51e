// The start-up load dialog's view: the 15 slot lines on three pages of five, the page tabs and the
// page slide, the slot the player chose, and the information pane of the focused slot. Its logic
// core: lines, pages, slide, focus and selection; the buttons and snapshots are drawn by the slot
// screen the dialog shows over it (`shell/save_slot_screen.h`).
#pragma once

#include <cstdint>

#include "shell/save_slot_table.h"
#include "shell/slot_info_pane.h"
#include "ui/framework/event_record.h"

class CSavedataLoadView {
public:
    // Ids relative to the view's: page tabs (pushes of 4112..4121 name a tab), slot lines, the
    // minimap; focus events of 4128..4255 name a line.
    static constexpr uint32_t kTabId = 4112;
    static constexpr uint32_t kTabPushLast = 4121;
    static constexpr uint32_t kSlotId = 4128;
    static constexpr uint32_t kSlotIdLast = kSlotId + CSaveLoad::kSlotNum - 1;
    static constexpr uint32_t kFocusIdLast = 4255;
    static constexpr uint32_t kMinimapId = 4240;
    // The slide: its distance in pixels and its time.
    static constexpr int32_t kSlideDistance = 1024;
    static constexpr float kSlideSeconds = 0.4f;
    static constexpr int32_t kSePage = 2;
    // SavedataLoad reads nothing for a kind of this or more.
    static constexpr int32_t kSaveDataKindNum = 9;

    CSavedataLoadView() = default;

    // Reads the slots, puts the focus on the latest slot (slot 0 without one) and shows its pane,
    // the current page the latest slot's. origin is the x of the first line (the snapshots' rest).
    bool Create(uint32_t id, uint32_t priority, int32_t origin);
    // Reads the slot list: the valid count, or 0 doing nothing for a kind of 9 or more.
    int32_t SavedataLoad(int32_t kind);

    // An event with an id relative to the view's: pushes of slot lines select a valid slot, pushes of
    // tabs change page; focus events show the line's slot in the pane.
    void EventHandle(const SEventRecord& event);
    // L and R shoulders: the previous or next page (wrapping), refused while a slide is busy; 0.
    int32_t on_l1_rdown();
    int32_t on_r1_rdown();
    // Pad up (-1) and down (+1) within the page: a ring of its five lines.
    void MoveFocus(int32_t step);
    // One frame of seconds: the page slide.
    void Update(float seconds);

    void EnterTab(int32_t page);
    void CheckSelected(uint32_t id);
    // Shows slot (id - 4128)'s information; any other id, or a slot without a valid save, empties it.
    void UpdateInfo(uint32_t id);
    // 1 when a valid slot is selected.
    int32_t IsSelected() const;
    // The selected slot into slot when one is selected; slot unchanged otherwise.
    void GetSelectedFile(int32_t& slot) const;

    // ---- the state, for the drawing and for tests ----
    uint32_t uiGetId() const { return m_uiId; }
    uint32_t uiGetPriority() const { return m_uiPriority; }
    int32_t nGetValidCount() const { return m_nValidCount; }
    int32_t nGetLatestSlot() const { return m_nLatestSlot; }
    int32_t nGetSlotIndex(int32_t slot) const;
    int32_t nGetCurrentPage() const { return m_nCurrentPage; }
    int32_t nGetPreviousPage() const { return m_nPreviousPage; }
    float fGetSlideTimer() const { return m_fSlideTimer; }
    bool isSlideBusy() const { return m_bSlideBusy; }
    // The slot line that has the focus; -1 with none.
    int32_t nGetFocusSlot() const { return m_nFocusSlot; }
    bool isButtonVisible(int32_t slot) const;
    bool isPushable(int32_t slot) const { return m_Table.isExisting(slot); }
    bool isSnapshotVisible(int32_t slot) const;
    int32_t nGetSnapshotX(int32_t slot) const;
    void GetLineText(int32_t slot, char (&out)[kSaveSlotLineMax]) const;
    const CSlotInfoPane& GetPane() const { return m_Pane; }
    CSlotInfoPane& GetPane() { return m_Pane; }

private:
    static bool isSlot(int32_t slot) { return static_cast<uint32_t>(slot) < static_cast<uint32_t>(CSaveLoad::kSlotNum); }
    void ChangePage(int32_t page);
    void SwitchScroll();
    void UpdateVisible();
    // Places and shows the snapshots of the two pages of the slide.
    void PlaceSnapshots();

    uint32_t m_uiId = 0;
    uint32_t m_uiPriority = 0;
    int32_t m_nOrigin = 0;
    SSaveSlotTable m_Table{};
    int32_t m_anSlotIndex[CSaveLoad::kSlotNum] = {};
    bool m_bSlotsMade = false;
    int32_t m_nValidCount = 0;
    int32_t m_nLatestSlot = -1;
    int32_t m_nSelectedSlot = -1;
    int32_t m_nFocusSlot = -1;
    int32_t m_nCurrentPage = 0;
    int32_t m_nPreviousPage = 0;
    float m_fSlideTimer = 0.0f;
    bool m_bSlideStart = false;
    bool m_bSlideBusy = false;
    bool m_bSlotsHidden = false;
    int32_t m_anSnapshotX[CSaveLoad::kSlotNum] = {};
    bool m_abSnapshotShown[CSaveLoad::kSlotNum] = {};
    CSlotInfoPane m_Pane;
};
