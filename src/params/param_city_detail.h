// What the city columns share: the city of a column's object or row, the number of a city that may
// be missing and numbers as "%d".
#pragma once

#include <cstdint>

#include "gamedata/realm/city.h"
#include "params/list_param.h"

namespace param_city_detail {

inline CCity* pcCityOf(void* object)
{
    return static_cast<CCity*>(object);
}
inline const CCity* pcCityRowOf(const CSelData* row)
{
    return static_cast<const CCity*>(row->pGetData());
}
// The city's number; -1 for a missing city.
inline int32_t nCityNumber(const CCity* city)
{
    return city != nullptr ? static_cast<int32_t>(city->eGetNumber()) : -1;
}

inline const char* strCityNumber(int32_t value)
{
    return SParam::ParamStr(value, 0);
}

}  // namespace param_city_detail
