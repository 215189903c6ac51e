// The match-history kind of the parameter catalogue: the 3 columns of a past match (SParamNetHistory)
// with the match-history screen's tab set.
#pragma once

#include <cstdint>

#include "params/list_param.h"
#include "params/param_catalogue.h"

struct SParamNetHistory {
#include "param_nethistory_columns.inc"

    static constexpr int32_t kColumnNum = 3;
    static constexpr int32_t kTabSetHistory = 1;

    // The row of a column number (0..2, 3 the end row); no bound test.
    static const LIST_PARAM* GetListParam(int32_t column);
    // The same for a column number taken from data: null outside 0..2.
    static const LIST_PARAM* GetListParamChecked(int32_t column);
    // The first record of set 1; null for any other number.
    static LIST_TAB_PARAM* pGetTabSet(int32_t number);
    static void ResetTabSets();
    static const SParamKindInfo kKindInfo;
};
