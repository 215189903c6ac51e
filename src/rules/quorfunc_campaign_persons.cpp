// The campaign mode's officer lists: the officers joining a stage and those still to be gained.
#include <algorithm>

#include "gamedata/campaign_stage.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "modes/campaign/campaign_data.h"
#include "rules/quorfunc_other.h"

namespace quorfunc {

namespace {

constexpr int32_t kStageNum = 30;
constexpr uint32_t kJoinSlotNum = 5;

}  // namespace

// Appends in stage order, then slot order, and keeps duplicates. The caller's array needs room for
// 30 x 5 = 150 entries. With a null array, count is left as it was.
void GetStageJoinPersonArray(EPerson* out, int32_t& count) {
    if (out == nullptr) {
        return;
    }
    count = 0;
    for (int32_t s = 0; s < kStageNum; ++s) {
        const CCampaignStage* stage =
            pcBound(cGetCampaignStageElement()->pcGetCampaignStage(static_cast<ECampaignStage>(s)));
        if (stage == nullptr) {
            continue;
        }
        for (uint32_t i = 0; i < kJoinSlotNum; ++i) {
            const EPerson p = stage->eGetJoinPerson(i);
            // A slot holding -1 is empty; later slots of the same stage are still read.
            if (p != -1) {
                out[count++] = p;
            }
        }
    }
}

// Lists officers in ascending number, leaving out invalid ones and those who join through a stage.
// Here count is zeroed before the checks, so a null array or absent campaign data gives an empty
// list. The array needs room for kGetablePersonMax entries.
void GetGetablePersonArray(EPerson* out, int32_t& count, int32_t skipCompanions) {
    count = 0;
    const CCampaignData* data = CCampaignDataManager::pcGetCampaignData(0);
    if (out == nullptr || data == nullptr) {
        return;
    }
    EPerson joining[kStageJoinPersonMax];
    int32_t joinCount = 0;
    GetStageJoinPersonArray(joining, joinCount);
    for (int32_t n = 0; n < kGetablePersonMax; ++n) {
        const EPerson p = static_cast<EPerson>(n);
        const CPerson* person = pcBound(cGetPersonElement()->pcGetPerson(p));
        if (person == nullptr || !person->IsDataValid()) {
            continue;
        }
        if (std::find(joining, joining + joinCount, p) != joining + joinCount) {
            continue;
        }
        // With skipCompanions at 0, officers already gained stay in the list.
        if (skipCompanions != 0 && data->IsGetNakama(p)) {
            continue;
        }
        out[count++] = p;
    }
}

}  // namespace quorfunc
