// Promotion expeditions: the raw record, its handle and the table of 50, records kept as raw bytes.
#pragma once

#include "gamedata/data_index.h"
#include "gamedata/raw_table.h"

struct SBattekiExpeditionSaveData : TRawRecord<108> {};
static_assert(sizeof(SBattekiExpeditionSaveData) == 108);

class CBattekiExpedition : public TRawHandle<SBattekiExpeditionSaveData, OBJECT_KIND_BATTEKI_EXPEDITION> {};

inline constexpr SRawTableForm kBattekiExpeditionTableForm{.eKind = DATA_KIND_BATTEKI_EXPEDITION};

class CBattekiExpeditionElement : public TRawTable<CBattekiExpedition, 50, kBattekiExpeditionTableForm> {
public:
    CBattekiExpedition* pcGetBattekiExpedition(EBattekiExpedition n) { return pcGet(static_cast<uint32_t>(n)); }
    const CBattekiExpedition* pcGetBattekiExpedition(EBattekiExpedition n) const { return pcGet(static_cast<uint32_t>(n)); }
};
