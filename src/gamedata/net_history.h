// Online battle history: the raw record, its handle and the table of 20, records kept as raw bytes.
#pragma once

#include "gamedata/data_index.h"
#include "gamedata/raw_table.h"

struct SNetHistorySaveData : TRawRecord<72> {};
static_assert(sizeof(SNetHistorySaveData) == 72);

class CNetHistory : public TRawHandle<SNetHistorySaveData, OBJECT_KIND_NET_HISTORY> {};

inline constexpr SRawTableForm kNetHistoryTableForm{.eImage = ERawImage::NONE, .bSaveFile = false};

class CNetHistoryElement : public TRawTable<CNetHistory, 20, kNetHistoryTableForm> {
public:
    CNetHistory* pcGetNetHistory(ENetHistory n) { return pcGet(static_cast<uint32_t>(n)); }
    const CNetHistory* pcGetNetHistory(ENetHistory n) const { return pcGet(static_cast<uint32_t>(n)); }
};
