// The month's settlement: every settlement step of the realm in its fixed order, with the two
// game-end stops after the time limit and after the deaths of age.
#include "core/lowlib/census.h"
#include "events/event_situation.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/force.h"
#include "gamedata/stand_in_journal.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_kaisou.h"
#include "shell/game_system.h"
#include "strategy/screen/force_map.h"
#include "strategy/turn/foreigner_turn.h"
#include "strategy/turn/gyokuji_revival.h"
#include "strategy/turn/turn_bushou_life.h"
#include "strategy/turn/turn_city_update.h"
#include "strategy/turn/turn_countdown.h"
#include "strategy/turn/turn_disaster.h"
#include "strategy/turn/turn_force_order.h"
#include "strategy/turn/turn_foreigner.h"
#include "strategy/turn/turn_geya.h"
#include "strategy/turn/turn_horyo_escape.h"
#include "strategy/turn/turn_income.h"
#include "strategy/turn/turn_main.h"
#include "strategy/turn/turn_operation.h"
#include "strategy/turn/turn_person_update.h"
#include "strategy/turn/turn_traveler_visit.h"
#include "strategy/turn/turn_union.h"

namespace {

// The game's own steps; wrapped, so that each entry has the table's form whatever its step returns.
constexpr SSettlementSteps kGameSettlementSteps = {
    .pfnUpdateForceMap = [](EForce force) { UpdateForceMap(force); },
    .pfnTurnJikangire = [] { TurnJikangire(); },
    .pfnTurnForeignerBushouToujou = [] { TurnForeignerBushouToujou(); },
    .pfnTurnBushouToujou = [] { TurnBushouToujou(); },
    .pfnUpdateBushouMeikanFlag = [](EForce force) { quorfunc::UpdateBushouMeikanFlag(force); },
    .pfnTurnBushouShibou = [] { TurnBushouShibou(); },
    .pfnTurnDisaster = [] { TurnDisaster(); },
    .pfnTurnForeignerRecoverSecurity = [] { TurnForeignerRecoverSecurity(); },
    .pfnTurnForeigner = [] { TurnForeigner(); },
    .pfnTurnIncome = [] { TurnIncome(); },
    .pfnTurnHourokuKazou = [] { TurnHourokuKazou(); },
    .pfnTurnHouroku = [] { TurnHouroku(); },
    .pfnTurnUpdateBushouData = [] { TurnUpdateBushouData(); },
    .pfnTurnHoryoDassou = [] { TurnHoryoDassou(); },
    .pfnTurnBushouGeya = [] { TurnBushouGeya(); },
    .pfnTurnMoveZaiya = [] { TurnMoveZaiya(); },
    .pfnTurnUpdateGameData = [] { TurnUpdateGameData(); },
    .pfnTurnUpdateForceData = [] { TurnUpdateForceData(); },
    .pfnTurnUpdateCityData = [] { TurnUpdateCityData(); },
    .pfnEventPullTrigger = [](const CEventSituation& situation) { return EventPullTrigger(situation); },
    .pfnTurnDecideForceOrder = [] { TurnDecideForceOrder(); },
    .pfnGyokujiRevival = [] { GyokujiRevival(); },
    .pfnUpdateBushouMeikanFlagAgain = [](EForce force) { quorfunc::UpdateBushouMeikanFlag(force); },
    .pfnTurnTravelerVisit = [] { TurnTravelerVisit(); },
};

const SSettlementSteps* s_pSettlementSteps = nullptr;

bool IsSettlementGameRunning() { return pGetGame()->nGetGameEndState() == CGame::kGameEndNone; }

}  // namespace

const SSettlementSteps& GetGameSettlementSteps() { return kGameSettlementSteps; }

namespace turn_script {

void SetSettlementSteps(const SSettlementSteps* steps) { s_pSettlementSteps = steps; }

}  // namespace turn_script

void TurnOperation() {
    census::Updated("g_GameData");
    g_StandInJournal.Record("TurnOperation");
    turn_script::CallHook("TurnOperation");
    const SSettlementSteps& step = s_pSettlementSteps != nullptr ? *s_pSettlementSteps : kGameSettlementSteps;

    // The month counter advances and the city technologies' monthly changes are reset.
    g_GameData.TurnOperation();
    // The player's force as the month begins serves both updates of the officer directory.
    const CForce* user = pcBound(quorfunc::pGetUserForce());
    const EForce userForce = user != nullptr ? user->eGetNumber() : static_cast<EForce>(kNoIndex);

    step.pfnUpdateForceMap(static_cast<EForce>(kNoIndex));
    step.pfnTurnJikangire();
    if (!IsSettlementGameRunning()) {
        return;
    }
    step.pfnTurnForeignerBushouToujou();
    step.pfnTurnBushouToujou();
    step.pfnUpdateBushouMeikanFlag(userForce);
    step.pfnTurnBushouShibou();
    if (!IsSettlementGameRunning()) {
        return;
    }
    // No later step shortens the month: the shell's loop reacts to a game end once the month is done.
    step.pfnTurnDisaster();
    step.pfnTurnForeignerRecoverSecurity();
    step.pfnTurnForeigner();
    step.pfnTurnIncome();
    step.pfnTurnHourokuKazou();
    step.pfnTurnHouroku();
    step.pfnTurnUpdateBushouData();
    step.pfnTurnHoryoDassou();
    step.pfnTurnBushouGeya();
    step.pfnTurnMoveZaiya();
    step.pfnTurnUpdateGameData();
    step.pfnTurnUpdateForceData();
    step.pfnTurnUpdateCityData();
    step.pfnEventPullTrigger(event_situation::Settlement());
    step.pfnTurnDecideForceOrder();
    step.pfnGyokujiRevival();
    step.pfnUpdateBushouMeikanFlagAgain(userForce);
    step.pfnTurnTravelerVisit();
}
