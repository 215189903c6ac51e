// Trophies (achievements): the raw record, its handle with the achievement value, and the table of 46.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "gamedata/raw_table.h"

struct STrophySaveData : TRawRecord<24> {
    static constexpr SRawField kValue = RawSignedBits(0, 23, 3);  // 0 for an empty record
};
static_assert(sizeof(STrophySaveData) == 24);

using STrophyInit = TRecordInit<STrophySaveData>;

class CTrophy : public TRawHandle<STrophySaveData, OBJECT_KIND_TROPHY> {
public:
    constexpr CTrophy() = default;

    // The achievement value is not 0.
    bool IsDataValid() const override { return nGetValue() != 0; }
    int32_t nGetValue() const { return m_pRecord->nGet<STrophySaveData::kValue>(); }
};

inline constexpr SRawTableForm kTrophyTableForm{.eKind = DATA_KIND_TROPHY};

class CTrophyElement : public TRawTable<CTrophy, 46, kTrophyTableForm> {
public:
    CTrophy* pcGetTrophy(ETrophy n) { return pcGet(static_cast<uint32_t>(n)); }
    const CTrophy* pcGetTrophy(ETrophy n) const { return pcGet(static_cast<uint32_t>(n)); }
};

using STrophyElementBackup = CTrophyElement::SBackup;
static_assert(sizeof(STrophyElementBackup) == 1104);
