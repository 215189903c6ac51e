// The transport decision's loop over its sources: the priority words of the cities, the order of the
// targets, the destination and leader of each source, the soldiers and arms it sends, and the commit.
#include <cstdint>
#include <limits>

#include "core/lowlib/func_min_max.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/hisaku.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/force_cities.h"
#include "gamedata/realm/gunzei.h"
#include "rules/city_util.h"
#include "rules/realm_lookup.h"
#include "rules/sort_func.h"
#include "strategy/ai/strategy_algo_manager.h"
#include "strategy/ai/strategy_algo_util.h"
#include "strategy/ai/strategy_algo_work_tables.h"
#include "strategy/ai/strategy_yusou_algo.h"
#include "strategy/commands/strategy_yusou_cmd_ctrl.h"

// File-local helpers, named for the library's unity batches.
namespace ai_yusou_loop {

constexpr int32_t kLoopCityNum = CStrategyYusouAlgo::kCityNum;
constexpr int32_t kLoopHeisouNum = CStrategyYusouAlgo::kHeisouNum;
// Acts as "no limit" in the FuncMin chains of LoopCity, where the largest int32 gives way to any
// real limit.
constexpr int32_t kLoopUnlimited = std::numeric_limits<int32_t>::max();
constexpr int32_t kLoopSoldierMax = 999999;
// While the district holds less food than this, no further transport leaves unless rations are
// free.
constexpr int32_t kLoopFoodLeast = 10000;
constexpr EHisaku kLoopPlan = static_cast<EHisaku>(4);  // the secret plan that frees a transport's rations
constexpr int32_t kLoopFromAi = 1;
// The priority flags of a city, most urgent first.
constexpr int32_t kFlagBundan = 16;
constexpr int32_t kFlagShortage = 8;
constexpr int32_t kFlagPlan = 4;
constexpr int32_t kFlagPlayer = 2;
constexpr int32_t kFlagAim = 1;
// The flags are distinct powers of two, so one flag outweighs all lower ones together: 8 is more
// than 4 + 2 + 1 = 7. LoopCity relies on this when it compares whole words with >= instead of
// testing single bits.
constexpr int32_t kLoopFlags[] = {kFlagBundan, kFlagShortage, kFlagPlan, kFlagPlayer, kFlagAim};
// Arms 5, 4, 3, 6 and 2, in the order they are weighed.
constexpr int32_t kLoopLaterArms[] = {5, 4, 3, 6, 2};
constexpr int32_t kLoopParamFoodKeep = 93;
// Force aims.
constexpr int32_t kAimForce = 1;
constexpr int32_t kAimCities = 2;

// Saturates at either end of int32, so an oversized 64-bit food figure becomes the largest int32
// instead of wrapping to a negative one.
int32_t nLoopClamp(int64_t v) {
    return static_cast<int32_t>(FuncMinMax<int64_t>(std::numeric_limits<int32_t>::min(), v, kLoopUnlimited));
}

// The city's number when it lies in the realm's 40 cities, else -1.
int32_t nLoopIndex(ECity city) {
    // The unsigned comparison turns a negative number such as -1 into a huge one, so a single test
    // rejects both ends of the range.
    return static_cast<uint32_t>(city) < static_cast<uint32_t>(kLoopCityNum) ? static_cast<int32_t>(city) : -1;
}

// Sets flag on every neighbour of the city (numbers outside the realm are passed over).
void FlagNeighbours(int32_t* words, ECity city, int32_t flag) {
    // A city that cannot be found flags nothing. Flags are ORed in, so a city beside several
    // flagged ones keeps what earlier calls set.
    const CCity* c = realm_lookup::pcBoundCity(city);
    if (c == nullptr) {
        return;
    }
    for (uint32_t slot = 0; slot < CCity::kNearbyNum; ++slot) {
        if (const int32_t n = nLoopIndex(c->eGetNearbyCity(slot)); n >= 0) {
            words[n] |= flag;
        }
    }
}

// Sorts the cities by value (descending) and number (ascending), keeping the earlier order among
// equals.
template <class F>
void SortByValue(ECity* list, int32_t count, F value) {
    // The values go into the per-city temporary data of sort_func, which the sort then reads as
    // its key. Each sort here overwrites that data, so every value must be set before the call and
    // none can be expected to survive the next sort.
    for (int32_t i = 0; i < count; ++i) {
        sort_func::SetCityTmpData(list[i], value(list[i]));
    }
    static constexpr E_CITYSORT kKeys[] = {CITYSORT_TMP_DATA, CITYSORT_NUMBER};
    static constexpr int32_t kAscending[] = {0, 1};
    sort_func::bCitySort(list, static_cast<uint32_t>(count), kKeys, kAscending, 2, static_cast<ECity>(-1));
}

// Sorts the cities by value alone (descending), keeping the earlier order among equals.
template <class F>
void SortByValueOnly(ECity* list, int32_t count, F value) {
    for (int32_t i = 0; i < count; ++i) {
        sort_func::SetCityTmpData(list[i], value(list[i]));
    }
    static constexpr E_CITYSORT kKeys[] = {CITYSORT_TMP_DATA};
    static constexpr int32_t kAscending[] = {0};
    sort_func::bCitySort(list, static_cast<uint32_t>(count), kKeys, kAscending, 1, static_cast<ECity>(-1));
}

int32_t nWord(const int32_t* words, ECity city) {
    const int32_t n = nLoopIndex(city);
    // A number outside the realm reads as a word without flags instead of indexing past the 40
    // entries.
    return n >= 0 ? words[n] : 0;
}

}  // namespace ai_yusou_loop

using namespace ai_yusou_loop;

// Sources and targets come prepared by the caller, and the flags that do not depend on soldiers
// are set once before the loop. Each round then takes one source, picks a reachable target, a
// leader, soldiers and arms, and commits through PostProcess. A source that has too little to give
// or no destination is skipped with continue, while a missing city, leader or plan decision
// returns and leaves the remaining sources untried. nSources is counted down in place, so the
// caller sees how many were left.
void CStrategyYusouAlgo::LoopCity(CTacMainBase* screen, ECity* sources, int32_t& nSources, ECity* targets,
                                  int32_t& nTargets) {
    CForce* force = pGetForce();
    if (force == nullptr || m_pDistrict == nullptr || m_pManager == nullptr) {
        return;
    }
    const EForce own = force->eGetNumber();
    CStrategyAlgoWorkTables& tables = m_pManager->GetWorkTables();

    // 1. Sources: taken from the end, so an interior city that backs nobody, with the most soldiers and
    // the lowest number, goes first.
    {
        static constexpr E_CITYSORT kKeys[] = {CITYSORT_NOT_FRONT_LINE2, CITYSORT_SHADOW_STRIKER, CITYSORT_MID_FIELDER,
                                               CITYSORT_SOLDIER, CITYSORT_NUMBER};
        static constexpr int32_t kAscending[] = {1, 0, 0, 1, 0};
        sort_func::bCitySort(sources, static_cast<uint32_t>(nSources), kKeys, kAscending, 5, static_cast<ECity>(-1));
    }
    // 2. Free rations.
    const bool free = force->eGetHisakuActive() == kLoopPlan && force->IsHisakuBoost();

    // 3. Priority words.
    int32_t words[kLoopCityNum] = {};
    bool isTarget[kLoopCityNum] = {};
    {
        ECity list[kLoopCityNum];
        const int32_t n = city_util::nGatherBundanKaifukuCity(list, own);
        for (int32_t i = 0; i < n && i < kLoopCityNum; ++i) {
            // The flag goes to the neighbours of each gathered city, since those are the places
            // from which it can be reached; the loop stops at the array size whatever count came
            // back.
            FlagNeighbours(words, list[i], kFlagBundan);
        }
    }
    const int32_t aim = force->nGetAiming();
    // Aim flags are left out for a player's district, when bCheckIF(0) holds, or when the force
    // has no aim.
    if (!m_pDistrict->IsPlayers() && !CStrategyAlgoUtil::bCheckIF(0) && aim != 0) {
        ECity list[kLoopCityNum];
        int32_t n = 0;
        GetShutsujinTargetCity(force, list, n);
        for (int32_t i = 0; i < n && i < kLoopCityNum; ++i) {
            const CCity* target = realm_lookup::pcBoundCity(list[i]);
            if (target == nullptr) {
                continue;
            }
            // Under these two aims a target city counts only while its owner is an enemy of the
            // force.
            if ((aim == kAimCities || aim == kAimForce) && !force->IsJissitsuEnemy(target->eGetForce())) {
                continue;
            }
            FlagNeighbours(words, list[i], kFlagAim);
        }
    }
    const int32_t plan = m_pDistrict->eGetPlan();
    for (int32_t c = 0; c < kLoopCityNum; ++c) {
        const CCity* city = realm_lookup::pcBoundCity(static_cast<ECity>(c));
        if (city == nullptr) {
            continue;
        }
        const bool inside = city->eGetDistrict() == m_pDistrict->eGetNumber();
        // Plan 2 marks the cities outside this district and plan 0 those inside it. Plan 1 depends
        // on a single target city and is handled after the loop.
        if ((plan == 2 && !inside) || (plan == 0 && inside)) {
            words[c] |= kFlagPlan;
        }
        const CForce* owner = realm_lookup::pcValidForce(city->eGetForce());
        if (owner != nullptr && owner->IsPlayers() && force->IsJissitsuEnemy(owner->eGetNumber())) {
            FlagNeighbours(words, static_cast<ECity>(c), kFlagPlayer);
        }
    }
    if (plan == 1 && nLoopIndex(m_pDistrict->eGetPlanTarget()) >= 0) {
        FlagNeighbours(words, m_pDistrict->eGetPlanTarget(), kFlagPlan);
    }
    for (int32_t i = 0; i < nTargets; ++i) {
        // Indexing by city number lets a strict source be checked against the targets without a
        // search.
        if (const int32_t n = nLoopIndex(targets[i]); n >= 0) {
            isTarget[n] = true;
        }
    }

    // 4. One transport per source.
    while (nSources > 0 && (free || m_pDistrict->nGetFood() >= kLoopFoodLeast)) {
        // Read again each round, because a transport committed in the round before may have
        // changed the level.
        const int32_t level = eGetYusouLevel();
        int32_t highest = 0;
        for (int32_t c = 0; c < kLoopCityNum; ++c) {
            const CCity* city = realm_lookup::pcBoundCity(static_cast<ECity>(c));
            if (city == nullptr) {
                continue;
            }
            // The shortage flag is the one that follows current soldier numbers, so it is set or
            // cleared each round while the other flags stay as they were set above.
            words[c] = nCalcFusokuHeiryoku(city) > 0 ? (words[c] | kFlagShortage) : (words[c] & ~kFlagShortage);
        }
        // Finds the most urgent flag held by a city of this force. With words 10 (8 + 2) and 4 the
        // result is 8.
        ForEachManagingCity(*force, [&](const CCity& city) {
            for (const int32_t flag : kLoopFlags) {
                if ((nWord(words, city.eGetNumber()) & flag) != 0) {
                    highest = FuncMax(highest, flag);
                }
            }
        });

        const ECity from = sources[nSources - 1];
        // The source is consumed before any test, so every continue below still moves the loop
        // towards its end.
        sources[--nSources] = static_cast<ECity>(-1);
        CCity* s = realm_lookup::pcBoundCity(from);
        if (s == nullptr) {
            return;
        }
        const bool zensen = bZensen(s);
        const bool shadow = bShadow(s);
        const bool mid = bMid(s);
        int32_t giving = 0;
        // An estimate of what the source could give, by its position. The more exposed the city
        // and the milder the level, the more it is held to its surplus over what it should hold;
        // otherwise it may go down to the soldiers it keeps back.
        if (zensen) {
            giving = level == 0 ? nCalcYusouYoryoku(s) : nCalcMaxYojouHeiryoku(s);
        } else if (shadow) {
            giving = level <= 1 ? s->nGetSoldier() - nCalcBackDeployHeiryoku(s) : nCalcMaxYojouHeiryoku(s);
        } else if (mid && level >= 3) {
            giving = nCalcMaxYojouHeiryoku(s);
        } else {
            giving = s->nGetSoldier() - nCalcBackDeployHeiryoku(s);
        }
        int32_t stocks[kLoopHeisouNum];
        for (int32_t arm = 0; arm < kLoopHeisouNum; ++arm) {
            stocks[arm] = s->nGetHeisouNum(static_cast<EHeisou>(arm));
        }
        // A cheap first test with the full stocks of arms. The real amounts are smaller or equal
        // and are tested again before the commit.
        if (!bCheckMinResorce(giving, stocks)) {
            continue;
        }

        // Strict mode and the order of the targets.
        ECity considered[kLoopCityNum];
        int32_t nConsidered = 0;
        const bool strict = zensen && level <= 1;
        if (strict) {
            // A front-line source that is itself a target with the most urgent flag keeps its
            // soldiers.
            if (nLoopIndex(from) >= 0 && isTarget[from] && (nWord(words, from) & highest) != 0) {
                continue;
            }
            for (int32_t i = 0; i < nTargets; ++i) {
                considered[i] = targets[i];
            }
            // With highest 8, a word of 10 qualifies and a word of 7 does not. When no city has a
            // flag, every target qualifies.
            const auto candidate = [&](ECity c) { return highest <= 0 || nWord(words, c) >= highest ? 1 : 0; };
            SortByValueOnly(considered, nTargets, candidate);
            // The sort has put the qualifying targets first, so counting up to the first failure
            // cuts off the rest.
            while (nConsidered < nTargets && candidate(considered[nConsidered]) != 0) {
                ++nConsidered;
            }
        } else {
            for (int32_t i = 0; i < nTargets; ++i) {
                considered[i] = targets[i];
            }
            nConsidered = nTargets;
            SortByValueOnly(considered, nConsidered, [&](ECity c) { return nWord(words, c); });
        }
        SortByValue(considered, nConsidered,
                    [&](ECity c) { return nCalcFusokuHeiryoku(realm_lookup::pcBoundCity(c)); });
        // At level 0 the targets rank by their shortage against alert neighbours; at the other
        // levels this sort ranks them by room below what they should hold, ties going to the lower
        // number.
        if (level != 0) {
            SortByValue(considered, nConsidered,
                        [&](ECity c) { return nCalcMaxFusokuHeiryoku(realm_lookup::pcBoundCity(c)); });
        }
        CCity* d = nullptr;
        int32_t turns = 0;
        // Takes the first target in order that can be reached. The loop stops at once, so turns
        // still belongs to the chosen city when the food and the command are worked out.
        for (int32_t i = 0; i < nConsidered && d == nullptr; ++i) {
            CCity* c = realm_lookup::pcBoundCity(considered[i]);
            if (c != nullptr && c != s) {
                turns = city_util::nGetYusouNeedTurn(s, c);
                d = turns > 0 ? c : nullptr;
            }
        }
        if (d == nullptr) {
            continue;
        }

        // The leader: the greatest command (an unlimited one first), then the lowest number.
        EPerson* officers = tables.pGetPersonList(from);
        const int32_t nOfficers = officers != nullptr ? tables.pGetPersonCounts()[from] : 0;
        {
            static constexpr E_PERSONSORT kKeys[] = {PERSONSORT_SHIKI_HEIRYOKU, PERSONSORT_NUMBER};
            static constexpr int32_t kAscending[] = {0, 1};
            sort_func::bPersonSort(officers, static_cast<uint32_t>(nOfficers), kKeys, kAscending, 2,
                                   static_cast<EPerson>(-1), nullptr, nullptr);
        }
        CPerson* leader = nOfficers > 0 ? realm_lookup::pcValidPerson(officers[0]) : nullptr;
        if (leader == nullptr) {
            return;
        }

        // The food limit, the level cap and the soldiers.
        int32_t fed = kLoopUnlimited;
        if (!free) {
            // Food per hundred soldiers for the whole journey, widened to 64 bits before
            // multiplying: a rate of 20 over 3 turns gives 60.
            const int64_t eat = static_cast<int64_t>(nGetEatFoodOneMonthPerHundred(own, 0, 1)) * turns;
            const int32_t front = FuncMin(m_pManager->nGetTotalZensenSoldier(own), m_pManager->nGetTotalKeikaiSoldier(own));
            const int64_t kept = static_cast<int64_t>(front) * nGetEatFoodOneMonthPerHundred(own, 1, 0) / 100 *
                                 nAdjustParam(kLoopParamFoodKeep) / 100;
            // The divisor is at least 1, so a rate of zero cannot divide by zero. A negative limit
            // ends as 0 soldiers below.
            fed = nLoopClamp(static_cast<int64_t>(m_pDistrict->nGetFood()) * 100 / FuncMax<int64_t>(1, eat) - kept);
        }
        int32_t cap = kLoopUnlimited;
        if (level == kLevelNone) {
            // No city wants soldiers at this level, so the transport can carry arms alone.
            cap = 0;
        } else if (zensen) {
            const int32_t x = FuncMin(nCalcMaxFusokuHeiryoku(d), nCalcMaxYojouHeiryoku(s));
            if (level == 0) {
                // A target with a shortage takes no more than that shortage, unless it has the
                // most urgent flag. With a shortage of 3000 and 5000 to spare, 3000 go; with the
                // flag, 5000.
                const bool shortTarget = nCalcFusokuHeiryoku(d) > 0 && (nWord(words, d->eGetNumber()) & kFlagBundan) == 0;
                cap = shortTarget ? FuncMin(nCalcFusokuHeiryoku(d), nCalcYusouYoryoku(s)) : nCalcYusouYoryoku(s);
            } else {
                cap = x;
            }
        } else if ((shadow && level >= 2) || (mid && level >= 3)) {
            cap = FuncMin(nCalcMaxFusokuHeiryoku(d), nCalcMaxYojouHeiryoku(s));
        }
        int32_t possible = 0;
        int32_t possibleArms[kLoopHeisouNum] = {};
        s->bGetPossibleYusouValue(d->eGetNumber(), leader->eGetNumber(), possible, possibleArms);
        const int32_t room = kLoopSoldierMax - d->nGetJissitsuHeiryoku();
        // The tightest limit wins and a negative one becomes 0. With possible 8000, room 90000,
        // cap 5000, fed 6000 and 4500 above the soldiers kept back, 4500 leave.
        const int32_t soldiers = FuncMax(
            0, FuncMin(FuncMin(FuncMin(possible, room), FuncMin(cap, fed)), s->nGetSoldier() - nCalcBackDeployHeiryoku(s)));

        // The arms: a city that keeps its arms gives only what it holds beyond its own need.
        const bool keeps = zensen || shadow || (mid && level >= 3);
        int32_t arms[kLoopHeisouNum] = {};
        for (int32_t arm = 0; arm < 2; ++arm) {
            const EHeisou h = static_cast<EHeisou>(arm);
            // A negative need is a surplus, so negating it gives what the source can spare: -300
            // allows 300, while a need of 200 gives -200 and ends as 0.
            const int32_t spare = keeps ? -nCalcNeedHeisouNum(h, s, 0, nullptr) : kLoopUnlimited;
            arms[arm] = FuncMax(0, FuncMin(FuncMin(nCalcNeedHeisouNum(h, d, 0, nullptr), stocks[arm]),
                                           FuncMin(spare, possibleArms[arm])));
        }
        // The order matters: each need is worked out with the soldiers and the arms already
        // chosen, and arms not yet weighed count as 0.
        for (const int32_t arm : kLoopLaterArms) {
            const EHeisou h = static_cast<EHeisou>(arm);
            // The source-side limit is measured on the source: its need once the transport's soldiers
            // and arms have left it, negated, is what it can spare of this arm.
            int32_t limit = kLoopUnlimited;
            if (keeps) {
                int32_t negated[kLoopHeisouNum];
                for (int32_t k = 0; k < kLoopHeisouNum; ++k) {
                    negated[k] = -arms[k];
                }
                limit = -nCalcNeedHeisouNum(h, s, -soldiers, negated);
            }
            arms[arm] = FuncMax(0, FuncMin(FuncMin(stocks[arm], nCalcNeedHeisouNum(h, d, soldiers, arms)),
                                           FuncMin(possibleArms[arm], limit)));
        }
        if (!bCheckMinResorce(soldiers, arms)) {
            continue;
        }

        // The transport's secret plan and its search.
        const CHisaku* record = pcBound(cGetHisakuElement()->pcGetHisaku(kLoopPlan));
        // A missing record or a zero decision ends the whole loop before this transport is
        // committed.
        if (record == nullptr || DecideHisakuHatsudou(screen, force, record, soldiers, turns) == 0) {
            return;
        }
        DecideKensaku(force, record);

        SStrategyYusouCmdParam param{};
        param.pPerson = leader;
        param.pSourceCity = s;
        param.pTargetCity = d;
        param.nSoldier = soldiers;
        for (int32_t arm = 0; arm < kLoopHeisouNum; ++arm) {
            param.anHeisou[arm] = arms[arm];
        }
        param.nTurn = turns;
        // Uses the same route and soldier count as the command, so both must be final by now.
        param.nFood = CStrategyYusouCmdCtrl::nGetShouhiHyourou(from, d->eGetNumber(), soldiers);
        param.nReturn = kLoopFromAi;
        CStrategyYusouCmdCtrl::PostProcess(param);
    }
}
