// The UI-part group rows the program knows itself; the full table comes with the content.
#include "core/resource/parts_mgr.h"

namespace {

constexpr SG1TGroup kNoParts{1855, UINT32_MAX, 0};

constexpr std::array<SG1TGroup, EG1T_COUNT> MakeDefaultTable()
{
    std::array<SG1TGroup, EG1T_COUNT> rows{};
    for (SG1TGroup& row : rows) {
        row = kNoParts;
    }
    rows[0] = {1400, 0, 226};
    rows[1] = {1398, 227, 290};
    // Groups 2 to 9: archives 233 to 240, three parts each.
    for (uint32_t g = 2; g <= 9; ++g) {
        rows[g] = {233 + (g - 2), 291 + 3 * (g - 2), 293 + 3 * (g - 2)};
    }
    rows[82] = {315, 817, 1011};
    rows[86] = {325, 1207, 1329};
    rows[289] = {1681, 5136, 5180};
    rows[341] = {664, 5181, 5185};
    return rows;
}

}  // namespace

extern const std::array<SG1TGroup, EG1T_COUNT> kDefaultG1TGroups = MakeDefaultTable();
