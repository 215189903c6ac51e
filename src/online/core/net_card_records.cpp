// The card requests' result records' accessors.
#include "online/core/net_card_records.h"

#include <cstring>

#include "online/core/net_util.h"

namespace {
using Side = _SNetHistorySide2;
}  // namespace

// Prepares ranking page requests and reads booked match details out of raw side bytes. The side
// and card accessors pass a field description to nSide or nCard, which check the indices before
// touching the bytes and otherwise return the given fallback. Names and times go through text
// helpers on their way to the screen. SetIndex makes the request a lookup by position, wiping the
// name, rank and brave so that no earlier search key remains beside it.
void CNetGetRanking::SetIndex(uint32_t i)
{
    m_Data.uiStartIndex = i;
    m_Data.bySearchSet = 1;
    m_Data.nSearchBrave = -1;
    m_Data.uiSearchRank = 0;
    std::memset(m_Data.szName, 0, sizeof(m_Data.szName));
}

const _SNetRecordCardData* CNetHistoryDetail::psGetRecordCardData(uint32_t side) const
{
    const uint8_t* s = pbySide(side);
    // Points into this record without copying, so the result lives no longer than the record does.
    return s != nullptr ? reinterpret_cast<const _SNetRecordCardData*>(s + Side::kRecordCardOffset) : nullptr;
}

const char* CNetHistoryDetail::strGetUserName(uint32_t side) const
{
    // One buffer for each side lets a screen hold both names at once. The next call for the same
    // side, even on another record, overwrites the text.
    static char s_szName[2][_SNetRecordCardData::kNameBytes];
    const _SNetRecordCardData* card = psGetRecordCardData(side);
    // This test also guards the buffer index below: a side of 2 or more has no card and returns
    // here.
    if (card == nullptr) {
        return "";
    }
    card->GetName(s_szName[side]);
    return s_szName[side];
}

const char* CNetHistoryDetail::strGetUserNameShort(uint32_t side, uint32_t n) const
{
    return net_util::strGetShortString(strGetUserName(side), n);
}

SceNpId CNetHistoryDetail::GetNpId(uint32_t side) const
{
    return SceNpId{static_cast<uint32_t>(nSide<Side::kAccountId>(side, 0))};
}

uint32_t CNetHistoryDetail::uGetHeadQuarterSoldierInit(uint32_t side) const
{
    return static_cast<uint32_t>(nSide<Side::kHqTroopsStart>(side, 0));
}
uint32_t CNetHistoryDetail::uGetHeadQuarterSoldier(uint32_t side) const
{
    return static_cast<uint32_t>(nSide<Side::kHqTroopsEnd>(side, 0));
}
int32_t CNetHistoryDetail::nGetHeadQuarterDamage(uint32_t side) const { return nSide<Side::kHqDamage>(side, 0); }
int32_t CNetHistoryDetail::nGetHeadQuarterDefeatCount(uint32_t side) const { return nSide<Side::kHqDefeats>(side, 0); }
int32_t CNetHistoryDetail::nGetHeadQuarterDestructionCount(uint32_t side) const
{
    return nSide<Side::kHqDestructions>(side, 0);
}
int32_t CNetHistoryDetail::nGetGainRate(uint32_t side) const { return nSide<Side::kGainRate>(side, 0); }
// The fallback is -1 so that a missing side can be told from a stored 0.
int32_t CNetHistoryDetail::eGetUseHisaku(uint32_t side) const { return nSide<Side::kHisaku>(side, -1); }

int32_t CNetHistoryDetail::nGetInitSoldier(uint32_t side, uint32_t card) const
{
    // The indices are unsigned, so a -1 passed by a caller becomes a huge value, fails the range
    // check and gives 0.
    return nCard<Side::kCardTroopsStart>(side, card, 0);
}
int32_t CNetHistoryDetail::nGetSoldier(uint32_t side, uint32_t card) const
{
    return nCard<Side::kCardTroopsEnd>(side, card, 0);
}
int32_t CNetHistoryDetail::nGetDefeatSoldier(uint32_t side, uint32_t card) const
{
    return nCard<Side::kCardDefeated>(side, card, 0);
}
int32_t CNetHistoryDetail::nGetDefeatCount(uint32_t side, uint32_t card) const
{
    return nCard<Side::kCardDefeats>(side, card, 0);
}
int32_t CNetHistoryDetail::nGetDestructionCount(uint32_t side, uint32_t card) const
{
    return nCard<Side::kCardDestructions>(side, card, 0);
}
int32_t CNetHistoryDetail::nGetTacticsCount(uint32_t side, uint32_t card) const
{
    return nCard<Side::kCardTactics>(side, card, 0);
}
int32_t CNetHistoryDetail::eGetCardID(uint32_t side, uint32_t card) const { return nCard<Side::kCardKind>(side, card, -1); }

const char* CNetHistoryDetail::strGetTimeShort() const
{
    // One byte longer than szTime and zeroed, so the text is terminated even when all 20 bytes are
    // filled.
    char time[sizeof(m_Data.szTime) + 1] = {};
    std::memcpy(time, m_Data.szTime, sizeof(m_Data.szTime));
    return net_util::strGetAdjustTime(time);
}

// Asked of net_util at the time of the call, not read from the record, so Clear does not change
// it.
bool CNetEndUserMatchResult::IsCampaign() const { return net_util::isCampaign(); }

void CNetEndUserMatchResult::Clear()
{
    m_Data = _SNetEndUserMatchResult{};
    // aRecordCard has no initialiser in the result struct, so its bytes are zeroed here whatever
    // defaults the card type has.
    for (_SNetRecordCardData& card : m_Data.aRecordCard) {
        std::memset(card.aby, 0, sizeof(card.aby));
    }
}
