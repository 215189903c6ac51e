// Two bonus steps of a force's facilities: the soldiers of the facilities nobody works, and the
// growth of an officer who works a facility in the ability its design trains.
#include <algorithm>

#include "gamedata/adjust_param.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_growth.h"
#include "rules/realm_lookup.h"
#include "strategy/turn/turn_bonus.h"
#include "strategy/turn/turn_bonus_walk.h"

namespace {

using realm_lookup::pcValidDistrict;
using realm_lookup::pcValidPerson;

constexpr int32_t kGrowthMinElapsed = 6;  // no growth in the first six months
constexpr int32_t kParamGrowthChanceMax = 450;
constexpr int32_t kGrowthTrigger = 6;     // an assigned officer's daily work
constexpr int32_t kGrowthProductionSoldier = 2;

// The ability the facility's design trains; false without a design.
bool bGrowthAbility(const CHouse& house, EParamPerson& ability) {
    // A facility without a design leaves ability untouched, so callers must test the result before
    // they use it.
    const CHouseDesign* design = pcBound(house.pGetDesign());
    if (design == nullptr) {
        return false;
    }
    ability = static_cast<EParamPerson>(design->nGetKanrenParam());
    return true;
}

}  // namespace

// Visits the whole city table and keeps the cities whose force matches. A force of -1 gets
// nothing, even where a city's own force is also -1.
void MihaizokuHeisyaBonus(EForce force) {
    for (int32_t c = 0; c < CCity::kCityNum; ++c) {
        CCity* city = pcBound(cGetCityElement()->pcGetCity(static_cast<ECity>(c)));
        if (city == nullptr || city->eGetForce() != force || force == -1) {
            continue;
        }
        const int32_t gain = city->nGetMihaizokuShisetsuShuunyuu(static_cast<EProductionType>(kGrowthProductionSoldier), 1, nullptr);
        // Soldiers stop at kSoldierMax, and whatever part of the gain lies above it is lost.
        city->SetSoldier(std::min(CCity::kSoldierMax, city->nGetSoldier() + gain));
    }
}

// At most one officer grows per call: the candidates are collected, one draw decides whether
// growth happens, and a second picks who.
void HaizokuSeichou(const CForce* force) {
    if (force == nullptr || turn_bonus::nElapsedMonths() < kGrowthMinElapsed) {
        return;
    }
    // Only the first n entries are filled; the rest stay uninitialised and must not be read.
    EPerson candidates[CPerson::kPersonNum];
    const int32_t n = turn_bonus::nCollectOfficers(*force, candidates, CPerson::kPersonNum, [](const CPerson& person) {
        const CHouse* house = turn_bonus::pcWorkHouse(person);
        EParamPerson ability{};
        return house != nullptr && turn_bonus::bBonusHouseKind(*house) && bGrowthAbility(*house, ability) &&
               person.IsEnableGrow(ability);
    });
    const int32_t draw = quorfunc::RandI(99, force->eGetNumber(), force->nGetFaith(), 0, 0);
    // Each candidate adds one point of chance up to the parameter's cap. With 12 candidates and a
    // cap of 12 or more, draws 0 to 11 pass. The n < 1 test also keeps n - 1 below from becoming a
    // negative index.
    if (n < 1 || draw >= std::min(n, nAdjustParam(kParamGrowthChanceMax))) {
        return;
    }
    const CDistrict* district = pcValidDistrict(force->eGetSovereignDistrict());
    if (district == nullptr || pcValidPerson(force->eGetSovereign()) == nullptr) {
        return;
    }
    const CPerson* officer = pcValidPerson(candidates[quorfunc::RandI(n - 1, force->nGetFaith(), district->nGetGold(), 0, 0)]);
    // The list holds officer numbers alone, so the chosen officer's facility and ability are
    // looked up again.
    const CHouse* house = officer != nullptr ? turn_bonus::pcWorkHouse(*officer) : nullptr;
    EParamPerson ability{};
    if (house == nullptr || !bGrowthAbility(*house, ability)) {
        return;
    }
    const int32_t player = force->IsPlayers() ? 1 : 0;
    quorfunc::DoBushouGrowUp(officer->eGetNumber(), ability, 1, static_cast<ESkill>(-1),
                             static_cast<EGrowUpTrigger>(kGrowthTrigger), player, player);
}
