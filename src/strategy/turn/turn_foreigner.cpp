// The foreign tribes' step of the month, the reset of their armies' map effects and the monthly
// security recovery of the cities held by forces.
#include "strategy/turn/turn_foreigner.h"

#include <algorithm>

#include "gamedata/foreigner_gunzei.h"
#include "gamedata/game_data.h"
#include "strategy/screen/force_map.h"
#include "strategy/turn/foreigner_city_action.h"
#include "strategy/turn/foreigner_turn.h"

// Runs the foreign tribes' month as a fixed chain of calls, opening with the reset of the armies'
// effects so that the later steps start without last month's. The security recovery is a separate
// entry point that this chain does not call.
void TurnForeigner() {
    ClearForeignerEffect();
    DecForeignerCounter();
    ForeignerRecoverRequestP();
    ForeignerVisitCounter();
    ForeignerMissionClear();
    ForeignerVisit();
    ForeignerAction();
    ForeignerMove();
    ForeignerRequestAppear();
    ForeignerAppear();
    ForeignerDropSecurity();
}

void ClearForeignerEffect() {
    CForeignerGunzeiElement* armies = g_GameData.cGetForeignerGunzeiElement();
    for (int32_t g = 0; g < CPerson::kForeignerNum; ++g) {
        const EForeignerGunzei number = static_cast<EForeignerGunzei>(g);
        CForeignerGunzei* army = pcBound(armies->pcGetForeignerGunzei(number));
        if (army == nullptr) {
            continue;
        }
        // Cleared before the map update, which gets just the army's number and so has to find the
        // new state in the game data. Without a map the record is still cleared.
        army->SetEffectCity(static_cast<ECity>(kNoIndex));
        if (CForceMap* map = pGetForceMap(); map != nullptr) {
            map->UpdateForeignerEffect(number);
        }
    }
}

void TurnForeignerRecoverSecurity() {
    CGameData& gd = g_GameData;
    for (int32_t c = 0; c < CCity::kCityNum; ++c) {
        CCity* city = pcBound(gd.cGetCityElement()->pcGetCity(static_cast<ECity>(c)));
        if (city == nullptr || pcValid(gd.cGetForceElement()->pcGetForce(city->eGetForce())) == nullptr) {
            continue;
        }
        // The sum is capped, not the gain: 990 with a recovery of 30 ends at 1,000.
        city->SetSecurity(std::min(CCity::kSecurityMax, city->nGetSecurity() + city->nCalcRecoverSecurity()));
    }
}
