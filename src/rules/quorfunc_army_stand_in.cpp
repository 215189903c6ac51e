// Stand-ins of the army and action-unit rules: each records the call.
#include <initializer_list>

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

int32_t RandI(int32_t max, int32_t k1, int32_t k2, int32_t k3, int32_t k4) {
    g_StandInJournal.Record("quorfunc::RandI", max, k1, k2, k3);
    if (max <= 0) {
        return 0;
    }
    uint32_t h = 2166136261u;
    for (const int32_t k : {k1, k2, k3, k4}) {
        h = (h ^ static_cast<uint32_t>(k)) * 16777619u;
    }
    return static_cast<int32_t>(h % (static_cast<uint32_t>(max) + 1u));
}

}  // namespace quorfunc
