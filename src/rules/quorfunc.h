// The rules library of the strategy layer (quorfunc): the rule functions shared by the turn engine,
// the commands, the AI and the game data.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

class CCity;
class CForce;
class CTacMainBase;

namespace quorfunc {

// Rebuilding the derived lists after a load (stand-ins record the call until the rules exist).
// The four staying-officer lists of every city (and foreign city).
void ResetCityStayers();
// Every district's managed-city list.
void ResetDistrictManagingCities();
// Every district's prisoner list.
void ResetDistrictPrisoners();
// Every force's managed-district list.
void RestForceManagingDistricts();
// The movement distances between all cities.
void CalcAllCityDistanceData();

// Officers (stand-ins record the call).
// Changes the officer's status and location, with the side effects on cities, districts and prisoners.
void ChangeMibun(EPerson person, EMibun status, ELocation where, int32_t arg);
// The officer dies (killer -1 for none), with the side effects.
void KillPerson(EPerson person, EPerson killer, int32_t arg0, int32_t arg1);

// Forces.
// Ends the truce between a and b: when both forces exist, the no-war months of each toward the
// other become 0 (the army policies are set up again once the rules exist); union membership is
// not changed; nothing when either force is missing.
void UnlockWar(EForce a, EForce b, int32_t arg);
// The player's force: the first force 0..39 with the player flag; null (-1) when none.
CForce* pGetUserForce();
EForce eGetUserForce();

// The officers whom force f can recruit in city c (skill6: the recruiter has skill 6), written to out
// (room for 1,500); returns their count. Stand-in: records the call and offers nobody.
int32_t nGetTouyouTargetArray(EPerson* out, ECity c, EForce f, bool skill6, int32_t arg0, int32_t arg1);

// Armies and action units (stand-ins record the call).
// Moves the officer to another district and location.
void ChangeBushouDistrict(EPerson person, EDistrict district, ELocation where, EMibun status, int32_t arg0,
                          int32_t arg1, int32_t arg2, EForeignerDistrict foreignerDistrict);
// A pseudo-random integer 0..max, the same for the same keys within one month; 0 when max is -1.
// Stand-in: a fixed mix of the keys taken modulo max + 1.
int32_t RandI(int32_t max, int32_t k1, int32_t k2, int32_t k3, int32_t k4);

// Districts and houses (stand-ins record the call).
// The officer chosen to lead from the list; -1 when none. Stand-in: the first entry, -1 for an empty list.
int32_t SelectLeader(const EPerson* list, int32_t count, int32_t flag);
// Dissolves district d (merges it into another of its force, or lets the force fall). Stand-in:
// records the call.
int32_t DisappearGundan(EDistrict d, bool notify, CTacMainBase* screen);
// Ends the pending command of the action unit. Stand-in: records the call.
void StopBushouUnit(EActionUnit unit, int32_t mode);

// Cities (stand-ins record the call).
// Chooses the city's governor again among its serving officers; nothing for a missing city.
void ChangeTaishu(ECity city);

// The officers of the city's serving list, up to its first empty slot, who can take orders under the
// three filters: written to list (when not null), their number to count (0 for a null city).
// Stand-in: every officer of the list counts; records the call.
void GetEnableOrderPersonArray(CCity* city, EPerson* list, int32_t& count, int32_t f0, int32_t f1, int32_t f2);

}  // namespace quorfunc
