// Stand-ins of the city-graph rules run when the realm is rebuilt: each records the call.
#include "gamedata/stand_in_journal.h"
#include "rules/city_util.h"
#include "rules/quorfunc.h"

namespace quorfunc {

void CalcAllCityDistanceData() { g_StandInJournal.Record("quorfunc::CalcAllCityDistanceData"); }

}  // namespace quorfunc

namespace city_util {

bool bLoadCityDistanceData() {
    g_StandInJournal.Record("city_util::bLoadCityDistanceData");
    return false;
}

}  // namespace city_util
