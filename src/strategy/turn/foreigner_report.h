// How the foreign tribes' events are shown besides their speeches and narrations: the city the event
// happened at is pointed out on the force map.
#pragma once

#include "gamedata/data_index.h"

namespace foreigner_report {

// Blinks the one city (0..39) on the force map and redraws the map's interface; nothing without a
// force map or for a city outside the realm.
void PointOutCity(ECity city);

}  // namespace foreigner_report
