// Least form of the battle decision manager: its recorded construction, and the global pointer.
#include "battle/ai/btl_algo_manager.h"

#include "gamedata/stand_in_journal.h"

CBtlAlgoManager* g_pBtlAlgoManager = nullptr;

CBtlAlgoManager::CBtlAlgoManager() { g_StandInJournal.Record("CBtlAlgoManager::CBtlAlgoManager"); }
