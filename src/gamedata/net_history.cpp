// The online match history: the opponent's name and the match time as texts.
#include "gamedata/net_history.h"

#include "gamedata/realm/city_kinds.h"
#include "online/core/net_util.h"

const char* CNetHistory::strGetUserNameShort(uint32_t n) const
{
    if (m_pRecord == nullptr) {
        return "";
    }
    const char* name = strGetRecordText(m_pRecord->pbyGet<SNetHistoryList::kName>(), SNetHistoryList::kName.uiLength);
    return net_util::strGetShortString(name, n);
}

const char* CNetHistory::strGetTimeShort() const
{
    if (m_pRecord == nullptr) {
        return "";
    }
    const char* time = strGetRecordText(m_pRecord->pbyGet<SNetHistoryList::kTime>(), SNetHistoryList::kTime.uiLength);
    return net_util::strGetAdjustTime(time);
}
