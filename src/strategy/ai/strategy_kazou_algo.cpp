// The stipend-increase decision: the officers of a computer district paid at most what they want come
// first, the least loyal before the others; each is raised one step when his salary is below what his
// worth calls for, while the district keeps its spare money.
#include "strategy/ai/strategy_kazou_algo.h"

#include <algorithm>
#include <cstdint>

#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "rules/quorfunc.h"
#include "rules/realm_lookup.h"
#include "rules/sort_func.h"
#include "strategy/ai/strategy_algo_manager.h"
#include "strategy/commands/strategy_kazou_cmd_ctrl.h"

// File-local helpers, named for the library's unity batches.
namespace ai_kazou {

enum : int32_t {
    kParamWakeTurn = 110,
    kParamStep = 295,
    kParamLoyalEnough = 1177,
};
constexpr int32_t kLoyaltyFull = 100;
constexpr int32_t kSalaryMax = 5000;
constexpr int32_t kCloseKin = 2;
constexpr int32_t kWorthBase = 60;
constexpr int32_t kWorthStep = 10;

}  // namespace ai_kazou

// The division truncates towards zero, and the larger of the two sums wins, so the result is at
// least one step above the wish. With wish 1000 and step 100, ability 85 gives (85 - 60) / 10 = 2
// steps and a target of 1200; ability 65 gives 0 steps, so the floor of 1100 applies. The sums are
// made in 64 bits and clamped, so large inputs cannot overflow.
int32_t CStrategyKazouAlgo::nCalcTargetHouroku(int32_t wish, int32_t bestAbility, int32_t step) {
    const int64_t steps = (static_cast<int64_t>(bestAbility) - ai_kazou::kWorthBase) / ai_kazou::kWorthStep;
    const int64_t target = std::max<int64_t>(int64_t{wish} + step, int64_t{wish} + steps * step);
    return static_cast<int32_t>(std::clamp<int64_t>(target, INT32_MIN, INT32_MAX));
}

void CStrategyKazouAlgo::Update(CTacMainBase* screen) {
    static_cast<void>(screen);
    if (m_pDistrict == nullptr) {
        return;
    }
    EPerson list[kListMax];
    std::fill(std::begin(list), std::end(list), static_cast<EPerson>(-1));
    int32_t count = 0;
    if (bCheckExecute(list, count)) {
        LoopCity(list, count);
    }
}

bool CStrategyKazouAlgo::bCheckExecute(EPerson* list, int32_t& count) {
    using namespace ai_kazou;
    count = 0;
    // The gates come before the walk over cities and officers, so a district that fails one of
    // them costs no scan and leaves count at 0.
    if (m_pDistrict->IsPlayers() || !bCheckWakeTurn(nAdjustParam(kParamWakeTurn)) || !bCheckDifficulty() ||
        !bCheckNaturalRank() || !bCheckEnoughExtraMoney(kExtraMoney, nullptr)) {
        return false;
    }
    const CForce* force = pGetForce();
    const CPerson* ruler = force != nullptr ? realm_lookup::pcValidPerson(force->eGetSovereign()) : nullptr;
    // Kinship is measured from the sovereign, so without a valid one no officer can be judged and
    // the district is skipped.
    if (ruler == nullptr) {
        return false;
    }
    const EPerson r = ruler->eGetNumber();
    for (int32_t c = 0; c < m_pDistrict->nGetManagingCityNum(); ++c) {
        const CCity* city = m_pDistrict->pcGetManagingCity(c);
        for (int32_t i = 0; city != nullptr && i < city->nGetStayerNum(CCity::STAYERS_GENEKI); ++i) {
            const CPerson* person = city->pcGetStayer(CCity::STAYERS_GENEKI, i);
            if (person == nullptr) {
                continue;
            }
            const EPerson p = person->eGetNumber();
            // Left out are the sovereign himself, officers whose base loyalty is already 100 or
            // more, those whose relation value to him is 2 or higher, and those already paid 5000
            // or more.
            if (p != r && person->nGetChuuseiBase() < kLoyaltyFull && quorfunc::CalcBloodRelation(r, p, 0) < kCloseKin &&
                person->nGetHouroku() < kSalaryMax) {
                bAppendPerson(list, count, kListMax, p);
            }
        }
    }
    if (count == 0) {
        return false;
    }
    // Taken from the end: paid at most what they want first, then the least loyal, then the lowest
    // number.
    const E_PERSONSORT keys[3] = {PERSONSORT_HOUROKU_SATISFIED, PERSONSORT_CHUUSEI, PERSONSORT_NUMBER};
    const int32_t ascending[3] = {1, 0, 0};
    sort_func::bPersonSort(list, static_cast<uint32_t>(count), keys, ascending, 3, static_cast<EPerson>(-1), nullptr,
                           nullptr);
    return true;
}

void CStrategyKazouAlgo::LoopCity(EPerson* list, int32_t& count) {
    using namespace ai_kazou;
    // A missing manager counts as no talent search, so the stricter pass-over rule in the loop
    // below applies.
    const bool bTalentSearch = m_pManager != nullptr && m_pManager->m_nTalentSearch != 0;
    // The count is used as an index into the list, so it is held to the array's capacity. It is
    // the caller's variable: after an early return it still holds the number of officers not yet
    // dealt with.
    count = std::min(count, kListMax);
    while (count >= 1) {
        // Tested anew before each officer; the first failure ends the whole pass, not just this
        // officer's turn.
        if (!bCheckEnoughExtraMoney(kExtraMoney, nullptr)) {
            return;
        }
        const CPerson* person = realm_lookup::pcValidPerson(list[count - 1]);
        if (person == nullptr) {
            return;
        }
        int32_t wish = 0;
        person->CalcKibouHouroku(wish, static_cast<EForce>(-1), 0);
        const int32_t salary = person->nGetHouroku();
        const int32_t step = nAdjustParam(kParamStep);
        // During a talent search anyone paid at least his wish is passed over. Otherwise he must
        // be paid more than his wish and also be loyal enough. With wish 1000, a salary of exactly
        // 1000 goes on to the target test, and so does 1100 when loyalty is below the parameter.
        const bool bPassOver = salary >= wish && (bTalentSearch || (salary > wish &&
                                                                    person->nGetChuuseiBase() >= nAdjustParam(kParamLoyalEnough)));
        // With a target of 1200, a salary of 1100 still earns a raise, while 1200 does not.
        if (!bPassOver && salary < nCalcTargetHouroku(wish, person->nGet4ParamBGMax(), step)) {
            SStrategyKazouCmdParam param;
            param.Clear();
            // The request names the officer and the district but no amount: the target computed
            // above only decides whether to raise, not by how much.
            param.aePerson[0] = person->eGetNumber();
            param.nCount = 1;
            param.nDistrict = m_pDistrict->eGetNumber();
            CStrategyKazouCmdCtrl::PostProcess(param);
        }
        // Runs whether or not a raise was made, so each officer is considered at most once per run
        // and the loop must end.
        --count;
    }
}
