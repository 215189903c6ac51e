// The production-assignment command of the strategy screen: its parameter record, its test, its
// commit step and the cancellation of a workshop's production.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "strategy/commands/strategy_base_cmd_ctrl.h"

class CActionUnit;
class CHouse;
class CPerson;

namespace ovra {
class IMemoryAllocator;
}

// What a production assignment commits: the workshop (null: nothing to commit), the officer (null
// only ends the workshop's work), the arm (0..6 with an officer), the city's special arm (-1 for none;
// the dialog's own, the commit does not read it), the workshop's work unit as the caller saw it (not
// read either) and whether to report to the player.
struct SStrategyHaizokuSeizouCmdParam {
    CHouse* pHouse = nullptr;
    CPerson* pPerson = nullptr;
    EHeisou eHeisou = static_cast<EHeisou>(-1);
    int32_t eSpecialHeisou = -1;
    CActionUnit* pActionUnit = nullptr;
    int32_t nReport = 1;
};

class CStrategyHaizokuSeizouCmdCtrl : public CStrategyBaseCmdCtrl {
public:
    // Whether the workshop can be given a producer: false without a text when the workshop or its
    // force is missing; refused with 10254 when no officer of its city can take the order (those
    // already producing left out, the workshop's own working officer counted) and with 10255 when the
    // workshop can produce no arm.
    bool IsDoCommand(EHouse house);
    // The player's command: the production dialog over the workshop (with the city's special arm),
    // committed when decided. allocator null: the system's allocator; allocator2 goes to the lists.
    static void DoCommand(ovra::IMemoryAllocator* allocator, ovra::IMemoryAllocator* allocator2, EHouse house);

    // Commits a production assignment. The record is first appended to the commit journal (workshop,
    // officer, arm, special arm, unit by number (-1 for null), report flag). The workshop's worker
    // leaves his work and the officer his (told to the player as the facility assignment tells it);
    // with an officer, his production unit for the arm at the workshop is made, its counter at his
    // span for the arm (0..31), and with the report he says his assignment line (mission 7, the arm's
    // name). With every action unit in use nothing is made and nothing is said.
    static void PostProcess(const SStrategyHaizokuSeizouCmdParam& param);

    // Whether the workshop's production can be cancelled: a completed workshop whose worker is in a
    // production unit.
    static bool IsEnableCancelCommand(const CHouse* house);
    // Asks the worker's question (GetCancelKahiMsg) and on yes stops his unit, which refunds its
    // costs. True when the production was stopped.
    bool CancelCommand(ovra::IMemoryAllocator* allocator, CHouse* house);

    // The city's special arm: the first of arms 0..6 whose city technology the city holds among its
    // city-technology slots; -1 for none or a missing city.
    static EHeisou eGetSpecialHeisou(ECity city);
};
