// The city-technology kind of the parameter catalogue: the 16 columns of a city technology
// (SParamCityTech): name, reading, the facility requirements, type, explanation, priority, alert,
// validity and number, and its tab set.
#pragma once

#include <cstdint>

#include "params/list_param.h"
#include "params/param_catalogue.h"

struct SParamCityTech {
#include "param_citytech_columns.inc"

    static constexpr int32_t kColumnNum = 16;
    // The one tab set: the edit mode's technology list of a city and the information window's list.
    static constexpr int32_t kTabSetCityTech = 1;

    // The row of a column number (0..15, 16 the end row); no bound test.
    static const LIST_PARAM* GetListParam(int32_t column);
    // The same for a column number taken from data: null outside 0..15.
    static const LIST_PARAM* GetListParamChecked(int32_t column);
    // The first record of set 1; null for any other number.
    static LIST_TAB_PARAM* pGetTabSet(int32_t number);
    static void ResetTabSets();
    static const SParamKindInfo kKindInfo;
};
