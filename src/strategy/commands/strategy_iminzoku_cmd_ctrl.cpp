// The foreign-tribe command: whether an envoy can leave a city of the player's directly ruled district
// for a foreign tribe, and the commit that tells the player, sends the envoy's diplomacy unit toward
// the tribe and counts the force's pending request gold again.
#include "strategy/commands/strategy_iminzoku_cmd_ctrl.h"

#include "gamedata/foreigner_force.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "rules/realm_lookup.h"
#include "strategy/ai/strategy_algo_manager.h"
#include "strategy/commands/command_commit_journal.h"
#include "strategy/commands/strategy_gaikou_cmd_ctrl.h"
#include "text/msg_args.h"

namespace strategy_iminzoku_cmd_ctrl_cpp {

// Checks whether an envoy can be sent to a foreign tribe and commits his departure. The check
// takes the city from pcEnvoyCity and then requires at least one tribe to address. The commit
// resolves its three pointers, writes them to the journal as numbers, and stops if one of them or
// the envoy's district is missing. Otherwise it reports the departure for the player, fills a free
// action unit and has the algorithm manager recount the request gold.
constexpr uint32_t kMsgDeparture = 11438;
constexpr uint32_t kMsgNoTribe = 10197;

// These overloads let a missing object be written to the journal as kNoIndex instead of being
// dereferenced.
int32_t nNumberOf(const CPerson* person) { return person != nullptr ? person->eGetNumber() : kNoIndex; }
int32_t nNumberOf(const CCity* city) { return city != nullptr ? city->eGetNumber() : kNoIndex; }
int32_t nNumberOf(const CForeignerForce* force) { return force != nullptr ? force->eGetNumber() : kNoIndex; }

}  // namespace strategy_iminzoku_cmd_ctrl_cpp

bool CStrategyIminzokuCmdCtrl::IsDoCommand(ECity city, int32_t* reason) {
    using namespace strategy_iminzoku_cmd_ctrl_cpp;
    const CCity* record = pcEnvoyCity(*this, city, reason);
    if (record == nullptr) {
        return false;
    }
    EForeignerForce tribes[CForeignerForceElement::kCapacity];
    // Only the returned count matters here; the array just gives the call a place to write the
    // tribes.
    if (realm_lookup::pcValidForce(record->eGetForce())->nCalcForeignerGaikouTarget(tribes) <= 0) {
        SetDisableMsg(CreateMessage(CMsgArgs(kMsgNoTribe)));
        return false;
    }
    return true;
}

void CStrategyIminzokuCmdCtrl::PostProcess(SStrategyIminzokuCmdParam& param) {
    using namespace strategy_iminzoku_cmd_ctrl_cpp;
    // The bound results replace the raw pointers from here on, so the journal and the tests below
    // see the same objects.
    CPerson* person = pcBound(param.pPerson);
    CCity* city = pcBound(param.pCity);
    CForeignerForce* foreign = pcBound(param.pForeignerForce);
    g_CommitJournal.Append("CStrategyIminzokuCmdCtrl::PostProcess",
                           {nNumberOf(person), nNumberOf(city), nNumberOf(foreign), param.nTurn, param.ePurpose,
                            param.nTarget});
    const CDistrict* district = person != nullptr ? realm_lookup::pcValidDistrict(person->eGetDistrict()) : nullptr;
    if (district == nullptr || city == nullptr || foreign == nullptr) {
        return;
    }
    // Read once because it decides two things: whether the departure is reported and which purpose
    // the unit carries.
    const bool players = district->IsPlayers();
    if (players) {
        ReportEnvoyDeparture(person, kMsgDeparture, foreign);
    }
    CActionUnit* unit = pcBound(cGetActionUnitElement()->pcGetEmptyActionUnit());
    // Without a free unit nobody travels, but the recount below still runs.
    if (unit != nullptr) {
        unit->Clear();
        constexpr EPerson kFree = kNoPerson;
        // One envoy travels and the other four places are marked free. A slot count above five
        // would leave the extra entries zero instead of kFree.
        const EPerson persons[CActionUnit::kPersonSlots] = {person->eGetNumber(), kFree, kFree, kFree, kFree};
        // The player's unit carries purpose -1 whatever was chosen; for another force a raid, 8,
        // stays 8.
        unit->MakeUnit(static_cast<EQuorCmd>(kQuorCmdGaikou), persons, person->eGetDistrict(), city->eGetNumber(),
                       CActionUnit::nCalcTargetForForeignerForce(foreign->eGetNumber()), param.nTurn, 0, 0, 0, 0, 0,
                       0, static_cast<EHouse>(kNoIndex), players ? static_cast<EGaikouPurpose>(-1) : param.ePurpose,
                       static_cast<ECity>(param.nTarget), kNoIndex);
    }
    // Comes after the unit is made, so the recount runs with the new unit in place.
    if (g_pStrategyAlgoManager != nullptr) {
        g_pStrategyAlgoManager->UpdateYoukyuuGoldSum(district->pGetForce());
    }
}
