// The sortie decision's strength estimates, in soldiers: what a source city can send and must keep,
// how strong the attack and the defence would be, who could reinforce either side, and the
// judgements built on them. They read the game data and the manager's tables and change nothing but
// the sort state.
#include <cstdint>

#include "core/lowlib/func_min_max.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_block.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/gunzei.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_other.h"
#include "rules/quorfunc_resource_move.h"
#include "rules/realm_lookup.h"
#include "rules/sort_func.h"
#include "strategy/ai/strategy_algo_manager.h"
#include "strategy/ai/strategy_shutsujin_algo.h"

namespace shutsujin_senryoku {

namespace {

// Tuning parameters read by the estimates.
constexpr int32_t kParamStand = 31;            // kept at home; half a helper's soldiers; food of this many
constexpr int32_t kParamDouinUnits = 53;       // the attacker's base mobilisation, times 30,000
constexpr int32_t kParamStandBase = 84;
constexpr int32_t kParamStandRating = 85;
constexpr int32_t kParamStandLeast = 86;
constexpr int32_t kParamRatioBase = 87;
constexpr int32_t kParamRatioRating = 88;
constexpr int32_t kParamRatioUnion = 89;
constexpr int32_t kParamFoodKept = 93;
constexpr int32_t kParamJudgeLeast = 94;
constexpr int32_t kParamCapRating3 = 637;
constexpr int32_t kParamCapRating0 = 643;      // 644 and 645 follow for ratings 1 and 2
constexpr int32_t kParamDokusenWounded = 770;
constexpr int32_t kParamYoyuu = 772;
constexpr int32_t kParamDokusenRecover = 773;
constexpr int32_t kParamLoneAttacker = 1172;

constexpr int32_t kDouinPerUnit = 30'000;
constexpr int32_t kCapAgainstSmaller = 500'000;
constexpr int64_t kOtherSoldierMax = 100'000'000;
constexpr int32_t kJudgeSpan = 50'000;
constexpr int32_t kDefenderOfficers = 6;
constexpr int32_t kRatingTop = 3;
// The plans whose last month makes a target's last chance, in the order they are asked.
constexpr EHisaku kaeLastChancePlan[] = {static_cast<EHisaku>(22), static_cast<EHisaku>(23), static_cast<EHisaku>(6)};

int32_t nClamp(int64_t value) { return static_cast<int32_t>(FuncMinMax<int64_t>(INT32_MIN, value, INT32_MAX)); }
int32_t nParam(int32_t id) { return nAdjustParam(id); }
int32_t nRating(EForce force) { return quorfunc::HanteiSeiryokuKakudsuke(force); }
// The food a hundred soldiers of the force eat in a month, at rate 0 or 1.
int32_t nEat(EForce force, int32_t rate) { return nGetEatFoodOneMonthPerHundred(force, rate, 0); }
int32_t nTurn() { return g_GameData.nGetCurrentTurn(); }

CCity* pcCity(ECity c) { return realm_lookup::pcBoundCity(c); }
EForce eForceOf(const CCity* city) { return city != nullptr ? city->eGetForce() : static_cast<EForce>(-1); }
const CDistrict* pcDistrictOf(const CCity* city) {
    return city != nullptr ? realm_lookup::pcValidDistrict(city->eGetDistrict()) : nullptr;
}

// The candidates valued by their sortie soldiers (capped at the soldiers their district's food feeds
// when it is not the deciding district; list holds city numbers 0..39); the one taken stands last after the sort, value ascending,
// then city number descending. chosen receives it and value its value; nothing for an empty list.
void PickShutsujinable(ECity* list, int32_t count, int32_t capAlways, const CDistrict* deciding, EForce feeder,
                       bool capByFood, CCity*& chosen, int32_t& value) {
    if (count <= 0) {
        return;
    }
    const int32_t eat = FuncMax(1, nEat(feeder, 0));
    int32_t values[CCity::kCityNum] = {};
    for (int32_t i = 0; i < count; ++i) {
        const CCity* city = pcCity(list[i]);
        int64_t v = city != nullptr ? city->nGetShutsujinableNum(capAlways) : 0;
        const CDistrict* district = pcDistrictOf(city);
        if (capByFood && district != nullptr && district != deciding) {
            v = FuncMin<int64_t>(v, static_cast<int64_t>(district->nGetFood()) * 100 / eat);
        }
        values[list[i]] = nClamp(v);
        sort_func::SetCityTmpData(list[i], values[list[i]]);
    }
    static constexpr E_CITYSORT kKeys[] = {CITYSORT_TMP_DATA, CITYSORT_NUMBER};
    static constexpr int32_t kOrder[] = {1, 0};
    sort_func::bCitySort(list, static_cast<uint32_t>(count), kKeys, kOrder, 2, static_cast<ECity>(-1));
    chosen = pcCity(list[count - 1]);
    value = values[list[count - 1]];
}

// The cap of nGetKakudukeMaxSenryoku for force own of the rating given, against force other.
int32_t nKakudukeMaxSenryoku(int32_t rating, EForce own, EForce other) {
    if (rating < kRatingTop) {
        return nParam(kParamCapRating0 + FuncMax(0, rating));
    }
    const CForce* ownForce = realm_lookup::pcValidForce(own);
    const CForce* otherForce = realm_lookup::pcValidForce(other);
    if (ownForce == nullptr || otherForce == nullptr) {
        return kCapAgainstSmaller;
    }
    const int64_t e = FuncMin<int64_t>(otherForce->CalcTotalAllSoldier(), kOtherSoldierMax);
    const int64_t o = ownForce->CalcTotalAllSoldier();
    return o <= e * 15 / 10 ? kCapAgainstSmaller : nParam(kParamCapRating3);
}

}  // namespace

}  // namespace shutsujin_senryoku

int32_t CStrategyShutsujinAlgo::nGetKakudukeMaxSenryoku(EForce own, EForce other) const {
    using namespace shutsujin_senryoku;
    return nKakudukeMaxSenryoku(nRating(own), own, other);
}

int32_t CStrategyShutsujinAlgo::nGetMaxDouinHeiryoku(CCity* city, CCity* origin, CCity* target,
                                                     int32_t reserve) const {
    using namespace shutsujin_senryoku;
    if (city == nullptr) {
        return 0;
    }
    const bool attacker = origin != nullptr && city->eGetNumber() == origin->eGetNumber();
    // A defender's base and limit both read the command of its best officers: read once for both.
    int32_t defenders = 0;
    int32_t estimated = 0;
    if (!attacker) {
        GetShikiHeiryokuSumsUpper(city, kDefenderOfficers, nParam(kParamEstimateOfficers), defenders, estimated);
    }
    const int64_t base =
        attacker ? static_cast<int64_t>(nParam(kParamDouinUnits)) * kDouinPerUnit : int64_t{defenders};
    const int32_t most = quorfunc::nCalcYobiheiMax(attacker ? 1 : 0, city == target ? origin : nullptr,
                                                   attacker ? target : nullptr);
    // A lone attacker, with no other city of its force next to the target, takes reserve soldiers of
    // its own.
    int32_t lone = 0;
    if (attacker && target != nullptr) {
        bool alone = true;
        for (uint32_t k = 0; k < static_cast<uint32_t>(CCity::kNearbyNum); ++k) {
            const CCity* near = pcCity(target->eGetNearbyCity(k));
            if (near != nullptr && near->eGetNumber() != origin->eGetNumber() && eForceOf(near) != -1 &&
                eForceOf(near) == eForceOf(city)) {
                alone = false;
            }
        }
        lone = alone ? nParam(kParamLoneAttacker) : 0;
    }
    const int32_t cap = attacker ? nCalcMaxOffenceSenryoku(city, 0) : nMaxDeffenceSenryokuOf(estimated);
    const int64_t result = FuncMin<int64_t>(FuncMin<int64_t>(static_cast<int64_t>(city->nGetSoldier()) - reserve,
                                                             base + FuncMax(most, lone)),
                                            cap);
    return nClamp(result);
}

int32_t CStrategyShutsujinAlgo::nGetStandHeiryoku(CCity* src, CCity* target, ECity* alert,
                                                  int32_t alertCount) const {
    using namespace shutsujin_senryoku;
    if (src == nullptr || alert == nullptr || alertCount <= 0) {
        return nParam(kParamStand);
    }
    CCity* watched = nullptr;
    if (alertCount == 1) {
        if (target != nullptr && alert[0] == target->eGetNumber()) {
            return nParam(kParamStand);
        }
        watched = pcCity(alert[0]);
    } else {
        // The strongest alert city other than the target, the lower number on a tie, stands last.
        static constexpr E_CITYSORT kKeys[] = {CITYSORT_IS_REF_CITY, CITYSORT_SOLDIER, CITYSORT_NUMBER};
        static constexpr int32_t kOrder[] = {0, 1, 0};
        sort_func::bCitySort(alert, static_cast<uint32_t>(FuncMin(alertCount, CCity::kCityNum)), kKeys, kOrder, 3,
                             target != nullptr ? target->eGetNumber() : static_cast<ECity>(-1));
        watched = pcCity(alert[FuncMin(alertCount, CCity::kCityNum) - 1]);
    }
    if (watched == nullptr) {
        return nParam(kParamStand);
    }
    const int64_t defense = FuncMax(0, src->nCalcDefense());
    // The rating read once for the share kept and the cap: nothing between changes it.
    const int32_t rating = nRating(src->eGetForce());
    const int64_t percent = static_cast<int64_t>(nParam(kParamStandBase)) +
                            static_cast<int64_t>(rating) * nParam(kParamStandRating) + (100 - defense) / 4;
    int64_t kept = static_cast<int64_t>(watched->nGetSoldier()) * percent / 100;
    kept = FuncMax<int64_t>(kept, nParam(kParamStandLeast));
    kept = FuncMin<int64_t>(kept, nCalcMaxDeffenceSenryoku(src, 0));
    kept = FuncMin<int64_t>(kept, nKakudukeMaxSenryoku(rating, src->eGetForce(), eForceOf(target)));
    return nClamp(kept);
}

int32_t CStrategyShutsujinAlgo::nGetAttackSenryoku(CCity* src, CCity* target, ECity* alert, int32_t alertCount,
                                                   int32_t help) const {
    using namespace shutsujin_senryoku;
    if (src == nullptr) {
        return 0;
    }
    const int32_t stand = nGetStandHeiryoku(src, target, alert, alertCount);
    const int64_t douin = nGetMaxDouinHeiryoku(src, src, target, stand);
    // The food limit: what the deciding district feeds, less the part of the front-line soldiers'
    // month of food that stays untouched.
    const EForce force = src->eGetForce();
    const int64_t food = m_pDistrict != nullptr ? m_pDistrict->nGetFood() : 0;
    const int64_t e0 = FuncMax(1, nEat(force, 0));
    const int64_t e1 = nEat(force, 1);
    const int64_t front = m_pManager != nullptr ? FuncMin(m_pManager->nGetTotalKeikaiSoldier(force),
                                                          m_pManager->nGetTotalZensenSoldier(force))
                                                : 0;
    const int64_t limit = food * 100 / e0 - ((front * e1 / 100) * nParam(kParamFoodKept) / 100);
    return nClamp(FuncMin<int64_t>(douin + help, limit));
}

int32_t CStrategyShutsujinAlgo::nGetDefenceSenryoku(CCity* src, CCity* target, EForce helpForce, int32_t helpNow,
                                                    int32_t helpCut, int32_t& defenceCut) const {
    using namespace shutsujin_senryoku;
    defenceCut = 0;
    if (src == nullptr || target == nullptr) {
        return 0;
    }
    const int64_t douin = nGetMaxDouinHeiryoku(target, src, target, 0);
    const CDistrict* district = pcDistrictOf(target);
    const int64_t food = district != nullptr ? district->nGetFood() : 0;
    const int64_t fed = food * 100 / FuncMax(1, nEat(src->eGetForce(), 1));
    const int64_t cap = nGetKakudukeMaxSenryoku(src->eGetForce(), target->eGetForce());
    if (helpForce == target->eGetForce()) {
        // Help of the target's own force eats from the same stores.
        defenceCut = nClamp(FuncMin(FuncMin(fed, douin + helpCut), cap));
        return nClamp(FuncMin(FuncMin(fed, douin + helpNow), cap));
    }
    defenceCut = nClamp(FuncMin(FuncMin(fed, douin) + helpCut, cap));
    return nClamp(FuncMin(FuncMin(fed, douin) + helpNow, cap));
}

void CStrategyShutsujinAlgo::GetReinforceHeiryokuAndDefenceHeiryoku(CCity* src, CCity* target,
                                                                     CCity*& reinforceCity, int32_t& reinforce,
                                                                     CCity*& helpCity, int32_t& helpNow,
                                                                     int32_t& helpCut) const {
    using namespace shutsujin_senryoku;
    reinforceCity = nullptr;
    reinforce = 0;
    helpCity = nullptr;
    if (src == nullptr || target == nullptr) {
        return;
    }
    const EForce own = src->eGetForce();
    const CForce* defender = realm_lookup::pcValidForce(target->eGetForce());
    const int32_t least = nParam(kParamStand);
    const int64_t districtFood = static_cast<int64_t>(least) * nEat(own, 0) / 100;
    ECity reinforcers[CCity::kNearbyNum];
    ECity helpers[CCity::kNearbyNum];
    int32_t reinforcerNum = 0;
    int32_t helperNum = 0;
    for (uint32_t k = 0; k < static_cast<uint32_t>(CCity::kNearbyNum); ++k) {
        CCity* near = pcCity(target->eGetNearbyCity(k));
        if (near == nullptr || static_cast<int64_t>(near->nGetSoldier()) < 2 * static_cast<int64_t>(least)) {
            continue;
        }
        const CDistrict* district = pcDistrictOf(near);
        if (district != nullptr && district != m_pDistrict && district->nGetFood() < districtFood) {
            continue;
        }
        int32_t orderable = 0;
        quorfunc::GetEnableOrderPersonArray(near, nullptr, orderable, 1, 0, 0);
        if (orderable <= 0) {
            continue;
        }
        const EForce owner = near->eGetForce();
        if (owner != -1 && owner == own) {
            // A city of the attacker still held back this month does not count at all.
            if (near != src && nTurn() >= near->nGetAiPermitTurn()) {
                reinforcers[reinforcerNum++] = near->eGetNumber();
            }
        } else if (defender != nullptr && owner != -1 &&
                   (owner == defender->eGetNumber() || defender->nGetAliance(owner) > 0)) {
            helpers[helperNum++] = near->eGetNumber();
        }
    }
    PickShutsujinable(reinforcers, reinforcerNum, 0, m_pDistrict, own, true, reinforceCity, reinforce);
    const int32_t cut = target->bZetsudouKouka() ? 1 : 0;
    PickShutsujinable(helpers, helperNum, cut, m_pDistrict, own, false, helpCity, helpNow);
    // Valued again as if the supply cut held: the helper then may be another city.
    PickShutsujinable(helpers, helperNum, 1, m_pDistrict, own, false, helpCity, helpCut);
}

bool CStrategyShutsujinAlgo::bCheckYoyuu(int32_t attack, int32_t defence) const {
    using namespace shutsujin_senryoku;
    return attack >= static_cast<int64_t>(defence) * nParam(kParamYoyuu) / 100;
}

bool CStrategyShutsujinAlgo::bShutsujinTuujouHantei(CCity* src, CCity* target, int32_t attack,
                                                    int32_t defence) const {
    using namespace shutsujin_senryoku;
    if (src == nullptr || target == nullptr) {
        return false;
    }
    const CForce* own = realm_lookup::pcValidForce(src->eGetForce());
    const EForce unionTarget = static_cast<EForce>(g_GameData.pGetGameBlock()->nGet<SGameBlock::kUnionField>());
    int64_t ratio = 0;
    if (own != nullptr && own->IsUnionMember() && target->eGetForce() != -1 && target->eGetForce() == unionTarget) {
        ratio = nParam(kParamRatioUnion);
    } else {
        const int64_t rating = FuncMin(nRating(src->eGetForce()), nRating(target->eGetForce()));
        ratio = nParam(kParamRatioBase) +
                rating * nParam(kParamRatioRating) * FuncMax(0, target->nCalcDefense()) / 100;
    }
    const int64_t threshold = FuncMinMax<int64_t>(nParam(kParamJudgeLeast), static_cast<int64_t>(defence) * ratio / 100,
                                                  static_cast<int64_t>(defence) + kJudgeSpan);
    return attack >= threshold;
}

bool CStrategyShutsujinAlgo::bCheckDokusen(CCity* target, int32_t attack) const {
    using namespace shutsujin_senryoku;
    if (target == nullptr) {
        return false;
    }
    const int64_t recover = quorfunc::CalcRecoverSoldierNum(target);
    return target->nGetWoundSoldier() >= nParam(kParamDokusenWounded) &&
           attack < (target->nGetSoldier() + recover) * nParam(kParamYoyuu) / 100 &&
           recover >= static_cast<int64_t>(attack) * nParam(kParamDokusenRecover) / 100;
}

bool CStrategyShutsujinAlgo::bCheckLastChance(CCity* target) const {
    using namespace shutsujin_senryoku;
    const CForce* force = target != nullptr ? realm_lookup::pcValidForce(target->eGetForce()) : nullptr;
    if (force == nullptr) {
        return false;
    }
    for (const EHisaku plan : kaeLastChancePlan) {
        int32_t left = 0;
        if (force->bHisakuTarget(plan, &left, nullptr, nullptr, nullptr) && left == 1) {
            return true;
        }
    }
    return false;
}

int32_t CStrategyShutsujinAlgo::nCalcTotalShikiHeiryoku(CCity* city, int32_t n) const {
    return nGetShikiHeiryokuSumUpperX(city, n);
}
