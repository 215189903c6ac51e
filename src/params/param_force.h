// The force kind of the parameter catalogue: the 146 columns of a force (SParamForce), its tab sets,
// and the reference force and city from which the diplomacy columns are seen (the envoy's travel time
// of column 64 among them, which the force sort reads); and the foreign-force column the rules read.
#pragma once

#include <cstdint>

#include "params/list_param.h"
#include "params/param_catalogue.h"

class CCity;
class CForce;

struct SParamForce {
#include "param_force_columns.inc"

    // The row of a column number (0..145, 146 the end row); no bound test.
    static const LIST_PARAM* GetListParam(int32_t column);
    // The same for a column number taken from data: null outside 0..145.
    static const LIST_PARAM* GetListParamChecked(int32_t column);
    // The first record of tab set 1, 2 or 3, or tab record 4 (the diplomacy command's first tab,
    // which it copies over set 1's first record); null for any other number.
    static LIST_TAB_PARAM* pGetTabSet(int32_t number);
    static void ResetTabSets();
    static const SParamKindInfo kKindInfo;

    // The reference force: the side from which the diplomacy columns are computed; and the reference
    // city, from which the diplomacy command sends its envoy. Null until a screen sets them.
    static CForce* pcForce;
    static CCity* pcCity;
};

struct SParamForeignerForce {
    // The turns an envoy needs from the reference city to the foreign force; -1 none. Least form
    // until the foreign-force columns exist: -1 for every foreign force; each call is recorded with
    // the foreign force's number.
    static int32_t i_gaikou_cmd_term(void* foreignForce);
};
