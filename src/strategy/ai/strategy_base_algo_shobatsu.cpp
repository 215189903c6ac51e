// The officer lists and verdict commits the judgement decisions share: lists filled only while they
// have room, and verdicts committed in records no longer than the judgement record holds.
#include <algorithm>
#include <cstdint>

#include "strategy/ai/strategy_base_algo.h"
#include "strategy/commands/strategy_shobatsu_cmd_ctrl.h"

bool CStrategyBaseAlgo::bAppendPerson(EPerson* list, int32_t& count, int32_t capacity, EPerson person) {
    if (list == nullptr || count < 0 || count >= capacity) {
        return false;
    }
    list[count++] = person;
    return true;
}

void CStrategyBaseAlgo::CommitShobatsu(const EPerson* list, int32_t count, int32_t verdict, ECity city) {
    if (list == nullptr) {
        return;
    }
    for (int32_t first = 0; first < count; first += SStrategyShobatsuCmdParam::kPersonMax) {
        SStrategyShobatsuCmdParam param;
        param.Clear();
        param.nVerdict = verdict;
        param.eCity = city;
        param.nCount = std::min(count - first, SStrategyShobatsuCmdParam::kPersonMax);
        std::copy_n(list + first, param.nCount, param.aePerson);
        CStrategyShobatsuCmdCtrl::PostProcess(param);
    }
}
