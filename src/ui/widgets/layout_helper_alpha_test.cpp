// The layout helpers' alpha test: a picture cut to the shape of a mask, and the frame shape and
// cursor frame a button picture receives.
#include "ui/framework/quor_surface.h"
#include "ui/widgets/layout_helper.h"

namespace LayoutHelper {

namespace {

// The mask draw keeps the mask's alpha and takes the picture's colour through it.
constexpr uint32_t kMaskColour = 0x00404040u;
constexpr DRAW_TYPE kMaskDrawType = static_cast<DRAW_TYPE>(6);

// The frame shape (group 53) and the cursor frame drawn over it (group 276), nine parts each.
constexpr EG1T kShapeGroup = static_cast<EG1T>(53);
constexpr ESurfaceParts kShapeFirst = static_cast<ESurfaceParts>(592);
constexpr ESurfaceParts kShapeLast = static_cast<ESurfaceParts>(600);
constexpr EG1T kCursorGroup = static_cast<EG1T>(276);
constexpr ESurfaceParts kCursorFirst = static_cast<ESurfaceParts>(4677);
constexpr ESurfaceParts kCursorLast = static_cast<ESurfaceParts>(4685);
// The state that asks for the shape alone.
constexpr int32_t kStateShapeOnly = 6;
constexpr DRAW_TYPE kComposeDrawType = static_cast<DRAW_TYPE>(0);
constexpr DRAW_TYPE kCursorDrawType = static_cast<DRAW_TYPE>(3);

// A new surface composed from the nine parts over region, the group loaded around it when asked;
// null when it cannot be composed.
CQuorSurface* pComposeFrame(EG1T group, ESurfaceParts first, ESurfaceParts last, const CREGION& region,
                            ovra::IMemoryAllocator* allocator, int32_t loadParts)
{
    if (loadParts != 0) {
        LoadParts(group, 1);
    }
    CQuorSurface* frame = nullptr;
    if (!bCreateFromParts(first, last, frame, region, 1, allocator, kComposeDrawType, 0)) {
        frame = nullptr;
    }
    if (loadParts != 0) {
        LoadParts(group, 0);
    }
    return frame;
}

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

void AddCursorAndAlphaTest(CQuorSurface* surface, const CREGION& region, ovra::IMemoryAllocator* allocator,
                           int32_t state, int32_t loadParts)
{
    if (surface == nullptr || allocator == nullptr) {
        return;
    }
    CQuorSurface* shape = pComposeFrame(kShapeGroup, kShapeFirst, kShapeLast, region, allocator, loadParts);
    if (shape == nullptr) {
        return;
    }
    SurfaceAlphaTest(surface, CNPOINT(0, 0), shape, region);
    shape->Clear();
    if (state == kStateShapeOnly) {
        return;
    }
    CQuorSurface* cursor = pComposeFrame(kCursorGroup, kCursorFirst, kCursorLast,
                                         CREGION(0, 0, region.width, region.height), allocator, loadParts);
    if (cursor == nullptr) {
        return;
    }
    DrawSurface(surface, cursor, CREGION(0, 0, region.width, region.height), region, 255,
                static_cast<DRAW_ACCESS_MODE>(0), kCursorDrawType);
    cursor->Clear();
}

}  // namespace LayoutHelper
