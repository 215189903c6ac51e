// The city kind of the parameter catalogue: the 112 columns of a city (SParamCity): its standing,
// officers, troops, economy, geography, defences, facilities, transport and move terms, technologies,
// special arms, security, foreign tribe and record state; its three tab sets with the templates the
// command screens copy, and the reference city the term columns are seen from.
#pragma once

#include <cstdint>

#include "params/list_param.h"
#include "params/param_catalogue.h"

class CCity;

struct SParamCity {
#include "param_city_columns.inc"

    static constexpr int32_t kColumnNum = 112;
    // The tab sets: set 1 (A, the command screens' lists, whose first tab a command fills from a
    // template), set 2 (B, the standard set of city lists) and set 3 (C, the templates and the short
    // set of a new force's city lists).
    static constexpr int32_t kTabSetCommand = 1;
    static constexpr int32_t kTabSetCityList = 2;
    static constexpr int32_t kTabSetTemplate = 3;
    // The templates of set 3, by record: the reinforcement requests, transport, sortie, the move
    // dialog's information list, the new-corps dialog's three city choices and the city switch lists.
    static constexpr int32_t kTemplateEngun = 0;
    static constexpr int32_t kTemplateYusou = 1;
    static constexpr int32_t kTemplateShutsujin = 2;
    static constexpr int32_t kTemplateIdou = 3;
    static constexpr int32_t kTemplateShinsetsu1 = 4;
    static constexpr int32_t kTemplateShinsetsu2 = 5;
    static constexpr int32_t kTemplateShinsetsu3 = 6;
    static constexpr int32_t kTemplateSwitch = 7;
    static constexpr int32_t kTemplateNum = 8;
    // The record of set 3 a new force's city lists open the set on: its last four tabs.
    static constexpr int32_t kRecordNewForce = 8;

    // The row of a column number (0..111, 112 the end row); no bound test.
    static const LIST_PARAM* GetListParam(int32_t column);
    // The same for a column number taken from data: null outside 0..111.
    static const LIST_PARAM* GetListParamChecked(int32_t column);
    // The first record of set 1, 2 or 3; null for any other number.
    static LIST_TAB_PARAM* pGetTabSet(int32_t number);
    static void ResetTabSets();
    static const SParamKindInfo kKindInfo;

    // Copies template n of set 3 (record, title and line hook) over the first record of set 1 and
    // returns set 1, which a command's list then opens with; null (nothing copied) for n outside the
    // templates 0..7.
    static LIST_TAB_PARAM* pUseTemplateTab(int32_t n);
    // The record of set 3 a new force's city lists open on: the tabs of its records 8 to 11.
    static LIST_TAB_PARAM* pGetNewForceTabs();

    // The display name of the city's district as the district kind gives it ("...軍団"); the empty
    // text for a city without a district. No row names it; the city balloons show it.
    static const char* str_gundan(void* object);

    // The reference city: the city a transport or a move would start from, which the term columns
    // 45 and 48 are seen from. Null until a screen sets it; kept until a screen sets it again.
    static CCity* pcBaseCity;
};
