// The layout helpers: uncompressed 32-bit images loaded into surfaces, linear key-frame curves and
// the alpha test that cuts a picture to the shape of a mask.
#pragma once
#include <cstdint>

#include "core/lowlib/geometry.h"

class CQuorSurface;
enum ESurfaceParts : int32_t;
enum DRAW_TYPE : int32_t;

namespace ovra {
class IInputStream;
class IMemoryAllocator;
}  // namespace ovra

namespace LayoutHelper {

// One key of a value curve: a time (in the caller's unit, frames as a rule) and the value there.
struct S_ANIME_PARAM {
    int32_t nTime;
    int32_t nValue;
};

// The value of a curve at time, interpolated linearly between the keys (given in ascending time, at
// least one): the first key's value before the first key, the last key's value after the last one or
// with one key. Between keys (t0, a) and (t1, b), the first pair with t0 <= time <= t1 and t0 != t1,
// (b x (time - t0) + a x (t1 - time)) / (t1 - t0) in wrapping 32-bit arithmetic, rounding toward zero;
// no such pair gives the last key's value. Null keys or a count below 1 give 0.
int32_t CalcLinearAnimeParam(int32_t time, const S_ANIME_PARAM* keys, int32_t count);

// Cuts the rectangle (pos, region's size) of surface to the shape of what work holds in region: draws
// that rectangle of surface onto work at region (alpha 255, colour 0x00404040, access mode 0, draw
// type 6), clears surface to 0, then copies work's region back to pos. Nothing when either surface
// is null.
void SurfaceAlphaTest(CQuorSurface* surface, const CNPOINT& pos, CQuorSurface* work, const CREGION& region);

// Reads an uncompressed image of imageSize pixels (4 bytes a pixel, rows of imageSize.x pixels, top
// row first, no header) from the stream's position and copies its from rectangle into the to
// rectangle of the surface; the copy is as wide and as high as the smaller of the two rectangles.
// When surface is null it is first created from the allocator (tag 40), large enough for the to
// rectangle, in pixel format 9; with clear set the surface is cleared to 0 first. Fails, copying
// nothing more, for a null stream, a null surface without allocator, a rectangle that does not lie
// inside the image or the surface, or a stream that ends before the rectangle; a surface created by
// the call is then released again and the pointer set back to null.
bool bLoadBMPSurface(ovra::IInputStream* stream, CQuorSurface*& surface, CNPOINT imageSize, CREGION from,
                     CREGION to, ovra::IMemoryAllocator* allocator, int32_t clear);

// The same with the image read whole from global resource id into a temporary block of the shell's
// work allocator; fails also when the resource cannot be had or the block cannot be allocated.
bool bLoadBMPSurface(int32_t id, CQuorSurface*& surface, CNPOINT imageSize, CREGION from, CREGION to,
                     ovra::IMemoryAllocator* allocator, int32_t clear);

// Creates surface (from the allocator, tag 40, pixel format 9) with the region's size unless it
// already holds an image of that size, and draws the UI parts first to last of the loaded groups into
// it over the whole region with the draw type. Least form until layouts are composed: every part
// covers the region; parts no loaded group holds are skipped. False when the surface cannot be had
// or no part was drawn (a surface made by the call is then given back and surface set to null).
bool bCreateFromParts(ESurfaceParts first, ESurfaceParts last, CQuorSurface*& surface, const CREGION& region,
                      int32_t clear, ovra::IMemoryAllocator* allocator, DRAW_TYPE type, int32_t noWait);

// Adds the cursor frame of a button state (state; 0 the normal one) over region of surface and cuts it
// with the alpha test. Least form until buttons are drawn: records the call
// ("LayoutHelper::AddCursorAndAlphaTest": region width, region height, state, flag).
void AddCursorAndAlphaTest(CQuorSurface* surface, const CREGION& region, ovra::IMemoryAllocator* allocator,
                           int32_t state, int32_t flag);

}  // namespace LayoutHelper
