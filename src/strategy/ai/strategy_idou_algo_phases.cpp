// The officer-movement decision's phases: the per-city counts, the demotion of temp officers into the
// interior cities that lack officers, the handing-out of the temp officers, and the normal movement of
// main officers to the cities short of their number.
#include "strategy/ai/strategy_idou_algo.h"

#include <cstdint>

#include "core/lowlib/func_min_max.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "rules/city_util.h"
#include "rules/realm_lookup.h"
#include "rules/sort_func.h"
#include "strategy/ai/strategy_algo_manager.h"
#include "strategy/ai/strategy_algo_util.h"
#include "strategy/ai/strategy_algo_work_tables.h"
#include "strategy/commands/strategy_idou_cmd_ctrl.h"

// File-local helpers, named for the library's unity batches.
namespace ai_idou_phases {

// Each phase moves officers one at a time, working from the per-city numbers in SIdouWork and the
// officer pools in the manager's tables. bCountCities refills those numbers when a phase starts,
// first from the temp officers alone and then from the whole list, and the loops count lack and
// surplus down as officers leave. A loop picks a target city, finds an officer whose city reaches
// it, commits the move and shrinks the pool, until targets or supply run out. Temp officers have
// to be out of the pools before DecideNormalMovement, which takes the first officer of a pool
// without asking whether he is a main officer.
constexpr int32_t kIdouCityNum = CStrategyIdouAlgo::kCityNum;
constexpr int32_t kIdouSkillKibou = 19;
// The normal phase's target values: no officer at all, no battle-plan staff, no strategist staff.
constexpr int32_t kIdouValueEmpty = 1 << 27;
// The weights lie far enough apart that a heavier one outranks all lighter ones plus the lack: a
// city without battle-plan staff that lacks 1 scores 33554433, one without strategist staff that
// lacks 5 scores 16777221, so the first is served first.
constexpr int32_t kIdouValueNoHisaku = 1 << 25;
constexpr int32_t kIdouValueNoGunshi = 1 << 24;

// The city's index in the per-city tables; -1 outside 0..39.
int32_t nIdouAt(ECity city) {
    // A negative city number becomes a huge unsigned one, so a single comparison rejects both ends
    // of the range.
    return static_cast<uint32_t>(city) < static_cast<uint32_t>(kIdouCityNum) ? static_cast<int32_t>(city) : -1;
}

bool bIdouListHas(const ECity* list, int32_t count, ECity city) {
    for (int32_t i = 0; i < count; ++i) {
        if (list[i] == city) {
            return true;
        }
    }
    return false;
}

bool bIdouPoolHas(const EPerson* pool, int32_t count, EPerson person) {
    for (int32_t i = 0; pool != nullptr && i < count; ++i) {
        if (pool[i] == person) {
            return true;
        }
    }
    return false;
}

// Whether target's movement cost data (worked out by the caller) reaches from with a cost above 0.
bool bIdouReachable(const CCity* target, ECity from) {
    // The cost is read from target's table, so CalcCityCostData must have run on target first; a
    // cost of 0 counts as no way through.
    const int32_t at = nIdouAt(from);
    return at >= 0 && target->GetCityCostData().anCost[at] > 0;
}

}  // namespace ai_idou_phases

using namespace ai_idou_phases;

// The tables are indexed by city number, not by position in aeCity. With from = nMain only the
// temp officers are counted, with 0 everyone. False means a record was missing and the numbers are
// only partly filled, so callers must stop.
bool CStrategyIdouAlgo::bCountCities(SIdouWork& w, int32_t from) {
    for (int32_t i = 0; i < kCityNum; ++i) {
        w.anStandard[i] = w.anCurrent[i] = w.anSurplus[i] = w.anLack[i] = 0;
        w.anHisakuStaff[i] = w.anGunshiStaff[i] = 0;
    }
    for (int32_t i = FuncMax(from, 0); i < w.n; ++i) {
        const CPerson* person = realm_lookup::pcValidPerson(w.aePerson[i]);
        if (person == nullptr) {
            return false;
        }
        const int32_t at = nIdouAt(person->eGetJissitsuLocationCity());
        if (at >= 0) {
            ++w.anCurrent[at];
        }
    }
    for (int32_t i = 0; i < w.nCity; ++i) {
        const int32_t at = nIdouAt(w.aeCity[i]);
        const CCity* city = realm_lookup::pcBoundCity(w.aeCity[i]);
        if (at < 0 || city == nullptr) {
            return false;
        }
        // Surplus and lack start as mirror images: a standard of 6 with 4 present gives surplus -2
        // and lack 2. The phases then lower each on its own, so later they no longer match.
        w.anStandard[at] = nGetStandardPersonNum(city, w);
        w.anSurplus[at] = w.anCurrent[at] - w.anStandard[at];
        w.anLack[at] = w.anStandard[at] - w.anCurrent[at];
    }
    return true;
}

// Adds to the staff counts without clearing them, so bCountCities has to run first and this only
// once after it. An officer who fits both roles is counted in both.
void CStrategyIdouAlgo::CountStaff(SIdouWork& w) {
    for (int32_t i = 0; i < w.n; ++i) {
        const CPerson* person = realm_lookup::pcValidPerson(w.aePerson[i]);
        const int32_t at = person != nullptr ? nIdouAt(person->eGetJissitsuLocationCity()) : -1;
        if (at >= 0) {
            w.anHisakuStaff[at] += CStrategyAlgoUtil::bIsSangunKouho(person, 1, 0) ? 1 : 0;
            w.anGunshiStaff[at] += CStrategyAlgoUtil::bIsSangunKouho(person, 0, 1) ? 1 : 0;
        }
    }
}

// The pool count is a reference into the manager's tables, so the removal is seen by whoever reads
// the pool next. A city number out of range changes nothing and just reports whether sources
// remain.
bool CStrategyIdouAlgo::bTakeFromPool(SIdouWork& w, ECity city, EPerson person) {
    const int32_t at = nIdouAt(city);
    if (at < 0 || m_pManager == nullptr) {
        return w.nSource > 0;
    }
    CStrategyAlgoWorkTables& tables = m_pManager->GetWorkTables();
    int32_t& count = tables.pGetPersonCounts()[at];
    EPerson* pool = tables.pGetPersonList(at);
    const int32_t before = count;
    RemovePersonFromList(person, pool, count);
    // The sources are touched only when the officer really was in the pool. A strictly front-line
    // city whose pool goes from 2 to 1 drops out here, which keeps its last available officer at
    // home; elsewhere the pool may run down to 0.
    if (count != before && bIdouListHas(w.aeSource, w.nSource, city) &&
        (count == 0 || (count == 1 && bIsIdouStrictFront(realm_lookup::pcBoundCity(city))))) {
        RemoveCityFromList(city, w.aeSource, w.nSource);
    }
    return w.nSource > 0;
}

// Posts a movement command for one officer, without a message. Both callers work out target's cost
// data beforehand.
void CStrategyIdouAlgo::CommitMove(const CPerson* person, const CCity* from, const CCity* target) {
    SStrategyIdouCmdParam param;
    param.aePerson[0] = person->eGetNumber();
    param.nPersonNum = 1;
    // The turns are read from the destination's side: its cost table towards the origin.
    param.nTerm = city_util::nGetIdouNeedTurn(target, from);
    param.eTargetCity = target->eGetNumber();
    param.bNoMsg = 1;
    CStrategyIdouCmdCtrl::PostProcess(param);
}

// Lack and surplus here compare the city's full standard with its temp officers alone: a city with
// standard 6, five main officers and one temp officer still lacks 5. True lets the run go on even
// if nobody moved; moves already committed stand when it returns false.
bool CStrategyIdouAlgo::bDecideDemotion(SIdouWork& w) {
    if (!bCountCities(w, w.nMain)) {
        return false;
    }
    // Pulling back needs both a front line to leave and an interior to go to; with one kind of
    // city the phase has nothing to do, which is no failure.
    if (w.c == 0 || w.d == 0) {
        return true;
    }
    CStrategyAlgoWorkTables& tables = m_pManager->GetWorkTables();
    EPerson candidates[kPersonNum];
    int32_t nCandidates = 0;
    for (int32_t i = w.nMain; i < w.n; ++i) {
        const CPerson* person = realm_lookup::pcValidPerson(w.aePerson[i]);
        if (person == nullptr) {
            return false;
        }
        const ECity location = person->eGetLocationCity();
        const int32_t at = nIdouAt(location);
        const CCity* city = realm_lookup::pcBoundCity(location);
        // A temp officer missing from his city's pool cannot take orders now, so he is passed
        // over.
        if (at < 0 || city == nullptr ||
            !bIdouPoolHas(tables.pGetPersonList(at), tables.pGetPersonCounts()[at], person->eGetNumber())) {
            continue;
        }
        // From a front-line city every available temp officer may go, whatever the surplus; from
        // an interior city only while it has more than its standard.
        if (bIsIdouFront(city) || w.anSurplus[at] > 0) {
            bAppendPerson(candidates, nCandidates, kPersonNum, person->eGetNumber());
        }
    }
    ECity targets[kCityNum];
    int32_t nTargets = 0;
    for (int32_t i = 0; i < w.nCity; ++i) {
        const CCity* city = realm_lookup::pcBoundCity(w.aeCity[i]);
        // The city number can index anLack directly because bCountCities has already refused
        // numbers outside the table.
        if (city != nullptr && !bIsIdouFront(city) && w.anLack[w.aeCity[i]] > 0) {
            targets[nTargets++] = w.aeCity[i];
        }
    }
    if (nCandidates == 0 || nTargets == 0) {
        return true;
    }
    // The fewest temp officers last, ties to the lower number.
    for (int32_t i = 0; i < nTargets; ++i) {
        sort_func::SetCityTmpData(targets[i], w.anCurrent[targets[i]]);
    }
    // Order 0 puts the larger value first and the loop serves the end of the list. The sort is
    // done once, so one city is served until its lack is gone or nobody reaches it, and only then
    // the next.
    static constexpr E_CITYSORT kTargetKeys[] = {CITYSORT_TMP_DATA, CITYSORT_NUMBER};
    static constexpr int32_t kTargetOrders[] = {0, 0};
    sort_func::bCitySort(targets, static_cast<uint32_t>(nTargets), kTargetKeys, kTargetOrders, 2,
                         static_cast<ECity>(-1));

    // Each pass removes either a target or a candidate, so the loop must end.
    while (nTargets > 0 && nCandidates > 0) {
        const ECity targetNumber = targets[nTargets - 1];
        CCity* target = realm_lookup::pcBoundCity(targetNumber);
        if (target == nullptr) {
            return false;
        }
        // The candidates are put in order again on every pass because each target asks for
        // different people: fighters for a shadow striker, facility workers elsewhere.
        if (m_pManager->bIsShadowStriker(targetNumber)) {
            SortPersonYuusenBushou(candidates, nCandidates, 1);
        } else {
            SortPersonKouhouToshi(candidates, nCandidates, target);
        }
        target->CalcCityCostData();
        const CPerson* mover = nullptr;
        for (int32_t i = 0; i < nCandidates && mover == nullptr; ++i) {
            const CPerson* person = realm_lookup::pcValidPerson(candidates[i]);
            if (person == nullptr) {
                return false;
            }
            const ECity location = person->eGetLocationCity();
            // Candidates can outlive their source: once bTakeFromPool drops a strictly front-line
            // city, those still listed there are skipped by this test.
            if (location != targetNumber && bIdouListHas(w.aeSource, w.nSource, location) &&
                bIdouReachable(target, location)) {
                mover = person;
            }
        }
        if (mover == nullptr) {
            RemoveCityFromList(targetNumber, targets, nTargets);
            continue;
        }
        // The origin is read before the commit, and the bookkeeping below keeps using this stored
        // number.
        const ECity fromNumber = mover->eGetLocationCity();
        const CCity* from = realm_lookup::pcBoundCity(fromNumber);
        if (from == nullptr) {
            return false;
        }
        CommitMove(mover, from, target);
        // Only interior cities count their surplus down. With surplus 2 the first move leaves 1
        // and the others may still go; the second leaves 0 and the city's remaining candidates are
        // struck off.
        if (!bIsIdouFront(from) && --w.anSurplus[fromNumber] <= 0) {
            // Nobody else leaves a city that has given its surplus.
            int32_t kept = 0;
            for (int32_t i = 0; i < nCandidates; ++i) {
                const CPerson* person = realm_lookup::pcValidPerson(candidates[i]);
                if (person != nullptr && person->eGetLocationCity() != fromNumber) {
                    candidates[kept++] = candidates[i];
                }
            }
            nCandidates = kept;
        }
        if (!bTakeFromPool(w, fromNumber, mover->eGetNumber())) {
            return false;
        }
        if (--w.anLack[targetNumber] <= 0) {
            RemoveCityFromList(targetNumber, targets, nTargets);
        }
        RemovePersonFromList(mover->eGetNumber(), candidates, nCandidates);
    }
    return true;
}

// Goes through all temp officers, moved or not. For one who is not in the pool of his present city
// bTakeFromPool changes nothing, so a repeat does no harm.
bool CStrategyIdouAlgo::bReadyNormalMovement(SIdouWork& w) {
    for (int32_t i = w.nMain; i < w.n; ++i) {
        const CPerson* person = realm_lookup::pcValidPerson(w.aePerson[i]);
        if (person == nullptr) {
            return false;
        }
        if (!bTakeFromPool(w, person->eGetLocationCity(), person->eGetNumber())) {
            return false;
        }
    }
    return w.nSource > 0;
}

// Sends one officer per pass to the neediest city, counting everybody present this time, temp
// officers included. Every exit is silent, and moves committed before it stay.
void CStrategyIdouAlgo::DecideNormalMovement(SIdouWork& w) {
    if (!bCountCities(w, 0)) {
        return;
    }
    const bool frontAndInterior = w.c > 0 && w.d > 0;
    ECity targets[kCityNum];
    int32_t nTargets = 0;
    int32_t startCurrent[kCityNum];
    for (int32_t i = 0; i < kCityNum; ++i) {
        startCurrent[i] = w.anCurrent[i];
    }
    for (int32_t i = 0; i < w.nCity; ++i) {
        const CCity* city = realm_lookup::pcBoundCity(w.aeCity[i]);
        // With both kinds of city only the front line receives main officers; when all cities are
        // of one kind, any city short of officers does.
        if (city != nullptr && w.anLack[w.aeCity[i]] > 0 && (!frontAndInterior || bIsIdouFront(city))) {
            targets[nTargets++] = w.aeCity[i];
        }
    }
    int32_t kept = 0;
    for (int32_t i = 0; i < w.nSource; ++i) {
        const ECity source = w.aeSource[i];
        // While there is a front line, an interior city stays a source even without surplus, so it
        // can give an officer although it falls below its standard. The list is compacted in
        // place, which works because kept never passes i.
        if (w.anSurplus[source] >= 1 || (w.c > 0 && !bIsIdouFront(realm_lookup::pcBoundCity(source)))) {
            w.aeSource[kept++] = source;
        }
    }
    w.nSource = kept;
    if (nTargets == 0 || w.nSource == 0) {
        return;
    }
    // The staff candidates present, read only by the moves below.
    CountStaff(w);
    // Interior before front line, then the greater surplus, then the lower number, from the end.
    for (int32_t i = 0; i < w.nSource; ++i) {
        sort_func::SetCityTmpData(w.aeSource[i], w.anSurplus[w.aeSource[i]]);
    }
    static constexpr E_CITYSORT kSourceKeys[] = {CITYSORT_NOT_FRONT_LINE2, CITYSORT_TMP_DATA, CITYSORT_NUMBER};
    static constexpr int32_t kSourceOrders[] = {1, 1, 0};
    sort_func::bCitySort(w.aeSource, static_cast<uint32_t>(w.nSource), kSourceKeys, kSourceOrders, 3,
                         static_cast<ECity>(-1));

    CStrategyAlgoWorkTables& tables = m_pManager->GetWorkTables();
    static constexpr E_CITYSORT kTargetKeys[] = {CITYSORT_TMP_DATA, CITYSORT_NUMBER};
    static constexpr int32_t kTargetOrders[] = {1, 0};
    while (nTargets > 0 && w.nSource > 0) {
        for (int32_t i = 0; i < nTargets; ++i) {
            const ECity t = targets[i];
            // Values are worked out anew on each pass because lack and staff change with every
            // move. The emptiness weight rests on the count at the start, so a city that began
            // empty keeps its priority until its lack is filled.
            sort_func::SetCityTmpData(t, (startCurrent[t] == 0 ? kIdouValueEmpty : 0) +
                                             (w.anHisakuStaff[t] == 0 ? kIdouValueNoHisaku : 0) +
                                             (w.anGunshiStaff[t] == 0 ? kIdouValueNoGunshi : 0) + w.anLack[t]);
        }
        sort_func::bCitySort(targets, static_cast<uint32_t>(nTargets), kTargetKeys, kTargetOrders, 2,
                             static_cast<ECity>(-1));
        const ECity targetNumber = targets[nTargets - 1];
        CCity* target = realm_lookup::pcBoundCity(targetNumber);
        if (target == nullptr) {
            return;
        }
        target->CalcCityCostData();
        ECity sourceNumber = static_cast<ECity>(-1);
        // The search runs backwards because the sort left the best source at the end; the first
        // one that reaches the target wins.
        for (int32_t i = w.nSource - 1; i >= 0 && sourceNumber < 0; --i) {
            if (bIdouReachable(target, w.aeSource[i])) {
                sourceNumber = w.aeSource[i];
            }
        }
        const CCity* source = realm_lookup::pcBoundCity(sourceNumber);
        // The null test comes first since sourceNumber may still be -1, which must not index the
        // tables. A target without a usable source is given up for good.
        if (source == nullptr || tables.pGetPersonList(sourceNumber) == nullptr ||
            tables.pGetPersonCounts()[sourceNumber] <= 0) {
            RemoveCityFromList(targetNumber, targets, nTargets);
            continue;
        }
        EPerson* pool = tables.pGetPersonList(sourceNumber);
        int32_t& poolCount = tables.pGetPersonCounts()[sourceNumber];
        const bool front = bIsIdouFront(target);
        // The source's staff count covers all officers in the city, while the pool holds only
        // those still free to move, so this branch can end with a mover who is no staff candidate.
        if (front && w.anHisakuStaff[targetNumber] == 0 && w.anHisakuStaff[sourceNumber] > 0) {
            static constexpr E_PERSONSORT kKeys[] = {PERSONSORT_BATTLE_HISAKU_NUM, PERSONSORT_HAS_SKILL,
                                                     PERSONSORT_CHIRYOKU};
            static constexpr int32_t kOrders[] = {0, 0, 0};
            static constexpr uint32_t kArgs[] = {0, kIdouSkillKibou, 0};
            sort_func::bPersonSort(pool, static_cast<uint32_t>(poolCount), kKeys, kOrders, 3, static_cast<EPerson>(-1),
                                   kArgs, nullptr);
        } else if (front && w.anGunshiStaff[targetNumber] == 0 && w.anGunshiStaff[sourceNumber] > 0) {
            static constexpr E_PERSONSORT kKeys[] = {PERSONSORT_HAS_SKILL, PERSONSORT_CHIRYOKU};
            static constexpr int32_t kOrders[] = {0, 0};
            static constexpr uint32_t kArgs[] = {kIdouSkillKibou, 0};
            sort_func::bPersonSort(pool, static_cast<uint32_t>(poolCount), kKeys, kOrders, 2, static_cast<EPerson>(-1),
                                   kArgs, nullptr);
        } else if (front) {
            SortPersonYuusenBushou(pool, poolCount, 1);
        } else {
            SortPersonKouhouToshi(pool, poolCount, target);
        }
        // All four branches sort the pool itself with the most suitable officer first, so entry 0
        // is the one to send.
        const CPerson* mover = realm_lookup::pcValidPerson(pool[0]);
        if (mover == nullptr) {
            return;
        }
        const ECity fromNumber = mover->eGetLocationCity();
        const CCity* from = realm_lookup::pcBoundCity(fromNumber);
        if (from == nullptr) {
            return;
        }
        CommitMove(mover, from, target);
        // The counts follow the mover only if he qualifies. Once a target has its first
        // battle-plan officer it loses that weight, and another city may come first on the next
        // pass.
        if (CStrategyAlgoUtil::bIsSangunKouho(mover, 1, 0)) {
            --w.anHisakuStaff[fromNumber];
            ++w.anHisakuStaff[targetNumber];
        }
        if (CStrategyAlgoUtil::bIsSangunKouho(mover, 0, 1)) {
            --w.anGunshiStaff[fromNumber];
            ++w.anGunshiStaff[targetNumber];
        }
        if (--w.anLack[targetNumber] <= 0) {
            RemoveCityFromList(targetNumber, targets, nTargets);
        }
        RemovePersonFromList(mover->eGetNumber(), pool, poolCount);
        // The surplus is lowered only after the pool tests pass. A source with surplus 3 can give
        // three officers (2, 1, then 0 ends it); an interior city admitted with surplus 0 gives
        // one and leaves the list.
        if (poolCount > 0 && (!bIsIdouStrictFront(source) || poolCount > 1) && --w.anSurplus[sourceNumber] > 0) {
            continue;
        }
        RemoveCityFromList(sourceNumber, w.aeSource, w.nSource);
    }
}
