// The movement-cost search over the city graph: one 40-node search from the source city, the lowest
// open node found by a linear scan, hostile cities skipped unless entry is allowed.
#include "gamedata/realm/city_kinds.h"
#include "rules/city_graph_lookup.h"
#include "rules/city_util.h"

namespace city_util {

namespace {

using graph::kCityNum;
using graph::kNearbyNum;

// The city technique that lets a move leave a city at no cost.
constexpr ECityTech kCityTechFreeStep = static_cast<ECityTech>(11);

// What a search reads of each city: the graph does not change while the searches run, so every
// search sees the same answers. Only the hostile cities depend on the source, and only through its
// force: they are marked again only when the source's force differs from the last one marked.
struct SGraphView {
    bool abExists[kCityNum];
    bool abHasForce[kCityNum];  // held by an existing force
    EForce aeForce[kCityNum];   // the city's force number (whatever it is; -1 without a city)
    bool abHostile[kCityNum];   // held by an existing force hostile to the source's force
    bool bHostileMarked;        // abHostile holds the marks of pcHostileOf
    const CForce* pcHostileOf;
    int32_t anStep[kCityNum];   // cost of a step out of the city
    int32_t anNear[kCityNum][kNearbyNum];
};

// Everything but the hostile cities.
void MakeView(SGraphView& view) {
    view.bHostileMarked = false;
    view.pcHostileOf = nullptr;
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

// The cities held by existing forces hostile to the source's force (none without one).
void MarkHostile(SGraphView& view, const CForce* sourceForce) {
    if (view.bHostileMarked && view.pcHostileOf == sourceForce) {
        return;
    }
    for (int32_t c = 0; c < kCityNum; ++c) {
        view.abHostile[c] = view.abExists[c] && sourceForce != nullptr && view.abHasForce[c] &&
                            sourceForce->IsEnemy(view.aeForce[c]);
    }
    view.bHostileMarked = true;
    view.pcHostileOf = sourceForce;
}

bool IsCity(const SGraphView& view, int32_t c) {
    return static_cast<uint32_t>(c) < static_cast<uint32_t>(kCityNum) && view.abExists[c];
}

// The cost from source to every city, -1 where no way is open: a city's cost is the one it has when
// it is taken as the lowest open node. A search that stopped there for one target would have taken
// the same steps up to it (they do not depend on the target), so one search answers every target.
void SearchAll(const SGraphView& view, int32_t source, bool ignoreForces, bool allowEntry,
               int32_t (&costs)[kCityNum]) {
    SAStarCityData nodes[kCityNum];
    for (int32_t c = 0; c < kCityNum; ++c) {
        nodes[c].nCity = c;
        costs[c] = -1;
    }
    nodes[source].nState = SAStarCityData::STATE_OPEN;
    nodes[source].nCost = 0;
    for (;;) {
        SAStarCityData* node = pGetMinOpenNode(nodes, kCityNum);
        if (node == nullptr) {
            return;
        }
        const int32_t current = node->nCity;
        costs[current] = node->nCost;
        node->nState = SAStarCityData::STATE_CLOSED;
        // The one allowed step into a hostile city starts from a city of a force that is not
        // hostile, so a way never runs on from one hostile city into another.
        const bool mayEnterHostile = allowEntry && view.abHasForce[current] && !view.abHostile[current];
        for (int32_t i = 0; i < kNearbyNum; ++i) {
            const int32_t next = view.anNear[current][i];
            if (!IsCity(view, next)) {
                continue;
            }
            if (!ignoreForces && view.abHostile[next] && !mayEnterHostile) {
                continue;
            }
            const int32_t cost = node->nCost + view.anStep[current];
            if (cost < nodes[next].nCost) {
                nodes[next].nCost = cost;
                nodes[next].nState = SAStarCityData::STATE_OPEN;
                nodes[next].nParent = current;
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
    MarkHostile(view, ignore ? nullptr : force);
    int32_t costs[kCityNum];
    SearchAll(view, source, ignore, allowEntry != 0, costs);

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
    for (int32_t c = 0; c < kCityNum; ++c) {
        if (CCity* city = graph::pcCity(c)) {
            nCostsOver(view, city->eGetNumber(), city->GetCityCostData(), 0, 0);
        }
    }
}

}  // namespace city_util
