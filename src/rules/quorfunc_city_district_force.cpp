// A city passing to another force, what touches the city itself: released prisoners, its officers'
// flight in return units (or capture), stamped turns, cancelled missions and its buildings' results.
#include <vector>

#include "gamedata/action_unit.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_city_district.h"
#include "rules/quorfunc_city_graph.h"
#include "rules/quorfunc_produce.h"
#include "rules/quorfunc_recruit.h"
#include "rules/realm_lookup.h"
#include "rules/sort_func.h"

namespace quorfunc::city_district_detail {

namespace {

// Facility kinds whose results carry a value of their worker's unit.
constexpr int32_t kHouseKindWorkshop = 3;
constexpr int32_t kHouseKindTarget = 5;

// The flight destination is chosen by: the reference city's district first, then the cheapest move,
// then a principal city, then the lowest number.
constexpr E_CITYSORT kFlightKeys[] = {static_cast<E_CITYSORT>(31), static_cast<E_CITYSORT>(33),
                                      static_cast<E_CITYSORT>(24), static_cast<E_CITYSORT>(0)};
constexpr int32_t kFlightAscending[] = {0, 1, 0, 1};

// The officers of one of the city's lists, as they stand now.
std::vector<EPerson> StayersOf(const CCity& city, CCity::ESTAYERSTYPE type) {
    std::vector<EPerson> out;
    for (int32_t i = 0; i < city.nGetStayerNum(type); ++i) {
        if (const CPerson* person = city.pcGetStayer(type, i)) {
            out.push_back(person->eGetNumber());
        }
    }
    return out;
}

// The best city of the old owner that the officers can reach; -1 when none.
ECity eFlightDestination(CCity& city) {
    ECity candidates[CCity::kCityNum];
    uint32_t count = 0;
    const SCityCostData& cost = city.GetCityCostData();
    for (int32_t c = 0; c < CCity::kCityNum; ++c) {
        if (cost.anCost[c] > 0) {
            candidates[count++] = static_cast<ECity>(c);
        }
    }
    if (count == 0) {
        return static_cast<ECity>(kNoIndex);
    }
    sort_func::pcSortRefCity = &city;
    sort_func::bCitySort(candidates, count, kFlightKeys, kFlightAscending, 4, city.eGetNumber());
    return candidates[0];
}

// Steps 2.2 and 2.3: the units of the city's serving officers stopped, and those standing in the city
// sent to the destination in return units, or captured when there is none.
void StopUnitsAndFlee(CCity& city, int32_t quiet, int32_t keepOfficers) {
    std::vector<EPerson> flight;
    for (const EPerson p : StayersOf(city, CCity::STAYERS_GENEKI)) {
        const CPerson* person = pcBound(cGetPersonElement()->pcGetPerson(p));
        if (person == nullptr) {
            continue;
        }
        if (const CActionUnit* unit = person->pGetLocationActionUnit()) {
            StopBushouUnit(static_cast<EActionUnit>(unit->nGetSlot()), quiet);
        }
        const int32_t where = person->eGetLocation();
        if (keepOfficers == 0 && where >= 0 && where < CCity::kCityNum) {
            flight.push_back(p);
        }
    }
    if (flight.empty()) {
        return;
    }
    const ECity destination = eFlightDestination(city);
    CCity* target = pcBound(cGetCityElement()->pcGetCity(destination));
    if (target == nullptr) {
        for (const EPerson p : flight) {
            ChangeMibun(p, static_cast<EMibun>(kMibunHoryo), static_cast<ELocation>(city.eGetNumber()), 1);
        }
        city.UpdateMayor();
        return;
    }
    for (const EPerson p : flight) {
        ChangeMibun(p, static_cast<EMibun>(kMibunGeneki), static_cast<ELocation>(destination), 1);
    }
    // The city they left must not go on naming one of them its governor.
    city.UpdateMayor();
    target->UpdateMayor();
    const int32_t turns = nCityDistance2IdouTurn(city.GetCityCostData().anCost[destination]);
    for (const EPerson p : flight) {
        // Without a free unit the officer is at work in the destination at once.
        CActionUnit* unit = cGetActionUnitElement()->pcGetEmptyActionUnit();
        if (unit == nullptr) {
            continue;
        }
        unit->Clear();
        const EPerson members[CActionUnit::kPersonSlots] = {p, kNoPerson, kNoPerson, kNoPerson, kNoPerson};
        unit->MakeUnit(static_cast<EQuorCmd>(kQuorCmdKikan), members, target->eGetDistrict(), destination, destination,
                       turns, 0, 0, 0, 0, 0, 0, static_cast<EHouse>(kNoIndex), kNoIndex, static_cast<ECity>(kNoIndex),
                       kNoIndex);
    }
}

// Step 2.6: the missions of the new force's clients against the city are given up.
void CancelMissions(const CCity& city, EForce newForce) {
    if (newForce == kNoIndex) {
        return;
    }
    for (int32_t f = 0; f < CForce::kForceNum; ++f) {
        CForce* force = realm_lookup::pcValidForce(static_cast<EForce>(f));
        if (force != nullptr && force->eGetMissionClient() == newForce &&
            force->eGetMissionCity() == city.eGetNumber()) {
            force->CancelMission(0, 0);
        }
    }
}

// Step 2.7: every building's result record set afresh for its new owner.
void ResetHouseResults(const CCity& city) {
    // The slot loop stays inside the city's own twelve buildings whatever its slot count says.
    for (int32_t k = 0; k < CCity::kHouseSlotMax; ++k) {
        const CHouse* house = city.pcGetHouseSlot(k);
        if (house == nullptr) {
            break;
        }
        const EHouse h = static_cast<EHouse>(city.eGetNumber() * CCity::kHouseSlotMax + k);
        const int32_t kind = house->eGetKind();
        const CPerson* worker = pcBound(cGetPersonElement()->pcGetPerson(house->eGetWorker()));
        const CActionUnit* unit = worker != nullptr ? worker->pGetLocationActionUnit() : nullptr;
        int32_t value = kNoIndex;
        if (unit != nullptr && kind == kHouseKindWorkshop) {
            value = unit->nGetTarget() != kHouseKindWorkshop ? 1 : 0;
        } else if (unit != nullptr && kind == kHouseKindTarget) {
            value = unit->nGetTarget();
        }
        SetHouseResult(h, house->nGetResultKind(), value);
    }
}

}  // namespace

void ChangeCityForce(CCity& city, EForce newForce, int32_t quiet, int32_t keepOfficers) {
    const ECity number = city.eGetNumber();
    ForceReleaseHoryo(number, newForce, quiet);
    StopUnitsAndFlee(city, quiet, keepOfficers);

    const int32_t turn = g_GameData.nGetCurrentTurn();
    for (const EPerson p : StayersOf(city, CCity::STAYERS_HORYO)) {
        if (CPerson* person = pcBound(cGetPersonElement()->pcGetPerson(p))) {
            person->pGetRecord()->SetMinMax<SPersonSaveData::kHihobaku, 0, 32767>(turn);
        }
    }
    city.SetBundanFlag(0);
    city.pGetRecord()->SetMinMax<SCitySaveData::kDistrictChangeTurn, 0, 2047>(turn);
    CancelMissions(city, newForce);
    ResetHouseResults(city);
}

}  // namespace quorfunc::city_district_detail
