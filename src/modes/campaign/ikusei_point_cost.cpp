// The training points the campaign charges for learning a tactic, a skill or a secret plan and for
// raising an ability, read from the tuning parameters.
#include <algorithm>
#include <cstdint>
#include <iterator>

#include "gamedata/adjust_param.h"
#include "gamedata/kizuna.h"
#include "modes/campaign/campaign_data_util.h"

namespace {

// Tactics 0..68 read parameters 1262.., tactics 71..80 parameters 1331..1340; 69 and 70 cost nothing.
constexpr uint32_t kTacticsFirstRun = 68;
constexpr uint32_t kTacticsSecondFirst = 71;
constexpr uint32_t kTacticsLast = 80;
constexpr int32_t kTacticsFirstParam = 1262;
constexpr int32_t kTacticsSecondParam = 1260;

// Skills 0..17 read parameters 1244..1261, skill 19 parameter 1243; skill 18 is not learned.
constexpr uint32_t kSkillLastRun = 17;
constexpr uint32_t kSkillUnlearned = 18;
constexpr uint32_t kSkillLast = 19;
constexpr int32_t kSkillFirstParam = 1244;
constexpr int32_t kSkillLastParam = 1243;

// Secret plans by runs: the first plan, the last plan and the parameter of the first.
struct SHisakuRun {
    uint32_t uiFirst;
    uint32_t uiLast;
    int32_t nParam;
};
constexpr SHisakuRun kaHisakuRun[] = {{0, 9, 1394}, {10, 19, 1409}, {20, 24, 1404}, {30, 34, 1419}, {40, 54, 1432}};

// Each ability's four thresholds (a fifth is 100) and five step prices, by kind 0..3.
constexpr int32_t kStepNum = 5;
constexpr int32_t kLastThreshold = 100;
struct SAbilitySteps {
    int32_t nThresholdParam;
    int32_t nPriceParam;
};
constexpr SAbilitySteps kaAbilitySteps[] = {{1207, 1223}, {1211, 1228}, {1219, 1233}, {1215, 1238}};

}  // namespace

int32_t CAMPAIGN_DATA_UTIL::nGetIkuseiPointCost(ETactics t)
{
    const uint32_t n = static_cast<uint32_t>(t);
    if (n <= kTacticsFirstRun) {
        return nAdjustParam(kTacticsFirstParam + static_cast<int32_t>(n));
    }
    if (n >= kTacticsSecondFirst && n <= kTacticsLast) {
        return nAdjustParam(kTacticsSecondParam + static_cast<int32_t>(n));
    }
    return 0;
}

int32_t CAMPAIGN_DATA_UTIL::nGetIkuseiPointCost(ESkill s)
{
    const uint32_t n = static_cast<uint32_t>(s);
    if (n <= kSkillLastRun) {
        return nAdjustParam(kSkillFirstParam + static_cast<int32_t>(n));
    }
    if (n == kSkillLast) {
        return nAdjustParam(kSkillLastParam);
    }
    static_assert(kSkillUnlearned + 1 == kSkillLast);
    return -1;
}

int32_t CAMPAIGN_DATA_UTIL::nGetIkuseiPointCost(EHisaku h)
{
    const uint32_t n = static_cast<uint32_t>(h);
    for (const SHisakuRun& run : kaHisakuRun) {
        if (n >= run.uiFirst && n <= run.uiLast) {
            return nAdjustParam(run.nParam + static_cast<int32_t>(n - run.uiFirst));
        }
    }
    return 0;
}

int32_t CAMPAIGN_DATA_UTIL::nGetIkuseiPointCost(EKizunaParamKind kind, int32_t from, int32_t to)
{
    // Only the four abilities have steps; any other kind costs nothing.
    if (static_cast<uint32_t>(kind) >= std::size(kaAbilitySteps)) {
        return 0;
    }
    const SAbilitySteps& steps = kaAbilitySteps[kind];
    int32_t thresholds[kStepNum];
    int32_t prices[kStepNum];
    for (int32_t i = 0; i < kStepNum; ++i) {
        thresholds[i] = i + 1 < kStepNum ? nAdjustParam(steps.nThresholdParam + i) : kLastThreshold;
        prices[i] = nAdjustParam(steps.nPriceParam + i);
    }
    // Value v pays the price of the first threshold it is below: band i holds the values from the
    // highest earlier threshold up to threshold i. Counted band by band, so any span costs five steps.
    // The sum wraps as 32-bit arithmetic does.
    uint64_t cost = 0;
    int64_t low = INT64_MIN;
    for (int32_t i = 0; i < kStepNum; ++i) {
        const int64_t first = std::max<int64_t>(low, from);
        const int64_t end = std::min<int64_t>(thresholds[i], to);
        if (end > first) {
            cost += static_cast<uint64_t>(end - first) * static_cast<uint64_t>(static_cast<int64_t>(prices[i]));
        }
        low = std::max<int64_t>(low, thresholds[i]);
    }
    return static_cast<int32_t>(static_cast<uint32_t>(cost));
}
