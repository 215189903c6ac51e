// The troop type kind of the parameter catalogue: the 15 columns of a troop type (name, reading, the
// six battle abilities, the values before and after an attack, explanation, branch, special attack,
// validity and number) and its one tab set.
#pragma once

#include <cstdint>

#include "params/list_param.h"
#include "params/param_catalogue.h"

struct SParamHeika {
#include "param_heika_columns.inc"

    static constexpr int32_t kColumnNum = 15;
    // The one set, which every troop-type list passes.
    static constexpr int32_t kTabSetFeature = 1;

    // The row of a column number (0..14, 15 the end row); no bound test.
    static const LIST_PARAM* GetListParam(int32_t column);
    // The same for a column number taken from data: null outside 0..14.
    static const LIST_PARAM* GetListParamChecked(int32_t column);
    // The first record of set 1; null for any other number.
    static LIST_TAB_PARAM* pGetTabSet(int32_t number);
    static void ResetTabSets();
    static const SParamKindInfo kKindInfo;
};
