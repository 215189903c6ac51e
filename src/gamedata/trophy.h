// Trophies (achievements): the raw record, its handle and the table of 46, records kept as raw bytes.
#pragma once

#include "gamedata/data_index.h"
#include "gamedata/raw_table.h"

struct STrophySaveData : TRawRecord<24> {};
static_assert(sizeof(STrophySaveData) == 24);

class CTrophy : public TRawHandle<STrophySaveData, OBJECT_KIND_TROPHY> {};

inline constexpr SRawTableForm kTrophyTableForm{.eKind = DATA_KIND_TROPHY};

class CTrophyElement : public TRawTable<CTrophy, 46, kTrophyTableForm> {
public:
    CTrophy* pcGetTrophy(ETrophy n) { return pcGet(static_cast<uint32_t>(n)); }
    const CTrophy* pcGetTrophy(ETrophy n) const { return pcGet(static_cast<uint32_t>(n)); }
};
