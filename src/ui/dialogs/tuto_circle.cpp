// The tutorial's highlight circle: its picture drawn once from its UI part (with nobody watching, when
// first shown).
#include "ui/dialogs/tuto_circle.h"

#include "shell/zero_nin_mode.h"
#include "ui/framework/quor_surface.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/sprite_kinds.h"

namespace {

// Draws one UI part into a surface the circle owns and shows that surface as a sprite. bInitialize
// makes and clears the surface, hands it to the sprite and marks the part as pending;
// DrawPendingPart then does the drawing, either at once or from the first SetVisible that shows
// the circle. m_bPartPending and m_pSurface carry the state between these steps.
constexpr EG1T kGroup = static_cast<EG1T>(251);
constexpr int32_t kLargePart = 4532;
constexpr int32_t kSmallPart = 4533;
constexpr CNPOINT kLargeSize(88, 68);
constexpr CNPOINT kSmallSize(88, 48);

}  // namespace

CTutoCircle::~CTutoCircle() { ReleaseSurface(); }

void CTutoCircle::ReleaseSurface()
{
    // Dropping the mark together with the surface keeps a later SetVisible from loading the part
    // group for a released circle.
    m_bPartPending = false;
    ReleaseShownSurface(this, m_pSurface);
}

bool CTutoCircle::bInitialize(const CNPOINT& position, uint32_t priority, CField* parent,
                              ovra::IMemoryAllocator* allocator, int32_t large)
{
    ReleaseSurface();
    const int32_t part = large != 0 ? kLargePart : kSmallPart;
    const CNPOINT size = large != 0 ? kLargeSize : kSmallSize;
    m_pAllocator = allocator;
    m_pSurface = CQuorSurface::pNewFromAllocator(allocator);
    if (m_pSurface == nullptr) {
        return false;
    }
    if (!m_pSurface->bCreateEmptyImage(size.x, size.y, allocator, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 0)) {
        ReleaseSurface();
        return false;
    }
    m_pSurface->DrawFillClear(0);
    const CREGION whole(0, 0, size.x, size.y);
    Initialize(priority, CREGION(position.x, position.y, size.x, size.y), parent, static_cast<DRAW_TYPE>(2));
    SetSurface(m_pSurface);
    SetSrcRegion(whole);
    // Kept in a member because the drawing may happen after this call has returned, when the
    // choice of size is no longer at hand.
    m_nPart = part;
    // With nobody watching, the part is drawn when the circle is first shown.
    m_bPartPending = true;
    if (!isZeroNinUnseen()) {
        DrawPendingPart();
    }
    return true;
}

void CTutoCircle::DrawPendingPart()
{
    if (!m_bPartPending || m_pSurface == nullptr) {
        return;
    }
    // Cleared before the drawing, so the part is drawn once for each bInitialize, however often
    // the circle is hidden and shown again.
    m_bPartPending = false;
    // The group is loaded just around this draw and let go below; the surface keeps the pixels, so
    // later showings do not need it.
    LayoutHelper::LoadParts(kGroup, 1);
    LayoutHelper::CreateFromSingleParts(static_cast<ESurfaceParts>(m_nPart), m_pSurface,
                                        CREGION(0, 0, m_pSurface->nGetWidth(), m_pSurface->nGetHeight()),
                                        static_cast<DRAW_TYPE>(2), static_cast<DRAW_ACCESS_MODE>(1));
    LayoutHelper::LoadParts(kGroup, 0);
}

void CTutoCircle::Terminate()
{
    ReleaseSurface();
    CQuorSprite::Terminate();
}

CNPOINT CTutoCircle::ptGetSize() const
{
    return m_pSurface != nullptr ? CNPOINT(m_pSurface->nGetWidth(), m_pSurface->nGetHeight()) : CNPOINT(0, 0);
}

void CTutoCircle::SetVisible(int32_t visible)
{
    if (visible != 0) {
        // Drawn before the base class shows the sprite, so the circle does not appear with its
        // surface still empty.
        DrawPendingPart();
    }
    CQuorSprite::SetVisible(visible);
}
