// The raid-request decision: a computer-run district with gold beyond what its pending requests will
// cost asks the nearest and friendliest foreign force that may take a request to raid the best city
// of a neighbouring enemy (a player's city first above the easiest level, then the force's aims, then
// cities next to the district's strongest garrisons), when it can pay the price asked.
#include "strategy/ai/strategy_shuugeki_yousei_algo.h"

#include <algorithm>
#include <cstdint>

#include "core/lowlib/func_min_max.h"
#include "gamedata/adjust_param.h"
#include "gamedata/foreigner.h"
#include "gamedata/foreigner_force.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/record_table.h"
#include "rules/foreigner_util.h"
#include "rules/quorfunc.h"
#include "rules/realm_lookup.h"
#include "rules/sort_func.h"
#include "strategy/ai/strategy_algo_manager.h"
#include "strategy/ai/strategy_algo_rating.h"
#include "strategy/ai/strategy_algo_util.h"
#include "strategy/commands/strategy_iminzoku_cmd_ctrl.h"

// File-local helpers, named for the library's unity batches.
namespace ai_shuugeki_yousei {

constexpr EGaikouPurpose kPurposeShuugeki = 8;
// Size of the city arrays below, and the number of aiming slots that bIsAimedCity reads.
constexpr int32_t kCityNum = 40;
constexpr int32_t kRatingMax = 3;
// Tuning parameters.
constexpr int32_t kParamWakeTurn = 111;
// Gold that must remain beyond the pending requests. It is counted at the entry check and again
// together with the price.
constexpr int32_t kParamGoldReserve = 845;
constexpr int32_t kParamTribeCounterBase = 1020;
// A city is passed over as too strong only when it exceeds both this and the officer limit; a
// value equal to a limit does not exceed it.
constexpr int32_t kParamStrongCitySoldier = 1148;
constexpr int32_t kParamStrongCityOfficers = 1149;
// Force aims.
constexpr int32_t kAimForce = 1;
constexpr int32_t kAimCities = 2;
// The score's weights: a player's city, the aimed force, an aimed city; then soldiers and a draw.
constexpr int32_t kScorePlayer = 1 << 27;
// The three large weights are powers of two, so each outranks the ones below it together. Soldiers
// add ten points each, so a garrison of 5,000 gives 50,000, far below the 33,554,432 of an aimed
// city. The ranking holds while the garrison stays under about 3.3 million.
constexpr int32_t kScoreAimForce = 1 << 26;
constexpr int32_t kScoreAimCity = 1 << 25;
constexpr int32_t kScoreSoldierWeight = 10;
constexpr int32_t kScoreDrawMax = 10;

int32_t nTurn() { return g_GameData.nGetCurrentTurn(); }
int32_t nLevel() { return g_GameData.pGetGameBlock()->nGet<SGameBlock::kGameLevel>(); }
int32_t nGameKey() { return g_GameData.pGetGameBlock()->nGet<SGameBlock::kGameKey>(); }

int32_t nOfficersOnDuty(const CCity& city) { return city.nGetStayerNum(CCity::STAYERS_GENEKI); }

// The fewest officers on duty among the city's neighbours of its own force; 0 when it has none.
int32_t nFewestNeighbourOfficers(const CCity& city) {
    // -1 marks that no neighbour has been seen yet, which keeps it apart from a neighbour with 0
    // officers. Neighbours with 7 and 3 give 3; with none, the -1 is raised to 0 at the end.
    int32_t fewest = -1;
    for (uint32_t slot = 0; slot < static_cast<uint32_t>(CCity::kNearbyNum); ++slot) {
        const CCity* near = realm_lookup::pcBoundCity(city.eGetNearbyCity(slot));
        if (near != nullptr && near->eGetForce() == city.eGetForce()) {
            const int32_t n = nOfficersOnDuty(*near);
            fewest = fewest < 0 ? n : FuncMin(fewest, n);
        }
    }
    return FuncMax(fewest, 0);
}

// The most soldiers among the city's neighbours held by force; 0 when none.
int32_t nMostNeighbourSoldiers(const CCity& city, EForce force) {
    int32_t most = 0;
    for (uint32_t slot = 0; slot < static_cast<uint32_t>(CCity::kNearbyNum); ++slot) {
        const CCity* near = realm_lookup::pcBoundCity(city.eGetNearbyCity(slot));
        if (near != nullptr && near->eGetForce() == force) {
            most = FuncMax(most, near->nGetSoldier());
        }
    }
    return most;
}

// Checks every aiming slot, since the aimed city may stand in any of them.
bool bIsAimedCity(const CForce& force, ECity city) {
    for (int32_t i = 0; i < kCityNum; ++i) {
        if (force.eGetAimingCity(i) == city) {
            return true;
        }
    }
    return false;
}

}  // namespace ai_shuugeki_yousei

void CStrategyShuugekiYouseiAlgo::Update(CTacMainBase* screen) {
    static_cast<void>(screen);
    if (m_pDistrict == nullptr) {
        return;
    }
    EForeignerForce list[kGaikouForeignerMax];
    // Both arrays start out filled with "none" values; only the first count and envoyCount entries
    // are meaningful. bCheckExecute fills them and LoopFForce then reorders and uses them.
    std::fill(std::begin(list), std::end(list), static_cast<EForeignerForce>(kNoIndex));
    int32_t count = 0;
    EPerson envoys[kGaikouPersonMax];
    std::fill(std::begin(envoys), std::end(envoys), kNoPerson);
    int32_t envoyCount = 0;
    CForce* force = pGetForce();
    if (bCheckExecute(force, list, count, envoys, envoyCount)) {
        LoopFForce(force, list, count, envoys, envoyCount);
    }
}

// Both counts are reset before any exit, so a refusal at the early checks leaves the lists empty.
// The gates on turn, difficulty, rank and gold come before the tribe and envoy lists are built.
bool CStrategyShuugekiYouseiAlgo::bCheckExecute(CForce* force, EForeignerForce* list, int32_t& count,
                                                EPerson* envoys, int32_t& envoyCount) {
    using namespace ai_shuugeki_yousei;
    count = 0;
    envoyCount = 0;
    if (force == nullptr || m_pDistrict == nullptr || m_pManager == nullptr || m_pDistrict->IsPlayers()) {
        return false;
    }
    if (!ai_rating::bTestRating(force->eGetNumber(),
                                [&](int32_t rating) {
                                    // The value grows as the rating falls, and faster on higher
                                    // levels. At level 2 a force of rating 1 adds (3 - 1) * 3 = 6
                                    // to the parameter, while one of rating 3 adds nothing.
                                    return bCheckWakeTurn(nAdjustParam(kParamWakeTurn) +
                                                          (kRatingMax - rating) * (nLevel() + 1));
                                }) ||
        !bCheckDifficulty() || !bCheckNaturalRank()) {
        return false;
    }
    // A first gate without any price, as neither tribe nor envoy is known yet; LoopFForce repeats
    // it with the price added. The sum is made in 64 bits so that it cannot overflow. With a
    // reserve of 1,000 and 500 pending, the district needs at least 1,500.
    if (m_pDistrict->nGetGold() < static_cast<int64_t>(nAdjustParam(kParamGoldReserve)) + m_pManager->m_nYoukyuuGoldSum) {
        return false;
    }
    if (nGetTargetFForce(force, list, count) < 1) {
        return false;
    }
    GetGaikouPerson(envoys, envoyCount, force);
    return envoyCount > 0;
}

// list needs room for kGaikouForeignerMax entries. The return value equals count.
int32_t CStrategyShuugekiYouseiAlgo::nGetTargetFForce(CForce* force, EForeignerForce* list, int32_t& count) const {
    using namespace ai_shuugeki_yousei;
    count = 0;
    if (force == nullptr) {
        return 0;
    }
    // The sum moves on by one each turn and differs between neighbouring force numbers, so the
    // limit cycles over three turns and forces are out of step. With a parameter of 10 at level 2,
    // remainders 0, 1 and 2 give limits of 11, 10 and 9. It never falls below 0, so a tribe whose
    // counter is 0 still passes.
    const int32_t stagger = force->eGetNumber() + nGameKey() + nTurn();
    const int32_t limit = FuncMax(nAdjustParam(kParamTribeCounterBase) + nLevel() - stagger % 3 - 1, 0);
    EForeignerForce candidates[kGaikouForeignerMax];
    const int32_t n = FuncMinMax<int32_t>(0, foreigner_util::nCalcRequestAttackFForce(force->eGetNumber(), candidates),
                                          kGaikouForeignerMax);
    for (int32_t i = 0; i < n; ++i) {
        const CForeignerForce* foreign = pcValid(cGetForeignerForceElement()->pcGetForeignerForce(candidates[i]));
        const CForeigner* tribe =
            foreign != nullptr ? pcBound(cGetForeignerElement()->pcGetForeigner(foreign->eGetForeigner())) : nullptr;
        // Left out are forces whose tribe is not found, those for which an envoy unit of this
        // force already exists, and those whose tribe's counter is above the limit.
        if (tribe == nullptr || bExistShishaUnit(force, nullptr, foreign, 0) || tribe->nGetCounter() > limit) {
            continue;
        }
        list[count++] = candidates[i];
    }
    return count;
}

// Filters the cities the foreign force can attack, scores the rest and returns the highest, or
// null when none is left. The score is rebuilt on each call because the attackable cities depend
// on the foreign force.
CCity* CStrategyShuugekiYouseiAlgo::pcGetShuugekiTargetCity(CForce* force, CForeignerForce* foreign) const {
    using namespace ai_shuugeki_yousei;
    if (force == nullptr || foreign == nullptr || m_pDistrict == nullptr) {
        return nullptr;
    }
    EForce nearby[kGaikouForceMax];
    int32_t nearbyCount = 0;
    CStrategyAlgoUtil::GatherNearbyForce(force, nearby, nearbyCount, 1);
    ECity attackable[kCityNum];
    const int32_t attackableCount = FuncMinMax<int32_t>(
        0, foreigner_util::nCalcAttackableCity(foreign->eGetNumber(), force->eGetNumber(), attackable), kCityNum);
    // The force's aims count only when this check is off; otherwise player cities, garrisons and
    // the draw decide alone.
    const bool historical = !CStrategyAlgoUtil::bCheckIF(0);
    ECity candidates[kCityNum];
    int32_t count = 0;
    for (int32_t i = 0; i < attackableCount; ++i) {
        const CCity* city = pcValid(cGetCityElement()->pcGetCity(attackable[i]));
        if (city == nullptr || std::find(nearby, nearby + nearbyCount, city->eGetForce()) == nearby + nearbyCount) {
            continue;
        }
        // The neighbour with the fewest officers stands for the help the city could get. A city
        // with 5 on duty whose weakest neighbour of the same force has 3 counts as 8.
        if (city->nGetSoldier() > nAdjustParam(kParamStrongCitySoldier) &&
            nOfficersOnDuty(*city) + nFewestNeighbourOfficers(*city) > nAdjustParam(kParamStrongCityOfficers)) {
            continue;
        }
        const CForce* owner = realm_lookup::pcValidForce(city->eGetForce());
        // Avoids a city that an army of the force is already heading for, or whose owner an envoy
        // unit of the force concerns.
        if (bExistGunzeiTargetingCity(force, city) || bExistShishaUnit(force, owner, nullptr, 1)) {
            continue;
        }
        int32_t score = 0;
        if (nLevel() > 0 && city->IsPlayers()) {
            score += kScorePlayer;
        }
        if (historical) {
            // nGetAiming holds one kind of aim, so at most one of these two bonuses is added.
            if (force->nGetAiming() == kAimForce && city->eGetForce() == force->eGetAimingForce()) {
                score += kScoreAimForce;
            }
            if (force->nGetAiming() == kAimCities && bIsAimedCity(*force, city->eGetNumber())) {
                score += kScoreAimCity;
            }
        }
        // These are the soldiers of the requesting force's own cities next to the target, not the
        // target's garrison: a raid is preferred where the force stands strong beside it.
        score += kScoreSoldierWeight * nMostNeighbourSoldiers(*city, force->eGetNumber());
        score += quorfunc::RandI(kScoreDrawMax, city->eGetNumber(), m_pDistrict->eGetNumber(), 0, 0);
        // The sort reads the score from this per-city scratch value, so it has to be set for each
        // candidate before bCitySort, with no other use of it in between.
        sort_func::SetCityTmpData(city->eGetNumber(), score);
        candidates[count++] = city->eGetNumber();
    }
    if (count == 0) {
        return nullptr;
    }
    const E_CITYSORT keys[] = {CITYSORT_TMP_DATA};
    // Descending, so the best city is first. There is no second key; the draw in the score is what
    // separates equal garrisons.
    const int32_t ascending[] = {0};
    sort_func::bCitySort(candidates, static_cast<uint32_t>(count), keys, ascending, 1, static_cast<ECity>(kNoIndex));
    return realm_lookup::pcBoundCity(candidates[0]);
}

// Tries the foreign forces in sorted order and gives at most one order per call. A tribe without
// target, envoy or affordable price is skipped for the next one.
void CStrategyShuugekiYouseiAlgo::LoopFForce(CForce* force, EForeignerForce* list, int32_t count, EPerson* envoys,
                                             int32_t& envoyCount) {
    using namespace ai_shuugeki_yousei;
    if (force == nullptr || m_pDistrict == nullptr || m_pManager == nullptr) {
        return;
    }
    // Starts at zero and is shared by both sorts. The first index is the foreign force's number,
    // not its place in list, so reordering list does not disturb it.
    int32_t term[kGaikouForeignerMax][kGaikouForceMax] = {};
    SortFForceFGaikou(force, list, count, term);
    for (int32_t i = 0; i < count; ++i) {
        CForeignerForce* foreign = pcValid(cGetForeignerForceElement()->pcGetForeignerForce(list[i]));
        if (foreign == nullptr) {
            continue;
        }
        const CCity* target = pcGetShuugekiTargetCity(force, foreign);
        if (target == nullptr) {
            continue;
        }
        // Sorted again for each foreign force, since the order depends on whom the envoy visits;
        // envoys[0] is then the choice.
        SortPersonFGaikou(foreign, envoys, envoyCount, term);
        CPerson* envoy = envoyCount > 0 ? pcValid(cGetPersonElement()->pcGetPerson(envoys[0])) : nullptr;
        if (envoy == nullptr) {
            continue;
        }
        // The price depends on both tribe and envoy, so it is known only now. A price of 800 with
        // a reserve of 1,000 and 500 pending needs 2,300 gold, though 1,500 was enough to get this
        // far.
        const int64_t gold =
            static_cast<int64_t>(foreigner_util::nCalcRequestGold(kPurposeShuugeki, foreign->eGetNumber(),
                                                                  envoy->eGetNumber(), nullptr)) +
            nAdjustParam(kParamGoldReserve) + m_pManager->m_nYoukyuuGoldSum;
        CCity* city = pcBound(envoy->pGetLocationCity());
        // This ends the whole search, whereas too little gold below only moves on, as another
        // tribe may ask less.
        if (city == nullptr) {
            return;
        }
        if (m_pDistrict->nGetGold() < gold) {
            continue;
        }
        SStrategyIminzokuCmdParam param;
        param.pPerson = envoy;
        param.pCity = city;
        param.pForeignerForce = foreign;
        // The travel term is looked up by the envoy's present city, which is why the city must be
        // known before the order is built.
        param.nTurn = term[foreign->eGetNumber()][city->eGetNumber()];
        param.ePurpose = kPurposeShuugeki;
        param.nTarget = target->eGetNumber();
        CStrategyIminzokuCmdCtrl::PostProcess(param);
        // Stopping here keeps the gold check valid: a second order in the same call would be
        // judged without the cost of the first.
        return;
    }
}
