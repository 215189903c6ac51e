// The animation manager's least body: the city animations' existence, each call recorded.
#include "ui/framework/quor_anime_manager.h"

#include "gamedata/stand_in_journal.h"

CQuorAnimeManager* g_pQuorAnimeManager = nullptr;

CQuorAnimeManager::CQuorAnimeManager() { g_StandInJournal.Record("CQuorAnimeManager::CQuorAnimeManager"); }

bool CQuorAnimeManager::bCreateCity(ovra::IMemoryAllocator* /*allocator*/) {
    g_StandInJournal.Record("CQuorAnimeManager::bCreateCity");
    m_bCityCreated = true;
    return true;
}

void CQuorAnimeManager::Destroy() {
    g_StandInJournal.Record("CQuorAnimeManager::Destroy");
    m_bCityCreated = false;
}
