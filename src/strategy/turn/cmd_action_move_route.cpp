// The route of a movement or transport unit: its officer, cities and districts, and the way-open
// test from the destination's movement costs.
#include "strategy/turn/cmd_action_move_route.h"

#include "gamedata/action_unit.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"

namespace cmd_move_route {

bool bRead(const CActionUnit& unit, SMoveRoute& out) {
    out = SMoveRoute{};
    CPerson* person = unit.pGetTopPerson();
    if (person == nullptr) {
        return false;
    }
    // The cities by the numbers looked up, so that the cost table is indexed only by 0..39.
    const ECity source = person->eGetLocationCity();
    const ECity target = static_cast<ECity>(unit.nGetTarget());
    CCity* sourceCity = pcBound(cGetCityElement()->pcGetCity(source));
    CCity* targetCity = pcBound(cGetCityElement()->pcGetCity(target));
    if (sourceCity == nullptr || targetCity == nullptr) {
        return false;
    }
    out.pPerson = person;
    out.pSourceCity = sourceCity;
    out.pTargetCity = targetCity;
    out.pSourceDistrict = pcValid(cGetDistrictElement()->pcGetDistrict(sourceCity->eGetDistrict()));
    out.pTargetDistrict = pcValid(cGetDistrictElement()->pcGetDistrict(targetCity->eGetDistrict()));
    // A negative cost bars the way.
    out.bOpen = targetCity->GetCityCostData().anCost[source] >= 0;
    return true;
}

}  // namespace cmd_move_route
