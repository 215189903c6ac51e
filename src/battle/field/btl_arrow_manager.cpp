// Least form of the battle arrow manager: its recorded construction, and the global pointer.
#include "battle/field/btl_arrow_manager.h"

#include "gamedata/stand_in_journal.h"

CBtlArrowManager* g_pBtlArrowManager = nullptr;

CBtlArrowManager::CBtlArrowManager() { g_StandInJournal.Record("CBtlArrowManager::CBtlArrowManager"); }
