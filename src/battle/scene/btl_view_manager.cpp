// Least form of the battle view manager: its recorded construction, and the global pointer.
#include "battle/scene/btl_view_manager.h"

#include "gamedata/stand_in_journal.h"

CBtlViewManager* g_pBtlViewManager = nullptr;

CBtlViewManager::CBtlViewManager() { g_StandInJournal.Record("CBtlViewManager::CBtlViewManager"); }
