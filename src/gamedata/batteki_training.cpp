// Promotion trainings: the option fields, the option table sorted by success rate and the cap test.
#include "gamedata/batteki_training.h"

#include "gamedata/batteki_person.h"
#include "rules/quorfunc.h"

namespace {

// The unsigned cast turns a negative index into a huge number, so one comparison rejects both -1
// and 4.
bool isOption(EBATTEKI_TRAINING_INDEX index) { return static_cast<uint32_t>(index) < CBattekiTraining::kOptionNum; }

// The four options' fields at run time (the record toolkit takes fields as constants).
int32_t nGetOptionField(const SBattekiTrainingSaveData& record, const SRawField (&fields)[4],
                        EBATTEKI_TRAINING_INDEX index) {
    // Indexes the array unchecked; callers must have passed isOption first.
    return nGetRawField(record.aby, fields[static_cast<uint32_t>(index)]);
}

}  // namespace

int32_t CBattekiTraining::eGetTrainingKind(EBATTEKI_TRAINING_INDEX index) const {
    return isOption(index) ? nGetOptionField(*m_pRecord, S::kKind, index) : -1;
}

int32_t CBattekiTraining::nGetAbilityBonus(EBATTEKI_TRAINING_INDEX index) const {
    return isOption(index) ? nGetOptionField(*m_pRecord, S::kBonus, index) : -1;
}

int32_t CBattekiTraining::eGetSkill(EBATTEKI_TRAINING_INDEX index) const {
    return isOption(index) ? nGetOptionField(*m_pRecord, S::kSkill, index) : 0;
}

int32_t CBattekiTraining::nGetSuccessRate(EBATTEKI_TRAINING_INDEX index) const {
    return isOption(index) ? nGetOptionField(*m_pRecord, S::kRate, index) : 0;
}

// The signs are reversed to sort downwards: 40 against 70 gives 1, which puts 70 first.
int32_t CBattekiTraining::nCompareTrainingSuccessRate(void* /*context*/, const void* left, const void* right) {
    const int32_t l = static_cast<const SBattekiTrainingTypeParam*>(left)->nRate;
    const int32_t r = static_cast<const SBattekiTrainingTypeParam*>(right)->nRate;
    return l < r ? 1 : (l > r ? -1 : 0);
}

// The caller must supply room for four entries, whatever the sort flag.
void CBattekiTraining::SetTrainingParamToStruct(SBattekiTrainingTypeParam* out, int32_t sort) const {
    if (out == nullptr) {
        return;
    }
    for (uint32_t i = 0; i < kOptionNum; ++i) {
        const auto index = static_cast<EBATTEKI_TRAINING_INDEX>(i);
        out[i] = SBattekiTrainingTypeParam{eGetTrainingKind(index), nGetAbilityBonus(index), eGetSkill(index),
                                           nGetSuccessRate(index), static_cast<int32_t>(i)};
    }
    if (sort != 0) {
        // Rates 30, 80, 50, 80 come out with nIndex 1, 3, 2, 0. The last argument is the context,
        // which the comparator ignores.
        quorfunc::MargeSort(out, kOptionNum, sizeof(SBattekiTrainingTypeParam), &nCompareTrainingSuccessRate, out);
    }
}

bool CBattekiTraining::IsAbsolutelyFail(const CBattekiPerson* person, EBATTEKI_TRAINING_INDEX index) const {
    // Tested before the index, so a null officer record gives true even with an index out of
    // range.
    if (person == nullptr) {
        return true;
    }
    if (!isOption(index)) {
        return false;
    }
    // Sorting works on this local copy; the record keeps its order.
    SBattekiTrainingTypeParam options[kOptionNum];
    SetTrainingParamToStruct(options, 1);
    const SBattekiTrainingTypeParam& option = options[static_cast<uint32_t>(index)];
    int32_t ability = 0;
    // Kind 2 is politics and 3 intelligence, the reverse of kParamChiryoku and kParamSeiji in
    // CBattekiPerson, so the two numberings must not be mixed.
    switch (option.nKind) {
    case 0: ability = person->nGetTousotsu(); break;
    case 1: ability = person->nGetBuryoku(); break;
    case 2: ability = person->nGetSeiji(); break;
    case 3: ability = person->nGetChiryoku(); break;
    // A skill option is settled here, without the bonus or the cap.
    case 4: return person->IsGetSkills(static_cast<ESkill>(option.nSkill));
    default: return false;
    }
    // The getters give -1 when the record's officer is not found, so that case ends as false,
    // unlike a null record.
    if (ability <= 0) {
        return false;
    }
    // The bonus of the option at the record position, which is the sorted entry's own bonus whenever
    // the options are stored by falling success rate.
    return ability + nGetAbilityBonus(index) > kAbilityCap;
}
