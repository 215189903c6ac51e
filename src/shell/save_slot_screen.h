// The slot screen the save and load dialogs share: the 15 slot lines as text buttons in five rows
// (slot n in row n mod 5, one page of five shown at a time), the three page tabs in a group above
// them, the slot pane on the right, the pad's ring over each page's five lines, and the lines moved
// sideways while a page slides. The dialogs keep the pages, the slide and the choices; this view only
// shows them and sends the pushes and focus changes of its buttons up to the dialog.
#pragma once

#include <cstdint>

#include "shell/save_slot_table.h"
#include "shell/slot_info_pane.h"
#include "ui/framework/view.h"

class CGroupButton;
class CQuorStrButton;
class CSlotPaneView;

class CSaveSlotScreen : public CView {
public:
    // Ids after the screen's own: the page tabs and the slot lines (as the load dialog names them).
    static constexpr uint32_t kTabId = 4112;
    static constexpr uint32_t kSlotId = 4128;
    static constexpr uint32_t kPaneIdOffset = 4200;
    // The screen's size and layout: the tabs' group and the tabs (104 wide, 94 apart), the lines (512 x
    // 76, 70 apart) and the pane.
    static constexpr int32_t kWidth = 1024;
    static constexpr int32_t kHeight = 446;
    static constexpr CREGION kTabGroupArea{10, 0, 282, 48};
    static constexpr int32_t kTabWidth = 104;
    static constexpr int32_t kTabStep = 94;
    static constexpr int32_t kListX = 10;
    static constexpr int32_t kListTop = 60;
    static constexpr int32_t kRowStep = 70;
    static constexpr int32_t kLineWidth = 512;
    static constexpr int32_t kLineHeight = 76;
    static constexpr CREGION kPaneArea{536, 8, 480, 430};
    // Parts: the slot lines' base and the tabs'; the groups of the slot lines' four states.
    static constexpr int32_t kLinePart = 1378;
    static constexpr int32_t kTabPart = 876;
    static constexpr int32_t kLineGroups[4] = {89, 90, 91, 92};
    // Sound effect of a tab's push.
    static constexpr int32_t kTabSound = 2;

    CSaveSlotScreen() = default;
    ~CSaveSlotScreen() override;

    // The screen at region under parent (null allocator: the default one), showing pane.
    bool Create(uint32_t id, uint32_t priority, const CREGION& region, CField* parent,
                ovra::IMemoryAllocator* allocator, CSlotInfoPane& pane);
    void Destroy() override;

    // Slot's line: its text and whether it can be pushed (a line that cannot is disabled too).
    void SetLine(int32_t slot, const char* text, bool pushable);
    // Shows page: its five lines shown and enabled, the others hidden, its tab selected.
    void ShowPage(int32_t page);
    // A slide between two pages: the lines of both shown but not enabled, each slot's line moved by
    // its offset (offset(slot) gives it), the pane hidden.
    void ShowSlide(int32_t from, int32_t to, const int32_t (&offsets)[CSaveLoad::kSlotNum]);
    // The focus on slot's line (nothing for a slot outside 0..14).
    void FocusSlot(int32_t slot);
    // The pane drawn again from its record.
    void DrawPane();
    void SetVisible(int32_t visible) override;
    // One frame: once a line has the focus after the screen was made, the dialog takes the player's
    // decide, and an input script waiting for the slots goes on.
    void Update(float seconds) override;
    void EventHandle(SEventRecord& /*record*/) override {}
    bool bAddToManager() override;

    // ---- for the dialogs and tests ----
    CQuorStrButton* pcGetLine(int32_t slot) const;
    CQuorStrButton* pcGetTab(int32_t page) const;
    CSlotPaneView* pcGetPane() const { return m_pcPane; }
    // The slot whose line has the focus; -1 with none.
    int32_t nGetFocusSlot() const;

private:
    void CreateTabs();
    void CreateLines();
    void Release();
    void SelectTab(int32_t page);

    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    CGroupButton* m_pcTabGroup = nullptr;
    CQuorStrButton* m_apcTab[kSaveSlotPageNum] = {};
    CQuorStrButton* m_apcLine[CSaveLoad::kSlotNum] = {};
    bool m_abPushable[CSaveLoad::kSlotNum] = {};
    CSlotPaneView* m_pcPane = nullptr;
    int32_t m_nShownPage = 0;
    bool m_bListening = false;
};
