// The facility-work actions and the assignment action: one body for codes 0, 1, 2 and 9, which
// differ only in when the command manager runs them.
#include "strategy/turn/cmd_action_work.h"

#include "gamedata/action_unit.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/house.h"
#include "strategy/turn/cmd_unit_fill.h"

namespace {

constexpr int32_t kWorkCmdGetMoney = 0;
constexpr int32_t kWorkCmdGetFood = 1;
constexpr int32_t kWorkCmdBohei = 2;
constexpr int32_t kWorkCmdJyunsatsu = 9;

// One turn of a facility post: an unusable unit (no top officer, or his facility gone) is cancelled.
int32_t nActFacilityWork(CCmdActionBase& action, CActionUnit* unit) {
    if (pcBound(unit) == nullptr) {
        return kCmdResultNothing;
    }
    const CPerson* top = unit->pGetTopPerson();
    const CHouse* facility = top != nullptr ? pcBound(cGetHouseElement()->pcGetHouse(top->eGetHouse())) : nullptr;
    if (facility == nullptr) {
        action.Clear(unit);
        return kCmdResultNothing;
    }
    action.AddIncome(unit, top->eGetHouse());
    return kCmdResultDone;
}

CActionUnit* pMakeWorkUnit(int32_t command, CPerson* person, EHouse house) {
    return cmd_unit_fill::pMakeHouseUnit(static_cast<EQuorCmd>(command), person, house, kNoIndex, 0, 0);
}

}  // namespace

int32_t CStraegyGetMoneyCmdAction::Action(CActionUnit* unit, CTacMainBase* /*main*/) {
    return nActFacilityWork(*this, unit);
}
CActionUnit* CStraegyGetMoneyCmdAction::ExecuteCommand(const SStrategyGetMoneyCmdParam& param) {
    return pMakeWorkUnit(kWorkCmdGetMoney, param.pPerson, param.eHouse);
}

int32_t CStraegyGetFoodCmdAction::Action(CActionUnit* unit, CTacMainBase* /*main*/) {
    return nActFacilityWork(*this, unit);
}
CActionUnit* CStraegyGetFoodCmdAction::ExecuteCommand(const SStrategyGetFoodCmdParam& param) {
    return pMakeWorkUnit(kWorkCmdGetFood, param.pPerson, param.eHouse);
}

int32_t CStraegyBoheiCmdAction::Action(CActionUnit* unit, CTacMainBase* /*main*/) {
    return nActFacilityWork(*this, unit);
}
CActionUnit* CStraegyBoheiCmdAction::ExecuteCommand(const SStrategyBoheiCmdParam& param) {
    return pMakeWorkUnit(kWorkCmdBohei, param.pPerson, param.eHouse);
}

int32_t CStraegyJyunsatsuCmdAction::Action(CActionUnit* unit, CTacMainBase* /*main*/) {
    return nActFacilityWork(*this, unit);
}
CActionUnit* CStraegyJyunsatsuCmdAction::ExecuteCommand(const SStrategyJyunsatsuCmdParam& param) {
    return pMakeWorkUnit(kWorkCmdJyunsatsu, param.pPerson, param.eHouse);
}

int32_t CStraegyHaizokuCmdAction::Action(CActionUnit* /*unit*/, CTacMainBase* /*main*/) { return kCmdResultDone; }
