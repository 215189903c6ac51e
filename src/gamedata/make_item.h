// Made-item slots: the raw record, its handle and the table of 50, records kept as raw bytes.
#pragma once

#include <cstdint>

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

    // The made-item data's block: the 50 link words, unscrambled, to or from a byte buffer; each
    // returns the bytes moved, 0 for a null buffer. The table is no part of the save image.
    uint32_t SaveSaveDataToMemory(uint8_t* out) const;
    uint32_t LoadSaveDataFromMemory(const uint8_t* in);
};
