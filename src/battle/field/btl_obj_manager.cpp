// Least form of the battle object manager: its recorded construction and calls, and the global
// pointer.
#include "battle/field/btl_obj_manager.h"

#include "gamedata/stand_in_journal.h"

CBtlObjManager* g_pBtlObjManager = nullptr;

CBtlObjManager::CBtlObjManager() { g_StandInJournal.Record("CBtlObjManager::CBtlObjManager"); }

void CBtlObjManager::Init() { g_StandInJournal.Record("CBtlObjManager::Init"); }
