// Online ranking pages: the page header, the entries of a page and their texts.
#include "gamedata/net_ranking.h"

#include <cstring>

#include "core/lowlib/func_min_max.h"
#include "gamedata/net_user.h"
#include "gamedata/realm/city_kinds.h"
#include "online/core/net_util.h"

const char* CNetRanking::strGetNameShort(uint32_t n) const
{
    return m_pRecord != nullptr ? strGetNetNameShort(m_pRecord->aby, n) : "";
}

void CNetRankingElement::LoadFromNURO(const SNetRankingInfo* header)
{
    if (header != nullptr) {
        std::memmove(m_Info.aby, header->aby, sizeof(m_Info.aby));
    }
}

void CNetRankingElement::LoadFromNURO(int32_t i, const SNetRanking* entry)
{
    // A header may announce more entries than the page has slots; those past the slots are ignored.
    const int32_t entries = FuncMin(m_Info.nGet<SNetRankingInfo::kEntries>(), static_cast<int32_t>(kCapacity));
    if (entry == nullptr || i < 0 || i >= entries) {
        return;
    }
    std::memmove(pGetRecord(static_cast<uint32_t>(i))->aby, entry->aby, sizeof(entry->aby));
    m_nCount = entries;
}

uint32_t CNetRankingElement::uGetTopIndex() const
{
    const CNetRanking* top = pcGetNetRanking(static_cast<ENetRanking>(0));
    return top != nullptr ? top->uiGetPosition() : 0;
}

const char* CNetRankingElement::strGetUpdateTimeShort() const
{
    return net_util::strGetAdjustTime(
        strGetRecordText(m_Info.pbyGet<SNetRankingInfo::kUpdateTime>(), SNetRankingInfo::kUpdateTime.uiLength));
}

const char* CNetRankingElement::strGetNextTimeShort() const
{
    return net_util::strGetAdjustTime(
        strGetRecordText(m_Info.pbyGet<SNetRankingInfo::kNextTime>(), SNetRankingInfo::kNextTime.uiLength));
}
