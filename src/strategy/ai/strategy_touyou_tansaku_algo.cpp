// The recruitment-and-search decision's run: the gate with the cities' officer rows, the talent-
// seeking plan 0 with its reason and a proposal under it, and the city loop that releases, staffs or
// builds the talent facilities.
#include "strategy/ai/strategy_touyou_tansaku_algo.h"

#include <cstdint>

#include "core/lowlib/func_min_max.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/record_table.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_domestic.h"
#include "rules/quorfunc_kensaku.h"
#include "rules/quorfunc_recruit.h"
#include "rules/realm_lookup.h"
#include "strategy/ai/strategy_algo_manager.h"
#include "strategy/commands/strategy_hisaku_cmd_ctrl.h"

namespace ai_touyou_tansaku {

// Tuning parameters.
constexpr int32_t kParamManyOfficers = 150;
// An index into the tuning table, not an amount of points: the threshold is the value nAdjustParam
// returns for it.
constexpr int32_t kParamPlanPoints = 1166;

// Serves both as the plan's identity and as the index into the executor and cost arrays that
// nCalcExecHisaku fills.
constexpr EHisaku kKyuuken = static_cast<EHisaku>(0);
// The domestic plan that delegates the talent facilities.
constexpr int32_t kNaiseiPlanTalent = 1;
// Officers a reason for plan 0 is looked for among.
constexpr int32_t kReasonPersonNum = 1300;
// The skill of an officer with connections.
constexpr ESkill kSkillConnections = static_cast<ESkill>(6);
// Turn numbers written to the force's plan timers are capped here, so adding one turn cannot carry
// them past it.
constexpr int32_t kTurnMax = 32767;

}  // namespace ai_touyou_tansaku

// The city loop runs whether or not plan 0 is launched. A proposal is considered only in the run
// that launches the plan, because bCheckHisakuHatsudou returns true for nothing else.
void CStrategyTouyouTansakuAlgo::Update(CTacMainBase* screen) {
    CForce* force = pGetForce();
    // The steps below use m_pDistrict and m_pManager without testing them again, so this guard
    // covers the whole run.
    if (m_pDistrict == nullptr || force == nullptr || m_pManager == nullptr) {
        return;
    }
    ECity cities[CStrategyAlgoWorkTables::kCityNum];
    int32_t count = 0;
    // This must come before LoopCity: it fills the officer rows and counts in the manager's tables
    // that the loop reads back by city number.
    if (!bCheckExecute(cities, count)) {
        return;
    }
    if (bCheckHisakuHatsudou(force, screen)) {
        bCheckKensaku(force);
    }
    // Indexed by officer number: -1 means not asked yet, 0 refused by the district, 1 wanted. One
    // array serves every city of the run, so a target within reach of several cities is judged
    // once. It is rebuilt on each run, as the answers depend on the realm's current state.
    int32_t touyouCache[kPersonMax];
    for (int32_t& cached : touyouCache) {
        cached = -1;
    }
    LoopCity(cities, count, touyouCache, force);
}

// Besides answering, this prepares the run. A city without a record or a row is passed over, and a
// city whose officers are all unavailable gets a stored count of 0 and is not listed, so each
// listed city has at least one officer.
bool CStrategyTouyouTansakuAlgo::bCheckExecute(ECity* cities, int32_t& count) {
    using namespace ai_touyou_tansaku;
    count = 0;
    if (!bCheckPlayerIninNaiseiPlan(static_cast<ENaiseiPlan>(kNaiseiPlanTalent))) {
        return false;
    }
    CStrategyAlgoWorkTables& tables = m_pManager->GetWorkTables();
    // The rows have to be reserved before pointers into them are taken below.
    if (!tables.bReservePersonLists()) {
        return false;
    }
    int32_t* counts = tables.pGetPersonCounts();
    // The second condition keeps cities, which has kCityNum entries, from overflowing.
    for (int32_t c = 0; c < m_pDistrict->nGetManagingCityNum() && count < CStrategyAlgoWorkTables::kCityNum; ++c) {
        CCity* city = m_pDistrict->pcGetManagingCity(c);
        EPerson* row = city != nullptr ? tables.pGetPersonList(city->eGetNumber()) : nullptr;
        if (row == nullptr) {
            continue;
        }
        int32_t n = 0;
        quorfunc::GetEnableOrderPersonArray(city, row, n, 0, 0, 0);
        // The arguments run minimum, value, maximum. The clamped count is what LoopCity later uses
        // as the length of the row.
        counts[city->eGetNumber()] = FuncMinMax(0, n, CStrategyAlgoWorkTables::kPersonNum);
        if (counts[city->eGetNumber()] > 0) {
            cities[count++] = city->eGetNumber();
        }
    }
    return count > 0;
}

// Without a reason for the plan nothing is written to the force. The wait is set only when the
// plan was wanted but could not be paid for or had no valid executor.
bool CStrategyTouyouTansakuAlgo::bCheckHisakuHatsudou(CForce* force, CTacMainBase* screen) {
    using namespace ai_touyou_tansaku;
    EPerson executor = static_cast<EPerson>(-1);
    int32_t cost = 0;
    if (!bCheckKyuuken(force, executor, cost)) {
        return false;
    }
    if (bCheckHatsudou(force, executor, cost, screen)) {
        return true;
    }
    // A failure on turn 40 stores 41; on turn 32767 the stored value stays 32767.
    force->SetHisakuKaikin(FuncMin(g_GameData.nGetCurrentTurn() + 1, kTurnMax));
    return false;
}

// The cheap gates come first, then the choice of an executor, then the search for a reason.
// executor and cost are already written when that search fails, so the caller may use them only
// after true.
bool CStrategyTouyouTansakuAlgo::bCheckKyuuken(CForce* force, EPerson& executor, int32_t& cost) {
    using namespace ai_touyou_tansaku;
    if (force == nullptr || m_pDistrict->IsPlayers() ||
        quorfunc::ExpressHisakuActivatable(force, 0) != HISAKU_ACTIVATABLE_OK || !bCheckHisakuWakeTurn() ||
        !bCheckHisakuDifficultyNaturalRank()) {
        return false;
    }
    EPerson who[CForce::kHisakuNum];
    int32_t costs[CForce::kHisakuNum];
    // Computes an executor and a cost for each plan at once, but just entry 0 is read here. An
    // executor of -1 means nobody can carry the plan out.
    force->nCalcExecHisaku(who, costs, 1, 1, 1, 0, 0, nullptr, nullptr);
    if (who[kKyuuken] == -1) {
        return false;
    }
    executor = who[kKyuuken];
    cost = costs[kKyuuken];
    const CPerson* ruler = realm_lookup::pcValidPerson(force->eGetSovereign());
    const bool proposer = bExistBushouEnableOrderAndHasKensakuSkill(kKyuuken, force);
    const bool richInPoints = force->nGetHisakuPoint() >= nAdjustParam(kParamPlanPoints);
    // The returned verdict is ignored, since any chance above zero counts. No facility design is
    // passed, so the chance is the ruler's own without a facility's help.
    const auto recruitable = [&](const CPerson& p) {
        int32_t chance = 0;
        quorfunc::IsTouyouSuccess(ruler, &p, chance, nullptr, 0);
        return chance > 0;
    };
    // Nothing below changes the realm: the district's side of the recruitment judgement is kept for
    // every officer judged, and the tests of an officer may be taken in any order. The district's
    // judgement comes before the ruler's chance: once its basis is kept it costs a fraction of the
    // chance, and a district that cannot afford anyone refuses everyone at once.
    CDistrict::STouyouBasis basis;
    const auto taken = [&](const CPerson& p) { return m_pDistrict->TouyouHantei(p.eGetNumber(), basis); };
    // With enough plan points any officer who passes the other tests is reason enough; below the
    // threshold he must also be especially useful to the district.
    const auto ofUse = [&](const CPerson& p) { return richInPoints || m_pDistrict->IsSuperUsefulBushou(p.eGetNumber()); };
    // The cast to unsigned turns a negative number into a very large one, so a single comparison
    // rejects both -1 and anything from 1300 up. It also tests for null, so it has to run before
    // taken or ofUse dereferences the officer.
    const auto judged = [](const CPerson* p) {
        return p != nullptr && p->eGetMibun() != kMibunShibou &&
               static_cast<uint32_t>(p->eGetNumber()) < static_cast<uint32_t>(kReasonPersonNum);
    };
    for (int32_t n = 0; n < kReasonPersonNum; ++n) {
        const CPerson* p = realm_lookup::pcValidPerson(static_cast<EPerson>(n));
        if (!judged(p)) {
            continue;
        }
        const CCity* at = p->pGetLocationCity();
        if (at == nullptr) {
            continue;
        }
        // A free officer in another district's city with no neighbour of connections, or a serving
        // one near the force, whom the ruler could recruit.
        bool reason = false;
        // The operands go from cheap to costly: the walk over the neighbouring cities' officers is
        // reached only for someone the district wants and the ruler can win.
        if (p->eGetMibun() == kMibunZaiya) {
            reason = at->eGetDistrict() != m_pDistrict->eGetNumber() && taken(*p) && recruitable(*p) &&
                     !bJinmyakuRinsetsuCity(at, m_pDistrict);
        } else if (p->eGetMibun() == kMibunGeneki) {
            reason = at->IsNearByForce(force->eGetNumber()) && taken(*p) && recruitable(*p);
        }
        if (reason && ofUse(*p)) {
            return true;
        }
    }
    // With a proposer, the officer a remote search would find is a reason too. Any reason gives the
    // same answer, so he is looked for (a walk over every officer and a sort) only when no other
    // officer gave one.
    if (!proposer) {
        return false;
    }
    const CPerson* remote = realm_lookup::pcValidPerson(cmdctrl_util::eGetEnakakuTansakuPerson(force));
    // The ruler's chance is not asked for this officer; the district's judgement and his
    // usefulness decide.
    return judged(remote) && taken(*remote) && ofUse(*remote);
}

// A neighbour held by another district does not count even when it belongs to the same force,
// because the comparison is by district.
bool CStrategyTouyouTansakuAlgo::bJinmyakuRinsetsuCity(const CCity* city, const CDistrict* district) const {
    using namespace ai_touyou_tansaku;
    if (city == nullptr || district == nullptr) {
        return false;
    }
    ECity near[6];
    const int32_t n = city->GatherNearbyCities(near, static_cast<EForce>(-1));
    // The second bound keeps the reads inside near whatever number the gathering reports.
    for (int32_t k = 0; k < n && k < 6; ++k) {
        const CCity* other = pcValid(cGetCityElement()->pcGetCity(near[k]));
        if (other == nullptr || other->eGetDistrict() != district->eGetNumber()) {
            continue;
        }
        for (int32_t s = 0; s < other->nGetStayerNum(CCity::STAYERS_GENEKI); ++s) {
            const CPerson* p = other->pcGetStayer(CCity::STAYERS_GENEKI, s);
            if (p != nullptr && p->IsGetSkills(kSkillConnections)) {
                return true;
            }
        }
    }
    return false;
}

// Points are checked before anything is committed, and the turn of use is recorded only after the
// plan has gone through, so a refusal leaves the force unchanged.
bool CStrategyTouyouTansakuAlgo::bCheckHatsudou(CForce* force, EPerson executor, int32_t cost, CTacMainBase* screen) {
    using namespace ai_touyou_tansaku;
    const CPerson* officer = realm_lookup::pcValidPerson(executor);
    if (officer == nullptr || !bCheckHisakuPoint(force, kKyuuken, officer, nullptr, nullptr, nullptr, nullptr)) {
        return false;
    }
    SStrategyHisakuCmdParam param{kKyuuken, force->eGetNumber(), static_cast<EForce>(-1), executor, cost};
    CStrategyHisakuCmdCtrl::PostProcess(param, screen);
    force->SetHisakuShiyou(FuncMin(g_GameData.nGetCurrentTurn(), kTurnMax));
    return true;
}

// The result says that the force exists, not that a proposal was made: a player's district,
// another active plan, a search already done and no suitable candidate all return true.
bool CStrategyTouyouTansakuAlgo::bCheckKensaku(CForce* force) {
    using namespace ai_touyou_tansaku;
    if (force == nullptr) {
        return false;
    }
    if (m_pDistrict->IsPlayers() || force->eGetHisakuActive() != kKyuuken || force->IsHisakuSearched()) {
        return true;
    }
    SKensakuCandidates list;
    nListKensaku(list);
    EPerson chosen = static_cast<EPerson>(-1);
    if (!bCheckKensakuSub(force, KENSAKU_KIND_HISAKU, list.nCount, list.aePerson, list.aeKind, list.anPower,
                          list.anProb, list.anCost, chosen, 1)) {
        return true;
    }
    // The choice comes back as an officer number, while kind, power, probability and cost sit in
    // parallel arrays. This finds his index in them, and the break keeps a number listed twice
    // from being proposed twice.
    for (int32_t k = 0; k < list.nCount; ++k) {
        if (list.aePerson[k] == chosen && realm_lookup::pcValidPerson(chosen) != nullptr) {
            ExecuteKensaku(list.aeKind[k], chosen, list.anPower[k], list.anProb[k], list.anCost[k], force);
            break;
        }
    }
    return true;
}

// count is the caller's variable and is counted down to walk the array: with 3 cities the order is
// entries 2, 1, 0.
void CStrategyTouyouTansakuAlgo::LoopCity(ECity* cities, int32_t& count, int32_t* touyouCache, CForce* force) {
    CStrategyAlgoWorkTables& tables = m_pManager->GetWorkTables();
    for (; count > 0; --count) {
        CCity* city = pcValid(cGetCityElement()->pcGetCity(cities[count - 1]));
        EPerson* officers = city != nullptr ? tables.pGetPersonList(city->eGetNumber()) : nullptr;
        const int32_t n = officers != nullptr ? tables.pGetPersonCounts()[city->eGetNumber()] : 0;
        // An empty row ends the whole loop, not just this city. bCheckExecute lists only cities
        // with a positive count, so a listed city normally passes.
        if (n <= 0) {
            return;
        }
        EHouse houses[CCity::kHouseSlotMax];
        int32_t nHouses = 0;
        if (!bListupHouse(houses, nHouses, city)) {
            continue;
        }
        // A city with enough officers on duty has its facilities emptied and seeks nobody, unless
        // plan 0 is active.
        if (bCheckBushouNum(city, force)) {
            DecideKaijo(houses, nHouses);
            continue;
        }
        int32_t left = n;
        // The first decision that finds work takes the city, and the rest are not asked. Each one
        // returns false before it assigns or builds, so nHouses is still the full count when the
        // staff are released. A refused recruitment may leave the row in another order, which is
        // harmless because the assignment sorts it again.
        if (!bDecidePersonTouyou(officers, left, touyouCache, force, houses, nHouses, city) &&
            !bDecidePersonTansaku(officers, left, houses, nHouses, city) &&
            !bDecideItemTansaku(officers, left, houses, nHouses, city) &&
            !bDecideKinTansaku(officers, left, houses, nHouses, city)) {
            DecideKaijo(houses, nHouses);
        }
    }
}

bool CStrategyTouyouTansakuAlgo::bCheckBushouNum(const CCity* city, const CForce* force) const {
    using namespace ai_touyou_tansaku;
    return city != nullptr && force != nullptr && force->eGetHisakuActive() != kKyuuken &&
           city->nGetStayerNum(CCity::STAYERS_GENEKI) >= nAdjustParam(kParamManyOfficers);
}
