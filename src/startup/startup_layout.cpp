// Where the start-up screens' layout items fall: the screen mode chosen from the window system's
// screen, the standard region of that mode centred on the screen, and the pick of an item among the
// three modes' items.
#include "core/lowlib/geometry.h"
#include "startup/startup_base_dialog.h"
#include "ui/framework/window_system.h"

namespace startup_layout {

// The class of one side: 2 above the larger bound, 1 above the smaller, else 0.
int32_t nSideClass(int32_t side, int32_t above1, int32_t above2)
{
    return side > above2 ? 2 : (side > above1 ? 1 : 0);
}

// The rule of both overloads: the chosen region, centred or not.
void Pick(CREGION* out, const CREGION* region1920, const CREGION* region1600, const CREGION* region1280,
          int32_t centre)
{
    CREGION standard;
    CStartupBaseDialog::GetStandardRegionAndCenterAtOpening(standard);
    if (out == nullptr) {
        return;
    }
    if (standard.height >= CStartupBaseDialog::kModeHeight[2] && region1920 != nullptr) {
        *out = *region1920;
    } else if (standard.height >= CStartupBaseDialog::kModeHeight[1] && region1600 != nullptr) {
        *out = *region1600;
    } else if (region1280 != nullptr) {
        *out = *region1280;
    } else {
        return;
    }
    if (centre != 0) {
        out->x += standard.x;
        out->y += standard.y;
    }
}

// An item as a region, or null for a null item.
const CREGION* pRegionOf(const CParamView2::SLayoutParamBase* item, CREGION& region)
{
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
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    const int32_t widthClass = nSideClass(screen.x, kModeWidth[0], kModeWidth[1]);
    const int32_t heightClass = nSideClass(screen.y, 800, kModeHeight[1]);
    return widthClass > heightClass ? widthClass : heightClass;
}

void CStartupBaseDialog::GetStandardRegionAndCenterAtOpening(CREGION& out)
{
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    const int32_t mode = nGetScreenModeAtOpening();
    out = CREGION((screen.x - kModeWidth[mode]) / 2, (screen.y - kModeHeight[mode]) / 2, kModeWidth[mode],
                  kModeHeight[mode]);
}

void CStartupBaseDialog::GetWindowDecorationRegionAtOpening(CREGION& region, CREGION& local,
                                                            E_STARTUP_BASE_DECO deco, const CREGION* /*unused1*/,
                                                            const CREGION* /*unused2*/)
{
    region = deco == STARTUP_BASE_DECO_TITLE ? CREGION(460, 50, 360, 88) : CREGION(460, 590, 360, 88);
    local = CREGION(0, 0, region.width, region.height);
}

CREGION CStartupBaseDialog::GetParamRegion(const CParamView2::SLayoutParamBase* item)
{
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
    if (local != nullptr && item1280 != nullptr) {
        *local = CREGION(0, 0, item1280->w, item1280->h);
    }
    CREGION r1920;
    CREGION r1600;
    CREGION r1280;
    Pick(out, pRegionOf(item1920, r1920), pRegionOf(item1600, r1600), pRegionOf(item1280, r1280), centre);
}

void CStartupBaseDialog::GetDrawStandardRegionAtOpening(CREGION* out, CREGION* local, const CREGION* region1920,
                                                        const CREGION* region1600, const CREGION* region1280,
                                                        const CREGION* /*fourth*/, int32_t centre)
{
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
    GetDrawStandardRegionAtOpening(out, local, item1920, item1600, item1280, fourth, 1);
}

void CStartupBaseDialog::GetDrawStandardRegionAndCenterAtOpening(CREGION* out, CREGION* local,
                                                                 const CREGION* region1920, const CREGION* region1600,
                                                                 const CREGION* region1280, const CREGION* fourth)
{
    GetDrawStandardRegionAtOpening(out, local, region1920, region1600, region1280, fourth, 1);
}
