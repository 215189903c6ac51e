// Travellers visiting the player's cities: the three wandering officers, their monthly moves, the
// service one of them offers the player, and the searches behind the offers.
#pragma once

#include <cstdint>

class CCity;
class CItem;
class CPerson;
class CTechnology;

// The service a traveller brings.
enum eTravelerEventType : int32_t {
    TRAVELER_EVENT_NONE = -1,
    TRAVELER_EVENT_CURE = 0,        // cures a wounded or ill serving officer of the city (1300)
    TRAVELER_EVENT_HEAL = 1,        // heals the city's wounded soldiers (1300)
    TRAVELER_EVENT_FORETELL = 2,    // foretells the death year of an officer near his end (1306)
    TRAVELER_EVENT_PROLONG = 3,     // prolongs the life of an officer about to die (1306)
    TRAVELER_EVENT_REPAIR = 4,      // repairs every defence of the city (1301)
    TRAVELER_EVENT_ITEM = 5,        // gives an item to the player's force (all three)
    TRAVELER_EVENT_TECHNOLOGY = 6,  // teaches a technology to the player's force (all three)
};

namespace traveler_visit {

// The three travellers, in the order they move and are considered.
inline constexpr int32_t kTravelerNum = 3;
inline constexpr int32_t kTravelers[kTravelerNum] = {1300, 1301, 1306};
// The last turn of a service is kept within 0..this.
inline constexpr int32_t kTravelerTurnMax = 2047;

// The city where the traveller stands; null for a null traveller or a location that is no city.
CCity* pcGetTravelerCity(const CPerson* traveller);

}  // namespace traveler_visit

// The monthly step (the last of the settlement): from month 12 on, and no sooner than 3 months after
// the last service, in a month whose keyed draw lets them, the travellers move to other cities; one
// of them staying in a city of the player's force may then offer a service, which the player accepts
// or declines. Nothing when a traveller's record is missing.
void TurnTravelerVisit();

// The visiting traveller among the three (travellers: an array of three, in their order): one of
// those standing in a city of the player's force that passes the visit chance (tuning parameter
// 593), drawn by the player's force; null when none.
CPerson* pGetTraveler(CPerson* const* travellers);
// The service the traveller would bring in the city where he stands; TRAVELER_EVENT_NONE for a null
// traveller, one not in a city, or an officer who is none of the three.
eTravelerEventType eGetTravelerEventType(CPerson* traveller);
// Whether the service can be given now (the searches behind the offers and the life services find
// something); false without traveller or city, and for a type outside 0..6.
bool bTaravelerEventExecutable(eTravelerEventType type, CPerson* traveller);
// Gives the service with its speeches and effects, and starts the 3-month pause; nothing without
// traveller, his city, the player's force and its ruler, or when the service finds nobody or nothing.
void ExecuteTravelerEvent(eTravelerEventType type, CPerson* traveller);

// A serving officer of the city whose death year is at most the current year + years: the first in
// list order with first non-zero, else one drawn by the traveller; null when none (or without city or
// traveller).
CPerson* pGetJumyouPerson(CPerson* traveller, const CCity* city, int32_t years, int32_t first);
// The item the traveller would give: with first non-zero the first one listed (an existence test),
// else the lowest rank, ties broken by keyed coin flips; null when none (or without city or
// traveller).
CItem* pGetJuyoItem(CPerson* traveller, const CCity* city, int32_t first);
// The technology the traveller would teach the player's force, chosen as the items are (lowest level
// first); null when none, without city or traveller, or without a player's force.
CTechnology* pGetJuyoTechnology(CPerson* traveller, const CCity* city, int32_t first);
// The special roll that opens the travellers' own items and technologies: a draw keyed by the number
// of cities of the player's force, below 30.
bool bKoyuuGetable();

// The comparators of the two offers' sorts over item and technology numbers (int32_t): 1 puts a after
// b. Lower ranks (levels) first; on a tie a keyed coin flip by the offers' tie-break counter, which
// then rises by one; 0 when either record (or, for technologies, the player's force) is missing.
int32_t nTarvelerItemCompare(void* context, const void* a, const void* b);
int32_t nTarvelerTechnologyCompare(void* context, const void* a, const void* b);
