// The transport action: officers carry soldiers and arms to another city of their force; a barred
// way sends them back with the load. A district ruler delivering into another district goes home
// afterwards. Deliveries and returns of the player's district go into the batched transport report.
#include "core/lowlib/func_min_max.h"
#include "gamedata/action_unit.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "strategy/turn/cmd_action_move.h"
#include "strategy/turn/cmd_action_move_route.h"
#include "strategy/turn/cmd_manager.h"

CActionUnit* CStraegyYusouCmdAction::ExecuteCommand(SStrategyYusouCmdParam& param) {
    CPerson* person = pcBound(param.pPerson);
    const CCity* source = pcBound(param.pSourceCity);
    const CCity* target = pcBound(param.pTargetCity);
    if (person == nullptr || source == nullptr || target == nullptr) {
        return nullptr;
    }
    CActionUnit* unit = pcBound(cGetActionUnitElement()->pcGetEmptyActionUnit());
    if (unit == nullptr) {
        return nullptr;
    }
    unit->Clear();
    constexpr EPerson kFree = kNoPerson;
    const EPerson persons[CActionUnit::kPersonSlots] = {person->eGetNumber(), kFree, kFree, kFree, kFree};
    unit->MakeUnit(static_cast<EQuorCmd>(kQuorCmdYusou), persons, person->eGetDistrict(), source->eGetNumber(),
                   target->eGetNumber(), param.anHeisou, param.nTurn, param.nReturn, param.nSoldier, 0, 0,
                   static_cast<EHouse>(kNoIndex), kNoIndex, static_cast<ECity>(kNoIndex), kNoIndex);
    return unit;
}

int32_t CStraegyYusouCmdAction::Action(CActionUnit* unit, CTacMainBase* /*main*/) {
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
    int32_t heisou[CActionUnit::kHeisouNum];

    // A district ruler does not make a transport fail; only a barred way does.
    if (!route.bOpen) {
        if (unit->IsUserDistrict()) {
            unit->GetHeisouNumArray(heisou);
            g_CmdManager.GetYusouMsgManager().AddData(person, target, unit->nGetSoldier(), heisou, kMoveMsgSentBack);
        }
        unit->pExecuteReturnProcess();
        return kCmdResultReturn;
    }

    unit->SetCounter(FuncMax(0, unit->nGetCounter() - 1));
    if (unit->nGetCounter() > 0) {
        return kCmdResultUnderWay;
    }

    // A ruler who carried a load into another district delivers it and goes home.
    if (route.pSourceDistrict != nullptr && route.pTargetDistrict != nullptr && route.pPerson->IsDistrictRuler() &&
        route.pSourceDistrict->eGetNumber() != route.pTargetDistrict->eGetNumber()) {
        unit->pGetRecord()->Set<SActionUnitSaveData::kReturn>(1);
    }
    const bool told = (route.pSourceDistrict != nullptr && route.pSourceDistrict->IsUserDistrict()) ||
                      (route.pTargetDistrict != nullptr && route.pTargetDistrict->IsUserDistrict());
    if (told) {
        unit->GetHeisouNumArray(heisou);
        g_CmdManager.GetYusouMsgManager().AddData(person, target, unit->nGetSoldier(), heisou, kMoveMsgArrived);
    }
    unit->pExecuteEnterProcess();
    return kCmdResultDone;
}
