// The diplomacy command: its parameter record and its commit step.
#pragma once

#include <cstdint>

#include "gamedata/action_unit.h"
#include "gamedata/data_index.h"
#include "strategy/commands/strategy_base_cmd_ctrl.h"

class CCity;
class CForce;
class CObject;
class CPerson;

// The diplomacy command's record, in order: the envoy, his city, the force asked, the travel turns,
// the purpose, the supply kind and a last word: the city a request is about, -1 when none.
struct SStrategyGaikouCmdParam {
    CPerson* pPerson = nullptr;
    CCity* pCity = nullptr;
    CForce* pForce = nullptr;
    int32_t nTurn = 0;
    EGaikouPurpose ePurpose = -1;
    int32_t nSupplyKind = -1;
    int32_t nTarget = -1;
};

namespace ovra {
class IMemoryAllocator;
}

class CStrategyGaikouCmdCtrl : public CStrategyBaseCmdCtrl {
public:
    // Whether an envoy can leave city: refused with 10208 outside the player's directly ruled district,
    // with 10294 (reason 1) when no officer of the city can take an order, with 10295 (reason 0) when
    // its force has no force to visit; false without a text for a city that does not exist.
    bool IsDoCommand(ECity city, int32_t* reason);
    // The player's command from the strategy screen: the envoy dialog runs modally over the screen's
    // allocator (its information lists over the work heap); decided, the record is committed.
    static void DoCommand(ovra::IMemoryAllocator* allocator, ovra::IMemoryAllocator* allocator2, ECity city);

    // Commits an envoy's departure: an envoy of the player's force is heard (sound effect 26, his
    // voice 3, his line 10298) and travels with purpose and supply kind -1, whatever the record says;
    // a diplomacy unit (command 10) leaves for the force asked with the turns, purpose, supply kind
    // and the city a request names (the unit's second city).
    static void PostProcess(SStrategyGaikouCmdParam& param);
};

// The envoy commands' shared steps. The player hears his envoy leave: sound effect 26, the envoy's
// voice 3 and his line message (officer 0 the envoy, officer 1 his sovereign, target in its kind's
// slot 0).
void ReportEnvoyDeparture(CPerson* envoy, uint32_t message, const CObject* target);
// The city an envoy may leave from, or null with ctrl's refusal: 10208 outside the player's directly
// ruled district, 10294 (reason 1) when none of its officers can take an order; null without a text
// for a city or force that does not exist.
CCity* pcEnvoyCity(CStrategyBaseCmdCtrl& ctrl, ECity city, int32_t* reason);
