// The strategy screen base's own body of a plan's opening effect: the base has no map to play it on,
// so the call is only noted in the journal, where the turn's tests read it.
#include "gamedata/game_data.h"
#include "gamedata/stand_in_journal.h"
#include "strategy/screen/tac_main_base.h"

void CTacMainBase::DoHisakuBeginingEffect(EHisaku plan, const CForce* force1, const CForce* force2, int32_t flag1,
                                          int32_t flag2) {
    g_StandInJournal.Record("CTacMainBase::DoHisakuBeginingEffect", plan, force1 != nullptr ? force1->eGetNumber() : -1,
                            force2 != nullptr ? force2->eGetNumber() : -1, (flag1 != 0 ? 2 : 0) + (flag2 != 0 ? 1 : 0));
}
