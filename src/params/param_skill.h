// The skill kind of the parameter catalogue: the 7 columns of an officer skill (name, reading, the two
// explanations, validity, number and the campaign's training points) and its two tab sets.
#pragma once

#include <cstdint>

#include "params/list_param.h"
#include "params/param_catalogue.h"

struct SParamSkill {
#include "param_skill_columns.inc"

    static constexpr int32_t kColumnNum = 7;
    // Set 1: the campaign training's skills to learn; set 2: the skill pick lists.
    static constexpr int32_t kTabSetIkusei = 1;
    static constexpr int32_t kTabSetFeature = 2;

    // The row of a column number (0..6, 7 the end row); no bound test.
    static const LIST_PARAM* GetListParam(int32_t column);
    // The same for a column number taken from data: null outside 0..6.
    static const LIST_PARAM* GetListParamChecked(int32_t column);
    // The first record of set 1 or 2; null for any other number.
    static LIST_TAB_PARAM* pGetTabSet(int32_t number);
    static void ResetTabSets();
    static const SParamKindInfo kKindInfo;
};
