// Stand-in of the rule an officer's departure calls: records the call (least form until the
// district-change follow-up exists).
#include "gamedata/stand_in_journal.h"
#include "rules/quorfunc.h"

namespace quorfunc {

void UpdateDataOnChangingBushouDistrict(EPerson person, EDistrict district, int32_t keepRulers, int32_t quiet,
                                        EForeignerDistrict foreignerDistrict) {
    (void)foreignerDistrict;
    g_StandInJournal.Record("quorfunc::UpdateDataOnChangingBushouDistrict", person, district, keepRulers, quiet);
}

}  // namespace quorfunc
