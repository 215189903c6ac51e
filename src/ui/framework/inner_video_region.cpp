// Keeping a region on the window system's screen.
#include "core/lowlib/geometry.h"
#include "ui/framework/window_system.h"

bool bInnerVideoRegion(CREGION& r)
{
    return bInnerVideoRegion(r, g_WindowSystem.ptGetScreenSize());
}
