// Test support: a strategy AI manager that records its bracket, its full runs and the tally
// notifications of action units in the stand-in journal before doing its real work, so that tests of
// the turn flow, the command loop and the new game can see when and in which order the AI was asked.
#pragma once

#include <cstdint>

#include "gamedata/action_unit.h"
#include "gamedata/realm/force.h"
#include "gamedata/stand_in_journal.h"
#include "strategy/ai/strategy_algo_manager.h"
#include "strategy/commands/command_commit_journal.h"

namespace recording_algo_manager {

// Records "CStrategyAlgoManager::bCreate" and "CStrategyAlgoManager::Destory" (each with the number of
// commits in the commit journal so far, so that a test can tell which commits the bracket holds),
// "CStrategyAlgoManager::Update" (the force's number, -1 for none) and
// "CStrategyAlgoManager::UpdateJissitsuHeisou" (the unit's slot, -1 for none; add).
class CRecordingAlgoManager : public CStrategyAlgoManager {
public:
    using CStrategyAlgoManager::Update;

    bool bCreate() override {
        g_StandInJournal.Record("CStrategyAlgoManager::bCreate", static_cast<int32_t>(g_CommitJournal.uiGetCount()));
        return CStrategyAlgoManager::bCreate();
    }
    void Destory() override {
        g_StandInJournal.Record("CStrategyAlgoManager::Destory", static_cast<int32_t>(g_CommitJournal.uiGetCount()));
        CStrategyAlgoManager::Destory();
    }
    void Update(const CForce* force, CTacMainBase* screen) override {
        g_StandInJournal.Record("CStrategyAlgoManager::Update", force != nullptr ? force->eGetNumber() : -1);
        CStrategyAlgoManager::Update(force, screen);
    }
    void UpdateJissitsuHeisou(const CActionUnit* unit, int32_t add) override {
        g_StandInJournal.Record("CStrategyAlgoManager::UpdateJissitsuHeisou", unit != nullptr ? unit->nGetSlot() : -1, add);
        CStrategyAlgoManager::UpdateJissitsuHeisou(unit, add);
    }
};

}  // namespace recording_algo_manager
