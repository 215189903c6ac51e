// Duel cards of the single-combat card game: the raw record, its handle with the points against each
// card type, and the table of 8.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "gamedata/raw_table.h"

struct SSingleCombatCardSaveData : TRawRecord<60> {
    static constexpr uint32_t kTypeNum = 8;
    static constexpr SRawField kType = RawSignedBits(0, 31, 27);
    static constexpr SRawArray kPoint = RawArray(RawI32(8), kTypeNum);  // strength against card type t
};
static_assert(sizeof(SSingleCombatCardSaveData) == 60);

using SSingleCombatCardInit = TRecordInit<SSingleCombatCardSaveData>;

// Every record is valid (the base IsDataValid).
class CSingleCombatCard : public TRawHandle<SSingleCombatCardSaveData, OBJECT_KIND_SINGLE_COMBAT_CARD> {
public:
    constexpr CSingleCombatCard() = default;

    int32_t nGetType() const { return m_pRecord->nGet<SSingleCombatCardSaveData::kType>(); }
    // The card's points against card type t (0..7); 0 otherwise.
    int32_t nGetPoint(uint32_t t) const { return m_pRecord->nGetAt<SSingleCombatCardSaveData::kPoint>(t); }
};

inline constexpr SRawTableForm kSingleCombatCardTableForm{.eKind = DATA_KIND_SINGLE_COMBAT_CARD};

class CSingleCombatCardElement : public TRawTable<CSingleCombatCard, 8, kSingleCombatCardTableForm> {
public:
    CSingleCombatCard* pcGetSingleCombatCard(ESingleCombatCard n) { return pcGet(static_cast<uint32_t>(n)); }
    const CSingleCombatCard* pcGetSingleCombatCard(ESingleCombatCard n) const { return pcGet(static_cast<uint32_t>(n)); }
};

using SSingleCombatCardElementBackup = CSingleCombatCardElement::SBackup;
static_assert(sizeof(SSingleCombatCardElementBackup) == 480);
