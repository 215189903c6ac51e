// Online ranking pages: the ranking entry, its handle, the page header and the table of 100 entries
// with its count word and the page header.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "gamedata/net_table.h"
#include "gamedata/net_user.h"

// An entry: the record card data (44 bytes, fields as the user records'), then these.
struct SNetRanking : TRawRecord<52> {
    static constexpr SRawField kPosition = RawI32(44);  // position in the ranking
    static constexpr SRawField kUserId = RawU32(48);
};
static_assert(sizeof(SNetRanking) == 52);

// The page header.
struct SNetRankingInfo : TRawRecord<64> {
    static constexpr SRawField kEntries = RawI32(0);          // entries in the page
    static constexpr SRawField kTotal = RawI32(16);           // ranked players
    static constexpr SRawBytes kUpdateTime = RawBytes(20, 21);
    static constexpr SRawBytes kNextTime = RawBytes(41, 21);
};
static_assert(sizeof(SNetRankingInfo) == 64);

class CNetRanking : public TRawHandle<SNetRanking, OBJECT_KIND_NET_RANKING> {
public:
    constexpr CNetRanking() = default;

    // The player name shortened to n bytes (net_util::strGetShortString); empty while unbound.
    const char* strGetNameShort(uint32_t n) const;
    // The position in the ranking; 0 while unbound.
    uint32_t uiGetPosition() const { return m_pRecord != nullptr ? m_pRecord->uiGet<SNetRanking::kPosition>() : 0; }
    // The record card's brave points, rank, matches, wins and losses; 0 while unbound.
    int32_t nGetBrave() const { return nGetCard<SNetRecordCardData::kBrave>(); }
    int32_t nGetRank() const { return nGetCard<SNetRecordCardData::kRank>(); }
    int32_t nGetPlay() const { return nGetCard<SNetRecordCardData::kPlay>(); }
    int32_t nGetWin() const { return nGetCard<SNetRecordCardData::kWin>(); }
    int32_t nGetLose() const { return nGetCard<SNetRecordCardData::kLose>(); }

private:
    template <SRawField F>
    int32_t nGetCard() const
    {
        return m_pRecord != nullptr ? m_pRecord->nGet<F>() : 0;
    }
};

inline constexpr SRawTableForm kNetRankingTableForm{.eImage = ERawImage::NONE, .bSaveFile = false};

class CNetRankingElement : public TNetTable<CNetRanking, 100, kNetRankingTableForm, 0> {
public:
    CNetRanking* pcGetNetRanking(ENetRanking n) { return pcGetCounted(static_cast<uint32_t>(n)); }
    const CNetRanking* pcGetNetRanking(ENetRanking n) const { return pcGetCounted(static_cast<uint32_t>(n)); }

    // Copies a page header; null does nothing.
    void LoadFromNURO(const SNetRankingInfo* header);
    // Copies entry i of the page into slot i and makes the count the header's entry count, both held
    // to the 100 slots; nothing for i outside 0..(that count - 1) or a null entry.
    void LoadFromNURO(int32_t i, const SNetRanking* entry);

    // The position of entry 0; 0 when the page is empty.
    uint32_t uGetTopIndex() const;
    // The header's time of the last and of the next update, in the display form.
    const char* strGetUpdateTimeShort() const;
    const char* strGetNextTimeShort() const;

    const SNetRankingInfo& GetInfo() const { return m_Info; }

private:
    SNetRankingInfo m_Info;
};
