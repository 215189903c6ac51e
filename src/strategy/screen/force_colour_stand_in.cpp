// The least form of the force colours the map blinks cities in: neutral until the colour table is
// loaded.
#include "strategy/screen/tac_main_base.h"

SCityColor GetForceCityColour(EForce force)
{
    static_cast<void>(force);
    constexpr SColor kNeutral{64, 64, 64, 64};
    return SCityColor{kNeutral, kNeutral};
}
