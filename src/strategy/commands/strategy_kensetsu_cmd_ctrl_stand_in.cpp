// Least body of the construction commit: the house's work ends, the new design is placed (finished at
// once under the construction plan) and the district pays for it; the command's screens come later.
#include <cstdint>

#include "core/lowlib/func_min_max.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/house.h"
#include "gamedata/realm/house_design.h"
#include "gamedata/record_table.h"
#include "gamedata/stand_in_journal.h"
#include "rules/realm_lookup.h"
#include "strategy/commands/command_commit_journal.h"
#include "strategy/commands/strategy_kensetsu_cmd_ctrl.h"
#include "strategy/turn/cmd_manager.h"

namespace {

// The sound the player's own district hears when a construction starts.
constexpr int32_t kKensetsuSoundEffect = 34;

}  // namespace

void CStrategyKensetsuCmdCtrl::PostProcess(SStrategyKensetsuCmdParam& param) {
    g_CommitJournal.Append("CStrategyKensetsuCmdCtrl::PostProcess", {param.nFirst, param.eHouse, param.nDesign});
    CHouse* house = pcValid(cGetHouseElement()->pcGetHouse(param.eHouse));
    const CHouseDesign* design =
        pcValid(cGetHouseDesignElement()->pcGetHouseDesign(static_cast<EHouseDesign>(param.nDesign)));
    CDistrict* district = house != nullptr ? realm_lookup::pcValidDistrict(house->eGetDistrict()) : nullptr;
    if (design == nullptr || district == nullptr) {
        return;
    }
    if (house->pGetWorkActionUnit() != nullptr) {
        g_CmdManager.Clear(house->pGetWorker());
    }
    const CForce* force = house->pGetForce();
    house->SetConstructCounter(0);
    const bool planned = force != nullptr && force->eGetHisakuActive() == CHouseDesign::kHisakuConstruction;
    house->SetStatus(planned ? HOUSE_STATUS_COMPLETED : HOUSE_STATUS_BUILDING);
    house->SetDesign(static_cast<EHouseDesign>(param.nDesign));
    const int64_t cost = FuncMinMax<int64_t>(0, design->nGetKensetsuCost(force), INT32_MAX);
    const int64_t left = static_cast<int64_t>(district->nGetGold()) - cost;
    district->SetGold(static_cast<int32_t>(FuncMinMax<int64_t>(0, left, CDistrict::kGoldMax)));
    if (district->IsUserDistrict()) {
        g_StandInJournal.Record("CStrategyKensetsuCmdCtrl::Sound", kKensetsuSoundEffect);
    }
}
