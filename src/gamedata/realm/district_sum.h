// The district's walks over its managed cities, shared by the district's source files.
#pragma once

#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"

// Adds up a caller-supplied value over the managed cities: one walk goes by the stored count and
// skips null entries, the other ignores the count and stops at the first null.
template <class TFunc>
int32_t CDistrict::nSumCities(TFunc value) const {
    int32_t sum = 0;
    for (int32_t i = 0; i < m_nManagingCityNum && i < kManagingCityMax; ++i) {
        const CCity* city = m_apManagingCity[i];
        if (city != nullptr) {
            sum += value(*city);
        }
    }
    return sum;
}

template <class TFunc>
int32_t CDistrict::nSumCitiesToTerminator(TFunc value) const {
    int32_t sum = 0;
    // The bound is tested before the entry is read.
    for (int32_t i = 0; i < kManagingCityMax && m_apManagingCity[i] != nullptr; ++i) {
        sum += value(*m_apManagingCity[i]);
    }
    return sum;
}
