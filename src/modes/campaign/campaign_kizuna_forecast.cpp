// The bond forecast the training screens share: the training points still needed to complete a bond
// from a save image, and the four bonds nearest to completion.
#include "gamedata/game_data.h"
#include "gamedata/kizuna.h"
#include "gamedata/skill.h"
#include "modes/campaign/campaign_data.h"
#include "modes/campaign/campaign_data_util.h"
#include "modes/campaign/campaign_ikusei_ability_dialog.h"
#include "modes/campaign/campaign_ikusei_dialog.h"

namespace campaign_kizuna_forecast_cpp {

// Marks a free place in CalcNearKizuna's ranking. Real costs must stay below it: a cost of 1000000
// or more would not sort ahead of a free place and would not be listed.
constexpr int32_t kNoCost = 1000000;

}  // namespace campaign_kizuna_forecast_cpp
using namespace campaign_kizuna_forecast_cpp;

// Adds up the price of the unmet conditions only. The result 0 can mean that nothing is missing,
// that an argument was null or that the missing skill is unknown, so it does not prove the bond
// complete.
int32_t CCampaignIkuseiAbilityDialog::nCalcKizunaCost(const CKizuna* bond, const SCampaignDataSaveData* image)
{
    if (bond == nullptr || bond->pGetRecord() == nullptr || image == nullptr) {
        return 0;
    }
    int32_t cost = 0;
    uint32_t ability = 0;
    uint32_t skill = 0;
    for (uint32_t c = 0; c < SKizunaSaveData::kParamNum; ++c) {
        const EKizunaParamKind kind = bond->eGetParamKind(c);
        if (kind >= KIZUNA_PARAM_TOUSOTSU && kind <= KIZUNA_PARAM_SEIJI) {
            const int32_t need = bond->nGetParamValue(ability++);
            const int32_t now = CAMPAIGN_DATA_UTIL::nGetAbility(*image, kind);
            if (need > now) {
                // Pays for the way from the present value to the required one: with 70 now and 80
                // needed, the call prices 70 to 80.
                cost += CAMPAIGN_DATA_UTIL::nGetIkuseiPointCost(kind, now, need);
            }
        } else if (kind == KIZUNA_PARAM_SKILL) {
            const int32_t s = bond->eGetSkill(skill++);
            const bool known = s >= 0 && s < CCampaignData::kSkillNum &&
                               pcBound(g_GameData.cGetSkillElement()->pcGetSkill(static_cast<ESkill>(s))) != nullptr;
            if (known && image->nGetAt<SCampaignDataSaveData::kSkill>(static_cast<uint32_t>(s)) == 0) {
                cost += CAMPAIGN_DATA_UTIL::nGetIkuseiPointCost(static_cast<ESkill>(s));
            }
        }
    }
    return cost;
}

// out must have room for kNearNum entries. On the early return it is not touched, so the caller
// has to fill it with -1 beforehand if it wants empty places then.
void CCampaignIkuseiDialog::CalcNearKizuna(SCampaignDataSaveData* image, EKizuna* out)
{
    const CCampaignData* data = CCampaignDataManager::pcGetCampaignData(0);
    if (image == nullptr || data == nullptr || out == nullptr) {
        return;
    }
    int32_t costs[kNearNum];
    for (int32_t p = 0; p < kNearNum; ++p) {
        out[p] = static_cast<EKizuna>(-1);
        costs[p] = kNoCost;
    }
    for (int32_t k = 0; k < CCampaignData::kKizunaNum; ++k) {
        const CKizuna* bond = g_GameData.cGetKizunaElement()->pcGetKizuna(static_cast<EKizuna>(k));
        // Leaves out bonds already flagged as held and those the image already completes, since
        // neither is still to be gained.
        if (bond == nullptr || bond->pGetRecord() == nullptr || !bond->IsDataValid() ||
            data->IsGetKizunaFlag(static_cast<EKizuna>(k)) || CAMPAIGN_DATA_UTIL::IsGetKizuna(bond, image)) {
            continue;
        }
        const int32_t cost = CCampaignIkuseiAbilityDialog::nCalcKizunaCost(bond, image);
        // Drops bonds that miss something nCalcKizunaCost cannot price; at cost 0 they would
        // otherwise take the first place.
        if (cost <= 0) {
            continue;
        }
        int32_t at = 0;
        // Passing equal costs puts a later bond behind an earlier one of the same cost. With costs
        // 100, 300, free, free, a new 300 gets at = 2.
        while (at < kNearNum && costs[at] <= cost) {
            ++at;
        }
        if (at == kNearNum) {
            continue;
        }
        // Runs from the end so that no entry is overwritten before it has been moved; the last one
        // falls out.
        for (int32_t p = kNearNum - 1; p > at; --p) {
            out[p] = out[p - 1];
            costs[p] = costs[p - 1];
        }
        out[at] = static_cast<EKizuna>(k);
        costs[at] = cost;
    }
}
