// The strategy AI's look at a city's commanders before a sortie: its serving officers in order of
// the soldiers they command, and whether raising their command limits would carry a sortie.
#include <cstdint>

#include "core/lowlib/func_min_max.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/record_table.h"
#include "rules/sort_func.h"
#include "strategy/ai/strategy_algo_util.h"

// File-local helpers, named for the library's unity batches.
namespace ai_youshuu {

// The most soldiers one officer can command.
constexpr int32_t kShikiHeiryokuMax = 30'000;
// The most officers whose limits are raised together.
constexpr int32_t kRaisedMax = 6;
// Tuning parameters of the test: the margin with a plan for the sortie, without one while no plan is
// held, and the most one officer's limit is raised.
constexpr int32_t kParamMarginWithPlan = 1163;
constexpr int32_t kParamMarginNoPlan = 800;
constexpr int32_t kParamRaise = 794;

int32_t nShikiHeiryoku(EPerson number) {
    const CPerson* person = pcBound(cGetPersonElement()->pcGetPerson(number));
    return person != nullptr ? person->nGetShikiHeiryoku() : 0;
}

}  // namespace ai_youshuu

int32_t CStrategyAlgoUtil::nGatherShikiHeiryokuOrder(const CCity* city, EPerson* out) {
    if (city == nullptr || out == nullptr) {
        return 0;
    }
    int32_t count = 0;
    const int32_t n = FuncMin(city->nGetStayerNum(CCity::STAYERS_GENEKI), CCity::kStayerMax);
    for (int32_t i = 0; i < n; ++i) {
        if (const CPerson* person = city->pcGetStayer(CCity::STAYERS_GENEKI, i)) {
            out[count++] = person->eGetNumber();
        }
    }
    constexpr E_PERSONSORT kKeys[] = {PERSONSORT_SHIKI_HEIRYOKU, PERSONSORT_NUMBER};
    constexpr int32_t kAscending[] = {0, 1};
    sort_func::bPersonSort(out, static_cast<uint32_t>(count), kKeys, kAscending, 2, static_cast<EPerson>(-1), nullptr,
                           nullptr);
    return count;
}

bool CStrategyAlgoUtil::bDecideYoushuu(CCity* city, int32_t soldiers, int32_t withPlan, int32_t planHeld) {
    if (city == nullptr) {
        return false;
    }
    int32_t margin = 0;
    if (withPlan != 0) {
        margin = nAdjustParam(ai_youshuu::kParamMarginWithPlan);
    } else if (planHeld == 0) {
        margin = nAdjustParam(ai_youshuu::kParamMarginNoPlan);
    }
    EPerson officers[CCity::kStayerMax];
    const int32_t count = nGatherShikiHeiryokuOrder(city, officers);
    const int32_t raised = FuncMinMax(0, count - 1, ai_youshuu::kRaisedMax);
    const int32_t raise = nAdjustParam(ai_youshuu::kParamRaise);
    int32_t commanded = 0;
    int32_t room = 0;
    for (int32_t i = 0; i < raised; ++i) {
        const int32_t limit = ai_youshuu::nShikiHeiryoku(officers[i]);
        const int32_t gap = ai_youshuu::kShikiHeiryokuMax - limit;
        commanded += limit;
        if (withPlan != 0) {
            room += gap;
            if (planHeld == 0) {
                margin += FuncMin(raise, gap);
            }
        } else if (planHeld == 0) {
            room += FuncMin(raise, gap);
        }
    }
    if (room < margin) {
        return false;
    }
    return soldiers >= commanded + margin;
}
