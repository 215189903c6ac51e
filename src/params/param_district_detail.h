// What the district columns share: the district of a column's object or row.
#pragma once

#include "gamedata/realm/district.h"
#include "params/list_param.h"

namespace param_district_detail {

inline CDistrict* pcDistrictOf(void* object)
{
    return static_cast<CDistrict*>(object);
}
inline const CDistrict* pcDistrictRowOf(const CSelData* row)
{
    return static_cast<const CDistrict*>(row->pGetData());
}

}  // namespace param_district_detail
