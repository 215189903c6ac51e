// The least campaign battle configuration: one pointer handed in, and its entries by army and unit.
#include "battle/scene/campaign_config_least.h"

#include "battle/field/btl_types.h"

namespace {

const CCampaignConfig* s_pConfig = nullptr;

}  // namespace

namespace campaign_config_least {

const CCampaignConfig* pcGetCampaignConfig() { return s_pConfig; }

void SetCampaignConfig(const CCampaignConfig* config) { s_pConfig = config; }

const CCampaignConfig::SEntry* pcGetEntry(int32_t army, int32_t u)
{
    if (s_pConfig == nullptr || !btl::bArmy(army) || u < 0 || u >= CCampaignConfig::kUnitsPerGroup) {
        return nullptr;
    }
    const int32_t group = btl::nSideOfArmy(army) * 2 + (btl::bMainArmy(army) ? 0 : 1);
    return &s_pConfig->aEntry[group * CCampaignConfig::kUnitsPerGroup + u];
}

}  // namespace campaign_config_least
