// Generated names for made officers: the raw name record, its handle and the table of 400.
#pragma once

#include "gamedata/data_index.h"
#include "gamedata/raw_table.h"

struct SMakeNameSaveData : TRawRecord<40> {};
static_assert(sizeof(SMakeNameSaveData) == 40);

class CMakeName : public TRawHandle<SMakeNameSaveData, OBJECT_KIND_MAKE_NAME> {};

inline constexpr SRawTableForm kMakeNameTableForm{.eKind = DATA_KIND_MAKE_NAME, .eImage = ERawImage::NONE};

// Through a save file only record 0 moves: 40 bytes.
class CMakeNameElement : public TRawTable<CMakeName, 400, kMakeNameTableForm> {
public:
    CMakeName* pcGetMakeName(EMakeName n) { return pcGet(static_cast<uint32_t>(n)); }
    const CMakeName* pcGetMakeName(EMakeName n) const { return pcGet(static_cast<uint32_t>(n)); }

    bool Save(CSaveDataFile& file) const override {
        return bWriteSaveDataPiece(file, pbyGetRecordBytes(), kRecordBytes);
    }
    bool Load(CSaveDataFile& file) override { return bReadSaveDataPiece(file, pbyGetRecordBytes(), kRecordBytes); }
};
