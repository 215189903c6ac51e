// The image and font sprites: a UI part or an own surface shown, and the text surface of a font sprite.
#include <utility>

#include "core/memory/memory_allocator_if.h"
#include "core/system/cafe_system.h"
#include "ui/framework/quor_surface.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace {

// Lets a sprite show either a shared part from the parts manager or a surface the sprite makes and
// gives back itself. Each initialising call first drops what the sprite owned before, then places
// the sprite and hands surface and source rectangle to one shared helper. An image sprite may
// postpone making its surface: only size, render-target setting and draw callback are kept, and
// the first request for the surface or the first showing makes it. A separate hold can keep the
// group of a shown part loaded until another part, an own surface or the end of the sprite
// replaces it.
constexpr DRAW_TYPE kImageDrawType = static_cast<DRAW_TYPE>(2);
constexpr DRAW_TYPE kFontDrawType = static_cast<DRAW_TYPE>(3);

// Shows surface's rectangle source, each set only when it differs; true when the region changed.
bool ShowSource(CQuorSprite& sprite, CQuorSurface* surface, const CREGION& source)
{
    // The surface is swapped without affecting the result. Two parts with the same rectangle on
    // different sheets therefore give false, although the sprite now shows the other sheet.
    if (sprite.pGetSurface() != surface) {
        sprite.SetSurface(surface);
    }
    if (sprite.rcGetSrcRegion() == source) {
        return false;
    }
    sprite.SetSrcRegion(source);
    return true;
}

// An own format-9 surface of size made into surface; false when it cannot be made (an object made
// stays in surface for the sprite to give back).
bool bMakeOwnSurface(CQuorSurface*& surface, const CNPOINT& size, ovra::IMemoryAllocator* allocator,
                     int32_t renderTarget)
{
    surface = pNewWidgetSurface(allocator);
    // The null test must come first, since the image is created through the pointer just stored.
    return surface != nullptr &&
           surface->bCreateEmptyImage(size.x, size.y, allocator, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, renderTarget);
}

void SetTextAlpha(CQuorSurface* surface, bool on)
{
    if (on) {
        surface->SetFlag(CQuorSurface::kFlagTextAlpha);
    } else {
        surface->ResetFlag(CQuorSurface::kFlagTextAlpha);
    }
}

}  // namespace

ovra::IMemoryAllocator* pWidgetAllocator(ovra::IMemoryAllocator* allocator)
{
    if (allocator != nullptr) {
        return allocator;
    }
    const ovra::CCafeSystem* system = ovra::CCafeSystem::pGetSystem();
    return system != nullptr ? system->pGetAllocator() : nullptr;
}

CQuorSurface* pNewWidgetSurface(ovra::IMemoryAllocator* allocator)
{
    return CQuorSurface::pNewFromAllocator(pWidgetAllocator(allocator));
}

void ReleaseShownSurface(CQuorSprite* sprite, CQuorSurface*& surface)
{
    if (surface == nullptr) {
        return;
    }
    // A sprite that has meanwhile been given a different surface keeps it; only a pointer to the
    // surface about to be cleared is taken away.
    if (sprite != nullptr && sprite->pGetSurface() == surface) {
        sprite->SetSurface(nullptr);
    }
    surface->Clear();
    surface = nullptr;
}

// ---- image sprite ----

CImageSprite::~CImageSprite()
{
    ReleaseOwnSurface();
    GivePartHoldBack();
}

void CImageSprite::ReleaseOwnSurface()
{
    // A surface still waiting to be made is cancelled too. Otherwise a later SetVisible would make
    // it and put it over whatever the sprite shows by then.
    m_bOwnUnmade = false;
    m_fnDrawOwn = nullptr;
    ReleaseShownSurface(this, m_pOwnSurface);
}

void CImageSprite::GivePartHoldBack()
{
    CPartsMgr* parts = pGetPartsMgr();
    if (parts != nullptr) {
        parts->GiveHoldBack(m_PartHold);
    }
    // The hold is emptied after it is given back, so a second call, such as the destructor after
    // Terminate, does not return the same hold twice.
    m_PartHold = SPartsHold{};
    m_eShownPart = static_cast<ESurfaceParts>(-1);
}

void CImageSprite::HoldPartGroup()
{
    m_bHoldPartGroup = true;
    CPartsMgr* parts = pGetPartsMgr();
    // A part already on show is held at once. A negative eGroup means that no hold is kept, so
    // calling this twice takes one hold, not two.
    if (parts != nullptr && m_eShownPart >= 0 && m_PartHold.eGroup < 0) {
        m_PartHold = parts->TakeHold(m_eShownPart);
    }
}

bool CImageSprite::bShowPart(ESurfaceParts part, bool initialize, const CNPOINT& pos, uint32_t priority,
                             CField* parent, bool* changed)
{
    CPartsMgr* parts = pGetPartsMgr();
    CREGION source;
    CQuorSurface* surface = parts != nullptr ? parts->pGetParts(part, &source) : nullptr;
    if (surface == nullptr) {
        return false;
    }
    // The new part's hold first: a part of the same group keeps it loaded throughout.
    const SPartsHold hold = m_bHoldPartGroup ? parts->TakeHold(part) : SPartsHold{};
    GivePartHoldBack();
    m_PartHold = hold;
    m_eShownPart = part;
    if (initialize) {
        Initialize(priority, CREGION(pos.x, pos.y, source.width, source.height), parent, kImageDrawType);
    } else {
        // Only the size follows the new part; the position stays, and pos, priority and parent are
        // not used on this path.
        SetAreaSize(source.width, source.height);
    }
    const bool regionChanged = ShowSource(*this, surface, source);
    if (changed != nullptr) {
        *changed = regionChanged;
    }
    return true;
}

bool CImageSprite::bInitialize(const CNPOINT& pos, uint32_t priority, ESurfaceParts part, CField* parent,
                               int32_t /*reserved*/, ovra::IMemoryAllocator* allocator)
{
    ReleaseOwnSurface();
    m_pAllocator = allocator;
    return bShowPart(part, true, pos, priority, parent, nullptr);
}

bool CImageSprite::bInitialize(const CNPOINT& pos, uint32_t priority, const CNPOINT& size, CField* parent,
                               uint32_t* /*reserved1*/, void* /*reserved2*/, void* /*reserved3*/,
                               int32_t /*reserved4*/, int32_t alphaText, ovra::IMemoryAllocator* allocator,
                               int32_t renderTarget)
{
    ReleaseOwnSurface();
    GivePartHoldBack();
    m_pAllocator = allocator;
    if (!bMakeOwnSurface(m_pOwnSurface, size, allocator, renderTarget)) {
        return false;
    }
    m_pOwnSurface->DrawFillClear(0);
    SetTextAlpha(m_pOwnSurface, alphaText != 0);
    // The rectangle is read back from the surface made, not from the requested size, so area and
    // source region agree with what exists.
    const CREGION whole(0, 0, m_pOwnSurface->nGetWidth(), m_pOwnSurface->nGetHeight());
    Initialize(priority, CREGION(pos.x, pos.y, whole.width, whole.height), parent, kImageDrawType);
    ShowSource(*this, m_pOwnSurface, whole);
    return true;
}

bool CImageSprite::bInitializeMadeWhenReached(const CNPOINT& pos, uint32_t priority, const CNPOINT& size,
                                              CField* parent, ovra::IMemoryAllocator* allocator, int32_t renderTarget,
                                              std::function<void(CQuorSurface&)> draw)
{
    if (size.x <= 0 || size.y <= 0) {
        const bool made =
            bInitialize(pos, priority, size, parent, nullptr, nullptr, nullptr, 0, 0, allocator, renderTarget);
        if (made && draw) {
            draw(*m_pOwnSurface);
        }
        return made;
    }
    ReleaseOwnSurface();
    GivePartHoldBack();
    m_pAllocator = allocator;
    Initialize(priority, CREGION(pos.x, pos.y, size.x, size.y), parent, kImageDrawType);
    // The source region is set ahead of the surface. For a size of 64 x 32 the sprite already has
    // a 64 x 32 area and source, and making the surface later need not alter the layout.
    SetSrcRegion(CREGION(0, 0, size.x, size.y));
    m_ptOwnSize = size;
    m_nOwnRenderTarget = renderTarget;
    m_fnDrawOwn = std::move(draw);
    m_bOwnUnmade = true;
    return true;
}

void CImageSprite::MakeOwnSurface() const
{
    // The flag falls before anything else happens: a draw callback that asks for the own surface
    // gets the one being drawn instead of starting a second making, and a failed attempt is not
    // repeated at each request.
    m_bOwnUnmade = false;
    CImageSprite& self = const_cast<CImageSprite&>(*this);
    if (!bMakeOwnSurface(self.m_pOwnSurface, m_ptOwnSize, m_pAllocator, m_nOwnRenderTarget)) {
        // A failed creation may leave an object behind. It is given back here, so callers can take
        // a null pointer as the sign of failure.
        ReleaseShownSurface(&self, self.m_pOwnSurface);
        m_fnDrawOwn = nullptr;
        return;
    }
    // What the first form does at once: cleared, no alpha-text bit, shown over the whole.
    m_pOwnSurface->DrawFillClear(0);
    SetTextAlpha(m_pOwnSurface, false);
    ShowSource(self, m_pOwnSurface, CREGION(0, 0, m_pOwnSurface->nGetWidth(), m_pOwnSurface->nGetHeight()));
    if (m_fnDrawOwn) {
        // The callback is moved to a local so that it outlives its own call even if it releases
        // the own surface, which resets the member. The member is then nulled explicitly because a
        // moved-from std::function has an unspecified state.
        const std::function<void(CQuorSurface&)> draw = std::move(m_fnDrawOwn);
        m_fnDrawOwn = nullptr;
        draw(*m_pOwnSurface);
    }
}

void CImageSprite::SetVisible(int32_t visible)
{
    // Hiding a sprite never makes the surface; a postponed one stays postponed.
    if (visible != 0 && m_bOwnUnmade) {
        MakeOwnSurface();
        if (m_pOwnSurface == nullptr) {
            visible = 0;
        }
    }
    CQuorSprite::SetVisible(visible);
}

void CImageSprite::Terminate()
{
    // The own surface goes first, while the sprite still points to it and can be detached. The
    // part's hold goes last, so its group stays held until the base class has let go of the
    // sprite. A sprite initialised again needs a new HoldPartGroup call.
    ReleaseOwnSurface();
    CQuorSprite::Terminate();
    GivePartHoldBack();
    m_bHoldPartGroup = false;
}

bool CImageSprite::SetImageID(ESurfaceParts part)
{
    // This happens before the part is looked up, so an own surface is lost even when the part is
    // not loaded. False can thus mean a missing part or an unchanged source region.
    ReleaseOwnSurface();
    bool changed = false;
    return bShowPart(part, false, CNPOINT(), 0, nullptr, &changed) && changed;
}

// ---- font sprite ----

CFontSprite::~CFontSprite() { ReleaseOwnSurface(); }

void CFontSprite::ReleaseOwnSurface() { ReleaseShownSurface(this, m_pOwnSurface); }

bool CFontSprite::bInitialize(const CNPOINT& pos, uint32_t priority, const CNPOINT& size, CField* parent,
                              ovra::IMemoryAllocator* allocator)
{
    ReleaseOwnSurface();
    m_pAllocator = allocator;
    if (!bMakeOwnSurface(m_pOwnSurface, size, allocator, 1)) {
        return false;
    }
    SetTextAlpha(m_pOwnSurface, true);
    const CREGION whole(0, 0, m_pOwnSurface->nGetWidth(), m_pOwnSurface->nGetHeight());
    Initialize(priority, CREGION(pos.x, pos.y, whole.width, whole.height), parent, kFontDrawType);
    ShowSource(*this, m_pOwnSurface, whole);
    return true;
}

void CFontSprite::Terminate()
{
    // Detaching relies on the sprite still knowing its surface, so this precedes the base call.
    ReleaseOwnSurface();
    CQuorSprite::Terminate();
}
