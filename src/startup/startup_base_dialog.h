// The start-up menus' dialog base: the screen modes the start-up screens are laid out for and where
// their layout items fall on the screen, the numbered start-up pictures, and the background picture
// that every start-up dialog shares, made once when the game registers its archives and given back
// when the main menu closes.
#pragma once
#include <cstdint>

#include "ui/dialogs/param_view2.h"

struct CREGION;
class CQuorSurface;

namespace ovra {
class IMemoryAllocator;
}

// The frame's two decorations: the title plate at the top and the button plate at the bottom.
enum E_STARTUP_BASE_DECO : int32_t {
    STARTUP_BASE_DECO_TITLE = 0,
    STARTUP_BASE_DECO_BOTTOM = 1,
};

class CStartupBaseDialog {
public:
    // The three screen modes' standard sizes: 1280 x 720, 1600 x 1000 and 1920 x 1200.
    static constexpr int32_t kModeCount = 3;
    static constexpr int32_t kModeWidth[kModeCount] = {1280, 1600, 1920};
    static constexpr int32_t kModeHeight[kModeCount] = {720, 1000, 1200};
    // Start-up pictures below this number are UI parts (kFirstPicturePart + the number); the others
    // are resources of that number.
    static constexpr uint32_t kFirstResourcePicture = 37;
    static constexpr int32_t kFirstPicturePart = 4692;

    // Makes the shared background (a least body until the start-up menus exist: recorded in the
    // stand-in journal).
    static void CreateFromStreamBaseDialogBG();
    // Gives the shared background back (recorded likewise).
    static void DeleteFromStreamBaseDialogBG();

    // ---- layout ----
    // The screen mode of the window system's screen (W x H): the larger of the width class (2 above
    // 1600, 1 above 1280, else 0) and the height class (2 above 1000, 1 above 800, else 0).
    static int32_t nGetScreenModeAtOpening();
    // The standard region: the mode's size centred on the screen (it may stand out on either side).
    static void GetStandardRegionAndCenterAtOpening(CREGION& out);
    // An item as a region; an empty region for a null item.
    static CREGION GetParamRegion(const CParamView2::SLayoutParamBase* item);
    // Picks the item of the screen's mode: the 1920 item for a standard region at least 1200 high,
    // else the 1600 item for one at least 1000 high, else the 1280 item; a missing item falls to the
    // next smaller one, and with none out is left as it was. local gets (0, 0, w, h) of the 1280 item
    // when both are given. With centre set the standard region's corner is added: the item, relative
    // to the standard region, becomes a screen region. The fourth item is not read.
    static void GetDrawStandardRegionAtOpening(CREGION* out, CREGION* local,
                                               const CParamView2::SLayoutParamBase* item1920,
                                               const CParamView2::SLayoutParamBase* item1600,
                                               const CParamView2::SLayoutParamBase* item1280,
                                               const CParamView2::SLayoutParamBase* fourth, int32_t centre);
    // The same rule over regions; local then gets the whole 1280 region, corner included.
    static void GetDrawStandardRegionAtOpening(CREGION* out, CREGION* local, const CREGION* region1920,
                                               const CREGION* region1600, const CREGION* region1280,
                                               const CREGION* fourth, int32_t centre);
    // Both with centring.
    static void GetDrawStandardRegionAndCenterAtOpening(CREGION* out, CREGION* local,
                                                        const CParamView2::SLayoutParamBase* item1920,
                                                        const CParamView2::SLayoutParamBase* item1600,
                                                        const CParamView2::SLayoutParamBase* item1280,
                                                        const CParamView2::SLayoutParamBase* fourth);
    static void GetDrawStandardRegionAndCenterAtOpening(CREGION* out, CREGION* local, const CREGION* region1920,
                                                        const CREGION* region1600, const CREGION* region1280,
                                                        const CREGION* fourth);

    // A decoration's region in a 1280-wide dialog: the title plate (460, 50, 360, 88), the bottom
    // plate (460, 590, 360, 88); local gets (0, 0, its width, its height). The two regions are not
    // read.
    static void GetWindowDecorationRegionAtOpening(CREGION& region, CREGION& local, E_STARTUP_BASE_DECO deco,
                                                   const CREGION* unused1, const CREGION* unused2);

    // ---- start-up pictures ----
    // Loads start-up picture id into surface (which must be null): below 37 the UI part 4692 + id of a
    // loaded group, copied alone into a surface of its size made from the work heap (the allocator is
    // not used), answering 1; from 37 on the resource id, read whole into the work heap's largest free
    // block and made into surfaces from the allocator, answering their count. 0, with nothing held,
    // when the part is in no loaded group or has no area, or the resource, its block or its surfaces
    // cannot be had. The caller gives the surfaces back with CQuorSurface::DestroyFromStream and the
    // count.
    static uint32_t CreateFromStreamAtOpening(uint32_t id, CQuorSurface*& surface, ovra::IMemoryAllocator* allocator);
};
