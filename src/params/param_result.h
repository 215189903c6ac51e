// The result kind of the parameter catalogue: the 18 columns of a facility slot's result record and
// of a district's per-city result rows (SParamResult), its tab set, and the rows' builder and table.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "params/list_param.h"
#include "params/param_catalogue.h"

// One city's summed yields of a district's facilities: the row columns 4 to 15 show.
struct SResultCityTmpData {
    int32_t eCity;
    int32_t nGold;
    int32_t nFood;
    int32_t nSoldier;
    int32_t nTouseki;
    int32_t nShousha;
    int32_t nMeisei;
    int32_t nJuusou;
    int32_t nOotate;
    int32_t nKogai;
    int32_t nSensha;
    int32_t nRendo;
};

struct SParamResult {
#include "param_result_columns.inc"

    static constexpr int32_t kColumnNum = 18;
    static constexpr int32_t kCityRowNum = 40;
    // The one tab set: the information window's result list.
    static constexpr int32_t kTabSetResult = 1;

    // The rows of the latest nCreateResultCityTmpData; rows past its count keep older contents.
    static SResultCityTmpData ResultCityTmpData[kCityRowNum];
    // Writes one row per managed city of the district, in the order of its managed-city list, each
    // the sum of the yields of the city's facility slots whose results the district owns; returns the
    // number of rows (0 for a district that does not exist).
    static int32_t nCreateResultCityTmpData(EDistrict district);

    // The row of a column number (0..17, 18 the end row); no bound test.
    static const LIST_PARAM* GetListParam(int32_t column);
    // The same for a column number taken from data: null outside 0..17.
    static const LIST_PARAM* GetListParamChecked(int32_t column);
    // The first record of set 1; null for any other number.
    static LIST_TAB_PARAM* pGetTabSet(int32_t number);
    static void ResetTabSets();
    static const SParamKindInfo kKindInfo;
};
