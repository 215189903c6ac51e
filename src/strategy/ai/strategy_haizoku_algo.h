// The strategy AI's officer assignment decision: the automatic assignment of one city's officers to
// its facilities.
#pragma once

#include <cstdint>

class CCity;

class CStrategyHaizokuAlgo {
public:
    constexpr CStrategyHaizokuAlgo() = default;

    // Assigns the officers of the city to its facilities; production non-zero leaves the officers at
    // weapon production where they are. Least form until the assignment decision exists: records the
    // call ("CStrategyHaizokuAlgo::ExecuteAutoHaizoku": the city's number, -1 for none, production).
    void ExecuteAutoHaizoku(CCity* city, int32_t production);
};
