// The tactic kind of the parameter catalogue: the 25 columns of a battle tactic (name, reading,
// explanation, cost, target and range, the effect values, damage type, continuation, validity,
// number, the tactic editor's sign for changed tactics and the campaign's training points), its three
// tab sets and the tactic editor's scenario copies the edit sign compares with.
#pragma once

#include <cstdint>

#include "params/list_param.h"
#include "params/param_catalogue.h"

struct STacticsSaveData;

struct SParamTactics {
#include "param_tactics_columns.inc"

    static constexpr int32_t kColumnNum = 25;
    // Set 1: the tactic pick lists; set 2: the tactic editor's list; set 3: the campaign training's
    // tactics to learn.
    static constexpr int32_t kTabSetFeature = 1;
    static constexpr int32_t kTabSetEdit = 2;
    static constexpr int32_t kTabSetIkusei = 3;

    // The row of a column number (0..24, 25 the end row); no bound test.
    static const LIST_PARAM* GetListParam(int32_t column);
    // The same for a column number taken from data: null outside 0..24.
    static const LIST_PARAM* GetListParamChecked(int32_t column);
    // The first record of set 1, 2 or 3; null for any other number.
    static LIST_TAB_PARAM* pGetTabSet(int32_t number);
    static void ResetTabSets();
    static const SParamKindInfo kKindInfo;

    // The tactic editor's copy of each tactic as the scenario defines it, by tactic number 0..254;
    // all null at start. The editor stores them while its menu is open and clears them
    // (ClearScenarioSaveData) when the menu closes and frees the copies; a null entry gives the edit
    // value 1 (unchanged).
    static constexpr int32_t kScenarioSaveDataNum = 255;
    static const STacticsSaveData* pScenarioSaveData[kScenarioSaveDataNum];
    static void ClearScenarioSaveData();
};
