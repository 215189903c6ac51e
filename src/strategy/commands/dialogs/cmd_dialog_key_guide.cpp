// The command dialogs' key-guide strips.
#include "strategy/commands/dialogs/cmd_dialog_key_guide.h"

#include "ui/dialogs/key_guide_helper.h"
#include "ui/widgets/widget_alloc.h"

namespace cmd_dialog_key_guide {

CKeyGuideHelper* pcCreate(const CREGION& region, uint32_t priority, CField* parent, ovra::IMemoryAllocator* allocator) {
    CKeyGuideHelper* guide = pNewWidgetObject<CKeyGuideHelper>(allocator);
    if (guide != nullptr) {
        guide->bInitialize(CNPOINT(region.x, region.y), priority, CNPOINT(region.width, region.height), parent,
                           allocator);
    }
    return guide;
}

}  // namespace cmd_dialog_key_guide
