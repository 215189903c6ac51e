// Resource flows: a bundle added to a district's and a city's stocks, payments and a unit leaving a
// city with its soldiers and siege engine.
#include "rules/quorfunc_resource_flow.h"

#include <algorithm>

#include "gamedata/game_data.h"
#include "gamedata/realm/butai.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/house.h"

namespace quorfunc {

namespace {

// The new value of a stock: old + amount, at most the bound (the stock's setter raises a negative
// result to 0). Computed in 64 bits so that no amount can wrap past the bound.
int32_t nAddStock(int32_t old, int32_t amount, int32_t bound) {
    const int64_t sum = static_cast<int64_t>(old) + amount;
    return static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, bound));
}

}  // namespace

void InOutResource(CDistrict* d, SResourceData& r) {
    if (d == nullptr || d->pGetRecord() == nullptr) {
        return;
    }
    d->SetGold(nAddStock(d->nGetGold(), r[SResourceData::GOLD], kResourceGoldFoodMax));
    d->SetFood(nAddStock(d->nGetFood(), r[SResourceData::FOOD], kResourceGoldFoodMax));
}

void InOutResource(CCity* c, SResourceData& r) {
    if (c == nullptr || c->pGetRecord() == nullptr) {
        return;
    }
    c->SetSoldier(nAddStock(c->nGetSoldier(), r[SResourceData::SOLDIER], kResourceSoldierMax));
    c->SetWoundSoldier(nAddStock(c->nGetWoundSoldier(), r[SResourceData::WOUND_SOLDIER], kResourceSoldierMax));
    c->SetTouseki(nAddStock(c->nGetHeisouNum(static_cast<EHeisou>(1)), r[SResourceData::TOUSEKI], kResourceEngineMax));
    c->SetShousha(nAddStock(c->nGetHeisouNum(static_cast<EHeisou>(0)), r[SResourceData::SHOUSHA], kResourceEngineMax));
    InOutResource(cGetDistrictElement()->pcGetDistrict(c->eGetDistrict()), r);
}

void InOutResource(CHouse* h, SResourceData& r) {
    if (h == nullptr || h->pGetRecord() == nullptr) {
        return;
    }
    InOutResource(cGetCityElement()->pcGetCity(h->eGetCity()), r);
}

void InOutResource(EHouse h, SResourceData& r) {
    InOutResource(cGetHouseElement()->pcGetHouse(h), r);
}

void PayCost(EHouse h, int32_t cost) {
    SResourceData r;
    r[SResourceData::GOLD] = -cost;
    InOutResource(h, r);
}

void EnterButaiResource(ECity c, CButai* unit) {
    CCity* city = cGetCityElement()->pcGetCity(c);
    if (city == nullptr || unit == nullptr || unit->pGetRecord() == nullptr) {
        return;
    }
    SResourceData r;
    r[SResourceData::SOLDIER] = -unit->nGetHeiryoku();
    r[SResourceData::WOUND_SOLDIER] = -unit->nGetWounded();
    if (unit->eGetHeika() == kHeikaShousha) {
        r[SResourceData::SHOUSHA] = -1;
    }
    if (unit->eGetHeika() == kHeikaTouseki) {
        r[SResourceData::TOUSEKI] = -1;
    }
    InOutResource(city, r);
}

}  // namespace quorfunc
