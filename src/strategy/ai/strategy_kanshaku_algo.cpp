// The rank-granting decision: the ranks of the whole force are re-decided by the rules library's
// appointment, and the new holders and the holders left without a rank are committed as rank changes.
#include "strategy/ai/strategy_kanshaku_algo.h"

#include <algorithm>
#include <cstdint>

#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/rank.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/force_cities.h"
#include "rules/quorfunc_other.h"
#include "rules/realm_lookup.h"
#include "strategy/commands/strategy_kanshaku_cmd_ctrl.h"

// File-local helpers, named for the library's unity batches.
namespace ai_kanshaku {

// Ranks are handled by comparing two tables indexed by rank: who holds each rank today, and who
// should hold it. bCheckExecute lists the force's officers, ExecuteKanshaku builds today's table
// from that list, has the rules library fill the other, and posts one command with both grants and
// removals. The ruler is not on the list, so his own rank is never taken away here.
constexpr int32_t kParamWakeTurn = 109;
constexpr int32_t kRankNum = CRank::kRankNum;
constexpr EPerson kNobody = static_cast<EPerson>(-1);
constexpr ERank kNoRank = static_cast<ERank>(-1);

}  // namespace ai_kanshaku

void CStrategyKanshakuAlgo::Update(CTacMainBase* screen) {
    static_cast<void>(screen);
    if (m_pDistrict == nullptr) {
        return;
    }
    EPerson list[kListMax];
    std::fill(std::begin(list), std::end(list), ai_kanshaku::kNobody);
    int32_t count = 0;
    if (bCheckExecute(list, count)) {
        ExecuteKanshaku(list, count);
    }
}

// Reads m_pDistrict without a test, so Update's null check has to come first. The list must have
// room for kListMax entries.
bool CStrategyKanshakuAlgo::bCheckExecute(EPerson* list, int32_t& count) {
    using namespace ai_kanshaku;
    count = 0;
    if (m_pDistrict->IsPlayers() || !bCheckWakeTurn(nAdjustParam(kParamWakeTurn)) || !bCheckDifficulty() ||
        !bCheckNaturalRank()) {
        return false;
    }
    const CForce* force = pGetForce();
    int32_t table[kRankNum] = {};
    // The table is needed only for the call; what counts is that at least one rank can be granted.
    if (force == nullptr || force->nCalcJuyoRank(table, 1) < 1) {
        return false;
    }
    const EPerson ruler = force->eGetSovereign();
    ForEachManagingStayer(*force, CCity::STAYERS_GENEKI, [&](const CPerson& person) {
        if (person.eGetNumber() != ruler) {
            bAppendPerson(list, count, kListMax, person.eGetNumber());
        }
    });
    return count > 0;
}

void CStrategyKanshakuAlgo::ExecuteKanshaku(const EPerson* list, int32_t count) {
    using namespace ai_kanshaku;
    EPerson current[kRankNum];
    std::fill(std::begin(current), std::end(current), kNobody);
    for (int32_t i = 0; i < std::min(count, kListMax); ++i) {
        const CPerson* person = realm_lookup::pcValidPerson(list[i]);
        // Stops before anything is posted, so a missing record leaves all ranks as they were.
        if (person == nullptr) {
            return;
        }
        const ERank rank = person->eGetRank();
        // An officer without a rank has -1, which turns into a large unsigned number and is
        // skipped instead of indexing the table.
        if (static_cast<uint32_t>(rank) < static_cast<uint32_t>(kRankNum)) {
            current[rank] = person->eGetNumber();
        }
    }
    EPerson chosen[kRankNum];
    std::fill(std::begin(chosen), std::end(chosen), kNobody);
    quorfunc::CalcKanshakuShinnin(m_pDistrict->eGetNumber(), 1, chosen);

    SStrategyKanshakuCmdParam param;
    param.nCount = 0;
    for (int32_t r = 0; r < kRankNum; ++r) {
        // Holders who keep their rank are entered too, not just new ones. Ranks left without a
        // holder make no entry.
        if (chosen[r] != kNobody) {
            param.aePerson[param.nCount] = chosen[r];
            param.aeRank[param.nCount] = static_cast<ERank>(r);
            ++param.nCount;
        }
    }
    // Holders of today who hold no rank in the new table lose theirs.
    for (int32_t r = 0; r < kRankNum; ++r) {
        // The search covers all ranks, not just r. If A holds rank 2 and B rank 5, and the new
        // table gives rank 2 to B and rank 5 to nobody, the command carries B with rank 2 and A
        // with no rank; B needs no removal entry for his old rank.
        if (current[r] != kNobody && std::find(std::begin(chosen), std::end(chosen), current[r]) == std::end(chosen)) {
            param.aePerson[param.nCount] = current[r];
            param.aeRank[param.nCount] = kNoRank;
            ++param.nCount;
        }
    }
    CStrategyKanshakuCmdCtrl::PostProcess(param);
}
