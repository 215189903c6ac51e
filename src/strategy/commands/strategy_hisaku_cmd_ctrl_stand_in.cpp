// Least body of the secret-plan controller's reset: records each call in the stand-in journal.
#include "gamedata/game_data.h"
#include "gamedata/stand_in_journal.h"
#include "strategy/commands/strategy_hisaku_cmd_ctrl.h"

void CStrategyHisakuCmdCtrl::ResetFuutoEffectCityTech(const CForce* target) {
    g_StandInJournal.Record("CStrategyHisakuCmdCtrl::ResetFuutoEffectCityTech",
                            target != nullptr ? target->eGetNumber() : -1);
}
