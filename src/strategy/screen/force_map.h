// The force map of the strategy main screen: the icon level each city shows.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

// Least form until the force map is drawn: a city's icon level comes from a script that tests set
// (force_map_script), 0 without one.
class CForceMap {
public:
    // The icon level city shows on the force map: the city's next scripted level (the last one again
    // once its script is used up); 0 for a city without a script or outside 0..39.
    static int32_t nGetCityIconLevel(ECity city);
};

// ---- the icon levels' script, for tests ----

namespace force_map_script {

// Appends a level to city's script (at most 16 per city; further ones are dropped).
void PushCityIconLevel(ECity city, int32_t level);
// Forgets every city's script.
void Clear();

}  // namespace force_map_script
