// The search-proposal decision: one search per district run for the force's active plan, the plan's
// own effect first when it is of use now, else its completion, else a preparation.
#include "strategy/ai/strategy_kensaku_algo.h"

#include <cstdint>

#include "core/lowlib/func_min_max.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/hisaku.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/record_table.h"
#include "rules/quorfunc.h"
#include "rules/realm_lookup.h"

namespace ai_kensaku {

// Tuning parameters.
constexpr int32_t kParamWakeTurn = 112;

// Plans by number.
constexpr int32_t kPlanMeikou = 21;
constexpr int32_t kPlanKyuuzai = 9;
constexpr int32_t kPlanSesshou = 7;
constexpr int32_t kPlanFuuin = 8;
constexpr int32_t kPlanNoCompletion = 3;
// Plans whose own effect is never asked for by the computer.
constexpr int32_t kNoEffectPlans[] = {2, 8, 20, 22, 23, 24};
// A completion needs the counter at the plan's term, but never more than this.
constexpr int32_t kCompletionCounterMax = 2;
// A preparation is made only while the counter is at most this.
constexpr int32_t kPreparationCounterMax = 1;

bool bIsNoEffectPlan(EHisaku plan) {
    for (const int32_t p : kNoEffectPlans) {
        if (plan == p) {
            return true;
        }
    }
    return false;
}

}  // namespace ai_kensaku

void CStrategyKensakuAlgo::Update(CTacMainBase* screen) {
    static_cast<void>(screen);
    CForce* force = pGetForce();
    if (m_pDistrict == nullptr || force == nullptr) {
        return;
    }
    SKensakuCandidates list;
    if (!bCheckExecute(list, force)) {
        return;
    }
    const int32_t k = nDecideKensaku(list, force);
    if (k < 0) {
        return;
    }
    ExecuteKensaku(list.aeKind[k], list.aePerson[k], list.anPower[k], list.anProb[k], list.anCost[k], force);
}

bool CStrategyKensakuAlgo::bCheckExecute(SKensakuCandidates& list, CForce* force) {
    using namespace ai_kensaku;
    list.nCount = 0;
    if (force == nullptr || m_pDistrict == nullptr || force->eGetHisakuActive() == -1 || m_pDistrict->IsPlayers()) {
        return false;
    }
    if (!bCheckWakeTurn(nAdjustParam(kParamWakeTurn)) || !bCheckDifficulty() || !bCheckNaturalRank() ||
        force->IsHisakuSearched()) {
        return false;
    }
    return nListKensaku(list) > 0;
}

int32_t CStrategyKensakuAlgo::nDecideKensaku(const SKensakuCandidates& list, CForce* force) {
    using namespace ai_kensaku;
    const EPerson* persons = list.aePerson;
    const EKensakuKind* kinds = list.aeKind;
    const int32_t* probability = list.anProb;
    const int32_t* power = list.anPower;
    const EHisaku plan = force != nullptr ? force->eGetHisakuActive() : static_cast<EHisaku>(-1);
    const CHisaku* record = pcValid(cGetHisakuElement()->pcGetHisaku(plan));
    if (record == nullptr) {
        return -1;
    }
    const int32_t counter = force->nGetHisakuCounter();
    const int32_t count = FuncMinMax(0, list.nCount, SKensakuCandidates::kMax);

    // One pass over the candidates of a kind that qualify; the best by probability (then power when
    // usePower), service start and number.
    const auto best = [&](EKensakuKind kind, int32_t usePower, auto&& qualifies) {
        int32_t found = -1;
        for (int32_t k = 0; k < count; ++k) {
            if (kinds[k] != kind || !bCheckKensakuPoint(force, realm_lookup::pcValidPerson(persons[k]), kind) ||
                !qualifies()) {
                continue;
            }
            if (found == -1 || bCheckKensakuPriority(k, found, persons, probability, power, usePower)) {
                found = k;
            }
        }
        return found;
    };

    const int32_t effect = best(KENSAKU_KIND_HISAKU, 0, [&] {
        if (bIsNoEffectPlan(plan)) {
            return false;
        }
        switch (plan) {
            case kPlanSesshou:
                return bExistShishaUnit(force, nullptr, nullptr, 0);
            case kPlanMeikou:
                return bCheckMeikou();
            case kPlanKyuuzai:
                return bCheckKyuuzai();
            default:
                return true;
        }
    });
    if (effect != -1) {
        return effect;
    }
    // A further test asked for no search when the plan was 9 with a talent need and at the same time 21
    // with a Meikou need: no plan is both, so it never holds and is left out.
    const int32_t completion = best(KENSAKU_KIND_EXTRA, 0, [&] {
        return counter >= FuncMin(record->nGetTerm(), kCompletionCounterMax) && plan != kPlanNoCompletion;
    });
    if (completion != -1) {
        return completion;
    }
    return best(KENSAKU_KIND_NORMAL, 1, [&] {
        if (counter > kPreparationCounterMax) {
            return false;
        }
        if (plan == kPlanSesshou) {
            return bExistShishaUnit(force, nullptr, nullptr, 0);
        }
        if (plan == kPlanFuuin) {
            const CForce* target = realm_lookup::pcValidForce(force->eGetHisakuTargetForce());
            return bCheckFuuinTarget(force, target, 0);
        }
        return true;
    });
}
