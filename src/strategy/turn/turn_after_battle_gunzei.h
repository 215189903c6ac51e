// The armies after a battle against a force (and after a capture without a battle): desertion, the
// retreated units sent home, the defenders' withdrawal or loss, the fallen force's items scattered and
// the city's change of hands.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "strategy/turn/turn_after_battle.h"

class CCity;
class CGunzei;
class CTacMainBase;

// Every army of the list leaves the field. freeArmy: a record not in use for the retreated units (may
// be null); defender may be null; winner 0 when the attacker won, which then takes the city. Nothing
// without a list, an attacker or a city.
void AfterBattle_ProcessGunzei(EGunzei* armies, CGunzei* freeArmy, CGunzei* attacker, CGunzei* defender, ECity retreat,
                               CCity* city, EBTL_SIDE winner, CTacMainBase* screen);
