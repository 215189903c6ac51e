// Least body of the research commit: the research action unit is made and paid for; the command's
// screens and speech come later.
#include <cstdint>

#include "core/lowlib/func_min_max.h"
#include "gamedata/action_unit.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/record_table.h"
#include "gamedata/technology.h"
#include "rules/realm_lookup.h"
#include "strategy/commands/command_commit_journal.h"
#include "strategy/commands/strategy_kenkyuu_cmd_ctrl.h"
#include "strategy/turn/cmd_action_kenkyuu.h"

namespace {

// Commits a research order by turning the chosen city, technology, officers and facilities into a
// research action unit that the city's district pays for. PostProcess journals the request first,
// through the overloads here that turn a null record into kNoIndex. It then resolves the chain
// from city to district to force, has CStraegyKenkyuuCmdAction build the unit, stores the unit's
// number in the force and takes the cost from the district's gold. A missing link in the chain or
// a null unit ends the commit before force or gold is touched.
int32_t nKenkyuuCommitNumberOf(const CCity* city) { return city != nullptr ? city->eGetNumber() : kNoIndex; }
int32_t nKenkyuuCommitNumberOf(const CTechnology* tech) { return tech != nullptr ? tech->eGetIndex() : kNoIndex; }
int32_t nKenkyuuCommitNumberOf(const CPerson* person) { return person != nullptr ? person->eGetNumber() : kNoIndex; }

}  // namespace

void CStrategyKenkyuuCmdCtrl::PostProcess(const SStrategyKenkyuuCmdParam& param) {
    const CCity* city = pcBound(param.pCity);
    const CTechnology* tech = pcBound(param.pTechnology);
    g_CommitJournal.Append("CStrategyKenkyuuCmdCtrl::PostProcess",
                           {nKenkyuuCommitNumberOf(city), nKenkyuuCommitNumberOf(tech),
                            nKenkyuuCommitNumberOf(pcBound(param.apPerson[0])),
                            nKenkyuuCommitNumberOf(pcBound(param.apPerson[1])), param.aeHouse[0], param.aeHouse[1],
                            param.nTurn});
    CDistrict* district = city != nullptr ? realm_lookup::pcValidDistrict(city->eGetDistrict()) : nullptr;
    CForce* force = district != nullptr ? realm_lookup::pcValidForce(district->eGetForce()) : nullptr;
    // A non-null force implies that city and district were found too, so these two tests cover
    // every record used below.
    if (tech == nullptr || force == nullptr) {
        return;
    }
    // The price is fixed before the unit is made, so nothing done while making it can alter the
    // cost.
    const int32_t cost = city->CalcCostToStudyTechnology(tech->eGetIndex());
    const CActionUnit* unit = CStraegyKenkyuuCmdAction::ExecuteCommand(param);
    if (unit == nullptr) {
        return;
    }
    force->SetTechnologyUnit(static_cast<EActionUnit>(unit->nGetNumber()));
    // Worked in 64 bits and clamped afterwards: 300 gold against a cost of 500 gives -200, which
    // is stored as 0.
    const int64_t left = static_cast<int64_t>(district->nGetGold()) - FuncMinMax<int64_t>(0, cost, INT32_MAX);
    district->SetGold(static_cast<int32_t>(FuncMinMax<int64_t>(0, left, CDistrict::kGoldMax)));
}
