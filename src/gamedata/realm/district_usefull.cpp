// A district's judgement of officers: the skills its force already has, whether an officer is worth
// taking into service, and who among its officers recruits best.
#include <algorithm>
#include <cstdint>

#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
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

// The officer has a skill that no officer of the district's force has.
bool bHasMissingSkill(const CDistrict& district, const CPerson& person) {
    int32_t have[kSkillNum];
    district.GatherHaveSkills(have);
    for (int32_t k = 0; k < kSkillNum; ++k) {
        if (have[k] == 0 && person.IsGetSkills(static_cast<ESkill>(k))) {
            return true;
        }
    }
    return false;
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

}  // namespace

void CDistrict::GatherHaveSkills(int32_t (&flags)[20]) const {
    std::fill(std::begin(flags), std::end(flags), 0);
    const EForce force = eGetForce();
    if (cGetForceElement()->pcGetForce(force) == nullptr) {
        return;
    }
    for (int32_t d = 0; d < 40; ++d) {
        const CDistrict* district = cGetDistrictElement()->pcGetDistrict(static_cast<EDistrict>(d));
        if (district == nullptr || district->eGetForce() != force) {
            continue;
        }
        for (int32_t c = 0; c < district->nGetManagingCityNum(); ++c) {
            const CCity* city = district->pcGetManagingCity(c);
            if (city == nullptr) {
                continue;
            }
            for (int32_t i = 0; const CPerson* person = city->pcGetStayer(CCity::STAYERS_GENEKI, i); ++i) {
                // A skill the force is known to have is not asked of the others.
                for (int32_t k = 0; k < kSkillNum; ++k) {
                    if (flags[k] == 0 && person->IsGetSkills(static_cast<ESkill>(k))) {
                        flags[k] = 1;
                    }
                }
            }
        }
    }
}

bool CDistrict::IsUsefullBushou(EPerson number) const {
    const CPerson* person = cGetPersonElement()->pcGetPerson(number);
    if (person == nullptr) {
        return false;
    }
    if (nBaseAbilityMax(*person) >= kUsefullAbility ||
        std::max(person->nGetTousotsuBG(), person->nGetSeijiBG()) >= kUsefullTousotsuSeiji) {
        return true;
    }
    return bHasMissingSkill(*this, *person);
}

bool CDistrict::IsSuperUsefulBushou(EPerson number) const {
    const CPerson* person = cGetPersonElement()->pcGetPerson(number);
    if (person == nullptr) {
        return false;
    }
    return nBaseAbilityMax(*person) >= kSuperUsefulAbility || bHasMissingSkill(*this, *person);
}

bool CDistrict::TouyouHantei(EPerson number) const {
    const int32_t goldPart = nGetGold() * nGetAdjustParam(kParamTouyouGoldRate) / 100;
    if (goldPart + CalcMoneyIncomeAndExpenditure() < nGetAdjustParam(kParamTouyouGoldFloor)) {
        return false;
    }
    int32_t slots = 0;
    int32_t wanted = 0;
    GetNumOfTekiseiBushoou(slots, wanted);
    if (CalcTotalPersonNum() < slots) {
        return true;
    }
    const bool ownsItem = bOwnsItem(number);
    const CPerson* person = cGetPersonElement()->pcGetPerson(number);
    if (person == nullptr) {
        return false;
    }
    if (ownsItem) {
        return true;
    }
    const CPerson* sovereign = cGetPersonElement()->pcGetPerson(eGetSovereign());
    if (sovereign != nullptr && sovereign->IsDataValid() &&
        (sovereign->IsFavorite(number) || sovereign->IsOyako(number) || sovereign->IsHaiguusha(number) ||
         sovereign->IsGikyoudai(number) || sovereign->IsSameBloodRelation(number))) {
        return true;
    }
    if (person->IsExistMitoujouChildren()) {
        return true;
    }
    return IsUsefullBushou(number);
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
