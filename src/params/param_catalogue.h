// The parameter catalogue as a whole: each kind's table with what its rows do not say (stems,
// comparators, colour functions, whether the column is built), its tab sets and related tabs, and the
// reset of the catalogue's statics between tests.
#pragma once

#include <cstdint>

#include "params/list_param.h"

// A column row beyond its LIST_PARAM: the stem its functions are named by, its comparators as the
// kind's table file gives them ("count/desc-count", "custom/own@rubi" ...), its colour function
// (null none) and whether the column is built (a column not built yet shows the empty text, has the
// value -1 and ties every pair).
struct SParamColumnInfo {
    const char* pszStem;
    const char* pszCompare;
    const char* pszColour;
    int32_t bBuilt;
};

// One tab set of a kind, by its number: its first record, its tabs (the end record not counted),
// whether an end record closes it (a single tab record has none) and each tab's line-hook name
// (null none).
struct SParamTabSetInfo {
    int32_t nNumber;
    LIST_TAB_PARAM* pTabs;
    uint32_t uiTabNum;
    int32_t bEnded;
    const char* const* ppszHooks;
};

// One related tab of a kind, by its number: the record and its line-hook name (null none).
struct SParamRelatedTabInfo {
    int32_t nNumber;
    const LIST_TAB_PARAM* pcTab;
    const char* pszHook;
};

// One record kind of the catalogue. The tab sets end with an entry of number -1.
struct SParamKindInfo {
    const char* pszName;  // the table file's stem: "person", "force"
    const char* pszType;  // "SParamPerson"
    PFN_GET_LIST_PARAM pfnGetListParam;
    uint32_t uiColumnNum;
    const SParamColumnInfo* pcColumns;
    const SParamTabSetInfo* pcTabSets;
    uint32_t uiTabSetNum;
    // Writes the kind's tab records back as the start-up wrote them.
    void (*pfnResetTabSets)();
    // The related tabs, by number (null and 0 for a kind without them).
    const SParamRelatedTabInfo* pcRelatedTabs;
    uint32_t uiRelatedTabNum;
};

// The kinds whose tables are built, in a fixed order; null past the last.
const SParamKindInfo* pcGetParamKind(uint32_t i);
// The kind of that name; null when none has it.
const SParamKindInfo* pcFindParamKind(const char* name);

// Copies record (columns, title and line hook) over the first record of set and returns set, which a
// list then opens with; null, nothing copied, when either is missing.
LIST_TAB_PARAM* pUseTabOverFirst(LIST_TAB_PARAM* set, const LIST_TAB_PARAM* record);

// Puts every static of the catalogue back as the program starts with it: the reference records, the
// force secret-plan table zero, the rank list's force, the design cost force, the composition base card, the negotiation
// context of the technology columns, the tactic editor's scenario copies, the officer column context
// and the temporary flags cleared, the secret plans' temporary rows as at start, the city-technology
// entity statuses unwritten, the per-city result rows zero, the tab records as written at start-up.
// For tests; the game never calls it.
void ResetCatalogueStateForTests();
