// Secret plans: the raw record, its handle and the table of 256, records kept as raw bytes.
#pragma once

#include "gamedata/data_index.h"
#include "gamedata/raw_table.h"

struct SHisakuSaveData : TRawRecord<136> {};
static_assert(sizeof(SHisakuSaveData) == 136);

class CHisaku : public TRawHandle<SHisakuSaveData, OBJECT_KIND_HISAKU> {};

inline constexpr SRawTableForm kHisakuTableForm{.eKind = DATA_KIND_HISAKU, .eCount = ERecordCount::LOADED, .eImage = ERawImage::LOADED, .uiAddressable = 60};

class CHisakuElement : public TRawTable<CHisaku, 256, kHisakuTableForm> {
public:
    CHisaku* pcGetHisaku(EHisaku n) { return pcGet(static_cast<uint32_t>(n)); }
    const CHisaku* pcGetHisaku(EHisaku n) const { return pcGet(static_cast<uint32_t>(n)); }
};
