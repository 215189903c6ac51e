// The production-assignment commit, least body: journals the record, ends the workshop's and the
// officer's work and starts the officer's production; the report to the player is only recorded.
#include "strategy/commands/strategy_haizoku_seizou_cmd_ctrl.h"

#include "gamedata/action_unit.h"
#include "gamedata/person.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/house.h"
#include "gamedata/stand_in_journal.h"
#include "rules/realm_lookup.h"
#include "strategy/commands/command_commit_journal.h"
#include "strategy/commands/command_work_release.h"
#include "strategy/turn/cmd_action_seizou.h"

namespace {

// Commits a production assignment in a fixed order: the record is journalled, the house's and the
// officer's current work is released, and only then is the officer's production started. These
// overloads turn a null house, officer or action unit into kNoIndex, which lets the journal entry
// be written before any of them is tested. Without a house nothing follows the journal entry;
// without an officer the commit ends after the release.
int32_t nSeizouCommitNumberOf(const CHouse* house) { return house != nullptr ? house->eGetNumber() : kNoIndex; }
int32_t nSeizouCommitNumberOf(const CPerson* person) { return person != nullptr ? person->eGetNumber() : kNoIndex; }
int32_t nSeizouCommitNumberOf(const CActionUnit* unit) { return unit != nullptr ? unit->nGetNumber() : kNoIndex; }

}  // namespace

void CStrategyHaizokuSeizouCmdCtrl::PostProcess(const SStrategyHaizokuSeizouCmdParam& param) {
    CHouse* house = pcBound(param.pHouse);
    CPerson* person = pcBound(param.pPerson);
    g_CommitJournal.Append("CStrategyHaizokuSeizouCmdCtrl::PostProcess",
                           {nSeizouCommitNumberOf(house), nSeizouCommitNumberOf(person), param.eHeisou, param.nWord,
                            nSeizouCommitNumberOf(pcBound(param.pActionUnit)), param.nReport});
    if (house == nullptr) {
        return;
    }
    const CDistrict* district = realm_lookup::pcValidDistrict(house->eGetDistrict());
    // Three things must hold: the report flag, a valid district and that district being the
    // user's. The officer is tested only further down, so a report without one is recorded with
    // kNoIndex in his place.
    if (param.nReport != 0 && district != nullptr && district->IsUserDistrict()) {
        g_StandInJournal.Record("CStrategyHaizokuSeizouCmdCtrl::Report", house->eGetNumber(),
                                nSeizouCommitNumberOf(person), param.eHeisou);
    }
    // Must come before the new production starts, since it ends work the house and the officer
    // already have. It also runs with a null officer, which is how a house is freed without a
    // successor.
    ReleaseHouseAndPersonWork(house, person);
    if (person == nullptr) {
        return;
    }
    CStraegySeizouCmdAction::ExecuteCommand(SStrategySeizouCmdParam{person, param.eHeisou, house->eGetNumber()});
}
