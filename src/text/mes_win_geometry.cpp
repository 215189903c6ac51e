// The message window's geometry: the window's region and the portrait regions around it, laid out on
// the window system's screen.
#include "core/lowlib/geometry.h"
#include "text/mes_win.h"
#include "ui/framework/window_system.h"

namespace mes_win_geometry {

constexpr int32_t kWinWidth = 972;
constexpr int32_t kWinHeight = 212;
// The window's top within the screen's middle 720 lines, or within its middle 576 on a lower screen.
constexpr int32_t kDesignHeight = 720;
constexpr int32_t kWinTop = 456;
constexpr int32_t kLowDesignHeight = 576;
constexpr int32_t kLowWinTop = 332;
// The portraits stand in the screen's middle 567 lines; the small ones 109 lower than the large.
constexpr int32_t kPersonDesignHeight = 567;
constexpr int32_t kSmallPersonDrop = 109;

struct SPersonEntry {
    int32_t nX;  // from the window's left edge
    int32_t nWidth;
    int32_t nHeight;
};
constexpr SPersonEntry kPersonTable[BUSTUP_POS_NONE] = {
    {306, 360, 512}, {50, 360, 512}, {612, 360, 512},  // large: centre, left, right
    {360, 252, 358}, {54, 252, 358}, {666, 252, 358},  // small: centre, left, right
};

CNPOINT ptScreen() { return g_WindowSystem.ptGetScreenSize(); }

}  // namespace mes_win_geometry

void CMesWin::CalcMsgWinRegion(CREGION& region)
{
    using namespace mes_win_geometry;
    const CNPOINT screen = ptScreen();
    const int32_t y = screen.y >= kDesignHeight ? (screen.y - kDesignHeight) / 2 + kWinTop
                                                : (screen.y - kLowDesignHeight) / 2 + kLowWinTop;
    region = CREGION((screen.x - kWinWidth) / 2, y, kWinWidth, kWinHeight);
}

void CMesWin::CalcEvMsgWinRegion(CREGION& region) { CalcMsgWinRegion(region); }

void CMesWin::CalcMsgWinRegionCentering(CREGION& region)
{
    using namespace mes_win_geometry;
    const CNPOINT screen = ptScreen();
    region = CREGION((screen.x - kWinWidth) / 2, (screen.y - kWinHeight) / 2, kWinWidth, kWinHeight);
}

void CMesWin::CalcPersonRegion(CREGION& region, E_BUSTUP_POS position)
{
    using namespace mes_win_geometry;
    const uint32_t index = static_cast<uint32_t>(position) < static_cast<uint32_t>(BUSTUP_POS_NONE)
                               ? static_cast<uint32_t>(position)
                               : 0u;
    const SPersonEntry& entry = kPersonTable[index];
    CREGION window;
    CalcMsgWinRegion(window);
    const int32_t screenHeight = ptScreen().y;
    int32_t y = screenHeight >= kDesignHeight ? (screenHeight - kPersonDesignHeight) / 2 : 0;
    if (index >= static_cast<uint32_t>(BUSTUP_POS_SMALL_CENTRE)) {
        y += kSmallPersonDrop;
    }
    region = CREGION(entry.nX + window.x, y, entry.nWidth, entry.nHeight);
}
