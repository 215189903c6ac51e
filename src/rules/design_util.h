// House-design utilities (design_util): the outputs of a result record, design types and names, and
// the officer value a house design relies on.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

class CHouseDesign;
class CPerson;

// The type of a design: income (gold and food facilities) or other.
enum EDESIGNTYPE : int32_t {
    DESIGNTYPE_NONE = -1,
    DESIGNTYPE_SHUUNYUU = 0,  // income
    DESIGNTYPE_SONOTA = 1,    // other
    DESIGNTYPE_NUM = 2,
};

namespace design_util {

// One output of the month's result record r, by the kind of the result's design and the result kind;
// 0 when the result or its design does not exist and in every case the output does not apply to.
// Gold and food (design kinds 0 and 1): value 1 for result kinds 2 and 3, or kind 0 with value 1 of
// 1 or more.
int32_t nGetGoldResult(EResult r);
int32_t nGetFoodResult(EResult r);
// Soldiers (design kind 2): value 1 for result kind 2, or kind 0 with value 1 of 1 or more.
int32_t nGetSoldierResult(EResult r);
// Workshop arms (design kind 3, result kind 4, value 1 the arm made): battering rams and catapults
// answer 1 when made, the other five arms the amount made (value 2).
int32_t nGetShoushaResult(EResult r);
int32_t nGetTousekiResult(EResult r);
int32_t nGetJuusouResult(EResult r);
int32_t nGetOotateResult(EResult r);
int32_t nGetKogaiResult(EResult r);
int32_t nGetSenshaResult(EResult r);
int32_t nGetRendoResult(EResult r);
// Fame: value 1 of a patrol station's result of kind 2; 1 for a gold or food facility's result of
// kind 3.
int32_t nGetMeiseiResult(EResult r);

// The design's type by its kind: kinds 0 and 1 income; 2, 3, 4, 6 and 7 other; -1 for kind 5, any
// other kind and a number that names no design.
EDESIGNTYPE eGetDesignType(EHouseDesign d);
// The type's text ("収入", "その他"); null for a type outside 0..1, or when the design has no type.
const char* pGetDesignTypeStr(EDESIGNTYPE t);
const char* pGetDesignTypeStr(EHouseDesign d);
// The design's name for d below 40 (a copy in the global text ring), "空地" (a vacant plot) for -1,
// the empty text otherwise.
const char* pGetDesignName(EHouseDesign d);
// The same name copied into buffer (size bytes, always terminated when size is above 0).
void GetDesignNameStr(char* buffer, uint32_t size, EHouseDesign d);

// The officer value the design's related-ability field names: 0 leadership, 1 war ability,
// 2 intelligence, 3 politics (the effective values), 4 loyalty, 6 troop arm, 7 tactic; 0 for any
// other field value and when the design or the officer is missing.
int32_t nGetKanrenValue(const CHouseDesign* design, const CPerson* officer);
// The same for the design of the house the officer works at; 0 when that house or its design does
// not exist.
int32_t nGetKanrenValue(const CPerson* officer);

}  // namespace design_util
