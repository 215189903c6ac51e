// Command-screen helpers for secret-plan development: developability, needed skills, the developers'
// intelligence and the development's turns.
#include "rules/cmdctrl_util_hisaku.h"

#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"

namespace {

constexpr int32_t kParamKaihatsuFast = 340;
constexpr int32_t kParamKaihatsuSlow = 341;

}  // namespace

namespace cmdctrl_util {

// Officers cannot develop plans in this game; the skill matching that would pair each needed skill
// with an officer has no effect on any answer and is not kept.
bool IsEnableHisakuKaihatsu(CPerson** /*officers*/, uint32_t /*n*/, EHisaku /*h*/) { return false; }

bool IsEnableHisakuKaihatsu(SHisakuKaihatsuData& data, CPerson** /*officers*/, uint32_t /*n*/, EHisaku /*h*/) {
    data.nNeedCount = 0;
    data.nPairCount = 0;
    return false;
}

bool IsEnableHisakuKaihatsu(CPerson* /*officer*/, EHisaku /*h*/) { return false; }

bool GetNeedSkillArray(SHisakuKaihatsuData& data, ESkill* /*out*/, int32_t& count, CPerson** officers, uint32_t n,
                       EHisaku h) {
    count = 0;
    return IsEnableHisakuKaihatsu(data, officers, n, h);
}

int32_t nGetAverageChiryoku(CPerson** officers, int32_t n) {
    int32_t sum = 0;
    int32_t count = 0;
    for (int32_t i = 0; officers != nullptr && i < n; ++i) {
        if (officers[i] != nullptr) {
            sum += officers[i]->nGetChiryoku();
            ++count;
        }
    }
    return count > 0 ? sum / count : 0;
}

int32_t nGetHisakuKaihatsuTurn(CCity* /*c*/, int32_t value, CHisaku* /*plan*/) {
    if (value >= nGetAdjustParam(static_cast<EAdjustParam>(kParamKaihatsuFast))) {
        return 1;
    }
    return value < nGetAdjustParam(static_cast<EAdjustParam>(kParamKaihatsuSlow)) ? 2 : 1;
}

}  // namespace cmdctrl_util
