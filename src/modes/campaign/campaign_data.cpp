// The campaign mode's data record in its least form: the companion flags, officer bond table and
// validity of one in-memory record with its image, and their creation and deletion.
#include "modes/campaign/campaign_data.h"

#include "gamedata/game_data.h"
#include "gamedata/kizuna.h"
#include "gamedata/stand_in_journal.h"

namespace {

CCampaignData g_CampaignData;
SCampaignDataSaveData g_CampaignImage;
// Record 0 is missing after a failed creation, until the data is deleted.
bool s_bRecordMissing = false;

bool isNakamaPerson(EPerson p) {
    return static_cast<uint32_t>(p) < static_cast<uint32_t>(CCampaignData::kNakamaPersonNum);
}


bool isKizunaPerson(EPerson p) {
    return static_cast<uint32_t>(p) < static_cast<uint32_t>(CCampaignData::kKizunaPersonNum);
}

void ClearKizunaTable(EKizuna (&table)[CCampaignData::kKizunaPersonNum]) {
    for (EKizuna& bond : table) {
        bond = static_cast<EKizuna>(-1);
    }
}

}  // namespace

CCampaignData::CCampaignData() { ClearKizunaTable(m_aeKizuna); }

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
    for (bool& learnt : m_abHisaku) {
        learnt = false;
    }
    for (bool& cleared : m_abMissionClear) {
        cleared = false;
    }
    m_uiTutorial = 0;
    ClearKizunaTable(m_aeKizuna);
}

int32_t CCampaignData::nGetClearNum() const {
    int32_t count = 0;
    for (const bool cleared : m_abMissionClear) {
        count += cleared ? 1 : 0;
    }
    return count;
}

bool CCampaignData::IsAllClear() const {
    for (int32_t n = 0; n < kAllClearMissionNum; ++n) {
        if (!m_abMissionClear[n]) {
            return false;
        }
    }
    return true;
}

EKizuna CCampaignData::eGetPersonKizuna(EPerson p) const {
    return isKizunaPerson(p) ? m_aeKizuna[p] : static_cast<EKizuna>(-1);
}

void CCampaignData::CalcPersonKizuna() {
    for (int32_t k = 0; k < CKizuna::kKizunaNum; ++k) {
        const CKizuna* bond = pcBound(cGetKizunaElement()->pcGetKizuna(static_cast<EKizuna>(k)));
        if (bond == nullptr) {
            continue;
        }
        for (uint32_t slot = 0; slot < SKizunaSaveData::kPersonNum; ++slot) {
            const EPerson p = bond->eGetAvailablePerson(slot);
            if (isKizunaPerson(p)) {
                m_aeKizuna[p] = bond->eGetIndex();
            }
        }
    }
}

CCampaignData* CCampaignDataManager::pcGetCampaignData(int32_t n) {
    return n == 0 && !s_bRecordMissing ? &g_CampaignData : nullptr;
}

SCampaignDataSaveData* CCampaignDataManager::pcGetCampaignDataSaveData() {
    return s_bRecordMissing ? nullptr : &g_CampaignImage;
}

void CCampaignDataManager::CreateCampaignData(ovra::IMemoryAllocator* /*heap*/) {
    g_StandInJournal.Record("CCampaignDataManager::CreateCampaignData");
    s_bRecordMissing = g_StandInJournal.bTakeFailure("CCampaignDataManager::CreateCampaignData");
    if (!s_bRecordMissing) {
        g_CampaignData.CalcPersonKizuna();
    }
}

void CCampaignDataManager::DeleteCampaignData(ovra::IMemoryAllocator* /*heap*/) {
    g_StandInJournal.Record("CCampaignDataManager::DeleteCampaignData");
    s_bRecordMissing = false;
}

void CCampaignDataManager::ReflectCampaignPerson() {
    g_StandInJournal.Record("CCampaignDataManager::ReflectCampaignPerson");
}
