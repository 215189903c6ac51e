// The foreign-district kind of the parameter catalogue: the 8 columns of a foreign tribe's district
// (known by its ruler: name, ruler and reading, owning foreign force, gold, food, validity and number),
// which the message texts read by column number, and its two tab sets.
#pragma once

#include <cstdint>

#include "params/list_param.h"
#include "params/param_catalogue.h"

struct SParamForeignerDistrict {
#include "param_foreignerdistrict_columns.inc"

    static constexpr int32_t kColumnNum = 8;

    // The row of a column number (0..7, 8 the end row); no bound test.
    static const LIST_PARAM* GetListParam(int32_t column);
    // The same for a column number taken from data: null outside 0..7.
    static const LIST_PARAM* GetListParamChecked(int32_t column);
    // The first record of set 1 or 2; null for any other number.
    static LIST_TAB_PARAM* pGetTabSet(int32_t number);
    static void ResetTabSets();
    static const SParamKindInfo kKindInfo;
};
