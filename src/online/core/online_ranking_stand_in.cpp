// The least form of the online ranking client: the recorded discard, request starts that are recorded
// and refused (no ranking request is made yet), and the completions' state changes.
#include "gamedata/stand_in_journal.h"
#include "online/core/online_ranking.h"

namespace {

// A refused start: state 5, false.
bool bRefuse(COnlineRanking* ranking, const char* op)
{
    g_StandInJournal.Record(op);
    ranking->SetState(COnlineRanking::STATE_FAILED);
    return false;
}

}  // namespace

bool COnlineRanking::bTryWriteScore(const SNetUserData* /*user*/, const SNetUserDetailData* /*detail*/)
{
    return bRefuse(this, "COnlineRanking::bTryWriteScore");
}

bool COnlineRanking::bTryUploadCommonData(const SNetUserData* /*user*/, const SNetUserDetailData* /*detail*/)
{
    return bRefuse(this, "COnlineRanking::bTryUploadCommonData");
}

bool COnlineRanking::bTryReadScore(uint32_t /*first*/) { return bRefuse(this, "COnlineRanking::bTryReadScore"); }

bool COnlineRanking::bTryReadScoreByPlayer(const SceNpId& /*id*/)
{
    return bRefuse(this, "COnlineRanking::bTryReadScoreByPlayer");
}

void COnlineRanking::OnServiceRankingWrite(int32_t result, const void* /*data*/)
{
    if (result != 0) {
        m_uiState = STATE_FAILED;
    } else if (m_uiState == STATE_WRITING_SCORE) {
        m_uiState = STATE_SCORE_WRITTEN;
    } else if (m_uiState == STATE_UPLOADING_COMMON_DATA) {
        m_uiState = STATE_DONE;
    }
}

void COnlineRanking::OnServiceRankingRead(int32_t result, const void* /*data*/)
{
    m_uiState = result != 0 ? STATE_FAILED : STATE_DONE;
}

void COnlineRanking::DiscardRanking()
{
    g_StandInJournal.Record("COnlineRanking::DiscardRanking");
    m_bHeld = false;
}
