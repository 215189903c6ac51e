// Whether the campaign officer meets a bond: the bond's conditions on abilities and skills against the
// campaign's save image, and the image's four abilities by condition kind.
#include "gamedata/kizuna.h"
#include "modes/campaign/campaign_data.h"
#include "modes/campaign/campaign_data_util.h"

namespace {

// The skills a bond's skill condition can name; a number past them meets every condition.
constexpr int32_t kCampaignSkillNum = 20;

}  // namespace

namespace CAMPAIGN_DATA_UTIL {

// Only the first three kinds are matched by name; whatever else comes in is answered with kSeiji.
// A caller therefore has to know that the kind is an ability before it asks, as IsGetKizuna,
// nCalcKizunaCost and the card do with their range test.
int32_t nGetAbility(const SCampaignDataSaveData& image, EKizunaParamKind kind) {
    switch (kind) {
    case KIZUNA_PARAM_TOUSOTSU:
        return image.nGet<SCampaignDataSaveData::kTousotsu>();
    case KIZUNA_PARAM_BURYOKU:
        return image.nGet<SCampaignDataSaveData::kBuryoku>();
    case KIZUNA_PARAM_CHIRYOKU:
        return image.nGet<SCampaignDataSaveData::kChiryoku>();
    default:
        return image.nGet<SCampaignDataSaveData::kSeiji>();
    }
}

// Unlike nGetAbility, a kind that is not one of the four abilities changes nothing here. The
// bounds 0 and 255 go along with the value on each write.
void SetAbility(SCampaignDataSaveData& image, EKizunaParamKind kind, int32_t value) {
    switch (kind) {
    case KIZUNA_PARAM_TOUSOTSU:
        image.SetMinMax<SCampaignDataSaveData::kTousotsu, 0, 255>(value);
        break;
    case KIZUNA_PARAM_BURYOKU:
        image.SetMinMax<SCampaignDataSaveData::kBuryoku, 0, 255>(value);
        break;
    case KIZUNA_PARAM_CHIRYOKU:
        image.SetMinMax<SCampaignDataSaveData::kChiryoku, 0, 255>(value);
        break;
    case KIZUNA_PARAM_SEIJI:
        image.SetMinMax<SCampaignDataSaveData::kSeiji, 0, 255>(value);
        break;
    default:
        break;
    }
}

// Stops at the first condition that fails. A null bond, a bond without a record and a null image
// count as not met.
bool IsGetKizuna(const CKizuna* bond, const SCampaignDataSaveData* image) {
    if (bond == nullptr || bond->pGetRecord() == nullptr || image == nullptr) {
        return false;
    }
    // Required values and skills are read by their own running numbers, not by the condition
    // number c. With the conditions ability, skill, ability, the abilities take values 0 and 1 and
    // the skill takes entry 0.
    uint32_t threshold = 0;
    uint32_t skill = 0;
    for (uint32_t c = 0; c < SKizunaSaveData::kParamNum; ++c) {
        const EKizunaParamKind kind = bond->eGetParamKind(c);
        if (kind >= KIZUNA_PARAM_TOUSOTSU && kind <= KIZUNA_PARAM_SEIJI) {
            // Reaching the value exactly is enough: 80 against 80 passes, 79 returns false.
            if (nGetAbility(*image, kind) < bond->nGetParamValue(threshold)) {
                return false;
            }
            ++threshold;
        } else if (kind == KIZUNA_PARAM_SKILL) {
            const int32_t s = bond->eGetSkill(skill);
            if (s >= kCampaignSkillNum) {
                continue;
            }
            if (image->nGetAt<SCampaignDataSaveData::kSkill>(static_cast<uint32_t>(s)) == 0) {
                return false;
            }
            ++skill;
        }
    }
    // Also the answer for a bond that has no ability or skill condition at all.
    return true;
}

}  // namespace CAMPAIGN_DATA_UTIL
