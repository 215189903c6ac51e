// The transport decision: the strength each city should hold and what it lacks or can spare, the
// district's transport level, the sources and targets, the priority of the targets, and for each
// source the destination, the leader and the soldiers and arms it sends.
#include "strategy/ai/strategy_yusou_algo.h"

#include <cstdint>
#include <limits>

#include "core/lowlib/func_min_max.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/force_cities.h"
#include "gamedata/realm/gunzei.h"
#include "rules/quorfunc.h"
#include "rules/realm_lookup.h"
#include "strategy/ai/strategy_algo_manager.h"
#include "strategy/ai/strategy_algo_strengths.h"
#include "strategy/ai/strategy_algo_work_tables.h"

// File-local helpers, named for the library's unity batches.
namespace ai_yusou {

// Sizes the source and target arrays, and also bounds the force numbers tried in
// bTopTotalHeiryoku.
constexpr int32_t kYusouCityNum = CStrategyYusouAlgo::kCityNum;
constexpr int32_t kYusouUnlimited = std::numeric_limits<int32_t>::max();
constexpr int32_t kYusouPlan = 4;  // the secret plan that frees a transport's rations
// Arms 5, 4, 3, 6 and 2, in the order they are weighed.
constexpr int32_t kYusouLaterArms[] = {5, 4, 3, 6, 2};
// Tuning parameters.
enum : int32_t {
    kYusouParamWakeTurn = 123,
    kYusouParamLeastWithPlan = 148,
    kYusouParamLeast = 149,
    kYusouParamLeastArms = 911,
    kYusouParamRearKeep = 1142,
    kYusouParamShadowLeast = 1143,
    kYusouParamShadowShare = 1144,
    kYusouParamTopShare = 1169,
    kYusouParamGiveShare = 1170,
    kYusouParamAskShare = 1171,
};

int32_t nYusouP(int32_t n) { return nAdjustParam(n); }

// Percentages are multiplied in 64 bits and narrowed here afterwards: 30,000,000 * 150 would
// overflow 32 bits, while the result after dividing by 100, 45,000,000, fits.
int32_t nYusouClamp(int64_t v) {
    return static_cast<int32_t>(FuncMinMax<int64_t>(std::numeric_limits<int32_t>::min(), v, kYusouUnlimited));
}

}  // namespace ai_yusou

using namespace ai_yusou;

int32_t CStrategyYusouAlgo::nJissitsu(const CCity* city) const {
    if (city == nullptr) {
        return 0;
    }
    // While bCheckExecute runs, the strength comes from its snapshot; at any other time it is
    // computed from the city as it stands.
    return m_pcStrengths != nullptr ? m_pcStrengths->nOf(*city) : city->nGetJissitsuHeiryoku();
}

bool CStrategyYusouAlgo::bZensen(const CCity* city) const {
    return city != nullptr && m_pManager != nullptr && m_pManager->bIsJissitsuZensenCity(city->eGetNumber());
}

bool CStrategyYusouAlgo::bShadow(const CCity* city) const {
    return city != nullptr && m_pManager != nullptr && m_pManager->bIsShadowStriker(city->eGetNumber());
}

bool CStrategyYusouAlgo::bMid(const CCity* city) const {
    return city != nullptr && m_pManager != nullptr && m_pManager->bIsMidFielder(city->eGetNumber());
}

// Uses city and m_pManager without testing them, so callers must have done so. A front city that
// is not itself marked as near the front is measured by the figure covering the two largest
// watched cities, any other by the largest alone.
int32_t CStrategyYusouAlgo::nGetKeikaiHeiryoku(const CCity* city) const {
    const ECity n = city->eGetNumber();
    return bZensen(city) && !m_pManager->bIsJissitsuZensenNearbyCity(n)
               ? m_pManager->nGetMaxAndMaxSecondKeikaiCityJissitsuSoldier(n)
               : m_pManager->nGetMaxKeikaiCityJissitsuSoldier(n);
}

int32_t CStrategyYusouAlgo::nCalcMaxSenryoku(const CCity* city) const {
    if (city == nullptr || m_pManager == nullptr) {
        return 0;
    }
    int32_t strength = nCalcMaxOffenceSenryoku(city, 0);
    // A front city watching two or more cities has to attack and hold at once, so its defence
    // strength is added to the offence.
    if (bZensen(city) && m_pManager->nGetKeikaiCityNum(city->eGetNumber()) >= 2) {
        strength += nCalcMaxDeffenceSenryoku(city, 0);
    }
    return strength;
}

// Positive means the city lacks strength against what it watches, never beyond what it can use.
// With a watched strength of 10,000, a share of 120, a maximum of 9,000 and 7,000 present, the
// result is min(12000, 9000) - 7000 = 2000.
int32_t CStrategyYusouAlgo::nCalcFusokuHeiryoku(const CCity* city) const {
    if (city == nullptr || m_pManager == nullptr) {
        return 0;
    }
    const int32_t wanted = nYusouClamp(static_cast<int64_t>(nGetKeikaiHeiryoku(city)) * nYusouP(kYusouParamAskShare) / 100);
    return FuncMin(wanted, nCalcMaxSenryoku(city)) - nJissitsu(city);
}

// Measures against the city's maximum alone, so a city may lack strength here while
// nCalcFusokuHeiryoku already finds it sufficient.
int32_t CStrategyYusouAlgo::nCalcMaxFusokuHeiryoku(const CCity* city) const {
    return city != nullptr ? nCalcMaxSenryoku(city) - nJissitsu(city) : 0;
}

// What may be given is counted in soldiers, not in the strength that nJissitsu measures. Zero or
// less means the city has nothing to spare.
int32_t CStrategyYusouAlgo::nCalcYusouYoryoku(const CCity* city) const {
    if (city == nullptr || m_pManager == nullptr) {
        return 0;
    }
    const int32_t kept = nYusouClamp(static_cast<int64_t>(nGetKeikaiHeiryoku(city)) * nYusouP(kYusouParamGiveShare) / 100);
    return city->nGetSoldier() - FuncMin(kept, nCalcMaxSenryoku(city));
}

int32_t CStrategyYusouAlgo::nCalcMaxYojouHeiryoku(const CCity* city) const {
    return city != nullptr ? city->nGetSoldier() - nCalcMaxSenryoku(city) : 0;
}

bool CStrategyYusouAlgo::bTopTotalHeiryoku() const {
    const CForce* own = pGetForce();
    if (own == nullptr) {
        return false;
    }
    const int32_t total = own->CalcTotalAllSoldier();
    for (int32_t f = 0; f < kYusouCityNum; ++f) {
        const CForce* force = realm_lookup::pcValidForce(static_cast<EForce>(f));
        // Only a strictly larger total beats the own force, so a tie still counts as top, and
        // meeting the own force in the loop changes nothing.
        if (force != nullptr && force->CalcTotalAllSoldier() > total) {
            return false;
        }
    }
    return true;
}

int32_t CStrategyYusouAlgo::nCalcBackDeployHeiryoku(const CCity* city) const {
    if (city == nullptr || m_pManager == nullptr) {
        return 0;
    }
    if (!bShadow(city)) {
        return nYusouP(kYusouParamRearKeep);
    }
    // -1 marks that no neighbouring front city of the same force was found, which keeps it apart
    // from a neighbour with 0 soldiers.
    int32_t least = -1;
    for (uint32_t slot = 0; slot < CCity::kNearbyNum; ++slot) {
        const CCity* n = realm_lookup::pcBoundCity(city->eGetNearbyCity(slot));
        if (n != nullptr && n->eGetForce() == city->eGetForce() && m_pManager->bIsZensenCity(n->eGetNumber())) {
            least = least < 0 ? n->nGetSoldier() : FuncMin(least, n->nGetSoldier());
        }
    }
    const int64_t share = static_cast<int64_t>(FuncMax(least, 0)) * nYusouP(kYusouParamShadowShare) / 100;
    const int32_t f = bTopTotalHeiryoku() ? nYusouP(kYusouParamTopShare) : 100;
    // The floor is applied before the last percentage, so the result can end below it: a share of
    // 4,000, a floor of 3,000 and a factor of 80 give 3,200, but a share of 2,000 gives 2,400.
    return nYusouClamp(FuncMax<int64_t>(share, nYusouP(kYusouParamShadowLeast)) * f / 100);
}

// Smaller levels are more urgent: 0 for a front city short against what it watches, 1 for one
// merely below its maximum, 2 for a shadow city and 3 for a midfield city below theirs. The
// comparisons keep a less urgent city from replacing a level already found.
int32_t CStrategyYusouAlgo::eGetYusouLevel() const {
    int32_t level = kLevelNone;
    if (m_pDistrict == nullptr) {
        return level;
    }
    for (int32_t i = 0; i < m_pDistrict->nGetManagingCityNum(); ++i) {
        const CCity* city = m_pDistrict->pcGetManagingCity(i);
        if (city == nullptr) {
            continue;
        }
        const bool lacking = nJissitsu(city) < nCalcMaxSenryoku(city);
        if (bZensen(city)) {
            if (nCalcFusokuHeiryoku(city) > 0) {
                level = 0;
            } else if (lacking && level > 1) {
                level = 1;
            }
        } else if (bShadow(city)) {
            level = lacking && level > 2 ? 2 : level;
        } else if (bMid(city)) {
            level = lacking && level > 3 ? 3 : level;
        }
    }
    return level;
}

// Decides whether a load is worth sending. arms is indexed up to 6, so it must hold at least seven
// entries.
bool CStrategyYusouAlgo::bCheckMinResorce(int32_t soldiers, const int32_t* arms) const {
    const CForce* force = pGetForce();
    if (force == nullptr || arms == nullptr) {
        return false;
    }
    // Plan 4 switches to its own minimum only while its counter stands at 1 or the plan is
    // boosted.
    const bool planned = force->eGetHisakuActive() == kYusouPlan && (force->nGetHisakuCounter() == 1 || force->IsHisakuBoost());
    // A single piece of arm 0 or 1 justifies a transport; the other arms must reach a minimum of
    // their own.
    if (soldiers >= nYusouP(planned ? kYusouParamLeastWithPlan : kYusouParamLeast) || arms[0] > 0 || arms[1] > 0) {
        return true;
    }
    for (const int32_t arm : kYusouLaterArms) {
        if (arms[arm] >= nYusouP(kYusouParamLeastArms)) {
            return true;
        }
    }
    return false;
}

// True means that both lists have at least one city. Sources come from this district, whereas
// targets are sought over the whole force. After false the lists may be partly filled and must not
// be used.
bool CStrategyYusouAlgo::bCheckExecute(ECity* sources, int32_t& nSources, ECity* targets, int32_t& nTargets) {
    nSources = 0;
    nTargets = 0;
    CForce* force = pGetForce();
    if (m_pDistrict == nullptr || m_pManager == nullptr || force == nullptr) {
        return false;
    }
    if ((!bCheckPlayerIninYusouPlan(static_cast<ETransPlan>(0)) && !bCheckPlayerIninYusouPlan(static_cast<ETransPlan>(1))) ||
        !bCheckWakeTurn(nYusouP(kYusouParamWakeTurn)) || !bCheckDifficulty() || !bCheckNaturalRank()) {
        return false;
    }
    int32_t cityTotal = 0;
    ForEachManagingCity(*force, [&cityTotal](const CCity&) { ++cityTotal; });
    // Counted over the force: with a single city there is nowhere to send anything.
    if (cityTotal < 2) {
        return false;
    }
    CStrategyAlgoWorkTables& tables = m_pManager->GetWorkTables();
    if (!tables.bReservePersonLists()) {
        return false;
    }
    // From here on the realm is only asked: every city's strength is read once for all the questions.
    const CJissitsuSnapshot strengths;
    // Clears the member on every way out, because the snapshot is a local and the pointer would
    // otherwise dangle. held is declared after strengths and so destroyed before it, which means
    // the pointer is gone while the snapshot still exists.
    struct SHeld {
        const CJissitsuSnapshot*& rpHeld;
        ~SHeld() { rpHeld = nullptr; }
    } const held{m_pcStrengths};
    m_pcStrengths = &strengths;
    // Taken after the snapshot is in place, so the level and the later tests rest on the same
    // strengths.
    const int32_t level = eGetYusouLevel();

    for (int32_t i = 0; i < m_pDistrict->nGetManagingCityNum() && nSources < kYusouCityNum; ++i) {
        CCity* city = m_pDistrict->pcGetManagingCity(i);
        if (city == nullptr) {
            return false;
        }
        const ECity number = city->eGetNumber();
        if (bZensen(city)) {
            // A front city may give only from a surplus. At level 0 that is anything above the
            // largest strength it watches, so it can help a city in need; otherwise it must exceed
            // its own maximum. Cities off the front skip this test.
            const int32_t surplus = level == 0
                                        ? nJissitsu(city) - m_pManager->nGetMaxKeikaiCityJissitsuSoldier(number)
                                        : nCalcMaxYojouHeiryoku(city);
            if (surplus <= 0) {
                continue;
            }
        }
        EPerson* officers = tables.pGetPersonList(number);
        int32_t& count = tables.pGetPersonCounts()[number];
        // The row and count are refilled for each source still in question, replacing what the
        // shared tables held for that city.
        count = 0;
        quorfunc::GetEnableOrderPersonArray(city, officers, count, 0, 0, 0);
        if (bIsAlgoPermitted(city) && count > 0 && city->bIsStay()) {
            sources[nSources++] = number;
        }
    }
    if (nSources == 0) {
        return false;
    }

    // A player's district under transport plan 1 sends to its designated city alone, whatever the
    // level.
    const bool designatedOnly = m_pDistrict->IsPlayers() && m_pDistrict->eGetTransPlan() == 1;
    ForEachManagingCity(*force, [&](const CCity& city) {
        const ECity number = city.eGetNumber();
        if (nTargets >= kYusouCityNum || nCalcMaxFusokuHeiryoku(&city) < 1) {
            return;
        }
        // A city that any army in use is heading for is passed over, whichever force the army
        // belongs to. The return leaves the lambda, so the walk goes on with the next city.
        for (int32_t g = 0; g < CGunzei::kGunzeiNum; ++g) {
            const CGunzei* army = pcBound(cGetGunzeiElement()->pcGetGunzei(static_cast<EGunzei>(g)));
            if (army != nullptr && army->IsUsed() && army->eGetTargetCity() == number) {
                return;
            }
        }
        bool target = false;
        if (designatedOnly) {
            target = number == m_pDistrict->eGetTransTarget();
        } else {
            const bool zensen = bZensen(&city);
            const bool shadow = bShadow(&city);
            const bool mid = bMid(&city);
            // The level picks one class of city, and a need for arms widens the choice to the more
            // urgent classes. At level 2, shadow cities qualify outright, front cities only if
            // they need arms, and midfield cities not at all.
            target = (level <= 1 && zensen) || (level == 2 && shadow) || (level == 3 && mid) ||
                     (bCheckNeedHeisou(&city, 0, nullptr) && (zensen || (shadow && level >= 2) || (mid && level >= 3)));
        }
        if (target) {
            targets[nTargets++] = number;
        }
    });
    return nTargets > 0;
}

void CStrategyYusouAlgo::Update(CTacMainBase* screen) {
    if (m_pDistrict == nullptr) {
        return;
    }
    ECity sources[kYusouCityNum];
    ECity targets[kYusouCityNum];
    // Entries beyond the counts stay -1, so an unused place never looks like city 0.
    for (int32_t i = 0; i < kYusouCityNum; ++i) {
        sources[i] = static_cast<ECity>(-1);
        targets[i] = static_cast<ECity>(-1);
    }
    int32_t nSources = 0;
    int32_t nTargets = 0;
    // The snapshot is already released when LoopCity starts, so strengths asked from there on
    // follow the changes its transports make.
    if (bCheckExecute(sources, nSources, targets, nTargets)) {
        LoopCity(screen, sources, nSources, targets, nTargets);
    }
}
