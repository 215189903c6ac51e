// Least body of the foreign-tribe request commit: journals the record, tells the player's districts,
// sends the envoy's diplomacy unit toward the foreign force and recounts the force's pending request
// gold; the command's screens and sounds come later.
#include "strategy/commands/strategy_iminzoku_cmd_ctrl.h"

#include "gamedata/foreigner_force.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "rules/realm_lookup.h"
#include "strategy/ai/strategy_algo_manager.h"
#include "strategy/commands/command_commit_journal.h"
#include "text/msg_args.h"
#include "text/narration.h"

namespace strategy_iminzoku_cmd_ctrl_stand_in {
namespace {

// Commits an envoy's journey to a foreign force without sound or screens. The record's pointers
// are resolved first and written to the journal as numbers, so even a request that goes no further
// leaves an entry. If the envoy, his district, the city and the foreign force are all there, the
// player's side gets a narration, a free action unit is filled for the trip, and the force's
// request gold is counted again.
constexpr uint32_t kIminzokuMsgDeparture = 11438;

// A missing object becomes kNoIndex, which keeps each journal value in its fixed place.
int32_t nNumberOf(const CPerson* person) { return person != nullptr ? person->eGetNumber() : kNoIndex; }
int32_t nNumberOf(const CCity* city) { return city != nullptr ? city->eGetNumber() : kNoIndex; }
int32_t nNumberOf(const CForeignerForce* force) { return force != nullptr ? force->eGetNumber() : kNoIndex; }

}  // namespace
}  // namespace strategy_iminzoku_cmd_ctrl_stand_in

void CStrategyIminzokuCmdCtrl::PostProcess(SStrategyIminzokuCmdParam& param) {
    using namespace strategy_iminzoku_cmd_ctrl_stand_in;
    CPerson* person = pcBound(param.pPerson);
    CCity* city = pcBound(param.pCity);
    CForeignerForce* foreign = pcBound(param.pForeignerForce);
    g_CommitJournal.Append("CStrategyIminzokuCmdCtrl::PostProcess",
                           {nNumberOf(person), nNumberOf(city), nNumberOf(foreign), param.nTurn, param.ePurpose,
                            param.nTarget});
    // The district is the envoy's own, not the city's; it decides the narration and supplies the
    // force for the recount.
    const CDistrict* district = person != nullptr ? realm_lookup::pcValidDistrict(person->eGetDistrict()) : nullptr;
    if (district == nullptr || city == nullptr || foreign == nullptr) {
        return;
    }
    // Only the narration depends on this test; envoys of other forces travel in silence.
    if (district->IsPlayers()) {
        CMsgArgs args(kIminzokuMsgDeparture);
        args.SetBase(0, person);
        args.SetBase(0, foreign);
        Narration(CreateMessage(args), nullptr, 1, 0);
    }
    CActionUnit* unit = pcBound(cGetActionUnitElement()->pcGetEmptyActionUnit());
    if (unit != nullptr) {
        // Empties the slot before MakeUnit fills it, so the new unit does not start from earlier
        // contents.
        unit->Clear();
        constexpr EPerson kFree = kNoPerson;
        // The envoy takes the first place and the remaining four are free, matching a unit of one
        // person.
        const EPerson persons[CActionUnit::kPersonSlots] = {person->eGetNumber(), kFree, kFree, kFree, kFree};
        // The foreign force's number is first converted to a unit target, since the same argument
        // must be told apart from other kinds of destination.
        unit->MakeUnit(static_cast<EQuorCmd>(kQuorCmdGaikou), persons, person->eGetDistrict(), city->eGetNumber(),
                       CActionUnit::nCalcTargetForForeignerForce(foreign->eGetNumber()), param.nTurn, 0, 0, 0, 0, 0,
                       0, static_cast<EHouse>(kNoIndex), param.ePurpose, static_cast<ECity>(param.nTarget), kNoIndex);
    }
    // Skipped while no manager exists; otherwise it runs even when no free unit was found.
    if (g_pStrategyAlgoManager != nullptr) {
        g_pStrategyAlgoManager->UpdateYoukyuuGoldSum(district->pGetForce());
    }
}
