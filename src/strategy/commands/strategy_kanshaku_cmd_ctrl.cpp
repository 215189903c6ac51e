// The rank-granting command controller: gathering the officers who may receive or give up a rank,
// and the loyalty a change of rank earns.
#include "strategy/commands/strategy_kanshaku_cmd_ctrl.h"

#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/rank.h"

namespace {

// Gathers the officers a force may consider for a change of rank and works out the loyalty such a
// change brings. The gathering walks the force's managed districts, their cities and the
// STAYERS_GENEKI officers in each, filtering them by whether they hold a rank. The loyalty sum is
// separate and shares no state with it: it needs only the officer and the two ranks.
bool bHoldsRank(const CPerson& person) {
    // The unsigned cast turns a rank of -1 into a huge number, so one comparison rejects both
    // negative and too large values.
    return static_cast<uint32_t>(person.eGetRank()) < static_cast<uint32_t>(CStrategyKanshakuCmdCtrl::kRankNum);
}

}  // namespace

int32_t CStrategyKanshakuCmdCtrl::nCalcJuyoBoshuKouhoPerson(CForce* force, int32_t kind, EPerson* list,
                                                           int32_t flag) {
    if (force == nullptr || force->pGetRecord() == nullptr) {
        return 0;
    }
    const EPerson sovereign = force->eGetSovereign();
    int32_t districtCount = 0;
    CDistrict* const* districts = force->pGetManagingDistrictsArray(&districtCount);
    int32_t count = 0;
    for (int32_t d = 0; d < districtCount; ++d) {
        for (int32_t i = 0; districts[d] != nullptr && i < districts[d]->nGetManagingCityNum(); ++i) {
            const CCity* city = districts[d]->pcGetManagingCity(i);
            for (int32_t k = 0; city != nullptr && k < city->nGetStayerNum(CCity::STAYERS_GENEKI); ++k) {
                const CPerson* person = city->pcGetStayer(CCity::STAYERS_GENEKI, k);
                // The sovereign and officers who are out with a gunzei are left out for either
                // kind.
                if (person == nullptr || person->eGetNumber() == sovereign || person->pGetLocationGunzei() != nullptr) {
                    continue;
                }
                // Kind 0 keeps only rank holders. Another kind keeps officers without a rank when
                // flag is set, and everyone when it is 0.
                if ((kind == 0 && !bHoldsRank(*person)) || (kind != 0 && flag != 0 && bHoldsRank(*person))) {
                    continue;
                }
                // The count stops at kListMax, also with a null list, which serves to count
                // without writing.
                if (count < kListMax) {
                    if (list != nullptr) {
                        list[count] = person->eGetNumber();
                    }
                    ++count;
                }
            }
        }
    }
    return count;
}

int32_t CStrategyKanshakuCmdCtrl::nGetChuuseiZougenValue(const CPerson* officer, const CRank* newRank,
                                                         const CRank* oldRank, int32_t ignoreSalary) {
    if (officer == nullptr || officer->pGetRecord() == nullptr) {
        return 0;
    }
    int32_t salary = 0;
    // The salary itself is not used further; only a failed calculation matters, and it yields no
    // change.
    if (ignoreSalary == 0 && !officer->bCalcHouroku(salary, 0)) {
        return 0;
    }
    // A missing rank counts as grade 0, so a first grant earns the full grade and a removal loses
    // it.
    const int32_t gradeNew = newRank != nullptr && newRank->pGetRecord() != nullptr ? newRank->nGetIkai() : 0;
    const int32_t gradeOld = oldRank != nullptr && oldRank->pGetRecord() != nullptr ? oldRank->nGetIkai() : 0;
    constexpr int32_t kParamLoyaltyPerGrade = 296;
    // From grade 2 to 5 with a parameter of 4 gives (5 - 2) * 4 = 12; the way back gives -12.
    return (gradeNew - gradeOld) * nAdjustParam(kParamLoyaltyPerGrade);
}
