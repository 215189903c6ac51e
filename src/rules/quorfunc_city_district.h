// A city passing to another district or force with every consequence, and the founding of a district.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

class CCity;
class CTacMainBase;

namespace quorfunc {

// Moves city into district (-1: none) with every consequence, in a fixed order. quiet suppresses the
// narrations of the released prisoners, stopped units, the emperor and army policies; keepOfficers
// leaves the city's officers with the city instead of fleeing; noFollowUp suppresses the fall
// reminiscence and the cut-off and secret-plan checks and quiets the district follow-ups; screen
// (may be null) has its map redrawn. Nothing for a missing city.
void ChangeCityDistrict(ECity city, EDistrict district, int32_t quiet, int32_t keepOfficers, int32_t noFollowUp,
                        CTacMainBase* screen);
// Takes the first free district slot for force and ruler and moves the count cities into it; the
// new district's number, or -1 (nothing changed) when every slot is taken.
EDistrict CreateDistrictData(EPerson ruler, EForce force, const ECity* cities, int32_t count);

}  // namespace quorfunc

namespace quorfunc::city_district_detail {

// The consequences of a city passing to another force that touch only the city itself, in order:
// prisoners released, its officers' units stopped and the officers sent fleeing (or captured), the
// prisoners' capture turns and the city's turn of change stamped, missions against it cancelled and
// its buildings' results set afresh.
void ChangeCityForce(CCity& city, EForce newForce, int32_t quiet, int32_t keepOfficers);

}  // namespace quorfunc::city_district_detail
