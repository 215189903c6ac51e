// The ranking kind of the parameter catalogue: the 7 columns of a ranking entry (SParamNetRanking)
// with its tab set, which no screen opens.
#pragma once

#include <cstdint>

#include "params/list_param.h"
#include "params/param_catalogue.h"

struct SParamNetRanking {
#include "param_netranking_columns.inc"

    static constexpr int32_t kColumnNum = 7;
    static constexpr int32_t kTabSetRanking = 1;

    // The row of a column number (0..6, 7 the end row); no bound test.
    static const LIST_PARAM* GetListParam(int32_t column);
    // The same for a column number taken from data: null outside 0..6.
    static const LIST_PARAM* GetListParamChecked(int32_t column);
    // The first record of set 1; null for any other number.
    static LIST_TAB_PARAM* pGetTabSet(int32_t number);
    static void ResetTabSets();
    static const SParamKindInfo kKindInfo;
};
