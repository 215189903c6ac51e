// The stipend-increase command: its test, the player's path, its commit step and the gathering of
// the officers whose stipend can still rise.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "strategy/commands/strategy_base_cmd_ctrl.h"
#include "strategy/commands/strategy_kazou_cmd_dialog.h"

class CForce;

namespace ovra {
class IMemoryAllocator;
}

class CStrategyKazouCmdCtrl : public CStrategyBaseCmdCtrl {
public:
    // The highest stipend.
    static constexpr int32_t kHourokuMax = 5000;

    // Whether the player's force has an officer whose stipend can rise (the city is not used); a
    // refusal keeps message 10601.
    int32_t IsDoCommand(ECity city);
    // The player's path: the stipend dialog over every district his force manages, each decision
    // committed and the dialog opened again until he cancels. Nothing without the city or its
    // district. Null allocators: the system's.
    void DoCommand(ovra::IMemoryAllocator* allocator, ovra::IMemoryAllocator* allocator2, ECity city);
    // Commits a raise for each listed officer (the count held to 0..1,300): tuning parameter 295 is
    // added to his stipend (held to 0..5,000), then tuning parameter 296 to his loyalty (held to
    // 0..255); numbers that name no officer are passed over. No gold is paid now and nothing is told.
    // The record goes to the commit journal first as the count, the district and then the officers
    // (as many as the journal keeps).
    static void PostProcess(SStrategyKazouCmdParam& param);

    // The officers of every city of every district force manages (district, city and officer order)
    // who are not dead, draw a stipend and earn less than 5,000: written to out (room for 1,300; may be
    // null), their number returned (0 for a null force).
    static int32_t nGatherKazouPerson(const CForce* force, EPerson* out);
};

// The global controller the strategy screen asks.
extern CStrategyKazouCmdCtrl g_StrategyKazouCmdCtrl;
