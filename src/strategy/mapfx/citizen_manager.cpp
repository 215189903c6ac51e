// Least form of the citizen manager: its recorded construction, town, clicks and ending, and the
// global pointer.
#include "strategy/mapfx/citizen_manager.h"

#include "gamedata/stand_in_journal.h"

CCitizenManager* g_pCitizenManager = nullptr;

CCitizenManager::CCitizenManager() { g_StandInJournal.Record("CCitizenManager::CCitizenManager"); }

bool CCitizenManager::bCreate(ECity city, CHouse* const* /*houses*/, int32_t slotNum,
                              ovra::IMemoryAllocator* /*allocator*/)
{
    g_StandInJournal.Record("CCitizenManager::bCreate", city, slotNum);
    if (g_StandInJournal.bTakeFailure("CCitizenManager::bCreate")) {
        return false;
    }
    m_bCreated = true;
    m_nUpdates = 0;
    return true;
}

void CCitizenManager::Update()
{
    if (m_bCreated) {
        ++m_nUpdates;
    }
}

void CCitizenManager::OnMouseLeftUp(EVENT_DATA* /*event*/)
{
    if (m_bCreated) {
        g_StandInJournal.Record("CCitizenManager::OnMouseLeftUp");
    }
}

void CCitizenManager::Destroy()
{
    if (!m_bCreated) {
        return;
    }
    g_StandInJournal.Record("CCitizenManager::Destroy");
    m_bCreated = false;
}
