// The movement action: an officer travels to another city of his force; a barred way or a district
// ruler leaving his district sends him back. Arrivals and returns of the player's district go into
// the batched move report.
#include "core/lowlib/func_min_max.h"
#include "gamedata/action_unit.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "strategy/turn/cmd_action_move.h"
#include "strategy/turn/cmd_action_move_route.h"
#include "strategy/turn/cmd_manager.h"
#include "strategy/turn/cmd_unit_fill.h"

namespace {

constexpr EQuorCmd kIdouCommand = static_cast<EQuorCmd>(12);

}  // namespace

CActionUnit* CStraegyIdouCmdAction::ExecuteCommand(SStrategyIdouCmdActionParam& param) {
    constexpr EPerson kFree = kNoPerson;
    constexpr EHouse kNoHouse = static_cast<EHouse>(kNoIndex);
    const EPerson persons[CActionUnit::kPersonSlots] = {param.ePerson, kFree, kFree, kFree, kFree};
    const EHouse houses[CActionUnit::kPersonSlots] = {kNoHouse, kNoHouse, kNoHouse, kNoHouse, kNoHouse};
    const cmd_unit_fill::SUnitFill fill{kIdouCommand, param.eDistrict, param.eSourceCity, param.eTargetCity,
                                        param.nTurn, 0};
    return cmd_unit_fill::pMakeUnit(fill, persons, houses);
}

int32_t CStraegyIdouCmdAction::Action(CActionUnit* unit, CTacMainBase* /*main*/) {
    if (pcBound(unit) == nullptr) {
        return kCmdResultNothing;
    }
    SMoveRoute route;
    if (!cmd_move_route::bRead(*unit, route)) {
        Clear(unit);
        return kCmdResultNothing;
    }
    const EPerson person = route.pPerson->eGetNumber();
    const ECity target = route.pTargetCity->eGetNumber();

    // Tested every turn before the countdown: a way that closes on the journey sends him back from
    // wherever he is. A district ruler never moves out of his district.
    const bool leavesDistrict = route.pPerson->IsDistrictRuler() &&
                                route.pSourceCity->eGetDistrict() != route.pTargetCity->eGetDistrict();
    if (!route.bOpen || leavesDistrict) {
        if (unit->IsUserDistrict()) {
            g_CmdManager.GetIdouMsgManager().AddData(person, target, kMoveMsgSentBack);
        }
        unit->pExecuteReturnProcess();
        return kCmdResultReturn;
    }

    unit->SetCounter(FuncMax(0, unit->nGetCounter() - 1));
    if (unit->nGetCounter() > 0) {
        return kCmdResultUnderWay;
    }

    const bool told = (route.pSourceDistrict != nullptr && route.pSourceDistrict->IsUserDistrict()) ||
                      (route.pTargetDistrict != nullptr && route.pTargetDistrict->IsUserDistrict());
    if (told) {
        g_CmdManager.GetIdouMsgManager().AddData(person, target, kMoveMsgArrived);
    }
    unit->pExecuteEnterProcess();
    return kCmdResultDone;
}
