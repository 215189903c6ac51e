// Least form of the city map's birds: their recorded making and ending and the last map position.
#include "strategy/mapfx/bird_manager.h"

#include "gamedata/stand_in_journal.h"

bool CBirdManager::bCreate(ovra::IMemoryAllocator* /*allocator*/)
{
    g_StandInJournal.Record("CBirdManager::bCreate");
    if (g_StandInJournal.bTakeFailure("CBirdManager::bCreate")) {
        return false;
    }
    m_bCreated = true;
    return true;
}

void CBirdManager::Update(const CNPOINT& mapPos) { m_ptMapPos = mapPos; }

void CBirdManager::Destroy()
{
    if (!m_bCreated) {
        return;
    }
    g_StandInJournal.Record("CBirdManager::Destroy");
    m_bCreated = false;
    m_ptMapPos = CNPOINT(0, 0);
}
