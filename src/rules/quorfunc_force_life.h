// Whole forces made or removed outside battle: a new force declaring independence, one force
// absorbed by another, a force dissolved by an event.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

namespace quorfunc {

// Officer ruler declares independence in city as force record force (not tested for being in use):
// the force gets one new district holding the city with the given gold, food (stored unclamped) and
// garrison soldiers; the old force's officers in the city leave for its ruler's city (or its best other
// city). Nothing at all when ruler, city or force is missing, or when no district slot is free.
void AppearForce(EPerson ruler, ECity city, EForce force, int32_t gold, int32_t food, int32_t soldiers);

// Force from is absorbed by force to: its districts are merged into its sovereign district, its items
// pass to to, its officers held prisoner are freed, released or handed to to's sovereign district, and
// each of its cities changes to to's sovereign district (quiet / silent go to the change of district).
void CombineForce(EForce from, EForce to, int32_t quiet, int32_t silent);

// Dissolves force force silently: every other district is merged into last, which is then dissolved.
void DisappearForceFromEvent(EForce force, EDistrict last);

}  // namespace quorfunc
