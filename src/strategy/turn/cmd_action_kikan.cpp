// The return action: counting the way back down, re-routing a return whose officer stands
// elsewhere, and the arrival with its line in the move report.
#include "strategy/turn/cmd_action_kikan.h"

#include "core/lowlib/func_min_max.h"
#include "gamedata/action_unit.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "strategy/turn/cmd_manager.h"

int32_t CStraegyKikanCmdAction::Action(CActionUnit* unit, CTacMainBase* /*main*/) {
    if (pcBound(unit) == nullptr) {
        return kCmdResultNothing;
    }
    const CPerson* top = unit->pGetTopPerson();
    const CCity* where = top != nullptr ? pcBound(top->pGetLocationCity()) : nullptr;
    const CCity* target = pcBound(cGetCityElement()->pcGetCity(static_cast<ECity>(unit->nGetTarget())));
    if (where == nullptr || target == nullptr) {
        // Without an officer, or with a city that is not on the map, the way back cannot go on.
        Clear(unit);
        return kCmdResultNothing;
    }
    const CDistrict* district = pcBound(cGetDistrictElement()->pcGetDistrict(where->eGetDistrict()));

    if (where->eGetNumber() != target->eGetNumber()) {
        unit->pExecuteReturnProcess();
        return kCmdResultReturn;
    }

    unit->SetCounter(FuncMax(0, unit->nGetCounter() - 1));
    if (unit->nGetCounter() > 0) {
        return kCmdResultUnderWay;
    }

    if (district != nullptr && district->IsUserDistrict()) {
        g_CmdManager.GetIdouMsgManager().AddData(top->eGetNumber(), target->eGetNumber(), kMoveMsgArrived);
    }
    unit->pExecuteEnterProcess();
    return kCmdResultDone;
}
