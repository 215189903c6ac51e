// The rebuild of the force order from the forces that exist.
#include "strategy/turn/turn_force_order.h"

#include "gamedata/game_data.h"

void TurnDecideForceOrder() {
    CGameData& gd = g_GameData;
    CForceElement* forces = gd.cGetForceElement();
    // Downwards, so that an entry moved forward by a removal has been looked at already.
    for (int32_t position = static_cast<int32_t>(SGameBlock::kForceOrderNum) - 1; position >= 0; --position) {
        const EForce listed = gd.eGetForceOrder(static_cast<uint32_t>(position));
        const CForce* force = pcBound(forces->pcGetForce(listed));
        if (force != nullptr && force->eGetSovereign() == -1) {
            gd.RemoveFromForceOrder(listed);
        }
    }
    for (int32_t f = 0; f < CForce::kForceNum; ++f) {
        const CForce* force = pcBound(forces->pcGetForce(static_cast<EForce>(f)));
        if (force != nullptr && force->eGetSovereign() != -1) {
            gd.AddToForceOrder(static_cast<EForce>(f));
        }
    }
}
