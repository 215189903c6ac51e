// Least body of the facility-extension commit: the district pays the investment and the extension
// span starts; the command's screens and sounds come later.
#include <cstdint>

#include "core/lowlib/func_min_max.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/house.h"
#include "gamedata/record_table.h"
#include "rules/realm_lookup.h"
#include "strategy/commands/command_commit_journal.h"
#include "strategy/commands/strategy_zouchiku_cmd_ctrl.h"

void CStrategyZouchikuCmdCtrl::PostProcess(SStrategyZouchikuCmdParam& param) {
    g_CommitJournal.Append("CStrategyZouchikuCmdCtrl::PostProcess", {param.eHouse});
    CHouse* house = pcValid(cGetHouseElement()->pcGetHouse(param.eHouse));
    CDistrict* district = house != nullptr ? realm_lookup::pcValidDistrict(house->eGetDistrict()) : nullptr;
    if (district == nullptr) {
        return;
    }
    // A house that cannot be extended any more answers -1: nothing to pay then.
    const int64_t cost = FuncMinMax<int64_t>(0, house->nGetToushiCost(), INT32_MAX);
    const int64_t left = static_cast<int64_t>(district->nGetGold()) - cost;
    district->SetGold(static_cast<int32_t>(FuncMinMax<int64_t>(0, left, CDistrict::kGoldMax)));
    house->SetConstructCounter(house->nGetToushiSpan());
}
