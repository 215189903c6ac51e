// The sprite-number manager's least body: initialised or not, each call recorded.
#include "ui/widgets/sprite_number_manager.h"

#include "gamedata/stand_in_journal.h"

CSpriteNumberManager* g_pSpriteNumberManager = nullptr;

CSpriteNumberManager::CSpriteNumberManager() {
    g_StandInJournal.Record("CSpriteNumberManager::CSpriteNumberManager");
}

bool CSpriteNumberManager::bInitialize(ovra::IMemoryAllocator* /*allocator*/) {
    g_StandInJournal.Record("CSpriteNumberManager::bInitialize");
    m_bInitialized = true;
    return true;
}

void CSpriteNumberManager::Terminate() {
    g_StandInJournal.Record("CSpriteNumberManager::Terminate");
    m_bInitialized = false;
}
