// The sortie decision: the district's cities that may attack and their targets, then, city by city,
// the target, the way of the sortie, the army and its commit, and the cities held back a month.
#include "strategy/ai/strategy_shutsujin_algo.h"

#include <algorithm>
#include <cstdint>

#include "core/lowlib/func_min_max.h"
#include "gamedata/action_unit.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_block.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/gunzei.h"
#include "rules/city_util.h"
#include "rules/quorfunc.h"
#include "rules/realm_lookup.h"
#include "rules/sort_func.h"
#include "strategy/ai/strategy_algo_manager.h"
#include "strategy/ai/strategy_algo_rating.h"
#include "strategy/ai/strategy_algo_util.h"
#include "strategy/commands/strategy_shutsujin_cmd_ctrl.h"

namespace shutsujin_algo {

namespace {

// Tuning parameters read by the decision.
constexpr int32_t kParamWeak = 31;          // a target with fewer soldiers is weak
// Caps the units in ExecuteHenseiLoopCity. An army whose target has no enemy neighbour is capped
// at one unit instead.
constexpr int32_t kParamUnits = 53;         // most units of an army
// Tested twice: against the soldiers standing in a source, and later against the strength that
// source itself can send.
constexpr int32_t kParamLeast = 94;         // soldiers a source needs; least attack of any sortie
constexpr int32_t kParamUnitSoldier = 96;   // soldiers per unit
constexpr int32_t kParamBudgetExtra = 97;   // with 96, the smallest budget
constexpr int32_t kParamWakeTurn = 111;
constexpr int32_t kParamSenryouOfficers = 636;

// Measured on the district's food, so falling below it stops the run for all the district's cities
// at once.
constexpr int32_t kFoodLeast = 20'000;
constexpr int32_t kRatingTop = 3;
constexpr int32_t kLeastOfficers = 2;
// Stands for "no limit" as an operand of FuncMin, so that an unused cap leaves the other operands
// to decide.
constexpr int32_t kNoCap = INT32_MAX;
// Together with kNotRequested this builds tiers in one sort value. The tiers stay apart as long as
// a city's soldiers number fewer than 1,000,000.
constexpr int32_t kEnemyNear = 1'000'000;   // target value: bordered by another enemy
constexpr int32_t kNotRequested = 2'000'000;  // target value: no ally asked to attack it
constexpr int32_t kHisakuTurnMax = 32'767;
// The commands whose officers are away from home: diplomacy, transport, movement, return.
constexpr int32_t kAwayCommandFirst = 10;
// Both ends of the range count as away, so the test is command < 10 or command > 13 for an officer
// who is at home.
constexpr int32_t kAwayCommandLast = 13;

constexpr ECity kNoCity = static_cast<ECity>(-1);

int32_t nParam(int32_t id) { return nAdjustParam(id); }
int32_t nTurn() { return g_GameData.nGetCurrentTurn(); }
int32_t nLevel() { return g_GameData.pGetGameBlock()->nGet<SGameBlock::kGameLevel>(); }
CCity* pcCity(ECity c) { return realm_lookup::pcBoundCity(c); }
// A city number read from a record: itself when it names one of the 40 cities, else none.
ECity eCheckedCity(int32_t c) {
    const CCity* city = pcCity(static_cast<ECity>(c));
    return city != nullptr ? city->eGetNumber() : kNoCity;
}
// The product is taken in 64 bits, because 50,000,000 * 60 already exceeds int32_t. The division
// drops the fraction (60 percent of 12,345 gives 7,407) and the result is clamped to the int32_t
// range.
int32_t nPercent(int32_t value, int32_t percent) {
    return static_cast<int32_t>(FuncMinMax<int64_t>(INT32_MIN, static_cast<int64_t>(value) * percent / 100, INT32_MAX));
}

// Some army with a commander belongs to the force (or, with a district, to that district) and, when
// target is given, marches on it.
bool bAnyArmy(EForce force, const CDistrict* district, ECity target) {
    // Walks every army slot. Unused slots and armies of other forces are passed over, and the
    // first match ends the search.
    for (int32_t g = 0; g < CGunzei::kGunzeiNum; ++g) {
        const CGunzei* army = pcBound(cGetGunzeiElement()->pcGetGunzei(static_cast<EGunzei>(g)));
        if (army == nullptr || !army->IsUsed() || army->eGetForce() != force) {
            continue;
        }
        if (district != nullptr && army->eGetDistrict() != district->eGetNumber()) {
            continue;
        }
        // With kNoCity as target the destination does not matter, so the function then answers
        // whether the force or district has an army out at all.
        if (target == kNoCity || army->eGetTargetCity() == target) {
            return true;
        }
    }
    return false;
}

// Removes every entry equal to value, keeping the order of the others.
void RemoveCity(ECity* list, int32_t& count, ECity value) {
    // Compacts in place: removing 4 from {4, 7, 4, 9} leaves {7, 9} and a count of 2. Entries
    // beyond the new count keep old values, so readers must go by the count.
    int32_t kept = 0;
    for (int32_t i = 0; i < count; ++i) {
        if (list[i] != value) {
            list[kept++] = list[i];
        }
    }
    count = kept;
}

// Removes the target from every city's target list.
void RemoveTarget(ECity (*targets)[CStrategyShutsujinAlgo::kTargetNum], int32_t* targetCount, ECity target) {
    // The lists of all 40 cities are searched, not just those of waiting sources. A source whose
    // list becomes empty stays in src and is passed over later, when bDecideTargetLoopCity finds a
    // count of 0.
    for (int32_t c = 0; c < CStrategyShutsujinAlgo::kCityNum; ++c) {
        RemoveCity(targets[c], targetCount[c], target);
    }
}

// The city belongs to an existing force that is an enemy (de facto with realOnly) of force.
bool bEnemyCity(const CForce& force, const CCity& city, bool realOnly) {
    // A city without a valid owner is not an enemy city here. Callers that want ownerless cities
    // to count must test for force -1 themselves, as ExecuteHenseiLoopCity does.
    const CForce* owner = realm_lookup::pcValidForce(city.eGetForce());
    if (owner == nullptr) {
        return false;
    }
    return realOnly ? force.IsJissitsuEnemy(owner->eGetNumber()) : force.IsEnemy(owner->eGetNumber());
}

// Some neighbour of the city belongs to a force the test picks.
template <typename TTest>
bool bAnyNeighbour(const CCity& city, TTest test) {
    // Neighbour slots that give no city are skipped, so the test is never handed a null city. A
    // city without neighbours gives false.
    for (uint32_t k = 0; k < static_cast<uint32_t>(CCity::kNearbyNum); ++k) {
        if (const CCity* near = pcCity(city.eGetNearbyCity(k)); near != nullptr && test(*near)) {
            return true;
        }
    }
    return false;
}

}  // namespace

}  // namespace shutsujin_algo

void CStrategyShutsujinAlgo::Update(CTacMainBase* screen) {
    if (m_pDistrict == nullptr) {
        return;
    }
    // src is a packed list of srcCount entries, while targets and targetCount are indexed by city
    // number. Removing a source therefore never moves another city's targets.
    ECity src[kCityNum];
    ECity targets[kCityNum][kTargetNum];
    int32_t targetCount[kCityNum] = {};
    int32_t srcCount = 0;
    for (int32_t c = 0; c < kCityNum; ++c) {
        src[c] = shutsujin_algo::kNoCity;
        for (ECity& t : targets[c]) {
            t = shutsujin_algo::kNoCity;
        }
    }
    if (bCheckExecute(src, srcCount, targets, targetCount)) {
        LoopCity(screen, src, srcCount, targets, targetCount);
    }
}

bool CStrategyShutsujinAlgo::bCheckExecute(ECity* src, int32_t& srcCount, ECity (*targets)[kTargetNum],
                                           int32_t* targetCount) {
    using namespace shutsujin_algo;
    srcCount = 0;
    CForce* force = pGetForce();
    if (force == nullptr || m_pDistrict == nullptr) {
        return false;
    }
    const EForce own = force->eGetNumber();
    // True as soon as one city of the district has its bundan flag set. It narrows the targets to
    // the recovery cities for sources next to one, and lifts the easiest level's protection of a
    // player's last city.
    bool cut = false;
    for (int32_t i = 0; i < m_pDistrict->nGetManagingCityNum(); ++i) {
        const CCity* city = pcBound(m_pDistrict->pcGetManagingCity(i));
        cut = cut || (city != nullptr && city->nGetBundanFlag() != 0);
    }
    // A lookup by city number, so that the neighbour tests below need no search through the
    // gathered list.
    bool recovery[kCityNum] = {};
    {
        ECity list[kCityNum];
        const int32_t n = FuncMinMax(0, city_util::nGatherBundanKaifukuCity(list, own), kCityNum);
        for (int32_t i = 0; i < n; ++i) {
            if (const ECity c = eCheckedCity(list[i]); c != kNoCity) {
                recovery[c] = true;
            }
        }
    }
    // Only a player's district has to pass this plan check. A computer's district goes straight on
    // to the wake-turn test.
    if (m_pDistrict->IsPlayers() && !bCheckKouryakuPlan(1, 1, 0, 0)) {
        return false;
    }
    // Each rating step below 3 adds level + 1 to the tuned value. With rating 1 at level 2 the
    // addition is (3 - 1) * (2 + 1) = 6, and with rating 3 it is 0.
    if (!ai_rating::bTestRating(own, [&](int32_t rating) {
            return bCheckWakeTurn(nParam(kParamWakeTurn) + (kRatingTop - rating) * (nLevel() + 1));
        })) {
        return false;
    }
    if (m_pDistrict->nGetFood() < kFoodLeast) {
        return false;
    }
    // Set only for a player's district whose plan is 1. It then limits every source to this single
    // target; with kNoCity all neighbours remain candidates.
    const ECity designated = m_pDistrict->IsPlayers() && m_pDistrict->eGetPlan() == 1
                                 ? eCheckedCity(m_pDistrict->eGetPlanTarget())
                                 : kNoCity;
    // The city this force has itself been asked to attack. Sources next to it are left out of this
    // run.
    const ECity requested = eCheckedCity(force->eGetMissionCity());
    // Consulted for computer districts only. A player's district is not limited to these cities.
    bool aimed[kCityNum] = {};
    {
        ECity list[kCityNum];
        int32_t n = 0;
        GetShutsujinTargetCity(force, list, n);
        for (int32_t i = 0; i < FuncMinMax(0, n, kCityNum); ++i) {
            if (const ECity c = eCheckedCity(list[i]); c != kNoCity) {
                aimed[c] = true;
            }
        }
    }
    const bool computer = !m_pDistrict->IsPlayers();
    const EForce unionTarget = static_cast<EForce>(g_GameData.pGetGameBlock()->nGet<SGameBlock::kUnionField>());
    // Once an army of the force marches on the designated city, the neighbour loop rejects every
    // target. No source is found and the run ends without a sortie.
    const bool designatedTaken = designated != kNoCity && bAnyArmy(own, nullptr, designated);
    // Whether an envoy of the force is on his way to each owner (the last entry: to a city of no
    // force), asked once per owner: nothing here changes the realm.
    int8_t envoyTo[CForce::kForceNum + 1];
    // The cache has three states: -1 not asked yet, 0 no envoy, 1 envoy on the way.
    std::fill(std::begin(envoyTo), std::end(envoyTo), static_cast<int8_t>(-1));
    const auto envoyOnTheWay = [&](const CForce* owner) {
        const int32_t f = owner != nullptr ? owner->eGetNumber() : CForce::kForceNum;
        // The unsigned comparison also catches negative numbers. An owner outside the table is
        // asked about directly and not cached, which keeps the index within envoyTo.
        if (static_cast<uint32_t>(f) > static_cast<uint32_t>(CForce::kForceNum)) {
            return bExistShishaUnit(force, owner, nullptr, 1);
        }
        if (envoyTo[f] < 0) {
            envoyTo[f] = bExistShishaUnit(force, owner, nullptr, 1) ? 1 : 0;
        }
        return envoyTo[f] != 0;
    };

    for (int32_t i = 0; i < m_pDistrict->nGetManagingCityNum() && srcCount < kCityNum; ++i) {
        CCity* S = pcBound(m_pDistrict->pcGetManagingCity(i));
        // This is where holding a city back takes effect: a city whose permit turn lies in the
        // future is no source. It may attack again on the permit turn itself.
        if (S == nullptr || nTurn() < S->nGetAiPermitTurn()) {
            continue;
        }
        int32_t enemyNear = 0;
        int32_t jissitsuZensen = 0;
        // Both values are filled by the call, but only the de facto front line decides below. A
        // city with no de facto enemy front does not attack.
        S->IsFrontLine(enemyNear, jissitsuZensen);
        if (S->nGetSoldier() < nParam(kParamLeast) ||
            S->nGetStayerNum(CCity::STAYERS_GENEKI) < kLeastOfficers || jissitsuZensen == 0 ||
            S->bZetsudouKouka() || (requested != kNoCity && S->IsNearbyCity(requested))) {
            continue;
        }
        const ECity s = S->eGetNumber();
        const bool nextToRecovery = shutsujin_algo::bAnyNeighbour(
            *S, [&recovery](const CCity& near) { return recovery[near.eGetNumber()]; });
        // A reference into the table indexed by city number, so incrementing count below updates
        // what LoopCity later reads for this city.
        int32_t& count = targetCount[s];
        count = 0;
        for (uint32_t k = 0; k < static_cast<uint32_t>(CCity::kNearbyNum); ++k) {
            const CCity* N = pcCity(S->eGetNearbyCity(k));
            // With a designated city every other neighbour is dropped, and the designated one too
            // when an army is already marching on it.
            if (N == nullptr || (designated != kNoCity && (N->eGetNumber() != designated || designatedTaken))) {
                continue;
            }
            const ECity n = N->eGetNumber();
            const CForce* owner = realm_lookup::pcValidForce(N->eGetForce());
            const bool players = owner != nullptr && owner->IsPlayers();
            // At the easiest level a city the player took this month or last month is left alone.
            if (nLevel() == 0 && players && nTurn() <= N->nGetDistrictChangeTurn() + 1) {
                continue;
            }
            // While the district is cut, a source next to a recovery city attacks recovery cities
            // only. Sources without such a neighbour keep their other targets.
            if (cut && nextToRecovery && !recovery[n]) {
                continue;
            }
            bool recoveryCase = false;
            if (computer) {
                // A computer's district accepts three kinds of target: cities on its aimed list,
                // cities owned by a player, and recovery cities while it is cut. Everything else
                // is dropped just below.
                recoveryCase = !aimed[n] && !players && cut && recovery[n];
                if (!aimed[n] && !players && !recoveryCase) {
                    continue;
                }
            }
            // At the easiest level a player's last city is spared unless the district is cut. The
            // owner pointer is valid here because players is true only with an owner.
            if (!cut && !recoveryCase && nLevel() == 0 && players && owner->CalcTotalCityNum() == 1) {
                continue;
            }
            // Ownerless cities pass without these diplomatic tests. An owned city must belong to
            // an enemy, and a union member may attack only the force the union is directed
            // against.
            if (owner != nullptr) {
                const bool enemy = force->IsEnemy(owner->eGetNumber());
                const bool unionOk = !force->IsUnionMember() || owner->eGetNumber() == unionTarget;
                if (!enemy || !unionOk || n == requested) {
                    continue;
                }
            }
            // No attack is planned on an owner while an envoy of the force is travelling to him.
            // For an ownerless city the question is put with a null owner.
            if (envoyOnTheWay(owner)) {
                continue;
            }
            targets[s][count++] = n;
        }
        // Only cities with at least one target become sources, so srcCount > 0 is enough to answer
        // that a sortie is possible.
        if (count > 0) {
            src[srcCount++] = s;
        }
    }
    return srcCount > 0;
}

void CStrategyShutsujinAlgo::LoopCity(CTacMainBase* tac, ECity* src, int32_t& srcCount,
                                      ECity (*targets)[kTargetNum], int32_t* targetCount) {
    using namespace shutsujin_algo;
    CForce* force = pGetForce();
    if (force == nullptr) {
        return;
    }
    const EForce own = force->eGetNumber();
    // Taken from the end: away from requested targets, few enemy neighbours, most soldiers, lowest number.
    {
        static constexpr E_CITYSORT kKeys[] = {CITYSORT_NEAR_MISSION_TARGET, CITYSORT_KEIKAI_CITY_NUM,
                                               CITYSORT_SOLDIER, CITYSORT_NUMBER};
        // 0 puts the smallest value last and 1 the largest, since LoopCity takes its sources from
        // the end. That is why only the soldiers key has a 1.
        static constexpr int32_t kOrder[] = {0, 0, 1, 0};
        // The sort compares against a force held in a shared variable. The old value is put back
        // afterwards so that other sorts relying on it are not disturbed.
        CForce* saved = sort_func::pcSortRefForce;
        sort_func::pcSortRefForce = force;
        sort_func::bCitySort(src, static_cast<uint32_t>(srcCount), kKeys, kOrder, 4, kNoCity);
        sort_func::pcSortRefForce = saved;
    }
    // The ally-request map: entry N holds X when a force F asked to attack X holds N next to it.
    ECity requestMap[kCityNum];
    for (ECity& entry : requestMap) {
        entry = kNoCity;
    }
    for (int32_t f = 0; f < CForce::kForceNum; ++f) {
        const CForce* other = realm_lookup::pcValidForce(static_cast<EForce>(f));
        if (other == nullptr || f == own || other->eGetMissionClient() != own) {
            continue;
        }
        const CCity* X = pcCity(other->eGetMissionCity());
        if (X == nullptr) {
            continue;
        }
        for (uint32_t k = 0; k < static_cast<uint32_t>(CCity::kNearbyNum); ++k) {
            const CCity* N = pcCity(X->eGetNearbyCity(k));
            // The index is the ally's own city and the value the city to attack: if F holds city
            // 12 next to requested city 15, entry 12 becomes 15. A city has one owner and a force
            // one mission city, so entries do not compete.
            if (N != nullptr && N->eGetForce() == f) {
                requestMap[N->eGetNumber()] = X->eGetNumber();
            }
        }
    }

    while (srcCount > 0) {
        CCity* S = pcCity(src[srcCount - 1]);
        if (S == nullptr) {
            return;
        }
        // The source is taken off before any decision, so every path below moves the loop forward.
        // Later removals of reinforcing cities then work on the sources still waiting.
        --srcCount;
        const ECity s = S->eGetNumber();
        // Sorts the targets so that the chosen one is the last entry, which is read right below. A
        // false result means that earlier sources have used up all targets of this one.
        if (!bDecideTargetLoopCity(force, targets[s], targetCount[s], requestMap)) {
            continue;
        }
        CCity* T = pcCity(targets[s][targetCount[s] - 1]);
        if (T == nullptr) {
            return;
        }
        ECity alert[kCityNum];
        const int32_t alertCount = FuncMinMax(0, S->nGetKeikaiCity(alert, kNoCity), kCityNum);

        // These must start as null and zero, because the call below leaves helpNow and helpCut
        // untouched when the target has no helper.
        CCity* reinforceCity = nullptr;
        CCity* helpCity = nullptr;
        int32_t reinforce = 0;
        int32_t helpNow = 0;
        int32_t helpCut = 0;
        GetReinforceHeiryokuAndDefenceHeiryoku(S, T, reinforceCity, reinforce, helpCity, helpNow, helpCut);
        const int32_t attack = nGetAttackSenryoku(S, T, alert, alertCount, reinforce);
        // What S itself brings. With an attack of 12,000 and a reinforcement of 4,000 it is 8,000.
        // The army is sized by this figure, while the comparison with the defence uses the full
        // attack.
        const int32_t attackOwn = attack - reinforce;
        int32_t defenceCut = 0;
        const int32_t defence = nGetDefenceSenryoku(S, T, helpCity != nullptr ? helpCity->eGetForce() : static_cast<EForce>(-1),
                                                    helpNow, helpCut, defenceCut);
        CCity* allyCity = nullptr;
        const EShutsujinMethod method =
            eDecideShutsujinLoopCity(requestMap, S, T, reinforceCity, reinforce, helpCity, helpNow, attack,
                                     attackOwn, defence, helpCut, defenceCut, allyCity);
        if (method == SHUTSUJIN_METHOD_NONE) {
            continue;
        }
        // On false the callee has already held S back and taken T off all lists, so nothing is
        // left to do for this source.
        if (!bDecidePersonLoopCity(S, T, src, srcCount, targets, targetCount, attackOwn, method, tac)) {
            continue;
        }
        // The cost of a battle plan matters only when the attack has no margin and this is not the
        // last month of a plan against the target. In the other cases the sortie goes on without
        // this test.
        if (!bCheckLastChance(T) && !bCheckYoyuu(attack, defence)) {
            // A battle plan the force cannot pay for makes the sortie wait.
            const int32_t points = nGetHenseiHisakuPoint(force, S, T, attackOwn, method, 1);
            if (force->nGetHisakuPoint() < points) {
                bShutsujinEnki(S, T, src, srcCount, targets, targetCount, reinforceCity);
                continue;
            }
        }
        // Has to be 0 beforehand, since the call writes it only on some of its paths.
        int32_t postponed = 0;
        DecideHisakuHatsudouLoopCity(tac, S, T, force, helpCity, method, attack, attackOwn, defence, defenceCut,
                                     helpNow, helpCut, src, srcCount, targets, targetCount, reinforceCity, allyCity,
                                     postponed);
        if (postponed != 0) {
            continue;
        }
        DecideKensakuLoopCity(S, force, T, attackOwn, method);

        SHensei army;
        // Trial is 0 here, unlike in the cost question above, so this is the formation that is
        // sent out.
        FormArmy(force, S, T, attackOwn, method, army, 0);
        if (army.nUnitNum <= 0) {
            continue;
        }
        CCity* R = pcGetReinforceCityLoopCity(reinforceCity, allyCity, method);
        ExecuteShutsujinLoopCity(S, T, R, army.aePerson, army.nPersonNum, army.aeHeika, army.anSoldier,
                                 army.nReserve, army.nUnitNum, army.eStrategist, army.eBattlePlan, army.nPlanPoint);
        // src holds cities of this district only, so R is struck from it only when it lies in the
        // district. An ally's city in a joint attack gives kNoCity.
        const ECity r = R != nullptr && R->eGetDistrict() == m_pDistrict->eGetNumber() ? R->eGetNumber() : kNoCity;
        ExecutePostProcessLoopCity(S, T->eGetNumber(), r, src, srcCount, targets, targetCount, reinforceCity);
    }
}

bool CStrategyShutsujinAlgo::bDecideTargetLoopCity(CForce* force, ECity* targets, int32_t& count,
                                                   const ECity* requestMap) {
    using namespace shutsujin_algo;
    if (count < 1 || force == nullptr || targets == nullptr) {
        return false;
    }
    count = FuncMin(count, kTargetNum);
    // The sort data is kept per city outside this function, so values of an earlier sort are
    // cleared for all cities first.
    for (int32_t c = 0; c < kCityNum; ++c) {
        sort_func::SetCityTmpData(static_cast<ECity>(c), 0);
    }
    for (int32_t i = 0; i < count; ++i) {
        const CCity* t = pcCity(targets[i]);
        if (t == nullptr) {
            continue;
        }
        const bool enemyNear =
            bAnyNeighbour(*t, [force](const CCity& near) { return bEnemyCity(*force, near, false); });
        bool requested = false;
        for (int32_t c = 0; c < kCityNum; ++c) {
            requested = requested || requestMap[c] == t->eGetNumber();
        }
        // Example: 8,000 soldiers, an enemy neighbour and no request give 3,008,000, while a
        // requested target with 30,000 soldiers and no enemy neighbour gives 30,000. The lowest
        // value ends up last and is attacked, so the requested city wins despite its larger
        // garrison.
        const int64_t value = static_cast<int64_t>(t->nGetSoldier()) + (enemyNear ? kEnemyNear : 0) +
                              (requested ? 0 : kNotRequested);
        sort_func::SetCityTmpData(t->eGetNumber(), static_cast<int32_t>(FuncMin<int64_t>(value, INT32_MAX)));
    }
    static constexpr E_CITYSORT kKeys[] = {CITYSORT_TMP_DATA, CITYSORT_NUMBER};
    static constexpr int32_t kOrder[] = {0, 0};
    // Equal values are settled by city number, with the lowest number last, so the choice does not
    // depend on the neighbour order.
    sort_func::bCitySort(targets, static_cast<uint32_t>(count), kKeys, kOrder, 2, kNoCity);
    return true;
}

EShutsujinMethod CStrategyShutsujinAlgo::eDecideShutsujinLoopCity(const ECity* requestMap, CCity* S, CCity* T,
                                                                  CCity* reinforceCity, int32_t reinforce,
                                                                  CCity* helpCity, int32_t helpNow, int32_t attack,
                                                                  int32_t attackOwn, int32_t defence,
                                                                  int32_t helpCut, int32_t defenceCut,
                                                                  CCity*& allyCity) {
    using namespace shutsujin_algo;
    static_cast<void>(reinforceCity);
    static_cast<void>(reinforce);
    allyCity = nullptr;
    CForce* force = pGetForce();
    // The minimum applies to S's own strength. A strong reinforcement cannot make up for a source
    // that has too little to send.
    if (force == nullptr || S == nullptr || T == nullptr || attackOwn < nParam(kParamLeast)) {
        return SHUTSUJIN_METHOD_NONE;
    }
    const CForce* defender = realm_lookup::pcValidForce(T->eGetForce());
    // An ownerless target is judged by officers alone: S needs the tuned number on duty. No
    // strength comparison takes place.
    if (defender == nullptr) {
        return S->nGetStayerNum(CCity::STAYERS_GENEKI) < nParam(kParamSenryouOfficers) ? SHUTSUJIN_METHOD_NONE
                                                                                      : SHUTSUJIN_METHOD_SENRYOU;
    }
    const CDistrict* district = realm_lookup::pcValidDistrict(T->eGetDistrict());
    // The food that kParamWeak soldiers eat in one month. With a threshold of 3,000 soldiers and
    // 50 food per hundred it would be 3,000 * 50 / 100 = 1,500.
    const int64_t foodNeed = static_cast<int64_t>(nParam(kParamWeak)) *
                             nGetEatFoodOneMonthPerHundred(defender->eGetNumber(), 1, 0) / 100;
    // Stays true for a city without officers on duty. One officer with no unit, or with a command
    // outside 10 to 13, is enough to make it false.
    bool nobodyHome = true;
    for (int32_t i = 0; i < FuncMin(T->nGetStayerNum(CCity::STAYERS_GENEKI), CCity::kStayerMax); ++i) {
        const CPerson* person = pcBound(T->pcGetStayer(CCity::STAYERS_GENEKI, i));
        const CActionUnit* unit = person != nullptr ? pcBound(person->pGetLocationActionUnit()) : nullptr;
        const int32_t command = unit != nullptr ? static_cast<int32_t>(unit->eGetCommand()) : -1;
        if (command < kAwayCommandFirst || command > kAwayCommandLast) {
            nobodyHome = false;
            break;
        }
    }
    // Any one of the three signs is enough. A target without a valid district counts as having no
    // food.
    if (T->nGetSoldier() < nParam(kParamWeak) || (district != nullptr ? district->nGetFood() : 0) < foodNeed ||
        nobodyHome) {
        return SHUTSUJIN_METHOD_JAKU;
    }
    const bool armyOut = bAnyArmy(force->eGetNumber(), nullptr, kNoCity);
    const bool margin = bCheckYoyuu(attack, defence);
    // A joint attack needs the margin, or, while the force has no army out, 60 percent of the
    // defence under the supply cut. For a defenceCut of 20,000 that is 12,000, but never below the
    // least attack.
    const bool go = margin || (!armyOut && attackOwn >= FuncMax(nParam(kParamLeast), nPercent(defenceCut, 60)));
    if (go) {
        // The first match wins, so of several ally cities next to the target the one with the
        // lowest number joins the attack.
        for (int32_t c = 0; c < kCityNum; ++c) {
            if (requestMap[c] == T->eGetNumber()) {
                allyCity = pcCity(static_cast<ECity>(c));
                return SHUTSUJIN_METHOD_KYOUDOU;
            }
        }
    }
    // Tells whether the supply-cut plan could be used for this attack. If so, the ordinary
    // judgement below compares against the lower or equal case defenceCut instead of defence.
    bool zetsudou = false;
    if (bCheckHisakuCommon(force, SHUTSUJIN_METHOD_TSUUJOU)) {
        EPerson executors[CForce::kHisakuNum];
        int32_t costs[CForce::kHisakuNum] = {};
        force->nCalcExecHisaku(executors, costs, 1, 1, 1, 0, 0, nullptr, nullptr);
        zetsudou = bCheckZetsudou(S, T, helpCity, executors, costs, attack, defence, defenceCut, helpNow, helpCut);
    }
    // With no army out the ordinary judgement decides. Once the force has an army anywhere, only a
    // clear margin allows another ordinary sortie.
    if (!armyOut ? bShutsujinTuujouHantei(S, T, attack, zetsudou ? defenceCut : defence) : margin) {
        return SHUTSUJIN_METHOD_TSUUJOU;
    }
    // Too weak to go alone, but with 70 percent of defenceCut (14,000 for 20,000) an ally is asked
    // to join. No army leaves now; a request that is accepted can show up in requestMap on a later
    // run.
    if (attackOwn >= FuncMax(nParam(kParamLeast), nPercent(defenceCut, 70))) {
        ExecuteYouseinDecideShutsujinLoopCity(S, T);
    }
    return SHUTSUJIN_METHOD_NONE;
}

bool CStrategyShutsujinAlgo::bDecidePersonLoopCity(CCity* S, CCity* T, ECity* src, int32_t& srcCount,
                                                   ECity (*targets)[kTargetNum], int32_t* targetCount,
                                                   int32_t attackOwn, EShutsujinMethod method, CTacMainBase* tac) {
    if (bDecideShutsujinable(S)) {
        return true;
    }
    // At least one officer cannot take an order, so the army stays home. The wait is used to try a
    // plan and a proposal before S is held back; no reinforcing city is affected, hence the null.
    bCheckHisaku(S, T, attackOwn, method, tac);
    bCheckKensaku(S, T, method);
    bShutsujinEnki(S, T, src, srcCount, targets, targetCount, nullptr);
    return false;
}

bool CStrategyShutsujinAlgo::bDecideShutsujinable(CCity* city) const {
    if (city == nullptr) {
        return true;
    }
    for (int32_t i = 0; i < FuncMin(city->nGetStayerNum(CCity::STAYERS_GENEKI), CCity::kStayerMax); ++i) {
        const CPerson* person = pcBound(city->pcGetStayer(CCity::STAYERS_GENEKI, i));
        // A single officer who cannot take an order fails the whole city. Empty slots are ignored,
        // so a city with no officers on duty gives true.
        if (person != nullptr && !quorfunc::IsEnableOrderPerson(person, 0, 0, 0)) {
            return false;
        }
    }
    return true;
}

bool CStrategyShutsujinAlgo::bShutsujinEnki(CCity* S, CCity* T, ECity* src, int32_t& srcCount,
                                            ECity (*targets)[kTargetNum], int32_t* targetCount,
                                            CCity* reinforceCity) {
    using namespace shutsujin_algo;
    CForce* force = pGetForce();
    if (S == nullptr || T == nullptr || force == nullptr) {
        return false;
    }
    // The turn is capped at 32,767 before it is stored.
    force->SetHisakuKaikin(FuncMin(nTurn() + 1, kHisakuTurnMax));
    SetAlgoPermissionTurn(S, 1);
    // Without the removal the reinforcing city could still be taken as a source later in this run,
    // because the permit turn is read only in bCheckExecute. S needs no removal, as LoopCity has
    // already taken it off the list.
    if (reinforceCity != nullptr) {
        SetAlgoPermissionTurn(reinforceCity, 1);
        RemoveCity(src, srcCount, reinforceCity->eGetNumber());
    }
    RemoveTarget(targets, targetCount, T->eGetNumber());
    return false;
}

void CStrategyShutsujinAlgo::ExecuteHenseiLoopCity(CForce* force, CCity* S, CCity* T, int32_t attackOwn,
                                                   EShutsujinMethod method, EPerson* persons, int32_t& personCount,
                                                   EHeika* arms, int32_t* soldiers, int32_t& reserve,
                                                   int32_t& unitCount, EPerson& strategist, EHisaku& battlePlan,
                                                   int32_t& planPoints, int32_t trial) {
    using namespace shutsujin_algo;
    // The counts are cleared before the null test, so a caller that gets nothing back sees no
    // units and no officers.
    personCount = 0;
    unitCount = 0;
    if (force == nullptr || S == nullptr || T == nullptr) {
        return;
    }
    // persons must have room for every officer of the city who can take an order. SHensei provides
    // kPersonNum entries for this.
    quorfunc::GetEnableOrderPersonArray(S, persons, personCount, 0, 0, 0);
    bool fewUnits = false;
    bool noWalls = false;
    bool halfFree = false;
    // The three restrictions apply only to occupations and weak targets. Joint and ordinary
    // sorties keep the full budget and unit limit.
    if (method == SHUTSUJIN_METHOD_SENRYOU || method == SHUTSUJIN_METHOD_JAKU) {
        fewUnits = !bAnyNeighbour(*T, [force](const CCity& near) { return bEnemyCity(*force, near, false); });
        const bool realEnemyNear =
            bAnyNeighbour(*T, [force](const CCity& near) { return bEnemyCity(*force, near, true); });
        // True when every neighbour of T belongs to some force and none is a de facto enemy. The
        // budget cap then becomes 0, so the army gets only the smallest budget.
        noWalls = !bAnyNeighbour(*T, [force](const CCity& near) {
            return near.eGetForce() == -1 || bEnemyCity(*force, near, true);
        });
        // True when T has no de facto enemy beside it and S borders another ownerless city. The
        // army is then limited to half of S's soldiers.
        halfFree = !realEnemyNear && bAnyNeighbour(*S, [T](const CCity& near) {
            return near.eGetForce() == -1 && near.eGetNumber() != T->eGetNumber();
        });
    }
    // The floor is applied last and so overrides every cap. If the two parameters were 1,000 and
    // 500, a cap of 0 would still give a budget of 1,500.
    const int32_t budget = FuncMax(nParam(kParamUnitSoldier) + nParam(kParamBudgetExtra),
                                   FuncMin(attackOwn, FuncMin(noWalls ? 0 : kNoCap,
                                                              halfFree ? S->nGetSoldier() / 2 : kNoCap)));
    // Keeps the divisions below defined if the parameter is 0.
    const int32_t d = FuncMax(1, nParam(kParamUnitSoldier));
    // One officer beyond the leaders is left over by personCount - 1. With a budget of 9,000, an
    // attackOwn of 12,000, 2,000 soldiers per unit, a unit limit of 5 and 4 officers, this is
    // min(min(4, 6), min(5, 3)) = 3.
    int32_t units = FuncMin(FuncMin(budget / d, attackOwn / d), FuncMin(fewUnits ? 1 : nParam(kParamUnits),
                                                                        personCount - 1));
    units = FuncMax(1, units);
    CStrategyAlgoUtil::ExecuteHensei(S, T, persons, personCount, CStrategyAlgoUtil::SITUATION_SHUTSUJIN, units,
                                     budget, arms, soldiers, reserve, strategist, battlePlan, planPoints, 0, nullptr,
                                     trial);
    unitCount = units;
}

CCity* CStrategyShutsujinAlgo::pcGetReinforceCityLoopCity(CCity* reinforceCity, CCity* allyCity,
                                                          EShutsujinMethod method) const {
    switch (method) {
    case SHUTSUJIN_METHOD_SENRYOU:
    case SHUTSUJIN_METHOD_JAKU:
        return nullptr;
    case SHUTSUJIN_METHOD_KYOUDOU:
        return allyCity;
    // In LoopCity only the ordinary sortie arrives here, because SHUTSUJIN_METHOD_NONE has been
    // passed over before.
    default:
        return reinforceCity;
    }
}

void CStrategyShutsujinAlgo::ExecuteShutsujinLoopCity(CCity* S, CCity* T, CCity* R, const EPerson* persons,
                                                      int32_t personCount, const EHeika* arms,
                                                      const int32_t* soldiers, int32_t reserve, int32_t unitCount,
                                                      EPerson strategist, EHisaku battlePlan, int32_t planPoints) {
    // The battle plan and its points go with the army's staff officer, not with the record.
    static_cast<void>(battlePlan);
    static_cast<void>(planPoints);
    if (S == nullptr || T == nullptr) {
        return;
    }
    SStrategyShutsujinCmdParam param;
    // Bounded by the officers, the units formed and the slots of the command record, so none of
    // the arrays is read or written past its end.
    const int32_t units = FuncMin(FuncMin(personCount, unitCount), SStrategyShutsujinCmdParam::kUnitNum);
    for (int32_t i = 0; i < units; ++i) {
        // A leader who is not a valid person leaves his slot at its default value. The later units
        // keep their positions and are not moved up.
        if (CPerson* person = realm_lookup::pcValidPerson(persons[i]); person != nullptr) {
            param.sUnit[i] = SShutsujinUnitParam{person, arms[i], soldiers[i], 0};
        }
    }
    param.eCity = S->eGetNumber();
    param.eTargetCity = T->eGetNumber();
    // For a joint attack this is the ally's city, for an ordinary sortie the own reinforcing city,
    // and kNoCity when R is null.
    param.eYouseiCity = R != nullptr ? R->eGetNumber() : shutsujin_algo::kNoCity;
    param.nYobihei = reserve;
    param.eStrategist = strategist;
    EGunzei army = static_cast<EGunzei>(-1);
    CStrategyShutsujinCmdCtrl::PostProcess(param, &army);
}

void CStrategyShutsujinAlgo::ExecutePostProcessLoopCity(CCity* S, ECity T, ECity R, ECity* src, int32_t& srcCount,
                                                        ECity (*targets)[kTargetNum], int32_t* targetCount,
                                                        CCity* reinforceCity) {
    using namespace shutsujin_algo;
    SetAlgoPermissionTurn(S, 0);
    SetAlgoPermissionTurn(reinforceCity, 1);
    if (R != kNoCity) {
        RemoveCity(src, srcCount, R);
    }
    // Later sources of the same run can no longer choose T, so one run sends at most one army
    // against a target.
    RemoveTarget(targets, targetCount, T);
}
