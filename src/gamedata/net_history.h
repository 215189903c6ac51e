// The online match history: the record (newest match first), its handle and the table of 20 with its
// count word.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "gamedata/net_table.h"

struct SNetHistoryList : TRawRecord<72> {
    static constexpr SRawBytes kSlot = RawBytes(0, 8);    // 64-bit: the match's slot in the online core's history
    static constexpr SRawBytes kName = RawBytes(8, 17);   // the opponent's name
    static constexpr SRawBytes kTime = RawBytes(25, 21);  // "%4d-%02d-%02d %02d:%02d:%02d", or empty
    static constexpr SRawField kValue = RawU16(46);       // copied from the online core's entry
    static constexpr SRawField kNameValue = RawI32(48);
    static constexpr SRawField kResult = RawU8(52);       // 0 defeat, 1 victory, 2 draw
    static constexpr SRawField kValue2 = RawU8(53);       // copied from the online core's entry
    static constexpr SRawField kUserId = RawU32(56);      // the opponent's user id
};
static_assert(sizeof(SNetHistoryList) == 72);

class CNetHistory : public TRawHandle<SNetHistoryList, OBJECT_KIND_NET_HISTORY> {
public:
    constexpr CNetHistory() = default;

    // The opponent's name shortened to n bytes (net_util::strGetShortString); the match time in the
    // display form (empty texts while unbound).
    const char* strGetUserNameShort(uint32_t n) const;
    const char* strGetTimeShort() const;
    // The opponent's name and the match time as stored (never read past their fields); empty texts
    // while unbound.
    const char* strGetUserName() const;
    const char* strGetTime() const;
    // The 32-bit key word after the time (the history listing leaves it 0); 0 while unbound.
    int32_t nGetKey() const { return m_pRecord != nullptr ? m_pRecord->nGet<SNetHistoryList::kNameValue>() : 0; }
    // The opponent's user id and the result; 0 while unbound.
    uint32_t GetUserId() const { return m_pRecord != nullptr ? m_pRecord->uiGet<SNetHistoryList::kUserId>() : 0; }
    int32_t nGetResult() const { return m_pRecord != nullptr ? m_pRecord->nGet<SNetHistoryList::kResult>() : 0; }
};

inline constexpr SRawTableForm kNetHistoryTableForm{.eImage = ERawImage::NONE, .bSaveFile = false};

class CNetHistoryElement : public TNetTable<CNetHistory, 20, kNetHistoryTableForm, 0> {
public:
    CNetHistory* pcGetNetHistory(ENetHistory n) { return pcGetCounted(static_cast<uint32_t>(n)); }
    const CNetHistory* pcGetNetHistory(ENetHistory n) const { return pcGetCounted(static_cast<uint32_t>(n)); }
};
