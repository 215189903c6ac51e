// Transport reach and the turns a move, a transport or an envoy needs between two cities, read from
// the cities' movement-cost and distance tables.
#include "core/lowlib/func_min_max.h"
#include "gamedata/adjust_param.h"
#include "gamedata/realm/city_kinds.h"
#include "rules/city_graph_lookup.h"
#include "rules/city_util.h"
#include "rules/quorfunc_city_graph.h"

namespace city_util {

namespace {

using graph::kCityNum;

// Cost points a move covers per turn, and a transport.
constexpr EAdjustParam kParamIdouCostPerTurn = static_cast<EAdjustParam>(48);
constexpr EAdjustParam kParamYusouCostPerTurn = static_cast<EAdjustParam>(49);
// The secret plan under which every move and transport of the force arrives the next turn.
constexpr EHisaku kHisakuOneTurnMove = static_cast<EHisaku>(4);
constexpr int32_t kArmNum = 7;

// cost over the parameter (held to at least 1), rounded up.
int32_t nCostToTurn(int32_t cost, EAdjustParam param) {
    const int32_t perTurn = FuncMax(nGetAdjustParam(param), 1);
    return (cost + perTurn - 1) / perTurn;
}

// The number of a city handle, -1 for a null handle, an unbound one or a number of no city.
int32_t nCityIndex(const CCity* city) {
    if (city == nullptr || city->pGetRecord() == nullptr) {
        return -1;
    }
    const int32_t c = city->eGetNumber();
    return graph::pcCity(c) != nullptr ? c : -1;
}

bool IsOneTurnMove(const CCity& from) {
    const CForce* force = graph::pcCityForce(from);
    return force != nullptr && force->eGetHisakuActive() == kHisakuOneTurnMove;
}

// The transport target takes soldiers, or has room for an arm, that the source holds.
bool CanReceive(const CCity& source, const CCity& target) {
    if (target.nGetSoldier() < CCity::kSoldierMax && source.nGetSoldier() > 0) {
        return true;
    }
    for (int32_t h = 0; h < kArmNum; ++h) {
        const EHeisou arm = static_cast<EHeisou>(h);
        int32_t limit = 0;
        const int32_t held = target.nGetHeisouNum(arm, nullptr, nullptr, &limit);
        if (held < limit && source.nGetHeisouNum(arm) > 0) {
            return true;
        }
    }
    return false;
}

}  // namespace

int32_t nGetEnableYusouCost(ECity source, SCityCostData& data) {
    const CCity* from = graph::pcCity(source);
    if (from == nullptr) {
        return 0;
    }
    const SCityCostData& moves = from->GetCityCostData();
    int32_t count = 0;
    for (int32_t t = 0; t < kCityNum; ++t) {
        data.anCost[t] = -1;
        const int32_t cost = moves.anCost[t];
        const CCity* to = graph::pcCity(t);
        if (cost > 0 && to != nullptr && CanReceive(*from, *to)) {
            data.anCost[t] = cost;
            ++count;
        }
    }
    return count;
}

int32_t nGetIdouNeedTurn(const CCity* from, const CCity* to) {
    const int32_t target = nCityIndex(to);
    if (nCityIndex(from) < 0 || target < 0) {
        return 0;
    }
    const int32_t cost = from->GetCityCostData().anCost[target];
    if (cost < 0) {
        return -1;
    }
    if (IsOneTurnMove(*from)) {
        return 1;
    }
    return FuncMax(nCostToTurn(cost, kParamIdouCostPerTurn), 1);
}

int32_t nGetYusouNeedTurn(const CCity* from, const CCity* to) {
    const int32_t source = nCityIndex(from);
    const int32_t target = nCityIndex(to);
    if (source < 0 || target < 0) {
        return 0;
    }
    SCityCostData reach;
    nGetEnableYusouCost(static_cast<ECity>(source), reach);
    const int32_t cost = reach.anCost[target];
    if (cost < 0) {
        return -1;
    }
    if (IsOneTurnMove(*from)) {
        return 1;
    }
    return FuncMax(nCostToTurn(cost, kParamYusouCostPerTurn), 1);
}

int32_t nGetIdouNeedTurnForGaikou(ECity dest, ECity source, int32_t extra) {
    const CCity* from = graph::pcCity(source);
    if (graph::pcCity(dest) == nullptr || from == nullptr) {
        return 0;
    }
    const int32_t distance = from->GetCityDistanceData().anCost[dest] + (extra != 0 ? 1 : 0);
    return FuncMax(nCostToTurn(distance, kParamIdouCostPerTurn), 1);
}

}  // namespace city_util

namespace quorfunc {

int32_t nCityDistance2IdouTurn(int32_t distance) {
    return city_util::nCostToTurn(distance, city_util::kParamIdouCostPerTurn);
}

}  // namespace quorfunc
