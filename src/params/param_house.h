// The facility kinds of the parameter catalogue: the 8 columns of a built facility (SParamHouse) and
// the 13 columns of a facility design (SParamHouseDesign) with the design cost force, each with its
// tab set.
#pragma once

#include <cstdint>

#include "params/list_param.h"
#include "params/param_catalogue.h"

class CForce;

struct SParamHouse {
#include "param_house_columns.inc"

    static constexpr int32_t kColumnNum = 8;
    // The one tab set: the strategy screen's facility-extension list.
    static constexpr int32_t kTabSetExtension = 1;

    // The row of a column number (0..7, 8 the end row); no bound test.
    static const LIST_PARAM* GetListParam(int32_t column);
    // The same for a column number taken from data: null outside 0..7.
    static const LIST_PARAM* GetListParamChecked(int32_t column);
    // The first record of set 1; null for any other number.
    static LIST_TAB_PARAM* pGetTabSet(int32_t number);
    static void ResetTabSets();
    static const SParamKindInfo kKindInfo;
};

struct SParamHouseDesign {
#include "param_housedesign_columns.inc"

    static constexpr int32_t kColumnNum = 13;
    static constexpr int32_t kTabSetDesign = 1;

    // The force whose construction costs column 3 shows (null: the designs' own costs); the
    // building-selection and construction windows set it when they open.
    static const CForce* pcCostForce;

    // The row of a column number (0..12, 13 the end row); no bound test.
    static const LIST_PARAM* GetListParam(int32_t column);
    // The same for a column number taken from data: null outside 0..12.
    static const LIST_PARAM* GetListParamChecked(int32_t column);
    // The first record of set 1; null for any other number.
    static LIST_TAB_PARAM* pGetTabSet(int32_t number);
    static void ResetTabSets();
    static const SParamKindInfo kKindInfo;
};
