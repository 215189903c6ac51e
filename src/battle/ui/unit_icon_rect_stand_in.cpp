// Least form until the unit icons are drawn: no unit shows an icon, so the pop-ups have none to avoid.
#include "battle/ui/unit_icon_rect.h"

bool bGetUnitIconRect(const CUnitFormation& /*unit*/, CREGION& /*rect*/) { return false; }
