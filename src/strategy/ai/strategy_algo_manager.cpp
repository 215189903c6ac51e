// The strategy AI manager's construction at start-up (recorded) and its global pointer.
#include "strategy/ai/strategy_algo_manager.h"

#include "gamedata/stand_in_journal.h"

CStrategyAlgoManager* g_pStrategyAlgoManager = nullptr;

CStrategyAlgoManager::CStrategyAlgoManager() {
    g_StandInJournal.Record("CStrategyAlgoManager::CStrategyAlgoManager");
}
