// The fallen city and its officers: the retreat city chosen by a stable sort on seven keys, the
// serving officers moved there or captured, and the transports and in-transport soldiers escaping.
#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

#include "gamedata/action_unit.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_gundan.h"
#include "rules/quorfunc_kaisou.h"
#include "rules/quorfunc_recruit.h"
#include "rules/sort_func.h"
#include "strategy/turn/turn_battle_lookup.h"
#include "strategy/turn/turn_fallen_city.h"
#include "text/msg_args.h"
#include "text/narration.h"

namespace {

// Clears a fallen city of the people and troops that can leave it. One entry point ranks the
// reachable cities and yields a retreat number, in the form the other two take as destination. The
// officers' step frees the prisoners, calls the transports' escape, stops running tasks, and then
// transfers or captures the officers found standing in a city. A destination that names no city
// means capture for the officers, while the transports look for another city of the same force.
constexpr E_CITYSORT kTaikyakuKeys[] = {
    CITYSORT_SAME_DISTRICT_AS_REF, CITYSORT_DISTANCE_FROM_REF, CITYSORT_SOLDIER,   CITYSORT_SOVEREIGN_CITY,
    CITYSORT_NOT_BUNDAN,           CITYSORT_PRINCIPAL,         CITYSORT_NUMBER,
};
// Paired by index with the keys: 1 puts low values first, 0 high values first. A later key matters
// only on a tie in all earlier ones, so with equal district standing a city at distance 2 beats
// one at distance 5, whatever their garrisons.
constexpr int32_t kTaikyakuAscending[] = {0, 1, 0, 0, 0, 0, 1};
// The sort receives one length for both arrays, so a missing flag would be read past the end.
static_assert(std::size(kTaikyakuKeys) == std::size(kTaikyakuAscending));

constexpr int32_t kMsgFallenOfficersRetreat = 5359;
constexpr int32_t kMsgFallenOfficersCaptured = 5360;
// Action-unit commands whose home city follows the escaping transports: diplomacy, transport, move,
// return.
constexpr int32_t kEscapeCommandFirst = 10;
// Both ends are inclusive. An officer without a unit is given kNoIndex as his command, which falls
// below the range.
constexpr int32_t kEscapeCommandLast = 13;
constexpr int32_t kFallenCityCaptorField = 1499;

// The serving officers of the city as they stand now.
std::vector<EPerson> FallenCityServing(const CCity& city) {
    // The numbers are copied out so that callers can change status and location without walking a
    // live stayer list.
    std::vector<EPerson> officers;
    for (int32_t i = 0; i < city.nGetStayerNum(CCity::STAYERS_GENEKI); ++i) {
        if (const CPerson* person = city.pcGetStayer(CCity::STAYERS_GENEKI, i)) {
            officers.push_back(person->eGetNumber());
        }
    }
    return officers;
}

// Whether the officer commands a unit in slots 0..5 of an army of the battle's list.
bool IsFightingCommander(const EGunzei* armies, EPerson officer) {
    for (int32_t position = 0; position < kBattleArmyListNum; ++position) {
        const CGunzei* army = pcBtlArmyAt(armies, position);
        for (uint32_t slot = 0; army != nullptr && slot < kBtlSortieUnitSlots; ++slot) {
            // A unit has the same number as its commanding officer, which is why the two enums
            // compare as integers; the capture code casts between them on the same ground.
            if (static_cast<int32_t>(army->eGetButai(slot)) == static_cast<int32_t>(officer)) {
                return true;
            }
        }
    }
    return false;
}

// Without a retreat city every listed officer becomes a prisoner in the fallen city; a ruler is
// recorded as taken by the attacking main army.
void CaptureFallenCityOfficers(const std::vector<EPerson>& officers, CCity& city, const EGunzei* armies,
                               EPerson* capturedList, int32_t* capturedCount, EPerson* capturedRulers,
                               EPerson* captors) {
    const CGunzei* attacker = pcBtlArmyAt(armies, kBattleAttackerMain);
    // A null attacker is tolerated: kNoIndex then takes the place of the army number.
    const int32_t attackerNumber = attacker != nullptr ? static_cast<int32_t>(attacker->eGetNumber()) : kNoIndex;
    for (const EPerson p : officers) {
        CPerson* person = pcBtlPerson(p);
        if (person == nullptr) {
            continue;
        }
        quorfunc::ChangeMibun(p, static_cast<EMibun>(kMibunHoryo), static_cast<ELocation>(city.eGetNumber()), 1);
        // Appends at the caller's running count, which must be set beforehand: at 5 the officer
        // goes into entry 5 and the count becomes 6. A full list or a negative count drops the
        // entry, but the capture stands.
        if (capturedList != nullptr && capturedCount != nullptr && *capturedCount >= 0 &&
            *capturedCount < CPerson::kPersonNum) {
            capturedList[(*capturedCount)++] = p;
        }
        person->SetRefusalForce(static_cast<EForce>(kNoIndex));
        person->SetRefusalForceCounter(0);
        if (!person->IsSovereign()) {
            continue;
        }
        if (capturedRulers != nullptr) {
            // Both lists are indexed by army position rather than filled in order, so they must
            // reach past kBattleDefenderMain, and ruler and captor share an index.
            capturedRulers[kBattleDefenderMain] = p;
        }
        if (captors != nullptr) {
            captors[kBattleDefenderMain] = attacker != nullptr ? attacker->eGetLeader() : kNoPerson;
        }
        if (CButai* unit = pcBtlUnit(static_cast<EButai>(p))) {
            unit->pGetRecord()->SetMinMaxKeepNone<SButaiSaveData::kGunzei, 0, kFallenCityCaptorField>(attackerNumber);
        }
    }
}

void NarrateFallenCity(int32_t message, const CCity* fallen, const CCity* retreat) {
    CMsgArgs args(static_cast<uint32_t>(message));
    args.SetBase(0, fallen);
    if (retreat != nullptr) {
        args.SetBase(1, retreat);
    }
    Narration(CreateMessage(args), nullptr, 1, 0);
}

}  // namespace

ECity AffterBattle_GetTaikyakuCity(CCity* city) {
    // Refuses an object that is not the very entry pcBtlCity gives for its number, such as a copy.
    if (city == nullptr || pcBtlCity(city->eGetNumber()) != city) {
        return static_cast<ECity>(kNoIndex);
    }
    ECity candidates[CCity::kCityNum];
    uint32_t count = 0;
    const SCityCostData& cost = city->GetCityCostData();
    for (int32_t c = 0; c < CCity::kCityNum; ++c) {
        if (cost.anCost[c] > 0) {
            candidates[count++] = static_cast<ECity>(c);
        }
    }
    if (count == 0) {
        return static_cast<ECity>(kNoIndex);
    }
    // Shared state of the sort module: set before the call, and not reset here afterwards.
    sort_func::pcSortRefCity = city;
    sort_func::bCitySort(candidates, count, kTaikyakuKeys, kTaikyakuAscending,
                         static_cast<uint32_t>(std::size(kTaikyakuKeys)), city->eGetNumber());
    return candidates[0];
}

void AfterBattle_ProcessCityPerson(ECity retreat, CCity* city, CForce* captor, EGunzei* armies, int32_t withNotice,
                                   int32_t narrate, EPerson* capturedList, int32_t* capturedCount,
                                   EPerson* capturedRulers, EPerson* captors) {
    if (city == nullptr || pcBtlCity(city->eGetNumber()) != city) {
        return;
    }
    // Has to come before the capture below: officers captured there become prisoners of this same
    // city and would be released with the rest.
    quorfunc::ForceReleaseHoryo(city->eGetNumber(), eBtlForceNumber(pcBound(captor)), withNotice);
    // Picks out the officers' action units by their command, so it runs while those units are
    // still active, before the loop stops them.
    EscapeYusouUnits(retreat, city);

    std::vector<EPerson> moving;
    for (const EPerson p : FallenCityServing(*city)) {
        const CPerson* person = pcBtlPerson(p);
        if (person == nullptr) {
            continue;
        }
        if (person->pGetLocationActionUnit() != nullptr) {
            const int32_t unit = person->eGetLocation() - CPerson::kLocationActionUnitFirst;
            quorfunc::StopBushouUnit(static_cast<EActionUnit>(unit), withNotice);
        }
        // Read again because stopping the unit can change the location. Codes from 0 to kCityNum -
        // 1 are cities; an officer still elsewhere is left alone, and so is one commanding a unit
        // in the battle.
        const int32_t where = person->eGetLocation();
        if (where >= 0 && where < CCity::kCityNum && !IsFightingCommander(armies, p)) {
            moving.push_back(p);
        }
    }
    if (moving.empty()) {
        return;
    }

    CCity* retreatCity = pcBtlCity(retreat);
    if (retreatCity == nullptr) {
        CaptureFallenCityOfficers(moving, *city, armies, capturedList, capturedCount, capturedRulers, captors);
        if (narrate != 0) {
            NarrateFallenCity(kMsgFallenOfficersCaptured, city, nullptr);
        }
        return;
    }
    // Read after the transports' escape, which may already have merged the districts; equal
    // numbers then skip a second merge.
    const EDistrict fallenDistrict = city->eGetDistrict();
    const EDistrict retreatDistrict = retreatCity->eGetDistrict();
    if (retreatDistrict != kNoIndex && retreatDistrict != fallenDistrict) {
        quorfunc::CombineGundan(fallenDistrict, retreatDistrict);
    }
    for (const EPerson p : moving) {
        if (const CPerson* person = pcBtlPerson(p)) {
            quorfunc::ChangeMibun(p, static_cast<EMibun>(kMibunGeneki), static_cast<ELocation>(retreat),
                                  person->IsDistrictRuler() ? 0 : 1);
        }
    }
    if (narrate != 0) {
        NarrateFallenCity(kMsgFallenOfficersRetreat, city, retreatCity);
    }
}

void EscapeYusouUnits(ECity destination, CCity* city) {
    if (city == nullptr || pcBtlCity(city->eGetNumber()) != city) {
        return;
    }
    const ECity fallen = city->eGetNumber();
    const CDistrict* district = pcBtlDistrict(city->eGetDistrict());
    if (district == nullptr) {
        return;
    }
    const bool onlyCity = district->nGetManagingCityNum() == 1;

    CCity* target = pcBtlCity(destination);
    if (target == nullptr) {
        ECity cities[CCity::kCityNum];
        const int32_t n = quorfunc::GatherForceManagingCity(city->eGetForce(), cities);
        for (int32_t i = 0; i < n; ++i) {
            // Shuffles the list by swapping each position with a drawn one; n - 1 is the highest
            // index asked for.
            const int32_t j = quorfunc::RandI(n - 1, i, fallen, 0, 0);
            if (j >= 0 && j < n) {
                std::swap(cities[i], cities[j]);
            }
        }
        for (int32_t i = 0; i < n && target == nullptr; ++i) {
            // The fallen city is passed over if the list holds it: from 7, 3, 12 with 7 fallen, 3
            // is taken.
            target = cities[i] != fallen ? pcBtlCity(cities[i]) : nullptr;
        }
        if (target == nullptr) {
            // Nothing has been changed at this point, so units, soldiers and district stay as they
            // are.
            return;
        }
    }
    const ECity escape = target->eGetNumber();
    if (onlyCity) {
        quorfunc::CombineGundan(district->eGetNumber(), target->eGetDistrict());
    }
    for (const EPerson p : FallenCityServing(*city)) {
        const CPerson* person = pcBtlPerson(p);
        CActionUnit* unit = person != nullptr ? person->pGetLocationActionUnit() : nullptr;
        const int32_t command = unit != nullptr ? static_cast<int32_t>(unit->eGetCommand()) : kNoIndex;
        if (command >= kEscapeCommandFirst && command <= kEscapeCommandLast) {
            unit->pGetRecord()->SetMinMax<SActionUnitSaveData::kCity, 0, CCity::kCityNum - 1>(escape);
        }
    }
    // AfterBattle_ProcessCityPerson gathers the serving officers anew after this call, so it works
    // from the reset lists.
    quorfunc::ResetCityStayers();

    // Added before being cleared, here and for each arm; the other way round the target would
    // receive 0.
    target->AddYusouSoldier(city->nGetYusouSoldier());
    city->SetYusouSoldier(0);
    for (int32_t arm = 0; arm < CCity::kHeisouNum; ++arm) {
        const EHeisou h = static_cast<EHeisou>(arm);
        target->AddYusouHeisouNum(h, city->nGetYusouHeisouNum(h));
        city->SetYusouHeisouNum(h, 0);
    }
}
