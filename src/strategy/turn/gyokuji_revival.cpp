// The return of a lost imperial seal to the realm, once the game has left the historical course.
#include "strategy/turn/gyokuji_revival.h"

#include <cstdint>

#include "gamedata/game_data.h"
#include "gamedata/item.h"
#include "gamedata/record_table.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_mibun.h"
#include "strategy/ai/strategy_algo_util.h"

namespace gyokuji_revival {

// The imperial seal.
constexpr EItem kGyokuji = static_cast<EItem>(178);
// The course test that leaves out the number of forces.
constexpr int32_t kCourseWithoutForces = 1;

}  // namespace gyokuji_revival

void GyokujiRevival() {
    const CItem* seal = pcValid(cGetItemElement()->pcGetItem(gyokuji_revival::kGyokuji));
    if (seal == nullptr || seal->eGetStatus() != ITEM_STATUS_LOST ||
        !CStrategyAlgoUtil::bCheckIF(gyokuji_revival::kCourseWithoutForces)) {
        return;
    }
    quorfunc::ChangeItemLocation(gyokuji_revival::kGyokuji, static_cast<EForce>(-1), static_cast<EPerson>(-1), 0);
}
