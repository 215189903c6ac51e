// The construction decision's numbers: level-1 designs, cost copies, delegation plans, city types
// and the tuning parameters of its rules and priorities.
#pragma once

#include <cstdint>

#include "gamedata/realm/city.h"
#include "gamedata/realm/house_design.h"
#include "gamedata/technology.h"

namespace ai_kensetsu {

constexpr int32_t kDesignNum = 40;
constexpr int32_t kLevelsPerKind = 5;
constexpr int32_t kTechnologyNum = CTechnology::kTechnologyNum;
constexpr int32_t kSecurityFull = CCity::kSecurityMax;
// The gold a city and the general pass want in hand before they look at a city.
constexpr int32_t kPassMoney = 3000;

// Level-1 designs.
enum : int32_t {
    kDesignIchiba = 0,
    kDesignHatake = 5,
    kDesignBoheijo = 10,
    kDesignKoubou = 15,
    kDesignKeiryakufu = 20,
    kDesignGakusha = 25,
    kDesignReibyou = 35,
};
// The manager's copies of base costs.
enum : int32_t {
    kCostIchiba = 0,
    kCostBoheijo = 2,
    kCostKeiryakufu = 3,
    kCostReibyou = 4,
};
enum : int32_t {
    kCityLarge = 0,
    kCityAgricultural = 1,
    kCityCommercial = 2,
    kCityAny = -1,
};
// Tuning parameters.
enum : int32_t {
    kParamFoodReserve = 67,
    kParamMarketGoldCap = 66,
    kParamGakushaMargin = 120,
    kParamPrioBoheijo = 874,
    kParamPrioReibyou = 875,
    kParamPrioGakusha = 876,
    kParamPrioHeikaTech = 877,
    kParamPrioMoney = 878,
    kParamPrioSoldier = 879,
    kParamPrioFood = 880,
    kParamPrioFrontTech = 881,
    kParamPrioKeiryakufu = 883,
    kParamPrioCommercial = 884,
    kParamPrioAgricultural = 885,
    kParamPrioLargeMarket = 886,
    kParamPrioLargeBoheijo = 887,
    kParamPrioKoubouAny = 888,
    kParamPrioKeiryakufuAny = 889,
    kParamPrioReibyouAny = 890,
    kParamPrioKoubou = 891,
    kParamShrineSecurity = 894,
    kParamShrineCount = 895,
    kParamKoubouMax = 896,
    kParamPrioCityTech = 1150,
    kParamBoheijoTwoRank = 1181,
};

// The delegation plan a player's computer-run district must hold to build the kind; -1 for none
// (workshops ask for any production plan instead).
constexpr int32_t nKindPlan(int32_t kind) {
    constexpr int32_t kPlans[] = {6, 7, 4, -1, -1, -1, 1, 5};
    return kind >= 0 && kind < 8 ? kPlans[kind] : -1;
}

int32_t P(int32_t n);
int32_t nGameLevel();
// The facilities of the kind in the city, any level, built or being built.
int32_t nKindNum(const CCity& city, int32_t kind);
// The most times a rule repeats its construction in the city: its slot count, at most 12.
int32_t nRepeatBound(const CCity& city);

}  // namespace ai_kensetsu
