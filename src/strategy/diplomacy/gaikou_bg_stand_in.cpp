// Least form of the negotiation background: it keeps its state and records its calls until the
// screen is drawn.
#include "strategy/diplomacy/gaikou_bg.h"

#include "gamedata/stand_in_journal.h"

void CGaikouBg::PutOnBG(int32_t flag, ovra::IMemoryAllocator* /*alloc*/) {
    g_StandInJournal.Record("CGaikouBg::PutOnBG", flag);
    m_bOn = true;
}

void CGaikouBg::PutOffBG() {
    g_StandInJournal.Record("CGaikouBg::PutOffBG");
    m_bOn = false;
}
