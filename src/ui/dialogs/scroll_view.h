// The scroll view: a vertically scrolling list of equal lines inside a dialog. An owner's renderer
// paints each line into a line sprite of its own as the line comes into view; the lines live in a ring
// of 64 sprites so that a scroll of a few lines paints only the lines that enter. The view adds a
// vertical scroll bar, a pad cursor with a gliding frame, smooth pixel scrolling by timed and touch
// pans, a page mode while Y is held and wrap-around at both ends on fresh presses.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "ui/framework/view.h"

class CImageSprite;
class CPanCallback;
class CScrollFocusCallback;
class CVScrollBar;

namespace ovra {
class IMemoryAllocator;
}

// One line of a list. The line id is compared with the list's focus, pressed and selected lines
// (owners store the line's index); the other three words belong to the owner's renderer.
struct SScrollSpriteRenderBaseData {
    uint32_t dwLine = 0;
    uint32_t dwWord1 = 0;
    uint32_t dwWord2 = 0;
    uint32_t dwWord3 = 0;
};

// What an owner gives a list: the line count, the line region (its width and height size every line;
// x and y are for the renderer) and the line records, which must outlive the list.
struct SScrollViewData {
    uint32_t uiCount = 0;
    CREGION rcLine;
    SScrollSpriteRenderBaseData* pItems = nullptr;
};

// The record a renderer paints a line from: the line's four words and whether it is the focus, the
// pressed and the selected line.
struct SScrollSpriteRenderData {
    SScrollSpriteRenderBaseData base;
    uint32_t dwFocus = 0;
    uint32_t dwPressed = 0;
    uint32_t dwSelected = 0;
};

// Paints a list's lines into their sprites' own surfaces, which the list has just cleared; the base
// paints nothing. RenderInValid paints a slot past the end of the list.
class CRenderScrollSpriteBase {
public:
    virtual ~CRenderScrollSpriteBase() = default;
    virtual void Render(CImageSprite* /*sprite*/, SScrollSpriteRenderData* /*data*/) {}
    virtual void RenderInValid(CImageSprite* /*sprite*/) {}
};

class CScrollView : public CView {
public:
    static constexpr int32_t kSlots = 64;
    static constexpr uint32_t kLinesPerPageMax = 62;
    static constexpr uint32_t kItemMax = 1024;
    static constexpr uint32_t kNone = 0xFFFFFFFFu;
    // Option bits, written by the owner after Create.
    static constexpr uint32_t kOptionNoStates = 0x01;      // no focus, pressed or selected states
    static constexpr uint32_t kOptionNoSelectRender = 0x02;
    static constexpr uint32_t kOptionNoPressRender = 0x04;
    static constexpr uint32_t kOptionCursor = 0x08;        // the cursor frame is shown
    static constexpr uint32_t kOptionSilentPress = 0x10;
    static constexpr uint32_t kOptionNoScrollBar = 0x20;
    static constexpr uint32_t kOptionFollowCursor = 0x40;  // every cursor move reports its line
    // The scroll bar's id offset from the view's, and the pan's length in its 33 ms units.
    static constexpr uint32_t kScrollBarId = 0xE000;
    static constexpr uint32_t kPanFrames = 3;
    // The cursor frame around a line.
    static constexpr CREGION kFrameMargin{-14, -10, 20, 12};

    CScrollView();
    ~CScrollView() override;

    // Builds the lines' ring, the scroll bar, the cursor frame and the callbacks, then renders (null
    // allocator: the engine system's default).
    void Create(uint32_t id, uint32_t priority, const CREGION& region, SScrollViewData& data,
                CRenderScrollSpriteBase* renderer, CField* parent, ovra::IMemoryAllocator* allocator);
    void Destroy() override;
    // New line data (count and line region; the line records stay); top and cursor 0.
    void Reset(SScrollViewData& data, int32_t redraw);
    // The line count, with the cursor and the top line on cursor.
    void ChangeParam(uint32_t lineCount, uint32_t cursor, int32_t redraw);
    void SetSpriteData(int32_t line, SScrollSpriteRenderBaseData& record);
    void SetSelectedIndex(int32_t line);
    // Jumps without animation; with notify set, reports a push of the view and returns its result.
    int32_t SetCursor(uint32_t line, int32_t notify);
    // Moves the cursor to target, panning when needed; false when nothing moved.
    bool bOffsetCursor(uint32_t target, int32_t jump, int32_t sound);
    void ScrollPageUp();
    void ScrollPageDown();
    void BreakScrollPageUp(int32_t animated);
    void BreakScrollPageDown(int32_t animated);
    int32_t nGetMaxPage() const;
    int32_t nGetNowPage() const;
    int32_t nGetScroll() const;
    // Renders the lines (full set: every slot again).
    virtual void Render(int32_t full);
    void UpdateFocus(int32_t jump);
    void SetFocusIndex(int32_t line, int32_t jump);
    void SetVisibleSprite(int32_t visible);
    void AllClearSprite();

    void SetVisible(int32_t visible) override;
    bool isEnablePan(const CNPOINT& /*point*/) const override { return true; }
    void OnSetFocus() override;
    void OnKillFocus() override;
    void OnMouseMove(EVENT_DATA* event) override;
    void OnMouseLeftDown(EVENT_DATA* event) override;
    void OnMouseLeftUp(EVENT_DATA* event) override;
    int32_t on_rl_down(EVENT_DATA* event) override;
    int32_t on_rr_down(EVENT_DATA* event) override;
    int32_t on_lu_rdown(EVENT_DATA* event) override;
    int32_t on_ld_rdown(EVENT_DATA* event) override;
    int32_t on_rl_up(EVENT_DATA* event) override;
    int32_t on_rr_up(EVENT_DATA* event) override;
    int32_t on_r2_up(EVENT_DATA* event) override;
    int32_t on_rl_ignore_up(EVENT_DATA* event) override;
    void EventHandle(SEventRecord& record) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;

    void SetOption(uint32_t bits) { m_dwOption = bits; }
    uint32_t dwGetOption() const { return m_dwOption; }
    void SetCursorSound(int32_t sound) { m_nCursorSound = sound; }
    uint32_t uiGetLineCount() const { return m_uiLineCount; }
    uint32_t uiGetTopLine() const { return m_uiTopLine; }
    uint32_t uiGetLinesPerPage() const { return m_uiLinesPerPage; }
    uint32_t uiGetSlotsInUse() const { return m_uiSlotsInUse; }
    uint32_t uiGetCursor() const { return m_uiCursor; }
    uint32_t uiGetFocusLine() const { return m_uiFocus; }
    uint32_t uiGetSelectedLine() const { return m_uiSelected; }
    uint32_t uiGetPressedLine() const { return m_uiPressed; }
    bool isPageMode() const { return m_nPageMode != 0; }
    bool isPanRunning() const { return m_nPanRunning != 0; }
    bool isCreated() const { return m_nCreated != 0; }
    CImageSprite* pcGetLineSprite(int32_t slot) const { return slot >= 0 && slot < kSlots ? m_apcLine[slot] : nullptr; }
    CImageSprite* pcGetCursorSprite() const { return m_pcCursor; }
    CVScrollBar* pcGetScrollBar() const { return m_pcScrollBar; }
    CPanCallback* pcGetPan() const { return m_pcPan; }
    const CREGION& rcGetSlotRegion(int32_t slot) const { return m_arcSlot[slot]; }

private:
    void Initialize(const SScrollViewData& data);
    void RingRender(bool full);
    void RenderLine(int32_t slot, int64_t line, bool panFresh);
    void PlaceSlots();
    void UpdateCursor(int32_t pressed);
    void UpdateMouseDown(int32_t down);
    int32_t nPushSelf();
    static void PlaySE(int32_t id);
    uint32_t uiSlotCount() const;

    uint32_t m_uiLineCount = 0;
    uint32_t m_uiTopLine = 0;
    uint32_t m_uiLinesPerPage = 0;
    CImageSprite* m_apcLine[kSlots] = {};
    CImageSprite* m_pcCursor = nullptr;
    CREGION m_rcView;
    CREGION m_rcLine;
    int32_t m_nCreated = 0;
    int32_t m_nFramePressed = 0;
    int32_t m_nRingBase = 0;
    uint32_t m_uiRenderedTop = 0;
    uint32_t m_uiSlotsInUse = 0;
    CREGION m_arcSlot[kSlots];
    int32_t m_nAppliedOffset = 0;
    uint32_t m_uiFocus = kNone;
    uint32_t m_uiSelected = kNone;
    uint32_t m_uiPressed = kNone;
    int32_t m_nPointerDown = 0;
    int32_t m_nPanRunning = 0;
    SScrollSpriteRenderBaseData* m_apItems[kItemMax] = {};
    CRenderScrollSpriteBase* m_pcRenderer = nullptr;
    CVScrollBar* m_pcScrollBar = nullptr;
    uint32_t m_dwOption = 0;
    CScrollFocusCallback* m_pcFocus = nullptr;
    CPanCallback* m_pcPan = nullptr;
    uint32_t m_uiCursor = 0;
    int32_t m_nPageMode = 0;
    int32_t m_nFrameHidden = 0;
    int32_t m_nCursorSound = 6;
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
};
