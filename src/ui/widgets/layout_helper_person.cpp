// Officer, staff-officer and item buttons and faces: a face picture from the portrait cache drawn
// into its place (fit-cropped to its proportions), cut to the rounded frame shape, the placeholders
// of an absent officer, and the six state images with the disabled tint and the marker.
#include <algorithm>

#include "ui/framework/quor_frame_buffer.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/widget_enums.h"

namespace LayoutHelper {

namespace {

// Draws officer and item pictures in two ways. The button functions pack their arguments into
// SButtonArgs for CreateButtonSurface, which prepares one work picture, cuts it to the frame shape
// and then paints it into the caller's state surfaces. The copy functions draw a face or
// placeholder straight into a given surface. Both get faces through bGetFace and crop them through
// CalcRateClipRegion. Part groups are shared state: LoadParts with 1 comes before a part is used
// and LoadParts with 0 after its last use.
constexpr EG1T kButtonShapeGroup = static_cast<EG1T>(53);
constexpr ESurfaceParts kButtonShapeFirst = static_cast<ESurfaceParts>(592);
constexpr ESurfaceParts kButtonShapeLast = static_cast<ESurfaceParts>(600);
constexpr EG1T kMarkerGroup = static_cast<EG1T>(95);
constexpr int32_t kLargePortrait = 0;
constexpr int32_t kItemSize = 4;
constexpr CNPOINT kPortraitSize(360, 512);
constexpr uint32_t kOpaqueBlack = 0xFF000000u;
constexpr uint32_t kNormalColour = 0x40404040u;
// Same top byte as the normal colour, with the other three halved from 0x40 to 0x20; the bright
// one raises them to 0x60, one and a half times normal.
constexpr uint32_t kDisabledColour = 0x40202020u;
constexpr uint32_t kBrightColour = 0x40606060u;
constexpr int32_t kMaxStates = 6;

// Turns edges into a size: left 10, top 20, right 50, bottom 80 becomes a 40 by 60 region at 10,
// 20.
CREGION rgOf(const tagRECT& r) { return CREGION(r.left, r.top, r.right - r.left, r.bottom - r.top); }

// The face picture of person at a size class: its surface and rectangle; false when there is none.
bool bGetFace(int32_t person, int32_t size, CQuorSurface*& surface, CREGION& rect)
{
    // Both outputs are reset first, so an early return leaves a null surface and an empty
    // rectangle. The surface found comes from the cache and stays there: callers draw from it but
    // do not release it.
    surface = nullptr;
    rect = CREGION();
    quorframebuffer* cache = GetQuorFrameBuffer();
    if (cache == nullptr || person < 0) {
        return false;
    }
    int32_t index = 0;
    tagRECT r{0, 0, 0, 0};
    cache->create(person, static_cast<enDiffSize>(size), surface, index, r);
    rect = rgOf(r);
    return surface != nullptr && rect.width > 0 && rect.height > 0;
}

CQuorSurface* pNewRenderTarget(const CNPOINT& size, ovra::IMemoryAllocator* allocator)
{
    CQuorSurface* surface = CQuorSurface::pNewFromAllocator(allocator);
    // A surface without an image is cleared here, so callers have a single null check to make. On
    // success the caller owns the result and hands it to Release.
    if (surface != nullptr && !surface->bCreateEmptyImage(size.x, size.y, allocator, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1)) {
        surface->Clear();
        return nullptr;
    }
    return surface;
}

void Release(CQuorSurface*& surface)
{
    // Null is accepted and the pointer is nulled afterwards, so cleanup code can pass surfaces
    // that were not made on its path.
    if (surface != nullptr) {
        surface->Clear();
        surface = nullptr;
    }
}

// A large portrait flattened onto opaque black (so that its transparent rim turns black); null when
// the surface cannot be made.
CQuorSurface* pFlattenPortrait(CQuorSurface* face, const CREGION& rect, ovra::IMemoryAllocator* allocator)
{
    CQuorSurface* flat = pNewRenderTarget(kPortraitSize, allocator);
    if (flat == nullptr) {
        return nullptr;
    }
    flat->DrawFill(CREGION(0, 0, kPortraitSize.x, kPortraitSize.y), kOpaqueBlack, static_cast<DRAW_TYPE>(0), 0);
    // The face keeps its source rectangle as destination, so the caller can go on using the same
    // rect with the flattened copy.
    DrawSurface(flat, face, rect, rect, kNormalColour, 0, static_cast<DRAW_ACCESS_MODE>(0),
                static_cast<DRAW_TYPE>(4));
    return flat;
}

// The face drawn into region of dst: as it is when it has the region's size, else fit-cropped
// against reference.
void DrawFace(CQuorSurface* dst, CQuorSurface* face, const CREGION& rect, const CREGION& region,
              const CREGION& reference, DRAW_TYPE type)
{
    // The target region decides only whether cropping is skipped; the proportions come from
    // reference, which may differ from region.
    DrawSurface(dst, face, CalcRateClipRegion(rect, region, reference), region, 255, static_cast<DRAW_ACCESS_MODE>(1),
                type);
}

// The frame shape composed over r; null (group unloaded) when it fails.
CQuorSurface* pShape(const CREGION& r, ovra::IMemoryAllocator* allocator)
{
    // On success the group is still loaded when this returns. The caller must unload it with
    // LoadParts and release the frame, while on failure there is nothing left to undo.
    LoadParts(kButtonShapeGroup, 1);
    CQuorSurface* frame = nullptr;
    if (!bCreateFromParts(kButtonShapeFirst, kButtonShapeLast, frame, r, 1, allocator, static_cast<DRAW_TYPE>(2), 0)) {
        LoadParts(kButtonShapeGroup, 0);
        return nullptr;
    }
    return frame;
}

// The two placeholder parts (A for the normal states, B for the disabled ones) and their groups.
struct SPlaceholder {
    int32_t nA;
    int32_t nB;
    // With a single group the second entry is just zero-filled, so loops must stop at nGroups.
    EG1T aGroups[2];
    int32_t nGroups;
};
SPlaceholder sPlaceholder(int32_t size, int32_t placeholderA, int32_t placeholderB, int32_t sangun, int32_t small)
{
    // The order of the tests sets the priority: placeholderB wins over placeholderA, and either
    // one makes size, sangun and small irrelevant.
    if (placeholderB != 0) {
        return {1207, 1208, {static_cast<EG1T>(86)}, 1};
    }
    if (placeholderA != 0) {
        return {1503, 1422, {kMarkerGroup}, 1};
    }
    const EG1T both[2] = {kMarkerGroup, static_cast<EG1T>(282)};
    // Sizes 0 and 1 ignore small. Above that, small picks the normal part and sangun the disabled
    // one: size 3 with both set gives 4905 and 4908, with neither 1505 and 1422.
    if (size <= 1) {
        return sangun != 0 ? SPlaceholder{4907, 4908, {both[0], both[1]}, 2} : SPlaceholder{1421, 1422, {both[0], both[1]}, 2};
    }
    return {small != 0 ? 4905 : 1505, sangun != 0 ? 4908 : 1422, {both[0], both[1]}, 2};
}

struct SButtonArgs {
    int32_t nPicture;  // face or item picture; < 0: none
    int32_t nSize;
    bool bItem;
    // Only the width and height are used; drawing happens in coordinates that start at the area's
    // top left corner.
    CREGION rcArea;
    CREGION rcPicture;
    CQuorSurface* pOverlay;
    CREGION rcOverlay;
    // An id of -1 means no marker.
    ESurfaceParts eMarker;
    CNPOINT ptMarker;
    // Surfaces supplied by the caller; they are drawn into but not created here, and null entries
    // are skipped.
    CQuorSurface** ppStates;
    ovra::IMemoryAllocator* pAllocator;
    int32_t nStates;
    int32_t nPlaceholderA;
    int32_t nPlaceholderB;
    int32_t nSangun;
    int32_t nPlaceholderSmall;
};

// Builds the finished picture once in work, then paints it into the state surfaces. Every early
// return comes before the state loop, so on failure the states keep their former content.
void CreateButtonSurface(const SButtonArgs& a)
{
    if (a.rcArea.width == 0 || a.rcArea.height == 0) {
        return;
    }
    const CREGION r(0, 0, a.rcArea.width, a.rcArea.height);
    const CNPOINT areaSize(a.rcArea.width, a.rcArea.height);
    CQuorSurface* work = pNewRenderTarget(areaSize, a.pAllocator);
    if (work == nullptr) {
        return;
    }
    CQuorSurface* second = nullptr;
    CQuorSurface* flat = nullptr;
    const bool present = a.nPicture >= 0;
    if (present) {
        CQuorSurface* face = nullptr;
        CREGION rect;
        if (!bGetFace(a.nPicture, a.bItem ? kItemSize : a.nSize, face, rect)) {
            Release(work);
            return;
        }
        // Only officers at the large size are flattened. If the flat copy cannot be made, the
        // cached face is drawn instead of giving up.
        if (!a.bItem && a.nSize == kLargePortrait) {
            flat = pFlattenPortrait(face, rect, a.pAllocator);
            face = flat != nullptr ? flat : face;
        }
        // From here the shape group is loaded, and it must stay balanced by the unload after the
        // cut.
        CQuorSurface* frame = pShape(r, a.pAllocator);
        if (frame == nullptr) {
            Release(flat);
            Release(work);
            return;
        }
        DrawFace(work, face, rect, a.rcPicture, a.rcArea, static_cast<DRAW_TYPE>(0));
        // The overlay goes on before the alpha test so that it is cut to the frame shape together
        // with the face.
        if (a.pOverlay != nullptr && a.rcOverlay.width > 0 && a.rcOverlay.height > 0) {
            DrawSurface(work, a.pOverlay, CREGION(0, 0, a.pOverlay->nGetWidth(), a.pOverlay->nGetHeight()),
                        a.rcOverlay, 255, static_cast<DRAW_ACCESS_MODE>(0), static_cast<DRAW_TYPE>(2));
        }
        SurfaceAlphaTest(work, CNPOINT(0, 0), frame, r);
        LoadParts(kButtonShapeGroup, 0);
        Release(frame);
    } else if (!a.bItem) {
        // Absent officers need two pictures because their disabled look is a different part, not a
        // tint of the normal one.
        second = pNewRenderTarget(areaSize, a.pAllocator);
        if (second == nullptr) {
            Release(work);
            return;
        }
        const SPlaceholder p = sPlaceholder(a.nSize, a.nPlaceholderA, a.nPlaceholderB, a.nSangun, a.nPlaceholderSmall);
        for (int32_t g = 0; g < p.nGroups; ++g) {
            LoadParts(p.aGroups[g], 1);
        }
        CreateFromSingleParts(static_cast<ESurfaceParts>(p.nA), work, a.rcPicture, static_cast<DRAW_TYPE>(0),
                              static_cast<DRAW_ACCESS_MODE>(0));
        CreateFromSingleParts(static_cast<ESurfaceParts>(p.nB), second, a.rcPicture, static_cast<DRAW_TYPE>(0),
                              static_cast<DRAW_ACCESS_MODE>(0));
        // The groups are unloaded after both parts have been copied, in the reverse of the loading
        // order.
        for (int32_t g = p.nGroups - 1; g >= 0; --g) {
            LoadParts(p.aGroups[g], 0);
        }
        CQuorSurface* frame = pShape(r, a.pAllocator);
        if (frame == nullptr) {
            Release(second);
            Release(work);
            return;
        }
        SurfaceAlphaTest(work, CNPOINT(0, 0), frame, r);
        // The shape is composed afresh in the same surface for the second cut, which relies on the
        // group that pShape left loaded.
        frame->DrawFillClear(0);
        bCreateFromParts(kButtonShapeFirst, kButtonShapeLast, frame, r, 1, a.pAllocator, static_cast<DRAW_TYPE>(2), 0);
        SurfaceAlphaTest(second, CNPOINT(0, 0), frame, r);
        LoadParts(kButtonShapeGroup, 0);
        Release(frame);
    }

    const bool marker = a.eMarker != static_cast<ESurfaceParts>(-1);
    CQuorSurface* markerSurface = nullptr;
    CREGION markerRect;
    if (marker) {
        // The marker's surface belongs to the parts manager, so its group stays loaded until the
        // state loop has finished drawing it.
        LoadParts(kMarkerGroup, 1);
        markerSurface = pGetPartsMgr() != nullptr ? pGetPartsMgr()->pGetParts(a.eMarker, &markerRect) : nullptr;
    }
    // A count of 8 is cut to 6, while 4 leaves the later entries untouched; zero or less draws
    // nothing.
    const int32_t states = std::min(a.nStates, kMaxStates);
    for (int32_t i = 0; a.ppStates != nullptr && i < states; ++i) {
        CQuorSurface* state = a.ppStates[i];
        if (state == nullptr) {
            continue;
        }
        state->DrawFillClear(0);
        const bool disabled = i == BTN_STATE_OFF || i == BTN_STATE_OFF_FOCUS;
        if (present) {
            // A present picture uses the same work surface for all states, and only the colour
            // sets the disabled ones apart.
            DrawSurface(state, work, r, r, disabled ? kDisabledColour : kNormalColour, 255,
                        static_cast<DRAW_ACCESS_MODE>(0), static_cast<DRAW_TYPE>(0));
        } else if (!a.bItem) {
            // Reaching this branch means second exists, since failing to make it returned earlier.
            DrawSurface(state, disabled ? second : work, r, r, 255, static_cast<DRAW_ACCESS_MODE>(0),
                        static_cast<DRAW_TYPE>(2));
        } else if (!disabled) {
            // For an item without a picture the disabled states stay cleared, apart from a marker.
            DrawSurface(state, work, r, r, 255, static_cast<DRAW_ACCESS_MODE>(0), static_cast<DRAW_TYPE>(2));
        }
        // Drawn last and straight onto the state, so the marker is neither cut by the frame shape
        // nor given the disabled colour.
        if (markerSurface != nullptr) {
            DrawSurface(state, markerSurface, markerRect,
                        CREGION(a.ptMarker.x, a.ptMarker.y, markerRect.width, markerRect.height), 255,
                        static_cast<DRAW_ACCESS_MODE>(0), static_cast<DRAW_TYPE>(2));
        }
    }
    if (marker) {
        LoadParts(kMarkerGroup, 0);
    }
    Release(work);
    Release(second);
    Release(flat);
}

}  // namespace

// Shrinks the source rectangle so that it matches the proportions of reference. The origin is
// kept, so the excess comes off the bottom or the right edge.
CREGION CalcRateClipRegion(const CREGION& picture, const CREGION& target, const CREGION& reference)
{
    if (picture.width == target.width && picture.height == target.height) {
        return picture;
    }
    const int64_t w = picture.width;
    const int64_t h = picture.height;
    const int64_t W = reference.width;
    const int64_t H = reference.height;
    // A picture or reference with a zero side has no proportions to keep: nothing to divide by.
    if (w <= 0 || h <= 0 || W <= 0 || H <= 0) {
        return picture;
    }
    CREGION out = picture;
    // Scales are fixed point with 256 as one. A 360 by 512 picture against 180 by 180 gives sx 128
    // and sy 90; the larger one fills the reference and the other side overflows.
    const int64_t sx = W * 256 / w;
    const int64_t sy = H * 256 / h;
    if (sx >= sy) {
        const int64_t h2 = h * sx / 256;
        if (h2 > H) {
            // The overflow is converted back to source pixels. In the same example h2 is 256,
            // which is 76 too many; at 512 / 256 that is 152 source rows, leaving a height of 360.
            out.height = static_cast<int32_t>(h - (h2 - H) * (w * 256 / W) / 256);
        }
    } else {
        const int64_t w2 = w * sy / 256;
        if (w2 > W) {
            // The same step for the width: 200 by 100 against 100 by 100 gives w2 200, an excess
            // of 100, and a width of 100.
            out.width = static_cast<int32_t>(w - (w2 - W) * (h * 256 / H) / 256);
        }
    }
    return out;
}

CREGION CalcRateClipRegion(const tagRECT& picture, const CREGION& target, const CREGION& reference)
{
    return CalcRateClipRegion(rgOf(picture), target, reference);
}

void CreatePersonButtonSurface(int32_t person, enDiffSize size, CREGION area, CREGION picture, CQuorSurface* overlay,
                               CREGION overlayRegion, ESurfaceParts marker, CNPOINT markerPos, CQuorSurface** states,
                               ovra::IMemoryAllocator* allocator, int32_t stateCount, int32_t placeholderA,
                               int32_t placeholderB, int32_t sangun, int32_t placeholderSmall)
{
    CreateButtonSurface(SButtonArgs{person, size, false, area, picture, overlay, overlayRegion, marker, markerPos,
                                    states, allocator, stateCount, placeholderA, placeholderB, sangun,
                                    placeholderSmall});
}

void CreatePersonButtonSurface(int32_t person, enDiffSize size, CREGION area, CREGION picture, CQuorSurface** states,
                               ovra::IMemoryAllocator* allocator)
{
    // Without placeholder choices, a negative person gets the default placeholder for the given
    // size.
    CreatePersonButtonSurface(person, size, area, picture, nullptr, CREGION(), static_cast<ESurfaceParts>(-1),
                              CNPOINT(0, 0), states, allocator, kMaxStates, 0, 0, 0, 0);
}

void CreateSangunButtonSurface(int32_t person, enDiffSize size, CREGION area, CREGION picture, CQuorSurface* overlay,
                               CREGION overlayRegion, ESurfaceParts marker, CNPOINT markerPos, CQuorSurface** states,
                               ovra::IMemoryAllocator* allocator, int32_t stateCount, int32_t placeholderA,
                               int32_t placeholderB, int32_t placeholderSmall)
{
    // The fixed 1 is sangun, which matters only for the choice of placeholder; with a picture
    // present the result equals that of the officer button.
    CreatePersonButtonSurface(person, size, area, picture, overlay, overlayRegion, marker, markerPos, states, allocator,
                              stateCount, placeholderA, placeholderB, 1, placeholderSmall);
}

void CreateItemButtonSurface(int32_t item, CREGION area, CREGION picture, CQuorSurface* overlay, CREGION overlayRegion,
                             ESurfaceParts marker, CNPOINT markerPos, CQuorSurface** states,
                             ovra::IMemoryAllocator* allocator, int32_t stateCount)
{
    // The placeholder arguments are zero because the item path does not read them.
    CreateButtonSurface(SButtonArgs{item, kItemSize, true, area, picture, overlay, overlayRegion, marker, markerPos,
                                    states, allocator, stateCount, 0, 0, 0, 0});
}

void CreateItemButtonSurface(int32_t item, CREGION area, CREGION picture, CQuorSurface** states,
                             ovra::IMemoryAllocator* allocator)
{
    CreateItemButtonSurface(item, area, picture, nullptr, CREGION(), static_cast<ESurfaceParts>(-1), CNPOINT(0, 0),
                            states, allocator, kMaxStates);
}

void CopyEmptyKaoSurface(CQuorSurface* dst, CREGION region)
{
    // Size 1 without options yields part 1421 and two groups; the disabled part is not used here.
    const SPlaceholder p = sPlaceholder(1, 0, 0, 0, 0);
    for (int32_t g = 0; g < p.nGroups; ++g) {
        LoadParts(p.aGroups[g], 1);
    }
    CreateFromSingleParts(static_cast<ESurfaceParts>(p.nA), dst, region, static_cast<DRAW_TYPE>(0),
                          static_cast<DRAW_ACCESS_MODE>(0));
    for (int32_t g = p.nGroups - 1; g >= 0; --g) {
        LoadParts(p.aGroups[g], 0);
    }
}

void CopyKaoSurface(CQuorSurface* dst, int32_t person, enDiffSize size, CREGION region)
{
    CQuorSurface* face = nullptr;
    CREGION rect;
    if (region.width == 0 || region.height == 0 || !bGetFace(person, size, face, rect)) {
        return;
    }
    // This variant has no allocator and so does not flatten large portraits; it also draws with
    // type 2 where the other one uses 0.
    DrawFace(dst, face, rect, region, region, static_cast<DRAW_TYPE>(2));
}

void CopyKaoSurface(CQuorSurface* dst, int32_t person, enDiffSize size, CREGION region,
                    ovra::IMemoryAllocator* allocator)
{
    CQuorSurface* face = nullptr;
    CREGION rect;
    // Without a face or with an empty region, dst is left as it was; no placeholder is drawn.
    if (person < 0 || region.width == 0 || region.height == 0 || !bGetFace(person, size, face, rect)) {
        return;
    }
    CQuorSurface* flat = size == kLargePortrait ? pFlattenPortrait(face, rect, allocator) : nullptr;
    DrawFace(dst, flat != nullptr ? flat : face, rect, region, region, static_cast<DRAW_TYPE>(0));
    // The flat copy must outlive the draw above; for other sizes it is null and this does nothing.
    Release(flat);
}

void DrawComboKaoSurface(CQuorSurface* dst, CNPOINT pos, int32_t colour, int32_t person,
                         ovra::IMemoryAllocator* allocator, int32_t bright)
{
    struct SFrame {
        int32_t nGroup;
        int32_t nFirst;
    };
    // Indexed by colour, so the order matters and the groups are not ascending. Nine consecutive
    // parts make a frame: colour 1 uses group 315 and parts 5629 to 5637.
    static constexpr SFrame kFrames[4] = {{313, 5611}, {315, 5629}, {314, 5620}, {316, 5638}};
    if (dst == nullptr) {
        return;
    }
    // A colour outside 0 to 3 skips the frame, but the face is still drawn.
    if (colour >= 0 && colour < 4) {
        const SFrame& f = kFrames[colour];
        LoadParts(static_cast<EG1T>(f.nGroup), 1);
        CQuorSurface* target = dst;
        bCreateFromParts(static_cast<ESurfaceParts>(f.nFirst), static_cast<ESurfaceParts>(f.nFirst + 8), target,
                         CREGION(pos.x, pos.y, 40, 40), 1, allocator, static_cast<DRAW_TYPE>(2), 0);
        LoadParts(static_cast<EG1T>(f.nGroup), 0);
    }
    CQuorSurface* face = nullptr;
    CREGION rect;
    if (bGetFace(person, 3, face, rect)) {
        // The 32 pixel face sits 4 pixels in from pos, which centres it in the 40 pixel frame: 4 +
        // 32 + 4.
        DrawSurface(dst, face, CREGION(0, 0, 32, 32), CREGION(pos.x + 4, pos.y + 4, 32, 32),
                    bright != 0 ? kBrightColour : kNormalColour, 255, static_cast<DRAW_ACCESS_MODE>(0),
                    static_cast<DRAW_TYPE>(2));
    }
}

}  // namespace LayoutHelper
