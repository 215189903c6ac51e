// Lookups shared by the city-graph rules: a city or force handle that exists and is bound to its
// record (null otherwise), so that the graph walks never read an unbound or missing record.
#pragma once

#include <cstdint>

#include "gamedata/game_data.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/force.h"
#include "rules/realm_lookup.h"

namespace city_util::graph {

inline constexpr int32_t kCityNum = 40;
inline constexpr int32_t kNearbyNum = 6;

// City c, or null when it is outside the table or its handle is unbound.
inline CCity* pcCity(int32_t c) {
    return pcBound(cGetCityElement()->pcGetCity(static_cast<ECity>(c)));
}

// Force f when it exists (valid, bound), else null.
inline CForce* pcForce(int32_t f) { return realm_lookup::pcValidForce(static_cast<EForce>(f)); }

// The existing force of a city, or null.
inline CForce* pcCityForce(const CCity& city) { return pcForce(city.eGetForce()); }

// The existing force of city c when it is an enemy of force `of` (not `of` itself, no alliance, no
// truce); null otherwise, and for a city without a force.
inline const CForce* pcEnemyForceOfCity(const CForce& of, int32_t c) {
    const CCity* city = pcCity(c);
    if (city == nullptr) {
        return nullptr;
    }
    const EForce number = city->eGetForce();
    const CForce* force = pcForce(number);
    return force != nullptr && of.IsEnemy(number) ? force : nullptr;
}

}  // namespace city_util::graph
