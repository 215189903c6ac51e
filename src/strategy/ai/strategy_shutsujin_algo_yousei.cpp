// The sortie decision's joint-attack request: when a city cannot take a target alone, an ally that
// would receive the force's envoy and grant the request is asked, by the district's best envoy for
// it, to attack the target too.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/lowlib/func_min_max.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/record_table.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_gaikou_eval.h"
#include "rules/realm_lookup.h"
#include "rules/sort_func.h"
#include "strategy/ai/strategy_algo_util.h"
#include "strategy/ai/strategy_shutsujin_algo.h"
#include "strategy/commands/strategy_gaikou_cmd_ctrl.h"

// File-local helpers, named for the library's unity batches.
namespace ai_shutsujin_yousei {

constexpr EGaikouPurpose kPurposeYousei = 1;
// kForceNum bounds both the force numbers that are tried and the candidates array, so a list with
// one entry per force cannot overflow.
constexpr int32_t kForceNum = CStrategyBaseAlgo::kGaikouForceMax;
constexpr int32_t kPoolMax = CStrategyBaseAlgo::kGaikouPersonMax;
// Friendship below which the ally gets an eloquent envoy first.
constexpr int32_t kParamFriendYousei = 528;

// Some existing force already holds a request of force about city.
bool bRequestHeld(EForce force, ECity city) {
    // Client and city must match in the same force's mission. Empty force slots are skipped, so
    // the scan covers every number below kForceNum.
    for (int32_t f = 0; f < kForceNum; ++f) {
        const CForce* other = realm_lookup::pcValidForce(static_cast<EForce>(f));
        if (other != nullptr && other->eGetMissionClient() == force && other->eGetMissionCity() == city) {
            return true;
        }
    }
    return false;
}

// The officers who can take an order in the district's cities that the AI may act from and that can
// spare officers, city by city; the count (at most kPoolMax).
int32_t nGatherPool(const CDistrict& district, EPerson* pool) {
    // pool must have room for kPoolMax entries. Officers are appended in the district's city
    // order, and the caller sorts them afterwards.
    int32_t n = 0;
    std::vector<EPerson> cityPersons(static_cast<size_t>(CCity::kStayerMax) + 1);
    for (int32_t i = 0; i < district.nGetManagingCityNum(); ++i) {
        CCity* city = pcBound(district.pcGetManagingCity(i));
        // A city whose permit turn is still ahead adds nobody, and neither does one for which
        // bIsStay is false.
        if (city == nullptr || g_GameData.nGetCurrentTurn() < city->nGetAiPermitTurn() || !city->bIsStay()) {
            continue;
        }
        int32_t m = 0;
        quorfunc::GetEnableOrderPersonArray(city, cityPersons.data(), m, 0, 0, 0);
        // The count is cut to the room left before copying. With two places left and five officers
        // found, the first two are copied; once the pool is full, m becomes 0 and later cities add
        // nothing.
        m = FuncMinMax(0, m, FuncMin(CCity::kStayerMax, kPoolMax - n));
        std::copy(cityPersons.begin(), cityPersons.begin() + m, pool + n);
        n += m;
    }
    return n;
}

}  // namespace ai_shutsujin_yousei

// Runs as a chain of early exits: nothing is sent unless every step up to the envoy's choice
// succeeds. Just one ally is asked per call; when the terms fail for that ally, the next candidate
// is not tried.
void CStrategyShutsujinAlgo::ExecuteYouseinDecideShutsujinLoopCity(CCity* source, CCity* target) {
    using namespace ai_shutsujin_yousei;
    source = pcBound(source);
    target = pcBound(target);
    CForce* force = source != nullptr ? realm_lookup::pcValidForce(source->eGetForce()) : nullptr;
    if (target == nullptr || force == nullptr || m_pDistrict == nullptr || m_pDistrict->IsPlayers()) {
        return;
    }
    const ECity targetCity = target->eGetNumber();
    if (bRequestHeld(force->eGetNumber(), targetCity)) {
        return;
    }
    const CPerson* ruler = realm_lookup::pcValidPerson(force->eGetSovereign());
    EForce candidates[kForceNum];
    int32_t candidateCount = 0;
    for (int32_t a = 0; a < kForceNum; ++a) {
        CForce* ally = realm_lookup::pcValidForce(static_cast<EForce>(a));
        if (ally == nullptr || force->nGetAliance(a) <= 0) {
            continue;
        }
        EGaikouDenyReason reason = GAIKOU_DENY_NONE;
        // The audience test comes first, and the request test runs only when it passes. A force
        // without a valid ruler is tested with kNoPerson. The reason is required by both calls but
        // not read here.
        if (quorfunc::HanteiMenkai(force, ally, ruler != nullptr ? ruler->eGetNumber() : kNoPerson, reason) == 0 ||
            quorfunc::HanteiYousei(force->eGetNumber(), ally->eGetNumber(), targetCity, reason) == 0) {
            continue;
        }
        candidates[candidateCount++] = ally->eGetNumber();
    }
    if (candidateCount == 0 || bExistShishaUnit(force, nullptr, nullptr, 0)) {
        return;
    }
    std::vector<EPerson> pool(static_cast<size_t>(kPoolMax));
    int32_t poolCount = nGatherPool(*m_pDistrict, pool.data());
    if (poolCount == 0) {
        return;
    }
    {
        // Descending leadership, then ascending number: pool[0] becomes the highest TOUSOTSU, with
        // the lower number winning a tie. This officer only stands in the terms check below; the
        // envoy is picked later from a new sort.
        const E_PERSONSORT keys[] = {PERSONSORT_TOUSOTSU, PERSONSORT_NUMBER};
        const int32_t ascending[] = {0, 1};
        sort_func::bPersonSort(pool.data(), static_cast<uint32_t>(poolCount), keys, ascending, 2, kNoPerson, nullptr,
                               nullptr);
    }
    CPerson* leader = realm_lookup::pcValidPerson(pool[0]);
    if (leader == nullptr) {
        return;
    }
    {
        // Player forces sort to the front, then lower numbers, so a willing player force is asked
        // before any computer force.
        const E_FORCESORT keys[] = {FORCESORT_PLAYERS, FORCESORT_NUMBER};
        const int32_t ascending[] = {0, 1};
        sort_func::bForceSort(candidates, static_cast<uint32_t>(candidateCount), keys, ascending, 2,
                              static_cast<EForce>(kNoIndex));
    }
    CForce* asked = realm_lookup::pcValidForce(candidates[0]);
    if (asked == nullptr) {
        return;
    }
    const int32_t terms[] = {targetCity};
    EGaikouNaiyou demandKind = GAIKOU_NAIYOU_NONE;
    EGaikouNaiyou offerKind = GAIKOU_NAIYOU_NONE;
    int32_t demandAmount = 0;
    int32_t offerAmount = 0;
    // Only the yes or no matters at this point. The demand and offer values are filled for the
    // call and not passed on to the order.
    if (!CStrategyAlgoUtil::bDecideAlgoKoushouCondition(force, leader, GAIKOU_NAIYOU_YOUSEI, terms, 1, asked, nullptr,
                                                        nullptr, 0, demandKind, demandAmount, offerKind, offerAmount,
                                                        -1, 0, 1)) {
        return;
    }
    if (asked->nGetFriendship(force->eGetNumber()) < nAdjustParam(kParamFriendYousei)) {
        // From here the best envoy stands last, the reverse of the leader sort. Holders of skill 9
        // come after the others, then higher SEIJI. Number is descending, so of officers 12 and 30
        // with equal values, 12 ends up last and is taken.
        const E_PERSONSORT keys[] = {PERSONSORT_HAS_SKILL_9, PERSONSORT_SEIJI, PERSONSORT_NUMBER};
        const int32_t ascending[] = {1, 1, 0};
        sort_func::bPersonSort(pool.data(), static_cast<uint32_t>(poolCount), keys, ascending, 3, kNoPerson, nullptr,
                               nullptr);
    } else {
        const E_PERSONSORT keys[] = {PERSONSORT_SEIJI, PERSONSORT_NUMBER};
        const int32_t ascending[] = {1, 0};
        sort_func::bPersonSort(pool.data(), static_cast<uint32_t>(poolCount), keys, ascending, 2, kNoPerson, nullptr,
                               nullptr);
    }
    const CPerson* askedRuler = realm_lookup::pcValidPerson(asked->eGetSovereign());
    if (askedRuler == nullptr) {
        return;
    }
    // Officers the asked ruler hates are dropped from the end by shrinking the count, which makes
    // the next best the last one. Hated officers further forward can stay, because only the last
    // entry is used.
    while (poolCount > 0 && askedRuler->IsHate(pool[static_cast<size_t>(poolCount - 1)])) {
        --poolCount;
    }
    // The count is tested first because an empty pool would index at -1.
    CPerson* envoy = poolCount > 0 ? realm_lookup::pcValidPerson(pool[static_cast<size_t>(poolCount - 1)]) : nullptr;
    static_cast<void>(bExecuteGaikou(envoy, asked, kPurposeYousei, kNoIndex, targetCity));
}
