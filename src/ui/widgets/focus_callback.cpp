// The focus frame's legs, pulse and picture, and the dialog's frame with its own sprite.
#include "ui/widgets/focus_callback.h"

#include "platform/kernel/os_time.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/view.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace {

// Moves a frame sprite between focused pieces by interpolating regions over time. SetFocus and
// UpdateFocus only record where the frame starts and where it is to go, together with a state and
// a start time; Update turns the elapsed time into a region and passes it to ResizeFocus, which
// recomposes the picture if needed and places the sprite. The region last shown is kept so that a
// redirected glide can start from it. InitializeFocus must supply the sprite before anything is
// drawn, and without one the drawing steps do nothing.
CREGION rcOfLayout(const LayoutHelper::SLayout& layout)
{
    return CREGION(layout.x, layout.y, layout.width, layout.height);
}

// The frame's own drawing: the sprite draws its surface blended.
constexpr DRAW_TYPE kFrameDrawType = static_cast<DRAW_TYPE>(2);

}  // namespace

// ---- the frame ----

void CFocusCallbackBase::SetFrame(CQuorSprite* sprite, CQuorSurface* surface, ESurfaceParts partA,
                                  ESurfaceParts partB, EG1T group)
{
    m_pcSprite = sprite;
    m_pcSurface = surface;
    m_ePartA = partA;
    m_ePartB = partB;
    m_eGroup = group;
    // Makes the next ResizeFocus compose the picture even when the sprite already has the
    // requested size, as it does right after InitializeFocus.
    m_nBuilt = 0;
}

// The parts and the group stay set: ReleaseFocus still reads the group after this call to unload
// it.
void CFocusCallbackBase::ClearFrame()
{
    m_pcSprite = nullptr;
    m_pcSurface = nullptr;
}

void CFocusCallbackBase::Enter()
{
    m_rcStart = m_rcOvershoot = m_rcTarget = m_rcDrawn = CREGION(0, 0, 0, 0);
    m_eState = FOCUS_REST;
    m_uiPulseLastMs = uiOSGetTimeMs32();
    m_uiPulseMs = 0;
}

void CFocusCallbackBase::SetVisibleFocus(int32_t visible)
{
    if (m_pcSprite != nullptr) {
        m_pcSprite->SetVisible(visible);
    }
}

void CFocusCallbackBase::ResizeFocus(const CREGION& region, int32_t force)
{
    if (m_pcSprite == nullptr) {
        return;
    }
    const int32_t w = region.width;
    const int32_t h = region.height;
    const CREGION size(0, 0, w, h);
    if (m_pcSurface != nullptr) {
        const CREGION& area = m_pcSprite->rcGetArea();
        const bool sameSize = area.width == w && area.height == h;
        // The area's position is ignored because it includes the offset; a glide between pieces of
        // equal size can therefore move the sprite without composing again.
        if (!(m_nBuilt != 0 && force == 0 && sameSize)) {
            m_pcSurface->DrawFillClear(0);
            // With either part at -1 the surface is just cleared, and still counts as built.
            if (m_ePartA != static_cast<ESurfaceParts>(-1) && m_ePartB != static_cast<ESurfaceParts>(-1)) {
                LayoutHelper::bCreateFromParts(m_ePartA, m_ePartB, m_pcSurface, size, 1, m_pAllocator,
                                               static_cast<DRAW_TYPE>(0), 0);
            }
            m_nBuilt = 1;
        }
        if (!(m_pcSprite->rcGetSrcRegion() == size)) {
            m_pcSprite->SetSrcRegion(size);
        }
    }
    // The offset goes into the sprite's area alone; the stored start, target and drawn regions
    // stay in layout coordinates, so it is never added twice.
    const CREGION placed(region.x + m_ptOffset.x, region.y + m_ptOffset.y, w, h);
    if (!(m_pcSprite->rcGetArea() == placed)) {
        m_pcSprite->SetArea(placed);
    }
}

// ---- placing and gliding ----

void CFocusCallbackBase::SetFocus(const LayoutHelper::SLayout* layout, E_FOCUSSTATE state)
{
    if (layout != nullptr) {
        const CREGION region = rcOfLayout(*layout);
        // With all four regions equal, a leg state passed in here runs its time without moving the
        // frame.
        m_rcStart = m_rcOvershoot = m_rcTarget = m_rcDrawn = region;
        ResizeFocus(region, 0);
        SetVisibleFocus(1);
    } else {
        SetVisibleFocus(0);
    }
    m_eState = state;
    m_uiMoveStartMs = uiOSGetTimeMs32();
}

void CFocusCallbackBase::UpdateFocus(const LayoutHelper::SLayout* layout, int32_t vertical)
{
    if (layout == nullptr) {
        SetVisibleFocus(0);
        return;
    }
    const CREGION region = rcOfLayout(*layout);
    switch (m_eState) {
    case FOCUS_REST:
    case FOCUS_FIRST_LEG: {
        // At rest the start already equals the old target. In an interrupted first leg it is still
        // the earlier origin, so the new glide is made to begin at the target just abandoned, not
        // at the drawn place.
        if (m_eState == FOCUS_FIRST_LEG) {
            m_rcStart = m_rcTarget;
        }
        m_rcTarget = m_rcOvershoot = region;
        // Past the target by a few pixels in the direction of travel.
        int32_t& past = vertical != 0 ? m_rcOvershoot.y : m_rcOvershoot.x;
        const int32_t to = vertical != 0 ? region.y : region.x;
        const int32_t from = vertical != 0 ? m_rcStart.y : m_rcStart.x;
        // Going from x 100 to 200 the first leg ends at 205, and going back it ends at 95. With
        // equal coordinates there is no overshoot, but both legs still run.
        if (to < from) {
            past = to - kOvershoot;
        } else if (to > from) {
            past = to + kOvershoot;
        }
        m_eState = FOCUS_FIRST_LEG;
        break;
    }
    case FOCUS_SECOND_LEG:
    case FOCUS_REDIRECTED:
        m_rcTarget = m_rcOvershoot = region;
        m_rcStart = m_rcDrawn;
        m_eState = FOCUS_REDIRECTED;
        break;
    default:
        return;
    }
    m_uiMoveStartMs = uiOSGetTimeMs32();
    // A frame hidden while the focus stood on a piece outside the list comes back with the glide.
    SetVisibleFocus(1);
}

// Interpolating the corners lets the size change along with the position: from x 0, width 10 to x
// 100, width 30 the right edge runs from 10 to 130, and the width is the difference of the two
// results.
CREGION CFocusCallbackBase::rcBetween(float rate, const CREGION& from, const CREGION& to)
{
    const CNPOINT topLeft = LayoutHelper::ptGetTimeRate(rate, CNPOINT(from.x, from.y), CNPOINT(to.x, to.y));
    const CNPOINT bottomRight = LayoutHelper::ptGetTimeRate(rate, CNPOINT(from.x + from.width, from.y + from.height),
                                                            CNPOINT(to.x + to.width, to.y + to.height));
    return CREGION(topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y);
}

void CFocusCallbackBase::Update()
{
    const uint32_t now = uiOSGetTimeMs32();
    if (m_eState == FOCUS_FIRST_LEG) {
        int32_t finished = 0;
        const float rate = LayoutHelper::fGetTimeRate(now, m_uiMoveStartMs, m_uiMoveStartMs + kLegMs, finished, 0);
        const CREGION region = rcBetween(rate, m_rcStart, m_rcOvershoot);
        ResizeFocus(region, 0);
        m_rcDrawn = region;
        if (finished != 0) {
            // The second leg starts at the overshoot point with a fresh clock and is first drawn
            // on the next Update. Time beyond 133 ms is not carried over, so a full glide lasts at
            // least 266 ms.
            m_rcStart = m_rcOvershoot;
            m_uiMoveStartMs = now;
            m_eState = FOCUS_SECOND_LEG;
        }
    } else if (m_eState == FOCUS_SECOND_LEG || m_eState == FOCUS_REDIRECTED) {
        int32_t finished = 0;
        const float rate = LayoutHelper::fGetTimeRate(now, m_uiMoveStartMs, m_uiMoveStartMs + kLegMs, finished, 0);
        const CREGION region = rcBetween(rate, m_rcStart, m_rcTarget);
        // Passing finished as force composes the picture once more on arrival, even at an
        // unchanged size.
        ResizeFocus(region, finished);
        m_rcDrawn = region;
        if (finished != 0) {
            m_rcStart = m_rcTarget;
            m_eState = FOCUS_REST;
        }
    }
    if (m_nPulse != 0 && m_pcSprite != nullptr) {
        // The pulse's clock is kept within its period: it never grows past a second.
        m_uiPulseMs = (m_uiPulseMs + (now - m_uiPulseLastMs)) % kPulseMs;
        const uint32_t half = kPulseMs / 2;
        const int32_t span = kPulseAlphaHigh - kPulseAlphaLow;
        // The span is 77: 0 ms gives 255, 250 ms gives 178 + 38 = 216 (38.5 truncated), 500 ms
        // gives 178, and 750 ms gives 216 again.
        const int32_t alpha =
            m_uiPulseMs < half
                ? kPulseAlphaLow + static_cast<int32_t>(static_cast<float>(span) *
                                                        (1.0f - static_cast<float>(m_uiPulseMs) / static_cast<float>(half)))
                : kPulseAlphaLow + static_cast<int32_t>(static_cast<float>(span) *
                                                        static_cast<float>(m_uiPulseMs - half) / static_cast<float>(half));
        m_pcSprite->SetAlpha(static_cast<uint8_t>(alpha));
        m_uiPulseLastMs = now;
    }
}

void CFocusCallbackBase::SetAnimationFlag(int32_t on)
{
    m_nPulse = on;
    // Without this the time spent switched off would count as one step of the pulse.
    m_uiPulseLastMs = uiOSGetTimeMs32();
    m_uiPulseMs = 0;
}

// ---- the dialog's frame ----

void CFocusCallback::InitializeFocus(CView* view, const CNPOINT& offset, const CNPOINT& size, uint32_t priority,
                                     ovra::IMemoryAllocator* allocator, EG1T group, ESurfaceParts partA,
                                     ESurfaceParts partB)
{
    if (allocator == nullptr) {
        return;
    }
    SetOffset(offset);
    m_pcOwner = view;
    SetAllocator(allocator);
    m_pcImageSprite = pNewWidgetObject<CImageSprite>(allocator);
    if (m_pcImageSprite == nullptr) {
        return;
    }
    if (!m_pcImageSprite->bInitialize(CNPOINT(0, 0), priority, size, view, nullptr, nullptr, nullptr, 0, 0, allocator,
                                      1)) {
        DeleteWidgetObject(m_pcImageSprite, allocator);
        return;
    }
    m_pcImageSprite->rGetDrawParameter().eDrawType = kFrameDrawType;
    m_pcImageSprite->SetArea(CREGION(0, 0, size.x, size.y));
    m_pcImageSprite->SetSrcRegion(CREGION(0, 0, size.x, size.y));
    // Stays hidden until SetFocus or UpdateFocus is given a layout.
    m_pcImageSprite->SetVisible(0);
    m_pcImageSprite->bAddToManager();
    // The base only borrows the sprite and its surface; this class owns the sprite and must call
    // ClearFrame when it deletes it.
    SetFrame(m_pcImageSprite, m_pcImageSprite->pGetOwnSurface(), partA, partB, group);
    // Only a group this frame loaded is unloaded with it.
    CPartsMgr* parts = pGetPartsMgr();
    // Loading after SetFrame is early enough, since nothing is composed before the first
    // ResizeFocus.
    m_bGroupLoaded = group != static_cast<EG1T>(-1) && parts != nullptr && parts->Load(group, -1, nullptr);
}

void CFocusCallback::ReleaseFocus()
{
    if (pGetAllocator() != nullptr && m_pcImageSprite != nullptr) {
        m_pcImageSprite->Terminate();
        DeleteWidgetObject(m_pcImageSprite, pGetAllocator());
    }
    // Drops the base's pointers to the deleted sprite and its surface, so later Update calls draw
    // nothing.
    ClearFrame();
    if (m_bGroupLoaded) {
        if (CPartsMgr* parts = pGetPartsMgr(); parts != nullptr) {
            parts->UnLoad(eGetGroup(), -1, nullptr);
        }
        m_bGroupLoaded = false;
    }
}
