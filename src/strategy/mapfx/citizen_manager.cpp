// Least form of the citizen manager: its recorded construction, and the global pointer.
#include "strategy/mapfx/citizen_manager.h"

#include "gamedata/stand_in_journal.h"

CCitizenManager* g_pCitizenManager = nullptr;

CCitizenManager::CCitizenManager() { g_StandInJournal.Record("CCitizenManager::CCitizenManager"); }
