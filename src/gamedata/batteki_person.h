// Promoted officers: the raw record, its handle and the table of 10, records kept as raw bytes.
#pragma once

#include "gamedata/data_index.h"
#include "gamedata/raw_table.h"

struct SBattekiPersonSaveData : TRawRecord<160> {};
static_assert(sizeof(SBattekiPersonSaveData) == 160);

class CBattekiPerson : public TRawHandle<SBattekiPersonSaveData, OBJECT_KIND_BATTEKI_PERSON> {};

inline constexpr SRawTableForm kBattekiPersonTableForm{};

class CBattekiPersonElement : public TRawTable<CBattekiPerson, 10, kBattekiPersonTableForm> {
public:
    CBattekiPerson* pcGetBattekiPerson(EBattekiPerson n) { return pcGet(static_cast<uint32_t>(n)); }
    const CBattekiPerson* pcGetBattekiPerson(EBattekiPerson n) const { return pcGet(static_cast<uint32_t>(n)); }
};
