// The engine of every image list: a view that shows an array of rows as a strip of picture buttons.
// A handful of buttons sit on a ring of slots; the whole ring slides by a pixel position, and a
// button that leaves one end reappears at the other with the next row. A 50 ms timer animates the
// position toward its target (60 % of the way per tick, 70 % while a focus waits) and snaps it to a
// slot; the pad's left and right keys move the focus with wrap-around, and a linked list box and the
// list follow each other's cursor. Where each slot is drawn (its rectangle, alpha and colour) and what
// a push does are left to the lapped lists and the image-list controls.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "ui/framework/view.h"
#include "ui/lists/image_list_btn.h"
#include "ui/widgets/widget_alloc.h"

class CCity;
class CForce;
class CHScrollBar;
class CImageListBtn;
class CListBox;
class CQuorSurface;
class CSelData;

class CImageListBase : public CView {
public:
    // The most buttons a ring holds.
    static constexpr int32_t kButtonMax = 100;
    // The buttons' view ids start here; so do the senders of the focus events the parents receive
    // (plus the row index).
    static constexpr uint32_t kButtonIdBase = 0x19841006u;
    // The list's timer id is the timer base plus this; its period.
    static constexpr uint32_t kTimerIdBase = 109901326u;
    static constexpr uint32_t kTimerMs = 50;
    // The share of the remaining distance covered per tick, and while a focus waits.
    static constexpr int32_t kAnimePercent = 60;
    static constexpr int32_t kAnimePercentPending = 70;
    // Sound effects: the focus moved, the scroll's tick, select all and clear all.
    static constexpr int32_t kFocusSE = 6;
    static constexpr int32_t kTickSE = 8;
    static constexpr int32_t kSelectAllSE = 1;
    static constexpr int32_t kClearAllSE = 3;
    // The scroll record's kind (its signed step count travels in dwParam).
    static constexpr int32_t kTypeScroll = 6;
    // The held-repeat bits of the left and right directions in the pad record.
    static constexpr uint32_t kRepeatLeft = 0x20;
    static constexpr uint32_t kRepeatRight = 0x8;
    // A row index that means none.
    static constexpr int32_t kNoRow = 0x7FFFFFFF;

    // The list over the area, without layout values (the derived class sets them).
    CImageListBase(uint32_t priority, const CREGION& area, uint32_t count, uint32_t capacity, CSelData* rows,
                   uint32_t selectMax, CNPOINT buttonSize, CField* parent, ovra::IMemoryAllocator* allocator,
                   uint32_t timerBase);
    // A flat strip at a position with its visible count, button size, margin and gap.
    CImageListBase(uint32_t priority, CNPOINT position, int32_t visible, uint32_t count, uint32_t capacity,
                   CSelData* rows, uint32_t selectMax, CNPOINT buttonSize, CField* parent,
                   ovra::IMemoryAllocator* allocator, CNPOINT margin, int32_t gap, uint32_t timerBase);
    // Unloads the UI-part groups the constructor loaded.
    ~CImageListBase() override;
    CImageListBase(const CImageListBase&) = delete;
    CImageListBase& operator=(const CImageListBase&) = delete;

    // ---- what a derived list supplies ----

    virtual bool isEnablePan() const { return true; }
    bool isEnablePan(const CNPOINT& /*point*/) const override { return true; }
    // What a push on button index does.
    virtual void OnSelectImage(uint32_t buttonIndex) = 0;
    // Finds the button's index and calls the other form; nothing for a button not the list's.
    virtual void OnSelectImage(CImageListBtn* button);
    // Scrolls to a row (with a scroll bar one row before it when focus or before is set) and moves
    // the focus to the button showing it.
    virtual void SetDisplayTopIndex(int32_t index, int32_t focus, int32_t before);
    // The scroll bar's value; 0 without a scroll bar.
    virtual int32_t GetDisplayTopIndex();
    // Builds background, scroll bar, buttons and timer.
    virtual void Create();
    // Derives the display region, the step and the base and last visible slots.
    virtual void SetDisplayRegion() = 0;
    // The rectangle, alpha and colour of a slot at a ring position (outputs unchanged outside the
    // ring or for a null output).
    virtual void GetCursorRegion(int32_t position, CREGION* region) = 0;
    virtual void GetCursorAlpha(int32_t position, uint8_t* alpha) = 0;
    virtual void GetCursorColor(int32_t position, uint32_t* colour) = 0;
    // The picture rectangle of a button.
    virtual void GetImageRegion(const CREGION* in, CREGION* out) = 0;
    // Makes the typed button of slot index (nothing here).
    virtual void CreateImageListBtn(uint32_t /*index*/) {}
    // Whether the ring always has K slots.
    virtual bool bAnimeRangeSolid() const = 0;
    virtual bool bCenterOnlyEnable() const = 0;
    // Whether a button lies within steps of the visible window's edge, or outside it.
    virtual bool IsMarettaCursor(int32_t buttonIndex, int32_t steps);

    // ---- view operations ----

    void Destroy() override;
    void SetVisible(int32_t visible) override;
    void SetEnable(int32_t enable) override;
    void OnSetFocus() override;
    int32_t on_lu_rdown(EVENT_DATA* event) override;
    int32_t on_ld_rdown(EVENT_DATA* event) override;
    int32_t on_ll_rdown(EVENT_DATA* event) override;
    int32_t on_lr_rdown(EVENT_DATA* event) override;
    void EventHandle(SEventRecord& record) override;
    void TimerEventHandle(uint32_t id, uint32_t count) override;

    // ---- rows and layout ----

    // The layout pass: each button's row, area, alpha, colour, visibility and priority.
    void AdjustImageArea();
    // The layout pass, then every button redrawn.
    void RefreshBtn();
    // Inserts a copy of row at index; false beyond the count or at the capacity.
    bool AddData(const CSelData* row, uint32_t unused, uint32_t index);
    // Zeroes the rows in use and the count (no layout pass).
    void ClearData();
    // New rows: every button forgets its record, then the display region and the layout pass.
    void ReplaceData(uint32_t count, CSelData* rows);
    void SetTotal(uint32_t count);
    // Puts row index at the base slot (the target only).
    void SetRightDisplayCursor(uint32_t index);
    // The ring position of the ring's centre.
    int32_t nGetCenterCursor() const;
    void SetVisibleBase(int32_t show);
    void SetForce(CForce* force);
    void SetCity(CCity* city);
    void SetBalloonType(int32_t type);
    void SetBalloonPos(int32_t position);
    void SetBalloonEnableRgn(const CREGION& region);
    void SetBtnBalloonVisible(int32_t visible);
    int32_t nGetBtnBalloonVisible() const { return m_nBalloonVisible; }
    // While the list or one of its buttons holds the input focus, the button under the cursor shows or
    // hides its balloon as the switch now says (the buttons keep only the switch; their balloons follow
    // it at the next cursor move otherwise).
    void UpdateCursorBalloon();
    // The animation's distance exceeds P slots / 2 × P slots.
    bool bMovingFar() const;
    bool bMovingTooFar() const;

    // ---- ring arithmetic ----

    int32_t nGetImgIndexOfBasePosition(int32_t position) const;
    int32_t nGetBtnIndexOfBasePosition(int32_t position) const;
    int32_t nGetPositionOfBtn(int32_t button) const;
    int32_t nGetImgIndex(uint32_t button) const;
    // Keeps a position within the rows (margin pixels beyond either end); true when it changed it.
    bool bDefenceListLoop(int32_t& position, int32_t margin) const;
    // The slots of the ring and its length (never below 0).
    int32_t nGetRingSlots() const;
    int32_t nGetRingLength() const;
    // The position that puts the first row at the base slot.
    int32_t nGetBasePosition() const;

    // ---- cursor, focus and selection ----

    void SetRelatedListBox(CListBox* box) { m_pcListBox = box; }
    CListBox* pcGetRelatedListBox() const { return m_pcListBox; }
    // The linked list box's line cursor moved to row index (animate is not used).
    void SetFocus(uint32_t index, int32_t animate);
    bool IsSelect(uint32_t index) const;
    void SetSelect(uint32_t index, int32_t on);
    void SetSelect(const void* object, int32_t on);
    void ClearSelect();
    bool bAllSelect() const;
    void SwitchAllSelect();

    // ---- state, for the buttons, derived lists and tests ----

    int32_t isFocusPending() const { return m_nFocusPending; }
    uint32_t uiGetFocusImageIndex() const { return m_uiFocusImage; }
    CImageListBtn* pcGetFocusedButton() const { return m_pcFocusedButton; }
    CImageListBtn* pcGetButton(int32_t index) const
    {
        return index >= 0 && index < kButtonMax ? m_apcButton[index] : nullptr;
    }
    int32_t nGetPosition() const { return m_nPosition; }
    int32_t nGetTarget() const { return m_nTarget; }
    void SetTarget(int32_t target) { m_nTarget = target; }
    int32_t nGetLastMove() const { return m_nLastMove; }
    int32_t nGetStep() const { return m_nStep; }
    int32_t nGetButtonCount() const { return m_nButtons; }
    int32_t nGetPage() const { return m_nPage; }
    int32_t nGetBaseSlot() const { return m_nBaseSlot; }
    int32_t nGetLastSlot() const { return m_nLastSlot; }
    uint32_t uiGetCount() const { return m_uiCount; }
    int32_t nGetImageAtBase() const { return m_nImageAtBase; }
    const CREGION& rcGetDisplayRegion() const { return m_rgDisplay; }
    CHScrollBar* pcGetScrollBar() const { return m_pcScrollBar; }
    CSelData* pcGetRows() const { return m_pcRows; }
    uint32_t uiGetTimerId() const { return m_uiTimerBase + kTimerIdBase; }
    CNPOINT ptGetButtonSize() const { return m_ptButtonSize; }
    uint32_t uiGetBasePriority() const { return m_uiBasePriority; }
    int32_t nIndexOfButton(const CImageListBtn* button) const;

protected:
    // The layout values the derived classes set.
    void SetStep(int32_t step) { m_nStep = step; }
    void SetButtonCount(int32_t count) { m_nButtons = count < 0 ? 0 : (count > kButtonMax ? kButtonMax : count); }
    void SetPage(int32_t page) { m_nPage = page; }
    void SetBaseSlot(int32_t slot) { m_nBaseSlot = slot; }
    void SetLastSlot(int32_t slot) { m_nLastSlot = slot; }
    void SetDisplayRegionValue(const CREGION& region) { m_rgDisplay = region; }
    void SetHasScrollBar(int32_t on) { m_nHasScrollBar = on; }
    void SetBackgroundVisible(int32_t on) { m_nBackgroundVisible = on; }
    void SetButton(uint32_t index, CImageListBtn* button);
    // The size of the picture at the ring's centre: the typed buttons' image size.
    CNPOINT ptCentreImageSize();
    // Makes a typed button from the list's allocator into slot index with the standard cursor frame
    // (the slot stays null when it cannot be had).
    template <class TButton, class... Args>
    void MakeButton(uint32_t index, Args&&... args)
    {
        TButton* button = pNewWidgetObject<TButton>(m_pcListAllocator, static_cast<Args&&>(args)...);
        if (button != nullptr) {
            button->SetCursorButtonFlag(1, nullptr);
        }
        SetButton(index, button);
    }
    ovra::IMemoryAllocator* pcGetListAllocator() const { return m_pcListAllocator; }
    CNPOINT ptGetMargin() const { return m_ptMargin; }
    int32_t nGetGap() const { return m_nGap; }
    // The jump flag: the animation reaches its target in one tick.
    void SetJump(int32_t on) { m_nJump = on; }
    // Where the background frame and the scroll bar stand in the list: the whole list, and a bar
    // inside the margin 24 pixels above the bottom.
    virtual CREGION rcGetBackgroundRegion() const;
    virtual CREGION rcGetScrollBarRegion() const;
    // The list's own timer tick, as the window system runs it.
    void RunTimerTick() { TimerEventHandle(uiGetTimerId(), 1); }

private:
    void LoadGroups();
    // The left (-1) or right (+1) key: the focus to the neighbouring picture, or wrapped to the other
    // end with the focus waiting for the list to rest.
    void StepFocus(int32_t direction, EVENT_DATA* event);
    // A move asked by a key: the last move, the target clamped and the scroll bar following it.
    void MakeMove(int32_t move);
    // The scroll bar's value becomes the row at the base slot of the target.
    void SyncScrollBarToTarget();
    void SetHScrollBarState();
    // A waiting focus carried out at rest.
    void ResolvePendingFocus();
    // The linked list box's cursor and the buttons' focus bits.
    void RelatedListBoxStep();
    // Visibility and enabled state of button i in slot s showing row r.
    void UpdateButtonVisibility(CImageListBtn* button, int32_t slot, bool hasRow);
    // The index of the button the window system focuses; -1 when none of the list's.
    int32_t nFocusedButtonIndex() const;
    // Gives the focus to button i (the focused button and the window system's focus).
    void FocusButton(CImageListBtn* button);
    void DestroyButtons();
    // Every button's visibility and enabled state as the layout pass sets them, with the stored row
    // at the base slot.
    void RecomputeButtonStates();
    // Calls f with each button that exists.
    template <class F>
    void ForEachButton(F f)
    {
        for (CImageListBtn* button : m_apcButton) {
            if (button != nullptr) {
                f(button);
            }
        }
    }

    uint32_t m_uiBasePriority = 0;
    uint32_t m_uiCount = 0;
    uint32_t m_uiCapacity = 0;
    int32_t m_nImageAtBase = 0;
    CNPOINT m_ptButtonSize;
    CSelData* m_pcRows = nullptr;
    uint32_t m_uiSelectMax = 0;
    CImageListBtn* m_apcButton[kButtonMax] = {};
    int32_t m_nPosition = 0;
    int32_t m_nTarget = 0;
    int32_t m_nBaseSlot = 0;
    int32_t m_nLastSlot = 0;
    int32_t m_nLastMove = 0;
    CListBox* m_pcListBox = nullptr;
    int32_t m_nListFocus = 0;
    uint32_t m_uiListFocusIndex = 0;
    CREGION m_rgDisplay{};
    int32_t m_nStep = 0;
    int32_t m_nButtons = 0;
    int32_t m_nPage = 0;
    CHScrollBar* m_pcScrollBar = nullptr;
    int32_t m_nHasScrollBar = 0;
    uint32_t m_uiTimerBase = 0;
    int32_t m_nJump = 0;
    int32_t m_nBackgroundVisible = 1;
    CNPOINT m_ptMargin{48, 6};
    int32_t m_nGap = 2;
    int32_t m_nBalloonVisible = 1;
    int32_t m_nFocusPending = 0;
    uint32_t m_uiFocusImage = 0;
    CImageListBtn* m_pcFocusedButton = nullptr;
    ovra::IMemoryAllocator* m_pcListAllocator = nullptr;
    CQuorSurface* m_pcBackground = nullptr;
    int32_t m_nTimerRunning = 0;
    // One bit per UI-part group of the list's that the constructor took.
    uint32_t m_uiGroupsHeld = 0;
};
