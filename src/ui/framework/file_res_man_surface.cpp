// Surfaces from resources: single images, strips and sliced stretches.
#include "ui/framework/file_res_man_surface.h"

#include "core/file/file_res_man_stream.h"
#include "core/memory/memory_allocator_if.h"
#include "ui/framework/quor_surface.h"

namespace {

// Turns image resources into drawing surfaces, either as they are, as a strip of equal cells, or
// cut into slices and stretched over a region. The strip and region versions load every image
// through the plain overload, draw from it and destroy it straight after the drawing. Slicing goes
// from bGetPartsInfo to DrawSlices, which places the pieces by part type, and on to DrawSlice,
// which draws one piece. New targets are empty images of the pixel format below, and they belong
// to the caller once returned through the surface argument.
constexpr ovra::OVRA_PIXEL_FORMAT kStripFormat = ovra::OVRA_PIXEL_FORMAT_R8G8B8A8;  // 9

// Draws one slice of source into target, stretched when the sizes differ.
void DrawSlice(CQuorSurface* target, CQuorSurface* source, const CREGION& from, const CREGION& to)
{
    CQuorSurface::SDrawParameter param;
    param.pSource = source;
    param.rcSource = from;
    param.rcDestination = to;
    // Only the sizes decide the mode, not the positions: a 16 x 16 corner drawn to 16 x 16 uses
    // mode 0, a 32 x 16 edge drawn to 100 x 16 uses mode 1.
    const bool sameSize = from.width == to.width && from.height == to.height;
    param.eAccessMode = static_cast<DRAW_ACCESS_MODE>(sameSize ? 0 : 1);
    target->DrawSurface(param);
}

void DrawSlices(CQuorSurface* target, CQuorSurface* source, const S_PARTSINFO& info, const CREGION& r)
{
    const CREGION* s = info.aSlices;
    switch (info.uiPartType) {
    // For a region at x 10 and 100 wide with caps of 8 and 12, the first cap goes to x 10, the
    // last to 10 + 100 - 12 = 98, and the middle to x 18 with a width of 80, so it ends where the
    // last cap begins. The region has to be at least as wide as both caps.
    case 0:
        DrawSlice(target, source, s[0], CREGION(r.x, r.y, s[0].width, r.height));
        DrawSlice(target, source, s[2], CREGION(r.x + r.width - s[2].width, r.y, s[2].width, r.height));
        DrawSlice(target, source, s[1],
                  CREGION(r.x + s[0].width, r.y, r.width - s[0].width - s[2].width, r.height));
        break;
    case 1:
        DrawSlice(target, source, s[0], CREGION(r.x, r.y, r.width, s[0].height));
        DrawSlice(target, source, s[2], CREGION(r.x, r.y + r.height - s[2].height, r.width, s[2].height));
        DrawSlice(target, source, s[1],
                  CREGION(r.x, r.y + s[0].height, r.width, r.height - s[0].height - s[2].height));
        break;
    case 2: {
        // right and bottom lie one past the last pixel, so subtracting a piece's size puts it
        // flush with the border: with right at 200, a corner 16 wide starts at 184.
        const int32_t right = r.x + r.width;
        const int32_t bottom = r.y + r.height;
        // Corners at their own size.
        DrawSlice(target, source, s[0], CREGION(r.x, r.y, s[0].width, s[0].height));
        DrawSlice(target, source, s[2], CREGION(right - s[2].width, r.y, s[2].width, s[2].height));
        DrawSlice(target, source, s[6], CREGION(r.x, bottom - s[6].height, s[6].width, s[6].height));
        DrawSlice(target, source, s[8], CREGION(right - s[8].width, bottom - s[8].height, s[8].width, s[8].height));
        // Edges stretched along their edge between the corners.
        DrawSlice(target, source, s[1],
                  CREGION(r.x + s[0].width, r.y, r.width - s[0].width - s[2].width, s[1].height));
        // Each edge is measured by the two corners it runs between, here 6 and 8 rather than 0 and
        // 2, so corners of different sizes still join their edges.
        DrawSlice(target, source, s[7],
                  CREGION(r.x + s[6].width, bottom - s[7].height, r.width - s[6].width - s[8].width, s[7].height));
        DrawSlice(target, source, s[3],
                  CREGION(r.x, r.y + s[0].height, s[3].width, r.height - s[0].height - s[6].height));
        DrawSlice(target, source, s[5],
                  CREGION(right - s[5].width, r.y + s[2].height, s[5].width, r.height - s[2].height - s[8].height));
        // The centre fills the rest.
        DrawSlice(target, source, s[4],
                  CREGION(r.x + s[3].width, r.y + s[1].height, r.width - s[3].width - s[5].width,
                          r.height - s[1].height - s[7].height));
        break;
    }
    default:
        break;
    }
}

}  // namespace

bool CResManCreateSurface::bCreateFromStream(uint32_t id, CQuorSurface*& surface, ovra::IMemoryAllocator* allocator)
{
    CResManFileInputStream stream;
    if (!stream.Open(id, 0)) {
        return false;
    }
    // The number of images made is not passed on. DestroyFromStream gives back exactly one, so an
    // id used here has to name a resource with a single image.
    uint32_t count = 0;
    const bool ok = CQuorSurface::bCreateFromStream(&stream, surface, count, allocator);
    stream.Close();
    return ok;
}

void CResManCreateSurface::DestroyFromStream(CQuorSurface*& surface)
{
    uint32_t count = 1;
    CQuorSurface::DestroyFromStream(surface, count);
}

bool CResManCreateSurface::bCreateFromStream(const uint32_t* ids, uint32_t count, CQuorSurface*& surface,
                                             CREGION& cell, ovra::IMemoryAllocator* allocator)
{
    CQuorSurface* strip = CQuorSurface::pNewFromAllocator(allocator);
    if (strip == nullptr) {
        return false;
    }
    // The strip is handed over before the steps that can fail, so a caller who gets false must
    // still destroy a surface that is not null.
    surface = strip;
    // Tested before ids is looked at, so a null ids is accepted when count is 0.
    if (count == 0) {
        return true;
    }
    // Multiplied in 64 bits, because a cell width of 1,000 times a count of 5,000,000 would
    // overflow 32 bits and could slip past the limit. The narrowing cast comes after the range
    // check.
    const int64_t width = static_cast<int64_t>(cell.width) * count;
    if (ids == nullptr || width <= 0 || width > CQuorSurface::kMaxImageSide ||
        !strip->bCreateEmptyImage(static_cast<int32_t>(width), cell.height, allocator, kStripFormat, 0)) {
        return false;
    }
    for (uint32_t i = 0; i < count; ++i) {
        CQuorSurface* image = nullptr;
        if (!bCreateFromStream(ids[i], image, allocator)) {
            return false;
        }
        const CREGION to(cell.x + cell.width * static_cast<int32_t>(i), cell.y, cell.width, cell.height);
        strip->DrawSurfaceCopy(image, cell, to, 0);
        DestroyFromStream(image);
    }
    return true;
}

bool CResManCreateSurface::bGetPartsInfo(uint32_t /*id*/, S_PARTSINFO& info)
{
    info.uiPartType = 0;
    return true;
}

bool CResManCreateSurface::bCreateFromStream(uint32_t id, CQuorSurface*& surface, CREGION& region,
                                             ovra::IMemoryAllocator* allocator, int32_t intoExisting)
{
    CQuorSurface* image = nullptr;
    if (!bCreateFromStream(id, image, allocator)) {
        return false;
    }
    CQuorSurface* target = nullptr;
    if (intoExisting != 0) {
        target = surface;
    } else {
        target = CQuorSurface::pNewFromAllocator(allocator);
        if (target != nullptr &&
            !target->bCreateEmptyImage(region.width, region.height, allocator, kStripFormat, 0)) {
            // The call takes its count by reference and so needs a variable. The null tests below
            // depend on it clearing target.
            uint32_t one = 1;
            CQuorSurface::DestroyFromStream(target, one);
        }
        if (target != nullptr) {
            surface = target;
        }
    }
    if (target == nullptr) {
        // The image was loaded before the target was known, so this exit has to release it too.
        DestroyFromStream(image);
        return false;
    }
    // bGetPartsInfo writes only the part type, so the other members get their values here, before
    // DrawSlices reads the slices.
    S_PARTSINFO info = {};
    bGetPartsInfo(id, info);
    DrawSlices(target, image, info, region);
    DestroyFromStream(image);
    return true;
}
