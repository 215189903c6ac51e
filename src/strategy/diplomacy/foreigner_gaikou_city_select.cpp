// The choice of the city a foreign tribe is to raid: the middle map of the 40 cities with the
// negotiation's candidate cities selectable, one to be chosen and confirmed.
#include "gamedata/game_data.h"
#include "gamedata/realm/city.h"
#include "strategy/commands/strategy_middle_map_ctrl.h"
#include "strategy/diplomacy/foreigner_gaikou_cmd_dialog.h"
#include "ui/lists/sel_data.h"

int32_t nSelectForeignerAttackCity(const bool (&selectable)[40]) {
    constexpr int32_t kCityNum = CMiddleMap::kCityNum;
    CSelData rows[kCityNum];
    for (int32_t c = 0; c < kCityNum; ++c) {
        rows[c] = CSelData(g_GameData.cGetCityElement()->pcGetCity(static_cast<ECity>(c)), selectable[c] ? 1 : 0, 0);
    }
    SStrategyMiddleMapParam param;
    param.eMode = MIDDLEMAP_ATTACK_CITY;
    param.pRows = rows;
    param.nRowNum = kCityNum;
    param.nMinSel = 1;
    param.nMaxSel = 1;
    param.eSelMode = LBMODE_MULTI;
    if (CStrategyMiddleMapCtrl::DoCommand(nullptr, nullptr, nullptr, param) == 0) {
        return -1;
    }
    for (int32_t c = 0; c < kCityNum; ++c) {
        if (rows[c].isSelected() && selectable[c]) {
            return c;
        }
    }
    return -1;
}
