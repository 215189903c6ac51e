// The shared look-ups and amounts of a foreign army's action in a city.
#include "strategy/turn/foreigner_city_action_util.h"

#include <algorithm>

#include "gamedata/adjust_param.h"
#include "gamedata/foreigner.h"
#include "gamedata/foreigner_district.h"
#include "gamedata/foreigner_force.h"
#include "gamedata/foreigner_gunzei.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/record_table.h"
#include "rules/foreigner_util.h"

namespace foreigner_action {

namespace {

// The first of ten rates, 677 to 686, picked by security band.
constexpr int32_t kParamPlunderFoodRate = 677;
constexpr int32_t kParamPlunderFoodMin = 931;
constexpr int32_t kParamPlunderFoodMax = 930;
constexpr int32_t kSecurityBandWidth = 100;
constexpr int32_t kSecurityBandTop = 900;
constexpr int32_t kSecurityBandLast = 9;
constexpr int32_t kPercent = 100;

}  // namespace

CCity* pcCity(ECity city) { return pcBound(cGetCityElement()->pcGetCity(city)); }

CDistrict* pcCityDistrict(const CCity* city) {
    // The district is reached through the number stored in the city, so a null city has to be
    // caught before that number is read.
    return city != nullptr ? pcValid(cGetDistrictElement()->pcGetDistrict(city->eGetDistrict())) : nullptr;
}

// Starts with every pointer null and fills in what can be found. Callers must test each party they
// use: an army without a city can still have its force, leader and treasury.
SParties LookUp(EForeignerGunzei army) {
    SParties parties{};
    CForeignerGunzei* record = pcBound(cGetForeignerGunzeiElement()->pcGetForeignerGunzei(army));
    // An army not in use yields no parties at all, so a null pArmy means the rest is null too.
    if (record == nullptr || !record->IsUsed()) {
        return parties;
    }
    parties.pArmy = record;
    parties.pForce = pcValid(foreigner_util::pcGetForeignerForce(army));
    parties.pTribe = parties.pForce != nullptr ? foreigner_util::pcGetForeigner(army) : nullptr;
    parties.pTreasury = pcValid(cGetForeignerDistrictElement()->pcGetForeignerDistrict(record->eGetForeignerDistrict()));
    parties.pCity = pcCity(record->eGetCity());
    // The city leads to the district, and the district to the owning force and the ruler; a break
    // in this chain leaves everything after it null.
    parties.pDistrict = pcCityDistrict(parties.pCity);
    parties.pCityForce =
        parties.pDistrict != nullptr ? pcValid(cGetForceElement()->pcGetForce(parties.pDistrict->eGetForce())) : nullptr;
    parties.pLeader =
        parties.pForce != nullptr ? pcValid(cGetPersonElement()->pcGetPerson(parties.pForce->eGetSovereign())) : nullptr;
    parties.pRuler =
        parties.pDistrict != nullptr ? pcValid(cGetPersonElement()->pcGetPerson(parties.pDistrict->eGetSovereign()))
                                     : nullptr;
    return parties;
}

int32_t nSecurityBand(int32_t security) {
    // Without this test security 1000 would give 9 - 10 = -1, a parameter before the table. The
    // test below likewise keeps negative security from passing band 9. Between them, 850 gives 9 -
    // 8 = 1.
    if (security >= kSecurityBandTop) {
        return 0;
    }
    if (security < kSecurityBandWidth) {
        return kSecurityBandLast;
    }
    return kSecurityBandLast - security / kSecurityBandWidth;
}

int32_t nBandParam(const CCity& city, int32_t first) {
    // Security 450 is band 5, so a table starting at 677 is read at 682. The ten parameters from
    // first onward must belong to one table.
    return nAdjustParam(first + nSecurityBand(city.nGetSecurity()));
}

int32_t nClampLowHigh(int64_t v, int32_t low, int32_t high) {
    // Written without std::clamp, whose behaviour is undefined when low exceeds high. Here low 500
    // and high 300 simply give 300.
    return static_cast<int32_t>(std::min<int64_t>(std::max<int64_t>(v, low), high));
}

int32_t nPlunderFood(const CCity& city, const CDistrict& district) {
    const int32_t food = std::max(0, district.nGetFood());
    const int32_t least = nAdjustParam(kParamPlunderFoodMin);
    // With a minimum of 1000, a maximum of 5000 and a rate of 20: food 800 is taken whole, 3000
    // gives 600 raised to 1000, and 50,000 gives 10,000 cut to 5000.
    if (food < least) {
        return food;
    }
    const int64_t share = int64_t{food} * nBandParam(city, kParamPlunderFoodRate) / kPercent;
    // The outer clamp matters when a rate above 100 or a negative parameter would push the result
    // outside the stock.
    return std::clamp(nClampLowHigh(share, least, nAdjustParam(kParamPlunderFoodMax)), 0, food);
}

int32_t nFriendship(const SParties& parties) {
    if (parties.pTribe == nullptr || parties.pCityForce == nullptr) {
        return 0;
    }
    return parties.pTribe->nGetFriendship(parties.pCityForce->eGetNumber());
}

void SetFriendship(const SParties& parties, int32_t value) {
    // The value is passed on without a range check, so callers keep it within 0 to 100 themselves.
    // With no tribe or owning force, nothing is stored.
    if (parties.pTribe != nullptr && parties.pCityForce != nullptr) {
        parties.pTribe->SetFriendship(static_cast<uint32_t>(parties.pCityForce->eGetNumber()), value);
    }
}

}  // namespace foreigner_action
