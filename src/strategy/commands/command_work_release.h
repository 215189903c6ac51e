// The step the facility-assignment commits share: the facility's worker leaves his work, then the
// officer who takes the facility leaves his, each told to the player when the commit reports.
#pragma once

#include <cstdint>

class CHouse;
class CPerson;

// Whether a facility commit reports to the player: the flag is set and the house's district exists and
// is the player's directly ruled district.
bool bHouseReport(const CHouse* house, int32_t flag);

// When the house has a work unit: with report, a unit whose cancelling is reported (production, plan
// development, research) is narrated for the house's city, and otherwise, when person is null, the
// worker's leaving (10599: the worker, the design's name); then the worker's units are cleared.
// When person is in a unit: with report, a reported unit is narrated for his present city; then his
// units are cleared. Either argument may be null.
void ReleaseHouseAndPersonWork(const CHouse* house, CPerson* person, bool report);
