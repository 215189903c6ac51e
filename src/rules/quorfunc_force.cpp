// The force rules the game data calls: ending a truce.
#include "gamedata/game_data.h"
#include "gamedata/stand_in_journal.h"
#include "rules/quorfunc.h"

namespace quorfunc {

void UnlockWar(EForce a, EForce b, int32_t arg) {
    g_StandInJournal.Record("quorfunc::UnlockWar", a, b, arg);
    CForceElement* forces = cGetForceElement();
    CForce* forceA = forces->pcGetForce(a);
    CForce* forceB = forces->pcGetForce(b);
    if (forceA == nullptr || forceB == nullptr || !forceA->IsDataValid() || !forceB->IsDataValid()) {
        return;
    }
    forceA->SetNoWarfare(b, 0);
    forceB->SetNoWarfare(a, 0);
}

}  // namespace quorfunc
