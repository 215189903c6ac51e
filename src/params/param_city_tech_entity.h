// The city-technology entity kind of the parameter catalogue: the 15 columns of a city's technology
// slot (SParamCityTechEntity), its two tab sets with their line hook, and the status table the
// entity lists fill before they open (one status per entity: in the report 0 gained, 1 lost, 2 gained
// but sealed by a secret plan; in a city's list 0 facilities met, 1 not met, 2 met but sealed).
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "params/list_param.h"
#include "params/param_catalogue.h"

struct SParamCityTechEntity {
#include "param_citytechentity_columns.inc"

    static constexpr int32_t kColumnNum = 15;
    static constexpr int32_t kEntityNum = 480;
    // The status of an entity no list has written.
    static constexpr int32_t kStatusNone = -1;
    // Set 1: the report of technologies gained or lost; set 2: a city's technologies.
    static constexpr int32_t kTabSetReport = 1;
    static constexpr int32_t kTabSetCityList = 2;
    // The colour of a line whose technology's facilities are met.
    static constexpr EFontColor kColourFacilitiesMet = static_cast<EFontColor>(111);

    // The row of a column number (0..14, 15 the end row); no bound test.
    static const LIST_PARAM* GetListParam(int32_t column);
    // The same for a column number taken from data: null outside 0..14.
    static const LIST_PARAM* GetListParamChecked(int32_t column);
    // The first record of set 1 or 2; null for any other number.
    static LIST_TAB_PARAM* pGetTabSet(int32_t number);
    static void ResetTabSets();
    static const SParamKindInfo kKindInfo;

    // Every tab's line hook: font colour 111 for an entity whose city has its technology in force or
    // has the facilities but is sealed; any other line keeps its colour.
    static int32_t citytechentity_list_render(CSelArea* area, void* object, int32_t, int32_t, CNPOINT& point,
                                              uint32_t& value, EFontColor& colour);

    // The status table: an entity number outside 0..479 (the record's field holds -2048..2047) reads
    // kStatusNone and is not written.
    static int32_t nGetStatus(ECityTechEntity e);
    static void SetStatus(ECityTechEntity e, int32_t status);
    // Every entry back to kStatusNone, as the program starts (tests).
    static void ResetStatus();
};
