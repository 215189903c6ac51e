// The battle-unit kind of the parameter catalogue: the 48 columns of a battle unit (SParamButai) with
// its three tab sets, read by the council and deployment scenes' unit lists and the message texts.
#pragma once

#include <cstdint>

#include "params/list_param.h"
#include "params/param_catalogue.h"

class CUnitFormation;

struct SParamButai {
#include "param_butai_columns.inc"

    static constexpr int32_t kColumnNum = 48;
    // Set 1: the deployment scene, and the council scene while its flag is clear; set 2: no screen;
    // set 3: the council scene while the flag is set.
    static constexpr int32_t kTabSetDeploy = 1;
    static constexpr int32_t kTabSetAll = 2;
    static constexpr int32_t kTabSetCouncil = 3;

    // The state codes of column 42.
    enum EState : int32_t {
        STATE_NORMAL = 0,
        STATE_RETREATED = 1,
        STATE_CAPTURED = 2,
        STATE_DEAD = 3,
    };

    // The unit's name: its commander's full name (empty when he does not resolve) with "隊", in a
    // buffer of the ring.
    static const char* strUnitName(const CUnitFormation* unit);

    // The row of a column number (0..47, 48 the end row); no bound test.
    static const LIST_PARAM* GetListParam(int32_t column);
    // The same for a column number taken from data: null outside 0..47.
    static const LIST_PARAM* GetListParamChecked(int32_t column);
    // The first record of sets 1 to 3; null for any other number.
    static LIST_TAB_PARAM* pGetTabSet(int32_t number);
    static void ResetTabSets();
    static const SParamKindInfo kKindInfo;
};
