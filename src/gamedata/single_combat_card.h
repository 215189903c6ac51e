// Single-combat cards: the raw record, its handle and the table of 8, records kept as raw bytes.
#pragma once

#include "gamedata/data_index.h"
#include "gamedata/raw_table.h"

struct SSingleCombatCardSaveData : TRawRecord<60> {};
static_assert(sizeof(SSingleCombatCardSaveData) == 60);

class CSingleCombatCard : public TRawHandle<SSingleCombatCardSaveData, OBJECT_KIND_SINGLE_COMBAT_CARD> {};

inline constexpr SRawTableForm kSingleCombatCardTableForm{.eKind = DATA_KIND_SINGLE_COMBAT_CARD};

class CSingleCombatCardElement : public TRawTable<CSingleCombatCard, 8, kSingleCombatCardTableForm> {
public:
    CSingleCombatCard* pcGetSingleCombatCard(ESingleCombatCard n) { return pcGet(static_cast<uint32_t>(n)); }
    const CSingleCombatCard* pcGetSingleCombatCard(ESingleCombatCard n) const { return pcGet(static_cast<uint32_t>(n)); }
};
