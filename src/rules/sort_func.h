// The sort family of the rules library (sort_func): lists of record numbers of thirteen kinds ranked
// by numbered keys, the caller-set reference objects and temporary values the keys read, and the
// column sort of data-list rows.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "params/list_param.h"

class CCity;
class CDistrict;
class CForce;
class CPerson;
class CSelData;
class CTechnology;
class CUnitFormation;

// Officer keys.
enum E_PERSONSORT : int32_t {
    PERSONSORT_NUMBER = 0,
    PERSONSORT_NAME = 1,  // by the name's reading
    PERSONSORT_SEX = 2,
    PERSONSORT_4PARAM_MAX = 3,
    PERSONSORT_4PARAM_SUM = 4,
    PERSONSORT_4PARAM_BASE_MAX = 5,
    PERSONSORT_4PARAM_BASE_SUM = 6,
    PERSONSORT_4PARAM_BG_MAX = 7,
    PERSONSORT_4PARAM_BG_SUM = 8,
    PERSONSORT_3PARAM_BG_MAX = 9,
    PERSONSORT_BURYOKU_CHIRYOKU_MAX = 10,
    PERSONSORT_TOP2_TOUSOTSU_CHIRYOKU_SEIJI = 11,
    PERSONSORT_TOUSOTSU = 12,
    PERSONSORT_CHIRYOKU = 13,
    PERSONSORT_BURYOKU = 14,
    PERSONSORT_SEIJI = 15,
    PERSONSORT_TOUSOTSU_BASE = 16,
    PERSONSORT_CHIRYOKU_BASE = 17,
    PERSONSORT_BURYOKU_BASE = 18,
    PERSONSORT_SEIJI_BASE = 19,
    PERSONSORT_TOUSOTSU_BG = 20,
    PERSONSORT_CHIRYOKU_BG = 21,
    PERSONSORT_BURYOKU_BG = 22,
    PERSONSORT_SEIJI_BG = 23,
    PERSONSORT_CHUUSEI = 24,
    PERSONSORT_NONE_25 = 25,
    PERSONSORT_HEIKA = 26,
    PERSONSORT_TACTICS = 27,
    PERSONSORT_HAS_SKILL = 28,  // the skill is the key argument
    PERSONSORT_RANK = 29,
    PERSONSORT_RANK_IKAI = 30,
    PERSONSORT_SHIKI_HEIRYOKU = 31,
    PERSONSORT_MIBUN_WEIGHT = 32,
    PERSONSORT_AFFINITY_DIFFERENCE = 33,  // from the key argument
    PERSONSORT_IS_REF_PERSON = 34,
    PERSONSORT_SAME_FATHER = 35,
    PERSONSORT_IN_HISAKU_KAIHATSU = 36,
    PERSONSORT_IN_KENKYUU = 37,
    PERSONSORT_IN_SEIZOU = 38,
    PERSONSORT_IN_KAIHATSU_OR_KENKYUU = 39,
    PERSONSORT_IN_ACTION_UNIT = 40,
    PERSONSORT_IN_CITY = 41,
    PERSONSORT_LOCATION = 42,
    PERSONSORT_IS_PLAYERS = 43,
    PERSONSORT_FORCE = 44,
    PERSONSORT_REF_FORCE_FIRST = 45,
    PERSONSORT_LOCATION_CITY = 46,
    PERSONSORT_IS_SOVEREIGN = 47,
    PERSONSORT_BIRTH_YEAR = 48,
    PERSONSORT_DISP_MIBUN = 49,
    PERSONSORT_NATURE_RANK = 50,
    PERSONSORT_4PARAM_SUM_PLAIN = 51,
    PERSONSORT_4PARAM_MAX_PLAIN = 52,
    PERSONSORT_IS_DISTRICT_RULER = 53,
    PERSONSORT_IS_CITY_MAYOR = 54,
    PERSONSORT_TMP_DATA = 55,
    PERSONSORT_TMP_DATA2 = 56,
    PERSONSORT_GUNSHI_CHIRYOKU = 57,
    PERSONSORT_HAS_SKILL_9 = 58,
    PERSONSORT_CHIRYOKU_REACHES_P313 = 59,
    PERSONSORT_HAS_SKILL_16 = 60,
    PERSONSORT_CHIRYOKU_85 = 61,
    PERSONSORT_TECH_TOUSOTSU = 62,
    PERSONSORT_TECH_BURYOKU = 63,
    PERSONSORT_TECH_CHIRYOKU = 64,
    PERSONSORT_TECH_SEIJI = 65,
    PERSONSORT_IN_REF_CITY = 66,
    PERSONSORT_TAIGUU = 67,
    PERSONSORT_TAIGUU_IS_2 = 68,
    PERSONSORT_HOUROKU = 69,
    PERSONSORT_HOUROKU_SATISFIED = 70,
    PERSONSORT_HAS_DISTRICT = 71,
    PERSONSORT_TOUSOTSU_CHIRYOKU_BG = 72,
    PERSONSORT_CHIRYOKU_SEIJI_BASE = 73,
    PERSONSORT_BLOOD_RELATION = 74,
    PERSONSORT_FAMILY = 75,
    PERSONSORT_FAVORITE = 76,
    PERSONSORT_DEATH_YEAR = 77,
    PERSONSORT_USEFULL_IN_REF_DISTRICT = 78,
    PERSONSORT_HAS_ITEM = 79,
    PERSONSORT_ITEM_NUM = 80,
    PERSONSORT_MITOUJOU_CHILDREN = 81,
    PERSONSORT_GUNZEI_COMMANDER = 82,
    PERSONSORT_FAMOUS = 83,
    PERSONSORT_WORTH_FOR_HOUROKU = 84,
    PERSONSORT_HOOK = 85,
    PERSONSORT_SERVICE_YEAR = 86,
    PERSONSORT_SOVEREIGN_RELATION = 87,
    PERSONSORT_STAFF_CANDIDATE = 88,
    PERSONSORT_BATTLE_HISAKU_NUM = 89,
    PERSONSORT_SENPOU_DECIDE = 90,
    PERSONSORT_SENTOURYOKU = 91,
    PERSONSORT_NUM = 92,
};

// City keys.
enum E_CITYSORT : int32_t {
    CITYSORT_NUMBER = 0,
    CITYSORT_AKICHI = 1,
    CITYSORT_TYPE_IS_0 = 2,
    CITYSORT_TYPE_IS_1 = 3,
    CITYSORT_TYPE_IS_2 = 4,
    CITYSORT_TYPE_IS_3 = 5,
    CITYSORT_TYPE_IS_4 = 6,
    CITYSORT_TYPE_IS_4_OR_5 = 7,
    CITYSORT_NOT_FRONT_LINE = 8,
    CITYSORT_NOT_FRONT_LINE2 = 9,
    CITYSORT_NEAR_FRONT_LINE = 10,
    CITYSORT_SHADOW_STRIKER = 11,
    CITYSORT_MID_FIELDER = 12,
    CITYSORT_ORDERABLE_PERSON_NUM = 13,
    CITYSORT_SOLDIER = 14,
    CITYSORT_TOUSEKI = 15,
    CITYSORT_SHOUSHA = 16,
    CITYSORT_KEIKAI_CITY_NUM = 17,
    CITYSORT_NONE_18 = 18,
    CITYSORT_NONE_19 = 19,
    CITYSORT_GAKUSHA_NUM = 20,        // the academies (house kind 5) in the city's slots
    CITYSORT_GAKUSHA_LEVEL_SUM = 21,  // the sum of those academies' design levels
    CITYSORT_EMPTY_SLOT_NUM = 22,
    CITYSORT_EMPTY_SLOT_NUM_OR_KIND5 = 23,
    CITYSORT_PRINCIPAL = 24,
    CITYSORT_SOVEREIGN_CITY = 25,
    CITYSORT_NOT_BUNDAN = 26,
    CITYSORT_FORCE = 27,
    CITYSORT_IS_REF_CITY = 28,
    CITYSORT_TMP_DATA = 29,
    CITYSORT_SAME_FORCE_AS_REF = 30,
    CITYSORT_SAME_DISTRICT_AS_REF = 31,
    CITYSORT_IN_REF_DISTRICT = 32,
    CITYSORT_COST_FROM_REF = 33,
    CITYSORT_DISTANCE_FROM_REF = 34,
    CITYSORT_NEAR_REF = 35,
    CITYSORT_IS_PLAYERS = 36,
    CITYSORT_SOLDIER_OVER_10000 = 37,
    CITYSORT_SAME_FORCE_NEIGHBOUR_NUM = 38,
    CITYSORT_DEFENSE = 39,
    CITYSORT_SOVEREIGN_DISTRICT = 40,
    CITYSORT_NEAR_MISSION_TARGET = 41,
    CITYSORT_NEIGHBOUR_SOLDIER_MAX = 42,
    CITYSORT_NUM = 43,
};

// Secret-plan keys.
enum E_HISAKUSORT : int32_t {
    HISAKUSORT_NUMBER = 0,
    HISAKUSORT_NONE_1 = 1,
    HISAKUSORT_COM_USE = 2,
    HISAKUSORT_COM_USE2 = 3,
    HISAKUSORT_DISP_ORDER = 4,
    HISAKUSORT_TMP_DATA = 5,
    HISAKUSORT_POINT = 6,
    HISAKUSORT_IS_23 = 7,
    HISAKUSORT_IS_22 = 8,
    HISAKUSORT_IS_24 = 9,
    HISAKUSORT_NUM = 10,
};

// Action-unit keys.
enum E_ACTIONUNITSORT : int32_t {
    ACTIONUNITSORT_NUMBER = 0,
    ACTIONUNITSORT_EXECUTE_INDEX = 1,
    ACTIONUNITSORT_CITY = 2,
    ACTIONUNITSORT_KANREN = 3,  // from the table the sort refreshes
    ACTIONUNITSORT_SOVEREIGN = 4,
    ACTIONUNITSORT_NUM = 5,
};

// Force keys.
enum E_FORCESORT : int32_t {
    FORCESORT_NUMBER = 0,
    FORCESORT_PLAYERS = 1,
    FORCESORT_PLAYERS_BY_SETTING = 2,
    FORCESORT_MEISEI = 3,
    FORCESORT_TOTAL_SOLDIER = 4,
    FORCESORT_TMP_DATA = 5,
    FORCESORT_TMP_DATA2 = 6,
    FORCESORT_FAVORITE = 7,
    FORCESORT_AISHOU = 8,
    FORCESORT_GAIKOU_TERM = 9,
    FORCESORT_KAKUDSUKE = 10,
    FORCESORT_HISAKU_MONTHS = 11,
    FORCESORT_NUM = 12,
};

// Foreign-force keys.
enum E_FOREIGNERFORCESORT : int32_t {
    FOREIGNERFORCESORT_NUMBER = 0,
    FOREIGNERFORCESORT_GAIKOU_TERM = 1,
    FOREIGNERFORCESORT_TMP_DATA = 2,
    FOREIGNERFORCESORT_TMP_DATA2 = 3,
    FOREIGNERFORCESORT_NUM = 4,
};

// Troop-arm keys.
enum E_HEIKASORT : int32_t {
    HEIKASORT_NUMBER = 0,
    HEIKASORT_TYPE = 1,
    HEIKASORT_NUM = 2,
};

// Building keys.
enum E_HOUSESORT : int32_t {
    HOUSESORT_NUMBER = 0,
    HOUSESORT_WORK_KAIHATSU_OR_KENKYUU = 1,
    HOUSESORT_WORKING = 2,
    HOUSESORT_DESIGN = 3,
    HOUSESORT_IS_REF_HOUSE = 4,
    HOUSESORT_LEVEL = 5,
    HOUSESORT_KIND_0 = 6,
    HOUSESORT_KIND_1 = 7,
    HOUSESORT_KIND_2 = 8,
    HOUSESORT_KIND_4 = 9,
    HOUSESORT_KIND_6 = 10,
    HOUSESORT_KIND_5 = 11,
    HOUSESORT_KIND_7 = 12,
    HOUSESORT_KIND_3 = 13,
    HOUSESORT_LEVEL_IS_1 = 14,
    HOUSESORT_STATE_IS_1 = 15,
    HOUSESORT_NONE_16 = 16,
    HOUSESORT_TMP_DATA = 17,
    HOUSESORT_TMP_DATA2 = 18,
    HOUSESORT_NUM = 19,
};

// Item keys.
enum E_ITEMSORT : int32_t {
    ITEMSORT_NUMBER = 0,
    ITEMSORT_RANK = 1,
    ITEMSORT_KIND = 2,
    ITEMSORT_NUM = 3,
};

// Rank keys.
enum E_RANKSORT : int32_t {
    RANKSORT_NUMBER = 0,
    RANKSORT_NUM = 1,
};

// City-technology keys.
enum E_CITYTECHSORT : int32_t {
    CITYTECHSORT_INDEX = 0,
    CITYTECHSORT_PRIORITY = 1,
    CITYTECHSORT_NUM = 2,
};

// City-technology-entity keys.
enum E_CITYTECHENTITYSORT : int32_t {
    CITYTECHENTITYSORT_TECH_INDEX = 0,
    CITYTECHENTITYSORT_TECH_TYPE = 1,
    CITYTECHENTITYSORT_NUM = 2,
};

// Battle-unit keys.
enum E_UNITSORT : int32_t {
    UNITSORT_PERSON = 0,
    UNITSORT_NAME = 1,  // by the leading officer's name reading
    UNITSORT_TOUSOTSU = 2,
    UNITSORT_CHIRYOKU = 3,
    UNITSORT_BURYOKU = 4,
    UNITSORT_HEIKA = 5,
    UNITSORT_TACTICS = 6,
    UNITSORT_SAIHAI = 7,
    UNITSORT_TOUSOTSU_STRENGTH = 8,
    UNITSORT_HEIRYOKU = 9,
    UNITSORT_SHOUHEI = 10,
    UNITSORT_NUM = 11,
};

namespace sort_func {

// The value of a key that does not apply to an officer or a unit; their sorts can place it last.
inline constexpr int32_t kNoValue = 2147483647;

// Every sort is stable and returns true. The list holds record numbers of the kind; it is sorted by
// keys[0..keyCount) in turn, key i ascending when ascending[i] is non-zero, descending otherwise. A
// list of 0 or 1 entries is left alone and the previous sort state is kept. The key count is held to
// the kind's number of keys; a number that names no record sorts as the kind's default value.
bool bPersonSort(EPerson* list, uint32_t count, const E_PERSONSORT* keys, const int32_t* ascending,
                 uint32_t keyCount, EPerson reference, const uint32_t* keyArgs, const int32_t* lastFlags);
// Every key descending, no reference, no key arguments or last flags.
bool bPersonSort(EPerson* list, uint32_t count, const E_PERSONSORT* keys, uint32_t keyCount);
// For one who takes only the last entry: the entry bPersonSort (no key arguments or last flags)
// would place last is brought to the end in one pass and the keys and reference stored as it stores
// them; the other entries are left in an order of no meaning.
bool bPersonSortLast(EPerson* list, uint32_t count, const E_PERSONSORT* keys, const int32_t* ascending,
                     uint32_t keyCount, EPerson reference);
// bPersonSort (lastOnly: bPersonSortLast) by PERSONSORT_TMP_DATA then PERSONSORT_NUMBER in the
// directions ascending[0..1], for one who holds the temporary values he has just set: values[i] is
// list[i]'s, and every listed number names a bound officer record of that number. The same order and
// the same state stored, without looking the records up. Without values, bPersonSort by those keys.
bool bPersonSortByHeldTmpData(EPerson* list, const int32_t* values, uint32_t count, const int32_t* ascending,
                              EPerson reference, bool lastOnly);
bool bCitySort(ECity* list, uint32_t count, const E_CITYSORT* keys, const int32_t* ascending, uint32_t keyCount,
               ECity reference);
bool bHisakuSort(EHisaku* list, uint32_t count, const E_HISAKUSORT* keys, const int32_t* ascending,
                 uint32_t keyCount, EHisaku reference);
bool bActionUnitSort(EActionUnit* list, uint32_t count, const E_ACTIONUNITSORT* keys, const int32_t* ascending,
                     uint32_t keyCount);
bool bForceSort(EForce* list, uint32_t count, const E_FORCESORT* keys, const int32_t* ascending, uint32_t keyCount,
                EForce reference);
bool bForeignerForceSort(EForeignerForce* list, uint32_t count, const E_FOREIGNERFORCESORT* keys,
                         const int32_t* ascending, uint32_t keyCount, EForeignerForce reference);
bool bHeikaSort(EHeika* list, uint32_t count, const E_HEIKASORT* keys, const int32_t* ascending, uint32_t keyCount,
                EHeika reference);
bool bHouseSort(EHouse* list, uint32_t count, const E_HOUSESORT* keys, const int32_t* ascending, uint32_t keyCount,
                EHouse reference);
bool bItemSort(EItem* list, uint32_t count, const E_ITEMSORT* keys, const int32_t* ascending, uint32_t keyCount,
               EItem reference);
bool bRankSort(ERank* list, uint32_t count, const E_RANKSORT* keys, const int32_t* ascending, uint32_t keyCount,
               ERank reference);
bool bCityTechSort(ECityTech* list, uint32_t count, const E_CITYTECHSORT* keys, const int32_t* ascending,
                   uint32_t keyCount, ECityTech reference);
bool bCityTechEntitySort(ECityTechEntity* list, uint32_t count, const E_CITYTECHENTITYSORT* keys,
                         const int32_t* ascending, uint32_t keyCount, ECityTechEntity reference);
// Sorts the array of unit pointers itself. The last flags count only together with key arguments.
bool bUnitSort(CUnitFormation** units, uint32_t count, const E_UNITSORT* keys, const int32_t* ascending,
               uint32_t keyCount, const uint32_t* keyArgs, const int32_t* lastFlags);
bool bUnitSort(CUnitFormation** units, uint32_t count, const E_UNITSORT* keys, uint32_t keyCount);
// By one key with its direction, key argument and last flag.
bool bUnitSort(CUnitFormation** units, uint32_t count, E_UNITSORT key, int32_t ascending, uint32_t keyArg,
               int32_t lastFlag);

// Sorts the rows by one column of the getter's catalogue: the column's ascending comparator, or when
// descending its descending comparator, else the ascending one reversed. False, with the rows in
// their order and a line in the error log, when no scratch memory for the merge can be had.
bool bParamSort(CSelData* rows, uint32_t count, PFN_GET_LIST_PARAM getter, int32_t column, int32_t ascending);

// The first listed officer who is no force's sovereign; -1 when the list is empty or holds only
// sovereigns.
EPerson eGetTopPersonIgnoreSovereign(const EPerson* list, uint32_t count);

// Temporary values that keys read, per record number; numbers outside the kind are ignored.
void SetPersonTmpData(EPerson person, int32_t value);
void SetPersonTmpData2(EPerson person, int32_t value);
// Every officer's first temporary value := 0.
void ClearPersonTmpData();
void SetCityTmpData(ECity city, int32_t value);
void SetForceTmpData(EForce force, int32_t value);
void SetForceTmpData2(EForce force, int32_t value);
void SetForeignerForceTmpData(EForeignerForce force, int32_t value);
void SetForeignerForceTmpData2(EForeignerForce force, int32_t value);
void SetHouseTmpData(EHouse house, int32_t value);
void SetHouseTmpData2(EHouse house, int32_t value);
void SetHisakuTmpData(EHisaku hisaku, int32_t value);
// The officer that the kinship keys relate to; null clears it.
void SetTmpPerson(CPerson* person);

// Reference objects that callers set before a sort; they stay until changed.
extern CCity* pcSortRefCity;
extern CForce* pcSortRefForce;
extern CDistrict* pcSortRefDistrict;
extern CTechnology* pcSortRefTechnology;
// The caller's value of the hook key for an officer's record handle.
extern int32_t (*pfnSortPersonHook)(const void* person);
// The reference officer of the last officer sort of two or more entries.
extern EPerson eSortRefPerson;
extern CPerson* pcSortTmpPerson;

}  // namespace sort_func
