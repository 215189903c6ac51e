// The foreign tribe's negotiation background: the loader's still 1451 shown through one sprite at the
// back of the sprite order, fitted to the screen as the negotiation background is.
#include "strategy/diplomacy/foreigner_gaikou_bg.h"

#include "gamedata/stand_in_journal.h"
#include "strategy/diplomacy/gaikou_bg.h"
#include "strategy/diplomacy/gaikou_rules_cover_fit.h"
#include "ui/framework/bg_loader.h"

namespace {

constexpr uint32_t kForeignerBgStill = 1451;

}  // namespace

CForeignerGaikouBg::~CForeignerGaikouBg() { FreeGaikouBgSprite(m_pSprite, m_pAlloc); }

void CForeignerGaikouBg::PutOnBG(ovra::IMemoryAllocator* alloc) {
    g_StandInJournal.Record("CForeignerGaikouBg::PutOnBG");
    if (bTakeGaikouBgSprite(m_pSprite, m_pAlloc, alloc)) {
        ShowGaikouBgSprite(*m_pSprite, CBgLoader::pLoadBin(kForeignerBgStill, CNPOINT(kGaikouBgWidth, kGaikouBgHeight),
                                                            CBgLoader::STILL_TYPE_0));
    }
}

void CForeignerGaikouBg::PutOffBG() {
    g_StandInJournal.Record("CForeignerGaikouBg::PutOffBG");
    FreeGaikouBgSprite(m_pSprite, m_pAlloc);
}
