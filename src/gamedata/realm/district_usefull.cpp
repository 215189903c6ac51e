// A district's judgement of officers: the skills its force already has, whether an officer is worth
// taking into service (alone or with what a search keeps of the realm for all its officers), and who
// among its officers recruits best.
#include <algorithm>
#include <cstdint>

#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/record_walk.h"
#include "gamedata/realm/district_sum.h"

namespace {

constexpr int32_t kSkillNum = 20;
constexpr int32_t kUsefullAbility = 80;
constexpr int32_t kUsefullTousotsuSeiji = 70;
constexpr int32_t kSuperUsefulAbility = 85;
constexpr EAdjustParam kParamTouyouGoldFloor = static_cast<EAdjustParam>(300);
constexpr EAdjustParam kParamTouyouGoldRate = static_cast<EAdjustParam>(301);

int32_t nBaseAbilityMax(const CPerson& person) {
    return std::max({person.nGetTousotsuBG(), person.nGetBuryokuBG(), person.nGetChiryokuBG(), person.nGetSeijiBG()});
}

// Able enough to be useful whatever his skills.
bool bUsefulAbility(const CPerson& person) {
    return nBaseAbilityMax(person) >= kUsefullAbility ||
           std::max(person.nGetTousotsuBG(), person.nGetSeijiBG()) >= kUsefullTousotsuSeiji;
}

// The skills 0..19 that none of have[] marks, bit k for skill k.
uint32_t uiMissingSkills(const int32_t (&have)[kSkillNum]) {
    uint32_t missing = 0;
    for (int32_t k = 0; k < kSkillNum; ++k) {
        missing |= have[k] == 0 ? 1u << k : 0u;
    }
    return missing;
}

// The officer has a skill that none of have[] marks.
bool bHasMissingSkill(const int32_t (&have)[kSkillNum], const CPerson& person) {
    const uint32_t missing = uiMissingSkills(have);
    return missing != 0 && person.uiGetSkills(missing) != 0;
}

// The officer has a skill that no officer of the district's force has.
bool bHasMissingSkill(const CDistrict& district, const CPerson& person) {
    int32_t have[kSkillNum];
    district.GatherHaveSkills(have);
    return bHasMissingSkill(have, person);
}

bool bOwnsItem(EPerson number) {
    const CItemElement* items = cGetItemElement();
    for (uint32_t i = 0; i < CItemElement::kCapacity; ++i) {
        const CItem* item = items->pcGetItem(static_cast<EItem>(i));
        if (item != nullptr && item->IsDataValid() && item->eGetOwner() == number) {
            return true;
        }
    }
    return false;
}

using STouyouBasis = CDistrict::STouyouBasis;
static_assert(STouyouBasis::kPersonNum == CPerson::kSearchPersonNum);

bool bInBasis(int32_t number) { return static_cast<uint32_t>(number) < static_cast<uint32_t>(STouyouBasis::kPersonNum); }

// bOwnsItem through the basis: the owners of every item marked at the first question.
bool bOwnsItem(EPerson number, STouyouBasis& basis) {
    if (!bInBasis(number)) {
        return bOwnsItem(number);
    }
    if (!basis.bOwnersKnown) {
        // The owner and the name (an item in use has one) read straight from every record; the
        // handle of an item owned by an officer of the basis alone.
        const CItemElement* items = cGetItemElement();
        ForEachRecord(*items, CItemElement::kCapacity, [&](uint32_t i, const SItemSaveData& record) {
            const int32_t owner = record.nGet<SItemSaveData::kOwner>();
            if (!bInBasis(owner) || record.pbyGet<SItemSaveData::kName>()[0] == 0 ||
                pcBound(items->pcGetItem(static_cast<EItem>(i))) == nullptr) {
                return;
            }
            basis.abOwner[owner] = 1;
        });
        basis.bOwnersKnown = true;
    }
    return basis.abOwner[number] != 0;
}

// CPerson::IsExistMitoujouChildren through the basis: the parents of every officer still to appear
// marked at the first question.
bool bHasChildToAppear(const CPerson& person, STouyouBasis& basis) {
    const EPerson self = person.eGetNumber();
    if (!bInBasis(self)) {
        return person.IsExistMitoujouChildren();
    }
    if (!basis.bParentsKnown) {
        // The status read straight from every record; the handle of an officer still to appear alone.
        const CPersonElement* table = cGetPersonElement();
        ForEachRecord(*table, static_cast<uint32_t>(CPerson::kSearchPersonNum), [&](uint32_t i, const SPersonSaveData& record) {
            if (!isFieldEqualInPlace<SPersonSaveData::kMibun, kMibunMitoujou>(record)) {
                return;
            }
            const CPerson* child = table->pcGetPerson(static_cast<EPerson>(i));
            if (child == nullptr || child->pGetRecord() == nullptr) {
                return;
            }
            for (const EPerson parent : {child->eGetFather(), child->eGetMother()}) {
                if (bInBasis(parent)) {
                    basis.abParent[parent] = 1;
                }
            }
        });
        basis.bParentsKnown = true;
    }
    return basis.abParent[self] != 0;
}

}  // namespace

void CDistrict::GatherHaveSkills(int32_t (&flags)[20]) const {
    std::fill(std::begin(flags), std::end(flags), 0);
    const EForce force = eGetForce();
    if (cGetForceElement()->pcGetForce(force) == nullptr) {
        return;
    }
    // A skill the force is known to have is not asked of the others (each officer is asked the rest
    // in one look), and once it is known to have them all nobody more is asked.
    uint32_t missing = (1u << kSkillNum) - 1u;
    for (int32_t d = 0; d < 40 && missing != 0; ++d) {
        const CDistrict* district = cGetDistrictElement()->pcGetDistrict(static_cast<EDistrict>(d));
        if (district == nullptr || district->eGetForce() != force) {
            continue;
        }
        for (int32_t c = 0; c < district->nGetManagingCityNum() && missing != 0; ++c) {
            const CCity* city = district->pcGetManagingCity(c);
            if (city == nullptr) {
                continue;
            }
            for (int32_t i = 0; missing != 0; ++i) {
                const CPerson* person = city->pcGetStayer(CCity::STAYERS_GENEKI, i);
                if (person == nullptr) {
                    break;
                }
                missing &= ~person->uiGetSkills(missing);
            }
        }
    }
    for (int32_t k = 0; k < kSkillNum; ++k) {
        flags[k] = ((missing >> k) & 1u) == 0 ? 1 : 0;
    }
}

bool CDistrict::IsUsefullBushou(EPerson number) const {
    const CPerson* person = cGetPersonElement()->pcGetPerson(number);
    if (person == nullptr) {
        return false;
    }
    return bUsefulAbility(*person) || bHasMissingSkill(*this, *person);
}

bool CDistrict::IsSuperUsefulBushou(EPerson number) const {
    const CPerson* person = cGetPersonElement()->pcGetPerson(number);
    if (person == nullptr) {
        return false;
    }
    return nBaseAbilityMax(*person) >= kSuperUsefulAbility || bHasMissingSkill(*this, *person);
}

bool CDistrict::TouyouHantei(EPerson number) const {
    STouyouBasis basis;
    return TouyouHantei(number, basis);
}

bool CDistrict::TouyouHantei(EPerson number, STouyouBasis& basis) const {
    if (basis.nAfford < 0) {
        const int32_t goldPart = nGetGold() * nGetAdjustParam(kParamTouyouGoldRate) / 100;
        basis.nAfford = goldPart + CalcMoneyIncomeAndExpenditure() < nGetAdjustParam(kParamTouyouGoldFloor) ? 0 : 1;
    }
    if (basis.nAfford == 0) {
        return false;
    }
    if (basis.nRoom < 0) {
        int32_t slots = 0;
        int32_t wanted = 0;
        GetNumOfTekiseiBushoou(slots, wanted);
        basis.nRoom = CalcTotalPersonNum() < slots ? 1 : 0;
    }
    if (basis.nRoom != 0) {
        return true;
    }
    const CPerson* person = cGetPersonElement()->pcGetPerson(number);
    if (person == nullptr) {
        return false;
    }
    // Any one reason takes him, and none changes anything: his own abilities and the ruler's ties
    // are asked before the reasons that walk the items and the officers.
    if (bUsefulAbility(*person)) {
        return true;
    }
    const CPerson* sovereign = cGetPersonElement()->pcGetPerson(eGetSovereign());
    if (sovereign != nullptr && sovereign->IsDataValid() &&
        (sovereign->IsFavorite(number) || sovereign->IsOyako(number) || sovereign->IsHaiguusha(number) ||
         sovereign->IsGikyoudai(number) || sovereign->IsSameBloodRelation(number))) {
        return true;
    }
    if (bOwnsItem(number, basis) || bHasChildToAppear(*person, basis)) {
        return true;
    }
    if (!basis.bSkillsKnown) {
        GatherHaveSkills(basis.anHaveSkill);
        basis.bSkillsKnown = true;
    }
    return bHasMissingSkill(basis.anHaveSkill, *person);
}

EPerson CDistrict::eGetBestRecruitor() const {
    EPerson best = static_cast<EPerson>(-1);
    int32_t bestSeiji = 0;
    for (int32_t c = 0; c < m_nManagingCityNum && c < kManagingCityMax; ++c) {
        const CCity* city = m_apManagingCity[c];
        if (city == nullptr) {
            continue;
        }
        for (int32_t i = 0; const CPerson* person = city->pcGetStayer(CCity::STAYERS_GENEKI, i); ++i) {
            const int32_t seiji = person->nGetSeiji();
            if (seiji > bestSeiji) {
                bestSeiji = seiji;
                best = person->eGetNumber();
            }
        }
    }
    return best;
}
