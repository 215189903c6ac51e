// Battles against a foreign tribe's army: the tribe's army made into an army record of the realm for
// the battle, and the settlement's steps of such a battle: the armies after the battle (the tribe's
// units back to its army, the subjugating forces paid or sent home beaten) and the prisoners of a
// city the tribe won.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "strategy/turn/turn_after_battle.h"

class CCity;
class CForeignerForce;
class CGunzei;
class CTacMainBase;

// The foreign army staying in the city made into the first free army record: its leader, the city as
// own and target city, its foreign district, reserve, wounded and soldiers at departure, its origin
// city, battle result and count, army state 0, no district and no strategist; its troop units of slots
// 0..5 move into the record. The record's number; -1 for a null city, no free record or no foreign
// army in the city.
EGunzei _MakeForeignerGunzei(const CCity* city);

// tribeArmy: position 0 (the tribe's army made into an army record), forceArmy: position 10,
// secondArmy: position 11 (may be null). Nothing when a party of the battle is missing.
void AfterBattle_ProcessGunzei_for_ForeignerBattle(EGunzei* armies, CGunzei* freeArmy, CGunzei* tribeArmy,
                                                    CGunzei* forceArmy, CGunzei* secondArmy, ECity retreat,
                                                    CCity* city, EBTL_SIDE winner, CTacMainBase* screen);
// The base of the gold a force wins from a beaten tribe, by the force's number of cities (tuning
// parameters 810 for fewer than 5 up to 817 for 35 or more); that of parameter 810 for a missing force.
int32_t nCalcAfterBattle_ProcessGunzei_for_ForeignerBattle_BaseGold(EForce force);
// The tribe won: the prisoners held in the city are put to death, their items left ownerless.
void AfterBattle_ProcessPrisoner(CCity* city, CForeignerForce* tribe);
