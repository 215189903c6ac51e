// The item kind of the parameter catalogue: the 16 columns of an item (name, reading, owning force and
// owner, rank, kind, status, effect, skill, city, the impression and outlook of offering it in a
// negotiation, validity and number), its seven tab sets and the negotiation context of the diplomatic
// item command.
#pragma once

#include <cstdint>

#include "params/list_param.h"
#include "params/param_catalogue.h"
#include "params/param_technology.h"

struct SParamItem {
#include "param_item_columns.inc"

    static constexpr int32_t kColumnNum = 16;

    // The row of a column number (0..15, 16 the end row); no bound test.
    static const LIST_PARAM* GetListParam(int32_t column);
    // The same for a column number taken from data: null outside 0..15.
    static const LIST_PARAM* GetListParamChecked(int32_t column);
    // The first record of set 1 to 7; null for any other number.
    static LIST_TAB_PARAM* pGetTabSet(int32_t number);
    static void ResetTabSets();
    static const SParamKindInfo kKindInfo;

    // The diplomatic item command's negotiation context, of the technologies' form (its receiving
    // force unused): the current friendship, the two forces and the envoy, the demanded content, the
    // evaluation flag (bSideB), the wording flag (bPlain), the accepted offers and the reference
    // offer. All zero at start; the command stores it before it opens its item list.
    static SParamTechnologyGaikouParam GaikouParam;
    // Forgets the context, so that nothing is read through its pointers once the negotiation whose
    // forces, envoy and offer list they name has closed; the negotiation calls it when it closes.
    static void ClearGaikouParam();
};
