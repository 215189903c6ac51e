// The bond kind of the parameter catalogue: the 9 columns of a campaign bond (its name, its three
// conditions with their texts and sort keys, and the five officers it unlocks in the companion colour)
// and the tab set of the campaign's bond lists.
#pragma once

#include <cstdint>

#include "params/list_param.h"
#include "params/param_catalogue.h"

struct SParamKizuna {
#include "param_kizuna_columns.inc"

    static constexpr int32_t kColumnNum = 9;
    static constexpr int32_t kTabSetBasic = 1;
    // The font colour of an unlocked officer who is already a companion in the campaign.
    static constexpr int32_t kColourNakama = 113;

    // Condition i (0..2) of the bond as shown: the ability's title and threshold, the skill's name, "-"
    // for no condition; the empty text for a missing bond, another kind or a skill that does not
    // resolve.
    static const char* strGetCondition(void* bond, int32_t i);
    // Its sort key: 1280 - 256 x kind + threshold for an ability, 276 - the skill's number for a skill;
    // -1 for no condition, another kind, a skill that does not resolve or a missing bond.
    static int32_t nGetCondition(void* bond, int32_t i);

    // The row of a column number (0..8, 9 the end row); no bound test.
    static const LIST_PARAM* GetListParam(int32_t column);
    // The same for a column number taken from data: null outside 0..8.
    static const LIST_PARAM* GetListParamChecked(int32_t column);
    // The first record of set 1; null for any other number.
    static LIST_TAB_PARAM* pGetTabSet(int32_t number);
    static void ResetTabSets();
    static const SParamKindInfo kKindInfo;
};
