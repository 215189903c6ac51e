// Where a unit's icon stands on the screen, for the pop-ups that keep clear of the icons.
#pragma once

#include "core/lowlib/geometry.h"

class CUnitFormation;

// The unit's icon's screen position and size; false when the unit shows no icon.
bool bGetUnitIconRect(const CUnitFormation& unit, CREGION& rect);
