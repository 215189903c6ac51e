// The city view of the strategy main screen: the domain locations of its cities, and the two tables
// the city view keeps across months, which the strategy game loop clears.
#pragma once

#include <cstdint>

class CTacDomainCity {
public:
    static constexpr int32_t kCityNum = 40;
    static constexpr int32_t kHouseConditionNum = 12;

    // Resets the cities' domain locations. Least form until the city view is built: records the call
    // ("CTacDomainCity::InitLocation").
    static void InitLocation();

    // The facility state each city's view last showed (40 cities x 12 words).
    static int32_t (&GetHouseConditionTable())[kCityNum][kHouseConditionNum];
    // How often each city's officers have talked about their growth this month (40 words).
    static int32_t (&GetSeichouTalkCount())[kCityNum];
};
