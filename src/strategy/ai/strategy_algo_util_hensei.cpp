// Army formation: from a city's officers, the unit leaders of an army with their arms and soldiers,
// the reserve soldiers that follow it, and (through the battle-plan choice) its staff officer and
// plan. The computer's sorties and the player's automatic formation both use it.
#include <cstdint>
#include <limits>

#include "core/lowlib/func_min_max.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "rules/quorfunc_other.h"
#include "rules/sort_func.h"
#include "strategy/ai/strategy_algo_util.h"
#include "strategy/ai/strategy_algo_util_hensei_parts.h"
#include "strategy/commands/strategy_zetsudou.h"

namespace hensei_algo {
namespace {

using hensei_parts::bHasSkill;
using hensei_parts::nClamp32;
using hensei_parts::pcValidPerson;
using ESituation = CStrategyAlgoUtil::ESituation;

// An army has at most six units; the output arrays have that many entries.
constexpr int32_t kMaxUnits = 6;
constexpr int32_t kParamSiegeQuota = 617;
constexpr int32_t kParamYobiheiKeep = 96;       // garrison kept back from the provisional reserve
constexpr int32_t kParamYobiheiLeast = 97;      // least provisional reserve
constexpr int32_t kParamYobiheiRate = 98;       // provisional reserve, percent of the soldiers
constexpr int32_t kParamCutOffYobihei = 491;    // reserve limit of a cut-off sortie
constexpr int32_t kParamCutOffHeiryoku = 490;   // unit limit of a cut-off army
constexpr int32_t kParamLeastHeiryoku = 31;     // least soldiers of a unit
constexpr int32_t kYobiheiCeiling = 500'000;
// Leaders whose ideal share fits their command limit sort before those it does not fit.
constexpr int64_t kWithinLimitKey = int64_t{1} << 30;

// Arms: the basic three, the siege engines and the upgrades drawn from the equipment stocks.
constexpr int32_t kHeikaShousha = 3;  // from the arm-0 engines
constexpr int32_t kHeikaTouseki = 4;  // from the arm-1 engines

bool bIsAttacking(ESituation situation) {
    return situation == CStrategyAlgoUtil::SITUATION_SHUTSUJIN || situation == CStrategyAlgoUtil::SITUATION_ENGUN;
}
bool bIsDefending(ESituation situation) {
    return situation == CStrategyAlgoUtil::SITUATION_GEIGEKI || situation == CStrategyAlgoUtil::SITUATION_GEIGEKI_ENGUN;
}

// The kind of sortie the supply cut-off test reads for a situation.
ETypeShutsuzin eSortieOf(ESituation situation) {
    switch (situation) {
    case CStrategyAlgoUtil::SITUATION_SHUTSUJIN:
        return SHUTSUZIN_SHUTSUJIN;
    case CStrategyAlgoUtil::SITUATION_ENGUN:
        return SHUTSUZIN_ENGUN;
    case CStrategyAlgoUtil::SITUATION_GEIGEKI:
        return SHUTSUZIN_GEIGEKI;
    case CStrategyAlgoUtil::SITUATION_GEIGEKI_ENGUN:
        return SHUTSUZIN_GEIGEKI_ENGUN;
    default:
        return SHUTSUZIN_ALL_CITIES;
    }
}

int32_t nStock(const CCity& city, int32_t heisou) { return city.nGetHeisouNum(static_cast<EHeisou>(heisou)); }

// The siege engines of the city: arm 0 and arm 1.
int32_t nSiegeEngines(const CCity& city) { return nClamp32(int64_t{nStock(city, 0)} + nStock(city, 1)); }

// How many leaders may take siege work: half the units, tuning parameter 617, the engines.
int32_t nSiegeQuota(const CCity& city, int32_t units) {
    return FuncMin(FuncMin(units / 2, nAdjustParam(kParamSiegeQuota)), nSiegeEngines(city));
}

// The index of officer p among persons[0..count); -1 when he is not there.
int32_t nIndexOf(const EPerson* persons, int32_t count, EPerson p) {
    for (int32_t i = 0; i < count; ++i) {
        if (persons[i] == p) {
            return i;
        }
    }
    return -1;
}

// Moves the existing officers of persons[0..count) to its front, each once and in their order; the
// missing and repeated entries go behind them. Returns how many are in front.
int32_t nCompactCandidates(EPerson* persons, int32_t count) {
    bool seen[CPerson::kPersonNum] = {};
    EPerson dropped[CPerson::kPersonNum];
    int32_t kept = 0;
    int32_t nDropped = 0;
    for (int32_t i = 0; i < count; ++i) {
        const EPerson p = persons[i];
        const CPerson* person = pcValidPerson(p);
        if (person != nullptr && !seen[p]) {
            seen[p] = true;
            persons[kept++] = p;
        } else {
            dropped[nDropped++] = p;
        }
    }
    for (int32_t i = 0; i < nDropped; ++i) {
        persons[kept + i] = dropped[i];
    }
    return kept;
}

// The bonus switches of the leader choice; each goes off once a chosen leader satisfies it.
struct SLeaderSwitches {
    bool bDefenceTactic;  // a tactic of negative destruction, for a defence against a strong attacker
    bool bCounterTactic;  // tactic 65 or 56, for a defence
    bool bPlacement;      // a tactic that decides the leader's place
    bool bSiegeTactic;    // a tactic of positive destruction, against a strong city
};

// What the leader score reads besides the officer.
struct SLeaderContext {
    SLeaderSwitches switches;
    bool bDefending;
    bool bAttacking;
    bool bStrong;
    int32_t nQuota;          // the siege-officer quota
    int32_t nSkill16Chosen;  // chosen leaders with skill 16
    int32_t nOpenSlots;      // slots still open, the current one included
};

bool bIsCounterTactic(int32_t tactic) { return tactic == 65 || tactic == 56; }

// The score of a candidate for the current slot.
int32_t nLeaderScore(const CPerson& person, const SLeaderContext& ctx) {
    const SLeaderSwitches& sw = ctx.switches;
    const int32_t hakai = hensei_parts::nTacticHakai(person);
    const bool siegeOfficers = ctx.bAttacking && ctx.bStrong;
    const int32_t d = sw.bDefenceTactic && hakai < 0 ? 32 : 0;
    const int32_t e = sw.bCounterTactic && bIsCounterTactic(person.eGetTactics()) ? 16 : 0;
    const int32_t s =
        siegeOfficers && bHasSkill(person, 16) && ctx.nQuota >= ctx.nSkill16Chosen + ctx.nOpenSlots ? 8 : 0;
    const int32_t p = sw.bPlacement && CStrategyAlgoUtil::bIsSenpouDecidePersonInExecuteHensei(&person) ? 2 : 0;
    int32_t bonuses = 0;
    bonuses += bHasSkill(person, 10) ? 1 : 0;
    bonuses += ctx.bDefending && bHasSkill(person, 19) ? 1 : 0;
    bonuses += siegeOfficers && bHasSkill(person, 15) ? 1 : 0;
    bonuses += CStrategyAlgoUtil::bSenyouHeikaBushou(&person) ? 1 : 0;
    int32_t siege = 0;
    if (sw.bSiegeTactic && hakai > 0) {
        const CTactics* tactic = cGetTacticsElement()->pcGetTactics(person.eGetTactics());
        siege = tactic->pGetRecord()->nGet<STacticsSaveData::kTarget>() != 0 ? 5 : 10;
    }
    return 600 * (d + e + s + p) + FuncMax(person.nGetTousotsu(), person.nGetBuryoku()) + 10 * bonuses + siege;
}

// Step 3: the unit leaders. Each slot in turn takes the best of the remaining candidates, scored
// afresh since the switches change with every choice. The candidates are existing officers, each
// once (the formation's compaction), so the scores just set rank them as they are.
void DecidePersonInExecuteHensei(const CCity& from, const CCity* target, EPerson* persons, int32_t count,
                                 ESituation situation, int32_t& units, int32_t attackPlans) {
    SLeaderContext ctx{};
    ctx.bDefending = bIsDefending(situation);
    ctx.bAttacking = bIsAttacking(situation);
    ctx.bStrong = hensei_parts::bStrongTarget(target);
    ctx.nQuota = nSiegeQuota(from, units);
    ctx.switches.bDefenceTactic = ctx.bDefending && ctx.bStrong && attackPlans == 0;
    ctx.switches.bCounterTactic = ctx.bDefending && attackPlans == 0;
    ctx.switches.bPlacement = true;
    ctx.switches.bSiegeTactic = ctx.bAttacking && ctx.bStrong;
    units = FuncMin(units, count);
    static constexpr int32_t kBestFirst[] = {0, 1};
    int32_t score[CPerson::kPersonNum];
    for (int32_t i = 0; i < units; ++i) {
        ctx.nOpenSlots = units - i;
        for (int32_t j = i; j < count; ++j) {
            const CPerson* person = pcValidPerson(persons[j]);
            score[j - i] = person != nullptr ? nLeaderScore(*person, ctx) : std::numeric_limits<int32_t>::min();
            sort_func::SetPersonTmpData(persons[j], score[j - i]);
        }
        sort_func::bPersonSortByHeldTmpData(persons + i, score, static_cast<uint32_t>(count - i), kBestFirst,
                                            static_cast<EPerson>(-1), false);
        const CPerson* leader = pcValidPerson(persons[i]);
        if (leader == nullptr) {
            continue;
        }
        const CPerson& chosen = *leader;
        const int32_t hakai = hensei_parts::nTacticHakai(chosen);
        if (hakai < 0) {
            ctx.switches.bDefenceTactic = false;
        }
        if (hakai > 0) {
            ctx.switches.bSiegeTactic = false;
        }
        if (bIsCounterTactic(chosen.eGetTactics())) {
            ctx.switches.bCounterTactic = false;
        }
        if (CStrategyAlgoUtil::bIsSenpouDecidePersonInExecuteHensei(&chosen)) {
            ctx.switches.bPlacement = false;
        }
        if (bHasSkill(chosen, 16)) {
            ++ctx.nSkill16Chosen;
        }
    }
}

// Step 4: siege engines for the leaders best suited to them, one engine per unit (arm 1 engines
// first); every other leader takes his own arm.
void DecideHeikaInExecuteHensei(const CCity& from, const CCity* target, const EPerson* persons,
                                ESituation situation, int32_t units, EHeika* heika) {
    bool siege[kMaxUnits] = {};
    int32_t shousha = nStock(from, 0);
    int32_t touseki = nStock(from, 1);
    if (shousha + touseki > 0 && situation == CStrategyAlgoUtil::SITUATION_SHUTSUJIN && units >= 2 &&
        hensei_parts::bStrongTarget(target)) {
        const int32_t quota = nSiegeQuota(from, units);
        EPerson order[kMaxUnits];
        for (int32_t i = 0; i < units; ++i) {
            order[i] = persons[i];
            const bool ownArm = CStrategyAlgoUtil::bSenyouHeikaBushou(pcValidPerson(order[i]));
            sort_func::SetPersonTmpData(order[i], ownArm ? 1 : 0);
        }
        hensei_parts::SortPersons(order, units,
                                  {{PERSONSORT_TMP_DATA, 0, 0},
                                   {PERSONSORT_HAS_SKILL_16, 0, 0},
                                   {PERSONSORT_BURYOKU, 1, 0},
                                   {PERSONSORT_NUMBER, 1, 0}});
        for (int32_t k = 0; k < quota && k < units; ++k) {
            const int32_t i = nIndexOf(persons, units, order[k]);
            if (i < 0) {
                continue;
            }
            if (touseki > 0) {
                heika[i] = static_cast<EHeika>(kHeikaTouseki);
                --touseki;
            } else if (shousha > 0) {
                heika[i] = static_cast<EHeika>(kHeikaShousha);
                --shousha;
            } else {
                break;
            }
            siege[i] = true;
        }
    }
    for (int32_t i = 0; i < kMaxUnits; ++i) {
        if (i >= units) {
            heika[i] = static_cast<EHeika>(-1);
        } else if (!siege[i]) {
            const CPerson* person = pcValidPerson(persons[i]);
            heika[i] = person != nullptr ? person->eGetHeika() : static_cast<EHeika>(-1);
        }
    }
}

// The ceiling of the reserve: by the army city's techniques for a battle at home, by the target's
// for a sortie.
int32_t nYobiheiCeiling(const CCity* target, const CCity* armyCity, ESituation situation) {
    const bool sortie = situation == CStrategyAlgoUtil::SITUATION_SHUTSUJIN;
    return quorfunc::nCalcYobiheiMax(sortie ? 1 : 0,
                                     situation == CStrategyAlgoUtil::SITUATION_GEIGEKI ? armyCity : nullptr,
                                     sortie ? target : nullptr);
}

bool bTakesReserve(ESituation situation) {
    return situation == CStrategyAlgoUtil::SITUATION_SHUTSUJIN || situation == CStrategyAlgoUtil::SITUATION_GEIGEKI;
}

// Step 5: the reserve kept back before the units are filled.
int32_t nDecideTempYobiheiInExecuteHensei(const CCity& from, const CCity* target, const CCity* armyCity,
                                          ESituation situation, int32_t soldiers) {
    if (!bTakesReserve(situation)) {
        return 0;
    }
    const int32_t ceiling = nYobiheiCeiling(target, armyCity, situation);
    const int32_t share =
        FuncMax(nAdjustParam(kParamYobiheiLeast), nClamp32(int64_t{soldiers} * nAdjustParam(kParamYobiheiRate) / 100));
    const int32_t spare = nClamp32(FuncMax<int64_t>(0, int64_t{soldiers} - nAdjustParam(kParamYobiheiKeep)));
    const int32_t least = FuncMin(FuncMin(share, spare), ceiling);
    if (situation == CStrategyAlgoUtil::SITUATION_SHUTSUJIN && from.bZetsudouKouka()) {
        return FuncMin(least, nAdjustParam(kParamCutOffYobihei));
    }
    return FuncMin(least, soldiers);
}

// A leader's ideal share: (soldiers - kept) x strength / total strength, 0 without strength. The
// product is formed in 64 bits and the share held to 32.
int32_t nCalcRisouHeiryoku(int32_t soldiers, int32_t kept, int32_t strength, int64_t total) {
    if (total == 0) {
        return 0;
    }
    return nClamp32((int64_t{soldiers} - kept) * strength / total);
}

// Step 7: the soldiers of each unit, shared out by strength. Leaders whose share exceeds their
// command limit are served first, at their limit, so the excess flows to the others. When the
// soldiers run out, exactly the leaders served stay, moved to the front in their order with their
// arms and soldiers; the others' entries are cleared. The soldiers handed out leave soldiers.
void DecideHeiryokuInExecuteHensei(EPerson* persons, ESituation situation, int32_t& units, int32_t& soldiers,
                                   int32_t kept, EHeika* heika, int32_t* unitSoldiers, bool cutOff) {
    const int32_t attacking = bIsAttacking(situation) ? 1 : 0;
    int32_t strength[kMaxUnits] = {};
    int32_t limit[kMaxUnits] = {};
    for (int32_t i = 0; i < units; ++i) {
        strength[i] = CStrategyAlgoUtil::nCalcSentouryoku(persons[i], attacking, 0);
        const CPerson* person = pcValidPerson(persons[i]);
        limit[i] = person != nullptr ? person->nGetShikiHeiryoku() : 0;
    }
    bool served[kMaxUnits] = {};
    int32_t given[kMaxUnits] = {};
    int32_t left = soldiers;
    for (int32_t round = 0; round < units; ++round) {
        EPerson waiting[kMaxUnits];
        int32_t waitingKey[kMaxUnits];
        int32_t nWaiting = 0;
        int64_t total = 0;
        for (int32_t i = 0; i < units; ++i) {
            if (!served[i]) {
                waiting[nWaiting++] = persons[i];
                total += strength[i];
            }
        }
        int32_t ideal[kMaxUnits] = {};
        for (int32_t i = 0, w = 0; i < units; ++i) {
            if (!served[i]) {
                ideal[i] = nCalcRisouHeiryoku(left, kept, strength[i], total);
                const int64_t key = int64_t{strength[i]} + (ideal[i] <= limit[i] ? kWithinLimitKey : 0);
                waitingKey[w++] = nClamp32(key);
                sort_func::SetPersonTmpData(persons[i], waitingKey[w - 1]);
            }
        }
        // The leaders are existing officers, each once: the values just set sort them as they are.
        static constexpr int32_t kBothDescending[] = {0, 0};
        sort_func::bPersonSortByHeldTmpData(waiting, waitingKey, static_cast<uint32_t>(nWaiting), kBothDescending,
                                            static_cast<EPerson>(-1), false);
        const int32_t next = nIndexOf(persons, units, waiting[nWaiting - 1]);
        int32_t share = FuncMin(ideal[next] / 100 * 100, limit[next]);
        if (cutOff) {
            share = FuncMin(share, nAdjustParam(kParamCutOffHeiryoku));
        }
        share = FuncMax(share, nAdjustParam(kParamLeastHeiryoku));
        if (int64_t{left} - share < 0) {
            break;
        }
        left -= share;
        served[next] = true;
        given[next] = share;
    }
    EPerson keptPersons[kMaxUnits];
    EHeika keptHeika[kMaxUnits];
    int32_t nServed = 0;
    for (int32_t i = 0; i < units; ++i) {
        if (served[i]) {
            keptPersons[nServed] = persons[i];
            keptHeika[nServed] = heika[i];
            unitSoldiers[nServed] = given[i];
            ++nServed;
        }
    }
    int32_t back = nServed;
    for (int32_t i = 0; i < units; ++i) {
        if (!served[i]) {
            keptPersons[back++] = persons[i];
        }
    }
    for (int32_t i = 0; i < units; ++i) {
        persons[i] = keptPersons[i];
    }
    for (int32_t i = 0; i < kMaxUnits; ++i) {
        if (i < nServed) {
            heika[i] = keptHeika[i];
        } else {
            heika[i] = static_cast<EHeika>(-1);
            unitSoldiers[i] = 0;
        }
    }
    units = nServed;
    soldiers = left;
}

// Step 8: the reserve from the soldiers left.
int32_t nDecideYobiheiInExecuteHensei(const CCity& from, const CCity* target, const CCity* armyCity,
                                      ESituation situation, int32_t soldiers) {
    if (!bTakesReserve(situation)) {
        return 0;
    }
    int32_t reserve = FuncMin(FuncMin(soldiers, kYobiheiCeiling), nYobiheiCeiling(target, armyCity, situation));
    if (situation == CStrategyAlgoUtil::SITUATION_SHUTSUJIN && from.bZetsudouKouka()) {
        reserve = FuncMin(reserve, nAdjustParam(kParamCutOffYobihei));
    }
    return FuncMax(reserve, 0);
}

// One upgrade of a basic arm: the arm it becomes and the equipment stock (EHeisou) it draws on.
struct SUpgrade {
    int32_t nHeika;
    int32_t nHeisou;
};

// Step 9: the units of basic arms take upgraded arms while the city's equipment covers all their
// soldiers; the biggest units choose first.
void DecideFinalHeikaInExecuteHensei(const CCity& from, const EPerson* persons, ESituation situation, int32_t units,
                                     EHeika* heika, const int32_t* unitSoldiers) {
    static constexpr SUpgrade kUpgrades[3][3] = {
        {{8, 3}, {5, 2}, {-1, -1}},
        {{10, 5}, {9, 4}, {6, 2}},
        {{11, 6}, {7, 2}, {-1, -1}},
    };
    EPerson order[kMaxUnits];
    int32_t n = 0;
    for (int32_t i = 0; i < units; ++i) {
        if (heika[i] >= 0 && heika[i] <= 2) {
            order[n++] = persons[i];
            sort_func::SetPersonTmpData(persons[i], unitSoldiers[i]);
            sort_func::SetPersonTmpData2(persons[i], CStrategyAlgoUtil::nCalcSentouryoku(persons[i], situation, 0));
        }
    }
    hensei_parts::SortPersons(order, n,
                              {{PERSONSORT_TMP_DATA, 0, 0}, {PERSONSORT_TMP_DATA2, 0, 0}, {PERSONSORT_NUMBER, 1, 0}});
    int32_t stock[CCity::kHeisouNum] = {};
    for (int32_t h = 2; h < CCity::kHeisouNum; ++h) {
        stock[h] = nStock(from, h);
    }
    for (int32_t k = 0; k < n; ++k) {
        const int32_t i = nIndexOf(persons, units, order[k]);
        if (i < 0) {
            continue;
        }
        for (const SUpgrade& up : kUpgrades[heika[i]]) {
            if (up.nHeika >= 0 && stock[up.nHeisou] >= unitSoldiers[i]) {
                heika[i] = static_cast<EHeika>(up.nHeika);
                stock[up.nHeisou] -= unitSoldiers[i];
                break;
            }
        }
    }
}

}  // namespace
}  // namespace hensei_algo

bool CStrategyAlgoUtil::bIsSenpouDecidePersonInExecuteHensei(const CPerson* person) {
    if (person == nullptr) {
        return false;
    }
    switch (static_cast<int32_t>(person->eGetTactics())) {
    case 1:
    case 53:
    case 55:
    case 57:
    case 58:
    case 61:
    case 62:
    case 64:
    case 66:
    case 70:
    case 76:
        return true;
    default:
        return false;
    }
}

void CStrategyAlgoUtil::ExecuteHensei(const CCity* from, const CCity* target, EPerson* persons, int32_t count,
                                      ESituation situation, int32_t& units, int32_t soldiers, EHeika* heika,
                                      int32_t* unitSoldiers, int32_t& reserve, EPerson& sangun, EHisaku& hisaku,
                                      int32_t& hisakuPoint, int32_t attackPlans, const CGunzei* army,
                                      int32_t ignorePoints) {
    using namespace hensei_algo;
    if (from == nullptr || from->pGetRecord() == nullptr || persons == nullptr || heika == nullptr ||
        unitSoldiers == nullptr) {
        return;
    }
    const CCity* armyCity = army != nullptr && army->pGetRecord() != nullptr
                                ? cGetCityElement()->pcGetCity(army->eGetCity())
                                : nullptr;
    count = nCompactCandidates(persons, FuncMinMax(0, count, static_cast<int32_t>(CPerson::kPersonNum)));
    units = FuncMinMax(0, units, FuncMin(count, kMaxUnits));
    sangun = static_cast<EPerson>(-1);
    hisaku = static_cast<EHisaku>(-1);
    hisakuPoint = 0;
    DecideSangun(from, target, situation, units, soldiers, ignorePoints, army, sangun, hisaku, hisakuPoint, persons,
                 count, attackPlans);
    DecidePersonInExecuteHensei(*from, target, persons, count, situation, units, attackPlans);
    DecideHeikaInExecuteHensei(*from, target, persons, situation, units, heika);
    const int32_t kept = nDecideTempYobiheiInExecuteHensei(*from, target, armyCity, situation, soldiers);
    const bool cutOff = bZetsudouEnabled(from, target, eSortieOf(situation));
    DecideHeiryokuInExecuteHensei(persons, situation, units, soldiers, kept, heika, unitSoldiers, cutOff);
    reserve = nDecideYobiheiInExecuteHensei(*from, target, armyCity, situation, soldiers);
    DecideFinalHeikaInExecuteHensei(*from, persons, situation, units, heika, unitSoldiers);
}
