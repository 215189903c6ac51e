// Stand-ins of the strategy AI manager's pass (building and freeing its decision objects) and of its
// tally of committed soldiers: each call is recorded in the stand-in journal.
#include "strategy/ai/strategy_algo_manager.h"

#include "gamedata/action_unit.h"
#include "gamedata/realm/force.h"
#include "gamedata/stand_in_journal.h"

void CStrategyAlgoManager::UpdateJissitsuHeisou(CActionUnit* unit, int32_t made) {
    g_StandInJournal.Record("CStrategyAlgoManager::UpdateJissitsuHeisou", unit != nullptr ? unit->nGetSlot() : -1,
                            made);
}

bool CStrategyAlgoManager::bCreate() {
    g_StandInJournal.Record("CStrategyAlgoManager::bCreate");
    m_bCreated = !g_StandInJournal.bTakeFailure("CStrategyAlgoManager::bCreate");
    return m_bCreated;
}

void CStrategyAlgoManager::Update(const CForce* force, CTacMainBase* screen) {
    g_StandInJournal.Record("CStrategyAlgoManager::Update", force != nullptr ? force->eGetNumber() : -1);
    static_cast<void>(screen);
}

void CStrategyAlgoManager::Destory() {
    g_StandInJournal.Record("CStrategyAlgoManager::Destory");
    m_bCreated = false;
}
