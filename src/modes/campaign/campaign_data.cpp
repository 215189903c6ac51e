// The campaign mode's data record in its least form: the companion flags and validity of one
// in-memory record, and its creation and deletion.
#include "modes/campaign/campaign_data.h"

#include "gamedata/stand_in_journal.h"

namespace {

CCampaignData g_CampaignData;
// Record 0 is missing after a failed creation, until the data is deleted.
bool s_bRecordMissing = false;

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
    return n == 0 && !s_bRecordMissing ? &g_CampaignData : nullptr;
}

void CCampaignDataManager::CreateCampaignData(ovra::IMemoryAllocator* /*heap*/) {
    g_StandInJournal.Record("CCampaignDataManager::CreateCampaignData");
    s_bRecordMissing = g_StandInJournal.bTakeFailure("CCampaignDataManager::CreateCampaignData");
}

void CCampaignDataManager::DeleteCampaignData(ovra::IMemoryAllocator* /*heap*/) {
    g_StandInJournal.Record("CCampaignDataManager::DeleteCampaignData");
    s_bRecordMissing = false;
}
