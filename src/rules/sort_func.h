// Sorting helpers of the rules library (sort_func): lists of cities ordered by city figures.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

// The figures a list of cities can be sorted by.
enum E_CITYSORT : int32_t {
    CITYSORT_NUMBER = 0,            // the city number
    CITYSORT_TYPE_IS_3 = 1,         // 1 for a city of type 3, else 0
    CITYSORT_GAKUSHA_NUM = 2,       // the number of academies (house kind 5) in the city
    CITYSORT_GAKUSHA_LEVEL_SUM = 3, // the sum of the design levels of those academies
};

namespace sort_func {

// Sorts the n cities of list in place by the keys in turn (ascending[i] non-zero: ascending), a
// stable sort; the last argument is not used here. Returns true. Stand-in: records the call; the
// keys above are the ones known.
bool bCitySort(ECity* list, uint32_t n, const E_CITYSORT* keys, const int32_t* ascending, int32_t keyCount,
               ECity origin);

}  // namespace sort_func
