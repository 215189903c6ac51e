// Keeping a region on the window system's screen.
#include "core/lowlib/geometry.h"
#include "ui/framework/window_system.h"

#include <gtest/gtest.h>

namespace {

// A 200 by 100 region moves back to (1280 - 200, 720 - 100) = (1080, 620) with its size kept; one
// wider than the screen returns false unchanged.
TEST(InnerVideoRegion, UsesTheWindowSystemScreen)
{
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    ASSERT_EQ(screen, CNPOINT(1280, 720));

    CREGION r(1200, 700, 200, 100);
    EXPECT_TRUE(bInnerVideoRegion(r));
    EXPECT_EQ(r, CREGION(1080, 620, 200, 100));

    CREGION tooWide(0, 0, 1281, 10);
    EXPECT_FALSE(bInnerVideoRegion(tooWide));
    EXPECT_EQ(tooWide, CREGION(0, 0, 1281, 10));
}

}  // namespace
