// The command dialogs' caption-and-value rows: their common layout and the making of a dialog's rows.
#include "strategy/commands/dialogs/dialog_rows.h"

#include "ui/widgets/widget_alloc.h"

namespace dialog_rows {

// Places a caption and its value side by side in a row's region, and builds a dialog's rows,
// asking the given layout function for the slots of each new row.
CParamView2::SLayoutParam CaptionValueLayout(const CParamView2::SLayoutParamBase& region) {
    const int32_t caption = region.w >= 300 ? 130 : 110;
    // At width 300 the caption slot starts at 8 and is 122 wide; the value slot starts at 130 and
    // is 162 wide, ending 8 short of the right edge.
    return CParamView2::SLayoutParam{8, caption - 8, TEXT_LOCATE_LEFT, caption, region.w - caption - 8,
                                     TEXT_LOCATE_RIGHT, CParamView2::kStylePlate68};
}

void CreateRows(CParamView2** rows, int32_t count, uint32_t firstId, uint32_t priority,
                const CParamView2::SLayoutParamBase* regions, PFN_ROW_LAYOUT layout, const char* const* labels,
                CView* view, ovra::IMemoryAllocator* allocator) {
    if (allocator == nullptr || view == nullptr) {
        return;
    }
    for (int32_t i = 0; i < count; ++i) {
        // Rows already made are left as they are, so a second call only fills the gaps.
        if (rows[i] != nullptr) {
            continue;
        }
        rows[i] = pNewWidgetObject<CParamView2>(allocator);
        if (rows[i] == nullptr) {
            continue;
        }
        const CParamView2::SLayoutParam rowLayout = layout(i, regions[i]);
        rows[i]->Create(firstId + static_cast<uint32_t>(i), priority, &regions[i], &rowLayout, view, allocator, 20);
        if (labels != nullptr && labels[i] != nullptr) {
            rows[i]->set_left(labels[i]);
        }
    }
}

}  // namespace dialog_rows
