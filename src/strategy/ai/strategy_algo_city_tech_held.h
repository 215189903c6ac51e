// The city technologies a city holds, read once from its technology slots: the decisions ask "does
// the city hold technology t" for every one of the 37 in turn, which would read all twelve slots again
// for each t.
#pragma once

#include <cstdint>

#include "gamedata/realm/city.h"
#include "gamedata/realm/city_tech.h"

class CHeldCityTech {
public:
    explicit CHeldCityTech(const CCity& city) {
        for (uint32_t n = 0; n < CCity::kCityTechSlotNum; ++n) {
            const int32_t tech = city.eGetCityTech(n);
            if (static_cast<uint32_t>(tech) < static_cast<uint32_t>(CCityTech::kCityTechNum)) {
                m_abHeld[tech] = true;
            }
        }
    }
    // The same answer as the city's IsAbleToGetCityTech for a technology number; false outside 0..36.
    bool bHolds(int32_t tech) const {
        return static_cast<uint32_t>(tech) < static_cast<uint32_t>(CCityTech::kCityTechNum) && m_abHeld[tech];
    }

private:
    bool m_abHeld[CCityTech::kCityTechNum] = {};
};
