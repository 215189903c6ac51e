// The scroll bar, its thumb and track: layout from the range, pushes turned into positions, pan and
// wheel movement turned into steps and a pixel remainder.
#include "ui/widgets/scroller.h"

#include <algorithm>

#include "ui/framework/quor_surface.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/widget_alloc.h"

namespace scroller_cpp {

// The groups of the bar's parts, loaded from Create to Destroy (group 82 after the children).
constexpr int32_t kaGroups[] = {60, 62, 61, 63};
constexpr int32_t kButtonGroup = 82;

ESurfaceParts Part(int32_t part) { return static_cast<ESurfaceParts>(part); }

// Create loads each group with 1 and Destroy calls again with 0, so a group added to one must be
// added to the other.
void Load(int32_t group, int32_t load) { LayoutHelper::LoadParts(static_cast<EG1T>(group), load); }

// An own surface of the size (format 9, a cleared render target) shown whole by view's base sprite;
// null when it cannot be made.
CQuorSurface* pMakeOwnSurface(CView& view, const CREGION& area, ovra::IMemoryAllocator* allocator)
{
    CQuorSurface* surface = CQuorSurface::pNewFromAllocator(allocator);
    if (surface == nullptr) {
        return nullptr;
    }
    // An empty or negative area never reaches the image call. On either failure the surface is
    // cleared here, because no view has taken it yet.
    if (area.width <= 0 || area.height <= 0 ||
        !surface->bCreateEmptyImage(area.width, area.height, allocator, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1)) {
        surface->Clear();
        return nullptr;
    }
    // The sprite is made only once the image exists. Its regions start at 0,0 because they are
    // relative to the view and the surface, not to the view's place in its parent.
    view.CreateBaseSprite(CREGION(0, 0, area.width, area.height));
    view.SetBaseSpriteSurface(surface);
    view.SetBaseSpriteSurfaceRegion(CREGION(0, 0, area.width, area.height));
    return surface;
}

// Composes three consecutive parts over the whole surface (draw type 0).
void Compose(CQuorSurface* surface, int32_t firstPart, ovra::IMemoryAllocator* allocator)
{
    if (surface == nullptr) {
        return;
    }
    // The last part is first + 2, so 622 composes 622, 623 and 624. The three part images must
    // therefore keep consecutive numbers.
    LayoutHelper::bCreateFromParts(Part(firstPart), Part(firstPart + 2), surface,
                                   CREGION(0, 0, surface->nGetWidth(), surface->nGetHeight()), 1, allocator,
                                   static_cast<DRAW_TYPE>(0), 0);
}

// The surface keeps its creation size; the sprite shows it again after an area change.
void Rebind(CView& view, CQuorSurface* surface)
{
    if (surface != nullptr) {
        view.SetBaseSpriteSurface(surface);
        view.SetBaseSpriteSurfaceRegion(CREGION(0, 0, surface->nGetWidth(), surface->nGetHeight()));
    }
}

}  // namespace scroller_cpp

using scroller_cpp::Load;

// ======== thumb ========

CTmbButton::~CTmbButton()
{
    // The base sprite still refers to the surface, so it goes before the surface is cleared.
    DestroyBaseSprite();
    if (m_pcSurface != nullptr) {
        m_pcSurface->Clear();
        m_pcSurface = nullptr;
    }
    // Without this the window system would keep a capture pointer to a destroyed view.
    GiveCaptureBack();
}

bool CTmbButton::Create(uint32_t id, uint32_t priority, const CREGION& area, CScroller* owner, CField* parent,
                        ovra::IMemoryAllocator* allocator)
{
    m_pcOwner = owner;
    CView::Create(id, priority, area, parent, allocator);
    // The result is true even when no surface could be made. The thumb then still takes presses
    // but has no image of its own, and Rebind and Compose skip the null surface.
    m_pcSurface = scroller_cpp::pMakeOwnSurface(*this, area, allocator);
    return true;
}

void CTmbButton::SetArea(const CREGION& area)
{
    CView::SetArea(area);
    scroller_cpp::Rebind(*this, m_pcSurface);
}

void CTmbButton::SetVisible(int32_t visible) { CView::SetVisible(visible); }

void CTmbButton::GiveCaptureBack()
{
    // Capture that has meanwhile passed to another view is left alone; only the current holder may
    // hand it back.
    if (g_WindowSystem.pcGetCaptureView() == this) {
        g_WindowSystem.SetCaptureView(m_pcPrevCapture);
        m_pcPrevCapture = nullptr;
    }
}

void CTmbButton::OnMouseLeftDown(EVENT_DATA* event)
{
    if (event == nullptr || !isVisible() || !isEnable() || !isInViewAbs(event->ptPos) || isOverlap(event->ptPos)) {
        return;
    }
    // A second press while the thumb already holds the capture must not store the thumb as its own
    // predecessor, or the release would hand the capture back to the thumb itself.
    if (g_WindowSystem.pcGetCaptureView() != this) {
        m_pcPrevCapture = g_WindowSystem.pcGetCaptureView();
        g_WindowSystem.SetCaptureView(this);
    }
    // The grab point is relative to the thumb's corner: a press at (110, 57) on a thumb at (100,
    // 50) gives (10, 7).
    const CNPOINT at = ptGetAreaPosAbs();
    m_ptGrab = CNPOINT(event->ptPos.x - at.x, event->ptPos.y - at.y);
    CView::OnMouseLeftDown(event);
}

void CTmbButton::OnMouseLeftUp(EVENT_DATA* event)
{
    // This is read before the capture is given back, since afterwards the test would fail for a
    // proper release. A release without a press that took the capture reports nothing.
    const bool held = g_WindowSystem.pcGetCaptureView() == this;
    GiveCaptureBack();
    if (held && isVisible() && isEnable() && m_nReleaseSuppress == 0) {
        CView::OnMouseLeftUp(event);
    }
    // Suppression covers one release only, whether or not that release would have been reported.
    m_nReleaseSuppress = 0;
}

void CTmbButton::DrawView()
{
    // The orientation comes from the owner at each draw; a thumb without an owner is drawn as
    // vertical.
    const bool vertical = m_pcOwner == nullptr || m_pcOwner->isVertical();
    scroller_cpp::Compose(m_pcSurface, vertical ? 622 : 628, pGetAllocator());
}

// ======== track ========

CMovButton::CMovButton()
{
    SetPushSE(1);
    SetRefuseSE(5);
}

CMovButton::~CMovButton()
{
    // As with the thumb, the sprite goes before the surface it shows.
    DestroyBaseSprite();
    if (m_pcSurface != nullptr) {
        m_pcSurface->Clear();
        m_pcSurface = nullptr;
    }
    KillRepeatTimer();
}

void CMovButton::Create(uint32_t id, uint32_t priority, const CREGION& area, CScroller* owner, CTmbButton* thumb,
                        CField* parent, ovra::IMemoryAllocator* allocator)
{
    m_pcThumb = thumb;
    m_pcOwner = owner;
    CQuorButton::Create(id, priority, area, parent, allocator);
    m_pcSurface = scroller_cpp::pMakeOwnSurface(*this, area, pGetAllocator());
    SetFlagBits(kFlagRepeat, true);
}

void CMovButton::SetArea(const CREGION& area)
{
    CView::SetArea(area);
    scroller_cpp::Rebind(*this, m_pcSurface);
    // The picture is composed again after the layout change; 0 stands for not pushed, though
    // DrawButton makes no difference between the two states.
    DrawButton(0);
}

void CMovButton::TimerEventHandle(uint32_t id, uint32_t count)
{
    // Other timers belong to the button and are passed on unchanged.
    if (id != kRepeatTimerId) {
        CQuorButton::TimerEventHandle(id, count);
        return;
    }
    // Each tick sets the timer again only while the focus is on the track or its bar, so moving
    // the focus elsewhere ends this renewal. The button still handles the current tick in both
    // cases.
    const CView* focus = g_WindowSystem.pGetFocusView();
    if (focus != nullptr && (focus == this || focus == m_pcOwner)) {
        g_WindowSystem.SetTimer(this, kRepeatTimerId, kRepeatMs);
    }
    CQuorButton::TimerEventHandle(id, count);
}

void CMovButton::PlaySE(int32_t id) { PlayButtonSE(id); }

void CMovButton::DrawButton(int32_t /*pushed*/)
{
    const bool vertical = m_pcOwner == nullptr || m_pcOwner->isVertical();
    scroller_cpp::Compose(m_pcSurface, vertical ? 619 : 625, pGetAllocator());
}

// ======== bar ========

CScroller::~CScroller() { CScroller::Destroy(); }

bool CScroller::Create(uint32_t id, int32_t vertical, int32_t flag, uint32_t priority, const CREGION& region,
                       CField* parent, ovra::IMemoryAllocator* allocator)
{
    // Only the active flag is tested, so a second call on a working bar returns false before
    // anything is loaded or made.
    if (isActive()) {
        return false;
    }
    m_pcAllocator = pWidgetAllocator(allocator);
    CView::Create(id, priority, region, parent, m_pcAllocator);
    SetFlagBits(kFlagVertical, vertical != 0);
    SetFlagBits(kFlagSecond, flag != 0);
    for (const int32_t group : scroller_cpp::kaGroups) {
        Load(group, 1);
    }
    // The thumb is made before the track because the track receives its pointer. Either may be
    // null when memory runs out, and the layout and push code check for that.
    m_pcThumb = pNewWidgetObject<CTmbButton>(m_pcAllocator);
    if (m_pcThumb != nullptr) {
        // The 16 x 16 size fixes the thumb's surface for good; the place is provisional until
        // SetScrollerRgn lays the thumb out below.
        m_pcThumb->Create(SCROLLER_ID_THUMB, priority + 2, CREGION(16, 16, 16, 16), this, this, m_pcAllocator);
        AddView(m_pcThumb);
    }
    m_pcTrack = pNewWidgetObject<CMovButton>(m_pcAllocator);
    if (m_pcTrack != nullptr) {
        m_pcTrack->Create(SCROLLER_ID_TRACK, priority + 1, CREGION(0, 0, region.width, region.height), this,
                          m_pcThumb, this, m_pcAllocator);
        AddView(m_pcTrack);
    }
    Load(scroller_cpp::kButtonGroup, 1);
    // Activation and layout come after both children exist, because each passes its settings on to
    // them.
    SetActive(1);
    SetScrollerRgn(region);
    m_nCreated = 1;
    return true;
}

void CScroller::Destroy()
{
    // The destructor calls Destroy again, so a bar already destroyed or never created must leave
    // the groups and children untouched.
    if (m_nCreated == 0) {
        return;
    }
    // Each child leaves the view before its memory is released, so the view does not keep a
    // pointer to it.
    DelView(m_pcThumb);
    DeleteWidgetObject(m_pcThumb, m_pcAllocator);
    DelView(m_pcTrack);
    DeleteWidgetObject(m_pcTrack, m_pcAllocator);
    for (const int32_t group : {82, 61, 63, 60, 62}) {
        Load(group, 0);
    }
    SetFlagBits(kFlagActive, false);
    m_nCreated = 0;
}

void CScroller::SetActive(int32_t active)
{
    // Enabling the bar is not enough: the mouse handlers test the active flag, while the thumb and
    // the track need their own settings.
    SetEnable(active);
    SetFlagBits(kFlagActive, active != 0);
    if (m_pcThumb != nullptr) {
        m_pcThumb->SetVisible(active);
    }
    if (m_pcTrack != nullptr) {
        m_pcTrack->SetPushable(active);
    }
}

// The test adds page and minimum instead of subtracting first, because total - page would wrap
// when the page is larger. Total 100, page 10, minimum 0 gives 90; total 5 with the same page
// gives 0.
uint32_t CScroller::uiGetMaxPos() const { return m_uiTotal > m_uiPage + m_uiMin ? m_uiTotal - m_uiPage : m_uiMin; }

uint32_t CScroller::dwValtoPos(uint32_t value, uint32_t length) const
{
    // The test of the total against the minimum also keeps the division below from a zero range.
    if (value <= m_uiMin || m_uiTotal <= m_uiMin || length == 0) {
        return 0;
    }
    if (value >= m_uiTotal) {
        return length;
    }
    const uint64_t range = m_uiTotal - m_uiMin;
    // Half the range is added to round to the nearest pixel, and 64 bits keep the product from
    // overflowing. For minimum 0, total 100 and length 50, value 25 gives (1250 + 50) / 100 = 13.
    return static_cast<uint32_t>((uint64_t{length} * (value - m_uiMin) + range / 2) / range);
}

uint32_t CScroller::dwPostoVal(uint32_t pixel, uint32_t length) const
{
    uint32_t span = length;
    if (m_pcThumb != nullptr) {
        // A page shorter than 16 pixels is still shown by a 16 pixel thumb, so the travel shrinks
        // by the difference. With minimum 0, total 1000, page 20 and length 216 the page is 4
        // pixels, 12 are lost and the span is 204; pixel 102 then gives 500.
        const int32_t lost = 16 - static_cast<int32_t>(dwValtoPos(m_uiPage, length));
        // A thumb whose 16 pixels reach the track's end means the highest position, whatever
        // rounding would give. The sum is 64 bits wide so that a huge pixel value cannot wrap.
        if (uint64_t{pixel} + 16 >= length) {
            return uiGetMaxPos();
        }
        span = length - static_cast<uint32_t>(std::max(lost, 0));
    }
    if (pixel == 0 || span == 0) {
        return std::min(m_uiMin, uiGetMaxPos());
    }
    const uint64_t range = m_uiTotal > m_uiMin ? m_uiTotal - m_uiMin : 0;
    // The inverse of dwValtoPos, again rounded to the nearest. Without a thumb, a pixel at or past
    // the length gives the total, which the last line lowers to the highest position.
    const uint32_t value =
        pixel < span ? static_cast<uint32_t>(m_uiMin + (range * pixel + span / 2) / span) : m_uiTotal;
    return std::min(value, uiGetMaxPos());
}

void CScroller::SetScrollerRgn(const CREGION& region)
{
    const bool vertical = isVertical();
    const int32_t length = vertical ? region.height : region.width;
    // Only the length along the bar is taken from the region; the other dimension is replaced by
    // the fixed thickness.
    CView::SetArea(vertical ? CREGION(region.x, region.y, kThickness, length)
                            : CREGION(region.x, region.y, length, kThickness));
    if (m_pcTrack != nullptr) {
        m_pcTrack->SetArea(vertical ? CREGION(0, 0, kThickness, length) : CREGION(0, 0, length, kThickness));
    }
    const uint32_t span = static_cast<uint32_t>(std::max(length, 0));
    // The thumb leaves 2 pixels free at both ends of its page's stretch. With minimum 0, total
    // 100, page 25, position 50 and length 200 the stretch is 100 to 150, so the thumb starts at
    // 102 and is 46 long.
    int32_t start = static_cast<int32_t>(dwValtoPos(m_uiPos, span)) + 2;
    int32_t size = static_cast<int32_t>(dwValtoPos(m_uiPage, span)) - 4;
    // A thumb that would be too short grows evenly around its middle and is then pushed back
    // inside the track. With page 5 in the same example the size is 6, so the start moves from 102
    // to 97 and the size becomes 16. A bar shorter than 16 pixels puts the thumb at 0.
    if (size < kThickness) {
        start -= (kThickness - size) / 2;
        size = kThickness;
        start = std::max(std::min(start, length - kThickness), 0);
    }
    if (m_pcThumb != nullptr) {
        m_pcThumb->SetArea(vertical ? CREGION(0, start, kThickness, size) : CREGION(start, 0, size, kThickness));
    }
}

void CScroller::UpdatePanValue(int32_t pixels)
{
    // This replaces the remainder, whereas pan records add to it through AddPan.
    m_nPanRemainder = pixels;
    ApplyPan();
}

void CScroller::ApplyPan()
{
    if (m_uiTotal > m_uiPage) {
        const int32_t step = nGetSafeStep();
        // Division truncates toward zero, so both directions behave alike. With step 20 a
        // remainder of 50 moves 2 units and leaves 10; -50 moves -2 and leaves -10.
        const int32_t units = m_nPanRemainder / step;
        if (m_nPanRemainder != 0) {
            m_nPixelOffset = m_nPanRemainder - units * step;
        }
        // The sum is signed and 64 bits wide so that moving back past 0 is clamped to the minimum
        // instead of wrapping to a huge position.
        const int64_t moved = int64_t{m_uiPos} + units;
        m_uiPos = static_cast<uint32_t>(
            std::min<int64_t>(std::max<int64_t>(moved, m_uiMin), static_cast<int64_t>(uiGetMaxPos())));
        // What is less than a step stays for the next record, so slow pans add up to whole steps.
        m_nPanRemainder -= units * step;
    }
    // At the minimum with nothing left to go forward, the offset is dropped so the content does
    // not shift before its start. The 64 bit form keeps total - 1 from wrapping when the total is
    // 0.
    if ((m_uiPos <= m_uiMin && m_nPanRemainder <= 0) ||
        (int64_t{m_uiPos} >= int64_t{m_uiTotal} - 1 && m_nPanRemainder >= 0)) {
        m_nPixelOffset = 0;
    }
    DrawView();
}

void CScroller::EventHandle(SEventRecord& record)
{
    if (record.nType == kTypeWheel || record.nType == SEventRecord::kTypePan) {
        // The amount is not read here: the vertical and horizontal forms have already put it into
        // the remainder.
        ApplyPan();
        return;
    }
    if (record.nType != SEventRecord::kTypePush) {
        return;
    }
    switch (record.uiId) {
    case SCROLLER_ID_BACK:
    case SCROLLER_ID_LEFT:
        // The unit steps test the limit first, because the position is unsigned and would wrap
        // below 0.
        m_uiPos -= m_uiPos > m_uiMin ? 1 : 0;
        break;
    case SCROLLER_ID_FORWARD:
    case SCROLLER_ID_RIGHT:
        m_uiPos += m_uiPos < uiGetMaxPos() ? 1 : 0;
        break;
    case SCROLLER_ID_THUMB:
    case SCROLLER_ID_THUMB_V:
    case SCROLLER_ID_THUMB_H:
        if (m_pcTrack != nullptr && m_pcThumb != nullptr) {
            const bool vertical = isVertical();
            const CREGION& thumb = m_pcThumb->rcGetArea();
            const CREGION& track = m_pcTrack->rcGetArea();
            // Thumb and track areas share the bar's coordinates, so their difference is the
            // thumb's pixel offset along the track; a negative one counts as 0.
            const int32_t offset = vertical ? thumb.y - track.y : thumb.x - track.x;
            m_uiPos = dwPostoVal(static_cast<uint32_t>(std::max(offset, 0)),
                                 static_cast<uint32_t>(std::max(vertical ? track.height : track.width, 0)));
        }
        break;
    case SCROLLER_ID_PAGE_UP:
    case SCROLLER_ID_PAGE_LEFT:
        // Compared as a sum for the same reason: position 5 with page 10 and minimum 0 goes to 0
        // instead of wrapping.
        m_uiPos = m_uiPos > m_uiMin + m_uiPage ? m_uiPos - m_uiPage : m_uiMin;
        break;
    case SCROLLER_ID_PAGE_DOWN:
    case SCROLLER_ID_PAGE_RIGHT:
        m_uiPos = std::min(m_uiPos + m_uiPage, uiGetMaxPos());
        break;
    default:
        break;
    }
    // A push lands on a whole position, so the part of a step left by a pan is no longer shown.
    // The excepted id matches no case above and leaves everything here as it was.
    if (record.uiId != kNoRedrawId) {
        m_nPixelOffset = 0;
        DrawView();
    }
}

bool CScroller::isPointIn(const EVENT_DATA* event) const { return event != nullptr && isInViewAbs(event->ptPos); }

void CScroller::OnMouseMove(EVENT_DATA* event)
{
    if (isActive() && isPointIn(event)) {
        // The range setters only store values, so the layout is brought up to date before the
        // children see the event; otherwise they would be tested at an old thumb place.
        Relayout();
        CView::OnMouseMove(event);
    }
}

void CScroller::OnMouseLeftDown(EVENT_DATA* event)
{
    if (isActive() && isPointIn(event)) {
        Relayout();
        CView::OnMouseLeftDown(event);
    }
}

void CScroller::OnMouseLeftUp(EVENT_DATA* event)
{
    if (isActive() && isPointIn(event)) {
        Relayout();
        CView::OnMouseLeftUp(event);
    }
}

void CScroller::OnMouseLeftRepeat()
{
    if (isActive()) {
        Relayout();
        CView::OnMouseLeftRepeat();
    }
}

void CScroller::DrawView()
{
    // Laid out first, so the children are drawn for the range as it stands now.
    Relayout();
    CView::DrawView();
}

// ======== the two forms ========

void CScroller::RenamePush(SEventRecord& record, uint32_t thumbPush, uint32_t pageBack, uint32_t pageForward) const
{
    if (record.uiId == SCROLLER_ID_THUMB) {
        record.uiId = thumbPush;
        return;
    }
    if (record.uiId != SCROLLER_ID_TRACK) {
        return;
    }
    // A track push that falls within the thumb's extent counts as the thumb's push, and so does
    // every track push when there is no thumb.
    record.uiId = thumbPush;
    if (m_pcThumb == nullptr) {
        return;
    }
    const bool vertical = isVertical();
    const CNPOINT thumbAt = m_pcThumb->ptGetAreaPosAbs();
    const int32_t start = vertical ? thumbAt.y : thumbAt.x;
    const int32_t length = vertical ? m_pcThumb->rcGetArea().height : m_pcThumb->rcGetArea().width;
    const int32_t at = vertical ? record.rgRegion.y : record.rgRegion.x;
    // Both ends belong to the thumb: with start 100 and length 46, 99 pages back, 146 is still the
    // thumb and 147 pages forward.
    if (at < start) {
        record.uiId = pageBack;
    } else if (at > start + length) {
        record.uiId = pageForward;
    }
}

void CScroller::AddPan(int32_t moved, uint32_t flags)
{
    // Dragging the content forward moves the position back, hence the subtraction: with step 20 a
    // movement of 30 gives -30, one unit back and -10 left.
    m_nPanRemainder -= moved;
    if ((flags & kPanEnd) != 0) {
        m_nPanRemainder = 0;
    }
}

void CVScrollBar::EventHandle(SEventRecord& record)
{
    if (record.nType == SEventRecord::kTypePush) {
        // Renaming has to come before the base handler, which has no case for the track's own id
        // and would not move the position.
        RenamePush(record, SCROLLER_ID_THUMB_V, SCROLLER_ID_PAGE_UP, SCROLLER_ID_PAGE_DOWN);
    } else if (record.nType == kTypeWheel) {
        // The amount is multiplied by the step so that ApplyPan's division turns it back into
        // whole units: amount 1 with step 20 gives -20, one position back.
        AddPan(static_cast<int32_t>(record.dwParam) * nGetSafeStep(), 0);
    } else if (record.nType == SEventRecord::kTypePan) {
        AddPan(record.rgRegion.y, record.uiId);
    }
    CScroller::EventHandle(record);
}

void CHScrollBar::EventHandle(SEventRecord& record)
{
    if (record.nType == SEventRecord::kTypePush) {
        // A wheel record gets no amount here, so the base handler applies only what an earlier pan
        // left in the remainder.
        RenamePush(record, SCROLLER_ID_THUMB_H, SCROLLER_ID_PAGE_LEFT, SCROLLER_ID_PAGE_RIGHT);
    } else if (record.nType == SEventRecord::kTypePan) {
        AddPan(record.rgRegion.x, record.uiId);
    }
    CScroller::EventHandle(record);
}
