// The checks every strategy AI decision shares: the gates of wake turn, difficulty and standing, the
// player's delegation, money and resources, and small queries about officers, facilities, envoys and
// sortie targets. They read the game data and the manager's tables and change nothing.
#include <cstdint>

#include "core/lowlib/func_min_max.h"
#include "gamedata/action_unit.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/hisaku.h"
#include "gamedata/record_table.h"
#include "rules/city_util.h"
#include "rules/quorfunc.h"
#include "strategy/ai/strategy_algo_manager.h"
#include "strategy/ai/strategy_algo_rating.h"
#include "strategy/ai/strategy_algo_util.h"
#include "strategy/ai/strategy_base_algo.h"

// File-local helpers, named for the library's unity batches.
namespace ai_checks {

// Tuning parameters of the gates.
constexpr int32_t kParamHisakuPointEnough = 779;  // secret-plan points that skip the pause
constexpr int32_t kParamResourcePersons = 116;    // officers that make a district rich enough
constexpr int32_t kParamResourceGold = 117;
constexpr int32_t kParamResourceFood = 118;       // also the soldiers' threshold
// The pause between two secret-plan activations, before the rating and difficulty shorten it.
constexpr int32_t kHisakuPause = 9;
// A player's ruler holding rank 0, 1 or 2 lets every computer force act.
constexpr int32_t kHighRankLast = 2;
// Fewer forces than this: every force acts.
constexpr int32_t kFewForces = 3;
// The domestic plans of production: arms 2..6, and arms 0 and 1 (asked for with flag 0).
constexpr uint32_t kaSeizouPlan[] = {8, 9, 10, 11, 12};
constexpr uint32_t kaSeizouPlanLight[] = {2, 3};
// Skills: strategist and cunning schemes.
constexpr ESkill kSkillGunshi = static_cast<ESkill>(18);
constexpr ESkill kSkillKibou = static_cast<ESkill>(19);
constexpr int32_t kSkillNum = 20;
// The diplomacy command, and the purposes that count with the purpose flag: alliance proposal and
// surrender recommendation.
constexpr int32_t kCmdGaikou = 10;
constexpr int32_t kPurposeDoumei = 0;
constexpr int32_t kPurposeKankoku = 3;
// Force aims.
constexpr int32_t kAimUnify = 0;
constexpr int32_t kAimForce = 1;
constexpr int32_t kAimCities = 2;

const CGameData& rcGame() { return g_GameData; }
int32_t nTurn() { return rcGame().nGetCurrentTurn(); }
int32_t nLevel() { return rcGame().pGetGameBlock()->nGet<SGameBlock::kGameLevel>(); }
int32_t nGameKey() { return rcGame().pGetGameBlock()->nGet<SGameBlock::kGameKey>(); }

// The force's staggering number F + T + K of the gates.
int32_t nStagger(const CForce& force) { return force.eGetNumber() + nTurn() + nGameKey(); }

// Fewer than n of the forces 0..39 exist (the count stops at the n-th).
bool bFewerForcesThan(int32_t n) {
    int32_t count = 0;
    for (int32_t f = 0; f < CForce::kForceNum && count < n; ++f) {
        count += pcValid(cGetForceElement()->pcGetForce(static_cast<EForce>(f))) != nullptr ? 1 : 0;
    }
    return count < n;
}

// Some player's force is ruled by an officer holding rank 0, 1 or 2.
bool IsPlayerRulerHighRank() {
    for (int32_t f = 0; f < CForce::kForceNum; ++f) {
        // The player's flag before the force's validity: a bit of the record, asked of every force in
        // a game of computer forces alone.
        const CForce* force = pcBound(cGetForceElement()->pcGetForce(static_cast<EForce>(f)));
        if (force == nullptr || !force->IsPlayers() || !force->IsDataValid()) {
            continue;
        }
        const CPerson* ruler = pcBound(cGetPersonElement()->pcGetPerson(force->eGetSovereign()));
        // Rank -1 is no rank at all.
        if (ruler != nullptr && ruler->eGetRank() >= 0 && ruler->eGetRank() <= kHighRankLast) {
            return true;
        }
    }
    return false;
}

// Calls visit(city) for every city of every managed district of the force, in list order, until it
// answers true; answers whether one did.
template <class TVisit>
bool bAnyForceCity(const CForce& force, TVisit visit) {
    int32_t districtNum = 0;
    CDistrict* const* districts = force.pGetManagingDistrictsArray(&districtNum);
    for (int32_t d = 0; d < districtNum; ++d) {
        const CDistrict* district = districts[d];
        for (int32_t k = 0; district != nullptr && k < district->nGetManagingCityNum(); ++k) {
            if (CCity* city = district->pcGetManagingCity(k); city != nullptr && visit(*city)) {
                return true;
            }
        }
    }
    return false;
}

bool HasSkill(const CPerson* person, ESkill skill) {
    return person != nullptr && static_cast<uint32_t>(skill) < static_cast<uint32_t>(kSkillNum) &&
           person->IsGetSkills(skill);
}

// The officers of the city who can take an order under the three filters, with the count.
struct SOrderable {
    EPerson aePerson[CCity::kStayerMax + 1];
    int32_t nCount = 0;
};
void GatherOrderable(CCity* city, int32_t allowKenkyuu, int32_t refuseTansakuTouyou, SOrderable& out) {
    out.nCount = 0;
    quorfunc::GetEnableOrderPersonArray(city, out.aePerson, out.nCount, allowKenkyuu, refuseTansakuTouyou, 0);
    out.nCount = FuncMinMax(0, out.nCount, CCity::kStayerMax);
}

// The diplomacy unit the officer stands in, null when he stands in none.
const CActionUnit* pcGaikouUnit(const CPerson& person) {
    const CActionUnit* unit = pcBound(person.pGetLocationActionUnit());
    return unit != nullptr && unit->eGetCommand() == kCmdGaikou ? unit : nullptr;
}

}  // namespace ai_checks

bool CStrategyBaseAlgo::bCheckWakeTurn(int32_t wakeTurn) const {
    return ai_checks::nTurn() >= wakeTurn / FuncMax(1, ai_checks::nLevel() + 1);
}

bool CStrategyBaseAlgo::bCheckDifficulty() const {
    const CForce* force = pGetForce();
    if (force == nullptr) {
        return false;
    }
    // Any one of the four lets the computer act, and each only reads the realm: the level against the
    // staggered remainder, the cheapest, is asked first and the search of the forces for the player's
    // ruler last. The remainder keeps the sign of the sum: a negative sum always passes.
    return ai_checks::nLevel() >= ai_checks::nStagger(*force) % 3 || m_pDistrict->IsPlayers() ||
           ai_checks::nTurn() == 0 || ai_checks::IsPlayerRulerHighRank();
}

bool CStrategyBaseAlgo::bCheckNaturalRank() const {
    const CForce* force = pGetForce();
    if (force == nullptr) {
        return false;
    }
    // Any one lets the force act, and each only reads the realm: the cheapest first, the count of the
    // forces and the rating, searches of the tables, last.
    const int32_t level = ai_checks::nStagger(*force) % 4;
    return level <= ai_rating::kRatingMin || m_pDistrict->IsPlayers() || ai_checks::nTurn() == 0 ||
           ai_checks::bFewerForcesThan(ai_checks::kFewForces) || ai_rating::bRatingAtLeast(force->eGetNumber(), level);
}

bool CStrategyBaseAlgo::bCheckHisakuDifficultyNaturalRank() const {
    const CForce* force = pGetForce();
    if (force == nullptr) {
        return false;
    }
    if (force->nGetHisakuPoint() >= nAdjustParam(ai_checks::kParamHisakuPointEnough)) {
        return true;
    }
    return ai_rating::bTestRating(force->eGetNumber(), [&](int32_t rating) {
        return ai_checks::nTurn() >= force->nGetHisakuShiyou() - 2 * rating - ai_checks::nLevel() + ai_checks::kHisakuPause;
    });
}

bool CStrategyBaseAlgo::bCheckHisakuWakeTurn() const {
    const CForce* force = pGetForce();
    return force != nullptr && ai_checks::nTurn() >= force->nGetHisakuKaikin();
}

bool CStrategyBaseAlgo::bCheckKouryakuPlan(int32_t p0, int32_t p1, int32_t p2, int32_t p3) const {
    if (m_pDistrict == nullptr) {
        return false;
    }
    switch (m_pDistrict->eGetPlan()) {
        case 0:
            return p0 != 0;
        case 1:
            return p1 != 0;
        case 2:
            return p2 != 0;
        case 3:
            return p3 != 0;
        default:
            return false;
    }
}

bool CStrategyBaseAlgo::bCheckPlayerIninNaiseiPlan(ENaiseiPlan plan) const {
    if (m_pDistrict == nullptr) {
        return false;
    }
    return !m_pDistrict->IsPlayers() || m_pDistrict->IsGetNaiseiPlan(static_cast<uint32_t>(plan)) != 0;
}

bool CStrategyBaseAlgo::bCheckPlayerIninNaiseiPlanSeizou(int32_t flag) const {
    if (m_pDistrict == nullptr) {
        return false;
    }
    if (!m_pDistrict->IsPlayers()) {
        return true;
    }
    for (const uint32_t plan : ai_checks::kaSeizouPlan) {
        if (m_pDistrict->IsGetNaiseiPlan(plan) != 0) {
            return true;
        }
    }
    if (flag == 0) {
        for (const uint32_t plan : ai_checks::kaSeizouPlanLight) {
            if (m_pDistrict->IsGetNaiseiPlan(plan) != 0) {
                return true;
            }
        }
    }
    return false;
}

bool CStrategyBaseAlgo::bCheckPlayerIninYusouPlan(ETransPlan plan) const {
    if (m_pDistrict == nullptr) {
        return false;
    }
    return !m_pDistrict->IsPlayers() || m_pDistrict->eGetTransPlan() == plan;
}

bool CStrategyBaseAlgo::bCheckEnoughMoney(int32_t cost) const {
    if (m_pDistrict == nullptr) {
        return false;
    }
    const int32_t reserved = m_pManager != nullptr ? m_pManager->m_nYoukyuuGoldSum : 0;
    return m_pDistrict->nGetGold() >= cost + reserved;
}

bool CStrategyBaseAlgo::bCheckEnoughExtraMoney(int32_t cost, const int32_t* balance) const {
    if (m_pDistrict == nullptr) {
        return false;
    }
    const int32_t month = balance != nullptr ? *balance : m_pDistrict->CalcMoneyIncomeAndExpenditure();
    return m_pDistrict->nGetGold() + month >= cost;
}

bool CStrategyBaseAlgo::bCheckResource() const {
    if (m_pDistrict == nullptr) {
        return false;
    }
    if (m_pDistrict->CalcTotalPersonNum() >= nAdjustParam(ai_checks::kParamResourcePersons)) {
        return true;
    }
    if (m_pDistrict->nGetGold() < nAdjustParam(ai_checks::kParamResourceGold) ||
        m_pDistrict->nGetFood() < nAdjustParam(ai_checks::kParamResourceFood)) {
        return false;
    }
    // The soldiers are measured against the food threshold too.
    return m_pDistrict->CalcTotalSoldier() >= nAdjustParam(ai_checks::kParamResourceFood);
}

bool CStrategyBaseAlgo::bExistBushouEnableOrderAndHasKensakuSkill(EHisaku plan, const CForce* force) const {
    const CHisaku* record = pcBound(cGetHisakuElement()->pcGetHisaku(plan));
    if (record == nullptr || force == nullptr) {
        return false;
    }
    const ESkill skill = record->eGetKensakuSkill();
    ai_checks::SOrderable orderable;
    return ai_checks::bAnyForceCity(*force, [&](CCity& city) {
        ai_checks::GatherOrderable(&city, 1, 0, orderable);
        for (int32_t i = 0; i < orderable.nCount; ++i) {
            if (ai_checks::HasSkill(pcValid(cGetPersonElement()->pcGetPerson(orderable.aePerson[i])), skill)) {
                return true;
            }
        }
        return false;
    });
}

EHouse CStrategyBaseAlgo::eGetAkichi(const CCity* city) const {
    if (city == nullptr) {
        return static_cast<EHouse>(-1);
    }
    for (int32_t k = 0; const CHouse* house = pcBound(city->pcGetHouseSlot(k)); ++k) {
        if (house->IsAkichi()) {
            return static_cast<EHouse>(city->eGetNumber() * CCity::kHouseSlotMax + k);
        }
    }
    return static_cast<EHouse>(-1);
}

void CStrategyBaseAlgo::GetShutsujinTargetCity(const CForce* force, ECity* out, int32_t& count) const {
    if (force == nullptr || out == nullptr) {
        count = 0;
        return;
    }
    const int32_t aim = force->nGetAiming();
    if (CStrategyAlgoUtil::bCheckIF(0) || aim == ai_checks::kAimUnify) {
        for (int32_t c = 0; c < CCity::kCityNum; ++c) {
            out[c] = static_cast<ECity>(c);
        }
        count = CCity::kCityNum;
        return;
    }
    // Appending never writes past the 40 entries, whatever count the caller gives.
    count = FuncMinMax(0, count, CCity::kCityNum);
    if (aim == ai_checks::kAimForce) {
        const CForce* aimed = pcValid(cGetForceElement()->pcGetForce(force->eGetAimingForce()));
        if (aimed != nullptr) {
            ai_checks::bAnyForceCity(*aimed, [&](CCity& city) {
                if (count < CCity::kCityNum) {
                    out[count++] = city.eGetNumber();
                }
                return false;
            });
        }
    } else if (aim == ai_checks::kAimCities) {
        for (int32_t i = 0; i < CCity::kCityNum && count < CCity::kCityNum; ++i) {
            // An entry that names no city counts as none.
            const CCity* city = pcBound(cGetCityElement()->pcGetCity(force->eGetAimingCity(i)));
            out[count] = city != nullptr ? city->eGetNumber() : static_cast<ECity>(-1);
            count += city != nullptr ? 1 : 0;
        }
    }
}

bool CStrategyBaseAlgo::bExistShishaUnit(const CForce* force, const CForce* target,
                                         const CForeignerForce* foreignTarget, int32_t purposeFlag) const {
    if (force == nullptr) {
        return false;
    }
    return ai_checks::bAnyForceCity(*force, [&](CCity& city) {
        const int32_t n = FuncMin(city.nGetStayerNum(CCity::STAYERS_GENEKI), CCity::kStayerMax);
        for (int32_t i = 0; i < n; ++i) {
            const CPerson* person = city.pcGetStayer(CCity::STAYERS_GENEKI, i);
            const CActionUnit* unit = person != nullptr ? ai_checks::pcGaikouUnit(*person) : nullptr;
            if (unit == nullptr || (target != nullptr && unit->nGetTarget() != target->eGetNumber()) ||
                (foreignTarget != nullptr && unit->eGetTargetForeignerForce() != foreignTarget->eGetNumber())) {
                continue;
            }
            const int32_t purpose = unit->eGetGaikouPurpose();
            if (purposeFlag == 0 || purpose == ai_checks::kPurposeDoumei || purpose == ai_checks::kPurposeKankoku) {
                return true;
            }
        }
        return false;
    });
}

int32_t CStrategyBaseAlgo::nGetIdouNeedTurn(const CCity* city, const CForce* force) const {
    if (city == nullptr || force == nullptr) {
        return 0;
    }
    const CPerson* ruler = pcBound(cGetPersonElement()->pcGetPerson(force->eGetSovereign()));
    const CCity* seat = ruler != nullptr ? pcBound(cGetCityElement()->pcGetCity(ruler->eGetLocationCity())) : nullptr;
    if (seat == nullptr) {
        return 0;
    }
    return city_util::nGetIdouNeedTurnForGaikou(city->eGetNumber(), seat->eGetNumber(), 0);
}

int32_t CStrategyBaseAlgo::nGetGunshiOrKibouEnableOrderPersonNum(CCity* city) const {
    if (city == nullptr) {
        return 0;
    }
    ai_checks::SOrderable orderable;
    ai_checks::GatherOrderable(city, 0, 1, orderable);
    int32_t count = 0;
    for (int32_t i = 0; i < orderable.nCount; ++i) {
        const CPerson* person = pcBound(cGetPersonElement()->pcGetPerson(orderable.aePerson[i]));
        const bool strategist =
            ai_checks::HasSkill(person, ai_checks::kSkillGunshi) || ai_checks::HasSkill(person, ai_checks::kSkillKibou);
        count += strategist ? 1 : 0;
    }
    return count;
}

bool CStrategyBaseAlgo::bIsAnyPersonHasSkill(const EPerson* list, int32_t n, ESkill skill) const {
    if (list == nullptr) {
        return false;
    }
    for (int32_t i = 0; i < n; ++i) {
        if (ai_checks::HasSkill(pcValid(cGetPersonElement()->pcGetPerson(list[i])), skill)) {
            return true;
        }
    }
    return false;
}

bool CStrategyBaseAlgo::bCheckNearbyOtherForce(const CForce* force, const CCity* city) const {
    if (force == nullptr || city == nullptr) {
        return false;
    }
    for (uint32_t n = 0; n < static_cast<uint32_t>(CCity::kNearbyNum); ++n) {
        const CCity* nearby = pcBound(cGetCityElement()->pcGetCity(city->eGetNearbyCity(n)));
        const EForce owner = nearby != nullptr ? nearby->eGetForce() : static_cast<EForce>(-1);
        if (owner != -1 && owner != force->eGetNumber()) {
            return true;
        }
    }
    return false;
}
