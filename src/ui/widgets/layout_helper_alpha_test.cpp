// The layout helpers' alpha test: a picture cut to the shape of a mask.
#include "ui/framework/quor_surface.h"
#include "ui/widgets/layout_helper.h"

namespace LayoutHelper {

namespace {

// The mask draw keeps the mask's alpha and takes the picture's colour through it.
constexpr uint32_t kMaskColour = 0x00404040u;
constexpr DRAW_TYPE kMaskDrawType = static_cast<DRAW_TYPE>(6);

}  // namespace

void SurfaceAlphaTest(CQuorSurface* surface, const CNPOINT& pos, CQuorSurface* work, const CREGION& region)
{
    if (surface == nullptr || work == nullptr) {
        return;
    }
    CQuorSurface::SDrawParameter draw;
    draw.pSource = surface;
    draw.rcSource = CREGION(pos.x, pos.y, region.width, region.height);
    draw.rcDestination = region;
    draw.byAlpha = 255;
    draw.dwColour = kMaskColour;
    draw.eAccessMode = static_cast<DRAW_ACCESS_MODE>(0);
    draw.eDrawType = kMaskDrawType;
    work->DrawSurface(draw);
    surface->DrawFillClear(0);
    surface->DrawSurfaceCopy(work, region, pos, 0);
}

}  // namespace LayoutHelper
