// The list control window: a list window whose lines a line source draws into a ring of per-line
// sprites (a name-column sprite that stays in place, an item-columns sprite and a third one for the
// incoming tab's columns during a tab change), with an optional header above the lines. The ring
// holds two lines more than fit, so that pixel scrolling needs no redraw and a scroll by a few lines
// redraws only the lines that came into view; a per-line status keeps cursor redraws to the lines
// whose cursor state changed. The list callback animates tab changes and scrolls while the pointer is
// dragged beyond the list's edges; the command buttons end the list's input with a list command.
#pragma once

#include <cstdint>

#include "ui/framework/callback_manager.h"
#include "ui/widgets/list_window.h"

class CDrawListLine;
class CListCtrlWin;
class CListHeaderView;
class CQuorSprite;
class CQuorSurface;

class CListCallback : public CCallbackBase {
public:
    static constexpr uint32_t kDurationMs = 200;
    // Pixels of edge pressure that make one drag step, and how far past an edge the pointer must be.
    static constexpr uint32_t kStepPressure = 128;
    static constexpr int32_t kEdgeSlack = 8;

    CListCallback() = default;
    ~CListCallback() override = default;

    void Enter() override;
    void Exit() override {}
    // One frame: drag scrolling, then the tab change.
    void Update() override;
    void SetState(E_LISTSTATE state);

    void SetOwner(CListCtrlWin* owner) { m_pcOwner = owner; }
    CListCtrlWin* pcGetOwner() const { return m_pcOwner; }
    E_LISTSTATE eGetState() const { return m_eState; }
    void SetNewTab(int32_t tab) { m_nNewTab = tab; }
    void SetOldTab(int32_t tab) { m_nOldTab = tab; }
    int32_t nGetNewTab() const { return m_nNewTab; }
    int32_t nGetOldTab() const { return m_nOldTab; }
    float fGetProgress() const { return m_fProgress; }
    uint32_t uiGetElapsed() const { return m_uiElapsed; }
    uint32_t uiGetEdgePressure() const { return m_uiEdgePressure; }
    uint32_t uiGetEdgeSteps() const { return m_uiEdgeSteps; }

private:
    void DragScroll();
    void TabChange();
    void ClearEdge()
    {
        m_uiEdgePressure = 0;
        m_uiEdgeSteps = 0;
    }

    CListCtrlWin* m_pcOwner = nullptr;
    E_LISTSTATE m_eState = LISTSTATE_NONE;
    int32_t m_nNewTab = -1;
    int32_t m_nOldTab = 0;
    uint32_t m_uiLastTime = 0;
    uint32_t m_uiElapsed = 0;
    uint32_t m_uiDuration = kDurationMs;
    float m_fProgress = 0.0f;
    uint32_t m_uiEdgePressure = 0;
    uint32_t m_uiEdgeSteps = 0;
};

class CListCtrlWin : public CListWindow {
public:
    // The parts of a slot: the name column, the item columns, the incoming tab's item columns.
    enum ESlotPart : int32_t { PART_NAME, PART_ITEM, PART_INCOMING, PART_COUNT };
    // What a slot shows: a line (0 up), nothing, or only the separators (past the last line).
    static constexpr int32_t kSlotEmpty = -1;
    static constexpr int32_t kSlotSeparators = -2;
    // The command buttons' ids.
    enum ECommand : uint32_t {
        CMD_DECIDE = 0x10000,
        CMD_CANCEL = 0x10001,
        CMD_SELECT_ALL = 0x10002,
        CMD_DECIDE_REPORT = 0x10003,
        CMD_CLEAR_ALL = 0x10004,
        CMD_SHOW_MAP = 0x10005,
        CMD_HEADER = 0x10006,
        CMD_CANCEL_2 = 0x10007,
        CMD_BACK = 0x10008,
        CMD_CITY_TECH = 0x10009,
    };
    static constexpr uint32_t kHeaderPriority = 11;
    static constexpr int32_t kHeaderLeft = 57;

    explicit CListCtrlWin(CDrawListLine* source);
    ~CListCtrlWin() override;

    // False when the window cannot be made (no surface or no memory for its slots).
    bool Create(ovra::IMemoryAllocator* allocator, uint32_t priority, const CREGION& region, const CREGION& listRegion,
                uint32_t lineCount, uint32_t lineHeight, CWindow* parent, int32_t header, int32_t clickChooses,
                CREGION* unused);
    void Destroy() override;
    void SetVisible(int32_t visible) override;
    void OnKillFocus() override { CView::OnKillFocus(); }
    void OnMouseMove(EVENT_DATA* event) override { CListWindow::OnMouseMove(event); }
    void OnMouseLeftDown(EVENT_DATA* event) override;
    void OnMouseLeftUp(EVENT_DATA* event) override;
    void EventHandle(SEventRecord& record) override;

    void DrawList(int32_t full) override;
    void UpdateHeader(int32_t shownTab, int32_t incomingTab) override;
    void ChangeListLine(uint32_t line, ELISTCUR kind) override;

    // ---- what a deriving list supplies ----
    virtual bool isSelectLine(uint32_t /*line*/) const { return false; }
    virtual void SortItem(uint32_t column);
    virtual void ChooseProc(int32_t tab);
    virtual void ExitScroll() {}
    virtual void UpdateButton() {}
    virtual void UpdateSelect() {}
    virtual void SetChooseTab(int32_t /*tab*/, int32_t /*column*/) {}
    virtual int32_t nGetChooseTab(int32_t /*tab*/) { return 0; }

    // Line selection by a click; false when invisible, finished or beside the lines.
    bool bLeftMouseHandle(SEventRecord& record) override;
    bool bRightMouseHandle(SEventRecord& record);

    // The slots redrawn; the slide offset of a running tab change.
    void DrawListForSprite(int32_t& slideOffset);
    void SetListHeader(CDrawListLine* source);

    // ---- the horizontal column page ----
    uint32_t uiGetItemDspTotal(uint32_t first, uint32_t tab) const;
    void ScrollLeftPage();
    void ScrollRightPage();
    void SetLastItem();

    // ---- line status ----
    E_LINESTATUS SetLineStatus(int32_t line, E_LINESTATUS status);
    E_LINESTATUS eGetLineStatus(int32_t line) const;
    bool IsChangeLineStatus(int32_t line, int32_t cursor, int32_t pressed) const;
    void ResetLineStatus();
    void UpdateVLineSprite(int32_t /*from*/, int32_t /*to*/) {}

    void ShowTateLineCursor(CREGION cell);
    void HideTateLineCursor();
    // The lines shown in the ring that may be selected, as bits 1 up.
    uint32_t dwGetDisplaySelectableFlag() const;

    // ---- state ----
    CDrawListLine* pcGetSource() const { return m_pcSource; }
    // A list that makes its line source after its construction hands it over before Create.
    void SetSource(CDrawListLine* source) { m_pcSource = source; }
    CListHeaderView* pcGetHeader() const { return m_pcHeader; }
    CListCallback* pcGetListCallback() const { return m_pcListCallback; }
    int32_t nGetSlotCount() const { return m_nSlotCount; }
    int32_t nGetReuseLimit() const { return m_nReuseLimit; }
    int32_t nGetRingStart() const { return m_nRingStart; }
    int32_t nGetDrawnTop() const { return m_nDrawnTop; }
    int32_t nGetSlideOffset() const { return m_nSlideOffset; }
    // The line slot k of the ring shows (k = 0 the slot at the ring start), or kSlotEmpty /
    // kSlotSeparators; and its sprites.
    int32_t nGetSlotLine(int32_t k) const;
    CQuorSprite* pcGetSlotSprite(int32_t k, ESlotPart part) const;
    // Slot redraws since Create (a test and benchmark counter).
    uint32_t uiGetSlotDraws() const { return m_uiSlotDraws; }
    uint32_t uiGetFirstItem() const { return m_uiFirstItem; }
    void SetFirstItem(uint32_t first) { m_uiFirstItem = first; }
    CPanCallback* pcGetPanCallback() const { return m_pcPanCallback; }
    const CREGION& rcGetListRegion() const { return m_rgListRegion; }
    const CREGION& rcGetWindowRegion() const { return m_rgWindowRegion; }
    uint32_t uiGetLastFirstItem() const { return m_uiLastFirstItem; }
    void SetHeaderOffset(int32_t offset) { m_nHeaderOffset = offset; }
    void SetFullRedraw() { m_nFullRedraw = 1; }
    void SetTabChangeStart(int32_t on) { m_nTabChangeStart = on; }
    void SetIncomingTabSlot(uint32_t slot) { m_uiIncomingTabSlot = slot; }
    int32_t nGetItemWidth() const { return m_nItemWidth; }
    int32_t nGetNameWidth() const { return m_nNameWidth; }
    // Posts the command's result and stores its list command; the list is finished (an image list
    // beside the list ends it so when its middle picture is pushed).
    void EndList(int32_t value, int32_t cancel, int32_t command);

private:
    struct SSlot {
        CQuorSprite* apSprite[PART_COUNT];
        CQuorSurface* apSurface[PART_COUNT];
        CREGION arArea[PART_COUNT];
        int32_t nLine;
    };

    bool bCreateSlots();
    void DestroySlots();
    SSlot& rSlot(int32_t k) { return m_pSlots[(m_nRingStart + k) % m_nSlotCount]; }
    const SSlot& rSlot(int32_t k) const { return m_pSlots[(m_nRingStart + k) % m_nSlotCount]; }
    // The absolute line the cursor stands on for drawing; -1 none.
    int32_t nCursorDrawLine() const;
    void ClearSlot(SSlot& slot);
    void RedrawSlot(SSlot& slot, int32_t line, uint32_t columns);
    void PlaceSlot(SSlot& slot, int32_t k, int32_t offset);
    void SelectAll();
    void ClearAll();
    // After select all or clear all: every line redrawn, the buttons and narration brought up to date
    // (the selection hook when any line was selected), the image list's buttons refreshed.
    void AfterSelectAll(bool any);
    void DrawBackground();
    CNPOINT ptScreen() const;

    CListCallback* m_pcListCallback = nullptr;
    CPanCallback* m_pcPanCallback = nullptr;
    CListHeaderView* m_pcHeader = nullptr;
    CDrawListLine* m_pcSource = nullptr;
    int32_t m_nRingStart = -1;
    int32_t m_nDrawnTop = -1;
    int32_t m_nReuseLimit = 1;
    int32_t m_nSlotCount = 0;
    int32_t m_nSlideOffset = 0;
    int32_t m_nAppliedOffset = 0;
    uint32_t m_uiIncomingTabSlot = 1;
    SSlot* m_pSlots = nullptr;
    CQuorSurface* m_apSeparator[2] = {};
    CREGION m_rgListRegion;
    CREGION m_rgWindowRegion;
    uint32_t m_uiPriority = 0;
    int32_t m_nFullRedraw = 0;
    int32_t m_nTabChangeStart = 0;
    uint32_t m_uiFirstItem = 0;
    uint32_t m_uiLastFirstItem = 0;
    int32_t m_nHeaderOffset = 0;
    int32_t m_nLastSortColumn = -1;
    int32_t m_nLastSortTab = -1;
    ovra::IMemoryAllocator* m_pcCtrlAllocator = nullptr;
    E_LINESTATUS* m_peLineStatus = nullptr;
    uint32_t m_uiStatusCount = 0;
    int32_t m_nNameWidth = 0;
    int32_t m_nItemWidth = 0;
    uint32_t m_uiLineHeight = 32;
    uint32_t m_uiSlotDraws = 0;
};
