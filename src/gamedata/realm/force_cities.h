// Walking a force's cities: every managed city of every managed district, in list order, and the
// officers staying in them.
#pragma once

#include <cstdint>

#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"

// Calls f(const CCity&) for every managed city of every managed district of the force.
template <class TFunc>
void ForEachManagingCity(const CForce& force, TFunc f) {
    int32_t count = 0;
    CDistrict* const* districts = force.pGetManagingDistrictsArray(&count);
    for (int32_t i = 0; i < count; ++i) {
        for (int32_t c = 0; districts[i] != nullptr && c < districts[i]->nGetManagingCityNum(); ++c) {
            if (const CCity* city = districts[i]->pcGetManagingCity(c)) {
                f(*city);
            }
        }
    }
}

// Calls f(const CPerson&) for every officer of the given stayer list of every managed city of the
// force, in list order.
template <class TFunc>
void ForEachManagingStayer(const CForce& force, CCity::ESTAYERSTYPE type, TFunc f) {
    ForEachManagingCity(force, [&](const CCity& city) {
        for (int32_t i = 0; i < city.nGetStayerNum(type); ++i) {
            if (const CPerson* person = city.pcGetStayer(type, i)) {
                f(*person);
            }
        }
    });
}
