// What the force columns share: the force of a column's object or row.
#pragma once

#include "gamedata/realm/force.h"
#include "params/list_param.h"

namespace param_force_detail {

inline CForce* pcForceOf(void* object)
{
    return static_cast<CForce*>(object);
}
inline const CForce* pcForceRowOf(const CSelData* row)
{
    return static_cast<const CForce*>(row->pGetData());
}

}  // namespace param_force_detail
