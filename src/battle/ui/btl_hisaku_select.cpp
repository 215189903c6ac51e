// The battle plans a force may carry into a battle, and the computer's choice among them by its order
// of priority per side.
#include "battle/ui/btl_hisaku_select.h"

#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/hisaku.h"
#include "gamedata/realm/force.h"

namespace {

// The computer's order of preference per side; -1 ends a row. Plan 15 stands twice in the
// attacker's row: at its first place only when the comparison value is small enough.
constexpr int32_t kNpcOrder[2][10] = {
    {14, 15, 17, 10, 12, 18, 19, 16, 15, 11},
    {13, 18, 12, 10, 17, 15, 16, 19, -1, -1},
};
// The tuning parameter the attacker's comparison value is held against.
constexpr int32_t kNpcThresholdParam = 220;
constexpr int32_t kPlanFirstChoice = 14;
constexpr int32_t kPlanTwoPlaces = 15;

}  // namespace

int32_t nListBattleHisaku(const CForce* force, EHisaku* plans)
{
    int32_t count = 0;
    if (force == nullptr || force->pGetRecord() == nullptr) {
        return 0;
    }
    for (int32_t i = 0; i < CForce::kHisakuSlots; ++i) {
        const EHisaku plan = force->eGetHisaku(static_cast<uint32_t>(i));
        if (plan == -1) {
            continue;
        }
        const CHisaku* record = g_GameData.cGetHisakuElement()->pcGetHisaku(plan);
        if (record != nullptr && record->IsDataValid() && record->eGetType() == HISAKU_TYPE_BATTLE) {
            plans[count++] = plan;
        }
    }
    return count;
}

EHisaku SelectBtlHisakuNpc(const CForce* force, int32_t value, EBTL_SIDE side)
{
    EHisaku plans[CForce::kHisakuSlots];
    const int32_t count = nListBattleHisaku(force, plans);
    const int32_t row = side == BTL_SIDE_DEFENCE ? 1 : 0;
    const int32_t threshold = nAdjustParam(kNpcThresholdParam);
    bool secondChance = false;
    for (const int32_t wanted : kNpcOrder[row]) {
        for (int32_t i = 0; i < count; ++i) {
            if (plans[i] != wanted) {
                continue;
            }
            if (row == 1) {
                return plans[i];
            }
            if (wanted == kPlanFirstChoice) {
                if (value >= threshold) {
                    return plans[i];
                }
            } else if (wanted == kPlanTwoPlaces) {
                if (secondChance || value <= threshold) {
                    return plans[i];
                }
                secondChance = true;
            } else {
                return plans[i];
            }
        }
    }
    return static_cast<EHisaku>(-1);
}
