// Where the start-up screens' layout items fall: the screen mode chosen from the window system's
// screen, the standard region of that mode centred on the screen, the pick of an item among the
// three modes' items and the drawing of a picture at one; the frame's base items, the opening items
// and the gate pieces' places.
#include "core/lowlib/geometry.h"
#include "startup/startup_base_dialog.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/layout_helper.h"

namespace startup_layout {

// The class of one side: 2 above the larger bound, 1 above the smaller, else 0.
int32_t nSideClass(int32_t side, int32_t above1, int32_t above2)
{
    // Both bounds are exclusive: with a lower bound of 800, a side of 800 is class 0 and 801 is at
    // least class 1. The larger bound is tested first, so above2 must not be below above1.
    return side > above2 ? 2 : (side > above1 ? 1 : 0);
}

// The rule of both overloads: the chosen region, centred or not.
void Pick(CREGION* out, const CREGION* region1920, const CREGION* region1600, const CREGION* region1280,
          int32_t centre)
{
    // The standard region's height is one of the three mode heights, so comparing it below amounts
    // to asking for the mode.
    CREGION standard;
    CStartupBaseDialog::GetStandardRegionAndCenterAtOpening(standard);
    // The out pointer is optional, for a caller that wants only the local region.
    if (out == nullptr) {
        return;
    }
    // A missing item falls back to the next smaller size but never to a larger one: in the largest
    // mode with only region1280 given, that one is used, while in the smallest mode region1920
    // alone gives nothing.
    if (standard.height >= CStartupBaseDialog::kModeHeight[2] && region1920 != nullptr) {
        *out = *region1920;
    } else if (standard.height >= CStartupBaseDialog::kModeHeight[1] && region1600 != nullptr) {
        *out = *region1600;
    } else if (region1280 != nullptr) {
        *out = *region1280;
    } else {
        // With no usable region, out keeps what the caller had in it.
        return;
    }
    // The offset is negative on a side where the screen is smaller than the standard region, so a
    // centred item can start outside the screen.
    if (centre != 0) {
        out->x += standard.x;
        out->y += standard.y;
    }
}

// An item as a region, or null for a null item.
const CREGION* pRegionOf(const CParamView2::SLayoutParamBase* item, CREGION& region)
{
    // Null is passed through so that Pick sees the item as missing. Otherwise the result points at
    // the caller's region, which has to live as long as the pointer is used.
    if (item == nullptr) {
        return nullptr;
    }
    region = CStartupBaseDialog::GetParamRegion(item);
    return &region;
}

}  // namespace startup_layout

int32_t CStartupBaseDialog::nGetScreenModeAtOpening()
{
    using namespace startup_layout;
    // Each side is classed by itself and the larger class wins, so a narrow but high screen still
    // gets a large mode, and its standard region may then be wider than the screen. The result
    // indexes kModeWidth and kModeHeight, where 2 is the largest.
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    const int32_t widthClass = nSideClass(screen.x, kModeWidth[0], kModeWidth[1]);
    // The lower height bound is a plain 800 and not kModeHeight[0], so changing the mode table
    // does not move it.
    const int32_t heightClass = nSideClass(screen.y, 800, kModeHeight[1]);
    return widthClass > heightClass ? widthClass : heightClass;
}

void CStartupBaseDialog::GetStandardRegionAndCenterAtOpening(CREGION& out)
{
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    const int32_t mode = nGetScreenModeAtOpening();
    // Half the difference goes to each side and may be negative: a 1366-wide screen in the
    // 1600-wide mode gives x = (1366 - 1600) / 2 = -117. Division truncates toward zero, so an odd
    // difference of -61 becomes -30.
    out = CREGION((screen.x - kModeWidth[mode]) / 2, (screen.y - kModeHeight[mode]) / 2, kModeWidth[mode],
                  kModeHeight[mode]);
}

void CStartupBaseDialog::GetWindowDecorationRegionAtOpening(CREGION& region, CREGION& local,
                                                            E_STARTUP_BASE_DECO deco, const CREGION* /*unused1*/,
                                                            const CREGION* /*unused2*/)
{
    // Item 1 is the title decoration at y 50 and item 0 the bottom one at y 590; any deco other
    // than the title gets the bottom one. The screen size plays no part here.
    region = GetStartupMainButtonBaseParamRegion(deco == STARTUP_BASE_DECO_TITLE ? 1 : 0);
    local = CREGION(0, 0, region.width, region.height);
}

CREGION CStartupBaseDialog::GetParamRegion(const CParamView2::SLayoutParamBase* item)
{
    // A null item becomes a default region instead of being read.
    return item != nullptr ? CREGION(item->x, item->y, item->w, item->h) : CREGION();
}

void CStartupBaseDialog::GetDrawStandardRegionAtOpening(CREGION* out, CREGION* local,
                                                        const CParamView2::SLayoutParamBase* item1920,
                                                        const CParamView2::SLayoutParamBase* item1600,
                                                        const CParamView2::SLayoutParamBase* item1280,
                                                        const CParamView2::SLayoutParamBase* /*fourth*/,
                                                        int32_t centre)
{
    using namespace startup_layout;
    // The local region has the size of the 1280 item in every mode, because it serves as the
    // picture's source area while out is the place on the screen. Without a 1280 item it stays
    // unchanged.
    if (local != nullptr && item1280 != nullptr) {
        *local = CREGION(0, 0, item1280->w, item1280->h);
    }
    // These hold the converted items while Pick reads them through pointers; a null item leaves
    // its region unused.
    CREGION r1920;
    CREGION r1600;
    CREGION r1280;
    Pick(out, pRegionOf(item1920, r1920), pRegionOf(item1600, r1600), pRegionOf(item1280, r1280), centre);
}

void CStartupBaseDialog::GetDrawStandardRegionAtOpening(CREGION* out, CREGION* local, const CREGION* region1920,
                                                        const CREGION* region1600, const CREGION* region1280,
                                                        const CREGION* /*fourth*/, int32_t centre)
{
    // Unlike the item form, this one copies the 1280 region with its own x and y instead of
    // starting at 0, 0.
    if (local != nullptr && region1280 != nullptr) {
        *local = *region1280;
    }
    startup_layout::Pick(out, region1920, region1600, region1280, centre);
}

void CStartupBaseDialog::GetDrawStandardRegionAndCenterAtOpening(CREGION* out, CREGION* local,
                                                                 const CParamView2::SLayoutParamBase* item1920,
                                                                 const CParamView2::SLayoutParamBase* item1600,
                                                                 const CParamView2::SLayoutParamBase* item1280,
                                                                 const CParamView2::SLayoutParamBase* fourth)
{
    // The fourth item is handed on, but the called form ignores it.
    GetDrawStandardRegionAtOpening(out, local, item1920, item1600, item1280, fourth, 1);
}

void CStartupBaseDialog::GetDrawStandardRegionAndCenterAtOpening(CREGION* out, CREGION* local,
                                                                 const CREGION* region1920, const CREGION* region1600,
                                                                 const CREGION* region1280, const CREGION* fourth)
{
    GetDrawStandardRegionAtOpening(out, local, region1920, region1600, region1280, fourth, 1);
}

// ======== the frame's tables ========

namespace startup_layout {

using SItem = CParamView2::SLayoutParamBase;

// The base items: decorations of a 1280-wide dialog (0-2), of a 1024-wide one (3-5), and the button
// slots relative to the bottom decoration (6-11).
constexpr SItem kBaseItems[CStartupBaseDialog::kBaseItemCount] = {
    {460, 590, 360, 88}, {460, 50, 360, 88}, {522, 67, 232, 40}, {332, 510, 360, 88},
    {332, -5, 360, 88},  {394, 12, 232, 40}, {142, 7, 76, 56},   {107, 7, 76, 56},
    {177, 7, 76, 56},    {72, 7, 76, 56},    {142, 7, 76, 56},   {212, 7, 76, 56},
};

// The opening items, by mode 1920, 1600, 1280; the items no screen reads are empty.
constexpr SItem kOpeningItems[CStartupBaseDialog::kModeCount][CStartupBaseDialog::kOpeningItemCount] = {
    {{0, 0, 1920, 1200}, {0, 876, 1920, 324}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {},
     {248, 162, 864, 280}, {810, 162, 864, 280}, {248, 342, 864, 552}, {810, 342, 864, 552},
     {248, 162, 1426, 732}, {0, 1027, 1920, 172}, {}, {}, {0, 0, 1920, 180}, {}, {}, {1744, 55, 80, 60}, {},
     {98, 112, 1726, 832}},
    {{0, 0, 1600, 1000}, {0, 730, 1600, 270}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {},
     {206, 135, 721, 234}, {675, 135, 720, 234}, {206, 285, 721, 460}, {675, 285, 720, 460},
     {206, 135, 1189, 610}, {-160, 828, 1920, 172}, {}, {}, {-160, 0, 1920, 180}, {}, {}, {1453, 45, 80, 60}, {},
     {81, 93, 1439, 694}},
    {{-4, -40, 1288, 800}, {0, 545, 1280, 216}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {},
     {165, 69, 577, 187}, {540, 69, 576, 187}, {165, 189, 577, 368}, {540, 189, 576, 368},
     {65, 34, 1151, 556}, {-320, 670, 1920, 172}, {}, {}, {-320, -57, 1920, 180}, {}, {}, {1200, 47, 80, 60}, {},
     {65, 34, 1151, 556}},
};

// The gate pieces' rest places, by mode 1920, 1600, 1280: 0-4 on the left, 5-9 on the right.
constexpr SItem kGateItems[CStartupBaseDialog::kModeCount][CStartupBaseDialog::kGatePieceCount] = {
    {{-140, -80, 140, 968}, {0, -80, 192, 968}, {192, -80, 868, 224}, {192, 144, 208, 148}, {0, 760, 192, 116},
     {1920, -80, 140, 968}, {1728, -80, 192, 968}, {860, -80, 868, 224}, {1540, 144, 188, 148},
     {1584, 760, 336, 116}},
    {{-117, -67, 117, 807}, {0, -67, 160, 807}, {160, -67, 724, 187}, {160, 120, 174, 124}, {0, 633, 160, 97},
     {1600, -67, 117, 807}, {1440, -67, 160, 807}, {716, -67, 724, 187}, {1283, 120, 157, 124},
     {1320, 633, 280, 97}},
    {{-94, -94, 94, 646}, {0, -94, 128, 646}, {128, -94, 579, 150}, {128, 56, 139, 99}, {0, 466, 128, 78},
     {1280, -94, 94, 646}, {1152, -94, 128, 646}, {573, -94, 579, 150}, {1026, 56, 126, 99},
     {1056, 466, 224, 78}},
};

}  // namespace startup_layout

CREGION CStartupBaseDialog::GetStartupMainButtonBaseParamRegion(int32_t index)
{
    // An index outside the table gives a default region, so callers need no range test of their
    // own.
    return index >= 0 && index < kBaseItemCount ? GetParamRegion(&startup_layout::kBaseItems[index]) : CREGION();
}

const CParamView2::SLayoutParamBase* CStartupBaseDialog::pcGetOpeningItems(int32_t table)
{
    // Row 0 belongs to 1920 and row 2 to 1280, the reverse of nGetScreenModeAtOpening, where 2 is
    // the largest mode. The row for a mode is therefore 2 - mode.
    return table >= 0 && table < kModeCount ? startup_layout::kOpeningItems[table] : nullptr;
}

const CParamView2::SLayoutParamBase* CStartupBaseDialog::pcGetGateItems(int32_t table)
{
    // Counts its rows like the opening items, largest size first.
    return table >= 0 && table < kModeCount ? startup_layout::kGateItems[table] : nullptr;
}

CREGION CStartupBaseDialog::rgGetOpeningItem(int32_t index, int32_t centre)
{
    using namespace startup_layout;
    CREGION out;
    // A bad index returns the default region. An index of an empty item is accepted and gives zero
    // width and height, though with centring its corner is still moved.
    if (index >= 0 && index < kOpeningItemCount) {
        GetDrawStandardRegionAtOpening(&out, nullptr, &kOpeningItems[0][index], &kOpeningItems[1][index],
                                       &kOpeningItems[2][index], nullptr, centre);
    }
    return out;
}

CREGION CStartupBaseDialog::rgGetTitleBaseRgn()
{
    // Low screens take the decoration at y -5, higher ones the one at y 50. The text region below
    // has to use the same test, or text and decoration would come from different sets.
    return GetStartupMainButtonBaseParamRegion(g_WindowSystem.ptGetScreenSize().y <= kBandHeight ? 4 : 1);
}

CREGION CStartupBaseDialog::rgGetTitleRgn()
{
    // Items 5 and 2 lie 62 right of and 17 below their decorations 4 and 1: 394 - 332 and 522 -
    // 460, 12 + 5 and 67 - 50.
    return GetStartupMainButtonBaseParamRegion(g_WindowSystem.ptGetScreenSize().y <= kBandHeight ? 5 : 2);
}

namespace startup_layout {

// Both forms of the drawing at a layout item: centred on the screen or within the standard region.
void DrawAtItem(CQuorSurface* dst, CQuorSurface* src, const CREGION* source, const CParamView2::SLayoutParamBase* item1920,
                const CParamView2::SLayoutParamBase* item1600, const CParamView2::SLayoutParamBase* item1280,
                DRAW_ACCESS_MODE mode, int32_t centre)
{
    // Only the target is tested here; the source is passed on as it came.
    if (dst == nullptr) {
        return;
    }
    CREGION to;
    CREGION local;
    CStartupBaseDialog::GetDrawStandardRegionAtOpening(&to, &local, item1920, item1600, item1280, nullptr, centre);
    // Without an explicit source the 1280 item's size at 0, 0 is taken as the source area,
    // whichever mode's item sets the target.
    LayoutHelper::DrawSurface(dst, src, CStartupBaseDialog::rgPictureSource(src, source != nullptr ? *source : local), to, 255, mode,
                              static_cast<DRAW_TYPE>(2));
}

}  // namespace startup_layout

void CStartupBaseDialog::DrawSurfacStandardRegionAtOpening(CQuorSurface* dst, CQuorSurface* src, const CREGION* source,
                                                           const CParamView2::SLayoutParamBase* item1920,
                                                           const CParamView2::SLayoutParamBase* item1600,
                                                           const CParamView2::SLayoutParamBase* item1280,
                                                           const CParamView2::SLayoutParamBase* /*fourth*/,
                                                           DRAW_ACCESS_MODE mode)
{
    // Centre 0 leaves the target in the standard region's own coordinates, for a surface whose
    // corner is that region's corner.
    startup_layout::DrawAtItem(dst, src, source, item1920, item1600, item1280, mode, 0);
}

void CStartupBaseDialog::DrawSurfacStandardRegionAndCenterAtOpening(CQuorSurface* dst, CQuorSurface* src,
                                                                    const CREGION* source,
                                                                    const CParamView2::SLayoutParamBase* item1920,
                                                                    const CParamView2::SLayoutParamBase* item1600,
                                                                    const CParamView2::SLayoutParamBase* item1280,
                                                                    const CParamView2::SLayoutParamBase* /*fourth*/,
                                                                    DRAW_ACCESS_MODE mode)
{
    // Centre 1 adds the standard region's corner, for a surface that covers the whole screen.
    startup_layout::DrawAtItem(dst, src, source, item1920, item1600, item1280, mode, 1);
}

// ======== the older placements ========

namespace startup_layout {

CNPOINT ptScreen() { return g_WindowSystem.ptGetScreenSize(); }

CREGION rgMoved(const CREGION& r, int32_t dx, int32_t dy) { return CREGION(r.x + dx, r.y + dy, r.width, r.height); }

// A 1280 x 720 design region placed on the screen.
CREGION rgOnScreen1280(const CREGION& in)
{
    const CNPOINT screen = ptScreen();
    const int32_t band = CStartupBaseDialog::kModeWidth[0];
    const int32_t bandHeight = CStartupBaseDialog::kModeHeight[0];
    // On a narrow screen both offsets are half the difference, and the height may go either way.
    // With the 1280 x 720 design on 1024 x 768, x moves by -128 and y by +24.
    if (screen.x < band) {
        return rgMoved(in, -((band - screen.x) / 2), -((bandHeight - screen.y) / 2));
    }
    // On a wide enough screen y is not moved up when the height falls short: 1920 x 1080 gives
    // +320 and +180, but 1280 x 600 gives 0 and 0.
    return rgMoved(in, (screen.x - band) / 2, screen.y >= bandHeight ? (screen.y - bandHeight) / 2 : 0);
}

void DrawOnScreen1280(CQuorSurface* dst, CQuorSurface* src, const CREGION& region)
{
    if (dst == nullptr || src == nullptr) {
        return;
    }
    // Only the region's size is used for the source, which starts at 0, 0; its x and y count for
    // the target alone.
    LayoutHelper::DrawSurface(dst, src, CStartupBaseDialog::rgPictureSource(src, CREGION(0, 0, region.width, region.height)),
                              rgOnScreen1280(region), 255, static_cast<DRAW_ACCESS_MODE>(1), static_cast<DRAW_TYPE>(2));
}

// The four-item rule over regions: false with no item; the chosen region, moved onto the screen.
bool bPickOf4(CREGION& out, const CREGION*& chosen, const CREGION* region1920, const CREGION* region1600,
              const CREGION* region1280, const CREGION* region1024)
{
    const CNPOINT screen = ptScreen();
    // Width alone decides which of the two small items is preferred; the other stands in when that
    // one is missing.
    const bool wide = screen.x >= CStartupBaseDialog::kModeWidth[0];
    const CREGION* small = wide ? (region1280 != nullptr ? region1280 : region1024)
                                : (region1024 != nullptr ? region1024 : region1280);
    // The 1600 and 1920 items are used only when neither small item is given, however large the
    // screen is. This differs from Pick, which goes by the mode. The result points at one of the
    // caller's regions.
    chosen = small != nullptr ? small : (region1600 != nullptr ? region1600 : region1920);
    if (chosen == nullptr) {
        // Returns before out is written, so the caller keeps its old value.
        return false;
    }
    int32_t base = 800;
    // A small item on a wide screen is centred against a height of 800. In the other cases the
    // base is the largest mode height the screen reaches, or 800 when it reaches neither.
    if (small == nullptr || !wide) {
        base = screen.y >= CStartupBaseDialog::kModeHeight[2] ? CStartupBaseDialog::kModeHeight[2]
               : screen.y >= CStartupBaseDialog::kModeHeight[1] ? CStartupBaseDialog::kModeHeight[1]
                                                                : 800;
    }
    // The x offset is taken from the smallest mode's width even for a 1600 or 1920 item. A 1280
    // item on 1600 x 1000 moves by (1600 - 1280) / 2 = 160 and (1000 - 800) / 2 = 100.
    out = rgMoved(*chosen, (screen.x - CStartupBaseDialog::kModeWidth[0]) / 2, (screen.y - base) / 2);
    return true;
}

}  // namespace startup_layout

void CalcCenterRegionStartupDialog(CREGION& out, const CREGION& in)
{
    const CNPOINT screen = startup_layout::ptScreen();
    // Only the size of the input counts; its x and y are dropped.
    out = CREGION((screen.x - in.width) / 2, (screen.y - in.height) / 2, in.width, in.height);
}

void CalcRelativeRegionStartupDialog1024(CREGION& out, const CREGION& in)
{
    const CNPOINT screen = startup_layout::ptScreen();
    // The y offset has no lower limit here: for the 720-high design on a 1280 x 600 screen it is
    // -60, where rgOnScreen1280 gives 0.
    out = startup_layout::rgMoved(in, (screen.x - CStartupBaseDialog::kModeWidth[0]) / 2,
                                  (screen.y - CStartupBaseDialog::kModeHeight[0]) / 2);
}

void CStartupBaseDialog::GetDrawRegionAtOpening1920or1280(CREGION& out, const CREGION& /*region1920*/,
                                                          const CREGION& region)
{
    // The 1920 region is accepted but not read; large screens get the 1280 design moved to the
    // middle as well.
    out = startup_layout::rgOnScreen1280(region);
}

void CStartupBaseDialog::GetDrawRegionAtOpening1920or1024(CREGION& out, const CREGION& /*region1920*/,
                                                          const CREGION& region)
{
    // A 1024 region is moved by the same offsets as a 1280 one, so its coordinates have to be
    // given within the 1280-wide design.
    out = startup_layout::rgOnScreen1280(region);
}

void CStartupBaseDialog::DrawSurfaceAtOpening1920or1280(CQuorSurface* dst, CQuorSurface* src,
                                                        const CREGION& /*region1920*/, const CREGION& region)
{
    startup_layout::DrawOnScreen1280(dst, src, region);
}

void CStartupBaseDialog::DrawSurfaceAtOpening1920or1024(CQuorSurface* dst, CQuorSurface* src,
                                                        const CREGION& /*region1920*/, const CREGION& region)
{
    startup_layout::DrawOnScreen1280(dst, src, region);
}

void CStartupBaseDialog::GetDrawRegionAtOpening(CREGION* out, CREGION* local, const CREGION* region1920,
                                                const CREGION* region1600, const CREGION* region1280,
                                                const CREGION* region1024)
{
    CREGION placed;
    const CREGION* chosen = nullptr;
    // With all four regions null, neither out nor local is touched.
    if (!startup_layout::bPickOf4(placed, chosen, region1920, region1600, region1280, region1024)) {
        return;
    }
    if (out != nullptr) {
        *out = placed;
    }
    // The local region is the chosen one before it was moved, with its x and y kept.
    if (local != nullptr) {
        *local = *chosen;
    }
}

void CStartupBaseDialog::GetDrawRegionAtOpening(CREGION* out, CREGION* local,
                                                const CParamView2::SLayoutParamBase* item1920,
                                                const CParamView2::SLayoutParamBase* item1600,
                                                const CParamView2::SLayoutParamBase* item1280,
                                                const CParamView2::SLayoutParamBase* item1024)
{
    using namespace startup_layout;
    // The chosen pointer refers to one of these four, so they have to stay alive until local has
    // been written.
    CREGION r1920;
    CREGION r1600;
    CREGION r1280;
    CREGION r1024;
    CREGION placed;
    const CREGION* chosen = nullptr;
    if (!bPickOf4(placed, chosen, pRegionOf(item1920, r1920), pRegionOf(item1600, r1600), pRegionOf(item1280, r1280),
                  pRegionOf(item1024, r1024))) {
        return;
    }
    if (out != nullptr) {
        *out = placed;
    }
    // The item form gives a local region starting at 0, 0, ready to use as a picture's source
    // area, while the region form keeps the position.
    if (local != nullptr) {
        *local = CREGION(0, 0, chosen->width, chosen->height);
    }
}

void CStartupBaseDialog::DrawSurfaceAtOpening(CQuorSurface* dst, CQuorSurface* src, const CREGION* source,
                                              const CParamView2::SLayoutParamBase* item1920,
                                              const CParamView2::SLayoutParamBase* item1600,
                                              const CParamView2::SLayoutParamBase* item1280,
                                              const CParamView2::SLayoutParamBase* item1024, DRAW_ACCESS_MODE mode)
{
    // At least one item is required because the call below leaves both regions unset otherwise.
    if (dst == nullptr || src == nullptr || (item1920 == nullptr && item1600 == nullptr && item1280 == nullptr &&
                                             item1024 == nullptr)) {
        return;
    }
    CREGION to;
    CREGION local;
    GetDrawRegionAtOpening(&to, &local, item1920, item1600, item1280, item1024);
    // The default source has the size of the item actually chosen, unlike DrawAtItem, which takes
    // the 1280 item's size.
    LayoutHelper::DrawSurface(dst, src, rgPictureSource(src, source != nullptr ? *source : local), to, 255, mode,
                              static_cast<DRAW_TYPE>(2));
}

void CStartupBaseDialog::GetWindowOldDecorationRegionAtOpening(CREGION& region, CREGION& local,
                                                               E_STARTUP_BASE_DECO deco, const CREGION* /*unused*/)
{
    // Positions in kOpeningItems: 21 is the 180-high band at the top and 18 the 172-high one at
    // the bottom. Both are 1920 wide in all three rows, so inserting an item before them means
    // changing these numbers.
    constexpr int32_t kOldTitleBand = 21;
    constexpr int32_t kOldBottomBand = 18;
    region = rgGetOpeningItem(deco == STARTUP_BASE_DECO_TITLE ? kOldTitleBand : kOldBottomBand, 1);
    local = CREGION(0, 0, region.width, region.height);
}

CREGION CStartupBaseDialog::rgGetTitleRgn(const CREGION* title)
{
    // The normal title decoration stands in when the caller gives none.
    CREGION deco = GetStartupMainButtonBaseParamRegion(1);
    if (title != nullptr) {
        deco = *title;
    }
    const CREGION base = rgGetTitleBaseRgn();
    const CREGION text = rgGetTitleRgn();
    // Moves the title by the distance between decoration and text, 62 and 17 on low and high
    // screens alike. The default at 460, 50 becomes 522, 67 and keeps its own size of 360 x 88
    // rather than the text's 232 x 40.
    return startup_layout::rgMoved(deco, text.x - base.x, text.y - base.y);
}
