// Stand-ins of the rules that rebuild derived lists after a load: each records the call.
#include "gamedata/stand_in_journal.h"
#include "rules/quorfunc.h"

namespace quorfunc {

void ResetCityStayers() { g_StandInJournal.Record("quorfunc::ResetCityStayers"); }
void ResetDistrictManagingCities() { g_StandInJournal.Record("quorfunc::ResetDistrictManagingCities"); }
void ResetDistrictPrisoners() { g_StandInJournal.Record("quorfunc::ResetDistrictPrisoners"); }
void RestForceManagingDistricts() { g_StandInJournal.Record("quorfunc::RestForceManagingDistricts"); }

}  // namespace quorfunc
