// Least form of the battle path finder: its recorded construction, and the global pointer.
#include "battle/field/btl_path_finder.h"

#include "gamedata/stand_in_journal.h"

CBtlPathFinder* g_pBtlPathFinder = nullptr;

CBtlPathFinder::CBtlPathFinder() { g_StandInJournal.Record("CBtlPathFinder::CBtlPathFinder"); }
