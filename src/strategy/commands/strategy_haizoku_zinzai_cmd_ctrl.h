// The talent-facility assignment command: its parameter record, its test and its commit step.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "strategy/commands/strategy_base_cmd_ctrl.h"

class CCity;
class CHouse;
class CPerson;

namespace ovra {
class IMemoryAllocator;
}

// The talent facility's policies; the dialog holds ZINZAI_POLICY_NONE until one is chosen.
enum EZinzaiPolicy : int32_t {
    ZINZAI_POLICY_TOUYOU = 0,        // free recruitment, searching beside it
    ZINZAI_POLICY_TOUYOU_PERSON = 1, // recruitment of the named officer, searching beside it
    ZINZAI_POLICY_TANSAKU = 2,       // search, recruiting beside it
    ZINZAI_POLICY_NONE = 3,
};

// The talent facility (null: nothing to commit), the officer sent to it (null: the facility is
// released), the policy, the officer to recruit under policy 1 (null otherwise) and whether to report
// to the player (the computer's commits leave every word but the first two at 0).
struct SStrategyHaizokuZinzaiCmdParam {
    CHouse* pHouse = nullptr;
    CPerson* pPerson = nullptr;
    int32_t nPolicy = ZINZAI_POLICY_TOUYOU;
    CPerson* pTarget = nullptr;
    int32_t nReport = 0;
};

class CStrategyHaizokuZinzaiCmdCtrl : public CStrategyBaseCmdCtrl {
public:
    // Whether an officer of the city can take an order; a refusal keeps no text (false for a null city).
    bool IsDoCommand(CCity* city);
    // The player's command: the talent dialog over the facility, committed when decided. allocator
    // null: the system's allocator (the dialog's lists use it too; allocator2 is not used).
    static void DoCommand(ovra::IMemoryAllocator* allocator, ovra::IMemoryAllocator* allocator2, EHouse house);

    // Commits the assignment: the record goes first to the commit journal (house, officer, policy,
    // target by number (-1 for null), report flag); without a house nothing more. The facility's
    // worker and the officer leave their work (told to the player as the facility assignment tells
    // it); with an officer, policy 2 makes his search unit and any other policy his recruitment unit
    // (of the target under policy 1), whose certain-failure flag then says whether the target's chance
    // is 0 or less. With the report the officer says his assignment line (mission 13 for policy 1,
    // 10 for policy 2, 12 with skill 6 else 11 for policy 0). With every action unit in use nothing is
    // made and nothing is said.
    static void PostProcess(SStrategyHaizokuZinzaiCmdParam& param);
};
