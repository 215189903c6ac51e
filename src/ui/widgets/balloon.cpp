// Balloons: their place by corner, kept on the screen, and the text balloon's own surface.
#include "ui/widgets/balloon.h"

#include "ui/framework/text_area.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/layout_constants.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"
#include "ui/widgets/yn_window.h"

// Sets a sprite with one of its corners on a given point, first hidden, then moved onto the screen
// and shown. A balloon with text first paints a surface of its own and then goes through the same
// base placement. The region worked out at creation stays in m_rgBalloon, and the later correction
// reads its width and height, so Create has to come before the Show without arguments. The
// correction moves only the sprite and leaves the kept region as it was first placed.
CREGION CBalloonBase::rgCalcBalloonRegion(EBalloonLocate locate, const CNPOINT& point, const CNPOINT& size)
{
    // The region starts with its top left corner on the point and is shifted from there: a 100 by
    // 40 balloon at (200, 150) with its bottom left corner on the point gets y = 110 and keeps x =
    // 200.
    CREGION region(point.x, point.y, size.x, size.y);
    switch (locate) {
    case BALLOON_LOCATE_BOTTOM_LEFT:
        region.y -= size.y;
        break;
    case BALLOON_LOCATE_BOTTOM_RIGHT:
        region.x -= size.x;
        region.y -= size.y;
        break;
    case BALLOON_LOCATE_TOP_RIGHT:
        region.x -= size.x;
        break;
    default:
        break;
    }
    return region;
}

void CBalloonBase::Create(CQuorSurface* surface, const CNPOINT& point, EBalloonLocate locate, uint32_t priority,
                          CField* parent)
{
    if (surface == nullptr) {
        return;
    }
    const CNPOINT size(surface->nGetWidth(), surface->nGetHeight());
    m_rgBalloon = rgCalcBalloonRegion(locate, point, size);
    Initialize(priority, m_rgBalloon, parent, static_cast<DRAW_TYPE>(2));
    SetSurface(surface);
    SetSrcRegion(CREGION(0, 0, size.x, size.y));
    SetVisible(0);
    if (!isInManager()) {
        bAddToManager();
    }
}

void CBalloonBase::AdjustPosition()
{
    const CNPOINT at = ptGetAreaPosAbs();
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    const int32_t x = nCalcWinPos(at.x, m_rgBalloon.width, screen.x, 1);
    const int32_t y = nCalcWinPos(at.y, m_rgBalloon.height, screen.y, 1);
    // The correction is found in absolute coordinates but applied as a difference, because
    // m_rgArea need not be absolute: if x has to go from 1250 to 1180, m_rgArea.x loses 70
    // whatever its own origin.
    SetAreaPos(m_rgArea.x + (x - at.x), m_rgArea.y + (y - at.y));
}

void CBalloonBase::Show(CQuorSurface* surface, const CNPOINT& point, EBalloonLocate locate, uint32_t priority,
                        CField* parent)
{
    Create(surface, point, locate, priority, parent);
    Show();
}

void CBalloonBase::Show()
{
    AdjustPosition();
    SetVisible(1);
}

CBalloon::~CBalloon() { ReleaseShownSurface(this, m_pSurface); }

void CBalloon::Create(const char* text, const CNPOINT& point, EBalloonLocate locate, uint32_t textColour,
                      uint32_t priority, CField* parent, ovra::IMemoryAllocator* allocator)
{
    // m_pSurface is overwritten below, so the earlier surface has to go first or its pointer would
    // be lost.
    ReleaseShownSurface(this, m_pSurface);
    const CNPOINT textSize = ptGetTextSize(text, layout::kBalloonCellSize, layout::kBalloonPitch, 0, 0);
    // The margin counts on both sides: a text of 120 by 24 needs a surface of 128 by 32.
    const CNPOINT size(textSize.x + 2 * kMargin, textSize.y + 2 * kMargin);
    m_pAllocator = pWidgetAllocator(allocator);
    m_pSurface = pNewWidgetSurface(m_pAllocator);
    if (m_pSurface == nullptr ||
        !m_pSurface->bCreateEmptyImage(size.x, size.y, m_pAllocator, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1)) {
        ReleaseShownSurface(this, m_pSurface);
        return;
    }
    m_pSurface->DrawFill(CREGION(0, 0, size.x, size.y), 0xFFFFFFFFu, static_cast<DRAW_TYPE>(0), 0);
    CTextArea area(m_pSurface);
    area.SetFontSize(layout::kBalloonCellSize);
    area.SetTextColor(textColour, 0);
    area.SetPitch(layout::kBalloonPitch.x, layout::kBalloonPitch.y);
    area.SetArea(CREGION(kMargin, kMargin, textSize.x, textSize.y));
    area.SetPos(CNPOINT(kMargin, kMargin));
    if (text != nullptr) {
        area.strDrawText(text);
    }
    CBalloonBase::Create(m_pSurface, point, locate, priority, parent);
}

void CBalloon::Show(const char* text, const CNPOINT& point, EBalloonLocate locate, uint32_t textColour,
                    uint32_t priority, CField* parent)
{
    // A balloon shown before any Create takes the default allocator rather than none.
    Create(text, point, locate, textColour, priority, parent, m_pAllocator);
    CBalloonBase::Show();
}
