// The army-corps and field-army life cycle: merging and dissolving districts, cut-off cities,
// armies coming home and the action units left behind by a sortie.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

class CCity;
class CGunzei;

namespace quorfunc {

// Merges district from into another district of the same force (to -1: the sovereign's district, else
// the first other district of the force with a ruler). The sovereign's own district is always the one
// that remains (the two change places when the sovereign rules from). The cities, officers, action
// units, armies and prisoners of the merged district pass over, its gold and food are added (capped
// at 10,000,000), and its slot is cleared and dropped from the force. False when from, its force or
// a receiving district is missing; nothing is changed then.
bool CombineGundan(EDistrict from, EDistrict to);

// Recomputes the movement costs and which cities are cut off from their force's ruler; a city newly
// cut off loses part of its soldiers (tuning parameter 492 percent, at least 1) and the change is
// narrated (a city joined again only to the player).
void CalcExsistBundan();

// Brings count armies into city (-1: each into its own home city) and disbands them: soldiers,
// wounded, rams, catapults and captured weapons join the city, the unit leaders and the strategist go
// home with mibunArg handed to the status change, and move on to city when it is not their home.
void GunzeiEnterCity(const EGunzei* armies, int32_t count, int32_t mibunArg, ECity city);

// Adds the army's captured weapons to city (null: the army's home city), each stock capped at 999,999.
void HeisouReturnToCity(CCity* city, CGunzei* army);

// After a sortie from city: the action units whose officers left with the army get them back when
// they all returned to active duty in the city, and are dissolved otherwise.
void ShutsujinFlagOpe(ECity city);

namespace gundan_detail {
inline constexpr int32_t kBundanCityNum = 40;
// Recomputes every city's movement costs, remembers each city's cut-off flag in before, clears the
// flags and lets every valid force set those of its cities again.
void RecalcBundanFlags(int32_t (&before)[kBundanCityNum]);
}  // namespace gundan_detail

}  // namespace quorfunc
