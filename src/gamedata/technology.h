// Technologies: the raw record, its handle and the table of 22, records kept as raw bytes.
#pragma once

#include "gamedata/data_index.h"
#include "gamedata/raw_table.h"

struct STechnologySaveData : TRawRecord<240> {};
static_assert(sizeof(STechnologySaveData) == 240);

class CTechnology : public TRawHandle<STechnologySaveData, OBJECT_KIND_TECHNOLOGY> {};

inline constexpr SRawTableForm kTechnologyTableForm{.eKind = DATA_KIND_TECHNOLOGY};

class CTechnologyElement : public TRawTable<CTechnology, 22, kTechnologyTableForm> {
public:
    CTechnology* pcGetTechnology(ETechnology n) { return pcGet(static_cast<uint32_t>(n)); }
    const CTechnology* pcGetTechnology(ETechnology n) const { return pcGet(static_cast<uint32_t>(n)); }
};
