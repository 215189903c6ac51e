// The pluggable pieces of the sort family: each kind's value function (the integer a key gives for a
// record; null handles give the kind's default) and the framework state those functions read.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "rules/sort_func.h"

class CActionUnit;
class CCityTech;
class CCityTechEntity;
class CForeignerForce;
class CHeika;
class CHisaku;
class CHouse;
class CItem;
class CRank;

namespace sort_func {

// The value of a yes-or-no key: 1 for yes, 0 for no.
inline int32_t nFlag(bool on) { return on ? 1 : 0; }

// Value functions, one per kind. Officers and units take the key's position too (for its key
// argument) and give kNoValue where a key does not apply, every other kind 0.
int32_t nPersonValue(const CPerson* person, E_PERSONSORT key, int32_t position);
int32_t nCityValue(const CCity* city, E_CITYSORT key);
int32_t nHisakuValue(const CHisaku* hisaku, E_HISAKUSORT key);
int32_t nActionUnitValue(const CActionUnit* unit, E_ACTIONUNITSORT key);
int32_t nForceValue(const CForce* force, E_FORCESORT key);
int32_t nForeignerForceValue(const CForeignerForce* force, E_FOREIGNERFORCESORT key);
int32_t nHeikaValue(const CHeika* heika, E_HEIKASORT key);
int32_t nHouseValue(const CHouse* house, E_HOUSESORT key);
int32_t nItemValue(const CItem* item, E_ITEMSORT key);
int32_t nRankValue(const CRank* rank, E_RANKSORT key);
int32_t nCityTechValue(const CCityTech* tech, E_CITYTECHSORT key);
int32_t nCityTechEntityValue(const CCityTechEntity* entity, E_CITYTECHENTITYSORT key);
int32_t nUnitValue(const CUnitFormation* unit, E_UNITSORT key, int32_t position);

// The officer comparator over two listed officer entries (the merge sort's shape): above 0 places
// the left one after the right one.
int32_t nPersonCompare(void* array, const void* left, const void* right);

// The name readings that the name keys compare; null when there is none (the key is then passed over).
const char* strGetPersonSortRuby(const CPerson* person);
const char* strGetUnitSortRuby(const CUnitFormation* unit);

// An action unit's relation value, which the action-unit sort stores for its listed units before
// sorting (truncated to 16 bits).
int32_t nCalcActionUnitKanren(const CActionUnit* unit);

// Framework state read by the value functions. Numbers outside the kind read 0.
int32_t nGetPersonTmpData(EPerson person);
int32_t nGetPersonTmpData2(EPerson person);
int32_t nGetCityTmpData(ECity city);
int32_t nGetForceTmpData(EForce force);
int32_t nGetForceTmpData2(EForce force);
int32_t nGetForeignerForceTmpData(EForeignerForce force);
int32_t nGetForeignerForceTmpData2(EForeignerForce force);
int32_t nGetHouseTmpData(EHouse house);
int32_t nGetHouseTmpData2(EHouse house);
int32_t nGetHisakuTmpData(EHisaku hisaku);
uint16_t usGetActionUnitKanren(EActionUnit unit);
// The key argument at a key position of the last officer or unit sort; -1 outside the key slots.
int32_t nGetPersonKeyArg(int32_t position);
int32_t nGetUnitKeyArg(int32_t position);
// The reference building of the last building sort.
EHouse eGetHouseSortReference();

}  // namespace sort_func
