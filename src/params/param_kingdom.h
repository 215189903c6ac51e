// The kingdom kind of the parameter catalogue: the 6 columns of a kingdom (the state names foreign
// forces bear: name, reading, explanation, blood-relation number, validity and number) and the tab set
// of the event scripts' kingdom selection.
#pragma once

#include <cstdint>

#include "params/list_param.h"
#include "params/param_catalogue.h"

struct SParamKingdom {
#include "param_kingdom_columns.inc"

    static constexpr int32_t kColumnNum = 6;
    static constexpr int32_t kTabSetFeature = 1;

    // The row of a column number (0..5, 6 the end row); no bound test.
    static const LIST_PARAM* GetListParam(int32_t column);
    // The same for a column number taken from data: null outside 0..5.
    static const LIST_PARAM* GetListParamChecked(int32_t column);
    // The first record of set 1; null for any other number.
    static LIST_TAB_PARAM* pGetTabSet(int32_t number);
    static void ResetTabSets();
    static const SParamKindInfo kKindInfo;
};
