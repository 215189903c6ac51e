// The district kind of the parameter catalogue: the 50 columns of a district (SParamDistrict), with its
// delegated-district policy columns, its tab sets and the forecasts the force totals add up.
#pragma once

#include <cstdint>

#include "params/list_param.h"
#include "params/param_catalogue.h"

struct SParamDistrict {
#include "param_district_columns.inc"

    static constexpr int32_t kColumnNum = 50;
    // The tab sets: set 1 (the new-district command's list), set 2 (district lists opened from
    // another list, the edit mode, the event scripts and the information window) and the single
    // tab record 3, which the new-district command copies over set 1's first record.
    static constexpr int32_t kTabSetNewDistrict = 1;
    static constexpr int32_t kTabSetDistrictList = 2;
    static constexpr int32_t kTabRecordNewDistrict = 3;
    // The ceiling of the gold and food forecasts (there is no floor).
    static constexpr int32_t kForecastMax = 10'000'000;

    // The row of a column number (0..49, 50 the end row); no bound test.
    static const LIST_PARAM* GetListParam(int32_t column);
    // The same for a column number taken from data: null outside 0..49.
    static const LIST_PARAM* GetListParamChecked(int32_t column);
    // The first record of set 1 or 2, or tab record 3; null for any other number.
    static LIST_TAB_PARAM* pGetTabSet(int32_t number);
    static void ResetTabSets();
    static const SParamKindInfo kKindInfo;

    // Copies tab record 3 (columns, title and line hook) over set 1's first record and returns set
    // 1, which the new-district command's list of districts opens with.
    static LIST_TAB_PARAM* pUseNewDistrictTabs();
};
