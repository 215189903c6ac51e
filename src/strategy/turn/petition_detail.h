// What the petitions' steps share: the look-up of a petition by number, an officer's base and growth
// value of an ability by kind, and the walk over a force's serving officers.
#pragma once

#include <cstdint>

#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/petition.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/record_table.h"

namespace petition_detail {

inline constexpr int32_t kPetitionNum = 100;
inline constexpr int32_t kSlotNum = static_cast<int32_t>(SGameBlock::kPetitionSlots);
// The tuning parameter of the petitions that may be granted per half-year.
inline constexpr int32_t kParamGrantLimit = 446;

// The petition of number n: its record bound and holding that number (a record that names another
// number is no petition); null otherwise.
inline const CPetition* pcPetition(EPetition n) {
    if (static_cast<uint32_t>(n) >= static_cast<uint32_t>(kPetitionNum)) {
        return nullptr;
    }
    const CPetition* petition = pcBound(cGetPetitionElement()->pcGetPetition(n));
    return petition != nullptr && petition->eGetNumber() == n ? petition : nullptr;
}

// The slots holding a petition (a number that names none does not count) not yet solved.
inline int32_t nWaitingPetitionNum() {
    int32_t count = 0;
    for (int32_t i = 0; i < kSlotNum; ++i) {
        const uint32_t slot = static_cast<uint32_t>(i);
        if (pcPetition(g_GameData.eGetOccurPetition(slot)) != nullptr && g_GameData.IsGetSolveFlag(slot) == 0) {
            ++count;
        }
    }
    return count;
}

// A skill a petition can teach: 0..19.
inline bool IsTeachableSkill(ESkill skill) {
    return static_cast<uint32_t>(skill) < CPerson::kSkillNum;
}

// One of the four abilities.
inline bool IsAbility(EParamPerson kind) {
    return static_cast<uint32_t>(kind) < static_cast<uint32_t>(CPerson::kAbilityNum);
}

// The officer's base and growth value of ability kind; both 0 for another kind.
inline void GetAbilityBaseGrow(const CPerson& person, EParamPerson kind, int32_t& base, int32_t& grow) {
    switch (static_cast<int32_t>(kind)) {
    case 0:
        base = person.nGetTousotsuBase();
        grow = person.nGetTousotsuGrow();
        return;
    case 1:
        base = person.nGetBuryokuBase();
        grow = person.nGetBuryokuGrow();
        return;
    case 2:
        base = person.nGetChiryokuBase();
        grow = person.nGetChiryokuGrow();
        return;
    case 3:
        base = person.nGetSeijiBase();
        grow = person.nGetSeijiGrow();
        return;
    default:
        base = 0;
        grow = 0;
        return;
    }
}

// Calls visit(officer) for every serving officer of every city of every district the force manages,
// in district, city and list order, until visit returns true; true when it did.
template <class F>
bool bVisitServingOfficers(const CForce& force, F&& visit) {
    int32_t districtNum = 0;
    CDistrict* const* districts = force.pGetManagingDistrictsArray(&districtNum);
    for (int32_t d = 0; d < districtNum; ++d) {
        const CDistrict* district = districts[d];
        for (int32_t c = 0; district != nullptr && c < district->nGetManagingCityNum(); ++c) {
            const CCity* city = district->pcGetManagingCity(c);
            for (int32_t i = 0; city != nullptr && i < city->nGetStayerNum(CCity::STAYERS_GENEKI); ++i) {
                CPerson* person = city->pcGetStayer(CCity::STAYERS_GENEKI, i);
                if (person != nullptr && visit(*person)) {
                    return true;
                }
            }
        }
    }
    return false;
}

}  // namespace petition_detail
