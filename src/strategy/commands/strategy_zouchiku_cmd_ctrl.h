// The facility-extension command: its parameter record, its test, its question, its commit step and
// the cancellation of a running extension.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "strategy/commands/strategy_base_cmd_ctrl.h"

class CHouse;

namespace ovra {
class IMemoryAllocator;
}

// The extension command's record: the house to extend.
struct SStrategyZouchikuCmdParam {
    EHouse eHouse = static_cast<EHouse>(-1);
};

class CStrategyZouchikuCmdCtrl : public CStrategyBaseCmdCtrl {
public:
    // Whether the house can be extended: false without a text for a null house or a missing district;
    // refused with 10252 for an empty plot, 10247 while it is under construction, 10246 when the
    // district's gold does not cover the investment and 10249 at the maximum level. A running extension
    // answers true with 10248 as the disable text (the screen offers its cancellation).
    bool IsDoCommand(const CHouse* house);
    // Asks the one question of the extension by the facility's kind (the investment cost, the months,
    // the yields now and after where the kind has them, the design's name); on yes commits it and
    // plays sound effect 34. False on no or for a null house.
    bool DoCommand(ovra::IMemoryAllocator* allocator, CHouse* house);

    // Commits an extension of param's house: the record goes first to the commit journal; for an
    // existing house and district the investment cost leaves the district's gold (which stays at 0 or
    // above) and the extension span starts (held to 0..12).
    static void PostProcess(SStrategyZouchikuCmdParam& param);

    // Asks 10483 (the investment cost, the design's name) and on yes stops the extension: the span
    // back to 0 and the cost back to the district (at most 10,000,000). False on no, for a null house
    // or a missing district.
    bool CancelCommand(ovra::IMemoryAllocator* allocator, CHouse* house);
};
