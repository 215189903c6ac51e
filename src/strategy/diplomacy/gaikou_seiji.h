// The officer's politics as diplomacy weighs it (an envoy's or a negotiator's standing).
#pragma once

#include <cstdint>

class CPerson;

// The officer's effective politics, raised by tuning parameter 545 while his force's active secret
// plan is plan 7 with its boost flag set; 0 for null.
int32_t nGetGaikouSeiji(const CPerson* person);
