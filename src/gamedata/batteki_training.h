// Promotion trainings: the record (name, category and four options, each a kind, an ability bonus,
// a skill and a success rate), its handle with the option table and the cap test, and the table of 50.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "gamedata/raw_table.h"
#include "gamedata/realm/city_kinds.h"

class CBattekiPerson;

struct SBattekiTrainingSaveData : TRawRecord<52> {
    static constexpr SRawField kNumber = RawSignedBits(0, 31, 25);
    static constexpr SRawBytes kName = RawBytes(1, 15);
    static constexpr SRawField kCategory = RawSignedBits(16, 15, 12);
    // The four options; their fields lie at scattered places.
    static constexpr SRawField kKind[4] = {RawSignedBits(16, 11, 8), RawSignedBits(20, 17, 14),
                                           RawSignedBits(24, 23, 20), RawSignedBits(28, 23, 20)};
    static constexpr SRawField kBonus[4] = {RawI8(19), RawSignedBits(20, 13, 6), RawSignedBits(24, 19, 12),
                                            RawSignedBits(28, 19, 12)};
    static constexpr SRawField kSkill[4] = {RawSignedBits(20, 31, 26), RawSignedBits(20, 5, 0),
                                            RawSignedBits(24, 11, 6), RawSignedBits(28, 11, 6)};
    static constexpr SRawField kRate[4] = {RawSignedBits(20, 25, 18), RawI8(24), RawI8(28), RawI8(32)};
};
static_assert(sizeof(SBattekiTrainingSaveData) == 52);

// The index of a training option, 0..3.
enum EBATTEKI_TRAINING_INDEX : int32_t {};

// One training option: kind (0 leadership, 1 war, 2 politics, 3 intelligence, 4 a skill), ability
// bonus, skill number, success rate in percent, and the option's index in the record.
struct SBattekiTrainingTypeParam {
    int32_t nKind;
    int32_t nBonus;
    int32_t nSkill;
    int32_t nRate;
    int32_t nIndex;
};
static_assert(sizeof(SBattekiTrainingTypeParam) == 20);

class CBattekiTraining : public TRawHandle<SBattekiTrainingSaveData, OBJECT_KIND_BATTEKI_TRAINING> {
public:
    using S = SBattekiTrainingSaveData;
    static constexpr uint32_t kOptionNum = 4;
    // An ability raised past this sum cannot be trained.
    static constexpr int32_t kAbilityCap = 90;

    constexpr CBattekiTraining() = default;

    EBattekiTraining eGetNumber() const { return static_cast<EBattekiTraining>(m_pRecord->nGet<S::kNumber>()); }
    const char* strGetName() const { return strGetRecordText(m_pRecord->pbyGet<S::kName>(), S::kName.uiLength); }
    int32_t nGetCategory() const { return m_pRecord->nGet<S::kCategory>(); }
    // Option index's fields in record order; kind -1 and the other fields 0 for an index past 3,
    // except the bonus, which is -1 there.
    int32_t eGetTrainingKind(EBATTEKI_TRAINING_INDEX index) const;
    int32_t nGetAbilityBonus(EBATTEKI_TRAINING_INDEX index) const;
    int32_t eGetSkill(EBATTEKI_TRAINING_INDEX index) const;
    int32_t nGetSuccessRate(EBATTEKI_TRAINING_INDEX index) const;

    // out[0..3] := the four options in record order; sorted by falling success rate (equal rates
    // keeping record order) when sort is non-zero. Each entry keeps the index of its option.
    void SetTrainingParamToStruct(SBattekiTrainingTypeParam* out, int32_t sort) const;
    // Whether the option at place index of the options sorted by falling success rate cannot be
    // passed by the promoted officer: an ability option whose ability plus the bonus of record
    // option index exceeds 90, or a skill option whose skill he has. True without an officer record;
    // false for an index outside 0..3.
    bool IsAbsolutelyFail(const CBattekiPerson* person, EBATTEKI_TRAINING_INDEX index) const;

    // The comparator of the option sort: above 0 when left's success rate is below right's.
    static int32_t nCompareTrainingSuccessRate(void* context, const void* left, const void* right);
};

inline constexpr SRawTableForm kBattekiTrainingTableForm{.eKind = DATA_KIND_BATTEKI_TRAINING};

class CBattekiTrainingElement : public TRawTable<CBattekiTraining, 50, kBattekiTrainingTableForm> {
public:
    CBattekiTraining* pcGetBattekiTraining(EBattekiTraining n) { return pcGet(static_cast<uint32_t>(n)); }
    const CBattekiTraining* pcGetBattekiTraining(EBattekiTraining n) const { return pcGet(static_cast<uint32_t>(n)); }
};
using SBattekiTrainingElementBackup = CBattekiTrainingElement::SBackup;
