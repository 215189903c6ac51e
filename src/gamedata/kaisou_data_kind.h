// Reminiscence kinds: the raw record, its handle and the table of 100, records kept as raw bytes.
#pragma once

#include "gamedata/data_index.h"
#include "gamedata/raw_table.h"

struct SKaisouDataKindSaveData : TRawRecord<52> {};
static_assert(sizeof(SKaisouDataKindSaveData) == 52);

class CKaisouDataKind : public TRawHandle<SKaisouDataKindSaveData, OBJECT_KIND_KAISOU_DATA_KIND> {};

inline constexpr SRawTableForm kKaisouDataKindTableForm{.eKind = DATA_KIND_KAISOU_DATA_KIND};

class CKaisouDataKindElement : public TRawTable<CKaisouDataKind, 100, kKaisouDataKindTableForm> {
public:
    CKaisouDataKind* pcGetKaisouDataKind(EKaisouDataKind n) { return pcGet(static_cast<uint32_t>(n)); }
    const CKaisouDataKind* pcGetKaisouDataKind(EKaisouDataKind n) const { return pcGet(static_cast<uint32_t>(n)); }
};
