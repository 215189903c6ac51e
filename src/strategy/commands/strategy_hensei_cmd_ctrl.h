// The corps-reorganisation command: whether a force has corps to reorganise, and the commit that moves
// cities between its corps and merges the corps whose seat city was given away, as the reorganisation
// dialog's assignment record says.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "strategy/commands/hensei_dist_data.h"
#include "strategy/commands/strategy_base_cmd_ctrl.h"

namespace ovra {
class IMemoryAllocator;
}

// The commit's record is the dialog's assignment record, which the middle map edits.
using SStrategyHenseiCmdParam = SDistHenseiData;

class CStrategyHenseiCmdCtrl : public CStrategyBaseCmdCtrl {
public:
    // Refused with 11031 when the city's force manages a single district; a city or force outside the
    // realm answers false without a text.
    bool IsDoCommand(ECity city);
    // Runs the reorganisation dialog for the force of city and commits a decision. Nothing when either
    // allocator is null.
    static void DoCommand(ovra::IMemoryAllocator* allocator, ovra::IMemoryAllocator* allocator2, ECity city);
    // The commit: the facility results of every city that changed slot follow it into the district of
    // its new slot, the cities (seat cities aside) move there, each corps whose seat city changed slot
    // is merged into the district of that slot, and the force's district list is rebuilt and the
    // player's designated plans checked. Every record the commit would touch is checked first: when one
    // is missing nothing is applied and false is returned. Appends the active slot, the four slot
    // districts and each changed city with its two slots to the commit journal.
    static bool PostProcess(SStrategyHenseiCmdParam& param);
    // The facility results of each city whose slot changed that belong to the city's current district
    // pass to the district of its new slot.
    static void UpdateResult(SStrategyHenseiCmdParam& param);
    // Whether any city's slot differs from the one it had.
    static bool isChanged(const SStrategyHenseiCmdParam& param);
};
