// The training points the campaign charges for learning a tactic or a skill, read from the tuning
// parameters.
#include "gamedata/adjust_param.h"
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
