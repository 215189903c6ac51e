// Force utilities of the rules library (force_util).
#pragma once

namespace force_util {

// Refills every force's table of the secret plans run against it. Stand-in: records the call.
void MakeAllAttackHisakuData();

}  // namespace force_util
