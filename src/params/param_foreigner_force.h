// The foreign-force kind of the parameter catalogue: the 25 columns of a foreign tribe's ruling force
// (name, sovereign, stocks, officers and treasures, the request placed with it, the tribe's counter
// and friendship, the envoy's term, the sovereigns' affinity, its army, territory, local officers,
// state, validity and number), the reference force and city they look from, and the three tab sets.
#pragma once

#include <cstdint>

#include "params/list_param.h"
#include "params/param_catalogue.h"

class CCity;
class CForce;

struct SParamForeignerForce {
#include "param_foreignerforce_columns.inc"

    static constexpr int32_t kColumnNum = 25;
    // Set 1: the default foreign-force set and the information window's. Set 2: the foreign-tribe
    // dealings command's, whose first record that command replaces by record 3 before it opens it.
    static constexpr int32_t kTabSetState = 1;
    static constexpr int32_t kTabSetDealings = 2;
    static constexpr int32_t kTabRecordRelated = 3;

    // The row of a column number (0..24, 25 the end row); no bound test.
    static const LIST_PARAM* GetListParam(int32_t column);
    // The same for a column number taken from data: null outside 0..24.
    static const LIST_PARAM* GetListParamChecked(int32_t column);
    // The first record of set 1, 2 or 3; null for any other number.
    static LIST_TAB_PARAM* pGetTabSet(int32_t number);
    static void ResetTabSets();
    // Copies record 3 over set 2's first record and returns set 2, which the foreign-tribe dealings
    // command's foreign-force list opens with.
    static LIST_TAB_PARAM* pUseDealingsTabs();
    static const SParamKindInfo kKindInfo;

    // The force the friendship, affinity and state columns look from, and the city an envoy would
    // leave from; null until a caller sets them, and kept as the last caller left them.
    static CForce* pcForce;
    static CCity* pcCity;
};
