// The base gold cost of studying a technology level.
#include "gamedata/adjust_param.h"
#include "rules/quorfunc.h"

namespace quorfunc {

int32_t CalcBaseCostToStudyTechnology(int32_t level) {
    constexpr int32_t kParamLevel0Cost = 604;
    constexpr int32_t kLevelMax = 4;
    if (level < 0 || level > kLevelMax) {
        return -1;
    }
    return nGetAdjustParam(static_cast<EAdjustParam>(kParamLevel0Cost + level));
}

}  // namespace quorfunc
