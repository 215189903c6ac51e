// The force kind of the parameter catalogue: the 146 columns of a force (SParamForce), its tab sets,
// the reference force and city from which the diplomacy columns are seen (the envoy's travel time
// of column 64 among them, which the force sort reads) and the per-force secret-plan table the
// per-plan columns read; and the foreign-force column the rules read.
#pragma once

#include <cstdint>

#include "params/list_param.h"
#include "params/param_catalogue.h"

#include "gamedata/data_index.h"

class CCity;
class CForce;

// One force's record of the secret-plan table: for each plan 0..59 its state (0 no officer of the
// force can carry it out, or the force is missing or invalid; 1 an officer can, but it costs more
// than the force's plan points; 2 the force can carry it out) and its cost (the chosen officer's
// points; with no officer the plan's base point; 0 for a missing or invalid force), then the plan
// points the force recovers per turn.
struct SForceHisakuData {
    static constexpr int32_t kPlanNum = 60;
    int32_t anState[kPlanNum];
    int32_t anCost[kPlanNum];
    int32_t nRecovery;
};
static_assert(sizeof(SForceHisakuData) == 121 * 4);

struct SParamForce {
#include "param_force_columns.inc"

    // The row of a column number (0..145, 146 the end row); no bound test.
    static const LIST_PARAM* GetListParam(int32_t column);
    // The same for a column number taken from data: null outside 0..145.
    static const LIST_PARAM* GetListParamChecked(int32_t column);
    // The first record of tab set 1, 2 or 3, or tab record 4 (the diplomacy command's first tab,
    // which it copies over set 1's first record); null for any other number.
    static LIST_TAB_PARAM* pGetTabSet(int32_t number);
    static void ResetTabSets();
    // Copies tab record 4 over set 1's first record and returns set 1, which the diplomacy command's
    // force list opens with.
    static LIST_TAB_PARAM* pUseDiplomacyTabs();
    static const SParamKindInfo kKindInfo;

    // The reference force: the side from which the diplomacy columns are computed; and the reference
    // city, from which the diplomacy command sends its envoy. Null until a screen sets them.
    static CForce* pcForce;
    static CCity* pcCity;

    // The name of the n-th held plan counted over the used slots only; the empty text for n of 3 or
    // more (or below 0) and when fewer slots are used.
    static const char* str_hisaku(int32_t n, void* force);

    // The secret-plan table of the 40 forces, by force number: all zero at start, and afterwards what
    // the last build put there. The per-plan columns 86..145 and column 73 read it; the force lists
    // build it right before they open, and a list that does not build shows the last build.
    static constexpr int32_t kForceNum = 40;
    static SForceHisakuData ForceHisakuData[kForceNum];
    // Clears the whole table and builds every force's record. With bIgnorePoint not 0 a plan that an
    // officer can carry out has state 2 whatever it costs.
    static void CreateForceHisakuData(int32_t bIgnorePoint);
    // Builds one force's record; a force number outside 0..39 changes nothing.
    static void CreateForceHisakuData(EForce force, int32_t bIgnorePoint);
};
