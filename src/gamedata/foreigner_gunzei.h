// Foreign armies: the raw record, its handle and the table of 6, records kept as raw bytes.
#pragma once

#include "gamedata/data_index.h"
#include "gamedata/raw_table.h"

struct SForeignerGunzeiSaveData : TRawRecord<80> {};
static_assert(sizeof(SForeignerGunzeiSaveData) == 80);

class CForeignerGunzei : public TRawHandle<SForeignerGunzeiSaveData, OBJECT_KIND_FOREIGNER_GUNZEI> {};

inline constexpr SRawTableForm kForeignerGunzeiTableForm{.eKind = DATA_KIND_FOREIGNER_GUNZEI};

class CForeignerGunzeiElement : public TRawTable<CForeignerGunzei, 6, kForeignerGunzeiTableForm> {
public:
    CForeignerGunzei* pcGetForeignerGunzei(EForeignerGunzei n) { return pcGet(static_cast<uint32_t>(n)); }
    const CForeignerGunzei* pcGetForeignerGunzei(EForeignerGunzei n) const { return pcGet(static_cast<uint32_t>(n)); }
};
