// The order in which the month's officer steps visit the cities.
#include "strategy/turn/turn_officer_step_util.h"

#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "rules/realm_lookup.h"

namespace turn_officer_step {

// Null and out-of-range numbers both become -1, so any other result can index an array of kCityNum
// entries.
int32_t nCityIndex(const CCity* city) {
    const int32_t c = city != nullptr ? city->eGetNumber() : -1;
    return c >= 0 && c < CCity::kCityNum ? c : -1;
}

// Fills out with the cities of forces that are not the player's, then the player's, then on
// request those without a force. Only the returned number of entries is written.
int32_t nGatherCitiesByForce(ECity (&out)[40], bool noForceToo) {
    static_assert(CCity::kCityNum == 40);
    bool listed[CCity::kCityNum] = {};
    int32_t n = 0;
    const auto add = [&](const CCity* city) {
        const int32_t c = nCityIndex(city);
        // Each index enters once, which also keeps n within the 40 places of out. If districts 3
        // and 7 both list city 12, it keeps its place from district 3.
        if (c >= 0 && !listed[c]) {
            listed[c] = true;
            out[n++] = static_cast<ECity>(c);
        }
    };
    // The district table is walked twice, so the player's cities come last among the forces
    // whatever their district numbers.
    for (const bool players : {false, true}) {
        for (int32_t d = 0; d < static_cast<int32_t>(CDistrictElement::kCapacity); ++d) {
            const CDistrict* district = realm_lookup::pcValidDistrict(static_cast<EDistrict>(d));
            const CForce* force = district != nullptr ? realm_lookup::pcValidForce(district->eGetForce()) : nullptr;
            if (force == nullptr || force->IsPlayers() != players) {
                continue;
            }
            for (int32_t i = 0; i < district->nGetManagingCityNum(); ++i) {
                add(district->pcGetManagingCity(i));
            }
        }
    }
    // When noForceToo is false the condition fails at once and no city is looked at.
    for (int32_t c = 0; noForceToo && c < CCity::kCityNum; ++c) {
        const CCity* city = realm_lookup::pcBoundCity(static_cast<ECity>(c));
        if (city != nullptr && city->eGetForce() == -1) {
            add(city);
        }
    }
    return n;
}

}  // namespace turn_officer_step
