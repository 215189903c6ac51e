// Shared pieces of the city economy and military calculations (the calculations themselves are CCity
// members): the tuning-parameter reader and the recruitment rate of the game block.
#pragma once

#include <cstdint>

namespace city_economy {

// Tuning parameter n; 0 when it does not exist.
int32_t nParam(int32_t n);
// The recruitment rate in percent: parameter 281, 282 or 283 for the game block's recruitment
// setting 1, 2 or 3; 100 for any other setting.
int32_t nGetRecruitRate();

}  // namespace city_economy
