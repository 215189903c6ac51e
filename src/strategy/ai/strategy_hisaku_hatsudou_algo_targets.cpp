// The secret-plan activation decision's targeted plans: the candidate forces, their qualification and
// key value per plan, and the order that makes the first of them the target.
#include <cstdint>

#include "core/lowlib/func_min_max.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/force_cities.h"
#include "gamedata/realm/house.h"
#include "gamedata/record_table.h"
#include "gamedata/technology.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_recruit.h"
#include "rules/realm_lookup.h"
#include "rules/sort_func.h"
#include "strategy/ai/strategy_hisaku_hatsudou_algo.h"

namespace ai_hisaku_targets {

// Tuning parameters.
constexpr int32_t kParamMinChance = 765;
// Compared with a random draw in the first pass of bDecideRikan; a draw at or above it drops the
// plan for this run.
constexpr int32_t kParamRikanDraw = 766;
// The first pass asks for at least this many staffed facilities, while the second pass settles for
// one.
constexpr int32_t kParamShuudatsuFacilities = 769;
constexpr int32_t kParamDokusenWounded = 770;


constexpr int32_t kTechnologyNum = CTechnology::kTechnologyNum;
constexpr int32_t kCityTechNum = 37;
// Each officer worth luring away weighs this many staffed production facilities.
constexpr int32_t kRikanOfficerWeight = 480;
// Production facilities: markets, fields and recruiting offices.
constexpr int32_t kProductionKindMax = 2;

// Finished production facilities of the force's cities whose worker is at work.
int32_t nStaffedProduction(const CForce& force) {
    // The clamp keeps the slot index inside the city's own block of kHouseSlotMax house numbers,
    // since a larger index would run into the block of the next city.
    int32_t n = 0;
    ForEachManagingCity(force, [&](const CCity& city) {
        const int32_t slots = FuncMinMax(0, city.nGetHouseSlotNum(), CCity::kHouseSlotMax);
        for (int32_t i = 0; i < slots; ++i) {
            const CHouse* house = pcValid(cGetHouseElement()->pcGetHouse(
                static_cast<EHouse>(city.eGetNumber() * CCity::kHouseSlotMax + i)));
            if (house == nullptr || house->IsBuilding()) {
                continue;
            }
            const int32_t kind = house->eGetKind();
            // Kinds 0, 1 and 2 count, provided a unit is at work there; a finished facility
            // without a worker adds nothing.
            if (kind >= 0 && kind <= kProductionKindMax && house->eGetWorkActionUnit() != -1) {
                ++n;
            }
        }
    });
    return n;
}

// Counts technologies above level 0, not their levels: levels 3, 0 and 1 give 2.
int32_t nTechnologies(const CForce& force) {
    int32_t n = 0;
    for (int32_t t = 0; t < kTechnologyNum; ++t) {
        n += force.nGetTechnologyLevelBase(t) > 0 ? 1 : 0;
    }
    return n;
}

// The sum runs over cities, so one technology enabled in two cities counts twice.
int32_t nEnabledCityTechs(const CForce& force) {
    int32_t n = 0;
    ForEachManagingCity(force, [&](const CCity& city) {
        for (int32_t t = 0; t < kCityTechNum; ++t) {
            n += city.IsCityTechEnabled(static_cast<ECityTech>(t)) ? 1 : 0;
        }
    });
    return n;
}

}  // namespace ai_hisaku_targets

// The frame the targeted plans share; they differ in the qualify callback, which decides whether a
// candidate stays and what its key value is. On the early returns target and score stay as the
// caller left them.
template <typename TQualify>
bool CStrategyHisakuHatsudouAlgo::bDecideTarget(EHisaku plan, const EPerson* executors, CForce* force,
                                                CForce*& target, int32_t second, int32_t* score, TQualify&& qualify) {
    using namespace ai_hisaku_targets;
    // Must come before the executors[plan] reads below, which need the plan to have an executor.
    if (!bCheckPass(plan, executors, force, second)) {
        return false;
    }
    // Indexed by force number; a nonzero entry marks a possible target of this force.
    int32_t flagged[CForce::kForceNum] = {};
    force->nCalcTargetHisaku(flagged);
    EForce list[CForce::kForceNum];
    uint32_t count = 0;
    for (int32_t n = 0; n < CForce::kForceNum; ++n) {
        CForce* candidate = flagged[n] != 0 ? realm_lookup::pcValidForce(static_cast<EForce>(n)) : nullptr;
        if (candidate == nullptr) {
            continue;
        }
        // The guard rate is turned into a chance of success: a guard rate of 35 leaves 65.
        const int32_t chance = 100 - candidate->nCalcGuardHisakuRate(plan, executors[plan]);
        // The minimum chance applies to the first pass; in the second a candidate with a poor
        // chance can still become the target.
        if (second == 0 && chance < nAdjustParam(kParamMinChance)) {
            continue;
        }
        const SQualification q = qualify(*candidate);
        if (!q.bKeep) {
            continue;
        }
        // Both values are stored under the force's number before the sort, because the sort keys
        // below refer to them rather than to the list.
        sort_func::SetForceTmpData(candidate->eGetNumber(), q.nKey);
        sort_func::SetForceTmpData2(candidate->eGetNumber(), chance);
        list[count++] = candidate->eGetNumber();
    }
    if (count == 0) {
        return false;
    }
    // A later key matters when the earlier ones tie. With the first key equal, a chance of 70 and
    // key value 10 goes ahead of a chance of 60 and key value 900. For kFuuin the third key is
    // FORCESORT_HISAKU_MONTHS instead of the stored key value.
    const E_FORCESORT keys[] = {FORCESORT_PLAYERS_BY_SETTING, FORCESORT_TMP_DATA2,
                                plan == kFuuin ? FORCESORT_HISAKU_MONTHS : FORCESORT_TMP_DATA, FORCESORT_KAKUDSUKE,
                                FORCESORT_NUMBER};
    // One entry per key above: the first three sort descending, the last two ascending, so the
    // force number settles a full tie in favour of the lower one.
    static constexpr int32_t kAscending[] = {0, 0, 0, 1, 1};
    sort_func::bForceSort(list, count, keys, kAscending, 5, static_cast<EForce>(-1));
    target = realm_lookup::pcValidForce(list[0]);
    // The list carries no chances, so the winner's is worked out again with the same formula;
    // callers that need no score pass null.
    if (score != nullptr) {
        *score = target != nullptr ? 100 - target->nCalcGuardHisakuRate(plan, executors[plan]) : 0;
    }
    return target != nullptr;
}

bool CStrategyHisakuHatsudouAlgo::bDecideFuuin(const EPerson* executors, const int32_t* /*points*/, CForce* force,
                                               CForce*& target, int32_t second) {
    using namespace ai_hisaku_targets;
    // The pass is handed on to bCheckFuuinTarget, so the rule for staying can differ between
    // passes. No score is reported for this plan.
    return bDecideTarget(kFuuin, executors, force, target, second, nullptr, [&](const CForce& candidate) {
        return SQualification{bCheckFuuinTarget(force, &candidate, second), candidate.nGetHisakuCounter()};
    });
}

bool CStrategyHisakuHatsudouAlgo::bDecideRikan(const EPerson* executors, const int32_t* /*points*/, CForce* force,
                                               CForce*& target, int32_t second, int32_t* score) {
    using namespace ai_hisaku_targets;
    // The bCheckPass test comes first so that the draw is made for a plan that could go ahead;
    // bDecideTarget repeats the test for both passes.
    if (second == 0 && bCheckPass(kRikan, executors, force, 0) &&
        quorfunc::RandI(99, force->eGetNumber(), 0, 0, 0) >= nAdjustParam(kParamRikanDraw)) {
        return false;
    }
    return bDecideTarget(kRikan, executors, force, target, second, score, [&](const CForce& candidate) {
        int32_t useful = 0;
        EPerson recruits[quorfunc::kTouyouTargetMax];
        ForEachManagingCity(candidate, [&](const CCity& city) {
            const int32_t n =
                quorfunc::nGetTouyouTargetArray(recruits, city.eGetNumber(), force->eGetNumber(), 0, 1, 0);
            // The second bound keeps the read inside recruits even if the returned number is
            // larger than the array.
            for (int32_t k = 0; k < n && k < quorfunc::kTouyouTargetMax; ++k) {
                useful += m_pDistrict->IsSuperUsefulBushou(recruits[k]) ? 1 : 0;
            }
        });
        // Facilities count in the second pass alone, so the first pass needs at least one officer
        // worth luring away.
        const int32_t staffed = second != 0 ? nStaffedProduction(candidate) : 0;
        // With the weight of 480, two officers and 30 facilities give 990, and a single officer
        // outweighs up to 479 facilities.
        return SQualification{useful > 0 || staffed > 0, kRikanOfficerWeight * useful + staffed};
    });
}

bool CStrategyHisakuHatsudouAlgo::bDecideShuudatsu(const EPerson* executors, const int32_t* /*points*/,
                                                   CForce* force, CForce*& target, int32_t second, int32_t* score) {
    using namespace ai_hisaku_targets;
    // Read once, since the same minimum applies to the whole candidate list.
    const int32_t least = second != 0 ? 1 : nAdjustParam(kParamShuudatsuFacilities);
    return bDecideTarget(kShuudatsu, executors, force, target, second, score, [&](const CForce& candidate) {
        const int32_t staffed = nStaffedProduction(candidate);
        return SQualification{staffed >= least, staffed};
    });
}

bool CStrategyHisakuHatsudouAlgo::bDecideDokusen(const EPerson* executors, const int32_t* /*points*/, CForce* force,
                                                 CForce*& target, int32_t second, int32_t* score) {
    using namespace ai_hisaku_targets;
    return bDecideTarget(kDokusen, executors, force, target, second, score, [&](const CForce& candidate) {
        // The minimum of wounded soldiers is the same in both passes; the second pass loosens just
        // the chance test in bDecideTarget.
        const int32_t wounded = candidate.CalcTotalWoundSoldier();
        return SQualification{wounded >= nAdjustParam(kParamDokusenWounded), wounded};
    });
}

bool CStrategyHisakuHatsudouAlgo::bDecideBougi(const EPerson* executors, const int32_t* /*points*/, CForce* force,
                                               CForce*& target, int32_t second, int32_t* score) {
    using namespace ai_hisaku_targets;
    // No candidate is turned away here: the number of technologies merely separates forces with
    // equal chances.
    return bDecideTarget(kBougi, executors, force, target, second, score,
                         [&](const CForce& candidate) { return SQualification{true, nTechnologies(candidate)}; });
}

bool CStrategyHisakuHatsudouAlgo::bDecideUgou(const EPerson* executors, const int32_t* /*points*/, CForce* force,
                                              CForce*& target, int32_t second, int32_t* score) {
    using namespace ai_hisaku_targets;
    // With a key value of 0 for each candidate, equal chances fall through to FORCESORT_KAKUDSUKE
    // and then the force number.
    return bDecideTarget(kUgou, executors, force, target, second, score,
                         [&](const CForce& /*candidate*/) { return SQualification{true, 0}; });
}

bool CStrategyHisakuHatsudouAlgo::bDecideFuuto(const EPerson* executors, const int32_t* /*points*/, CForce* force,
                                               CForce*& target, int32_t second, int32_t* score) {
    using namespace ai_hisaku_targets;
    return bDecideTarget(kFuuto, executors, force, target, second, score, [&](const CForce& candidate) {
        // A force without an enabled city technology is dropped in both passes, as the plan needs
        // at least one.
        const int32_t enabled = nEnabledCityTechs(candidate);
        return SQualification{enabled > 0, enabled};
    });
}
