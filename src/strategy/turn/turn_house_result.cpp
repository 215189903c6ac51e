// The facilities' results of a force's month: what each facility of its cities did, recorded in the
// facility's result record after the force has acted.
#include "gamedata/action_unit.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/house.h"
#include "rules/quorfunc_kaisou.h"
#include "rules/quorfunc_produce.h"
#include "rules/realm_lookup.h"
#include "strategy/turn/turn_tacs_main.h"

namespace {

// The facility kinds whose result carries the target of their working action unit: the workshop's
// arm and the academy's research.
constexpr int32_t kResultKindKoubou = 3;
constexpr int32_t kResultKindGakusha = 5;

int32_t nHouseResultValue(const CHouse& house) {
    const int32_t kind = house.eGetKind();
    if (kind != kResultKindKoubou && kind != kResultKindGakusha) {
        return -1;
    }
    const CActionUnit* unit = pcBound(house.pGetWorkActionUnit());
    return unit != nullptr ? unit->nGetTarget() : -1;
}

}  // namespace

void DoHouseResultOpe(CForce* force) {
    if (force == nullptr) {
        return;
    }
    ECity cities[kTacsHouseLevelCities];
    const int32_t count = quorfunc::GatherForceManagingCity(force->eGetNumber(), cities);
    for (int32_t i = 0; i < count && i < kTacsHouseLevelCities; ++i) {
        const CCity* city = realm_lookup::pcBoundCity(cities[i]);
        if (city == nullptr) {
            continue;
        }
        // pcGetHouseSlot reads the city's slot count afresh for every slot and stays inside the
        // city's own twelve facilities.
        for (int32_t k = 0; const CHouse* house = city->pcGetHouseSlot(k); ++k) {
            const EHouse number = static_cast<EHouse>(city->eGetNumber() * CCity::kHouseSlotMax + k);
            quorfunc::SetHouseResult(number, house->nGetResultKind(), nHouseResultValue(*house));
        }
    }
}
