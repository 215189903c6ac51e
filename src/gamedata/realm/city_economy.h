// Shared pieces of the city economy and military calculations (the calculations themselves are CCity
// members): the recruitment rate of the game block, the force's upgrade
// bonuses and the harvest factor.
#pragma once

#include <cstdint>

class CCity;
class CForce;

namespace city_economy {

// The recruitment rate in percent: parameter 281, 282 or 283 for the game block's recruitment
// setting 1, 2 or 3; 100 for any other setting.
int32_t nGetRecruitRate();
// The city's force when it exists and holds valid data; null otherwise.
const CForce* pcGetValidForce(const CCity& city);
// The upgrade bonuses of the city's force for gold, food and soldiers; all 0 without a force.
void GetUpgradeBonus(const CCity& city, int32_t (&bonus)[3]);
// The percent of a food yield kept after a bumper harvest and locusts (100 + harvest - locusts);
// 100 for any other production type.
int32_t nGetHarvestRate(const CCity& city, int32_t type);

}  // namespace city_economy
