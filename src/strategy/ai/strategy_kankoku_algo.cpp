// The surrender-recommendation decision: a computer district may send one envoy a month to advise
// its last eligible neighbour to surrender.
#include "strategy/ai/strategy_kankoku_algo.h"

#include <vector>

#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/record_table.h"
#include "rules/quorfunc_gaikou_eval.h"
#include "rules/realm_lookup.h"
#include "strategy/ai/strategy_algo_util.h"

namespace ai_kankoku {

// A run is a chain of narrowing steps in Update, and an empty result at any step ends it with
// nothing sent. bCheckExecute fills the two lists, a provisional envoy serves to judge whether the
// advice would succeed, and only then is the real envoy chosen for the target found. The order
// matters because the judgement needs an officer before a target is known, while the final choice
// needs the target. The person list is shared and reordered on the way.
constexpr int32_t kParamWakeTurn = 124;
constexpr int32_t kPurposeKankoku = 3;

}  // namespace ai_kankoku

void CStrategyKankokuAlgo::Update(CTacMainBase* /*screen*/) {
    CForce* force = pcValid(pGetForce());
    if (m_pDistrict == nullptr || force == nullptr) {
        return;
    }
    EForce forces[kGaikouForceMax];
    std::vector<EPerson> persons(static_cast<size_t>(kGaikouPersonMax), kNoPerson);
    int32_t forceCount = 0;
    int32_t personCount = 0;
    // The lists count only when this returns true.
    if (!bCheckExecute(forces, forceCount, persons.data(), personCount, force)) {
        return;
    }
    CPerson* provisional = pcDecideTempPerson(persons.data(), personCount);
    CForce* target = provisional != nullptr ? pcDecideKankoku(forces, forceCount, force, provisional) : nullptr;
    // The envoy is chosen afresh for the target, so he need not be the provisional one whose
    // advice was judged.
    CPerson* envoy = target != nullptr ? pcDecidePerson(persons.data(), personCount, target) : nullptr;
    if (envoy != nullptr) {
        ExecuteKankoku(target, envoy);
    }
}

// The gates come before the gathering of neighbours, so most of the work is skipped when the
// district may not act. Both counts start at 0 and mean nothing usable on a false return.
bool CStrategyKankokuAlgo::bCheckExecute(EForce* forces, int32_t& forceCount, EPerson* persons, int32_t& personCount,
                                         CForce* force) {
    forceCount = 0;
    personCount = 0;
    force = pcValid(force);
    if (force == nullptr || m_pDistrict == nullptr || m_pDistrict->IsPlayers()) {
        return false;
    }
    if (!bCheckWakeTurn(nAdjustParam(ai_kankoku::kParamWakeTurn)) || !bCheckDifficulty() || !bCheckNaturalRank()) {
        return false;
    }
    // One envoy of the force already under way is enough to stop the run.
    if (bExistShishaUnit(force, nullptr, nullptr, 0)) {
        return false;
    }
    const CPerson* ruler = realm_lookup::pcValidPerson(force->eGetSovereign());
    int32_t nearby = 0;
    CStrategyAlgoUtil::GatherNearbyForce(force, forces, nearby, 0);
    for (int32_t i = 0; i < nearby; ++i) {
        CForce* target = realm_lookup::pcBoundForce(forces[i]);
        // A neighbour without a record voids the whole list rather than just its own entry.
        if (target == nullptr) {
            forceCount = 0;
            return false;
        }
        EGaikouDenyReason reason = GAIKOU_DENY_NONE;
        // The tests run left to right and stop at the first failure. A player's force is left out
        // while the diplomacy permission turns are above 0; the reason for a refusal is not used.
        const bool keep =
            target->IsDataValid() &&
            quorfunc::HanteiMenkai(force, target, ruler != nullptr ? ruler->eGetNumber() : kNoPerson, reason) != 0 &&
            !(target->IsPlayers() && force->nGetDiplomaPermissionTurn() > 0) &&
            quorfunc::HanteiKankoku(force->eGetNumber(), target->eGetNumber(), reason) != 0;
        if (keep) {
            // Writing into the list being read works because forceCount never passes i. With
            // neighbours 2, 5, 7 and 5 refused, the list becomes 2, 7, and pcDecideKankoku then
            // looks at 7.
            forces[forceCount++] = forces[i];
        }
    }
    if (forceCount == 0) {
        return false;
    }
    GetGaikouPerson(persons, personCount, force);
    return personCount > 0;
}

CPerson* CStrategyKankokuAlgo::pcDecideTempPerson(EPerson* persons, int32_t& personCount) {
    return pcDecideGaikouTempPerson(persons, personCount);
}

CForce* CStrategyKankokuAlgo::pcDecideKankoku(const EForce* forces, int32_t forceCount, CForce* force,
                                             CPerson* provisional) {
    force = pcBound(force);
    provisional = pcBound(provisional);
    if (force == nullptr || provisional == nullptr || forces == nullptr || forceCount <= 0) {
        return nullptr;
    }
    // Only the last neighbour left is tried: a failed judgement ends the run.
    CForce* target = realm_lookup::pcBoundForce(forces[forceCount - 1]);
    if (target == nullptr) {
        return nullptr;
    }
    // A player's force is returned without judging the advice; the judgement below is for computer
    // forces.
    if (target->IsPlayers()) {
        return target;
    }
    const int32_t accepted = quorfunc::HanteiKoushou(force->eGetNumber(), target->eGetNumber(),
                                                     provisional->eGetNumber(), GAIKOU_NAIYOU_KANKOKU, 0,
                                                     GAIKOU_NAIYOU_NONE, 0,
                                                     quorfunc::CalcSaidaiKousyouCount(provisional), nullptr, nullptr);
    return accepted != 0 ? target : nullptr;
}

// May return null even though a target was found, in which case Update sends nobody.
CPerson* CStrategyKankokuAlgo::pcDecidePerson(EPerson* persons, int32_t& personCount, CForce* target) {
    return pcGetGaikouPerson(persons, personCount, target, 0, 0, nullptr);
}

void CStrategyKankokuAlgo::ExecuteKankoku(CForce* target, CPerson* envoy) {
    bExecuteGaikou(envoy, target, ai_kankoku::kPurposeKankoku, kNoIndex);
}
