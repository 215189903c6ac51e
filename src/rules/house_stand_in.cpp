// Least bodies of the rules library's calls made by districts and houses (quorfunc): they
// record the call and give the simplest answer until the rules are built.
#include "gamedata/game_data.h"
#include "gamedata/stand_in_journal.h"
#include "rules/quorfunc.h"

namespace quorfunc {

int32_t DisappearGundan(EDistrict d, bool notify, CTacMainBase* /*screen*/) {
    g_StandInJournal.Record("quorfunc::DisappearGundan", d, notify ? 1 : 0);
    return 0;
}

}  // namespace quorfunc
