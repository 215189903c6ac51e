// The battle secret-plan choice: which officers may serve as an army's staff officer, the plan the
// army carries into battle with the officer who executes it, and the staff officer's step of the
// army formation.
#include <cstdint>
#include <limits>

#include "core/lowlib/func_min_max.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "rules/sort_func.h"
#include "strategy/ai/strategy_algo_util.h"
#include "strategy/ai/strategy_algo_util_hensei_parts.h"

namespace btl_hisaku_algo {
namespace {

using hensei_parts::bHasSkill;
using hensei_parts::nClamp32;
using hensei_parts::pcValidPerson;

constexpr int32_t kParamEnoughSoldiers = 917;  // soldiers per unit that make every candidate a leader
constexpr int32_t kParamStrongerThanLeader = 918;
constexpr int32_t kParamSpareSoldiers = 919;   // soldiers beyond the units' limits for plans 14 and 15
constexpr int32_t kParamOutnumberRate = 772;   // percent of the enemy's soldiers for plan 34
constexpr int32_t kCandidateMax = CPerson::kPersonNum;
// The executor sort places an officer who does not know the plan after every one who does.
constexpr int32_t kUnknownPlanCost = std::numeric_limits<int32_t>::max();

// The officer belongs to a district the player commands directly.
bool bIsDirect(const CPerson* person) { return person != nullptr && person->IsUserDistrict(); }

bool bIsStrategist(const CPerson& person) { return person.IsSovereign() || bHasSkill(person, 18); }

// The existing officers of persons[0..count), each once and in their order; returns how many.
int32_t nGatherCandidates(const EPerson* persons, int32_t count, EPerson* out) {
    bool seen[CPerson::kPersonNum] = {};
    int32_t n = 0;
    for (int32_t i = 0; i < count && i < kCandidateMax; ++i) {
        if (pcValidPerson(persons[i]) != nullptr && !seen[persons[i]]) {
            seen[persons[i]] = true;
            out[n++] = persons[i];
        }
    }
    return n;
}

bool bContains(const EPerson* list, int32_t count, EPerson p) {
    for (int32_t i = 0; i < count; ++i) {
        if (list[i] == p) {
            return true;
        }
    }
    return false;
}

// Removes p from list[0..count), keeping the order of the others.
void Remove(EPerson* list, int32_t& count, EPerson p) {
    int32_t n = 0;
    for (int32_t i = 0; i < count; ++i) {
        if (list[i] != p) {
            list[n++] = list[i];
        }
    }
    count = n;
}

// The one officer of list[0..count) that passes test; -1 when none or several do.
template <class TTest>
EPerson eOnlyOne(const EPerson* list, int32_t count, TTest test) {
    EPerson found = static_cast<EPerson>(-1);
    int32_t n = 0;
    for (int32_t i = 0; i < count; ++i) {
        if (test(*pcValidPerson(list[i]))) {
            found = list[i];
            ++n;
        }
    }
    return n == 1 ? found : static_cast<EPerson>(-1);
}

// What the plan choice works with.
struct SChoice {
    int32_t nAttack;
    int32_t nAttackPlans;
    int32_t nUnits;
    int32_t nSoldiers;
    const CCity* pcTarget;
    const CGunzei* pcArmy;
    const CPerson* pcFirst;  // the first candidate
    EPerson aCandidate[kCandidateMax];
    int32_t nCandidates;
    EPerson aStrategist[kCandidateMax];
    int32_t nStrategists;
};

// The value held for person, who is one of list[0..count) with values[i] list[i]'s; 0 for another.
int32_t nHeldValue(const EPerson* list, const int32_t* values, int32_t count, EPerson person) {
    for (int32_t i = 0; i < count; ++i) {
        if (list[i] == person) {
            return values[i];
        }
    }
    return 0;
}

// Sorts list[0..count) by the temporary values just set, values[i] list[i]'s, the greatest first, then
// the lower number: the candidates are existing officers, each once.
void SortGreatestHeldFirst(EPerson* list, const int32_t* values, int32_t count) {
    static constexpr int32_t kGreatestFirst[] = {0, 1};
    if (count >= 2) {
        sort_func::bPersonSortByHeldTmpData(list, values, static_cast<uint32_t>(count), kGreatestFirst,
                                            static_cast<EPerson>(-1), false);
    }
}

// Strategist selection: the candidates needed as unit leaders leave the strategists.
void SelectStrategists(SChoice& c) {
    // Whether every strategist leaves at once reads neither the leaders' strengths nor their order:
    // it is asked first, and the leaders are ranked only when the selection reads them.
    const int32_t e =
        c.nAttack != 0 && c.nStrategists > 0 && !bIsDirect(pcValidPerson(c.aStrategist[0])) ? 1 : 0;
    const int64_t needed =
        int64_t{FuncMin(c.nCandidates, c.nUnits)} * nAdjustParam(kParamEnoughSoldiers);
    if (c.nUnits <= 1 || (int64_t{c.nCandidates} <= int64_t{c.nUnits} + e && c.nSoldiers >= needed)) {
        c.nStrategists = 0;
        return;
    }
    EPerson leaders[kCandidateMax];
    // Each candidate's fighting strength, asked once: the strategists are candidates, and the margins
    // below read the strengths the leaders were ranked by.
    int32_t strength[kCandidateMax];
    for (int32_t i = 0; i < c.nCandidates; ++i) {
        leaders[i] = c.aCandidate[i];
        strength[i] = CStrategyAlgoUtil::nCalcSentouryoku(leaders[i], c.nAttack, 0);
        sort_func::SetPersonTmpData(leaders[i], strength[i]);
    }
    SortGreatestHeldFirst(leaders, strength, c.nCandidates);
    const auto strengthOf = [&c, &strength](EPerson p) { return nHeldValue(c.aCandidate, strength, c.nCandidates, p); };
    const int32_t nLeaders = FuncMin(c.nUnits + (c.nCandidates > c.nUnits ? 1 : 0), c.nCandidates);
    const EPerson placement = eOnlyOne(leaders, nLeaders, [](const CPerson& p) {
        return CStrategyAlgoUtil::bIsSenpouDecidePersonInExecuteHensei(&p);
    });
    Remove(c.aStrategist, c.nStrategists, placement);
    if (c.nAttack == 0 && c.nAttackPlans == 0 && hensei_parts::bStrongTarget(c.pcTarget)) {
        const EPerson defender =
            eOnlyOne(leaders, nLeaders, [](const CPerson& p) { return hensei_parts::nTacticHakai(p) < 0; });
        Remove(c.aStrategist, c.nStrategists, defender);
    }
    if (nLeaders <= 0) {
        return;
    }
    const int64_t weakest = strengthOf(leaders[nLeaders - 1]);
    int32_t n = 0;
    for (int32_t i = 0; i < c.nStrategists; ++i) {
        const EPerson s = c.aStrategist[i];
        if (!bContains(leaders, nLeaders, s) || strengthOf(s) - weakest < nAdjustParam(kParamStrongerThanLeader)) {
            c.aStrategist[n++] = s;
        }
    }
    c.nStrategists = n;
}

// A city holds its barrier: its second barrier counts when the attackers come from one of its
// invader cities.
bool bBarrierHolds(const CCity& city, ECity from) {
    bool invader = false;
    if (cGetCityElement()->pcGetCity(from) != nullptr) {
        for (uint32_t i = 0; i < 3; ++i) {
            invader = invader || city.eGetInvadersCity(i) == from;
        }
    }
    return (invader ? city.nGetBarrierDefense2() : city.nGetBarrierDefense()) > 0;
}

const CCity* pcCityOf(ECity city) {
    const CCity* c = cGetCityElement()->pcGetCity(city);
    return c != nullptr && c->pGetRecord() != nullptr ? c : nullptr;
}

// The soldiers beyond what the leaders can command reach tuning parameter 919.
bool bHasSpareSoldiers(const SChoice& c, int64_t commandable) {
    return int64_t{c.nSoldiers} - commandable >= nAdjustParam(kParamSpareSoldiers);
}

// Plan 34 outnumbers the enemy: the target's garrison when attacking, the army met when defending;
// an attack also needs the target's force to keep another city.
bool bOutnumbers(const SChoice& c) {
    if (c.nAttackPlans != 0) {
        return true;
    }
    int64_t enemy = 0;
    if (c.nAttack != 0) {
        if (c.pcTarget == nullptr) {
            return false;
        }
        enemy = c.pcTarget->nGetSoldier();
    } else {
        if (c.pcArmy == nullptr) {
            return false;
        }
        enemy = c.pcArmy->CalcTotalSoldier();
    }
    if (c.nSoldiers < enemy * nAdjustParam(kParamOutnumberRate) / 100) {
        return false;
    }
    if (c.nAttack == 0) {
        return true;
    }
    const CForce* force = cGetForceElement()->pcGetForce(c.pcTarget->eGetForce());
    return force != nullptr && force->IsDataValid() && force->CalcTotalCityNum() >= 2;
}

// The plans whose test reads what the leaders can command together.
bool bReadsCommandable(int32_t h) { return h == 14 || h == 15; }

// Whether the army may carry out plan h; commandable is what its leaders can command together (read
// only for the plans bReadsCommandable names).
bool bPlanFits(int32_t h, const SChoice& c, int64_t commandable) {
    switch (h) {
    case 13: {
        if (c.pcArmy == nullptr) {
            return false;
        }
        const CCity* here = pcCityOf(c.pcFirst->eGetLocationCity());
        return here != nullptr && bBarrierHolds(*here, c.pcArmy->eGetCity());
    }
    case 14:
        return bHasSpareSoldiers(c, commandable);
    case 15:
        return c.nAttack == 0 || bHasSpareSoldiers(c, commandable);
    case 19:
        return c.nAttackPlans != 0;
    case 31:
        return c.nAttackPlans == 0 && c.pcTarget != nullptr &&
               bBarrierHolds(*c.pcTarget, c.pcFirst->eGetLocationCity());
    case 34:
        return bOutnumbers(c);
    default:
        return true;
    }
}

// The command limits of the strongest min(candidates, units) candidates together.
int64_t nCommandable(const SChoice& c) {
    EPerson order[kCandidateMax];
    int32_t limit[kCandidateMax];
    for (int32_t i = 0; i < c.nCandidates; ++i) {
        order[i] = c.aCandidate[i];
        limit[i] = pcValidPerson(order[i])->nGetShikiHeiryoku();
        sort_func::SetPersonTmpData(order[i], limit[i]);
    }
    SortGreatestHeldFirst(order, limit, c.nCandidates);
    int64_t sum = 0;
    for (int32_t i = 0; i < FuncMin(c.nCandidates, c.nUnits); ++i) {
        sum += nHeldValue(c.aCandidate, limit, c.nCandidates, order[i]);
    }
    return sum;
}

// The battle plans 0..59 usable on the army's side and known by a strategist, lowest order value
// first; returns how many.
int32_t nListPlans(const SChoice& c, EHisaku* plans) {
    const bool attackSide = c.nAttack != 0 || c.nAttackPlans != 0;
    int32_t n = 0;
    for (int32_t h = 0; h < CHisaku::kHisakuNum; ++h) {
        const CHisaku* plan = cGetHisakuElement()->pcGetHisaku(static_cast<EHisaku>(h));
        if (plan == nullptr || plan->pGetRecord() == nullptr || !plan->IsDataValid() ||
            plan->eGetType() != HISAKU_TYPE_BATTLE) {
            continue;
        }
        if ((attackSide ? plan->nGetBattleUseFirst() : plan->nGetBattleUseOther()) < 1) {
            continue;
        }
        bool known = false;
        for (int32_t i = 0; i < c.nStrategists && !known; ++i) {
            known = pcValidPerson(c.aStrategist[i])->IsHisaku(static_cast<EHisaku>(h));
        }
        if (known) {
            plans[n++] = static_cast<EHisaku>(h);
        }
    }
    const E_HISAKUSORT keys[2] = {attackSide ? HISAKUSORT_COM_USE : HISAKUSORT_COM_USE2, HISAKUSORT_NUMBER};
    const int32_t ascending[2] = {1, 1};
    sort_func::bHisakuSort(plans, static_cast<uint32_t>(n), keys, ascending, 2, static_cast<EHisaku>(-1));
    return n;
}

// The strategist who executes plan h at the least cost: then the wiser, the closer in affinity to
// the ruler, the lower number.
EPerson eExecutor(const SChoice& c, EHisaku h, const CPerson& ruler) {
    EPerson order[kCandidateMax];
    for (int32_t i = 0; i < c.nStrategists; ++i) {
        order[i] = c.aStrategist[i];
        const CPerson* person = pcValidPerson(order[i]);
        sort_func::SetPersonTmpData(order[i], person->IsHisaku(h) ? person->nCalcHisakuPoint(h) : kUnknownPlanCost);
    }
    hensei_parts::SortPersons(order, c.nStrategists,
                              {{PERSONSORT_TMP_DATA, 1, 0},
                               {PERSONSORT_CHIRYOKU, 0, 0},
                               {PERSONSORT_AFFINITY_DIFFERENCE, 1, static_cast<uint32_t>(ruler.nGetAffinity())},
                               {PERSONSORT_NUMBER, 1, 0}});
    return c.nStrategists > 0 ? order[0] : static_cast<EPerson>(-1);
}

// A staff officer without a plan, for his strategist effect alone: skill 19 first, then the wisest.
EPerson eStaffForEffect(const SChoice& c) {
    EPerson order[kCandidateMax];
    int32_t n = 0;
    for (int32_t i = 0; i < c.nStrategists; ++i) {
        const CPerson* person = pcValidPerson(c.aStrategist[i]);
        if (person->nGetStrategistEffect() >= 1 || bHasSkill(*person, 19)) {
            order[n++] = c.aStrategist[i];
        }
    }
    hensei_parts::SortPersons(order, n,
                              {{PERSONSORT_HAS_SKILL, 0, 19}, {PERSONSORT_CHIRYOKU, 0, 0}, {PERSONSORT_NUMBER, 1, 0}});
    return n > 0 ? order[0] : static_cast<EPerson>(-1);
}

}  // namespace
}  // namespace btl_hisaku_algo

bool CStrategyAlgoUtil::bIsSangunKouho(const CPerson* person, int32_t noEffect, int32_t noPlans) {
    using btl_hisaku_algo::bIsStrategist;
    if (person == nullptr || person->pGetRecord() == nullptr || !bIsStrategist(*person)) {
        return false;
    }
    if (noEffect == 0 && (person->nGetStrategistEffect() > 0 || hensei_parts::bHasSkill(*person, 19))) {
        return true;
    }
    if (noPlans != 0) {
        return false;
    }
    for (uint32_t i = 0; i < CPerson::kHisakuSlots; ++i) {
        const CHisaku* plan = cGetHisakuElement()->pcGetHisaku(person->eGetHisaku(i));
        if (plan != nullptr && plan->pGetRecord() != nullptr && plan->eGetType() == HISAKU_TYPE_BATTLE) {
            return true;
        }
    }
    return false;
}

void CStrategyAlgoUtil::CalcExecBtlHisaku(int32_t attack, const EPerson* persons, int32_t count, int32_t units,
                                          int32_t soldiers, const CCity* target, EHisaku& hisaku, EPerson& strategist,
                                          int32_t& point, EPerson preset, const CGunzei* army, int32_t ignorePoints,
                                          int32_t attackPlans) {
    using namespace btl_hisaku_algo;
    if (persons == nullptr || count < 1) {
        return;
    }
    const CPerson* first = pcValidPerson(persons[0]);
    const CForce* force = first != nullptr ? cGetForceElement()->pcGetForce(first->eGetForce()) : nullptr;
    if (force == nullptr || !force->IsDataValid()) {
        return;
    }
    SChoice c;
    c.nAttack = attack;
    c.nAttackPlans = attackPlans;
    c.nUnits = units;
    c.nSoldiers = soldiers;
    c.pcTarget = target != nullptr && target->pGetRecord() != nullptr ? target : nullptr;
    c.pcArmy = army != nullptr && army->pGetRecord() != nullptr ? army : nullptr;
    c.pcFirst = first;
    c.nCandidates = nGatherCandidates(persons, count, c.aCandidate);
    c.nStrategists = 0;
    hisaku = static_cast<EHisaku>(-1);
    strategist = static_cast<EPerson>(-1);
    point = 0;

    const bool presetGiven = preset != -1;
    if (presetGiven) {
        if (pcValidPerson(preset) != nullptr) {
            c.aStrategist[c.nStrategists++] = preset;
        }
    } else {
        for (int32_t i = 0; i < c.nCandidates; ++i) {
            if (bIsStrategist(*pcValidPerson(c.aCandidate[i]))) {
                c.aStrategist[c.nStrategists++] = c.aCandidate[i];
            }
        }
        SelectStrategists(c);
    }

    const CPerson* ruler = pcValidPerson(force->eGetSovereign());
    if (presetGiven || ruler != nullptr) {
        EHisaku plans[CHisaku::kHisakuNum];
        const int32_t nPlans = nListPlans(c, plans);
        // What the leaders command together is worked out at the first plan whose test reads it.
        int64_t commandable = 0;
        bool commandableKnown = false;
        for (int32_t k = 0; k < nPlans; ++k) {
            const EHisaku h = plans[k];
            const EPerson executor = presetGiven ? preset : eExecutor(c, h, *ruler);
            const CPerson* person = pcValidPerson(executor);
            const int32_t cost = person != nullptr ? person->nCalcHisakuPoint(h) : 0;
            if (ignorePoints == 0 && cost > force->nGetHisakuPoint()) {
                continue;
            }
            if (bReadsCommandable(h) && !commandableKnown) {
                commandable = nCommandable(c);
                commandableKnown = true;
            }
            if (bPlanFits(h, c, commandable)) {
                hisaku = h;
                strategist = executor;
                point = cost;
                break;
            }
        }
    }
    if (strategist == -1) {
        strategist = eStaffForEffect(c);
    }
}

void CStrategyAlgoUtil::DecideSangun(const CCity* from, const CCity* target, ESituation situation, int32_t& units,
                                     int32_t soldiers, int32_t ignorePoints, const CGunzei* army, EPerson& sangun,
                                     EHisaku& hisaku, int32_t& point, EPerson* persons, int32_t& count,
                                     int32_t attackPlans) {
    if (from == nullptr || from->pGetRecord() == nullptr || persons == nullptr) {
        return;
    }
    const CForce* force = cGetForceElement()->pcGetForce(from->eGetForce());
    if (force == nullptr || !force->IsDataValid()) {
        return;
    }
    if (situation != SITUATION_SHUTSUJIN && situation != SITUATION_GEIGEKI) {
        return;
    }
    CalcExecBtlHisaku(situation == SITUATION_SHUTSUJIN ? 1 : 0, persons, count, units, soldiers, target, hisaku, sangun,
                      point, static_cast<EPerson>(-1), army, ignorePoints, attackPlans);
    if (sangun != -1) {
        for (int32_t i = 0; i < count; ++i) {
            if (persons[i] == sangun) {
                persons[i] = persons[count - 1];
                persons[count - 1] = sangun;
                --count;
                break;
            }
        }
    }
    const CPerson* first = count > 0 ? hensei_parts::pcValidPerson(persons[0]) : nullptr;
    const int32_t x = situation == SITUATION_SHUTSUJIN && !btl_hisaku_algo::bIsDirect(first) ? 1 : 0;
    if (int64_t{count} < int64_t{units} + x) {
        units = FuncMax(units - 1, 0);
    }
}
