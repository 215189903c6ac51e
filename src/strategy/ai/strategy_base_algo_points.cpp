// The decisions' budget of secret-plan points: the reserve kept for battle plans, whether a plan or a
// search can be paid on top of it, the ranking and choice of search candidates, and the computer's
// strategic activation of a plan and its search of the plan's own kind.
#include <cstdint>

#include "core/lowlib/func_min_max.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/hisaku.h"
#include "gamedata/realm/force_cities.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_domestic.h"
#include "rules/quorfunc_kensaku.h"
#include "rules/realm_lookup.h"
#include "rules/sort_func.h"
#include "strategy/ai/strategy_algo_manager.h"
#include "strategy/ai/strategy_base_algo.h"
#include "strategy/commands/strategy_hisaku_cmd_ctrl.h"
#include "strategy/commands/strategy_kensaku_cmd_ctrl.h"

namespace {

// Tuning parameters read here.
constexpr int32_t kParamPointsMinSoldier = 31;          // the least soldiers a city keeps
constexpr int32_t kParamPointsSpareCitySoldier = 149;   // a city's garrison that counts as spare
// In tenths because DecideHisakuHatsudou divides the product by 10: a value of 25 would ask for
// 2.5 times the food eaten.
constexpr int32_t kParamPointsYusouFoodRate = 639;      // the food need of plan 4, in tenths
constexpr int32_t kParamPointsYusouSpareSoldier = 640;  // the spare soldiers plan 4 needs
constexpr int32_t kParamPointsMeikouDefense = 778;      // defences below this are low
constexpr int32_t kParamPointsYusouFoodPoint = 1166;    // the points plan 4 needs while food suffices

// The plan whose search skill the transport activation asks for.
constexpr EHisaku kPointsYusouHisaku = static_cast<EHisaku>(4);
// The latest month the next-attempt turn can name.
constexpr int32_t kPointsTurnMax = 32767;
// The bound of the keyed draws of the search seeds.
constexpr int32_t kPointsSeedMax = 65535;

// The plan's record when the plan exists, else null.
const CHisaku* pcPointsPlan(EHisaku plan) { return pcValid(cGetHisakuElement()->pcGetHisaku(plan)); }

// The 64-bit value held to the 32-bit range.
int32_t nPointsClamp32(int64_t value) {
    // Values outside the 32-bit range stick to its ends instead of wrapping, so 3,000,000,000
    // becomes 2,147,483,647 and still compares as a very large need.
    return static_cast<int32_t>(FuncMinMax<int64_t>(INT32_MIN, value, INT32_MAX));
}

// The largest search cost of plan over every serving officer of the force's cities; 0 without any.
int32_t nPointsSearchMax(const CForce& force, EHisaku plan) {
    int32_t largest = 0;
    ForEachManagingCity(force, [&](const CCity& city) {
        for (int32_t k = 0; k < city.nGetStayerNum(CCity::STAYERS_GENEKI); ++k) {
            if (const CPerson* person = city.pcGetStayer(CCity::STAYERS_GENEKI, k)) {
                // The maximum starts at 0, so officers whose cost is 0 or below leave it
                // unchanged. The cost is asked with no particular search kind.
                largest = FuncMax(largest, cmdctrl_util::nCalcKensakuShouhiPoint(person->eGetNumber(), plan,
                                                                                KENSAKU_KIND_NONE));
            }
        }
    });
    return largest;
}

}  // namespace

// The reserve is the strategist's points plus the dearest plan that some officer can execute. With
// 120 for the strategist and executable plans costing 200 and 300, it is 420. Both budget checks,
// bCheckHisakuPoint and bCheckKensakuPoint, demand that this amount stays untouched.
int32_t CStrategyBaseAlgo::nCalcReservedHisakuPoint(const CForce* force) const {
    if (force == nullptr) {
        return 0;
    }
    int32_t staff = 0;
    for (int32_t g = 0; g < CGunzei::kGunzeiNum; ++g) {
        const CGunzei* army = pcBound(cGetGunzeiElement()->pcGetGunzei(static_cast<EGunzei>(g)));
        // Armies that are unused, belong to another force or have no strategist are passed over,
        // so they cannot end the search before a fitting one is found.
        if (army == nullptr || !army->IsUsed() || army->eGetForce() != force->eGetNumber() ||
            army->eGetStrategist() == -1) {
            continue;
        }
        if (const CPerson* strategist = realm_lookup::pcValidPerson(army->eGetStrategist())) {
            staff = strategist->nCalcMaxHisakuPoint(1);
        }
        // Just the first fitting army counts, in number order. The loop ends here even when its
        // strategist does not resolve to a valid person, in which case the staff part stays 0.
        break;
    }
    EPerson who[CForce::kHisakuNum];
    int32_t cost[CForce::kHisakuNum];
    force->nCalcExecHisaku(who, cost, 0, 0, 0, 1, 0, nullptr, nullptr);
    int32_t best = 0;
    for (int32_t h = 0; h < CForce::kHisakuNum; ++h) {
        // An entry of -1 means that nobody can execute that plan, so its cost must not enter the
        // maximum. With no executable plan the reserve is the strategist's part alone.
        if (who[h] != -1) {
            best = FuncMax(best, cost[h]);
        }
    }
    return nPointsClamp32(static_cast<int64_t>(staff) + best);
}

// True when the stock covers the officer's cost for the plan, the dearest search for it and the
// reserve together. A stock of 1,000 against 400 + 150 + 420 = 970 passes, and an exact match
// passes too. The four out pointers are optional and receive the separate figures whatever the
// answer, so a caller can reuse the cost without computing it again.
bool CStrategyBaseAlgo::bCheckHisakuPoint(const CForce* force, EHisaku plan, const CPerson* officer, int32_t* stock,
                                          int32_t* point, int32_t* searchMax, int32_t* reserved) const {
    // Zeros stand for all four figures when the force, plan or officer is missing, so the out
    // values are defined even when the answer is false.
    int32_t values[4] = {};
    const bool known = force != nullptr && pcPointsPlan(plan) != nullptr && officer != nullptr;
    if (known) {
        values[0] = force->nGetHisakuPoint();
        values[1] = officer->nCalcHisakuPoint(plan);
        values[2] = nPointsSearchMax(*force, plan);
        values[3] = nCalcReservedHisakuPoint(force);
    }
    int32_t* const outs[4] = {stock, point, searchMax, reserved};
    for (int32_t i = 0; i < 4; ++i) {
        if (outs[i] != nullptr) {
            *outs[i] = values[i];
        }
    }
    // The sum is formed in 64 bits because the reserve may already sit at the 32-bit limit, and
    // adding to it there would overflow.
    return known && static_cast<int64_t>(values[0]) >=
                        static_cast<int64_t>(values[1]) + static_cast<int64_t>(values[2]) + values[3];
}

// The conditions run from general permission through executor, food and spare soldiers to the
// budget, and the plan is activated only after all have passed. The result does not tell whether
// that happened: 1 is returned after an activation and also when a condition before the budget
// refuses, while 0 means no plan was given or the points fell short.
int32_t CStrategyBaseAlgo::DecideHisakuHatsudou(CTacMainBase* tac, CForce* force, const CHisaku* plan,
                                                int32_t soldiers, int32_t turns) {
    if (plan == nullptr) {
        return 0;
    }
    if (quorfunc::ExpressHisakuActivatable(force, 0) != HISAKU_ACTIVATABLE_OK || m_pDistrict == nullptr ||
        m_pDistrict->IsPlayers() || !bCheckHisakuWakeTurn() || !bCheckHisakuDifficultyNaturalRank()) {
        return 1;
    }
    const EHisaku index = plan->eGetIndex();
    EPerson who[CForce::kHisakuNum];
    int32_t cost[CForce::kHisakuNum];
    force->nCalcExecHisaku(who, cost, 1, 1, 1, 0, 0, nullptr, nullptr);
    // The cast turns a negative index into a huge unsigned number, so one comparison keeps both -1
    // and indexes past the end from reading outside who.
    const CPerson* executor = static_cast<uint32_t>(index) < static_cast<uint32_t>(CForce::kHisakuNum)
                                  ? realm_lookup::pcValidPerson(who[index])
                                  : nullptr;
    if (executor == nullptr || soldiers < 0) {
        return 1;
    }
    // With fewer than 2 turns, some officer able to take orders must also have the search skill
    // for plan 4. From 2 turns on this is not asked.
    if (turns < 2 && !bExistBushouEnableOrderAndHasKensakuSkill(kPointsYusouHisaku, force)) {
        return 1;
    }

    // The food the force's soldiers eat in the plan's span, formed in 64 bits: soldiers up to 999,999
    // times the food rate and the parameter may pass 2^31.
    const int64_t eaten = static_cast<int64_t>(force->CalcTotalSoldier()) *
                          nGetEatFoodOneMonthPerHundred(force->eGetNumber(), 0, 0) / 100;
    // With 50,000 soldiers, a rate of 20 per hundred and a parameter of 25, eaten is 10,000 and
    // need is 25,000. The clamp matters because nGetFoodTotal is compared with a 32-bit figure.
    const int32_t need = nPointsClamp32(eaten * nAdjustParam(kParamPointsYusouFoodRate) / 10);
    // Enough food alone does not refuse the plan: the points must also be below the parameter.
    // When food is short, this step lets the plan pass whatever the points are.
    if (force->nGetFoodTotal() >= need && force->nGetHisakuPoint() < nAdjustParam(kParamPointsYusouFoodPoint)) {
        return 1;
    }

    // Spare soldiers come from this district's cities only, whereas the food above is counted for
    // the whole force. Cities the manager reports as on the actual front are left out; without a
    // manager no city is excluded for that reason.
    int64_t spare = 0;
    for (int32_t c = 0; c < m_pDistrict->nGetManagingCityNum(); ++c) {
        const CCity* city = m_pDistrict->pcGetManagingCity(c);
        if (city == nullptr || (m_pManager != nullptr && m_pManager->bIsJissitsuZensenCity(city->eGetNumber()))) {
            continue;
        }
        // A city at or above the threshold adds its entire garrison, not just the surplus, and a
        // smaller one adds nothing. With a threshold of 5,000, garrisons of 8,000 and 4,000 give
        // 8,000.
        if (city->nGetSoldier() >= nAdjustParam(kParamPointsSpareCitySoldier)) {
            spare += city->nGetSoldier();
        }
    }
    if (spare - nAdjustParam(kParamPointsMinSoldier) < nAdjustParam(kParamPointsYusouSpareSoldier)) {
        return 1;
    }

    int32_t point = 0;
    if (!bCheckHisakuPoint(force, index, executor, nullptr, &point, nullptr, nullptr)) {
        // Falling short of points moves the next attempt to the following turn, so turn 40 stores
        // 41, held to the largest turn allowed. The earlier refusals leave this turn as it was.
        force->SetHisakuKaikin(FuncMin(g_GameData.nGetCurrentTurn() + 1, kPointsTurnMax));
        return 0;
    }
    // The force is passed both as the acting force and as the target, and point is the executor's
    // cost that bCheckHisakuPoint has just filled in.
    SStrategyHisakuCmdParam param{index, force->eGetNumber(), force->eGetNumber(), executor->eGetNumber(), point};
    CStrategyHisakuCmdCtrl::PostProcess(param, tac);
    return 1;
}

// A search is priced for the plan the force has active, so without one the answer is false. Unlike
// bCheckHisakuPoint, this adds only the one officer's search cost to the reserve.
bool CStrategyBaseAlgo::bCheckKensakuPoint(const CForce* force, const CPerson* officer, EKensakuKind kind) const {
    if (force == nullptr || officer == nullptr) {
        return false;
    }
    const EHisaku active = force->eGetHisakuActive();
    if (active == -1) {
        return false;
    }
    const int32_t cost = cmdctrl_util::nCalcKensakuShouhiPoint(officer->eGetNumber(), active, kind);
    return static_cast<int64_t>(force->nGetHisakuPoint()) >=
           static_cast<int64_t>(cost) + nCalcReservedHisakuPoint(force);
}

// Tells whether candidate i ranks strictly before j: higher primary, then higher secondary if it
// is in use, then more years of service, then the lower number. With equal values and 12 against 9
// years, the officer with 12 wins. An invalid person on either side gives false, and so does
// comparing a candidate with itself. Both indexes must lie within the arrays.
bool CStrategyBaseAlgo::bCheckKensakuPriority(int32_t i, int32_t j, const EPerson* persons, const int32_t* primary,
                                              const int32_t* secondary, int32_t useSecondary) {
    if (persons == nullptr || primary == nullptr) {
        return false;
    }
    const CPerson* a = realm_lookup::pcValidPerson(persons[i]);
    const CPerson* b = realm_lookup::pcValidPerson(persons[j]);
    if (a == nullptr || b == nullptr) {
        return false;
    }
    if (primary[i] != primary[j]) {
        return primary[i] > primary[j];
    }
    if (useSecondary != 0 && secondary != nullptr && secondary[i] != secondary[j]) {
        return secondary[i] > secondary[j];
    }
    if (a->nGetShikanNen() != b->nGetShikanNen()) {
        return a->nGetShikanNen() > b->nGetShikanNen();
    }
    return a->eGetNumber() < b->eGetNumber();
}

// Runs one search of the plan's own kind for a computer-run district, and only while the given
// plan is the force's active one and has not been searched yet. nListKensaku supplies the
// candidates, and the best affordable one goes to ExecuteKensaku.
void CStrategyBaseAlgo::DecideKensaku(CForce* force, const CHisaku* plan) {
    if (plan == nullptr || force == nullptr || m_pDistrict == nullptr || m_pDistrict->IsPlayers() ||
        force->eGetHisakuActive() != plan->eGetIndex() || force->IsHisakuSearched()) {
        return;
    }
    SKensakuCandidates list;
    const int32_t count = nListKensaku(list);
    const EPerson* persons = list.aePerson;
    const EKensakuKind* kinds = list.aeKind;
    const int32_t* probability = list.anProb;
    const int32_t* cost = list.anCost;
    const int32_t* power = list.anPower;

    int32_t best = -1;
    for (int32_t k = 0; k < count; ++k) {
        // bCheckKensakuPoint also refuses a null officer, so best never points at an invalid
        // person, and the priority check below cannot fail on that account.
        if (kinds[k] != KENSAKU_KIND_HISAKU ||
            !bCheckKensakuPoint(force, realm_lookup::pcValidPerson(persons[k]), KENSAKU_KIND_HISAKU)) {
            continue;
        }
        if (best == -1 || bCheckKensakuPriority(k, best, persons, probability, nullptr, 0)) {
            best = k;
        }
    }
    if (best == -1) {
        return;
    }
    ExecuteKensaku(KENSAKU_KIND_HISAKU, persons[best], power[best], probability[best], cost[best], force);
}

// Fills the list for the district and returns its count. Every slot is first reset to no person
// and no kind, so without a district the list is empty and holds no leftovers from an earlier use.
int32_t CStrategyBaseAlgo::nListKensaku(SKensakuCandidates& list) const {
    // The raw arrays go to GetAbleToKensaku without their size, so both limits must agree when
    // either is changed.
    static_assert(SKensakuCandidates::kMax == cmdctrl_util::kKensakuPersonMax);
    constexpr int32_t kMax = SKensakuCandidates::kMax;
    for (int32_t k = 0; k < kMax; ++k) {
        list.aePerson[k] = static_cast<EPerson>(-1);
        list.aeKind[k] = KENSAKU_KIND_NONE;
        list.anProb[k] = 0;
        list.anCost[k] = 0;
        list.anPower[k] = 0;
    }
    list.nCount = 0;
    if (m_pDistrict != nullptr) {
        cmdctrl_util::GetAbleToKensaku(m_pDistrict->eGetNumber(), quorfunc::RandI(kPointsSeedMax, 0, 0, 0, 0),
                                       list.nCount, list.aePerson, list.aeKind, list.anProb, list.anCost, list.anPower,
                                       static_cast<EHisaku>(-1));
    }
    // Callers use the count as a loop bound over fixed arrays, so it is held between 0 and the
    // capacity.
    list.nCount = FuncMinMax(0, list.nCount, kMax);
    return list.nCount;
}

// Commits a search by a single officer from the city he is in. The caller must have checked the
// points already, since only a missing officer or force is refused here.
void CStrategyBaseAlgo::ExecuteKensaku(EKensakuKind kind, EPerson officer, int32_t power, int32_t probability,
                                       int32_t cost, CForce* force) {
    const CPerson* proposer = realm_lookup::pcValidPerson(officer);
    if (proposer == nullptr || force == nullptr) {
        return;
    }
    SStrategyKensakuCmdParam param;
    param.eCity = proposer->eGetLocationCity();
    param.init();
    // The draw is keyed by the force's current points, whereas nListKensaku draws its seed with
    // all keys 0.
    param.nSeed = quorfunc::RandI(kPointsSeedMax, force->nGetHisakuPoint(), 0, 0, 0);
    param.nSelect = 0;
    param.aePerson[0] = officer;
    param.nNum = 1;
    param.aeKind[0] = kind;
    param.anPoint[0] = cost;
    param.anProb[0] = probability;
    param.anPower[0] = power;
    CStrategyKensakuCmdCtrl::PostProcess(param);
}

// Picks the best affordable candidate of one kind, in the same order of preference as
// bCheckKensakuPriority. The result is -1 in chosen when inputs are missing or nobody qualifies,
// and callers should go by the returned bool.
bool CStrategyBaseAlgo::bCheckKensakuSub(const CForce* force, EKensakuKind kind, int32_t n, const EPerson* persons,
                                         const EKensakuKind* kinds, const int32_t* power, const int32_t* probability,
                                         const int32_t* cost, EPerson& chosen, int32_t useReserve) const {
    chosen = static_cast<EPerson>(-1);
    if (force == nullptr || persons == nullptr || kinds == nullptr || power == nullptr || probability == nullptr ||
        cost == nullptr) {
        return false;
    }
    constexpr int32_t kMax = cmdctrl_util::kKensakuPersonMax;
    EPerson kept[kMax];
    uint32_t keptNum = 0;
    for (int32_t k = 0; k < FuncMinMax(0, n, kMax); ++k) {
        if (kinds[k] != kind) {
            continue;
        }
        // With useReserve the cost is computed anew for the active plan and the reserve must
        // remain. Without it the listed cost alone is compared, so a stock of 300 pays for a cost
        // of 300.
        const bool affordable = useReserve != 0
                                    ? bCheckKensakuPoint(force, realm_lookup::pcValidPerson(persons[k]), kind)
                                    : force->nGetHisakuPoint() >= cost[k];
        if (!affordable) {
            continue;
        }
        kept[keptNum++] = persons[k];
        // The sort reads its first two keys from temporary data stored per person, so this
        // overwrites whatever an earlier sort left there. For the plan's own kind the power is set
        // to 0, which makes a tie in probability fall through to the years of service.
        sort_func::SetPersonTmpData(persons[k], probability[k]);
        sort_func::SetPersonTmpData2(persons[k], kind != KENSAKU_KIND_HISAKU ? power[k] : 0);
    }
    if (keptNum == 0) {
        return false;
    }
    static constexpr E_PERSONSORT kKeys[] = {PERSONSORT_TMP_DATA, PERSONSORT_TMP_DATA2, PERSONSORT_SERVICE_YEAR,
                                             PERSONSORT_NUMBER};
    // One flag per key: probability, power and service years run from high to low, while the
    // number runs from low to high and settles the remaining ties.
    static constexpr int32_t kAscending[] = {0, 0, 0, 1};
    sort_func::bPersonSort(kept, keptNum, kKeys, kAscending, 4, static_cast<EPerson>(-1), nullptr, nullptr);
    chosen = kept[0];
    return realm_lookup::pcValidPerson(chosen) != nullptr;
}

// True when some city of the force has low defences and fewer soldiers than the figure its manager
// gives for watching cities. One such city is enough.
bool CStrategyBaseAlgo::bCheckMeikou() const {
    const CForce* force = pGetForce();
    if (force == nullptr) {
        return false;
    }
    bool found = false;
    ForEachManagingCity(*force, [&](const CCity& city) {
        // The visitor is still called for the remaining cities after a hit, so this return keeps a
        // later city from overwriting found with false.
        if (found) {
            return;
        }
        const int32_t defense = city.nCalcDefense();
        // Without a manager the figure is 0, and a garrison of 0 or more is never below it, so no
        // city qualifies.
        const int32_t watched = m_pManager != nullptr ? m_pManager->nGetMaxKeikaiCitySoldier(city.eGetNumber()) : 0;
        found = defense >= 0 && defense < nAdjustParam(kParamPointsMeikouDefense) && city.nGetSoldier() < watched;
    });
    return found;
}
