// The online card-kind kind of the parameter catalogue: the 24 columns of a card kind (SParamNetCard)
// with its tab set, read by the card-acquisition screen's list and the card-detail pane.
#pragma once

#include <cstdint>

#include "params/list_param.h"
#include "params/param_catalogue.h"

struct SParamNetCard {
#include "param_netcard_columns.inc"

    static constexpr int32_t kColumnNum = 24;
    // The one tab set: the card-acquisition screen.
    static constexpr int32_t kTabSetCardGet = 1;

    // The nine skill columns: the skill of column index 1..9 (SParamNetUserCard::eGetSkillByArrayIndex).
    static const char* str_skill(int32_t index, void* object);
    static int32_t i_skill(int32_t index, void* object);
    static int32_t less_skill(int32_t index, const CSelData* a, const CSelData* b);

    // The row of a column number (0..23, 24 the end row); no bound test.
    static const LIST_PARAM* GetListParam(int32_t column);
    // The same for a column number taken from data: null outside 0..23.
    static const LIST_PARAM* GetListParamChecked(int32_t column);
    // The first record of set 1; null for any other number.
    static LIST_TAB_PARAM* pGetTabSet(int32_t number);
    static void ResetTabSets();
    static const SParamKindInfo kKindInfo;
};
