// Least form of the foreign negotiation's background until sprites are drawn: it keeps its on/off
// state and records each change.
#include "strategy/diplomacy/foreigner_gaikou_bg.h"

#include "gamedata/stand_in_journal.h"

CForeignerGaikouBg::~CForeignerGaikouBg() { PutOffBG(); }

void CForeignerGaikouBg::PutOnBG(ovra::IMemoryAllocator* alloc) {
    if (m_bOn) {
        return;
    }
    m_pAlloc = alloc;
    m_bOn = true;
    g_StandInJournal.Record("CForeignerGaikouBg::PutOnBG");
}

void CForeignerGaikouBg::PutOffBG() {
    if (!m_bOn) {
        return;
    }
    m_pSprite = nullptr;
    m_bOn = false;
    g_StandInJournal.Record("CForeignerGaikouBg::PutOffBG");
}
