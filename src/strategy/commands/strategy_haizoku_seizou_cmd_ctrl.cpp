// The production-assignment test, commit and cancellation: the workshop's worker and the new officer
// leave their work, the officer's production unit starts with his span for the arm, and the player
// hears of it when asked.
#include "strategy/commands/strategy_haizoku_seizou_cmd_ctrl.h"

#include <algorithm>

#include "gamedata/action_unit.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/house.h"
#include "gamedata/realm/house_design.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_produce.h"
#include "strategy/commands/command_commit_journal.h"
#include "strategy/commands/commit_fields.h"
#include "strategy/commands/command_work_release.h"
#include "strategy/commands/haizoku_cmd_helpers.h"
#include "strategy/commands/strategy_haizoku_cmd_ctrl.h"
#include "strategy/turn/cmd_action_seizou.h"
#include "text/msg_args.h"
#include "text/str_enum_text.h"
#include "text/yes_no_narration.h"

namespace {

constexpr uint32_t kSeizouMsgNoPerson = 10254;
constexpr uint32_t kSeizouMsgNothing = 10255;
// This is the number EHaizokuMission leaves out between its conscription pair (5, 6) and its plot
// pair (8, 9).
constexpr int32_t kSeizouMission = 7;
constexpr uint32_t kSeizouQuestionBytes = 256;


}  // namespace

// Officers are tested before arms, so a workshop that lacks both is refused with the text about
// officers.
bool CStrategyHaizokuSeizouCmdCtrl::IsDoCommand(EHouse number) {
    const CHouse* house = pcBound(cGetHouseElement()->pcGetHouse(number));
    if (house == nullptr || pcBound(house->pGetForce()) == nullptr) {
        return false;
    }
    CCity* city = pcBound(house->pGetCity());
    int32_t count = 0;
    // The last argument is 1 here and 0 in the facility assignment's test; it leaves out officers
    // who are already producing.
    quorfunc::GetEnableOrderPersonArray(city, nullptr, count, 0, 0, 1);
    // The workshop's own producer was left out of the count above, so he is added back. With no
    // other officer at hand the count goes from 0 to 1, and a workshop at work can still be given
    // a new order.
    if (!house->IsAkichi() && house->pGetWorkActionUnit() != nullptr) {
        ++count;
    }
    if (count == 0) {
        SetDisableMsg(CreateMessage(CMsgArgs(kSeizouMsgNoPerson)));
        return false;
    }
    int32_t producible = 0;
    int32_t arms[CCity::kHeisouNum] = {};
    int32_t reasons[CCity::kHeisouNum] = {};
    // The arms and reasons are filled because the call asks for them; only the number of
    // producible arms decides.
    house->IsProduceable(producible, arms, reasons);
    if (producible > 0) {
        return true;
    }
    SetDisableMsg(CreateMessage(CMsgArgs(kSeizouMsgNothing)));
    return false;
}

void CStrategyHaizokuSeizouCmdCtrl::PostProcess(const SStrategyHaizokuSeizouCmdParam& param) {
    CHouse* house = pcBound(param.pHouse);
    CPerson* person = pcBound(param.pPerson);
    g_CommitJournal.Append("CStrategyHaizokuSeizouCmdCtrl::PostProcess",
                           {nCommitNumberOf(house), nCommitNumberOf(person), param.eHeisou,
                            param.eSpecialHeisou, nCommitNumberOf(pcBound(param.pActionUnit)), param.nReport});
    if (house == nullptr) {
        return;
    }
    const bool report = bHouseReport(house, param.nReport);
    // The old work ends before the new unit is made, so an officer who is given his own workshop
    // again loses the old unit and not the new one.
    ReleaseHouseAndPersonWork(house, person, report);
    if (person == nullptr) {
        return;
    }
    CActionUnit* unit = CStraegySeizouCmdAction::ExecuteCommand(
        SStrategySeizouCmdParam{person, param.eHeisou, house->eGetNumber()});
    if (unit == nullptr) {
        // Every action unit is in use: nothing was made, so nothing is told.
        return;
    }
    unit->SetTarget(param.eHeisou);
    // The range test keeps the arm a valid index into spans; an arm outside it leaves the counter
    // as ExecuteCommand set it.
    if (param.eHeisou >= 0 && param.eHeisou < quorfunc::kProduceArmNum) {
        int32_t spans[quorfunc::kProduceArmNum] = {};
        // The call fills the officer's spans for all the arms, of which only the ordered one is
        // used.
        quorfunc::CalcSpanToProduce(spans, person->eGetNumber());
        // The counter takes 0 to 31: a span of 40 is stored as 31, and a negative one as 0.
        unit->SetCounter(std::clamp(spans[param.eHeisou], 0, 31));
    }
    if (report) {
        // The arm goes in twice, as the name for the text and as the code for number 1. The null
        // target makes the officer himself the line's officer 4.
        CStrategyHaizokuCmdCtrl::HaizokuMessage(kSeizouMission, person, nullptr, str::strGetHeisou(param.eHeisou),
                                                param.eHeisou);
    }
}

// CancelCommand builds on this test: a true result means that the workshop has both a work unit
// and a worker, so neither is checked there again.
bool CStrategyHaizokuSeizouCmdCtrl::IsEnableCancelCommand(const CHouse* house) {
    house = pcBound(house);
    if (house == nullptr || house->nGetStatus() == HOUSE_STATUS_BUILDING ||
        house->eGetKind() != HOUSE_DESIGN_KIND_KOUBOU) {
        return false;
    }
    const CActionUnit* unit = house->pGetWorkActionUnit();
    if (unit == nullptr || house->pGetWorker() == nullptr) {
        return false;
    }
    // A work unit alone is not enough, as it may carry out another command than production.
    return unit->eGetCommand() == kQuorCmdSeizou;
}

// The test is repeated here, so a caller need not have run it first.
bool CStrategyHaizokuSeizouCmdCtrl::CancelCommand(ovra::IMemoryAllocator* /*allocator*/, CHouse* house) {
    if (!IsEnableCancelCommand(house)) {
        return false;
    }
    const CActionUnit* unit = house->pGetWorkActionUnit();
    char question[kSeizouQuestionBytes] = {};
    haizoku_cmd::GetCancelKahiMsg(question, sizeof(question), house->pGetWorker(), unit);
    // Nothing has been changed up to this point, so any answer but yes leaves the production
    // running.
    if (!bYesNoNarration(question, nullptr)) {
        return false;
    }
    // The unit's slot serves as its number for the stop.
    quorfunc::StopBushouUnit(static_cast<EActionUnit>(unit->nGetSlot()), 0);
    return true;
}

EHeisou CStrategyHaizokuSeizouCmdCtrl::eGetSpecialHeisou(ECity number) {
    const CCity* city = pcBound(cGetCityElement()->pcGetCity(number));
    if (city == nullptr) {
        return static_cast<EHeisou>(-1);
    }
    // The arms are tried in rising order and the first match wins: if arms 2 and 5 both qualify,
    // the result is 2.
    for (int32_t arm = 0; arm < quorfunc::kProduceArmNum; ++arm) {
        // Starting from -1 for each arm keeps the technology of the arm before from being tested
        // again when the call sets none.
        ECityTech tech = static_cast<ECityTech>(-1);
        // The call is made for the technology it writes to tech; the number it returns is not
        // used.
        city->nGetHeisouNum(static_cast<EHeisou>(arm), &tech);
        if (tech != -1 && city->IsAbleToGetCityTech(tech)) {
            return static_cast<EHeisou>(arm);
        }
    }
    return static_cast<EHeisou>(-1);
}
