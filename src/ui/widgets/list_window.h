// The list window: a movable window showing a vertical list of equal-height lines, with a list area
// (the lines' surface, the line box cursor and the column box), a selection area under it (the chosen
// line's band) and a vertical scroll bar. It keeps the top line, the cursor line and its row, follows
// the pointer over the lines, reacts to the scroll bar, the wheel and pans, records the line a click
// chooses and turns a right click into a cancel of the modal input wait. It draws no line itself:
// every redraw goes through DrawList, which the list control window supplies.
#pragma once

#include <cstdint>

#include "ui/widgets/focus_callback.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/list_types.h"
#include "ui/widgets/move_window.h"

class CImageListBase;
class CQuorSprite;
class CQuorSurface;
class CVScrollBar;

// Fills a cursor surface with the nine-part frame of the kind over the region's size; nothing for a
// null surface or a kind of 3 or more.
void DrawCursorSurface(CQuorSurface* surface, ELISTCUR kind, const CREGION& region, ovra::IMemoryAllocator* allocator);

// The animated line box: moves the list area's cursor sprite to a row (the sprite's picture is the
// area's own cursor surface).
class CListLineBox : public CFocusCallbackBase {
public:
    void Attach(CQuorSprite* sprite) { SetFrame(sprite, nullptr, static_cast<ESurfaceParts>(-1),
                                                static_cast<ESurfaceParts>(-1), static_cast<EG1T>(-1)); }
};

class CListArea : public CView {
public:
    static constexpr uint32_t kViewId = 0x1001;
    // The cursor reaches this far left of the lines and as much further right.
    static constexpr int32_t kCursorMargin = 32;

    explicit CListArea(uint32_t lineHeight) : m_uiLineHeight(lineHeight != 0 ? lineHeight : 32) {}
    ~CListArea() override;

    bool Create(uint32_t priority, const CREGION& area, CREGION nameRegion, CREGION itemRegion, CWindow* parent,
                ovra::IMemoryAllocator* allocator);
    void Destroy() override;

    // Shows the cursor surface of the kind; ignored without a cursor sprite, while the box is not
    // allowed, for the kind shown or for kinds 3 and above.
    void ChangeBox(ELISTCUR kind);
    // Places the line box on a row moved up by the pixel offset (gliding when it is shown already).
    void ShowLineBox(uint32_t row, int32_t pixelOffset);
    void HideLineBox();
    // The row under an absolute point, accepting points up to |slack| pixels above the area; -1 left of
    // it, too far above, in its rightmost 32 pixels, below it or past the visible lines.
    uint32_t uiLineIndex(const CNPOINT& point, int32_t slack) const;
    // The row the line box stands on, one more for a positive direction, one less for a negative one.
    uint32_t uiGetFocusLine(int32_t direction) const;
    // Shows the column box at a layout, or moves it there when shown.
    void ShowTateLineBox(LayoutHelper::SLayout& layout);
    void HideTateLineBox();

    void OnMouseMove(EVENT_DATA* event) override;
    void OnMouseLeftDown(EVENT_DATA* event) override;
    void OnMouseLeftUp(EVENT_DATA* event) override;

    uint32_t uiGetLineHeight() const { return m_uiLineHeight; }
    uint32_t uiGetVisibleLines() const { return m_uiVisible; }
    void SetBoxAllowed(int32_t on) { m_nBoxAllowed = on; }
    int32_t isBoxAllowed() const { return m_nBoxAllowed; }
    int32_t isBoxShown() const { return m_nBoxShown; }
    int32_t nGetBoxRow() const { return m_nBoxRow; }
    ELISTCUR eGetBoxKind() const { return m_eBoxKind; }
    const CREGION& rcGetAreaRegion() const { return m_rgArea; }
    const CREGION& rcGetNameRegion() const { return m_rgName; }
    const CREGION& rcGetItemRegion() const { return m_rgItem; }
    CQuorSprite* pcGetCursorSprite() const { return m_pcCursorSprite; }
    CQuorSurface* pcGetCursorSurface(ELISTCUR kind) const { return kind < LISTCUR_NONE ? m_apCursor[kind] : nullptr; }
    CListLineBox* pcGetLineBox() const { return m_pcLineBox; }
    CFocusCallback* pcGetColumnBox() const { return m_pcColumnBox; }
    CQuorSurface* pcGetSurface() const { return m_pcSurface; }

private:
    CQuorSprite* m_pcCursorSprite = nullptr;
    CQuorSurface* m_apCursor[LISTCUR_NONE] = {};
    uint32_t m_uiLineHeight = 32;
    uint32_t m_uiVisible = 0;
    int32_t m_nBoxAllowed = 1;
    CREGION m_rgArea;
    CREGION m_rgName;
    CREGION m_rgItem;
    ELISTCUR m_eBoxKind = LISTCUR_NONE;
    int32_t m_nBoxRow = -1;
    int32_t m_nBoxShown = 0;
    CListLineBox* m_pcLineBox = nullptr;
    CFocusCallback* m_pcColumnBox = nullptr;
    CQuorSurface* m_pcSurface = nullptr;
    ovra::IMemoryAllocator* m_pcAllocator = nullptr;
    int32_t m_nGroupsLoaded = 0;
};

class CSelArea : public CView {
public:
    explicit CSelArea(uint32_t lineHeight) : m_uiLineHeight(lineHeight != 0 ? lineHeight : 32) {}
    ~CSelArea() override;
    bool Create(uint32_t priority, const CREGION& region, CWindow* parent, ovra::IMemoryAllocator* allocator);
    void Destroy() override;

    uint32_t uiGetLineHeight() const { return m_uiLineHeight; }
    uint32_t uiGetVisibleLines() const { return m_uiVisible; }
    CQuorSurface* pcGetSurface() const { return m_pcSurface; }

private:
    uint32_t m_uiLineHeight = 32;
    uint32_t m_uiVisible = 0;
    CQuorSurface* m_pcSurface = nullptr;
};

class CListWindow : public CMoveWindow {
public:
    static constexpr uint32_t kViewId = 0x1000;
    // The scroll bar's column at the list region's right and a pan's dead zone.
    static constexpr int32_t kScrollColumn = 20;
    static constexpr int32_t kPanDeadZone = 10;

    CListWindow();
    ~CListWindow() override;

    // The window over region; the list region holds the lines and the scroll bar; the two column
    // regions give the name column's and the other columns' sizes. False when the window has no surface.
    bool Create(uint32_t priority, const CREGION& region, CREGION listRegion, CREGION nameRegion, CREGION itemRegion,
                uint32_t lineCount, ovra::IMemoryAllocator* allocator, uint32_t lineHeight, CWindow* parent);
    void Destroy() override;

    // Re-targets the list at a line count and top line.
    void ChangeParam(uint32_t lineCount, uint32_t top);
    // Brings the line into view and puts the line box on it.
    void SetCursor(uint32_t line);
    void HideCursor();
    bool bHideCursor() const { return false; }
    int32_t nGetScroll() const;
    // The cursor line's row below the scroll bar's position; -1 above it.
    uint32_t uiGetCursorLine() const;
    void UpdateMouseDown(int32_t state, int32_t redraw);
    void SetVisible(int32_t visible) override;
    // The pointer tracking step (noDrag: no drag update).
    using CView::TimerEventHandle;
    void TimerEventHandle(int32_t noDrag);
    virtual bool bLeftMouseHandle(SEventRecord& record);
    bool bRightMouseHandle(SEventRecord& record);
    bool bWheelMouseHandle(SEventRecord& /*record*/) { return false; }
    void MoveWindow(EVENT_DATA* event) override;

    bool isEnablePan(const CNPOINT& /*point*/) const override { return true; }
    void OnMouseMove(EVENT_DATA* event) override;
    void OnMouseLeftDown(EVENT_DATA* event) override { CMoveWindow::OnMouseLeftDown(event); }
    void OnMouseLeftUp(EVENT_DATA* event) override { CMoveWindow::OnMouseLeftUp(event); }
    void EventHandle(SEventRecord& record) override;

    // ---- what the derived lists supply ----
    virtual void DrawList(int32_t full) = 0;
    virtual void UpdateHeader(int32_t shownTab, int32_t incomingTab) = 0;
    virtual void ChangeListLine(uint32_t line, ELISTCUR kind) = 0;
    virtual void SetImage() {}
    virtual bool IsImgList() const { return false; }
    virtual void UpdateDrag() {}
    virtual void UpdateDrag(int32_t /*above*/) {}

    // The process-wide pointer-over-a-list flag.
    static int32_t isMouseOverList() { return s_nMouseOverList; }
    static void SetMouseOverList(int32_t on) { s_nMouseOverList = on; }

    // ---- state ----
    CListArea* pcGetListArea() const { return m_pcListArea; }
    CSelArea* pcGetSelArea() const { return m_pcSelArea; }
    CVScrollBar* pcGetScrollBar() const { return m_pcScrollBar; }
    CQuorSurface* pcGetMainSurface() const { return m_pcMainSurface; }
    int32_t nGetMainSurfaceIndex() const { return m_nMainSurfaceIndex; }
    uint32_t uiGetTopLine() const { return m_uiTopLine; }
    int32_t nGetDrawnCursorRow() const { return m_nDrawnCursorRow; }
    int32_t nGetNewCursorRow() const { return m_nNewCursorRow; }
    int32_t isRowChanged() const { return m_nRowChanged; }
    uint32_t uiGetPressed() const { return m_uiPressed; }
    uint32_t uiGetLineCount() const { return m_uiLineCount; }
    int32_t nGetChosenLine() const { return m_nChosenLine; }
    void SetChosenLine(int32_t line) { m_nChosenLine = line; }
    uint32_t uiGetCursorLineIndex() const { return m_uiCursorLine; }
    void SetCursorLineIndex(uint32_t line) { m_uiCursorLine = line; }
    uint32_t uiGetColumnCursor() const { return m_uiColumnCursor; }
    void SetColumnCursor(uint32_t column) { m_uiColumnCursor = column; }
    int32_t isPanning() const { return m_nPanning; }
    int32_t isFinished() const { return m_nFinished; }
    void SetFinished(int32_t on) { m_nFinished = on; }
    void SetMovable(int32_t on) { m_nMovable = on; }
    void SetClickChooses(int32_t on) { m_nClickChooses = on; }
    int32_t isClickChooses() const { return m_nClickChooses; }
    void SetIgnoreNextPush(int32_t on) { m_nIgnoreNextPush = on; }
    int32_t isIgnoreNextPush() const { return m_nIgnoreNextPush; }
    void SetDragMode(int32_t on) { m_nDragMode = on; }
    int32_t isDragMode() const { return m_nDragMode; }
    void SetImageList(CImageListBase* list) { m_pcImageList = list; }
    CImageListBase* pcGetImageList() const { return m_pcImageList; }

protected:
    void SetRowChanged(int32_t on) { m_nRowChanged = on; }
    void SetDrawnCursorRow(int32_t row) { m_nDrawnCursorRow = row; }
    void SetTopLine(uint32_t top) { m_uiTopLine = top; }
    int32_t nGetDrawnScroll() const { return m_nDrawnScroll; }
    ovra::IMemoryAllocator* pcGetListAllocator() const { return m_pcAllocator; }
    // Waits while a mouse button is held, running one frame each turn.
    static void WaitButtonRelease();

private:
    void ReleaseMainSurface();

    static inline int32_t s_nMouseOverList = 0;

    CQuorSurface* m_pcMainSurface = nullptr;
    int32_t m_nMainSurfaceIndex = -1;
    CListArea* m_pcListArea = nullptr;
    CSelArea* m_pcSelArea = nullptr;
    CVScrollBar* m_pcScrollBar = nullptr;
    uint32_t m_uiTopLine = 0;
    int32_t m_nDrawnCursorRow = -1;
    int32_t m_nNewCursorRow = -1;
    int32_t m_nRowChanged = 0;
    uint32_t m_uiPressed = 0;
    int32_t m_nDrawnScroll = 0;
    uint32_t m_uiLineCount = 0;
    int32_t m_nChosenLine = -1;
    int32_t m_nMovable = 1;
    int32_t m_nClickChooses = 1;
    ovra::IMemoryAllocator* m_pcAllocator = nullptr;
    int32_t m_nPanning = 0;
    int32_t m_nFinished = 0;
    int32_t m_nIgnoreNextPush = 0;
    CImageListBase* m_pcImageList = nullptr;
    uint32_t m_uiCursorLine = 0;
    uint32_t m_uiColumnCursor = 0;
    int32_t m_nDragMode = 0;
    // The window's own surface when the shared pool had none to lend.
    CQuorSurface* m_pcOwnSurface = nullptr;
};
