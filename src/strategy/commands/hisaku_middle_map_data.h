// The record a secret-plan command hands to the middle map through the list manager's command
// context: the plan, a city of the command, the executing officer, the plan's chance of success
// against each force and the colour of each city.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

struct SMiddleMapHisakuData {
    static constexpr int32_t kForceNum = 40;
    static constexpr int32_t kCityNum = 40;

    EHisaku eHisaku = static_cast<EHisaku>(-1);
    ECity eCity = static_cast<ECity>(-1);
    EPerson ePerson = static_cast<EPerson>(-1);
    // Percent; -1 for a force that cannot be targeted.
    int32_t anSuccessRate[kForceNum];
    uint32_t adwCityColor[kCityNum] = {};

    SMiddleMapHisakuData()
    {
        for (int32_t& rate : anSuccessRate) {
            rate = -1;
        }
    }
};
static_assert(sizeof(SMiddleMapHisakuData) == 83 * 4);
