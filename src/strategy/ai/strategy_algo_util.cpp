// The strategy AI's receiving limits of a force: food, gold and soldiers it may still take in.
#include "strategy/ai/strategy_algo_util.h"

#include "core/lowlib/func_min_max.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"

// File-local helpers, named for the library's unity batches.
namespace ai_juryou {

constexpr int32_t kLimitStep = 500;
constexpr int32_t kSoldierCeiling = 999'999;
// The multiple of 500 nearest value on the side of zero (a negative limit shrinks toward 0 too).
int32_t nTruncToStep(int32_t value) { return value / kLimitStep * kLimitStep; }

// The district the force's sovereign rules, null when there is none.
const CDistrict* pSovereignDistrict(const CForce* force) {
    return force != nullptr ? cGetDistrictElement()->pcGetDistrict(force->eGetSovereignDistrict()) : nullptr;
}

}  // namespace ai_juryou

int32_t CStrategyAlgoUtil::nCalcJuryouLimitFood(const CForce* force) {
    const CDistrict* seat = ai_juryou::pSovereignDistrict(force);
    if (seat == nullptr) {
        return 0;
    }
    const int32_t perHundred = nGetEatFoodOneMonthPerHundred(force->eGetNumber(), 0, 0);
    const int32_t need = force->CalcTotalAllSoldier() * perHundred / 100 * nAdjustParam(372) / 100;
    return ai_juryou::nTruncToStep(FuncMin(nAdjustParam(67), need) - seat->nGetFood());
}

int32_t CStrategyAlgoUtil::nCalcJuryouLimitGold(const CForce* force) {
    const CDistrict* seat = ai_juryou::pSovereignDistrict(force);
    if (seat == nullptr) {
        return 0;
    }
    return ai_juryou::nTruncToStep(FuncMax(nAdjustParam(367) - seat->nGetGold(), 0));
}

int32_t CStrategyAlgoUtil::nCalcJuryouLimitSoldier(const CForce* force) {
    if (force == nullptr) {
        return 0;
    }
    return ai_juryou::nTruncToStep(ai_juryou::kSoldierCeiling - force->CalcTotalAllSoldier());
}
