// Sortie rules: the officers able to go out, the attackable and targeted cities, the sortie and
// subjugation tests, and whether two forces touch.
#include "gamedata/adjust_param.h"
#include "gamedata/foreigner_gunzei.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/gunzei.h"
#include "rules/foreigner_util.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_houshin.h"
#include "rules/quorfunc_kaisou.h"
#include "rules/realm_lookup.h"

namespace quorfunc {

namespace {

// Decides whether a city can send out an army, and finds the officers and target cities it has for
// that. Both sortie tests first resolve the city to a district in use, then share IsReadyToSortie,
// which counts officers through CalcShutsuzinKanouBushou and compares food and soldiers with the
// least force. The city lists rest on NoteTargetedCities, which scans the army table afresh on
// each call, so the results follow the tables as they stand. A test stops at its first refusal and
// leaves reason untouched when it succeeds.
constexpr int32_t kMainArmyTachiba = 1;  // an army heading for its target as the main attack
constexpr EAdjustParam kParamLeastSoldier = static_cast<EAdjustParam>(31);

using realm_lookup::pcBoundCity;

// The city's district when it has one (in use); null otherwise.
const CDistrict* pDistrictOf(const CCity& city) {
    const CDistrict* district = pcBound(cGetDistrictElement()->pcGetDistrict(city.eGetDistrict()));
    // A city whose district number leads to no district in use gives null, which
    // CalcAtackableCities takes as free ground and the two sortie tests as refusal 0.
    return district != nullptr && district->IsDataValid() ? district : nullptr;
}

using realm_lookup::pcValidForce;

// Marks the target city of every army in use of force f.
void NoteTargetedCities(EForce f, bool (&targeted)[CCity::kCityNum]) {
    // Cleared here because the callers hand over an uninitialised array and also read the entries
    // that no army marks.
    for (bool& t : targeted) {
        t = false;
    }
    for (int32_t g = 0; g < CGunzei::kGunzeiNum; ++g) {
        const CGunzei* army = pcBound(cGetGunzeiElement()->pcGetGunzei(static_cast<EGunzei>(g)));
        if (army == nullptr || !army->IsUsed() || army->eGetForce() != f) {
            continue;
        }
        const ECity target = army->eGetTargetCity();
        // The unsigned cast joins both bounds in one test: a target of -1 becomes 4294967295 and
        // is skipped, so it cannot write outside the array.
        if (static_cast<uint32_t>(target) < static_cast<uint32_t>(CCity::kCityNum)) {
            targeted[target] = true;
        }
    }
}

// Whether an army in use of any force heads for city c as the main army.
bool IsMainArmyHeadingFor(ECity c) {
    for (int32_t g = 0; g < CGunzei::kGunzeiNum; ++g) {
        const CGunzei* army = pcBound(cGetGunzeiElement()->pcGetGunzei(static_cast<EGunzei>(g)));
        // The army's force is not compared, so an army of the city's own force counts as well.
        if (army != nullptr && army->IsUsed() && army->eGetTargetCity() == c && army->nGetState() == kMainArmyTachiba) {
            return true;
        }
    }
    return false;
}

// The refusals shared by the two sortie tests: no officer (2), too little food (3), too few soldiers
// (4). True when none applies.
bool IsReadyToSortie(ECity c, const CCity& city, const CDistrict& district, ETypeShutsuzin type, int32_t& reason) {
    const int32_t least = nGetAdjustParam(kParamLeastSoldier);
    // The order of the tests decides which reason is reported: a city lacking officers, food and
    // soldiers gives 2, not 3 or 4. The null out makes this call count without storing.
    if (CalcShutsuzinKanouBushou(type, c, nullptr) < 1) {
        reason = ATACK_DENY_NO_PERSON;
        return false;
    }
    if (district.nGetFood() < nCalcShutsuzinLeastFood(district.eGetForce(), type)) {
        reason = ATACK_DENY_FOOD;
        return false;
    }
    if (city.nGetSoldier() < least) {
        reason = ATACK_DENY_SOLDIER;
        return false;
    }
    return true;
}

}  // namespace

// Works in two passes: the candidates of one city, or of the whole force for type 4, are gathered
// into listed, and then those who already acted are dropped where the type asks for it. A caller
// that passes out needs room for the whole officer table, since the count is not capped by the
// size of out.
int32_t CalcShutsuzinKanouBushou(ETypeShutsuzin type, ECity city, EPerson* out) {
    CCity* handle = pcBound(cGetCityElement()->pcGetCity(city));
    if (handle == nullptr) {
        return 0;
    }
    EPerson listed[CPerson::kPersonNum];
    int32_t listedNum = 0;
    EPerson one[CCity::kStayerMax];
    // Appends the officers of one city who can take orders, never past the officer table's size.
    auto gather = [&](CCity* c, int32_t allowKenkyuu) {
        int32_t n = 0;
        GetEnableOrderPersonArray(c, one, n, allowKenkyuu, 0, 0);
        // The buffer one is reused for each city, so its entries are copied to listed before the
        // next call overwrites them.
        for (int32_t i = 0; i < n && i < CCity::kStayerMax && listedNum < CPerson::kPersonNum; ++i) {
            listed[listedNum++] = one[i];
        }
    };
    if (type == SHUTSUZIN_ALL_CITIES) {
        if (const CForce* force = pcValidForce(handle->eGetForce())) {
            int32_t districtNum = 0;
            CDistrict* const* districts = force->pGetManagingDistrictsArray(&districtNum);
            for (int32_t d = 0; d < districtNum && districts[d] != nullptr; ++d) {
                for (int32_t i = 0; i < districts[d]->nGetManagingCityNum(); ++i) {
                    gather(districts[d]->pcGetManagingCity(i), 0);
                }
            }
        }
    } else {
        // Types 1, 2 and 3 pass 1 for allowKenkyuu; type 0 passes 0, as does the gathering over
        // all cities.
        gather(handle, type != SHUTSUZIN_SHUTSUJIN ? 1 : 0);
    }
    // Types 0 and 2 keep officers who are done, so their count can exceed that of a reinforcement
    // from the same city.
    const bool skipDone = type == SHUTSUZIN_ENGUN || type == SHUTSUZIN_GEIGEKI_ENGUN || type == SHUTSUZIN_ALL_CITIES;
    int32_t count = 0;
    for (int32_t i = 0; i < listedNum; ++i) {
        const CPerson* person = pcBound(cGetPersonElement()->pcGetPerson(listed[i]));
        if (person == nullptr || (skipDone && person->IsDone())) {
            continue;
        }
        if (out != nullptr) {
            out[count] = listed[i];
        }
        ++count;
    }
    return count;
}

// Walks all city numbers rather than the neighbour list, which gives the ascending order. If the
// neighbours are 3 (in use, not an enemy), 7 (no district) and 9 (an enemy already targeted), the
// result is just 7.
int32_t CalcAtackableCities(ECity city, ECity* out) {
    const CCity* handle = pcBoundCity(city);
    const CForce* force = handle != nullptr ? pcValidForce(handle->eGetForce()) : nullptr;
    if (force == nullptr) {
        return 0;
    }
    bool targeted[CCity::kCityNum];
    NoteTargetedCities(force->eGetNumber(), targeted);
    int32_t count = 0;
    for (int32_t n = 0; n < CCity::kCityNum; ++n) {
        const ECity c = static_cast<ECity>(n);
        const CCity* other = pcBoundCity(c);
        if (c == city || targeted[n] || other == nullptr || !other->IsNearbyCity(city)) {
            continue;
        }
        // Enmity is asked only when the city has a district in use; free ground passes without it.
        if (pDistrictOf(*other) != nullptr && !force->IsEnemy(other->eGetForce())) {
            continue;
        }
        if (out != nullptr) {
            out[count] = c;
        }
        ++count;
    }
    return count;
}

// Unlike the overload for one city, this one needs a real out array, because out is also read back
// to find duplicates. Cities yielding {4, 9} and then {2, 9} give {4, 9, 2}: ascending within one
// city's share, not overall.
int32_t CalcAtackableCities(EForce force, ECity* out) {
    ECity own[CCity::kCityNum];
    const int32_t ownNum = GatherForceManagingCity(force, own);
    int32_t count = 0;
    for (int32_t i = 0; i < ownNum && i < CCity::kCityNum; ++i) {
        ECity found[CCity::kCityNum];
        const int32_t foundNum = CalcAtackableCities(own[i], found);
        for (int32_t k = 0; k < foundNum; ++k) {
            bool listed = false;
            for (int32_t j = 0; j < count && !listed; ++j) {
                listed = out[j] == found[k];
            }
            if (!listed && count < CCity::kCityNum) {
                out[count++] = found[k];
            }
        }
    }
    return count;
}

// The armies are matched by force and not by where they set out, so two cities of one force get
// the same list apart from the city each leaves out.
int32_t CalcTargetedCities(ECity city, ECity* out) {
    const CCity* handle = pcBoundCity(city);
    const CForce* force = handle != nullptr ? pcValidForce(handle->eGetForce()) : nullptr;
    if (force == nullptr) {
        return 0;
    }
    bool targeted[CCity::kCityNum];
    NoteTargetedCities(force->eGetNumber(), targeted);
    int32_t count = 0;
    for (int32_t n = 0; n < CCity::kCityNum; ++n) {
        if (n == city || !targeted[n]) {
            continue;
        }
        if (out != nullptr) {
            out[count] = static_cast<ECity>(n);
        }
        ++count;
    }
    return count;
}

int32_t nCalcShutsuzinLeastFood(EForce force, ETypeShutsuzin type) {
    const int32_t interception = type == SHUTSUZIN_GEIGEKI || type == SHUTSUZIN_GEIGEKI_ENGUN ? 1 : 0;
    // Uses the same parameter as the soldier test in IsReadyToSortie, so the food and soldier
    // limits describe the same least force and move together when it is tuned.
    return nGetEatFoodOneMonth(nGetAdjustParam(kParamLeastSoldier), force, 0, interception);
}

bool IsAtackable(ECity city, int32_t& reason, EForce force, ETypeShutsuzin type, int32_t /*unused*/) {
    const CCity* handle = pcBoundCity(city);
    const CDistrict* district = handle != nullptr ? pDistrictOf(*handle) : nullptr;
    if (district == nullptr) {
        reason = ATACK_DENY_NO_DISTRICT;
        return false;
    }
    // Only a plain sortie needs an attackable neighbour; the other types skip this test.
    if (type == SHUTSUZIN_SHUTSUJIN && CalcAtackableCities(city, nullptr) == 0) {
        reason = ATACK_DENY_NO_TARGET;
        return false;
    }
    if (!IsReadyToSortie(city, *handle, *district, type, reason)) {
        return false;
    }
    if (type == SHUTSUZIN_ENGUN || type == SHUTSUZIN_GEIGEKI_ENGUN) {
        const CForce* opponent = pcValidForce(force);
        // Only the reinforcing types look at force, and they ask the opponent whether it is an
        // enemy of the city's side. A force number that is not valid skips the question instead of
        // refusing.
        if (opponent != nullptr && !opponent->IsEnemy(district->eGetForce())) {
            reason = ATACK_DENY_NOT_ENEMY;
            return false;
        }
    }
    return true;
}

bool IsToubatsuAtackable(ECity city, int32_t& reason, EForeignerForce ff, ETypeShutsuzin type, EForce /*own*/) {
    const CCity* handle = pcBoundCity(city);
    const CDistrict* district = handle != nullptr ? pDistrictOf(*handle) : nullptr;
    if (district == nullptr) {
        reason = ATACK_DENY_NO_DISTRICT;
        return false;
    }
    // Only an interception must find a foreign army at the city. An ff outside the foreign forces
    // asks for an army under the number -1, while a valid ff requires that force's own army to be
    // at this very city.
    if (type == SHUTSUZIN_GEIGEKI) {
        bool met = false;
        if (static_cast<uint32_t>(ff) >= static_cast<uint32_t>(CPerson::kForeignerNum)) {
            met = foreigner_util::IsExistForeignerGunzei(city, static_cast<EForeignerForce>(-1));
        } else {
            const CForeignerGunzei* army = foreigner_util::pcGetForeignerGunzei(ff);
            met = army != nullptr && army->eGetCity() == city;
        }
        if (!met) {
            reason = ATACK_DENY_NO_TARGET;
            return false;
        }
    }
    if (!IsReadyToSortie(city, *handle, *district, type, reason)) {
        return false;
    }
    // Tested last, so reason 5 appears only when officers, food and soldiers all suffice.
    if (IsMainArmyHeadingFor(city)) {
        reason = ATACK_DENY_NOT_ENEMY;
        return false;
    }
    return true;
}

bool IsRinsetsu(EForce a, EForce b) {
    const CForce* force = pcBound(cGetForceElement()->pcGetForce(a));
    // A city without a force belongs to no force b.
    if (force == nullptr || static_cast<uint32_t>(b) >= static_cast<uint32_t>(CCity::kCityNum)) {
        return false;
    }
    int32_t districtNum = 0;
    CDistrict* const* districts = force->pGetManagingDistrictsArray(&districtNum);
    // Goes from a's cities outward and stops at the first one touching b; a force without
    // districts gives false.
    for (int32_t d = 0; d < districtNum && districts[d] != nullptr; ++d) {
        for (int32_t i = 0; i < districts[d]->nGetManagingCityNum(); ++i) {
            const CCity* city = districts[d]->pcGetManagingCity(i);
            if (city != nullptr && city->IsNearByForce(b)) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace quorfunc
