// The rank kind of the parameter catalogue: the 15 columns of a court rank (name, reading, court
// grade, the first officer of the rank list's force holding it, the ability bonuses, fame required,
// the first force whose ruler holds it, troops, validity, number, conditions and the sovereign flag),
// its tab sets and feature tabs, and the force whose ranks a rank list shows.
#pragma once

#include <cstdint>

#include "params/list_param.h"
#include "params/param_catalogue.h"

class CForce;

struct SParamRank {
#include "param_rank_columns.inc"

    static constexpr int32_t kColumnNum = 15;
    // Set 1: the rank appointment command, the information window's list of a force's ranks and the
    // list control's default rank set. Set 2: the information window's list of all valid ranks, which
    // copies feature tab 1 over its first record before it opens.
    static constexpr int32_t kTabSetFeature = 1;
    static constexpr int32_t kTabSetInfo = 2;
    // The feature tabs (related tabs): 0 with the officer column, 1 with the force column.
    static constexpr int32_t kTabFeaturePerson = 0;
    static constexpr int32_t kTabFeatureForce = 1;

    // The row of a column number (0..14, 15 the end row); no bound test.
    static const LIST_PARAM* GetListParam(int32_t column);
    // The same for a column number taken from data: null outside 0..14.
    static const LIST_PARAM* GetListParamChecked(int32_t column);
    // The first record of set 1 or 2; null for any other number.
    static LIST_TAB_PARAM* pGetTabSet(int32_t number);
    static void ResetTabSets();
    static const SParamKindInfo kKindInfo;

    // The force whose officers column 3 searches: null until a list sets it; it keeps the last force
    // set (the list control sets it before it lists a force's ranks).
    static CForce* pcForce;
};
