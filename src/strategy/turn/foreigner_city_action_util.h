// What the steps of a foreign army's action in a city share: the parties looked up once through the
// bounded tables (a number outside a table, or a record not in use, counts as none), the security
// band the raid tables are read by, the plunder of food, and the clamping of amounts.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

class CCity;
class CDistrict;
class CForce;
class CForeigner;
class CForeignerDistrict;
class CForeignerForce;
class CForeignerGunzei;
class CPerson;

namespace foreigner_action {

// The parties of an army's action; each null when missing.
struct SParties {
    CForeignerGunzei* pArmy;        // the army, in use
    CForeignerForce* pForce;        // its foreign force
    CForeigner* pTribe;             // the tribe behind that force
    CForeignerDistrict* pTreasury;  // the army's foreign district
    CCity* pCity;                   // the city where the army stands
    CDistrict* pDistrict;           // the district owning the city
    CForce* pCityForce;             // the force owning the city
    CPerson* pLeader;               // the foreign force's leader
    CPerson* pRuler;                // the sovereign of the district's force
};
SParties LookUp(EForeignerGunzei army);
// The city of the realm, bound; null outside 0..39.
CCity* pcCity(ECity city);
// The valid district owning the city; null without one.
CDistrict* pcCityDistrict(const CCity* city);

// The security band of the raid tables: 900 and above 0, 800 to 899 1, ... 100 to 199 8, below 100 9.
int32_t nSecurityBand(int32_t security);
// Tuning parameter first + the city's security band.
int32_t nBandParam(const CCity& city, int32_t first);

// v held to at least low and then at most high (high wins when the two cross).
int32_t nClampLowHigh(int64_t v, int32_t low, int32_t high);
// The food a plunder takes from the district: all of it below tuning parameter 931, else the food
// plunder rate of the city's band, held to parameters 931 and 930; never more than the district holds.
int32_t nPlunderFood(const CCity& city, const CDistrict& district);
// The tribe's friendship with the city's force (0 without one).
int32_t nFriendship(const SParties& parties);
void SetFriendship(const SParties& parties, int32_t value);

}  // namespace foreigner_action
