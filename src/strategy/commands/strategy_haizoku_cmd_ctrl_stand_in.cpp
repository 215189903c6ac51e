// The facility-assignment commit: the facility's and the officer's current work end, then the
// facility-work command the facility's design kind names starts with the officer. Kinds whose
// command is not carried out yet only record the call.
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/house.h"
#include "gamedata/stand_in_journal.h"
#include "strategy/commands/strategy_haizoku_cmd_ctrl.h"
#include "strategy/turn/cmd_action_work.h"
#include "strategy/turn/cmd_manager.h"

// The design kind is settled before any work is ended, so a kind that is only recorded leaves the
// facility's worker and the officer at what they were doing.
void CStrategyHaizokuCmdCtrl::PostProcess(const SStrategyHaizokuCmdParam& param) {
    CHouse* house = pcBound(param.pHouse);
    CPerson* person = pcBound(param.pPerson);
    const CHouseDesign* design = house != nullptr ? pcBound(house->pGetDesign()) : nullptr;
    const EHouseDesignKind kind = design != nullptr ? design->eGetKind() : HOUSE_DESIGN_KIND_NONE;
    // A null facility or a missing design gives kind NONE and so fails this test too, which is why
    // house needs no further null check below it.
    const bool built = kind == HOUSE_DESIGN_KIND_ICHIBA || kind == HOUSE_DESIGN_KIND_HATAKE ||
                       kind == HOUSE_DESIGN_KIND_BOHEIJO || kind == HOUSE_DESIGN_KIND_JUNSATSU;
    if (!built) {
        g_StandInJournal.Record("CStrategyHaizokuCmdCtrl::PostProcess", house != nullptr ? house->eGetNumber() : -1,
                                person != nullptr ? person->eGetNumber() : -1, param.nReport);
        return;
    }

    // Both clears have to precede ExecuteCommand: clearing the officer afterwards would end the
    // work he had just been given.
    g_CmdManager.Clear(house->pGetWorkActionUnit());
    g_CmdManager.Clear(person);
    // Without a new officer the commit stops here, with the old work ended and none started.
    if (person == nullptr) {
        return;
    }
    const EHouse number = house->eGetNumber();
    switch (kind) {
    case HOUSE_DESIGN_KIND_ICHIBA:
        CStraegyGetMoneyCmdAction::ExecuteCommand(SStrategyGetMoneyCmdParam{person, number});
        break;
    case HOUSE_DESIGN_KIND_HATAKE:
        CStraegyGetFoodCmdAction::ExecuteCommand(SStrategyGetFoodCmdParam{person, number});
        break;
    case HOUSE_DESIGN_KIND_BOHEIJO:
        CStraegyBoheiCmdAction::ExecuteCommand(SStrategyBoheiCmdParam{person, number});
        break;
    // Only the patrol kind can arrive here, as the test above lets four kinds through. A kind
    // added to that test needs its own case, or it would start a patrol.
    default:
        CStraegyJyunsatsuCmdAction::ExecuteCommand(SStrategyJyunsatsuCmdParam{person, number});
        break;
    }
}
