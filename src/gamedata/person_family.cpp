// An officer's family, sworn and blood ties, likes and dislikes, plans held and affinity.
#include "gamedata/game_data.h"
#include "gamedata/person.h"

namespace {

using S = SPersonSaveData;

// The other officer's record, null when p is outside the table.
const CPerson* pOther(EPerson p) { return cGetPersonElement()->pcGetPerson(p); }

// Whether one of the entries of array A holds value (value -1 never matches).
template <SRawArray A>
bool bArrayHolds(const SPersonSaveData& record, int32_t value) {
    // -1 marks an empty entry, so without this test asking for -1 would match any free slot.
    if (value == -1) {
        return false;
    }
    for (uint32_t i = 0; i < A.uiCount; ++i) {
        if (record.nGetAt<A>(i) == value) {
            return true;
        }
    }
    return false;
}

// Both records hold the same value, not -1, in field F.
template <SRawField F>
bool bSameNotNone(const SPersonSaveData& a, const SPersonSaveData& b) {
    const int32_t value = a.nGet<F>();
    // Two officers whose fathers are both unknown hold -1 alike; the test keeps them from counting
    // as brothers.
    return value != -1 && value == b.nGet<F>();
}

}  // namespace

bool CPerson::IsParent(EPerson p) const {
    return pOther(p) != nullptr && (eGetFather() == p || eGetMother() == p);
}

bool CPerson::IsOyako(EPerson p) const {
    const CPerson* other = pOther(p);
    // Asks in both directions, so the answer is the same whichever of the two is the parent.
    return other != nullptr && (IsParent(p) || other->IsParent(eGetNumber()));
}

bool CPerson::IsSameFather(EPerson p) const {
    const CPerson* other = pOther(p);
    // An officer compared with himself passes when his father is known, so a caller that goes
    // through all officers has to leave him out.
    return other != nullptr && bSameNotNone<S::kFather>(*m_pRecord, *other->m_pRecord);
}

bool CPerson::IsKyoudai(EPerson p) const {
    const CPerson* other = pOther(p);
    // One shared parent is enough, so half brothers and sisters count.
    return other != nullptr && (bSameNotNone<S::kFather>(*m_pRecord, *other->m_pRecord) ||
                                bSameNotNone<S::kMother>(*m_pRecord, *other->m_pRecord));
}

bool CPerson::IsGikyoudai(EPerson p) const {
    const CPerson* other = pOther(p);
    // Sworn officers are matched by an equal value in their own records and not by naming each
    // other, so everyone with that value is tied to all the others.
    return other != nullptr && bSameNotNone<S::kBrotherInLaw>(*m_pRecord, *other->m_pRecord);
}

bool CPerson::IsSameBloodRelation(EPerson p) const {
    const CPerson* other = pOther(p);
    return other != nullptr && bSameNotNone<S::kBloodRelation>(*m_pRecord, *other->m_pRecord);
}

bool CPerson::IsHaiguusha(EPerson p) const {
    return pOther(p) != nullptr && bArrayHolds<S::kMatePerson>(*m_pRecord, p);
}

bool CPerson::IsFavorite(EPerson p) const {
    return pOther(p) != nullptr && bArrayHolds<S::kFavorites>(*m_pRecord, p);
}

// Only this officer's list is read: his dislike of p says nothing about p's view of him.
bool CPerson::IsHate(EPerson p) const { return pOther(p) != nullptr && bArrayHolds<S::kHates>(*m_pRecord, p); }

bool CPerson::IsHisaku(EHisaku h) const {
    for (uint32_t i = 0; i < kHisakuSlots; ++i) {
        if (eGetHisaku(i) == h) {
            return true;
        }
    }
    return false;
}

bool CPerson::IsExistMitoujouChildren() const {
    const EPerson self = eGetNumber();
    const CPersonElement* table = cGetPersonElement();
    for (int32_t i = 0; i < kSearchPersonNum; ++i) {
        const CPerson* child = table->pcGetPerson(static_cast<EPerson>(i));
        if (child != nullptr && child->pGetRecord() != nullptr && child->IsMitoujou() &&
            (child->eGetFather() == self || child->eGetMother() == self)) {
            return true;
        }
    }
    return false;
}

int32_t CPerson::GetAishou(const CPerson* other) const {
    if (other == nullptr) {
        return 0;
    }
    int32_t d = nGetAffinity() - other->nGetAffinity();
    if (d < 0) {
        d = -d;
    }
    // Affinity runs in a circle, so the shorter way round counts: 10 and 140 differ by 130, which
    // gives 149 - 130 = 19. 0 is the closest match, and also the answer for a null officer.
    return d < 75 ? d : 149 - d;
}
