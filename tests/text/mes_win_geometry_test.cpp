// The message window's geometry on screens of several sizes: the window, the centred window and the
// six portrait placements (a placement out of range takes the first one's).
#include <gtest/gtest.h>

#include "core/lowlib/geometry.h"
#include "text/mes_win.h"
#include "ui/framework/screen_size_scope.h"

namespace mes_win_geometry_test {

using ScreenOf = ui_test::CScreenSizeScope;

TEST(MesWinGeometry, TheWindowAndThePortraitsFollowTheScreen)
{
    struct SCase {
        const char* pszName;
        int32_t nWidth;
        int32_t nHeight;
        CREGION rcWindow;
        CREGION rcCentred;
        CREGION rcLeft;        // placement 1, the tutorials' adviser
        CREGION rcSmallRight;  // placement 5
    };
    const SCase cases[] = {
        {"1280 x 720", 1280, 720, {154, 456, 972, 212}, {154, 254, 972, 212}, {204, 76, 360, 512}, {820, 185, 252, 358}},
        {"1920 x 1080", 1920, 1080, {474, 636, 972, 212}, {474, 434, 972, 212}, {524, 256, 360, 512},
         {1140, 365, 252, 358}},
        // Lower than 720: the window in the middle 576 lines, the portraits from the top.
        {"1024 x 600", 1024, 600, {26, 344, 972, 212}, {26, 194, 972, 212}, {76, 0, 360, 512}, {692, 109, 252, 358}},
        // Narrower than the window: it stands out on both sides.
        {"800 x 480", 800, 480, {-86, 284, 972, 212}, {-86, 134, 972, 212}, {-36, 0, 360, 512}, {580, 109, 252, 358}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        ScreenOf screen(c.nWidth, c.nHeight);
        CREGION r;
        CMesWin::CalcMsgWinRegion(r);
        EXPECT_EQ(r, c.rcWindow);
        CMesWin::CalcEvMsgWinRegion(r);
        EXPECT_EQ(r, c.rcWindow);
        CMesWin::CalcMsgWinRegionCentering(r);
        EXPECT_EQ(r, c.rcCentred);
        CMesWin::CalcPersonRegion(r, BUSTUP_POS_LEFT);
        EXPECT_EQ(r, c.rcLeft);
        CMesWin::CalcPersonRegion(r, BUSTUP_POS_SMALL_RIGHT);
        EXPECT_EQ(r, c.rcSmallRight);
    }
}

TEST(MesWinGeometry, EachPlacementHasItsOwnPortraitRegion)
{
    ScreenOf screen(1280, 720);
    // x from the window's left edge (154), y 76 for the large portraits and 185 for the small ones.
    const CREGION expected[] = {
        {460, 76, 360, 512}, {204, 76, 360, 512}, {766, 76, 360, 512},
        {514, 185, 252, 358}, {208, 185, 252, 358}, {820, 185, 252, 358},
    };
    for (int32_t pos = 0; pos < 6; ++pos) {
        CREGION r;
        CMesWin::CalcPersonRegion(r, static_cast<E_BUSTUP_POS>(pos));
        EXPECT_EQ(r, expected[pos]) << pos;
    }
    // No portrait (6) and values out of range read no table entry beyond the six.
    for (const int32_t pos : {6, 7, -1, 1000}) {
        CREGION r;
        CMesWin::CalcPersonRegion(r, static_cast<E_BUSTUP_POS>(pos));
        EXPECT_EQ(r, expected[0]) << pos;
    }
}

}  // namespace mes_win_geometry_test
