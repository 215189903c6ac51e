// The item and prisoner negotiation dialogs' parameter record: the sixteen words their opener fills,
// laid out alike for both, from which the prisoner dialog also prepares the officer columns of its
// prisoner list.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "rules/quorfunc_gaikou_eval.h"  // EGaikouNaiyou

struct SStrategyGaikouHoryoCmdParam {
    int32_t bYoukyuu;               // 1 the prisoner is demanded, 0 given as a tribute
    EForce eEnvoyForce;             // the envoy's force
    EForce eTargetForce;            // the force the envoy negotiates with
    int32_t nRowCount;              // the rows the opener filled
    int32_t eResult;                // after a decision: the chosen officer (item)
    EGaikouNaiyou eYoukyuuNaiyou;   // the demand's kind (4 when this dialog sets it)
    EGaikouNaiyou eTeijiNaiyou;     // the tribute's kind (4 when this dialog sets it)
    int32_t nYoukyuuValue;          // the demand's value; the chosen officer in a demand
    int32_t nTeijiValue;            // the tribute's value; the chosen officer in a tribute
    EPerson eEnvoy;                 // the envoy
    int32_t eSide;                  // the player's side: 0 the envoy's, non-zero the receiving one
    EGaikouNaiyou* piKibouNaiyou;   // the wished contents, in the negotiation dialog's memory
    int32_t* piKibouValue;
    int32_t nKibouCount;
    EGaikouNaiyou eRefTeijiNaiyou;  // the reference tribute of the prospect (0 none)
    int32_t nRefTeijiValue;
};

// The item dialog's record is laid out as the prisoner dialog's: its object is an item.
using SStrategyGaikouItemCmdParam = SStrategyGaikouHoryoCmdParam;
