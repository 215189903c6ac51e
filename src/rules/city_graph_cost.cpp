// The movement-cost search over the city graph: one fresh 40-node search per target city, the lowest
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

// What a search reads of each city, taken once per source: the graph does not change while the
// searches run, so every search sees the same answers.
struct SGraphView {
    bool abExists[kCityNum];
    bool abHasForce[kCityNum];  // held by an existing force
    bool abHostile[kCityNum];   // held by an existing force hostile to the source's force
    int32_t anStep[kCityNum];   // cost of a step out of the city
    int32_t anNear[kCityNum][kNearbyNum];
};

void MakeView(SGraphView& view, const CForce* sourceForce) {
    for (int32_t c = 0; c < kCityNum; ++c) {
        const CCity* city = graph::pcCity(c);
        view.abExists[c] = city != nullptr;
        view.abHasForce[c] = false;
        view.abHostile[c] = false;
        view.anStep[c] = 1;
        for (int32_t i = 0; i < kNearbyNum; ++i) {
            view.anNear[c][i] = -1;
        }
        if (city == nullptr) {
            continue;
        }
        view.abHasForce[c] = graph::pcCityForce(*city) != nullptr;
        view.abHostile[c] = sourceForce != nullptr && graph::pcEnemyForceOfCity(*sourceForce, c) != nullptr;
        view.anStep[c] = city->IsCityTechEnabled(kCityTechFreeStep) ? 0 : 1;
        for (int32_t i = 0; i < kNearbyNum; ++i) {
            view.anNear[c][i] = city->eGetNearbyCity(static_cast<uint32_t>(i));
        }
    }
}

bool IsCity(const SGraphView& view, int32_t c) {
    return static_cast<uint32_t>(c) < static_cast<uint32_t>(kCityNum) && view.abExists[c];
}

// The cost from source to target, -1 when no way is open.
int32_t nSearch(const SGraphView& view, int32_t source, int32_t target, bool ignoreForces, bool allowEntry) {
    SAStarCityData nodes[kCityNum];
    for (int32_t c = 0; c < kCityNum; ++c) {
        nodes[c].nCity = c;
    }
    nodes[source].nState = SAStarCityData::STATE_OPEN;
    nodes[source].nCost = 0;
    for (;;) {
        SAStarCityData* node = pGetMinOpenNode(nodes, kCityNum);
        if (node == nullptr) {
            return -1;
        }
        const int32_t current = node->nCity;
        if (current == target) {
            return node->nCost;
        }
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
    SGraphView view;
    MakeView(view, ignore ? nullptr : force);

    int32_t reached = 0;
    for (int32_t t = 0; t < kCityNum; ++t) {
        if (t == source) {
            data.anCost[t] = 0;
            continue;
        }
        if (!view.abExists[t]) {
            continue;
        }
        if (!ignore && allowEntry == 0 && graph::pcCity(t)->eGetForce() != forceNumber) {
            continue;
        }
        const int32_t cost = nSearch(view, source, t, ignore, allowEntry != 0);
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

}  // namespace city_util
