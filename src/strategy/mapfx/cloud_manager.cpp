// Least form of the cloud manager: its recorded construction and clouds, and the global pointer.
#include "strategy/mapfx/cloud_manager.h"

#include "gamedata/stand_in_journal.h"

CCloudManager* g_pCloudManager = nullptr;

CCloudManager::CCloudManager() { g_StandInJournal.Record("CCloudManager::CCloudManager"); }

bool CCloudManager::bCreate(ovra::IMemoryAllocator* /*allocator*/, ECloudType type)
{
    g_StandInJournal.Record("CCloudManager::bCreate", type);
    return !g_StandInJournal.bTakeFailure("CCloudManager::bCreate");
}

void CCloudManager::Update(int32_t /*dx*/, int32_t /*dy*/) {}

void CCloudManager::Destroy() { g_StandInJournal.Record("CCloudManager::Destroy"); }
