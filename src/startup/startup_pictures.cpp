// The numbered start-up pictures: the low numbers are UI parts of the groups the caller has loaded,
// the others resources read through the work heap.
#include "core/lowlib/geometry.h"
#include "startup/startup_backgrounds.h"
#include "startup/startup_base_dialog.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_surface.h"
#include "ui/widgets/layout_helper.h"

uint32_t CStartupBaseDialog::CreateFromStreamAtOpening(uint32_t id, CQuorSurface*& surface,
                                                       ovra::IMemoryAllocator* allocator)
{
    if (surface != nullptr) {
        return 0;
    }
    if (id < kFirstResourcePicture) {
        CPartsMgr* parts = pGetPartsMgr();
        const ESurfaceParts part = static_cast<ESurfaceParts>(kFirstPicturePart + static_cast<int32_t>(id));
        CREGION region;
        if (parts == nullptr || parts->pGetParts(part, &region) == nullptr || region.width <= 0 ||
            region.height <= 0) {
            return 0;
        }
        const bool made = LayoutHelper::bCreateFromParts(part, part, surface, CREGION(0, 0, region.width, region.height),
                                                         1, pGetWorkAllocator(), static_cast<DRAW_TYPE>(0), 0);
        return made ? 1u : 0u;
    }
    return CStartupBaseDialogManager::CreateFromStreamAtStartupBaseDialog(id, surface, allocator);
}
