// The battle decision's and settlement's look-ups over the battle's army list and the realm tables:
// every number read from a list or a record goes through the table's bounded look-up, so that a list
// carrying numbers outside the tables (from a damaged save, for example) is skipped, never indexed.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/butai.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/gunzei.h"
#include "gamedata/record_table.h"
#include "strategy/turn/turn_battle.h"

// Unit slots of an army record, and the slots a sortie fills.
inline constexpr uint32_t kBtlArmyUnitSlots = 10;
inline constexpr uint32_t kBtlSortieUnitSlots = 6;

// An army in use (its commander is not -1); null for a free record or a number outside the table.
inline CGunzei* pcBtlArmy(EGunzei g) {
    CGunzei* army = pcBound(cGetGunzeiElement()->pcGetGunzei(g));
    return army != nullptr && army->IsUsed() ? army : nullptr;
}
// The army at a battle position of the list; null for an empty entry or a position outside 0..19.
inline CGunzei* pcBtlArmyAt(const EGunzei* armies, int32_t position) {
    if (armies == nullptr || static_cast<uint32_t>(position) >= static_cast<uint32_t>(kBattleArmyListNum)) {
        return nullptr;
    }
    return pcBtlArmy(armies[position]);
}
// A city of the realm's 40; null outside them.
inline CCity* pcBtlCity(ECity c) { return pcBound(cGetCityElement()->pcGetCity(c)); }
// A district, force or officer in use; null otherwise.
inline CDistrict* pcBtlDistrict(EDistrict d) { return pcValid(cGetDistrictElement()->pcGetDistrict(d)); }
inline CForce* pcBtlForce(EForce f) { return pcValid(cGetForceElement()->pcGetForce(f)); }
inline CPerson* pcBtlPerson(EPerson p) { return pcValid(cGetPersonElement()->pcGetPerson(p)); }
// A troop unit of the table; null outside it.
inline CButai* pcBtlUnit(EButai b) { return pcBound(cGetButaiElement()->pcGetButai(b)); }

// The army's district and force when they are in use; null otherwise (also for a null army).
inline CDistrict* pcBtlArmyDistrict(const CGunzei* army) {
    return army != nullptr ? pcBtlDistrict(army->eGetDistrict()) : nullptr;
}
inline CForce* pcBtlArmyForce(const CGunzei* army) {
    const CDistrict* district = pcBtlArmyDistrict(army);
    return district != nullptr ? pcBtlForce(district->eGetForce()) : nullptr;
}
// The force's number, -1 for none.
inline EForce eBtlForceNumber(const CForce* force) {
    return force != nullptr ? force->eGetNumber() : static_cast<EForce>(kNoIndex);
}
// The city's number, -1 for none.
inline ECity eBtlCityNumber(const CCity* city) {
    return city != nullptr ? city->eGetNumber() : static_cast<ECity>(kNoIndex);
}
