// The small value kinds of cities: technique states and the per-city movement-cost record.
#pragma once

#include <cstdint>

// The state of a city technique in a city: -1 none, 0 working, 1 not working, 2 blocked by a plan.
enum ECityTechStatus : int32_t {
    CITY_TECH_STATUS_NONE = -1,
    CITY_TECH_STATUS_ENABLED = 0,
    CITY_TECH_STATUS_DISABLED = 1,
    CITY_TECH_STATUS_BLOCKED = 2,
};

// The movement cost (or fixed distance) from one city to each of the 40 cities, -1 unreachable.
struct SCityCostData {
    static constexpr int32_t kCityNum = 40;
    int32_t anCost[kCityNum];
};

// A text field of a raw record of length bytes: the field itself when it holds its terminator,
// otherwise a terminated copy in the global ring string buffer (so a malformed record never makes a
// reader run past the field).
const char* strGetRecordText(const uint8_t* field, uint32_t length);
