// Online rankings: the raw ranking record, its handle and the table of 100 with its count word and
// the 64-byte block after the records.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "gamedata/raw_table.h"

struct SNetRankingSaveData : TRawRecord<52> {};
static_assert(sizeof(SNetRankingSaveData) == 52);

class CNetRanking : public TRawHandle<SNetRankingSaveData, OBJECT_KIND_NET_RANKING> {};

inline constexpr SRawTableForm kNetRankingTableForm{.eImage = ERawImage::NONE, .bSaveFile = false};

class CNetRankingElement : public TRawTable<CNetRanking, 100, kNetRankingTableForm> {
public:
    CNetRanking* pcGetNetRanking(ENetRanking n) { return pcGet(static_cast<uint32_t>(n)); }
    const CNetRanking* pcGetNetRanking(ENetRanking n) const { return pcGet(static_cast<uint32_t>(n)); }

private:
    [[maybe_unused]] int32_t m_nCount = 0;
    [[maybe_unused]] uint8_t m_abyBlock[64] = {};
};
