// The secret-plan kind of the parameter catalogue: the 21 columns of a plan (name, reading,
// explanation, kind, term, base point, counter plan, the officer, intelligence and points of the plan's
// temporary row, validity, number, the development and use records and the campaign's training
// points and rank of kind), its ten tab sets and spare tab, and the 60 temporary rows a plan list
// fills before it opens.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "params/list_param.h"
#include "params/param_catalogue.h"

// One plan's temporary row: the plan, the officer who would carry it out or guard against it (-1
// none; only 0..1,499 counts as an officer), his intelligence and the plan points involved.
struct SHisakuInfoTmpData {
    int32_t nHisaku = -1;
    int32_t nPerson = -1;
    int32_t nChiryoku = 1;
    int32_t nPoint = 0;
};

struct SParamHisaku {
#include "param_hisaku_columns.inc"

    static constexpr int32_t kColumnNum = 21;
    static constexpr int32_t kPlanNum = 60;
    // The tab sets by the lists that open them.
    static constexpr int32_t kTabSetOnline = 1;
    static constexpr int32_t kTabSetRecord = 2;
    static constexpr int32_t kTabSetAchievements = 3;
    static constexpr int32_t kTabSetIkusei = 4;
    static constexpr int32_t kTabSetCommand = 5;
    static constexpr int32_t kTabSetInfo = 6;
    static constexpr int32_t kTabSetCouncil = 7;
    static constexpr int32_t kTabSetEditor = 8;
    static constexpr int32_t kTabSetIkuseiEdit = 9;
    static constexpr int32_t kTabSetCampaignCouncil = 10;
    // The spare tab (related tab 0), which the secret-plan command copies over set 5's first record.
    static constexpr int32_t kTabSpare = 0;

    // The row of a column number (0..20, 21 the end row); no bound test.
    static const LIST_PARAM* GetListParam(int32_t column);
    // The same for a column number taken from data: null outside 0..20.
    static const LIST_PARAM* GetListParamChecked(int32_t column);
    // The first record of set 1..10; null for any other number.
    static LIST_TAB_PARAM* pGetTabSet(int32_t number);
    static void ResetTabSets();
    // Copies the spare tab over set 5's first record and returns set 5, which the secret-plan
    // command's list opens with.
    static LIST_TAB_PARAM* pUseCommandTabs();
    static const SParamKindInfo kKindInfo;

    // The temporary rows, by plan number: {-1, -1, 1, 0} at start, then what the last reset and fills
    // left; a list that does not reset shows earlier lists' rows of the plans it does not set.
    static SHisakuInfoTmpData InfoTmpData[kPlanNum];
    // Row i becomes {i, -1, 1, 0} for every plan i.
    static void CreateInfoTmpData();
    // The plan's row becomes {plan, officer, his intelligence, points}. An officer number outside
    // 0..1,499 and a plan outside 0..59 change nothing.
    static void SetInfoTmpData(EHisaku plan, EPerson officer, int32_t points);
    // Every row back to {-1, -1, 1, 0}, as at start. For tests.
    static void ResetInfoTmpData();
};
