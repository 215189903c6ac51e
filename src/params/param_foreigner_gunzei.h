// The foreign-army kind of the parameter catalogue: the 11 columns of a foreign tribe's army (name,
// leader, troop units, soldiers and wounded, foreign district, city, target, the district's foreign
// force, validity and number), which the message texts read by column number, and its two tab sets.
#pragma once

#include <cstdint>

#include "params/list_param.h"
#include "params/param_catalogue.h"

struct SParamForeignerGunzei {
#include "param_foreignergunzei_columns.inc"

    static constexpr int32_t kColumnNum = 11;

    // The row of a column number (0..10, 11 the end row); no bound test.
    static const LIST_PARAM* GetListParam(int32_t column);
    // The same for a column number taken from data: null outside 0..10.
    static const LIST_PARAM* GetListParamChecked(int32_t column);
    // The first record of set 1 or 2; null for any other number.
    static LIST_TAB_PARAM* pGetTabSet(int32_t number);
    static void ResetTabSets();
    static const SParamKindInfo kKindInfo;
};
