// Stand-ins of the army and action-unit rules: each records the call.
#include "gamedata/stand_in_journal.h"
#include "rules/quorfunc.h"

namespace quorfunc {

void ChangeBushouDistrict(EPerson person, EDistrict district, ELocation where, EMibun status, int32_t arg0,
                          int32_t arg1, int32_t arg2, EForeignerDistrict foreignerDistrict) {
    (void)arg0;
    (void)arg1;
    (void)arg2;
    (void)foreignerDistrict;
    g_StandInJournal.Record("quorfunc::ChangeBushouDistrict", person, district, where, status);
}

}  // namespace quorfunc
