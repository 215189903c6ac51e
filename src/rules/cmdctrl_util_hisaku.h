// Command-screen helpers for secret-plan development (cmdctrl_util): developability, the skills still
// needed, the developers' intelligence and the turns a development takes.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

class CCity;
class CHisaku;
class CPerson;

// The work record of the developability test.
struct SHisakuKaihatsuData {
    static constexpr int32_t kPairMax = 3;
    static constexpr int32_t kSkillFlagNum = 20;
    static constexpr int32_t kSkillSetMax = 4;

    int32_t nMode = 0;
    int32_t nNeedCount = 0;   // skills still needed
    int32_t nPairCount = 0;   // (skill, officer) pairs found
    ESkill aeSkill[kPairMax] = {};
    EPerson aePerson[kPairMax] = {};
    int32_t anSkillFlag[kSkillFlagNum] = {};
    int32_t nSkillSetCount = 0;
    ESkill aeSkillSet[kSkillSetMax][kPairMax] = {};
};

namespace cmdctrl_util {

// Whether the officers (n of them, null entries allowed) or the one officer can develop plan h. No
// plan can be developed by officers in this game: every form answers false (also for a plan that is
// not in the catalogue). The form with data clears its counters of needed skills and found pairs.
bool IsEnableHisakuKaihatsu(CPerson** officers, uint32_t n, EHisaku h);
bool IsEnableHisakuKaihatsu(SHisakuKaihatsuData& data, CPerson** officers, uint32_t n, EHisaku h);
bool IsEnableHisakuKaihatsu(CPerson* officer, EHisaku h);
// The skills still needed for plan h into out, their number to count (always 0 in this game); returns
// the developability answer.
bool GetNeedSkillArray(SHisakuKaihatsuData& data, ESkill* out, int32_t& count, CPerson** officers, uint32_t n,
                       EHisaku h);
// The average effective intelligence of the non-null officers among the n, truncated; 0 when there is
// none.
int32_t nGetAverageChiryoku(CPerson** officers, int32_t n);
// The turns a development takes for the developers' value (their average intelligence): 1 from tuning
// parameter 340 on; else 2 below tuning parameter 341; else 1.
int32_t nGetHisakuKaihatsuTurn(CCity* c, int32_t value, CHisaku* plan);

}  // namespace cmdctrl_util
