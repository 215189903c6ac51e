// City utilities of the rules library (city_util): the city graph with its movement and transport
// costs, travel turns, the fixed distance table, reconnection of cut-off cities, the map cursor's
// direction table and a few city tests.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

class CCity;
struct SCityCostData;

namespace city_util {

// One node of the cost search, one per city: city number, parent city, state and cost so far.
struct SAStarCityData {
    enum EState : int32_t {
        STATE_NEW = 0,
        STATE_OPEN = 1,
        STATE_CLOSED = 2,
    };
    static constexpr int32_t kCostNone = 2147483647;

    int32_t nCity = -1;
    int32_t nParent = -1;
    int32_t nState = STATE_NEW;
    int32_t nCost = kCostNone;
};
static_assert(sizeof(SAStarCityData) == 16);

// The directions the map cursor moves in.
enum E_CITY_DIRECTION : int32_t {
    CITY_DIRECTION_UP = 0,
    CITY_DIRECTION_DOWN = 1,
    CITY_DIRECTION_LEFT = 2,
    CITY_DIRECTION_RIGHT = 3,
    CITY_DIRECTION_NUM = 4,
};

// The movement cost from the source city to every city into data (-1 unreachable), from one search.
// Without ignoreForces only the cities of the source's force are targets and cities of forces hostile
// to it block the way; with allowEntry a single step into a hostile city (from a city whose force is
// not hostile) is allowed and every city is a target. A step out of a city whose technique 11 works
// costs nothing; every reached city other than the source costs at least 1. Returns the number of
// cities reached besides the source; 0 (data untouched) for a missing source, and 0 with data all -1
// for a source without a force unless ignoreForces is set.
int32_t nGetEnableIdouCost(ECity source, SCityCostData& data, int32_t ignoreForces, int32_t allowEntry);
// Every city's own movement-cost table (CCity::CalcCityCostData: nGetEnableIdouCost from the city, its
// force's cities the targets), with what the searches read of the graph taken once for all of them.
// The tables are kept with what they were worked out from: while the graph, the cities' forces and
// the forces' relations stay as they were, the next call hands the kept tables back.
void CalcEveryCityCostData();

// The open node of lowest cost among count nodes (the first of equals); null when none is open.
SAStarCityData* pGetMinOpenNode(SAStarCityData* nodes, int32_t count);

// The cities a transport from source can go to: entry t holds the source's movement cost to t when t
// is reached at a cost above 0 and either can take soldiers the source holds or has room for an arm
// the source holds; -1 otherwise. Returns their number; 0 (data untouched) for a missing source.
int32_t nGetEnableYusouCost(ECity source, SCityCostData& data);

// The turns a move from one city to another needs: 0 when a city is missing, -1 when the destination
// is not reachable, 1 while the source force's active secret plan is 4, otherwise the movement cost
// over tuning parameter 48 (held to at least 1), rounded up and at least 1.
int32_t nGetIdouNeedTurn(const CCity* from, const CCity* to);

// The turns a transport from one city to another needs: 0 when a city is missing, -1 when the
// destination cannot receive it, 1 while the source force's active secret plan is 4, otherwise the
// transport cost over tuning parameter 49 (held to at least 1), rounded up and at least 1.
int32_t nGetYusouNeedTurn(const CCity* from, const CCity* to);

// The turns an envoy needs from source to dest: the source's fixed distance to dest, plus 1 when
// extra is not 0, over tuning parameter 48 (held to at least 1), rounded up and at least 1; 0 when
// either city is missing.
int32_t nGetIdouNeedTurnForGaikou(ECity dest, ECity source, int32_t extra);

// Loads the 40 x 40 fixed city distances from their resource ("DIST", count 40, 40 rows of 40
// big-endian distances) into the cities' distance tables; returns true when it was read whole. When
// the resource cannot be opened or is malformed, every distance table is computed from the map
// instead (ignoring ownership) and the result is false.
bool bLoadCityDistanceData();

// Sets the soldiers of a new force's city: tuning parameter 510 held to 0..999,999 when flag is set,
// else 0; returns the soldiers set (0 for a missing city, which is left alone).
int32_t InitNewForceCitySoldier(CCity* city, int32_t flag);

// The enemy cities whose capture would reconnect the force's cut-off cities to the city its sovereign
// stands in, into out (room for 40 cities); returns their number, 0 when the force, its districts, its
// sovereign or his city is missing or no city is cut off.
int32_t nGatherBundanKaifukuCity(ECity* out, EForce force);

// The shared state of the walk back from the cut-off cities towards the sovereign's city.
struct SBundanKaifukuWalk {
    static constexpr int32_t kParentNum = 6;
    int32_t anParent[40][kParentNum];  // the cities a cheapest way came from, -1 none
    int32_t anWeight[40];              // 100 for an enemy city, else 1
    uint8_t abyVisited[40];
    ECity eBase;   // the sovereign's city, never entered
    ECity* pOut;   // room for 40 cities
    int32_t nCount;
};
// One step of that walk: enters the city unless it is none, visited or the base; appends it when it
// is an enemy city, marks it and walks its parents.
void RecursiveBundanKaifukuCity(SBundanKaifukuWalk& walk, int32_t city);

// The city the map cursor moves to from city in a direction; -1 for a city or direction outside.
ECity GetDirectionCity(E_CITY_DIRECTION direction, ECity city);

// A neighbour of the city belongs to an enemy of the city's force and has technique 32 working; false
// for a missing city or one without a force.
bool bIsRecievedHeihoujinKanpa(const CCity* city);

}  // namespace city_util
