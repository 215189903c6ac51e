// Tactics: the raw record, its handle and the table of 256, records kept as raw bytes.
#pragma once

#include "gamedata/data_index.h"
#include "gamedata/raw_table.h"

struct STacticsSaveData : TRawRecord<164> {};
static_assert(sizeof(STacticsSaveData) == 164);

class CTactics : public TRawHandle<STacticsSaveData, OBJECT_KIND_TACTICS> {};

inline constexpr SRawTableForm kTacticsTableForm{.eKind = DATA_KIND_TACTICS, .eCount = ERecordCount::LOADED, .eImage = ERawImage::LOADED};

class CTacticsElement : public TRawTable<CTactics, 256, kTacticsTableForm> {
public:
    CTactics* pcGetTactics(ETactics n) { return pcGet(static_cast<uint32_t>(n)); }
    const CTactics* pcGetTactics(ETactics n) const { return pcGet(static_cast<uint32_t>(n)); }
};
