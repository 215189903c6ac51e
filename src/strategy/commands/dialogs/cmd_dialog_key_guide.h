// The command dialogs' key-guide strips: one made over the dialog's view at a region and priority, and
// the officer lists' select-all guide.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"

class CField;
class CKeyGuideHelper;

namespace ovra {
class IMemoryAllocator;
}

namespace cmd_dialog_key_guide {

// A key guide over region under parent at priority, its own surface made from allocator (the guide is
// kept even when the surface cannot be had); null when the guide itself cannot be had.
CKeyGuideHelper* pcCreate(const CREGION& region, uint32_t priority, CField* parent, ovra::IMemoryAllocator* allocator);

// The select-all guide of an officer list ("list" on ZL, "tick all" on the right stick's press, or
// "clear all" once all are chosen) drawn on guide (may be null) centred by its own width; its text.
const char* pszShowSelectAll(CKeyGuideHelper* guide, bool allChosen);

}  // namespace cmd_dialog_key_guide
