// The record of what secret plans did to the realm, in the order it happened: each aimed plan's guard
// (whether the target tried, the rate and the draw, whether it blocked), the moves and transports
// plan 4 hastened, the city techniques plan 24 sealed and those it gave back when it ended. The
// headless chronicle writes it month by month.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

struct SHisakuOutcome {
    enum EKind : int32_t {
        KIND_GUARD = 0,    // an aimed plan met its target's guard (or none)
        KIND_HASTE = 1,    // plan 4 set the acting force's moves and transports to one turn
        KIND_SEAL = 2,     // plan 24 stopped the target's hindered city techniques
        KIND_UNSEAL = 3,   // plan 24 ended: the target's enabled city techniques applied again
    };
    EKind eKind = KIND_GUARD;
    EHisaku eHisaku = static_cast<EHisaku>(-1);
    EForce eForce = static_cast<EForce>(-1);        // the acting force (-1 for an ending)
    EForce eTargetForce = static_cast<EForce>(-1);
    EPerson eGuard = static_cast<EPerson>(-1);      // the target's guard officer, -1 for none
    int32_t bTried = 0;                             // the target guarded
    int32_t nRate = 0;                              // its guard rate
    int32_t nDraw = -1;                             // the draw the rate had to beat (-1: none drawn)
    int32_t bBlocked = 0;
    int32_t nCount = 0;                             // units hastened, techniques sealed or given back
};

namespace hisaku_outcome_journal {

// Keeps the outcome (the first 256 of a run between clears; the count goes on).
void Add(const SHisakuOutcome& outcome);
uint32_t uiGetCount();
// Kept outcome i, or null.
const SHisakuOutcome* pGet(uint32_t i);
void Clear();

}  // namespace hisaku_outcome_journal
