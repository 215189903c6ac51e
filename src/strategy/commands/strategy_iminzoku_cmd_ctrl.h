// The foreign-tribe request command: its parameter record and its commit step.
#pragma once

#include <cstdint>

#include "gamedata/action_unit.h"
#include "gamedata/data_index.h"
#include "strategy/commands/strategy_base_cmd_ctrl.h"

class CCity;
class CForeignerForce;
class CPerson;

// The request's record, in order: the envoy, his city, the foreign force asked, the envoy's travel
// turns (the unit's count), the purpose (8 raid, 9 withdrawal, 10 soldiers, 11 food) and a last word:
// the city a raid is aimed at, -1 when none.
struct SStrategyIminzokuCmdParam {
    CPerson* pPerson = nullptr;
    CCity* pCity = nullptr;
    CForeignerForce* pForeignerForce = nullptr;
    int32_t nTurn = 0;
    EGaikouPurpose ePurpose = -1;
    int32_t nTarget = -1;
};

namespace ovra {
class IMemoryAllocator;
}

class CStrategyIminzokuCmdCtrl : public CStrategyBaseCmdCtrl {
public:
    // Whether an envoy can leave city for a foreign tribe: refused with 10208 outside the player's
    // directly ruled district, with 10294 (reason 1) when none of its officers can take an order, with
    // 10197 when no hostile tribe is without an envoy of the force already; false without a text for a
    // city or force that does not exist.
    bool IsDoCommand(ECity city, int32_t* reason);
    // The player's command from the strategy screen: the envoy dialog runs modally over the screen's
    // allocator (its information lists over the work heap); decided, the record is committed.
    static void DoCommand(ovra::IMemoryAllocator* allocator, ovra::IMemoryAllocator* allocator2, ECity city);

    // Commits an envoy's departure to a foreign force: an envoy of the player's force is heard (sound
    // effect 26, voice 3, line 11438) and travels with purpose -1; a diplomacy unit (command 10) leaves
    // for the foreign force with the turns, purpose and target city; then the gold the force's
    // pending requests will cost is counted again. Nothing but the journal entry for a missing envoy,
    // his district, city or foreign force.
    static void PostProcess(SStrategyIminzokuCmdParam& param);
};
