// Resource flows (quorfunc): a bundle of gold, food, soldiers, wounded and siege engines moved into
// or out of a city and its district within each stock's bounds, payments and a unit leaving a city.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

class CButai;
class CCity;
class CDistrict;
class CHouse;

// Six signed amounts, each added to one stock (negative amounts take away).
struct SResourceData {
    enum EIndex : int32_t {
        GOLD = 0,           // the district's gold
        FOOD = 1,           // the district's food
        SOLDIER = 2,        // the city's soldiers
        WOUND_SOLDIER = 3,  // the city's wounded soldiers
        SHOUSHA = 4,        // the city's battering rams
        TOUSEKI = 5,        // the city's catapults
        NUM = 6,
    };
    int32_t anValue[NUM] = {};

    int32_t& operator[](int32_t i) { return anValue[i]; }
    int32_t operator[](int32_t i) const { return anValue[i]; }
};
static_assert(sizeof(SResourceData) == 24);

namespace quorfunc {

// Bounds of the stocks.
inline constexpr int32_t kResourceGoldFoodMax = 10000000;
inline constexpr int32_t kResourceSoldierMax = 999999;
inline constexpr int32_t kResourceEngineMax = 500;

// Adds the district's gold and food of r; nothing for a null district.
void InOutResource(CDistrict* d, SResourceData& r);
// Adds the city's soldiers, wounded, catapults and rams, then the gold and food to its district (when
// it has one); nothing for a null city.
void InOutResource(CCity* c, SResourceData& r);
// The city form on the house's city; nothing when the house or its city is missing.
void InOutResource(CHouse* h, SResourceData& r);
void InOutResource(EHouse h, SResourceData& r);
// Takes cost gold from the district of the house's city (a negative cost refunds).
void PayCost(EHouse h, int32_t cost);
// Takes the unit's soldiers, wounded and siege engine (arm 3 a ram, arm 4 a catapult) out of city c.
void EnterButaiResource(ECity c, CButai* unit);

}  // namespace quorfunc
