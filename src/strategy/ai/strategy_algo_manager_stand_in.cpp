// Stand-in of the strategy AI's tally of committed soldiers: each call is recorded in the stand-in journal.
#include "strategy/ai/strategy_algo_manager.h"

#include "gamedata/action_unit.h"
#include "gamedata/stand_in_journal.h"

void CStrategyAlgoManager::UpdateJissitsuHeisou(CActionUnit* unit, int32_t made) {
    g_StandInJournal.Record("CStrategyAlgoManager::UpdateJissitsuHeisou", unit != nullptr ? unit->nGetSlot() : -1,
                            made);
}

