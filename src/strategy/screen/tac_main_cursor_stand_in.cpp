// Least body of the strategy screen's pointer-cursor switch: the switch is kept and the call recorded.
#include "gamedata/stand_in_journal.h"
#include "strategy/screen/tac_main_base.h"

void CTacMainBase::SetEnableMouseCursorAndNoStickEmulate(int32_t enable) {
    m_bMouseCursor = enable != 0 ? 1 : 0;
    g_StandInJournal.Record("CTacMainBase::SetEnableMouseCursorAndNoStickEmulate", enable);
}
