// Least bodies of the estrangement manager's turn: the choice of targets and their loss of loyalty
// record the call.
#include "gamedata/stand_in_journal.h"
#include "strategy/turn/strategy_rikan_manager.h"

void CStrategyRikanManager::ExecuteRikan() { g_StandInJournal.Record("CStrategyRikanManager::ExecuteRikan", m_eForce); }

void CStrategyRikanManager::Action() { g_StandInJournal.Record("CStrategyRikanManager::Action", m_eForce); }
