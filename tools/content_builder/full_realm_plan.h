// The full realm's plan, worked out once and shared by the files that write its records: which city
// belongs to which district and force, and who the officers are, with the posts they hold.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content_builder/full_realm.h"

namespace content_builder {

// A name's text and its reading (Shift-JIS).
struct SNamePart {
    const char* pszText;
    const char* pszRuby;
};

// The land: the map, the forces' seats and the districts with their cities.
struct SFullRealmLand {
    SCityMap map;
    int32_t anCityDistrict[kFullRealmCityNum];  // -1: a neutral city
    int32_t anForceSeat[kFullRealmForceNum];     // the sovereign's city
    int32_t anDistrictForce[kFullRealmDistrictNum];
    std::vector<int32_t> aDistrictCities[kFullRealmDistrictNum];  // the district's seat first
    int32_t nTribeCity;  // the neutral city on the foreign tribe's lands
};
const SFullRealmLand& GetFullRealmLand();

// What a city is worth, which sets its soldiers, its plots and buildings and the officers who serve in
// it: the seat of a great house (a capital), of a lesser house, of another district (a market town),
// another held city (a small town), or a neutral village.
enum class EFullCityTier { CAPITAL, SEAT, MARKET_TOWN, TOWN, VILLAGE, COUNT };
EFullCityTier eFullCityTier(const SFullRealmLand& land, int32_t city);
struct SFullTierPlan {
    int32_t nSoldiers;
    int32_t nPlots;
    uint32_t uiHouseholds;  // serving households
    int32_t nAbilityLow;    // the serving officers' lowest ability and its spread
    int32_t nAbilitySpread;
};
const SFullTierPlan& FullTierPlan(EFullCityTier tier);
// A force's colour on the map.
int32_t nFullRealmForceColor(int32_t force);

// One officer as the plan makes him.
struct SFullOfficer {
    std::string strSei;
    std::string strMei;
    std::string strRuby;
    int32_t nSex;  // 0 male, 1 female
    int32_t nBirth;
    int32_t nLife;  // years
    int32_t nMibun;
    int32_t nDistrict;          // -1: serves no district
    int32_t nForeignDistrict;   // -1: serves no foreign district
    int32_t nLocation;          // a city, or the tribe's home city or army
    int32_t nFather;
    int32_t nMother;
    int32_t nMate;
    int32_t nBlood;
    int32_t nSworn;
    int32_t nFavorite;  // -1: none
    int32_t nHate;      // -1: none
    int32_t anAbility[4];  // leadership, war ability, intelligence, politics
    int32_t nAffinity;
    int32_t nHeika;
    int32_t nTactics;
    int32_t anSkill[2];  // -1: none
    int32_t nPlan;       // a second secret plan, -1 none
    int32_t nRank;       // -1: none
    int32_t nNatureRank = 0;  // 0 C .. 3 S
};

// The people: every officer (numbered from 0), and who holds which post.
struct SFullRealmPeople {
    std::vector<SFullOfficer> officers;
    int32_t anForceSovereign[kFullRealmForceNum];
    int32_t anDistrictRuler[kFullRealmDistrictNum];
    int32_t anCityGovernor[kFullRealmCityNum];  // -1: none
    int32_t nTribeSovereign;
    int32_t nTribeMayor;
};
const SFullRealmPeople& GetFullRealmPeople();

// The officer records: slot n holds officers[n]; a slot past the list, or an entry without a name,
// holds nobody. A serving officer has the realm's loyalty, salary and years of service.
void FillOfficerRecords(CScenarioBuilder& builder, const std::vector<SFullOfficer>& officers);

// The records of the land (cities with their buildings and techniques, districts, forces) and of the
// people (officers, items).
void FillFullRealmLand(CScenarioBuilder& builder);
// The endurance of the forts of every city fought over on a battle stage, after its gates.
void FillFortDefences(CScenarioBuilder& builder);
void FillFullRealmPeople(CScenarioBuilder& builder);
// The three wandering travellers, officers 1300, 1301 and 1306 (after the people, which reset them).
void FillTravelers(CScenarioBuilder& builder);
// Whether the game takes the officer of this number for a traveller: it moves them from city to city
// every few months whoever they are, so a realm gives their numbers to nobody else.
bool bIsTravelerNumber(int32_t number);
// The officers of the scenario's last slots that the tutorial battles field and the foreign forces'
// fallback sovereigns (after the travellers).
void FillReserveOfficers(CScenarioBuilder& builder);
// Scenario 1's change to the cities: city 0 takes another name.
void RenameFullRealmCity0(CScenarioBuilder& builder);

}  // namespace content_builder
