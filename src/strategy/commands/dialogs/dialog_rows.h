// The command dialogs' caption-and-value rows: the common layout of a caption beside its value, and
// a dialog's set of rows made over its view.
#pragma once

#include <cstdint>

#include "ui/dialogs/param_view2.h"

namespace dialog_rows {

// The caption on the left of region and the value on the right: the caption 130 wide in regions of
// 300 or more, else 110.
CParamView2::SLayoutParam CaptionValueLayout(const CParamView2::SLayoutParamBase& region);

// The layout of row over its region.
using PFN_ROW_LAYOUT = CParamView2::SLayoutParam (*)(int32_t row, const CParamView2::SLayoutParamBase& region);

// Every missing row i of rows[0..count) made over view at priority: id firstId + i, region
// regions[i], layout(i, regions[i]) and, when labels is given, the caption labels[i] (null: none).
// Nothing without an allocator or a view; a row that cannot be had stays null.
void CreateRows(CParamView2** rows, int32_t count, uint32_t firstId, uint32_t priority,
                const CParamView2::SLayoutParamBase* regions, PFN_ROW_LAYOUT layout, const char* const* labels,
                CView* view, ovra::IMemoryAllocator* allocator);

}  // namespace dialog_rows
