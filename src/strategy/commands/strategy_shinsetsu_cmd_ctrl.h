// The new-corps command: whether a force can found a corps, the cities it may give the corps, and the
// report once a corps is founded (the founding itself happens in the command's dialog).
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "strategy/commands/strategy_base_cmd_ctrl.h"

namespace ovra {
class IMemoryAllocator;
}

class CForce;
class CPerson;

// What a founding reports: the force, the new corps' governor and the force's sovereign.
struct SStrategyShinsetsuCmdParam {
    CForce* pForce = nullptr;
    CPerson* pPerson = nullptr;
    CPerson* pSovereign = nullptr;
};

class CStrategyShinsetsuCmdCtrl : public CStrategyBaseCmdCtrl {
public:
    static constexpr int32_t kCityNum = 40;

    // Whether force can found a corps. Refused, in this order, when it manages four districts or no
    // district slot is free (11013), when none of its cities may join a corps (11014) and when none of
    // those has a serving officer (11015); accepted with 11016 as the enable text.
    bool IsDoCommand(EForce force);
    // Runs the founding dialog for force and reports a founded corps.
    static void DoCommand(ovra::IMemoryAllocator* allocator, ovra::IMemoryAllocator* allocator2, EForce force);
    // The report: for the player's force the governor's strategy voice 0 and his speech 11030 to the
    // sovereign. Every call appends the force, governor and sovereign to the commit journal.
    static void PostProcess(SStrategyShinsetsuCmdParam& param);

    // The cities force may give a new corps, in the order of its districts and their cities: every
    // city of its districts (of the player's force only the sovereign's) whose mayor governs no
    // district. Returns their number (at most 40).
    static int32_t nGatherCandidateCities(const CForce& force, ECity (&out)[kCityNum]);
    // The first district slot whose force field is all ones; -1 when every slot is taken.
    static EDistrict eFindFreeDistrict();
};
