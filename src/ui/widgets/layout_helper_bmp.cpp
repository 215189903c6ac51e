// Loading uncompressed 32-bit images from a stream or a global resource into a surface.
#include <cstring>

#include "core/fs/input_stream.h"
#include "core/memory/memory_allocator_if.h"
#include "core/resource/res_manager.h"
#include "shell/work_allocator.h"
#include "ui/framework/quor_surface.h"
#include "ui/widgets/layout_helper.h"
#include "core/fs/input_stream_util.h"

namespace {

// Copies a rectangle of raw 32-bit pixels, stored row after row with no gaps, from a stream into a
// surface. The overload taking an id reads the whole resource into work memory, opens a byte
// stream on it and hands over to the stream overload. That one creates the surface if the caller
// has none, locks it, checks both rectangles and lets bCopyImage do the reading. No header is
// skipped, so the stream must stand at the image's first pixel. On failure a surface created here
// is given back, while the caller's own is kept.
constexpr uint32_t kBytesPerPixel = 4;

// True when a rectangle at (x, y) of w x h lies inside an area of width x height.
bool bInside(int64_t x, int64_t y, int64_t w, int64_t h, int64_t width, int64_t height)
{
    // The 64-bit parameters keep x + w from overflowing for any 32-bit input. Touching the far
    // edge counts as inside: x 10 and w 90 fit a width of 100, w 91 does not.
    return x >= 0 && y >= 0 && x + w <= width && y + h <= height;
}

// Creates a surface from the allocator, large enough for the to rectangle; null on failure.
CQuorSurface* pCreateSurface(const CREGION& to, ovra::IMemoryAllocator* allocator, int32_t clear)
{
    CQuorSurface* surface = CQuorSurface::pNewFromAllocator(allocator);
    if (surface == nullptr) {
        return nullptr;
    }
    // The size is measured from the surface's origin, so the rectangle's offset fits too: (10, 20)
    // with 100 x 50 makes a surface of 110 x 70.
    if (!surface->bCreateEmptyImage(to.x + to.width, to.y + to.height, allocator, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8,
                                    clear)) {
        surface->Clear();  // gives the object back to the allocator
        return nullptr;
    }
    return surface;
}

// The copy itself, into a locked surface of pitchPixels pixels a row.
bool bCopyImage(ovra::IInputStream* stream, uint32_t* pixels, uint32_t pitchPixels, const CNPOINT& imageSize,
                const CREGION& from, const CREGION& to, int32_t w, int32_t h)
{
    // The casts to unsigned rely on the caller having passed both rectangles through bInside,
    // which rules out negative offsets.
    const uint64_t rowBytes = uint64_t{kBytesPerPixel} * static_cast<uint32_t>(imageSize.x);
    if (!ovra::bStreamSkip(stream, rowBytes * static_cast<uint32_t>(from.y))) {
        return false;
    }
    uint32_t* first = pixels + static_cast<size_t>(to.y) * pitchPixels + static_cast<uint32_t>(to.x);
    // Rows that follow one another in the image and in the surface: one read.
    if (from.x == 0 && w == imageSize.x && to.x == 0 && static_cast<uint32_t>(w) == pitchPixels) {
        return ovra::bStreamReadExact(stream, first, static_cast<uint32_t>(w) * static_cast<uint32_t>(h) * kBytesPerPixel);
    }
    const uint64_t before = uint64_t{kBytesPerPixel} * static_cast<uint32_t>(from.x);
    // For an image 100 wide, from.x 10 and w 60, a row is 400 bytes: 40 skipped before, 240 read,
    // 120 skipped after.
    const uint64_t after = rowBytes - before - uint64_t{kBytesPerPixel} * static_cast<uint32_t>(w);
    for (int32_t row = 0; row < h; ++row) {
        uint32_t* line = first + static_cast<size_t>(row) * pitchPixels;
        if (!ovra::bStreamSkip(stream, before) || !ovra::bStreamReadExact(stream, line, static_cast<uint32_t>(w) * kBytesPerPixel)) {
            return false;
        }
        // The last row's tail is left unread, so a stream that ends with the last wanted pixel
        // still succeeds.
        if (row + 1 < h && !ovra::bStreamSkip(stream, after)) {
            return false;
        }
    }
    return true;
}

}  // namespace

namespace LayoutHelper {

bool bLoadBMPSurface(ovra::IInputStream* stream, CQuorSurface*& surface, CNPOINT imageSize, CREGION from,
                     CREGION to, ovra::IMemoryAllocator* allocator, int32_t clear)
{
    if (stream == nullptr || imageSize.x < 1 || imageSize.y < 1) {
        return false;
    }
    bool created = false;
    if (surface == nullptr) {
        if (allocator == nullptr) {
            return false;
        }
        surface = pCreateSurface(to, allocator, clear);
        if (surface == nullptr) {
            return false;
        }
        created = true;
    }

    uint32_t* pixels = nullptr;
    const uint32_t pitch = surface->pdwGetPixelDataAndLock(&pixels);
    // A failed lock skips the copy and the unlock alike.
    bool ok = pitch != 0 && pixels != nullptr;
    if (ok) {
        const uint32_t pitchPixels = pitch / kBytesPerPixel;
        if (clear != 0) {
            // pitch is in bytes here, so this blanks the whole surface and not just the to
            // rectangle. It runs before the bounds check, so a rejected copy still leaves the
            // caller's surface blank.
            std::memset(pixels, 0, static_cast<size_t>(pitch) * static_cast<uint32_t>(surface->nGetHeight()));
        }
        // Nothing is scaled: the smaller extent counts on each axis, and an empty result is a
        // success that reads nothing from the stream.
        const int32_t w = from.width < to.width ? from.width : to.width;
        const int32_t h = from.height < to.height ? from.height : to.height;
        if (w > 0 && h > 0) {
            // Rectangles that do not fit are refused, not clipped.
            ok = bInside(from.x, from.y, w, h, imageSize.x, imageSize.y) &&
                 bInside(to.x, to.y, w, h, surface->nGetWidth(), surface->nGetHeight()) &&
                 bCopyImage(stream, pixels, pitchPixels, imageSize, from, to, w, h);
        }
        surface->UnlockPixelData();
    }
    if (!ok && created) {
        surface->Clear();
        surface = nullptr;
    }
    return ok;
}

bool bLoadBMPSurface(int32_t id, CQuorSurface*& surface, CNPOINT imageSize, CREGION from, CREGION to,
                     ovra::IMemoryAllocator* allocator, int32_t clear)
{
    CResManager* resources = pGetResManager();
    if (resources == nullptr || id < 0) {
        return false;
    }
    const uint32_t size = resources->unGetSize(static_cast<uint32_t>(id));
    ovra::IMemoryAllocator* work = pGetWorkAllocator();
    if (size == 0 || work == nullptr) {
        return false;
    }
    uint8_t* block = static_cast<uint8_t*>(work->Alloc(size, ovra::MakeAllocInfo(ovra::kAllocTagGame)));
    if (block == nullptr) {
        return false;
    }
    uint32_t got = 0;
    bool ok = resources->Require(static_cast<uint32_t>(id), block, size, &got, 0);
    if (ok) {
        ovra::CByteArrayInputStream stream;
        // The stream gets the length Require reported, not the size asked for, since the rest of
        // the block was never filled.
        ok = stream.Open(block, 0, got) && bLoadBMPSurface(&stream, surface, imageSize, from, to, allocator, clear);
        stream.Close();
    }
    // Freed on success and failure alike, after the stream reading from it is closed.
    work->Free(block);
    return ok;
}

}  // namespace LayoutHelper
