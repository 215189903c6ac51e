// The construction commit the decisions share, answering whether the building was really placed.
#include <cstdint>

#include "gamedata/game_data.h"
#include "gamedata/realm/house.h"
#include "gamedata/record_table.h"
#include "strategy/ai/strategy_base_algo.h"
#include "strategy/commands/strategy_kensetsu_cmd_ctrl.h"

// The design is read before and after PostProcess, so true means this call changed the house to
// the requested design. A house that already had it, an unknown house or a negative design answers
// false, although PostProcess has still run.
bool CStrategyBaseAlgo::bCommitKensetsu(EHouse house, EHouseDesign design) {
    const CHouse* target = pcValid(cGetHouseElement()->pcGetHouse(house));
    const EHouseDesign before = target != nullptr ? target->eGetDesign() : static_cast<EHouseDesign>(-1);
    SStrategyKensetsuCmdParam param;
    param.eHouse = house;
    param.nDesign = design;
    CStrategyKensetsuCmdCtrl::PostProcess(param);
    return target != nullptr && design >= 0 && before != design && target->eGetDesign() == design;
}
