// The scroll bar: a value range (position, page, minimum, total) shown as a track with a thumb whose
// place and length follow the position and the page. Pushes on the track step a page, the thumb's push
// reports its place as a position, and pan and wheel movement turn into whole steps plus a pixel
// remainder the owner adds for smooth scrolling. The vertical and horizontal forms rename the pushes
// of their children (ids 0xE001 to 0xE00E) before the record goes on to the owner.
#pragma once

#include <cstdint>

#include "ui/framework/view.h"
#include "ui/widgets/quor_button.h"

class CQuorSurface;
class CScroller;

// The ids of a scroll bar's children and of the pushes it reports (every bar has view id 0).
enum EScrollerId : uint32_t {
    SCROLLER_ID_BACK = 0xE001,        // one unit up
    SCROLLER_ID_FORWARD = 0xE002,     // one unit down
    SCROLLER_ID_LEFT = 0xE003,        // one unit left
    SCROLLER_ID_RIGHT = 0xE004,       // one unit right
    SCROLLER_ID_THUMB = 0xE005,       // the thumb's own id
    SCROLLER_ID_THUMB_V = 0xE006,     // thumb push of a vertical bar
    SCROLLER_ID_THUMB_H = 0xE007,     // thumb push of a horizontal bar
    SCROLLER_ID_TRACK = 0xE008,       // the track's own id
    SCROLLER_ID_PAGE_UP = 0xE00B,
    SCROLLER_ID_PAGE_DOWN = 0xE00C,
    SCROLLER_ID_PAGE_LEFT = 0xE00D,
    SCROLLER_ID_PAGE_RIGHT = 0xE00E,
};

// The thumb: a view over an own 16 x 16 surface composed from UI parts; its push reports its place.
class CTmbButton : public CView {
public:
    CTmbButton() = default;
    // Destroys the base sprite, frees the surface and gives a held pointer capture back.
    ~CTmbButton() override;

    bool Create(uint32_t id, uint32_t priority, const CREGION& area, CScroller* owner, CField* parent,
                ovra::IMemoryAllocator* allocator);
    // The area follows the layout; the image keeps its creation size.
    void SetArea(const CREGION& area) override;
    void SetVisible(int32_t visible) override;
    // A press inside it takes the pointer capture and records the grab point; the release gives the
    // capture back and reports the push unless suppressed.
    void OnMouseLeftDown(EVENT_DATA* event) override;
    void OnMouseLeftUp(EVENT_DATA* event) override;
    // Composes the image: parts 622 to 624 for a vertical bar, 628 to 630 for a horizontal one.
    void DrawView() override;

    void SetReleaseSuppress(int32_t on) { m_nReleaseSuppress = on; }
    CNPOINT ptGetGrab() const { return m_ptGrab; }

private:
    void GiveCaptureBack();

    CScroller* m_pcOwner = nullptr;
    CQuorSurface* m_pcSurface = nullptr;
    CView* m_pcPrevCapture = nullptr;
    CNPOINT m_ptGrab{0, 0};
    int32_t m_nReleaseSuppress = 0;
};

// The track: a button over the whole bar that repeats while held.
class CMovButton : public CQuorButton {
public:
    // Push sound 1, refused-press sound 5.
    CMovButton();
    // Frees the surface and stops the repeat timer (the button gives a held capture back).
    ~CMovButton() override;

    void Create(uint32_t id, uint32_t priority, const CREGION& area, CScroller* owner, CTmbButton* thumb,
                CField* parent, ovra::IMemoryAllocator* allocator);
    void SetArea(const CREGION& area) override;
    // While the track or its bar has the focus the repeat timer runs every 120 ms.
    void TimerEventHandle(uint32_t id, uint32_t count) override;
    void PlaySE(int32_t id) override;
    // Composes the image: parts 619 to 621 (vertical) or 625 to 627 (horizontal).
    void DrawButton(int32_t pushed) override;

    static constexpr uint32_t kRepeatMs = 120;

private:
    CScroller* m_pcOwner = nullptr;
    CQuorSurface* m_pcSurface = nullptr;
    CTmbButton* m_pcThumb = nullptr;
};

// An arrow button that repeats while held; no bar makes one.
class CScrButton : public CQuorButton {
public:
    CScrButton() { SetFlagBits(kFlagRepeat, true); }
    void SetOwner(CScroller* owner) { m_pcOwner = owner; }
    void TimerEventHandle(uint32_t /*id*/, uint32_t /*count*/) override {}

private:
    CScroller* m_pcOwner = nullptr;
};

class CScroller : public CView {
public:
    static constexpr uint32_t kFlagVertical = 0x10000;
    static constexpr uint32_t kFlagSecond = 0x20000;
    static constexpr uint32_t kFlagActive = 0x40000;
    // The bar's thickness and the shortest thumb.
    static constexpr int32_t kThickness = 16;
    // A record with this id moves the position without resetting the pixel offset or redrawing.
    static constexpr uint32_t kNoRedrawId = 0x7FFFFFFF;
    // The wheel record's kind; its signed amount travels in dwParam.
    static constexpr int32_t kTypeWheel = 6;
    // Bit of a pan record's flag word (its id) that marks the pan's end.
    static constexpr uint32_t kPanEnd = 0x4;

    CScroller() = default;
    ~CScroller() override;

    // Nothing when the bar is already active.
    bool Create(uint32_t id, int32_t vertical, int32_t flag, uint32_t priority, const CREGION& region, CField* parent,
                ovra::IMemoryAllocator* allocator);
    bool Create(int32_t vertical, int32_t flag, uint32_t priority, const CREGION& region, CField* parent,
                ovra::IMemoryAllocator* allocator)
    {
        return Create(0, vertical, flag, priority, region, parent, allocator);
    }
    void Destroy() override;

    void SetActive(int32_t active);
    // Lays out the bar (16 pixels thick), the track and the thumb from the position and page.
    void SetScrollerRgn(const CREGION& region);
    // A value's pixel offset along a length, and a pixel offset's value.
    uint32_t dwValtoPos(uint32_t value, uint32_t length) const;
    uint32_t dwPostoVal(uint32_t pixel, uint32_t length) const;
    // Sets the pan remainder and applies it as a pan record does.
    void UpdatePanValue(int32_t pixels);
    // Drops the sub-step pixel offset and the pan remainder (no scrolling past the last line).
    void ClearPixelOffset()
    {
        m_nPixelOffset = 0;
        m_nPanRemainder = 0;
    }

    void OnMouseMove(EVENT_DATA* event) override;
    void OnMouseLeftDown(EVENT_DATA* event) override;
    void OnMouseLeftUp(EVENT_DATA* event) override;
    void OnMouseLeftRepeat() override;
    void EventHandle(SEventRecord& record) override;
    void DrawView() override;

    // ---- the range, which the owner writes ----
    void SetPos(uint32_t position) { m_uiPos = position; }
    void SetPage(uint32_t page) { m_uiPage = page; }
    void SetMin(uint32_t minimum) { m_uiMin = minimum; }
    void SetTotal(uint32_t total) { m_uiTotal = total; }
    void SetStep(int32_t step) { m_nStep = step; }
    uint32_t uiGetPos() const { return m_uiPos; }
    uint32_t uiGetPage() const { return m_uiPage; }
    uint32_t uiGetMin() const { return m_uiMin; }
    uint32_t uiGetTotal() const { return m_uiTotal; }
    int32_t nGetStep() const { return m_nStep; }
    int32_t nGetPanRemainder() const { return m_nPanRemainder; }
    int32_t nGetPixelOffset() const { return m_nPixelOffset; }
    // The owner puts the pixel offset back (scroll views at a jump or at the end of their list).
    void SetPixelOffset(int32_t pixels) { m_nPixelOffset = pixels; }
    bool isCreated() const { return m_nCreated != 0; }
    bool isVertical() const { return (m_dwFlags & kFlagVertical) != 0; }
    bool isActive() const { return (m_dwFlags & kFlagActive) != 0; }
    CTmbButton* pcGetThumb() const { return m_pcThumb; }
    CMovButton* pcGetTrack() const { return m_pcTrack; }

    // The highest position: total - page, never below the minimum (a page larger than the total
    // keeps the position at the minimum).
    uint32_t uiGetMaxPos() const;

protected:
    // A push of the thumb or the track renamed: the thumb's push, or a page back or forward when the
    // point lies before or after the thumb along the bar.
    void RenamePush(SEventRecord& record, uint32_t thumbPush, uint32_t pageBack, uint32_t pageForward) const;
    // The movement taken off the pan remainder; the pan's end (flag 0x4) clears it.
    void AddPan(int32_t moved, uint32_t flags);
    // The step of the pan and wheel arithmetic, at least 1.
    int32_t nGetSafeStep() const { return m_nStep > 0 ? m_nStep : 1; }

private:
    void ApplyPan();
    void Relayout() { SetScrollerRgn(CREGION(rcGetArea().x, rcGetArea().y, rcGetArea().width, rcGetArea().height)); }
    bool isPointIn(const EVENT_DATA* event) const;

    CTmbButton* m_pcThumb = nullptr;
    CMovButton* m_pcTrack = nullptr;
    uint32_t m_uiPos = 0;
    uint32_t m_uiPage = 0;
    uint32_t m_uiMin = 0;
    uint32_t m_uiTotal = 0;
    int32_t m_nStep = 1;
    int32_t m_nPanRemainder = 0;
    int32_t m_nPixelOffset = 0;
    int32_t m_nCreated = 0;
    ovra::IMemoryAllocator* m_pcAllocator = nullptr;
};

// The vertical bar: a pan over it does not pan it; thumb and track pushes become 0xE006, 0xE00B and
// 0xE00C, the wheel and vertical pans move it.
class CVScrollBar : public CScroller {
public:
    bool Create(int32_t flag, uint32_t priority, const CREGION& region, CField* parent,
                ovra::IMemoryAllocator* allocator)
    {
        return CScroller::Create(0, 1, flag, priority, region, parent, allocator);
    }
    bool Create(uint32_t /*ignored*/, int32_t flag, uint32_t priority, const CREGION& region, CField* parent,
                ovra::IMemoryAllocator* allocator)
    {
        return Create(flag, priority, region, parent, allocator);
    }
    bool isEnablePan(const CNPOINT& /*point*/) const override { return false; }
    void EventHandle(SEventRecord& record) override;
};

// The horizontal bar: thumb and track pushes become 0xE007, 0xE00D and 0xE00E, horizontal pans move it.
class CHScrollBar : public CScroller {
public:
    bool Create(int32_t flag, uint32_t priority, const CREGION& region, CField* parent,
                ovra::IMemoryAllocator* allocator)
    {
        return CScroller::Create(0, 0, flag, priority, region, parent, allocator);
    }
    bool isEnablePan(const CNPOINT& /*point*/) const override { return false; }
    void EventHandle(SEventRecord& record) override;
};
