// The situations the search and secret-plan decisions both test: whether a district needs talent (too
// many officers serving in its exposed cities are unhappy with their pay or useful yet wavering), and
// whether an enemy's running plan is worth sealing.
#include <cstdint>

#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/force_cities.h"
#include "rules/realm_lookup.h"
#include "gamedata/technology.h"
#include "strategy/ai/strategy_base_algo.h"

namespace ai_hisaku_needs {

// Tuning parameters.
constexpr int32_t kParamWaveringLoyalty = 1177;  // loyalty below this wavers
constexpr int32_t kParamWaveringNeed = 1178;     // useful wavering officers that make a need
constexpr int32_t kParamUnhappyNeed = 1179;      // unhappy officers that make a need
// An officer whose pay is not above his wish is unhappy below this loyalty.
constexpr int32_t kUnhappyLoyalty = 100;
// The treatment value of an officer paid more than he wants.
constexpr int32_t kTaiguuOverpaid = 0;
// The talent-seeking plan.
constexpr EHisaku kHisakuKyuuken = static_cast<EHisaku>(0);

// Some existing force is an enemy of force.
bool bHasEnemy(const CForce& force) {
    for (int32_t n = 0; n < CForce::kForceNum; ++n) {
        if (realm_lookup::pcValidForce(static_cast<EForce>(n)) != nullptr && force.IsEnemy(static_cast<EForce>(n))) {
            return true;
        }
    }
    return false;
}

// Plans of another force a seal answers: those that wear the force down, and the two that strike at
// its technologies and its city technologies (worth it only when the force has some).
constexpr int32_t kSealedAlways[] = {1, 2, 20, 22};
constexpr int32_t kHisakuZetsudou = 6;
constexpr int32_t kHisakuBougi = 23;
constexpr int32_t kHisakuFuuto = 24;
constexpr int32_t kSealMinCounter = 2;
constexpr int32_t kTechnologyNum = CTechnology::kTechnologyNum;
constexpr int32_t kCityTechNum = 37;

bool bHasTechnology(const CForce& force) {
    for (int32_t t = 0; t < kTechnologyNum; ++t) {
        if (force.nGetTechnologyLevelBase(t) > 0) {
            return true;
        }
    }
    return false;
}

bool bHasCityTech(const CForce& force) {
    bool found = false;
    ForEachManagingCity(force, [&](const CCity& city) {
        for (int32_t t = 0; t < kCityTechNum && !found; ++t) {
            found = city.IsCityTechEnabled(static_cast<ECityTech>(t));
        }
    });
    return found;
}

}  // namespace ai_hisaku_needs

bool CStrategyBaseAlgo::bCheckFuuinTarget(const CForce* force, const CForce* other, int32_t withZetsudou) const {
    using namespace ai_hisaku_needs;
    if (force == nullptr || other == nullptr || other->eGetHisakuTargetForce() != force->eGetNumber() ||
        other->nGetHisakuCounter() < kSealMinCounter) {
        return false;
    }
    const EHisaku plan = other->eGetHisakuActive();
    for (const int32_t p : kSealedAlways) {
        if (plan == p) {
            return true;
        }
    }
    return (plan == kHisakuZetsudou && withZetsudou != 0) || (plan == kHisakuBougi && bHasTechnology(*force)) ||
           (plan == kHisakuFuuto && bHasCityTech(*force));
}

bool CStrategyBaseAlgo::bCheckKyuuzai() const {
    using namespace ai_hisaku_needs;
    const CForce* force = pGetForce();
    if (m_pDistrict == nullptr || force == nullptr) {
        return false;
    }
    const bool atWar = force->eGetHisakuActive() == kHisakuKyuuken && bHasEnemy(*force);
    const int32_t wavering = nAdjustParam(kParamWaveringLoyalty);
    int32_t unhappy = 0;
    int32_t usefulWavering = 0;
    for (int32_t c = 0; c < m_pDistrict->nGetManagingCityNum(); ++c) {
        const CCity* city = m_pDistrict->pcGetManagingCity(c);
        if (city == nullptr) {
            continue;
        }
        int32_t enemyNear = 0;
        int32_t exposed = 0;
        city->IsFrontLine(enemyNear, exposed);
        if (enemyNear == 0 && !atWar) {
            continue;
        }
        for (int32_t k = 0; k < city->nGetStayerNum(CCity::STAYERS_GENEKI); ++k) {
            const CPerson* person = city->pcGetStayer(CCity::STAYERS_GENEKI, k);
            if (person == nullptr) {
                continue;
            }
            int32_t steps = 0;
            const int32_t loyalty = person->nGetChuuseiBase();
            const bool overpaid = person->CalcTaiguu(steps) == kTaiguuOverpaid;
            if (loyalty < (overpaid ? wavering : kUnhappyLoyalty)) {
                ++unhappy;
            }
            if (loyalty < wavering && m_pDistrict->IsUsefullBushou(person->eGetNumber())) {
                ++usefulWavering;
            }
            if (unhappy >= nAdjustParam(kParamUnhappyNeed) || usefulWavering >= nAdjustParam(kParamWaveringNeed)) {
                return true;
            }
        }
    }
    return false;
}
