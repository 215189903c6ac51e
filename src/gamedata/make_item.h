// Made-item slots: the raw record, its handle and the table of 50, records kept as raw bytes.
#pragma once

#include "gamedata/data_index.h"
#include "gamedata/raw_table.h"

struct SMakeItemSaveData : TRawRecord<4> {};
static_assert(sizeof(SMakeItemSaveData) == 4);

class CMakeItem : public TRawHandle<SMakeItemSaveData, OBJECT_KIND_MAKE_ITEM> {};

inline constexpr SRawTableForm kMakeItemTableForm{.eImage = ERawImage::NONE, .bSaveFile = false};

class CMakeItemElement : public TRawTable<CMakeItem, 50, kMakeItemTableForm> {
public:
    CMakeItem* pcGetMakeItem(EMakeItem n) { return pcGet(static_cast<uint32_t>(n)); }
    const CMakeItem* pcGetMakeItem(EMakeItem n) const { return pcGet(static_cast<uint32_t>(n)); }
};
