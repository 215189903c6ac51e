// The online match history: the opponent's name and the match time as texts.
#include "gamedata/net_history.h"

#include "gamedata/realm/city_kinds.h"
#include "online/core/net_util.h"

// Gives the opponent's name and the match time as texts, either as stored or in a short form. The
// short forms pass the stored text through net_util, and they test the record first so that an
// unbound handle gives an empty text without that step.
const char* CNetHistory::strGetUserName() const
{
    return m_pRecord != nullptr
        ? strGetRecordText(m_pRecord->pbyGet<SNetHistoryList::kName>(), SNetHistoryList::kName.uiLength)
        : "";
}

const char* CNetHistory::strGetTime() const
{
    return m_pRecord != nullptr
        ? strGetRecordText(m_pRecord->pbyGet<SNetHistoryList::kTime>(), SNetHistoryList::kTime.uiLength)
        : "";
}

const char* CNetHistory::strGetUserNameShort(uint32_t n) const
{
    return m_pRecord != nullptr ? net_util::strGetShortString(strGetUserName(), n) : "";
}

const char* CNetHistory::strGetTimeShort() const
{
    return m_pRecord != nullptr ? net_util::strGetAdjustTime(strGetTime()) : "";
}
