// Least body of the cursor frame a button picture receives: the call is recorded.
#include "gamedata/stand_in_journal.h"
#include "ui/widgets/layout_helper.h"

namespace LayoutHelper {

void AddCursorAndAlphaTest(CQuorSurface* /*surface*/, const CREGION& region, ovra::IMemoryAllocator* /*allocator*/,
                           int32_t state, int32_t flag) {
    g_StandInJournal.Record("LayoutHelper::AddCursorAndAlphaTest", region.width, region.height, state, flag);
}

}  // namespace LayoutHelper
