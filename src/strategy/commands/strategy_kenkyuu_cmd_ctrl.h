// The research command: its test, its commit step and the choice of a city's two research facilities.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "strategy/commands/strategy_base_cmd_ctrl.h"
#include "strategy/turn/cmd_params.h"

class CCity;

namespace ovra {
class IMemoryAllocator;
}

class CStrategyKenkyuuCmdCtrl : public CStrategyBaseCmdCtrl {
public:
    // Whether research can be ordered at the city; a refusal keeps its text (10256 already researching,
    // 10257 nothing left, 10258 too few able officers, 10259 too few research facilities, 10260 too
    // little gold; none for a missing city or force). A non-zero pass succeeds once city and force exist.
    int32_t IsDoCommand(CCity* city, int32_t pass);
    // The player's path: the technology dialog, then the officer dialog (whose cancel goes back to the
    // technologies, the earlier choice under the focus), then the commit.
    static void DoCommand(ovra::IMemoryAllocator* allocator, ECity city);
    // Commits a research order. The record goes first to the commit journal (city, technology, both
    // officers by number, -1 for null, both facilities, turns). Everything is checked before anything
    // changes: the city with its technology, district and force, both officers, both facilities and a
    // free action unit; a commit that fails any of them changes nothing. Then a player force's leader
    // (the better of the technology's first ability, the lower number among equals) says his line, the
    // district pays the cost (all it has when short, never below 0), the officers' earlier orders are
    // cancelled, the research unit is made at the two facilities and becomes the force's research slot.
    static void PostProcess(const SStrategyKenkyuuCmdParam& param);
    // The command's food consumption: none.
    static int32_t nGetShouhiHyourou() { return 0; }

    // The city's two best finished research facilities (the higher design first, then the lower
    // number) into out; a missing one is -1. True when both exist.
    static bool bGetKenkyuuHouses(const CCity* city, EHouse (&out)[2]);
};

// The global controller the strategy screen asks.
extern CStrategyKenkyuuCmdCtrl g_StrategyKenkyuuCmdCtrl;
