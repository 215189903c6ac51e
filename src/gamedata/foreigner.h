// Foreign tribes: the raw record, its handle and the table of 6, records kept as raw bytes.
#pragma once

#include "gamedata/data_index.h"
#include "gamedata/raw_table.h"

struct SForeignerSaveData : TRawRecord<364> {};
static_assert(sizeof(SForeignerSaveData) == 364);

class CForeigner : public TRawHandle<SForeignerSaveData, OBJECT_KIND_FOREIGNER> {};

inline constexpr SRawTableForm kForeignerTableForm{.eKind = DATA_KIND_FOREIGNER, .eCount = ERecordCount::LOADED, .eImage = ERawImage::LOADED};

class CForeignerElement : public TRawTable<CForeigner, 6, kForeignerTableForm> {
public:
    CForeigner* pcGetForeigner(EForeigner n) { return pcGet(static_cast<uint32_t>(n)); }
    const CForeigner* pcGetForeigner(EForeigner n) const { return pcGet(static_cast<uint32_t>(n)); }
};
