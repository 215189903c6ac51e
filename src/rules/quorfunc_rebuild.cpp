// Stand-ins of the rules that rebuild derived lists after a load: each records the call.
#include "gamedata/stand_in_journal.h"
#include "rules/city_util.h"
#include "rules/quorfunc.h"

namespace quorfunc {

void ResetCityStayers() { g_StandInJournal.Record("quorfunc::ResetCityStayers"); }
void ResetDistrictManagingCities() { g_StandInJournal.Record("quorfunc::ResetDistrictManagingCities"); }
void ResetDistrictPrisoners() { g_StandInJournal.Record("quorfunc::ResetDistrictPrisoners"); }
void RestForceManagingDistricts() { g_StandInJournal.Record("quorfunc::RestForceManagingDistricts"); }
void CalcAllCityDistanceData() { g_StandInJournal.Record("quorfunc::CalcAllCityDistanceData"); }

}  // namespace quorfunc

namespace city_util {

bool bLoadCityDistanceData() {
    g_StandInJournal.Record("city_util::bLoadCityDistanceData");
    return false;
}

}  // namespace city_util
