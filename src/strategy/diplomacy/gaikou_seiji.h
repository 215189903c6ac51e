// The officer's politics as diplomacy weighs it (an envoy's or a negotiator's standing).
#pragma once

#include <cstdint>

class CForce;
class CPerson;

// Whether the force's active secret plan is plan 7 with both of its boost bits set; false for null.
bool bIsGaikouSeijiBoost(const CForce* force);

// The officer's effective politics, raised by tuning parameter 545 while his force has the boost;
// 0 for null.
int32_t nGetGaikouSeiji(const CPerson* person);
