// The officer-movement decision: the run, the start test and gathering, the ranking, the main and
// standard numbers, the facility-driven ordering and the list helpers.
#include "strategy/ai/strategy_idou_algo.h"

#include <cstdint>

#include "core/lowlib/func_min_max.h"
#include "gamedata/adjust_param.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/house.h"
#include "gamedata/realm/house_design.h"
#include "rules/quorfunc.h"
#include "rules/realm_lookup.h"
#include "rules/sort_func.h"
#include "strategy/ai/strategy_algo_manager.h"
#include "strategy/ai/strategy_algo_work_tables.h"

// File-local helpers, named for the library's unity batches.
namespace ai_idou {

// Indexes passed to nAdjustParam, not the thresholds themselves; the numbers used in the rules are
// read from the tuning table at each call.
enum : int32_t {
    kIdouParamStandard = 52,
    kIdouParamFront = 53,
    kIdouParamWakeTurn = 122,
};

// k: the officers a front-line city holds before interior cities get more than one.
int32_t nIdouK() { return nAdjustParam(kIdouParamFront) + 2; }
// δ: what a shadow striker holds above the interior's one.
int32_t nIdouDelta() { return nAdjustParam(kIdouParamStandard) - nAdjustParam(kIdouParamFront); }

// A figure of 8 to 12 becomes the city's facility slots; any other is held to at least floor.
int32_t nIdouLimited(const CCity* city, int32_t q, int32_t floor) {
    // The floor is not applied to the slot count. With floor 1, a q of 7 stays 7, 8 gives the slot
    // count, and 13 stays 13.
    if (q >= 8 && q <= 12) {
        return city->nGetHouseSlotNum();
    }
    return FuncMax(q, floor);
}

// Removes every entry of list[0..count) equal to value, keeping the order of the rest.
template <class T>
void RemoveIdouValue(T value, T* list, int32_t& count) {
    // Compacts in place: kept never runs ahead of i, so no unread entry is overwritten. A null
    // list leaves count at 0, and entries past the new count keep stale values.
    int32_t kept = 0;
    for (int32_t i = 0; list != nullptr && i < count; ++i) {
        if (list[i] != value) {
            list[kept++] = list[i];
        }
    }
    count = kept;
}

}  // namespace ai_idou

using namespace ai_idou;

// Uses the second flag of IsFrontLine, where bIsIdouStrictFront uses the first, so the two tests
// can disagree on one city. A null city counts as interior.
bool CStrategyIdouAlgo::bIsIdouFront(const CCity* city) {
    int32_t enemyNear = 0;
    int32_t exposed = 0;
    if (city != nullptr) {
        city->IsFrontLine(enemyNear, exposed);
    }
    return exposed != 0;
}

bool CStrategyIdouAlgo::bIsIdouStrictFront(const CCity* city) {
    int32_t enemyNear = 0;
    int32_t exposed = 0;
    if (city != nullptr) {
        city->IsFrontLine(enemyNear, exposed);
    }
    return enemyNear != 0;
}

void CStrategyIdouAlgo::RemovePersonFromList(EPerson person, EPerson* list, int32_t& count) {
    RemoveIdouValue(person, list, count);
}

void CStrategyIdouAlgo::RemoveCityFromList(ECity city, ECity* list, int32_t& count) {
    RemoveIdouValue(city, list, count);
}

void CStrategyIdouAlgo::SortPersonYuusenBushou(EPerson* list, int32_t count, int32_t flag) {
    static constexpr E_PERSONSORT kKeys[] = {PERSONSORT_SENPOU_DECIDE, PERSONSORT_STAFF_CANDIDATE,
                                             PERSONSORT_SENTOURYOKU, PERSONSORT_NUMBER};
    // A nonzero flag sorts the first three keys descending and breaks ties by ascending number; 0
    // flips all four directions, which gives the reverse order.
    const int32_t first = flag != 0 ? 0 : 1;
    const int32_t ascending[] = {first, first, first, flag};
    sort_func::bPersonSort(list, static_cast<uint32_t>(FuncMax(count, 0)), kKeys, ascending, 4,
                           static_cast<EPerson>(-1), nullptr, nullptr);
}

void CStrategyIdouAlgo::SortPersonKouhouToshi(EPerson* list, int32_t count, const CCity* city) {
    bool market = false;
    bool workshop = false;
    bool recruiting = false;
    bool shrine = false;
    // The slot count is also capped at the array size. A null city skips the loop, finds no
    // facility and so falls through to plain number order.
    for (int32_t k = 0; city != nullptr && k < FuncMin(city->nGetHouseSlotNum(), CCity::kHouseSlotMax); ++k) {
        const CHouse* house = city->pcGetHouseSlot(k);
        // Only a finished, idle facility in status 1 may steer the ranking; empty slots and ones
        // at work are passed over.
        if (house == nullptr || house->nGetStatus() != 1 || house->IsAkichi() || house->IsWorking()) {
            continue;
        }
        switch (house->eGetKind()) {
        case HOUSE_DESIGN_KIND_ICHIBA:
        case HOUSE_DESIGN_KIND_HATAKE:
            market = true;
            break;
        case HOUSE_DESIGN_KIND_KOUBOU:
        case HOUSE_DESIGN_KIND_TANSAKU:
            workshop = true;
            break;
        case HOUSE_DESIGN_KIND_BOHEIJO:
            recruiting = true;
            break;
        case HOUSE_DESIGN_KIND_JUNSATSU:
            shrine = true;
            break;
        default:
            break;
        }
    }
    // A negative count is raised to 0 first, since the cast to unsigned would turn it into a huge
    // length.
    const uint32_t n = static_cast<uint32_t>(FuncMax(count, 0));
    E_PERSONSORT keys[] = {PERSONSORT_NUMBER, PERSONSORT_NUMBER};
    const int32_t ascending[] = {0, 1};
    // With no facility to staff, only the number key is used; &ascending[1] picks its ascending
    // direction.
    if (!market && !workshop && !recruiting && !shrine) {
        sort_func::bPersonSort(list, n, keys, &ascending[1], 1, static_cast<EPerson>(-1), nullptr, nullptr);
        return;
    }
    // One ability decides even when several facilities wait, in the order market, workshop,
    // recruiting, shrine. A city with both a workshop and a shrine ranks by the CHIRYOKU key.
    keys[0] = market ? PERSONSORT_SEIJI_BG
              : workshop ? PERSONSORT_CHIRYOKU_BG
              : recruiting ? PERSONSORT_TOUSOTSU_BG
                           : PERSONSORT_BURYOKU_BG;
    sort_func::bPersonSort(list, n, keys, ascending, 2, static_cast<EPerson>(-1), nullptr, nullptr);
}

// Splits n officers between c front cities (a slots) and d interior ones (b slots), s of them
// shadow strikers; the rest, n minus the result, is the interior's share. The bands meet without a
// jump. With k 4, delta 2, a 20, b 15, c 2, d 3, s 1: n 4 gives 2, 10 gives 7, 12 gives 8, 20
// gives 16, 30 gives 20 and 40 gives 25.
int32_t CStrategyIdouAlgo::nGetTempMainPersonNum(int32_t n, int32_t a, int32_t b, int32_t c, int32_t d, int32_t s) {
    const int32_t k = nIdouK();
    const int32_t delta = nIdouDelta();
    if (c == 0 || d == 0) {
        return n;
    }
    if (n <= c + d) {
        return FuncMin(n, c);
    }
    // The interior is held at one officer per city while the front fills up to k each.
    if (n <= k * c + d) {
        return n - d;
    }
    // The front pauses at k each while the shadow strikers grow from one officer to delta.
    if (n <= k * c + s * delta + (d - s)) {
        return k * c;
    }
    // The interior share is now fixed at s * delta + (d - s), and further officers go to the front
    // until its slots are full.
    if (n <= a + s * delta + (d - s)) {
        return n - s * delta + s - d;
    }
    if (n <= a + b) {
        return a;
    }
    return n - b;
}

int32_t CStrategyIdouAlgo::nGetTempDemotionPersonNum(int32_t n, int32_t main, int32_t temp) {
    // The temp figure counts only while main and temp still add up to n; otherwise it is taken as
    // 0.
    return n - main == temp ? temp : 0;
}

int32_t CStrategyIdouAlgo::nGetStandardPersonNum(const CCity* city, const SIdouWork& w) const {
    if (city == nullptr) {
        return 0;
    }
    const int32_t k = nIdouK();
    const int32_t delta = nIdouDelta();
    const int32_t c = w.c;
    const int32_t d = w.d;
    const int32_t s = w.s;
    // Without front cities the district's officers are spread evenly, rounded up: 10 officers over
    // 4 cities give 3.
    if (c == 0) {
        return nIdouLimited(city, (w.n + w.nCity - 1) / FuncMax(w.nCity, 1), 1);
    }
    if (bIsIdouFront(city)) {
        return nIdouLimited(city, (w.nMain + c - 1) / c, 1);
    }
    const bool shadow = m_pManager != nullptr && m_pManager->bIsShadowStriker(city->eGetNumber());
    const int32_t t = nGetTempDemotionPersonNum(w.n, w.nMain, w.nTemp);
    const int32_t shadowRoom = s * delta + (d - s);
    // One officer per interior city comes first, then the surplus is shared among the shadow
    // strikers, rounded up. With d 3, s 1 and t 4 this gives 2.
    if (shadow && d <= t && t <= shadowRoom) {
        // The manager's answer for this city and the stored s are separate values, so s is kept
        // from being a zero divisor.
        const int32_t s1 = FuncMax(s, 1);
        return FuncMax(1, (t - d + 2 * s1 - 1) / s1);
    }
    if (shadow && shadowRoom <= t && t <= d * delta) {
        return delta;
    }
    if (!shadow && k * c + d <= t && t <= shadowRoom) {
        return 1;
    }
    // The bound d x s stands as the rule gives it.
    if (!shadow && shadowRoom <= t && t <= d * s) {
        return FuncMax(1, (t - w.a - s + (d - s) - 1) / FuncMax(d - s, 1));
    }
    return nIdouLimited(city, (t + d - 1) / FuncMax(d, 1), shadow ? delta : 1);
}

bool CStrategyIdouAlgo::bCheckExecute(SIdouWork& w) {
    // The counters are cleared before the first early return, so a refused run does not carry old
    // totals.
    w.nCity = 0;
    w.n = w.a = w.b = w.c = w.d = w.s = 0;
    w.nMain = w.nTemp = 0;
    w.nSource = 0;
    if (m_pDistrict == nullptr || m_pManager == nullptr) {
        return false;
    }
    // With fewer than two cities there is nowhere to move an officer to.
    if (!bCheckWakeTurn(nAdjustParam(kIdouParamWakeTurn)) || m_pDistrict->nGetManagingCityNum() < 2) {
        return false;
    }
    CStrategyAlgoWorkTables& tables = m_pManager->GetWorkTables();
    // The lists must be reserved before the count and list pointers below are fetched.
    if (!tables.bReservePersonLists()) {
        return false;
    }
    int32_t* poolCounts = tables.pGetPersonCounts();
    // Cleared for every city, since the loop below fills counts only for cities that may act; the
    // others must read as 0.
    for (int32_t i = 0; i < kCityNum; ++i) {
        poolCounts[i] = 0;
    }
    for (int32_t i = 0; i < m_pDistrict->nGetManagingCityNum() && w.nCity < kCityNum; ++i) {
        CCity* city = m_pDistrict->pcGetManagingCity(i);
        // A mismatch ends the whole run instead of skipping the city, because the number is used
        // below as an index into the count and list tables.
        if (city == nullptr || realm_lookup::pcBoundCity(city->eGetNumber()) != city) {
            return false;
        }
        const ECity number = city->eGetNumber();
        w.aeCity[w.nCity++] = number;
        if (bIsIdouFront(city)) {
            ++w.c;
            w.a += city->nGetHouseSlotNum();
        } else {
            ++w.d;
            w.b += city->nGetHouseSlotNum();
        }
        const int32_t stayers = FuncMin(city->nGetStayerNum(CCity::STAYERS_GENEKI), CCity::kStayerMax);
        for (int32_t p = 0; p < stayers; ++p) {
            const CPerson* person = city->pcGetStayer(CCity::STAYERS_GENEKI, p);
            if (person != nullptr) {
                bAppendPerson(w.aePerson, w.n, kPersonNum, person->eGetNumber());
            }
        }
        // This test comes after the counting on purpose of the totals: a city that may not act
        // still adds its slots and officers to them, but cannot be a source.
        if (!bIsAlgoPermitted(city) || !city->bIsStay()) {
            continue;
        }
        // Bound by reference, so the gathering writes the count straight into the manager's table,
        // beside the list it fills.
        int32_t& count = poolCounts[number];
        quorfunc::GetEnableOrderPersonArray(city, tables.pGetPersonList(number), count, 0, 0, 0);
        // A strict front city must keep one officer back: with a single available officer it is no
        // source, while any other city is.
        if (count > (bIsIdouStrictFront(city) ? 1 : 0)) {
            w.aeSource[w.nSource++] = number;
        }
    }
    w.s = m_pManager->nGetShadowStrikerNum(m_pDistrict);
    return w.nSource > 0;
}

void CStrategyIdouAlgo::Update(CTacMainBase* screen) {
    static_cast<void>(screen);
    if (m_pDistrict == nullptr) {
        return;
    }
    SIdouWork w;
    if (!bCheckExecute(w)) {
        return;
    }
    w.nMain = nGetTempMainPersonNum(w.n, w.a, w.b, w.c, w.d, w.s);
    w.nTemp = w.n - w.nMain;
    // The ranking is read only for the temp officers, the entries from nMain on (which officers they
    // are and their order); without any, no step reads the order, and the ranking (a sort that asks
    // every officer's fighting strength) is left out.
    if (w.nMain < w.n) {
        SortPersonYuusenBushou(w.aePerson, w.n, 1);
    }
    // The order matters: the split and ranking above are inputs here, and a false from the
    // demotion step means the readiness step is not called.
    if (!bDecideDemotion(w) || !bReadyNormalMovement(w)) {
        return;
    }
    DecideNormalMovement(w);
}
