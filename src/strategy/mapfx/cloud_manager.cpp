// Least form of the cloud manager: its recorded construction, and the global pointer.
#include "strategy/mapfx/cloud_manager.h"

#include "gamedata/stand_in_journal.h"

CCloudManager* g_pCloudManager = nullptr;

CCloudManager::CCloudManager() { g_StandInJournal.Record("CCloudManager::CCloudManager"); }
