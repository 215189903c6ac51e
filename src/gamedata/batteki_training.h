// Promotion trainings: the raw record, its handle and the table of 50, records kept as raw bytes.
#pragma once

#include "gamedata/data_index.h"
#include "gamedata/raw_table.h"

struct SBattekiTrainingSaveData : TRawRecord<52> {};
static_assert(sizeof(SBattekiTrainingSaveData) == 52);

class CBattekiTraining : public TRawHandle<SBattekiTrainingSaveData, OBJECT_KIND_BATTEKI_TRAINING> {};

inline constexpr SRawTableForm kBattekiTrainingTableForm{.eKind = DATA_KIND_BATTEKI_TRAINING};

class CBattekiTrainingElement : public TRawTable<CBattekiTraining, 50, kBattekiTrainingTableForm> {
public:
    CBattekiTraining* pcGetBattekiTraining(EBattekiTraining n) { return pcGet(static_cast<uint32_t>(n)); }
    const CBattekiTraining* pcGetBattekiTraining(EBattekiTraining n) const { return pcGet(static_cast<uint32_t>(n)); }
};
