// The movement-cost search over the city graph: one 40-node search from the source city taking the
// cities in order of cost, hostile cities skipped unless entry is allowed; every city's tables at once,
// kept with what they were worked out from; the lowest open node.
#include <cstddef>
#include <cstring>

#include "gamedata/realm/city_kinds.h"
#include "rules/city_graph_lookup.h"
#include "rules/city_util.h"

namespace city_util {

namespace {

using graph::kCityNum;
using graph::kNearbyNum;

// The city technique that lets a move leave a city at no cost.
constexpr ECityTech kCityTechFreeStep = static_cast<ECityTech>(11);

// The hostile-city rows beyond one per force: the source without a force, and a force found under
// a number outside the table.
constexpr int32_t kNoForceRow = CForce::kForceNum;
constexpr int32_t kLooseRow = CForce::kForceNum + 1;
constexpr int32_t kHostileRows = CForce::kForceNum + 2;

// What a search reads of each city: the graph does not change while the searches run, so every
// search sees the same answers. Only the hostile cities depend on the source, and only through its
// force: each force's marks are made the first time a source of that force needs them.
struct SGraphView {
    bool abExists[kCityNum];
    bool abHasForce[kCityNum];  // held by an existing force
    EForce aeForce[kCityNum];   // the city's force number (whatever it is; -1 without a city)
    int32_t anStep[kCityNum];   // cost of a step out of the city
    int32_t anNear[kCityNum][kNearbyNum];
    // Row f: the cities held by existing forces hostile to force f, made when first needed.
    bool aabHostile[kHostileRows][kCityNum];
    bool abMarked[kHostileRows];
};

// Everything but the hostile cities.
void MakeView(SGraphView& view) {
    for (bool& marked : view.abMarked) {
        marked = false;
    }
    for (int32_t c = 0; c < kCityNum; ++c) {
        const CCity* city = graph::pcCity(c);
        view.abExists[c] = city != nullptr;
        view.abHasForce[c] = false;
        view.aeForce[c] = static_cast<EForce>(-1);
        view.anStep[c] = 1;
        for (int32_t i = 0; i < kNearbyNum; ++i) {
            view.anNear[c][i] = -1;
        }
        if (city == nullptr) {
            continue;
        }
        view.aeForce[c] = city->eGetForce();
        view.abHasForce[c] = graph::pcForce(view.aeForce[c]) != nullptr;
        view.anStep[c] = city->IsCityTechEnabled(kCityTechFreeStep) ? 0 : 1;
        for (int32_t i = 0; i < kNearbyNum; ++i) {
            view.anNear[c][i] = city->eGetNearbyCity(static_cast<uint32_t>(i));
        }
    }
}

// The cities held by existing forces hostile to the source's force, looked up under the number
// it was found by (none without a force).
const bool* pbHostileTo(SGraphView& view, const CForce* sourceForce, EForce number) {
    const bool kept = static_cast<uint32_t>(number) < static_cast<uint32_t>(CForce::kForceNum);
    const int32_t row = sourceForce == nullptr ? kNoForceRow : kept ? static_cast<int32_t>(number) : kLooseRow;
    bool* hostile = view.aabHostile[row];
    if (!view.abMarked[row]) {
        // Whether the source's force is an enemy depends on the other force alone: each force in the
        // table is asked once per row.
        int8_t enemy[CForce::kForceNum];
        std::memset(enemy, -1, sizeof(enemy));
        for (int32_t c = 0; c < kCityNum; ++c) {
            if (!view.abExists[c] || sourceForce == nullptr || !view.abHasForce[c]) {
                hostile[c] = false;
                continue;
            }
            const EForce other = view.aeForce[c];
            if (static_cast<uint32_t>(other) >= static_cast<uint32_t>(CForce::kForceNum)) {
                hostile[c] = sourceForce->IsEnemy(other);
                continue;
            }
            int8_t& known = enemy[other];
            if (known < 0) {
                known = sourceForce->IsEnemy(other) ? 1 : 0;
            }
            hostile[c] = known != 0;
        }
        // A force outside the table is marked again each time.
        view.abMarked[row] = row != kLooseRow;
    }
    return hostile;
}

bool IsCity(const SGraphView& view, int32_t c) {
    return static_cast<uint32_t>(c) < static_cast<uint32_t>(kCityNum) && view.abExists[c];
}

// The cost from source to every city, -1 where no way is open: the lowest sum of step costs over the
// open ways. A step costs 0 or 1, so the cities are taken in order of cost from a double-ended queue
// (a free step goes to the front); a city's cost is the one it has when it is first taken.
void SearchAll(const SGraphView& view, const bool* hostile, int32_t source, bool ignoreForces, bool allowEntry,
               int32_t (&costs)[kCityNum]) {
    int32_t best[kCityNum];
    bool taken[kCityNum];
    for (int32_t c = 0; c < kCityNum; ++c) {
        best[c] = SAStarCityData::kCostNone;
        taken[c] = false;
        costs[c] = -1;
    }
    // Every push follows a lowered cost along one of the kCityNum x kNearbyNum ways, the source's
    // aside: that many pushes fit on either side of the start.
    constexpr int32_t kRoom = kCityNum * kNearbyNum + 1;
    int32_t queue[2 * kRoom];
    int32_t head = kRoom;
    int32_t tail = kRoom;
    best[source] = 0;
    queue[tail++] = source;
    while (head < tail) {
        const int32_t current = queue[head++];
        if (taken[current]) {
            continue;
        }
        taken[current] = true;
        costs[current] = best[current];
        // The one allowed step into a hostile city starts from a city of a force that is not
        // hostile, so a way never runs on from one hostile city into another.
        const bool mayEnterHostile = allowEntry && view.abHasForce[current] && !hostile[current];
        const int32_t step = view.anStep[current];
        for (int32_t i = 0; i < kNearbyNum; ++i) {
            const int32_t next = view.anNear[current][i];
            if (!IsCity(view, next)) {
                continue;
            }
            if (!ignoreForces && hostile[next] && !mayEnterHostile) {
                continue;
            }
            const int32_t cost = best[current] + step;
            if (cost < best[next]) {
                best[next] = cost;
                if (step == 0) {
                    queue[--head] = next;
                } else {
                    queue[tail++] = next;
                }
            }
        }
    }
}

// nGetEnableIdouCost over a view whose parts that do not depend on the source are made.
int32_t nCostsOver(SGraphView& view, ECity source, SCityCostData& data, int32_t ignoreForces, int32_t allowEntry) {
    const CCity* from = graph::pcCity(source);
    if (from == nullptr) {
        return 0;
    }
    for (int32_t& cost : data.anCost) {
        cost = -1;
    }
    const EForce forceNumber = from->eGetForce();
    const CForce* force = graph::pcForce(forceNumber);
    const bool ignore = ignoreForces != 0;
    if (!ignore && force == nullptr) {
        return 0;
    }
    const bool* hostile = pbHostileTo(view, ignore ? nullptr : force, forceNumber);
    int32_t costs[kCityNum];
    SearchAll(view, hostile, source, ignore, allowEntry != 0, costs);

    int32_t reached = 0;
    for (int32_t t = 0; t < kCityNum; ++t) {
        if (t == source) {
            data.anCost[t] = 0;
            continue;
        }
        if (!view.abExists[t]) {
            continue;
        }
        if (!ignore && allowEntry == 0 && view.aeForce[t] != forceNumber) {
            continue;
        }
        const int32_t cost = costs[t];
        if (cost >= 0) {
            data.anCost[t] = cost;
            ++reached;
        }
    }
    for (int32_t t = 0; t < kCityNum; ++t) {
        if (t != source && data.anCost[t] == 0) {
            data.anCost[t] = 1;
        }
    }
    return reached;
}

// Whether force f is an enemy of force g (1 or 0) for every force f of a source and g of a city held
// by an existing force; -1 for the pairs no search asks about. With the cities' forces, this is all
// the hostile rows are made of.
struct SEnmity {
    int8_t aan[CForce::kForceNum][CForce::kForceNum];
};

// The distinct forces (in the table) of a list of cities, in order of first appearance.
struct SForceSet {
    bool abIn[CForce::kForceNum] = {};
    EForce aeForce[CForce::kForceNum];
    int32_t nCount = 0;
    void Add(EForce f) {
        if (!abIn[f]) {
            abIn[f] = true;
            aeForce[nCount++] = f;
        }
    }
};

// False when a city's existing force is found under a number outside the table (its row is made
// again for each search and is not kept).
bool bReadEnmity(const SGraphView& view, const ECity (&numbers)[kCityNum], SEnmity& enmity) {
    SForceSet held;
    for (int32_t c = 0; c < kCityNum; ++c) {
        if (view.abExists[c] && view.abHasForce[c]) {
            const EForce g = view.aeForce[c];
            if (static_cast<uint32_t>(g) >= static_cast<uint32_t>(CForce::kForceNum)) {
                return false;
            }
            held.Add(g);
        }
    }
    // A source's force is a held city's force, in the table.
    SForceSet sources;
    for (int32_t c = 0; c < kCityNum; ++c) {
        if (IsCity(view, numbers[c]) && view.abHasForce[numbers[c]]) {
            sources.Add(view.aeForce[numbers[c]]);
        }
    }
    std::memset(enmity.aan, -1, sizeof(enmity.aan));
    for (int32_t i = 0; i < sources.nCount; ++i) {
        const EForce f = sources.aeForce[i];
        const CForce* force = graph::pcForce(f);
        for (int32_t j = 0; j < held.nCount; ++j) {
            const EForce g = held.aeForce[j];
            enmity.aan[f][g] = force->IsEnemy(g) ? 1 : 0;
        }
    }
    return true;
}

// The tables of the last CalcEveryCityCostData and what they were worked out from: the view's
// cities, the forces' enmity and each city's number (its source). The tables are the searches' alone,
// so the same inputs give the same tables, and a city whose table was overwritten since gets it
// back. The realm is worked on by one thread.
struct SCostMemo {
    bool bKept = false;
    SGraphView view;  // all but the hostile rows
    SEnmity enmity;
    ECity aeNumber[kCityNum];
    bool abWritten[kCityNum];  // the city's search found its source (else its table was left alone)
    SCityCostData aData[kCityNum];
};

SCostMemo& rMemo() {
    static SCostMemo memo;
    return memo;
}

template <class T, std::size_t N>
bool bSameArray(const T (&a)[N], const T (&b)[N]) {
    return std::memcmp(a, b, sizeof(a)) == 0;
}

// The kept tables were worked out from these inputs.
bool bSameSearches(const SCostMemo& memo, const SGraphView& view, const SEnmity& enmity,
                   const ECity (&numbers)[kCityNum]) {
    const SGraphView& kept = memo.view;
    if (!bSameArray(memo.aeNumber, numbers) || !bSameArray(kept.abExists, view.abExists) ||
        !bSameArray(kept.abHasForce, view.abHasForce) || !bSameArray(kept.aeForce, view.aeForce) ||
        !bSameArray(kept.anStep, view.anStep)) {
        return false;
    }
    for (int32_t c = 0; c < kCityNum; ++c) {
        if (!bSameArray(kept.anNear[c], view.anNear[c])) {
            return false;
        }
    }
    for (int32_t f = 0; f < CForce::kForceNum; ++f) {
        if (!bSameArray(memo.enmity.aan[f], enmity.aan[f])) {
            return false;
        }
    }
    return true;
}

}  // namespace

SAStarCityData* pGetMinOpenNode(SAStarCityData* nodes, int32_t count) {
    SAStarCityData* best = nullptr;
    for (int32_t i = 0; nodes != nullptr && i < count; ++i) {
        if (nodes[i].nState == SAStarCityData::STATE_OPEN && (best == nullptr || nodes[i].nCost < best->nCost)) {
            best = &nodes[i];
        }
    }
    return best;
}

int32_t nGetEnableIdouCost(ECity source, SCityCostData& data, int32_t ignoreForces, int32_t allowEntry) {
    SGraphView view;
    MakeView(view);
    return nCostsOver(view, source, data, ignoreForces, allowEntry);
}

void CalcEveryCityCostData() {
    SGraphView view;
    MakeView(view);
    SCostMemo& memo = rMemo();
    ECity numbers[kCityNum];
    for (int32_t c = 0; c < kCityNum; ++c) {
        const CCity* city = graph::pcCity(c);
        numbers[c] = city != nullptr ? city->eGetNumber() : static_cast<ECity>(-1);
    }
    SEnmity enmity;
    const bool keepable = bReadEnmity(view, numbers, enmity);
    if (keepable && memo.bKept && bSameSearches(memo, view, enmity, numbers)) {
        for (int32_t c = 0; c < kCityNum; ++c) {
            if (CCity* city = graph::pcCity(c); city != nullptr && memo.abWritten[c]) {
                city->GetCityCostData() = memo.aData[c];
            }
        }
        return;
    }
    memo.bKept = false;
    if (keepable) {
        memo.view = view;
        memo.enmity = enmity;
    }
    for (int32_t c = 0; c < kCityNum; ++c) {
        memo.aeNumber[c] = numbers[c];
        memo.abWritten[c] = false;
        if (CCity* city = graph::pcCity(c)) {
            memo.abWritten[c] = graph::pcCity(numbers[c]) != nullptr;
            nCostsOver(view, numbers[c], city->GetCityCostData(), 0, 0);
            memo.aData[c] = city->GetCityCostData();
        }
    }
    memo.bKept = keepable;
}

}  // namespace city_util
