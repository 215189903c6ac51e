// The petition kind of the parameter catalogue: the 9 columns of a petition (its text, wound risk,
// skill taught, fame, cost, ability raised and ability required, validity and number), their packed
// values, and the tab set of the turn's petition event.
#pragma once

#include <cstdint>

#include "params/list_param.h"
#include "params/param_catalogue.h"

struct SParamPetition {
#include "param_petition_columns.inc"

    static constexpr int32_t kColumnNum = 9;
    static constexpr int32_t kTabSetFeature = 1;

    // The row of a column number (0..8, 9 the end row); no bound test.
    static const LIST_PARAM* GetListParam(int32_t column);
    // The same for a column number taken from data: null outside 0..8.
    static const LIST_PARAM* GetListParamChecked(int32_t column);
    // The first record of set 1; null for any other number.
    static LIST_TAB_PARAM* pGetTabSet(int32_t number);
    static void ResetTabSets();
    static const SParamKindInfo kKindInfo;
};
