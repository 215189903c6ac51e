// The rank-granting command controller of the strategy screen: the candidates for a rank, the
// loyalty a rank change earns and the commit of rank changes.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

class CForce;
class CPerson;
class CRank;

// Rank changes: officer i receives rank i (-1 takes his rank away), for the first count pairs.
struct SStrategyKanshakuCmdParam {
    static constexpr int32_t kPairMax = 1500;

    EPerson aePerson[kPairMax];
    ERank aeRank[kPairMax];
    int32_t nCount;
};

class CStrategyKanshakuCmdCtrl {
public:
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
    // Commits the rank changes in order (the count held to 0..1,500; nothing for 0): each officer's
    // loyalty changes by what the change from his present rank to the new one earns (held to
    // 0..255), then he takes the new rank; numbers that name no officer are passed over. The record
    // goes to the commit journal first as the count and then the pairs, officer and rank (as many as
    // the journal keeps). Least form until the rank command is built: no report to the player.
    static void PostProcess(SStrategyKanshakuCmdParam& param);
};
