// The step the facility-assignment commits share: the facility's worker and the officer who takes his
// place leave the action units they work in.
#pragma once

class CHouse;
class CPerson;

// Ends the work unit of the house's worker, then that of person (either may be null).
void ReleaseHouseAndPersonWork(const CHouse* house, CPerson* person);
