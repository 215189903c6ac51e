// Stills and pictures from resources: the still table, a still loaded into a surface, the frame sheet
// of an event effect and the region of one of its frames.
#include <array>

#include "ui/framework/bg_loader.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/sprite_kinds.h"

namespace LayoutHelper {

namespace {

// The still types by id range, and their sizes.
struct STypeRun {
    int32_t nLast;
    EStillType eType;
};
constexpr STypeRun kTypeRuns[] = {
    {85, STILL_TYPE_EVENT}, {118, STILL_TYPE_FULL_SCREEN}, {137, STILL_TYPE_SMALL}, {181, STILL_TYPE_POP_UP}};
constexpr CNPOINT kStillSizes[] = {{576, 432}, {1280, 720}, {400, 224}, {576, 432}};

// The pictures of stills 138-181, in order.
constexpr int16_t kPopUpPictures[] = {
    1422, 1423, 1424, 1426, 1425, 1427, 1428, 1429, 1424, 1430, 1432, 1431, 1433, 1424, 1424,
    1424, 1436, 1434, 1435, 1436, 1437, 1424, 1438, 1438, 1439, 1440, 1440, 1441, 1442, 1424,
    1443, 1444, 1445, 1424, 1424, 1424, 1424, 1424, 1424, 1424, 1424, 1424, 1424, 1472,
};

// A run of stills whose pictures count up from a first one (step 1) or are all the same (step 0).
struct SPictureRun {
    int16_t nFirst;
    int16_t nLast;
    int16_t nPicture;
    int16_t nStep;
};
constexpr SPictureRun kPictureRuns[] = {
    {0, 35, 1503, 1},    {36, 45, 1797, 1},   {46, 65, 1469, 1},  {66, 68, 1539, 1},   {69, 73, 1489, 1},
    {74, 85, 1783, 1},   {86, 107, 1446, 1},  {108, 108, 1452, 0}, {109, 109, 1468, 0}, {110, 118, 1452, 0},
    {119, 127, 1494, 1}, {128, 129, 1795, 1}, {130, 137, 1494, 0},
};

constexpr std::array<int16_t, STILL_COUNT> MakeStillPictures()
{
    std::array<int16_t, STILL_COUNT> pictures{};
    for (const SPictureRun& run : kPictureRuns) {
        for (int32_t still = run.nFirst; still <= run.nLast; ++still) {
            pictures[still] = static_cast<int16_t>(run.nPicture + (still - run.nFirst) * run.nStep);
        }
    }
    for (size_t i = 0; i < std::size(kPopUpPictures); ++i) {
        pictures[138 + i] = kPopUpPictures[i];
    }
    return pictures;
}
constexpr std::array<int16_t, STILL_COUNT> kStillPictures = MakeStillPictures();
static_assert(138 + std::size(kPopUpPictures) == STILL_COUNT);

}  // namespace

EStillType eGetStillType(EStill still)
{
    if (still < 0) {
        return STILL_TYPE_NONE;
    }
    for (const STypeRun& run : kTypeRuns) {
        if (still <= run.nLast) {
            return run.eType;
        }
    }
    return STILL_TYPE_NONE;
}

CNPOINT ptGetStillSize(EStillType type)
{
    return type >= 0 && type < static_cast<int32_t>(std::size(kStillSizes)) ? kStillSizes[type] : CNPOINT(0, 0);
}

CNPOINT ptGetStillSize(EStill still) { return ptGetStillSize(eGetStillType(still)); }

int32_t nGetStillResource(EStill still)
{
    return eGetStillType(still) != STILL_TYPE_NONE ? kStillPictures[static_cast<size_t>(still)] : -1;
}

bool bLoadStillSurface(EStill still, CQuorSurface*& surface, ovra::IMemoryAllocator* allocator,
                       ovra::IMemoryAllocator* /*workAllocator*/)
{
    const EStillType type = eGetStillType(still);
    if (allocator == nullptr || type == STILL_TYPE_NONE) {
        return false;
    }
    const CNPOINT size = ptGetStillSize(type);
    CREGION native(0, 0, size.x, size.y);
    CREGION placed = native;
    if (type == STILL_TYPE_FULL_SCREEN) {
        CalcGetBGSize(native, placed);
    }
    if (surface == nullptr) {
        surface = pNewWidgetSurface(allocator);
        if (surface == nullptr) {
            return false;
        }
        surface->bCreateEmptyImage(placed.width, placed.height, allocator, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1);
        surface->DrawFillClear(0);
    }
    CQuorSurface* picture =
        CBgLoader::pLoadBin(static_cast<uint32_t>(nGetStillResource(still)), size, CBgLoader::STILL_TYPE_0);
    if (picture == nullptr || !surface->isImage()) {
        return false;
    }
    DrawSurface(surface, picture, native, placed, 255, static_cast<DRAW_ACCESS_MODE>(1), static_cast<DRAW_TYPE>(0));
    return true;
}

int32_t nLoadEvEffect(CNPOINT size, int32_t first, int32_t last, CQuorSurface*& surface)
{
    if (surface == nullptr || first > last || size.x == 0 || size.y == 0) {
        return 0;
    }
    // The sheet's top left, as large as the surface (or the whole sheet when it is smaller).
    const bool copied = bLoadBMPSurface(first, surface, size, CREGION(0, 0, size.x, size.y),
                                        CREGION(0, 0, surface->nGetWidth(), surface->nGetHeight()), nullptr, 0);
    return copied ? last - first + 1 : 0;
}

bool bCalcEvEffectRegion(int32_t index, CREGION& out, CNPOINT frame, CNPOINT sheet)
{
    out = CREGION(0, 0, frame.x, frame.y);
    if (frame.x == 0 || frame.y == 0) {
        return false;
    }
    if (index <= 0) {
        return true;
    }
    const int64_t columns = sheet.x / frame.x;
    const int64_t rows = sheet.y / frame.y;
    // Frames run along the longer side: row by row when there are at least as many columns as rows.
    const bool byRow = columns >= rows;
    const int64_t along = byRow ? columns : rows;
    const int64_t across = byRow ? rows : columns;
    if (along <= 0 || index / along >= across) {
        return false;
    }
    const int64_t step = index % along;
    const int64_t line = index / along;
    out.x = static_cast<int32_t>((byRow ? step : line) * frame.x);
    out.y = static_cast<int32_t>((byRow ? line : step) * frame.y);
    return true;
}

}  // namespace LayoutHelper
