// The campaign mode's data record in its least form: the companion flags of one in-memory record.
#include "modes/campaign/campaign_data.h"

namespace {

CCampaignData g_CampaignData;

bool isNakamaPerson(EPerson p) {
    return static_cast<uint32_t>(p) < static_cast<uint32_t>(CCampaignData::kNakamaPersonNum);
}

}  // namespace

bool CCampaignData::IsGetNakama(EPerson p) const {
    return isNakamaPerson(p) && m_anWord[kNakamaWord + p] != 0;
}

void CCampaignData::SetNakama(EPerson p, bool on) {
    if (isNakamaPerson(p)) {
        m_anWord[kNakamaWord + p] = on ? 1 : 0;
    }
}

void CCampaignData::Clear() {
    for (int32_t& word : m_anWord) {
        word = 0;
    }
}

CCampaignData* CCampaignDataManager::pcGetCampaignData(int32_t n) {
    return n == 0 ? &g_CampaignData : nullptr;
}
