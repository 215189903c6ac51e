// The scroll view: its ring of line sprites, the rendering and placement of the lines, the cursor and
// its frame, the pad, pointer and pan input, and the scroll bar kept in step.
#include "ui/dialogs/scroll_view.h"

#include <algorithm>

#include "core/system/debug_log.h"
#include "sound/sound_manager.h"
#include "ui/framework/callback_manager.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/focus_callback.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/scroller.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

// The cursor frame's glide: the view's cursor sprite, whose picture the view composes itself.
class CScrollFocusCallback : public CFocusCallbackBase {
public:
    void Bind(CQuorSprite* sprite, ovra::IMemoryAllocator* allocator)
    {
        SetFrame(sprite, nullptr, static_cast<ESurfaceParts>(-1), static_cast<ESurfaceParts>(-1),
                 static_cast<EG1T>(-1));
        SetAllocator(allocator);
    }
};

namespace {

constexpr EG1T kFrameGroups[] = {static_cast<EG1T>(27), static_cast<EG1T>(29)};
// First part of each frame; with nine parts the normal frame uses 396 to 404 and the pressed one
// 414 to 422.
constexpr int32_t kFrameNormal = 396;
constexpr int32_t kFramePressed = 414;
constexpr int32_t kScrollFrameParts = 9;
constexpr int32_t kCursorMoveSound = 6;
constexpr int32_t kPressSound = 1;
constexpr DRAW_TYPE kDrawType = static_cast<DRAW_TYPE>(2);

// Takes 64 bits because callers pass differences of unsigned line numbers, which would wrap around
// in 32 bits when negative.
int64_t nAbs(int64_t v) { return v < 0 ? -v : v; }

}  // namespace

CScrollView::CScrollView() = default;

CScrollView::~CScrollView() { Destroy(); }

void CScrollView::PlaySE(int32_t id)
{
    sndmgrPlaySE(static_cast<eSE_ID>(id), false, static_cast<eSE_CANCEL_TYPE>(3));
}

namespace scroll_view_cpp {

// The line count the item pointers hold: more than they can take is cut, with an error-log line.
uint32_t uiClampLineCount(uint32_t count, const char* function)
{
    // A count equal to the limit passes. Loops and lookups over m_apItems rely on m_uiLineCount
    // having gone through this check.
    if (count <= CScrollView::kItemMax) {
        return count;
    }
    ovra::CDebugLogControl::PrintDebugString(ovra::OVRA_DEBUG_TRACE_ERR1_R, false, __FILE__, __LINE__, function,
                                             "scroll view: %u lines clamped to %u\n", count, CScrollView::kItemMax);
    return CScrollView::kItemMax;
}

}  // namespace scroll_view_cpp

// Besides the full lines of a page there is one row above and one below, which come into sight
// while the list stands between two lines. The array size is the upper limit.
uint32_t CScrollView::uiSlotCount() const { return std::min<uint32_t>(m_uiLinesPerPage + 2, kSlots); }

void CScrollView::Initialize(const SScrollViewData& data)
{
    m_uiTopLine = 0;
    m_uiLineCount = scroll_view_cpp::uiClampLineCount(data.uiCount, __func__);
    m_rcLine = data.rcLine;
    m_nAppliedOffset = 0;
    // A line height of zero or less skips the division and leaves the page and slot numbers as
    // they were.
    if (m_rcLine.height > 0) {
        // Only whole lines count: a view 200 high with lines of 30 gives 6. A negative quotient
        // becomes 0 before the unsigned cast.
        m_uiLinesPerPage = std::min<uint32_t>(static_cast<uint32_t>(std::max(m_rcView.height / m_rcLine.height, 0)),
                                              kLinesPerPageMax);
        // A short list needs fewer slots: with 6 lines to a page, 3 lines use 3 slots and 50 lines
        // use 8.
        m_uiSlotsInUse = std::min(m_uiLinesPerPage + 2, m_uiLineCount);
    }
}

void CScrollView::Create(uint32_t id, uint32_t priority, const CREGION& region, SScrollViewData& data,
                         CRenderScrollSpriteBase* renderer, CField* parent, ovra::IMemoryAllocator* allocator)
{
    m_pAllocator = pWidgetAllocator(allocator);
    CView::Create(id, priority, region, parent, m_pAllocator);
    // Must come before Initialize, which divides this height by the line height.
    m_rcView = region;
    m_pcRenderer = renderer;
    Initialize(data);
    for (uint32_t i = 0; i < m_uiLineCount && data.pItems != nullptr; ++i) {
        // Only the address is kept and RenderLine reads through it at each draw, so the caller's
        // records must outlive their use by the view.
        m_apItems[i] = &data.pItems[i];
    }
    const int32_t w = m_rcLine.width;
    const int32_t h = m_rcLine.height;
    for (int32_t k = 0; k < kSlots; ++k) {
        CImageSprite* sprite = pNewWidgetObject<CImageSprite>(m_pAllocator);
        m_apcLine[k] = sprite;
        // Slot 0 starts one line above the view and slot 1 at its top edge: with height 30 the
        // slots begin at -30, 0, 30 and so on.
        m_arcSlot[k] = CREGION(0, (k - 1) * h, w, h);
        if (sprite == nullptr) {
            continue;
        }
        sprite->bInitialize(CNPOINT(0, (k - 1) * h), priority + 1, CNPOINT(w, h), this, nullptr, nullptr, nullptr, 0,
                            0, m_pAllocator, 1);
        if (CQuorSurface* surface = sprite->pGetOwnSurface()) {
            surface->SetFlag(CQuorSurface::kFlagTextAlpha);
        }
        // A sprite stays visible while its index is below either number; with 3 slots in use and 6
        // lines to a page, slots 0 to 5 stay.
        if (static_cast<uint32_t>(k) >= m_uiSlotsInUse && static_cast<uint32_t>(k) >= m_uiLinesPerPage) {
            sprite->SetVisible(0);
        }
    }
    m_pcScrollBar = pNewWidgetObject<CVScrollBar>(m_pAllocator);
    if (m_pcScrollBar != nullptr) {
        // The bar's id is derived from the view's own, and EventHandle subtracts it again to tell
        // the bar's buttons apart.
        m_pcScrollBar->Create(id + kScrollBarId, 0, priority + 2,
                              CREGION(region.width - CScroller::kThickness, 0, CScroller::kThickness, region.height),
                              this, m_pAllocator);
        m_pcScrollBar->SetMin(0);
        m_pcScrollBar->SetTotal(m_uiLineCount);
        m_pcScrollBar->SetPos(0);
        m_pcScrollBar->SetPage(m_uiLinesPerPage);
        // The step stays at least 1 even when the line height is 0.
        m_pcScrollBar->SetStep(std::max(1, h));
        m_pcScrollBar->SetPixelOffset(0);
        AddView(m_pcScrollBar);
        // When the whole list fits on one page there is nothing to scroll.
        if (m_uiLinesPerPage >= m_uiLineCount) {
            m_pcScrollBar->SetActive(0);
        }
    }
    m_pcCursor = pNewWidgetObject<CImageSprite>(m_pAllocator);
    if (m_pcCursor != nullptr) {
        m_pcCursor->bInitialize(CNPOINT(0, 0), priority, CNPOINT(w + kFrameMargin.width, h + kFrameMargin.height), this,
                                nullptr, nullptr, nullptr, 0, 0, m_pAllocator, 1);
        m_pcCursor->SetVisible(0);
        m_pcCursor->SetAreaPos(kFrameMargin.x, kFrameMargin.y);
    }
    // The groups are needed before the frame is composed below and stay loaded until Destroy,
    // because UpdateCursor composes the frame anew at each change between normal and pressed.
    if (CPartsMgr* parts = pGetPartsMgr()) {
        for (EG1T group : kFrameGroups) {
            parts->Load(group, -1, nullptr);
        }
    }
    if (m_pcCursor != nullptr) {
        CQuorSurface* surface = m_pcCursor->pGetOwnSurface();
        if (surface != nullptr) {
            LayoutHelper::bCreateFromParts(static_cast<ESurfaceParts>(kFrameNormal),
                                           static_cast<ESurfaceParts>(kFrameNormal + kScrollFrameParts - 1), surface,
                                           CREGION(0, 0, w + kFrameMargin.width, h + kFrameMargin.height), 1,
                                           m_pAllocator, kDrawType, 0);
        }
    }
    m_pcPan = pNewWidgetObject<CPanCallback>(m_pAllocator);
    m_pcFocus = pNewWidgetObject<CScrollFocusCallback>(m_pAllocator);
    if (m_pcPan != nullptr) {
        m_pcPan->SetTarget(this);
    }
    if (m_pcFocus != nullptr) {
        // The callback works on the cursor sprite, so the sprite has to exist before this.
        m_pcFocus->Bind(m_pcCursor, m_pAllocator);
        m_pcFocus->SetAnimationFlag(1);
    }
    if (CCallbackManager* callbacks = GetCallbackManager()) {
        if (m_pcPan != nullptr) {
            callbacks->AddCallback(m_pcPan);
        }
        if (m_pcFocus != nullptr) {
            callbacks->AddCallback(m_pcFocus);
        }
    }
    m_nCreated = 1;
    // The first drawing is a full one, as no slot holds a line yet.
    Render(1);
}

void CScrollView::Destroy()
{
    if (m_nCreated == 0) {
        return;
    }
    // The callbacks go first: they refer to this view and to the cursor sprite, and must be out of
    // the manager before either is taken apart.
    CCallbackManager* callbacks = GetCallbackManager();
    if (m_pcPan != nullptr) {
        if (callbacks != nullptr) {
            callbacks->DeleteCallback(m_pcPan);
        }
        DeleteWidgetObject(m_pcPan, m_pAllocator);
    }
    if (m_pcFocus != nullptr) {
        if (callbacks != nullptr) {
            callbacks->DeleteCallback(m_pcFocus);
        }
        DeleteWidgetObject(m_pcFocus, m_pAllocator);
    }
    if (CPartsMgr* parts = pGetPartsMgr()) {
        for (EG1T group : kFrameGroups) {
            parts->UnLoad(group, -1, nullptr);
        }
    }
    if (m_pcCursor != nullptr) {
        m_pcCursor->Terminate();
        DeleteWidgetObject(m_pcCursor, m_pAllocator);
    }
    for (CImageSprite*& sprite : m_apcLine) {
        if (sprite != nullptr) {
            sprite->Terminate();
            DeleteWidgetObject(sprite, m_pAllocator);
        }
    }
    if (m_pcScrollBar != nullptr) {
        // Create added the bar as a child view, so it is detached before its memory is released.
        DelView(m_pcScrollBar);
        DeleteWidgetObject(m_pcScrollBar, m_pAllocator);
    }
    m_nCreated = 0;
}

void CScrollView::Reset(SScrollViewData& data, int32_t redraw)
{
    // The sprites are hidden and wiped first, so lines of the former list do not stay in sight
    // while the numbers change. Item pointers are not taken from data here; SetSpriteData sets
    // them.
    SetVisibleSprite(0);
    AllClearSprite();
    Initialize(data);
    ChangeParam(m_uiLineCount, 0, redraw);
    SetVisibleSprite(1);
}

void CScrollView::ChangeParam(uint32_t lineCount, uint32_t cursor, int32_t redraw)
{
    // The cursor line also becomes the top line, so the list opens with the cursor on its first
    // row.
    m_uiCursor = cursor;
    m_uiTopLine = cursor;
    m_uiLineCount = scroll_view_cpp::uiClampLineCount(lineCount, __func__);
    if (m_pcScrollBar != nullptr) {
        // The bar is switched on before the test below, since an earlier, shorter list may have
        // switched it off.
        m_pcScrollBar->SetActive(1);
        m_pcScrollBar->SetTotal(m_uiLineCount);
        m_pcScrollBar->SetPos(cursor);
        m_pcScrollBar->DrawView();
        m_pcScrollBar->SetPixelOffset(0);
        if (m_uiLinesPerPage >= m_uiLineCount) {
            m_pcScrollBar->SetActive(0);
        }
    }
    // With redraw 0 the numbers change but the line pictures stay as they are until a later
    // render.
    if (redraw != 0) {
        Render(1);
        UpdateFocus(0);
    }
}

void CScrollView::SetSpriteData(int32_t line, SScrollSpriteRenderBaseData& record)
{
    // The sign is tested first, as -1 would otherwise turn into a huge unsigned index. The record
    // is kept by address and must stay valid while the line can be drawn.
    if (line >= 0 && static_cast<uint32_t>(line) < kItemMax) {
        m_apItems[line] = &record;
    } else {
        ovra::CDebugLogControl::PrintDebugString(ovra::OVRA_DEBUG_TRACE_ERR1_R, false, __FILE__, __LINE__, __func__,
                                                 "scroll view: line %d has no item pointer\n", line);
    }
}

void CScrollView::SetSelectedIndex(int32_t line)
{
    // Top line and scroll bar are left alone, so selecting a line outside the page does not bring
    // it into view. A negative line leaves the list without a focused line, through UpdateFocus.
    m_uiSelected = static_cast<uint32_t>(line);
    m_uiCursor = static_cast<uint32_t>(line);
    UpdateFocus(0);
}

int32_t CScrollView::nPushSelf()
{
    // The record carries the view's own id, so the view reports like a pushed button and the
    // receiver can tell which list it was.
    SEventRecord record{};
    record.nType = SEventRecord::kTypePush;
    record.uiId = uiGetId();
    CallEventHandle(record);
    return 0;
}

int32_t CScrollView::SetCursor(uint32_t line, int32_t notify)
{
    PlaySE(m_nCursorSound);
    m_uiCursor = line;
    // The list jumps so that the line becomes the first row, without a pan. Near the end, rows
    // past the last line are drawn through RenderInValid.
    m_uiTopLine = line;
    if (m_pcScrollBar != nullptr) {
        m_pcScrollBar->SetPixelOffset(0);
        m_pcScrollBar->SetPos(line);
        m_pcScrollBar->DrawView();
    }
    // Rendering comes first because the cursor frame is placed relative to the top line last
    // rendered.
    Render(0);
    UpdateFocus(0);
    return notify != 0 ? nPushSelf() : 0;
}

bool CScrollView::bOffsetCursor(uint32_t target, int32_t jump, int32_t sound)
{
    // This also stops wrapped values: for an empty list ScrollPageDown passes 0 - 1, the largest
    // unsigned number, which is not below the count of 0.
    if (target == m_uiCursor || target >= m_uiLineCount) {
        return false;
    }
    const int64_t k = std::min(m_uiLinesPerPage, m_uiLineCount);
    const int64_t d = int64_t{m_uiCursor} - int64_t{target};
    const int64_t top = m_uiRenderedTop;
    const bool scroll = nAbs(d) >= k || (d < 0 && int64_t{target} >= top + k - 1) || (d > 0 && int64_t{target} <= top);
    if (!scroll) {
        if (sound != 0) {
            PlaySE(kCursorMoveSound);
        }
        m_uiCursor = target;
        UpdateFocus(jump);
        return true;
    }
    // While a pan runs, further scrolling moves are refused; the end record of the pan, seen in
    // EventHandle, opens the way again.
    if (m_nPanRunning != 0) {
        return false;
    }
    // A pan not started by this method is ended first, and the move itself is dropped; the caller
    // has to ask again.
    if (m_pcPan != nullptr && m_pcPan->eGetState() != CPanCallback::STATE_IDLE) {
        m_pcPan->EndPan();
        return false;
    }
    // The pan length in pixels keeps the sign: two lines down at height 30 gives -60.
    const int64_t distance = d * m_rcLine.height;
    bool started = false;
    if (m_pcScrollBar != nullptr && m_pcPan != nullptr) {
        const uint32_t position = m_pcScrollBar->uiGetPos();
        // At either end there is nothing left to pan, so only the cursor moves. With 20 lines and
        // a page of 5, position 15 is the end.
        const bool atTop = distance > 0 && position == 0;
        const bool atEnd = distance <= 0 && int64_t{position} + m_pcScrollBar->uiGetPage() >= m_pcScrollBar->uiGetTotal();
        if (!atTop && !atEnd) {
            m_pcPan->StartPan(static_cast<int32_t>(distance), kPanFrames);
            started = true;
        }
    }
    if (sound != 0) {
        PlaySE(kCursorMoveSound);
    }
    m_uiCursor = target;
    if (started) {
        // Set before UpdateFocus, so that SetFocusIndex does not glide the frame while the lines
        // themselves are moving.
        m_nPanRunning = 1;
    }
    UpdateFocus(jump);
    return true;
}

void CScrollView::ScrollPageUp()
{
    const uint32_t k = std::min(m_uiLinesPerPage, m_uiLineCount);
    // The test comes before the subtraction because the numbers are unsigned: cursor 3 with a page
    // of 5 goes to 0.
    bOffsetCursor(k > m_uiCursor ? 0 : m_uiCursor - k, 0, 1);
}

void CScrollView::ScrollPageDown()
{
    const uint32_t k = std::min(m_uiLinesPerPage, m_uiLineCount);
    const int64_t target = int64_t{m_uiCursor} + k;
    // Stops at the last line: with 20 lines, a page of 5 and cursor 17, the sum 22 becomes 19.
    bOffsetCursor(target < int64_t{m_uiLineCount} - 1 ? static_cast<uint32_t>(target) : m_uiLineCount - 1, 0, 1);
}

void CScrollView::BreakScrollPageUp(int32_t animated)
{
    if (m_uiLinesPerPage == 0) {
        return;
    }
    uint32_t target = 0;
    if (m_uiCursor == 0) {
        target = static_cast<uint32_t>(nGetMaxPage() - 1) * m_uiLinesPerPage;
    } else if (m_uiCursor >= m_uiLinesPerPage) {
        target = m_uiCursor - m_uiLinesPerPage;
    }
    if (animated != 0) {
        // The animated way can be refused while a pan runs; the direct way below moves at once and
        // notifies the owner.
        bOffsetCursor(target, 0, 1);
    } else {
        SetCursor(target, 1);
    }
}

void CScrollView::BreakScrollPageDown(int32_t animated)
{
    if (m_uiLinesPerPage == 0) {
        return;
    }
    const uint32_t next = m_uiCursor + m_uiLinesPerPage;
    // Past the end it wraps to the first line: 23 lines, cursor 20 and a page of 5 give 25, hence
    // 0.
    const uint32_t target = next < m_uiLineCount ? next : 0;
    if (animated != 0) {
        bOffsetCursor(target, 0, 1);
    } else {
        SetCursor(target, 1);
    }
}

int32_t CScrollView::nGetMaxPage() const
{
    if (m_uiLineCount == 0 || m_uiLinesPerPage == 0) {
        return 1;
    }
    // Rounds up so that a partly filled page counts: (23 + 5 - 1) / 5 is 5. An empty list counts
    // as one page, which keeps the result minus one from going negative.
    return static_cast<int32_t>((m_uiLineCount + m_uiLinesPerPage - 1) / m_uiLinesPerPage);
}

int32_t CScrollView::nGetNowPage() const
{
    if (m_uiLineCount == 0 || m_uiLinesPerPage == 0 || m_uiTopLine == 0) {
        return 1;
    }
    return static_cast<int32_t>(m_uiTopLine / m_uiLinesPerPage + 1);
}

int32_t CScrollView::nGetScroll() const { return m_pcScrollBar != nullptr ? m_pcScrollBar->nGetPixelOffset() : 0; }

// ======== rendering ========

void CScrollView::Render(int32_t full)
{
    const uint32_t k = std::min(m_uiLinesPerPage + 1, m_uiLineCount);
    if (m_pcScrollBar != nullptr && int64_t{m_uiTopLine} + k > m_uiLineCount && m_pcScrollBar->nGetPixelOffset() > 0) {
        m_pcScrollBar->SetPixelOffset(0);
    }
    // Pictures can be reused only while the old and new tops are less than the slots in use apart;
    // a longer jump shares no usable line and is drawn in full.
    const bool incremental =
        m_nRingBase >= 0 && nAbs(int64_t{m_uiRenderedTop} - int64_t{m_uiTopLine}) < m_uiSlotsInUse && full == 0;
    RingRender(!incremental);
    // Passes the view's present visibility on to the line sprites and the bar after the slots have
    // been placed.
    SetVisible(isVisible() ? 1 : 0);
}

void CScrollView::RenderLine(int32_t slot, int64_t line, bool panFresh)
{
    CImageSprite* sprite = m_apcLine[slot];
    if (sprite == nullptr) {
        return;
    }
    if (CQuorSurface* surface = sprite->pGetOwnSurface()) {
        surface->DrawFillClear(0);
    }
    if (line < 0) {
        return;
    }
    // Covers rows past the end of a short list and lines whose record was not set.
    if (line >= m_uiLineCount || m_apItems[line] == nullptr) {
        m_pcRenderer->RenderInValid(sprite);
        return;
    }
    SScrollSpriteRenderData data;
    data.base = *m_apItems[line];
    // Lines that come into sight during a pan are drawn without states. The states are compared
    // with the number stored in the record, not with the line argument, so the owner's numbering
    // decides which line lights up.
    if ((m_dwOption & kOptionNoStates) == 0 && !panFresh) {
        data.dwFocus = m_uiFocus == data.base.dwLine ? 1 : 0;
        data.dwPressed = m_uiPressed == data.base.dwLine ? 1 : 0;
        data.dwSelected = m_uiSelected == data.base.dwLine ? 1 : 0;
    }
    m_pcRenderer->Render(sprite, &data);
}

void CScrollView::RingRender(bool full)
{
    const uint32_t p = m_uiLinesPerPage;
    const uint32_t u = m_uiSlotsInUse;
    if (m_pcRenderer == nullptr || p == 0) {
        return;
    }
    // Size of the ring. Row i of the page lives in slot (m_nRingBase + i) % s, and row 0 is the
    // line just above the top line.
    const uint32_t s = std::min<uint32_t>(u > p ? u : p, kSlots);
    const int32_t h = m_rcLine.height;
    bool drew = false;
    if (full) {
        m_uiRenderedTop = m_uiTopLine;
        // When the list fits on the page, p + 1 rows share p slots: the last row wraps onto the
        // slot of row 0 and replaces it. With p = 6 and 3 lines, row 6 takes over the slot of row
        // 0.
        const uint32_t n = u > p ? u : p + 1;
        for (uint32_t i = 0; i < n; ++i) {
            const int32_t slot = static_cast<int32_t>((static_cast<uint32_t>(m_nRingBase) + i) % s);
            const int64_t line = int64_t{m_uiTopLine} + i - 1;
            // The offset already applied is kept in the position, so the step further down adds
            // only the difference.
            m_arcSlot[slot].y = (static_cast<int32_t>(i) - 1) * h - m_nAppliedOffset;
            RenderLine(slot, line, false);
        }
        drew = true;
    } else if (m_uiTopLine != m_uiRenderedTop) {
        const int64_t delta = int64_t{m_uiTopLine} - int64_t{m_uiRenderedTop};
        // Turning the ring lets the remaining lines keep their slots and pictures. Adding s keeps
        // the result positive: base 0, delta -1 and 7 slots give 6.
        m_nRingBase = static_cast<int32_t>((m_nRingBase + delta + s) % s);
        const int64_t kept = int64_t{u} - nAbs(delta);
        const int64_t oldTop = m_uiRenderedTop;
        m_uiRenderedTop = m_uiTopLine;
        const uint32_t n = u >= p ? u : p + 1;
        for (uint32_t i = 0; i < n; ++i) {
            const int64_t line = int64_t{m_uiTopLine} + i - 1;
            const int32_t slot = static_cast<int32_t>((static_cast<uint32_t>(m_nRingBase) + i) % s);
            const int32_t y = (static_cast<int32_t>(i) - 1) * h;
            if (line < oldTop || line >= oldTop + kept) {
                RenderLine(slot, line, m_nPanRunning != 0);
            }
            m_arcSlot[slot].y = y;
        }
        // The positions above were set without an offset, so the present one has to be applied
        // afresh below.
        m_nAppliedOffset = 0;
        drew = true;
    }
    const int32_t offset = nGetScroll();
    const bool moved = offset != m_nAppliedOffset;
    if (moved) {
        for (uint32_t i = 0; i < uiSlotCount(); ++i) {
            // Only the change is applied: with 10 pixels in place and a new offset of 14, the
            // slots move up by 4.
            m_arcSlot[i].y -= offset - m_nAppliedOffset;
        }
        m_nAppliedOffset = offset;
    }
    // Without a new line or a new offset the sprites are left untouched.
    if (drew || moved) {
        PlaceSlots();
    }
}

void CScrollView::PlaceSlots()
{
    for (uint32_t i = 0; i < uiSlotCount(); ++i) {
        CImageSprite* sprite = m_apcLine[i];
        if (sprite == nullptr) {
            continue;
        }
        CREGION dest = m_arcSlot[i];
        CREGION source(0, 0, m_rcLine.width, m_rcLine.height);
        // A line ending exactly at the top edge passes this test; the cut below reduces it to
        // height 0 and the later test hides it.
        bool show = dest.width > 0 && dest.height > 0 && source.width > 0 && source.height > 0 &&
                    dest.y < m_rcView.height && dest.y + dest.height >= 0;
        // The sprite must not reach over the view's edge, so area and source are cut alike. At y
        // -10 and height 30 the area becomes y 0, height 20, and the source starts at 10.
        if (show && dest.y < 0) {
            const int32_t cut = -dest.y;
            dest.y = 0;
            dest.height -= cut;
            source.height -= cut;
            source.y += cut;
        }
        // The same at the bottom, where the source keeps its start: in a view 100 high, a line at
        // 90 of height 30 shows its upper 10 pixels.
        if (show && dest.y + dest.height > m_rcView.height) {
            const int32_t over = dest.y + dest.height - m_rcView.height;
            dest.height -= over;
            source.height -= over;
        }
        show = show && dest.height > 0 && source.height > 0;
        if (!show) {
            sprite->SetVisible(0);
            continue;
        }
        sprite->SetVisible(1);
        const CREGION area(dest.x, dest.y, source.width, source.height);
        // Area and source are set only when they differ from what the sprite already has.
        if (!(sprite->rcGetArea() == area)) {
            sprite->SetArea(area);
        }
        if (!(sprite->rcGetSrcRegion() == source)) {
            sprite->SetSrcRegion(source);
        }
    }
}

void CScrollView::SetVisibleSprite(int32_t visible)
{
    for (int32_t k = 0; k < kSlots; ++k) {
        if (m_apcLine[k] == nullptr) {
            continue;
        }
        const int64_t slot = k;
        const bool inRange = slot >= m_uiRenderedTop && slot < int64_t{m_uiRenderedTop} + m_uiLinesPerPage + 2;
        m_apcLine[k]->SetVisible(inRange ? visible : 0);
    }
}

void CScrollView::AllClearSprite()
{
    for (CImageSprite* sprite : m_apcLine) {
        if (sprite != nullptr && sprite->pGetOwnSurface() != nullptr) {
            sprite->pGetOwnSurface()->DrawFillClear(0);
        }
    }
}

// ======== focus and cursor ========

void CScrollView::UpdateFocus(int32_t jump)
{
    // The signed cast turns a cursor set from -1 back into a negative number, so it counts as no
    // line, as does a cursor past the end.
    const int64_t cursor = static_cast<int32_t>(m_uiCursor);
    const uint32_t index = cursor < 0 || cursor >= int64_t{m_uiLineCount} ? kNone : m_uiCursor;
    // Compared before SetFocusIndex overwrites m_uiFocus; afterwards the two would be equal.
    const bool changed = (m_dwOption & kOptionFollowCursor) != 0 && m_uiFocus != index;
    SetFocusIndex(static_cast<int32_t>(index), jump);
    if (changed) {
        // In this mode moving the cursor acts as a click: the press stores the focused line, the
        // release finds the same line and selects it, and the push tells the owner.
        UpdateMouseDown(1);
        UpdateMouseDown(0);
        nPushSelf();
        return;
    }
    const int32_t down = g_WindowSystem.isMouseDown() ? 1 : 0;
    // The frame is composed again only when the button state differs from the one it shows.
    if (down != m_nFramePressed) {
        UpdateCursor(down);
    }
}

void CScrollView::SetFocusIndex(int32_t line, int32_t jump)
{
    m_uiFocus = static_cast<uint32_t>(line);
    if ((m_dwOption & kOptionNoStates) == 0) {
        // The line states are part of the pictures, so the lines that lost and gained the focus
        // must be redrawn.
        Render(1);
    }
    if ((m_dwOption & kOptionCursor) == 0 || m_pcCursor == nullptr) {
        return;
    }
    if (m_uiFocus == kNone) {
        m_pcCursor->SetVisible(0);
        return;
    }
    const int64_t row = int64_t{m_uiFocus} - int64_t{m_uiRenderedTop};
    if (row < 0 || row >= m_uiLinesPerPage) {
        // A frame hidden for lying outside the page stays hidden while a pan runs, even if its row
        // comes into range, and returns when the pan is over.
        m_nFrameHidden = 1;
    } else if (m_nPanRunning == 0) {
        m_nFrameHidden = 0;
    }
    // Read before the visibility changes below, as it decides between gliding and placing the
    // frame.
    const bool shownBefore = m_pcCursor->isVisible();
    const bool shownNow = m_nFrameHidden == 0;
    m_pcCursor->SetVisible(shownNow ? 1 : 0);
    const int32_t w = m_rcLine.width;
    const int32_t h = m_rcLine.height;
    LayoutHelper::SLayout layout{kFrameMargin.x,
                                 kFrameMargin.y + static_cast<int32_t>(row) * h - m_nAppliedOffset,
                                 w + kFrameMargin.width, h + kFrameMargin.height};
    if (m_nPanRunning == 0 && shownNow && m_pcFocus != nullptr) {
        if (jump == 1) {
            m_pcFocus->SetFocus(&layout, CFocusCallbackBase::FOCUS_REST);
        }
        // A frame already in sight glides to its new row; one that was hidden has no meaningful
        // start, so it is put there directly.
        if (shownBefore) {
            m_pcFocus->UpdateFocus(&layout, 1);
        } else {
            m_pcFocus->SetFocus(&layout, CFocusCallbackBase::FOCUS_REST);
        }
    }
    int32_t height = h + kFrameMargin.height;
    // The frame is cut at the lower edge of the view: at y 80 and height 34 in a view 100 high, 20
    // remain. The size does not fall below 1.
    if (layout.y + height > m_rcView.height) {
        height = m_rcView.height - layout.y;
    }
    m_pcCursor->SetAreaSize(CNPOINT(w + kFrameMargin.width, std::max(height, 1)));
}

void CScrollView::UpdateCursor(int32_t pressed)
{
    if ((m_dwOption & kOptionCursor) == 0 || m_pcCursor == nullptr || m_pcCursor->pGetOwnSurface() == nullptr) {
        return;
    }
    CQuorSurface* surface = m_pcCursor->pGetOwnSurface();
    const int32_t first = pressed != 0 ? kFramePressed : kFrameNormal;
    LayoutHelper::bCreateFromParts(static_cast<ESurfaceParts>(first), static_cast<ESurfaceParts>(first + kScrollFrameParts - 1),
                                   surface, CREGION(0, 0, m_rcLine.width + kFrameMargin.width,
                                                    m_rcLine.height + kFrameMargin.height),
                                   1, m_pAllocator, kDrawType, 0);
    // Recorded only after drawing, so UpdateFocus compares the button with the picture really on
    // the frame.
    m_nFramePressed = pressed;
}

void CScrollView::UpdateMouseDown(int32_t down)
{
    const bool changed = m_nPointerDown != down;
    m_nPointerDown = down;
    // The sound belongs to the moment of pressing; repeated calls with the button still down stay
    // silent.
    if (down != 0 && changed && (m_dwOption & (kOptionSilentPress | kOptionFollowCursor)) == 0) {
        PlaySE(kPressSound);
    }
    const uint32_t oldPressed = m_uiPressed;
    const uint32_t oldSelected = m_uiSelected;
    if (down != 0) {
        m_uiPressed = m_uiFocus;
    } else {
        // A line is selected only when the release finds the focus on the line that was pressed.
        // Moving to another line before letting go clears the press and keeps the former
        // selection.
        if (m_uiFocus == oldPressed) {
            m_uiSelected = m_uiFocus;
        }
        m_uiPressed = kNone;
    }
    UpdateCursor(down);
    // The two cases exclude each other, so the lines are drawn once at most here, and each option
    // suppresses its own case.
    if (changed && (m_dwOption & kOptionNoPressRender) == 0) {
        Render(1);
    } else if ((m_uiPressed != oldPressed || m_uiSelected != oldSelected) && (m_dwOption & kOptionNoSelectRender) == 0) {
        Render(1);
    }
}

// ======== input ========

void CScrollView::OnSetFocus()
{
    // The button may have been held before the view got the focus, in which case on_rl_down was
    // not the call that noticed it.
    if (g_WindowSystem.is_pad_down(WIDGET_PADFLAG_RL) != 0) {
        m_nPageMode = 1;
    }
    UpdateFocus(0);
    CView::OnSetFocus();
}

void CScrollView::OnKillFocus()
{
    m_nPageMode = 0;
    // m_uiCursor is not touched, so OnSetFocus brings the focus back to the same line.
    SetFocusIndex(-1, 0);
    m_uiPressed = kNone;
    CView::OnKillFocus();
}

void CScrollView::OnMouseMove(EVENT_DATA* event)
{
    // Catches a release that did not arrive through OnMouseLeftUp; otherwise the next press would
    // not count as a change and would make no sound.
    if (g_WindowSystem.isLeftMouseDown() == 0) {
        m_nPointerDown = 0;
    }
    UpdateFocus(0);
    CView::OnMouseMove(event);
}

void CScrollView::OnMouseLeftDown(EVENT_DATA* event)
{
    if (m_uiFocus != kNone) {
        UpdateMouseDown(1);
    }
    CView::OnMouseLeftDown(event);
}

void CScrollView::OnMouseLeftUp(EVENT_DATA* event)
{
    UpdateMouseDown(0);
    CView::OnMouseLeftUp(event);
}

int32_t CScrollView::on_lu_rdown(EVENT_DATA* event)
{
    if (m_nPageMode != 0) {
        ScrollPageUp();
    } else if (m_uiCursor > 0) {
        bOffsetCursor(m_uiCursor - 1, 0, 1);
    } else if (!g_WindowSystem.isButtonRepeating(event, WIDGET_PADFLAG_LU) && m_uiLineCount > 0) {
        bOffsetCursor(m_uiLineCount - 1, 0, 1);
    }
    return 0;
}

int32_t CScrollView::on_ld_rdown(EVENT_DATA* event)
{
    if (m_nPageMode != 0) {
        ScrollPageDown();
    } else if (m_uiLineCount > 0 && m_uiCursor >= m_uiLineCount - 1) {
        if (!g_WindowSystem.isButtonRepeating(event, WIDGET_PADFLAG_LD)) {
            bOffsetCursor(0, 0, 1);
        }
    } else {
        bOffsetCursor(m_uiCursor + 1, 0, 1);
    }
    return 0;
}

int32_t CScrollView::on_rl_down(EVENT_DATA* /*event*/)
{
    m_nPageMode = 1;
    return 0;
}

int32_t CScrollView::on_rl_up(EVENT_DATA* /*event*/)
{
    m_nPageMode = 0;
    return 0;
}

int32_t CScrollView::on_rl_ignore_up(EVENT_DATA* /*event*/)
{
    m_nPageMode = 0;
    return 0;
}

int32_t CScrollView::on_rr_down(EVENT_DATA* event)
{
    // With kOptionFollowCursor the cursor move has already selected the line, so this button does
    // nothing; otherwise it acts like the left mouse button.
    if ((m_dwOption & kOptionFollowCursor) == 0) {
        OnMouseLeftDown(event);
    }
    return 0;
}

int32_t CScrollView::on_rr_up(EVENT_DATA* event)
{
    if ((m_dwOption & kOptionFollowCursor) == 0) {
        OnMouseLeftUp(event);
    }
    return 0;
}

int32_t CScrollView::on_r2_up(EVENT_DATA* /*event*/) { return 0; }

void CScrollView::EventHandle(SEventRecord& record)
{
    if (m_pcScrollBar == nullptr) {
        return;
    }
    if (record.nType == SEventRecord::kTypePush) {
        // The subtraction is unsigned, so an id below the bar's becomes a very large number
        // instead of a negative one.
        const uint32_t button = record.uiId - m_pcScrollBar->uiGetId();
        if (button == SCROLLER_ID_BACK || button == SCROLLER_ID_FORWARD || button == SCROLLER_ID_THUMB_V ||
            button == SCROLLER_ID_PAGE_UP || button == SCROLLER_ID_PAGE_DOWN) {
            // The bar's position is taken over as the top line, while cursor and focus stay on
            // their line.
            m_uiTopLine = m_pcScrollBar->uiGetPos();
            Render(0);
        }
        return;
    }
    if (record.nType == SEventRecord::kTypePan || record.nType == CScroller::kTypeWheel) {
        // The bar takes the record first, since position and pixel offset are read from it right
        // afterwards.
        m_pcScrollBar->EventHandle(record);
        if (record.nType == SEventRecord::kTypePan) {
            // Updated before UpdateFocus, so that on the end record the cursor frame can appear
            // again at its final row.
            m_nPanRunning = (record.uiId & CScroller::kPanEnd) != 0 ? 0 : 1;
        }
        m_uiTopLine = m_pcScrollBar->uiGetPos();
        Render(0);
        UpdateFocus(0);
    }
}

// ======== visibility and registration ========

void CScrollView::SetVisible(int32_t visible)
{
    for (CImageSprite* sprite : m_apcLine) {
        if (sprite != nullptr) {
            // The backup setter is used because Render calls this method after PlaceSlots; a plain
            // SetVisible would show sprites that PlaceSlots has just hidden.
            sprite->SetVisibleBackup(visible);
        }
    }
    CView::SetVisible(visible);
    if (m_pcScrollBar != nullptr) {
        // With kOptionNoScrollBar the bar stays hidden but goes on holding the position and offset
        // that rendering reads.
        m_pcScrollBar->SetVisible(visible != 0 && (m_dwOption & kOptionNoScrollBar) == 0 ? 1 : 0);
    }
}

bool CScrollView::bAddToManager()
{
    for (CImageSprite* sprite : m_apcLine) {
        // The check allows repeated calls without registering a sprite twice.
        if (sprite != nullptr && !sprite->isInManager()) {
            sprite->bAddToManager();
        }
    }
    if ((m_dwOption & kOptionCursor) != 0 && m_pcCursor != nullptr && !m_pcCursor->isInManager()) {
        m_pcCursor->bAddToManager();
    }
    return CView::bAddToManager();
}

bool CScrollView::bRemoveFromManager()
{
    // Removal releases the sprites, callbacks and bar as well, so the view needs a new Create
    // before it can be shown again.
    Destroy();
    return CView::bRemoveFromManager();
}
