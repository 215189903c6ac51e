// Promoted officers: the officer's abilities and skills seen through the record, the training count
// and the end of a promotion.
#include "gamedata/batteki_person.h"

#include "gamedata/game_data.h"

namespace {

using SP = SPersonSaveData;

// The officer's base-ability byte F, or -1 without the officer.
template <SRawField F>
int32_t nGetBase(const CPerson* person) {
    return person != nullptr ? person->pGetRecord()->nGet<F>() : -1;
}

// Writes through to the officer's own record, so the change outlasts the promotion. The value is
// clamped first: 130 is stored as 100, and 0 or a negative as 1.
template <SRawField F>
void SetBase(CPerson* person, int32_t v) {
    if (person != nullptr) {
        person->pGetRecord()->SetMinMax<F, 1, 100>(v);
    }
}

}  // namespace

// The officer is looked up by number on each call and no pointer is kept, so a later SetPerson
// takes effect at once.
const CPerson* CBattekiPerson::pcGetPerson() const { return cGetPersonElement()->pcGetPerson(eGetPerson()); }
CPerson* CBattekiPerson::pcGetPerson() { return cGetPersonElement()->pcGetPerson(eGetPerson()); }

int32_t CBattekiPerson::nGetTousotsu() const { return nGetBase<SP::kTousotsuBase>(pcGetPerson()); }
int32_t CBattekiPerson::nGetBuryoku() const { return nGetBase<SP::kBuryokuBase>(pcGetPerson()); }
int32_t CBattekiPerson::nGetChiryoku() const { return nGetBase<SP::kChiryokuBase>(pcGetPerson()); }
int32_t CBattekiPerson::nGetSeiji() const { return nGetBase<SP::kSeijiBase>(pcGetPerson()); }
// These setters leave the values behind nGetRecordedParam as they were.
void CBattekiPerson::SetTousotsu(int32_t v) { SetBase<SP::kTousotsuBase>(pcGetPerson(), v); }
void CBattekiPerson::SetBuryoku(int32_t v) { SetBase<SP::kBuryokuBase>(pcGetPerson(), v); }
void CBattekiPerson::SetChiryoku(int32_t v) { SetBase<SP::kChiryokuBase>(pcGetPerson(), v); }
void CBattekiPerson::SetSeiji(int32_t v) { SetBase<SP::kSeijiBase>(pcGetPerson(), v); }

bool CBattekiPerson::IsGetSkills(ESkill s) const {
    const CPerson* person = pcGetPerson();
    if (person == nullptr) {
        return false;
    }
    // A skill number past the 20 words reads as 0 here, so the officer's own skills decide.
    if (eGetSkills(static_cast<uint32_t>(s)) != 0) {
        return true;
    }
    return person->IsGetSkills(s);
}

int32_t CBattekiPerson::nGetTrainingCount() const {
    int32_t count = 0;
    // The bound is tested first because a slot past the third reads 0, not -1, and would count as
    // used. Counting stops at the first gap: 5, -1, 7 gives 1.
    while (static_cast<uint32_t>(count) < kTrainingSlots && eGetTraining(static_cast<uint32_t>(count)) != -1) {
        ++count;
    }
    return count;
}

// Officer, skills, tactics and expeditions keep their old values, so check IsActive before relying
// on them.
void CBattekiPerson::Clear() {
    m_pRecord->Set<S::kActive>(0);
    for (uint32_t i = 0; i < kTrainingSlots; ++i) {
        m_pRecord->SetAt<S::kTraining>(i, -1);
    }
}

EBattekiPerson CBattekiPersonElement::eGetValidBattekiPerson() const {
    // The lowest slot wins if several are active, and the result is the slot position, not the
    // stored number.
    for (uint32_t i = 0; i < kCapacity; ++i) {
        if (m_aRecord[i].isSet<SBattekiPersonSaveData::kActive>()) {
            return static_cast<EBattekiPerson>(i);
        }
    }
    return static_cast<EBattekiPerson>(-1);
}
