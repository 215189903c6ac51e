// The foreground test, over the GPU's released state that the raw device sets and clears.
#include "gfx/device/cafe_foreground.h"

#include "platform/gx2/gx2_calls.h"

namespace ovra {

bool IsForeground() { return !plat::bGx2ForegroundReleased(); }

}  // namespace ovra
