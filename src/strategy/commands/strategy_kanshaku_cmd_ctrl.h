// The rank-granting command controller of the strategy screen: the candidates for a rank, the
// loyalty a rank change earns and the commit of rank changes.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "strategy/commands/strategy_base_cmd_ctrl.h"

class CForce;
class CPerson;
class CRank;

namespace ovra {
class IMemoryAllocator;
}

// Rank changes: officer i receives rank i (-1 takes his rank away), for the first count pairs.
struct SStrategyKanshakuCmdParam {
    static constexpr int32_t kPairMax = 1500;

    EPerson aePerson[kPairMax];
    ERank aeRank[kPairMax];
    int32_t nCount;
};

class CStrategyKanshakuCmdCtrl : public CStrategyBaseCmdCtrl {
public:
    static constexpr int32_t kRankNum = 82;
    static constexpr int32_t kListMax = 1300;

    // Whether the district's force can confer or withdraw a rank; false without a text for a missing
    // district or force, a refusal keeps 10639 (no rank free and none held) or 10640 (ranks free but
    // no officer to hold or give one up).
    int32_t IsDoCommand(EDistrict district);
    // The player's path: the rank dialog for the district, its decision committed. Null allocators:
    // the system's.
    static void DoCommand(ovra::IMemoryAllocator* allocator, ovra::IMemoryAllocator* allocator2, EDistrict district);
    // The serving officers of the force's cities (the serving lists of the cities of its managed
    // districts, in that order), other than the sovereign and officers out with an army: with kind 0
    // those who hold a rank, with kind 1 and flag non-zero those who hold none, otherwise all of them.
    // They are written to list (room for 1,300; may be null) and their number is returned; 0 for a
    // null force.
    static int32_t nCalcJuyoBoshuKouhoPerson(CForce* force, int32_t kind, EPerson* list, int32_t flag);
    // The loyalty change of moving the officer from oldRank to newRank: (grade of the new rank - grade
    // of the old one) x tuning parameter 296, a missing rank counting grade 0; 0 for an officer who
    // draws no salary unless ignoreSalary, and 0 for a null officer.
    static int32_t nGetChuuseiZougenValue(const CPerson* officer, const CRank* newRank, const CRank* oldRank,
                                          int32_t ignoreSalary);
    // Commits the rank changes in order (the count held to 0..1,500; nothing for 0). The record goes
    // to the commit journal first as the count and then the pairs, officer and rank (as many as the
    // journal keeps). When the first officer's force is the player's, the officer with the largest
    // loss of loyalty (else the largest gain, else the lowest number) reports with the old ranks:
    // sound effect 25 with 10649 (moved down) or 10648 (withdrawn) when the loss takes him below 100;
    // else with a salary-blind gain sound effect 22 (21 for a sovereign), his voice 7 and 10650; else
    // sound effect 21 and 10651. Then each officer's loyalty changes by what the change from his
    // present rank to the new one earns (held to 0..255) and he takes the new rank; numbers that name
    // no officer are passed over.
    static void PostProcess(SStrategyKanshakuCmdParam& param);
};

// The global controller the strategy screen asks.
extern CStrategyKanshakuCmdCtrl g_StrategyKanshakuCmdCtrl;
