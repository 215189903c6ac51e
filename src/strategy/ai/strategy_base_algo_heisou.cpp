// The strategy AI's weapon needs and strength estimates: how much of each troop arm a city still
// lacks, counting the arms already on their way, and the largest strength its officers can lead.
#include <algorithm>
#include <cstdint>
#include <functional>

#include "core/lowlib/func_min_max.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "strategy/ai/strategy_algo_manager.h"
#include "strategy/ai/strategy_algo_util.h"
#include "strategy/ai/strategy_base_algo.h"

// File-local helpers, named for the library's unity batches.
namespace ai_heisou {

// Troop arms.
constexpr EHeisou kShousha = static_cast<EHeisou>(0);
constexpr EHeisou kTouseki = static_cast<EHeisou>(1);
constexpr EHeisou kJuusou = static_cast<EHeisou>(2);
constexpr EHeisou kOotate = static_cast<EHeisou>(3);
constexpr EHeisou kKogai = static_cast<EHeisou>(4);
constexpr EHeisou kSensha = static_cast<EHeisou>(5);
constexpr EHeisou kRendo = static_cast<EHeisou>(6);
constexpr int32_t kHeisouNum = 7;
// Tuning parameters: the siege engines (arms 0 and 1 together) a city should hold, the heavy arms'
// share of its strength in percent, and the estimates' additions for offence and defence (the officers
// counted in an estimate: CStrategyBaseAlgo::kParamEstimateOfficers).
constexpr int32_t kParamSiegeTarget = 147;
constexpr int32_t kParamHeavyShare = 909;
constexpr int32_t kParamOffenceExtra = 1172;
constexpr int32_t kParamDefenceExtra = 1173;
// The most soldiers one officer commands.
constexpr int64_t kShikiHeiryokuMax = 30'000;
// Seven zeros: no arms planned.
constexpr int32_t kaNonePlanned[kHeisouNum] = {};

int32_t nClamp32(int64_t value) { return static_cast<int32_t>(FuncMinMax<int64_t>(INT32_MIN, value, INT32_MAX)); }

// The largest offence or defence strength: the best officers' command (or any), at most 30,000 each.
int32_t nMaxSenryoku(int32_t commanded, int32_t extraParam) {
    const int64_t officers = nAdjustParam(CStrategyBaseAlgo::kParamEstimateOfficers);
    return nClamp32(FuncMin<int64_t>(commanded, officers * kShikiHeiryokuMax) + nAdjustParam(extraParam));
}

// The counts of one city as the formulas read them: J(a) is the city's arm a with what is on its
// way to it (the city's own stock without a manager), H its de-facto strength.
struct SArmView {
    const CStrategyAlgoManager* pManager;
    const CCity& rCity;

    int32_t J(EHeisou arm) const {
        return pManager != nullptr ? pManager->nGetJissitsuHeisou(rCity.eGetNumber(), arm) : rCity.nGetHeisouNum(arm);
    }
    int32_t H() const { return rCity.nGetJissitsuHeiryoku(); }
    // The heavy arms' share of the strength plus the caller's extra, in 64 bits so that a large
    // strength cannot wrap.
    int32_t HeavyShare(int32_t extra) const {
        return nClamp32((static_cast<int64_t>(H()) + extra) * nAdjustParam(kParamHeavyShare) / 100);
    }
};

}  // namespace ai_heisou

int32_t CStrategyBaseAlgo::nCalcNeedHeisouNum(EHeisou arm, const CCity* city, int32_t extra,
                                              const int32_t* planned) const {
    using ai_heisou::kShousha, ai_heisou::kTouseki, ai_heisou::kJuusou, ai_heisou::kOotate, ai_heisou::kKogai,
        ai_heisou::kSensha, ai_heisou::kRendo;
    const int32_t* p = planned != nullptr ? planned : ai_heisou::kaNonePlanned;
    switch (arm) {
        case kShousha:
            return nCalcNeedShoushaNum(city, extra, p);
        case kTouseki:
            return nCalcNeedTousekiNum(city, extra, p);
        case kJuusou:
            return nCalcNeedJuusouNum(city, extra, p);
        case kOotate:
            return nCalcNeedOotateNum(city, extra, p);
        case kKogai:
            return nCalcNeedKogaiNum(city, extra, p);
        case kSensha:
            return nCalcNeedSenshaNum(city, extra, p);
        case kRendo:
            return nCalcNeedRendoNum(city, extra, p);
        default:
            return 0;
    }
}

int32_t CStrategyBaseAlgo::nCalcNeedShoushaNum(const CCity* city, int32_t, const int32_t*) const {
    using ai_heisou::kShousha, ai_heisou::kTouseki;
    if (city == nullptr) {
        return 0;
    }
    // Rams and catapults share one target.
    const ai_heisou::SArmView v{m_pManager, *city};
    return nAdjustParam(ai_heisou::kParamSiegeTarget) - (v.J(kTouseki) + v.J(kShousha));
}

int32_t CStrategyBaseAlgo::nCalcNeedTousekiNum(const CCity* city, int32_t, const int32_t*) const {
    if (city == nullptr) {
        return 0;
    }
    const ai_heisou::SArmView v{m_pManager, *city};
    return nAdjustParam(ai_heisou::kParamSiegeTarget) - v.J(ai_heisou::kTouseki);
}

int32_t CStrategyBaseAlgo::nCalcNeedJuusouNum(const CCity* city, int32_t extra, const int32_t* planned) const {
    using ai_heisou::kJuusou, ai_heisou::kOotate, ai_heisou::kKogai, ai_heisou::kSensha, ai_heisou::kRendo;
    if (city == nullptr || planned == nullptr) {
        return 0;
    }
    // Spears fill what the heavy arms leave uncovered of the city's strength.
    const ai_heisou::SArmView v{m_pManager, *city};
    const int32_t covered = FuncMin(FuncMin(v.J(kKogai) + planned[kKogai] + v.J(kSensha) + planned[kSensha],
                                            v.J(kOotate) + planned[kOotate]),
                                    v.J(kRendo) + planned[kRendo]);
    return v.H() + extra - covered - v.J(kJuusou);
}

int32_t CStrategyBaseAlgo::nCalcNeedOotateNum(const CCity* city, int32_t extra, const int32_t*) const {
    if (city == nullptr) {
        return 0;
    }
    const ai_heisou::SArmView v{m_pManager, *city};
    return v.HeavyShare(extra) - v.J(ai_heisou::kOotate);
}

int32_t CStrategyBaseAlgo::nCalcNeedKogaiNum(const CCity* city, int32_t extra, const int32_t* planned) const {
    using ai_heisou::kKogai, ai_heisou::kSensha;
    if (city == nullptr || planned == nullptr) {
        return 0;
    }
    // War chariots count as covering the need for armoured ones.
    const ai_heisou::SArmView v{m_pManager, *city};
    return v.HeavyShare(extra) - (v.J(kSensha) + planned[kSensha] + v.J(kKogai));
}

int32_t CStrategyBaseAlgo::nCalcNeedSenshaNum(const CCity* city, int32_t extra, const int32_t*) const {
    if (city == nullptr) {
        return 0;
    }
    const ai_heisou::SArmView v{m_pManager, *city};
    return v.HeavyShare(extra) - v.J(ai_heisou::kSensha);
}

int32_t CStrategyBaseAlgo::nCalcNeedRendoNum(const CCity* city, int32_t extra, const int32_t*) const {
    if (city == nullptr) {
        return 0;
    }
    const ai_heisou::SArmView v{m_pManager, *city};
    return v.HeavyShare(extra) - v.J(ai_heisou::kRendo);
}

bool CStrategyBaseAlgo::bCheckFrontNeedHeisou(EHeisou arm, const CForce* force, int32_t extra,
                                              const int32_t* planned) const {
    if (force == nullptr || m_pManager == nullptr) {
        return false;
    }
    int32_t districtNum = 0;
    CDistrict* const* districts = force->pGetManagingDistrictsArray(&districtNum);
    for (int32_t d = 0; d < districtNum; ++d) {
        const CDistrict* district = districts[d];
        for (int32_t k = 0; district != nullptr && k < district->nGetManagingCityNum(); ++k) {
            const CCity* city = district->pcGetManagingCity(k);
            if (city != nullptr && m_pManager->bIsZensenCity(city->eGetNumber()) &&
                nCalcNeedHeisouNum(arm, city, extra, planned) > 0) {
                return true;
            }
        }
    }
    return false;
}

bool CStrategyBaseAlgo::bCheckNeedHeisou(const CCity* city, int32_t extra, const int32_t* planned) const {
    if (city == nullptr) {
        return false;
    }
    for (int32_t a = 0; a < ai_heisou::kHeisouNum; ++a) {
        if (nCalcNeedHeisouNum(static_cast<EHeisou>(a), city, extra, planned) > 0) {
            return true;
        }
    }
    return false;
}

int32_t CStrategyBaseAlgo::nGetShikiHeiryokuSumUpperX(const CCity* city, int32_t x) const {
    int32_t sum = 0;
    int32_t same = 0;
    GetShikiHeiryokuSumsUpper(city, x, x, sum, same);
    return sum;
}

void CStrategyBaseAlgo::GetShikiHeiryokuSumsUpper(const CCity* city, int32_t x, int32_t y, int32_t& sumX,
                                                  int32_t& sumY) const {
    sumX = 0;
    sumY = 0;
    if (city == nullptr) {
        return;
    }
    // The officers who lead the most soldiers. Their leads are the order's keys, so which of equal
    // leads are taken leaves the sums as they are: the greatest are picked out without the order. A
    // lead below 0 (an officer of no force) has no value of its own to the order, so a city with
    // one is asked in the order.
    int32_t leads[CCity::kStayerMax];
    int32_t count = 0;
    bool ordered = false;
    for (int32_t i = 0; i < FuncMin(city->nGetStayerNum(CCity::STAYERS_GENEKI), CCity::kStayerMax); ++i) {
        if (const CPerson* person = city->pcGetStayer(CCity::STAYERS_GENEKI, i)) {
            leads[count] = person->nGetShikiHeiryoku();
            ordered = ordered || leads[count] < 0;
            ++count;
        }
    }
    if (!ordered) {
        const int32_t many = FuncMinMax(0, FuncMax(x, y), count);
        const int32_t few = FuncMinMax(0, FuncMin(x, y), count);
        std::nth_element(leads, leads + many, leads + count, std::greater<int32_t>());
        std::nth_element(leads, leads + few, leads + many, std::greater<int32_t>());
    } else {
        EPerson officers[CCity::kStayerMax];
        count = CStrategyAlgoUtil::nGatherShikiHeiryokuOrder(city, officers);
        for (int32_t i = 0; i < count; ++i) {
            const CPerson* person = cGetPersonElement()->pcGetPerson(officers[i]);
            leads[i] = person != nullptr ? person->nGetShikiHeiryoku() : 0;
        }
    }
    for (int32_t i = 0; i < count; ++i) {
        sumX += i < x ? leads[i] : 0;
        sumY += i < y ? leads[i] : 0;
    }
}

int32_t CStrategyBaseAlgo::nCalcMaxOffenceSenryoku(const CCity* city, int32_t useOfficers) const {
    const int32_t officers = nAdjustParam(kParamEstimateOfficers);
    const int32_t commanded = useOfficers != 0 ? nGetShikiHeiryokuSumUpperX(city, officers) : INT32_MAX;
    return ai_heisou::nMaxSenryoku(commanded, ai_heisou::kParamOffenceExtra);
}

int32_t CStrategyBaseAlgo::nCalcMaxDeffenceSenryoku(const CCity* city, int32_t useOfficers) const {
    const int32_t officers = nAdjustParam(kParamEstimateOfficers);
    return nMaxDeffenceSenryokuOf(useOfficers != 0 ? nGetShikiHeiryokuSumUpperX(city, officers) : INT32_MAX);
}

int32_t CStrategyBaseAlgo::nMaxDeffenceSenryokuOf(int32_t commanded) {
    return ai_heisou::nMaxSenryoku(commanded, ai_heisou::kParamDefenceExtra);
}
