// The construction command: its parameter record, its test, its commit step, whether a district can
// pay for a design and the cancellation of a construction.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "strategy/commands/strategy_base_cmd_ctrl.h"

class CDistrict;
class CHouse;
class CPerson;

namespace ovra {
class IMemoryAllocator;
}

// The construction command's record: the plot's worker as the city screen saw it (the computer passes
// null; the commit does not read it), the plot and the design (-1 stays -1, an empty design; other
// values are held to 0..39).
struct SStrategyKensetsuCmdParam {
    CPerson* pPerson = nullptr;
    EHouse eHouse = static_cast<EHouse>(-1);
    int32_t nDesign = -1;
};

class CStrategyKensetsuCmdCtrl : public CStrategyBaseCmdCtrl {
public:
    // Construction can always be chosen; the construction window decides what may be built.
    bool IsDoCommand() { return true; }
    // The construction window gives the construction itself: nothing to do here.
    void DoCommand(ovra::IMemoryAllocator* /*allocator*/, CHouse* /*house*/) {}

    // Commits a construction at param's plot. The record goes first to the commit journal (worker by
    // number, -1 for null, plot, design); a missing plot or design ends it there. The plot's
    // extension span is reset and its worker's unit stopped (his costs refunded); the plot is under
    // construction (built at once under its force's active plan 21) with the new design. The player's
    // own district hears which city techniques the change costs, the district pays the design's
    // construction cost, and the player's directly ruled district hears sound effect 34.
    static void PostProcess(SStrategyKensetsuCmdParam& param);

    // Whether the district's gold covers the design's construction cost for its force; false for a
    // null district or a missing design.
    static bool IsEnableBuilding(const CDistrict* district, EHouseDesign design);

    // Cancels the construction at house: true at once for a null plot or one without a design. Unless
    // silent, asks 10272 (the cost, the design's name) and answers false on no. The construction cost
    // goes back to the district and the plot is emptied (no design, status -1); true.
    bool CancelCommand(ovra::IMemoryAllocator* allocator, CHouse* house, int32_t silent);
};
