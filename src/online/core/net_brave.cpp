// The brave change after a card-mode match: the win and loss tables by title difference and own
// title rank, and the bonus of a title rise.
#include <algorithm>
#include <cstdint>

#include "gamedata/net_config_value.h"
#include "online/core/net_util.h"

namespace net_util {

namespace {

constexpr int32_t kRankDiffs = 7;  // -3..+3
constexpr int32_t kTitles = 30;
constexpr int32_t kTitleRiseEntry = 71;

// Row d + 3, column own title rank.
constexpr int32_t kWin[kRankDiffs][kTitles] = {
    {1000, 250, 125, 125, 100, 70, 70, 70, 70, 70, 65, 60, 55, 50, 45, 40, 35, 30, 25, 20, 15, 10, 5, 5, 5, 5, 5, 5, 5, 5},
    {1000, 250, 125, 125, 100, 80, 80, 80, 80, 80, 75, 70, 65, 60, 55, 50, 45, 40, 35, 30, 25, 20, 15, 10, 5, 5, 5, 5, 5, 5},
    {1000, 250, 125, 125, 100, 90, 90, 90, 90, 90, 85, 80, 75, 70, 65, 60, 55, 50, 45, 40, 35, 30, 25, 20, 15, 10, 5, 5, 5, 5},
    {1000, 250, 125, 125, 100, 100, 100, 100, 100, 100, 95, 90, 85, 80, 75, 70, 65, 60, 55, 50, 45, 40, 35, 30, 25, 20, 15, 10, 10, 10},
    {1000, 250, 125, 125, 100, 110, 110, 110, 110, 110, 105, 100, 95, 90, 85, 80, 75, 70, 65, 60, 55, 50, 45, 40, 35, 30, 25, 20, 20, 20},
    {1000, 250, 125, 125, 100, 120, 120, 120, 120, 120, 115, 110, 105, 100, 95, 90, 85, 80, 75, 70, 65, 60, 55, 50, 45, 40, 35, 30, 30, 30},
    {1000, 250, 150, 150, 100, 130, 130, 130, 130, 130, 125, 120, 115, 110, 105, 100, 95, 90, 85, 80, 75, 70, 65, 60, 55, 50, 45, 40, 40, 40},
};

constexpr int32_t kLoss[kRankDiffs][kTitles] = {
    {250, 125, 75, 50, 50, 0, -30, -40, -50, -60, -70, -80, -80, -80, -80, -80, -80, -80, -80, -80, -75, -70, -65, -60, -55, -50, -45, -40, -40, -40},
    {250, 125, 75, 50, 50, 0, -20, -30, -40, -50, -60, -70, -70, -70, -70, -70, -70, -70, -70, -70, -65, -60, -55, -50, -45, -40, -35, -30, -30, -30},
    {250, 125, 75, 50, 50, 0, -10, -20, -30, -40, -50, -60, -60, -60, -60, -60, -60, -60, -60, -60, -55, -50, -45, -40, -35, -30, -25, -20, -20, -20},
    {250, 125, 75, 50, 50, 0, 0, -10, -20, -30, -40, -50, -50, -50, -50, -50, -50, -50, -50, -50, -45, -40, -35, -30, -25, -20, -15, -10, -10, -10},
    {250, 125, 75, 50, 50, 0, -5, -5, -10, -20, -30, -40, -40, -40, -40, -40, -40, -40, -40, -40, -35, -30, -25, -20, -15, -10, -5, -5, -5, -5},
    {250, 125, 75, 50, 50, 0, -5, -5, -5, -10, -20, -30, -30, -30, -30, -30, -30, -30, -30, -30, -25, -20, -15, -10, -5, -5, -5, -5, -5, -5},
    {250, 125, 75, 50, 50, 0, -5, -5, -5, -5, -10, -20, -20, -20, -20, -20, -20, -20, -20, -20, -15, -10, -5, -5, -5, -5, -5, -5, -5, -5},
};

// The table column of a brave value: its title rank, kept within the table (a negative brave reads
// as the lowest column, which a table lookup needs).
int32_t nTitleColumn(int32_t brave) { return std::clamp(std::min(brave / 1000, GetMaxShougou()), 0, kTitles - 1); }

}  // namespace

int32_t calc_next_brave(int32_t own, int32_t opponent, bool won)
{
    const int32_t t = nTitleColumn(own);
    const int32_t d = std::clamp(nTitleColumn(opponent) - t, -3, 3);
    int32_t next = own + (won ? kWin : kLoss)[d + 3][t];
    if (std::min(next / 1000, GetMaxShougou()) > t) {
        next += nGetNetConfigValue(kTitleRiseEntry);
    }
    return std::min(next, GetMaxBrave());
}

}  // namespace net_util
